/*
 * Drives span calibration through the engine's own ticks instead of calling its calculations
 * directly. A test sets the output of the fake damping, starts a reading and runs IMIA0() and
 * SCHEDULE_Start() until the message code or a callback reports the end, then inspects the cell
 * table and the zero. A no-load reading has to succeed before a test-weight reading is accepted.
 * The engine's state is global: initTestCase() brings it up once with a virtual cell, and init()
 * resets the calibration part before each test and data row.
 */
#include "fakedamping.h"
#include "testboard.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_cellcodestub.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_celltabl.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_spancal.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QtTest>

using namespace WeighScalePortPrivate;

namespace {

constexpr quint8 kSpanCalTestCell = 2;
constexpr long kSpanCalTestNoLoad = 120576;

int spanCalTestReports = 0;
quint32 spanCalTestCapacity = 0;
quint32 spanCalTestTestWeight = 0;

// Keeps the capacity and test weight of the latest report only; the values sit at file scope
// because a plain function has no test object to store them in.
void spanCalTestReport(quint32 capacityCounts, int, quint32 testWeightCounts, int, int, bool, int)
{
    ++spanCalTestReports;
    spanCalTestCapacity = capacityCounts;
    spanCalTestTestWeight = testWeightCounts;
}

// The codes the caller-chosen finishing callback received.
QList<int> spanCalTestFinishedCodes;

// Codes are appended rather than overwritten, so a callback that fires twice or out of order is
// noticed.
void spanCalTestFinished(int code)
{
    spanCalTestFinishedCodes << code;
}

} // namespace

// Span calibration in the engine, on a damping whose output the test sets:
// the test-weight checks against the capacity, each check of the two
// readings at its boundary, the derived cell record (sensitivity, platform
// allowance, trade mode), the full cell table, and the serial command.
class TestSpanCal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void testWeightAgainstCapacity_data();
    void testWeightAgainstCapacity();
    void testWeightNeedsANoLoadReadingFirst();
    void readingChecks_data();
    void readingChecks();
    void derivedRecord_data();
    void derivedRecord();
    void fullCellTableStoresNothing();
    void serialCommand();
    void readingsWithTheCallersCallback();

private:
    // Runs engine ticks until the running reading has finished.
    void runReading();
    // A no-load reading at noLoad and a test-weight reading at loaded.
    int calibrate(long noLoad, long loaded, int testWeight);

    TestBoard m_board;
    FakeDamping* m_damping = nullptr;
};

// Order matters here: the virtual cell is attached and given its code before ReadCellCodeTask()
// looks for it, and the ticks then let the engine finish identifying it. The other tests look up
// their record under this code.
void TestSpanCal::initTestCase()
{
    QVERIFY(m_board.isValid());
    CALIB_InitializeFromXml(CALIB_DefaultCal0, CALIB_DefaultCal02);
    scale_main();
    callbacks.spanCalSettingsChanged = spanCalTestReport;
    // The virtual cell of code 2 is identified as the connected cell.
    VCELL_Attached = true;
    VCELL_Code = kSpanCalTestCell;
    m_damping = FakeDamping::install();
    ReadCellCodeTask();
    for (int tick = 0; tick < 10; ++tick) {
        IMIA0();
        SCHEDULE_Start();
    }
    QCOMPARE(int(CELLID_CurrentCellCode), int(kSpanCalTestCell));
    QVERIFY(CELLID_GoodLoadcellAttached);
}

// Qt Test calls this before each test function and each data row, so a row never sees the record,
// trade mode or message of the row before.
void TestSpanCal::init()
{
    // The pointer is taken anew from each install() call; the one from an earlier call is not used
    // again.
    m_damping = FakeDamping::install();
    // The second argument tells whether the output counts as settled; with false a reading cannot
    // complete.
    m_damping->set(kSpanCalTestNoLoad, true);
    SPECIAL.WeightsAndMeasuresMode = 0;
    CELLTABL_ClearEntireTable();
    MAINSCR_LiveWeightUnits = CELLCODE_UnitsKg;
    SpanCal::exit();
    SpanCal::prepare();
    SpanCal::setSpanCalResolution(9); // 1
    SpanCal::setCapacityCounts(4000);
    // Makes sure that a row starts without a message, so that a code seen later comes from the row
    // itself.
    QCOMPARE(SpanCal::getSpanCalMessageCode(), 0);
    spanCalTestReports = 0;
}

