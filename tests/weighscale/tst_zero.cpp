/*
 * Runs the engine's zeroing one pass at a time with a fake damping stage that supplies the live
 * count and its stability. Each call of AutoZeroProcess() is one pass; the tests press the zero
 * key or start the power-up zero and then count passes until ZEROData changes or a warning
 * arrives. The calibration readings run on timer ticks and the scheduler instead. The engine keeps
 * its state in globals, so init() has to bring it to a known point before each test or data row.
 */
#include "fakedamping.h"
#include "testboard.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_convert.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_systemsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QtTest>

using namespace WeighScalePortPrivate;

namespace {

// The live counts in these tests are given as offsets from this zero.
constexpr qint32 kZeroTestZero = 120000;
// Filled by the free functions below, which have no access to the test object, and therefore kept
// at file scope. Clear them before expecting an exact list.
QList<int> zeroTestWarnings;
QList<int> zeroTestReadings;

void zeroTestWarn(int code)
{
    zeroTestWarnings << code;
}

void zeroTestReading(quint8 ok)
{
    zeroTestReadings << ok;
}

} // namespace

// Zeroing: the power-up zero and its range, the zero key, tracking of drift
// near zero at its limited rate, the OIML tare, and calibration readings.
class TestZero : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void trackingRate_data();
    void trackingRate();
    void trackingNeedsStabilityAndTheBand();
    void zeroKeyOnAnUnstableScale_data();
    void zeroKeyOnAnUnstableScale();
    void zeroKeyOnAStableScaleTakesTwoPasses();
    void secondZeroKeyCancels();
    void powerUpZeroRange_data();
    void powerUpZeroRange();
    void oimlZeroKeyTares_data();
    void oimlZeroKeyTares();
    void zeroOutsideTheLimitsIsRefused();
    void calibrationReadingThatNeverSettles();
    void calibrationReadingOnceStable();
    void missingStoredZeroIsRepaired_data();
    void missingStoredZeroIsRepaired();

private:
    // A good cell with one division of 100 output counts and the given mode.
    void setCell(quint8 tradeMode);
    int passesUntilZeroMoves(qint32 live, int limit);

    TestBoard m_board;
    FakeDamping* m_damping = nullptr;
};

void TestZero::initTestCase()
{
    QVERIFY(m_board.isValid());
    CALIB_InitializeFromXml(CALIB_DefaultCal0, CALIB_DefaultCal02);
    scale_main();
    // Registered after scale_main(), so warnings raised during the start are not recorded.
    callbacks.weightsAndMeasuresWarning = zeroTestWarn;
}

void TestZero::init()
{
    m_damping = FakeDamping::install();
    setCell(0);
    ZEROData = tZeroData{kZeroTestZero, kZeroTestZero, 0};
    ZERO_ZeroTaken = false; // no zero taken yet: the factory zero's range
    // The key toggles, so it is pressed only while a zero is pending. Pressed at any other time it
    // would start one.
    if (ZERO_ManualZeroInProgress) {
        tEvent event{ZERO_KeyEventCode};
        ZERO_KeyHandler(&event); // a second press cancels a pending zero
        QCOMPARE(event.Code, ZERO_ConsumedEventCode);
    }
    ZERO_Ready = false;
    SYSTSETU_Setups.AutoZeroTrack = 2;
    CONVERT_GrossQDivisions = 0;
    CONVERT_UnroundedNetQDivisions = 0;
    zeroTestWarnings.clear();
    // A stable reading exactly on the zero leaves tracking nothing to correct. Without these
    // passes, an account filled by an earlier test could move the zero sooner than the pass counts
    // expected below.
    m_damping->set(kZeroTestZero, true);
    for (int i = 0; i < 20; ++i) // clears the rate account
        AutoZeroProcess();
    zeroTestWarnings.clear();
}

