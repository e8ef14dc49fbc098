/*
 * Turns the ratios of two coding resistors into an 8-bit cell code and derives from that cell's
 * record the limits, resolution and conversion factors used for weighing. ReadCellCodeTask reads
 * the resistors, or takes the virtual cell's code, stores the result in RawCellCode and queues
 * CalculateTask when it changes. CalculateTask applies the load-bar choice, looks up the record,
 * fills the CELLID_ globals and raises the event that runs CreateFineModeResolutionStrings.
 * RegularCalculations follows each calculation and also runs periodically, because it depends on
 * tare and zero. Functions that ask for a recalculation only queue it, so the globals keep their
 * old values until the task has run.
 */
#include "weighscale/weighscaleprivate/wsp_cellid.h"

#include "logging/debuglogger.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_callback.h"
#include "weighscale/weighscaleprivate/wsp_cellcodestub.h"
#include "weighscale/weighscaleprivate/wsp_convert.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_kv_float.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_systemsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"
#include "weighscale/weighscaleprivate/wsp_tscadc.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <algorithm>

#include <unistd.h>

namespace WeighScalePortPrivate {

tCellIdData CELLIDData = {};
tLocalCellidData LocalCellidData = {};
quint8 CELLID_CurrentCellCode = 0;
bool CELLID_GoodLoadcellAttached = false;
bool CELLID_BadLoadcellAttached = false;
bool CELLID_FineModeValid = false;
bool CELLID_AutoRange = false;
quint8 CELLID_WeightsAndMeasuresMode = 0;
quint8 CELLID_BaseResolutionCode = 0;
// Stays 0 until the first CalculateTask; RegularCalculations divides by it and therefore returns
// early while it is 0.
float CELLID_ConversionFactor = 0.0f;
float CELLID_ConversionFactormVpV = 0.0f;
quint32 CELLID_CapacityAdcCounts = 0;
quint32 CELLID_CapacityFineQDivisions = 0;
quint16 CELLID_EightQDivisions = 0;
qint32 CELLID_LivePlusDeadOverloadLimitAdcCounts = 0;
qint32 CELLID_CalibrationZeroReference = 0;
qint32 CELLID_PowerUpZeroRangeAdcCounts = 0;
qint32 CELLID_2PCZeroRangeAdcCounts = 0;
quint16 CELLID_TenFineDivisionsAdcCounts = 0;
quint16 CELLID_OneDivisionAdcCounts = 0;
qint16 CELLID_NearZeroRangeQDivisions = 0;
quint16 CELLID_AutoZeroTrackCaptureBandQDivisions = 0;
bool CELLID_MultipleSpanCalCellConnected = false;
// This and the next value are inputs of CalculateTask, which multiplies them by 4 to get quarter
// divisions. A change takes effect only with the next calculation, so follow it with
// CELLID_Recalculate.
qint32 CELLID_NearZeroDivisions = 12;
qint32 CELLID_AutoZeroTrackDivisions = 6;

namespace {

constexpr int kCellIdDigits = 14;
// Ratio limits of the resistor steps, by index, and the digit of each index
// (the resistor steps do not run in digit order).
const qint16 CellCodeBoundaries[kCellIdDigits] = {23, 58, 80, 110, 146, 185, 233, 300, 376, 465, 572, 693, 890, 1023};
// Runs parallel to CellCodeBoundaries: entry i is the digit for ratios up to boundary i. The
// digits go up to 13, so a code is two hexadecimal-style digits and not a decimal number.
const quint8 Translate[kCellIdDigits] = {0, 10, 1, 11, 2, 12, 3, 4, 5, 6, 7, 8, 13, 9};

constexpr int kCellIdReferenceChannel = 0;
constexpr int kCellIdUnitsChannel = 4;
constexpr int kCellIdTensChannel = 5;
constexpr qint32 kCellIdRatioScale = 1023;
constexpr int kCellIdDifferingReadsAccepted = 3;
constexpr unsigned short kCellIdReadPeriodMilliSeconds = 1000;
constexpr quint8 kCellIdReadPriority = 22;
// One engine tick between the attempts of a periodic read.
constexpr unsigned short kCellIdStepMilliSeconds = TIMER_NominalTickMilliSeconds;
constexpr quint8 kCellIdFirstValidBaseCode = 9;
constexpr quint8 kCellIdLastValidBaseCode = 26;
constexpr quint8 kCellIdLastStoredBaseCode = 29;
constexpr quint8 kCellIdFallbackBaseCode = 20;
constexpr quint8 kCellIdDefaultFineSteps = 6;
constexpr quint8 kCellIdFineStepsWithFineMode = 2;
constexpr quint8 kCellIdMaxMultipleSpanCal = 2;
constexpr quint16 kCellIdEightQDivisions = 32;
constexpr qint32 kCellIdLimitMargin = 32;
constexpr short kCellIdEventCellChanged = 1;
constexpr int kCellIdChoicesWithoutFineMode = 4;
constexpr int kCellIdChoicesWithFineMode = 6;
constexpr quint8 kCellIdLastSixChoicesCode = 24;
// With fine mode the number of choices is this code less the base code, so it shrinks near the
// top: 30 - 24 = 6, 30 - 25 = 5, 30 - 26 = 4.
constexpr int kCellIdTopCode = 30;
constexpr quint32 kCellIdSixDigitsLimit = 39999;

// Codes whose load-bar type choice applies.
const quint8 kCellIdLoadBarChoiceCodes[] = {9, 146, 148, 150, 151, 153, 157};
// Codes never remembered as the last good cell.
const quint8 kCellIdNotRemembered[] = {2, 49, 102, 144, 149, 150};

// The last code read successfully, before load-bar substitution. CalculateTask translates a copy,
// so a later change of load-bar type can start again from the raw code.
quint8 RawCellCode = 0;
quint8 OldCellCode = 0;
// Debounce state: the accepted code, and how many reads in a row have differed from it.
quint8 cellIdLastCode = 0;
int cellIdDifferingReads = 0;
bool cellIdCodeAccepted = false;
bool cellIdReadFailing = false;
// What loadcellResolutionChanged was last told, kept so that an unchanged result is not reported
// again.
int cellIdReportedBaseCode = 0;
int cellIdReportedChoices = 0;
bool cellIdReportedFineModeValid = false;
bool cellIdReported = false;

template <size_t N>
bool cellIdContains(const quint8 (&codes)[N], quint8 code)
{
    for (quint8 c : codes)
        if (c == code)
            return true;
    return false;
}

// Maps the variants of a load bar to one representative code. Codes 148 and 150, for instance,
// share a sensitivity in the built-in table but differ in full scale and resolution, and both give
// 148 here.
quint8 cellIdFamilyOf(quint8 code)
{
    switch (code) {
    case 149:
        return 147;
    case 150:
        return 148;
    case 157:
        return 167;
    case 2:
        return 1;
    case 102:
        return 68;
    default:
        return code;
    }
}

void cellIdRecordReadFailure(bool failed, int reference)
{
    // Logs only on a change of state; the read repeats about every second and would otherwise fill
    // the log while the resistors stay unreadable.
    if (failed == cellIdReadFailing)
        return;
    cellIdReadFailing = failed;
    if (failed)
        QLOG(Log::Warning | Log::Scale) << "CELLID DetermineCellCode - coding resistors unreadable, reference:"
                                        << reference;
    else
        QLOG(Log::Info | Log::Scale) << "CELLID DetermineCellCode - coding resistors readable again";
}

// The zero-tracking capture band of trade modes 1 and 2 by step limit; a
// limit without a band of its own takes the narrowest, that of limit 0.
quint16 cellIdTradeCaptureBand(quint8 stepLimit)
{
    switch (stepLimit) {
    case 2:
        return 2;
    case 3:
        return 4;
    case 4:
        return 12;
    default:
        return 1;
    }
}

// The debounced code of one set of channel readings; false (nothing
// changed) when the reference reads 0 or less or a channel cannot be read.
bool cellIdCodeOfReadings(int reference, int units, int tens, quint8* code)
{
    if (reference <= 0 || units < 0 || tens < 0) {
        cellIdRecordReadFailure(true, reference);
        return false;
    }
    cellIdRecordReadFailure(false, reference);
    // The ratio of a reading above the reference is clamped before it is kept
    // in 16 bits, so it cannot wrap into a small one.
    const qint16 unitsRatio = qint16(qMin<qint32>(qint32(units) * kCellIdRatioScale / reference, kCellIdRatioScale));
    const qint16 tensRatio = qint16(qMin<qint32>(qint32(tens) * kCellIdRatioScale / reference, kCellIdRatioScale));
    const quint8 tensDigit = CELLID_DigitOfRatio(tensRatio);
    const quint8 unitsDigit = CELLID_DigitOfRatio(unitsRatio);
    WSP_ASSERT(tensDigit < kCellIdDigits && unitsDigit < kCellIdDigits, "Digit<14");
    // Tens digit in the high four bits. With a reference of 2000, units 1000 gives ratio 511 and
    // digit 7, tens 100 gives ratio 51 and digit 10, so the code is 10 * 16 + 7 = 167.
    const quint8 read = quint8(tensDigit * 16 + unitsDigit);

    // The first code is taken at once, since there is nothing to compare it with.
    // CELLID_ReadOwnCellAgain clears this flag to get the same immediate acceptance.
    if (!cellIdCodeAccepted) {
        cellIdCodeAccepted = true;
        cellIdLastCode = read;
        cellIdDifferingReads = 0;
    } else if (read == cellIdLastCode) {
        cellIdDifferingReads = 0;
    } else if (++cellIdDifferingReads >= kCellIdDifferingReadsAccepted) {
        cellIdLastCode = read;
        cellIdDifferingReads = 0;
    }
    *code = cellIdLastCode;
    return true;
}

// The periodic read of the coding resistors, one attempt per engine tick: the
// same readings as DetermineCellCode (the median of three reads of each
// channel, up to three attempts a read), spaced by the tick instead of
// sleeping, so that no tick waits for the converter nine times over.
struct CellIdRound {
    static constexpr int kChannels = 3;
    static constexpr int kReadsPerChannel = 3;
    static constexpr int kAttempts = 3;
    static constexpr int kChannelOf[kChannels] = {kCellIdReferenceChannel, kCellIdUnitsChannel, kCellIdTensChannel};

