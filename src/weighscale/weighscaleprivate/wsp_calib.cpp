#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_calibunstored.h"

#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/spidevicead779x.h"
#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_calibsettings.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

namespace WeighScalePortPrivate {

tCalib CALIB = {};

namespace {

constexpr quint8 kCalibSelfCalibrationOff = 2;

quint8 CalibrateState = eCalibrateStateNone;
quint32 Cal0Save = 0;
bool AD7796VrefDividedByTwoSaved = false;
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

void QuorvelCalibrateLoadCell(quint16 step)
{
    WSP_ASSERT(step < 3, "Current<3");
    if (step == 0) {
        CalibrateState = eCalibrateStateLost;
        ScpInitiatedCalibration = true;
        if (SPECIAL.SelfCalibrationMode < kCalibSelfCalibrationOff) {
            if (!CALIB.Calibrated)
                AD771X_SelfCalibrateAtLowGain(1);
            AD771X_Initialize();
        }
        ZERO_GetCalibrationQualityReading(CALIB_CallBack, false);
        CalibrateState = eCalibrateStateBusyZero;
    } else if (step == 2) {
        ScpInitiatedCalibration = true;
        CalibrateState = eCalibrateStateZeroDone;
        ZERO_GetCalibrationQualityReading(CALIB_CallBack, false);
        CalibrateState = eCalibrateStateBusyTwo;
    }
}

void DoCalibrate(quint16 step)
{
    QuorvelCalibrateLoadCell(step);
}

void CALIB_CallBack(quint8 ok)
{
    const qint64 reading = qint64(DampFactory::GetDamp()->GetLiveOutputCounts());
    if (CalibrateState == eCalibrateStateBusyZero) {
        if (ok && reading >= 0 && CALIB_Cal0InWindow(quint32(reading))) {
            Cal0Save = quint32(reading);
            CalibrateState = eCalibrateStateZeroDone;
        } else {
            CalibrateState = eCalibrateStateFailed;
        }
    } else if (CalibrateState == eCalibrateStateBusyTwo) {
        const qint64 difference = reading - qint64(Cal0Save);
        qint64 span = difference;
        AD7796VrefDividedByTwoSaved = true;
        if (ok && difference >= CALIB_HalfRangeMinimum && difference <= CALIB_HalfRangeMaximum) {
            span = 2 * difference;
            AD7796VrefDividedByTwoSaved = false;
        }
        if (ok && span >= 0 && CALIB_Cal02InWindow(quint32(span)) && CALIB_Cal0InWindow(Cal0Save)) {
            const quint32 zero = Cal0Save;
            Cal0Save = 0;
            CALIB.Cal0 = zero;
            CALIB.Cal02 = quint32(span);
            if (!CALIB.Calibrated)
                CALIB.SelfCalibrateAtLowGain = 1;
            CALIB.Calibrated = 1;
            CALIB.AD7796VrefDividedByTwo = AD7796VrefDividedByTwoSaved ? 1 : 0;
            if (CalibSettings* store = facadeCalibrationSettings()) {
                store->setZero(qint32(CALIB.Cal0));
                store->setSpan(qint32(CALIB.Cal02));
                store->save();
            }
            CalibrateState = eCalibrateStateTwoDone;
            CELLID_Recalculate();
            WANDM_IncrementCalibrationCounter();
        } else {
            CalibrateState = eCalibrateStateFailed;
        }
    }
    ScpInitiatedCalibration = false;
}

void CALIB_RevertUnstoredCalibration(quint32 zero, quint32 span)
{
    CALIB_InitializeFromXml(zero, span);
    if (CalibSettings* store = facadeCalibrationSettings()) {
        store->setZero(qint32(CALIB.Cal0));
        store->setSpan(qint32(CALIB.Cal02));
        store->save();
    }
    CalibrateState = eCalibrateStateFailed;
    CELLID_Recalculate();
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
