// The facade's operations and setting slots: keys, flags, the virtual load
// cell and every setting that the setup models carry into the engine.
#include "weighscale/weighscalefacade.h"

#include "logging/debuglogger.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_cellcodestub.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_convert.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_systemsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <cmath>

namespace {

// Shared by setFineSteps and eh_resolutionUpdatedFromQuorvel, which set the same engine value, so
// the two ways in cannot drift apart in what they accept.
constexpr int kFacadeOpsMaxFineSteps = 5;
constexpr int kFacadeOpsFirstDampType = 1;
constexpr int kFacadeOpsLastDampType = 10;
constexpr int kFacadeOpsFirstWeighTime = 1;
constexpr int kFacadeOpsLastWeighTime = 12;
constexpr int kFacadeOpsLastTolerance = 6;
constexpr int kFacadeOpsLastTradeMode = 4;
constexpr int kFacadeOpsLastUnits = 1;
constexpr int kFacadeOpsLastAutoZeroTrack = 2;
constexpr int kFacadeOpsLastLoadBarType = 11;
constexpr int kFacadeOpsLastCellCode = 255;
constexpr float kFacadeOpsMaxSetTare = 100000.0f;
// Counted in divisions. Fleece and velvet recording gets far tighter limits than the rest: 1
// instead of 12 for near zero, and 1 instead of 6 for zero tracking.
constexpr qint32 kFacadeOpsNearZeroFleece = 1;
constexpr qint32 kFacadeOpsNearZeroLive = 12;
constexpr qint32 kFacadeOpsZeroTrackFleece = 1;
constexpr qint32 kFacadeOpsZeroTrackLive = 6;

// Logs the refusal of a setting outside its range; true when refused.
bool facadeOpsRefuses(const char* slot, int value, int first, int last)
{
    // Both limits belong to the range: with 0 to 6, the value 6 passes and 7 is refused. Callers
    // return on true before they touch the engine, so the setting in force stays as it was.
    if (value >= first && value <= last)
        return false;
    QLOG(Log::Error | Log::Scale)
        << QStringLiteral("WeighScaleFacade::%1 - value out of range, refused:").arg(QLatin1String(slot)) << value;
    return true;
}

// A sealed trade scale weighs only what its own cell carries.
bool facadeOpsRefusesVirtualCell(const char* operation)
{
    // Asks for the protection in force at the moment of the call, so the answer can change when
    // the trade mode does.
    if (!WeighScalePortPrivate::WANDM_TradeProtected())
        return false;
    const quint8 mode = WeighScalePortPrivate::WANDM_TradeModeInForce();
    QLOG(Log::Warning | Log::Scale) << QStringLiteral("WeighScaleFacade::%1 - refused: no virtual cell in trade mode")
                                           .arg(QLatin1String(operation))
                                    << int(mode);
    return true;
}

bool facadeOpsFleeceOrVelvet()
{
    // With no application object there is no recording type to ask for. The answer is then false,
    // and the callers use the wider live-weight limits.
    if (!Singleton<QuorvelApp>::exists())
        return false;
    const IRecordingSetupModel::WeightRecordingType type
        = Singleton<QuorvelApp>::instance().recordingSetupModel()->weightRecordingType();
    return type == IRecordingSetupModel::FleeceWeight || type == IRecordingSetupModel::VelvetWeight;
}

} // namespace

// ---- keys and flags ----

void WeighScaleFacade::handleZeroKeyPress()
{
    WeighScalePortPrivate::DoZeroKeyPress();
}

void WeighScaleFacade::handleResetDampingKeyPress()
{
    QLOG(Log::Debug) << "void WeighScaleFacade::handleResetDampingKeyPress()";
    WeighScalePortPrivate::DoResetDampingKeyPress();
}

void WeighScaleFacade::resetDampingLatchedStateFlag()
{
    QLOG(Log::Debug) << "void WeighScaleFacade::resetDampingLatchedStateFlag()";
    WeighScalePortPrivate::DoResetDampingLatchedStateFlag();
}

bool WeighScaleFacade::WeightNearZero() const
{
    return WeighScalePortPrivate::WeightNearZero();
}

bool WeighScaleFacade::WeightNearZeroOrNegative() const
{
    return WeighScalePortPrivate::WeightNearZeroOrNegative();
}

bool WeighScaleFacade::CenterOfZero() const
{
    return WeighScalePortPrivate::CenterOfZero();
}

bool WeighScaleFacade::isTareHeld() const
{
    return WeighScalePortPrivate::TareHeld();
}

quint32 WeighScaleFacade::getZeroLevel() const
{
    return quint32(WeighScalePortPrivate::ZEROData.CurrentZero);
}

