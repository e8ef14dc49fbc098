// The weighing screen's session table (page 3) in the real main window on a
// real database: its cell, row and column menus by key and cell, its four
// rows at least, its whole-row height and the record and field it keeps
// highlighted across a screen change.
#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "contextaction/changeidtagcontextaction.h"
#include "contextaction/contextmenumanager.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customscrollbar.h"
#include "customwidgets/customselectableheaderview.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "customwidgets/slidingtableview.h"
#include "customwidgets/slidingtableviewcontainer.h"
#include "customwidgets/widgethelper.h"
#include "database/tablemodeldecoratorwithminrows.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "openmenutexts.h"
#include "statemachine/customevents.h"
#include "teststatemachine.h"
#include "weighingscreen/datatabledelegate.h"
#include "weighingscreen/datatablepresenter.h"
#include "weighingscreen/datatablewidget.h"

#include "sessiontable_fixture.h"

#include <QStandardItemModel>
#include <QtTest>

namespace {

// A command that only names itself, to read which commands a menu offers.
class DataTableNamedAction : public AbstractContextAction
{
public:
    explicit DataTableNamedAction(const QString& text)
        : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
        , m_action(new ActionObject(text, this))
    {
    }
    ActionObject* actionImpl() const override { return m_action; }

private:
    ActionObject* m_action;
};

// The table's delegate with every command made as a named one, so that the
// menu shows which commands the key and the cell call for, in order.
class DataTableNamingDelegate : public DataTableDelegate
{
public:
    using DataTableDelegate::DataTableDelegate;
    // Makes a new action object on every call, so no two entries of a menu share one. The text
    // given here is the text the expected lists in cellMenuFollowsKeyAndCell_data() are compared
    // with, so a change in one place needs the same change in the other.
    static QSharedPointer<AbstractContextAction> named(const char* text)
    {
        return QSharedPointer<DataTableNamedAction>::create(QString::fromLatin1(text));
    }
    QSharedPointer<AbstractContextAction> createEditAction() override { return named("edit"); }
    QSharedPointer<AbstractContextAction> createChangeTagAction() override { return named("change tag"); }
    QSharedPointer<AbstractContextAction> createViewAction() override { return named("view"); }
    QSharedPointer<AbstractContextAction> createDeleteAction() override { return named("delete"); }
    QSharedPointer<AbstractContextAction> createAddAnimalTagAction() override { return named("add tag"); }
    QSharedPointer<AbstractContextAction> createRemoveTreatmentAction() override { return named("remove treatment"); }
    QSharedPointer<AbstractContextAction> createSetAsDam() override { return named("set as dam"); }
    QSharedPointer<AbstractContextAction> createReassignDam() override { return named("reassign dam"); }
    QSharedPointer<AbstractContextAction> createMoveAnimalScreenAction() override { return named("move"); }
};

// A screen of one page type over the whole layout area.
class DataTableTestScreen : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    DataTableTestScreen(IMainLayoutWindow* window, BasePage::PageType type)
        : AbstractLayoutStrategy(window, nullptr)
        , m_type(type)
    {
    }
    // The strategy passed in is ignored: the page is placed the same way whichever screen was
    // there before.
    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy>) override
    {
        mainLayoutWindow()->placeBasePage(m_type, IMainLayoutWindow::FullWidthLayoutArea, true, QVariant());
    }
    AbstractLayoutStrategy* cloneStrategy() override { return new DataTableTestScreen(mainLayoutWindow(), m_type); }

private:
    BasePage::PageType m_type;
};

// Takes the table off the screen by putting another page in its place. It overrides
// cloneStrategy() again because the inherited one would return a plain DataTableTestScreen rather
// than this type.
class DataTableOtherScreen : public DataTableTestScreen
{
    Q_OBJECT

public:
    explicit DataTableOtherScreen(IMainLayoutWindow* window)
        : DataTableTestScreen(window, BasePage::DummyPage)
    {
    }
    AbstractLayoutStrategy* cloneStrategy() override { return new DataTableOtherScreen(mainLayoutWindow()); }
};

} // namespace

// Qt Test runs init() and cleanup() around every test function and around every row of its data,
// so each case starts from a fresh fixture with the same two records and nothing carries over in
// the members.
class TestDataTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cellMenuFollowsKeyAndCell_data();
    void cellMenuFollowsKeyAndCell();
    void realCommandsOnAFilledEid();
    void columnMenuFromAHeading();
    void optionsFollowRecordingMode_data();
    void optionsFollowRecordingMode();
    void setAsDamFromARow();
    void draftColumnHasFixedWidth();
    void keepsFourRowsAtLeast();
    void tableEndsOnAWholeRow();
    void rowCommandsOnlyWithTableFocus();
    void highlightReturnsToTheSameRecord_data();
    void highlightReturnsToTheSameRecord();

