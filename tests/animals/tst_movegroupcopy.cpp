// A group's move copies each record whole into its new session: stamps and
// weight as stored, the moved-from note, the modified mark; dosed treatments
// follow their records and one stored without a dose is withdrawn. A large
// group moves in slices that let the loop turn; cut short, every record is
// in exactly one of the two sessions, with its treatment. Slow records make
// smaller groups. The tests that count groups fix their size.
#include "database/databasetableeventpublisher.h"
#include "database/sessiontablemodel.h"
#include "database/sqlitehandle.h"
#include "database/sqlslicedwork.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/treatmentmanager.h"
#include "drugs/treatmenttablemodel.h"
#include "mvp/moveanimal/moveanimalmodel.h"
#include "startup/quorvelapp.h"

#include "../sessiontable/sessiontable_fixture.h"
#include "loopturnprobe.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <sqlite3.h>

#include <algorithm>

namespace {
int moveCount(const QString& statement, const QList<QVariant>& values = {})
{
    return TestSql::value(statement, values).toInt();
}

// Every record is in one of the two sessions with its one treatment, which
// is in the record's session; nothing refers to a row that has gone.
bool moveRecordsWhole(int records)
{
    return moveCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid IN (1, 2)")) == records
        && moveCount(QStringLiteral("SELECT count(*) FROM TreatmentTable t JOIN WeightTable w ON w.weightid = "
                                    "t.weightid AND w.sessionid = t.sessionid"))
        == records
        && moveCount(QStringLiteral("SELECT count(*) FROM TreatmentTable")) == records
        && TestSql::value(QStringLiteral("PRAGMA foreign_key_check")).isNull();
}
// Whether SQLite has a temporary file of its own open (its names begin with
// "etilqs_"): the undo copies of a statement's or a savepoint's pages that
// outgrew its memory.
bool moveSqliteTempFileOpen()
{
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget().contains(QLatin1String("etilqs_")))
            return true;
    }
    return false;
}
} // namespace

class TestMoveGroupCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recordsAndTreatmentsCopied();
    void largeGroupTurnsTheLoopBetweenSlices();
    void cutShortLeavesEachRecordOnce_data();
    void cutShortLeavesEachRecordOnce();
    void sessionsHearOncePerGroup();
    void groupsKeepTheirUndoInMemory();
    void wholeTableWorkOncePerMove();
    void slowRecordsMoveInSmallerGroups();

private:
    // records animals of one breed, each with a dosed record in session 1;
    // the records' ids in order.
    static QList<qint64> addTreatedGroup(QObject* unit, int records);
    // The move of the Angus records from session 1 to session 2.
    static void chooseAngusGroup(MoveAnimalModel& move);

    int m_groupMs = MoveAnimalModel::kGroupMs;
};

void TestMoveGroupCopy::init()
{
    m_groupMs = MoveAnimalModel::setGroupMs(0);
}

void TestMoveGroupCopy::cleanup()
{
    MoveAnimalModel::setGroupMs(m_groupMs);
}

void TestMoveGroupCopy::chooseAngusGroup(MoveAnimalModel& move)
{
    move.setSourceSessionID(1);
    move.setTargetSessionID(2);
    move.setConditons({{QStringLiteral("breed"), QStringLiteral("Angus")}});
}

