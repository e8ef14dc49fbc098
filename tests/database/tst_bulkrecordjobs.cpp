// QUORVEL_TEST_TIMEZONES
// The jobs that go over every record of a session (deleting all its rows,
// one value for every animal, recomputing the days on forage) run in slices,
// one transaction each, with the event loop turning in between. Whatever
// the slicing (everything in one slice, or a commit and a turn of the loop
// after every record, which is how the rows were once written one by one)
// the record tables end up the same, row by row, statistics, dam pairings
// and calculated values included. The read of the session's records before
// such a job goes window by window of record ids, the loop turning between.

#include "database/recorddate.h"
#include "database/sqlslicedwork.h"
#include "database/weightrecordinghistorymodel.h"

#include "models_fixture.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

constexpr int kBulkJobsOneSliceMs = std::numeric_limits<int>::max();
constexpr int kBulkJobsDofStartDaysAgo = 20;

// The rows of a table as text, in key order, without the columns that take
// the time of the run (the session's start and end stamps).
QStringList bulkJobsDumpTable(const QString& table)
{
    static const QStringList kStampColumns{QStringLiteral("sessionstartdate"), QStringLiteral("sessionstarttime"),
                                           QStringLiteral("sessionenddate"), QStringLiteral("sessionendtime")};
    QStringList rows;
    QSqlQuery query(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
    while (query.next()) {
        const QSqlRecord record = query.record();
        QStringList cells;
        for (int i = 0; i < record.count(); ++i) {
            if (kStampColumns.contains(record.fieldName(i)))
                continue;
            const QVariant value = record.value(i);
            cells << record.fieldName(i) + QLatin1Char('=')
                    + (value.isNull() ? QStringLiteral("NULL") : value.toString());
        }
        rows << table + QLatin1Char(' ') + cells.join(QLatin1Char(','));
    }
    return rows;
}

QStringList bulkJobsDump()
{
    return bulkJobsDumpTable(QStringLiteral("WeightTable")) + bulkJobsDumpTable(QStringLiteral("AnimalTable"))
        + bulkJobsDumpTable(QStringLiteral("SessionTable"));
}

// Session 1: animals with one to three records each, a dam and her paired
// offspring, records without an animal; one animal also in session 2.
void bulkJobsMakeSession(int animals)
{
    const qint64 dam = ModelsFixture::addAnimal(QStringLiteral("DAM1"));
    const qint64 calf = ModelsFixture::addAnimal(QStringLiteral("CALF1"));
    TestSql::exec(QStringLiteral("UPDATE AnimalTable SET dameid = 'DAM1' WHERE animalid = ?"), {calf});
    const qint64 damRecord = ModelsFixture::addRecord(dam, 1, 410);
    const qint64 calfRecord = ModelsFixture::addRecord(calf, 1, 52);
    TestSql::exec(QStringLiteral("UPDATE WeightTable SET offspringcount = 1, parentalstatus = ? WHERE weightid = ?"),
                  {WeightTableModel::kParentalStatus_Dam(), damRecord});
    TestSql::exec(QStringLiteral("UPDATE WeightTable SET parentalstatus = ? WHERE weightid = ?"),
                  {WeightTableModel::kParentalStatus_Offspring(), calfRecord});
    const QDate start = QDate::currentDate().addDays(-kBulkJobsDofStartDaysAgo);
    for (int a = 0; a < animals; ++a) {
        const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("E%1").arg(a), QStringLiteral("Hereford"));
        if (a % 2 == 0)
            TestSql::exec(QStringLiteral("UPDATE AnimalTable SET dofstartdate = ? WHERE animalid = ?"),
                          {recorddate::localMidnight(start.addDays(a)), animal});
        for (int r = 0; r <= a % 3; ++r)
            ModelsFixture::addRecord(animal, 1, 200 + 10 * a + r);
        if (a == 0)
            ModelsFixture::addRecord(animal, 2, 333);
    }
    ModelsFixture::addRecord(-1, 1, 99);
    ModelsFixture::addRecord(-1, 1);
}

