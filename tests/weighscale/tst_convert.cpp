/*
 * Drives the conversion of damped counts into a reported weight, with a fake damping in place of
 * the real filter so that each test chooses counts and stability itself. A test calls pass, which
 * sets the fake, runs CONVERT_Task and then the scheduler; the scheduled report arrives in
 * convRecordWeight, and the numbered events arrive in three counters. The tests read these
 * records, the message number in force and the global counts. Since nearly all state is global,
 * init rebuilds cell, zero and damping and then clears the records, and cleanup puts back the
 * modes that a test may have changed.
 */
#include "fakedamping.h"
#include "testboard.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_callback.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_convert.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_systemsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QtTest>

#include <cmath>

using namespace WeighScalePortPrivate;

namespace {

// Output counts of the empty platform. The calibration, both zeros set in init and convCountsForKg
// use this same value, so 0 kg converts to exactly 0.
constexpr long kConvZero = 120576;
// This gives 268.432 counts per kg and holds for cell code 2 alone; the test with the 50 kg cell
// works out its own counts.
constexpr double kConvCountsPerKgCode2 = 536864.0 / 2000.0; // 2000 kg at 2 mV/V

// One call of the weight callback. The two flags stand before capacity and base resolution here,
// unlike in the callback's parameter list, so the initialiser in convRecordWeight has to reorder
// them.
struct ConvReport {
    double weight = 0.0;
    double resolution = 0.0;
    bool stable = false;
    bool autoRange = false;
    bool tradeMode = false;
    quint32 capacity = 0;
    double baseResolution = 0.0;
};
QList<ConvReport> convReports;
// Calls counted by event number. The callbacks take no argument, so each event needs a function of
// its own.
QMap<int, int> convEvents;

void convRecordWeight(double value, double resolution, bool isStable, quint32 capacity, double base, bool autoRange,
                      bool tradeMode)
{
    convReports << ConvReport{value, resolution, isStable, autoRange, tradeMode, capacity, base};
}

void convEvent27() { ++convEvents[27]; }
void convEvent30() { ++convEvents[30]; }
void convEvent29() { ++convEvents[29]; }

// Rounds to the nearest count: 100 kg is 26843.2 counts above the zero and gives 120576 + 26843 =
// 147419.
long convCountsForKg(double kg)
{
    return kConvZero + long(std::lround(kg * kConvCountsPerKgCode2));
}

} // namespace

// The conversion of damped counts to the reported weight: message and
// overload boundaries, near-zero events, tares, trade tolerances and the
// stability flag of the report.
class TestConvert : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void overloadAndUnderloadBoundaries_data();
    void overloadAndUnderloadBoundaries();
    void nearZeroEventsOnTheFifthPass();
    void taresAreSubtracted_data();
    void taresAreSubtracted();
    void tradeTolerances_data();
    void tradeTolerances();
    void stableFlagNearZero_data();
    void stableFlagNearZero();
    void hundredthsAreReportedExactly();
    void tenDivisionCountsReachTheDamping();
    void weighingTimeAcrossTheClockWrap();
    void noCellReportsNoWeight_data();
    void noCellReportsNoWeight();
    void noWeightBeforeTheZero();
    void underloadIsLoggedOnItsChanges();

private:
    // One pass with the outputs at counts, then the report it schedules.
    void pass(long counts, bool stable);
    // Attaches a cell with this code and runs the tasks which that change schedules. It may
    // disturb the zero, so tests set ZEROData after it.
    void attach(quint8 code);

    TestBoard m_board;
    FakeDamping* m_damping = nullptr;
};

void TestConvert::initTestCase()
{
    QVERIFY(m_board.isValid());
    CALIB_InitializeFromXml(kConvZero, 536864);
    scale_main();
    CALLBACK_RegisterTask(27, convEvent27, 0);
    CALLBACK_RegisterTask(30, convEvent30, 0);
    CALLBACK_RegisterTask(29, convEvent29, 0);
    callbacks.weightChanged = convRecordWeight;
}