QList<qint64> TestMoveGroupCopy::addTreatedGroup(QObject* unit, int records)
{
    if (!Singleton<DrugAttributeTableModel>::exists())
        Singleton<DrugAttributeTableModel>::construct(unit);
    if (!Singleton<TreatmentTableModel>::exists())
        Singleton<TreatmentTableModel>::construct(unit);
    TestSql::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                                 "INSERT INTO AnimalTable (eid, breed) SELECT 'group' || i, 'Angus' FROM n"),
                  {records});
    TestSql::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight) SELECT animalid, 1, 300 FROM "
                                 "AnimalTable WHERE breed = 'Angus' ORDER BY animalid"));
    TestSql::exec(QStringLiteral("INSERT INTO DrugAttributeTable (name) VALUES ('Drench')"));
    TestSql::exec(QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid, drugdosage) "
                                 "SELECT 1, animalid, weightid, (SELECT MAX(drugid) FROM DrugAttributeTable), '5' "
                                 "FROM WeightTable WHERE sessionid = 1"));
    QList<qint64> ids;
    for (const QString& id : TestSql::column(QStringLiteral("SELECT weightid FROM WeightTable WHERE sessionid = 1 "
                                                             "ORDER BY weightid")))
        ids << id.toLongLong();
    return ids;
}

// Each group is a slice of its own: the loop turns between them outside any
// transaction, with part of the records moved and each record once; the
// progress reaches the whole group.
void TestMoveGroupCopy::largeGroupTurnsTheLoopBetweenSlices()
{
    SessionTableFixture fixture;
    const int records = 3 * MoveAnimalModel::kRecordsPerUnit;
    addTreatedGroup(fixture.table->models->db().parent(), records);
    MoveAnimalModel move;
    chooseAngusGroup(move);
    QCOMPARE(move.getWeightIDs().size(), records);
    QSignalSpy progress(&move, &MoveAnimalModel::progressed);
    bool turned = false;
    bool inTransaction = true;
    bool whole = false;
    int moved = -1;
    const int previousSliceMs = SqlSlicedWork::setDefaultSliceMs(0);
    const auto look = [&] {
        inTransaction = SqliteHandle::isInTransaction(QSqlDatabase::database());
        whole = moveRecordsWhole(records);
        moved = moveCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 2"));
    };
    // The first turn after a group (the turn before the first group follows
    // the capacity count).
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        if (turned || progress.isEmpty())
            return;
        turned = true;
        look();
    });
    turn.start();
    const bool ok = move.moveAnimalRequest();
    turn.stop();
    SqlSlicedWork::setDefaultSliceMs(previousSliceMs);
    QVERIFY(ok);
    QVERIFY(turned);
    QVERIFY(!inTransaction);
    QVERIFY(whole);
    QCOMPARE(moved, MoveAnimalModel::kRecordsPerUnit);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.constLast(), (QList<QVariant>{records, records}));
    QCOMPARE(moveCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 2")), records);
    QVERIFY(moveRecordsWhole(records));
}

// A group that fails after others were committed (as a move cut short by a
// lost supply): the groups before it are in the target, it and those after
// it in the source, each record once with its treatment.
void TestMoveGroupCopy::cutShortLeavesEachRecordOnce_data()
{
    QTest::addColumn<int>("failingGroup");
    QTest::addColumn<int>("sliceMs");
    QTest::addColumn<int>("groupsMoved");
    QTest::newRow("first group") << 0 << 0 << 0;
    QTest::newRow("last group") << 2 << 0 << 2;
    // A failing group undoes the groups before it in its slice too.
    QTest::newRow("last group of one slice") << 2 << 60000 << 0;
}

void TestMoveGroupCopy::cutShortLeavesEachRecordOnce()
{
    QFETCH(int, failingGroup);
    QFETCH(int, sliceMs);
    QFETCH(int, groupsMoved);
    SessionTableFixture fixture;
    const int perGroup = MoveAnimalModel::kRecordsPerUnit;
    const int records = 3 * perGroup;
    const QList<qint64> ids = addTreatedGroup(fixture.table->models->db().parent(), records);
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER refuseRecordDelete BEFORE DELETE ON WeightTable WHEN "
                                         "OLD.weightid = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                              .arg(ids.at(failingGroup * perGroup + perGroup / 2))));
    MoveAnimalModel move;
    chooseAngusGroup(move);
    const int previousSliceMs = SqlSlicedWork::setDefaultSliceMs(sliceMs);
    const bool ok = move.moveAnimalRequest();
    SqlSlicedWork::setDefaultSliceMs(previousSliceMs);
    QVERIFY(!ok);
    QVERIFY(moveRecordsWhole(records));
    QCOMPARE(moveCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 2")),
             groupsMoved * perGroup);
    QCOMPARE(moveCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 1 AND weightid >= ?"),
                       {ids.at(groupsMoved * perGroup)}),
             records - groupsMoved * perGroup);
    // The target's count follows what it holds.
    QCOMPARE(moveCount(QStringLiteral("SELECT sessioncount FROM SessionTable WHERE sessionid = 2")),
             groupsMoved * perGroup);
}

