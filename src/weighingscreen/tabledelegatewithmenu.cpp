/*
 * Opens command menus over a record table and keeps the table's look and key handling in step with
 * them. A key on a focused heading collects the column's commands, adds the two moves and anchors
 * the menu above the first row. The context menu manager's open and close signals come back to
 * markMenuAttached(), whose m_showingMenu flag then steers the colour and the key handling.
 */
#include "weighingscreen/tabledelegatewithmenu.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/contextmenumanager.h"
#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/listofvaluestableview.h"
#include "customwidgets/widgethelper.h"
#include "database/sessiontablemodel.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "namingservice/inamingservice.h"
#include "weighingscreen/tablemenuactions.h"
#include "windowwidgets/mainwindow.h"

#include <QKeyEvent>

namespace {
const QColor kTableMenuFocusedColour(56, 151, 252, 255);

// Keys with which the list-of-values table writes the current cell at once.
bool tableMenuWriteKey(int key)
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

MainWindow* tableMenuMainWindow()
{
    // Checked first so that the naming service is asked for the window only while it is active.
    if (!INamingService::isActive())
        return nullptr;
    return asserting_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
}
} // namespace

TableDelegateWithMenu::TableDelegateWithMenu(ListOfValuesTableView* view, QAbstractTableModel* model,
                                             IAbstractTablePresenter* presenter, bool leftAligned)
    : ListOfValuesTableViewDelegate(view, model, presenter, leftAligned)
    , m_tableModel(model)
{
    MainWindow* window = tableMenuMainWindow();
    QV_ASSERT(window && "mw");
    ContextMenuManager* manager = window ? window->contextMenuManager().data() : nullptr;
    // Without a manager the delegate still works as a plain one: m_showingMenu stays false and
    // displayMenu() returns without a menu.
    if (!manager)
        return;
    // The manager announces every menu it opens, not only this delegate's.
    connect(manager, &ContextMenuManager::contextMenuOpen, this, &TableDelegateWithMenu::eh_contextMenuOpened);
    connect(manager, &ContextMenuManager::contextMenuClosed, this, &TableDelegateWithMenu::eh_contextMenuClosed);
}

ContextMenuManager* TableDelegateWithMenu::contextMenuManager()
{
    MainWindow* window = tableMenuMainWindow();
    QV_ASSERT(window && "mw");
    return window ? window->contextMenuManager().data() : nullptr;
}

QColor TableDelegateWithMenu::focusedColour() const
{
    // The flag is read at each call, so the colour follows an open menu after a repaint.
    return m_showingMenu ? kTableMenuFocusedColour : ListOfValuesTableViewDelegate::focusedColour();
}

void TableDelegateWithMenu::displayMenu(QList<QSharedPointer<AbstractContextAction>> actions, QRect globalRect)
{
    // The commands stand as one plain list.
    for (const QSharedPointer<AbstractContextAction>& action : qAsConst(actions)) {
        if (action)
            action->setOptionCategory(AbstractContextAction::UntitledOptionCategory);
    }
    ContextMenuManager* manager = contextMenuManager();
    if (!manager)
        return;
    // The manager is shared, so its setting is saved, switched off for this one call and put back;
    // otherwise menus opened elsewhere would lose their common entries.
    const bool showCommon = manager->showCommonMenuItems();
    manager->setShowCommonMenuItems(false);
    manager->showMenuForRect(actions, globalRect);
    manager->setShowCommonMenuItems(showCommon);
}

void TableDelegateWithMenu::displayMenu(QList<QSharedPointer<AbstractContextAction>> actions)
{
    QTableView* table = tableView();
    if (actions.isEmpty() || !table)
        return;
    const QRect rect = table->visualRect(table->currentIndex());
    // visualRect() answers in viewport coordinates, while the menu is placed on the screen. Both
    // corners are mapped through the viewport, not the table, whose origin differs by the
    // headings.
    const QRect global(table->viewport()->mapToGlobal(rect.topLeft()),
                       table->viewport()->mapToGlobal(rect.bottomRight()));
    displayMenu(actions, global);
}

