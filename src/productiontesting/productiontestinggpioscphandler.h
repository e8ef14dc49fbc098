#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "KVGPIO": reads a processor pin ("pin", reply "0" or "1") or drives it
// ("pin,value"). Neither number is range-checked.
class ProductionTestingGpioScpHandler
{
public:
    ProductionTestingGpioScpHandler() = default;

    static ScpModel::ScpErrorCode gpioHandler(const QString& parameters, QString& reply);
};
