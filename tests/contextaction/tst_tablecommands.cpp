// The row and column commands of record tables on a real session table
// (SQLite file, the session's record model, a table view with the focus):
// offered or not by focus, emptiness and trade mode; where a row is
// inserted; deletes at once and after the confirmation screen (the record
// current when asked, found again by its key); sorting and the change-for-all
// command; moving a column in the stored layout.

#include "contextaction/actionobject.h"
#include "customwidgets/fieldeditdialog.h"
#include "contextaction/actuallydeletetableallrowscontextaction.h"
#include "contextaction/confirmationlayoutstrategy.h"
#include "contextaction/deletetableallrowscontextaction.h"
#include "contextaction/deletetableallrowswithconfirmationcontextaction.h"
#include "contextaction/deletetablerowcontextaction.h"
#include "contextaction/deletetablerowwithconfirmationcontextaction.h"
#include "contextaction/edittablecolumncontextaction.h"
#include "contextaction/inserttablerowcontextaction.h"
#include "contextaction/iviewwithtable.h"
#include "contextaction/movetablecolumncontextaction.h"
#include "contextaction/sorttablecolumncontextaction.h"
#include "contextaction/updatecalculatedfieldcontextaction.h"
#include "database/weightrecordinghistorymodel.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "windowwidgets/mainwindow.h"

#include "../tables/tablepage_fixture.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// A table page: the session's records in a table view.
class TableCommandsPage : public QTableView, public IViewWithTable
{
public:
    void setTableModel(QAbstractTableModel* model) override { setModel(model); }
    bool tableHasFocus() const override { return hasFocus(); }
    // No current cell reads as row or column -1, and the "empty table" test rows leave the page in
    // that state.
    int tableCurrentColumn() const override { return currentIndex().isValid() ? currentIndex().column() : -1; }
    int tableCurrentRow() const override { return currentIndex().isValid() ? currentIndex().row() : -1; }
    QString tableCurrentIndexHeading() const override
    {
        // The heading comes from the header's Qt::UserRole data, not from the text the header
        // displays. Without a model or a current cell it is an empty string.
        return model() && currentIndex().isValid()
                   ? model()->headerData(currentIndex().column(), Qt::Horizontal, Qt::UserRole).toString()
                   : QString();
    }
    // Needs a model, so setTableModel() has to come first. A row or column outside the model gives
    // an invalid index, which leaves the view without a current cell.
    void setTableCurrentIndex(int row, int column) override { setCurrentIndex(model()->index(row, column)); }
    void setTableFocus() override { setFocus(); }
};

} // namespace

// init() gives each test a fixture and three visible columns, but no table yet. The model and the
// page exist once makeRecords() has run, so column() and weightIds(), which dereference the model,
// may be used after that call and not before.
class TestTableCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void offered_data();
    void offered();
    void insertPosition_data();
    void insertPosition();
    void deleteRowAtOnce();
    void deleteRowAfterConfirmation_data();
    void deleteRowAfterConfirmation();
    void deleteAllAfterConfirmation();
    void sortAndChangeForAll();
    void moveColumn();

private:
    void showColumns(const QStringList& names);
    void makeRecords(int count);
    int column(const QString& name) const { return m_history->indexOfField(name); }
    QList<qint64> weightIds() const;

    std::unique_ptr<TablePageFixture> m_fixture;
    // Holds raw pointers to the fixture's field manager, regional settings and security object, so
    // it has to go before m_fixture.
    QSharedPointer<WeightRecordingHistoryModel> m_history;
    // Owned by the test and deleted in cleanup(); null until makeRecords() runs.
    TableCommandsPage* m_page = nullptr;
};

void TestTableCommands::init()
{
    m_fixture = std::make_unique<TablePageFixture>();
    showColumns({QStringLiteral("weight"), QStringLiteral("eid"), QStringLiteral("breed")});
}

void TestTableCommands::cleanup()
{
    // The order matters: the view goes before the model it shows, and the model before the fixture
    // whose objects it points to. Deleting a null page is harmless, so this also works when a test
    // stopped before makeRecords().
    delete m_page;
    m_page = nullptr;
    m_history.reset();
    m_fixture.reset();
}

