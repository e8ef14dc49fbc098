// The context menu on the real main window, opened with the Options soft key
// and driven only through the key listener: headings in category order, the
// arrows skipping headings and disabled entries and stopping at the ends,
// Return running the entry before the menu closes, Escape closing, the keys
// that pass it by, the common entries filtered by permission and switched
// off, and the placement centred or beside an anchor.
//
// With QUORVEL_EDITORS_SHOT_DIR set the open menu is also saved as a PNG there.

#include "contextaction/actionobject.h"
#include "contextaction/contextmenumanager.h"
#include "contextaction/placeholdercontextaction.h"
#include "contextaction/showcontextmenucontextaction.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "layoutstrategy/abstractlayoutstrategy.h"
#include "security/isecuritymanager.h"
#include "style/abstractstyleattributelibrary.h"
#include "windowwidgets/basepage.h"
#include "windowwidgets/subwindow.h"

#include "../screens/screens_fixture.h"

#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// A menu entry that counts its runs and notes whether the menu was still
// open when it ran.
class MenuCountingAction : public AbstractContextAction
{
public:
    MenuCountingAction(const QString& text, OptionCategory category, Role::Permission permission = Role::NoPermission)
        : AbstractContextAction(category, permission)
        , m_action(new ActionObject(text, this))
    {
        // This runs inside trigger(), so menuOpenWhenRun holds the state at that moment, before
        // the caller goes on to close anything. With no menuManager set it stays false.
        QObject::connect(m_action, &QAction::triggered, m_action, [this]() {
            ++runs;
            ContextMenuManager* manager = menuManager ? menuManager.data() : nullptr;
            menuOpenWhenRun = manager && manager->isContextMenuPresent();
        });
    }
    // A withdrawn entry keeps its place in the page's list but hands out no action object.
    ActionObject* actionImpl() const override { return offered ? m_action : nullptr; }

    int runs = 0;
    bool offered = true;
    bool menuOpenWhenRun = false;
    QPointer<ContextMenuManager> menuManager;

private:
    ActionObject* m_action;
};

// Shared at file level because MenuScreen builds the page itself and gets no data from the test.
// The page returns the list anew at each request, so entries added after the screen is up still
// count at the next opening.
QList<QSharedPointer<AbstractContextAction>> s_menuPageActions;
bool s_menuPageAllowsCommon = true;

// A page with a combo box to hold the focus, offering the test's entries.
class MenuTestPage : public BasePage
{
    Q_OBJECT
public:
    explicit MenuTestPage(QWidget* parent)
        : BasePage(parent)
    {
        auto* layout = new QVBoxLayout(this);
        // No heading finder is given, which is why focusedComboBoxEntries() expects an empty
        // heading. The first item added becomes current, so the box starts at Red.
        box = new CustomComboBox(nullptr, this, 5, false, false, false, true, 10);
        box->addItems({QStringLiteral("Red"), QStringLiteral("Blue")}, font());
        layout->addWidget(box);
        layout->addStretch();
        // Focus given to the page goes on to the box, so setBasePageFocus() leaves the combo box
        // focused, which openScreen() checks.
        setFocusProxy(box);
    }
    PageType pageType() const override { return DummyPage; }
    QList<QSharedPointer<AbstractContextAction>> actionList() const override { return s_menuPageActions; }
    bool showCommonContextMenuItems() const override { return s_menuPageAllowsCommon; }

    CustomComboBox* box = nullptr;
};

// The screen: the test page over the layout area and an Options key (F8).
class MenuScreen : public AbstractLayoutStrategy
{
    Q_OBJECT
public:
    using AbstractLayoutStrategy::AbstractLayoutStrategy;
    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy>) override
    {
        auto* window = dynamic_cast<MainWindow*>(mainLayoutWindow());
        auto* frame = new SubWindow(window, true);
        frame->insertClientAreaChildWidget(new MenuTestPage(nullptr));
        window->setSubWindowGeometry(frame, IMainLayoutWindow::LayoutArea);
        frame->show();
        frame->setBasePageFocus();
        QList<QSharedPointer<AbstractContextAction>> keys;
        // Four placeholders put Options in fifth place, the key that the tests press as F8.
        for (int i = 0; i < 4; ++i)
            keys << QSharedPointer<PlaceholderContextAction>::create();
        auto options = QSharedPointer<ShowContextMenuContextAction>::create(QStringLiteral("Options"), true);
        options->setMomentary(true);
        keys << options;
        setSoftKeyActions(keys);
        setTopBarTitle(QStringLiteral("Menu"));
    }
    // A MenuScreen has no fields of its own, so a new one for the same window is a full copy; the
    // entries come from the file-level list.
    AbstractLayoutStrategy* cloneStrategy() override { return new MenuScreen(mainLayoutWindow(), nullptr); }
};

