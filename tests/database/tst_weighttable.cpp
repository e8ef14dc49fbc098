// QUORVEL_TEST_TIMEZONES
#include "database/weightrecordwriter.h"
#include "database/weighttablemodel.h"
#include "namingservice/inamingservice.h"
#include "security/isecuritymanager.h"

#include "statementcount.h"
#include "tables_fixture.h"
#include "testboard.h"

#include <QtTest>

#include <memory>

namespace {
using F = IFieldAttributeTable;

const QString kWeightTable = Database::kWeightTableName;

// Catalogue rows handed to the fixture. Only wtf0002 carries the three extra flags; readsRecords()
// depends on that, expecting the column to be left out of the bulk read while a read by name still
// finds it.
QList<FieldRow> tableFields()
{
    return {
        {QStringLiteral("weight"), kWeightTable, F::kNumericFieldType},
        {QStringLiteral("carcassweight"), kWeightTable, F::kNumericFieldType},
        {QStringLiteral("datestamp"), kWeightTable, F::kDateFieldType},
        // "timestamp" keeps the row the start-up checks make.
        {QStringLiteral("wtf0001"), kWeightTable, F::kDateFieldType},
        {QStringLiteral("wtf0002"), kWeightTable, F::kGeneralFieldType, false, false, true},
    };
}

// Stands in for the real user management: security is off and the current user is fixed, so the
// user stamp of a new record is predictable. opensRecordWithoutWeight() compares the stored stamp
// with this user name, so the two have to change together.
class TestSecurity : public ISecurityManager
{
public:
    bool isSecurityEnabled() override { return false; }
    User currentUser() const override
    {
        User user(Role(100, Role::AddData));
        user.setUserId(3);
        user.setUserName(QStringLiteral("Packer1"));
        return user;
    }
};

// Reads the table by plain SQL, past the model, so a test sees what was really stored and not what
// the model reports. The column name is pasted into the statement as text because SQL cannot bind
// identifiers; pass literal column names only.
QVariant storedWeight(qint64 id, const QString& column)
{
    return TestDb::value(QStringLiteral("SELECT %1 FROM WeightTable WHERE weightid = %2").arg(column).arg(id));
}

int count(const QString& table)
{
    return TestDb::value(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
}

// Flattens recorded signals into strings that can be compared at once. A call with id 7 and the
// columns datestamp and weight becomes "about:7:datestamp,weight" for the kind "about". The
// columns keep the order in which they were announced, so the expected strings depend on that
// order too.
QStringList announcements(const QList<QList<QVariant>>& spy, const char* kind)
{
    QStringList texts;
    for (const QList<QVariant>& call : spy)
        texts << QStringLiteral("%1:%2:%3").arg(QLatin1String(kind)).arg(call.at(0).toLongLong())
                     .arg(call.at(1).value<QList<QString>>().join(QLatin1Char(',')));
    return texts;
}
} // namespace

// Qt Test runs init() and cleanup() around every test function, and for a function with a _data()
// partner around every row of it. Each row therefore starts with a newly built fixture and model,
// and tests may count on ids and row counts that begin afresh.
class TestWeightTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensRecordWithoutWeight();
    void stampsRecordsWithTheBoardsClock();
    void refusesRecordsAtCapacity_data();
    void refusesRecordsAtCapacity();
    void capacityCountsOnlyNearTheLimit();
    void capacitySeesOtherWriters_data();
    void capacitySeesOtherWriters();
    void convertsWrittenValues_data();
    void convertsWrittenValues();
    void refusesValuesColumnsCannotHold_data();
    void refusesValuesColumnsCannotHold();
    void writesRecordTimeOnFreshCatalogue();
    void announcesOneColumnUpdate_data();
    void announcesOneColumnUpdate();
    void stampsRecordedValue();
    void tradeUnitWeighsOnlyFromTheCell_data();
    void tradeUnitWeighsOnlyFromTheCell();
    void marksModified();
    void deletesOneRecordWithItsTreatments();
    void deletesRecordsOfAnimal();
    void deletesRecordsOfSession();
    void deletesSessionAllOrNothing();
    void deletesEmptySessionWithoutTransaction();
    void failedLookUpIsNoSuccess_data();
    void failedLookUpIsNoSuccess();
    void readsRecords();
    void recognisesGroupCount_data();
    void recognisesGroupCount();

private:
    // Without a weight the column stays NULL, as the model left it.
    qint64 addRecord(qint64 animalId, qint64 sessionId, const QString& weight = QString());

