/*
 * Places the new session page, then builds soft keys whose descriptions name the current session
 * and the favourite waiting on the load stack. Every run reads both names again, so a favourite
 * picked on the list shows up when this screen is laid out next. The favourite is only peeked at
 * during layout; it is taken off the stack when the screen is popped, or when the home or weighing
 * screen covers it.
 */
#include "layoutstrategy/createnewsessionscreenlayoutstrategy.h"

#include "layoutstrategy/favouriteslistscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/softkeysets.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/triggeractionthenpopscreencontextaction.h"
#include "contextaction/unsetfavouriteaction.h"
#include "database/sessiontablemodel.h"
#include "favourites/favourites.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/imainlayoutwindow.h"

#include <QCoreApplication>

namespace {

Favourites* newSessionFavourites()
{
    // Null while the application singleton does not exist; callers check for it before use.
    return Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().favouritesModel() : nullptr;
}

// Takes the favourite chosen for this session off the load stack.
void newSessionDropChosenFavourite()
{
    if (Favourites* favourites = newSessionFavourites())
        favourites->popFromLoadStack();
}

SoftKeyList newSessionSoftKeys(const QString& cancelDescription, const QString& favouriteDescription)
{
    // Cancel forgets every favourite chosen during the visit, then goes back.
    auto unset = QSharedPointer<UnsetFavouriteAction>::create(QStringLiteral("Unset Favourite"));
    // The unset action is wrapped so that one key press runs it first and then leaves the screen.
    QSharedPointer<AbstractContextAction> cancel = QSharedPointer<TriggerActionThenPopScreenContextAction>::create(
        unset, QCoreApplication::translate("Common", "Cancel"));
    // The description is added after creation, as the constructor takes only the action and the
    // key's label.
    AbstractContextAction::appendExtraDesc(cancelDescription, cancel.data());
    // The order of the list is the order of the keys: Cancel is second, the favourite key fourth,
    // Start Session fifth. The placeholders hold the first and third places, so removing one would
    // shift the keys after it. The true argument opens the favourites list for choosing only.
    return {placeholderAction(), cancel, placeholderAction(),
            changeScreenAction(QCoreApplication::translate("HomeScreen", "Use favourite setup", "Softkey"),
                               favouriteDescription, new FavouritesListScreenLayoutStrategy(nullptr, nullptr, true)),
            createSessionAction(QCoreApplication::translate("Session_NewSession", "Start Session"))};
}

} // namespace

CreateNewSessionScreenLayoutStrategy::CreateNewSessionScreenLayoutStrategy(IMainLayoutWindow* window,
                                                                           QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

QString CreateNewSessionScreenLayoutStrategy::currentSessionName()
{
    const SessionTableModel* sessions = SessionTableModel::_instance;
    const CurrentSessionModel* current = CurrentSessionModel::_instance;
    // Either model may be absent; the name is then empty and the Cancel description shows a pair
    // of quotes with nothing between them.
    if (!sessions || !current)
        return QString();
    return sessions->getOneField(current->currentSessionId(), SessionTableModel::kSessionNameColumnName).toString();
}

void CreateNewSessionScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::CreateNewSessionPage, IMainLayoutWindow::FullWidthOneKeyRow, true,
                              QVariant(QString()));
    const QString cancelDescription =
        QCoreApplication::translate("Session_NewSession", "Cancel and return to current session \"%1\"",
                                    "Softkey Description")
            .arg(currentSessionName());
    Favourites* favourites = newSessionFavourites();
    // Peeking leaves the choice on the stack, so the layout can run again without losing it.
    const QString chosen = favourites ? favourites->peekFromLoadStack() : QString();
    // With "Spring" on top of the stack the key reads "Spring" selected, quotes included. An empty
    // name, or no favourites model, gives the text about the current session's settings.
    const QString favouriteDescription =
        chosen.isEmpty() ? QCoreApplication::translate("Session_NewSession",
                                                        "No favourite selected, use settings from current session",
                                                        "Softkey")
                         : QCoreApplication::translate("Session_NewSession", "\"%1\" selected", "Softkey").arg(chosen);
    setSoftKeyActions(newSessionSoftKeys(cancelDescription, favouriteDescription));
    setTopBarTitle(QCoreApplication::translate("Session_NewSession", "Create New Session", "Message Bar"));
}

AbstractLayoutStrategy* CreateNewSessionScreenLayoutStrategy::cloneStrategy()
{
    return new CreateNewSessionScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}

void CreateNewSessionScreenLayoutStrategy::layoutStrategyPopped()
{
    newSessionDropChosenFavourite();
}

void CreateNewSessionScreenLayoutStrategy::layoutStrategyBuried(QSharedPointer<AbstractLayoutStrategy> next)
{
    // The favourites list keeps the choice for the way back; the weighing
    // and home screens end the visit.
    const QObject* screen = next.data();
    // The weighing screen is matched by its class name as text, so renaming that class would
    // silently stop this match. A null next screen matches neither test, and the choice stays on
    // the stack.
    if (qobject_cast<const HomeScreenLayoutStrategy*>(screen)
        || (screen && screen->inherits("WeighingScreenLayoutStrategy")))
        newSessionDropChosenFavourite();
}
