/*
 * Checks the triggers and indexes that Database sets up in an SQLite file, mostly by writing rows
 * with plain SQL and reading what followed from them. Writes to WeightTable show up in the totals
 * of SessionTable, in the animal of the treatments and in the session tags; writes to
 * TreatmentTable show up in the dates of AnimalTable. Every test starts from a database of its own
 * with sessions 1 and 2 and animals 1 and 2, which the SQL texts refer to by number. Later tests
 * also run the set-up again, drop or replace single objects, read query plans and count commits.
 */
#include "database/database.h"
#include "database/sessionrecordversions.h"
#include "database/sqlitehandle.h"
#include "database/sqltransaction.h"

#include "database_testdb.h"

#include <QtTest>

#include <memory>

#include <sqlite3.h>

namespace {

// The session totals as "count,records,weighed,total,average,min,max".
QString totalsOf(int sessionId)
{
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT sessioncount, sessionweightidcount, sessionnonnullweightcount, "
                                   "sessiontotal, sessionaverage, sessionmin, sessionmax FROM SessionTable "
                                   "WHERE sessionid = %1")
                        .arg(sessionId))
        || !query.next())
        return QStringLiteral("<no session>");
    QStringList values;
    // Reading as double turns NULL into 0, so an expected "0" does not tell an empty minimum from
    // a stored zero. It also makes whole numbers print without decimals: 15 gives "15", 7.5 gives
    // "7.5".
    for (int i = 0; i < 7; ++i)
        values << QString::number(query.value(i).toDouble());
    return values.join(QLatin1Char(','));
}

// What SQLite's plan for the statement says, its steps joined by ';'.
QString triggersPlanOf(const QString& statement)
{
    QSqlQuery query;
    QString detail;
    if (!query.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + statement))
        return QStringLiteral("<not planned>");
    // Column 3 of EXPLAIN QUERY PLAN is the readable detail text; the columns before it are
    // numbers.
    while (query.next())
        detail += query.value(3).toString() + QLatin1Char(';');
    return detail;
}

// Compares the name with its exact case, although SQLite itself treats names of objects as
// case-insensitive.
int objectCount(const QString& type, const QString& name)
{
    return TestDb::value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = '%1' AND name = '%2'")
                             .arg(type, name))
        .toInt();
}

} // namespace

class TestTriggers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sessionTotals_data();
    void sessionTotals();
    void modifiedMark();
    void treatmentRaisesEarliestDates();
    void deletingLastTreatmentClearsDates();
    void movingRecordMovesTreatments();
    void statisticsTriggersCanBeDroppedAndRestored();
    void treatmentTriggersPauseWhileMarked();
    void setupTwiceKeepsOneCopy();
    void setupCommitsItsWritesTogether_data();
    void setupCommitsItsWritesTogether();
    void sessionIndexCoversWeight();
    void animalIndexLeavesOutRecordsWithoutAnimal_data();
    void animalIndexLeavesOutRecordsWithoutAnimal();
    void olderSessionIndexIsDropped_data();
    void olderSessionIndexIsDropped();
    void sessionRecordTags_data();
    void sessionRecordTags();

private:
    std::unique_ptr<TestDb> m_db;
    std::unique_ptr<QObject> m_parent;
};

// Runs the whole set-up before every data row too, so ids start from 1 again and nothing carries
// over between rows.
void TestTriggers::init()
{
    m_db = std::make_unique<TestDb>();
    QVERIFY(m_db->isOpen());
    m_parent = std::make_unique<QObject>();
    Database::Initialise(m_parent.get());
    // Session 1 is the one the start-up made current.
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO SessionTable (sessionid) VALUES (2)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO AnimalTable (animalid) VALUES (1), (2)")));
}

void TestTriggers::cleanup()
{
    // The parent given to Database::Initialise goes first, while the database under it is still
    // open. The reverse order would close the file beneath a live Database.
    m_parent.reset();
    m_db.reset();
}

