/*
 * Opens a menu of commands at the current cell on Return or Enter, and changes the focus colour
 * while a menu is open. The key handler collects the actions, works out the cell's place on the
 * screen and passes both to the main window's menu manager. The manager's open and close signals
 * set the flag that the key handler and the focus colour read.
 */
#include "customwidgets/customtableviewdelegatewithmenu.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/contextmenumanager.h"
#include "customwidgets/widgethelper.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/mainwindow.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTableView>

namespace {
const QColor kRowMenuFocusedColour(56, 151, 252, 255);
} // namespace

CustomTableViewDelegateWithMenu::CustomTableViewDelegateWithMenu(QWidget* parent)
    : CustomTableViewDelegate(parent)
{
    // With a parent that is another kind of item view this is null and painting does without a
    // table, while view() still finds the parent for placing the menu.
    setTableView(qobject_cast<QTableView*>(parent));
    MainWindow* window = mainWindow();
    QV_ASSERT(window && "mw");
    if (!window || !window->contextMenuManager())
        return;
    // Every instance follows every menu of the system, not only its own.
    ContextMenuManager* manager = window->contextMenuManager().data();
    connect(manager, &ContextMenuManager::contextMenuOpen, this,
            &CustomTableViewDelegateWithMenu::eh_contextMenuOpened);
    connect(manager, &ContextMenuManager::contextMenuClosed, this,
            &CustomTableViewDelegateWithMenu::eh_contextMenuClosed);
}

MainWindow* CustomTableViewDelegateWithMenu::mainWindow()
{
    if (!INamingService::isActive())
        return nullptr;
    return asserting_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
}

QAbstractItemView* CustomTableViewDelegateWithMenu::view() const
{
    return qobject_cast<QAbstractItemView*>(parent());
}

QList<QSharedPointer<AbstractContextAction>> CustomTableViewDelegateWithMenu::contextActions()
{
    return {};
}

QColor CustomTableViewDelegateWithMenu::focusedColour() const
{
    return m_menuShowing ? kRowMenuFocusedColour : QColor(Qt::black);
}

bool CustomTableViewDelegateWithMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // Any menu of the manager sets this flag, so one opened elsewhere also keeps the row's menu
    // from opening. False leaves the key to the table.
    if (m_menuShowing)
        return false;
    const QList<QSharedPointer<AbstractContextAction>> actions = contextActions();
    if (actions.isEmpty())
        return false;
    displayMenu(actions);
    return true;
}

void CustomTableViewDelegateWithMenu::displayMenu(QList<QSharedPointer<AbstractContextAction>> actions)
{
    QAbstractItemView* table = view();
    QV_ASSERT(mainWindow() && "mw");
    if (actions.isEmpty() || !table)
        return;
    // The cell's rectangle is in viewport coordinates; mapping it through the table itself would
    // shift the menu by the size of the headers.
    const QRect rect = table->visualRect(table->currentIndex());
    const QRect global(table->viewport()->mapToGlobal(rect.topLeft()),
                       table->viewport()->mapToGlobal(rect.bottomRight()));
    _displayMenu(actions, global);
}

void CustomTableViewDelegateWithMenu::_displayMenu(QList<QSharedPointer<AbstractContextAction>> actions,
                                                   const QRect& globalRect)
{
    MainWindow* window = mainWindow();
    QV_ASSERT(window && "mw");
    ContextMenuManager* manager = window ? window->contextMenuManager().data() : nullptr;
    if (!manager)
        return;
    // The row's commands stand alone: no headings, no common entries.
    for (const QSharedPointer<AbstractContextAction>& action : qAsConst(actions)) {
        // The actions are shared objects, so the category is changed on the caller's own actions,
        // not on copies.
        if (action)
            action->setOptionCategory(AbstractContextAction::UntitledOptionCategory);
    }
    // The manager serves other menus too, so its setting is put back as soon as the call returns.
    const bool showCommon = manager->showCommonMenuItems();
    manager->setShowCommonMenuItems(false);
    manager->showMenuForRect(actions, globalRect);
    manager->setShowCommonMenuItems(showCommon);
}

void CustomTableViewDelegateWithMenu::markFocusWidget(bool attached)
{
    QAbstractItemView* table = view();
    if (QWidget* focused = table ? table->focusWidget() : nullptr) {
        // Setting a dynamic property does not make Qt apply style sheet rules again by itself,
        // hence the helper call after it.
        focused->setProperty("menuAttached", attached);
        WidgetHelper::dynamicPropertyChanged(focused);
    }
    // The flag is set even when there is no view or focused widget. The update only schedules a
    // paint, which then reads the new flag through focusedColour().
    m_menuShowing = attached;
    if (table)
        table->viewport()->update();
}

void CustomTableViewDelegateWithMenu::eh_contextMenuOpened()
{
    markFocusWidget(true);
}

void CustomTableViewDelegateWithMenu::eh_contextMenuClosed()
{
    markFocusWidget(false);
}
