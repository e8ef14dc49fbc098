#include "fakedamping.h"
#include "testboard.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_cellcodestub.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_celltabl.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_systemsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"
#include "weighscale/weighscaleprivate/wsp_tscadc.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

using namespace WeighScalePortPrivate;

namespace {

QList<bool> cellIdConnectedReports;
QList<QList<int>> cellIdResolutionReports;
QList<bool> cellIdRawReports;
QList<int> cellIdWarnings;

void cellIdRecordConnected(bool fineModeValid)
{
    cellIdConnectedReports << fineModeValid;
}

void cellIdRecordResolution(int base, int steps, int validity, int fineSteps)
{
    cellIdResolutionReports << QList<int>{base, steps, validity, fineSteps};
}

void cellIdRecordRaw(bool loadBarChoice)
{
    cellIdRawReports << loadBarChoice;
}

void cellIdRecordWarning(int code)
{
    cellIdWarnings << code;
}

} // namespace

// Load-cell identification: coding-resistor ratios to cell codes, the third
// read that takes a new code, load-bar substitution, unreadable channels, and
// the per-cell values the rest of the engine uses.
class TestCellId : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void ratioToDigit_data();
    void ratioToDigit();
    void channelReadingsToCode_data();
    void channelReadingsToCode();
    void newCodeTakesTheThirdDifferingRead();
    void periodicReadTakesOneChannelReadPerTick_data();
    void periodicReadTakesOneChannelReadPerTick();
    void unreadableChannelsSkipTheRead_data();
    void unreadableChannelsSkipTheRead();
    void loadBarSubstitution_data();
    void loadBarSubstitution();
    void loadBarFamilies();
    void cellValuesOfCodeTwo_data();
    void cellValuesOfCodeTwo();
    void tradeModeCaptureBands_data();
    void tradeModeCaptureBands();
    void zeroRangesOfCodeTwo_data();
    void zeroRangesOfCodeTwo();
    void powerUpZeroAtTheRangeEdges_data();
    void powerUpZeroAtTheRangeEdges();
    void powerUpZeroFromTheTakenZero_data();
    void powerUpZeroFromTheTakenZero();
    void twoPercentZeroLimitAtItsEdges_data();
    void twoPercentZeroLimitAtItsEdges();
    void resolutionReports();
    void attachingACellOfAnotherFamily();

private:
    bool writeChannels(int reference, int units, int tens);
    quint8 settledCode(int reference, int units, int tens);
    void attach(quint8 code);
    // Code 2 as a span-calibrated record whose platform reads the factory
    // zero, so that every mode measures from the same reference.
    void putSpanCalibratedCodeTwo();

    TestBoard m_board;
    FakeDamping* m_damping = nullptr;
};

void TestCellId::initTestCase()
{
    QVERIFY(m_board.isValid());
    CALIB_InitializeFromXml(CALIB_DefaultCal0, CALIB_DefaultCal02);
    scale_main();
    m_damping = FakeDamping::install();
    callbacks.weightsAndMeasuresWarning = cellIdRecordWarning;
    callbacks.connectedCellCodeChanged = cellIdRecordConnected;
    callbacks.loadcellResolutionChanged = cellIdRecordResolution;
    callbacks.rawCellCodeChanged = cellIdRecordRaw;
}

void TestCellId::init()
{
    SYSTSETU_Setups.LoadBarType = 0;
    SPECIAL.WeightsAndMeasuresMode = 0;
    SPECIAL.HighResolutionControl = 0;
    MAINSCR_LiveWeightUnits = 0;
    CELLTABL_ClearEntireTable();
    SYSTSETU_Setups.PowerUpZero = 0;
    ZEROData = tZeroData{qint32(CALIB_DefaultCal0), qint32(CALIB_DefaultCal0), 0};
    ZERO_ZeroTaken = false; // a unit that has taken no zero yet
    cellIdWarnings.clear();
}

bool TestCellId::writeChannels(int reference, int units, int tens)
{
    const auto write = [this](int channel, int reading) {
        return m_board.writeFile(TscAdc::channelFilename(channel), QByteArray::number(reading) + '\n');
    };
    return write(0, reference) && write(4, units) && write(5, tens);
}

