/*
 * Builds commands for soft keys, screens and menus and wraps each one in a shared pointer before
 * handing it out. The builders that change the screen first look up the main window through the
 * naming service, then give it to the command together with a strategy for the screen to open.
 * Longer overloads call the shorter ones and add a description or an icon to the finished command.
 * When the window or a model is absent, the answer depends on the builder: a null pointer, a
 * placeholder, or a command holding a null window or screen. Nothing is kept between calls.
 */
#include "contextaction/contextactionutils.h"

#include "contextaction/actionobject.h"
#include "contextaction/changescreenlayoutcontextaction.h"
#include "contextaction/createnewsessioncontextaction.h"
#include "contextaction/contextactionscreens.h"
#include "contextaction/deletefavouriteaction.h"
#include "contextaction/factoryresetcontextaction.h"
#include "contextaction/finishcreatenewfieldcontextaction.h"
#include "contextaction/nullcontextaction.h"
#include "contextaction/pagestepcontextaction.h"
#include "contextaction/pageswitchablecontextaction.h"
#include "contextaction/placeholdercontextaction.h"
#include "contextaction/popscreenlayoutcontextaction.h"
#include "contextaction/reweighcontextaction.h"
#include "contextaction/savefavouriteaction.h"
#include "contextaction/savetousbstickcancelcontextaction.h"
#include "contextaction/savetousbstickcontextaction.h"
#include "contextaction/screenshotcontextaction.h"
#include "contextaction/showcontextmenucontextaction.h"
#include "contextaction/usefavouriteaction.h"
#include "drafting/recalculatedraftcontextaction.h"
#include "features/ifeaturesmodel.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "misc/cast.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

// The lookup runs afresh at each call and its result is not cached here, so a window bound or
// removed later is noticed by the next caller. Callers have to be ready for null.
MainWindow* contextActionMainWindow()
{
    // The instance is asked for only after the service reports itself active. An inactive service
    // and an unbound name both end in null, which leaves callers one case to handle.
    if (!INamingService::isActive())
        return nullptr;
    QObject* object = INamingService::instance()->resolve(QStringLiteral("MainWindow"));
    // The service hands out a plain QObject pointer. A missing entry is answered with null before
    // the cast, so the cast is reached only with an object.
    return object ? asserting_cast<MainWindow*>(object) : nullptr;
}

// Five of the menu item builders below fall back on this when there is no main window, so their
// callers still receive a command object.
QSharedPointer<AbstractContextAction> placeholderAction()
{
    return QSharedPointer<AbstractContextAction>(new PlaceholderContextAction());
}

QSharedPointer<AbstractContextAction> nullAction(const QString& text)
{
    return QSharedPointer<AbstractContextAction>(new NullContextAction(text, ActionObject::PrimaryColorHighlight));
}

QSharedPointer<AbstractContextAction> popScreenAction(const QString& text)
{
    return QSharedPointer<AbstractContextAction>(new PopScreenLayoutContextAction(text));
}

// Builds the plain command through the shorter overload, then adds the description.
// appendExtraDesc works on a bare pointer; the shared pointer held here keeps the command alive
// meanwhile.
QSharedPointer<AbstractContextAction> popScreenAction(const QString& text, const QString& extraDescription)
{
    QSharedPointer<AbstractContextAction> action = popScreenAction(text);
    AbstractContextAction::appendExtraDesc(extraDescription, action.data());
    return action;
}

QSharedPointer<AbstractContextAction> showMenuAction()
{
    QSharedPointer<AbstractContextAction> action(
        new ShowContextMenuContextAction(QCoreApplication::translate("Common", "Options"), true));
    action->setMomentary(true);
    return action;
}

QSharedPointer<AbstractContextAction> prevPageAction(AbstractPageSwitchablePresenter* presenter)
{
    return QSharedPointer<AbstractContextAction>(new PrevPageContextAction(presenter));
}

QSharedPointer<AbstractContextAction> nextPageAction(AbstractPageSwitchablePresenter* presenter)
{
    return QSharedPointer<AbstractContextAction>(new NextPageContextAction(presenter));
}

QSharedPointer<AbstractContextAction> finishPageAction(AbstractPageSwitchablePresenter* presenter)
{
    return QSharedPointer<AbstractContextAction>(new FinishPageContextAction(presenter));
}

QSharedPointer<AbstractContextAction> cancelPageAction(AbstractPageSwitchablePresenter* presenter)
{
    return QSharedPointer<AbstractContextAction>(new CancelPageContextAction(presenter));
}

QSharedPointer<AbstractContextAction> reWeighAction()
{
    return QSharedPointer<AbstractContextAction>(new ReweighContextAction());
}

QSharedPointer<AbstractContextAction> recalcDraftingAction()
{
    return QSharedPointer<AbstractContextAction>(new RecalculateDraftContextAction(-1));
}