    bool started = false;
    quint16 startTicks = 0;
    int channel = 0;
    int read = 0;
    int attempt = 0;
    int readings[kChannels][kReadsPerChannel] = {};
    // The file of the channel being read, open for its three reads.
    int fd = -1;

    void closeChannel()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    // Back to no read under way.
    void reset()
    {
        // Must come before the assignment, which overwrites fd with -1 and would leave an open
        // descriptor that nothing can close.
        closeChannel();
        *this = CellIdRound{};
    }

    // The sum less the smallest and the largest leaves the middle value: 500, 900, 510 gives 1910
    // - 500 - 900 = 510. A single outlier or a single negative failed read therefore does not
    // decide the result.
    int median(int c) const
    {
        const int a = readings[c][0];
        const int b = readings[c][1];
        const int d = readings[c][2];
        return a + b + d - std::min({a, b, d}) - std::max({a, b, d});
    }
    // One attempt; true when the round has all it reads.
    bool step()
    {
        if (!started) {
            started = true;
            startTicks = TIMER_Ticks();
        }
        if (fd < 0)
            fd = TscAdc::openChannel(kChannelOf[channel]);
        const int result = fd < 0 ? TscAdc::kReadFailed : TscAdc::readOpenChannel(fd);
        // Stored even when negative, so that after the third failed attempt the failure stands as
        // this read's value and the round moves on.
        readings[channel][read] = result;
        // A failed attempt opens the file anew.
        if (result < 0)
            closeChannel();
        // Returning here leaves channel and read as they are, so the next tick repeats the same
        // read. A round takes nine successful steps at best and 27 if each read needs its three
        // attempts.
        if (result < 0 && ++attempt < kAttempts)
            return false;
        attempt = 0;
        if (++read < kReadsPerChannel)
            return false;
        read = 0;
        closeChannel();
        // Without a reference the resistors are not read.
        if (channel == 0 && median(0) <= 0)
            return true;
        return ++channel == kChannels;
    }
    bool finish(quint8* code)
    {
        if (median(0) <= 0) {
            cellIdRecordReadFailure(true, median(0));
            return false;
        }
        return cellIdCodeOfReadings(median(0), median(1), median(2), code);
    }
    // The cast back to 16 bits keeps the difference right when the tick counter wraps: a start of
    // 65530 and a present count of 4 give 10. A round that has not started counts as 0.
    quint16 elapsedTicks() const { return started ? quint16(TIMER_Ticks() - startTicks) : quint16(0); }
};
CellIdRound cellIdRound;
bool cellIdFirstReadDone = false;

void cellIdInitialize()
{
    // Registered before the first calculation is queued, because CalculateTask raises this event
    // and relies on the callback to bring FineSteps into range and report the resolution.
    CALLBACK_RegisterTaskWithPriority(kCellIdEventCellChanged, CreateFineModeResolutionStrings, 1,
                                      CELLID_CalculatePriority);
    SetExplicitDefaults();
    // While this is set, CalculateTask keeps CELLID_AutoRange false whatever the cell's record
    // says.
    SPECIAL.HighResolutionControl = 1;
    if (CELLIDData.FineSteps > kCellIdDefaultFineSteps)
        CELLIDData.FineSteps = kCellIdDefaultFineSteps;
    if (CELLIDData.CurrentMultipleSpanCalNumber > kCellIdMaxMultipleSpanCal)
        CELLIDData.CurrentMultipleSpanCalNumber = 0;
    SCHEDULE_TaskIfNotAlready(CalculateTask, CELLID_CalculatePriority);
}

const int kCellIdReadDescriptor = QuorvelCreateTaskDec(TASKDESC_Signature, &ReadCellCodeTask, eTaskEventInitialize,
                                                       eTaskTypeSchedule, 2, 0, "cellid", 1326);
// The periodic run picks up changes of tare and zero between calculations; CalculateTask also
// calls the same function directly.
const int kCellIdRegularDescriptor = QuorvelCreateTaskDec(TASKDESC_Signature, &RegularCalculations,
                                                          eTaskEventInitialize, eTaskTypePeriodic, 22,
                                                          kCellIdReadPeriodMilliSeconds, "cellid", 1327);
const int kCellIdInitializeDescriptor = QuorvelCreateTaskDec(TASKDESC_Signature, &cellIdInitialize,
                                                             eTaskEventInitialize, eTaskTypeCall, 10, 0, "cellid",
                                                             1332);

} // namespace

quint8 CELLID_DigitOfRatio(qint32 ratio)
{
    int index = 0;
    // Ratios up to 23, negative ones included, keep index 0. Above that the loop stops at the
    // first boundary not below the ratio: 100 passes 58 and 80, stops at 110, index 3, and gives
    // digit 11. The last index needs no test, as the ratio is clamped to 1023.
    if (ratio > CellCodeBoundaries[0]) {
        const qint32 clamped = qBound<qint32>(0, ratio, kCellIdRatioScale);
        index = 1;
        while (index < kCellIdDigits - 1 && CellCodeBoundaries[index] < clamped)
            ++index;
    }
    return Translate[index];
}

// Blocking form of the read, used for the first read at start-up; later reads go through
// CellIdRound. The reference comes first, since without it the ratios have no meaning and the
// other channels need not be read.
bool DetermineCellCode(quint8* code)
{
    const int reference = TscAdc::readMedianAdc(kCellIdReferenceChannel);
    if (reference <= 0) {
        cellIdRecordReadFailure(true, reference);
        return false;
    }
    const int units = TscAdc::readMedianAdc(kCellIdUnitsChannel);
    const int tens = TscAdc::readMedianAdc(kCellIdTensChannel);
    return cellIdCodeOfReadings(reference, units, tens, code);
}

void ReadCellCodeTask()
{
    quint8 code = 0;
    bool read = false;
    // A virtual cell needs no reading; the first read at start-up is taken
    // at once, so that the first calculation knows the cell.
    if (VCELL_Attached || !cellIdFirstReadDone) {
        // Drops a round left half done when a virtual cell appeared, so that its old readings are
        // not mixed with new ones later.
        cellIdRound.reset();
        // Set by the first attempt on the own cell even if that fails; later attempts then use the
        // stepped round. A virtual cell does not count as that attempt.
        cellIdFirstReadDone = cellIdFirstReadDone || !VCELL_Attached;
        read = VCELL_Attached ? (code = VCELL_Code, true) : DetermineCellCode(&code);
    } else {
        if (!cellIdRound.step()) {
            // The round continues in a later call; all its progress is in cellIdRound, and
            // RawCellCode stays as it was.
            TIMER_RunTaskAfterDelay(ReadCellCodeTask, kCellIdStepMilliSeconds, kCellIdReadPriority);
            return;
        }
        read = cellIdRound.finish(&code);
    }
    if (read) {
        RawCellCode = code;
        // A failed read does not reach this point, so the last known cell stays in force while the
        // resistors are unreadable.
        if (code != OldCellCode) {
            SCHEDULE_TaskIfNotAlready(CalculateTask, CELLID_CalculatePriority);
            if (callbacks.rawCellCodeChanged)
                callbacks.rawCellCodeChanged(cellIdContains(kCellIdLoadBarChoiceCodes, code));
        }
        OldCellCode = code;
    }
    // The period runs from the start of one read to the start of the next.
    const quint16 elapsedTicks = cellIdRound.elapsedTicks();
    cellIdRound.reset();
    const quint16 periodTicks = TIMER_MilliSecondsToTicks(kCellIdReadPeriodMilliSeconds);
    const quint16 delayTicks = elapsedTicks < periodTicks ? quint16(periodTicks - elapsedTicks) : quint16(1);
    TIMER_RunTaskAfterDelay(ReadCellCodeTask, quint16(delayTicks * TIMER_NominalTickMilliSeconds),
                            kCellIdReadPriority);
}

// Recomputes everything that depends on the cell, the units, the trade mode or the load-bar type.
// It can run again with an unchanged cell; only the block that compares with
// CELLID_CurrentCellCode treats a cell as newly attached.
void CalculateTask()
{
    CELLID_MultipleSpanCalCellConnected = false;
    quint8 code = RawCellCode;
    CellCodeTranslate(&code);

    // An unknown code yields the default record rather than null, which is why a record code that
    // differs from the one asked for marks a bad cell below.
    const CELLTABL_tCellProperties* row = CELLCODE_GetTableEntry(code);
    CELLID_GoodLoadcellAttached = false;
    CELLID_BadLoadcellAttached = false;
    bool rowResolution = true;
    // Order matters: the default code counts as a real cell only if its record was modified.
    // Otherwise it means that no cell is attached, and the last good cell's record stands in. Any
    // other code that lands on the default record is an unknown cell.
    if (code == CELLTABL_DefaultCellCode && row->Modified) {
        CELLID_GoodLoadcellAttached = true;
    } else if (code == CELLTABL_DefaultCellCode) {
        CELLIDData.LastConnectedCellCode = LocalCellidData.LastGoodCellCode;
        row = CELLCODE_GetTableEntry(LocalCellidData.LastGoodCellCode);
        rowResolution = false;
    } else if (row->CellCode == CELLTABL_DefaultCellCode) {
        CELLID_BadLoadcellAttached = true;
        rowResolution = false;
    } else {
        CELLID_GoodLoadcellAttached = true;
    }
    CELLID_FineModeValid = row->FineModeValid != 0;
    const bool pounds = MAINSCR_LiveWeightUnits == CELLCODE_UnitsLb;

    quint8 base = row->NominalResolutionCodekg;
    const quint8 stored = CELLIDData.NoCellConnectedResolutionCode;
    // The stored code already includes the pound and fine-mode shifts made further down, so they
    // are undone here. Stored 19 in pounds with fine mode gives 19 - 1 + 2 = 20, which later
    // becomes 21 and then 19 again.
    if (!rowResolution && stored >= kCellIdFirstValidBaseCode && stored <= kCellIdLastStoredBaseCode)
        base = quint8(stored - (pounds ? 1 : 0) + (CELLID_FineModeValid ? 2 : 0));
    if (base < kCellIdFirstValidBaseCode || base > kCellIdLastValidBaseCode) {
        QLOG(Log::Error | Log::Scale) << "CELLID CalculateTask - base resolution code out of range:" << base;
        base = kCellIdFallbackBaseCode;
    }

    // The trade mode applies only to a span-calibrated cell; without that calibration the mode is
    // 0.
    CELLID_WeightsAndMeasuresMode = row->SpanCalibrated ? SPECIAL.WeightsAndMeasuresMode : 0;
    // A new load-bar family resets the chosen step. With fine mode the base lies two codes below
    // the nominal one, so 2 steps lead back to the cell's nominal resolution.
    if (!IsSameLoadBarTypes(quint8(row->CellCode), LocalCellidData.FineStepsCellCode)) {
        LocalCellidData.FineStepsCellCode = quint8(row->CellCode);
        CELLIDData.FineSteps = CELLID_FineModeValid ? kCellIdFineStepsWithFineMode : 0;
    }
    CELLID_CalibrationZeroReference = qint32(CALIB.Cal0);
    if (row->SpanCalibrated && CELLID_WeightsAndMeasuresMode != 0) {
        CELLID_CalibrationZeroReference = row->AdcPlatformWeight;
        if (!CELLID_FineModeValid)
            CELLIDData.FineSteps = 0;
    }

    CELLID_AutoRange = row->AutoRange && !SPECIAL.HighResolutionControl;
    const float fullScale = pounds ? row->FullScaleDivisionslb : row->FullScaleDivisionskg;
    const float platform = pounds ? row->PlatformAllowanceDivisionslb : row->PlatformAllowanceDivisionskg;
    // Near-zero range and capture band are held in quarter divisions until the scaling by g
    // further down.
    qint32 nearZero = CELLID_NearZeroDivisions * 4;
    qint32 captureBand = 0;
    CELLID_CapacityFineQDivisions = quint32(fullScale) * 4;
    CELLID_EightQDivisions = kCellIdEightQDivisions;
    const float d = CELLCODE_GetDivisionsPerAdcCount(row, MAINSCR_LiveWeightUnits);
    float conversion = d;
    // Full scale in converter counts. For 4000 divisions at 0.0625 division per count this is
    // 64000; the tenth is then 6400 - 32 = 6368, a fifth 12768, and the mode 1 and 2 overload
    // limit 64000 + 3200 - 32 = 67168.
    const quint32 capacity = quint32(fullScale / d);
    CELLID_CapacityAdcCounts = capacity;

    // Outside trade use the power-up zero takes at most a tenth of capacity,
    // the narrowest range the trade modes use: an animal left standing on
    // the platform (a few hundred kilograms on a 2000 kg cell) is no zero.
    const qint32 tenthOfCapacity = qint32(capacity / 10) - kCellIdLimitMargin;
    switch (CELLID_WeightsAndMeasuresMode) {
    case 0:
        captureBand = CELLID_AutoZeroTrackDivisions * 4;
        CELLID_PowerUpZeroRangeAdcCounts = tenthOfCapacity;
        CELLID_LivePlusDeadOverloadLimitAdcCounts = qint32((fullScale + platform) / d);
        break;
    case 1:
    case 2:
        CELLID_LivePlusDeadOverloadLimitAdcCounts = qint32(capacity + capacity / 20) - kCellIdLimitMargin;
        CELLID_PowerUpZeroRangeAdcCounts = qint32(capacity / 5) - kCellIdLimitMargin;
        captureBand = cellIdTradeCaptureBand(SPECIAL.ZeroTrackStepLimit);
        break;
    case 3:
    case 4:
        CELLID_LivePlusDeadOverloadLimitAdcCounts = 0;
        captureBand = 2;
        CELLID_PowerUpZeroRangeAdcCounts = tenthOfCapacity;
        break;
    default:
        WSP_FAIL("CELLID_WeightsAndMeasuresMode<=4");
        break;
    }

    // The record holds the kilogram code; pounds use the next one. This must precede the fine-mode
    // step, which measures its factor from the shifted code.
    if (pounds)
        ++base;
    CELLID_2PCZeroRangeAdcCounts = qint32(capacity / 50) - kCellIdLimitMargin;
    // From divisions to quarter divisions per count: 0.0625 becomes 0.25.
    conversion *= 4;
    if (CELLID_FineModeValid) {
        const quint8 old = base;
        base = quint8(base - 2);
        WSP_ASSERT(base > 8, "CELLID_BaseResolutionCode>8");
        // The ratio between the two resolutions, halved because the function returns twice the
        // factor. Capacity, the eight-division value and the conversion are all scaled by it, so
        // that they stay in the same, finer unit.
        const quint32 f = FLOAT_GetTwiceFactorBetweenResolutions(old, base) / 2;
        CELLID_CapacityFineQDivisions *= f;
        CELLID_EightQDivisions = quint16(CELLID_EightQDivisions * f);
        conversion *= float(f);
    }
    CELLID_BaseResolutionCode = base;
    CELLID_ConversionFactor = conversion;

    // Ten fine divisions are 40 quarter divisions; at 0.25 per count that is 160 counts.
    CELLID_TenFineDivisionsAdcCounts = quint16(40.0 / double(conversion));
    // Twice the factor from the base to the displayed resolution, hence the divisions by 2 and 20
    // that follow. With g = 10 the displayed division is five fine ones: 10 * 160 / 20 = 80
    // counts, and a near zero of 48 quarters becomes 240.
    const qint32 g = qint32(FLOAT_GetTwiceFactorBetweenResolutions(quint8(base + CELLIDData.FineSteps), base));
    CELLID_OneDivisionAdcCounts = quint16(g * CELLID_TenFineDivisionsAdcCounts / 20);
    CELLID_NearZeroRangeQDivisions = qint16(g * nearZero / 2);
    CELLID_AutoZeroTrackCaptureBandQDivisions = quint16(g * captureBand / 2);
    ZERO_Ready = false;

    if (CELLID_GoodLoadcellAttached && code != CELLID_CurrentCellCode) {
        // The comparison needs the previous LastConnectedCellCode, so it comes before the
        // assignment below. A variant of the same load bar is still a new cell and is zeroed, but
        // it is not announced.
        if (!IsSameLoadBarTypes(code, CELLIDData.LastConnectedCellCode) && callbacks.connectedCellCodeChanged)
            callbacks.connectedCellCodeChanged(CELLID_FineModeValid);
        CELLID_CurrentCellCode = code;
        CELLIDData.LastConnectedCellCode = code;
        if (!cellIdContains(kCellIdNotRemembered, code)) {
            LocalCellidData.LastGoodCellCode = code;
            // Stored after the pound and fine-mode shifts, as the reconstruction at the top of
            // this function expects.
            CELLIDData.NoCellConnectedResolutionCode = base;
        }
        ZERO_ConditionalStartZeroing();
    } else if (!CELLID_GoodLoadcellAttached && code != CELLID_CurrentCellCode) {
        // Recording the absent or bad code makes the same good cell count as new when it returns,
        // so it is announced if need be and zeroed again.
        CELLID_CurrentCellCode = code;
        if (CELLID_BadLoadcellAttached)
            CELLIDData.LastConnectedCellCode = code;
    }

    // Cal02 is the count at 2 mV/V, which is 200000 units of 0.00001 mV/V; a count of 400000 gives
    // 0.5 unit per count.
    CELLID_ConversionFactormVpV = float(200000.0 / double(CALIB.Cal02));
    CALLBACK_EventOccurrance(kCellIdEventCellChanged);
    SCHEDULE_TaskIfNotAlready(CONVERT_Task, CONVERT_TaskPriority);
    // Called directly so that the damping level follows the new conversion factor at once instead
    // of at the next periodic run.
    RegularCalculations();
}

void CELLID_Recalculate()
{
    SCHEDULE_TaskIfNotAlready(CalculateTask, CELLID_CalculatePriority);
}

void CELLID_ReadOwnCellAgain()
{
    cellIdRound.reset();
    cellIdCodeAccepted = false;
    cellIdDifferingReads = 0;
    // Both codes are set so that the next read of a real cell differs from OldCellCode and queues
    // a calculation, while the one queued here first records that no cell is attached.
    RawCellCode = CELLID_NoResistorsCellCode;
    OldCellCode = CELLID_NoResistorsCellCode;
    SCHEDULE_TaskIfNotAlready(CalculateTask, CELLID_CalculatePriority);
}

void CELLID_SetLoadBarType(quint8 type)
{
    SYSTSETU_SetLoadBarType(type);
    SCHEDULE_TaskIfNotAlready(CalculateTask, CELLID_CalculatePriority);
}

void CELLID_InitializeFromXml(quint8 code)
{
    // Only stores the code. It must come after cellIdInitialize, whose defaults overwrite it, and
    // it is used when a calculation finds no cell attached.
    LocalCellidData.LastGoodCellCode = code;
}

void CELLID_ResetFineStepsToMatchCellResolution(quint8 fineModeValid)
{
    CELLIDData.FineSteps = fineModeValid ? kCellIdFineStepsWithFineMode : 0;
}

// Brings FineSteps into the range the base resolution allows, then reports base, number of
// choices, fine-mode validity and step if one of the first three changed. The correction comes
// before the test for a listener, so it happens without one too.
void CreateFineModeResolutionStrings()
{
    const quint8 base = CELLID_BaseResolutionCode;
    WSP_ASSERT(base >= kCellIdFirstValidBaseCode && base <= kCellIdLastValidBaseCode,
               "CELLID_BaseResolutionCode>=9 && CELLID_BaseResolutionCode<=26");
    int choices = kCellIdChoicesWithoutFineMode;
    if (!CELLID_FineModeValid) {
        if (CELLIDData.FineSteps > 3)
            CELLIDData.FineSteps = 0;
    } else {
        choices = base <= kCellIdLastSixChoicesCode ? kCellIdChoicesWithFineMode : kCellIdTopCode - base;
        if (CELLIDData.FineSteps >= choices)
            CELLIDData.FineSteps = kCellIdFineStepsWithFineMode;
    }
    if (!callbacks.loadcellResolutionChanged)
        return;
    if (cellIdReported && cellIdReportedBaseCode == base && cellIdReportedChoices == choices
        && cellIdReportedFineModeValid == CELLID_FineModeValid)
        return;
    // -1 stands for no statement about fine mode: on the first report, or when no good cell is
    // attached.
    const int validity = (!CELLID_GoodLoadcellAttached || !cellIdReported) ? -1 : (CELLID_FineModeValid ? 1 : 0);
    callbacks.loadcellResolutionChanged(base, choices, validity, CELLIDData.FineSteps);
    cellIdReported = true;
    cellIdReportedBaseCode = base;
    cellIdReportedChoices = choices;
    cellIdReportedFineModeValid = CELLID_FineModeValid;
}

void RegularCalculations()
{
    if (CELLID_ConversionFactor <= 0.0f)
        return;
    ZERO_SetTareAdcCounts = qint32(float(SYSTSETU_SetTare.Counts) / CELLID_ConversionFactor);
    const quint32 nearZeroCounts = quint32(float(CELLID_NearZeroRangeQDivisions) / CELLID_ConversionFactor);
    // The first operand makes the sum 64 bits wide, so adding zero, tare, near-zero range and set
    // tare cannot overflow 32 bits. A negative level is passed on as 0, because the damper takes
    // an unsigned value.
    const qint64 level = qint64(ZEROData.CurrentZero) + ZEROData.Tare + nearZeroCounts + ZERO_SetTareAdcCounts;
    if (DampFactory::isInitialised())
        DampFactory::GetDamp()->SetZeroTransitionLevel(level > 0 ? (unsigned long)(level) : 0ul);
}

bool IsSameLoadBarTypes(quint8 a, quint8 b)
{
    return cellIdFamilyOf(a) == cellIdFamilyOf(b);
}

// Replaces a resistor code shared by several load bars with the code of the chosen type. Code 148
// with type 9 gives 178 + (9 - 7) = 180; a type that does not fit the code leaves it unchanged.
void CellCodeTranslate(quint8* code)
{
    const quint8 type = SYSTSETU_Setups.LoadBarType;
    switch (*code) {
    case 9:
        if (type == 3)
            *code = 169;
        else if (type == 4)
            *code = 170;
        break;
    case 146:
        if (type == 2)
            *code = 166;
        break;
    case 148:
    case 150:
        if (type >= 7 && type <= 11)
            *code = quint8(178 + (type - 7));
        break;
    case 151:
        if (type == 1)
            *code = 167;
        break;
    case 153:
        if (type == 5)
            *code = 165;
        else if (type == 6)
            *code = 164;
        break;
    default:
        break;
    }
}

quint8 CELLID_GetRawCellCode()
{
    return RawCellCode;
}

// Compares the capacity, scaled by resolution, with 39999 quarter divisions. At base 20 without
// auto range, 4000 divisions are 16000 quarters, and 16000 * 5 = 80000 needs six digits.
bool CELLID_SixDigitsRequired()
{
    const quint8 base = CELLID_BaseResolutionCode;
    const quint32 a = FLOAT_GetTwiceFactorBetweenResolutions(base, eR1) / 2;
    quint32 value = 0;
    if (base > 20)
        value = CELLID_CapacityFineQDivisions * a;
    else if (!CELLID_AutoRange)
        value = CELLID_CapacityFineQDivisions * 5;
    else
        value = a ? CELLID_CapacityFineQDivisions / a : 0;
    return value > kCellIdSixDigitsLimit;
}

// Points the remembered cell at the no-resistors code, so with nothing attached the default record
// is used until a good cell is seen. NoCellConnectedResolutionCode is left alone.
void SetExplicitDefaults()
{
    LocalCellidData.LastGoodCellCode = CELLID_NoResistorsCellCode;
    CELLIDData.LastConnectedCellCode = CELLID_NoResistorsCellCode;
    CELLIDData.CurrentMultipleSpanCalNumber = 0;
    CELLIDData.FineSteps = kCellIdDefaultFineSteps;
}

void CELLID_SetFactoryDefaults()
{
    SetExplicitDefaults();
    SCHEDULE_TaskIfNotAlready(CalculateTask, CELLID_CalculatePriority);
}

bool LoadbarFeatureControl()
{
    // Tests the raw code, since the substituted codes such as 167 or 180 are not in the list and
    // the choice would vanish once made.
    return cellIdContains(kCellIdLoadBarChoiceCodes, RawCellCode);
}

} // namespace WeighScalePortPrivate
