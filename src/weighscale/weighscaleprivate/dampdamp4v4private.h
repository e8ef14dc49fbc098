/*
 * Declares the working data that the Vuda4 sources share, so there is one set per program and two
 * DampVuda4V4 objects would work on the same values. Nothing is defined here, so each extern
 * variable needs one definition in a source file. The nested namespace matters, because Damp3 uses
 * names such as DAMP_LiveOutputCounts and DAMP_Reset outside it.
 */
#pragma once

#include "weighscale/weighscaleprivate/dampdamp4v4.h"
#include "weighscale/weighscaleprivate/vuda4animalonplatform.h"
#include "weighscale/weighscaleprivate/vuda4estimator.h"

#include <deque>

// Module state of Vuda4: the settings, the outputs, the reading history and the
// trackers and estimators, in the engine's firmware style.
namespace WeighScalePortPrivate {
namespace Vuda4V4 {

extern quint16 ToleranceSetup;
extern quint16 DAMP_Tolerance;
extern quint16 TenDivisions;
extern quint8 LatchSetup;
extern quint8 ActualLatchSetup;
extern quint8 TriggerSetup;
extern qint8 MovementMeasurementSamples;
extern quint16 TwoDivisions;

extern quint32 DAMP_LiveOutputCounts;
extern quint32 DAMP_LatchedOutputCounts;
extern quint8 DAMP_LiveStableFlag;
extern quint8 DAMP_LatchedStableFlag;
extern quint16 DAMP_LiveUncertainty;
extern qint16 DAMP_LiveNumberOfPoints;
extern quint16 DAMP_Movement;
extern quint16 CurrentTime;
extern quint8 StableHoldOff;
extern quint8 LatchedStateFlag;
extern quint8 NearZeroOrNegativeFlag;
extern quint8 Triggered;
extern quint32 DAMP_VarianceNoiseMeasure;
extern quint8 LiveOutputDivider;

// A fixed array of kVuda4HistoryLength entries, so any index into it has to stay below that
// constant.
extern quint32 LargeBuffer[kVuda4HistoryLength];
extern AnimalOnPlatform animalOnPlatform;
extern AnimalOnPlatform aopForStartTime;
extern Vuda4Estimator dampiv;
extern std::deque<Vuda4Estimator> comparedDampivList;
extern std::deque<AnimalOnPlatform> comparedDampivList_aop;

// Inside this namespace an unqualified call reaches these functions and not the Damp3 ones of the
// same name.
void DAMP_Reset();
void DAMP_TriggerMode(quint8 mode, qint16 delay);
void setStableHoldOffAndRunStableLightOffTimerTaskAfterDelay();
void StableLightOffTimerTask();

} // namespace Vuda4V4
} // namespace WeighScalePortPrivate
