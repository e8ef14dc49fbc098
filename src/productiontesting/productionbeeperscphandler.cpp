#include "productiontesting/productionbeeperscphandler.h"

#include "hardware/beep.h"
#include "logging/debuglogger.h"

namespace {
const bool kProductionBeeperRegistered = ScpModel::addScpCommand(
    QStringLiteral("SABP"), &ProductionBeeperScpHandler::beepHandler, ScpModel::WiredTransports);
} // namespace

ScpModel::ScpErrorCode ProductionBeeperScpHandler::beepHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(reply)
    const ScpModel::ScpErrorCode missing = ScpModel::expectingParameter(parameters);
    if (missing != ScpModel::SCP_OK)
        return missing;
    bool ok = false;
    const int durationMs = parameters.toInt(&ok, 10);
    if (!ok || durationMs < 0 || durationMs > kMaxDurationMs)
        return ScpModel::SCP_OUT_OF_RANGE;
    if (!Beep::m_instance) {
        QLOG(Log::Error | Log::Hw) << "ProductionBeeperScpHandler::beepHandler - no buzzer";
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    Beep::m_instance->play(true, durationMs, kFrequencyHz);
    return ScpModel::SCP_OK;
}
