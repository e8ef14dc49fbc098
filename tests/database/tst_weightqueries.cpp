// QUORVEL_TEST_TIMEZONES
#include "database/animaltablemodel.h"
#include "database/recorddate.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"

#include "tables_fixture.h"

#include <QtTest>

#include <memory>

namespace {
using F = IFieldAttributeTable;

const QString kWeights = Database::kWeightTableName;

// Fields from three tables, so that the joined queries have a column of the record, of its animal
// and of its session to fetch.
QList<FieldRow> queryFields()
{
    return {
        {QStringLiteral("weight"), kWeights, F::kNumericFieldType},
        {QStringLiteral("datestamp"), kWeights, F::kDateFieldType},
        {QStringLiteral("timestamp"), kWeights, F::kTimeFieldType},
        {QStringLiteral("eid"), Database::kAnimalTableName, F::kGeneralFieldType, true},
        {QStringLiteral("breed"), Database::kAnimalTableName},
        {QStringLiteral("sessionname"), Database::kSessionTableName},
    };
}

// Goes through localMidnight instead of a fixed number, so a test that names a day holds in
// whatever time zone it runs.
qint64 dayStart(int year, int month, int day)
{
    return recorddate::localMidnight(QDate(year, month, day));
}

// One record written as stored: a null weight is left NULL.
qint64 insertRecord(qint64 sessionId, qint64 animalId, const QVariant& weight, qint64 datestamp = 0,
                    const QString& time = QStringLiteral("08:00:00"))
{
    // Writes with plain SQL instead of the model under test. Returns the new key, or -1 if the
    // insert fails, which is why callers that depend on the record check for a value above 0.
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO WeightTable (sessionid, animalid, weight, datestamp, timestamp) "
                                 "VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(sessionId);
    // A negative animalId stands for a record without an animal and is stored as NULL, not as -1.
    query.addBindValue(animalId < 0 ? QVariant(QVariant::LongLong) : QVariant(animalId));
    query.addBindValue(weight);
    query.addBindValue(datestamp);
    query.addBindValue(time);
    if (!query.exec())
        return -1;
    return query.lastInsertId().toLongLong();
}

// Query rows as "a|b" texts, sorted, for results without a fixed order.
QStringList texts(const QList<QList<QVariant>>& rows)
{
    // The lines keep the order of the rows. A test whose query promises no order sorts the result
    // itself before comparing.
    QStringList lines;
    for (const QList<QVariant>& row : rows) {
        QStringList cells;
        for (const QVariant& cell : row)
            cells << (cell.isNull() ? QStringLiteral("null") : cell.toString());
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}
} // namespace

// Tests the weight table's queries against a database built anew for every test function and data
// row. init adds sessions 1 and 2 and animals 10 and 11, and each test then writes the records it
// needs, mostly with a few of another session or animal that the query must leave out.
class TestWeightQueries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void binsCountWeightsFromTheirLowerEdge_data();
    void binsCountWeightsFromTheirLowerEdge();
    void minimumAndMaximumAboveZero_data();
    void minimumAndMaximumAboveZero();
    void countsRefuseWithoutSql_data();
    void countsRefuseWithoutSql();
    void countsValues();
    void datesComeBackAsLocalDates();
    void latestRecordOfAnimalInSession();
    void joinsSessionAndAnimalColumns();
    void latestAndFirstWeighings();
    void firstAndLatestOfOneDay_data();
    void firstAndLatestOfOneDay();
    void idPairsAndJoinedConditions();

private:
    std::unique_ptr<TablesFixture> m_fixture;
    // Made by Initialise in init and deleted by hand in cleanup; the fixture does not own it.
    WeightTableModel* m_table = nullptr;
};

void TestWeightQueries::init()
{
    // The fixture comes first because the three table models are handed its field manager,
    // features and publishers.
    m_fixture = std::make_unique<TablesFixture>(queryFields());
    QVERIFY(m_fixture->isOpen());
    AnimalTableModel::Initialise(nullptr, m_fixture->fieldManager(), m_fixture->fat(), m_fixture->animalPublisher(),
                                 &m_fixture->features);
    SessionTableModel::Initialise(m_fixture->fieldManager(), &m_fixture->features, nullptr);
    m_table = WeightTableModel::Initialise(nullptr, m_fixture->fieldManager(), m_fixture->fat(),
                                           m_fixture->weightPublisher(), nullptr, &m_fixture->features);
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO SessionTable (sessionid, sessionname) VALUES (1, 'Spring'), "
                                        "(2, 'Autumn')")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO AnimalTable (animalid, eid, breed) VALUES (10, 'E10', 'Angus'), "
                                        "(11, 'E11', 'Hereford')")));
}

