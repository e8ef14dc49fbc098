#include "productiontesting/productiontestingbacklightscphandler.h"

#include "hardware/displaybacklight.h"
#include "logging/debuglogger.h"

int ProductionTestingBackLightScpHandler::m_backLightLevel = 0;

namespace {
const bool kProductionBackLightRegistered
    = ScpModel::addScpCommand(QStringLiteral("KVBL"), &ProductionTestingBackLightScpHandler::backLightLevelHandler,
                              ScpModel::WiredTransports);
} // namespace

ScpModel::ScpErrorCode ProductionTestingBackLightScpHandler::backLightLevelHandler(const QString& parameters,
                                                                                  QString& reply)
{
    if (parameters.isEmpty()) {
        reply = QString::number(m_backLightLevel);
        return ScpModel::SCP_OK;
    }
    bool ok = false;
    const int level = parameters.toInt(&ok, 10);
    if (!ok || level < 0 || level > kMaxLevel)
        return ScpModel::SCP_OUT_OF_RANGE;
    if (!DisplayBackLight::m_instance) {
        QLOG(Log::Error | Log::Hw) << "ProductionTestingBackLightScpHandler::backLightLevelHandler - no backlight";
        return ScpModel::SCP_NOT_POSSIBLE;
    }
    m_backLightLevel = level;
    DisplayBackLight::m_instance->setProductionTestingBackLightLevel(level);
    return ScpModel::SCP_OK;
}
