#include "damp3_harness.h"
#include "testboard.h"
#include "weighscale/weighscaleprivate/adcreadingqueue.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_damp3private.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QtTest>

#include <cmath>

using namespace WeighScalePortPrivate;

namespace {

constexpr double kAnimalKg = 400.0;
constexpr double kDivisionKg = 0.5;
constexpr double kStepOnAt = 4.0;

double kgOf(quint32 outputCounts)
{
    return (double(outputCounts) - Damp3Harness::outputCountsForKg(0)) / (Damp3Harness::outputCountsForKg(1) - Damp3Harness::outputCountsForKg(0));
}

// Steps on at 4 s, moves for 4 s, stands for 6 s, steps off at 15 s.
SimulatedAdcLoadCell::AnimalVisit standingAnimal()
{
    SimulatedAdcLoadCell::AnimalVisit visit;
    visit.weightKg = kAnimalKg;
    visit.startSeconds = kStepOnAt;
    visit.stepOnSeconds = 1.0;
    visit.movingSeconds = 4.0;
    visit.standingSeconds = 6.0;
    visit.stepOffSeconds = 1.0;
    visit.movementKg = 10.0;
    return visit;
}

void feed(std::initializer_list<quint16> readings)
{
    for (quint16 reading : readings)
        adcQueueForDamp3.enqueue(reading);
    DAMP_ScheduleDampTask();
    SCHEDULE_Start();
}

QList<QPair<int, int>> activeFilters()
{
    QList<QPair<int, int>> filters;
    for (int i = 0; i < Damp3::nActiveFilters; ++i)
        filters << qMakePair(int(Damp3::ActiveFilters[i].pDescriptor->Shape), int(Damp3::ActiveFilters[i].pDescriptor->Length));
    return filters;
}

QList<QPair<int, int>> kaisers(std::initializer_list<int> lengths)
{
    QList<QPair<int, int>> filters;
    for (int length : lengths)
        filters << qMakePair(int(Damp3::eShapeCoefficients), length);
    return filters;
}

QList<QPair<int, int>> rectangle(int length)
{
    return {qMakePair(int(Damp3::eShapeRectangular), length)};
}

QList<qint32> noiseReports;
void recordNoise(qint32 noise)
{
    noiseReports << noise;
}

} // namespace

using FilterList = QList<QPair<int, int>>;

class TestDamp3 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void filterSetsPerDampingType_data();
    void filterSetsPerDampingType();
    void fiveReadingsMakeOneSample();
    void zeroTransitionLevelBoundary_data();
    void zeroTransitionLevelBoundary();
    void noiseMeasuredOverEachHundredReadings();

    void weighingAnAnimal_data();
    void weighingAnAnimal();
    void movementMeasure();
    void latchRelease_data();
    void latchRelease();
    void resetLatchedStateFlag();
    void triggerModeLatchesOnlyAfterTrigger();
    void inMotionCapture_data();
    void inMotionCapture();

private:
    TestBoard m_board;
};

void TestDamp3::initTestCase()
{
    QVERIFY(m_board.isValid());
}

void TestDamp3::cleanup()
{
    CELLID_WeightsAndMeasuresMode = 0;
    ZERO_Ready = false;
    callbacks.adcNoiseMeasurement = nullptr;
}

void TestDamp3::filterSetsPerDampingType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("filterLengthMode");
    QTest::addColumn<FilterList>("filters");
    QTest::addColumn<int>("minimumLength");
    const FilterList cattle = rectangle(9) + kaisers({5, 9, 13, 19, 25, 31, 39, 49, 69, 99});
    QTest::newRow("1: setting 2 becomes 7 (25)") << 1 << 2 << cattle << 25;
    QTest::newRow("1: setting 7") << 1 << 7 << cattle << 25;
    QTest::newRow("2: setting 2 (3)") << 2 << 2 << kaisers({3, 5, 9, 13, 19, 25, 31, 39, 49, 69, 99}) << 3;
    QTest::newRow("4: setting 4 (9)") << 4 << 4 << kaisers({5, 9, 13, 19, 25, 31, 39, 49, 69, 99}) << 9;
    QTest::newRow("9: setting 7") << 9 << 7 << kaisers({5, 9, 13, 19, 25, 31, 39, 49, 69, 99}) << 25;
    QTest::newRow("3: setting 7 (fixed time)") << 3 << 7 << kaisers({5, 9, 13, 19, 25}) << 25;
    QTest::newRow("5: 9 is rectangular") << 5 << 4 << rectangle(9) << 9;
    QTest::newRow("5: 13 is Kaiser") << 5 << 5 << kaisers({13}) << 13;
    QTest::newRow("5: 49 is rectangular") << 5 << 10 << rectangle(49) << 49;
    QTest::newRow("6: in motion") << 6 << 4 << FilterList({qMakePair(int(Damp3::eShapeInMotion), 0)}) << 9;
    QTest::newRow("10: setting 12 (99)") << 10 << 12 << kaisers({99}) << 99;
    QTest::newRow("10: setting 0 becomes 7") << 10 << 0 << kaisers({25}) << 25;
}

