/*
 * Exercises the damping filter engine, from raw ADC readings to live and latched output counts.
 * Scenario tests let Damp3Harness run a simulated load cell up to a given time and then look at
 * the global DAMP results; other tests queue readings with feed, or write samples into LargeBuffer
 * and call a single filter step. The exact tests compute the expected value a second time with the
 * same rounding and compare for equality. Raw readings and samples are 16 times smaller than
 * output counts. Engine state is global, so each test builds a new harness, and cleanup resets the
 * flags that lie outside it.
 */
#include "damp3_harness.h"
#include "testboard.h"
#include "weighscale/weighscaleprivate/adcreadingqueue.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_damp3private.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"
#include "weighscale/weighscaleprivate/wsp_convert.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace WeighScalePortPrivate;

namespace {

constexpr double kAnimalKg = 400.0;
constexpr double kDivisionKg = 0.5;
// The time at which standingAnimal steps on; the time windows in the tests are offsets from it.
constexpr double kStepOnAt = 4.0;

// Inverts the harness's straight line from kilograms to counts through its values at 0 and 1 kg.
// The subtraction is done in double, so counts below the empty platform give a negative weight
// instead of wrapping.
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

// Queues the readings first and runs the damping task once; the task empties the queue, so one
// call can produce several samples.
void feed(std::initializer_list<quint16> readings)
{
    for (quint16 reading : readings)
        adcQueueForDamp3.enqueue(reading);
    DAMP_ScheduleDampTask();
    SCHEDULE_Start();
}

// Shape and length of the active filters in the engine's own order, which the expected lists have
// to match as well.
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

// On its own the expected set of an averaging type; put before kaisers it is the first entry of
// the cattle set.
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

// Covers filter choice, sampling, latching in each damping type, and the arithmetic of single
// windows.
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

    // Exact checks against the formulas.
    void rectangularWindow_data();
    void rectangularWindow();
    void kaiserWindowAndHistoryUncertainty();
    void inMotionResult_data();
    void inMotionResult();
    void referenceTraceOfAveraging();
    void kaiserDisplayPublishRate_data();
    void kaiserDisplayPublishRate();
    void latchReleaseLimits_data();
    void latchReleaseLimits();
    void settledThresholdOfTheLocator_data();
    void settledThresholdOfTheLocator();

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
    // The recorder set by the noise test must not stay registered for the engines of later tests.
    callbacks.adcNoiseMeasurement = nullptr;
}

void TestDamp3::filterSetsPerDampingType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("filterLengthMode");
    QTest::addColumn<FilterList>("filters");
    QTest::addColumn<int>("minimumLength");
    // The rectangular 9-point filter comes first and the Kaiser lengths follow in rising order.
    // The minimum length is separate from the set: this one contains filters shorter than its
    // minimum of 25.
    const FilterList cattle = rectangle(9) + kaisers({5, 9, 13, 19, 25, 31, 39, 49, 69, 99});
    // The setting selects a length: 2 stands for 3 points, 4 for 9, 5 for 13, 7 for 25, 10 for 49
    // and 12 for 99. Type 1 does not accept setting 2 and uses 7 instead.
    QTest::newRow("1: setting 2 becomes 7 (25)") << 1 << 2 << cattle << 25;
    QTest::newRow("1: setting 7") << 1 << 7 << cattle << 25;
    QTest::newRow("2: setting 2 (3)") << 2 << 2 << kaisers({3, 5, 9, 13, 19, 25, 31, 39, 49, 69, 99}) << 3;
    QTest::newRow("4: setting 4 (9)") << 4 << 4 << kaisers({5, 9, 13, 19, 25, 31, 39, 49, 69, 99}) << 9;
    QTest::newRow("9: setting 7") << 9 << 7 << kaisers({5, 9, 13, 19, 25, 31, 39, 49, 69, 99}) << 25;
    QTest::newRow("3: setting 7 (fixed time)") << 3 << 7 << kaisers({5, 9, 13, 19, 25}) << 25;
    // Type 5 runs one filter of the chosen length, rectangular for 9 and 49 points but Kaiser for
    // 13; type 10 uses Kaiser in the rows below.
    QTest::newRow("5: 9 is rectangular") << 5 << 4 << rectangle(9) << 9;
    QTest::newRow("5: 13 is Kaiser") << 5 << 5 << kaisers({13}) << 13;
    QTest::newRow("5: 49 is rectangular") << 5 << 10 << rectangle(49) << 49;
    // The in-motion filter has no fixed length, hence the 0, while the minimum length still
    // follows the setting.
    QTest::newRow("6: in motion") << 6 << 4 << FilterList({qMakePair(int(Damp3::eShapeInMotion), 0)}) << 9;
    QTest::newRow("10: setting 12 (99)") << 10 << 12 << kaisers({99}) << 99;
    QTest::newRow("10: setting 0 becomes 7") << 10 << 0 << kaisers({25}) << 25;
}

