#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "KVIC": reads ("bus,address,register") or writes ("...,value") one byte
// register of a chip on an I2C bus. The bus number counts from 1 ("1" is
// "/dev/i2c-0"; "0" means the same bus). A read replies the register's value
// or a negative code; device failures never change the result code.
class ProductionTestingI2cScpHandler
{
public:
    static constexpr int kReadFields = 3;
    static constexpr int kWriteFields = 4;
    // Reply of a read when the bus cannot be opened or the chip not selected.
    static constexpr int kOpenFailed = -100;
    static constexpr int kSelectFailed = -200;

    ProductionTestingI2cScpHandler() = default;

    static ScpModel::ScpErrorCode i2cHandler(const QString& parameters, QString& reply);

    // bus is the adapter's own number (as in "/dev/i2c-N").
    static int i2cRead(int bus, int address, int reg);
    static void i2cWrite(int bus, int address, int reg, int value);
};
