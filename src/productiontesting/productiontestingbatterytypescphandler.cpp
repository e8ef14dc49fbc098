/*
 * Registers a command that reads or rewrites the battery record in the board EEPROM; an empty
 * parameter selects the read, and anything else has to be a complete two-field record.
 */
#include "productiontesting/productiontestingbatterytypescphandler.h"

#include "platform/eeprom.h"

#include <QStringList>

namespace {
const bool kProductionBatteryRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVBAT"), &ProductionTestingBatteryTypeScpHandler::batteryHandler, ScpModel::WiredTransports);
} // namespace

ScpModel::ScpErrorCode ProductionTestingBatteryTypeScpHandler::batteryHandler(const QString& parameters,
                                                                             QString& reply)
{
    Eeprom eeprom;
    if (parameters.isEmpty()) {
        reply = QStringLiteral("%1,%2").arg(eeprom.getBatteryType()).arg(eeprom.getCapacityMAh());
        return ScpModel::SCP_OK;
    }
    // Empty parts are dropped before the count, so "A,,3000" passes as two fields while "A," has
    // one and is refused.
    const QStringList fields = parameters.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (fields.size() != kFields)
        return ScpModel::SCP_BAD_PARAMETER;
    // A capacity that is not a number is stored as 0.
    eeprom.setBatterySettings(fields.at(0), fields.at(1).toInt(nullptr, 10));
    return ScpModel::SCP_OK;
}