void TestMoveGroupCopy::recordsAndTreatmentsCopied()
{
    SessionTableFixture fixture;
    QObject* unit = fixture.table->models->db().parent();
    if (!Singleton<DrugAttributeTableModel>::exists())
        Singleton<DrugAttributeTableModel>::construct(unit);
    if (!Singleton<TreatmentTableModel>::exists())
        Singleton<TreatmentTableModel>::construct(unit);
    const qint64 animal = ModelsFixture::addAnimal(QStringLiteral("982000000000601"), QStringLiteral("Angus"));
    const qint64 other = ModelsFixture::addAnimal(QStringLiteral("982000000000602"), QStringLiteral("Angus"));
    QList<qint64> records;
    for (qint64 id : {animal, other})
        records << ModelsFixture::addRecord(id, 1, 400.0 + id);
    TestSql::exec(QStringLiteral("UPDATE WeightTable SET datestamp = 1600000000, timestamp = '09:15:00', "
                                 "animalnotes = CASE weightid WHEN ? THEN 'lame' END, modified = NULL"),
                  {records.first()});
    TestSql::exec(QStringLiteral("INSERT INTO DrugAttributeTable (name) VALUES ('Drench')"));
    const qint64 drug = TestSql::value(QStringLiteral("SELECT MAX(drugid) FROM DrugAttributeTable")).toLongLong();
    const QString treat = QStringLiteral(
        "INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid, drugdosage) VALUES (1, ?, ?, ?, ?)");
    TestSql::exec(treat, {animal, records.at(0), drug, QStringLiteral("5")});
    TestSql::exec(treat, {other, records.at(1), drug, QString()});

    MoveAnimalModel move;
    chooseAngusGroup(move);
    QCOMPARE(move.getWeightIDs().size(), 2);
    QVERIFY(move.moveAnimalRequest());

    const QString note = QStringLiteral("Moved from \"%1\"").arg(SessionTableModel::_instance->getSessionName(1));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT group_concat(r, ',') FROM (SELECT animalid || ':' || CAST(weight AS INTEGER) || ':' "
                                           "|| datestamp || ':' || timestamp || ':' || animalnotes || ':' || modified "
                                           "AS r FROM WeightTable WHERE sessionid = 2 AND weightid > ? ORDER BY "
                                           "animalid)"),
                            {records.last()})
                 .toString(),
             QStringLiteral("%1:%2:1600000000:09:15:00:lame%3:*,%4:%5:1600000000:09:15:00:%3:*")
                 .arg(animal)
                 .arg(400 + animal)
                 .arg(note)
                 .arg(other)
                 .arg(400 + other));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT count(*) FROM WeightTable WHERE weightid IN (?, ?)"),
                            {records.at(0), records.at(1)})
                 .toInt(),
             0);
    // The dosed treatment is on the animal's new record; the one without a
    // dose is withdrawn, as writing it again withdraws it.
    QCOMPARE(TestSql::value(QStringLiteral("SELECT group_concat(t.sessionid || ':' || w.animalid) FROM TreatmentTable "
                                           "t JOIN WeightTable w ON w.weightid = t.weightid"))
                 .toString(),
             QStringLiteral("2:%1").arg(animal));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT count(*) FROM TreatmentTable")).toInt(), 1);
}