void TestTableCommands::showColumns(const QStringList& names)
{
    // Reads the stored layout of session 1, switches the named columns on and stores the result
    // again. The other columns keep the visibility they had, so more columns than the named ones
    // may be showing afterwards.
    IFieldLayoutSetupModel* layouts = m_fixture->models->fieldManager()->layouts();
    FieldList layout = layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, 1);
    for (const QString& name : names)
        layout.field(name, true)->setVisible(true);
    layouts->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, layout, 1);
}

// Records with the weights 100, 101, ... of their own animals, then the page.
void TestTableCommands::makeRecords(int count)
{
    // Record i belongs to animal "E<i>" and weighs 100 + i, so three records weigh 100, 101 and
    // 102. sortAndChangeForAll() depends on these numbers.
    for (int i = 0; i < count; ++i)
        ModelsFixture::addRecord(ModelsFixture::addAnimal(QStringLiteral("E%1").arg(i)), 1, 100 + i);
    m_history.reset(new WeightRecordingHistoryModel(1, m_fixture->models->fieldManager(),
                                                    m_fixture->models->regional(), &m_fixture->models->security));
    m_page = new TableCommandsPage;
    m_page->setTableModel(m_history.data());
    m_fixture->place(m_page);
    m_page->setTableFocus();
    // The focus can arrive through the event loop, hence the retrying check. Commands built before
    // it arrives would see a table without focus and could be withheld.
    QTRY_VERIFY(m_page->hasFocus());
}

QList<qint64> TestTableCommands::weightIds() const
{
    // The ids stand in the order of the table's rows, so comparing two of these lists also checks
    // that the rows kept their order.
    QList<qint64> ids;
    for (int row = 0; row < m_history->rowCount(QModelIndex()); ++row)
        ids << m_history->weightIdOfThisRow(row);
    return ids;
}

void TestTableCommands::offered_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("trade");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QString>("currentColumn");
    // The strings are compared whole, so the letters have to stand in the order in which offered()
    // appends them: "daic" matches, "dcai" would not. None of the six rows lists u, so the update
    // command is expected to be withheld in all of them.
    QTest::addColumn<QString>("offered"); // d: delete row, a: delete all, i: insert, c: change for all, u: update
    QTest::newRow("empty table") << 0 << true << false << -1 << "" << "i";
    QTest::newRow("weight column") << 3 << true << false << 1 << "weight" << "dai";
    // Breed differs from weight and ID by the c alone: of these three columns, it is the one whose
    // values may be changed for all records.
    QTest::newRow("breed column") << 3 << true << false << 1 << "breed" << "daic";
    QTest::newRow("ID column") << 3 << true << false << 1 << "eid" << "dai";
    // The current cell outlives the loss of focus. The two commands that work on it, delete row
    // and change for all, stay; delete all and insert go.
    QTest::newRow("table without focus") << 3 << false << false << 1 << "breed" << "dc";
    // Compared with "breed column", trade mode takes away the insert command and nothing else.
    QTest::newRow("trade mode") << 3 << true << true << 1 << "breed" << "dac";
}