void TestDamp3::filterSetsPerDampingType()
{
    QFETCH(int, type);
    QFETCH(int, filterLengthMode);
    QFETCH(FilterList, filters);
    QFETCH(int, minimumLength);
    Damp3Harness::Setup setup;
    setup.type = quint8(type);
    setup.filterLengthMode = quint8(filterLengthMode);
    Damp3Harness engine(setup);
    QCOMPARE(activeFilters(), filters);
    QCOMPARE(int(Damp3::MinimumFilterLength), minimumLength);
    QCOMPARE(int(Damp3::TransitionUncertaintyThreshold), minimumLength < 25 ? 4 : 1);
}

void TestDamp3::fiveReadingsMakeOneSample()
{
    Damp3Harness engine(Damp3Harness::Setup{});
    QCOMPARE(DAMP3_GetCurrentTime(), quint16(1));
    QCOMPARE(DAMP_ClockTime(), quint16(1));
    feed({8000, 8000, 8000, 8000, 8000, 8000, 8000});
    QCOMPARE(DAMP_ClockTime(), quint16(2)); // the first sample went to index 1
    QCOMPARE(DAMP3_GetCurrentTime(), quint16(8));
    feed({8000, 8000});
    QCOMPARE(DAMP_ClockTime(), quint16(2));
    feed({8000});
    QCOMPARE(DAMP_ClockTime(), quint16(3));
    // The prefilter's window is normalised: a steady input gives itself back.
    quint32 sum = 0;
    for (quint16 coefficient : Damp3::PrefilterCoefficients_dividedBy5)
        sum += coefficient;
    QCOMPARE(sum, 491265u);
    feed({8000, 8000, 8000, 8000, 8000}); // all 11 readings of the window are 8000 now
    QCOMPARE(Damp3::sampleAt(3), quint16(8000));
}

void TestDamp3::zeroTransitionLevelBoundary_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("nearZero");
    QTest::newRow("at the level") << 0 << true;
    QTest::newRow("one above") << 1 << false;
}

void TestDamp3::zeroTransitionLevelBoundary()
{
    QFETCH(int, offset);
    QFETCH(bool, nearZero);
    Damp3Harness::Setup setup;
    setup.type = 6; // the readings are the samples
    Damp3Harness engine(setup);
    const quint16 level = quint16(Damp3Harness::kZeroTransitionLevel / 16);
    feed({quint16(level + 100)});
    QCOMPARE(Damp3::NearZeroOrNegativeFlag, quint8(0));
    feed({quint16(level + offset)});
    QCOMPARE(Damp3::NearZeroOrNegativeFlag != 0, nearZero);
}

void TestDamp3::noiseMeasuredOverEachHundredReadings()
{
    Damp3Harness::Setup setup;
    setup.type = 6;
    Damp3Harness engine(setup);
    callbacks.adcNoiseMeasurement = recordNoise;
    for (int i = 0; i < 250; ++i)
        feed({7000});
    QCOMPARE(DAMP_VarianceNoiseMeasure, quint32(0));
    noiseReports.clear();
    // Readings 7000 and 7002 alternate: the sum of squared deviations of 100 is 100.
    int reading = 0;
    QList<int> reportedAt;
    for (; reading < 400; ++reading) {
        const int before = noiseReports.size();
        feed({quint16(reading % 2 ? 7002 : 7000)});
        if (noiseReports.size() != before)
            reportedAt << reading;
    }
    QVERIFY2(reportedAt.size() >= 2, "a mixed and then a full window");
    QCOMPARE(reportedAt.at(1) - reportedAt.at(0), 100);
    QCOMPARE(noiseReports.at(1), 100);
    QCOMPARE(DAMP_VarianceNoiseMeasure, quint32(100));
}

void TestDamp3::weighingAnAnimal_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("latchesWhileStanding");
    QTest::addColumn<bool>("latchedFollowsLive");
    QTest::newRow("1 cattle") << 1 << true << false;
    QTest::newRow("2 sheep") << 2 << true << false;
    QTest::newRow("3 fixed weighing time") << 3 << true << false;
    QTest::newRow("4 draft") << 4 << true << false;
    QTest::newRow("5 averaging") << 5 << true << true;
    QTest::newRow("10 averaging, Kaiser") << 10 << true << true;
    QTest::newRow("9 walk-over capture") << 9 << false << false;
}