// The loop ends as soon as the message code is neither of the two started codes, whether the
// reading succeeded or was refused. QFAIL leaves only this helper; the caller continues and then
// sees a started code in its own check.
void TestSpanCal::runReading()
{
    for (int tick = 0; tick < 400; ++tick) {
        IMIA0();
        SCHEDULE_Start();
        const int code = SpanCal::getSpanCalMessageCode();
        if (code != SpanCal::NoLoadStarted && code != SpanCal::TestWeightStarted)
            return;
    }
    QFAIL("the reading never finished");
}

// Returns the final message code, or -1 if the no-load reading did not finish well. The loaded
// output is set only after that reading, otherwise it would become the zero.
int TestSpanCal::calibrate(long noLoad, long loaded, int testWeight)
{
    m_damping->set(noLoad, true);
    SpanCal::calibrationZeroWeight();
    runReading();
    if (SpanCal::getSpanCalMessageCode() != SpanCal::NoLoadDone)
        return -1;
    // Setting the test weight can put a warning into the message code, so it is done between the
    // readings, where the start of the next one replaces it.
    SpanCal::setTestWeightCounts(testWeight);
    m_damping->set(loaded, true);
    SpanCal::calibrationTestWeight();
    runReading();
    return SpanCal::getSpanCalMessageCode();
}

// With a capacity of 3000 the rows stand in pairs one apart around each limit: 99 and 100, 999 and
// 1000 (a third of 3000), 3001 and 3002. One division above capacity is still accepted.
void TestSpanCal::testWeightAgainstCapacity_data()
{
    QTest::addColumn<int>("testWeight");
    QTest::addColumn<int>("message");
    QTest::newRow("99: below 3 %") << 99 << 12;
    QTest::newRow("100: below a third") << 100 << 13;
    QTest::newRow("999: below a third") << 999 << 13;
    QTest::newRow("1000") << 1000 << 0;
    QTest::newRow("3001: one above capacity") << 3001 << 0;
    QTest::newRow("3002: above capacity") << 3002 << 14;
}

void TestSpanCal::testWeightAgainstCapacity()
{
    QFETCH(int, testWeight);
    QFETCH(int, message);
    // The capacity replaces the 4000 from init() and has to be set first, because the test weight
    // is judged against it.
    SpanCal::setCapacityCounts(3000);
    SpanCal::setTestWeightCounts(testWeight);
    QCOMPARE(SpanCal::getSpanCalMessageCode(), message);
    // A warning still stores the test weight.
    QCOMPARE(int(CELLTABL_Get(kSpanCalTestCell)->TestWeightDivisions), testWeight);
    QCOMPARE(spanCalTestTestWeight, quint32(testWeight));
    QCOMPARE(spanCalTestCapacity, 3000u);
}

void TestSpanCal::testWeightNeedsANoLoadReadingFirst()
{
    m_damping->set(kSpanCalTestNoLoad, true);
    SpanCal::calibrationZeroWeight();
    // The output turns unsettled only once the reading has begun, so the reading itself has to
    // give up within the ticks below.
    m_damping->set(kSpanCalTestNoLoad, false);
    // A no-load reading that never settles is no good reading, and leaves
    // the test-weight reading refused.
    for (int tick = 0; tick < 2000 && SpanCal::getSpanCalMessageCode() == SpanCal::NoLoadStarted; ++tick) {
        IMIA0();
        SCHEDULE_Start();
    }
    QCOMPARE(SpanCal::getSpanCalMessageCode(), int(SpanCal::NoGoodReading));
    // The refusal is immediate: no tick runs before the message is checked.
    SpanCal::calibrationTestWeight();
    QCOMPARE(SpanCal::getSpanCalMessageCode(), int(SpanCal::ZeroCalibrationFirst));
}

// The rows expecting 4 lie just inside the limits: 1027583 loaded, 5216 without load, a span of
// 128. Spans from -128 to 127 count as nothing put on and give 10, while -129 gives 9 for a load
// that went the wrong way.
void TestSpanCal::readingChecks_data()
{
    QTest::addColumn<int>("noLoad");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("testWeight");
    QTest::addColumn<int>("message");
    QTest::newRow("test weight 0") << 120576 << 170576 << 0 << 6;
    QTest::newRow("loaded 1027584") << 120576 << 1027584 << 1000 << 7;
    QTest::newRow("loaded 1027583") << 120576 << 1027583 << 1000 << 4;
    QTest::newRow("no load 5215") << 5215 << 55215 << 1000 << 8;
    QTest::newRow("no load 5216") << 5216 << 55216 << 1000 << 4;
    QTest::newRow("span -129") << 120576 << 120447 << 1000 << 9;
    QTest::newRow("span -128") << 120576 << 120448 << 1000 << 10;
    QTest::newRow("span 127") << 120576 << 120703 << 1000 << 10;
    QTest::newRow("span 128") << 120576 << 120704 << 1000 << 4;
}