bool TableDelegateWithMenu::keyPressEvent(QKeyEvent* event)
{
    // Navigation, help and modifier keys are left to the normal handling, so they never open a
    // column menu. Other keys may.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F1:
    case Qt::Key_F3:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
        return false;
    default:
        break;
    }
    QTableView* table = tableView();
    // The rows are stored records: a digit (which would pick a list value),
    // Backspace or Delete on a focused cell changes nothing by itself; a
    // value is changed only through the row menu's commands.
    if (table && table->hasFocus() && !m_showingMenu && tableMenuWriteKey(event->key()))
        return true;
    // From here on a heading is meant: the table itself has no focus, but a child widget of it
    // may. With a menu already open no second one is built.
    if (!table || table->hasFocus() || m_showingMenu || !m_tableModel)
        return false;
    QWidget* heading = table->focusWidget();
    bool ok = false;
    // A heading is recognised by its "section" property. A widget without it leaves ok false, and
    // the range check keeps a stale number from reaching the model.
    const int section = heading ? heading->property("section").toInt(&ok) : -1;
    if (!ok || section < 0 || section >= m_tableModel->columnCount())
        return false;
    const QString fieldName = m_tableModel->headerData(section, Qt::Horizontal, Qt::UserRole).toString();
    // The session last viewed goes to the column moves; -1 stands in when there is no session
    // table.
    const qint64 sessionId = SessionTableModel::_instance ? SessionTableModel::_instance->lastViewedSession() : -1;
    QList<QSharedPointer<AbstractContextAction>> actions = actionsForColumn(fieldName);
    actions << TableMenuActions::moveColumn(true, fieldName, layoutKey(), sessionId, table)
            << TableMenuActions::moveColumn(false, fieldName, layoutKey(), sessionId, table);
    // actionsForColumn() may contain null entries, since makers answer null for commands that do
    // not apply. They are dropped before the menu is shown.
    actions.removeAll(QSharedPointer<AbstractContextAction>());
    if (actions.isEmpty())
        return false;
    // The menu covers the heading: the first cell's rectangle, one row up.
    const QRect cell = table->visualRect(m_tableModel->index(0, section));
    const QPoint topLeft = table->viewport()->mapToGlobal(cell.topLeft());
    const QPoint bottomRight = table->viewport()->mapToGlobal(cell.bottomRight());
    QRect anchor;
    anchor.setLeft(topLeft.x());
    anchor.setRight(bottomRight.x());
    // QRect edges are inclusive, hence the -1. With a cell top at 200 and a height of 30 the
    // anchor runs from 170 to 199, which is again 30 high and ends just above the row.
    anchor.setBottom(topLeft.y() - 1);
    anchor.setTop(topLeft.y() - cell.height());
    displayMenu(actions, anchor);
    WidgetHelper::dynamicPropertyChanged(heading);
    return true;
}

void TableDelegateWithMenu::markMenuAttached(bool attached)
{
    QTableView* table = tableView();
    if (QWidget* focused = table ? table->focusWidget() : nullptr) {
        // The property marks the focused child, and the helper call after it makes the widget take
        // up the changed value.
        focused->setProperty("menuAttached", attached);
        WidgetHelper::dynamicPropertyChanged(focused);
    }
    // While a menu is open the arrows belong to it, not to the headings.
    if (auto* lov = customTable()) {
        if (CustomSelectableHeaderView* header = lov->selectableHeaderView())
            header->setKeyNavigationEnabled(!attached);
    }
    // Set before the viewport update, because the repaint asks focusedColour(), which depends on
    // this flag.
    m_showingMenu = attached;
    if (table)
        table->viewport()->update();
}

void TableDelegateWithMenu::eh_contextMenuOpened()
{
    markMenuAttached(true);
}

void TableDelegateWithMenu::eh_contextMenuClosed()
{
    markMenuAttached(false);
}