void TestWeightQueries::cleanup()
{
    // The models go before the fixture whose objects they were given; resetting the fixture first
    // would leave them with dangling pointers while they are destroyed.
    delete m_table;
    m_table = nullptr;
    delete SessionTableModel::_instance;
    delete AnimalTableModel::m_instance;
    m_fixture.reset();
}

void TestWeightQueries::binsCountWeightsFromTheirLowerEdge_data()
{
    QTest::addColumn<QList<double>>("weights");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("bins"); // "bin|count", sorted

    // With start 300 and width 10, 300 and 309.9999 fall in bin 0 and 310 opens bin 1. The weight
    // 0 is not counted at all; otherwise it would show up as bin -30.
    QTest::newRow("edges of the bins") << QList<double>{300, 309.9999, 310, 0} << 300.0 << 10.0
                                       << QStringList{"0|2", "1|1"};
    // The quotient is cut towards zero, not rounded down: (295 - 300) / 10 = -0.5 gives bin 0, and
    // 289 in the next row gives -1.1 and so bin -1. Bin 0 therefore also takes weights less than
    // one width below start.
    QTest::newRow("just below start is bin 0") << QList<double>{295} << 300.0 << 10.0 << QStringList{"0|1"};
    QTest::newRow("a width below start") << QList<double>{289} << 300.0 << 10.0 << QStringList{"-1|1"};
    // 0.3 - 0.1 over 0.1 is a hair below 2 in binary; the slack keeps it in 2.
    QTest::newRow("edge under rounding") << QList<double>{0.3} << 0.1 << 0.1 << QStringList{"2|1"};
    // A width of zero or less must give an empty result, since no bin can be computed from it.
    QTest::newRow("zero width") << QList<double>{300} << 300.0 << 0.0 << QStringList{};
    QTest::newRow("negative width") << QList<double>{300} << 300.0 << -10.0 << QStringList{};
}

void TestWeightQueries::binsCountWeightsFromTheirLowerEdge()
{
    QFETCH(QList<double>, weights);
    QFETCH(double, start);
    QFETCH(double, width);
    QFETCH(QStringList, bins);
    for (double weight : weights)
        QVERIFY(insertRecord(1, 10, weight) > 0);
    // Each row also gets a record without a weight, which must not turn up in any bin.
    QVERIFY(insertRecord(1, 10, QVariant()) > 0);
    QVERIFY(insertRecord(2, 10, start) > 0); // another session's weight
    QStringList result = texts(m_table->binCountInSession(1, QStringLiteral("weight"), start, width));
    result.sort();
    QCOMPARE(result, bins);
}

void TestWeightQueries::minimumAndMaximumAboveZero_data()
{
    QTest::addColumn<QVariantList>("weights");
    QTest::addColumn<QStringList>("expected");

    // A stored 0 is no weighing, so the minimum is 80. Without any weight above 0 there is still
    // one row, of two nulls.
    QTest::newRow("weighed") << QVariantList{120.5, 0, 80, QVariant()} << QStringList{"80|120.5"};
    QTest::newRow("nothing above zero") << QVariantList{0, QVariant()} << QStringList{"null|null"};
}

void TestWeightQueries::minimumAndMaximumAboveZero()
{
    QFETCH(QVariantList, weights);
    QFETCH(QStringList, expected);
    for (const QVariant& weight : weights)
        QVERIFY(insertRecord(1, 10, weight) > 0);
    // Another session's extremes lie outside.
    QVERIFY(insertRecord(2, 10, 1000) > 0);
    QVERIFY(insertRecord(2, 10, 1) > 0);
    QCOMPARE(texts({m_table->minAndMaxInSession(1, QStringLiteral("weight"))}), expected);
    // A column without an index of its own.
    QVERIFY(QSqlQuery(QStringLiteral("UPDATE WeightTable SET carcassweight = weight")).exec());
    // Holds the same values as weight, so the answer must be the same however the database reads
    // the column.
    QCOMPARE(texts({m_table->minAndMaxInSession(1, QStringLiteral("carcassweight"))}), expected);
    // An unknown column gives an empty list, which a caller can tell from the two nulls of a
    // session without weights.
    QVERIFY(m_table->minAndMaxInSession(1, QStringLiteral("nocolumn")).isEmpty());
}