// The session table hears of a group's move once, for both sessions, not
// once per record; the target's stamps and statistics are written.
void TestMoveGroupCopy::sessionsHearOncePerGroup()
{
    SessionTableFixture fixture;
    constexpr int kGroups = 2;
    const int records = kGroups * MoveAnimalModel::kRecordsPerUnit;
    addTreatedGroup(fixture.table->models->db().parent(), records);
    TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionenddate = NULL WHERE sessionid = 2"));
    // Sessions that have started: one of weighed records without a start
    // takes one with its next record's write, heard once more.
    TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionstartdate = '1700000000' WHERE sessionstartdate IS "
                                 "NULL"));
    MoveAnimalModel move;
    chooseAngusGroup(move);
    QSignalSpy updated(Database::m_instance->m_sessionTablePublisher, &DatabaseTableEventPublisher::rowUpdated);
    QVERIFY(move.moveAnimalRequest());
    int target = 0;
    int source = 0;
    for (const QList<QVariant>& signal : qAsConst(updated)) {
        target += signal.at(0).toLongLong() == 2;
        source += signal.at(0).toLongLong() == 1;
    }
    // The target's stamps for each group and its environment once (the
    // same setup is not written again), the source's statistics.
    QCOMPARE(target, kGroups + 1);
    QCOMPARE(source, kGroups);
    QVERIFY(!TestSql::value(QStringLiteral("SELECT sessionenddate FROM SessionTable WHERE sessionid = 2")).isNull());
    QCOMPARE(TestSql::value(QStringLiteral("SELECT sessioncount FROM SessionTable WHERE sessionid = 2")).toInt(),
             records);
}

// Records of long notes, three groups in one slice: no statement or group
// of the move outgrows the memory SQLite keeps its undo copies in, so none
// of them writes those copies to a temporary file, page by page.
void TestMoveGroupCopy::groupsKeepTheirUndoInMemory()
{
    SessionTableFixture fixture;
    const int records = 3 * MoveAnimalModel::kRecordsPerUnit;
    addTreatedGroup(fixture.table->models->db().parent(), records);
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET animalnotes = printf('%.600c', 'n')")));
    MoveAnimalModel move;
    chooseAngusGroup(move);
    int looked = 0;
    bool fileOpen = false;
    // Each old record goes once its group's copies and treatments are made.
    const QMetaObject::Connection connection = QObject::connect(
        Database::m_instance->m_weightTablePublisher, &DatabaseTableEventPublisher::rowDeleted, [&] {
            ++looked;
            fileOpen = fileOpen || moveSqliteTempFileOpen();
        });
    const int previousSliceMs = SqlSlicedWork::setDefaultSliceMs(60000);
    const bool ok = move.moveAnimalRequest();
    SqlSlicedWork::setDefaultSliceMs(previousSliceMs);
    QObject::disconnect(connection);
    QVERIFY(ok);
    QCOMPARE(looked, records);
    QVERIFY(!fileOpen);
    QVERIFY(moveRecordsWhole(records));
}