    std::unique_ptr<TablesFixture> m_fixture;
    // Handed to the model by address, so it has to outlive the model; as a member it outlasts
    // every init() and cleanup() pair.
    TestSecurity m_security;
    // Created without a parent in init() and deleted by hand in cleanup().
    WeightTableModel* m_table = nullptr;
};

// The order matters: the fixture has to open the database before the rows go in, and the model is
// built last because it takes pointers to the fixture's objects. Sessions 1 and 2 and animals 10
// and 11 are the ones the tests refer to.
void TestWeightTable::init()
{
    m_fixture = std::make_unique<TablesFixture>(tableFields());
    QVERIFY(m_fixture->isOpen());
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO SessionTable (sessionid) VALUES (1), (2)")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO AnimalTable (animalid) VALUES (10), (11)")));
    // The features go in by address, so a test can change maxWeights afterwards and the model
    // works with the new limit. The capacity tests need this.
    m_table = WeightTableModel::Initialise(nullptr, m_fixture->fieldManager(), m_fixture->fat(),
                                           m_fixture->weightPublisher(), &m_security, &m_fixture->features);
    // The model must be reachable both as the static instance and by name through the naming
    // service, and both must lead to the same object.
    QCOMPARE(WeightTableModel::_instance, m_table);
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("WeightTableModel")), m_table);
}

void TestWeightTable::cleanup()
{
    // The model goes before the fixture, since it was given pointers to the fixture's field
    // manager, attribute table, publisher and features. Deleting it must also clear the static
    // instance; otherwise the next init() would meet a dangling pointer.
    delete m_table;
    m_table = nullptr;
    QVERIFY(!WeightTableModel::_instance);
    m_fixture.reset();
}

// Opens the record through the model, so capacity and stamps apply, but fills in the weight by
// plain SQL, past the model's conversion and its update announcements. The weight is pasted in
// unquoted and has to be a number in text form. A refused record returns a negative id and skips
// the update.
qint64 TestWeightTable::addRecord(qint64 animalId, qint64 sessionId, const QString& weight)
{
    const qint64 id = m_table->addWeightRecordWithoutWeight(animalId, sessionId);
    if (id >= 0 && !weight.isEmpty())
        TestDb::exec(QStringLiteral("UPDATE WeightTable SET weight = %1 WHERE weightid = %2").arg(weight).arg(id));
    return id;
}

void TestWeightTable::opensRecordWithoutWeight()
{
    QSignalSpy inserted(m_fixture->weightPublisher(), &DatabaseTableEventPublisher::rowInserted);
    // Taken before the write, so that a run crossing midnight can be recognised: the stored date
    // may be this day or the next, and both are accepted below.
    const QDateTime before = QDateTime::currentDateTime();
    // An animal id of -1 means no animal. It is stored as NULL, not as -1, and
    // animalIdInWeightTable() turns the NULL back into -1.
    const qint64 id = m_table->addWeightRecordWithoutWeight(-1, 2);
    QVERIFY(id >= 0);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).toLongLong(), id);
    QVERIFY(storedWeight(id, QStringLiteral("animalid")).isNull());
    QCOMPARE(storedWeight(id, QStringLiteral("sessionid")).toLongLong(), qint64(2));
    QVERIFY(storedWeight(id, QStringLiteral("weight")).isNull());
    QCOMPARE(storedWeight(id, QStringLiteral("userstamp")).toString(), QStringLiteral("Packer1"));
    // The date is the local midnight of the day, as every record date.
    const qint64 midnight = QDateTime(before.date(), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    const qint64 datestamp = storedWeight(id, QStringLiteral("datestamp")).toLongLong();
    QVERIFY2(datestamp == midnight
                 || datestamp == QDateTime(before.date().addDays(1), QTime(0, 0)).toSecsSinceEpoch(),
             qPrintable(QString::number(datestamp)));
    // fromString() gives an invalid time for text that does not fit the format, so this checks the
    // stored form and not a particular time.
    const QTime time = QTime::fromString(storedWeight(id, QStringLiteral("timestamp")).toString(), QStringLiteral("HH:mm:ss"));
    QVERIFY(time.isValid());
    QCOMPARE(m_table->sessionIdInWeightTable(id), qint64(2));
    QCOMPARE(m_table->animalIdInWeightTable(id), qint64(-1));

    const qint64 withAnimal = m_table->addWeightRecordWithoutWeight(10, 1);
    QCOMPARE(m_table->animalIdInWeightTable(withAnimal), qint64(10));
    // Ids grow with each new record.
    QVERIFY(withAnimal > id);
}

