/*
 * Keeps at most one context menu open over the main window and passes the arrow and execute keys
 * on to it. A request to show collects the screen's actions, adds the common ones where the window
 * allows them, sorts them by category into a single column and lays the menu over the whole
 * window. Executing runs the chosen entry and then closes the menu. Separately, the choices of a
 * focused combo box or table cell can be turned into commands, which are held here until the next
 * such request or until a menu is closed.
 */
#include "contextaction/contextmenumanager.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "contextaction/changescreenlayoutcontextaction.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/setcomboboxcurrentindexcontextaction.h"
#include "contextaction/setdatatoviewwithcomboboxcontextaction.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "customwidgets/viewwithcomboboxdelegate.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "logging/debuglogger.h"
#include "windowwidgets/imainwindowwithcontextmenu.h"

#include <QCoreApplication>
#include <QCoreApplication>
#include <QMap>
#include <QTableView>

namespace {
// The fourth number is the alpha: 100 of 255 lays about 39 percent black over the screen, while
// the 0 of the next color is fully transparent.
const QColor kContextMenuDimmedBackground(0, 0, 0, 100);
const QColor kContextMenuClearBackground(0, 0, 0, 0);
} // namespace

ContextMenuManager::ContextMenuManager(IMainWindowWithContextMenu* mainWindow, ILayoutStrategyChangeableWindow* window,
                                       QObject* parent)
    : QObject(parent)
    , m_mainWindow(mainWindow)
{
    // Added first, so Settings stands before the screenshot entry within their category when both
    // share one. The action is offered under Role::ChangeSetup.
    appendCommonAction(QSharedPointer<ChangeScreenLayoutContextAction>::create(
        QCoreApplication::translate("Menu", "Settings...", "Item"), window, new SetupLayoutStrategy(nullptr, nullptr),
        AbstractContextAction::OtherOptionCategory, Role::ChangeSetup));
    appendCommonAction(screenshotAction());
}

// The menu's parent is a widget of the main window, not this manager, so it is deleted here. If
// that parent went first, the QPointer is already null and the delete does nothing.
ContextMenuManager::~ContextMenuManager()
{
    delete m_menu.data();
}

bool ContextMenuManager::isContextMenuPresent() const
{
    return !m_menu.isNull();
}

CustomMultiColumnContextMenu* ContextMenuManager::openMenu() const
{
    return m_menu.data();
}

// Null actions are dropped here because showContextMenu calls action() on the common entries
// without a null check.
void ContextMenuManager::appendCommonAction(const QSharedPointer<AbstractContextAction>& action)
{
    if (action)
        m_commonActions.append(action);
}

void ContextMenuManager::arrowUpKeyPressed()
{
    if (m_menu)
        m_menu->moveUp();
}

void ContextMenuManager::arrowDownKeyPressed()
{
    if (m_menu)
        m_menu->moveDown();
}

void ContextMenuManager::arrowLeftKeyPressed()
{
    if (m_menu)
        m_menu->moveLeft();
}

void ContextMenuManager::arrowRightKeyPressed()
{
    if (m_menu)
        m_menu->moveRight();
}

void ContextMenuManager::showContextMenuRequest()
{
    // Any open combo box pop-up is closed before the action list below is collected.
    if (!m_menu && m_mainWindow)
        m_mainWindow->closeAnyFocusWidgetComboBoxWithPopUpShown();
    if (!m_mainWindow)
        return;
    // The empty rectangle means the menu is not tied to a place on the screen. If a menu is
    // already open, this call leaves its entries alone and only the background color is set again.
    showContextMenu(m_mainWindow->subWindowsActionList(), QRect(0, 0, 0, 0));
    if (m_menu)
        m_menu->setBackgroundColor(kContextMenuDimmedBackground);
}

void ContextMenuManager::showMenuForRect(const QList<QSharedPointer<AbstractContextAction>>& actions,
                                         const QRect& anchor)
{
    showContextMenu(actions, anchor);
    if (m_menu)
        m_menu->setBackgroundColor(kContextMenuClearBackground);
}

// Can be called at any time. Without an open menu it just drops the focus widget's commands and
// emits no signal.
void ContextMenuManager::closeContextMenuRequest()
{
    if (!m_menu) {
        clearCurrFocusWidgetContextActionList();
        return;
    }
    m_menu->hide();
    m_menu->deleteLater();
    // deleteLater keeps the object alive until control returns to the event loop, so the pointer
    // is cleared by hand. Otherwise isContextMenuPresent would stay true and a new menu would be
    // refused until then.
    m_menu = nullptr;
    clearCurrFocusWidgetContextActionList();
    emit contextMenuClosed();
}

void ContextMenuManager::executeContextActionRequest()
{
    if (!m_menu)
        return;
    // The entry runs while the menu still exists. If it closes the menu itself, the deletion is
    // deferred, and the close request that follows finds no menu and emits nothing more.
    m_menu->executeContextAction();
    closeContextMenuRequest();
}

