#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "KVBTEN" switches the Bluetooth controller on (1) or off (0) and keeps the
// choice in the settings; "KVBTMAC" gives the controller's address while it
// is on.
class ProductionTestingBlueToothScpHandler
{
public:
    ProductionTestingBlueToothScpHandler() = default;

    static ScpModel::ScpErrorCode enableBTHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode BTMacAddrHandler(const QString& parameters, QString& reply);
};