// Each row is a list of statements to run in order and the totals that session 1 must show
// afterwards, in the order totalsOf joins them.
void TestTriggers::sessionTotals_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("session1");

    // No weightid is given, so SQLite numbers the records 1, 2, 3 in the order they are added. The
    // ids passed to update and remove rely on that.
    const QString insert = QStringLiteral("INSERT INTO WeightTable (sessionid, weight, groupcount) VALUES (1, %1, %2)");
    // The arguments are SQL text and not values, which lets "NULL" stand for a missing weight or
    // group count.
    const auto add = [&insert](const char* weight, const char* group = "NULL") {
        return insert.arg(QLatin1String(weight), QLatin1String(group));
    };
    const auto update = [](const char* assignments, int id) {
        return QStringLiteral("UPDATE WeightTable SET %1 WHERE weightid = %2").arg(QLatin1String(assignments)).arg(id);
    };
    const auto remove = [](int id) { return QStringLiteral("DELETE FROM WeightTable WHERE weightid = %1").arg(id); };

    QTest::newRow("empty session") << QStringList() << "0,0,0,0,0,0,0";
    // A group count is taken into account for a weighed record alone; without a weight the record
    // adds 1 to sessioncount, whatever its group says.
    QTest::newRow("record without weight counts 1 despite group 5") << QStringList{add("NULL", "5")}
                                                                      << "1,1,0,0,0,0,0";
    // The group size raises sessioncount to 5 but does not multiply the weight: total and average
    // both stay at 100, with one record and one weight.
    QTest::newRow("group of 5 with a weight") << QStringList{add("100", "5")} << "5,1,1,100,100,100,100";
    QTest::newRow("first weights set min and max") << QStringList{add("20"), add("10")} << "2,2,2,30,15,10,20";
    QTest::newRow("delete the only weighed record") << QStringList{add("10"), remove(1)} << "0,0,0,0,0,0,0";
    // Removing an extreme value cannot be undone by subtraction: the new minimum of 20 has to be
    // found among the remaining records.
    QTest::newRow("delete the minimum") << QStringList{add("10"), add("20"), add("30"), remove(1)}
                                        << "2,2,2,50,25,20,30";
    QTest::newRow("delete the maximum") << QStringList{add("10"), add("20"), add("30"), remove(3)}
                                        << "2,2,2,30,15,10,20";
    // A record remains but no weight does, so the average has nothing to divide by and the weight
    // figures go back to 0.
    QTest::newRow("delete the minimum, no weight left") << QStringList{add("10"), add("NULL"), remove(1)}
                                                        << "1,1,0,0,0,0,0";
    QTest::newRow("delete a record without weight") << QStringList{add("10"), add("NULL"), remove(2)}
                                                    << "1,1,1,10,10,10,10";
    // The record still counts in the first two figures; it leaves only those that depend on a
    // weight.
    QTest::newRow("update the only weight to NULL") << QStringList{add("10"), update("weight = NULL", 1)}
                                                    << "1,1,0,0,0,0,0";
    QTest::newRow("update NULL to a weight") << QStringList{add("NULL"), update("weight = 40", 1)}
                                             << "1,1,1,40,40,40,40";
    QTest::newRow("update the minimum upwards") << QStringList{add("10"), add("20"), update("weight = 30", 1)}
                                                << "2,2,2,50,25,20,30";
    // One update moves both ends: the record that was the maximum of 20 becomes the minimum of 5,
    // and the other record's 10 becomes the maximum. The total is 15 and the average 7.5.
    QTest::newRow("update the maximum downwards") << QStringList{add("10"), add("20"), update("weight = 5", 2)}
                                                  << "2,2,2,15,7.5,5,10";
    // The weight is unchanged, but sessioncount must follow the new group size, from 1 to 4.
    QTest::newRow("update the group count") << QStringList{add("10", "1"), update("groupcount = 4", 1)}
                                            << "4,1,1,10,10,10,10";
    QTest::newRow("update of another column leaves totals")
        << QStringList{add("10"), update("animalnotes = 'calm', userstamp = 'ann'", 1)} << "1,1,1,10,10,10,10";
    QTest::newRow("update to the same weight") << QStringList{add("10"), add("20"), update("weight = 10", 1)}
                                               << "2,2,2,30,15,10,20";
    // Neither adding nor deleting the 99 in session 2 may reach the totals of session 1.
    QTest::newRow("records of another session")
        << QStringList{add("10"), QStringLiteral("INSERT INTO WeightTable (sessionid, weight) VALUES (2, 99)"),
                       QStringLiteral("DELETE FROM WeightTable WHERE sessionid = 2")}
        << "1,1,1,10,10,10,10";
}

