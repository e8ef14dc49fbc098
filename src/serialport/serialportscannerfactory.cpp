/*
 * Picks the second-stage scanner by device id and returns a new object on each successful call.
 */
#include "serialport/serialportscannerfactory.h"

#include "serialport/fieldserialportscanner.h"
#include "serialport/serialportmanager.h"
#include "serialport/tsluhfserialportscanner.h"

namespace {
// A record ends at a line feed or a carriage return.
const QString kLineTerminators = QStringLiteral("\n\r");
} // namespace

ISerialPortScanner* SerialPortScannerFactory::createSerialPortScanner(const QString& dbColumnName,
                                                                      const QString& regularExpression,
                                                                      const QString& deviceId)
{
    if (dbColumnName.isEmpty())
        return nullptr;
    // This scanner brings its own patterns, so regularExpression has no effect here.
    if (deviceId == SerialPortManager::kTslUhfDeviceID)
        return new TslUhfSerialPortScanner(dbColumnName);
    return new FieldSerialPortScanner(dbColumnName, regularExpression, kLineTerminators);
}