QSharedPointer<AbstractContextAction> screenshotAction()
{
    // The third argument of translate, "Item", is Qt's disambiguation text, which tells this entry
    // from equal words in the same context. Changing it can lose the existing translation.
    return QSharedPointer<AbstractContextAction>(
        new ScreenShotContextAction(QCoreApplication::translate("Menu", "Take Screenshot", "Item")));
}

QSharedPointer<AbstractContextAction> factoryResetAction()
{
    return QSharedPointer<AbstractContextAction>(new FactoryResetContextAction());
}

QSharedPointer<AbstractContextAction> finishCreateNewFieldAction(AbstractPageSwitchablePresenter* presenter)
{
    return QSharedPointer<AbstractContextAction>(new FinishCreateNewFieldContextAction(presenter));
}

// The window is fetched while the command is built, not when it is pressed. A command built before
// the main window is bound is given a null window, so it has to be built again once there is one.
QSharedPointer<AbstractContextAction> changeScreenAction(const QString& text, AbstractLayoutStrategy* strategy)
{
    MainWindow* window = contextActionMainWindow();
    return QSharedPointer<AbstractContextAction>(
        new ChangeScreenLayoutContextAction(text, window, strategy, AbstractContextAction::OtherOptionCategory,
                                            Role::NoPermission));
}

// Category and permission are decided in the two-argument overload alone; a change there reaches
// this overload and the one with an icon.
QSharedPointer<AbstractContextAction> changeScreenAction(const QString& text, const QString& extraDescription,
                                                         AbstractLayoutStrategy* strategy)
{
    QSharedPointer<AbstractContextAction> action = changeScreenAction(text, strategy);
    AbstractContextAction::appendExtraDesc(extraDescription, action.data());
    return action;
}

// Passes through both shorter overloads: the command is built, the description is appended, and
// the icon is set last.
QSharedPointer<AbstractContextAction> changeScreenAction(const QString& text, const QString& extraDescription,
                                                         const QIcon& icon, AbstractLayoutStrategy* strategy)
{
    QSharedPointer<AbstractContextAction> action = changeScreenAction(text, extraDescription, strategy);
    // A change-screen command always has its action object.
    action->actionImpl()->setIcon(icon);
    return action;
}

// Each shown text becomes one anchor followed by a space, so a list of three actions whose second
// is withdrawn gives two anchors, and the result ends with a space. An empty list gives an empty
// string.
QString actionListAsHypertextString(const QList<QSharedPointer<AbstractContextAction>>& actions)
{
    QString text;
    for (const QSharedPointer<AbstractContextAction>& action : actions) {
        // A null entry in the list and a command whose action() is null are treated alike: both
        // are skipped.
        ActionObject* object = action ? action->action() : nullptr;
        if (!object)
            continue;
        text += QStringLiteral("<a>") + object->text() + QStringLiteral("</a> ");
    }
    return text;
}

QSharedPointer<AbstractContextAction> createSessionAction(const QString& text)
{
    // Without the application object the command gets a null features model. Its handler allows
    // for that and leaves the model name out of the memory-full message.
    IFeaturesModel* features
        = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().featureModel() : nullptr;
    // The concrete pointer is kept beside the shared one because actionObject() is called through
    // the concrete type. The shared pointer owns the command from the next line on, so the bare
    // pointer must not be deleted or outlive it.
    auto* command = new CreateNewSessionContextAction(features, text);
    QSharedPointer<AbstractContextAction> action(command);
    command->actionObject()->setColorHighlight(ActionObject::SecondaryColorHighlight);
    return action;
}

QSharedPointer<AbstractContextAction> saveFavouriteAction(const QString& text)
{
    return QSharedPointer<AbstractContextAction>(new SaveFavouriteAction(text));
}

QSharedPointer<AbstractContextAction> useFavouriteAction(const QString& text)
{
    return QSharedPointer<AbstractContextAction>(new UseFavouriteAction(text));
}

QSharedPointer<AbstractContextAction> deleteFavouriteAction(const QString& text)
{
    return QSharedPointer<AbstractContextAction>(new DeleteFavouriteAction(text));
}

QSharedPointer<AbstractContextAction> saveToUsbStickContextAction(const QString& text)
{
    return QSharedPointer<AbstractContextAction>(new SaveToUsbStickContextAction(text));
}

QSharedPointer<AbstractContextAction> saveToUsbStickCancelContextAction(const QString& text)
{
    return QSharedPointer<AbstractContextAction>(new SaveToUsbStickCancelContextAction(text));
}