void TestTriggers::sessionTotals()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, session1);
    // Stops at the first statement that fails and prints its text, so a mistyped statement is not
    // mistaken for wrong totals.
    for (const QString& statement : statements)
        QVERIFY2(TestDb::exec(statement), qPrintable(statement));
    QCOMPARE(totalsOf(1), session1);
}

// Inserting a record leaves its mark as given. An update puts '*' where the mark is NULL or empty,
// and keeps a mark that is already there, such as 'x'.
void TestTriggers::modifiedMark()
{
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (weightid, sessionid, weight) VALUES (1, 1, 10)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (weightid, sessionid, modified) VALUES (2, 1, '')")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (weightid, sessionid, modified) VALUES (3, 1, 'x')")));
    QVERIFY(TestDb::value(QStringLiteral("SELECT modified FROM WeightTable WHERE weightid = 1")).isNull());
    // Has no WHERE on purpose: the three records, with NULL, '' and 'x' as their marks, go through
    // the same update.
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE WeightTable SET animalnotes = 'n'")));
    QCOMPARE(TestDb::column(QStringLiteral("SELECT modified FROM WeightTable ORDER BY weightid")),
             (QStringList{"*", "*", "x"}));
}

// Despite the column names, the animal keeps the latest date of its treatments. A new treatment
// can raise a date but not lower it, and one without a date leaves the stored date alone.
void TestTriggers::treatmentRaisesEarliestDates()
{
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (weightid, sessionid, animalid) VALUES (1, 1, 1)")));
    const QString treat = QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid, "
                                         "domesticslaughterwithholdingdate, exportslaughterwithholdingdate) "
                                         "VALUES (1, 1, 1, %1, %2)");
    // In SQL, joining NULL to a text gives NULL, so each date is replaced by the word 'null'
    // before the two are joined.
    const QString dates = QStringLiteral("SELECT ifnull(earliestdomesticslaughterdate, 'null') || ',' || "
                                         "ifnull(earliestexportslaughterdate, 'null') FROM AnimalTable "
                                         "WHERE animalid = 1");
    QVERIFY(TestDb::exec(treat.arg(QStringLiteral("2000"), QStringLiteral("NULL"))));
    QCOMPARE(TestDb::value(dates).toString(), QStringLiteral("2000,null"));
    // Each date is compared on its own: domestic 1000 loses to the stored 2000, while export 5000
    // fills the empty column.
    QVERIFY(TestDb::exec(treat.arg(QStringLiteral("1000"), QStringLiteral("5000"))));
    QCOMPARE(TestDb::value(dates).toString(), QStringLiteral("2000,5000"));
    QVERIFY(TestDb::exec(treat.arg(QStringLiteral("3000"), QStringLiteral("NULL"))));
    QCOMPARE(TestDb::value(dates).toString(), QStringLiteral("3000,5000"));
}

void TestTriggers::deletingLastTreatmentClearsDates()
{
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (weightid, sessionid, animalid) VALUES (1, 1, 1)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO TreatmentTable (treatmentid, sessionid, animalid, weightid, "
                                        "domesticslaughterwithholdingdate) VALUES (1, 1, 1, 1, 4000), "
                                        "(2, 1, 1, 1, 2000)")));
    // Takes away the treatment that set the date of 4000, so the animal has to fall back to the
    // 2000 of the one that is left.
    QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM TreatmentTable WHERE treatmentid = 1")));
    QCOMPARE(TestDb::value(QStringLiteral("SELECT earliestdomesticslaughterdate FROM AnimalTable WHERE animalid = 1"))
                 .toInt(),
             2000);
    QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM TreatmentTable")));
    QVERIFY(TestDb::value(QStringLiteral("SELECT earliestdomesticslaughterdate FROM AnimalTable WHERE animalid = 1"))
                .isNull());
}

