#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "ZX" and "ZZ": a PC or a production jig restarts the program or reboots the
// unit. The mass-storage gadget is let go first, so that a host does not keep
// a half-written stick image, then the power-savings exit path shows the
// shutting-down pop-up, waits for the peripherals and ends the event loop with
// the launcher's exit code (2 restart, 1 reboot).
class ApplicationControlScpHandler
{
public:
    ApplicationControlScpHandler() = default;

    static ScpModel::ScpErrorCode restartHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode rebootHandler(const QString& parameters, QString& reply);
};
