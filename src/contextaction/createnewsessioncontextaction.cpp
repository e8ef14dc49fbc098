/*
 * Starts a session by calling the presenter of the create-new-session screen by name, then moves
 * on according to its answer. On success it loads a waiting favourite, saves the settings and
 * shows the weighing screen with a message. On failure it opens the create-new-session screen
 * again and reports that the memory is full.
 */
#include "contextaction/createnewsessioncontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionscreens.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/namedpresenterinvoke.h"
#include "favourites/favourites.h"
#include "features/ifeaturesmodel.h"
#include "layoutstrategy/weighingscreenlayoutstrategy.h"
#include "misc/firstinnextturn.h"
#include "startup/quorvelapp.h"
#include "style/styleattributelibrary.h"
#include "windowwidgets/infopopup.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>
#include <QIcon>

CreateNewSessionContextAction::CreateNewSessionContextAction(IFeaturesModel* features, const QString& text)
    : AbstractContextAction(OtherOptionCategory, Role::AddData)
    , m_action(new ActionObject(text, this))
    , m_features(features)
{
    connect(m_action, &QAction::triggered, this,
            &CreateNewSessionContextAction::eh_createNewSessionContextActionTriggered);
}

QString CreateNewSessionContextAction::kNewSessionStartedStr()
{
    return QCoreApplication::translate("Session_NewSession", "New session started", "Popup");
}

// The %1 is filled with the favourite's name when the message is shown, so translations have to
// keep it.
QString CreateNewSessionContextAction::kNewSessionStartedWithFavouriteStr()
{
    return QCoreApplication::translate("Session_NewSession", "New session started and favourite \"%1\" loaded",
                                       "Popup");
}

QString CreateNewSessionContextAction::kMemoryFullStr()
{
    return QCoreApplication::translate("Session_NewSession", "Memory is full.\nUnable to start a new session.",
                                       "Popup");
}

void CreateNewSessionContextAction::eh_createNewSessionContextActionTriggered()
{
    // The presenter is looked up at each press, so the command can outlive it; without one the
    // press does nothing.
    QObject* presenter = contextActionNamedObject(QStringLiteral("CreateNewSessionBasePagePresenter"));
    if (!presenter)
        return;
    bool created = false;
    // The direct connection runs the method before invokeMethod returns, so the result can be read
    // right after. The method is found by its name at run time: renaming it compiles, but the call
    // then fails and the handler stops here.
    if (!QMetaObject::invokeMethod(presenter, "createNewSessionRequest", Qt::DirectConnection,
                                   Q_RETURN_ARG(bool, created)))
        return;
    MainWindow* window = contextActionMainWindow();
    if (created) {
        Favourites* favourites
            = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().favouritesModel() : nullptr;
        // An empty name means no favourite is waiting. When a load fails, the handler ends with
        // the session already created but without saving the settings or changing the screen.
        const QString favourite = favourites ? favourites->popFromLoadStack() : QString();
        // The favourites module reports a failed load itself.
        if (!favourite.isEmpty() && !favourites->loadFile(favourite))
            return;
        if (Singleton<QuorvelApp>::exists())
            Singleton<QuorvelApp>::instance().saveCurrentSettings();
        // Looks the window up again and captures nothing, because it may run in a later turn, when
        // the window could be gone.
        const auto showWeighingScreen = [] {
            if (MainWindow* window = contextActionMainWindow()) {
                window->popSavedLayoutStrategy(1);
                window->pushNewLayoutStrategy(ContextActionScreens::weighingScreen(window));
            }
        };
        // The name is captured by value, since this may run after the handler has returned.
        const auto showMessage = [favourite] {
            auto* popup = new InfoPopup(favourite.isEmpty() ? kNewSessionStartedStr()
                                                            : kNewSessionStartedWithFavouriteStr().arg(favourite),
                                        kPopupMs, true);
            popup->setIcon(QIcon(QStringLiteral(":/images/tick_icon_33x33px.png")));
        };
        if (favourite.isEmpty()) {
            showWeighingScreen();
            showMessage();
            return;
        }
        // The favourite's last slice and its settings saves fill this turn;
        // the weighing screen's pages are built a turn each before it.
        showScreenAndMessageInTurnsOfTheirOwn(&WeighingScreenLayoutStrategy::buildNextPageAheadOfMainWindow,
                                              showWeighingScreen, showMessage);
        return;
    }
    // Without a window only the screen change is left out; the message is still shown.
    if (window) {
        window->popSavedLayoutStrategy(1);
        window->pushNewLayoutStrategy(ContextActionScreens::createNewSessionScreen(window));
    }
    // The model name goes on a line of its own below the message, and that line is empty when
    // there is no features model.
    auto* popup = new InfoPopup(kMemoryFullStr() + QLatin1Char('\n') + (m_features ? m_features->modelName() : QString()),
                                kPopupMs, true);
    popup->setIcon(QIcon(QStringLiteral(":/images/yellow_alert_icon_48x48px.png")));
    if (AbstractStyleAttributeLibrary* style = StyleAttributeLibrary::current())
        popup->setStyleSheet(style->infoPopup2DialogStyleSheet());
}