// The test writes to WeightTable alone. The treatment of the moved record follows to the new
// animal, and the dates of both animals are then worked out again.
void TestTriggers::movingRecordMovesTreatments()
{
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (weightid, sessionid, animalid) VALUES (1, 1, 1), "
                                        "(2, 1, 1)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid, "
                                        "domesticslaughterwithholdingdate, exportslaughterwithholdingdate) VALUES "
                                        "(1, 1, 1, 9000, 9500), (1, 1, 2, 3000, NULL)")));
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE WeightTable SET animalid = 2 WHERE weightid = 1")));
    QCOMPARE(TestDb::column(QStringLiteral("SELECT animalid FROM TreatmentTable ORDER BY weightid")),
             (QStringList{"2", "1"}));
    // Animal 1 keeps the treatment of record 2, so its dates drop from 9000 and 9500 to 3000 and
    // none. Animal 2 had no dates and takes over 9000 and 9500.
    QCOMPARE(TestDb::column(QStringLiteral("SELECT ifnull(earliestdomesticslaughterdate, 'null') || ',' || "
                                           "ifnull(earliestexportslaughterdate, 'null') FROM AnimalTable "
                                           "ORDER BY animalid")),
             (QStringList{"3000,null", "9000,9500"}));
}

// Restoring the triggers does not recompute anything. The weight of 10 written while they were
// gone stays out of the totals for good, and the weight of 20 added later is counted as if it were
// the first.
void TestTriggers::statisticsTriggersCanBeDroppedAndRestored()
{
    QVERIFY(Database::dropDbTriggersOnWeightTable_weightField());
    QCOMPARE(objectCount(QStringLiteral("trigger"), QStringLiteral("weightinsertstattrigger")), 0);
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (sessionid, weight) VALUES (1, 10)")));
    QCOMPARE(totalsOf(1), QStringLiteral("0,0,0,0,0,0,0"));
    QVERIFY(Database::createDbTriggersOnWeightTable_weightField());
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (sessionid, weight) VALUES (1, 20)")));
    QCOMPARE(totalsOf(1), QStringLiteral("1,1,1,20,20,20,20"));
}

// A row in TreatmentTriggerPause holds back the triggers that move treatments and recompute dates,
// without dropping them. What is skipped meanwhile is not made up for once the row is gone.
void TestTriggers::treatmentTriggersPauseWhileMarked()
{
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (weightid, sessionid, animalid) VALUES (1, 1, 1), "
                                        "(2, 1, 1)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO TreatmentTable (treatmentid, sessionid, animalid, weightid, "
                                        "domesticslaughterwithholdingdate) VALUES (1, 1, 1, 1, 4000), "
                                        "(2, 1, 1, 2, 2000)")));
    const QString treatmentAnimals = QStringLiteral("SELECT ifnull(animalid, 'null') FROM TreatmentTable ORDER BY "
                                                    "treatmentid");
    const QString dates = QStringLiteral("SELECT ifnull(earliestdomesticslaughterdate, 'null') FROM AnimalTable "
                                         "ORDER BY animalid");
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO TreatmentTriggerPause (paused) VALUES (1)")));
    // Unpaused, this would change the animal of treatment 2 as well; here the treatment stays with
    // animal 1.
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE WeightTable SET animalid = NULL WHERE weightid = 2")));
    QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM TreatmentTable WHERE treatmentid = 1")));
    QCOMPARE(TestDb::column(treatmentAnimals), (QStringList{"1"}));
    // Animal 1 still shows 4000 although the treatment that gave this date has just been deleted.
    QCOMPARE(TestDb::column(dates), (QStringList{"4000", "null"}));
    // Without the mark both run again.
    QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM TreatmentTriggerPause")));
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE WeightTable SET animalid = 2 WHERE weightid = 2")));
    QCOMPARE(TestDb::column(treatmentAnimals), (QStringList{"2"}));
    // The move gives animal 2 its date of 2000. The 4000 of animal 1 is left over from the paused
    // delete and is not corrected by this update.
    QCOMPARE(TestDb::column(dates), (QStringList{"4000", "2000"}));
    // A mark in the file, written elsewhere, goes at the next start.
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO TreatmentTriggerPause (paused) VALUES (1)")));
    Database::m_instance->setup();
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM TreatmentTriggerPause")).toInt(), 0);
}

