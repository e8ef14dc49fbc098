/*
 * Registers a command that reads or writes one byte register over I2C, choosing by the number of
 * fields. The handler turns the text into numbers and the bus number into the adapter's own, then
 * calls i2cRead or i2cWrite. Each of these opens the bus, selects the chip, transfers one byte and
 * closes the bus again, so no bus state is kept between commands.
 */
#include "productiontesting/productiontestingi2cscphandler.h"

#include "logging/debuglogger.h"
#include "platform/i2cbus.h"

#include <QStringList>

namespace {

const bool kProductionI2cRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVIC"), &ProductionTestingI2cScpHandler::i2cHandler, ScpModel::WiredTransports);

constexpr int kProductionI2cByteMask = 0xFF;

QString productionI2cDevice(int bus)
{
    return QStringLiteral("/dev/i2c-%1").arg(bus);
}

} // namespace

ScpModel::ScpErrorCode ProductionTestingI2cScpHandler::i2cHandler(const QString& parameters, QString& reply)
{
    const ScpModel::ScpErrorCode missing = ScpModel::expectingParameter(parameters);
    if (missing != ScpModel::SCP_OK)
        return missing;
    const QStringList fields = parameters.split(QLatin1Char(','));
    // This check keeps the at() calls below in bounds; at(3) is reached with four fields only.
    if (fields.size() != kReadFields && fields.size() != kWriteFields)
        return ScpModel::SCP_BAD_PARAMETER;
    // Fields that are not numbers count as 0.
    int bus = fields.at(0).toInt(nullptr, 10);
    // Turns the count from 1 into the adapter number: "3" becomes 2 and opens "/dev/i2c-2". Zero
    // is left alone and so joins "1" on adapter 0.
    if (bus > 0)
        --bus;
    // Base 10 is fixed, so a chip address has to be sent in decimal: 80 for 0x50, as the text
    // "0x50" would count as 0.
    const int address = fields.at(1).toInt(nullptr, 10);
    const int reg = fields.at(2).toInt(nullptr, 10);
    if (fields.size() == kReadFields) {
        reply = QString::number(i2cRead(bus, address, reg));
        return ScpModel::SCP_OK;
    }
    // i2cWrite returns nothing, so a failed write shows in the log and not in the answer.
    i2cWrite(bus, address, reg, fields.at(3).toInt(nullptr, 10));
    return ScpModel::SCP_OK;
}

int ProductionTestingI2cScpHandler::i2cRead(int bus, int address, int reg)
{
    const QString device = productionI2cDevice(bus);
    I2cBus i2c;
    QString error;
    if (!i2c.open(device, &error)) {
        QLOG(Log::Error | Log::Hw) << "ProductionTestingI2cScpHandler::i2cRead failed to open the I2C bus:" << device
                                   << error;
        return kOpenFailed;
    }
    if (!i2c.selectSlave(address)) {
        QLOG(Log::Error | Log::Hw)
            << "ProductionTestingI2cScpHandler::i2cRead failed to acquire bus access and/or talk to slave.";
        i2c.close();
        return kSelectFailed;
    }
    // The mask keeps the low byte of the register number: 272 (0x110) reads register 16. The
    // result is passed on as it comes, so a negative code from the bus also reaches the reply.
    const int value = i2c.readByteData(reg & kProductionI2cByteMask);
    i2c.close();
    return value;
}

void ProductionTestingI2cScpHandler::i2cWrite(int bus, int address, int reg, int value)
{
    const QString device = productionI2cDevice(bus);
    I2cBus i2c;
    QString error;
    if (!i2c.open(device, &error)) {
        QLOG(Log::Error | Log::Hw) << "ProductionTestingI2cScpHandler::i2cWrite failed to open the I2C bus:" << device
                                   << error;
        return;
    }
    if (!i2c.selectSlave(address)) {
        QLOG(Log::Error | Log::Hw)
            << "ProductionTestingI2cScpHandler::i2cWrite failed to acquire bus access and/or talk to slave.";
        i2c.close();
        return;
    }
    // Register and value are both cut to one byte; a value of 261 is written as 5.
    const int result = i2c.writeByteData(reg & kProductionI2cByteMask, value & kProductionI2cByteMask);
    if (result < 0) {
        // The value is logged in hexadecimal but the register in decimal: value 26 for register 16
        // appears as [0x1a] and [16].
        QLOG(Log::Error | Log::Hw).noquote()
            << QStringLiteral("ProductionTestingI2cScpHandler::i2cWrite failed to write byte data=[0x%1] to "
                              "Register=[%2], result=[%3]")
                   .arg(value & kProductionI2cByteMask, 0, 16)
                   .arg(reg & kProductionI2cByteMask)
                   .arg(result);
    }
    i2c.close();
}