// Session 1 over more than two windows of the record ids that the read
// before a job takes at a time: each animal's first record, many records of
// session 2, then a newer record of every other animal and one of no animal.
// Every animal has a start date, so that its newest record gets the days on
// forage.
void bulkJobsMakeWideSession()
{
    constexpr int kBulkJobsWideSpacerRecords = 9000;
    const QDate start = QDate::currentDate().addDays(-kBulkJobsDofStartDaysAgo);
    QList<qint64> animals;
    for (int a = 0; a < 6; ++a) {
        animals << ModelsFixture::addAnimal(QStringLiteral("W%1").arg(a));
        TestSql::exec(QStringLiteral("UPDATE AnimalTable SET dofstartdate = ? WHERE animalid = ?"),
                      {recorddate::localMidnight(start.addDays(a)), animals.last()});
        ModelsFixture::addRecord(animals.last(), 1, 300 + a);
    }
    ModelsFixture::addRecords(kBulkJobsWideSpacerRecords, 2);
    for (int a = 0; a < animals.size(); a += 2)
        ModelsFixture::addRecord(animals.at(a), 1, 400 + a);
    ModelsFixture::addRecord(-1, 1, 99);
}

// The records of the session given days on forage, and each animal's
// newest record there, both as ascending ids.
QPair<QList<qint64>, QList<qint64>> bulkJobsDofRecords(qint64 sessionId)
{
    QPair<QList<qint64>, QList<qint64>> result;
    QSqlQuery written;
    written.prepare(QStringLiteral("SELECT weightid FROM WeightTable WHERE sessionid = ? AND daysonforage IS NOT NULL "
                                   "ORDER BY weightid"));
    written.addBindValue(sessionId);
    written.exec();
    while (written.next())
        result.first << written.value(0).toLongLong();
    QSqlQuery newest;
    newest.prepare(QStringLiteral("SELECT MAX(weightid) FROM WeightTable WHERE sessionid = ? AND animalid IS NOT NULL "
                                  "GROUP BY animalid ORDER BY 1"));
    newest.addBindValue(sessionId);
    newest.exec();
    while (newest.next())
        result.second << newest.value(0).toLongLong();
    return result;
}

} // namespace

class TestBulkRecordJobs : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void sameRowsWhateverTheSlices_data();
    void sameRowsWhateverTheSlices();
    void loopTurnsBetweenSlices_data();
    void loopTurnsBetweenSlices();
    void wideSessionReadWhole();
    void loopTurnsDuringTheRead_data();
    void loopTurnsDuringTheRead();

private:
    // A fresh unit with the session, the job run in slices of the given time;
    // the tables afterwards.
    QStringList runJob(const QString& job, int animals, int sliceMs);

    std::unique_ptr<ModelsFixture> m_fixture;
};

void TestBulkRecordJobs::cleanup()
{
    SqlSlicedWork::setDefaultSliceMs(SqlSlicedWork::kSqlSliceMs);
    m_fixture.reset();
}