// The code once the debounce has taken these readings.
quint8 TestCellId::settledCode(int reference, int units, int tens)
{
    if (!writeChannels(reference, units, tens))
        return 0;
    quint8 code = 0;
    for (int i = 0; i < 3; ++i)
        DetermineCellCode(&code);
    return code;
}

void TestCellId::attach(quint8 code)
{
    VCELL_Attached = true;
    VCELL_Code = code;
    TIMER_Cancel(ReadCellCodeTask);
    ReadCellCodeTask();
    SCHEDULE_Start();
    VCELL_Attached = false;
}

void TestCellId::putSpanCalibratedCodeTwo()
{
    CELLTABL_tCellProperties record = CELLTABL_BuiltIn(13);
    QCOMPARE(int(record.CellCode), 2);
    record.SpanCalibrated = 1;
    record.AdcPlatformWeight = qint32(CALIB_DefaultCal0);
    CELLTABL_Put(&record);
}

void TestCellId::ratioToDigit_data()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<int>("digit");
    QTest::newRow("23: first step") << 23 << 0;
    QTest::newRow("24: second step") << 24 << 10;
    QTest::newRow("58") << 58 << 10;
    QTest::newRow("59") << 59 << 1;
    QTest::newRow("300") << 300 << 4;
    QTest::newRow("301") << 301 << 5;
    QTest::newRow("890") << 890 << 13;
    QTest::newRow("891") << 891 << 9;
    QTest::newRow("1023 (no resistor)") << 1023 << 9;
    QTest::newRow("above the reference") << 5000 << 9;
    QTest::newRow("negative") << -5 << 0;
}

void TestCellId::ratioToDigit()
{
    QFETCH(int, ratio);
    QFETCH(int, digit);
    QCOMPARE(int(CELLID_DigitOfRatio(ratio)), digit);
}

void TestCellId::channelReadingsToCode_data()
{
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("tens");
    QTest::addColumn<int>("code");
    QTest::newRow("no coding resistors: all equal") << 3000 << 3000 << 3000 << 153;
    QTest::newRow("tens 30, units 300") << 1023 << 300 << 30 << 164;
    QTest::newRow("the simulated board's cell: code 2") << 4000 << 500 << 40 << 2;
    QTest::newRow("units 23 is digit 0") << 1000 << 23 << 1000 << 0x90;
    QTest::newRow("units 24 is digit 10") << 1000 << 24 << 1000 << 0x9A;
}

void TestCellId::channelReadingsToCode()
{
    QFETCH(int, reference);
    QFETCH(int, units);
    QFETCH(int, tens);
    QFETCH(int, code);
    QCOMPARE(int(settledCode(reference, units, tens)), code);
}

void TestCellId::newCodeTakesTheThirdDifferingRead()
{
    QCOMPARE(int(settledCode(4000, 500, 40)), 2);
    QVERIFY(writeChannels(3000, 3000, 3000)); // code 153 from now on
    QList<int> reads;
    quint8 code = 0;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(DetermineCellCode(&code));
        reads << code;
    }
    QCOMPARE(reads, QList<int>({2, 2, 153}));

    // One differing read between equal ones clears the count.
    reads.clear();
    const auto read = [&](int reference, int units, int tens) {
        writeChannels(reference, units, tens);
        DetermineCellCode(&code);
        reads << code;
    };
    read(4000, 500, 40);
    read(3000, 3000, 3000);
    read(4000, 500, 40);
    read(4000, 500, 40);
    read(4000, 500, 40);
    QCOMPARE(reads, QList<int>({153, 153, 153, 153, 2}));
}

void TestCellId::periodicReadTakesOneChannelReadPerTick_data()
{
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("tens");
    QTest::addColumn<int>("code"); // -1: the code stays
    QTest::addColumn<int>("readsPerRound");
    QTest::addRow("coding resistors of code 2") << 4000 << 500 << 40 << 2 << 9;
    QTest::addRow("no cell: code 153") << 3000 << 3000 << 3000 << 153 << 9;
    QTest::addRow("reference reads 0") << 0 << 500 << 40 << -1 << 3;
}