// Names every trigger and index the set-up leaves behind, so one that is added, renamed or removed
// has to be changed here too. The order is by byte value, with capitals before small letters:
// "WeightTableModifiedTrigger" comes first, and "weightUpdateTreatmentTrigger" comes before
// "weightdeletestattrigger".
void TestTriggers::setupTwiceKeepsOneCopy()
{
    Database::m_instance->setup();
    QCOMPARE(TestDb::column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name")),
             (QStringList{"WeightTableModifiedTrigger", "animaltable_slaughterdates_DELETE",
                          "animaltable_slaughterdates_INSERT", "animaltable_slaughterdates_UPDATE",
                          "recordversion_delete", "recordversion_insert", "recordversion_update",
                          "sessionrecordversion_delete", "sessionrecordversion_insert",
                          "weightUpdateTreatmentTrigger", "weightdeletestattrigger", "weightinsertstattrigger",
                          "weightupdatestattrigger"}));
    // The excluded names are the indexes SQLite makes by itself for keys and unique columns.
    QCOMPARE(TestDb::column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE "
                                           "'sqlite_%' ORDER BY name")),
             (QStringList{"TrtAnimalidIdx", "TrtSessionIdx", "TrtWeightIdx", "animalidIdx", "eidIdx",
                          "layoutSessionKeyIdx", "sessionKeysIdx", "sessionRecordsIdx", "vidIdx"}));
}

// Each commit syncs the journal and the file: the indexes and triggers made
// at every start go in one commit, the start-up checks in another.
void TestTriggers::setupCommitsItsWritesTogether_data()
{
    QTest::addColumn<bool>("freshFile");
    // An upper limit and not an exact count, so a set-up that needs fewer commits passes as well.
    QTest::addColumn<int>("mostCommits");
    // On a fresh file the schema's own commits come on top (19 commits in
    // all when each index and trigger was one).
    QTest::newRow("fresh file") << true << 6;
    QTest::newRow("later start") << false << 2;
}

void TestTriggers::setupCommitsItsWritesTogether()
{
    QFETCH(bool, freshFile);
    QFETCH(int, mostCommits);
    // init has already set up its database, so this case swaps it for a new one on which no set-up
    // has run. The old parent goes before the old database, as in cleanup.
    if (freshFile) {
        m_parent.reset();
        m_db.reset();
        m_db = std::make_unique<TestDb>();
        QVERIFY(m_db->isOpen());
        m_parent = std::make_unique<QObject>();
    }
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    QVERIFY(handle);
    int commits = 0;
    // The callback holds a reference to the local counter, so it must be taken off again before
    // this function returns.
    SqlTransaction::observeCommits([&commits] { ++commits; });
    bool usable = false;
    if (freshFile)
        Database::Initialise(m_parent.get(), &usable);
    else
        usable = Database::m_instance->setup();
    // Comes before the checks below because a failing QVERIFY returns at once. The callback would
    // then outlive the counter it refers to.
    SqlTransaction::observeCommits({});
    QVERIFY(usable);
    QVERIFY2(commits <= mostCommits, qPrintable(QStringLiteral("%1 commits").arg(commits)));
    // A low count would also come from a set-up that did nothing, so one of its triggers must be
    // there, exactly once.
    QCOMPARE(objectCount(QStringLiteral("trigger"), QStringLiteral("WeightTableModifiedTrigger")), 1);
}