// The board's clock as the farmer set it, not the PC's, stamps a record.
void TestWeightTable::stampsRecordsWithTheBoardsClock()
{
    TestBoard board;
    // A date well away from the PC's, so a stamp taken from the wrong clock cannot match by
    // chance.
    const QDateTime set(QDate(2031, 3, 4), QTime(10, 20, 30));
    QString error;
    QVERIFY2(board.setClock(set, &error), qPrintable(error));
    const qint64 id = m_table->addWeightRecordWithoutWeight(-1, 2);
    QVERIFY(id >= 0);
    QCOMPARE(storedWeight(id, QStringLiteral("datestamp")).toLongLong(),
             QDateTime(set.date(), QTime(0, 0)).toSecsSinceEpoch());
    const QTime stamped = QTime::fromString(storedWeight(id, QStringLiteral("timestamp")).toString(),
                                            QStringLiteral("HH:mm:ss"));
    // The clock runs on after being set, so up to a minute is allowed: 10:20:30 to 10:21:30
    // passes.
    QVERIFY2(stamped >= set.time() && stamped <= set.time().addSecs(60), qPrintable(stamped.toString()));
}

// The test puts two records in first. With a limit of 3 a third one fits; with a limit of 2 the
// table is already full.
void TestWeightTable::refusesRecordsAtCapacity_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("added");

    QTest::newRow("one below the limit") << 3 << true;
    QTest::newRow("at the limit") << 2 << false;
}

void TestWeightTable::refusesRecordsAtCapacity()
{
    QFETCH(int, limit);
    QFETCH(bool, added);
    QVERIFY(addRecord(10, 1) >= 0);
    QVERIFY(addRecord(10, 1) >= 0);
    // Lowered only after the two records are in, so that adding them is not what is being tested.
    m_fixture->features.maxWeights = limit;
    QSignalSpy inserted(m_fixture->weightPublisher(), &DatabaseTableEventPublisher::rowInserted);
    // A refusal has to show in three places: a negative id, an unchanged row count and no
    // rowInserted signal.
    QCOMPARE(m_table->addWeightRecordWithoutWeight(11, 1) >= 0, added);
    QCOMPARE(m_table->getRowCount(), added ? 3 : 2);
    QCOMPARE(inserted.count(), added ? 1 : 0);
}

// Counting the whole table for each new record would be slow, so the model may do it only close to
// the limit. With a limit of 12 the first ten records must cause no count at all; the eleventh and
// twelfth may cause one, and the thirteenth is refused with -1.
void TestWeightTable::capacityCountsOnlyNearTheLimit()
{
    m_fixture->features.maxWeights = 12;
    StatementCount counts("COUNT(*) FROM WeightTable");
    for (int i = 0; i < 10; ++i)
        QVERIFY(addRecord(10, 1) >= 0);
    QCOMPARE(counts.count(), 0);
    QVERIFY(addRecord(10, 1) >= 0);
    QVERIFY(addRecord(10, 1) >= 0);
    QCOMPARE(addRecord(10, 1), qint64(-1));
    QCOMPARE(m_table->getRowCount(), 12);
}