void TestConvert::init()
{
    // Must be set before attach, because a newly attached cell starts the power-up zero when this
    // is on.
    SYSTSETU_Setups.PowerUpZero = 0; // the conversion from a zero in place
    m_damping = FakeDamping::install();
    attach(2); // 2000 kg in 0.5 kg divisions, fine mode: base 0.1 kg, displayed 0.5 kg
    ZEROData = tZeroData{qint32(kConvZero), qint32(kConvZero), 0};
    ZERO_Ready = true;
    ZERO_ManualZeroInProgress = false;
    SYSTSETU_Setups.AutoZeroTrack = 0;
    // One stable pass at zero gives every test the same starting point. What it reports or fires
    // is thrown away below, so that the tests see just their own passes.
    pass(kConvZero, true);
    convReports.clear();
    convEvents.clear();
}

void TestConvert::cleanup()
{
    SPECIAL.WeightsAndMeasuresMode = 0;
    CELLID_WeightsAndMeasuresMode = 0;
    SYSTSETU_SetTare.Counts = 0;
    VCELL_Attached = false;
}

void TestConvert::attach(quint8 code)
{
    VCELL_Attached = true;
    VCELL_Code = code;
    TIMER_Cancel(ReadCellCodeTask); // it re-arms itself
    ReadCellCodeTask();
    SCHEDULE_Start(); // the cell calculation and the tasks of its change
    // Without the high resolution control the cell data has to be worked out again, and the second
    // scheduler run carries out what follows from that.
    SPECIAL.HighResolutionControl = 0;
    CELLID_Recalculate();
    SCHEDULE_Start();
}

void TestConvert::pass(long counts, bool stable)
{
    m_damping->set(counts, stable);
    CONVERT_Task();
    SCHEDULE_Start();
}

void TestConvert::overloadAndUnderloadBoundaries_data()
{
    QTest::addColumn<long>("counts");
    // In rows with this flag, counts is an offset from the limit, because the limit is known only
    // once the cell has been calculated.
    QTest::addColumn<bool>("overLivePlusDead"); // counts are above live plus dead over the initial zero
    QTest::addColumn<int>("initialZero");
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("converted");
    // Message 3 is overload, 4 underload and 7 a normal weight. An overload can still be
    // converted: 1048559 counts are over capacity yet give a weight, while one count more gives
    // none.
    QTest::newRow("top of the converter + 1") << 1048560L << false << 0 << 3 << false;
    QTest::newRow("top of the converter: converted, over capacity") << 1048559L << false << 0 << 3 << true;
    QTest::newRow("beyond live plus dead over the initial zero") << 1L << true << int(kConvZero) << 3 << false;
    QTest::newRow("within live plus dead, over capacity") << 0L << true << int(kConvZero) << 3 << true;
    QTest::newRow("underload") << 0L << false << int(kConvZero) << 4 << false;
    QTest::newRow("within capacity") << convCountsForKg(1999.0) << false << int(kConvZero) << 7 << true;
}

void TestConvert::overloadAndUnderloadBoundaries()
{
    QFETCH(long, counts);
    QFETCH(bool, overLivePlusDead);
    QFETCH(int, initialZero);
    QFETCH(int, message);
    QFETCH(bool, converted);
    const long livePlusDead = CELLID_LivePlusDeadOverloadLimitAdcCounts;
    // A limit of 0 would make the rows that build on it meaningless.
    QVERIFY(livePlusDead > 0);
    if (overLivePlusDead)
        counts += livePlusDead + initialZero;
    // A known weight comes first, so that a change of gross counts or of the last report shows
    // whether the second pass converted.
    pass(convCountsForKg(100.0), true);
    QCOMPARE(convReports.last().weight, 100.0);
    const qint32 grossBefore = GrossAtoDCounts();
    ZEROData.InitialZero = initialZero;
    pass(counts, true);
    QCOMPARE(int(OldMessageNumber), message); // the message in force (sent on a change)
    QCOMPARE(GrossAtoDCounts() != grossBefore, converted);
    // The gross is taken from the current zero, which init set to kConvZero, and not from
    // InitialZero, which some rows set to 0.
    if (converted)
        QCOMPARE(GrossAtoDCounts(), qint32(counts - kConvZero));
    if (message != 4) // an underload pass reports nothing new either
        QCOMPARE(convReports.last().weight != 100.0, converted);
}

