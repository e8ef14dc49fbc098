#include "productiontesting/productioneepromscphandler.h"
#include "productiontesting/productionreplytext.h"

#include "platform/eeprom.h"

#include <QStringList>

#include <climits>

namespace {

const bool kProductionEepromRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVEEPROM"), &ProductionEEPROMScpHandler::eepromsHandler, ScpModel::WiredTransports);

// The field as a decimal number within [minimum, maximum].
bool eepromFieldInRange(const QString& field, int minimum, int maximum, int* value)
{
    bool ok = false;
    *value = field.toInt(&ok, 10);
    return ok && *value >= minimum && *value <= maximum;
}

} // namespace

ScpModel::ScpErrorCode ProductionEEPROMScpHandler::eepromsHandler(const QString& parameters, QString& reply)
{
    const ScpModel::ScpErrorCode missing = ScpModel::expectingParameter(parameters);
    if (missing != ScpModel::SCP_OK)
        return missing;
    // The text of a write is the fifth field and may not hold a comma.
    const QStringList fields = parameters.split(QLatin1Char(','));
    if (fields.size() != kReadFields && fields.size() != kWriteFields)
        return ScpModel::SCP_OUT_OF_RANGE;
    int bus = 0;
    int address = 0;
    int offset = 0;
    int length = 0;
    if (!eepromFieldInRange(fields.at(0), 0, kMaxBus, &bus) || !eepromFieldInRange(fields.at(1), 0, kMaxAddress, &address)
        || !eepromFieldInRange(fields.at(2), 0, INT_MAX, &offset)
        || !eepromFieldInRange(fields.at(3), 1, INT_MAX, &length))
        return ScpModel::SCP_OUT_OF_RANGE;
    const Eeprom eeprom;
    if (fields.size() == kReadFields) {
        reply = productionReplyText(QString::fromLocal8Bit(eeprom.readData(bus, address, offset, length)));
        return ScpModel::SCP_OK;
    }
    if (!eeprom.writeData(bus, address, offset, fields.at(4).toLocal8Bit(), true))
        return ScpModel::SCP_NOT_POSSIBLE;
    return ScpModel::SCP_OK;
}
