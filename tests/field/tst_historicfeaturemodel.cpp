// QUORVEL_TEST_TIMEZONES
#include "abstractfeature/abstractfeaturemapper.h"
#include "database/recorddate.h"
#include "database/sessiontablemodel.h"
#include "field/historicfeaturemodel.h"
#include "field/historicfield.h"

#include "../database/models_fixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Checks how a historic field finds an earlier value of its base field. Each test starts with
// hist1 based on wtf0001, adds weight records, sets where to search, then makes a feature and
// sends it animal events. The value is looked up when an event arrives, so records and settings
// must be in place before that.
class TestHistoricFeatureModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findsThePastValue_data();
    void findsThePastValue();
    void includesBothEndsOfTheRange_data();
    void includesBothEndsOfTheRange();
    void givesDatesAsLocalText();
    void endsWithTheAnimal();
    void featureMadeLaterFollowsTheAnimal();
    void needsAHistoricFieldWithBase();
    void weightShownInTheUnitInForce_data();
    void weightShownInTheUnitInForce();

private:
    // Looks the field up again on every call. The tests rely on getting the same object each time,
    // since what one call sets must be seen by the next. It is null if hist1 isn't a
    // HistoricField, which init() checks before using it.
    QSharedPointer<HistoricField> historic() const
    {
        return m_fixture->fieldManager()->getField(QStringLiteral("hist1"), false).dynamicCast<HistoricField>();
    }
    // A record of the animal in the session, dated on the local date-time.
    qint64 addRecord(qint64 sessionId, const QVariant& tally, const QDateTime& date = QDateTime());

    std::unique_ptr<ModelsFixture> m_fixture;
    qint64 m_animal = -1;
};

void TestHistoricFeatureModel::init()
{
    m_fixture = std::make_unique<ModelsFixture>(QList<LayoutTestDb::Row>{
        {"hist1", "WeightTable", "historictype", false},
        {"wtf0001", "WeightTable", "numerictype", false},
        {"wtf0002", "WeightTable", "datetype", false},
    });
    QVERIFY(m_fixture->isOpen());
    // The rows above only describe the fields. The columns must exist as well, because the records
    // are written and searched there.
    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE WeightTable ADD wtf0001 TEXT")));
    QVERIFY(TestSql::exec(QStringLiteral("ALTER TABLE WeightTable ADD wtf0002 TEXT")));
    m_animal = ModelsFixture::addAnimal(QStringLiteral("E1"));
    QVERIFY(historic());
    historic()->setBaseField(m_fixture->fieldManager()->getField(QStringLiteral("wtf0001"), false));
}

void TestHistoricFeatureModel::cleanup()
{
    m_fixture.reset();
}

// Without a date the datestamp is stored as NULL; otherwise it is stored as seconds since the
// epoch. An invalid tally likewise leaves the column NULL, which makes a record that exists but
// has no value.
qint64 TestHistoricFeatureModel::addRecord(qint64 sessionId, const QVariant& tally, const QDateTime& date)
{
    const qint64 id = ModelsFixture::addRecord(m_animal, sessionId);
    TestSql::exec(QStringLiteral("UPDATE WeightTable SET wtf0001 = ?, datestamp = ? WHERE weightid = ?"),
                  {tally, date.isValid() ? QVariant(date.toSecsSinceEpoch()) : QVariant(), id});
    return id;
}

// The two sources treat empty records differently. Last skips them and goes back to 42, while
// Session takes the newest record of that session even if it is empty. An empty text therefore
// means a record without a value, and the invalid value means no record.
void TestHistoricFeatureModel::findsThePastValue_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<qint64>("session");
    QTest::addColumn<QString>("value");

    QTest::newRow("last: newest with a value") << int(HistoricField::Last) << qint64(0) << "42";
    QTest::newRow("session: newest there, even empty") << int(HistoricField::Session) << qint64(2) << "";
    QTest::newRow("session: older session") << int(HistoricField::Session) << qint64(1) << "42";
    QTest::newRow("session: none there") << int(HistoricField::Session) << qint64(9) << AbstractFeature::kInvalidValue;
}