void TestConvert::nearZeroEventsOnTheFifthPass()
{
    // In and out of the near-zero band (12 displayed divisions of 0.5 kg).
    QCOMPARE(int(CELLID_NearZeroRangeQDivisions), 240);
    // Five passes at 50 kg bring the conversion firmly out of the band; the events of getting
    // there are then dropped.
    for (int i = 0; i < 5; ++i)
        pass(convCountsForKg(50.0), false);
    convEvents.clear();
    QList<int> firedAt;
    // Eight passes are run although the event is due on the fifth, to show that staying in the
    // band does not fire it again.
    for (int i = 1; i <= 8; ++i) {
        pass(convCountsForKg(0.2), false);
        if (convEvents.value(30) == 1 && firedAt.isEmpty())
            firedAt << i;
    }
    QCOMPARE(firedAt, QList<int>({5}));
    QCOMPARE(convEvents.value(30), 1);
    QCOMPARE(convEvents.value(27), 1);
    // Leaving the band fires event 29 once, and coming back fires event 30 a second time.
    for (int i = 0; i < 5; ++i)
        pass(convCountsForKg(50.0), false);
    QCOMPARE(convEvents.value(29), 1);
    for (int i = 0; i < 5; ++i)
        pass(convCountsForKg(0.0), false);
    QCOMPARE(convEvents.value(30), 2);
}

void TestConvert::taresAreSubtracted_data()
{
    QTest::addColumn<double>("tareKg");
    QTest::addColumn<float>("setTareKg");
    QTest::addColumn<double>("reported");
    QTest::newRow("no tare") << 0.0 << 0.0f << 500.0;
    QTest::newRow("tare") << 100.0 << 0.0f << 400.0;
    QTest::newRow("set tare") << 0.0 << 50.0f << 450.0;
    QTest::newRow("both") << 100.0 << 50.0f << 350.0;
    QTest::newRow("net below zero") << 0.0 << 600.0f << -100.0;
}

void TestConvert::taresAreSubtracted()
{
    QFETCH(double, tareKg);
    QFETCH(float, setTareKg);
    QFETCH(double, reported);
    // The tare is held in output counts and the set tare in quarter divisions, so the two are
    // prepared differently. With both, 500 - 100 - 50 leaves 350 kg.
    ZEROData.Tare = qint32(std::lround(tareKg * kConvCountsPerKgCode2));
    SYSTSETU_setSetTare(setTareKg);
    // A quarter of 0.1 kg is 0.025 kg, so there are 40 to the kilogram: 50 kg gives 2000.
    QCOMPARE(SYSTSETU_GetSetTareCounts(), qint32(setTareKg * 40)); // quarter divisions of 0.1 kg
    pass(convCountsForKg(500.0), true);
    QCOMPARE(convReports.last().weight, reported);
}

void TestConvert::tradeTolerances_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("quarters"); // of the main weight, divided by a divisor of 4
    QTest::addColumn<int>("tolerance");
    // In mode 1 a limit belongs to the step above it: 1999 divisions still give 2, and 2000
    // already give 3.
    QTest::newRow("mode 1, 1999 divisions") << 1 << 1999 * 4 << 2;
    QTest::newRow("mode 1, 2000 divisions (limit not above)") << 1 << 2000 * 4 << 3;
    QTest::newRow("mode 1, beyond the last limit") << 1 << 20000 * 4 << 5;
    // Mode 2 works on the quarters directly and its limits are inclusive: 2000 gives 1 and 2001
    // gives 2. Going on by one for each 2000, 60000 would reach 30, but the result stops at 21.
    QTest::newRow("mode 2, 2000") << 2 << 2000 << 1;
    QTest::newRow("mode 2, 2001") << 2 << 2001 << 2;
    QTest::newRow("mode 2, 4000") << 2 << 4000 << 2;
    QTest::newRow("mode 2, 4001") << 2 << 4001 << 3;
    QTest::newRow("mode 2, capped at 21") << 2 << 60000 << 21;
    QTest::newRow("mode 3, 499 divisions") << 3 << 499 * 4 << 1;
    QTest::newRow("mode 4, 50 divisions") << 4 << 50 * 4 << 2;
    QTest::newRow("mode 4, 1000 divisions") << 4 << 1000 * 4 << 3;
}

