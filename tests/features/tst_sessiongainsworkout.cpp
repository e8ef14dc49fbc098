// A session's new start and its animals' gains: the change's own transaction
// marks the session and works out the animal it wrote, whole; the other
// animals are worked out after it in slices that each commit, the last one
// taking the mark away, whichever writer gave the start.
#include "featurefixture.h"
#include "../database/freshstatements.h"

#include "database/databaselending.h"
#include "database/sqlitehandle.h"
#include "database/sqlslicedwork.h"
#include "database/sqltransaction.h"
#include "database/weightrecordwriter.h"
#include "features/sessiongainsworkout.h"

#include <QtTest>

#include <sqlite3.h>

using namespace featuretest;

namespace {

constexpr int kWorkOutOthers = 5;
constexpr double kWorkOutEarlierKg = 200;
constexpr double kWorkOutStaleKg = 210;

QVariant workOutColumn(qint64 weightId, const QString& column)
{
    return TestSql::value(QStringLiteral("SELECT %1 FROM WeightTable WHERE weightid = ?").arg(column), {weightId});
}

int workOutMarks()
{
    return TestSql::value(QStringLiteral("SELECT count(*) FROM SessionGainsWorkOut")).toInt();
}

// The record's gain and gain days as "gain/days" ("-/-" for none).
QString workOutGains(qint64 weightId)
{
    const QVariant gain = workOutColumn(weightId, QStringLiteral("weightgain"));
    const QVariant days = workOutColumn(weightId, QStringLiteral("gaindays"));
    return QStringLiteral("%1/%2").arg(gain.isNull() ? kNone : QString::number(gain.toDouble()),
                                       days.isNull() ? kNone : QString::number(days.toInt()));
}

// Runs the slices to their end, each on its own; how many ran.
int workOutAllSlices()
{
    int slices = 0;
    bool done = false;
    while (!done && slices < 1000) {
        done = SessionGainsWorkOut::workSlice();
        ++slices;
    }
    return slices;
}

// The records' reads of the slices run while it lives, with their bound
// values.
class WorkOutReads
{
public:
    WorkOutReads()
        : m_handle(SqliteHandle::of(QSqlDatabase::database()))
    {
        sqlite3_trace_v2(
            m_handle, SQLITE_TRACE_STMT,
            [](unsigned, void* reads, void* statement, void*) {
                char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
                const QString text = QString::fromUtf8(sql);
                sqlite3_free(sql);
                if (text.contains(QLatin1String("NOT EXISTS")))
                    *static_cast<QStringList*>(reads) << text.section(QLatin1Char(' '), -2);
                return 0;
            },
            &m_reads);
    }
    ~WorkOutReads() { sqlite3_trace_v2(m_handle, 0, nullptr, nullptr); }
    // The LIMIT of each read ("LIMIT 2").
    const QStringList& limits() const { return m_reads; }

private:
    sqlite3* m_handle;
    QStringList m_reads;
};

} // namespace

class TestSessionGainsWorkOut : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newStartWorksOutTheOthersInSlices_data();
    void newStartWorksOutTheOthersInSlices();
    void writeBetweenSlicesStays();
    void lentDatabaseWaitsForItsReturn();
    void slicesKeepTheirStatementsPrepared();
    void sliceReadsWhatItsTimeWorksOut();
    void firstSliceComesAfterTheChangesOwnTurn();

private:
    // Animals weighed 200 kg ten days ago and 210 kg in the session, their
    // gains there not worked out; their records in the session.
    QList<qint64> addOthers(qint64 session, int count);
    // The others in a session whose start is edited, its first slice run
    // (none when that failed).
    QList<qint64> addStartedOthers();

    std::unique_ptr<FeatureFixture> m_fixture;
    int m_sliceMs = 0;
};

void TestSessionGainsWorkOut::init()
{
    m_fixture = std::make_unique<FeatureFixture>();
    QVERIFY(m_fixture->isOpen());
    // One animal a slice: every slice ends after its first animal.
    m_sliceMs = SqlSlicedWork::setDefaultSliceMs(0);
}

void TestSessionGainsWorkOut::cleanup()
{
    DatabaseLending::end();
    SqlSlicedWork::setDefaultSliceMs(m_sliceMs);
    m_fixture.reset();
}

QList<qint64> TestSessionGainsWorkOut::addOthers(qint64 session, int count)
{
    QList<qint64> records;
    for (int i = 0; i < count; ++i) {
        const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("OTHER%1").arg(i));
        FeatureFixture::addWeighing(animal, m_fixture->session(10), kWorkOutEarlierKg, QStringLiteral("09:00:00"));
        records << ModelsFixture::addRecord(animal, session, kWorkOutStaleKg);
    }
    return records;
}