void TestDamp3::filterSetsPerDampingType()
{
    QFETCH(int, type);
    QFETCH(int, filterLengthMode);
    // The alias is needed because a macro would split the full type at the comma inside its
    // template arguments.
    QFETCH(FilterList, filters);
    QFETCH(int, minimumLength);
    Damp3Harness::Setup setup;
    setup.type = quint8(type);
    setup.filterLengthMode = quint8(filterLengthMode);
    Damp3Harness engine(setup);
    QCOMPARE(activeFilters(), filters);
    QCOMPARE(int(Damp3::MinimumFilterLength), minimumLength);
    // A minimum of 25 points or more takes the stricter threshold; settledThresholdOfTheLocator
    // shows its effect.
    QCOMPARE(int(Damp3::TransitionUncertaintyThreshold), minimumLength < 25 ? 4 : 1);
}

void TestDamp3::fiveReadingsMakeOneSample()
{
    Damp3Harness engine(Damp3Harness::Setup{});
    // Two clocks run here: DAMP3_GetCurrentTime moves with each reading and DAMP_ClockTime with
    // each sample. Both start at 1.
    QCOMPARE(DAMP3_GetCurrentTime(), quint16(1));
    QCOMPARE(DAMP_ClockTime(), quint16(1));
    // Seven readings complete one sample and leave two over. The next two bring the remainder to
    // four, still without a sample, and one more completes the second.
    feed({8000, 8000, 8000, 8000, 8000, 8000, 8000});
    QCOMPARE(DAMP_ClockTime(), quint16(2)); // the first sample went to index 1
    QCOMPARE(DAMP3_GetCurrentTime(), quint16(8));
    feed({8000, 8000});
    QCOMPARE(DAMP_ClockTime(), quint16(2));
    feed({8000});
    QCOMPARE(DAMP_ClockTime(), quint16(3));
    // The prefilter's window is normalised: a steady input gives itself back.
    quint32 sum = 0;
    // Pins the sum of the coefficients, which is the divisor that brings a filtered sample back to
    // the scale of the readings.
    for (quint16 coefficient : Damp3::PrefilterCoefficients_dividedBy5)
        sum += coefficient;
    QCOMPARE(sum, 491265u);
    // After ten readings the 11-point window still reaches back to a value from before the test.
    // With fifteen it is full of 8000, and the third sample, at index 3, must be exactly 8000.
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
    // The level is given in output counts; dividing by 16 brings it to the scale of a reading.
    const quint16 level = quint16(Damp3Harness::kZeroTransitionLevel / 16);
    // A reading well above the level clears the flag first, so that the next one shows a real
    // decision at the boundary, where the level itself still counts as near zero.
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
    // 250 equal readings leave at least one full window without any spread, so the measure is 0
    // before the alternation starts.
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
    // The alternation need not begin at a window boundary, so the first report may mix both
    // inputs. The second covers 100 alternating readings: their mean is 7001, each is 1 away from
    // it, and the squares add up to 100. This check also protects the two accesses at index 1.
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
    // Types 1 to 4 hold a latched weight of their own, types 5 and 10 pass the live result through
    // as the latched one, and type 9 shows its weight after the animal has left.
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
    wtCalculatorDamp3.setStartTime(0);

    // Stops just before the first step, so that the state of the empty platform and the clock can
    // be taken.
    engine.runUntil(kStepOnAt - 0.1);
    QVERIFY2(Damp3::NearZeroOrNegativeFlag, "the empty platform is near zero");
    QVERIFY2(kgOf(DAMP_LiveOutputCounts) > -1.0 && kgOf(DAMP_LiveOutputCounts) < 1.0,
             qPrintable(QString::number(kgOf(DAMP_LiveOutputCounts))));
    const quint16 stepOnClock = DAMP3_GetCurrentTime();

    // On the platform: a latched stable weight is never a wrong one.
    double worstLatch = 0.0;
    bool followed = true;
    engine.runUntil(kStepOnAt + 11.0, [&] {
        // Checking starts 0.2 s after the 1 s step-on has ended. worstLatch stays 0 when nothing
        // latches at all, so whether a latch occurs is checked separately below.
        if (engine.now() > kStepOnAt + 1.2 && DAMP_LatchedStableFlag)
            worstLatch = qMax(worstLatch, std::fabs(kgOf(DAMP_LatchedOutputCounts) - kAnimalKg));
        // A single difference in counts or flag during the stand is enough to show that the
        // latched result is separate from the live one.
        if (DAMP_LatchedOutputCounts != DAMP_LiveOutputCounts || DAMP_LatchedStableFlag != DAMP_LiveStableFlag)
            followed = false;
    });
    QVERIFY2(worstLatch <= kDivisionKg, qPrintable(QString::number(worstLatch)));
    // The weighing time counts from the animal's arrival on the platform:
    // within two seconds (100 readings) of its first step.
    const quint16 start = wtCalculatorDamp3.startTime();
    QVERIFY2(start > stepOnClock && start <= stepOnClock + 100,
             qPrintable(QStringLiteral("start %1, stepped on at %2").arg(start).arg(stepOnClock)));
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
        // 2.5 s later the captured weight must still be latched, although the platform is empty.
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
        // This window, 5.5 s to 9 s, lies within the 4 s of movement after the step-on ended at 5
        // s. The second one starts at 12 s, 3 s into the stand, so that no sample of the movement
        // raises the value for standing.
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
    // The load goes from 400 to 430 kg without the platform becoming empty, so the latched weight
    // can change only through a release.
    QTest::newRow("mode 4 releases and latches the new weight") << 4 << 0 << 430.0 << 4;
    QTest::newRow("mode 8 never releases") << 8 << 0 << 400.0 << 8;
    // With weights and measures on, the setup asks for 5 but the engine works as 2, which still
    // releases for a step of 30 kg.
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
    // Six seconds at a constant load are enough for a first latch, which the second part of the
    // test depends on.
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
    // The reset drops the latch at once and starts a hold-off. Without it the unchanged load could
    // latch again straight away.
    DAMP_ResetLatchedStateFlag();
    QVERIFY(!DAMP_LatchedStableFlag);
    QVERIFY(Damp3::StableHoldOff);
    // The hold-off is checked one tick before and one tick after its 15 ticks, so the test does
    // not depend on which side the tick at the limit falls.
    engine.runUntil(6.0 + 14 * Damp3Harness::kTickSeconds);
    QVERIFY2(Damp3::StableHoldOff, "held off for 15 ticks");
    QVERIFY(!DAMP_LatchedStableFlag);
    engine.runUntil(6.0 + 16 * Damp3Harness::kTickSeconds);
    QVERIFY(!Damp3::StableHoldOff);
    // The load was not touched, so once the hold-off has ended the same weight latches again.
    engine.runUntil(10.0);
    QVERIFY(DAMP_LatchedStableFlag);
    QVERIFY(std::fabs(kgOf(DAMP_LatchedOutputCounts) - kAnimalKg) <= kDivisionKg);
}