void TestConvert::tradeTolerances()
{
    QFETCH(int, mode);
    QFETCH(int, quarters);
    QFETCH(int, tolerance);
    SPECIAL.WeightsAndMeasuresMode = quint8(mode);
    CELLID_WeightsAndMeasuresMode = quint8(mode);
    CONVERT_MainWeightOutput.Counts = quarters;
    QCOMPARE(int(CalculateWAndMTolerance(4)), tolerance);
    // The tolerance depends on the size of the weight, so a negative weight gets the same one.
    CONVERT_MainWeightOutput.Counts = -quarters;
    QCOMPARE(int(CalculateWAndMTolerance(4)), tolerance);
    // A divisor of the displayed step in quarters scales the weight.
    CONVERT_MainWeightOutput.Counts = quarters * 5;
    QCOMPARE(int(CalculateWAndMTolerance(20)), tolerance);
}

void TestConvert::stableFlagNearZero_data()
{
    QTest::addColumn<double>("kg");
    QTest::addColumn<bool>("latchedStable");
    QTest::addColumn<int>("tradeMode");
    QTest::addColumn<bool>("zeroTracking");
    QTest::addColumn<double>("reported");
    QTest::addColumn<bool>("stable");
    // 1 kg lies inside the 6 kg near-zero band and 100 kg outside it. Inside the band the report
    // is not marked stable unless a trade mode is on, even when the damping is stable.
    QTest::newRow("near zero, stable damping: not stable") << 1.0 << true << 0 << false << 1.0 << false;
    QTest::newRow("near zero in a trade mode: stable") << 1.0 << true << 3 << false << 1.0 << true;
    QTest::newRow("away from zero: stable") << 100.0 << true << 0 << false << 100.0 << true;
    QTest::newRow("zero tracking shows 0 until stable") << 1.0 << false << 0 << true << 0.0 << false;
    QTest::newRow("zero tracking, stable: the weight") << 1.0 << true << 0 << true << 1.0 << false;
    QTest::newRow("zero tracking in an OIML mode") << 1.0 << false << 3 << true << 1.0 << false;
}

void TestConvert::stableFlagNearZero()
{
    QFETCH(double, kg);
    QFETCH(bool, latchedStable);
    QFETCH(int, tradeMode);
    QFETCH(bool, zeroTracking);
    QFETCH(double, reported);
    QFETCH(bool, stable);
    SPECIAL.WeightsAndMeasuresMode = quint8(tradeMode);
    SYSTSETU_Setups.AutoZeroTrack = zeroTracking ? 1 : 0;
    pass(convCountsForKg(kg), latchedStable);
    QCOMPARE(convReports.last().weight, reported);
    QCOMPARE(convReports.last().stable, stable);
}

void TestConvert::hundredthsAreReportedExactly()
{
    attach(0x88); // code 136: 50 kg in 0.01 kg divisions, no fine mode
    // Set after attach, like the zero below, so that the cell change cannot overwrite them.
    CELLID_AutoRange = false; // as "KVAR0" sets it
    ZEROData = tZeroData{qint32(kConvZero), qint32(kConvZero), 0};
    ZERO_Ready = true;
    ZERO_ManualZeroInProgress = false;
    QCOMPARE(int(CELLID_BaseResolutionCode), 15);
    // The 50 kg cell spreads the same span over fewer kilograms: 12.34 x 536864 / 50 rounds to
    // 132498 counts above the zero.
    pass(kConvZero + long(std::lround(12.34 * 536864.0 / 50.0)), true);
    // QCOMPARE allows a double only a tiny relative difference, so a result that had passed
    // through float would not match 12.34.
    QCOMPARE(convReports.last().weight, 12.34);
    QCOMPARE(convReports.last().resolution, 0.01);
    QCOMPARE(convReports.last().baseResolution, 0.01);
    QCOMPARE(convReports.last().capacity, 20000u);
    QCOMPARE(int(OldMessageNumber), 7);
}

void TestConvert::tenDivisionCountsReachTheDamping()
{
    // Ten base divisions of 0.1 kg are 268 output counts; at 10 kg the
    // displayed division is the fine step (0.5 kg), five base divisions.
    pass(convCountsForKg(10.0), true);
    QCOMPARE(int(CELLID_TenFineDivisionsAdcCounts), 268);
    // The factor is applied after the base value has been cut to whole counts: 5 x 268 = 1340,
    // where 5 x 268.432 would give 1342.
    QCOMPARE(int(m_damping->tenDivisionCounts), 5 * 268);
    setFineSteps(0); // displayed 0.1 kg
    SCHEDULE_Start();
    pass(convCountsForKg(10.0), true);
    QCOMPARE(int(m_damping->tenDivisionCounts), 268);
    // Auto range: at 300 kg the displayed division is 1 kg.
    pass(convCountsForKg(300.0), true);
    QCOMPARE(int(m_damping->tenDivisionCounts), 10 * 268);
    QCOMPARE(convReports.last().resolution, 1.0);
}