void ContextMenuManager::showContextMenu(const QList<QSharedPointer<AbstractContextAction>>& actions,
                                         const QRect& anchor)
{
    if (!m_mainWindow || m_menu)
        return;
    m_mainWindow->closeAnyFocusWidgetComboBoxWithPopUpShown();
    // The column is given bare ActionObject pointers, so the shared commands are held here until
    // the next menu replaces them. The common ones are held by their own list.
    m_shownActions = actions;
    QList<QSharedPointer<AbstractContextAction>> entries = actions;
    // Common entries need all three: the switch on this manager, an active sub-window that is not
    // a dialog, and the window's own consent.
    if (m_showCommonItems && !m_mainWindow->isActiveSubWindowDialog() && m_mainWindow->showCommonContextMenuItems()) {
        for (const QSharedPointer<AbstractContextAction>& common : qAsConst(m_commonActions)) {
            if (common->action())
                entries.append(common);
        }
    }
    if (entries.isEmpty())
        return;

    // Grouped by category, lowest first; a group keeps the list's order.
    QMap<int, QList<QSharedPointer<AbstractContextAction>>> groups;
    // QMap walks its keys in rising order. Entries with categories 8, 3, 8 come out as the second
    // entry, then the first and the third.
    for (const QSharedPointer<AbstractContextAction>& entry : qAsConst(entries)) {
        if (entry && entry->action())
            groups[entry->optionCategory()].append(entry);
    }

    m_menu = new CustomMultiColumnContextMenu(m_mainWindow->parentOfAnyContextMenus());
    m_menu->setAnchorRect(anchor);
    auto* column = new CustomSingleColumnContextMenu(QCoreApplication::translate("Menu", "Actions"), false, m_menu);
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        // One category makes one group, so the first entry can supply the heading for all of it.
        if (it.key() > AbstractContextAction::UntitledOptionCategory && !it.value().isEmpty())
            column->appendOptionCategoryHeading(it.value().first()->optionCategoryStr());
        for (const QSharedPointer<AbstractContextAction>& entry : it.value()) {
            ActionObject* object = entry->action();
            column->appendContextAction(object, object->text(), object->icon());
        }
    }
    // The width is fitted to the contents, so this has to follow the loop that appends the
    // entries.
    column->adjustFixedWidthToContents(m_mainWindow->mainWindowWithContextMenuHeight());
    m_menu->addSingleColumnContextMenu(column);
    m_menu->setGeometry(0, 0, m_mainWindow->mainWindowWithContextMenuWidth(),
                        m_mainWindow->mainWindowWithContextMenuHeight());
    // Must be set before show(), so that opening the menu does not take activation from the window
    // in use.
    m_menu->setAttribute(Qt::WA_ShowWithoutActivating);
    m_menu->show();
    m_menu->raise();
    emit contextMenuOpen();
    QLOG(Log::Debug | Log::Win) << "Context menu shown";
}

// The returned pointers belong to the commands stored in m_focusWidgetActions. They are valid
// until the next call or the next close request, so callers must not keep them longer.
QList<ActionObject*> ContextMenuManager::actionObjectListFromCurrentFocusWidget()
{
    clearCurrFocusWidgetContextActionList();
    QList<ActionObject*> objects;
    QWidget* focused = m_mainWindow ? m_mainWindow->focusWidget() : nullptr;
    if (auto* table = qobject_cast<QTableView*>(focused)) {
        auto* delegate = qobject_cast<ViewWithComboBoxDelegate*>(table->itemDelegate());
        if (!delegate)
            return objects;
        QList<QString> texts;
        QList<QString> values;
        QList<QIcon> icons;
        QString heading;
        int current = -1;
        // The three lists are read by one shared index in the loop below, so unequal lengths are
        // refused. Heading and current index are stored only after this check and otherwise stay
        // empty and -1.
        if (!delegate->needComboBoxForThisModelIndex(table->currentIndex(), &texts, &values, &icons, &heading,
                                                     &current)
            || texts.size() != values.size() || texts.size() != icons.size())
            return objects;
        m_focusWidgetHeading = heading;
        m_focusWidgetCurrentIndex = current;
        for (int i = 0; i < texts.size(); ++i) {
            QSharedPointer<AbstractContextAction> entry(new SetDataToViewWithComboBoxContextAction(
                delegate, table, texts.at(i), icons.at(i), QVariant(values.at(i))));
            m_focusWidgetActions.append(entry);
            if (ActionObject* object = entry->action())
                objects.append(object);
        }
        return objects;
    }
    auto* box = qobject_cast<CustomComboBox*>(focused);
    if (!box)
        return objects;
    m_focusWidgetHeading = box->headingNameStr();
    m_focusWidgetCurrentIndex = box->currentIndex();
    for (int i = 0; i < box->count(); ++i) {
        QSharedPointer<AbstractContextAction> entry(new SetComboBoxCurrentIndexContextAction(box, i));
        m_focusWidgetActions.append(entry);
        if (ActionObject* object = entry->action())
            objects.append(object);
    }
    return objects;
}

void ContextMenuManager::clearCurrFocusWidgetContextActionList()
{
    m_focusWidgetActions.clear();
    m_focusWidgetHeading.clear();
    m_focusWidgetCurrentIndex = -1;
}