private:
    ContextMenuManager* manager() const { return m_fixture->window()->contextMenuManager().data(); }
    void showTable();
    int column(const QString& name) const;
    // The record key of the row (column 0).
    qint64 recordKey(int row) const;

    // Holds the database, the models and the main window for one test. m_page is borrowed from its
    // window: it goes stale when the table's screen is replaced and has to be fetched again with
    // page<DataTableWidget>().
    std::unique_ptr<SessionTableFixture> m_fixture;
    DataTableWidget* m_page = nullptr;
    qint64 m_taggedRecord = -1;
    qint64 m_untaggedRecord = -1;
};

void TestDataTable::init()
{
    // The order of the insertions matters. The tagged record goes in first and the untagged one
    // second, and as the table lists the newest first, the untagged record stands in row 0 and the
    // tagged one in row 1. Passing -1 as the animal makes a record that belongs to none.
    m_fixture = std::make_unique<SessionTableFixture>();
    QVERIFY(m_fixture->table->models->isOpen());
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("982000000000017"), QStringLiteral("Angus"));
    m_taggedRecord = ModelsFixture::addRecord(animal, 1, 412.5);
    m_untaggedRecord = ModelsFixture::addRecord(-1, 1, 398.0);
    // Started after both records are in the database, so the history finds them when it first
    // loads.
    m_fixture->startHistory();
}

void TestDataTable::cleanup()
{
    // The page comes from the fixture's window, so the pointer is dropped before the fixture goes.
    m_page = nullptr;
    m_fixture.reset();
}

// Opens the table's screen and gives the table the keyboard. The tests depend on that focus, since
// the row commands are offered while the table has it. Focus may arrive through the event loop,
// hence the wait.
void TestDataTable::showTable()
{
    m_fixture->window()->pushNewLayoutStrategy(new DataTableTestScreen(m_fixture->window(), BasePage::DataTablePage));
    m_page = m_fixture->page<DataTableWidget>();
    QVERIFY(m_page);
    m_page->setTableFocus();
    QTRY_VERIFY(m_page->tableHasFocus());
}

// Finds a column by its field name, which the header keeps under Qt::UserRole, and not by its
// position or visible heading. Gives -1 if the model has no such field.
int TestDataTable::column(const QString& name) const
{
    QAbstractItemModel* model = m_page->tableView()->model();
    for (int c = 0; c < model->columnCount(); ++c) {
        if (model->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == name)
            return c;
    }
    return -1;
}

// Filler rows read as 0 here, which is how keepsFourRowsAtLeast() tells them from records.
qint64 TestDataTable::recordKey(int row) const
{
    QAbstractItemModel* model = m_page->tableView()->model();
    return model->index(row, 0).data().toLongLong();
}

// Each row names a cell, a key and the commands expected in order. An empty list means that no
// menu may open at all.
void TestDataTable::cellMenuFollowsKeyAndCell_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("row"); // 0 tagged record, 1 untagged, 2 filler
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pairingWithoutDam");
    QTest::addColumn<QStringList>("menu");
    // The full menu of a tagged animal's EID cell; the rows below differ from it by what the key,
    // the field or the mode takes away or adds.
    const QStringList filledId = {"view", "move", "edit", "change tag", "delete"};
    QTest::newRow("Return on a filled eid") << "eid" << 0 << int(Qt::Key_Return) << false << filledId;
    QTest::newRow("digit on a filled eid: no move")
        << "eid" << 0 << int(Qt::Key_5) << false << QStringList({"view", "edit", "change tag", "delete"});
    QTest::newRow("pairing without a dam: set as dam first, no move")
        << "eid" << 0 << int(Qt::Key_Return) << true
        << QStringList({"set as dam", "view", "edit", "change tag", "delete"});
    QTest::newRow("Return on an empty eid: add tag")
        << "eid" << 1 << int(Qt::Key_Return) << false << QStringList({"view", "move", "add tag", "delete"});
    QTest::newRow("Backspace on an empty eid: no add tag")
        << "eid" << 1 << int(Qt::Key_Backspace) << false << QStringList({"view", "move", "delete"});
    QTest::newRow("Return on a weight")
        << "weight" << 0 << int(Qt::Key_Return) << false << QStringList({"view", "move", "edit", "delete"});
    QTest::newRow("Delete on a weight: no edit")
        << "weight" << 0 << int(Qt::Key_Delete) << false << QStringList({"view", "move", "delete"});
    // The same key gives a menu on the EID cell and none on the weight cell, so the field counts
    // as well as the key.
    QTest::newRow("digit on a weight: the table's") << "weight" << 0 << int(Qt::Key_5) << false << QStringList();
    QTest::newRow("Return on a filler row") << "eid" << 2 << int(Qt::Key_Return) << false << QStringList();
}