void TestDamp3::weighingAnAnimal()
{
    QFETCH(int, type);
    QFETCH(bool, latchesWhileStanding);
    QFETCH(bool, latchedFollowsLive);
    Damp3Harness::Setup setup;
    setup.type = quint8(type);
    Damp3Harness engine(setup, quint32(100 + type));
    engine.cell().setAnimalVisit(standingAnimal());

    engine.runUntil(kStepOnAt - 0.1);
    QVERIFY2(Damp3::NearZeroOrNegativeFlag, "the empty platform is near zero");
    QVERIFY2(kgOf(DAMP_LiveOutputCounts) > -1.0 && kgOf(DAMP_LiveOutputCounts) < 1.0,
             qPrintable(QString::number(kgOf(DAMP_LiveOutputCounts))));

    // On the platform: a latched stable weight is never a wrong one.
    double worstLatch = 0.0;
    bool followed = true;
    engine.runUntil(kStepOnAt + 11.0, [&] {
        if (engine.now() > kStepOnAt + 1.2 && DAMP_LatchedStableFlag)
            worstLatch = qMax(worstLatch, std::fabs(kgOf(DAMP_LatchedOutputCounts) - kAnimalKg));
        if (DAMP_LatchedOutputCounts != DAMP_LiveOutputCounts || DAMP_LatchedStableFlag != DAMP_LiveStableFlag)
            followed = false;
    });
    QVERIFY2(worstLatch <= kDivisionKg, qPrintable(QString::number(worstLatch)));
    QCOMPARE(followed, latchedFollowsLive);
    QCOMPARE(DAMP_LatchedStableFlag != 0, latchesWhileStanding);
    if (latchesWhileStanding)
        QVERIFY(std::fabs(kgOf(DAMP_LatchedOutputCounts) - kAnimalKg) <= kDivisionKg);

    // Stepped off.
    engine.runUntil(kStepOnAt + 15.5);
    QVERIFY(Damp3::NearZeroOrNegativeFlag);
    if (type == 9) {
        QVERIFY2(DAMP_LatchedStableFlag, "the captured weight shows once the platform is at zero");
        QVERIFY(std::fabs(kgOf(DAMP_LatchedOutputCounts) - kAnimalKg) <= kDivisionKg);
        engine.runUntil(kStepOnAt + 18.0);
        QVERIFY2(DAMP_LatchedStableFlag, "and keeps showing");
    } else {
        QVERIFY(std::fabs(kgOf(DAMP_LatchedOutputCounts)) <= kDivisionKg);
    }
}

void TestDamp3::movementMeasure()
{
    Damp3Harness engine(Damp3Harness::Setup{}, 11);
    engine.cell().setAnimalVisit(standingAnimal());
    quint16 moving = 0;
    quint16 standing = 0;
    engine.runUntil(kStepOnAt + 11.0, [&] {
        if (engine.now() > kStepOnAt + 1.5 && engine.now() < kStepOnAt + 5.0)
            moving = qMax(moving, DAMP_Movement);
        if (engine.now() > kStepOnAt + 8.0)
            standing = qMax(standing, DAMP_Movement);
    });
    QVERIFY2(moving > 5 * standing, qPrintable(QStringLiteral("%1 %2").arg(moving).arg(standing)));
}

void TestDamp3::latchRelease_data()
{
    QTest::addColumn<int>("latchMode");
    QTest::addColumn<int>("weightsAndMeasures");
    QTest::addColumn<double>("latchedKg");
    QTest::addColumn<int>("actualLatchMode");
    QTest::newRow("mode 4 releases and latches the new weight") << 4 << 0 << 430.0 << 4;
    QTest::newRow("mode 8 never releases") << 8 << 0 << 400.0 << 8;
    QTest::newRow("weights and measures: mode 5 acts as 2") << 5 << 1 << 430.0 << 2;
}

void TestDamp3::latchRelease()
{
    QFETCH(int, latchMode);
    QFETCH(int, weightsAndMeasures);
    QFETCH(double, latchedKg);
    QFETCH(int, actualLatchMode);
    Damp3Harness::Setup setup;
    setup.latchMode = quint8(latchMode);
    Damp3Harness engine(setup, 21);
    CELLID_WeightsAndMeasuresMode = quint8(weightsAndMeasures);
    engine.cell().setLoadKg(kAnimalKg);
    engine.runUntil(6.0);
    QVERIFY(DAMP_LatchedStableFlag);
    QVERIFY(std::fabs(kgOf(DAMP_LatchedOutputCounts) - kAnimalKg) <= kDivisionKg);

    engine.cell().setLoadKg(430.0);
    engine.runUntil(12.0);
    QVERIFY(DAMP_LatchedStableFlag);
    QVERIFY2(std::fabs(kgOf(DAMP_LatchedOutputCounts) - latchedKg) <= kDivisionKg,
             qPrintable(QString::number(kgOf(DAMP_LatchedOutputCounts))));
    QCOMPARE(int(Damp3::ActualLatchSetup), actualLatchMode);
}