void TestConvert::weighingTimeAcrossTheClockWrap()
{
    pass(convCountsForKg(300.0), false); // away from zero, not stable: timing starts
    QCOMPARE(WeighingTime(), quint64(0));
    // The start lies after the current time, as it does once the clock has wrapped: 50 - 100 +
    // 65535 = 65485. WeighingTime gives a thousandth of that in whole numbers, 65.
    wtCalculatorDamp3.setStartTime(100);
    m_damping->currentTime = 50; // the damping clock wrapped
    pass(convCountsForKg(300.0), true);
    QCOMPARE(CONVERT_WeighingTime, quint64(50 - 100 + 65535));
    QCOMPARE(WeighingTime(), quint64(65));
    pass(convCountsForKg(0.0), true); // back at zero: reset
    QCOMPARE(CONVERT_WeighingTime, quint64(0));
}

void TestConvert::noCellReportsNoWeight_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("message");
    QTest::newRow("no coding resistors") << 153 << 1;
    QTest::newRow("a code without a row") << 200 << 2;
}

void TestConvert::noCellReportsNoWeight()
{
    QFETCH(int, code);
    QFETCH(int, message);
    attach(quint8(code));
    // Attaching may itself cause reports; the list must hold only what the pass below adds.
    convReports.clear();
    pass(convCountsForKg(300.0), true);
    QCOMPARE(int(OldMessageNumber), message);
    QVERIFY(convReports.isEmpty());
}

void TestConvert::noWeightBeforeTheZero()
{
    // A cell just attached (as at start) starts the power-up zero: until it
    // is decided the counts from the zero held are no weight, stable or not.
    SYSTSETU_Setups.PowerUpZero = 1;
    // Code 2 is already in place from init, so passing through code 1 makes the second attach a
    // real change of cell.
    attach(0x01);
    attach(0x02);
    QVERIFY(ZERO_PowerUpZeroInProgress());
    convReports.clear();
    pass(convCountsForKg(449.0), false);
    pass(convCountsForKg(449.0), true);
    // The message is still 0 here, neither a weight nor an overload, although the second pass was
    // stable.
    QCOMPARE(int(OldMessageNumber), 0);
    QVERIFY(convReports.isEmpty());
    // 449 kg is beyond the power-up zero's range: the zero held stays, and
    // the load is weighed from it.
    AutoZeroProcess();
    AutoZeroProcess();
    QVERIFY(!ZERO_PowerUpZeroInProgress());
    QCOMPARE(ZEROData.CurrentZero, qint32(kConvZero));
    pass(convCountsForKg(449.0), true);
    QCOMPARE(int(OldMessageNumber), 7);
    QVERIFY(!convReports.isEmpty());
    QCOMPARE(convReports.last().weight, 449.0);
}

void TestConvert::underloadIsLoggedOnItsChanges()
{
    const auto logged = [](const char* text) { return TestSupport::logText().count(QLatin1String(text)); };
    // The log also holds the lines of earlier tests, so the counts are compared with those found
    // at the start.
    const int entered = logged("Underload: ");
    const int ended = logged("CONVERT_Task - underload ended");
    // A dead cell reads 0 pass after pass: one line, not one a pass.
    for (int i = 0; i < 40; ++i)
        pass(0, true);
    QCOMPARE(int(OldMessageNumber), 4);
    QCOMPARE(logged("Underload: "), entered + 1);
    QCOMPARE(logged("CONVERT_Task - underload ended"), ended);
    // The second pass at 10 kg shows that the end of the underload is logged once and not on each
    // good pass.
    pass(convCountsForKg(10.0), true);
    pass(convCountsForKg(10.0), true);
    QCOMPARE(int(OldMessageNumber), 7);
    QCOMPARE(logged("CONVERT_Task - underload ended"), ended + 1);
    // Each return is logged again.
    pass(0, true);
    pass(0, true);
    QCOMPARE(logged("Underload: "), entered + 2);
}

QTEST_GUILESS_MAIN(TestConvert)
#include "tst_convert.moc"
