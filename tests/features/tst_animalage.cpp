// QUORVEL_TEST_TIMEZONES
#include "features/animalagemodel.h"
#include "features/featureclock.h"
#include "features/weightfeatures.h"

#include "../database/models_fixture.h"
#include "abstractfeature/abstractfeaturemapper.h"

#include <QSignalSpy>
#include <QtTest>

// Checks the age in whole months twice: first as a plain calculation on two dates, then as the
// feature that start-up wires to the record signals. The table rows call the static function
// directly and need neither database nor clock. followsTheAnimal replaces the shared clock, builds
// the database fixture and then drives the feature through signals one after the other, so its
// checks depend on the state left by the signals before them.
class TestAnimalAge : public QObject
{
    Q_OBJECT

private slots:
    void ageInMonths_data();
    void ageInMonths();
    void followsTheAnimal();
};

void TestAnimalAge::ageInMonths_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("months");

    // A month counts once today's day reaches the birth day or, in a month too short for that, the
    // last day: 31 Jan to 28 Feb gives 1, to 27 Feb gives 0.
    QTest::newRow("31 Jan, last day of Feb") << QDate(2026, 1, 31) << QDate(2026, 2, 28) << 1;
    QTest::newRow("31 Jan, day before the last of Feb") << QDate(2026, 1, 31) << QDate(2026, 2, 27) << 0;
    QTest::newRow("29 Feb, 28 Feb of a common year") << QDate(2024, 2, 29) << QDate(2025, 2, 28) << 12;
    QTest::newRow("15 Mar, 14 Apr") << QDate(2026, 3, 15) << QDate(2026, 4, 14) << 0;
    QTest::newRow("15 Mar, 15 Apr") << QDate(2026, 3, 15) << QDate(2026, 4, 15) << 1;
    QTest::newRow("born today") << QDate(2026, 3, 10) << QDate(2026, 3, 10) << 0;
    QTest::newRow("a day short of a year") << QDate(2025, 12, 11) << QDate(2026, 12, 10) << 11;
    QTest::newRow("a year and a day") << QDate(2025, 12, 11) << QDate(2026, 12, 12) << 12;
    // A birth later in the current month gives 0, not -1. A later month does turn the age
    // negative, in the next row 3 - 5 = -2.
    QTest::newRow("later this month") << QDate(2026, 3, 20) << QDate(2026, 3, 10) << 0;
    QTest::newRow("a later month") << QDate(2026, 5, 1) << QDate(2026, 3, 10) << -2;
    QTest::newRow("no birth date") << QDate() << QDate(2026, 3, 10) << 0;
}

void TestAnimalAge::ageInMonths()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    QFETCH(int, months);
    QCOMPARE(AnimalAgeModel::_calcAgeInMonths(birth, today), months);
}

void TestAnimalAge::followsTheAnimal()
{
    // Half past eleven at night is close to the date change, so a detour through another time zone
    // could move today to a neighbouring date. The birth date below sits on that edge: 10 Jan 2025
    // to 10 Mar 2026 is exactly 14 months, a day earlier it is 13.
    FeatureClock::setSource([] { return QDateTime(QDate(2026, 3, 10), QTime(23, 30)); });
    ModelsFixture fixture;
    QVERIFY(fixture.isOpen());
    AbstractFeatureMapper mapper(nullptr);
    QObject parent;
    WeightFeatures::initialise(&parent, &mapper, fixture.signaller());
    AnimalAgeModel* age = AnimalAgeModel::m_instance;
    QVERIFY(age);
    QCOMPARE(mapper.mapDbColumnNameToFeature(QStringLiteral("age")), age);
    QCOMPARE(age->getValue(), AbstractFeature::kInvalidValue);

    const qint64 born = ModelsFixture::addAnimal(QStringLiteral("E1"));
    QVERIFY(fixture.animals->updateAnimalRow(born, QStringLiteral("dob"), QDate(2025, 1, 10)));
    QVERIFY(fixture.animals->updateAnimalRow(born, QStringLiteral("dofstartdate"), QDate(2026, 3, 1)));
    const qint64 unborn = ModelsFixture::addAnimal(QStringLiteral("E2"));
    QSignalSpy changed(age, &AbstractFeature::valueChanged);
    fixture.signaller()->emitAnimalRecordOpened(born);
    QCOMPARE(age->getValue(), QStringLiteral("14"));
    // Without a date of birth the value stays; the change is still announced.
    fixture.signaller()->emitDataEnteredForAnimalTable(unborn);
    QCOMPARE(age->getValue(), QStringLiteral("14"));
    fixture.signaller()->emitEndOfAnimal(born);
    QCOMPARE(age->getValue(), AbstractFeature::kInvalidValue);
    fixture.signaller()->emitAnimalRecordOpened(born);
    fixture.signaller()->emitDataEnteredForAnimalTable(born);
    QCOMPARE(fixture.daysOnForage->getValue(), QStringLiteral("9"));
    emit fixture.signaller()->unknownAnimal(AVMap());
    QCOMPARE(age->getValue(), AbstractFeature::kInvalidValue);
    // One for each of the six signals sent since the spy was made, including the one for the
    // animal without a date of birth.
    QCOMPARE(changed.count(), 6);
    // Days on forage are cleared by an unknown animal too.
    QCOMPARE(fixture.daysOnForage->getValue(), DaysOnForageModel::kResetValue);
    FeatureClock::setSource({});
}

QTEST_MAIN(TestAnimalAge)
#include "tst_animalage.moc"
