/*
 * Registers a command that reads or drives one processor pin; the number of comma-separated fields
 * alone decides which of the two happens.
 */
#include "productiontesting/productiontestinggpioscphandler.h"

#include "hardware/gpio.h"

#include <QStringList>

namespace {
const bool kProductionGpioRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVGPIO"), &ProductionTestingGpioScpHandler::gpioHandler, ScpModel::WiredTransports);
constexpr int kProductionGpioReadFields = 1;
constexpr int kProductionGpioWriteFields = 2;
} // namespace

ScpModel::ScpErrorCode ProductionTestingGpioScpHandler::gpioHandler(const QString& parameters, QString& reply)
{
    const ScpModel::ScpErrorCode missing = ScpModel::expectingParameter(parameters);
    if (missing != ScpModel::SCP_OK)
        return missing;
    // Empty parts are kept, so there is at least one field and at(0) stays in bounds. It also
    // means "12," counts as two fields and drives pin 12 with 0, whereas "12" reads it.
    const QStringList fields = parameters.split(QLatin1Char(','));
    // A field that is not a number counts as 0.
    const int pin = fields.at(0).toInt(nullptr, 10);
    if (fields.size() == kProductionGpioReadFields) {
        reply = QString::number(Gpio::readPortPin(pin));
        return ScpModel::SCP_OK;
    }
    if (fields.size() == kProductionGpioWriteFields) {
        Gpio::writePortPin(pin, fields.at(1).toInt(nullptr, 10));
        return ScpModel::SCP_OK;
    }
    return ScpModel::SCP_BAD_PARAMETER;
}
