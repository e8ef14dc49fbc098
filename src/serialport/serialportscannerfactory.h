#pragma once

#include <QString>

class ISerialPortScanner;

// Makes the second-stage scanner of a port for its device type.
class SerialPortScannerFactory
{
public:
    SerialPortScannerFactory() = delete;

    // Null when dbColumnName is empty; a UHF reply scanner for the UHF reader
    // type; otherwise a line scanner with the device type's pattern. The
    // caller owns the result (it has no parent).
    static ISerialPortScanner* createSerialPortScanner(const QString& dbColumnName, const QString& regularExpression,
                                                       const QString& deviceId);
};