// Top to bottom as stored in the model, disabled rows included. Entries come with two leading
// spaces and headings without, so the texts alone show the grouping.
QStringList menuRowTexts(const CustomSingleColumnContextMenu* column)
{
    QStringList texts;
    for (int row = 0; row < column->model()->rowCount(); ++row)
        texts << column->model()->item(row)->text();
    return texts;
}

} // namespace

// A test adds its entries, opens the screen, presses keys through the fixture and then asks the
// manager what happened. The helpers manager(), column() and selectedRow() look up the live
// objects on each call, so they are usable only after openScreen(), and selectedRow() only while a
// menu with a column is open.
class TestContextMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void headingsInCategoryOrder();
    void untitledCategoriesOnTop();
    void arrowsSkipHeadingsAndDisabled();
    void returnRunsThenCloses();
    void escapeClosesAndKeysPassingBy();
    void requestWhileOpenKeepsTheMenu();
    void commonItemsSwitchedOff();
    void commonItemsFilteredByPermission();
    void withdrawnEntriesStillOpenAMenu();
    void placementCentred();
    void placementBesideAnAnchor_data();
    void placementBesideAnAnchor();
    void focusedComboBoxEntries();
    void entriesPainted();
    void longListsShortenedByWholeRows();
    void bothPanels();

private:
    void openScreen(LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480, bool securityOn = false);
    QSharedPointer<MenuCountingAction> entry(const QString& text, AbstractContextAction::OptionCategory category,
                                             Role::Permission permission = Role::NoPermission);
    ContextMenuManager* manager() const { return m_fixture->window->contextMenuManager().data(); }
    // Null when no menu is open or the open one has no column. With several columns only the first
    // is looked at.
    CustomSingleColumnContextMenu* column() const
    {
        CustomMultiColumnContextMenu* menu = manager()->openMenu();
        return menu && !menu->columns().isEmpty() ? menu->columns().first() : nullptr;
    }
    int selectedRow() const { return column()->currentRow(); }

    std::unique_ptr<ScreensFixture> m_fixture;
};

// Reset per test: commonItemsSwitchedOff() clears the flag, and a failed check there would return
// before restoring it.
void TestContextMenu::init()
{
    s_menuPageAllowsCommon = true;
}

void TestContextMenu::cleanup()
{
    // The window goes first, so the page and any open menu are gone when the list drops its
    // references to the entries.
    m_fixture.reset();
    s_menuPageActions.clear();
}

void TestContextMenu::openScreen(LcdDisplay::ScreenType panel, bool securityOn)
{
    m_fixture = std::make_unique<ScreensFixture>(panel, true, securityOn);
    m_fixture->window->pushNewLayoutStrategy(new MenuScreen(nullptr, nullptr));
    QVERIFY(GetCurrentLayoutStrategy<MenuScreen>());
    QVERIFY(manager());
    // The tests start from a focused combo box: the menu has to work without taking that focus,
    // and focusedComboBoxEntries() reads the entries of the focused widget.
    QVERIFY(qobject_cast<CustomComboBox*>(QApplication::focusWidget()));
}

// The page list and the returned pointer share the entry, so a caller may ignore the result. The
// order of calls is the order within a category.
QSharedPointer<MenuCountingAction> TestContextMenu::entry(const QString& text,
                                                          AbstractContextAction::OptionCategory category,
                                                          Role::Permission permission)
{
    auto action = QSharedPointer<MenuCountingAction>::create(text, category, permission);
    s_menuPageActions << action;
    return action;
}

