#pragma once

#include <QtGlobal>

#include <vector>

// Damp3: a bank of fixed window filters over decimated ADC samples, with
// transition, stability and latch logic, and an in-motion filter. Reached
// through DampOldDamp3; the outputs below are in output counts (readings x 16).
namespace WeighScalePortPrivate {

constexpr quint8 DAMP_TaskPriority = 13;

// Settings.
void DAMP_System(quint8 type);
void DAMP_FilterLengthMode(quint8 setting);
void DAMP_UncertaintyTimeMode(qint8 samples);
void DAMP_ToleranceMode(quint8 mode);
void DAMP_SetTolerance(quint16 tolerance);
void DAMP_SetTenDisplayDivisionAdcCounts(quint16 counts);
void DAMP_SetTenDisplayDivisionAdcCountAndTenToleranceDivisions(quint16 tolerance, quint16 counts);
void DAMP_WeightsAndMeasuresMode(quint8 mode);
void DAMP_LatchMode(quint8 mode);
void DAMP_TriggerMode(quint8 mode, qint16 delay);
void DAMP_SetZeroTransitionLevel(unsigned long level);

// Control.
void DAMP_Reset();
void DAMP_ExternalTrigger(quint8 on);
void DAMP_ResetLatchedStateFlag();
void DAMP_ResetClock();
quint16 DAMP3_ZeroCurrentTime();
quint16 DAMP3_GetCurrentTime();
quint16 DAMP_ClockTime();
std::vector<float> DAMP3_DisplayedWeight();
void DAMP_ScheduleDampTask();
void DAMP_DeleteTask();
void DAMP_Task();

// Timer tasks of the stability logic.
void StableLightOffTimerTask();
void InMotionStableTimer();

// Outputs.
extern quint32 DAMP_LiveOutputCounts;
extern quint32 DAMP_LatchedOutputCounts;
extern quint8 DAMP_LiveStableFlag;
extern quint8 DAMP_LatchedStableFlag;
extern quint16 DAMP_LiveUncertainty;
extern qint16 DAMP_LiveNumberOfPoints;
extern quint16 DAMP_Movement;
extern quint16 DAMP_Tolerance;
extern quint32 DAMP_VarianceNoiseMeasure;

} // namespace WeighScalePortPrivate