void TestDataTable::cellMenuFollowsKeyAndCell()
{
    QFETCH(QString, field);
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(bool, pairingWithoutDam);
    QFETCH(QStringList, menu);
    showTable();
    SlidingTableView* table = m_page->tableView();
    // Built on the page's own presenter and decorator, so it judges the same cells as the real
    // delegate and differs in the commands it creates.
    auto* delegate = new DataTableNamingDelegate(m_page->presenter(), m_page, table, m_page->presenter()->decorator(),
                                                 false);
    delegate->setLayoutKey(FieldLayoutSetupModel::kDataTableFieldLayout);
    // Pairing is imitated on the delegate alone: the option is added to those already set, so the
    // others stay, and the layout key is switched to that of the dam-mode session table. The
    // recording mode itself is left as it is.
    if (pairingWithoutDam) {
        delegate->setAvailableOptions(delegate->availableOptions() | AnimalTableDelegate::SetAsDamOption);
        delegate->setLayoutKey(FieldLayoutSetupModel::kDamModeSessionAnimals);
    }
    // Has to happen before the key press, because the menu is made from the commands of the
    // delegate installed at that moment. QTableView does not take ownership of a delegate set this
    // way.
    table->setItemDelegate(delegate);
    // Newest first: the untagged record stands above the tagged one.
    const int tableRow = row == 0 ? 1 : row == 1 ? 0 : 2;
    // Confirms the order that the mapping above relies on: data row 0 (tagged) becomes table row
    // 1, 1 (untagged) becomes 0, and 2 is the first filler row below both.
    QCOMPARE(recordKey(1), m_taggedRecord);
    table->setCurrentIndex(table->model()->index(tableRow, column(field)));
    QTest::keyClick(table, Qt::Key(key));
    QCOMPARE(TestSupport::openMenuTexts(manager()), menu);
    // Checked besides the texts, because a menu that opened without entries would give the same
    // empty list as no menu.
    QCOMPARE(manager()->isContextMenuPresent(), !menu.isEmpty());
    if (!menu.isEmpty()) {
        // The highlighted cell turns blue while its menu is open.
        QCOMPARE(delegate->focusedColour(), QColor(56, 151, 252));
        // With the menu open the headings must not react to keys as well;
        // realCommandsOnAFilledEid() checks that they do so again once it closes.
        QVERIFY(!m_page->tableContainer()->selectableHeaderView()->keyNavigationEnabled());
    }
}

// Takes the same cell and key as the first row of cellMenuFollowsKeyAndCell_data(), but leaves the
// page's own delegate in place, so the real commands and their real texts are seen.
void TestDataTable::realCommandsOnAFilledEid()
{
    showTable();
    SlidingTableView* table = m_page->tableView();
    table->setCurrentIndex(table->model()->index(1, column("eid")));
    QTest::keyClick(table, Qt::Key_Return);
    const QStringList texts = TestSupport::openMenuTexts(manager());
    // The commands still missing from the program are left out; those there
    // keep their order, and the menu has no common entries.
    QCOMPARE(texts, QStringList({"View information for this animal...", "Move this animal to another session...",
                                 "Switch animal", ChangeIdTagContextAction::actionObjectText(), "Delete record"}));
    // Closing has to undo what opening changed: the highlight goes from blue back to black and the
    // headings take keys again. Both are read after the menu is gone, as closing may need the
    // event loop.
    m_fixture->press(Qt::Key_Escape);
    QTRY_VERIFY(!manager()->isContextMenuPresent());
    QCOMPARE(m_page->delegate()->focusedColour(), QColor(Qt::black));
    QVERIFY(m_page->tableContainer()->selectableHeaderView()->keyNavigationEnabled());
}