// Rows written behind the model's back, so neither a number it remembers nor the highest id can
// stand for the row count. The delete rows rely on the model's records getting the ids 1, 2 and 3.
void TestWeightTable::capacitySeesOtherWriters_data()
{
    QTest::addColumn<int>("modelRecords");
    QTest::addColumn<QString>("otherWrite");
    QTest::addColumn<bool>("added");

    // Limit 3.
    QTest::newRow("last record deleted") << 3 << "DELETE FROM WeightTable WHERE weightid = 3" << true;
    // The highest id is still 3 here although only two records are left, so there is room for one
    // more.
    QTest::newRow("middle record deleted") << 3 << "DELETE FROM WeightTable WHERE weightid = 2" << true;
    QTest::newRow("first record deleted") << 3 << "DELETE FROM WeightTable WHERE weightid = 1" << true;
    QTest::newRow("records imported") << 1 << "INSERT INTO WeightTable (sessionid) VALUES (1), (1)" << false;
    // Two records and the imported one fill the limit of 3, although the highest id is still 2.
    QTest::newRow("record imported with a low id") << 2 << "INSERT INTO WeightTable (weightid, sessionid) VALUES (-5, 1)"
                                                   << false;
}

void TestWeightTable::capacitySeesOtherWriters()
{
    QFETCH(int, modelRecords);
    QFETCH(QString, otherWrite);
    QFETCH(bool, added);
    m_fixture->features.maxWeights = 3;
    for (int i = 0; i < modelRecords; ++i)
        QVERIFY(addRecord(10, 1) >= 0);
    // Plain SQL, so the model gets no word of the change.
    TestDb::exec(otherWrite);
    QCOMPARE(addRecord(11, 1) >= 0, added);
    // Refused in every row: either the add before it filled the last place or the table was full
    // already.
    QCOMPARE(addRecord(11, 1), qint64(-1));
    QCOMPARE(m_table->getRowCount(), 3);
}

// Zero, negative and empty weights clear the column, while text that is no number is kept as it
// is. Dates arrive as ISO text and are stored as seconds since the epoch at local midnight.
void TestWeightTable::convertsWrittenValues_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected"); // invalid: NULL or empty

    const qint64 midnight = QDateTime(QDate(2023, 4, 5), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    QTest::newRow("text 0 weight") << "weight" << QVariant("0") << QVariant();
    QTest::newRow("number 0 weight") << "weight" << QVariant(0) << QVariant();
    QTest::newRow("negative weight") << "weight" << QVariant(-5) << QVariant();
    QTest::newRow("negative text carcass") << "carcassweight" << QVariant("-0.1") << QVariant();
    QTest::newRow("text weight kept") << "weight" << QVariant("abc") << QVariant("abc");
    QTest::newRow("empty weight") << "weight" << QVariant("") << QVariant();
    QTest::newRow("real weight") << "weight" << QVariant(12.5) << QVariant(12.5);
    QTest::newRow("ISO date") << "wtf0001" << QVariant("2023-04-05") << QVariant(midnight);
    QTest::newRow("empty date") << "wtf0001" << QVariant("") << QVariant();
}

void TestWeightTable::convertsWrittenValues()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    // Both records start with a weight of 7, so a weight that should be cleared but was merely
    // ignored would show up. One record takes the single-column call and the other the map call;
    // both must convert alike.
    const qint64 one = addRecord(10, 1, QStringLiteral("7"));
    const qint64 several = addRecord(10, 1, QStringLiteral("7"));

    QVERIFY(m_table->updateWeightRow(one, column, value));
    QVERIFY(m_table->updateWeightRow(several, AVMap{{column, value}}));
    for (qint64 id : {one, several}) {
        const QVariant written = storedWeight(id, column);
        // NULL and empty text both turn into an empty string here, so either one counts as
        // cleared.
        if (!expected.isValid())
            QVERIFY2(written.toString().isEmpty(), qPrintable(written.toString()));
        else
            QCOMPARE(written.toString(), expected.toString());
    }
}

void TestWeightTable::refusesValuesColumnsCannotHold_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("day/month/year date") << "wtf0001" << QVariant("05/03/2024");
    // The largest double is about 1.8e308, so this text parses to infinity.
    QTest::newRow("weight overflowing to infinity") << "weight" << QVariant("1e400");
    QTest::newRow("weight not a number") << "weight" << QVariant("nan");
    QTest::newRow("carcass weight infinity") << "carcassweight" << QVariant("inf");
    QTest::newRow("numeric field not a number") << "dailyweightgain" << QVariant("NaN");
}

