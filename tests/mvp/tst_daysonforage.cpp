// QUORVEL_TEST_TIMEZONES
#include "mvp/features/daysonforagemodel.h"

#include "../database/models_fixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The day count is tested twice: as a plain calculation on two given dates, and through the model
// as animal records are opened, updated and reset.
class TestDaysOnForage : public QObject
{
    Q_OBJECT

private slots:
    void countsDays_data();
    void countsDays();
    void followsTheAnimal();
};

void TestDaysOnForage::countsDays_data()
{
    // The result is today minus start, so a start in the future gives a negative count: from 10
    // May back to 1 May is -9, and 2 January seen from 31 December is -2 across the year end. An
    // invalid start date gives 0.
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<qint64>("days");

    QTest::newRow("start date itself") << QDate(2024, 5, 1) << QDate(2024, 5, 1) << qint64(0);
    QTest::newRow("over new year") << QDate(2023, 12, 31) << QDate(2024, 1, 1) << qint64(1);
    QTest::newRow("a leap year") << QDate(2024, 1, 1) << QDate(2025, 1, 1) << qint64(366);
    QTest::newRow("later this year") << QDate(2024, 5, 10) << QDate(2024, 5, 1) << qint64(-9);
    QTest::newRow("a later year") << QDate(2025, 1, 2) << QDate(2024, 12, 31) << qint64(-2);
    QTest::newRow("no start") << QDate() << QDate(2024, 5, 1) << qint64(0);
}

void TestDaysOnForage::countsDays()
{
    QFETCH(QDate, start);
    QFETCH(QDate, today);
    QFETCH(qint64, days);
    QCOMPARE(DaysOnForageModel::_calcDOFInDays(start, today), days);
}

void TestDaysOnForage::followsTheAnimal()
{
    ModelsFixture fixture;
    QVERIFY(fixture.isOpen());
    DaysOnForageModel* model = fixture.daysOnForage;
    QCOMPARE(model->getFeatureName(), QStringLiteral("daysonforage"));
    QCOMPARE(model->getValue(), QStringLiteral("0"));
    const qint64 started = ModelsFixture::addAnimal(QStringLiteral("E1"));
    // Set relative to the current date, because the model counts up to today; five days back must
    // read "5".
    QVERIFY(fixture.animals->updateAnimalRow(started, QStringLiteral("dofstartdate"), QDate::currentDate().addDays(-5)));
    const qint64 unstarted = ModelsFixture::addAnimal(QStringLiteral("E2"));
    QSignalSpy changed(model, &AbstractFeature::valueChanged);
    model->eh_animalRecordOpened(started);
    QCOMPARE(model->getValue(), QStringLiteral("5"));
    // Without a start date the value stays; the change is still announced.
    model->eh_animalRecordUpdated(unstarted);
    QCOMPARE(model->getValue(), QStringLiteral("5"));
    model->reset();
    QCOMPARE(model->getValue(), QStringLiteral("0"));
    // One each for the opening, the update without a start date and the reset.
    QCOMPARE(changed.count(), 3);
}

QTEST_MAIN(TestDaysOnForage)
#include "tst_daysonforage.moc"
