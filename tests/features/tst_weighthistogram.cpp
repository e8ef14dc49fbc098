/*
 * Checks how weight records of a session become histogram bins, and when the presenter may reuse
 * bins it has already counted. Records go straight into the database, the presenter is told which
 * session to view, and it hands edges, counts and axis top to a recording view that the tests read
 * back. The presenter keeps an entry per viewed session; row events from the weight table's
 * publisher make it redraw the session on screen or drop the entry of another one. Rows must
 * therefore be written before the session is viewed or the event is raised.
 */
#include "mvp/weighthistogram/iweighthistogramview.h"
#include "mvp/weighthistogram/weighthistogrampresenter.h"

#include "../database/models_fixture.h"
#include "database/databasetableeventpublisher.h"
#include "database/sqlitehandle.h"

#include <QtTest>

#include <sqlite3.h>

namespace {

using BinCounts = QMap<int, int>;

// Keeps what the presenter last asked it to draw.
class HistogramView : public IWeightHistogramView
{
public:
    // Overwrites the previous call's data, so the tests see the latest drawing; the counter tells
    // a redraw with equal data from no redraw at all.
    void showNewData(const QVector<double>& e, const QVector<double>& c, int t) override
    {
        edges = e;
        counts = c;
        top = t;
        ++shown;
    }

    QVector<double> edges;
    QVector<double> counts;
    int top = -1;
    int shown = 0;
};

// An invalid variant clears the resolution. Call it before the session is first viewed, as the bin
// width depends on it.
void setResolution(qint64 session, const QVariant& resolution)
{
    TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionresolution = ? WHERE sessionid = ?"),
                  {resolution, session});
}

} // namespace

class TestWeightHistogram : public QObject
{
    Q_OBJECT

private slots:
    void bins_data();
    void bins();
    void countAxisTop_data();
    void countAxisTop();
    void cacheFollowsWeightEvents();
    void negativeSessionChangesNothing();
};

void TestWeightHistogram::bins_data()
{
    QTest::addColumn<QList<double>>("weights");
    QTest::addColumn<QVariant>("resolution");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("firstEdge");
    QTest::addColumn<int>("binCount");
    // bin -> count, for the bins that hold records
    QTest::addColumn<BinCounts>("filled");
    QTest::addColumn<int>("top");

    // The first edge lies one width below the lowest weight: 100 - 2 = 98. Weight 150 falls into
    // bin (150 - 98) / 2 = 26, and bin 27 stays empty, so there are 28 bins ending at 154.
    QTest::newRow("100 to 150 at 0.5") << QList<double>{100, 150, 150} << QVariant(0.5) << 2.0 << 98.0 << 28
                                       << BinCounts{{1, 1}, {26, 2}} << 2;
    // With no spread the width is 1 and the bins run from 119 to 122, all three records in the
    // middle one. A highest count of 3 gives an axis top of 5.
    QTest::newRow("all the same weight") << QList<double>{120, 120, 120} << QVariant(0.5) << 1.0 << 119.0 << 3
                                         << BinCounts{{1, 3}} << 5;
    QTest::newRow("no resolution: at least 1 wide")
        << QList<double>{100, 101} << QVariant() << 1.0 << 99.0 << 4 << BinCounts{{1, 1}, {2, 1}} << 1;
    // The width is 2 * 5 = 10, so 100 and 101 share the bin from 100 to 110, between the empty
    // ones starting at 90 and 110.
    QTest::newRow("twice a coarse resolution") << QList<double>{100, 101} << QVariant(5) << 10.0 << 90.0 << 3
                                               << BinCounts{{1, 2}} << 2;
    // Zero and negative weights are not counted. The default range still gets its empty outer
    // bins: 95 + 23 * 5 = 210.
    QTest::newRow("no positive weight: 100 to 200") << QList<double>{0, -3} << QVariant(0.5) << 5.0 << 95.0 << 23
                                                    << BinCounts{} << 1;
}

void TestWeightHistogram::bins()
{
    QFETCH(QList<double>, weights);
    QFETCH(QVariant, resolution);
    QFETCH(double, width);
    QFETCH(double, firstEdge);
    QFETCH(int, binCount);
    QFETCH(BinCounts, filled);
    QFETCH(int, top);

    ModelsFixture fixture;
    QVERIFY(fixture.isOpen());
    setResolution(1, resolution);
    for (double weight : weights)
        ModelsFixture::addRecord(-1, 1, weight);
    HistogramView view;
    WeightHistogramPresenter presenter(&view, nullptr);
    presenter.sessionToBeViewedChanged(1);
    QCOMPARE(view.shown, 1);
    // The view is not given the width, so it is read from the presenter's entry for the session.
    QCOMPARE(presenter.cached(1).width, width);
    QCOMPARE(view.edges.first(), firstEdge);
    // Neighbouring bins share an edge, so there is one edge more than there are bins.
    QCOMPARE(view.edges.size(), binCount + 1);
    QCOMPARE(view.counts.size(), binCount);
    for (int i = 1; i < view.edges.size(); ++i)
        QVERIFY(qAbs(view.edges.at(i) - view.edges.at(i - 1) - width) < 1e-9);
    // An empty bin on each side of the data.
    QCOMPARE(view.counts.first(), 0.0);
    QCOMPARE(view.counts.last(), 0.0);
    // Bins absent from the map default to 0, so a record counted in a wrong bin fails as well.
    for (int bin = 0; bin < view.counts.size(); ++bin)
        QVERIFY2(view.counts.at(bin) == filled.value(bin, 0), qPrintable(QString::number(bin)));
    QCOMPARE(view.top, top);
}