void TestDamp3::triggerModeLatchesOnlyAfterTrigger()
{
    Damp3Harness::Setup setup;
    setup.triggerMode = 1;
    Damp3Harness engine(setup, 41);
    // Trigger mode changes the latch setup to 8, the mode that does not release on a change of
    // weight.
    QCOMPARE(int(Damp3::ActualLatchSetup), 8);
    engine.cell().setLoadKg(kAnimalKg);
    engine.runUntil(8.0);
    // The live result is stable by now, which shows that it is the missing trigger and not an
    // unsettled weight that prevents the latch.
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
    // A moving animal gives a rougher mean, so this row allows 4 kg, while the quiet stand allows
    // 1 kg.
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
    // This test gives the engine a decided zero at the counts of the empty platform; cleanup takes
    // ZERO_Ready back.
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
    // The moment the step-off begins: 3 + 0.6 + 1 = 4.6 s for the short pass and 3 + 0.6 + 8 =
    // 11.6 s for the long stand. A capture before it happened on the platform.
    const double leavesAt = visit.startSeconds + visit.stepOnSeconds + movingSeconds + standingSeconds;

    engine.runUntil(2.9);
    QVERIFY(!DAMP_LatchedStableFlag);
    double capturedAt = -1.0;
    double capturedKg = 0.0;
    engine.runUntil(leavesAt + 2.0, [&] {
        // The negative start value marks that nothing has been captured, so only the first latch
        // is recorded and later ones cannot replace it.
        if (capturedAt < 0 && DAMP_LatchedStableFlag) {
            capturedAt = engine.now();
            capturedKg = kgOf(DAMP_LatchedOutputCounts);
        }
    });
    QVERIFY2(capturedAt > 0, "a weight was captured");
    QCOMPARE(capturedAt < leavesAt, capturedOnPlatform);
    QVERIFY2(std::fabs(capturedKg - kAnimalKg) <= toleranceKg, qPrintable(QString::number(capturedKg)));
}