// Sort is added second yet comes first, as table options precede shortcuts. Within Shortcuts the
// order of adding holds, Go home before Find, and the window's common entries follow the page's.
void TestContextMenu::headingsInCategoryOrder()
{
    entry(QStringLiteral("Go home"), AbstractContextAction::OtherOptionCategory);
    entry(QStringLiteral("Sort"), AbstractContextAction::TableOptionCategory);
    entry(QStringLiteral("Find"), AbstractContextAction::OtherOptionCategory);
    openScreen();
    QSignalSpy opened(manager(), &ContextMenuManager::contextMenuOpen);
    m_fixture->press(Qt::Key_F8);
    QVERIFY(manager()->isContextMenuPresent());
    QCOMPARE(opened.count(), 1);
    QCOMPARE(menuRowTexts(column()),
             (QStringList{QStringLiteral("Table options"), QStringLiteral("  Sort"), QStringLiteral("Shortcuts"),
                          QStringLiteral("  Go home"), QStringLiteral("  Find"), QStringLiteral("  Settings..."), QStringLiteral("  Take Screenshot")}));
    // Heading rows carry -1 in the user role and are disabled, which keeps the selection off them.
    QCOMPARE(column()->model()->item(0)->data(Qt::UserRole).toInt(), -1);
    QVERIFY(!(column()->model()->item(0)->flags() & Qt::ItemIsEnabled));
    // The headings in this menu are rows of the list; the column's own heading label stays hidden.
    QVERIFY(!column()->heading()->isVisible());
    // The screen behind is dimmed.
    QCOMPARE(manager()->openMenu()->backgroundColor(), QColor(0, 0, 0, 100));
    QCOMPARE(manager()->openMenu()->geometry(), m_fixture->window->rect());
}

// NoOptionCategory and UntitledOptionCategory give rows without a heading, in that order, ahead of
// the titled categories, although Later was added first.
void TestContextMenu::untitledCategoriesOnTop()
{
    entry(QStringLiteral("Later"), AbstractContextAction::OtherOptionCategory);
    entry(QStringLiteral("Plain"), AbstractContextAction::UntitledOptionCategory);
    entry(QStringLiteral("First"), AbstractContextAction::NoOptionCategory);
    openScreen();
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(menuRowTexts(column()), (QStringList{QStringLiteral("  First"), QStringLiteral("  Plain"),
                                                  QStringLiteral("Shortcuts"), QStringLiteral("  Later"), QStringLiteral("  Settings..."), QStringLiteral("  Take Screenshot")}));
}

void TestContextMenu::arrowsSkipHeadingsAndDisabled()
{
    auto sort = entry(QStringLiteral("Sort"), AbstractContextAction::TableOptionCategory);
    auto off = entry(QStringLiteral("Disabled"), AbstractContextAction::TableOptionCategory);
    auto find = entry(QStringLiteral("Find"), AbstractContextAction::OtherOptionCategory);
    auto last = entry(QStringLiteral("Last"), AbstractContextAction::OtherOptionCategory);
    off->action()->setEnabled(false);
    openScreen();
    m_fixture->press(Qt::Key_F8);
    // Rows: heading, Sort, Disabled, heading, Find, Last, and the common
    // "Settings..." and "Take Screenshot" entries.
    QCOMPARE(selectedRow(), 1);
    // Above Sort there is only a heading, so Up has nowhere to go and must not land on row 0.
    m_fixture->press(Qt::Key_Up);
    QCOMPARE(selectedRow(), 1);
    // Down from row 1 passes row 2, disabled, and row 3, a heading, to reach row 4.
    m_fixture->press(Qt::Key_Down);
    QCOMPARE(selectedRow(), 4);
    m_fixture->press(Qt::Key_Down);
    QCOMPARE(selectedRow(), 5);
    m_fixture->press(Qt::Key_Down);
    QCOMPARE(selectedRow(), 6);
    m_fixture->press(Qt::Key_Down);
    QCOMPARE(selectedRow(), 7);
    m_fixture->press(Qt::Key_Down);
    QCOMPARE(selectedRow(), 7);
    // Four steps back: 7 to 6, 5, 4, then over rows 3 and 2 to 1.
    m_fixture->press(Qt::Key_Up);
    m_fixture->press(Qt::Key_Up);
    m_fixture->press(Qt::Key_Up);
    m_fixture->press(Qt::Key_Up);
    QCOMPARE(selectedRow(), 1);
    // One column: Left and Right change nothing.
    m_fixture->press(Qt::Key_Right);
    m_fixture->press(Qt::Key_Left);
    QCOMPARE(manager()->openMenu()->visibleSingleColumnContextMenuIndex(), 0);
    // The disabled entry is painted like a heading.
    QVERIFY(!(column()->model()->item(2)->flags() & Qt::ItemIsEnabled));
    // The page kept the focus all along.
    QVERIFY(qobject_cast<CustomComboBox*>(QApplication::focusWidget()));
    QCOMPARE(sort->runs + off->runs + find->runs + last->runs, 0);
}