// The word COVERING in the plan means that SQLite answers from the index alone, without reading
// the records. That needs the weight to be in the index next to the session, so taking it out or
// changing the column order fails here.
void TestTriggers::sessionIndexCoversWeight()
{
    const QString detail = triggersPlanOf(QStringLiteral("SELECT min(weight) FROM WeightTable WHERE sessionid = 1"));
    QVERIFY2(detail.contains(QLatin1String("COVERING INDEX sessionRecordsIdx (sessionid=?)")), qPrintable(detail));
}

// The index must end up the same whether the set-up made it on a new file or found an older one in
// its place.
void TestTriggers::animalIndexLeavesOutRecordsWithoutAnimal_data()
{
    QTest::addColumn<QString>("olderName"); // an older file's index with every record: its name
    QTest::newRow("made at the start") << QString();
    QTest::newRow("an older file's, with every record") << "animalidIdx";
    // SQLite's names know no case; a PC's tool may write one.
    QTest::newRow("an older file's, named in another case") << "AnimalIdIdx";
}

// A record that loses its animal takes its entry out of the animal index and
// writes none there; the index still serves an animal's look-ups, and a start
// that finds it so does not make it again.
void TestTriggers::animalIndexLeavesOutRecordsWithoutAnimal()
{
    QFETCH(QString, olderName);
    // Puts an index without any filter where the current one was, as in an older file, and then
    // lets the set-up code replace it. With an empty name the index made by init is tested as it
    // is.
    if (!olderName.isEmpty()) {
        QVERIFY(TestDb::exec(QStringLiteral("DROP INDEX animalidIdx")));
        QVERIFY(TestDb::exec(QStringLiteral("CREATE INDEX %1 on WeightTable(animalid, sessionid)").arg(olderName)));
        Database::createDbIndexOnWeightTable();
    }
    // Two records each for animal 1, for animal 2 and for no animal. The update below takes the
    // animal from the first pair, so two of the six are left with one.
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (animalid, sessionid, weight) VALUES (1, 1, 300), "
                                        "(1, 2, 310), (2, 1, 400), (2, 2, 410), (NULL, 1, 500), (NULL, 2, 510)")));
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE WeightTable SET animalid = NULL WHERE animalid = 1")));
    // The entries of the index, counted over its pages.
    QCOMPARE(TestDb::value(QStringLiteral("SELECT sum(ncell) FROM dbstat WHERE name = 'animalidIdx'")).toInt(),
             TestDb::value(QStringLiteral("SELECT count(*) FROM WeightTable WHERE animalid IS NOT NULL")).toInt());
    // Fixes the number itself, since the comparison above would also hold if both sides were 0.
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM WeightTable WHERE animalid IS NOT NULL")).toInt(), 2);
    // Asking for animalid = 2 rules out NULL, which is what allows SQLite to use an index that
    // lacks the records without an animal.
    const QString detail = triggersPlanOf(QStringLiteral("SELECT weightid FROM WeightTable WHERE animalid = 2 AND sessionid = 1"));
    QVERIFY2(detail.contains(QLatin1String("INDEX animalidIdx (animalid=? AND sessionid=?)")), qPrintable(detail));
    // SQLite raises schema_version whenever the schema changes. An equal value after the second
    // call shows that no index was dropped and made again, which equal index names would not show.
    const int schemaVersion = TestDb::value(QStringLiteral("PRAGMA schema_version")).toInt();
    Database::createDbIndexOnWeightTable();
    QCOMPARE(TestDb::value(QStringLiteral("PRAGMA schema_version")).toInt(), schemaVersion);
}

// The older index is recognised by its name, so it has to go whichever of these columns it holds.
void TestTriggers::olderSessionIndexIsDropped_data()
{
    QTest::addColumn<QString>("columns");
    QTest::newRow("session") << "sessionid";
    QTest::newRow("session and weight") << "sessionid, weight";
}

// The list index serves its look-ups; its pages go to the indexes made after.
void TestTriggers::olderSessionIndexIsDropped()
{
    QFETCH(QString, columns);
    QVERIFY(TestDb::exec(QStringLiteral("CREATE INDEX sessionidIdx on WeightTable(%1)").arg(columns)));
    Database::createDbIndexOnWeightTable();
    QCOMPARE(objectCount(QStringLiteral("index"), QStringLiteral("sessionidIdx")), 0);
}