void TestDamp3::resetLatchedStateFlag()
{
    Damp3Harness engine(Damp3Harness::Setup{}, 31);
    engine.cell().setLoadKg(kAnimalKg);
    engine.runUntil(6.0);
    QVERIFY(DAMP_LatchedStableFlag);
    DAMP_ResetLatchedStateFlag();
    QVERIFY(!DAMP_LatchedStableFlag);
    QVERIFY(Damp3::StableHoldOff);
    engine.runUntil(6.0 + 14 * Damp3Harness::kTickSeconds);
    QVERIFY2(Damp3::StableHoldOff, "held off for 15 ticks");
    QVERIFY(!DAMP_LatchedStableFlag);
    engine.runUntil(6.0 + 16 * Damp3Harness::kTickSeconds);
    QVERIFY(!Damp3::StableHoldOff);
    engine.runUntil(10.0);
    QVERIFY(DAMP_LatchedStableFlag);
    QVERIFY(std::fabs(kgOf(DAMP_LatchedOutputCounts) - kAnimalKg) <= kDivisionKg);
}

void TestDamp3::triggerModeLatchesOnlyAfterTrigger()
{
    Damp3Harness::Setup setup;
    setup.triggerMode = 1;
    Damp3Harness engine(setup, 41);
    QCOMPARE(int(Damp3::ActualLatchSetup), 8);
    engine.cell().setLoadKg(kAnimalKg);
    engine.runUntil(8.0);
    QVERIFY(DAMP_LiveStableFlag);
    QVERIFY2(!DAMP_LatchedStableFlag, "nothing latches before the trigger");
    DAMP_ExternalTrigger(1);
    engine.runUntil(12.0);
    QVERIFY(DAMP_LatchedStableFlag);
    QVERIFY(std::fabs(kgOf(DAMP_LatchedOutputCounts) - kAnimalKg) <= kDivisionKg);
}

void TestDamp3::inMotionCapture_data()
{
    QTest::addColumn<double>("movingSeconds");
    QTest::addColumn<double>("standingSeconds");
    QTest::addColumn<double>("movementKg");
    QTest::addColumn<bool>("capturedOnPlatform");
    QTest::addColumn<double>("toleranceKg");
    QTest::newRow("short pass: reported as it leaves") << 1.0 << 0.0 << 5.0 << false << 4.0;
    QTest::newRow("long stand: reported at a stable check") << 0.0 << 8.0 << 1.0 << true << 1.0;
}

void TestDamp3::inMotionCapture()
{
    QFETCH(double, movingSeconds);
    QFETCH(double, standingSeconds);
    QFETCH(double, movementKg);
    QFETCH(bool, capturedOnPlatform);
    QFETCH(double, toleranceKg);
    Damp3Harness::Setup setup;
    setup.type = 6;
    Damp3Harness engine(setup, 51);
    ZERO_Ready = true;
    ZEROData.CurrentZero = qint32(Damp3Harness::outputCountsForKg(0));
    SimulatedAdcLoadCell::AnimalVisit visit;
    visit.weightKg = kAnimalKg;
    visit.startSeconds = 3.0;
    visit.stepOnSeconds = 0.6;
    visit.movingSeconds = movingSeconds;
    visit.standingSeconds = standingSeconds;
    visit.stepOffSeconds = 0.6;
    visit.movementKg = movementKg;
    engine.cell().setAnimalVisit(visit);
    const double leavesAt = visit.startSeconds + visit.stepOnSeconds + movingSeconds + standingSeconds;

    engine.runUntil(2.9);
    QVERIFY(!DAMP_LatchedStableFlag);
    double capturedAt = -1.0;
    double capturedKg = 0.0;
    engine.runUntil(leavesAt + 2.0, [&] {
        if (capturedAt < 0 && DAMP_LatchedStableFlag) {
            capturedAt = engine.now();
            capturedKg = kgOf(DAMP_LatchedOutputCounts);
        }
    });
    QVERIFY2(capturedAt > 0, "a weight was captured");
    QCOMPARE(capturedAt < leavesAt, capturedOnPlatform);
    QVERIFY2(std::fabs(capturedKg - kAnimalKg) <= toleranceKg, qPrintable(QString::number(capturedKg)));
}

QTEST_GUILESS_MAIN(TestDamp3)
#include "tst_damp3.moc"
