/*
 * Holds the scale's zero and tare, takes new zeros and tracks slow drift.
 * ZERO_ConditionalStartZeroing and ZERO_KeyHandler take no zero themselves: they set flags and a
 * pass counter, and the periodic AutoZeroProcess carries the zero out once the damping's output is
 * stable or the counter runs out. The weights-and-measures mode decides how far a zero may lie
 * from ZEROData.InitialZero. Calibration readings take another path:
 * ZERO_GetCalibrationQualityReading lends the damping other settings, and
 * WaitForCalibrationStableTask puts the configured ones back before it reports the result.
 */
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include "logging/debuglogger.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_convert.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_systemsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"

#include <cstdlib>

namespace WeighScalePortPrivate {

tZeroData ZEROData = {};
bool ZERO_Ready = false;
bool ZERO_ManualZeroInProgress = false;
qint32 ZERO_SetTareAdcCounts = 0;
bool ZERO_ZeroTaken = false;

namespace {

constexpr quint8 kZeroTaskPriority = 22;
constexpr unsigned short kZeroPeriodMilliSeconds = 100;
// Passes between two tracking warnings, so that a drift held outside the limits does not warn
// again on each pass.
constexpr qint16 kZeroOverloadHoldoffPasses = 300;
// A correction of n counts is due once the account reaches rate times n, and the account grows by
// one division per pass. With a division of 16 counts, a steady drift of 8 counts is taken up on
// the third pass at rate 5 (48 against 40) and on the tenth at rate 20 (160 against 160).
constexpr qint64 kZeroTrackingRateNormal = 5;
constexpr qint64 kZeroTrackingRateTrade = 20;
constexpr quint8 kZeroReadingSystemLong = 10;
constexpr quint8 kZeroReadingFilterLong = 11;
constexpr qint8 kZeroReadingUncertaintyLong = 20;
constexpr quint8 kZeroReadingSystemShort = 5;
constexpr quint8 kZeroReadingFilterShort = 10;

// Marks the pending zero as a power-up one. It is set and cleared together with
// ZERO_ManualZeroInProgress, without which AutoZeroProcess would not carry it out.
bool PowerUpZeroInProgress = false;
// What the pending power-up zero is judged against, fixed when it starts: the
// load must lie nearer than the range to the reference (a range of 0 takes
// any load).
qint32 PowerUpZeroReference = 0;
qint32 PowerUpZeroRange = 0;
// Passes left for the pending zero to find a stable reading. Whether a zero is pending is told by
// the flags, not by this count.
qint16 ManualZeroTimer = 0;
quint32 AutoZeroTrackRateAccount = 0;
qint16 ZeroOverloadHoldoffTimer = 0;
quint16 CalibrationInProgress = 0;
void (*pCallBackFunction)(quint8 ok) = nullptr;

// Modes 1 and 2 are trade modes too (not 0), but without the limit warnings and the tare rule of
// modes 3 and 4.
bool zeroIsOiml(quint8 mode)
{
    return mode == 3 || mode == 4;
}

void zeroWarn(int code)
{
    if (callbacks.weightsAndMeasuresWarning)
        callbacks.weightsAndMeasuresWarning(code);
}

// Taken in 64 bits, since two qint32 counts of opposite sign can lie further apart than a qint32
// can hold.
qint64 zeroDistance(qint64 a, qint64 b)
{
    return a > b ? a - b : b - a;
}

void zeroScheduleConvert()
{
    SCHEDULE_TaskIfNotAlready(CONVERT_Task, CONVERT_TaskPriority);
}

void zeroCountDownTimer()
{
    if (ManualZeroTimer != 0)
        --ManualZeroTimer;
}

// The pending zero is done (or dropped): clear it.
void zeroFinish(bool warn, quint8 mode)
{
    ZERO_ManualZeroInProgress = false;
    PowerUpZeroInProgress = false;
    zeroCountDownTimer();
    if (warn && zeroIsOiml(mode))
        zeroWarn(eWarningZeroOutsideLimits);
}

// The engine becomes ready whether the zero is taken or refused; a refusal only leaves CurrentZero
// and Tare as they were. A distance equal to the range is refused: with reference 5000 and range
// 800, 5799 is taken and 5800 is not.
void zeroPowerUp(qint32 live, bool warn, quint8 mode)
{
    ZERO_Ready = true;
    zeroScheduleConvert();
    if (PowerUpZeroRange != 0 && zeroDistance(live, PowerUpZeroReference) >= PowerUpZeroRange) {
        if (zeroIsOiml(mode))
            ZEROData.InitialZero = ZEROData.CurrentZero;
        QLOG(Log::Info | Log::Scale) << "ZERO power-up zero refused at" << live << "- the zero stays at"
                                     << ZEROData.CurrentZero << "(judged against" << PowerUpZeroReference
                                     << "within" << PowerUpZeroRange << ")";
        zeroWarn(eWarningPowerUpZeroOutOfRange);
    } else {
        ZEROData.CurrentZero = live;
        ZEROData.Tare = 0;
        ZERO_ZeroTaken = true;
        // In mode 0 InitialZero stays at the calibration reference that
        // ZERO_ConditionalStartZeroing gave it.
        if (mode != 0)
            ZEROData.InitialZero = live;
        QLOG(Log::Debug | Log::Scale) << "ZERO power-up zero taken at" << live;
    }
    zeroFinish(warn, mode);
}

// The zero check; false when the zero was refused (the pass goes on to its end).
bool zeroCheck(qint32 live, bool warn, quint8 mode)
{
    if (CheckZeroInsideLimits(live)) {
        ZEROData.CurrentZero = live;
        ZEROData.Tare = 0;
        ZERO_ZeroTaken = true;
        zeroScheduleConvert();
        QLOG(Log::Debug | Log::Scale) << "ZERO zero taken at" << live;
        zeroFinish(warn, mode);
        return true;
    }
    // A refused zero is dropped, not tried again, and the old zero and tare stay. The OIML warning
    // is given here whatever the tracking step asked for.
    ZERO_ManualZeroInProgress = false;
    PowerUpZeroInProgress = false;
    zeroCountDownTimer();
    if (zeroIsOiml(mode))
        zeroWarn(eWarningZeroOutsideLimits);
    return false;
}

// The timer ran out: zero at once, except in a weights-and-measures mode.
void zeroAtOnce(qint32 live, bool warn, quint8 mode)
{
    // Trade modes accept no zero from an unsettled reading, so the request lapses and zero and
    // tare stay as they are.
    if (mode != 0) {
        zeroFinish(warn, mode);
        return;
    }
    if (PowerUpZeroInProgress)
        zeroPowerUp(live, warn, mode);
    else
        zeroCheck(live, warn, mode);
}

void zeroInitialize()
{
    ZERO_RepairMissingZero();
}

// The call runs when this constant is initialized, so the task is declared without any other code
// having to name it.
const int kZeroProcessDescriptor = QuorvelCreateTaskDec(TASKDESC_Signature, &AutoZeroProcess, eTaskEventInitialize,
                                                        eTaskTypePeriodic, kZeroTaskPriority, kZeroPeriodMilliSeconds,
                                                        "zero", 964);
const int kZeroInitializeDescriptor = QuorvelCreateTaskDec(TASKDESC_Signature, &zeroInitialize, eTaskEventInitialize,
                                                           eTaskTypeCall, 10, 0, "zero", 965);

} // namespace

bool ZERO_HasValidZero()
{
    const auto valid = [](qint32 zero) { return zero > 0 && quint32(zero) < ZERO_ValidZeroLimit; };
    return valid(ZEROData.CurrentZero) && valid(ZEROData.InitialZero) && ZEROData.Tare >= 0;
}

// One failing value replaces the whole record, a negative tare included. ZERO_ZeroTaken is cleared
// because the factory zero is not one this unit took.
bool ZERO_RepairMissingZero()
{
    if (ZERO_HasValidZero())
        return false;
    ZEROData.Tare = 0;
    ZEROData.CurrentZero = qint32(CALIB.Cal0);
    ZEROData.InitialZero = qint32(CALIB.Cal0);
    ZERO_ZeroTaken = false;
    return true;
}

// Limits are centred on InitialZero, not on the current zero, so repeated small corrections cannot
// creep past them. A distance equal to the limit is outside.
bool CheckZeroInsideLimits(qint64 counts)
{
    const qint64 d = zeroDistance(counts, ZEROData.InitialZero);
    switch (CELLID_WeightsAndMeasuresMode) {
    case 0:
        return true;
    case 1:
    case 2:
        return d < qint64(CELLID_CapacityAdcCounts);
    case 3:
    case 4:
        return d < qint64(CELLID_2PCZeroRangeAdcCounts);
    default:
        WSP_FAIL("FALSE");
        return false;
    }
}

// InitialZero is settled first, because CheckZeroInsideLimits then judges the stored CurrentZero
// against it. Without a power-up zero the corrected stored zero stays in use.
void ZERO_ConditionalStartZeroing()
{
    const qint32 range = CELLID_PowerUpZeroRangeAdcCounts;
    const qint32 reference = CELLID_CalibrationZeroReference;
    switch (CELLID_WeightsAndMeasuresMode) {
    case 0:
        ZEROData.InitialZero = reference;
        break;
    case 1:
    case 2:
        if (range != 0 && zeroDistance(ZEROData.InitialZero, reference) >= range)
            ZEROData.InitialZero = reference;
        break;
    // Here a stray CurrentZero is also enough to bring InitialZero back to the reference, where
    // modes 1 and 2 look at InitialZero alone.
    default:
        if (range != 0
            && (zeroDistance(ZEROData.CurrentZero, reference) >= range
                || zeroDistance(ZEROData.InitialZero, reference) >= range))
            ZEROData.InitialZero = reference;
        break;
    }
    if (ZEROData.Tare < 0)
        ZEROData.Tare = 0;
    if (!CheckZeroInsideLimits(ZEROData.CurrentZero)) {
        ZEROData.Tare = 0;
        ZEROData.CurrentZero = ZEROData.InitialZero;
    }
    if (SYSTSETU_PowerUpZero()) {
        // Outside trade use the platform's own dead load is no reason to
        // refuse a zero: with a zero taken before, what lies within 2 % of
        // capacity of it is drift and is zeroed, a load beyond it (an animal
        // left on the platform) is not. Until a zero was taken, the factory
        // zero and the mode's range decide.
        const bool fromTakenZero = CELLID_WeightsAndMeasuresMode == 0 && ZERO_ZeroTaken;
        PowerUpZeroReference = fromTakenZero ? ZEROData.CurrentZero : reference;
        PowerUpZeroRange = fromTakenZero ? CELLID_2PCZeroRangeAdcCounts : range;
        DampFactory::GetDamp()->Reset();
        // Allows 100 unstable passes before the zero is forced in mode 0 or dropped in the others.
        ManualZeroTimer = ZERO_ManualZeroPasses;
        ZEROData.Tare = 0;
        PowerUpZeroInProgress = true;
        ZERO_ManualZeroInProgress = true;
    }
    zeroScheduleConvert();
}

// Tracks the zero first, then moves a pending zero on by one step. Both use the same live count
// and stable flag, read once at the top.
void AutoZeroProcess()
{
    DampDecorator* damping = DampFactory::GetDamp();
    const qint32 live = qint32(damping->GetLiveOutputCounts());
    const bool stable = damping->GetLiveStableFlag();
    const quint8 mode = CELLID_WeightsAndMeasuresMode;
    const quint8 tracking = SYSTSETU_AutoZeroTrack();
    bool warn = false;

    if (stable && CELLID_GoodLoadcellAttached && tracking != 0) {
        // Tracking mode 1 follows the net weight, so it also works with a tare set; the other
        // modes follow the gross weight.
        const qint16 q = qint16(tracking == 1 ? CONVERT_UnroundedNetQDivisions : CONVERT_GrossQDivisions);
        if (std::abs(int(q)) >= int(CELLID_AutoZeroTrackCaptureBandQDivisions)) {
            // Leaving the capture band forfeits the credit, so a load put on and taken off starts
            // the account from zero again.
            AutoZeroTrackRateAccount = 0;
        } else {
            AutoZeroTrackRateAccount += CELLID_OneDivisionAdcCounts;
            qint64 diff = qint64(live) - ZEROData.CurrentZero;
            qint64 newZero = live;
            if (tracking == 1) {
                // The tare is taken off so that only the drift is left. With live 5200, tare 1000,
                // no set tare and zero 4190, the drift is 10 and the new zero 4200.
                diff -= qint64(ZEROData.Tare) + ZERO_SetTareAdcCounts;
                newZero -= qint64(ZEROData.Tare) + ZERO_SetTareAdcCounts;
            }
            const qint64 rate = mode != 0 ? kZeroTrackingRateTrade : kZeroTrackingRateNormal;
            if (rate * (diff < 0 ? -diff : diff) <= qint64(AutoZeroTrackRateAccount)) {
                // Spent even when the new zero is refused below; a zero without drift also lands
                // here, so no credit builds up while nothing needs correcting.
                AutoZeroTrackRateAccount = 0;
                if (CheckZeroInsideLimits(newZero)) {
                    if (newZero != ZEROData.CurrentZero) {
                        ZEROData.CurrentZero = qint32(newZero);
                        zeroScheduleConvert();
                    }
                } else if (ZeroOverloadHoldoffTimer == 0) {
                    ZeroOverloadHoldoffTimer = kZeroOverloadHoldoffPasses;
                    warn = true;
                }
            }
        }
    } else {
        AutoZeroTrackRateAccount = 0;
    }

    if (!ZERO_ManualZeroInProgress) {
        if (warn && zeroIsOiml(mode))
            zeroWarn(eWarningZeroOutsideLimits);
    } else if (!stable || !CELLID_GoodLoadcellAttached) {
        if (ManualZeroTimer != 0)
            --ManualZeroTimer;
        else
            zeroAtOnce(live, warn, mode);
    } else if (ManualZeroTimer == 0) {
        // With the count used up, even a stable reading comes too late in a trade mode: zeroAtOnce
        // drops the request there.
        zeroAtOnce(live, warn, mode);
    } else if (ManualZeroTimer == ZERO_ManualZeroPasses) {
        // The first stable pass after the request only counts, so the zero is taken from a later
        // pass's reading.
        --ManualZeroTimer;
        if (warn && zeroIsOiml(mode))
            zeroWarn(eWarningZeroOutsideLimits);
    } else if (PowerUpZeroInProgress) {
        zeroPowerUp(live, warn, mode);
    } else if (zeroIsOiml(mode) && ZEROData.InitialZero < live) {
        // In an OIML mode the load above the initial zero becomes tare.
        const qint64 load = qint64(live) - ZEROData.InitialZero;
        // With InitialZero 4000 and live 4600, the zero goes back to 4000 and the tare becomes
        // 600, so the net weight is 0. A load of capacity or more changes nothing but still ends
        // the request.
        if (load < qint64(CELLID_CapacityAdcCounts)) {
            ZEROData.CurrentZero = ZEROData.InitialZero;
            ZEROData.Tare = qint32(load);
            zeroScheduleConvert();
        } else {
            zeroWarn(eWarningTareBeyondCapacity);
        }
        zeroFinish(warn, mode);
    } else {
        zeroCheck(live, warn, mode);
    }

    // A pending power-up zero holds readiness back until zeroPowerUp decides; if it was dropped or
    // cancelled, the next stable pass gives it.
    if (stable && !PowerUpZeroInProgress)
        ZERO_Ready = true;
    if (ZeroOverloadHoldoffTimer > 0)
        --ZeroOverloadHoldoffTimer;
}

// A second press cancels a pending zero, a power-up one included. The tare is cleared at the first
// press, before any zero is found, and a cancel does not bring it back.
void ZERO_KeyHandler(tEvent* event)
{
    event->Code = ZERO_ConsumedEventCode;
    if (ZERO_ManualZeroInProgress) {
        ZERO_ManualZeroInProgress = false;
        PowerUpZeroInProgress = false;
        return;
    }
    ZEROData.Tare = 0;
    ZERO_ManualZeroInProgress = true;
    ManualZeroTimer = ZERO_ManualZeroPasses;
}

// Takes the live count as it stands, without a stability or limit check, so the caller must call
// it with the platform empty and settled. Moving InitialZero as well centres the limits on the new
// zero.
void ZERO_NewSpanCalNoLoadNow()
{
    const qint32 live = qint32(DampFactory::GetDamp()->GetLiveOutputCounts());
    ZEROData.CurrentZero = live;
    ZEROData.InitialZero = live;
    ZEROData.Tare = 0;
    ZERO_ZeroTaken = true;
    zeroScheduleConvert();
}

void ZERO_Restore(const tZeroData& zero, bool taken)
{
    ZEROData = zero;
    ZERO_ZeroTaken = taken;
    zeroScheduleConvert();
}

// A pending zero is dropped first, so that it cannot move the zero during the reading. The
// settings go in before the reset, which then starts the reading with them. A second call before
// the callback replaces the callback and starts the count again.
void ZERO_GetCalibrationQualityReading(void (*callback)(quint8 ok), bool longFilter)
{
    pCallBackFunction = callback;
    ZERO_ManualZeroInProgress = false;
    PowerUpZeroInProgress = false;
    DampDecorator* damping = DampFactory::GetDamp();
    if (longFilter) {
        damping->SetDampSystem(kZeroReadingSystemLong);
        damping->SetFilterLengthMode(kZeroReadingFilterLong);
        damping->SetUncertaintyTimeMode(kZeroReadingUncertaintyLong);
    } else {
        damping->SetDampSystem(kZeroReadingSystemShort);
        damping->SetFilterLengthMode(kZeroReadingFilterShort);
    }
    damping->SetLatchMode(0);
    damping->Reset();
    CalibrationInProgress = ZERO_CalibrationWaits;
    SCHEDULE_TaskIfNotAlready(WaitForCalibrationStableTask, kZeroTaskPriority);
}

void WaitForCalibrationStableTask()
{
    // A run left over after the reading has ended finds 0 here and does not call back a second
    // time.
    if (CalibrationInProgress == 0)
        return;
    --CalibrationInProgress;
    DampDecorator* damping = DampFactory::GetDamp();
    const bool stable = damping->GetLiveStableFlag();
    // The run that brings the count to 0 ends the wait, stable or not: 300 runs with 299 delays of
    // 35 ms between them, about 10.5 s.
    if (!stable && CalibrationInProgress != 0) {
        TIMER_RunTaskAfterDelay(WaitForCalibrationStableTask, kZeroPeriodMilliSeconds, kZeroTaskPriority);
        return;
    }
    // All four settings return to the configured ones before the callback, so it finds the damping
    // in its normal state and may start another reading, whose new count is then not overwritten.
    damping->SetFilterLengthMode(DAMPSETU.FilterLengthMode);
    damping->SetUncertaintyTimeMode(DAMPSETU.UncertaintyTimeMode);
    damping->SetDampSystem(DAMPSETU.DampType);
    damping->SetLatchMode(DAMPSETU.LatchMode);
    CalibrationInProgress = 0;
    WSP_ASSERT(pCallBackFunction != nullptr, "pCallBackFunction!=NULL");
    // A reading that never became stable is no good reading.
    pCallBackFunction(stable ? 1 : 0);
}

// Stores the values unchecked and leaves ZERO_ZeroTaken alone; a record that cannot be used stays
// until ZERO_RepairMissingZero runs.
void ZERO_InitializeFromXml(qint32 currentZero, qint32 initialZero, qint32 tare)
{
    ZEROData.CurrentZero = currentZero;
    ZEROData.InitialZero = initialZero;
    ZEROData.Tare = tare;
}

bool ZERO_PowerUpZeroInProgress()
{
    return PowerUpZeroInProgress;
}

// Keeps the value it stopped at when a zero ends early, so a count above 0 does not mean that one
// is pending.
qint16 ZERO_ManualZeroTimer()
{
    return ManualZeroTimer;
}

} // namespace WeighScalePortPrivate