void TestHistoricFeatureModel::findsThePastValue()
{
    QFETCH(int, source);
    QFETCH(qint64, session);
    QFETCH(QString, value);
    // The order matters: the newest records are the empty ones in session 2, so 42 is found only
    // by skipping them or by asking for session 1.
    addRecord(1, 42);
    addRecord(2, QVariant());
    addRecord(2, QVariant());
    historic()->setBaseFieldSource(HistoricField::BASEFIELD_SOURCE(source));
    historic()->setFromSessionId(session);
    // Made without a parent, so the unique_ptr is the only owner.
    std::unique_ptr<HistoricFeatureModel> feature(HistoricFeatureModel::createInstance(historic(), nullptr));
    QSignalSpy changed(feature.get(), &AbstractFeature::valueChanged);
    feature->eh_animalRecordOpened(m_animal);
    QCOMPARE(feature->getValue(), value);
    QCOMPARE(changed.count(), 1);
    // The same value again is announced again.
    feature->eh_animalChanged(m_animal);
    QCOMPARE(changed.count(), 2);
    // An animal without records has no value.
    feature->eh_animalRecordOpened(ModelsFixture::addAnimal(QStringLiteral("E2")));
    QCOMPARE(feature->getValue(), AbstractFeature::kInvalidValue);
}

void TestHistoricFeatureModel::includesBothEndsOfTheRange_data()
{
    QTest::addColumn<QDateTime>("dated");
    QTest::addColumn<bool>("counts");

    QTest::newRow("first moment") << QDateTime(QDate(2024, 3, 1), QTime(0, 0)) << true;
    // The end date covers its whole day. A range that stopped at midnight at the start of 31 March
    // would lose this record.
    QTest::newRow("last minute") << QDateTime(QDate(2024, 3, 31), QTime(23, 59)) << true;
    QTest::newRow("next day") << QDateTime(QDate(2024, 4, 1), QTime(0, 0)) << false;
    // 2024 is a leap year, so 29 February is the day just before the range.
    QTest::newRow("day before") << QDateTime(QDate(2024, 2, 29), QTime(23, 59)) << false;
}

void TestHistoricFeatureModel::includesBothEndsOfTheRange()
{
    QFETCH(QDateTime, dated);
    QFETCH(bool, counts);
    // This record is always in range and gives 7 when the other one is left out. When both count,
    // the one added later wins: on the first row 9 is expected although its date, 1 March, is
    // before 15 March.
    addRecord(1, 7, QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    addRecord(1, 9, dated);
    historic()->setBaseFieldSource(HistoricField::DateRange);
    historic()->setFromDate(QDate(2024, 3, 1));
    historic()->setToDate(QDate(2024, 3, 31));
    std::unique_ptr<HistoricFeatureModel> feature(HistoricFeatureModel::createInstance(historic(), nullptr));
    feature->eh_animalRecordOpened(m_animal);
    QCOMPARE(feature->getValue(), counts ? QStringLiteral("9") : QStringLiteral("7"));
}

void TestHistoricFeatureModel::givesDatesAsLocalText()
{
    historic()->setBaseField(m_fixture->fieldManager()->getField(QStringLiteral("wtf0002"), false));
    const qint64 id = ModelsFixture::addRecord(m_animal, 1);
    // The date is stored as local midnight, so it must be turned back in local time too. At two
    // hours ahead of UTC, that moment is 22:00 on 29 February in UTC, which would show the wrong
    // day.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE WeightTable SET wtf0002 = ? WHERE weightid = ?"),
                          {recorddate::localMidnight(QDate(2024, 3, 1)), id}));
    std::unique_ptr<HistoricFeatureModel> dated(HistoricFeatureModel::createInstance(historic(), nullptr));
    dated->eh_animalRecordOpened(m_animal);
    QCOMPARE(dated->getValue(), QStringLiteral("2024-03-01"));
    // The name is that of the historic field, but the type is taken from its base field, here a
    // date.
    QCOMPARE(dated->getFeatureName(), QStringLiteral("hist1"));
    QCOMPARE(historic()->type(), FieldType::Date);
}

void TestHistoricFeatureModel::endsWithTheAnimal()
{
    addRecord(1, 42);
    std::unique_ptr<HistoricFeatureModel> feature(HistoricFeatureModel::createInstance(historic(), nullptr));
    QSignalSpy changed(feature.get(), &AbstractFeature::valueChanged);
    // Ending an animal that was never opened changes nothing, so no signal is sent. After an
    // opening, the end clears the value and announces it, which makes two signals in all.
    feature->eh_endOfAnimal(m_animal);
    QCOMPARE(changed.count(), 0);
    feature->eh_animalRecordOpened(m_animal);
    feature->eh_endOfAnimal(m_animal);
    QCOMPARE(feature->getValue(), AbstractFeature::kInvalidValue);
    QCOMPARE(changed.count(), 2);
}