void TestWeightQueries::countsRefuseWithoutSql_data()
{
    QTest::addColumn<qint64>("session");
    QTest::addColumn<QString>("column");

    QTest::newRow("session -1") << qint64(-1) << "weight";
    // A column name cannot be bound as a value in SQL, so it has to be refused before it becomes
    // part of a statement.
    QTest::newRow("unknown column") << qint64(1) << "weight; DROP TABLE WeightTable";
}

void TestWeightQueries::countsRefuseWithoutSql()
{
    QFETCH(qint64, session);
    QFETCH(QString, column);
    QVERIFY(insertRecord(1, 10, 100) > 0);
    QCOMPARE(m_table->countInSession(session, column, 100), qint64(-1));
    QVERIFY(m_table->nonNullValueWithCountInSession(session, column).isEmpty());
    QCOMPARE(m_table->nonNullCount(QStringLiteral("nocolumn")), qint64(-1));
    QCOMPARE(m_table->getRowCount(), 1);
}

void TestWeightQueries::countsValues()
{
    // -1 stands for an empty table.
    QCOMPARE(m_table->getMaxWeightId(), qint64(-1));
    insertRecord(1, 10, 100);
    insertRecord(1, 11, 100);
    insertRecord(1, 11, 90);
    insertRecord(1, 11, QVariant());
    const qint64 last = insertRecord(2, 10, 100);
    QCOMPARE(m_table->getMaxWeightId(), last);
    // Counts across sessions: four of the five records have a weight, one of them in session 2.
    QCOMPARE(m_table->nonNullCount(QStringLiteral("weight")), qint64(4));
    QCOMPARE(m_table->countInSession(1, QStringLiteral("weight"), 100), qint64(2));
    QStringList values = texts(m_table->nonNullValueWithCountInSession(1, QStringLiteral("weight")));
    values.sort();
    QCOMPARE(values, (QStringList{"100|2", "90|1"}));
}

void TestWeightQueries::datesComeBackAsLocalDates()
{
    insertRecord(1, 10, 100, dayStart(2024, 3, 1));
    insertRecord(2, 10, 110, dayStart(2024, 12, 31));
    insertRecord(2, 10, QVariant(), dayStart(2024, 12, 31));
    const QString datestamp = QStringLiteral("datestamp");
    // The third argument set to true gives the oldest first, false the newest first. The record
    // without a weight counts as well, so 2024-12-31 appears twice.
    QCOMPARE(m_table->colValuesForThisAnimal(10, datestamp, true),
             (QVariantList{"2024-03-01", "2024-12-31", "2024-12-31"}));
    QCOMPARE(m_table->colValuesForThisAnimal(10, datestamp, false).first(), QVariant("2024-12-31"));
    QCOMPARE(texts(m_table->nonNullValueWithCountInSession(2, datestamp)), QStringList{"2024-12-31|2"});
}

void TestWeightQueries::latestRecordOfAnimalInSession()
{
    QCOMPARE(m_table->weightRecordForAnimalInSession(-1, 1), qint64(-1));
    QCOMPARE(m_table->weightRecordForAnimalInSession(10, 1), qint64(-1));
    const qint64 first = insertRecord(1, 10, 100);
    insertRecord(1, 11, 100);
    // The record added last for this animal and session wins although it has no weight; the
    // records of animal 11 and of session 2 are there to be passed over.
    const qint64 latest = insertRecord(1, 10, QVariant());
    insertRecord(2, 10, 100);
    QVERIFY(latest > first);
    QCOMPARE(m_table->weightRecordForAnimalInSession(10, 1), latest);
}

void TestWeightQueries::joinsSessionAndAnimalColumns()
{
    insertRecord(1, 10, 100, dayStart(2024, 3, 1));
    insertRecord(2, 10, 120, dayStart(2024, 4, 1));
    insertRecord(2, 11, 130, dayStart(2024, 4, 1));
    const QStringList columns{"bogus", "weight", "sessionname", "datestamp", "breed", "nothing"};
    // The unknown names "bogus" and "nothing" are skipped and the other cells keep the order asked
    // for. An invalid QDate sets no limit.
    QCOMPARE(texts(m_table->multiColValuesForThisAnimal(10, columns, true, QDate())),
             (QStringList{"100|Spring|2024-03-01|Angus", "120|Autumn|2024-04-01|Angus"}));
    // The date is a lower limit: from 2 March on, the record of 1 March drops out.
    QCOMPARE(texts(m_table->multiColValuesForThisAnimal(10, columns, false, QDate(2024, 3, 2))),
             QStringList{"120|Autumn|2024-04-01|Angus"});
    QVERIFY(m_table->multiColValuesForThisAnimal(10, {"bogus"}, true, QDate()).isEmpty());
}