void TestTriggers::sessionRecordTags_data()
{
    QTest::addColumn<QStringList>("statements"); // "setup": the start-up set-up again
    QTest::addColumn<QString>("changed");        // the sessions whose tag changed

    QTest::newRow("record added") << QStringList{"INSERT INTO WeightTable (sessionid, weight) VALUES (1, 20)"} << "1";
    QTest::newRow("record of the other session added")
        << QStringList{"INSERT INTO WeightTable (sessionid, weight) VALUES (2, 20)"} << "2";
    // Record 1 is the one the test adds to session 1 before it reads the first tags.
    QTest::newRow("weight changed") << QStringList{"UPDATE WeightTable SET weight = 11 WHERE weightid = 1"} << "1";
    QTest::newRow("note changed") << QStringList{"UPDATE WeightTable SET animalnotes = 'n' WHERE weightid = 1"}
                                  << "1";
    // The values the unit works out from the weights are not the record's
    // own: a client's document never sets them.
    QTest::newRow("gains worked out")
        << QStringList{"UPDATE WeightTable SET weightgain = 3, gaindays = 10, previousweight = 7 WHERE weightid = 1"}
        << "";
    QTest::newRow("record deleted") << QStringList{"DELETE FROM WeightTable WHERE weightid = 1"} << "1";
    // A move concerns two sessions: the one that loses the record and the one that gains it.
    QTest::newRow("record moved") << QStringList{"UPDATE WeightTable SET sessionid = 2 WHERE weightid = 1"} << "1,2";
    // The session has no records, so its own deletion has to change the tag.
    QTest::newRow("empty session deleted") << QStringList{"DELETE FROM SessionTable WHERE sessionid = 2"} << "2";
    // ROLLBACK TO undoes the insert but leaves the savepoint open; RELEASE then closes it. The tag
    // must return to its former value, so the change has to be part of the same transaction as the
    // write.
    QTest::newRow("write rolled back")
        << QStringList{"SAVEPOINT tag", "INSERT INTO WeightTable (sessionid, weight) VALUES (1, 20)",
                       "ROLLBACK TO tag", "RELEASE tag"}
        << "";
    QTest::newRow("set up again") << QStringList{"setup"} << "";
    // There is no session whose tag could change, and the insert must still succeed.
    QTest::newRow("record without session") << QStringList{"INSERT INTO WeightTable (weight) VALUES (5)"} << "";
}

// Each session's tag changes with every write of one of its records and
// with nothing else; a write undone takes its change back.
void TestTriggers::sessionRecordTags()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, changed);
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (weightid, sessionid, weight) VALUES (1, 1, 10)")));
    // Taken after the first record is in, so that insert does not count as a change. Session n is
    // kept at index n - 1.
    const QByteArray before[2] = {SessionRecordVersions::entityTag(1), SessionRecordVersions::entityTag(2)};
    // The two sessions must have tags that differ from each other and are not empty; otherwise the
    // comparisons below would prove little.
    QVERIFY(!before[0].isEmpty() && !before[1].isEmpty() && before[0] != before[1]);
    for (const QString& statement : statements) {
        // "setup" is a marker of this test and not SQL, so it must be caught before the text
        // reaches the database.
        if (statement == QLatin1String("setup"))
            QVERIFY(Database::m_instance->setup());
        else
            QVERIFY2(TestDb::exec(statement), qPrintable(statement));
    }
    QStringList seen;
    for (int session = 1; session <= 2; ++session) {
        // Both sessions are compared every time, so a row fails when the wrong session changes as
        // well as when the right one does not.
        if (SessionRecordVersions::entityTag(session) != before[session - 1])
            seen << QString::number(session);
    }
    QCOMPARE(seen.join(QLatin1Char(',')), changed);
}

QTEST_GUILESS_MAIN(TestTriggers)
#include "tst_triggers.moc"