// The engine ticks every 7 ms: the periodic read of the coding resistors
// reads at most one channel file a tick instead of waiting for nine reads in
// one, keeps its period of 50 engine ticks from read to read, and still takes
// a new code on its third differing read.
void TestCellId::periodicReadTakesOneChannelReadPerTick()
{
    QFETCH(int, reference);
    QFETCH(int, units);
    QFETCH(int, tens);
    QFETCH(int, code);
    QFETCH(int, readsPerRound);
    constexpr int kTicks = 400;
    constexpr int kPeriodTicks = 50;

    // Start from another code, read as at start-up.
    TIMER_Cancel(ReadCellCodeTask);
    quint8 before = 0;
    QVERIFY(writeChannels(4000, 1000, 1000));
    for (int i = 0; i < 3; ++i)
        QVERIFY(DetermineCellCode(&before));
    ReadCellCodeTask();
    SCHEDULE_Start();
    QVERIFY(code != int(before));
    QVERIFY(writeChannels(reference, units, tens));

    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watcher >= 0);
    const auto closeWatcher = qScopeGuard([watcher] { ::close(watcher); });
    for (const int channel : {0, 4, 5})
        QVERIFY(inotify_add_watch(watcher, QFile::encodeName(m_board.path(TscAdc::channelFilename(channel))), IN_ACCESS)
                >= 0);
    // Reads of one tick (the kernel merges identical events in a row, so
    // several reads of one file in a tick count as one: still more than one
    // when the tick reads several channels).
    const auto reads = [watcher] {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(watcher, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                count += (event->mask & IN_ACCESS) ? 1 : 0;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    };
    reads();

    int mostInATick = 0;
    QList<int> roundStarts;
    QList<int> readsOfRound;
    int quietTicks = 0; // a read under way when counting starts is no start
    for (int tick = 0; tick < kTicks; ++tick) {
        IMIA0();
        SCHEDULE_Start();
        const int n = reads();
        mostInATick = std::max(mostInATick, n);
        if (n > 0 && quietTicks > 1) {
            roundStarts << tick;
            readsOfRound << 0;
        }
        if (!readsOfRound.isEmpty())
            readsOfRound.last() += n;
        quietTicks = n > 0 ? 0 : quietTicks + 1;
    }
    TIMER_Cancel(ReadCellCodeTask);

    QCOMPARE(mostInATick, 1);
    QVERIFY2(roundStarts.size() >= kTicks / kPeriodTicks - 1,
             qPrintable(QStringLiteral("%1 reads").arg(roundStarts.size())));
    for (int i = 1; i < roundStarts.size(); ++i)
        QCOMPARE(roundStarts.at(i) - roundStarts.at(i - 1), kPeriodTicks);
    readsOfRound.removeLast(); // perhaps cut short
    for (const int reads : qAsConst(readsOfRound))
        QCOMPARE(reads, readsPerRound);
    QCOMPARE(int(CELLID_GetRawCellCode()), code < 0 ? int(before) : code);
}

void TestCellId::unreadableChannelsSkipTheRead_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QByteArray>("units");
    QTest::newRow("reference reads 0") << QByteArray("0\n") << QByteArray("500\n");
    QTest::newRow("reference is no number") << QByteArray("abc\n") << QByteArray("500\n");
    QTest::newRow("units out of range") << QByteArray("4000\n") << QByteArray("5000\n");
}

void TestCellId::unreadableChannelsSkipTheRead()
{
    QFETCH(QByteArray, reference);
    QFETCH(QByteArray, units);
    QCOMPARE(int(settledCode(3000, 3000, 3000)), 153);
    QVERIFY(m_board.writeFile(TscAdc::channelFilename(0), reference));
    QVERIFY(m_board.writeFile(TscAdc::channelFilename(4), units));
    QVERIFY(m_board.writeFile(TscAdc::channelFilename(5), "40\n"));
    quint8 code = 77;
    for (int i = 0; i < 4; ++i)
        QVERIFY(!DetermineCellCode(&code));
    QCOMPARE(int(code), 77);
    // The skipped reads did not count: the accepted code is still 153.
    QVERIFY(writeChannels(4000, 500, 40));
    QVERIFY(DetermineCellCode(&code));
    QCOMPARE(int(code), 153);
}