namespace {

// The rectangular window's spread as the formulas give it: the root of the
// variance of the mean, in 1/128 ADC units, plus one.
quint16 referenceRectangularUncertainty(const QVector<quint16>& samples)
{
    const int length = samples.size();
    // A single sample has no variance and would divide by zero below; this value stands for an
    // unknown spread.
    if (length < 2)
        return 0xFFFE;
    // Taking the minimum off first leaves the variance as it is but keeps the sums small, so
    // little precision is lost in float.
    const quint16 minimum = *std::min_element(samples.begin(), samples.end());
    quint32 d = 0;
    quint32 q = 0;
    for (quint16 sample : samples) {
        d += quint32(sample - minimum);
        q += quint32(sample - minimum) * quint32(sample - minimum);
    }
    // For the ramp 8000 to 8024 in steps of 3, d is 108 and q is 1836. That leaves 1836 - 1296 =
    // 540, then 540 / 8 / 9 = 7.5, whose root times 128 is 350.5, so the result is 351.
    const float v = ((float(q) - float(d) * float(d) / length) / (length - 1)) / length;
    if (v < 0)
        return 1;
    return quint16(qMin<float>(std::floor(std::sqrt(v) * 128.0f) + 1.0f, 65534.0f));
}

// Writes into the ring that the engine reads from; the index wraps, so start may lie near the end
// of the buffer.
void putSamples(quint16 start, const QVector<quint16>& samples)
{
    for (int i = 0; i < samples.size(); ++i)
        Damp3::LargeBuffer[(start + i) % Damp3::kLargeBufferLength] = samples.at(i);
}

// The active filter of that shape and length.
Damp3::tFilter* activeFilter(int shape, int length)
{
    for (int i = 0; i < Damp3::nActiveFilters; ++i) {
        Damp3::tFilter& filter = Damp3::ActiveFilters[i];
        if (filter.pDescriptor->Shape == shape && filter.pDescriptor->Length == length)
            return &filter;
    }
    return nullptr;
}

// Whether the conversion was scheduled (published) since the last call.
bool takePublish()
{
    // Asking to schedule the task fails when it is already waiting, and this refusal is the sign
    // of a publication. The task is then deleted in either case, so the question itself leaves
    // nothing behind for the next call.
    const bool published = !SCHEDULE_TaskIfNotAlready(CONVERT_Task, CONVERT_TaskPriority);
    SCHEDULE_DeleteTask(CONVERT_Task, CONVERT_TaskPriority);
    return published;
}

// Makes the next window of the filter give the uncertainty u with n = 3
// history entries: the window output w, then w, then w + u.
void setHistoryForUncertainty(Damp3::tFilter* filter, quint32 windowOutput, quint16 u)
{
    // With an output of 128000 and u = 8 the history reads 128008, 128000 and then the new 128000
    // in entry 2. The steps between neighbours are 8 and 0, which add up to u. The engine must be
    // set up with three uncertainty samples.
    filter->History[0] = windowOutput + u;
    filter->History[1] = windowOutput;
    filter->HistoryIndex = 2;
}

} // namespace

void TestDamp3::rectangularWindow_data()
{
    QTest::addColumn<QVector<quint16>>("samples");
    // The flat window is the lower end: its variance is 0 and the uncertainty comes out as 1, not
    // 0.
    QTest::newRow("flat") << QVector<quint16>({8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000});
    QTest::newRow("ramp") << QVector<quint16>({8000, 8003, 8006, 8009, 8012, 8015, 8018, 8021, 8024});
    QTest::newRow("noise") << QVector<quint16>({8000, 8007, 7996, 8011, 8002, 7990, 8005, 8001, 7999});
    QTest::newRow("step") << QVector<quint16>({8000, 8000, 8000, 8000, 9000, 9000, 9000, 9000, 9000});
}

