#pragma once

#include "weighscale/weighscaleprivate/wsp_taskdesc.h"

#include <QString>


// The engine's port layer: the hooks the weighing core calls by name, given
// their meaning in this program (Linux time, the facade's callback table,
// the weights-and-measures record); hardware it served elsewhere is empty.
namespace WeighScalePortPrivate {

struct tFloat;

// Weights-and-measures record of the non-volatile section.
struct tSpecial {
    quint8 WeightsAndMeasuresMode; // 0 none, 1 to 4; 3 and 4 are the OIML modes
    quint8 ZeroTrackStepLimit;
    quint8 HighResolutionControl;
    quint8 SelfCalibrationMode; // 1 periodic, 2 off; nothing sets it here
};
extern tSpecial SPECIAL;
extern const quint8 DefaultZeroTrackStepLimit[4];

// Task descriptors and the engine's start-up entry.
int QuorvelCreateTaskDec(quint16 signature, tTask task, tTaskEvent event, tTaskType type, quint8 priority,
                         quint16 period, const char* file, quint16 line);
int scale_main();

// Interrupt flags standing in for the processor's enables.
void quorvelAdcInterrupt();
void HAL_EXTI_SetInterruptHook(tTask func);
void HAL_EXTI_EnableInterrupt();
void HAL_EXTI_DisableInterrupt();
void EnableInterrupts();
void DisableInterrupts();
bool IsInterruptsEnabled();

// Monotonic time.
quint64 SYSTIME_GetTime();
quint32 SYSTIME_GetCoarseTime();
quint64 SYSTIME_GetTimeTenthsSeconds();
quint16 HAL_GetShortMicroSeconds();
void SYSTIME_DelayMsec(quint32 milliseconds);
void HAL_SoftwareLoopDelayMilliSeconds(quint32 milliseconds);

// Virtual load cell, cell data and weights and measures.
quint16 VCELL_GetNextAdcValue();
// Stores the fine steps and recalculates the cell data.
void setFineSteps(quint8 fineSteps);
quint8 getFineSteps();
// The displayed step (base code plus fine steps) in the display unit.
double getCurrentResolution();
quint8 LastConnectedCellCode();
bool isNoLoadcellAnimalInductionMode();
bool WANDM_IsOIML();
void WANDM_SetWeightsAndMeasuresMode(quint8 mode);
void WANDM_SetZeroTrackStepLimit(quint8 limit);
void WANDM_SetHighResolutionControl(bool on);
// The trade event counters are kept by the weights-and-measures setup.
void WANDM_IncrementCalibrationCounter();
void WANDM_IncrementConfigurationCounter();
// The trade mode in force: the engine's once it has one, before that the
// mode of the stored weights-and-measures record (read before any serial
// port opens, while the engine takes it only late in start-up); 0 for none.
quint8 WANDM_TradeModeInForce();
// A trade mode is in force, or the stored weights-and-measures record is
// damaged so that nobody knows whether one is: either way the unit is
// protected as a trade scale.
bool WANDM_TradeProtected();
// Service and calibration commands change what a sealed trade scale weighs:
// while the unit is protected as a trade scale they are refused (logged);
// true when refused.
bool WANDM_RefusesServiceCommand(const QString& command);
// A calibration started over a serial link raises the trade calibration
// counter as one started on the calibration screen: only while a trade mode
// is set, once a run.
void WANDM_CountSerialCalibration();
// Drafting limits do not steer the damping here: always 1.
quint16 DRFTSETU_WeightDifferenceToNearestDraftLimit(const tFloat* weight);

// Screen, keys and damping.
void MAINSCR_DisplayMessage(int number);
// The zero key's event to the zeroing.
void DoZeroKeyPress();
void DoResetDampingKeyPress();
void DoResetDampingLatchedStateFlag();

// Hooks of hardware that this program serves elsewhere: no effect.
bool SERIAL0_ReceiveReady();
bool SERIAL1_ReceiveReady();
bool SERIAL2_ReceiveReady();
void SERIAL_Task();
void LCDDRVR_ScheduledOutput();
void RECORD_ScheduleAwr();
void RECORD_ClearHeldWeightDisplay();

} // namespace WeighScalePortPrivate
