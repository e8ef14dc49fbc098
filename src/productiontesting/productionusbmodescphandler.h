#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "KVUSB": the role of the USB controller as the kernel reports it (for
// example "b_peripheral" while a PC is attached).
class ProductionUSBModeScpHandler
{
public:
    static constexpr const char* kRoleFile = "/sys/bus/platform/devices/musb-hdrc.0/mode";

    ProductionUSBModeScpHandler() = default;

    static ScpModel::ScpErrorCode usbModeHandler(const QString& parameters, QString& reply);
};