void TestCellId::loadBarSubstitution_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::newRow("151 with gallagher std") << 151 << 1 << 167;
    QTest::newRow("151 with the maker's bars") << 151 << 0 << 151;
    QTest::newRow("146 with gallagher hd") << 146 << 2 << 166;
    QTest::newRow("9 with iconix std") << 9 << 3 << 169;
    QTest::newRow("9 with iconix hd") << 9 << 4 << 170;
    QTest::newRow("153 with digistar std") << 153 << 5 << 165;
    QTest::newRow("153 with digistar hd") << 153 << 6 << 164;
    QTest::newRow("148 with te pari dr3") << 148 << 7 << 178;
    QTest::newRow("150 with te pari overhead") << 150 << 11 << 182;
    QTest::newRow("147 is never substituted") << 147 << 1 << 147;
    QTest::newRow("151 with iconix keeps 151") << 151 << 3 << 151;
}

void TestCellId::loadBarSubstitution()
{
    QFETCH(int, raw);
    QFETCH(int, type);
    QFETCH(int, code);
    CELLID_SetLoadBarType(quint8(type));
    quint8 translated = quint8(raw);
    CellCodeTranslate(&translated);
    QCOMPARE(int(translated), code);
    // The row used and the load-bar choice flag reported with the raw code.
    cellIdRawReports.clear();
    attach(quint8(raw));
    QCOMPARE(int(CELLID_CurrentCellCode), code);
    const bool choice = QList<int>({9, 146, 148, 150, 151, 153, 157}).contains(raw);
    if (!cellIdRawReports.isEmpty())
        QCOMPARE(cellIdRawReports.last(), choice);
}

void TestCellId::loadBarFamilies()
{
    QVERIFY(IsSameLoadBarTypes(149, 147));
    QVERIFY(IsSameLoadBarTypes(150, 148));
    QVERIFY(IsSameLoadBarTypes(157, 167));
    QVERIFY(IsSameLoadBarTypes(2, 1));
    QVERIFY(IsSameLoadBarTypes(102, 68));
    QVERIFY(!IsSameLoadBarTypes(147, 148));
    QVERIFY(!IsSameLoadBarTypes(1, 68));
}

void TestCellId::cellValuesOfCodeTwo_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("base");
    QTest::addColumn<quint32>("capacityQ");
    QTest::addColumn<double>("conversion");
    QTest::addColumn<int>("tenFineDivisions");
    // Full scale (2000 kg, 4409.2 lb) is 2 mV/V, 536864 counts. Ten fine
    // divisions: 1 kg = 536864 / 2000 = 268.4 counts; 2 lb = 536864 x 2 /
    // 4409.2 = 243.5 counts.
    QTest::newRow("kilograms: 0.5 kg nominal, 0.1 kg fine") << 0 << 18 << 80000u << 4000.0 * 4 * 5 / 536864.0 << 268;
    QTest::newRow("pounds: one code up before the fine step") << 1 << 19 << 88000u
                                                              << 4000.0 * 1.1023 * 4 * 5 / 536864.0 << 243;
}

void TestCellId::cellValuesOfCodeTwo()
{
    QFETCH(int, units);
    QFETCH(int, base);
    QFETCH(quint32, capacityQ);
    QFETCH(double, conversion);
    QFETCH(int, tenFineDivisions);
    MAINSCR_LiveWeightUnits = quint8(units);
    attach(0x01); // another code first, so that code 2 is calculated as a new cell
    attach(0x02);
    QVERIFY(CELLID_GoodLoadcellAttached);
    QVERIFY(CELLID_FineModeValid);
    QCOMPARE(int(CELLID_BaseResolutionCode), base);
    QCOMPARE(CELLID_CapacityFineQDivisions, capacityQ);
    QVERIFY2(qAbs(double(CELLID_ConversionFactor) - conversion) < 1e-5, qPrintable(QString::number(CELLID_ConversionFactor)));
    QCOMPARE(int(CELLID_TenFineDivisionsAdcCounts), tenFineDivisions);
    // Full scale is 2 mV/V: the span of the factory calibration.
    QVERIFY2(qAbs(qint64(CELLID_CapacityAdcCounts) - (units ? qint64(4400 / 1.1023 * 536864 / 4000) : 536864)) <= 2,
             qPrintable(QString::number(CELLID_CapacityAdcCounts)));
    QCOMPARE(int(CELLID_CalibrationZeroReference), int(CALIB_DefaultCal0));
    QCOMPARE(double(CELLID_ConversionFactormVpV), double(float(200000.0 / 536864.0)));
}