void TestContextMenu::returnRunsThenCloses()
{
    auto sort = entry(QStringLiteral("Sort"), AbstractContextAction::TableOptionCategory);
    auto find = entry(QStringLiteral("Find"), AbstractContextAction::OtherOptionCategory);
    openScreen();
    // The manager exists only once the screen is open, so the entry learns of it here.
    find->menuManager = manager();
    QSignalSpy closed(manager(), &ContextMenuManager::contextMenuClosed);
    m_fixture->press(Qt::Key_F8);
    // The rows begin with heading, Sort, heading, Find, so one Down moves from row 1 to row 3.
    m_fixture->press(Qt::Key_Down);
    QPointer<CustomMultiColumnContextMenu> menu = manager()->openMenu();
    m_fixture->press(Qt::Key_Return);
    QCOMPARE(find->runs, 1);
    QVERIFY(find->menuOpenWhenRun);
    QCOMPARE(sort->runs, 0);
    QVERIFY(!manager()->isContextMenuPresent());
    QCOMPARE(closed.count(), 1);
    // The manager no longer reports the menu at this point, but the widget itself may be destroyed
    // later, from the event loop, so this check has to wait.
    QTRY_VERIFY(!menu);
    // Return now reaches the page again: the combo box opens its list.
    m_fixture->press(Qt::Key_Return);
    QCOMPARE(find->runs, 1);
}

void TestContextMenu::escapeClosesAndKeysPassingBy()
{
    auto sort = entry(QStringLiteral("Sort"), AbstractContextAction::TableOptionCategory);
    openScreen();
    MenuTestPage* page = m_fixture->window->findChild<MenuTestPage*>();
    QSignalSpy closed(manager(), &ContextMenuManager::contextMenuClosed);
    m_fixture->press(Qt::Key_F8);
    // Digits and soft keys are swallowed while the menu is open.
    m_fixture->press(Qt::Key_2);
    QCOMPARE(page->box->currentIndex(), 0);
    m_fixture->press(Qt::Key_F8);
    QVERIFY(manager()->isContextMenuPresent());
    m_fixture->press(Qt::Key_Escape);
    QVERIFY(!manager()->isContextMenuPresent());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(sort->runs, 0);
    // The menu uses up Escape, so the screen below is not left.
    QVERIFY(GetCurrentLayoutStrategy<MenuScreen>());

    // Home passes the menu by and closes it.
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F9);
    QVERIFY(!manager()->isContextMenuPresent());
    QCOMPARE(closed.count(), 2);
    // Closing with nothing open says nothing.
    manager()->closeContextMenuRequest();
    QCOMPARE(closed.count(), 2);
}

void TestContextMenu::requestWhileOpenKeepsTheMenu()
{
    entry(QStringLiteral("Sort"), AbstractContextAction::TableOptionCategory);
    openScreen();
    QSignalSpy opened(manager(), &ContextMenuManager::contextMenuOpen);
    manager()->showContextMenuRequest();
    CustomMultiColumnContextMenu* first = manager()->openMenu();
    // Called directly rather than by F8, as an open menu swallows the soft keys and the request
    // would not reach the manager.
    manager()->showContextMenuRequest();
    manager()->showMenuForRect(s_menuPageActions, QRect(10, 10, 20, 20));
    // Neither a plain request nor one for an anchor replaces the open menu or sends the signal
    // again.
    QCOMPARE(manager()->openMenu(), first);
    QCOMPARE(opened.count(), 1);
}

