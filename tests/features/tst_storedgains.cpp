// QUORVEL_TEST_TIMEZONES
#include "featurefixture.h"

#include "database/sqlitehandle.h"
#include "database/weightrecordwriter.h"

#include <QtTest>

#include <algorithm>

#include <sqlite3.h>

using namespace featuretest;

// What working out an animal's stored gains again costs: a record written
// before the animal's other weighings changes the gains of every later one,
// and a large document writes such a record for each of its animals inside
// one slice of the loop. The cost of each later record must stay one write,
// whatever the animal's number of weighings.
class TestStoredGains : public QObject
{
    Q_OBJECT

private slots:
    void earlierRecordReadsTheAnimalOnce_data();
    void earlierRecordReadsTheAnimalOnce();
    void keptLookupsReadEachSessionUnitOnce();
};

namespace {

// The statements run on the default connection while it lives.
class StoredGainsStatements
{
public:
    StoredGainsStatements()
        : m_handle(SqliteHandle::of(QSqlDatabase::database()))
    {
        sqlite3_trace_v2(
            m_handle, SQLITE_TRACE_STMT,
            [](unsigned, void* self, void*, void* sql) {
                static_cast<StoredGainsStatements*>(self)->m_run << QByteArray(static_cast<const char*>(sql));
                return 0;
            },
            this);
    }
    ~StoredGainsStatements() { sqlite3_trace_v2(m_handle, 0, nullptr, nullptr); }
    StoredGainsStatements(const StoredGainsStatements&) = delete;
    StoredGainsStatements& operator=(const StoredGainsStatements&) = delete;
    // How many of them start with start and hold piece.
    int count(const QByteArray& start, const QByteArray& piece) const
    {
        return int(std::count_if(m_run.cbegin(), m_run.cend(), [&](const QByteArray& sql) {
            return sql.trimmed().startsWith(start) && sql.contains(piece);
        }));
    }

private:
    sqlite3* m_handle;
    QList<QByteArray> m_run;
};

// The animal's weighings: one in each of later sessions (1 to later days
// ago, 10 kg more each), none of them with gains worked out yet.
qint64 storedGainsAnimal(FeatureFixture& fixture, const QString& eid, int later)
{
    const qint64 animal = ModelsFixture::addAnimal(eid);
    for (int i = 1; i <= later; ++i)
        FeatureFixture::addWeighing(animal, fixture.session(later + 1 - i), 100.0 + 10 * i, QStringLiteral("09:00:00"));
    return animal;
}

// A record of the animal weighed 100 kg before all of them, as a document
// writes it.
qint64 storedGainsEarlierRecord(WeightRecordWriter& writer, FeatureFixture& fixture, qint64 animal, int later)
{
    return writer.insert({{QStringLiteral("animalid"), animal},
                          {QStringLiteral("sessionid"), fixture.session(later + 10)},
                          {QStringLiteral("weight"), 100.0},
                          {QStringLiteral("timestamp"), QStringLiteral("09:00:00")}});
}

} // namespace

void TestStoredGains::earlierRecordReadsTheAnimalOnce_data()
{
    QTest::addColumn<int>("later");
    QTest::newRow("one later weighing") << 1;
    QTest::newRow("four") << 4;
    QTest::newRow("twelve") << 12;
}

void TestStoredGains::earlierRecordReadsTheAnimalOnce()
{
    QFETCH(int, later);
    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    const qint64 animal = storedGainsAnimal(fixture, QStringLiteral("E1"), later);
    WeightRecordWriter writer(WeightRecordWriter::Route::Document);
    const qint64 earliest = storedGainsEarlierRecord(writer, fixture, animal, later);
    QVERIFY(earliest > 0);

    const int workedOutBefore = StoredWeightGains::recordsWorkedOut();
    {
        StoredGainsStatements run;
        QVERIFY(writer.finish());
        // The animal's records are read once; each record's earlier
        // weighings are found among them, not read again for each.
        QCOMPARE(run.count("SELECT", "FROM WeightTable"), 1);
        // Each later record's gains changed: one write each. The new
        // record's gains stay none: nothing was weighed before it.
        QCOMPARE(run.count("UPDATE", "WeightTable SET"), later);
    }
    QCOMPARE(StoredWeightGains::recordsWorkedOut() - workedOutBefore, later + 1);

    // The gains are those the statements would give: each later record
    // gains 10 kg on the one before, the first on the new record, and all
    // count their days from it.
    const QStringList rows = TestSql::column(
        QStringLiteral("SELECT previousweight || '|' || weightgain || '|' || overallweightgain || '|' || totaldays "
                       "FROM WeightTable WHERE animalid = ? AND weightid <> ? ORDER BY weightid"),
        {animal, earliest});
    QCOMPARE(rows.size(), later);
    for (int i = 1; i <= later; ++i) {
        const QStringList values = rows.at(i - 1).split(QLatin1Char('|'));
        QCOMPARE(values.size(), 4);
        QCOMPARE(values.at(0).toDouble(), 100.0 + 10 * (i - 1));
        QCOMPARE(values.at(1).toDouble(), 10.0);
        QCOMPARE(values.at(2).toDouble(), 10.0 * i);
        QCOMPARE(values.at(3).toDouble(), 9.0 + i);
    }
}

// Lookups kept over several changes (the slices of one document) read the
// weight unit of each session once, not once for each record of it.
void TestStoredGains::keptLookupsReadEachSessionUnitOnce()
{
    constexpr int kLater = 5;
    FeatureFixture fixture;
    QVERIFY(fixture.isOpen());
    const QList<qint64> animals{storedGainsAnimal(fixture, QStringLiteral("E1"), kLater),
                                storedGainsAnimal(fixture, QStringLiteral("E2"), kLater),
                                storedGainsAnimal(fixture, QStringLiteral("E3"), kLater)};
    WeightGainModel::Lookups kept;
    StoredGainsStatements run;
    for (const qint64 animal : animals) {
        WeightRecordWriter writer(WeightRecordWriter::Route::Document);
        QVERIFY(storedGainsEarlierRecord(writer, fixture, animal, kLater) > 0);
        QVERIFY(writer.finish(&kept));
    }
    // The later sessions and the earlier one, which all three share.
    QCOMPARE(run.count("SELECT", "sessionenv FROM"), kLater + 1);
}

QTEST_MAIN(TestStoredGains)
#include "tst_storedgains.moc"
