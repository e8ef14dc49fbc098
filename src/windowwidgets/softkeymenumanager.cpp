/*
 * Keeps one list of actions for both drawing and key presses: the view is given the same list that
 * softKeyPressed() indexes, so a place in the column and a key index mean the same action.
 * Highlights go through the view, which finds a key by the action's text. The view is optional and
 * tested before use, whereas a soft-key press needs the main window. The Home action is held apart
 * from the list, so a change of screen leaves it alone.
 */
#include "windowwidgets/softkeymenumanager.h"

#include "contextaction/actionobject.h"
#include "contextaction/changescreenlayoutcontextaction.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/imainwindowforgettingsoftkeycontextactionfactory.h"
#include "windowwidgets/isoftkeymenuview.h"
#include "windowwidgets/mainwindow.h"
#include "windowwidgets/subwindow.h"

#include <QCoreApplication>
#include <QTimer>

SoftKeyMenuManager::SoftKeyMenuManager(ILayoutStrategyChangeableWindow* window,
                                       IMainWindowForGettingSoftKeyContextActionFactory* mainWindow,
                                       QObject* parent)
    : QObject(parent)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("SoftKeyMenuManager"));
    m_toHomeScreen = QSharedPointer<ChangeScreenLayoutContextAction>::create(
        QCoreApplication::translate("HomeScreen", "Home", "Placeholder"), window,
        new HomeScreenLayoutStrategy(nullptr, nullptr), AbstractContextAction::OtherOptionCategory,
        Role::NoPermission);
    QV_ASSERT(m_mainWindow);
    QV_ASSERT(m_toHomeScreen);
    if (INamingService::isActive())
        INamingService::instance()->bind(this, QStringLiteral("SoftKeyMenuManager"));
}

SoftKeyMenuManager::~SoftKeyMenuManager()
{
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}

// Only stores the pointer and takes no ownership: actions set earlier reach the view at the next
// setActions() or clearActions().
void SoftKeyMenuManager::attachView(ISoftKeyMenuView* view)
{
    m_view = view;
}

void SoftKeyMenuManager::setActions(const QList<QSharedPointer<AbstractContextAction>>& actions)
{
    m_actions = actions;
    if (m_view)
        m_view->updateSoftKeyMenuList(m_actions);
}

void SoftKeyMenuManager::clearActions()
{
    m_actions.clear();
    if (m_view)
        m_view->updateSoftKeyMenuList(m_actions);
}

QList<QSharedPointer<AbstractContextAction>> SoftKeyMenuManager::contextActionList() const
{
    return m_actions;
}

QRect SoftKeyMenuManager::getMenuGeometry() const
{
    return m_view ? m_view->geometry() : QRect();
}

void SoftKeyMenuManager::softKeyPressed(int index)
{
    if (m_mainWindow->mainWindowHasDialog() || index < 0 || index >= m_actions.size())
        return;
    // A copy of the shared pointer, because triggering may change the screen and replace m_actions
    // while this action still runs.
    const QSharedPointer<AbstractContextAction> action = m_actions.at(index);
    if (!action)
        return;
    ActionObject* actionObject = action->action();
    if (!actionObject || !actionObject->isEnabled())
        return;
    // Coloured before the trigger: the column repaints the key at once, so the press shows even if
    // the action then holds up the event loop.
    if (m_view)
        m_view->setSoftKeyHighlight(actionObject->text(), ActionObject::PrimaryColorHighlight);
    QLOG(Log::Debug | Log::Key).noquote() << QStringLiteral("Softkey pressed: \"%1\"").arg(actionObject->text());
    // The timer needs the event loop, so the highlight lasts 300 ms, or longer if the action
    // blocks the loop.
    if (action->isMomentary())
        QTimer::singleShot(kMomentaryHighlightMs, this, &SoftKeyMenuManager::clearSoftKeyHighlight);
    actionObject->activate(QAction::Trigger);
}

void SoftKeyMenuManager::homeKeyPressed()
{
    if (m_homeKeyDisabled) {
        QLOG(Log::Debug | Log::Key) << "SoftKeyMenuManager::homeKeyPressed, but disabled.";
        return;
    }
    // An open dialog does not block Home as it blocks the soft keys: the dialog-like sub-window
    // with the focus is asked to close first.
    SubWindow* subWindow = MainWindow::findSubWindowParentOfCurrFocusWidget();
    if (subWindow && subWindow->isDialogLike()) {
        QLOG(Log::Debug | Log::Key) << "SoftKeyMenuManager::homeKeyPressed(): closed subwindow"
                                    << subWindow->metaObject()->className();
        emit subWindow->closeThisSubWindowRequest();
    }
    if (ActionObject* home = m_toHomeScreen->action())
        home->activate(QAction::Trigger);
}

// Drops the press highlight, then restores the standing colour of the first visible action that
// has one. If the second and third actions have colours, only the second is set again.
void SoftKeyMenuManager::clearSoftKeyHighlight()
{
    if (!m_view)
        return;
    m_view->clearSoftKeyHighlight();
    const QList<QSharedPointer<AbstractContextAction>> actions = contextActionList();
    for (const QSharedPointer<AbstractContextAction>& action : actions) {
        ActionObject* actionObject = action ? action->action() : nullptr;
        if (!actionObject || !actionObject->isVisible())
            continue;
        if (actionObject->colorHighlight() != ActionObject::NoColorHighlight) {
            m_view->setSoftKeyHighlight(actionObject->text(), actionObject->colorHighlight());
            return;
        }
    }
}
