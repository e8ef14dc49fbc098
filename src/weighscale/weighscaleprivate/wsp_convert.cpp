/*
 * Turns the damping's live and latched counts into a weight in quarter divisions, along with the
 * zero, stability and overload states, the display message and the events. CONVERT_Task makes one
 * pass and leaves its results in the globals below; the weight report it schedules and the small
 * query functions read them from there. The live output decides near zero and the capacity checks,
 * while the latched output supplies the displayed weight. Each pass also hands the damping a
 * tolerance that fits the present weight. The stability flags keep the previous pass's values
 * until the events have been decided, so the order inside the pass matters.
 */
#include "weighscale/weighscaleprivate/wsp_convert.h"

#include "logging/debuglogger.h"
#include "mvp/features/weighingtimecost.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_callback.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_systemsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

namespace WeighScalePortPrivate {

// Two sources for the start of a weighing: convertWeighingTime takes Vuda4's start while that
// calculator is active and Damp3's otherwise, and clears both near zero.
WeighingTimeCalculator wtCalculatorDamp3;
WeighingTimeCalculator wtCalculatorVuda4;

// Stays in quarter divisions between passes; rounding to whole divisions is done on a copy. A pass
// that converts nothing leaves the last weight here.
tFloat CONVERT_MainWeightOutput = {};
quint8 CONVERT_BaseResolutionCode = 0;
bool CONVERT_NearZeroFlag = false;
bool CONVERT_LiveNearZeroOrNegativeFlag = false;
bool CONVERT_CentreOfZero = false;
bool CONVERT_LatchedStableFlag = false;
bool CONVERT_LiveStableFlag = false;
bool CONVERT_Overload = false;
bool CONVERT_Underload = false;
// Taken from the latched output, unlike the near-zero flags, which follow the live one.
qint32 CONVERT_GrossQDivisions = 0;
qint32 CONVERT_UnroundedNetQDivisions = 0;
qint32 CONVERT_GrossAtoDCounts = 0;
qint32 CONVERT_mVpV = 0;
// Counted in readings of the damping's clock. The value stands after the weight has settled until
// the load returns near zero.
quint64 CONVERT_WeighingTime = 0;
quint8 OldMessageNumber = CONVERT_NoMessage;

namespace {

constexpr quint64 kConvertMillisecondsPerReading = 20;
constexpr quint64 kConvertWeighingTimeRounding = 500;
constexpr quint64 kConvertWeighingTimeDivisor = 1000;
constexpr quint8 kConvertDebounce = 5;
constexpr quint32 kConvertValidOutputLimit = 1u << 20;
constexpr quint16 kConvertUncertaintyMovement = 65533;
constexpr quint8 kConvertDraftDampType = 4;
constexpr quint8 kConvertWalkOverDampType = 9;
constexpr quint16 kConvertDraftFarTolerance = 200;
constexpr qint16 kConvertDraftFarDivisions = 40;
constexpr quint8 kConvertDraftFarUncertainty = 3;
constexpr double kConvertMilliVoltsPerVoltUnit = 0.00001;
// Three resolution codes make one decade, as codes 12 (thousandths) and 9 (ten-thousandths) show,
// so ten times the counts at a code three lower is the same weight.
constexpr double kConvertHighResolutionFactor = 10.0;
constexpr quint8 kConvertHighResolutionCodes = 3;
constexpr quint8 kConvertReportCode = 12;      // the weight is reported in thousandths
constexpr quint8 kConvertResolutionCode = 9;   // resolutions in ten-thousandths
constexpr double kConvertReportScale = 1000.0;
constexpr double kConvertResolutionScale = 10000.0;
constexpr quint32 kConvertClockWrap = 65535;
constexpr quint8 kConvertEventPriority = 22;
constexpr quint16 kConvertTradeModeTwoStep = 2000;
constexpr quint16 kConvertTradeModeTwoMaximum = 21;
constexpr int kConvertTradeColumns = 4;
constexpr int kConvertTradeModes = 4;

enum ConvertEvent : short {
    kConvertEventStableChanged = 12,
    kConvertEventPass = 13,
    kConvertEventLeftNearZeroOrNegative = 14,
    kConvertEventNearZeroOrNegative = 27,
    kConvertEventStableLost = 28,
    kConvertEventLeftNearZero = 29,
    kConvertEventNearZero = 30,
    kConvertEventStable = 33,
};

enum ConvertMessage : quint8 {
    kConvertMessageZeroPending = 0,
    kConvertMessageNoLoadBar = 1,
    kConvertMessageBadCellCode = 2,
    kConvertMessageOverload = 3,
    kConvertMessageUnderload = 4,
    kConvertMessageZeroing = 5,
    kConvertMessageWeightValid = 7,
    kConvertMessageCalibrationLost = 8,
};

// Trade tolerance tables, one row per weights-and-measures mode 1 to 4:
// limits in display divisions and the tolerance below each.
const quint16 WANDM_ToleranceLimits[kConvertTradeModes][kConvertTradeColumns] = {
    {500, 2000, 4000, 10000},
    {500, 1500, 2000, 2500},
    {500, 2000, 10000, 10000},
    {50, 200, 1000, 1000},
};
const quint16 WANDM_ToleranceValues[kConvertTradeModes][kConvertTradeColumns] = {
    {1, 2, 3, 5},
    {1, 2, 3, 4},
    {1, 2, 3, 3},
    {1, 2, 3, 3},
};

// True from the first unstable pass away from zero until the weight latches stable or returns near
// zero.
bool isInTiming = false;
// The counters work in pairs, one for passes inside a state and one for passes outside it. A pass
// on one side resets the other side's counter, so an event needs five passes in a row.
quint8 LiveNearZeroOrNegativeCounter = 0;
quint8 LiveToNearZeroOrNegativeCounter = 0;
quint8 LiveNearZeroCounter = 0;
quint8 LiveToNearZeroCounter = 0;
// Set with the stable event and cleared with the stable-lost event, so a loss is reported only for
// a stability that was announced.
bool HadWeightStableEvent = false;

// Counts a condition's passes; raises the event once, on the fifth.
void convertDebounce(quint8& counter, short event)
{
    // The counter rests at five, so a load that stays in the state for a hundred passes raises one
    // event. The caller re-arms it by setting it to 0 when the opposite state is seen.
    if (counter >= kConvertDebounce)
        return;
    if (++counter == kConvertDebounce)
        CALLBACK_EventOccurrance(event);
}

qint32 convertQuarters(qint64 counts)
{
    // The cast drops the fraction towards zero: with a factor of 0.5, 7 counts give 3 and -7 give
    // -3. A float holds whole numbers exactly up to 2^24, well above the 2^20 limit on the live
    // output.
    return qint32(float(counts) * CELLID_ConversionFactor);
}

bool convertSetTareApplies()
{
    // A pass between a change of the cell's resolution and the set tare's
    // following it weighs without the set tare.
    return SYSTSETU_SetTare.ResolutionCode == CELLID_BaseResolutionCode;
}

void convertDampingFeedback(DampDecorator* damping, quint16 step)
{
    // The step is in quarters, hence the division by 4: if ten fine divisions are 300 counts, a
    // step of 8 makes ten display divisions 600 counts.
    const quint16 tenDivisions = quint16(qint32(step) * CELLID_TenFineDivisionsAdcCounts / 4);
    // Trade modes come first, so their tolerance applies even with the draft damping type.
    if (CELLID_WeightsAndMeasuresMode != 0 && SPECIAL.WeightsAndMeasuresMode >= 1
        && SPECIAL.WeightsAndMeasuresMode <= kConvertTradeModes) {
        // A divisor of 4 leaves the weight in fine divisions. Under mode 1 with auto range the
        // displayed step is used instead, so with a step of 8 a weight of 8000 quarters is looked
        // up as 4000.
        const quint16 divisor = (CELLID_WeightsAndMeasuresMode == 1 && CELLID_AutoRange) ? step : 4;
        damping->SetTenDisplayDivisionAdcCountAndTenToleranceDivisions(CalculateWAndMTolerance(divisor), tenDivisions);
        return;
    }
    if (DAMPSETU.DampType == kConvertDraftDampType) {
        // A result of -1 skips the draft handling and ends at the plain setting below. Other
        // distances from 0 up are brought to display divisions: with a step of 8, 40 becomes 20.
        // The step must be at least 4 here, since step / 4 is the divisor.
        qint16 d = qint16(DRFTSETU_WeightDifferenceToNearestDraftLimit(&CONVERT_MainWeightOutput));
        if (d != -1) {
            if (d >= 0)
                d = qint16(d / qint16(step / 4));
            const quint16 p = DAMPSETU_ConvertDampToleranceSettingToTolerance(DAMPSETU.ToleranceMode);
            quint16 tolerance = 0;
            qint8 uncertainty = 0;
            // Damping tightens as the weight nears a draft limit. Beyond 40 divisions the
            // tolerance is at least 200; at 40 the other branch also gives 5 * 40 = 200, so there
            // is no jump, and the product still fits the quint8 cast. Closer in, 12 divisions give
            // 60 with uncertainty 3, 6 give 30 with 5, and 2 give 10 with 10. The configured
            // tolerance p is the lower bound throughout.
            if (d > kConvertDraftFarDivisions) {
                tolerance = p > kConvertDraftFarTolerance ? p : kConvertDraftFarTolerance;
                uncertainty = kConvertDraftFarUncertainty;
            } else {
                tolerance = qMax<quint16>(p, quint8(5 * d));
                uncertainty = d > 10 ? 3 : d > 5 ? 5 : d > 2 ? 7 : 10;
            }
            // The user's setting can raise the computed uncertainty mode but not lower it.
            if (DAMPSETU.UncertaintyTimeMode > uncertainty)
                uncertainty = DAMPSETU.UncertaintyTimeMode;
            damping->SetTenDisplayDivisionAdcCountAndTenToleranceDivisions(tolerance, tenDivisions);
            damping->SetUncertaintyTimeMode(uncertainty);
            return;
        }
    }
    damping->SetTenDisplayDivisionAdcCounts(tenDivisions);
}

// Runs after the pass has refreshed the latched flag. Near zero resets everything, the first
// stable pass while timing takes the elapsed time, and an unstable pass starts timing. Further
// stable passes change nothing because isInTiming is already false.
void convertWeighingTime(qint64 live)
{
    if (CONVERT_LiveNearZeroOrNegativeFlag) {
        if (isInTiming)
            QLOG(Log::Debug | Log::Scale) << "Reach zero";
        isInTiming = false;
        CONVERT_WeighingTime = 0;
        wtCalculatorDamp3.clearTimeStamps();
        wtCalculatorVuda4.clearTimeStamps();
    } else if (CONVERT_LatchedStableFlag && isInTiming) {
        const quint32 start
            = wtCalculatorVuda4.isActive() ? wtCalculatorVuda4.startTime() : wtCalculatorDamp3.startTime();
        const quint32 now = DampFactory::GetDamp()->GetCurrentTime();
        CONVERT_WeighingTime = now > start ? now - start : now + kConvertClockWrap - start;
        isInTiming = false;
        QLOG(Log::System | Log::Scale) << "WEIGHING_TIME: " << CONVERT_WeighingTime << " CurrentTime: " << now
                                       << " Output: " << live << " CurrentZero:" << ZEROData.CurrentZero;
        // The weighing-time data field takes it in milliseconds (20 ms a reading).
        WeighingTimeCost::instance()->weighingTimeDone(
            QString::number(kConvertMillisecondsPerReading * CONVERT_WeighingTime));
    } else if (!CONVERT_LatchedStableFlag) {
        isInTiming = true;
    }
}

void convertInitialize()
{
    CALLBACK_RegisterTaskWithPriority(kConvertEventStableChanged, NearZeroStableChangeTask, 1, kConvertEventPriority);
    OldMessageNumber = CONVERT_NoMessage;
    // The global starts at 0, so a code outside the known range is replaced by eR1 until the first
    // pass copies the cell's code.
    if (CONVERT_BaseResolutionCode < eRp0001 || CONVERT_BaseResolutionCode > eHighestResolutionCode)
        CONVERT_BaseResolutionCode = eR1;
    // The type has to be set before the weight report runs, as that task asserts it.
    FLOAT_Initialize(&CONVERT_MainWeightOutput, eSignedLongQuarter);
}

// The call matters here, not the value: static initialisation registers convertInitialize with the
// task system as an initialise-event task.
const int kConvertInitializeDescriptor = QuorvelCreateTaskDec(TASKDESC_Signature, &convertInitialize,
                                                              eTaskEventInitialize, eTaskTypeCall, 10, 0, "convert",
                                                              1236);

} // namespace

// One pass: read the damping, convert, choose the message, schedule the report, raise the events,
// refresh the stability flags, then time the weighing. Without a good load cell the weight,
// near-zero and overload states keep their last values, but the message, stability events and cell
// measurement are still handled.
void CONVERT_Task()
{
    DampDecorator* damping = DampFactory::GetDamp();
    // The damping's outputs are read once up front, so the whole pass works from the same values.
    const qint64 live = damping->GetLiveOutputCounts();
    const qint64 latched = damping->GetLatchedOutputCounts();
    const bool latchedStable = damping->GetLatchedStableFlag();
    const bool liveStable = damping->GetLiveStableFlag();
    const quint16 uncertainty = damping->GetLiveUncertainty();
    const quint16 movement = damping->GetMovement();
    const bool good = CELLID_GoodLoadcellAttached;

    // Measured from the calibration's Cal0 and not from the current zero, so zeroing or taring the
    // scale doesn't shift it.
    CONVERT_mVpV = qint32(float(live - qint64(CALIB.Cal0)) * CELLID_ConversionFactormVpV);
    if (CONVERT_BaseResolutionCode != CELLID_BaseResolutionCode)
        CONVERT_BaseResolutionCode = CELLID_BaseResolutionCode;

    quint8 message = kConvertMessageWeightValid;
    bool converted = false;
    qint32 latchedGross = 0;
    if (!good) {
        message = CELLID_BadLoadcellAttached ? kConvertMessageBadCellCode : kConvertMessageNoLoadBar;
    } else if (live == 0) {
        // A dead cell reads 0 on every pass: the change into underload is
        // logged, not each pass.
        if (!CONVERT_Underload)
            QLOG(Log::System | Log::Scale) << "Underload: " << 0 << uncertainty;
        CONVERT_Overload = false;
        CONVERT_Underload = true;
    } else {
        // The unsigned cast makes a negative output fail too, since it becomes a huge number.
        WSP_ASSERT(quint64(live) < kConvertValidOutputLimit, "DAMP_LiveOutputCounts < (1L<<20)");
        WSP_ASSERT(quint32(ZEROData.CurrentZero) < kConvertValidOutputLimit, "ZERO_CurrentZero < (1L<<20)");
        if (CONVERT_Underload)
            QLOG(Log::System | Log::Scale) << "CONVERT_Task - underload ended, live output:" << live;
        CONVERT_Overload = false;
        CONVERT_Underload = false;
        // The first test needs both a limit and an initial zero: a limit of 500000 with an initial
        // zero of 100000 overloads above 600000 counts. If either is 0, only the full-scale test
        // remains. An overload found here skips the conversion, so the last weight and near-zero
        // flags stand.
        const qint64 limit = CELLID_LivePlusDeadOverloadLimitAdcCounts;
        if ((limit != 0 && ZEROData.InitialZero != 0 && limit + ZEROData.InitialZero < live)
            || live > qint64(CONVERT_FullScaleCounts)) {
            CONVERT_Overload = true;
        } else {
            converted = true;
            const bool reverse = SYSTSETU_ReverseWeighing() != 0;
            const qint64 zero = ZEROData.CurrentZero;
            // In reverse weighing the gross grows as the output falls: with a zero of 300000, a
            // live output of 280000 gives a gross of 20000.
            const qint64 gross = reverse ? zero - live : live - zero;
            const qint32 grossQ = convertQuarters(gross);
            // The tare is in counts and comes off before scaling, so the difference is truncated
            // once. The set tare is already in quarter divisions and comes off afterwards.
            qint32 netQ = convertQuarters(gross - ZEROData.Tare);
            if (convertSetTareApplies())
                netQ -= SYSTSETU_GetSetTareCounts();

            // The latched output holds a stable weight while the live output
            // creeps within the latch's tolerance: a load creeping past
            // capacity is an overload by the live gross alone.
            if (grossQ >= 0 && quint32(grossQ) > CELLID_CapacityFineQDivisions + CELLID_EightQDivisions)
                CONVERT_Overload = true;

            const qint32 band = CELLID_NearZeroRangeQDivisions;
            const bool grossNearZero = grossQ >= -band && grossQ <= band;
            // Either weight inside the band counts as near zero. With a band of 40, a gross of
            // 4000 under an equal tare is near zero although the platform is loaded.
            CONVERT_NearZeroFlag = (netQ >= -band && netQ <= band) || grossNearZero;
            // Adds negative net weights: with a band of 40, a gross of 200 under a tare of 400
            // nets -200, which sets this state but not the near-zero flag.
            const bool nearZeroOrNegative = grossNearZero || netQ < 0 || CONVERT_NearZeroFlag;
            if (nearZeroOrNegative) {
                CONVERT_LiveNearZeroOrNegativeFlag = true;
                LiveNearZeroOrNegativeCounter = 0;
                convertDebounce(LiveToNearZeroOrNegativeCounter, kConvertEventNearZeroOrNegative);
            } else {
                CONVERT_LiveNearZeroOrNegativeFlag = false;
                convertDebounce(LiveNearZeroOrNegativeCounter, kConvertEventLeftNearZeroOrNegative);
                LiveToNearZeroOrNegativeCounter = 0;
            }
            if (CONVERT_NearZeroFlag) {
                LiveNearZeroCounter = 0;
                convertDebounce(LiveToNearZeroCounter, kConvertEventNearZero);
            } else {
                convertDebounce(LiveNearZeroCounter, kConvertEventLeftNearZero);
                LiveToNearZeroCounter = 0;
            }

            const qint64 latchedGrossCounts = reverse ? zero - latched : latched - zero;
            latchedGross = qint32(latchedGrossCounts);
            CONVERT_GrossQDivisions = convertQuarters(latchedGrossCounts);
            // Kept as a float because high resolution needs the fraction that the truncated net
            // below loses.
            const float unrounded = float(latchedGrossCounts - ZEROData.Tare) * CELLID_ConversionFactor;
            CONVERT_UnroundedNetQDivisions = qint32(unrounded);
            if (convertSetTareApplies())
                CONVERT_UnroundedNetQDivisions -= SYSTSETU_GetSetTareCounts();
            // The sign is tested first because the cast would turn a gross of -1 into 4294967295
            // and report an overload.
            if (CONVERT_GrossQDivisions >= 0
                && quint32(CONVERT_GrossQDivisions) > CELLID_CapacityFineQDivisions + CELLID_EightQDivisions)
                CONVERT_Overload = true;
            // An OIML display marks only the gross zero: a net zero under a
            // held tare is shown as net, never as an empty platform.
            CONVERT_CentreOfZero = CONVERT_GrossQDivisions == 0
                                   || (!WANDM_IsOIML() && CONVERT_UnroundedNetQDivisions == 0);

            tFloat& weight = CONVERT_MainWeightOutput;
            FLOAT_Initialize(&weight, eSignedLongQuarter);
            // Zero tracking shows an exact zero in the band until the latched
            // output is stable.
            const bool heldAtZero = CONVERT_NearZeroFlag && SYSTSETU_Setups.AutoZeroTrack
                                    && SYSTSETU_SetTare.Counts == 0 && ZEROData.Tare == 0 && !WANDM_IsOIML()
                                    && !latchedStable;
            // When held at zero the counts are simply not written and stay as FLOAT_Initialize
            // left them.
            if (!heldAtZero)
                weight.Counts = CONVERT_UnroundedNetQDivisions;
            weight.ResolutionCode = CONVERT_BaseResolutionCode;
            weight.AutoRange = CELLID_AutoRange ? 1 : 0;
            weight.FineSteps = getFineSteps() & 7;
            weight.GroupMinimumFineSteps = getFineSteps() & 7;
            // Auto ranging has to come before the damping feedback, which needs the step it
            // returns.
            const quint16 step = FLOAT_AutoRange(&weight, true);
            convertDampingFeedback(damping, step);
            // Done after the feedback, because the draft distance and the trade tolerance read
            // this same weight at its normal resolution. An unrounded 123.4 becomes 1234 at a code
            // three lower.
            if (SPECIAL.HighResolutionControl) {
                weight.ResolutionCode = quint8(weight.ResolutionCode - kConvertHighResolutionCodes);
                weight.FineSteps = 0;
                weight.GroupMinimumFineSteps = 0;
                weight.AutoRange = 0;
                weight.Counts = qint32(double(unrounded) * kConvertHighResolutionFactor);
            }
        }
    }

    // A trade scale whose factory calibration is lost weighs on the engine's
    // defaults: it says so and lets no weight out until the calibration is
    // restored.
    const bool calibrationLost = good && CALIB.Calibrated == 0 && WANDM_TradeProtected();
    // The order is the priority: an overloaded scale whose zero is not ready shows the
    // zero-pending message, not the overload. Without a good cell the message chosen at the top
    // stands.
    if (good) {
        if (calibrationLost)
            message = kConvertMessageCalibrationLost;
        else if (!ZERO_Ready)
            message = kConvertMessageZeroPending;
        else if (CONVERT_Overload)
            message = kConvertMessageOverload;
        else if (CONVERT_Underload)
            message = kConvertMessageUnderload;
        else if (ZERO_ManualZeroInProgress)
            message = kConvertMessageZeroing;
        else
            message = kConvertMessageWeightValid;
    }
    // A message is handed on when it changes, so a lasting overload is announced once and not on
    // each pass.
    if (message != OldMessageNumber) {
        OldMessageNumber = message;
        MAINSCR_DisplayMessage(message);
    }
    // While the power-up zero (at start, or for a cell just attached) is
    // pending the scale has no zero to weigh from: no weight leaves the
    // engine, only the zero-pending message.
    const bool zeroPending = ZERO_PowerUpZeroInProgress();
    // An overload doesn't hold the report back: the last weight goes out again, marked as not
    // stable. The report reads the globals when it runs, not values captured here.
    if (good && !zeroPending && !calibrationLost)
        SCHEDULE_TaskIfNotAlready(RECORD_OutputWeighOnChangeTask, CONVERT_TaskPriority);

    // CONVERT_LatchedStableFlag still holds the previous pass's state here, which makes this a
    // rising edge. Becoming stable near zero raises nothing, except with damping type 9.
    if (latchedStable && !CONVERT_LatchedStableFlag
        && (DAMPSETU.DampType == kConvertWalkOverDampType || !CONVERT_LiveNearZeroOrNegativeFlag)) {
        CALLBACK_EventOccurrance(kConvertEventStable);
        HadWeightStableEvent = true;
    }
    if (!latchedStable && HadWeightStableEvent && CONVERT_LatchedStableFlag) {
        CALLBACK_EventOccurrance(kConvertEventStableLost);
        HadWeightStableEvent = false;
    }
    CALLBACK_EventOccurrance(kConvertEventPass);
    // Both flags are stored before the event is raised, because NearZeroStableChangeTask,
    // registered for it, passes the latched flag on. Storing them any earlier would hide the edges
    // tested above.
    if (latchedStable != CONVERT_LatchedStableFlag || liveStable != CONVERT_LiveStableFlag) {
        CONVERT_LatchedStableFlag = latchedStable;
        CONVERT_LiveStableFlag = liveStable;
        CALLBACK_EventOccurrance(kConvertEventStableChanged);
    }

    if (good) {
        // The bit count sets the largest accepted movement: 5 bits allow 31. From 32 bits up the
        // limit is written out, as shifting a 32-bit value by 32 is undefined. Independently of
        // movement, an uncertainty of 65534 or 65535 also counts, but both need a latched stable
        // weight.
        const quint8 bits = DAMPSETU.MovementBits;
        const quint32 movementLimit = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1u;
        if ((uncertainty > kConvertUncertaintyMovement || quint32(movement) > movementLimit)
            && CONVERT_LatchedStableFlag && callbacks.animalMovementDetected)
            callbacks.animalMovementDetected();
    }
    // Comes before the return for a missing cell, so the measurement is reported on every pass.
    // The stored integer is in steps of 0.00001: 200000 is reported as 2.0.
    if (callbacks.loadcellMeasurementChanged)
        callbacks.loadcellMeasurementChanged(CONVERT_mVpV * kConvertMilliVoltsPerVoltUnit);
    if (!good)
        return;

    QLOG(Log::Debug | Log::Scale) << "around zero:" << CONVERT_LiveNearZeroOrNegativeFlag
                                  << ", latched stable:" << CONVERT_LatchedStableFlag << ", in timing:" << isInTiming
                                  << ", live(output:" << live << ", stable:" << liveStable
                                  << ", uncertainty:" << uncertainty;
    // No weighing is timed while the power-up zero is pending, as near zero has no meaning without
    // a zero.
    if (!zeroPending)
        convertWeighingTime(live);
    // After an overload, underload or full-scale pass the last gross counts stand.
    if (converted)
        CONVERT_GrossAtoDCounts = latchedGross;
}

// Rounds a copy to whole divisions and expresses it in thousandths, so a count of 12345 is
// reported as 12.345. The resolutions are found by converting a single division to
// ten-thousandths: a division of 0.05 becomes 500 and is reported as 0.05.
void RECORD_OutputWeighOnChangeTask()
{
    WSP_ASSERT(CONVERT_MainWeightOutput.Type == eSignedLongQuarter,
               "CONVERT_MainWeightOutput.Type == eSignedLongQuarter");
    tFloat copy = CONVERT_MainWeightOutput;
    FLOAT_AutoRange(&copy, false);
    WSP_ASSERT(copy.Type == eSignedLong, "weight.Type == eSignedLong");
    long weight = copy.Counts;
    FLOAT_ChangeWeightsResolution(&weight, copy.ResolutionCode, kConvertReportCode);
    long resolution = 1;
    FLOAT_ChangeWeightsResolution(&resolution, copy.ResolutionCode, kConvertResolutionCode);
    // Taken from the cell and not from the copy, whose code can differ, for instance three lower
    // in high resolution.
    long baseResolution = 1;
    FLOAT_ChangeWeightsResolution(&baseResolution, CELLID_BaseResolutionCode, kConvertResolutionCode);
    if (!callbacks.weightChanged)
        return;
    // The last weight before an overload stands on the display's behalf, but
    // is never offered as a stable weight to record.
    const bool stable = CONVERT_LatchedStableFlag && !CONVERT_Overload
                        && !(SPECIAL.WeightsAndMeasuresMode == 0 && CONVERT_NearZeroFlag);
    callbacks.weightChanged(double(weight) / kConvertReportScale, double(resolution) / kConvertResolutionScale, stable,
                            CELLID_CapacityFineQDivisions, double(baseResolution) / kConvertResolutionScale,
                            CELLID_AutoRange, CELLID_WeightsAndMeasuresMode != 0);
}

// Runs on the stable-changed event. That event also follows a change of the live flag alone, so
// the callback can receive the same latched value twice in a row.
void NearZeroStableChangeTask()
{
    if (CONVERT_NearZeroFlag && callbacks.nearZeroStableChanged)
        callbacks.nearZeroStableChanged(CONVERT_LatchedStableFlag);
}

// Works on the magnitude of the main weight in quarters, so a load and its negative get the same
// tolerance. A divisor of 0 yields weight 0 and so the smallest tolerance. The SPECIAL mode must
// be 1 to 4, as it picks the table row.
quint16 CalculateWAndMTolerance(quint16 divisor)
{
    const qint64 counts = CONVERT_MainWeightOutput.Counts;
    const qint64 scaled = divisor ? counts * 4 / divisor : 0;
    const quint64 n = quint64(scaled < 0 ? -scaled : scaled);
    const int row = SPECIAL.WeightsAndMeasuresMode - 1;
    WSP_ASSERT(row >= 0 && row < kConvertTradeModes, "Mode<nWeightsAndMeasuresModes-eNTEP3");
    // Mode 2 is calculated instead of looked up: one unit per 2000 quarters (500 divisions),
    // rounded up and capped at 21. So 2000 gives 1, 2001 gives 2 and 4001 gives 3.
    if (CELLID_WeightsAndMeasuresMode == 2) {
        if (n <= kConvertTradeModeTwoStep)
            return 1;
        return quint16(qMin<quint64>((n + kConvertTradeModeTwoStep - 1) / kConvertTradeModeTwoStep,
                                     kConvertTradeModeTwoMaximum));
    }
    // Limits are multiplied by 4 to compare in quarters. In the first row 600 divisions are 2400
    // quarters, past 500 * 4 = 2000 but below 8000, which gives 2. A weight exactly on a limit
    // takes the next tolerance, and one beyond the last limit takes the last.
    for (int column = 0; column < kConvertTradeColumns; ++column) {
        if (quint64(WANDM_ToleranceLimits[row][column]) * 4 > n)
            return WANDM_ToleranceValues[row][column];
    }
    return WANDM_ToleranceValues[row][kConvertTradeColumns - 1];
}

bool WeightNearZero()
{
    return CONVERT_NearZeroFlag;
}

bool WeightNearZeroOrNegative()
{
    return CONVERT_LiveNearZeroOrNegativeFlag;
}

bool CenterOfZero()
{
    return CONVERT_CentreOfZero;
}

bool TareHeld()
{
    // The set tare counts under the same condition as in the pass, so a set tare that isn't being
    // subtracted isn't reported as held.
    return ZEROData.Tare != 0 || (convertSetTareApplies() && SYSTSETU_GetSetTareCounts() != 0);
}

qint32 GrossAtoDCounts()
{
    return CONVERT_GrossAtoDCounts;
}

quint64 WeighingTime()
{
    // A weighing still in progress reads as 0, not as the previous weighing's time.
    if (isInTiming)
        return 0;
    return (CONVERT_WeighingTime + kConvertWeighingTimeRounding) / kConvertWeighingTimeDivisor;
}

void SetRefGrossAtoDCounts(unsigned long counts)
{
    if (!callbacks.refGrossAtoDCountsChanged)
        return;
    const qint64 zero = ZEROData.CurrentZero;
    // Same sign rule as the gross in CONVERT_Task, so the reference compares directly with
    // GrossAtoDCounts in both weighing directions.
    const qint64 value = SYSTSETU_ReverseWeighing() ? zero - qint64(counts) : qint64(counts) - zero;
    callbacks.refGrossAtoDCountsChanged(long(value));
}

} // namespace WeighScalePortPrivate
