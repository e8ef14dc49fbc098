#include "weighscale/weighscaleprivate/wsp_calib.h"

#include "weighscale/weighscaleprivate/spidevicead779x.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"

namespace WeighScalePortPrivate {

tCalib CALIB = {};

namespace {

constexpr quint8 kCalibSelfCalibrationOff = 2;

quint8 CalibrateState = eCalibrateStateNone;
quint32 Cal0Save = 0;
bool ScpInitiatedCalibration = false;
bool InitializeInProgress = false;

void calibInstallDefaults()
{
    CALIB.Cal0 = CALIB_DefaultCal0;
    CALIB.Cal02 = CALIB_DefaultCal02;
    CALIB.Calibrated = 0;
    CALIB.AD7796VrefDividedByTwo = 1;
    CALIB.SelfCalibrateAtLowGain = 0;
}

void calibInitialize()
{
    InitializeInProgress = true;
    InitializeCalibration();
    InitializeInProgress = false;
}

const int kCalibInitializeDescriptor = QuorvelCreateTaskDec(TASKDESC_Signature, &calibInitialize, eTaskEventInitialize,
                                                            eTaskTypeCall, 10, 0, "calib", 1267);

} // namespace

bool CALIB_Cal0InWindow(quint32 counts)
{
    return counts >= CALIB_Cal0Minimum && counts <= CALIB_Cal0Maximum;
}

bool CALIB_Cal02InWindow(quint32 counts)
{
    return counts >= CALIB_Cal02Minimum && counts <= CALIB_Cal02Maximum;
}

void CALIB_InitializeFromXml(quint32 zero, quint32 span)
{
    CALIB.Cal0 = zero;
    CALIB.Cal02 = span;
    CALIB.Calibrated = 1;
    if (!CALIB_Cal0InWindow(zero) || !CALIB_Cal02InWindow(span))
        calibInstallDefaults();
}

void InitializeCalibration()
{
    if (!CALIB_Cal0InWindow(CALIB.Cal0) || !CALIB_Cal02InWindow(CALIB.Cal02))
        calibInstallDefaults();
    if (SPECIAL.SelfCalibrationMode == kCalibSelfCalibrationOff)
        AD771X_SelfCalibrateOff(1);
    AD771X_SelfCalibrateAtLowGain(CALIB.SelfCalibrateAtLowGain);
    ScpInitiatedCalibration = false;
    CalibrateState = CALIB.Calibrated ? eCalibrateStateSettingOkay : eCalibrateStateLost;
}

quint8 GetQuorvelCalibrateState()
{
    return CalibrateState;
}

quint32 GetQuorvelCalibrationResult0mVpV()
{
    return CALIB.Cal0;
}

quint32 GetQuorvelCalibrationResult0mVpVTemp()
{
    return Cal0Save;
}

quint32 GetQuorvelCalibrationResult2mVpV()
{
    return CALIB.Cal02;
}

} // namespace WeighScalePortPrivate
