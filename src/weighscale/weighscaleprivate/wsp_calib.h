#pragma once

#include <QtGlobal>

// The factory calibration of the load-cell input: the counts at 0 mV/V and the
// counts of 2 mV/V above them, with their windows and defaults, and the state
// the facade polls, and the two calibration steps: one reading at 0 mV/V,
// one at 2 mV/V, each checked against its window before anything is kept.
namespace WeighScalePortPrivate {

struct tCalib {
    quint8 Calibrated; // 1: from a calibration or stored settings; 0: the defaults
    quint32 Cal0;      // output counts at 0 mV/V
    quint32 Cal02;     // output counts of 2 mV/V above Cal0
    quint8 AD7796VrefDividedByTwo;
    quint8 SelfCalibrateAtLowGain;
};
extern tCalib CALIB;

constexpr quint32 CALIB_Cal0Minimum = 93733;
constexpr quint32 CALIB_Cal0Maximum = 147419;
constexpr quint32 CALIB_Cal02Minimum = 510021;
constexpr quint32 CALIB_Cal02Maximum = 563707;
constexpr quint32 CALIB_DefaultCal0 = 120576;
constexpr quint32 CALIB_DefaultCal02 = 536864;

enum tCalibrateState : quint8 {
    eCalibrateStateNone = 0,
    eCalibrateStateLost = 1,
    eCalibrateStateBusyZero = 2,
    eCalibrateStateZeroDone = 3,
    eCalibrateStateBusyTwo = 4,
    eCalibrateStateTwoDone = 5,
    eCalibrateStateSettingOkay = 7,
    eCalibrateStateFailed = 8,
};

bool CALIB_Cal0InWindow(quint32 counts);
bool CALIB_Cal02InWindow(quint32 counts);
// Takes stored values; either outside its window installs the defaults.
void CALIB_InitializeFromXml(quint32 zero, quint32 span);
// The start-up check: defaults for values outside the windows; state 7 when
// a calibration is in force, else 1.
void InitializeCalibration();

// A 2 mV/V difference in this range was read at half gain: it is doubled.
constexpr quint32 CALIB_HalfRangeMinimum = 255010;
constexpr quint32 CALIB_HalfRangeMaximum = 281853;

// Starts a step: 0 the 0 mV/V reading, 2 the 2 mV/V reading, 1 nothing.
void QuorvelCalibrateLoadCell(quint16 step);
// The port layer's entry of the facade's calibration buttons and command.
void DoCalibrate(quint16 step);
// The reading of the running step; ok is false when it never became stable.
void CALIB_CallBack(quint8 ok);

quint8 GetQuorvelCalibrateState();
quint32 GetQuorvelCalibrationResult0mVpV();
quint32 GetQuorvelCalibrationResult0mVpVTemp();
quint32 GetQuorvelCalibrationResult2mVpV();

} // namespace WeighScalePortPrivate