void TestTableCommands::offered()
{
    QFETCH(int, records);
    QFETCH(bool, focus);
    QFETCH(bool, trade);
    QFETCH(int, currentRow);
    QFETCH(QString, currentColumn);
    QFETCH(QString, offered);
    makeRecords(records);
    // With row -1 no cell is made current, and the empty column name is not looked up.
    if (currentRow >= 0)
        m_page->setTableCurrentIndex(currentRow, column(currentColumn));
    if (!focus) {
        m_fixture->window->setFocus();
        QTRY_VERIFY(!m_page->hasFocus());
    }
    // Created without a parent and held here, so the mode lasts while the commands below are asked
    // and ends with this test row. The next row starts without it.
    std::unique_ptr<WandMSetupModel> wandm;
    if (trade) {
        wandm.reset(WandMSetupModel::Initialise(nullptr));
        wandm->setWAndMMode(WandMSetupModel::WandMModeOIMLIII);
        QVERIFY(wandm->isWeightsAndMeasuresOn());
    }
    // The commands are built last, when focus, current cell and trade mode are all in place. A
    // null action() means that the command is not offered.
    const DeleteTableRowContextAction deleteRow(QStringLiteral("Delete"), m_page, m_history);
    const DeleteTableAllRowsContextAction deleteAll(QStringLiteral("Delete all"), m_page, m_history);
    const InsertTableRowContextAction insert(QStringLiteral("Insert"), m_page, m_history);
    const EditTableColumnContextAction changeAll(m_page, m_history);
    const UpdateCalculatedFieldContextAction update(m_page, m_history);
    QString shown;
    shown += deleteRow.action() ? "d" : "";
    shown += deleteAll.action() ? "a" : "";
    shown += insert.action() ? "i" : "";
    shown += changeAll.action() ? "c" : "";
    shown += update.action() ? "u" : "";
    QCOMPARE(shown, offered);
    // The label quotes the column's heading, "Breed", not the field name "breed". The rows that
    // offer this command all stand on that column.
    if (changeAll.action())
        QCOMPARE(changeAll.action()->text(), QStringLiteral("Change \"Breed\" for all"));
}

void TestTableCommands::insertPosition_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("insertedAt");
    QTest::newRow("empty table: at the top") << 0 << -1 << 0;
    // The new record takes the place of the current row. With three records and row 2 current, it
    // becomes row 2 and the old last record moves down to row 3.
    QTest::newRow("on the last row: before it") << 3 << 2 << 2;
    QTest::newRow("on the first row") << 3 << 0 << 0;
}

void TestTableCommands::insertPosition()
{
    QFETCH(int, records);
    QFETCH(int, currentRow);
    QFETCH(int, insertedAt);
    makeRecords(records);
    if (currentRow >= 0)
        m_page->setTableCurrentIndex(currentRow, column(QStringLiteral("breed")));
    // Taken before the insert, so that the new record can be told from one that merely moved to
    // the expected row.
    const QList<qint64> before = weightIds();
    InsertTableRowContextAction insert(QStringLiteral("Insert"), m_page, m_history);
    int inserted = 0;
    // Counts the calls, because the callback has to run exactly once for an insert.
    insert.m_rowInsertedCallback = [&inserted] { ++inserted; };
    QVERIFY(insert.action());
    insert.action()->trigger();
    QCOMPARE(m_history->rowCount(QModelIndex()), records + 1);
    QCOMPARE(inserted, 1);
    // The table's current row has to be the new record after the insert.
    QCOMPARE(m_page->tableCurrentRow(), insertedAt);
    QVERIFY(!before.contains(m_history->weightIdOfThisRow(insertedAt)));
}

