/*
 * Runs the Vuda4 damping engine through a harness on simulated ADC readings and checks the state
 * it leaves in the Vuda4V4 namespace: live and latched output, stability, near-zero flag and
 * clock. The harness feeds readings and ticks, while observers passed to runUntil watch the flags
 * during the run, so that a short release or an early latch is not missed. The engine state is
 * shared between tests. For that reason each test builds its own harness, and init() and cleanup()
 * put back parameter set 0, the noise callback, the cell scale source and the reading queue.
 */
#include "logging/debuglogger.h"
#include "testboard.h"
#include "vuda4_harness.h"
#include "weighscale/resolution.h"
#include "weighscale/weighscaleprivate/adcreadingqueue.h"
#include "weighscale/weighscaleprivate/dampdamp4v4private.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QtTest>

#include <cmath>

using namespace WeighScalePortPrivate;
namespace V4 = WeighScalePortPrivate::Vuda4V4;

namespace {

// The simulated cell: 2000 kg of 0.5 kg divisions at 2 mV/V, the factory
// calibration's default zero and the cell's own span.
bool simulatedCell(Vuda4CellScale* scale)
{
    scale->cellCode = 0x99;
    scale->nominalResolutionCode = Resolution::Res0_5;
    scale->sensitivitymVpV = 2.0f;
    scale->fullScaleDivisions = 4000;
    scale->zeroCounts = Vuda4Harness::zeroOutputCounts();
    // A difference of two outputs, so the zero already given in zeroCounts does not enter the
    // span. It covers 2000 kg, which is the 4000 divisions of 0.5 kg stated above.
    scale->twoMilliVoltPerVoltCounts =
        quint32(std::lround(Vuda4Harness::outputCountsForKg(2000.0) - Vuda4Harness::outputCountsForKg(0.0)));
    return true;
}

// The noise callback is a free function without a context argument, so its reports gather in this
// list. A test that uses it clears it first, as nothing else does.
QList<qint32> vudaNoiseReports;
void recordVudaNoise(qint32 noise)
{
    vudaNoiseReports << noise;
}

// Signed error in display divisions, positive when the output reads too heavy: with divisions of
// 0.5 kg, 400.25 kg against 400 kg gives 0.5.
double divisionsOff(quint32 outputCounts, double kg)
{
    return (Vuda4Harness::kgOfOutputCounts(outputCounts) - kg) / Vuda4Harness::kDivisionKg;
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name. Qt Test runs init() and
// cleanup() around each row, so a row never sees the parameter set that the row before it wrote.
class TestVuda4 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buildsOneEstimatorPerParameterSet();
    void setupRecordAndTolerance();
    void weighsSyntheticAnimals_data();
    void weighsSyntheticAnimals();
    void latchReleaseLimits_data();
    void latchReleaseLimits();
    void latchModeZeroFollowsLive();
    void triggerModeLatchesOnlyAfterTrigger();
    void resetLatchedStateFlagHoldsOff();
    void conversionFollowsTheFilterLength();
    void noiseMeasuredOverEachHundredReadings();
    void zeroCurrentTimeRestartsTheClock();

private:
    TestBoard m_board;
};

// Debug severity is enabled before the tests run because two of them search the log text for
// messages of the engine.
void TestVuda4::initTestCase()
{
    QVERIFY(m_board.isValid());
    Singleton<DebugLogger>::instance().enableSeverity(Log::Debug, true);
}

void TestVuda4::init()
{
    // getConfigByIndex returns a reference, so this assignment overwrites the shared set 0 itself.
    // Tests change it directly or through ReInitialise.
    Vuda4Utils::getConfigByIndex(0) = Vuda4Utils::kStartConfig;
}

void TestVuda4::cleanup()
{
    // Runs after a failed test too, so a check that returns early leaves no callback or scale
    // source behind, nor readings in the queue for the next engine.
    callbacks.adcNoiseMeasurement = nullptr;
    Vuda4Utils::setCellScaleSource(nullptr);
    adcQueueForVuda4.clear();
}

// Estimators and trackers are two parallel lists: estimator k points to tracker k and uses
// parameter set k. The trackers do not own a history; they all read the one LargeBuffer.
void TestVuda4::buildsOneEstimatorPerParameterSet()
{
    Vuda4Harness engine(Vuda4Harness::Setup{});
    QCOMPARE(int(V4::comparedDampivList.size()), int(Vuda4Utils::configCount()));
    QCOMPARE(int(V4::comparedDampivList_aop.size()), int(Vuda4Utils::configCount()));
    for (size_t k = 0; k < V4::comparedDampivList.size(); ++k) {
        QCOMPARE(V4::comparedDampivList[k].platform, &V4::comparedDampivList_aop[k]);
        QCOMPARE(V4::comparedDampivList[k].configIndex, quint32(k));
        QVERIFY(!V4::comparedDampivList_aop[k].logEnabled);
        QCOMPARE(V4::comparedDampivList_aop[k].raw.data, V4::LargeBuffer);
    }
    QVERIFY(!V4::aopForStartTime.logEnabled);
    QVERIFY(V4::animalOnPlatform.logEnabled);
    QCOMPARE(V4::animalOnPlatform.raw.data, V4::LargeBuffer);
    // A second system uses the same estimators; no set can be added now.
    Vuda4Harness again(Vuda4Harness::Setup{});
    // The lists would have doubled if a second harness had built its own estimators. addConfig has
    // to refuse from here on, since a set added now would have no estimator.
    QCOMPARE(int(V4::comparedDampivList.size()), int(Vuda4Utils::configCount()));
    QVERIFY(!Vuda4Utils::addConfig(Vuda4Utils::_defaultVuda4Configs[0]));
}

void TestVuda4::setupRecordAndTolerance()
{
    Vuda4Harness engine(Vuda4Harness::Setup{});
    DampVuda4V4& damping = engine.damping();
    // Tolerance is the setup value times the counts of ten divisions, over 100, in whole numbers:
    // 10 x 1041 / 100 = 104. Two divisions are a fifth of ten: 1041 / 5 = 208.
    QCOMPARE(V4::DAMP_Tolerance, quint16(10 * 1041 / 100));
    QCOMPARE(V4::TwoDivisions, quint16(1041 / 5));
    damping.SetTolerance(20);
    QCOMPARE(V4::DAMP_Tolerance, quint16(20 * 1041 / 100));
    damping.SetTenDisplayDivisionAdcCountAndTenToleranceDivisions(40, 500);
    // Expected from both arguments: 40 x 500 / 100 = 200 and 500 / 5 = 100. The 20 set just before
    // would have given a tolerance of 100.
    QCOMPARE(V4::DAMP_Tolerance, quint16(200));
    QCOMPARE(V4::TwoDivisions, quint16(100));

    tDampSetupData setup = {};
    setup.ToleranceMode = 3; // 20
    setup.LatchMode = 5;
    setup.UncertaintyTimeMode = 25;
    setup.CutoffWaveLength = 77;
    setup.UncertaintyFactor = 0.9f;
    damping.ReInitialise(&setup);
    // ReInitialise writes the filter values of the record into parameter set 0, not just into the
    // engine's own variables.
    QCOMPARE(Vuda4Utils::getConfigByIndex(0).cutoffWaveLength, quint16(77));
    QCOMPARE(Vuda4Utils::getConfigByIndex(0).uncertaintyFactor, 0.9f);
    QCOMPARE(V4::ToleranceSetup, quint16(20));
    QCOMPARE(V4::ActualLatchSetup, quint8(5));
    QCOMPARE(V4::MovementMeasurementSamples, qint8(25));
    QCOMPARE(V4::TenDivisions, quint16(0)); // until the conversion supplies it again
    QCOMPARE(V4::DAMP_Tolerance, quint16(0));
    QCOMPARE(damping.GetCurrentTime(), quint16(1));
    // The tolerance setup of 20 outlived the reset of the counts, so supplying the counts is
    // enough to get the tolerance back: 20 x 1041 / 100 = 208.
    damping.SetTenDisplayDivisionAdcCounts(1041);
    QCOMPARE(V4::DAMP_Tolerance, quint16(20 * 1041 / 100));

    const QString before = TestSupport::logText();
    // A cutoff wavelength of 0 is refused with a log message and the set keeps 77. Only the text
    // logged after this point is searched.
    setup.CutoffWaveLength = 0;
    damping.ReInitialise(&setup);
    QCOMPARE(Vuda4Utils::getConfigByIndex(0).cutoffWaveLength, quint16(77));
    QVERIFY(TestSupport::logText().mid(before.size()).contains(QLatin1String("Illegally trying to set CoWL: 0 and UF: 0.9")));

    // A trigger mode other than 0 forces latch setup 8. A latch mode set meanwhile is remembered,
    // and takes effect once the trigger mode goes back to 0.
    damping.SetTriggerMode(2, 0);
    QCOMPARE(V4::ActualLatchSetup, quint8(8));
    damping.SetLatchMode(3);
    QCOMPARE(V4::ActualLatchSetup, quint8(8));
    damping.SetTriggerMode(0, 0);
    QCOMPARE(V4::ActualLatchSetup, quint8(3));
}

void TestVuda4::weighsSyntheticAnimals_data()
{
    QTest::addColumn<int>("set"); // -1: the start set, else a default set in set 0
    QTest::addColumn<double>("kg");
    QTest::addColumn<double>("swingKg");
    QTest::addColumn<double>("noiseKg");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("start set, 400 kg") << -1 << 400.0 << 20.0 << 0.1 << 7u;
    QTest::newRow("sheep fine, 120 kg") << 0 << 120.0 << 10.0 << 0.25 << 11u;
    QTest::newRow("sheep coarse, 50 kg") << 1 << 50.0 << 5.0 << 0.05 << 13u;
    QTest::newRow("cattle fine, 800 kg") << 2 << 800.0 << 30.0 << 0.25 << 17u;
    QTest::newRow("cattle coarse, 1500 kg") << 3 << 1500.0 << 60.0 << 0.25 << 19u;
    QTest::newRow("start set, 1990 kg, noise 1 d") << -1 << 1990.0 << 80.0 << 0.5 << 23u;
}

void TestVuda4::weighsSyntheticAnimals()
{
    QFETCH(int, set);
    QFETCH(double, kg);
    QFETCH(double, swingKg);
    QFETCH(double, noiseKg);
    QFETCH(quint32, seed);
    // The default set is copied into set 0, whose weight is the one displayed; init() undoes this
    // before the next row.
    if (set >= 0)
        Vuda4Utils::getConfigByIndex(0) = Vuda4Utils::_defaultVuda4Configs[set];
    Vuda4Utils::setCellScaleSource(simulatedCell);
    Vuda4Harness engine(Vuda4Harness::Setup{});
    SyntheticAnimal::Shape shape;
    shape.weightKg = kg;
    shape.swingKg = swingKg;
    shape.noiseKg = noiseKg;
    SyntheticAnimal animal(shape, seed);
    const auto reading = [&](double s) { return animal.readingAt(s); };

    // Standing: the first stable weight latches and holds.
    double latchedAt = -1.0;
    // A latchedAt below zero means not latched yet. The observer stores the first latched output
    // here and compares every later one with it.
    quint32 held = 0;
    bool heldThroughout = true;
    engine.runUntil(animal.leavingSeconds(), reading, [&] {
        if (latchedAt < 0.0 && V4::LatchedStateFlag) {
            latchedAt = engine.now();
            held = V4::DAMP_LatchedOutputCounts;
            // A failing QVERIFY in here leaves only the lambda: the failure is recorded, but the
            // run goes on to its end.
            QVERIFY(V4::DAMP_LiveStableFlag);
            QVERIFY(V4::DAMP_LatchedStableFlag);
            QVERIFY2(V4::DAMP_LiveUncertainty < V4::DAMP_Tolerance,
                     qPrintable(QStringLiteral("%1 %2").arg(V4::DAMP_LiveUncertainty).arg(V4::DAMP_Tolerance)));
            QVERIFY(V4::DAMP_LiveNumberOfPoints > 0);
        } else if (latchedAt >= 0.0) {
            heldThroughout = heldThroughout && V4::LatchedStateFlag && V4::DAMP_LatchedStableFlag
                             && V4::DAMP_LatchedOutputCounts == held;
        }
    });
    // Also fails if nothing latched, as latchedAt is then still -1. A latch before the animal has
    // settled would hold a weight from the arrival.
    QVERIFY2(latchedAt > animal.settledSeconds(), qPrintable(QString::number(latchedAt)));
    QVERIFY(heldThroughout);
    QVERIFY2(std::fabs(divisionsOff(held, kg)) <= 1.5, qPrintable(QString::number(divisionsOff(held, kg))));

    // The tracker found the animal's start at its first swing.
    const double firstPeak = animal.settledSeconds() + 0.25 / shape.swingHz;
    // The peak of a sine that starts at the settling time comes a quarter period later, hence 0.25
    // / swingHz. The start has to lie between the arrival and that peak, with 0.2 s to spare; the
    // same range applies to the separate start-time tracker below.
    const double start = engine.secondsOfClock(quint16(DampIVStatus::record().startTime));
    QVERIFY2(start >= shape.arriveSeconds && start <= firstPeak + 0.2, qPrintable(QString::number(start)));
    const double found = engine.secondsOfClock(V4::aopForStartTime.foundStartTime);
    QVERIFY2(found >= shape.arriveSeconds && found <= firstPeak + 0.2, qPrintable(QString::number(found)));

    const std::vector<float> shown = engine.damping().getDisplayedWeight();
    QCOMPARE(int(shown.size()), 1);
    QVERIFY2(std::fabs(double(shown[0]) - kg) <= 1.5 * Vuda4Harness::kDivisionKg, qPrintable(QString::number(double(shown[0]))));

    // Stepping off: released once near zero, the latched weight follows the live one.
    engine.runUntil(animal.leavingSeconds() + 2.0, reading);
    // Two seconds after leaving, the release is complete: the latched output equals the live one
    // again, and the display shows exactly 0 although the readings carry noise.
    QCOMPARE(V4::LatchedStateFlag, quint8(0));
    QCOMPARE(V4::NearZeroOrNegativeFlag, quint8(1));
    QCOMPARE(V4::DAMP_LatchedOutputCounts, V4::DAMP_LiveOutputCounts);
    QCOMPARE(engine.damping().getDisplayedWeight(), std::vector<float>({0.0f}));
}

void TestVuda4::latchReleaseLimits_data()
{
    // A flat load latches at once with a live uncertainty of 0; one ADC step
    // more (16 output counts) then drifts the live weight from the held one.
    // The two-division counts put each mode's limit just below or at 16.
    QTest::addColumn<int>("latchMode");
    QTest::addColumn<int>("twoDivisions");
    QTest::addColumn<int>("toleranceMode");
    QTest::addColumn<bool>("released");
    // The drift of 16 has to exceed the limit, not just reach it: 60 / 4 = 15 releases, 64 / 4 =
    // 16 holds. The pairs for modes 2 to 6 test the same edge with other factors.
    QTest::newRow("1: T2 / 4 = 15") << 1 << 60 << 2 << true;
    QTest::newRow("1: T2 / 4 = 16") << 1 << 64 << 2 << false;
    QTest::newRow("2: T2 / 2 = 15") << 2 << 30 << 2 << true;
    QTest::newRow("2: T2 / 2 = 16") << 2 << 32 << 2 << false;
    QTest::newRow("3: T2 = 15") << 3 << 15 << 2 << true;
    QTest::newRow("3: T2 = 16") << 3 << 16 << 2 << false;
    QTest::newRow("4: 2 T2 = 14") << 4 << 7 << 2 << true;
    QTest::newRow("4: 2 T2 = 16") << 4 << 8 << 2 << false;
    QTest::newRow("5: 4 T2 = 12") << 5 << 3 << 2 << true;
    QTest::newRow("5: 4 T2 = 16") << 5 << 4 << 2 << false;
    QTest::newRow("6: 8 T2 = 8") << 6 << 1 << 2 << true;
    QTest::newRow("6: 8 T2 = 16") << 6 << 2 << 2 << false;
    QTest::newRow("7: T2 = 9, uncertainty below the tolerance") << 7 << 9 << 2 << true;
    // The drift of 16 is above 9 in both rows of mode 7. Here the live uncertainty of 0 is not
    // below a tolerance of 0, so the weight stays held.
    QTest::newRow("7: T2 = 9, tolerance 0") << 7 << 9 << 0 << false;
    QTest::newRow("8: never") << 8 << 1 << 2 << false;
}

void TestVuda4::latchReleaseLimits()
{
    QFETCH(int, latchMode);
    QFETCH(int, twoDivisions);
    QFETCH(int, toleranceMode);
    QFETCH(bool, released);
    Vuda4Harness::Setup setup;
    setup.latchMode = quint8(latchMode);
    setup.toleranceMode = quint8(toleranceMode);
    // The engine takes two divisions as a fifth of ten, so five times the wanted value divides
    // back without a remainder.
    setup.tenDivisions = quint16(5 * twoDivisions);
    Vuda4Harness engine(setup);
    const quint16 load = Vuda4Harness::readingForKg(300.0);
    engine.runUntil(4.0, [&](double) { return load; });
    QCOMPARE(V4::LatchedStateFlag, quint8(1));
    QCOMPARE(V4::DAMP_LiveUncertainty, quint16(0));
    const quint32 held = V4::DAMP_LatchedOutputCounts;
    QCOMPARE(held, quint32(load) * 16);

    // Gathered over the whole run, because the engine may latch again on the new load before the
    // end and the final flag would then hide the release.
    bool everReleased = false;
    engine.runUntil(5.5, [&](double) { return quint16(load + 1); }, [&] { everReleased |= !V4::LatchedStateFlag; });
    QCOMPARE(everReleased, released);
    if (released)
        QVERIFY(TestSupport::logText().contains(QLatin1String("Display error is too large. Reset the stable light.")));
    else
        QCOMPARE(V4::DAMP_LatchedOutputCounts, held);
}

// With latch mode 0 the latched output and its stable flag mirror the live ones at every
// observation, from the empty platform through the animal's arrival and stand.
void TestVuda4::latchModeZeroFollowsLive()
{
    Vuda4Harness::Setup setup;
    setup.latchMode = 0;
    Vuda4Harness engine(setup);
    SyntheticAnimal::Shape shape;
    SyntheticAnimal animal(shape, 5);
    bool followed = true;
    bool everStable = false;
    engine.runUntil(12.0, [&](double s) { return animal.readingAt(s); }, [&] {
        followed = followed && V4::DAMP_LatchedOutputCounts == V4::DAMP_LiveOutputCounts
                   && V4::DAMP_LatchedStableFlag == V4::DAMP_LiveStableFlag;
        // Counts stability only away from zero; otherwise the empty platform alone could satisfy
        // the check.
        everStable |= V4::DAMP_LiveStableFlag && !V4::NearZeroOrNegativeFlag;
    });
    QVERIFY(followed);
    QVERIFY(everStable);
    QCOMPARE(V4::LatchedStateFlag, quint8(0));
}

void TestVuda4::triggerModeLatchesOnlyAfterTrigger()
{
    Vuda4Harness::Setup setup;
    setup.triggerMode = 1;
    Vuda4Harness engine(setup);
    QCOMPARE(V4::ActualLatchSetup, quint8(8));
    const quint16 load = Vuda4Harness::readingForKg(300.0);
    bool latchedEarly = false;
    // Five seconds of steady load make the live weight stable, yet it must not latch without a
    // trigger.
    engine.runUntil(5.0, [&](double) { return load; }, [&] { latchedEarly |= V4::LatchedStateFlag != 0; });
    QVERIFY(!latchedEarly);
    QVERIFY(V4::DAMP_LiveStableFlag);

    engine.damping().ExternalTrigger(1);
    QCOMPARE(V4::Triggered, quint8(1));
    // The trigger does not latch at once: it starts a hold-off, and the latch follows when this
    // has run out.
    QCOMPARE(V4::StableHoldOff, quint8(1));
    int ticks = 0;
    // Advances one tick at a time to count how long the latch takes. The limit of 100 ends the
    // loop if it never comes, and the check below then fails.
    while (!V4::LatchedStateFlag && ticks < 100) {
        engine.runUntil(engine.now() + Vuda4Harness::kTickSeconds, [&](double) { return load; });
        ++ticks;
    }
    QVERIFY2(ticks >= 15 && ticks < 100, qPrintable(QString::number(ticks)));
    // Trigger modes never release by drift.
    bool released = false;
    // A drift of 200 ADC steps is 3200 output counts, far above the 16 used for the release
    // limits.
    engine.runUntil(engine.now() + 1.0, [&](double) { return quint16(load + 200); },
                    [&] { released |= !V4::LatchedStateFlag; });
    QVERIFY(!released);
}

// After a manual reset the unchanged load would qualify for a latch at once. The 15 to 20 ticks
// until the next latch therefore come from the hold-off.
void TestVuda4::resetLatchedStateFlagHoldsOff()
{
    Vuda4Harness engine(Vuda4Harness::Setup{});
    const quint16 load = Vuda4Harness::readingForKg(300.0);
    engine.runUntil(4.0, [&](double) { return load; });
    QCOMPARE(V4::LatchedStateFlag, quint8(1));
    engine.damping().ResetLatchedStateFlag();
    QCOMPARE(V4::LatchedStateFlag, quint8(0));
    QCOMPARE(V4::DAMP_LatchedStableFlag, quint8(0));
    int ticks = 0;
    while (!V4::LatchedStateFlag && ticks < 100) {
        engine.runUntil(engine.now() + Vuda4Harness::kTickSeconds, [&](double) { return load; });
        ++ticks;
    }
    QVERIFY2(ticks >= 15 && ticks <= 20, qPrintable(QString::number(ticks)));
    QCOMPARE(V4::DAMP_LatchedStableFlag, quint8(1));
}

void TestVuda4::conversionFollowsTheFilterLength()
{
    Vuda4Harness engine(Vuda4Harness::Setup{});
    SyntheticAnimal::Shape shape;
    // The animal arrives at the current engine time, so the filter length grows from its start
    // during the readings fed below.
    shape.arriveSeconds = engine.now();
    shape.standSeconds = 30.0;
    shape.noiseKg = 0.3;
    SyntheticAnimal animal(shape, 3);
    // Readings between two refreshes, by the filter length at the refresh.
    QMap<int, QSet<int>> gaps;
    int sinceRefresh = 0;
    double at = engine.now();
    for (int i = 0; i < 600; ++i) {
        engine.feedOne(animal.readingAt(at));
        at += Vuda4Harness::kReadingSeconds;
        ++sinceRefresh;
        // A divider of 0 after a reading marks a refresh. The expected gap is the filter length
        // over 40, at least 1 and at most 5: at 130 points 130 / 40 = 3, so every third reading
        // refreshes.
        if (V4::LiveOutputDivider == 0) {
            const int points = V4::DAMP_LiveNumberOfPoints;
            // Just after a multiple of 40 the gap may have begun under the shorter step. At 121
            // points the remainder is 1 and the gap is ignored; at 130 it is 10 and counts.
            if (sinceRefresh == 1 || points % 40 >= 5) // not across a change of the step
                gaps[std::min(points / 40, 5)].insert(sinceRefresh);
            sinceRefresh = 0;
        }
    }
    QCOMPARE(gaps.value(0), QSet<int>({1}));
    QCOMPARE(gaps.value(1), QSet<int>({1}));
    QCOMPARE(gaps.value(3), QSet<int>({3}));
    QCOMPARE(gaps.value(5), QSet<int>({5}));
}

void TestVuda4::noiseMeasuredOverEachHundredReadings()
{
    Vuda4Harness engine(Vuda4Harness::Setup{});
    // Only the current damping system reports the noise.
    DampDecorator* decorator = DampFactory::GetDamp();
    // The decorator outlives this test, so its current system is noted here and put back at the
    // end.
    const short current = decorator->currentSys();
    decorator->changeCurrentSys(DampDecorator::kVuda4Index);
    vudaNoiseReports.clear();
    callbacks.adcNoiseMeasurement = recordVudaNoise;
    const quint16 level = Vuda4Harness::readingForKg(0.0);
    // Two readings apart by 2 in turn: 100 x 1 about the mean in every hundred.
    for (int i = 0; i < 300; ++i)
        engine.feedOne(quint16(level + (i % 2) * 2));
    // The mean lies 1 above the level and every reading is 1 away from it, which sums to 100. Any
    // report may match, because the first hundred can include readings from before this loop.
    QVERIFY(vudaNoiseReports.contains(100));
    QCOMPARE(V4::DAMP_VarianceNoiseMeasure, 100u);
    for (int i = 0; i < 300; ++i)
        engine.feedOne(level);
    QCOMPARE(vudaNoiseReports.last(), 0);
    QCOMPARE(V4::DAMP_VarianceNoiseMeasure, 0u);
    decorator->changeCurrentSys(current);
}

void TestVuda4::zeroCurrentTimeRestartsTheClock()
{
    Vuda4Harness engine(Vuda4Harness::Setup{});
    // Building the harness has already moved the clock on, so the value of 1 below comes from the
    // reset.
    QVERIFY(engine.damping().GetCurrentTime() > 100);
    engine.damping().ZeroCurrentTime();
    QCOMPARE(engine.damping().GetCurrentTime(), quint16(1));
    engine.feedOne(1234);
    // The clock names the slot for the next reading: at 1 the reading goes to slot 1, as 1234 x 16
    // = 19744 output counts, and the clock moves to 2.
    QCOMPARE(V4::LargeBuffer[1], quint32(1234) * 16);
    QCOMPARE(engine.damping().GetCurrentTime(), quint16(2));
}

QTEST_GUILESS_MAIN(TestVuda4)
#include "tst_vuda4.moc"