void WeighScaleFacade::setFineSteps(quint8 fineSteps)
{
    // The refusal is only logged. A caller that must know whether the value was taken can read it
    // back with getFineSteps.
    if (facadeOpsRefuses("setFineSteps", fineSteps, 0, kFacadeOpsMaxFineSteps))
        return;
    WeighScalePortPrivate::setFineSteps(fineSteps);
}

quint8 WeighScaleFacade::getFineSteps() const
{
    return WeighScalePortPrivate::getFineSteps();
}

double WeighScaleFacade::getCurrentResolution() const
{
    return WeighScalePortPrivate::getCurrentResolution();
}

// ---- virtual load cell ----

void WeighScaleFacade::setVirtualLoadCell(int cellCode, bool attached)
{
    // Only attaching is refused. A call with attached false passes in trade mode too, so a virtual
    // cell can always be taken away.
    if (attached && facadeOpsRefusesVirtualCell("setVirtualLoadCell"))
        return;
    WeighScalePortPrivate::VCELL_Attached = attached;
    WeighScalePortPrivate::VCELL_Code = quint8(cellCode);
}

bool WeighScaleFacade::isVirtualLoadCell() const
{
    return WeighScalePortPrivate::VCELL_Attached;
}

bool WeighScaleFacade::isTradeProtected() const
{
    return WeighScalePortPrivate::WANDM_TradeProtected();
}

void WeighScaleFacade::setVirtualAdcValue(int value, int steps)
{
    // Values still queued from an earlier ramp are dropped first, or they would be mixed with the
    // new ones.
    WeighScalePortPrivate::VCELL_virtualAdcValues.clear();
    // With 0 or 1 steps the value takes effect at once, without the queue. This also keeps a zero
    // out of the division below.
    if (unsigned(steps) <= 1u) {
        WeighScalePortPrivate::VCELL_virtualAdcValue = value;
        return;
    }
    const int current = WeighScalePortPrivate::VCELL_virtualAdcValue;
    // Integer division drops the remainder. From 0 to 100 in 3 steps the step is 33, and the loop
    // queues 33, 66 and 99.
    const int step = (value - current) / steps;
    for (int i = 1; i <= steps; ++i)
        WeighScalePortPrivate::VCELL_virtualAdcValues.enqueue(current + i * step);
    // The exact target is queued last, to make up for the dropped remainder: 100 follows 99 in the
    // example above. The queue therefore holds one entry more than the number of steps.
    WeighScalePortPrivate::VCELL_virtualAdcValues.enqueue(value);
}

void WeighScaleFacade::eh_disconnectLoadbar()
{
    if (facadeOpsRefusesVirtualCell("eh_disconnectLoadbar"))
        return;
    // The disconnected load bar is imitated by a virtual cell that carries the code for no
    // resistors. It stays attached until setVirtualLoadCell detaches it or a trade mode is set.
    WeighScalePortPrivate::VCELL_Attached = true;
    WeighScalePortPrivate::VCELL_Code = WeighScalePortPrivate::CELLID_NoResistorsCellCode;
}

void WeighScaleFacade::eh_testLoadbarStateChanged()
{
    // The state lives on between calls and is shared by all instances. It starts as true and is
    // flipped before use, so the first call reports ZeroPending with a load cell present, and the
    // second reports NoLoadBar.
    static bool noLoadcell = true;
    noLoadcell = !noLoadcell;
    emit liveWeightMessageChanged(noLoadcell ? NoLoadBar : ZeroPending);
    loadcellStateChanged(noLoadcell);
}

// ---- calibration results and the load-cell setup ----

quint32 WeighScaleFacade::getZeroCalResult()
{
    return WeighScalePortPrivate::GetQuorvelCalibrationResult0mVpV();
}

quint32 WeighScaleFacade::getTwoCalResult()
{
    return WeighScalePortPrivate::GetQuorvelCalibrationResult2mVpV();
}

void WeighScaleFacade::setSensitivityMilliVoltsPerVoltAtFullScale(int cellCode, double mVpV)
{
    // The check has to come before the conversion to one byte, where 256 would turn into cell code
    // 0 and change the record of another cell.
    if (facadeOpsRefuses("setSensitivityMilliVoltsPerVoltAtFullScale", cellCode, 0, kFacadeOpsLastCellCode))
        return;
    WeighScalePortPrivate::CELLCODE_SetSensitivityMilliVoltsPerVoltAtFullScale(quint8(cellCode), mVpV);
}

double WeighScaleFacade::getSensitivityMilliVoltsPerVoltAtFullScale(int cellCode) const
{
    return WeighScalePortPrivate::CELLCODE_GetSensitivityMilliVoltsPerVoltAtFullScale(quint8(cellCode));
}