void TestContextMenu::commonItemsSwitchedOff()
{
    openScreen();
    auto common = QSharedPointer<MenuCountingAction>::create(QStringLiteral("Everywhere"),
                                                             AbstractContextAction::OtherOptionCategory);
    // Appended common entries follow the window's own, so Everywhere comes last.
    manager()->appendCommonAction(common);
    QSignalSpy opened(manager(), &ContextMenuManager::contextMenuOpen);

    // No page entries: the common one alone makes a menu.
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(menuRowTexts(column()), (QStringList{QStringLiteral("Shortcuts"), QStringLiteral("  Settings..."), QStringLiteral("  Take Screenshot"), QStringLiteral("  Everywhere")}));
    m_fixture->press(Qt::Key_Escape);

    // A page that declines them, or the flag off: no entries, no menu.
    s_menuPageAllowsCommon = false;
    m_fixture->press(Qt::Key_F8);
    QVERIFY(!manager()->isContextMenuPresent());
    s_menuPageAllowsCommon = true;
    manager()->setShowCommonMenuItems(false);
    manager()->showContextMenuRequest();
    QVERIFY(!manager()->isContextMenuPresent());
    QCOMPARE(opened.count(), 1);

    // A page entry with the flag off: only the page's.
    entry(QStringLiteral("Sort"), AbstractContextAction::TableOptionCategory);
    // The flag is still off from above, and Sort was added with the screen already up; the request
    // asks the page afresh.
    manager()->showContextMenuRequest();
    QCOMPARE(menuRowTexts(column()), (QStringList{QStringLiteral("Table options"), QStringLiteral("  Sort")}));
}

void TestContextMenu::commonItemsFilteredByPermission()
{
    // Security on and nobody logged on: setup (4) is refused, nothing
    // required passes.
    openScreen(LcdDisplay::Screen800by480, true);
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
    QVERIFY(security->isSecurityEnabled());
    // The window's own common entries: "Settings..." (4) and "Take
    // Screenshot" (everyone).
    m_fixture->press(Qt::Key_F8);
    // Settings... is left out; the heading stays because another entry of its category remains.
    QCOMPARE(menuRowTexts(column()), (QStringList{QStringLiteral("Shortcuts"), QStringLiteral("  Take Screenshot")}));
}

void TestContextMenu::withdrawnEntriesStillOpenAMenu()
{
    auto gone = entry(QStringLiteral("Gone"), AbstractContextAction::TableOptionCategory);
    // The entry stays in the page's list, so the list is not empty, but it yields no action object
    // and thus no row.
    gone->offered = false;
    openScreen();
    QSignalSpy opened(manager(), &ContextMenuManager::contextMenuOpen);
    manager()->setShowCommonMenuItems(false);
    manager()->showContextMenuRequest();
    // Unlike the empty list in commonItemsSwitchedOff(), which opens nothing, this one opens a
    // menu: what counts is the entries listed, not the rows they give.
    QVERIFY(manager()->isContextMenuPresent());
    QCOMPARE(opened.count(), 1);
    QCOMPARE(column()->model()->rowCount(), 0);
    // Return on an empty menu runs nothing and closes it.
    m_fixture->press(Qt::Key_Return);
    QVERIFY(!manager()->isContextMenuPresent());
}

void TestContextMenu::placementCentred()
{
    for (int i = 0; i < 3; ++i)
        entry(QStringLiteral("Entry %1").arg(i), AbstractContextAction::OtherOptionCategory);
    openScreen();
    // Only narrow entries: the common ones are wider than a third.
    manager()->setShowCommonMenuItems(false);
    manager()->showContextMenuRequest();
    CustomMultiColumnContextMenu* menu = manager()->openMenu();
    const QRect placed = column()->geometry();
    // Whole-number halves: in a window 800 wide a column of 266 starts at (800 - 266) / 2 = 267.
    QCOMPARE(placed.x(), (menu->width() - placed.width()) / 2);
    QCOMPARE(placed.y(), (menu->height() - placed.height()) / 2);
    // Narrow entries: a third of the window wide; four rows high (a heading
    // and three entries).
    QCOMPARE(column()->listViewWidth(), m_fixture->window->width() / 3);
    const int rowHeight = QFontMetrics(column()->listView()->font()).height();
    // The margin is added once for the whole list, not per row.
    QCOMPARE(column()->totalMenuHeight(),
             4 * rowHeight + StyleAttributeLibrary::current()->customSingleColumnContextMenuListViewHeightMargin());
}

void TestContextMenu::placementBesideAnAnchor_data()
{
    QTest::addColumn<QPoint>("corner"); // the anchor's top left, in the window
    QTest::addColumn<bool>("flippedLeft");
    QTest::addColumn<bool>("flippedUp");
    QTest::newRow("top left: below, left-aligned") << QPoint(100, 60) << false << false;
    // Negative numbers count from the window's right and bottom edges: at 800 by 480, -160 and -40
    // give the corner 640, 440. Only 160 pixels remain to the right of it, too few for a column a
    // third of the window wide.
    QTest::newRow("near the bottom right: above, right-aligned") << QPoint(-160, -40) << true << true;
}