void TestWeightTable::refusesValuesColumnsCannotHold()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    const qint64 id = addRecord(10, 1, QStringLiteral("7"));
    // Gives the columns under test a known content, so that a refused value that cleared its
    // column would be noticed as well as one that was stored.
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE WeightTable SET wtf0001 = 86400, carcassweight = 3, "
                                        "dailyweightgain = 0.5, animalnotes = 'calm'")));
    const AVMap before = m_table->getFields(id);
    QSignalSpy updated(m_fixture->weightPublisher(), &DatabaseTableEventPublisher::rowUpdated);

    QVERIFY(!m_table->updateWeightRow(id, column, value));
    // The note alone would be acceptable. Sent along with a bad value it must not be written
    // either: a map is taken as a whole or not at all.
    const AVMap values{{column, value}, {QStringLiteral("animalnotes"), QStringLiteral("wild")}};
    QVERIFY(!m_table->updateWeightRow(id, values));
    // This call would also set the date and time; the comparison of all fields below shows that a
    // refusal leaves those alone too.
    QVERIFY(!m_table->updateWeightRowAndDateTimestamps(id, column, value));
    QCOMPARE(m_table->getFields(id), before);
    QCOMPARE(updated.count(), 0);
}

// tableFields() leaves this column out, so the type checked here comes from the row made at
// start-up. A time column has to take the text as it is, without converting it to a date.
void TestWeightTable::writesRecordTimeOnFreshCatalogue()
{
    // The catalogue row as a fresh start leaves it.
    QCOMPARE(m_fixture->fat()->getAttribute(QStringLiteral("timestamp"), F::kFieldTypeColumnName), F::kTimeFieldType);
    const qint64 id = addRecord(10, 1);
    QVERIFY(m_table->updateWeightRow(id, QStringLiteral("timestamp"), QStringLiteral("12:34:56")));
    QCOMPARE(storedWeight(id, QStringLiteral("timestamp")).toString(), QStringLiteral("12:34:56"));
}

void TestWeightTable::announcesOneColumnUpdate_data()
{
    QTest::addColumn<bool>("asMap");
    QTest::newRow("column and value") << false;
    QTest::newRow("map of one column") << true;
}

// One write, one announcement: listeners read the old value before it and
// the new one after it.
void TestWeightTable::announcesOneColumnUpdate()
{
    QFETCH(bool, asMap);
    const qint64 id = addRecord(10, 1, QStringLiteral("250"));
    const QString weight = QStringLiteral("weight");
    QSignalSpy aboutToUpdate(m_fixture->weightPublisher(), &DatabaseTableEventPublisher::rowAboutToUpdate);
    QSignalSpy updated(m_fixture->weightPublisher(), &DatabaseTableEventPublisher::rowUpdated);
    QStringList seen;
    // Ends both connections when the test returns. It is declared after the list the lambdas write
    // to and so is destroyed before it.
    QObject context;
    // The lambda runs while the signal is being emitted, so it reads what the table holds at that
    // moment. That is how the test tells an announcement before the write from one after it.
    connect(m_fixture->weightPublisher(), &DatabaseTableEventPublisher::rowAboutToUpdate, &context,
            [&]() { seen << QStringLiteral("about:") + storedWeight(id, weight).toString(); });
    connect(m_fixture->weightPublisher(), &DatabaseTableEventPublisher::rowUpdated, &context,
            [&]() { seen << QStringLiteral("updated:") + storedWeight(id, weight).toString(); });

    QVERIFY(asMap ? m_table->updateWeightRow(id, AVMap{{weight, 300.5}})
                  : m_table->updateWeightRow(id, weight, 300.5));
    const QString entry = QStringLiteral("%1:weight").arg(id);
    QCOMPARE(announcements(aboutToUpdate, "about"), QStringList({"about:" + entry}));
    QCOMPARE(announcements(updated, "updated"), QStringList({"updated:" + entry}));
    QCOMPARE(seen, QStringList({"about:250", "updated:300.5"}));
}