void TestDamp3::rectangularWindow()
{
    QFETCH(QVector<quint16>, samples);
    Damp3::tFilter filter{};
    // The filter is built by hand from its descriptor, so this test needs no running engine; the
    // length check makes sure that entry 3 is the 9-point one.
    Damp3::RectangularConstructFilter(&filter, Damp3::FilterDescriptorList[3]);
    QCOMPARE(int(filter.pDescriptor->Length), 9);
    putSamples(100, samples);
    Damp3::CalculateWindowRectangular(&filter, 100);
    quint32 sum = 0;
    for (quint16 sample : samples)
        sum += sample;
    // The mean is scaled by 16 before the division and then cut, not rounded. The ramp sums to
    // 72108 and gives 128192.
    QCOMPARE(Damp3::WindowOutputCounts, sum * 16 / 9);
    QCOMPARE(Damp3::WindowUncertainty, referenceRectangularUncertainty(samples));
}

void TestDamp3::kaiserWindowAndHistoryUncertainty()
{
    Damp3Harness::Setup setup;
    setup.type = 2;
    setup.filterLengthMode = 4;
    setup.uncertaintySamples = 4;
    Damp3Harness engine(setup);
    Damp3::tFilter* filter = activeFilter(Damp3::eShapeCoefficients, 5);
    QVERIFY(filter);
    // The expected window is written out here instead of being read from the engine, so a change
    // to the engine's coefficients is noticed.
    const quint16 coefficients[5] = {19920, 51063, 65535, 51063, 19920};
    QVector<quint32> outputs;
    // The samples rise and fall in turn, so the outputs jump up and down and the steps between
    // them cannot cancel if their signs were kept. The first four outputs are 127776, 128432,
    // 128192 and 128848.
    for (int window = 0; window < 6; ++window) {
        QVector<quint16> samples;
        for (int i = 0; i < 5; ++i)
            samples << quint16(8000 + 13 * window + 7 * i * (window % 2 ? 1 : -1));
        putSamples(200, samples);
        Damp3::CalculateWindowWithCoefficients(filter, 200);
        quint64 acc = 0;
        quint32 total = 0;
        for (int i = 0; i < 5; ++i) {
            acc += quint64(coefficients[i]) * samples.at(i);
            total += coefficients[i];
        }
        // Adding half the divisor rounds to nearest, unlike the rectangular window.
        const quint32 expected = quint32((acc * 16 + total / 2) / total);
        QCOMPARE(Damp3::WindowOutputCounts, expected);
        outputs << expected;
        // The sum of the steps between the 4 newest outputs (the history
        // starts at 0 after construction).
        QVector<quint32> history(20 - outputs.size(), 0);
        history += outputs;
        quint32 u = 0;
        // Four outputs have three steps between them. In the first three windows one step comes
        // from the initial 0 and is far over 16 bits, so the result is held at 65535; the fourth
        // gives 656 + 240 + 656 = 1552.
        for (int k = history.size() - 1; k > history.size() - 4; --k)
            u += quint32(qAbs(qint64(history.at(k)) - qint64(history.at(k - 1))));
        QCOMPARE(quint32(Damp3::WindowUncertainty), qMin<quint32>(u, 0xFFFF));
    }
}

void TestDamp3::inMotionResult_data()
{
    QTest::addColumn<QVector<quint16>>("samples");
    QTest::newRow("flat") << QVector<quint16>({9000, 9000, 9000, 9000});
    QTest::newRow("spread") << QVector<quint16>({9000, 9040, 8970, 9025, 9010, 8990});
    QTest::newRow("one sample") << QVector<quint16>({9000});
}