QList<qint64> TestSessionGainsWorkOut::addStartedOthers()
{
    const qint64 session = m_fixture->session(5, 0);
    const QList<qint64> others = addOthers(session, kWorkOutOthers);
    if (!m_fixture->models.sessions->updateSessionRow(session, QStringLiteral("sessionstartdate"),
                                                      daysBefore(0, 0).date())
        || SessionGainsWorkOut::workSlice())
        return {};
    return others;
}

void TestSessionGainsWorkOut::newStartWorksOutTheOthersInSlices_data()
{
    QTest::addColumn<QString>("change");
    // The others' gains and gain days as they were stored before the change.
    QTest::addColumn<QString>("before");
    // The first weighed record that a writer adds to a session without a
    // start gives it one: the record key, and a document (web API, USB).
    QTest::newRow("the unit's first weighed record") << QStringLiteral("unit") << QStringLiteral("-/-");
    QTest::newRow("a document's first weighed record") << QStringLiteral("document") << QStringLiteral("-/-");
    // The start edited in the session table (keys, serial, web API).
    QTest::newRow("the start edited") << QStringLiteral("edited") << QStringLiteral("10/5");
}

void TestSessionGainsWorkOut::newStartWorksOutTheOthersInSlices()
{
    QFETCH(QString, change);
    QFETCH(QString, before);
    const bool edited = change == QLatin1String("edited");
    qint64 session = 0;
    if (edited) {
        session = m_fixture->session(5, 0);
    } else {
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionname) VALUES ('Old document')")));
        session = TestSql::value(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }
    const QList<qint64> others = addOthers(session, kWorkOutOthers);
    if (edited) {
        // Their gains as the start five days ago gave them.
        for (const qint64 record : others)
            QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET weightgain = 10, gaindays = 5 WHERE "
                                                 "weightid = ?"),
                                  {record}));
    }
    // The animal the change writes has an earlier record in the session too.
    const qint64 own = ModelsFixture::addAnimal(QStringLiteral("OWN"));
    FeatureFixture::addWeighing(own, m_fixture->session(10), kWorkOutEarlierKg, QStringLiteral("09:00:00"));
    const qint64 ownEarlier = ModelsFixture::addRecord(own, session, 205.0);
    QCOMPARE(workOutGains(others.first()), before);

    const int slicesBefore = SessionGainsWorkOut::slicesRun();
    qint64 written = 0;
    if (edited) {
        QVERIFY(m_fixture->models.sessions->updateSessionRow(session, QStringLiteral("sessionstartdate"),
                                                             daysBefore(0, 0).date()));
    } else {
        SqlTransaction transaction;
        WeightRecordWriter writer(change == QLatin1String("unit") ? WeightRecordWriter::Route::Unit
                                                                   : WeightRecordWriter::Route::Document);
        written = writer.insert(AVMap{{QStringLiteral("animalid"), own},
                                      {QStringLiteral("sessionid"), session},
                                      {QStringLiteral("weight"), 230.0},
                                      {QStringLiteral("datestamp"), daysBefore(0, 0).toSecsSinceEpoch()},
                                      {QStringLiteral("timestamp"), QStringLiteral("10:00:00")}});
        QVERIFY(written > 0);
        QVERIFY(writer.finish());
        QVERIFY(transaction.commit());
        // The change's own animal at once, its earlier record in the
        // session too: both count the weighing ten days ago.
        QCOMPARE(workOutGains(written), QStringLiteral("30/10"));
        QCOMPARE(workOutGains(ownEarlier), QStringLiteral("5/10"));
    }
    // The others still as they were, the session marked, no slice yet.
    QCOMPARE(workOutMarks(), 1);
    QCOMPARE(SessionGainsWorkOut::slicesRun(), slicesBefore);
    for (const qint64 record : others)
        QCOMPARE(workOutGains(record), before);

    // A slice an animal: each commits what it worked out.
    QVERIFY(!SessionGainsWorkOut::workSlice());
    QCOMPARE(workOutGains(others.first()), QStringLiteral("10/10"));
    QCOMPARE(workOutGains(others.last()), before);
    QCOMPARE(workOutMarks(), 1);
    QVERIFY(workOutAllSlices() >= kWorkOutOthers);
    QCOMPARE(workOutMarks(), 0);
    for (const qint64 record : others)
        QCOMPARE(workOutGains(record), QStringLiteral("10/10"));
    QCOMPARE(workOutGains(ownEarlier), QStringLiteral("5/10"));
    if (written > 0)
        QCOMPARE(workOutGains(written), QStringLiteral("30/10"));
}

