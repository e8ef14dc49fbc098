#include "database/database.h"

#include "database_testdb.h"

#include <QFileInfo>
#include <QtTest>

#include <memory>

namespace {

const QString kListIndex = QStringLiteral("sessionRecordsIdx");
const QString kKeysIndex = QStringLiteral("sessionKeysIdx");

QString indexDefinition(const QString& name)
{
    return TestDb::value(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"), {name})
        .toString();
}

// The plan's steps, one per line.
QString planOf(const QString& statement, const QVariantList& values = {})
{
    QSqlQuery query;
    query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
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

    void setupMakesTheIndexes_data();
    void setupMakesTheIndexes();
    void setupMakesTheIndexForAnExistingDatabase_data();
    void setupMakesTheIndexForAnExistingDatabase();
    void recreatedTablesGetTheIndexes();
    void upgradeKeepsTheFileSize();
    void sessionReadsStayInTheIndex_data();
    void sessionReadsStayInTheIndex();
    void unorderedSessionReadsKeepTheWeightOrder();
    void sessionKeysAreReadInOrder_data();
    void sessionKeysAreReadInOrder();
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

void TestListIndexes::setupMakesTheIndexes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("definition");
    QTest::newRow("records") << kListIndex
                             << "CREATE INDEX sessionRecordsIdx ON WeightTable(sessionid, weight, animalid, "
                                "draftdirection)";
    QTest::newRow("keys") << kKeysIndex
                          << "CREATE INDEX sessionKeysIdx ON WeightTable(CAST(sessionid AS INTEGER))";
}

void TestListIndexes::setupMakesTheIndexes()
{
    QFETCH(QString, name);
    QFETCH(QString, definition);
    QCOMPARE(indexDefinition(name), definition);
}

void TestListIndexes::setupMakesTheIndexForAnExistingDatabase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("read");
    QTest::newRow("records") << kListIndex << "sessionid = 1";
    QTest::newRow("keys") << kKeysIndex << Database::sessionKeyOrderExpression() + " = 1";
}

void TestListIndexes::setupMakesTheIndexForAnExistingDatabase()
{
    QFETCH(QString, name);
    QFETCH(QString, read);
    // A database of an earlier program: records, but no such index.
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO AnimalTable (animalid, eid) VALUES (1, 'A1'), (2, 'A2')")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (sessionid, animalid, weight) VALUES (1, 1, 300), "
                                        "(1, 2, 280)")));
    QVERIFY(TestDb::exec(QStringLiteral("DROP INDEX %1").arg(name)));
    QVERIFY(indexDefinition(name).isEmpty());

    QVERIFY(Database::m_instance->setup());
    QVERIFY(!indexDefinition(name).isEmpty());
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM WeightTable INDEXED BY %1 WHERE %2").arg(name, read))
                 .toInt(),
             2);
    // A second start leaves the one index as it is.
    QVERIFY(Database::m_instance->setup());
    QCOMPARE(TestDb::value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = ?"), {name}).toInt(), 1);
}

void TestListIndexes::recreatedTablesGetTheIndexes()
{
    QVERIFY(Database::recreateSessionAndWeightTables());
    QVERIFY(!indexDefinition(kListIndex).isEmpty());
    QVERIFY(!indexDefinition(kKeysIndex).isEmpty());
}

// The file's size bounds the records it may take: the indexes that an
// earlier program's database gets take the pages of the one it loses.
void TestListIndexes::upgradeKeepsTheFileSize()
{
    QVERIFY(TestDb::exec(QStringLiteral("INSERT OR IGNORE INTO SessionTable (sessionid, sessionname) VALUES (2, 'S2')")));
    QVERIFY(TestDb::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 19999) "
                                        "INSERT INTO WeightTable (sessionid, weight) SELECT 1 + i % 2, 200 + i % 300 "
                                        "FROM n")));
    // The earlier program's indexes, and no free page left in the file.
    QVERIFY(TestDb::exec(QStringLiteral("DROP INDEX %1").arg(kKeysIndex)));
    QVERIFY(TestDb::exec(QStringLiteral("CREATE INDEX sessionidIdx on WeightTable(sessionid, weight)")));
    QVERIFY(TestDb::exec(QStringLiteral("VACUUM")));
    const QString file = QSqlDatabase::database().databaseName();
    const qint64 before = QFileInfo(file).size();

    QVERIFY(Database::m_instance->setup());
    QVERIFY(!indexDefinition(kKeysIndex).isEmpty());
    QVERIFY(indexDefinition(QStringLiteral("sessionidIdx")).isEmpty());
    QVERIFY2(QFileInfo(file).size() <= before,
             qPrintable(QStringLiteral("%1 bytes before, %2 after").arg(before).arg(QFileInfo(file).size())));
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

void TestListIndexes::sessionKeysAreReadInOrder_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("keys");
    const QString session = Database::sessionKeyOrderExpression();
    // The session id bound as text: it compares as an integer, as the
    // column does.
    const QVariant one = QStringLiteral("1");
    QTest::newRow("a page, newest first")
        << QStringLiteral("SELECT WeightTable.weightid FROM WeightTable WHERE WeightTable.weightid < ? AND "
                          "WeightTable.weightid >= ? AND %1 = ? ORDER BY WeightTable.weightid DESC LIMIT ?")
               .arg(session)
        << QVariantList{100, 0, one, 2} << QStringList{"4", "3"};
    QTest::newRow("a page, oldest first")
        << QStringLiteral("SELECT WeightTable.weightid FROM WeightTable WHERE WeightTable.weightid > ? AND "
                          "WeightTable.weightid <= ? AND %1 = ? ORDER BY WeightTable.weightid LIMIT ?")
               .arg(session)
        << QVariantList{0, 100, one, 2} << QStringList{"1", "3"};
    QTest::newRow("the next key") << QStringLiteral("SELECT max(WeightTable.weightid) FROM WeightTable WHERE "
                                                    "WeightTable.weightid < ? AND %1 = ?")
                                         .arg(session)
                                  << QVariantList{4, one} << QStringList{"3"};
}

// A session's keys from one key on come from the keys' index in their order:
// no sort, and no pass over the session's other entries.
void TestListIndexes::sessionKeysAreReadInOrder()
{
    QFETCH(QString, statement);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, keys);
    const QString plan = planOf(statement, values);
    QVERIFY2(plan.contains(QLatin1String("USING INDEX sessionKeysIdx")), qPrintable(plan));
    QVERIFY2(!plan.contains(QLatin1String("B-TREE")), qPrintable(plan));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT OR IGNORE INTO SessionTable (sessionid, sessionname) VALUES (1, 'S1'), "
                                        "(2, 'S2')")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO WeightTable (sessionid, weight) VALUES (1, 300), (2, 310), "
                                        "(1, 290), (1, 280)")));
    QCOMPARE(TestDb::column(statement, values), keys);
}

void TestListIndexes::pageCacheIsSized()
{
    // Negative: KiB.
    QCOMPARE(TestDb::value(QStringLiteral("PRAGMA cache_size")).toInt(), -8192);
}

QTEST_GUILESS_MAIN(TestListIndexes)
#include "tst_listindexes.moc"