void TestDataTable::columnMenuFromAHeading()
{
    showTable();
    CustomSelectableHeaderView* header = m_page->tableContainer()->selectableHeaderView();
    // A heading is a widget of its own that can hold the focus, so the keys below go to it and not
    // to the table.
    QWidget* heading = header->widgetForSection(column("weight"));
    QVERIFY(heading);
    heading->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(heading->hasFocus());
    // Tab on a heading opens nothing.
    QTest::keyClick(heading, Qt::Key_Tab);
    QVERIFY(!manager()->isContextMenuPresent());
    // Tab may have moved the focus on, so it is put back before Return is tried.
    heading->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(heading, Qt::Key_Return);
    const QStringList texts = TestSupport::openMenuTexts(manager());
    // The column's own commands, then the moves it allows, as one list.
    QVERIFY2(texts.size() >= 2, qPrintable(texts.join(", ")));
    // Just the two ends of the list are fixed: sorting comes first and moving comes last. What
    // stands between them may vary.
    QVERIFY2(texts.first().startsWith("Sort by"), qPrintable(texts.join(", ")));
    QVERIFY2(texts.last().startsWith("Move column"), qPrintable(texts.join(", ")));
    QVERIFY(!texts.contains("Settings..."));
    QVERIFY(!texts.contains("Take Screenshot"));
    // The common entries are missing from this menu although the manager's flag for them is on, so
    // leaving them out here does not turn them off for other menus.
    QVERIFY(manager()->showCommonMenuItems());
}

void TestDataTable::optionsFollowRecordingMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("options");
    // The two masks differ in a single bit, 0x3FF - 0x2FF = 0x100: pairing adds one option to the
    // usual set and takes none away.
    QTest::newRow("offspring pairing") << int(IRecordingSetupModel::WeightRecordingOffspringPairing) << 0x3FF;
    QTest::newRow("any other mode") << 0 << 0x2FF;
}

void TestDataTable::optionsFollowRecordingMode()
{
    QFETCH(int, mode);
    QFETCH(int, options);
    // Set before the table is opened, so that the page comes up with this mode already in force.
    Singleton<QuorvelApp>::instance().recordingSetupModel()->setWeightRecording(
        IRecordingSetupModel::WeightRecording(mode));
    showTable();
    QCOMPARE(int(m_page->delegate()->availableOptions()), options);
}

// In offspring pairing "Set As Dam" leads the menu of a tagged row and hands
// that row's animal to the state machine as the dam.
void TestDataTable::setAsDamFromARow()
{
    RecordingSetupModel* setup = Singleton<QuorvelApp>::instance().recordingSetupModel();
    // The model is reached through the application singleton and not through the fixture, so the
    // old mode is kept here and put back at the end.
    const IRecordingSetupModel::WeightRecording before = setup->weightRecording();
    setup->setWeightRecording(
        IRecordingSetupModel::WeightRecordingOffspringPairing);
    showTable();
    SlidingTableView* table = m_page->tableView();
    QCOMPARE(recordKey(1), m_taggedRecord);
    // Row 1 holds the tagged record. An animal is needed here, because its id is what the command
    // sends.
    table->setCurrentIndex(table->model()->index(1, column("eid")));
    QTest::keyClick(table, Qt::Key_Return);
    const QStringList texts = TestSupport::openMenuTexts(manager());
    QVERIFY2(!texts.isEmpty() && texts.first() == QStringLiteral("Set As Dam"), qPrintable(texts.join('|')));
    // The cast relies on the fixture having installed a TestStateMachine, which records posted
    // events for the test to read.
    auto* machine = static_cast<TestStateMachine*>(SM::ISessionStateMachine::instance());
    // Drops what was posted while the screen and the menu were opening, so the list compared below
    // holds the command's own event and nothing else.
    machine->posted.clear();
    // No arrow key is needed: "Set As Dam" is the first entry, and Return takes it.
    m_fixture->press(Qt::Key_Return);
    QTRY_VERIFY(!manager()->isContextMenuPresent());
    // Compares the whole list, so a second event would fail the test as much as a missing one.
    QCOMPARE(machine->postedTypes(), QList<int>{int(SM::SetDam)});
    const qint64 animal =
        TestSql::value(QStringLiteral("SELECT animalid FROM WeightTable WHERE weightid = ?"), {m_taggedRecord})
            .toLongLong();
    // The dam is given by the animal's id and not by the key of the weight record the row stands
    // for. The cast to SetDamEvent rests on the type compared above.
    QCOMPARE(static_cast<SM::SetDamEvent*>(machine->posted.front().event.get())->damID, animal);
    setup->setWeightRecording(before);
}

void TestDataTable::draftColumnHasFixedWidth()
{
    showTable();
    DataTableDelegate* delegate = m_page->delegate();
    const QFont font = m_page->tableView()->font();
    // The width comes from a fixed sample text plus 14 pixels and does not depend on the text
    // passed in: "1" is much narrower than the result.
    QCOMPARE(delegate->maxWidthOfColumn("draftdirection", "1"),
             WidgetHelper::textWidth("99 (WWWWWW)", font, false) + 14);
    // Any field without a width of its own takes the base class's result. The qualified name calls
    // that version directly, past the override.
    QCOMPARE(delegate->maxWidthOfColumn("weight", "Weight"),
             delegate->ListOfAnimalsTableDelegate::maxWidthOfColumn("weight", "Weight"));
}

