#include "productiontesting/factorycalibrateloadcellscphandler.h"

#include "logging/debuglogger.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"

QString FactoryCalibrateLoadCellScpHandler::m_szDeferredScpPresponsePort;

namespace {

constexpr int kFactoryCalibrateZeroStep = 0;
constexpr int kFactoryCalibrateTwoStep = 2;

const bool kFactoryCalibrateRegistered
    = ScpModel::addScpCommand(QStringLiteral("KVLC"), &FactoryCalibrateLoadCellScpHandler::calibrateLoadCellHandler,
                              ScpModel::WiredTransports);

} // namespace

ScpModel::ScpErrorCode FactoryCalibrateLoadCellScpHandler::calibrateLoadCellHandler(const QString& parameters,
                                                                                    QString& reply)
{
    Q_UNUSED(reply)
    if (WeighScalePortPrivate::WANDM_RefusesServiceCommand(QStringLiteral("KVLC")))
        return ScpModel::SCP_NOT_POSSIBLE;
    const ScpModel::ScpErrorCode missing = ScpModel::expectingParameter(parameters);
    if (missing != ScpModel::SCP_OK)
        return missing;
    bool ok = false;
    const int step = parameters.toInt(&ok, 10);
    if (!ok || (step != kFactoryCalibrateZeroStep && step != kFactoryCalibrateTwoStep))
        return ScpModel::SCP_OUT_OF_RANGE;
    WeighScaleFacade* facade = WeighScaleFacade::instance();
    if (!facade) {
        QLOG(Log::Error | Log::Scp) << "FactoryCalibrateLoadCellScpHandler::calibrateLoadCellHandler - no weighing engine";
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    WeighScalePortPrivate::WANDM_CountSerialCalibration();
    if (step == kFactoryCalibrateZeroStep)
        WeighScaleFacade::startZeroCalibration();
    else
        WeighScaleFacade::startFullScaleCalibration();
    m_szDeferredScpPresponsePort = ScpModel::setDeferralResponsePort();
    facade->setDeferredScpResponsePort(m_szDeferredScpPresponsePort);
    return ScpModel::SCP_OK;
}
