#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "KVBAT": writes the board EEPROM's battery record ("type,capacity", the
// capacity in mAh) or reports it as "type,capacity".
class ProductionTestingBatteryTypeScpHandler
{
public:
    static constexpr int kFields = 2;

    ProductionTestingBatteryTypeScpHandler() = default;

    static ScpModel::ScpErrorCode batteryHandler(const QString& parameters, QString& reply);
};