void TestTableCommands::deleteRowAtOnce()
{
    makeRecords(3);
    m_page->setTableCurrentIndex(1, column(QStringLiteral("weight")));
    // The id has to be read before the delete, because row 1 shows another record afterwards.
    const qint64 doomed = m_history->weightIdOfThisRow(1);
    DeleteTableRowContextAction deleteRow(QStringLiteral("Delete"), m_page, m_history);
    deleteRow.action()->trigger();
    QCOMPARE(m_history->rowCount(QModelIndex()), 2);
    QVERIFY(!weightIds().contains(doomed));
    // The model could drop the row while the record stays stored, so the database is asked as
    // well.
    QCOMPARE(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE weightid = ?"), {doomed}).toInt(), 0);

    // Built from an index: its row, or nothing for an invalid index.
    QModelIndex first = m_history->index(0, 0);
    // After the first delete the rows have moved up, so the id is read again for the row that this
    // command is built on.
    const qint64 firstId = m_history->weightIdOfThisRow(0);
    DeleteTableRowContextAction byIndex(QStringLiteral("Delete"), first, m_history);
    byIndex.action()->trigger();
    QVERIFY(!weightIds().contains(firstId));
    QVERIFY(!DeleteTableRowContextAction(QStringLiteral("Delete"), QModelIndex(), m_history).action());
}

void TestTableCommands::deleteRowAfterConfirmation_data()
{
    QTest::addColumn<QString>("meanwhile");
    // What happens to the table while the question is on screen. From three records, OK alone
    // leaves 3 - 1 = 2; an arrival gives 3 + 1 - 1 = 3; a record that is already gone leaves 2,
    // and OK then removes nothing more.
    QTest::addColumn<int>("rowsAfterOk");
    QTest::newRow("nothing changed") << "" << 2;
    QTest::newRow("a record arrived above it") << "insert" << 3;
    QTest::newRow("the record was deleted elsewhere") << "delete" << 2;
}

void TestTableCommands::deleteRowAfterConfirmation()
{
    QFETCH(QString, meanwhile);
    QFETCH(int, rowsAfterOk);
    makeRecords(3);
    m_page->setTableCurrentIndex(1, column(QStringLiteral("weight")));
    // The id identifies the record for the rest of the test, as its row number may change before
    // OK is pressed.
    const qint64 asked = m_history->weightIdOfThisRow(1);
    DeleteTableRowWithConfirmationContextAction deleteRow(QStringLiteral("Delete this animal"), m_page, m_history);
    deleteRow.action()->trigger();
    QVERIFY(IsOnScreen<ConfirmationLayoutStrategy>());
    // No generator: the command's own text is title, message and OK.
    QCOMPARE(m_fixture->window->softKeyMenuWidget()->keys().at(4)->text(), QStringLiteral("Delete this animal"));
    // The keys count from 0: key 4, the OK key, is pressed with F8 and key 3, Cancel, with F7.
    QCOMPARE(m_fixture->window->softKeyMenuWidget()->keys().at(3)->text(), QStringLiteral("Cancel"));

    // A record arriving above moves the asked one from row 1 to row 2. Deleting by the remembered
    // row number would then hit its neighbour.
    if (meanwhile == QLatin1String("insert"))
        m_fixture->models->weights->addWeightRecordWithoutWeight(-1, 1);
    else if (meanwhile == QLatin1String("delete"))
        QVERIFY(m_history->removeRows(1, 1, QModelIndex()));
    // Built after the change in between and before OK, so it includes a record that has just
    // arrived. If the asked record is already gone, removeAll() finds nothing and the list is the
    // whole table, which OK must then leave alone.
    const QList<qint64> others = [this, asked] {
        QList<qint64> ids = weightIds();
        ids.removeAll(asked);
        return ids;
    }();
    m_fixture->press(Qt::Key_F8);
    QVERIFY(!IsOnScreen<ConfirmationLayoutStrategy>());
    QCOMPARE(m_history->rowCount(QModelIndex()), rowsAfterOk);
    QCOMPARE(weightIds(), others);
}

void TestTableCommands::deleteAllAfterConfirmation()
{
    makeRecords(4);
    DeleteTableAllRowsWithConfirmationContextAction deleteAll(QStringLiteral("Delete all"), m_page, m_history);
    deleteAll.action()->trigger();
    QVERIFY(IsOnScreen<ConfirmationLayoutStrategy>());
    // Cancel: nothing deleted.
    m_fixture->press(Qt::Key_F7);
    QCOMPARE(m_history->rowCount(QModelIndex()), 4);
    // Delete all is not offered to a table without focus, so action() would be null in the second
    // round unless the focus is back.
    m_page->setTableFocus();
    QTRY_VERIFY(m_page->hasFocus());
    deleteAll.action()->trigger();
    QElapsedTimer clock;
    clock.start();
    m_fixture->press(Qt::Key_F8);
    // The time is read directly after the key press, so the minimum display time has to pass
    // inside press(). That is also why the row count below needs no waiting.
    QVERIFY(clock.elapsed() >= ActuallyDeleteTableAllRowsContextAction::kDeleteAllRowsMinimumDisplayMs);
    QCOMPARE(m_history->rowCount(QModelIndex()), 0);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE sessionid = 1")).toInt(), 0);
}

void TestTableCommands::sortAndChangeForAll()
{
    makeRecords(3);
    // The sort commands take their column from the current cell, so it is set before they are
    // built and triggered.
    m_page->setTableCurrentIndex(0, column(QStringLiteral("weight")));
    SortTableColumnContextAction descending(Qt::DescendingOrder, m_page, m_history);
    QCOMPARE(descending.action()->text(), QStringLiteral("Sort by \"Weight\" (descending)"));
    QElapsedTimer clock;
    clock.start();
    descending.action()->trigger();
    // trigger() itself has to last the minimum display time, and the rows are already sorted when
    // it returns.
    QVERIFY(clock.elapsed() >= SortTableColumnContextAction::kSortMinimumDisplayMs);
    const int weight = column(QStringLiteral("weight"));
    QCOMPARE(m_history->index(0, weight).data().toDouble(), 102.0);
    SortTableColumnContextAction ascending(Qt::AscendingOrder, m_page, m_history);
    ascending.action()->trigger();
    QCOMPARE(m_history->index(0, weight).data().toDouble(), 100.0);

    // The change-for-all key opens the field's edit dialog.
    m_page->setTableCurrentIndex(0, column(QStringLiteral("breed")));
    // The current cell is now in the breed column, because the weight column does not offer this
    // command and action() would be null there.
    EditTableColumnContextAction changeAll(m_page, m_history);
    changeAll.action()->trigger();
    FieldEditDialog* dialog = nullptr;
    // The action does not hand out the dialog it opens, so it is looked for among all widgets of
    // the application.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* found = qobject_cast<FieldEditDialog*>(widget))
            dialog = found;
    }
    QVERIFY(dialog);
    // Removed here, so that the dialog is gone before cleanup() takes down the page and the model.
    delete dialog;
}