void TestSessionGainsWorkOut::writeBetweenSlicesStays()
{
    const QList<qint64> others = addStartedOthers();
    QVERIFY(!others.isEmpty());
    // Between two slices the earlier weighing of an animal the slices have
    // not come to is corrected: the write works the animal out, and the
    // slice that comes to it later works it out from what is stored then.
    const qint64 earlier = TestSql::value(QStringLiteral("SELECT w.weightid FROM WeightTable w JOIN WeightTable s ON "
                                                         "s.animalid = w.animalid WHERE s.weightid = ? AND "
                                                         "w.sessionid <> s.sessionid"),
                                          {others.last()})
                               .toLongLong();
    QVERIFY(earlier > 0);
    {
        SqlTransaction transaction;
        WeightRecordWriter writer;
        QVERIFY(writer.update(earlier, AVMap{{QStringLiteral("weight"), 195.0}}));
        QVERIFY(writer.finish());
        QVERIFY(transaction.commit());
    }
    QCOMPARE(workOutGains(others.last()), QStringLiteral("15/10"));
    // The rest in one slice of the ordinary time, which goes on past the
    // session's end to look for the next mark.
    SqlSlicedWork::setDefaultSliceMs(m_sliceMs);
    QCOMPARE(workOutAllSlices(), 1);
    QCOMPARE(workOutMarks(), 0);
    QCOMPARE(workOutGains(others.last()), QStringLiteral("15/10"));
    QCOMPARE(workOutGains(others.first()), QStringLiteral("10/10"));
}

// The database lent (the USB disk a PC holds) while the slices run: nothing
// is written meanwhile, and once it is the unit's again the slices go on by
// themselves, not only at the next start.
void TestSessionGainsWorkOut::lentDatabaseWaitsForItsReturn()
{
    const QList<qint64> others = addStartedOthers();
    QVERIFY(!others.isEmpty());
    const QString before = workOutGains(others.last());
    DatabaseLending::begin(QStringLiteral("lent to a test"));
    QVERIFY(SessionGainsWorkOut::isRunning());
    QTRY_VERIFY(!SessionGainsWorkOut::isRunning());
    QCOMPARE(workOutGains(others.last()), before);
    QCOMPARE(workOutMarks(), 1);
    DatabaseLending::end();
    QTRY_COMPARE(workOutMarks(), 0);
    for (const qint64 record : others)
        QCOMPARE(workOutGains(record), QStringLiteral("10/10"));
}

// Each slice is a turn of its own: preparing its statements again in every
// one cost more than the records it worked out.
void TestSessionGainsWorkOut::slicesKeepTheirStatementsPrepared()
{
    QVERIFY(!addStartedOthers().isEmpty());
    QStringList fresh;
    {
        FreshStatements prepared;
        QVERIFY(workOutAllSlices() >= kWorkOutOthers - 1);
        fresh = prepared.texts();
    }
    QCOMPARE(workOutMarks(), 0);
    // None twice: what a later slice first needs (the mark's removal) is
    // prepared once.
    QStringList once = fresh;
    once.removeDuplicates();
    QCOMPARE(fresh, once);
}

// A slice reads about as many records as its time works out: one that works
// out one animal in its time reads two next, not a block of them.
void TestSessionGainsWorkOut::sliceReadsWhatItsTimeWorksOut()
{
    const QList<qint64> others = addStartedOthers();
    QVERIFY(!others.isEmpty());
    WorkOutReads reads;
    QVERIFY(!SessionGainsWorkOut::workSlice());
    QVERIFY(!SessionGainsWorkOut::workSlice());
    QCOMPARE(reads.limits(), QStringList({QStringLiteral("LIMIT 2"), QStringLiteral("LIMIT 2")}));
    QCOMPARE(workOutGains(others.at(2)), QStringLiteral("10/10"));
    QCOMPARE(workOutGains(others.at(3)), QStringLiteral("-/-"));
}

// The record key that gave the session its start paints its row and sends
// its record in the turns after its own: the first slice waits for them.
void TestSessionGainsWorkOut::firstSliceComesAfterTheChangesOwnTurn()
{
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO SessionTable (sessionname) VALUES ('New')")));
    const qint64 session = TestSql::value(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    addOthers(session, kWorkOutOthers);
    const qint64 own = ModelsFixture::addAnimal(QStringLiteral("OWN"));
    const int slicesBefore = SessionGainsWorkOut::slicesRun();
    {
        SqlTransaction transaction;
        WeightRecordWriter writer;
        QVERIFY(writer.insert(AVMap{{QStringLiteral("animalid"), own},
                                    {QStringLiteral("sessionid"), session},
                                    {QStringLiteral("weight"), 230.0},
                                    {QStringLiteral("datestamp"), daysBefore(0, 0).toSecsSinceEpoch()},
                                    {QStringLiteral("timestamp"), QStringLiteral("10:00:00")}})
                > 0);
        QVERIFY(writer.finish());
        QVERIFY(transaction.commit());
    }
    QVERIFY(SessionGainsWorkOut::isRunning());
    QCoreApplication::processEvents();
    QCOMPARE(SessionGainsWorkOut::slicesRun(), slicesBefore);
    QTRY_VERIFY(!SessionGainsWorkOut::isRunning());
    QVERIFY(SessionGainsWorkOut::slicesRun() > slicesBefore);
    QCOMPARE(workOutMarks(), 0);
}

QTEST_MAIN(TestSessionGainsWorkOut)
#include "tst_sessiongainsworkout.moc"