void WeighScaleFacade::eh_loadCellPlatformAllowanceChanged(int counts)
{
    WeighScalePortPrivate::CELLCODE_setPlatformAllowance(counts);
}

void WeighScaleFacade::eh_sensitivityChanged(qint32 value)
{
    WeighScalePortPrivate::CELLCODE_SetSensitivity(long(value));
}

void WeighScaleFacade::eh_autoResolutionChanged(bool value)
{
    WeighScalePortPrivate::CELLCODE_SetAutoResolution(value);
}

void WeighScaleFacade::eh_fineModeValidChanged(bool value)
{
    WeighScalePortPrivate::CELLCODE_SetFineModeValid(value);
}

// ---- settings of the weighing setup ----

void WeighScaleFacade::eh_weightUnitsUpdatedFromQuorvel(int value)
{
    // The two accepted values are 0 and 1. The check runs on the full int, before anything reaches
    // the engine.
    if (facadeOpsRefuses("eh_weightUnitsUpdatedFromQuorvel", value, 0, kFacadeOpsLastUnits))
        return;
    WeighScalePortPrivate::CELLCODE_setLiveWeightUnits(value);
}

void WeighScaleFacade::eh_autoZeroTrackUpdatedFromQuorvel(int value)
{
    // Checked before the narrowing to quint8, so that 256 is refused rather than passed on as 0.
    if (facadeOpsRefuses("eh_autoZeroTrackUpdatedFromQuorvel", value, 0, kFacadeOpsLastAutoZeroTrack))
        return;
    WeighScalePortPrivate::SYSTSETU_SetAutoZeroTrack(quint8(value));
}

void WeighScaleFacade::eh_powerUpZeroUpdatedFromQuorvel(int value)
{
    WeighScalePortPrivate::SYSTSETU_SetPowerUpZero(quint8(value) != 0);
}

void WeighScaleFacade::_setNearZeroDivisions()
{
    // The limit follows the recording type at the time of the call and is not updated by itself.
    // The slots for a new resolution and for a new recording type therefore both call this method:
    // 1 division for fleece or velvet, 12 otherwise.
    WeighScalePortPrivate::CELLID_NearZeroDivisions
        = facadeOpsFleeceOrVelvet() ? kFacadeOpsNearZeroFleece : kFacadeOpsNearZeroLive;
}

void WeighScaleFacade::_setAutoZeroTrackDivisions()
{
    // Works like _setNearZeroDivisions, with 1 division for fleece or velvet and 6 otherwise. The
    // two limits depend on the same recording type and should be refreshed together.
    WeighScalePortPrivate::CELLID_AutoZeroTrackDivisions
        = facadeOpsFleeceOrVelvet() ? kFacadeOpsZeroTrackFleece : kFacadeOpsZeroTrackLive;
}

void WeighScaleFacade::eh_resolutionUpdatedFromQuorvel(int value)
{
    if (facadeOpsRefuses("eh_resolutionUpdatedFromQuorvel", value, 0, kFacadeOpsMaxFineSteps))
        return;
    // Neither limit depends on the new value. They are refreshed here so that both match the
    // current recording type by the time setFineSteps runs.
    _setNearZeroDivisions();
    _setAutoZeroTrackDivisions();
    QLOG(Log::Debug | Log::Scale) << "WeighScaleFacade::eh_resolutionUpdatedFromQuorvel(): vaue= " << value;
    WeighScalePortPrivate::setFineSteps(quint8(value));
}

void WeighScaleFacade::eh_dampSystemUpdatedFromQuorvel(quint8 value)
{
    // Damping types start at 1, so 0 is refused along with everything above 10. The check stands
    // before the initialisation, so a refused value leaves the damping set-up untouched.
    if (facadeOpsRefuses("eh_dampSystemUpdatedFromQuorvel", value, kFacadeOpsFirstDampType, kFacadeOpsLastDampType))
        return;
    // The set-up is initialised for each accepted value, and the mode is handed over only
    // afterwards. Keep this order, so that the mode is the last thing written.
    WeighScalePortPrivate::DAMPSETUSTUP_Initialize();
    WeighScalePortPrivate::DAMPSETUSTUP_SetDampingMode(value);
}

void WeighScaleFacade::eh_weighTimeUpdatedFromQuorvel(quint8 value)
{
    // The filter length starts at 1 as well: 1 and 12 are accepted, 0 and 13 are not.
    if (facadeOpsRefuses("eh_weighTimeUpdatedFromQuorvel", value, kFacadeOpsFirstWeighTime, kFacadeOpsLastWeighTime))
        return;
    WeighScalePortPrivate::DAMPSETUSTUP_setFilterLength(value);
}