void TestWeightTable::stampsRecordedValue()
{
    const qint64 id = addRecord(10, 1);
    // Blanks the stamps that opening the record set, so that valid ones afterwards can only come
    // from the update.
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE WeightTable SET datestamp = 0, timestamp = '' WHERE weightid = %1").arg(id)));
    QSignalSpy aboutToUpdate(m_fixture->weightPublisher(), &DatabaseTableEventPublisher::rowAboutToUpdate);
    QSignalSpy updated(m_fixture->weightPublisher(), &DatabaseTableEventPublisher::rowUpdated);
    const QDate today = QDate::currentDate();

    QVERIFY(m_table->updateWeightRowAndDateTimestamps(id, QStringLiteral("weight"), 301.5));
    // Three columns, one announcement: the stamps belong to the same write as the weight, and the
    // names are expected in this order.
    const QString entry = QStringLiteral("%1:datestamp,timestamp,weight").arg(id);
    QCOMPARE(announcements(aboutToUpdate, "about"), QStringList({"about:" + entry}));
    QCOMPARE(announcements(updated, "updated"), QStringList({"updated:" + entry}));
    QCOMPARE(storedWeight(id, QStringLiteral("weight")).toDouble(), 301.5);
    const qint64 datestamp = storedWeight(id, QStringLiteral("datestamp")).toLongLong();
    QVERIFY(datestamp == QDateTime(today, QTime(0, 0)).toSecsSinceEpoch()
            || datestamp == QDateTime(today.addDays(1), QTime(0, 0)).toSecsSinceEpoch());
    QVERIFY(QTime::fromString(storedWeight(id, QStringLiteral("timestamp")).toString(), QStringLiteral("HH:mm:ss")).isValid());
}

void TestWeightTable::tradeUnitWeighsOnlyFromTheCell_data()
{
    // The unit's own write of a record the cell weighed 60 into (a repeated
    // or entered value, with a note).
    QTest::addColumn<bool>("trade");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("stored"); // afterwards; invalid: the write refused
    QTest::newRow("another weight") << true << "weight" << QVariant(300.0) << QVariant();
    QTest::newRow("a fleece weight") << true << "fleeceweight" << QVariant(5.0) << QVariant();
    QTest::newRow("the weight weighed") << true << "weight" << QVariant(60.0) << QVariant(60.0);
    // A QVariant holding a null string is still valid, unlike a bare QVariant(). This row
    // therefore means that the write succeeds and the column reads back empty, not that the write
    // is refused.
    QTest::newRow("the weight cleared") << true << "weight" << QVariant(0) << QVariant(QString());
    QTest::newRow("another weight, no trade unit") << false << "weight" << QVariant(300.0) << QVariant(300.0);
}

void TestWeightTable::tradeUnitWeighsOnlyFromTheCell()
{
    QFETCH(bool, trade);
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QVariant, stored);
    const qint64 id = addRecord(10, 1);
    WeightRecordWriter::setTradeProtectedForTests(trade ? 1 : 0);
    // This call may record a weight even with trade protection on. It stands for the cell's own
    // weighing, against which the plain update that follows is judged.
    QVERIFY(m_table->updateWeightRowAndDateTimestamps(id, QStringLiteral("weight"), 60.0));
    // The note travels in the same map, so a refused weight must keep the note from being written
    // as well.
    const bool written = m_table->updateWeightRow(
        id, AVMap{{column, value}, {QStringLiteral("animalnotes"), QStringLiteral("calm")}});
    // Put back before the comparisons, because a failing one returns from the function at once and
    // the static setting would reach the tests after it.
    WeightRecordWriter::setTradeProtectedForTests(-1);
    QCOMPARE(written, stored.isValid());
    QCOMPARE(storedWeight(id, QStringLiteral("animalnotes")).toString(), QLatin1String(written ? "calm" : ""));
    // What a refused write has to leave behind: the 60 weighed before, or nothing for a column
    // that was never filled.
    const QString before = column == QLatin1String("weight") ? QStringLiteral("60") : QString();
    QCOMPARE(storedWeight(id, column).toString(), written ? stored.toString() : before);
}

