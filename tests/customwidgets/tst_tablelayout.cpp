// A table's rows added below the rows it shows (its records read in batches
// while it shows the first ones) lay out its scroll bar but do not paint the
// shown rows again; every other change that lays the rows out still does.
// Cells changed in some rows repaint those rows where they show, not the
// rest of the table.

#include "customwidgets/customtableview.h"

#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QtTest>

namespace {

constexpr int kTableLayoutRows = 40;
constexpr int kTableLayoutAdded = 25;

// Counts the paints of the rows the table shows.
class TableLayoutPaintCounter : public QObject
{
public:
    using QObject::QObject;
    int paints = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return QObject::eventFilter(watched, event);
    }
};

// What the screen shows of a table's window: its backing store, not a fresh
// rendering (which would hide rows left unpainted).
QImage tableLayoutShown(QWidget* table)
{
    return QGuiApplication::primaryScreen()->grabWindow(table->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

void tableLayoutAddRows(QStandardItemModel* model, int at, int count)
{
    for (int i = 0; i < count; ++i)
        model->insertRow(at + i, {new QStandardItem(QStringLiteral("new %1").arg(i)), new QStandardItem()});
}

// Lets the delayed layout, what it sets off (a scroll bar shown, the
// viewport resized) and the paints they ask for run.
void tableLayoutSettle()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestTableLayout : public QObject
{
    Q_OBJECT

private slots:
    void addedRowsPaintOnlyWhereTheyShow_data();
    void addedRowsPaintOnlyWhereTheyShow();
    void changedRowsPaintOnlyThemselves_data();
    void changedRowsPaintOnlyThemselves();
};

void TestTableLayout::addedRowsPaintOnlyWhereTheyShow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("sortedMeanwhile");
    QTest::addColumn<bool>("painted");
    QTest::newRow("appended below the shown rows") << kTableLayoutRows << kTableLayoutRows << false << false;
    QTest::newRow("inserted among the shown rows") << kTableLayoutRows << 1 << false << true;
    QTest::newRow("appended to a table not yet full") << 2 << 2 << false << true;
    QTest::newRow("appended below, the rows sorted in the same turn") << kTableLayoutRows << kTableLayoutRows << true
                                                                         << true;
}

void TestTableLayout::addedRowsPaintOnlyWhereTheyShow()
{
    QFETCH(int, rows);
    QFETCH(int, at);
    QFETCH(bool, sortedMeanwhile);
    QFETCH(bool, painted);

    QStandardItemModel model(0, 2);
    tableLayoutAddRows(&model, 0, rows);
    CustomTableView table(nullptr);
    table.setModel(&model);
    table.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    tableLayoutSettle();
    const int maximum = table.verticalScrollBar()->maximum();

    TableLayoutPaintCounter counter;
    table.viewport()->installEventFilter(&counter);
    if (sortedMeanwhile)
        model.sort(0, Qt::DescendingOrder);
    tableLayoutAddRows(&model, at, kTableLayoutAdded);
    tableLayoutSettle();

    QCOMPARE(counter.paints > 0, painted);
    // The scroll bar takes the new rows in every case.
    if (rows == kTableLayoutRows)
        QVERIFY(table.verticalScrollBar()->maximum() > maximum);
    // What the screen shows is the table drawn anew from its rows now.
    QCOMPARE(tableLayoutShown(&table), table.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void TestTableLayout::changedRowsPaintOnlyThemselves_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("spanned");
    QTest::addColumn<bool>("painted");
    QTest::newRow("one row's cells") << 2 << 2 << false << true;
    QTest::newRow("two rows") << 3 << 4 << false << true;
    QTest::newRow("a row below the rows shown") << kTableLayoutRows - 1 << kTableLayoutRows - 1 << false << false;
    QTest::newRow("a row of a cell spanning rows") << 2 << 2 << true << true;
}

void TestTableLayout::changedRowsPaintOnlyThemselves()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, spanned);
    QFETCH(bool, painted);

    QStandardItemModel model(0, 2);
    tableLayoutAddRows(&model, 0, kTableLayoutRows);
    CustomTableView table(nullptr);
    table.setModel(&model);
    if (spanned)
        table.setSpan(1, 1, 3, 1);
    table.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    tableLayoutSettle();

    TableLayoutPaintCounter counter;
    table.viewport()->installEventFilter(&counter);
    {
        // Both cells of each row, as a record written again changes them.
        const QSignalBlocker blocker(&model);
        for (int row = first; row <= last; ++row) {
            model.item(row, 0)->setText(QStringLiteral("changed %1").arg(row));
            model.item(row, 1)->setText(QStringLiteral("%1 kg").arg(row));
        }
    }
    emit model.dataChanged(model.index(first, 0), model.index(last, 1));
    tableLayoutSettle();

    QCOMPARE(counter.paints > 0, painted);
    const QRect lastRow = table.visualRect(model.index(last, 0)) | table.visualRect(model.index(last, 1));
    if (painted)
        QVERIFY(counter.painted.contains(lastRow));
    // A row the change left alone is not painted, but the rows a span
    // covers are.
    const QRect untouched = table.visualRect(model.index(first == 0 ? 6 : 0, 0));
    QCOMPARE(counter.painted.intersects(untouched), spanned);
    QCOMPARE(tableLayoutShown(&table), table.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestTableLayout)
#include "tst_tablelayout.moc"