void TestCellId::tradeModeCaptureBands_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("stepLimit");
    QTest::addColumn<int>("band");
    // Bands in quarter divisions of 0.1 kg, scaled to the displayed 0.5 kg (x5).
    QTest::newRow("mode 1, limit 0") << 1 << 0 << 5;
    QTest::newRow("mode 1, limit 2") << 1 << 2 << 10;
    QTest::newRow("mode 1, limit 3") << 1 << 3 << 20;
    QTest::newRow("mode 1, limit 4") << 1 << 4 << 60;
    QTest::newRow("mode 1, limit 1 takes the narrowest") << 1 << 1 << 5;
    QTest::newRow("mode 2, limit 7 takes the narrowest") << 2 << 7 << 5;
    QTest::newRow("mode 3 whatever the limit") << 3 << 4 << 10;
    QTest::newRow("no trade mode: six displayed divisions") << 0 << 4 << 120;
}

void TestCellId::tradeModeCaptureBands()
{
    QFETCH(int, mode);
    QFETCH(int, stepLimit);
    QFETCH(int, band);
    // Trade modes apply to a span-calibrated record.
    CELLTABL_tCellProperties record = CELLTABL_BuiltIn(13);
    QCOMPARE(int(record.CellCode), 2);
    record.SpanCalibrated = 1;
    CELLTABL_Put(&record);
    SPECIAL.WeightsAndMeasuresMode = quint8(mode);
    SPECIAL.ZeroTrackStepLimit = quint8(stepLimit);
    attach(0x01);
    attach(0x02);
    QCOMPARE(int(CELLID_WeightsAndMeasuresMode), mode);
    QCOMPARE(int(getFineSteps()), 2);
    QCOMPARE(int(CELLID_AutoZeroTrackCaptureBandQDivisions), band);
}

void TestCellId::zeroRangesOfCodeTwo_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("powerUpRange");
    QTest::addColumn<int>("twoPercentRange");
    // Capacity: 2000 kg = 2 mV/V = 536864 counts, less a margin of 32 counts.
    // A fifth: 107372 - 32 = 107340 (399.9 kg); a tenth: 53686 - 32 = 53654
    // (199.9 kg); 2 %: 10737 - 32 = 10705 (39.9 kg), in every mode.
    QTest::newRow("no trade mode: a tenth of capacity") << 0 << 53654 << 10705;
    QTest::newRow("mode 1: a fifth") << 1 << 107340 << 10705;
    QTest::newRow("mode 2: a fifth") << 2 << 107340 << 10705;
    QTest::newRow("mode 3: a tenth") << 3 << 53654 << 10705;
    QTest::newRow("mode 4: a tenth") << 4 << 53654 << 10705;
}

void TestCellId::zeroRangesOfCodeTwo()
{
    QFETCH(int, mode);
    QFETCH(int, powerUpRange);
    QFETCH(int, twoPercentRange);
    putSpanCalibratedCodeTwo();
    SPECIAL.WeightsAndMeasuresMode = quint8(mode);
    attach(0x01);
    attach(0x02);
    QCOMPARE(int(CELLID_WeightsAndMeasuresMode), mode);
    QCOMPARE(int(CELLID_PowerUpZeroRangeAdcCounts), powerUpRange);
    QCOMPARE(int(CELLID_2PCZeroRangeAdcCounts), twoPercentRange);
}

void TestCellId::powerUpZeroAtTheRangeEdges_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("load");
    QTest::addColumn<bool>("taken");
    // The ranges of zeroRangesOfCodeTwo: a load at the range is no zero.
    QTest::newRow("no trade mode, 199.9 kg less a count: zeroed") << 0 << 53653 << true;
    QTest::newRow("no trade mode, 199.9 kg: kept, operator told") << 0 << 53654 << false;
    QTest::newRow("no trade mode, an animal of 300 kg: kept") << 0 << 80530 << false;
    QTest::newRow("no trade mode, 199.9 kg below zero: kept") << 0 << -53654 << false;
    QTest::newRow("mode 1, inside a fifth: zeroed") << 1 << 107339 << true;
    QTest::newRow("mode 1, at a fifth: kept") << 1 << 107340 << false;
    QTest::newRow("mode 3, inside a tenth: zeroed") << 3 << 53653 << true;
    QTest::newRow("mode 3, at a tenth: kept") << 3 << 53654 << false;
}