// Writes the cell-dependent values directly, so no cell needs to be read. The ranges fit the
// capacity of 500000 counts: 10000 is 2 % and 50000 is 10 % of it. The mode is set in both places
// that hold it.
void TestZero::setCell(quint8 tradeMode)
{
    CELLID_GoodLoadcellAttached = true;
    CELLID_WeightsAndMeasuresMode = tradeMode;
    SPECIAL.WeightsAndMeasuresMode = tradeMode;
    CELLID_OneDivisionAdcCounts = 100;
    CELLID_AutoZeroTrackCaptureBandQDivisions = 20;
    CELLID_CapacityAdcCounts = 500000;
    CELLID_2PCZeroRangeAdcCounts = 10000;
    CELLID_PowerUpZeroRangeAdcCounts = 50000;
    CELLID_CalibrationZeroReference = kZeroTestZero;
}

// Returns the number of the first pass that moves the zero, or -1 if none does within the limit.
// It compares with kZeroTestZero, so the current zero has to be back at that value before the
// call.
int TestZero::passesUntilZeroMoves(qint32 live, int limit)
{
    m_damping->set(live, true);
    for (int pass = 1; pass <= limit; ++pass) {
        AutoZeroProcess();
        if (ZEROData.CurrentZero != kZeroTestZero)
            return pass;
    }
    return -1;
}

void TestZero::trackingRate_data()
{
    QTest::addColumn<int>("tradeMode");
    QTest::addColumn<int>("drift");
    QTest::addColumn<int>("passes");
    // The account grows by one division (100) per stable pass in the band; the
    // zero moves once 5 (20 in a trade mode) x the drift fits in it.
    QTest::newRow("no trade mode, drift 40") << 0 << 40 << 2;
    QTest::newRow("trade mode, drift 40") << 1 << 40 << 8;
    QTest::newRow("no trade mode, drift 20") << 0 << 20 << 1;
    // The size of the drift counts, not its sign: 5 x 61 = 305 does not fit in 300 after pass 3
    // but does in 400 after pass 4.
    QTest::newRow("no trade mode, drift -61") << 0 << -61 << 4;
}

void TestZero::trackingRate()
{
    QFETCH(int, tradeMode);
    QFETCH(int, drift);
    QFETCH(int, passes);
    setCell(quint8(tradeMode));
    QCOMPARE(passesUntilZeroMoves(kZeroTestZero + drift, 20), passes);
    // The zero takes over the whole drift in one step. The limited rate lies in the waiting, not
    // in small steps.
    QCOMPARE(ZEROData.CurrentZero, kZeroTestZero + drift);
}

void TestZero::trackingNeedsStabilityAndTheBand()
{
    m_damping->set(kZeroTestZero + 20, false);
    for (int i = 0; i < 5; ++i)
        AutoZeroProcess();
    QCOMPARE(ZEROData.CurrentZero, kZeroTestZero);
    CONVERT_GrossQDivisions = 20; // at the edge of the capture band: outside
    QCOMPARE(passesUntilZeroMoves(kZeroTestZero + 20, 5), -1);
    CONVERT_GrossQDivisions = 19;
    // 5 x 20 = 100 fits in the account after a single pass, so one division less of gross weight
    // is enough to let the zero move at once.
    QCOMPARE(passesUntilZeroMoves(kZeroTestZero + 20, 5), 1);
    // Undoes the move just made, since the helper would otherwise report a change on its first
    // pass.
    ZEROData.CurrentZero = kZeroTestZero;
    SYSTSETU_Setups.AutoZeroTrack = 0;
    QCOMPARE(passesUntilZeroMoves(kZeroTestZero + 20, 5), -1);
}

void TestZero::zeroKeyOnAnUnstableScale_data()
{
    QTest::addColumn<int>("tradeMode");
    QTest::addColumn<bool>("zeroed");
    QTest::newRow("no trade mode: zeroed when the timer runs out") << 0 << true;
    QTest::newRow("trade mode: dropped") << 1 << false;
}