// The top is the next step of 1, 2 or 5 times a power of ten: 3 gives 5, 11 gives 20 and 51 gives
// 100. A value already on a step, such as 10, is kept.
void TestWeightHistogram::countAxisTop_data()
{
    QTest::addColumn<double>("highest");
    QTest::addColumn<int>("top");

    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("3") << 3.0 << 5;
    QTest::newRow("7") << 7.0 << 10;
    QTest::newRow("10") << 10.0 << 10;
    QTest::newRow("11") << 11.0 << 20;
    QTest::newRow("14") << 14.0 << 20;
    QTest::newRow("51") << 51.0 << 100;
    // No records or a negative value still give 1, so the axis keeps a height.
    QTest::newRow("negative") << -1.0 << 1;
}

void TestWeightHistogram::countAxisTop()
{
    QFETCH(double, highest);
    QFETCH(int, top);
    WeightHistogramPresenter presenter(nullptr, nullptr);
    QCOMPARE(presenter.calMaxYAxisLimit(highest), top);
}

void TestWeightHistogram::cacheFollowsWeightEvents()
{
    ModelsFixture fixture;
    QVERIFY(fixture.isOpen());
    setResolution(1, 0.5);
    setResolution(2, 0.5);
    ModelsFixture::addRecord(-1, 1, 120);
    ModelsFixture::addRecord(-1, 2, 120);
    DatabaseTableEventPublisher* publisher = Database::m_instance->m_weightTablePublisher;
    HistogramView view;
    WeightHistogramPresenter presenter(&view, nullptr);
    // Session 2 is viewed first, so that both sessions have an entry while session 1 is the one on
    // screen.
    presenter.sessionToBeViewedChanged(2);
    presenter.sessionToBeViewedChanged(1);
    QCOMPARE(view.counts.at(1), 1.0);

    // Kept: a record written without an event is not seen, and showing the
    // session again runs no statement at all.
    const qint64 unseen = ModelsFixture::addRecord(-1, 1, 120);
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    QVERIFY(handle);
    int statements = 0;
    // SQLite calls the lambda whenever a statement starts to run on this connection, and the
    // counter reaches it through the context pointer. A mask of 0 switches the trace off again
    // below, before further SQL would be counted.
    sqlite3_trace_v2(
        handle, SQLITE_TRACE_STMT,
        [](unsigned, void* count, void*, void*) {
            ++*static_cast<int*>(count);
            return 0;
        },
        &statements);
    presenter.sessionToBeViewedChanged(1);
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    QCOMPARE(statements, 0);
    QCOMPARE(view.counts.at(1), 1.0);

    // An insert into the session on screen redraws it at once.
    const qint64 inserted = ModelsFixture::addRecord(-1, 1, 120);
    const int shown = view.shown;
    publisher->raiseRowInserted(inserted);
    QCOMPARE(view.shown, shown + 1);
    // The count goes from 1 to 3, not 2: the redraw counts the table again and so finds the unseen
    // record too.
    QCOMPARE(view.counts.at(1), 3.0);

    // Another column's change keeps the entry; a weight change redraws.
    TestSql::exec(QStringLiteral("UPDATE WeightTable SET weight = 121 WHERE weightid = ?"), {unseen});
    publisher->raiseRowUpdated(unseen, {QStringLiteral("animalnotes")});
    QCOMPARE(view.counts.at(1), 3.0);
    // Weights are now 120, 120 and 121. The first edge stays at 119, so the changed record moves
    // to bin 2 and bin 1 drops to 2.
    publisher->raiseRowUpdated(unseen, {QStringLiteral("weight")});
    QCOMPARE(view.counts.at(1), 2.0);

    // A delete: the session is remembered before the row goes.
    publisher->raiseRowAboutToDelete(inserted);
    TestSql::exec(QStringLiteral("DELETE FROM WeightTable WHERE weightid = ?"), {inserted});
    publisher->raiseRowDeleted(inserted);
    QCOMPARE(view.counts.at(1), 1.0);

    // A session not on screen only loses its entry.
    QVERIFY(presenter.isCached(2));
    const qint64 other = ModelsFixture::addRecord(-1, 2, 120);
    const int before = view.shown;
    // Dropping the entry is enough: the next viewing of session 2 has to count again and will
    // include this record.
    publisher->raiseRowInserted(other);
    QCOMPARE(view.shown, before);
    QVERIFY(!presenter.isCached(2));
}

void TestWeightHistogram::negativeSessionChangesNothing()
{
    ModelsFixture fixture;
    QVERIFY(fixture.isOpen());
    HistogramView view;
    WeightHistogramPresenter presenter(&view, nullptr);
    // A negative id must neither reach the view nor leave an empty entry in the cache.
    presenter.sessionToBeViewedChanged(-1);
    QCOMPARE(view.shown, 0);
    QVERIFY(!presenter.isCached(-1));
}

QTEST_MAIN(TestWeightHistogram)
#include "tst_weighthistogram.moc"