void TestWeightTable::marksModified()
{
    const qint64 id = addRecord(10, 1);
    QVERIFY(!m_table->isModified(id));
    QVERIFY(m_table->updateWeightRow(id, QStringLiteral("weight"), 250));
    QVERIFY2(m_table->isModified(id), "the database marks a record being filled");
    m_table->setModified(id, false);
    QVERIFY(!m_table->isModified(id));
    // A different value from before, so this is a real change to the record.
    QVERIFY(m_table->updateWeightRow(id, QStringLiteral("weight"), 251));
    QVERIFY2(m_table->isModified(id), "a later change marks it again");
}

// Both records share animal, session and drug and have one treatment each. A delete that went by
// anything wider than the weight id would take the second record or its treatment too, and the
// counts of 1 would fail.
void TestWeightTable::deletesOneRecordWithItsTreatments()
{
    const qint64 id = addRecord(10, 1, QStringLiteral("100"));
    const qint64 other = addRecord(10, 1, QStringLiteral("110"));
    // The treatments refer to this drug, so it goes in first.
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO DrugAttributeTable (drugid, name) VALUES (1, 'Drench')")));
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO TreatmentTable (sessionid, animalid, weightid, drugid) "
                                        "VALUES (1, 10, %1, 1), (1, 10, %2, 1)").arg(id).arg(other)));
    QSignalSpy aboutToDelete(m_fixture->weightPublisher(), &DatabaseTableEventPublisher::rowAboutToDelete);
    QSignalSpy deleted(m_fixture->weightPublisher(), &DatabaseTableEventPublisher::rowDeleted);

    QVERIFY(m_table->deleteWeightRecordUsingWeightId(id));
    QCOMPARE(count(kWeightTable), 1);
    QCOMPARE(count(Database::kTreatmentTableName), 1);
    QCOMPARE(aboutToDelete.count(), 1);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toLongLong(), id);
}

void TestWeightTable::deletesRecordsOfAnimal()
{
    // A braced list is evaluated from left to right, so the ids follow the order written here. The
    // first and third belong to animal 10.
    const QList<qint64> ids{addRecord(10, 1), addRecord(11, 1), addRecord(10, 2)};
    QList<qint64> order;
    connect(m_fixture->weightPublisher(), &DatabaseTableEventPublisher::rowDeleted, this,
            [&order](qint64 id) { order << id; });
    QVERIFY(m_table->deleteWeightRecordForAnimal(10));
    QCOMPARE(order, (QList<qint64>{ids.at(0), ids.at(2)}));
    QCOMPARE(m_table->primaryKeys(), (QList<qint64>{ids.at(1)}));
    // Nothing to delete counts as success; failedLookUpIsNoSuccess() covers the case that must be
    // told apart from it.
    QVERIFY2(m_table->deleteWeightRecordForAnimal(10), "an animal without records");
}

// While a session is being deleted the model holds its id in m_sessionIdBeingDeleted, so listeners
// can tell this from the delete of a single record. It must be set by the time each row is
// announced and be back at -1 afterwards.
void TestWeightTable::deletesRecordsOfSession()
{
    const QList<qint64> ids{addRecord(10, 1), addRecord(11, 2), addRecord(11, 1)};
    QList<qint64> markers;
    connect(m_fixture->weightPublisher(), &DatabaseTableEventPublisher::rowAboutToDelete, this,
            [this, &markers](qint64) { markers << m_table->m_sessionIdBeingDeleted; });
    QVERIFY(m_table->deleteWeightRecordForSession(1));
    QCOMPARE(markers, (QList<qint64>{1, 1}));
    QCOMPARE(m_table->m_sessionIdBeingDeleted, qint64(-1));
    QCOMPARE(m_table->primaryKeys(), (QList<qint64>{ids.at(1)}));
}