void TestDamp3::inMotionResult()
{
    QFETCH(QVector<quint16>, samples);
    Damp3Harness::Setup setup;
    setup.type = 6;
    Damp3Harness engine(setup);
    putSamples(300, samples);
    // The end index is one past the last sample, so the range covers exactly the samples written
    // above.
    Damp3::CalculateResult(300, quint16(300 + samples.size()));
    quint64 sum = 0;
    quint64 squares = 0;
    for (quint16 sample : samples) {
        sum += sample;
        squares += quint64(sample) * sample;
    }
    const int n = samples.size();
    QCOMPARE(DAMP_LiveOutputCounts, quint32(sum * 16 / n));
    quint16 u = 0xFFFE;
    if (n > 1) {
        // The sums are not reduced by a minimum here, so float rounds them. The expected value has
        // to use the same operations in the same order to come out equal, and the difference can
        // fall below zero, which counts as no spread.
        const float s = float(sum);
        const float v = ((float(squares) - s * s / n) / (n - 1)) / n;
        // The factor is 64 and nothing is added, unlike the rectangular window, so a flat input
        // gives 0 here.
        u = v < 0 ? 0 : quint16(qMin<float>(std::floor(std::sqrt(v) * 64.0f), 65534.0f));
    }
    QCOMPARE(DAMP_LiveUncertainty, u);
    // The comparison is strict: an uncertainty equal to the tolerance is not stable.
    QCOMPARE(DAMP_LiveStableFlag != 0, u < DAMP_Tolerance);
    QCOMPARE(DAMP_LatchedOutputCounts, DAMP_LiveOutputCounts);
}

void TestDamp3::referenceTraceOfAveraging()
{
    // Averaging over the rectangular 9-point filter: every sample is the
    // prefiltered mean of the eleven newest readings, every window the mean of
    // the nine newest samples. The engine's outputs follow the reference
    // exactly, sample by sample.
    Damp3Harness::Setup setup;
    setup.type = 5;
    setup.filterLengthMode = 4;
    Damp3Harness engine(setup, 5);
    quint32 prefilterSum = 0;
    for (quint16 c : Damp3::PrefilterCoefficients_dividedBy5)
        prefilterSum += c;
    // The test's own copy of the eleven newest readings. After each store ringIndex points to the
    // oldest one, which is where the weighted sum below starts.
    QVector<quint16> ring(11, 0);
    int ringIndex = 0;
    int divider = 0;
    QVector<quint16> samples;
    int compared = 0;
    for (int reading = 0; reading < 400; ++reading) {
        // A slow sine of 40 counts is added to the cell's signal so that neighbouring windows
        // differ and a shift by one sample would show.
        const quint16 r = quint16(std::lround(engine.cell().countsAt(reading * 0.02) + 40.0 * std::sin(reading * 0.37)));
        adcQueueForDamp3.enqueue(r);
        DAMP_ScheduleDampTask();
        SCHEDULE_Start();
        ring[ringIndex] = r;
        ringIndex = (ringIndex + 1) % 11;
        // Counts readings in step with the engine, which makes a sample of every fifth.
        if (++divider < 5)
            continue;
        divider = 0;
        quint64 acc = 0;
        for (int i = 0; i < 11; ++i)
            acc += quint64(Damp3::PrefilterCoefficients_dividedBy5[i]) * ring[(ringIndex + i) % 11];
        samples << quint16((acc + prefilterSum / 2) / prefilterSum);
        // From the eleventh sample on, every window holds only samples made
        // from this trace's readings.
        if (samples.size() < 11)
            continue;
        // Samples 1 and 2 still contain readings from before the trace, because 10 readings do not
        // fill the 11-point prefilter. Samples 3 to 11 are the first nine without them.
        const QVector<quint16> window = samples.mid(samples.size() - 9);
        quint32 sum = 0;
        for (quint16 sample : window)
            sum += sample;
        QVERIFY2(DAMP_LiveOutputCounts == sum * 16 / 9,
                 qPrintable(QStringLiteral("sample %1: %2 against %3, clock %4").arg(samples.size()).arg(DAMP_LiveOutputCounts)
                                .arg(sum * 16 / 9).arg(DAMP_ClockTime())));
        QCOMPARE(DAMP_LiveUncertainty, referenceRectangularUncertainty(window));
        QCOMPARE(DAMP_Movement, DAMP_LiveUncertainty);
        QCOMPARE(DAMP_LatchedOutputCounts, DAMP_LiveOutputCounts);
        ++compared;
    }
    // 400 readings make 80 samples, and the first ten are not compared. This count shows that the
    // loop did not skip more.
    QCOMPARE(compared, 70);
}

