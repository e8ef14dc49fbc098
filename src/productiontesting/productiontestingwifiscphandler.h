#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "KVWIFIEN" switches the Wi-Fi radio to access point (1) or off (0);
// "KVWIFIMAC" gives the hardware address of its network interface.
class ProductionTestingWifiScpHandler
{
public:
    ProductionTestingWifiScpHandler() = default;

    static ScpModel::ScpErrorCode enableWifiHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode wifiMacAddrHandler(const QString& parameters, QString& reply);
};