namespace {
// A menu item that opens the screen; category and permission as given.
QSharedPointer<AbstractContextAction> contextActionScreenItem(const QString& text, MainWindow* window,
                                                             AbstractLayoutStrategy* screen,
                                                             AbstractContextAction::OptionCategory category)
{
    // Items made here all carry Role::NoPermission. An item that needs a permission has to be
    // built directly, as the context menu manager does for its Settings entry with
    // Role::ChangeSetup.
    return QSharedPointer<AbstractContextAction>(
        new ChangeScreenLayoutContextAction(text, window, screen, category, Role::NoPermission));
}
} // namespace

// Gives a null pointer, not a placeholder, when the item does not apply. The context menu skips
// null entries, so the item is then simply absent; other callers must check before using the
// result.
QSharedPointer<AbstractContextAction> changeScreenToDraftingSettingsAction()
{
    MainWindow* window = contextActionMainWindow();
    if (!window || !Singleton<QuorvelApp>::exists())
        return {};
    DraftingSetupModel* drafting = Singleton<QuorvelApp>::instance().draftingSetupModel();
    // Drafting is checked before the screen is made, so no strategy is created for an item that
    // will not be offered. The answer holds for the moment of the call; a list built earlier does
    // not follow a later change of the setting.
    if (!drafting || !drafting->isDraftingEnabled())
        return {};
    return contextActionScreenItem(QCoreApplication::translate("Menu", "Drafting settings...", "Item"), window,
                                   ContextActionScreens::draftingSetupSummaryScreen(window),
                                   AbstractContextAction::OtherOptionCategory);
}

// Without a main window this still returns a command, with a null window and a null screen, where
// most of the builders below return a placeholder. The untitled category makes the context menu
// list it without a heading.
QSharedPointer<AbstractContextAction> changeScreenToChangeIdTagAction()
{
    MainWindow* window = contextActionMainWindow();
    return contextActionScreenItem(QCoreApplication::translate("Menu", "Change tag for this animal...", "Item"),
                                   window, window ? ContextActionScreens::changeIdTagScreen(window) : nullptr,
                                   AbstractContextAction::UntitledOptionCategory);
}

// Handles a missing window and picks its category in the same way as the change-tag item, so the
// two land in the same group of the context menu.
QSharedPointer<AbstractContextAction> changeScreenToFixTagAction()
{
    MainWindow* window = contextActionMainWindow();
    return contextActionScreenItem(QCoreApplication::translate("Menu", "Fix tag for this animal...", "Item"), window,
                                   window ? ContextActionScreens::fixTagScreen(window) : nullptr,
                                   AbstractContextAction::UntitledOptionCategory);
}

QSharedPointer<AbstractContextAction> changeScreenToAllAnimalsAction()
{
    MainWindow* window = contextActionMainWindow();
    // The window is checked before the screen builder runs, so animalListScreen is not called with
    // null.
    if (!window)
        return placeholderAction();
    return contextActionScreenItem(QCoreApplication::translate("Menu", "All animals...", "Item"), window,
                                   ContextActionScreens::animalListScreen(window),
                                   AbstractContextAction::OtherOptionCategory);
}

QSharedPointer<AbstractContextAction> changeScreenToNewSessionAction()
{
    MainWindow* window = contextActionMainWindow();
    if (!window)
        return placeholderAction();
    // The strategy is made now, even if the item is never chosen. The screen builder may answer
    // null for a screen that is not built in, and that null goes into the command as it is.
    return contextActionScreenItem(QCoreApplication::translate("Menu", "New session...", "Item"), window,
                                   ContextActionScreens::createNewSessionScreen(window),
                                   AbstractContextAction::OtherOptionCategory);
}

QSharedPointer<AbstractContextAction> createItemWeightAndMeasures()
{
    MainWindow* window = contextActionMainWindow();
    if (!window)
        return placeholderAction();
    return contextActionScreenItem(QCoreApplication::translate("Menu", "Weights and Measures", "Item"), window,
                                   ContextActionScreens::wandMSetupScreen(window),
                                   AbstractContextAction::OtherOptionCategory);
}

// Returns a placeholder without a main window, so a menu list can take the result without a null
// check.
QSharedPointer<AbstractContextAction> createMenuItemFactoryCalibration()
{
    MainWindow* window = contextActionMainWindow();
    if (!window)
        return placeholderAction();
    return contextActionScreenItem(QCoreApplication::translate("Menu", "Factory calibration...", "Item"), window,
                                   ContextActionScreens::factoryCalibrationScreen(window),
                                   AbstractContextAction::OtherOptionCategory);
}

// Makes an ordinary screen changer, unlike factoryResetAction, which makes a command of a class of
// its own.
QSharedPointer<AbstractContextAction> createMenuItemResetToFactoryDefault()
{
    MainWindow* window = contextActionMainWindow();
    if (!window)
        return placeholderAction();
    return contextActionScreenItem(QCoreApplication::translate("Menu", "Reset factory defaults...", "Item"), window,
                                   ContextActionScreens::factoryDefaultScreen(window),
                                   AbstractContextAction::OtherOptionCategory);
}
