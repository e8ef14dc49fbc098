// Tagging a record of the weighing screen's session table by scanning or
// typing: the scan waits for the next EID while the state machine hears
// none, writes it through the model, and ends with its editor or its cell.
#include "contextaction/contextmenumanager.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "customwidgets/slidingtableview.h"
#include "weighingscreen/datatabledelegate.h"
#include "weighingscreen/datatablepresenter.h"
#include "weighingscreen/datatablewidget.h"

#include "sessiontable_fixture.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QtTest>

namespace {

class EidScanTestScreen : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    explicit EidScanTestScreen(IMainLayoutWindow* window)
        : AbstractLayoutStrategy(window, nullptr)
    {
    }
    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy>) override
    {
        mainLayoutWindow()->placeBasePage(BasePage::DataTablePage, IMainLayoutWindow::FullWidthLayoutArea, true,
                                          QVariant());
    }
    AbstractLayoutStrategy* cloneStrategy() override { return new EidScanTestScreen(mainLayoutWindow()); }
};

// Reads the tag from the database and not from the table, so it shows what was really stored. The
// inner join finds no row for a record without an animal, and the result is then an empty string.
QString eidScanAnimalEid(qint64 weightId)
{
    return TestSql::value(QStringLiteral("SELECT a.eid FROM WeightTable w JOIN AnimalTable a ON a.animalid = "
                                         "w.animalid WHERE w.weightid = ?"),
                          {weightId})
        .toString();
}

} // namespace

class TestEidScan : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scanTagsTheRecord();
    void scanEnds_data();
    void scanEnds();
    void typedTagMakesTheAnimal();

private:
    // Return on the untagged record's EID cell, then "Add tag" in its menu.
    void chooseAddTag();

    std::unique_ptr<SessionTableFixture> m_fixture;
    DataTableWidget* m_page = nullptr;
    // Once the history has started, m_untagged stands in row 0 and m_other in row 1, as the newer
    // record comes first.
    qint64 m_untagged = -1;
    qint64 m_other = -1;
};

void TestEidScan::init()
{
    m_fixture = std::make_unique<SessionTableFixture>();
    m_other = ModelsFixture::addRecord(-1, 1, 401.0);
    m_untagged = ModelsFixture::addRecord(-1, 1, 398.0);
    m_fixture->startHistory();
    m_fixture->window()->pushNewLayoutStrategy(new EidScanTestScreen(m_fixture->window()));
    m_page = m_fixture->page<DataTableWidget>();
    QVERIFY(m_page);
    m_page->setTableFocus();
    QTRY_VERIFY(m_page->tableHasFocus());
    // The starting point of all the tests: before a scan is armed, EIDs go to the state machine.
    // Without this check, finding them there afterwards would prove little.
    QVERIFY(m_fixture->eidsReachMachine());
}

void TestEidScan::cleanup()
{
    m_page = nullptr;
    m_fixture.reset();
}

// Goes the user's way through the menu with keys, and ends with the scan armed, which the tests
// below take as given.
void TestEidScan::chooseAddTag()
{
    SlidingTableView* table = m_page->tableView();
    QAbstractItemModel* model = table->model();
    int eidColumn = -1;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (model->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == "eid")
            eidColumn = c;
    }
    // Makes sure that row 0 is the record whose tag is read back later.
    QCOMPARE(model->index(0, 0).data().toLongLong(), m_untagged);
    table->setCurrentIndex(model->index(0, eidColumn));
    QTest::keyClick(table, Qt::Key_Return);
    ContextMenuManager* manager = m_fixture->window()->contextMenuManager().data();
    QVERIFY(manager->openMenu());
    const CustomSingleColumnContextMenu* column = manager->openMenu()->columns().first();
    int entry = -1;
    // The entry is looked up by its text, so the commands above it may change without breaking the
    // test. The text is trimmed because the menu may pad it.
    for (int row = 0; row < column->model()->rowCount(); ++row) {
        if (column->model()->item(row)->text().trimmed() == "Add tag")
            entry = row;
    }
    QVERIFY(entry >= 0);
    // The highlight starts on the first entry, so the entry's index is the number of steps down:
    // index 2 takes two presses.
    for (int i = 0; i < entry; ++i)
        m_fixture->press(Qt::Key_Down);
    m_fixture->press(Qt::Key_Return);
    QTRY_VERIFY(!manager->isContextMenuPresent());
    QVERIFY(m_page->delegate()->eidEditorInvoker().isArmed());
}

void TestEidScan::scanTagsTheRecord()
{
    chooseAddTag();
    // While the scan is armed the next EID belongs to the record, so the state machine must be cut
    // off from it.
    QVERIFY(!m_fixture->eidsReachMachine());
    // Emits the port model's own signal, which stands for a reader delivering a tag. The database
    // is read straight after it with no waiting, so the tag has to be written before the emit
    // returns.
    emit ElectronicIDPortModel::instance()->eidReceived(QStringLiteral("982000000000123"));
    QCOMPARE(eidScanAnimalEid(m_untagged), QStringLiteral("982000000000123"));
    QVERIFY(!m_page->delegate()->eidEditorInvoker().isArmed());
    // The state machine hears the next EID again.
    QVERIFY(m_fixture->eidsReachMachine());
}

void TestEidScan::scanEnds_data()
{
    QTest::addColumn<bool>("moveCell");
    QTest::newRow("editor closed without a tag") << false;
    QTest::newRow("current cell moved") << true;
}

// Both ways of giving up must disarm the scan. Otherwise the next animal's EID would be written to
// a record it does not belong to.
void TestEidScan::scanEnds()
{
    QFETCH(bool, moveCell);
    chooseAddTag();
    if (moveCell) {
        SlidingTableView* table = m_page->tableView();
        // Moves down one row in the same column, to the other untagged record. That cell could
        // take a tag too, so the check on m_other below shows that the scan did not move along
        // with the highlight.
        table->setCurrentIndex(table->model()->index(1, table->currentIndex().column()));
    } else {
        m_fixture->press(Qt::Key_Escape);
    }
    QTRY_VERIFY(!m_page->delegate()->eidEditorInvoker().isArmed());
    QVERIFY(m_fixture->eidsReachMachine());
    // The next animal's EID lands in no row of the table.
    emit ElectronicIDPortModel::instance()->eidReceived(QStringLiteral("982000000000999"));
    QCOMPARE(eidScanAnimalEid(m_untagged), QString());
    QCOMPARE(eidScanAnimalEid(m_other), QString());
}

void TestEidScan::typedTagMakesTheAnimal()
{
    chooseAddTag();
    // Choosing "Add tag" also opens an editor in the cell and gives it the focus, so a tag can be
    // typed instead of scanned.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, "4217");
    QTest::keyClick(editor, Qt::Key_Return);
    // The tag belongs to no animal yet, so the record can show it just if an animal was made and
    // linked to it. The count that follows makes sure there is exactly one.
    QTRY_COMPARE(eidScanAnimalEid(m_untagged), QStringLiteral("4217"));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM AnimalTable WHERE eid = '4217'")).toInt(), 1);
    // Typing has to end the scan as completely as a scanned tag does: the mode is off, the invoker
    // is disarmed and the state machine gets EIDs again.
    QVERIFY(!m_page->delegate()->addTagMode());
    QVERIFY(!m_page->delegate()->eidEditorInvoker().isArmed());
    QVERIFY(m_fixture->eidsReachMachine());
}

QTEST_MAIN(TestEidScan)
#include "tst_eidscan.moc"