void TestDamp3::kaiserDisplayPublishRate_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("publishes");
    // Every fifth step, or every (length / 8)th when that is sooner.
    QTest::newRow("99 points: every fifth") << 99 << 6;
    QTest::newRow("49 points: every fifth") << 49 << 6;
    // 25 / 8 gives 3 in whole numbers, so 30 steps publish 10 times. For 49 points the result
    // would be 6, and the upper limit of 5 applies.
    QTest::newRow("25 points: every third") << 25 << 10;
    QTest::newRow("13 points: every step") << 13 << 30;
}

void TestDamp3::kaiserDisplayPublishRate()
{
    QFETCH(int, length);
    QFETCH(int, publishes);
    Damp3Harness::Setup setup;
    setup.type = 2;
    setup.filterLengthMode = 12;
    Damp3Harness engine(setup);
    Damp3::tFilter* filter = activeFilter(Damp3::eShapeCoefficients, length);
    QVERIFY(filter);
    Damp3::NearZeroOrNegativeFlag = 1; // no transition search
    Damp3::DisplayFilterLength = quint16(length);
    Damp3::DisplayFilterType = Damp3::eShapeCoefficients;
    // Clears a conversion that the setup may have left waiting, which would otherwise count as the
    // first publication.
    takePublish();
    int count = 0;
    for (int step = 0; step < 30; ++step) {
        // Each round adds one sample, advances the clock and sets HeadTime to that sample, so the
        // filter always has exactly one new window to process.
        Damp3::LargeBuffer[Damp3::CurrentTime % Damp3::kLargeBufferLength] = 8000;
        ++Damp3::CurrentTime;
        filter->HeadTime = quint16(Damp3::CurrentTime - 1);
        QVERIFY(Damp3::ProcessAFilter(filter));
        count += takePublish() ? 1 : 0;
    }
    QCOMPARE(count, publishes);
}

void TestDamp3::latchReleaseLimits_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("tradeMode");
    QTest::addColumn<int>("limit");
    // Two divisions T2 = 20 output counts, window uncertainty U = 8.
    QTest::newRow("1: U + T2/4") << 1 << 0 << 8 + 5;
    QTest::newRow("2: T2/2 + 2U") << 2 << 0 << 10 + 16;
    QTest::newRow("2 in trade mode: T2/2 + U") << 2 << 1 << 10 + 8;
    QTest::newRow("3: T2 + 4U") << 3 << 0 << 20 + 32;
    QTest::newRow("4: 2 T2 + 8U") << 4 << 0 << 40 + 64;
    QTest::newRow("5: 4 T2 + 16U") << 5 << 0 << 80 + 128;
    QTest::newRow("6: 8 T2 + 32U") << 6 << 0 << 160 + 256;
    QTest::newRow("7: T2 + 4U below the tolerance") << 7 << 0 << 20 + 32;
    QTest::newRow("5 in trade mode acts as 2") << 5 << 1 << 10 + 8;
}

void TestDamp3::latchReleaseLimits()
{
    QFETCH(int, mode);
    QFETCH(int, tradeMode);
    QFETCH(int, limit);
    // Each row is tried at the limit and one count beyond it: at the limit the latch must hold,
    // and one further it must release. Each distance gets a fresh engine.
    for (const int distance : {limit, limit + 1}) {
        Damp3Harness::Setup setup;
        setup.type = 2;
        setup.filterLengthMode = 4; // minimum filter 9: the 13-point filter does not search transitions
        setup.uncertaintySamples = 3;
        setup.latchMode = quint8(mode);
        setup.toleranceMode = 4; // 20 % of ten divisions: above U
        Damp3Harness engine(setup);
        // Ten divisions of 100 counts make two divisions 20, the T2 of the table. Mode 5, for
        // example, then releases beyond 4 x 20 + 16 x 8 = 208.
        DAMP_SetTenDisplayDivisionAdcCounts(100);
        DAMP_SetTolerance(20);
        CELLID_WeightsAndMeasuresMode = quint8(tradeMode);
        Damp3::tFilter* filter = activeFilter(Damp3::eShapeCoefficients, 13);
        QVERIFY(filter);
        const quint16 level = 8000;
        for (int i = 0; i < 13; ++i)
            Damp3::LargeBuffer[(Damp3::CurrentTime + i) % Damp3::kLargeBufferLength] = level;
        // The clock moves past the 13 samples just written, so the window that ends at HeadTime
        // holds nothing else and its output is 8000 x 16.
        Damp3::CurrentTime = quint16(Damp3::CurrentTime + 13);
        filter->HeadTime = quint16(Damp3::CurrentTime - 1);
        // Sets up the window uncertainty of 8 that the limits in the table assume; it is checked
        // again after the step.
        setHistoryForUncertainty(filter, level * 16u, 8);
        Damp3::TransitionTimeIsValid = 0;
        Damp3::NearZeroOrNegativeFlag = 0;
        Damp3::DisplayFilterLength = 13;
        Damp3::DisplayFilterType = Damp3::eShapeCoefficients;
        // The latch is put in place by hand, and the latched value lies distance counts above the
        // window output.
        Damp3::LatchedStateFlag = 1;
        DAMP_LatchedStableFlag = 1;
        DAMP_LatchedOutputCounts = level * 16u + quint32(distance);
        Damp3::ProcessAFilter(filter);
        QCOMPARE(Damp3::WindowUncertainty, quint16(8));
        const bool released = Damp3::LatchedStateFlag == 0;
        QVERIFY2(released == (distance > limit),
                 qPrintable(QStringLiteral("distance %1, limit %2").arg(distance).arg(limit)));
        if (released)
            QVERIFY(Damp3::StableHoldOff);
        // Both are global and would otherwise carry over into the second distance.
        CELLID_WeightsAndMeasuresMode = 0;
        Damp3::StableHoldOff = 0;
    }
}