// Attaching the cell starts the power-up zero, as a start or a cable plugged
// back in does; the load on the platform is zeroed only inside the range.
void TestCellId::powerUpZeroAtTheRangeEdges()
{
    QFETCH(int, mode);
    QFETCH(int, load);
    QFETCH(bool, taken);
    putSpanCalibratedCodeTwo();
    SPECIAL.WeightsAndMeasuresMode = quint8(mode);
    SYSTSETU_Setups.PowerUpZero = 1;
    SYSTSETU_Setups.AutoZeroTrack = 0;
    attach(0x01);
    m_damping->set(long(CALIB_DefaultCal0) + load, true);
    attach(0x02);
    QVERIFY(ZERO_PowerUpZeroInProgress());
    AutoZeroProcess(); // the first stable pass counts the timer down
    AutoZeroProcess();
    QVERIFY(!ZERO_PowerUpZeroInProgress());
    QVERIFY(ZERO_Ready);
    QCOMPARE(ZEROData.CurrentZero, qint32(CALIB_DefaultCal0) + (taken ? load : 0));
    QCOMPARE(cellIdWarnings, taken ? QList<int>() : QList<int>({int(eWarningPowerUpZeroOutOfRange)}));
}

void TestCellId::powerUpZeroFromTheTakenZero_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("load");
    QTest::addColumn<int>("zero");
    QTest::addColumn<bool>("told");
    // Counts above the factory zero. 1 kg is 268.432 counts (2000 kg = 2 mV/V
    // = 536864 counts); 2 % of capacity less the margin is 10737 - 32 = 10705
    // counts (39.88 kg). The load at power-up is given above the taken zero.
    // A light platform, its 20 kg (5369 counts) zeroed before:
    QTest::newRow("light platform, 1 kg of drift: zeroed") << 0 << 5369 << 268 << 5637 << false;
    QTest::newRow("light platform, a 60 kg sheep on it: kept, operator told")
        << 0 << 5369 << 16106 << 5369 << true;
    QTest::newRow("light platform, 39.88 kg less a count: zeroed") << 0 << 5369 << 10704 << 16073 << false;
    QTest::newRow("light platform, 39.88 kg: kept") << 0 << 5369 << 10705 << 5369 << true;
    QTest::newRow("light platform, 39.88 kg less a count lighter: zeroed") << 0 << 5369 << -10704 << -5335 << false;
    QTest::newRow("light platform, 39.88 kg lighter: kept") << 0 << 5369 << -10705 << 5369 << true;
    // A crate of 250 kg (67108 counts) zeroed by the key: beyond a tenth of
    // capacity from the factory zero, its drift is still drift.
    QTest::newRow("250 kg crate, 1 kg of drift: zeroed") << 0 << 67108 << 268 << 67376 << false;
    QTest::newRow("250 kg crate, 39.88 kg less a count: zeroed") << 0 << 67108 << 10704 << 77812 << false;
    QTest::newRow("250 kg crate, 39.88 kg: kept") << 0 << 67108 << 10705 << 67108 << true;
    QTest::newRow("250 kg crate taken off: kept") << 0 << 67108 << -67108 << 67108 << true;
    // The trade modes keep their ranges from the calibration's zero: mode 1
    // a fifth (107340 counts), so the crate's drift is zeroed; mode 3 drops
    // a stored zero beyond its 2 % at once and refuses what lies beyond a
    // tenth (53654 counts).
    QTest::newRow("mode 1, 250 kg crate, 1 kg of drift: zeroed") << 1 << 67108 << 268 << 67376 << false;
    QTest::newRow("mode 3, 250 kg crate, 1 kg of drift: kept at the calibration's zero")
        << 3 << 67108 << 268 << 0 << true;
}