// The key starts a timer of 100 passes. The request is still pending after the hundredth, and the
// next pass ends it: without a trade mode the unstable reading is taken as zero, with one it is
// given up.
void TestZero::zeroKeyOnAnUnstableScale()
{
    QFETCH(int, tradeMode);
    QFETCH(bool, zeroed);
    setCell(quint8(tradeMode));
    m_damping->set(kZeroTestZero + 3000, false);
    DoZeroKeyPress();
    QVERIFY(ZERO_ManualZeroInProgress);
    for (int i = 0; i < 100; ++i)
        AutoZeroProcess();
    QVERIFY2(ZERO_ManualZeroInProgress, "pending for 100 passes");
    QCOMPARE(ZEROData.CurrentZero, kZeroTestZero);
    AutoZeroProcess();
    QVERIFY(!ZERO_ManualZeroInProgress);
    QCOMPARE(ZEROData.CurrentZero, zeroed ? kZeroTestZero + 3000 : kZeroTestZero);
}

void TestZero::zeroKeyOnAStableScaleTakesTwoPasses()
{
    ZEROData.Tare = 500;
    m_damping->set(kZeroTestZero + 3000, true);
    // Keeps tracking out of the way, so the move of 3000 counts can only come from the key.
    CONVERT_GrossQDivisions = 1000; // outside the tracking band
    DoZeroKeyPress();
    QCOMPARE(ZEROData.Tare, 0); // the key drops the tare
    AutoZeroProcess();
    // The first pass only counts the timer down from 100. The reading is taken on the second, even
    // though the scale was stable from the start.
    QCOMPARE(ZERO_ManualZeroTimer(), qint16(99));
    QCOMPARE(ZEROData.CurrentZero, kZeroTestZero);
    AutoZeroProcess();
    QCOMPARE(ZEROData.CurrentZero, kZeroTestZero + 3000);
    QVERIFY(!ZERO_ManualZeroInProgress);
    QVERIFY(ZERO_Ready);
    QVERIFY(ZERO_ZeroTaken); // the next power-up judges from this zero
}

void TestZero::secondZeroKeyCancels()
{
    m_damping->set(kZeroTestZero + 3000, false);
    DoZeroKeyPress();
    DoZeroKeyPress();
    QVERIFY(!ZERO_ManualZeroInProgress);
    // 120 passes are more than the 101 after which a pending zero would be taken in this mode, so
    // an unchanged zero shows that the request is gone.
    for (int i = 0; i < 120; ++i)
        AutoZeroProcess();
    QCOMPARE(ZEROData.CurrentZero, kZeroTestZero);
}

// The load is in counts above the stored zero, and the range itself is already outside: 49999 is
// zeroed, 50000 is refused with warning 1. A range of 0 switches the check off. After a successful
// zero the initial zero moves along in trade mode 1 but stays in mode 0.
void TestZero::powerUpZeroRange_data()
{
    QTest::addColumn<int>("tradeMode");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("load");
    QTest::addColumn<int>("zero");
    QTest::addColumn<int>("initialZero");
    QTest::addColumn<QList<int>>("warnings");
    QTest::newRow("range 0: any load is zeroed")
        << 0 << 0 << 80000 << kZeroTestZero + 80000 << kZeroTestZero << QList<int>();
    QTest::newRow("no trade mode, inside the range")
        << 0 << 50000 << 49999 << kZeroTestZero + 49999 << kZeroTestZero << QList<int>();
    QTest::newRow("no trade mode, at the range: refused, operator told")
        << 0 << 50000 << 50000 << kZeroTestZero << kZeroTestZero << QList<int>({1});
    QTest::newRow("trade mode, inside the range")
        << 1 << 50000 << 49999 << kZeroTestZero + 49999 << kZeroTestZero + 49999 << QList<int>();
    QTest::newRow("trade mode, at the range: refused")
        << 1 << 50000 << 50000 << kZeroTestZero << kZeroTestZero << QList<int>({1});
    QTest::newRow("OIML, outside: the initial zero follows the zero")
        << 3 << 50000 << 60000 << kZeroTestZero << kZeroTestZero << QList<int>({1});
}