QStringList TestBulkRecordJobs::runJob(const QString& job, int animals, int sliceMs)
{
    m_fixture.reset();
    m_fixture = std::make_unique<ModelsFixture>();
    if (!m_fixture->isOpen())
        return {QStringLiteral("no unit")};
    bulkJobsMakeSession(animals);
    WeightRecordingHistoryModel history(1, m_fixture->fieldManager(), m_fixture->regional(), &m_fixture->security);
    history.ensureLoaded(std::numeric_limits<int>::max());
    SqlSlicedWork::setDefaultSliceMs(sliceMs);
    bool ok = true;
    if (job == QLatin1String("delete all")) {
        ok = history.removeRows(0, history.rowCount(QModelIndex()), QModelIndex())
            && history.rowCount(QModelIndex()) == 0;
    } else if (job == QLatin1String("delete one by one")) {
        while (ok && history.rowCount(QModelIndex()) > 0)
            ok = history.removeRows(0, 1, QModelIndex());
    } else if (job == QLatin1String("delete a middle run")) {
        const int rows = history.rowCount(QModelIndex());
        ok = history.removeRows(1, rows - 2, QModelIndex()) && history.rowCount(QModelIndex()) == 2;
    } else if (job == QLatin1String("one value for all")) {
        ok = history.massAnimalFieldUpdateForThisSession(
            QStringLiteral("dofstartdate"),
            QDate::currentDate().addDays(-kBulkJobsDofStartDaysAgo).toString(Qt::ISODate));
    } else if (job == QLatin1String("recalculate")) {
        history.updateCalculatedFields();
    }
    SqlSlicedWork::setDefaultSliceMs(SqlSlicedWork::kSqlSliceMs);
    QStringList rows = bulkJobsDump();
    rows.prepend(job + (ok ? QStringLiteral(": done") : QStringLiteral(": failed")));
    return rows;
}

void TestBulkRecordJobs::sameRowsWhateverTheSlices_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("animals");
    QTest::newRow("delete all, 1 animal") << "delete all" << "delete all" << 1;
    QTest::newRow("delete all, 12 animals") << "delete all" << "delete all" << 12;
    QTest::newRow("delete all as one by one") << "delete all" << "delete one by one" << 7;
    QTest::newRow("delete a middle run") << "delete a middle run" << "delete a middle run" << 9;
    QTest::newRow("one value for all, 1 animal") << "one value for all" << "one value for all" << 1;
    QTest::newRow("one value for all, 12 animals") << "one value for all" << "one value for all" << 12;
    QTest::newRow("recalculate, 12 animals") << "recalculate" << "recalculate" << 12;
}

void TestBulkRecordJobs::sameRowsWhateverTheSlices()
{
    QFETCH(QString, job);
    QFETCH(QString, reference);
    QFETCH(int, animals);
    // The reference commits after every record, as each row once was.
    QStringList expected = runJob(reference, animals, 0);
    QVERIFY2(expected.first().endsWith(QLatin1String(": done")), qPrintable(expected.first()));
    expected.removeFirst();
    QStringList oneSlice = runJob(job, animals, kBulkJobsOneSliceMs);
    QVERIFY2(oneSlice.first().endsWith(QLatin1String(": done")), qPrintable(oneSlice.first()));
    oneSlice.removeFirst();
    QCOMPARE(oneSlice, expected);
    // The job changed something: the comparison is not between untouched tables.
    m_fixture.reset();
    m_fixture = std::make_unique<ModelsFixture>();
    bulkJobsMakeSession(animals);
    QVERIFY(bulkJobsDump() != expected);
}

void TestBulkRecordJobs::loopTurnsBetweenSlices_data()
{
    QTest::addColumn<QString>("job");
    QTest::newRow("delete all") << "delete all";
    QTest::newRow("one value for all") << "one value for all";
    QTest::newRow("recalculate") << "recalculate";
}