// A zero taken before (by the key or an earlier power-up) and kept with the
// settings: outside trade use the power-up load is judged against it.
void TestCellId::powerUpZeroFromTheTakenZero()
{
    QFETCH(int, mode);
    QFETCH(int, stored);
    QFETCH(int, load);
    QFETCH(int, zero);
    QFETCH(bool, told);
    putSpanCalibratedCodeTwo();
    SPECIAL.WeightsAndMeasuresMode = quint8(mode);
    SYSTSETU_Setups.PowerUpZero = 1;
    SYSTSETU_Setups.AutoZeroTrack = 0;
    const qint32 factoryZero = qint32(CALIB_DefaultCal0);
    ZEROData = tZeroData{factoryZero + stored, factoryZero + stored, 0};
    ZERO_ZeroTaken = true;
    attach(0x01);
    m_damping->set(long(factoryZero + stored + load), true);
    attach(0x02);
    QVERIFY(ZERO_PowerUpZeroInProgress());
    AutoZeroProcess(); // the first stable pass counts the timer down
    AutoZeroProcess();
    QVERIFY(!ZERO_PowerUpZeroInProgress());
    QVERIFY(ZERO_Ready);
    QCOMPARE(ZEROData.CurrentZero, factoryZero + zero);
    QCOMPARE(cellIdWarnings, told ? QList<int>({int(eWarningPowerUpZeroOutOfRange)}) : QList<int>());
}

void TestCellId::twoPercentZeroLimitAtItsEdges_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("inside");
    // 2 % of capacity less the margin: 10705 counts from the initial zero.
    for (int mode : {3, 4}) {
        const QByteArray name = "mode " + QByteArray::number(mode);
        QTest::newRow(name + ", 10704 above") << mode << 10704 << true;
        QTest::newRow(name + ", 10704 below") << mode << -10704 << true;
        QTest::newRow(name + ", 10705 above") << mode << 10705 << false;
        QTest::newRow(name + ", 10705 below") << mode << -10705 << false;
    }
}

void TestCellId::twoPercentZeroLimitAtItsEdges()
{
    QFETCH(int, mode);
    QFETCH(int, distance);
    QFETCH(bool, inside);
    putSpanCalibratedCodeTwo();
    SPECIAL.WeightsAndMeasuresMode = quint8(mode);
    attach(0x01);
    attach(0x02);
    QCOMPARE(ZEROData.InitialZero, qint32(CALIB_DefaultCal0));
    QCOMPARE(CheckZeroInsideLimits(qint64(CALIB_DefaultCal0) + distance), inside);
}

void TestCellId::resolutionReports()
{
    attach(0x01);
    attach(0x02);
    QVERIFY(cellIdResolutionReports.size() >= 2);
    QCOMPARE(cellIdResolutionReports.first().at(2), -1); // the first report after start-up
    QCOMPARE(cellIdResolutionReports.last(), QList<int>({18, 6, 1, 2}));
    // An unchanged base code, number of choices and fine mode is not reported again.
    const int reports = cellIdResolutionReports.size();
    CELLID_Recalculate();
    SCHEDULE_Start();
    QCOMPARE(cellIdResolutionReports.size(), reports);
    // A fine-mode base code of 25 offers five choices; fine steps 5 become 2.
    CELLID_BaseResolutionCode = 25;
    CELLID_FineModeValid = true;
    CELLIDData.FineSteps = 5;
    CreateFineModeResolutionStrings();
    QCOMPARE(cellIdResolutionReports.last(), QList<int>({25, 5, 1, 2}));
    // Without fine mode four; more than 3 fine steps become 0.
    CELLID_FineModeValid = false;
    CELLIDData.FineSteps = 4;
    CreateFineModeResolutionStrings();
    QCOMPARE(cellIdResolutionReports.last(), QList<int>({25, 4, 0, 0}));
}

void TestCellId::attachingACellOfAnotherFamily()
{
    attach(0x01);
    cellIdConnectedReports.clear();
    attach(0x93); // 147
    QCOMPARE(cellIdConnectedReports, QList<bool>({true}));
    QCOMPARE(int(LocalCellidData.LastGoodCellCode), 147);
    attach(0x95); // 149: same family, not remembered
    QCOMPARE(cellIdConnectedReports.size(), 1);
    QCOMPARE(int(CELLIDData.LastConnectedCellCode), 149);
    QCOMPARE(int(LocalCellidData.LastGoodCellCode), 147);
    attach(0x99); // nothing connected: the last good cell's row is used
    QVERIFY(!CELLID_GoodLoadcellAttached);
    QVERIFY(!CELLID_BadLoadcellAttached);
    QCOMPARE(int(CELLIDData.LastConnectedCellCode), 147);
}

QTEST_GUILESS_MAIN(TestCellId)
#include "tst_cellid.moc"