void TestWeightQueries::latestAndFirstWeighings()
{
    insertRecord(1, 10, 100, dayStart(2024, 3, 1), QStringLiteral("09:00:00"));
    insertRecord(1, 10, 105, dayStart(2024, 3, 1), QStringLiteral("10:00:00"));
    insertRecord(2, 10, QVariant(), dayStart(2024, 5, 1));
    insertRecord(2, 10, 120, dayStart(2024, 4, 1));
    const QList<QString> columns{"weight", "@previousweight", "datestamp"};
    // The newest record, of 1 May, has no weight and is passed over, so the two latest are 120 and
    // 105. "@previousweight" yields no cell: three columns asked for, two returned.
    QCOMPARE(texts(m_table->getWeightData(10, columns, 2)), (QStringList{"120|2024-04-01", "105|2024-03-01"}));
    // A limit of 0 means no limit, which leaves the three records that have a weight.
    QCOMPARE(m_table->getWeightData(10, columns, 0).size(), 3);
    // One unknown column empties the whole result here, whereas multiColValuesForThisAnimal skips
    // it.
    QVERIFY(m_table->getWeightData(10, {"weight", "bogus"}, 0).isEmpty());
    QCOMPARE(m_table->getFirstWeightData(10, {"datestamp"}).size(), 1);
    QCOMPARE(texts(m_table->getFirstWeightData(10, {"datestamp"})), QStringList{"2024-03-01"});
    QVERIFY(m_table->getFirstWeightData(11, {"weight"}).isEmpty());
}

// Two weighings of one day: the time tells first from latest, then the
// order the records were made, whatever order the table holds them in.
void TestWeightQueries::firstAndLatestOfOneDay_data()
{
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("latest");
    // Weight 100 is made first but at 10:00 and 101 second at 09:00, so by time 101 is the first
    // weighing and 100 the latest.
    QTest::newRow("later time made first") << QStringList{"10:00:00", "09:00:00"} << "101" << "100";
    QTest::newRow("earlier time made first") << QStringList{"09:00:00", "10:00:00"} << "100" << "101";
    QTest::newRow("same time") << QStringList{"09:00:00", "09:00:00"} << "100" << "101";
}

void TestWeightQueries::firstAndLatestOfOneDay()
{
    QFETCH(QStringList, times);
    QFETCH(QString, first);
    QFETCH(QString, latest);
    // Weights 100, 101 ... in the order the records are made.
    for (int i = 0; i < times.size(); ++i)
        insertRecord(2, 10, 100 + i, dayStart(2024, 3, 1), times.at(i));
    QCOMPARE(texts(m_table->getFirstWeightData(10, {"weight"})), QStringList{first});
    QCOMPARE(texts(m_table->getWeightData(10, {"weight"}, 1)), QStringList{latest});
}

void TestWeightQueries::idPairsAndJoinedConditions()
{
    const qint64 a = insertRecord(1, 10, 100);
    const qint64 b = insertRecord(1, -1, 90);
    const qint64 c = insertRecord(1, 11, 80);
    insertRecord(2, 10, 70);
    QCOMPARE(m_table->weightIdAnimalIdPairsForSession(-1), (QList<QPair<qint64, qint64>>{}));
    auto pairs = m_table->weightIdAnimalIdPairsForSession(1);
    std::sort(pairs.begin(), pairs.end());
    // The record without an animal is not left out: its pair carries 0 as the animal id.
    QCOMPARE(pairs, (QList<QPair<qint64, qint64>>{{a, 10}, {b, 0}, {c, 11}}));
    // The value travels bound, so quotes in it are only data.
    QCOMPARE(m_table->primaryKeysMatchingConditionJoinAnimals(
                 QStringLiteral("AnimalTable.breed = ? AND WeightTable.sessionid = ?"), {"Hereford", 1}),
             QList<qint64>{c});
    // Pasted into the statement, this text would make the condition true for every row; compared
    // as one value it matches no eid.
    QVERIFY(m_table->primaryKeysMatchingConditionJoinAnimals(QStringLiteral("AnimalTable.eid = ?"), {"x' OR '1'='1"})
                .isEmpty());
}

QTEST_GUILESS_MAIN(TestWeightQueries)
#include "tst_weightqueries.moc"
