/*
 * Drives a row-selectable table through its own calls, keyboard focus and key presses, then checks
 * the selected row, the current cell's check box and the value left in the model. A fresh fixture
 * is built before each test and dropped after it. Within a test the order is model, table,
 * setModel(), place() on the fixture, and then a current cell or focus. The table is deleted by
 * hand at the end, while the model it shows still exists. Four tests use a small in-memory pick
 * list; the last one uses database records.
 */
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customrowselectabletabledelegate.h"
#include "customwidgets/customrowselectabletableview.h"
#include "database/sqltablemodel.h"

#include "tablepage_fixture.h"

#include <QStandardItemModel>
#include <QtTest>

namespace {

// A pick list as the setup screens make them: a name column and a tick
// column; the last row's tick cannot be changed.
std::unique_ptr<QStandardItemModel> rowSelectablePickList()
{
    auto model = std::make_unique<QStandardItemModel>(3, 2);
    for (int row = 0; row < 3; ++row) {
        auto* name = new QStandardItem(QStringLiteral("Item %1").arg(row));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        model->setItem(row, 0, name);
        auto* tick = new QStandardItem;
        // The tick is a bool kept under the display role, not a Qt check state, so the tests read
        // it back with data().toBool(). Row 0 starts true, rows 1 and 2 false.
        tick->setData(row == 0, Qt::DisplayRole);
        // Row 2 loses only the user-checkable flag. It stays editable, so its check box still
        // opens, but disabled.
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable |
                       (row < 2 ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
        model->setItem(row, 1, tick);
    }
    return model;
}

} // namespace

class TestRowSelectable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checkBoxOpensOnEditableCells_data();
    void checkBoxOpensOnEditableCells();
    void tickReachesTheModel();
    void returnReportsTheCell();
    void focusSelectsAndLeavingClears();
    void selectedRowOverRecords();

private:
    std::unique_ptr<TablePageFixture> m_fixture;
};

void TestRowSelectable::init()
{
    m_fixture = std::make_unique<TablePageFixture>();
}

void TestRowSelectable::cleanup()
{
    m_fixture.reset();
}

void TestRowSelectable::checkBoxOpensOnEditableCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("box");
    QTest::addColumn<bool>("enabled");
    // Three cases: a name cell is not editable and gets no box, row 1 gets an enabled box, and row
    // 2 gets a disabled one.
    QTest::newRow("name cell") << 1 << 0 << false << false;
    QTest::newRow("tick cell") << 1 << 1 << true << true;
    QTest::newRow("fixed tick cell") << 2 << 1 << true << false;
}

void TestRowSelectable::checkBoxOpensOnEditableCells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, box);
    QFETCH(bool, enabled);
    auto model = rowSelectablePickList();
    auto* table = new CustomRowSelectableTableView(nullptr, false);
    table->setModel(model.get());
    m_fixture->place(table);
    // Making the cell current is what opens the check box; no edit call or key press is needed.
    table->setCurrentIndex(model->index(row, column));
    CustomCheckBox* editor = table->rowDelegate()->currentCheckBox();
    QCOMPARE(editor != nullptr, box);
    if (editor)
        QCOMPARE(editor->isEnabled(), enabled);
    delete table;
}

void TestRowSelectable::tickReachesTheModel()
{
    auto model = rowSelectablePickList();
    auto* table = new CustomRowSelectableTableView(nullptr, false);
    table->setModel(model.get());
    m_fixture->place(table);
    QSignalSpy ticks(table, &CustomRowSelectableTableView::checkBoxStateChanged);
    // toggleCurrentCheckBox() takes no index, so the tick cell has to be current first. Row 1
    // starts unticked: the first toggle gives true, the second gives false again.
    table->setCurrentIndex(model->index(1, 1));
    table->toggleCurrentCheckBox();
    QCOMPARE(ticks.count(), 1);
    QCOMPARE(model->data(model->index(1, 1)).toBool(), true);
    table->toggleCurrentCheckBox();
    QCOMPARE(model->data(model->index(1, 1)).toBool(), false);
    delete table;
}

void TestRowSelectable::returnReportsTheCell()
{
    auto model = rowSelectablePickList();
    auto* table = new CustomRowSelectableTableView(nullptr, false);
    table->setModel(model.get());
    m_fixture->place(table);
    QSignalSpy edits(table, &CustomRowSelectableTableView::editKeyPressed);
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    // A name cell is chosen, so Return has no check box under it to act on; the signal carries row
    // 2 and column 0.
    table->setCurrentIndex(model->index(2, 0));
    m_fixture->press(Qt::Key_Return);
    QCOMPARE(edits.count(), 1);
    QCOMPARE(edits.first(), (QList<QVariant>{2, 0}));
    // Return reports the cell without changing the tick in the same row.
    QCOMPARE(model->data(model->index(2, 1)).toBool(), false);
    delete table;
}

void TestRowSelectable::focusSelectsAndLeavingClears()
{
    auto model = rowSelectablePickList();
    auto* table = new CustomRowSelectableTableView(nullptr, false);
    table->setModel(model.get());
    m_fixture->place(table);
    QCOMPARE(table->currentIndex().isValid(), false);
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    // No current cell: the first enabled one.
    QCOMPARE(table->currentIndex(), model->index(0, 0));
    QCOMPARE(table->selectedRow(), 0);
    m_fixture->press(Qt::Key_Down);
    QCOMPARE(table->selectedRow(), 1);
    // Losing the focus clears the selected row to -1, but the table remembers where it was: when
    // the focus returns, row 1 is selected again and not row 0.
    m_fixture->window->setFocus();
    QTRY_VERIFY(!table->hasFocus());
    QCOMPARE(table->selectedRow(), -1);
    table->setFocus();
    QTRY_COMPARE(table->selectedRow(), 1);
    // Leaving for the row's own check box keeps the selection.
    table->setCurrentIndex(model->index(1, 1));
    CustomCheckBox* box = table->rowDelegate()->currentCheckBox();
    QVERIFY(box);
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(table->selectedRow(), 1);
    delete table;
}

void TestRowSelectable::selectedRowOverRecords()
{
    for (int i = 0; i < 4; ++i)
        ModelsFixture::addAnimal(QStringLiteral("A%1").arg(i));
    SqlTableModel model(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName,
                        m_fixture->models->fieldManager(), m_fixture->models->regional(),
                        &m_fixture->models->security);
    model.setColumnNames({"eid"});
    model.select();
    auto* table = new CustomRowSelectableTableView(nullptr, true);
    table->setModel(&model);
    m_fixture->place(table);
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    // setProperty() returns true only for a declared property that accepts the value, so this also
    // proves that selectedRow can be restored by name. The four animals added above make row 3
    // available.
    QVERIFY(table->setProperty("selectedRow", 3));
    QCOMPARE(table->selectedRow(), 3);
    // A row past the end is ignored: the selection stays at 3 and is neither cleared nor moved to
    // the last row.
    table->setSelectedRow(7);
    QCOMPARE(table->selectedRow(), 3);
    delete table;
}

QTEST_MAIN(TestRowSelectable)
#include "tst_rowselectable.moc"
