/*
 * Gives the weighing core its clock, interrupt flags, start-up table and weights-and-measures
 * state out of ordinary process memory. Modules register descriptors through QuorvelCreateTaskDec
 * during static initialisation, and scale_main runs them later, once the scheduler and the timers
 * are ready. The other time functions derive from SYSTIME_GetTime, in microseconds, so their
 * readings agree with one another. The trade functions share SPECIAL: setting a mode passes it on
 * to damping and cell data, and the refusal of service commands reads it back, turning to the
 * stored record while it is 0.
 */
#include "weighscale/weighscaleprivate/wsp_stubs.h"

#include "logging/debuglogger.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"

#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_cellcodestub.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_kv_float.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"

#include <cstring>

namespace WeighScalePortPrivate {

tSpecial SPECIAL = {};
// Indexed by mode minus one: mode 1 gives 4, mode 2 gives 3, modes 3 and 4 give 1.
const quint8 DefaultZeroTrackStepLimit[4] = {4, 3, 1, 1};

tTaskDescriptor taskdesc[MAX_TASK_DESC] = {};
int nTaskDescriptors = 0;

namespace {
bool isInterruptsEnabled = false;
bool adcInterruptEnabled = true;
tTask quorvelAdcInterruptFunc = nullptr;

// A module names itself with or without the "wsp_" of its file; both sort as one.
const char* moduleName(const char* sourceName)
{
    if (!sourceName)
        return "";
    return std::strncmp(sourceName, "wsp_", 4) == 0 ? sourceName + 4 : sourceName;
}

bool registeredAfter(const tTaskDescriptor& earlier, const tTaskDescriptor& later)
{
    // The comparison is strict, so two entries with equal name and line keep the order in which
    // they were registered.
    const int byName = std::strcmp(moduleName(earlier.sourceName), moduleName(later.sourceName));
    return byName > 0 || (byName == 0 && earlier.line > later.line);
}

void busyWaitMilliSeconds(quint32 milliseconds)
{
    // Widened to 64 bits before the multiplication, which would overflow 32 bits from 4294968 ms
    // on. The loop holds the calling thread for the whole delay.
    const quint64 end = SYSTIME_GetTime() + quint64(milliseconds) * 1000u;
    while (SYSTIME_GetTime() < end) {
    }
}
} // namespace

int QuorvelCreateTaskDec(quint16 signature, tTask task, tTaskEvent event, tTaskType type, quint8 priority,
                         quint16 period, const char* file, quint16 line)
{
    // At most 999 entries fit, so the last slot keeps its null task and the table always has an
    // end mark.
    WSP_ASSERT(nTaskDescriptors < MAX_TASK_DESC - 1, "nTaskDescriptors < MAX_TASK_DESC-1");
    // Entries are called in table order within a priority. Static initialisers run in the
    // library's link order, which moves whenever a source file is added or removed, so the
    // table is kept in the order of the modules' own names instead.
    const tTaskDescriptor entry{signature, task, event, type, priority, period, file, line};
    // One step of an insertion sort: later-sorting entries move up a slot until the gap fits the
    // new one. With "timer" and "zero" in the table, "wsp_schedule" moves both and lands first.
    int at = nTaskDescriptors;
    while (at > 0 && registeredAfter(taskdesc[at - 1], entry)) {
        taskdesc[at] = taskdesc[at - 1];
        --at;
    }
    taskdesc[at] = entry;
    ++nTaskDescriptors;
    // The value carries nothing; it lets a module register by initialising a namespace-level
    // constant.
    return 0;
}

int scale_main()
{
    // Both must come before the descriptors: TIMER_Initialize builds the free list from which
    // delayed and periodic entries take their timers, and it would drop timers started earlier.
    SCHEDULE_Initialize();
    TIMER_Initialize();
    TASKDESC_CallAllTasksForEvent(eTaskEventInitialize);
    return 0;
}

void quorvelAdcInterrupt()
{
    // Only the hook and the converter's own flag decide here; the flag behind EnableInterrupts is
    // not consulted.
    if (quorvelAdcInterruptFunc && adcInterruptEnabled)
        quorvelAdcInterruptFunc();
}

void HAL_EXTI_SetInterruptHook(tTask func)
{
    quorvelAdcInterruptFunc = func;
}

void HAL_EXTI_EnableInterrupt()
{
    adcInterruptEnabled = true;
}

void HAL_EXTI_DisableInterrupt()
{
    adcInterruptEnabled = false;
}

void EnableInterrupts()
{
    isInterruptsEnabled = true;
}

void DisableInterrupts()
{
    isInterruptsEnabled = false;
}

bool IsInterruptsEnabled()
{
    return isInterruptsEnabled;
}

quint64 SYSTIME_GetTime()
{
    return LinuxTime_MicroSeconds();
}

quint32 SYSTIME_GetCoarseTime()
{
    // One unit is 65536 microseconds, about 65.5 ms: 1000000 microseconds read as 15.
    return quint32(SYSTIME_GetTime() >> 16);
}

quint64 SYSTIME_GetTimeTenthsSeconds()
{
    return SYSTIME_GetTime() / 100000u;
}

quint16 HAL_GetShortMicroSeconds()
{
    // Wraps every 65.536 ms, so only intervals shorter than that can be measured, with the
    // difference cut to 16 bits.
    return quint16(SYSTIME_GetTime() & 0xFFFFu);
}

void SYSTIME_DelayMsec(quint32 milliseconds)
{
    busyWaitMilliSeconds(milliseconds);
}

void HAL_SoftwareLoopDelayMilliSeconds(quint32 milliseconds)
{
    busyWaitMilliSeconds(milliseconds);
}

quint16 VCELL_GetNextAdcValue()
{
    return quint16(AdcSimulator_GetNextAdcValue());
}

void setFineSteps(quint8 fineSteps)
{
    CELLIDData.FineSteps = fineSteps;
    CELLID_Recalculate();
}

quint8 getFineSteps()
{
    return CELLIDData.FineSteps;
}

double getCurrentResolution()
{
    // One count at the displayed code is converted to counts of 0.0001 and scaled back: a step of
    // 0.5 becomes 5000 and is returned as 0.5.
    long step = 1;
    FLOAT_ChangeWeightsResolution(&step, quint8(CELLID_BaseResolutionCode + CELLIDData.FineSteps), eRp0001);
    return double(step) / 10000.0;
}

quint8 LastConnectedCellCode()
{
    return CELLIDData.LastConnectedCellCode;
}

bool isNoLoadcellAnimalInductionMode()
{
    return !CELLID_GoodLoadcellAttached && !CELLID_BadLoadcellAttached;
}

bool WANDM_IsOIML()
{
    return SPECIAL.WeightsAndMeasuresMode == 3 || SPECIAL.WeightsAndMeasuresMode == 4;
}

void WANDM_SetWeightsAndMeasuresMode(quint8 mode)
{
    SPECIAL.WeightsAndMeasuresMode = mode;
    if (mode != 0) {
        // Modes above 4 share the last entry. Mode 0 skips this block, so leaving trade use keeps
        // the step limit last set.
        SPECIAL.ZeroTrackStepLimit = DefaultZeroTrackStepLimit[qMin<int>(mode, 4) - 1];
        // Trade use weighs without auto range. The record is written only when
        // that changes it: a stored mode is handed over at every start. The
        // row then follows the mode in force, and the trade audit says so
        // (the settings document holds it from its next save on).
        if (CELLCODE_ConnectedCellRecordHasAutoRange()) {
            QLOG(Log::System | Log::Scale) << "WandMSetupModel - trade unit's metrological settings follow the load"
                                           << "cell's record: auto range off under the trade mode";
            CELLCODE_SetAutoResolution(false);
        }
    }
    // Damping learns only whether a trade mode is set, not which one.
    DampFactory::GetDamp()->SetWeightsAndMeasuresMode(mode != 0 ? 1 : 0);
    DAMPSETUSTUP_SetVastelForcedValues();
    // Comes last, when the mode, the step limit and the auto range are already in place.
    CELLID_Recalculate();
}

void WANDM_SetZeroTrackStepLimit(quint8 limit)
{
    SPECIAL.ZeroTrackStepLimit = limit;
}

void WANDM_SetHighResolutionControl(bool on)
{
    SPECIAL.HighResolutionControl = on ? 1 : 0;
}

void WANDM_IncrementCalibrationCounter() {}
void WANDM_IncrementConfigurationCounter() {}

quint8 WANDM_TradeModeInForce()
{
    if (SPECIAL.WeightsAndMeasuresMode != 0)
        return SPECIAL.WeightsAndMeasuresMode;
    // Reached while the engine's mode is 0, so a mode in the stored record still counts then.
    // Without a model the answer is 0.
    const WandMSetupModel* model = WandMSetupModel::instance();
    return model ? quint8(model->mode()) : quint8(0);
}

bool WANDM_TradeProtected()
{
    if (WANDM_TradeModeInForce() != 0)
        return true;
    const WandMSetupModel* model = WandMSetupModel::instance();
    return model && model->isRecordDamaged();
}

bool WANDM_RefusesServiceCommand(const QString& command)
{
    // The mode is tested first so that the log can name it. Past that test the mode is 0, and
    // WANDM_TradeProtected can only be true because of a damaged record.
    const quint8 mode = WANDM_TradeModeInForce();
    if (mode != 0) {
        QLOG(Log::System | Log::Scale) << "WANDM_RefusesServiceCommand -" << command
                                       << "refused: a weights-and-measures mode is set:" << int(mode);
        return true;
    }
    if (!WANDM_TradeProtected())
        return false;
    QLOG(Log::System | Log::Scale) << "WANDM_RefusesServiceCommand -" << command
                                   << "refused: the weights-and-measures record is damaged, the trade mode unknown";
    return true;
}

void WANDM_CountSerialCalibration()
{
    // As on the calibration screen: the counter is the trade inspector's, so
    // it counts only while a trade mode is set and not yet counted this run.
    WandMSetupModel* model = WandMSetupModel::instance();
    if (model && model->isCalibrationCounterActive())
        model->incrementCalibrationCounter(Eeprom::WandMCause::SerialCalibration);
}

quint16 DRFTSETU_WeightDifferenceToNearestDraftLimit(const tFloat*)
{
    return 1;
}

void DoZeroKeyPress()
{
    // The event lives on the stack and is valid only until the handler returns.
    tEvent event{ZERO_KeyEventCode};
    ZERO_KeyHandler(&event);
}

void MAINSCR_DisplayMessage(int number)
{
    // Without a registered callback the message is dropped.
    if (callbacks.liveWeightMessageChanged)
        callbacks.liveWeightMessageChanged(number);
}

void DoResetDampingKeyPress()
{
    DampFactory::GetDamp()->Reset();
}

void DoResetDampingLatchedStateFlag()
{
    DampFactory::GetDamp()->ResetLatchedStateFlag();
}

bool SERIAL0_ReceiveReady()
{
    return false;
}

bool SERIAL1_ReceiveReady()
{
    return false;
}

bool SERIAL2_ReceiveReady()
{
    return false;
}

void SERIAL_Task() {}
void LCDDRVR_ScheduledOutput() {}
void RECORD_ScheduleAwr() {}
void RECORD_ClearHeldWeightDisplay() {}

} // namespace WeighScalePortPrivate