void TestBulkRecordJobs::loopTurnsBetweenSlices()
{
    QFETCH(QString, job);
    for (const int sliceMs : {0, kBulkJobsOneSliceMs}) {
        m_fixture.reset();
        m_fixture = std::make_unique<ModelsFixture>();
        bulkJobsMakeSession(6);
        WeightRecordingHistoryModel history(1, m_fixture->fieldManager(), m_fixture->regional(),
                                            &m_fixture->security);
        history.ensureLoaded(std::numeric_limits<int>::max());
        // A timer due at once stands for the weighing engine's clock; the last
        // record's step sees whether it has run.
        bool ticked = false;
        bool tickedBeforeLastStep = false;
        QTimer::singleShot(0, &history, [&ticked] { ticked = true; });
        const auto step = [&ticked, &tickedBeforeLastStep] { tickedBeforeLastStep = ticked; };
        connect(&history, &WeightRecordingHistoryModel::rowsAboutToBeRemoved, this, step);
        connect(&history, &WeightRecordingHistoryModel::massUpdateProgress, this, step);
        connect(&history, &WeightRecordingHistoryModel::updateCalculatedFieldsProgress, this, step);
        SqlSlicedWork::setDefaultSliceMs(sliceMs);
        if (job == QLatin1String("delete all"))
            QVERIFY(history.removeRows(0, history.rowCount(QModelIndex()), QModelIndex()));
        else if (job == QLatin1String("one value for all"))
            QVERIFY(history.massAnimalFieldUpdateForThisSession(QStringLiteral("breed"), QStringLiteral("Angus")));
        else
            history.updateCalculatedFields();
        SqlSlicedWork::setDefaultSliceMs(SqlSlicedWork::kSqlSliceMs);
        QCOMPARE(tickedBeforeLastStep, sliceMs == 0);
    }
}

void TestBulkRecordJobs::wideSessionReadWhole()
{
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
    bulkJobsMakeWideSession();
    WeightRecordingHistoryModel history(1, m_fixture->fieldManager(), m_fixture->regional(), &m_fixture->security);
    history.updateCalculatedFields();
    // Every animal's newest record and no other, across the windows of the
    // read and past the other session's records in between.
    const auto dof = bulkJobsDofRecords(1);
    QCOMPARE(dof.second.size(), 6);
    QCOMPARE(dof.first, dof.second);
    QVERIFY(bulkJobsDofRecords(2).first.isEmpty());
}

void TestBulkRecordJobs::loopTurnsDuringTheRead_data()
{
    QTest::addColumn<QString>("job");
    QTest::newRow("one value for all") << "one value for all";
    QTest::newRow("recalculate") << "recalculate";
}

void TestBulkRecordJobs::loopTurnsDuringTheRead()
{
    QFETCH(QString, job);
    m_fixture = std::make_unique<ModelsFixture>();
    QVERIFY(m_fixture->isOpen());
    bulkJobsMakeWideSession();
    WeightRecordingHistoryModel history(1, m_fixture->fieldManager(), m_fixture->regional(), &m_fixture->security);
    // A timer due on every turn of the loop stands for the weighing engine's
    // clock; the turns before the job's first record are those of the read.
    int ticks = 0;
    int ticksBeforeFirstStep = -1;
    QTimer clock;
    clock.setInterval(0);
    connect(&clock, &QTimer::timeout, this, [&ticks] { ++ticks; });
    clock.start();
    const auto step = [&ticks, &ticksBeforeFirstStep] {
        if (ticksBeforeFirstStep < 0)
            ticksBeforeFirstStep = ticks;
    };
    connect(&history, &WeightRecordingHistoryModel::massUpdateProgress, this, step);
    connect(&history, &WeightRecordingHistoryModel::updateCalculatedFieldsProgress, this, step);
    SqlSlicedWork::setDefaultSliceMs(0);
    if (job == QLatin1String("one value for all"))
        QVERIFY(history.massAnimalFieldUpdateForThisSession(QStringLiteral("breed"), QStringLiteral("Angus")));
    else
        history.updateCalculatedFields();
    SqlSlicedWork::setDefaultSliceMs(SqlSlicedWork::kSqlSliceMs);
    // The read of three windows let the loop turn between them.
    QVERIFY2(ticksBeforeFirstStep >= 2, qPrintable(QString::number(ticksBeforeFirstStep)));
    if (job == QLatin1String("one value for all"))
        QCOMPARE(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM AnimalTable WHERE breed = 'Angus'")).toInt(), 6);
}

QTEST_MAIN(TestBulkRecordJobs)
#include "tst_bulkrecordjobs.moc"