void WeighScaleFacade::eh_toleranceUpdatedFromQuorvel(quint8 value)
{
    // Unlike the damping type and the weigh time, the tolerance may be 0, so the range holds seven
    // values from 0 to 6.
    if (facadeOpsRefuses("eh_toleranceUpdatedFromQuorvel", value, 0, kFacadeOpsLastTolerance))
        return;
    WeighScalePortPrivate::DAMPSETUSTUP_setTolerance(value);
}

void WeighScaleFacade::eh_loadBarTypeChangedFromQuorvel(quint8 value)
{
    if (facadeOpsRefuses("eh_loadBarTypeChangedFromQuorvel", value, 0, kFacadeOpsLastLoadBarType))
        return;
    WeighScalePortPrivate::CELLID_SetLoadBarType(value);
}

void WeighScaleFacade::eh_reverseWeighingChangedFromQuorvel(bool value)
{
    WeighScalePortPrivate::SYSSETU_setReverseWeighing(value);
}

void WeighScaleFacade::eh_setTareChangedFromQuorvel(float value)
{
    // The finite test is needed for NaN: every comparison with it is false, so the size test alone
    // would let it through. Tares of either sign are accepted up to and including 100000.
    if (!std::isfinite(value) || std::fabs(value) > kFacadeOpsMaxSetTare) {
        QLOG(Log::Error | Log::Scale) << "WeighScaleFacade::eh_setTareChangedFromQuorvel - value out of range, refused:"
                                      << value;
        return;
    }
    // Only a change is logged, to keep repeated updates out of the system log. The engine still
    // gets the value every time, even an unchanged one.
    if (value != m_setTare)
        QLOG(Log::System | Log::Scale) << "eh_setTareChangedFromQuorvel" << value;
    m_setTare = value;
    WeighScalePortPrivate::SYSTSETU_setSetTare(value);
}

// ---- settings of the weights-and-measures setup ----

void WeighScaleFacade::eh_weightsAndMeasuresModeUpdatedFromQuorvel(quint8 mode)
{
    // Mode 0 is the one without trade rules, as the test below shows. Modes 1 to 4 all take a
    // virtual cell away.
    if (facadeOpsRefuses("eh_weightsAndMeasuresModeUpdatedFromQuorvel", mode, 0, kFacadeOpsLastTradeMode))
        return;
    // A trade scale weighs only what its own cell carries: a virtual cell
    // attached before is taken away first, and the own cell is identified
    // and zeroed as at power-up.
    if (mode != 0 && WeighScalePortPrivate::VCELL_Attached) {
        QLOG(Log::Warning | Log::Scale)
            << "WeighScaleFacade::eh_weightsAndMeasuresModeUpdatedFromQuorvel - virtual cell detached for trade mode"
            << int(mode);
        // The virtual cell goes first, then its queued values, so that no rest of a ramp outlives
        // it. Only then is the own cell read again, because it must be the one in use at that
        // point.
        WeighScalePortPrivate::VCELL_Attached = false;
        WeighScalePortPrivate::VCELL_virtualAdcValues.clear();
        WeighScalePortPrivate::CELLID_ReadOwnCellAgain();
    }
    // Set last, so that the unit's own cell is back before the trade mode comes into force. For
    // mode 0 this is the only step, and an attached virtual cell stays.
    WeighScalePortPrivate::WANDM_SetWeightsAndMeasuresMode(mode);
}

void WeighScaleFacade::eh_weightsAndMeasuresPowerUpZeroUpdatedFromQuorvel(bool value)
{
    // Writes the same engine flag as eh_powerUpZeroUpdatedFromQuorvel. There is one power-up zero
    // setting behind both slots, and the later call wins.
    WeighScalePortPrivate::SYSTSETU_SetPowerUpZero(value);
}

void WeighScaleFacade::eh_weightsAndMeasuresZeroTrackUpdatedFromQuorvel(quint8 value)
{
    WeighScalePortPrivate::WANDM_SetZeroTrackStepLimit(value);
}

void WeighScaleFacade::eh_weightsAndMeasuresHiResolutionModeUpdatedFromQuorvel(bool value)
{
    WeighScalePortPrivate::WANDM_SetHighResolutionControl(value);
}

void WeighScaleFacade::eh_weightRecordingTypeUpdated()
{
    // Both limits must hold their new values before CELLID_Recalculate is called, so the
    // recalculation stays the last step. A change from live weight to fleece takes near zero from
    // 12 divisions to 1 and zero tracking from 6 to 1.
    _setAutoZeroTrackDivisions();
    _setNearZeroDivisions();
    WeighScalePortPrivate::CELLID_Recalculate();
}