void TestZero::powerUpZeroRange()
{
    QFETCH(int, tradeMode);
    QFETCH(int, range);
    QFETCH(int, load);
    QFETCH(int, zero);
    QFETCH(int, initialZero);
    QFETCH(QList<int>, warnings);
    setCell(quint8(tradeMode));
    CELLID_PowerUpZeroRangeAdcCounts = range;
    SYSTSETU_Setups.PowerUpZero = 1;
    ZERO_Ready = false; // as the cell calculation leaves it
    ZERO_ConditionalStartZeroing();
    QVERIFY(ZERO_PowerUpZeroInProgress());
    QVERIFY(m_damping->resets > 0);
    m_damping->set(kZeroTestZero + load, true);
    CONVERT_GrossQDivisions = 10000;
    AutoZeroProcess(); // 100 to 99
    QVERIFY(!ZERO_Ready);
    AutoZeroProcess();
    // The scale becomes ready in every row. A refused power-up zero ends the attempt and keeps the
    // stored zero instead of blocking the scale.
    QVERIFY(ZERO_Ready);
    QVERIFY(!ZERO_PowerUpZeroInProgress());
    QCOMPARE(ZEROData.CurrentZero, zero);
    QCOMPARE(ZEROData.InitialZero, initialZero);
    QCOMPARE(zeroTestWarnings, warnings);
}

void TestZero::oimlZeroKeyTares_data()
{
    QTest::addColumn<int>("load");
    QTest::addColumn<int>("tare");
    QTest::addColumn<QList<int>>("warnings");
    QTest::newRow("below capacity: the load becomes tare") << 30000 << 30000 << QList<int>();
    QTest::newRow("at capacity: warning 2") << 500000 << 0 << QList<int>({2});
}

// In mode 3 the key does not move the zero to the load. It stores the load as tare and returns the
// current zero to the initial one.
void TestZero::oimlZeroKeyTares()
{
    QFETCH(int, load);
    QFETCH(int, tare);
    QFETCH(QList<int>, warnings);
    setCell(3);
    // The offset of 100 tells the two zeros apart. The tare is measured from the initial zero,
    // 150000 - 120000 = 30000, not from the current one, which would give 29900.
    ZEROData.CurrentZero = kZeroTestZero + 100;
    m_damping->set(kZeroTestZero + load, true);
    CONVERT_GrossQDivisions = 10000;
    DoZeroKeyPress();
    AutoZeroProcess();
    AutoZeroProcess();
    QVERIFY(!ZERO_ManualZeroInProgress);
    QCOMPARE(ZEROData.Tare, tare);
    // A refused load leaves the shifted zero of 120100 as it was, so a non-zero expected tare
    // doubles as the sign that the key was accepted.
    QCOMPARE(ZEROData.CurrentZero, tare ? kZeroTestZero : kZeroTestZero + 100);
    QCOMPARE(zeroTestWarnings, warnings);
}

void TestZero::zeroOutsideTheLimitsIsRefused()
{
    setCell(4);
    // The limit is exclusive: 10000 counts below the initial zero give warning 3 and change
    // nothing, while 9999 counts below are accepted further down.
    m_damping->set(kZeroTestZero - 10000, true); // below the initial zero: no tare, the 2 % limit
    CONVERT_GrossQDivisions = 10000;
    DoZeroKeyPress();
    AutoZeroProcess();
    AutoZeroProcess();
    QVERIFY(!ZERO_ManualZeroInProgress);
    QCOMPARE(ZEROData.CurrentZero, kZeroTestZero);
    QCOMPARE(zeroTestWarnings, QList<int>({3}));
    // Just inside the limit it is taken.
    m_damping->set(kZeroTestZero - 9999, true);
    DoZeroKeyPress();
    AutoZeroProcess();
    AutoZeroProcess();
    QCOMPARE(ZEROData.CurrentZero, kZeroTestZero - 9999);
}