void TestSpanCal::readingChecks()
{
    QFETCH(int, noLoad);
    QFETCH(int, loaded);
    QFETCH(int, testWeight);
    QFETCH(int, message);
    // Even the no-load limit is reported by the second reading: with 5215 the first one still ends
    // as done, or calibrate() would return -1.
    QCOMPARE(calibrate(noLoad, loaded, testWeight), message);
    // The record may be read whatever the outcome; after a refused calibration it just must not be
    // marked as calibrated.
    const CELLTABL_tCellProperties* record = CELLTABL_Get(kSpanCalTestCell);
    QCOMPARE(int(record->SpanCalibrated), message == SpanCal::TestWeightDone ? 1 : 0);
    // Span calibrating ends whatever the outcome.
    QCOMPARE(int(CELLCODE_CellVariables.SpanCalibrating), 0);
    // The no-load reading is the new zero.
    QCOMPARE(ZEROData.CurrentZero, qint32(noLoad));
}

// Without a trade mode the platform allowance is half the capacity, 2000 of 4000 divisions, and
// automatic resolution is on; trade mode 3 turns both off.
void TestSpanCal::derivedRecord_data()
{
    QTest::addColumn<int>("tradeMode");
    QTest::addColumn<int>("allowance");
    QTest::addColumn<int>("autoResolution");
    QTest::newRow("no trade mode") << 0 << 2000 << 1;
    QTest::newRow("trade mode") << 3 << 0 << 0;
}

void TestSpanCal::derivedRecord()
{
    QFETCH(int, tradeMode);
    QFETCH(int, allowance);
    QFETCH(int, autoResolution);
    // Set before calibrating, since the record takes its allowance and resolution setting from the
    // mode, and init() has put it back to 0.
    SPECIAL.WeightsAndMeasuresMode = quint8(tradeMode);
    // 4000 divisions of 50 counts: 200000 counts at full scale.
    QCOMPARE(calibrate(kSpanCalTestNoLoad, kSpanCalTestNoLoad + 50000, 1000), int(SpanCal::TestWeightDone));
    const CELLTABL_tCellProperties* record = CELLTABL_Get(kSpanCalTestCell);
    QCOMPARE(int(record->CellCode), int(kSpanCalTestCell));
    QCOMPARE(int(record->SpanCalibrated), 1);
    QCOMPARE(int(record->Modified), 1);
    QCOMPARE(int(record->FineModeValid), 0);
    QCOMPARE(int(record->FullScaleDivisionskg), 4000);
    // 400000 is twice the 200000 counts at full scale, and the quotient is about 0.745. The
    // tolerance leaves room for single-precision rounding.
    QVERIFY2(qAbs(record->SensitivitymVpV - 400000.0f / 536864.0f) < 1e-5f, qPrintable(QString::number(record->SensitivitymVpV)));
    QCOMPARE(int(record->PlatformAllowanceDivisionskg), allowance);
    QCOMPARE(int(record->AutoRange), autoResolution);
    QCOMPARE(record->AdcPlatformWeight, qint32(kSpanCalTestNoLoad));
}

void TestSpanCal::fullCellTableStoresNothing()
{
    // Clearing first removes anything init() left for the test cell. The codes from 100 up differ
    // from that cell's code, so it finds neither a record of its own nor a free one.
    CELLTABL_ClearEntireTable(); // ten other cells take every record
    for (quint16 code = 100; code < 100 + CELLTABL_RamRecords; ++code) {
        CELLTABL_tCellProperties other = CELLTABL_DefaultRecord();
        other.CellCode = code;
        CELLTABL_Put(&other);
    }
    QCOMPARE(calibrate(kSpanCalTestNoLoad, kSpanCalTestNoLoad + 50000, 1000), int(SpanCal::CellTableFull));
    QCOMPARE(int(CELLTABL_Get(kSpanCalTestCell)->SpanCalibrated), 0);
}