void TestHistoricFeatureModel::featureMadeLaterFollowsTheAnimal()
{
    addRecord(1, 42);
    auto* feature = HistoricFeatureModel::createInstance(historic(), m_fixture->db().parent());
    // The other tests call the handlers directly. Here the events come from the signaller, and
    // they reach a feature created this late only through this connection.
    QVERIFY(AbstractFeatureMapper::connectHistoricFieldEvents(feature));
    m_fixture->signaller()->emitAnimalRecordOpened(m_animal);
    QCOMPARE(feature->getValue(), QStringLiteral("42"));
    m_fixture->signaller()->emitEndOfAnimal(m_animal);
    QCOMPARE(feature->getValue(), AbstractFeature::kInvalidValue);
}

void TestHistoricFeatureModel::needsAHistoricFieldWithBase()
{
    addRecord(1, 42);
    // A plain field still gives an object, but one with no name that never finds a value, even
    // though the animal has a record. Only a null field gives no object at all.
    std::unique_ptr<HistoricFeatureModel> plain(
        HistoricFeatureModel::createInstance(m_fixture->fieldManager()->getField(QStringLiteral("wtf0001"), false),
                                             nullptr));
    QVERIFY(plain->getFeatureName().isEmpty());
    plain->eh_animalRecordOpened(m_animal);
    QCOMPARE(plain->getValue(), AbstractFeature::kInvalidValue);
    QVERIFY(!HistoricFeatureModel::createInstance(FieldPtr(), nullptr));
    // Units follow the base field; no base, no units.
    std::unique_ptr<HistoricFeatureModel> weighed(HistoricFeatureModel::createInstance(historic(), nullptr));
    // The base is changed after the feature was made, so the units must be read from the field at
    // the time of the call, not kept from creation.
    historic()->setBaseField(m_fixture->fieldManager()->getField(QStringLiteral("weight"), false));
    QCOMPARE(weighed->getUnits(), QStringLiteral("kg"));
}


// A past weight comes to the form in the unit the form labels it with, the
// unit in force, whatever unit its session was weighed in.
void TestHistoricFeatureModel::weightShownInTheUnitInForce_data()
{
    QTest::addColumn<int>("sessionUnits");
    QTest::addColumn<int>("inForce");
    QTest::addColumn<QString>("value");
    QTest::newRow("kg session, kg in force") << int(units::weight::Kilograms) << int(units::weight::Kilograms) << "64";
    // 64 kg × 2.20462 = 141.096, shown with one decimal as 141.1. In the next row, 64 lb ÷ 2.20462
    // = 29.03, which becomes 29 with no trailing zero.
    QTest::newRow("kg session, lb in force") << int(units::weight::Kilograms) << int(units::weight::Pounds) << "141.1";
    QTest::newRow("lb session, kg in force") << int(units::weight::Pounds) << int(units::weight::Kilograms) << "29";
}

void TestHistoricFeatureModel::weightShownInTheUnitInForce()
{
    QFETCH(int, sessionUnits);
    QFETCH(int, inForce);
    QFETCH(QString, value);
    const qint64 record = ModelsFixture::addRecord(m_animal, 1, 64);
    QVERIFY(record > 0);
    // This changes how the stored 64 is read, not the number itself: in a pound session it means
    // 64 lb. If it were converted here, the last row would show 64 again instead of 29.
    QVERIFY(m_fixture->sessions->setSessionWeightUnits(1, units::weight::WeightUnits(sessionUnits)));
    // Set before the animal is opened, because the value is converted when it is looked up.
    m_fixture->regional()->setWeightUnits(units::weight::WeightUnits(inForce));
    historic()->setBaseField(m_fixture->fieldManager()->getField(WeightTableModel::kWeightColumnName, true));
    historic()->setBaseFieldSource(HistoricField::Last);
    std::unique_ptr<HistoricFeatureModel> feature(HistoricFeatureModel::createInstance(historic(), nullptr));
    feature->eh_animalRecordOpened(m_animal);
    QCOMPARE(feature->getValue(), value);
    m_fixture->regional()->setWeightUnits(units::weight::Kilograms);
}

QTEST_MAIN(TestHistoricFeatureModel)
#include "tst_historicfeaturemodel.moc"
