// The facade's calibration front: the factory calibration steps with the
// deferred reply to the serial command that started them, and the span
// calibration with a test weight.
#include "weighscale/weighscalefacade.h"

#include "logging/debuglogger.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "scp/scpmodel.h"
#include "startup/quorvelapp.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_spancal.h"

namespace {

constexpr quint16 kFacadeCalibZeroStep = 0;
constexpr quint16 kFacadeCalibTwoStep = 2;

} // namespace

void WeighScaleFacade::startZeroCalibration()
{
    // The step number alone tells DoCalibrate which factory calibration runs: 0 here, 2 for the
    // full-scale step. Both calls return nothing, so the outcome reaches a waiting serial command
    // through sendScpResponseLoadCellCalibration.
    WeighScalePortPrivate::DoCalibrate(kFacadeCalibZeroStep);
}

void WeighScaleFacade::startFullScaleCalibration()
{
    WeighScalePortPrivate::DoCalibrate(kFacadeCalibTwoStep);
}

void WeighScaleFacade::sendScpResponseLoadCellCalibration(quint32 status, bool saved)
{
    using namespace WeighScalePortPrivate;
    // An empty port means that no serial command is waiting for a calibration result, for example
    // because its reply has already gone out.
    if (m_deferredScpResponsePort.isEmpty())
        return;
    const quint32 zero = GetQuorvelCalibrationResult0mVpVTemp();
    const quint32 two = GetQuorvelCalibrationResult2mVpV();
    const bool owed = ScpModel::isPreemptableResponseOutstanding(m_deferredScpResponsePort);
    QString reply;
    // A finished zero step is answered with 1 and its result whatever saved says, while the
    // full-scale step counts as a success only when it was also saved. With status
    // CalibrationTwoDone and saved false, the reply is therefore "0,0", the same as for
    // CalibrationFailed.
    if (status == CalibrationZeroDone)
        reply = QStringLiteral("1,%1").arg(zero);
    else if (status == CalibrationTwoDone && saved)
        reply = QStringLiteral("1,%1").arg(two);
    else if (status == CalibrationTwoDone || status == CalibrationFailed)
        reply = QStringLiteral("0,0");
    // Any other status leaves the reply empty. The port is then kept, so that a later call with a
    // final status can still answer the command.
    if (!owed || reply.isEmpty())
        return;
    ScpModel::sendResponse(reply, m_deferredScpResponsePort);
    // Cleared only after the reply is sent, so a further status finds the empty port above and the
    // command is not answered twice.
    m_deferredScpResponsePort.clear();
}

void WeighScaleFacade::spanCalPrepare()
{
    WeighScalePortPrivate::SpanCal::prepare();
}

void WeighScaleFacade::spanCalExit()
{
    // A false result means that no zero was put back, so there is nothing to log or to save.
    if (!WeighScalePortPrivate::SpanCal::exit())
        return;
    QLOG(Log::System | Log::Scale) << "WeighScaleFacade::spanCalExit - calibration left without its test weight: the"
                                   << "zero before its no-load reading is back";
    // The existence test must come first, because only then may the instance be used. A failed
    // save is logged and nothing is undone: the zero put back stays in the engine.
    if (Singleton<QuorvelApp>::exists() && !Singleton<QuorvelApp>::instance().saveCurrentSettings())
        QLOG(Log::Error | Log::Scale) << "WeighScaleFacade::spanCalExit - the zero put back was not saved";
}

void WeighScaleFacade::startZeroCalibrationForSpanCal()
{
    // The no-load reading takes the zero and its reference from the load.
    if (WandMSetupModel::allowsMetrologicalChange("WeighScaleFacade::startZeroCalibrationForSpanCal",
                                                  WandMSetupModel::Counter::Calibration))
        WeighScalePortPrivate::SpanCal::calibrationZeroWeight();
}

void WeighScaleFacade::startTestWeightCalibrationForSpanCal()
{
    if (WandMSetupModel::allowsMetrologicalChange("WeighScaleFacade::startTestWeightCalibrationForSpanCal",
                                                  WandMSetupModel::Counter::Calibration))
        WeighScalePortPrivate::SpanCal::calibrationTestWeight();
}

void WeighScaleFacade::clearSpanCal()
{
    // Clearing is asked for under the Configuration counter, unlike the two calibration steps
    // above, which use Calibration. A refusal leaves the span calibration as it was.
    if (WandMSetupModel::allowsMetrologicalChange("WeighScaleFacade::clearSpanCal",
                                                  WandMSetupModel::Counter::Configuration))
        WeighScalePortPrivate::SpanCal::clearSpanCal();
}

void WeighScaleFacade::eh_spanCalCapacityChanged(int counts)
{
    QLOG(Log::Debug | Log::Scale) << "WeighScaleFacade::eh_spanCalCapacityChanged to: " << counts;
    WeighScalePortPrivate::SpanCal::setCapacityCounts(counts);
}

void WeighScaleFacade::eh_spanCalResolutionChanged(int index)
{
    // Both ends are valid indexes: 0 and kLastSpanCalResolutionIndex pass, while -1 and the next
    // higher index are refused and the engine keeps its resolution.
    if (index < 0 || index > kLastSpanCalResolutionIndex) {
        QLOG(Log::Error | Log::Scale) << "WeighScaleFacade::eh_spanCalResolutionChanged - index refused:" << index;
        return;
    }
    WeighScalePortPrivate::SpanCal::setSpanCalResolution(index);
}

void WeighScaleFacade::eh_spanCalTestWeightChanged(int counts)
{
    WeighScalePortPrivate::SpanCal::setTestWeightCounts(counts);
}

void WeighScaleFacade::eh_spanCalLiveTestWeight(bool isLiveTestWeight)
{
    WeighScalePortPrivate::SpanCal::setLiveTestWeight(isLiveTestWeight);
}