// The capacity check may count the whole record table: a move asks it
// once, not once per group, and lets the loop turn before the first group
// joins that long step. The moved animals' slaughter dates stay as they were:
// the features of the animal being weighed hear nothing of them.
void TestMoveGroupCopy::wholeTableWorkOncePerMove()
{
    SessionTableFixture fixture;
    const int records = 3 * MoveAnimalModel::kRecordsPerUnit;
    addTreatedGroup(fixture.table->models->db().parent(), records);
    MoveAnimalModel move;
    chooseAngusGroup(move);
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    QVERIFY(handle);
    int counts = 0;
    sqlite3_trace_v2(
        handle, SQLITE_TRACE_STMT,
        [](unsigned, void* count, void*, void* sql) {
            // The check: the span of the record ids, counted only near the limit.
            const QByteArray text(static_cast<const char*>(sql));
            if (text.compare("SELECT COUNT(*) FROM WeightTable", Qt::CaseInsensitive) == 0
                || text.contains("MAX(rowid) FROM WeightTable"))
                ++*static_cast<int*>(count);
            return 0;
        },
        &counts);
    QSignalSpy features(Singleton<QuorvelApp>::instance().treatmentManager(), &TreatmentManager::featuresUpdated);
    bool turned = false;
    int countsAtTurn = -1;
    int movedAtTurn = -1;
    const bool ok = runLookingAtFirstLoopTurn([&move] { return move.moveAnimalRequest(); },
                                              [&] {
                                                  countsAtTurn = counts;
                                                  movedAtTurn = moveCount(QStringLiteral(
                                                      "SELECT count(*) FROM WeightTable WHERE sessionid = 2"));
                                              },
                                              &turned);
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    QVERIFY(ok);
    // The loop turns once the capacity is checked, before the first group.
    QVERIFY(turned);
    QCOMPARE(countsAtTurn, 1);
    QCOMPARE(movedAtTurn, 0);
    QCOMPARE(counts, 1);
    QCOMPARE(features.count(), 0);
    QCOMPARE(moveCount(QStringLiteral("SELECT count(*) FROM WeightTable WHERE sessionid = 2")), records);
}

// Each record the move writes takes at least kMoveSlowRecordMs (a function
// of the test, called by a trigger): the groups hold no more records than
// that fits in a group's time, where a fixed size made one group of them all.
// The loop turns between the slices, outside any transaction.
void TestMoveGroupCopy::slowRecordsMoveInSmallerGroups()
{
    constexpr int kMoveSlowRecordMs = 4;
    SessionTableFixture fixture;
    const int records = MoveAnimalModel::kRecordsPerUnit + 10;
    addTreatedGroup(fixture.table->models->db().parent(), records);
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    QVERIFY(handle);
    QCOMPARE(sqlite3_create_function(
                 handle, "move_test_pause", 1, SQLITE_UTF8, nullptr,
                 [](sqlite3_context* context, int, sqlite3_value** arguments) {
                     QThread::usleep(static_cast<unsigned long>(sqlite3_value_int(arguments[0])) * 1000);
                     sqlite3_result_null(context);
                 },
                 nullptr, nullptr),
             SQLITE_OK);
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TEMP TRIGGER move_test_slow AFTER INSERT ON WeightTable WHEN "
                                         "NEW.sessionid = 2 BEGIN SELECT move_test_pause(%1); END")
                              .arg(kMoveSlowRecordMs)));
    MoveAnimalModel::setGroupMs(MoveAnimalModel::kGroupMs);
    MoveAnimalModel move;
    chooseAngusGroup(move);
    QSignalSpy progress(&move, &MoveAnimalModel::progressed);
    int turns = 0;
    bool turnedInTransaction = false;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        if (progress.isEmpty())
            return;
        ++turns;
        turnedInTransaction = turnedInTransaction || SqliteHandle::isInTransaction(QSqlDatabase::database());
    });
    turn.start();
    const bool ok = move.moveAnimalRequest();
    turn.stop();
    TestSql::exec(QStringLiteral("DROP TRIGGER temp.move_test_slow"));
    QVERIFY(ok);
    int before = 0;
    int largest = 0;
    for (const QList<QVariant>& step : qAsConst(progress)) {
        largest = std::max(largest, step.at(0).toInt() - before);
        before = step.at(0).toInt();
    }
    QCOMPARE(before, records);
    QVERIFY2(largest <= MoveAnimalModel::kGroupMs / kMoveSlowRecordMs, qPrintable(QString::number(largest)));
    QVERIFY(turns >= 2);
    QVERIFY(!turnedInTransaction);
    QVERIFY(moveRecordsWhole(records));
}

QTEST_MAIN(TestMoveGroupCopy)
#include "tst_movegroupcopy.moc"