void TestDamp3::settledThresholdOfTheLocator_data()
{
    QTest::addColumn<int>("filterLengthMode");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("uncertainty");
    QTest::addColumn<bool>("moved");
    // Settled while U / 16 <= threshold x T2 (T2 = 20): threshold 4 below a
    // 25-point minimum filter, 1 from it.
    QTest::newRow("9 points, at the threshold") << 4 << 9 << 80 * 16 + 15 << false;
    QTest::newRow("9 points, beyond") << 4 << 9 << 81 * 16 << true;
    QTest::newRow("25 points, at the threshold") << 7 << 25 << 20 * 16 + 15 << false;
    QTest::newRow("25 points, beyond") << 7 << 25 << 21 * 16 << true;
}

void TestDamp3::settledThresholdOfTheLocator()
{
    QFETCH(int, filterLengthMode);
    QFETCH(int, length);
    QFETCH(int, uncertainty);
    QFETCH(bool, moved);
    Damp3Harness::Setup setup;
    setup.type = 2;
    setup.filterLengthMode = quint8(filterLengthMode);
    setup.uncertaintySamples = 3;
    Damp3Harness engine(setup);
    DAMP_SetTenDisplayDivisionAdcCounts(100);
    Damp3::tFilter* filter = activeFilter(Damp3::eShapeCoefficients, length);
    QVERIFY(filter);
    const quint16 level = 8000;
    // Three window lengths of constant samples leave steady data before the window too, where the
    // transition locator may look.
    for (int i = 0; i < 3 * length; ++i)
        Damp3::LargeBuffer[(Damp3::CurrentTime + i) % Damp3::kLargeBufferLength] = level;
    Damp3::CurrentTime = quint16(Damp3::CurrentTime + 3 * length);
    filter->HeadTime = quint16(Damp3::CurrentTime - 1);
    // The division by 16 drops the remainder: 80 x 16 + 15 still gives 80, equal to 4 x 20 and so
    // settled, while 81 x 16 gives 81.
    setHistoryForUncertainty(filter, level * 16u, quint16(uncertainty));
    const quint16 start = quint16(Damp3::CurrentTime - length);
    Damp3::NearZeroOrNegativeFlag = 0;
    Damp3::TransitionTimeIsValid = 1;
    // A transition already found ten samples before the window. When the window is not settled it
    // moves to three before the window; otherwise it must stay where it is. The casts keep the
    // sums within the 16-bit clock.
    Damp3::TransitionTime = quint16(start - 10);
    // The widest 16-bit range, so that these bounds start out excluding no value.
    Damp3::TransitionLocatorMinimum = 0;
    Damp3::TransitionLocatorMaximum = 0xFFFF;
    Damp3::ProcessAFilter(filter);
    QCOMPARE(int(Damp3::WindowUncertainty), uncertainty);
    QCOMPARE(Damp3::TransitionTime, moved ? quint16(start - 3) : quint16(start - 10));
}

QTEST_GUILESS_MAIN(TestDamp3)
#include "tst_damp3.moc"