void TestZero::calibrationReadingThatNeverSettles()
{
    SCHEDULE_Initialize();
    TIMER_Initialize();
    zeroTestReadings.clear();
    m_damping->set(kZeroTestZero, false);
    // The second argument selects the filter setting: false gives system 5 with length 10, true
    // gives system 10 with length 11, as the next test checks.
    ZERO_GetCalibrationQualityReading(zeroTestReading, false);
    QCOMPARE(int(m_damping->system), 5);
    QCOMPARE(int(m_damping->filterLength), 10);
    QCOMPARE(int(m_damping->latchMode), 0);
    // 300 waits, one every 5 engine ticks (100 nominal ms).
    int ticks = 0;
    // The bound of 2000 ticks ends the loop if no report ever comes. One tick is IMIA0() followed
    // by a run of the scheduler.
    for (; ticks < 2000 && zeroTestReadings.isEmpty(); ++ticks) {
        IMIA0();
        SCHEDULE_Start();
    }
    // A reading that never settles is still reported once, with 0, so the caller is not left
    // waiting.
    QCOMPARE(zeroTestReadings, QList<int>({0}));
    // 5 x 300 - 5 = 1495 ticks at least. This catches a wait that gives up too early, and the tick
    // count is printed on failure.
    QVERIFY2(ticks >= 5 * ZERO_CalibrationWaits - 5, qPrintable(QString::number(ticks)));
}

void TestZero::calibrationReadingOnceStable()
{
    SCHEDULE_Initialize();
    TIMER_Initialize();
    zeroTestReadings.clear();
    m_damping->set(kZeroTestZero, false);
    ZERO_GetCalibrationQualityReading(zeroTestReading, true);
    QCOMPARE(int(m_damping->system), 10);
    QCOMPARE(int(m_damping->filterLength), 11);
    QCOMPARE(int(m_damping->uncertaintyTime), 20);
    for (int tick = 0; tick < 20; ++tick) {
        IMIA0();
        SCHEDULE_Start();
    }
    // Twenty ticks cover several of the waits of 5 ticks, and an unstable reading must not be
    // reported in any of them.
    QVERIFY(zeroTestReadings.isEmpty());
    m_damping->liveStable = true;
    // Ten ticks are two waits, enough for the next check to see the stable reading and report 1.
    for (int tick = 0; tick < 10 && zeroTestReadings.isEmpty(); ++tick) {
        IMIA0();
        SCHEDULE_Start();
    }
    QCOMPARE(zeroTestReadings, QList<int>({1}));
}

// A current zero is valid from 1 up to 2^20 - 1 = 1048575. One bad value among current zero,
// initial zero and tare is enough to have the set repaired.
void TestZero::missingStoredZeroIsRepaired_data()
{
    QTest::addColumn<int>("currentZero");
    QTest::addColumn<int>("initialZero");
    QTest::addColumn<int>("tare");
    QTest::addColumn<bool>("repaired");
    QTest::newRow("a zero") << 125000 << 125000 << 0 << false;
    QTest::newRow("2^20") << (1 << 20) << 125000 << 0 << true;
    QTest::newRow("below 2^20") << (1 << 20) - 1 << 125000 << 0 << false;
    QTest::newRow("none stored (-1)") << -1 << -1 << 0 << true;
    QTest::newRow("none taken yet (0)") << 0 << 0 << 0 << true;
    QTest::newRow("current zero 0") << 0 << 125000 << 0 << true;
    QTest::newRow("initial zero 0") << 125000 << 0 << 0 << true;
    QTest::newRow("the smallest zero") << 1 << 1 << 0 << false;
    QTest::newRow("a negative tare") << 125000 << 125000 << -5 << true;
}

void TestZero::missingStoredZeroIsRepaired()
{
    QFETCH(int, currentZero);
    QFETCH(int, initialZero);
    QFETCH(int, tare);
    QFETCH(bool, repaired);
    ZERO_InitializeFromXml(currentZero, initialZero, tare);
    // Set before the repair, so that the last comparison sees the flag being cleared and not just
    // left false by init().
    ZERO_ZeroTaken = true;
    QCOMPARE(ZERO_RepairMissingZero(), repaired);
    // The replacement is the calibration zero that initTestCase() put in force, and a repair also
    // drops the tare.
    QCOMPARE(ZEROData.CurrentZero, repaired ? qint32(CALIB_DefaultCal0) : currentZero);
    QCOMPARE(ZEROData.Tare, repaired ? 0 : tare);
    QCOMPARE(ZERO_ZeroTaken, !repaired); // the factory zero is no zero taken
}

QTEST_GUILESS_MAIN(TestZero)
#include "tst_zero.moc"