void TestTableCommands::moveColumn()
{
    showColumns({QStringLiteral("weight"), QStringLiteral("eid"), QStringLiteral("breed")});
    makeRecords(1);
    IFieldLayoutSetupModel* layouts = m_fixture->models->fieldManager()->layouts();
    // Reads the stored layout anew at each call, so a later call shows what a move has written.
    const auto visibleNames = [layouts] {
        QStringList names;
        for (const auto& entry : layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, 1).onlyVisible())
            names << entry->name();
        return names;
    };
    const QStringList before = visibleNames();
    // With three columns or more, first, second and last are different ones, and moving the first
    // to the right cannot bring it to the end.
    QVERIFY(before.size() >= 3);
    const QString first = before.first();
    const QString second = before.at(1);
    const QString last = before.last();
    // The column is given by its field name, so the table's current cell needs no setting in this
    // test.
    const auto move = [this](MoveTableColumnContextAction::Direction direction, const QString& name) {
        return QSharedPointer<MoveTableColumnContextAction>::create(
            direction, name, FieldLayoutSetupModel::kDataTableFieldLayout, 1, m_page);
    };
    // The first column cannot go left, the last cannot go right, and an empty name stands for no
    // column.
    QVERIFY(!move(MoveTableColumnContextAction::Left, first)->action());
    QVERIFY(!move(MoveTableColumnContextAction::Right, last)->action());
    QVERIFY(!move(MoveTableColumnContextAction::Right, QString())->action());
    const auto right = move(MoveTableColumnContextAction::Right, first);
    QCOMPARE(right->action()->text(), QStringLiteral("Move column right"));

    // A moved header section keeps its logical index, and its visual index changes. So the logical
    // index is looked up once and the visual one compared before and after.
    const int logical = column(first);
    const int visualBefore = m_page->horizontalHeader()->visualIndex(logical);
    right->action()->trigger();
    QCOMPARE(m_page->horizontalHeader()->visualIndex(logical), visualBefore + 1);
    QStringList expected = before;
    // Stored order A, B, C has to become B, A, C: the two neighbours change places and the rest
    // stays.
    expected.swapItemsAt(0, 1);
    QCOMPARE(visibleNames(), expected);
    // The former second column now stands first, so a new command for it has to see the changed
    // layout and refuse to go left.
    QVERIFY(!move(MoveTableColumnContextAction::Left, second)->action());
}

QTEST_MAIN(TestTableCommands)
#include "tst_tablecommands.moc"