void TestWeightTable::deletesSessionAllOrNothing()
{
    const qint64 first = addRecord(10, 1);
    const qint64 second = addRecord(11, 1);
    // Makes the database refuse the second record only. RAISE(ABORT) undoes just the statement
    // that hit it, so a first record removed by an earlier statement comes back only if the model
    // rolls the whole delete back.
    QVERIFY(TestDb::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON WeightTable WHEN OLD.weightid = %1 "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(second)));
    QVERIFY(!m_table->deleteWeightRecordForSession(1));
    QCOMPARE(m_table->primaryKeys(), (QList<qint64>{first, second}));
    // The marker has to be reset on the failing path as well, or later deletes would seem to
    // belong to this session.
    QCOMPARE(m_table->m_sessionIdBeingDeleted, qint64(-1));
}

// A session without records is a success that announces nothing, leaves the marker at -1 and does
// not touch the records of other sessions.
void TestWeightTable::deletesEmptySessionWithoutTransaction()
{
    addRecord(10, 1);
    QSignalSpy aboutToDelete(m_fixture->weightPublisher(), &DatabaseTableEventPublisher::rowAboutToDelete);
    QVERIFY(m_table->deleteWeightRecordForSession(2));
    QCOMPARE(aboutToDelete.count(), 0);
    QCOMPARE(m_table->m_sessionIdBeingDeleted, qint64(-1));
    QCOMPARE(count(kWeightTable), 1);
}

void TestWeightTable::failedLookUpIsNoSuccess_data()
{
    QTest::addColumn<bool>("perSession");

    QTest::newRow("records of an animal") << false;
    QTest::newRow("records of a session") << true;
}

void TestWeightTable::failedLookUpIsNoSuccess()
{
    QFETCH(bool, perSession);
    addRecord(10, 1);
    // With the table renamed, looking up the records fails. That must be reported as a failure and
    // not be mistaken for an empty result, which returns true.
    QVERIFY(TestDb::exec(QStringLiteral("ALTER TABLE WeightTable RENAME TO MovedAway")));
    QVERIFY(!(perSession ? m_table->deleteWeightRecordForSession(1) : m_table->deleteWeightRecordForAnimal(10)));
    // Renamed back so that the surviving record can be counted.
    QVERIFY(TestDb::exec(QStringLiteral("ALTER TABLE MovedAway RENAME TO WeightTable")));
    QCOMPARE(count(kWeightTable), 1);
}

void TestWeightTable::readsRecords()
{
    const qint64 first = addRecord(10, 1, QStringLiteral("100"));
    const qint64 second = addRecord(10, 2, QStringLiteral("120"));
    // Has no WHERE clause, so both records get the same hidden text and date.
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE WeightTable SET wtf0002 = 'hidden', wtf0001 = %1")
                             .arg(QDateTime(QDate(2023, 4, 5), QTime(0, 0)).toSecsSinceEpoch())));
    // With false as the last argument the later record comes first: 120, then 100.
    QCOMPARE(m_table->colValuesForThisAnimal(10, QStringLiteral("weight"), false),
             (QList<QVariant>{120.0, 100.0}));
    QCOMPARE(m_table->colValuesForThisSession(2, QStringLiteral("weightid"), true), (QList<QVariant>{second}));
    // Stored as seconds, but handed out as ISO text.
    QCOMPARE(m_table->colValuesForThisAnimal(10, QStringLiteral("wtf0001"), true).value(0).toString(),
             QStringLiteral("2023-04-05"));
    // An unknown column gives an empty list.
    QVERIFY(m_table->colValuesForThisAnimal(10, QStringLiteral("nosuchcolumn"), true).isEmpty());
    const AVMap data = m_table->getAllDataOfAvailableColumns(first);
    QVERIFY(!data.contains(QStringLiteral("wtf0002")));
    QCOMPARE(data.value(QStringLiteral("weight")).toDouble(), 100.0);
    // Being hidden affects only the bulk read above; asking for the column by name still returns
    // its value.
    QCOMPARE(m_table->getWeightData(first, QStringLiteral("wtf0002")).toString(), QStringLiteral("hidden"));
}

// The match is exact, capitals included: "GroupCount" is not recognised.
void TestWeightTable::recognisesGroupCount_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("groupCount");

    QTest::newRow("groupcount") << "groupcount" << true;
    QTest::newRow("capitals") << "GroupCount" << false;
    QTest::newRow("other column") << "weight" << false;
}

void TestWeightTable::recognisesGroupCount()
{
    QFETCH(QString, column);
    QFETCH(bool, groupCount);
    QCOMPARE(WeightTableModel::isGroupCountField(column), groupCount);
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWeightTable)
#include "tst_weighttable.moc"