// The length of the argument picks the action: empty prints the variables, one character starts
// the no-load reading, two start the test-weight reading, and three are refused without touching
// the message.
void TestSpanCal::serialCommand()
{
    QString reply;
    QCOMPARE(SpanCal::dumpCellVariablesScpHandler(QString(), reply), ScpModel::SCP_OK);
    QCOMPARE(reply, QStringLiteral("CELLCODE_CellVariables\n  Units=0\n  FullScaleDivisions\n    Counts=4000\n"
                                   "    ResolutionCode=21\n"));
    QCOMPARE(SpanCal::dumpCellVariablesScpHandler(QStringLiteral("x"), reply), ScpModel::SCP_OK);
    QCOMPARE(SpanCal::getSpanCalMessageCode(), int(SpanCal::NoLoadStarted));
    // The command only starts a reading and returns; the ticks have to finish it before the next
    // command makes sense.
    runReading();
    QCOMPARE(SpanCal::getSpanCalMessageCode(), int(SpanCal::NoLoadDone));
    QCOMPARE(SpanCal::dumpCellVariablesScpHandler(QStringLiteral("xyz"), reply), ScpModel::SCP_BAD_PARAMETER);
    QCOMPARE(SpanCal::getSpanCalMessageCode(), int(SpanCal::NoLoadDone));
    QCOMPARE(SpanCal::dumpCellVariablesScpHandler(QStringLiteral("xy"), reply), ScpModel::SCP_OK);
    QCOMPARE(SpanCal::getSpanCalMessageCode(), int(SpanCal::TestWeightStarted));
    runReading();
    // The output has not moved since the no-load reading, so the span is 0.
    QCOMPARE(SpanCal::getSpanCalMessageCode(), int(SpanCal::NoTestLoad)); // nothing put on
    // In trade mode the command is refused, and the message of the last reading stays in place.
    SPECIAL.WeightsAndMeasuresMode = 3;
    QCOMPARE(SpanCal::dumpCellVariablesScpHandler(QStringLiteral("x"), reply), ScpModel::SCP_NOT_POSSIBLE);
    QCOMPARE(SpanCal::getSpanCalMessageCode(), int(SpanCal::NoTestLoad));
}

void TestSpanCal::readingsWithTheCallersCallback()
{
    // Neither the message nor the no-load flag belong to such a reading.
    SpanCal::setSpanCalMessageCode(SpanCal::TestWeightBelowOneThird);
    // Remembered rather than assumed, because the flag depends on what ran before; the last line
    // checks that it is unchanged.
    const bool noLoadDone = SpanCal::isZeroWeightCalibrationDone();
    spanCalTestFinishedCodes.clear();
    // count is the total number of codes received so far, not the number of new ones. runReading()
    // cannot serve here, since these readings leave the message code alone. Running out of ticks
    // is caught by the list comparison that follows each call.
    const auto runUntilFinished = [](int count) {
        for (int tick = 0; tick < 400 && spanCalTestFinishedCodes.size() < count; ++tick) {
            IMIA0();
            SCHEDULE_Start();
        }
    };
    // An offset of 1000 from the usual value makes sure that the zero checked below comes from
    // this reading and not from an earlier test.
    const long noLoad = kSpanCalTestNoLoad + 1000;
    m_damping->set(noLoad, true);
    SpanCal::startClearPlatformAction(spanCalTestFinished);
    runUntilFinished(1);
    QCOMPARE(spanCalTestFinishedCodes, QList<int>({SpanCal::NoMessage}));
    QCOMPARE(ZEROData.CurrentZero, qint32(noLoad));
    // This call writes its own verdict into the message code, so the watched value is set again
    // right after it.
    SpanCal::setTestWeightCounts(1000);
    SpanCal::setSpanCalMessageCode(SpanCal::TestWeightBelowOneThird);
    // Nothing on the platform: refused, and the callback hears why.
    SpanCal::StartTestWeightOnPlatformAction(spanCalTestFinished);
    runUntilFinished(2);
    QCOMPARE(spanCalTestFinishedCodes, QList<int>({SpanCal::NoMessage, SpanCal::NoTestLoad}));
    // The refused attempt has not used up the no-load reading: with 50000 counts added, the next
    // test-weight reading succeeds without a new zero.
    m_damping->set(noLoad + 50000, true);
    SpanCal::StartTestWeightOnPlatformAction(spanCalTestFinished);
    runUntilFinished(3);
    QCOMPARE(spanCalTestFinishedCodes, QList<int>({SpanCal::NoMessage, SpanCal::NoTestLoad, SpanCal::NoMessage}));
    QCOMPARE(int(CELLTABL_Get(kSpanCalTestCell)->SpanCalibrated), 1);
    // The stored platform weight is the output of the no-load reading, not the loaded one.
    QCOMPARE(CELLTABL_Get(kSpanCalTestCell)->AdcPlatformWeight, qint32(noLoad));
    QCOMPARE(SpanCal::getSpanCalMessageCode(), int(SpanCal::TestWeightBelowOneThird));
    QCOMPARE(SpanCal::isZeroWeightCalibrationDone(), noLoadDone);
}

QTEST_GUILESS_MAIN(TestSpanCal)
#include "tst_spancal.moc"
