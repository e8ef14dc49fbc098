#pragma once

#include <QtGlobal>

// The zero of the scale, in output counts of the damping (ADC readings x 16):
// set at power-up, on the zero key and after a span calibration without load;
// tracked near zero at a limited rate within the zero limits; and the
// calibration-quality readings that the calibrations take.
namespace WeighScalePortPrivate {

struct tZeroData {
    qint32 CurrentZero; // output count of zero load
    qint32 InitialZero; // reference of the zero limits
    qint32 Tare;
};
extern tZeroData ZEROData;

// A key event as the engine's key handlers receive it.
struct tEvent {
    quint16 Code;
};

constexpr quint16 ZERO_KeyEventCode = 282;
constexpr quint16 ZERO_ConsumedEventCode = 65280;
constexpr quint32 ZERO_ValidZeroLimit = 1u << 20;
constexpr qint16 ZERO_ManualZeroPasses = 100;
// Waits of 100 nominal ms (35 ms of engine ticks) for a stable calibration
// reading: about 10 s, longer than the damping needs to settle after the
// reset that starts the reading.
constexpr quint16 ZERO_CalibrationWaits = 300;

enum tWeightsAndMeasuresWarning : int {
    eWarningPowerUpZeroOutOfRange = 1,
    eWarningTareBeyondCapacity = 2,
    eWarningZeroOutsideLimits = 3,
};

extern bool ZERO_Ready;
extern bool ZERO_ManualZeroInProgress;
extern qint32 ZERO_SetTareAdcCounts;
// The current zero is one this unit took (the zero key, a power-up zero, a
// span calibration's no-load reading), not the factory zero standing in for
// one. Saved with the zero. Outside trade use a power-up zero is judged
// against a taken zero: a load within 2 % of capacity of it is drift.
extern bool ZERO_ZeroTaken;

// The zero record holds a zero the engine can weigh from: both zeros above 0
// and below 2^20, and no negative tare. A zero of 0 is none: the converter
// reads 0 only at its bottom rail, and a zero never taken is stored as 0.
bool ZERO_HasValidZero();
// Puts the factory zero in place of a stored zero that cannot be one (none,
// or 2^20 or more read as unsigned); true when it did.
bool ZERO_RepairMissingZero();
bool CheckZeroInsideLimits(qint64 counts);
void ZERO_ConditionalStartZeroing();
void AutoZeroProcess();
void ZERO_KeyHandler(tEvent* event);
void ZERO_NewSpanCalNoLoadNow();
// Puts back a zero the engine held before (a span calibration's no-load
// reading that no completed calibration followed).
void ZERO_Restore(const tZeroData& zero, bool taken);
// Calls back with 1 once the live output is stable, with 0 when the wait ran out.
void ZERO_GetCalibrationQualityReading(void (*callback)(quint8 ok), bool longFilter);
void WaitForCalibrationStableTask();
void ZERO_InitializeFromXml(qint32 currentZero, qint32 initialZero, qint32 tare);
bool ZERO_PowerUpZeroInProgress();
qint16 ZERO_ManualZeroTimer();

} // namespace WeighScalePortPrivate
