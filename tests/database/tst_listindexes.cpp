#include "database/database.h"

#include "database_testdb.h"

#include <QtTest>

#include <memory>

namespace {

const QString kListIndex = QStringLiteral("sessionRecordsIdx");

QString listIndexDefinition()
{
    return TestDb::value(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = '%1'")
                             .arg(kListIndex))
        .toString();
}

// The plan's steps, one per line.
QString planOf(const QString& statement)
{
    QSqlQuery query;
    if (!query.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + statement))
        return QStringLiteral("<failed: %1>").arg(query.lastError().text());
    QStringList steps;
    while (query.next())
        steps << query.value(3).toString();
    return steps.join(QLatin1Char('\n'));
}

} // namespace

// The index of the session lists and statistics and the page cache that the
// database set-up gives every database, new or upgraded.
class TestListIndexes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setupMakesTheIndex();
    void setupMakesTheIndexForAnExistingDatabase();
    void recreatedTablesGetTheIndex();
    void sessionReadsStayInTheIndex_data();
    void sessionReadsStayInTheIndex();
    void unorderedSessionReadsKeepTheWeightOrder();
    void pageCacheIsSized();

private:
    std::unique_ptr<TestDb> m_db;
    std::unique_ptr<QObject> m_parent;
};

void TestListIndexes::init()
{
    m_db = std::make_unique<TestDb>();
    QVERIFY(m_db->isOpen());
    m_parent = std::make_unique<QObject>();
    Database::Initialise(m_parent.get());
    QVERIFY(Database::m_instance);
}

void TestListIndexes::cleanup()
{
    m_parent.reset();
    m_db.reset();
}

void TestListIndexes::setupMakesTheIndex()
{
    QCOMPARE(listIndexDefinition(),
             QStringLiteral("CREATE INDEX sessionRecordsIdx ON WeightTable(sessionid, weight, animalid, draftdirection)"));
}

void TestListIndexes::setupMakesTheIndexForAnExistingDatabase()
{
    // A database of an earlier program: records, but no such index.
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO AnimalTable (animalid, eid) VALUES (1, 'A1'), (2, 'A2')")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (sessionid, animalid, weight) VALUES (1, 1, 300), "
                                        "(1, 2, 280)")));
    QVERIFY(TestDb::exec(QStringLiteral("DROP INDEX %1").arg(kListIndex)));
    QVERIFY(listIndexDefinition().isEmpty());

    QVERIFY(Database::m_instance->setup());
    QVERIFY(!listIndexDefinition().isEmpty());
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM WeightTable INDEXED BY %1 WHERE sessionid = 1")
                               .arg(kListIndex))
                 .toInt(),
             2);
    // A second start leaves the one index as it is.
    QVERIFY(Database::m_instance->setup());
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = '%1'").arg(kListIndex))
                 .toInt(),
             1);
}

void TestListIndexes::recreatedTablesGetTheIndex()
{
    QVERIFY(Database::recreateSessionAndWeightTables());
    QVERIFY(!listIndexDefinition().isEmpty());
}

void TestListIndexes::sessionReadsStayInTheIndex_data()
{
    QTest::addColumn<QString>("statement");

    QTest::newRow("draft counts") << QStringLiteral(
        "SELECT draftdirection, count(draftdirection) FROM WeightTable WHERE sessionid = 1 AND draftdirection IS NOT "
        "NULL GROUP BY draftdirection");
    QTest::newRow("statistics of an animal column") << QStringLiteral(
        "SELECT count(AnimalTable.dob), total(AnimalTable.dob) FROM WeightTable JOIN AnimalTable ON "
        "WeightTable.animalid = AnimalTable.animalid WHERE WeightTable.sessionid = 1 AND AnimalTable.dob > 0");
    QTest::newRow("session table sorted by an animal column") << QStringLiteral(
        "SELECT WeightTable.weightid FROM WeightTable LEFT OUTER JOIN AnimalTable ON WeightTable.animalid = "
        "AnimalTable.animalid WHERE WeightTable.sessionid = 1 ORDER BY AnimalTable.eid IS NULL, AnimalTable.eid "
        "COLLATE ALPHA_NUMERIC_MIXED_NO_CASE_UTF8, WeightTable.weightid");
    QTest::newRow("weight grouped by an animal column") << QStringLiteral(
        "SELECT AnimalTable.breed, count(*), avg(WeightTable.weight), min(WeightTable.weight) FROM WeightTable LEFT "
        "JOIN AnimalTable ON AnimalTable.animalid = WeightTable.animalid WHERE WeightTable.sessionid = 1 GROUP BY "
        "AnimalTable.breed");
}

// Each reads the session's records from an index alone: no look-up of the
// record row for each of a large session's records.
void TestListIndexes::sessionReadsStayInTheIndex()
{
    QFETCH(QString, statement);
    const QString plan = planOf(statement);
    QVERIFY2(plan.contains(QLatin1String("SEARCH WeightTable USING COVERING INDEX")), qPrintable(plan));
}

// A statement without an order meets the records by weight, as it did when
// the session-id index alone served it.
void TestListIndexes::unorderedSessionReadsKeepTheWeightOrder()
{
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO AnimalTable (animalid) VALUES (1), (2), (3)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (sessionid, animalid, weight, draftdirection) VALUES "
                                        "(1, 3, 250, 'B'), (1, 1, 310, 'A'), (1, 2, 120, 'C'), (1, 1, 250, 'A')")));
    QSqlQuery query;
    // The session totals' recount reads so: sums in the same order of
    // weights come out the same to the last bit.
    QVERIFY(query.exec(QStringLiteral("SELECT weight, groupcount FROM WeightTable WHERE sessionid = 1")));
    QStringList weights;
    while (query.next())
        weights << query.value(0).toString();
    QCOMPARE(weights, QStringList({"120", "250", "250", "310"}));
}

void TestListIndexes::pageCacheIsSized()
{
    // Negative: KiB.
    QCOMPARE(TestDb::value(QStringLiteral("PRAGMA cache_size")).toInt(), -8192);
}

QTEST_GUILESS_MAIN(TestListIndexes)
#include "tst_listindexes.moc"