void TestContextMenu::placementBesideAnAnchor()
{
    QFETCH(QPoint, corner);
    QFETCH(bool, flippedLeft);
    QFETCH(bool, flippedUp);
    for (int i = 0; i < 4; ++i)
        entry(QStringLiteral("Cell entry %1").arg(i), AbstractContextAction::OtherOptionCategory);
    openScreen();
    MainWindow* window = m_fixture->window.get();
    const QPoint topLeft(corner.x() < 0 ? window->width() + corner.x() : corner.x(),
                         corner.y() < 0 ? window->height() + corner.y() : corner.y());
    const QRect cell(topLeft, QSize(120, 30));
    QSignalSpy opened(manager(), &ContextMenuManager::contextMenuOpen);
    // The request takes screen coordinates, while the column's geometry is relative to the menu,
    // which covers the window; so the checks below use the cell in window coordinates.
    manager()->showMenuForRect(s_menuPageActions, QRect(window->mapToGlobal(cell.topLeft()), cell.size()));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(manager()->openMenu()->backgroundColor(), QColor(0, 0, 0, 0));
    const QRect placed = column()->geometry();
    // QRect::right() is left + width - 1: a cell at 640, 120 wide, has right() 759, so the
    // column's x and width must add up to 759. Likewise bottom() of the cell at 60, 30 high, is
    // 89, where a column placed below starts.
    if (flippedLeft)
        QCOMPARE(placed.x() + placed.width(), cell.right());
    else
        QCOMPARE(placed.x(), cell.left());
    if (flippedUp)
        QCOMPARE(placed.y() + placed.height(), cell.top());
    else
        QCOMPARE(placed.y(), cell.bottom());
    QVERIFY(window->rect().contains(placed));
}

void TestContextMenu::focusedComboBoxEntries()
{
    openScreen();
    MenuTestPage* page = m_fixture->window->findChild<MenuTestPage*>();
    page->box->setCurrentIndex(1);
    // One action object per combo box entry, in the order of the entries and with their texts.
    const QList<ActionObject*> objects = manager()->actionObjectListFromCurrentFocusWidget();
    QCOMPARE(objects.size(), 2);
    QCOMPARE(objects.at(0)->text(), QStringLiteral("Red"));
    QCOMPARE(manager()->currentFocusWidgetCurrentIndex(), 1);
    QCOMPARE(manager()->currentFocusWidgetHeading(), QString());
    // Triggering the action picks its entry in the box, from Blue at 1 back to Red at 0.
    objects.at(0)->trigger();
    QCOMPARE(page->box->currentIndex(), 0);
    manager()->clearCurrFocusWidgetContextActionList();
    QCOMPARE(manager()->currentFocusWidgetCurrentIndex(), -1);
}

void TestContextMenu::entriesPainted()
{
    entry(QStringLiteral("Sort"), AbstractContextAction::TableOptionCategory);
    auto off = entry(QStringLiteral("Disabled"), AbstractContextAction::TableOptionCategory);
    entry(QStringLiteral("Find"), AbstractContextAction::TableOptionCategory);
    off->action()->setEnabled(false);
    openScreen();
    m_fixture->press(Qt::Key_F8);
    QListView* list = column()->listView();
    // The viewport is grabbed rather than the list, since visualRect() gives viewport coordinates.
    const QImage shot = list->viewport()->grab().toImage();
    // A point of each row right of any text.
    const auto rowColour = [&](int row) {
        const QRect rect = list->visualRect(column()->model()->index(row, 0));
        return shot.pixelColor(rect.right() - 3, rect.center().y());
    };
    const QColor grey = StyleAttributeLibrary::current()->customSingleColumnContextMenuOptionCategoryBgColour();
    QCOMPARE(rowColour(0), grey);                  // heading
    // The first enabled row is selected as the menu opens, so Sort shows in black without an arrow
    // key.
    QCOMPARE(rowColour(1), QColor(Qt::black));     // selected
    QCOMPARE(rowColour(2), grey);                  // disabled
    QCOMPARE(rowColour(3), QColor(Qt::white));     // enabled
}