void TestDataTable::keepsFourRowsAtLeast()
{
    showTable();
    QAbstractItemModel* model = m_page->tableView()->model();
    // Two records and two filler rows: the decorator fills up to four rows when there are fewer
    // records.
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(recordKey(0), m_untaggedRecord);
    QCOMPARE(recordKey(1), m_taggedRecord);
    QCOMPARE(recordKey(2), qint64(0));
    QCOMPARE(recordKey(3), qint64(0));
}

void TestDataTable::tableEndsOnAWholeRow()
{
    showTable();
    SlidingTableView* table = m_page->tableView();
    const int rowHeight = table->verticalHeader()->defaultSectionSize();
    const int header = table->horizontalHeader()->height();
    CustomScrollBar* bar = m_page->tableContainer()->positionBar();
    // The bar takes up height just when it exists and is not hidden; otherwise it counts as 0 in
    // both the page's height and the expected one.
    const int barHeight = bar && !bar->isHidden() ? bar->height() : 0;
    const int top = StyleAttributeLibrary::current()->dataTableTopMargin();
    // Leaves room for 5.9 rows, of which 5 may be shown. With rows of 30 pixels, 30 * 59 / 10 =
    // 177, so the table takes 150 and 27 stay empty below it. The multiplication has to come
    // first: 59 / 10 alone is 5 in whole numbers and would leave nothing to cut off.
    m_page->resize(m_page->width(), top + header + barHeight + rowHeight * 59 / 10);
    QCOMPARE(m_page->tableContainer()->geometry(),
             QRect(0, top, m_page->width(), 5 * rowHeight + header + barHeight));
}

void TestDataTable::rowCommandsOnlyWithTableFocus()
{
    showTable();
    QVERIFY(!m_page->actionList().isEmpty());
    // Moving the focus to the window itself takes it from the table without changing the screen,
    // so the page is still shown when its commands disappear.
    m_fixture->window()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(!m_page->tableHasFocus());
    QVERIFY(m_page->actionList().isEmpty());
}

void TestDataTable::highlightReturnsToTheSameRecord_data()
{
    QTest::addColumn<bool>("deleteIt");
    QTest::addColumn<int>("expectedRow");
    // A record added meanwhile stands on top: the tagged one moves down.
    QTest::newRow("record still there") << false << 2;
    // Gone: the same row number.
    QTest::newRow("record deleted") << true << 1;
}

// Before the switch the untagged record is in row 0 and the tagged one in row 1. The record added
// meanwhile takes row 0 and pushes both down, so the tagged one is found again in row 2. If it was
// deleted, row 1 stays highlighted and now holds the untagged record.
void TestDataTable::highlightReturnsToTheSameRecord()
{
    QFETCH(bool, deleteIt);
    QFETCH(int, expectedRow);
    showTable();
    SlidingTableView* table = m_page->tableView();
    const int weightColumn = column("weight");
    table->setCurrentIndex(table->model()->index(1, weightColumn));
    m_fixture->window()->pushNewLayoutStrategy(new DataTableOtherScreen(m_fixture->window()));
    // The table page is gone with its screen, so m_page and table must not be used until they are
    // fetched again below.
    QVERIFY(!m_fixture->page<DataTableWidget>());
    if (deleteIt)
        TestSql::exec(QStringLiteral("DELETE FROM WeightTable WHERE weightid = ?"), {m_taggedRecord});
    ModelsFixture::addRecord(-1, 1, 377.0);
    // The rows were changed directly in the database, so the model has to select again before the
    // table comes back and looks for its record.
    WeightRecordingHistoryModel::m_instance->setColumnNamesAndSqlAndSelect();
    // Goes back to the table's saved screen instead of pushing a new one, which is the way a user
    // returns to it.
    m_fixture->window()->popSavedLayoutStrategy(1);
    m_page = m_fixture->page<DataTableWidget>();
    QVERIFY(m_page);
    // showTable() is not called this time: the returning page has to take the focus by itself.
    QTRY_VERIFY(m_page->tableHasFocus());
    table = m_page->tableView();
    QCOMPARE(table->currentIndex().row(), expectedRow);
    // The field is kept in both cases, even when the record it belonged to is gone.
    QCOMPARE(table->currentIndex().column(), weightColumn);
    if (!deleteIt)
        QCOMPARE(recordKey(expectedRow), m_taggedRecord);
}

QTEST_MAIN(TestDataTable)
#include "tst_datatable.moc"