void TestContextMenu::longListsShortenedByWholeRows()
{
    // The column below is made without a parent and is not put on screen, yet its width is
    // expected to be a third of this window, as in a real menu.
    openScreen();
    const int third = m_fixture->window->width() / 3;
    CustomSingleColumnContextMenu shown(QStringLiteral("Actions"), true, nullptr);
    // Keeps the entries alive: the column receives plain pointers to their action objects.
    QList<QSharedPointer<MenuCountingAction>> actions;
    for (int i = 0; i < 30; ++i) {
        actions << QSharedPointer<MenuCountingAction>::create(QStringLiteral("Entry %1").arg(i),
                                                              AbstractContextAction::OtherOptionCategory);
        shown.appendContextAction(actions.last()->action(), actions.last()->action()->text(), QIcon());
    }
    const int rowHeight = QFontMetrics(shown.listView()->font()).height();
    const int headingHeight = QFontMetrics(shown.heading()->font()).height();
    const int margin = StyleAttributeLibrary::current()->customSingleColumnContextMenuListViewHeightMargin();
    const int maxHeight = 200;
    shown.adjustFixedWidthToContents(maxHeight);
    const int full = 30 * rowHeight + margin;
    // With rows and heading 20 high and a margin of 4, full is 604 and the excess over 200 is 424;
    // 424 / 20 + 1 drops 22 rows, leaving a list of 164 and a total of 184. The + 1 rounds up, and
    // drops one row more even when the excess divides evenly.
    const int dropped = (headingHeight + full - maxHeight) / rowHeight + 1;
    QCOMPARE(shown.listView()->height(), full - dropped * rowHeight);
    QVERIFY(shown.totalMenuHeight() <= maxHeight);
    QCOMPARE(shown.listViewWidth(), third);
    QCOMPARE(shown.model()->item(7)->sizeHint(), QSize(third, rowHeight));
    // No room at all: nothing.
    shown.adjustFixedWidthToContents(0);
    QCOMPARE(shown.totalMenuHeight(), 0);
    QCOMPARE(shown.listViewWidth(), third);
    // Room for the heading only: the list goes.
    shown.adjustFixedWidthToContents(headingHeight + 1);
    // The one spare pixel cannot hold a row, and no part of a row is shown.
    QCOMPARE(shown.listView()->height(), 0);
    QCOMPARE(shown.heading()->height(), headingHeight);
}

void TestContextMenu::bothPanels()
{
    for (LcdDisplay::ScreenType panel : {LcdDisplay::Screen800by480, LcdDisplay::Screen1024by600}) {
        // cleanup() runs after the whole test, not between the panels, so the list is emptied
        // here.
        s_menuPageActions.clear();
        entry(QStringLiteral("Sort"), AbstractContextAction::TableOptionCategory);
        openScreen(panel);
        entry(QStringLiteral("Go home"), AbstractContextAction::OtherOptionCategory);
        entry(QStringLiteral("Find"), AbstractContextAction::OtherOptionCategory)->action()->setEnabled(false);
        m_fixture->press(Qt::Key_F8);
        QVERIFY(manager()->isContextMenuPresent());
        QCOMPARE(manager()->openMenu()->size(), m_fixture->window->size());
        // At least a third of the window; wider for "Take Screenshot".
        QVERIFY(column()->listViewWidth() >= m_fixture->window->width() / 3);
        // Down moves from Sort past the Shortcuts heading to Go home, so a saved picture shows a
        // selected entry, the headings and the disabled Find together.
        m_fixture->press(Qt::Key_Down);
        const QByteArray shots = qgetenv("QUORVEL_EDITORS_SHOT_DIR");
        if (!shots.isEmpty()) {
            QTest::qWait(50);
            const QString file = QStringLiteral("%1/contextmenu_%2x%3.png")
                                     .arg(QString::fromLocal8Bit(shots))
                                     .arg(m_fixture->window->width())
                                     .arg(m_fixture->window->height());
            QVERIFY(m_fixture->window->grab().save(file, "PNG"));
        }
        m_fixture->press(Qt::Key_Escape);
        // openScreen() builds the new fixture before the assignment releases the old one, so
        // without this reset two windows would exist at once for a moment.
        m_fixture.reset();
    }
}

// The moc output is included below because classes with Q_OBJECT, MenuTestPage and MenuScreen
// among them, are declared in this .cpp file.
QTEST_MAIN(TestContextMenu)
#include "tst_contextmenu.moc"
