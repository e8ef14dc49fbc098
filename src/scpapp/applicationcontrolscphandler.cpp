/*
 * Registers two serial commands during static initialisation. When one arrives without parameters,
 * its handler disconnects the mass-storage gadget and then asks the power-savings object to
 * restart or reboot. Neither handler writes to the reply, so the outcome is told by the result
 * code alone.
 */
#include "scpapp/applicationcontrolscphandler.h"

#include "hardware/massstoragegadget.h"
#include "logging/debuglogger.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "singleton/singleton.h"

namespace {
const bool kApplicationControlRestartRegistered =
    ScpModel::addScpCommand(QStringLiteral("ZX"), &ApplicationControlScpHandler::restartHandler);
const bool kApplicationControlRebootRegistered =
    ScpModel::addScpCommand(QStringLiteral("ZZ"), &ApplicationControlScpHandler::rebootHandler);

// Does nothing when the naming service is inactive or no MassStorageGadget is found under the
// name. The cast gives null for an object of another type, so the restart or reboot goes on in
// those cases too.
void applicationControlReleaseMassStorage()
{
    if (!INamingService::isActive())
        return;
    if (auto* gadget = qobject_cast<MassStorageGadget*>(
            INamingService::instance()->resolve(GeneralSetupModel::kMassStorageGadgetName)))
        gadget->forceDisconnect();
}
} // namespace

ScpModel::ScpErrorCode ApplicationControlScpHandler::restartHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(reply)
    // Any text after the name is a longer command that matched this one:
    // acknowledged, nothing done.
    if (!parameters.isEmpty())
        return ScpModel::SCP_OK;
    QLOG(Log::System | Log::Scp) << "ApplicationControlScpHandler::restartHandler - restart asked on a serial port";
    applicationControlReleaseMassStorage();
    Singleton<QuorvelApp>::instance().powerSavings()->restart();
    return ScpModel::SCP_OK;
}

// Follows restartHandler step by step, including SCP_OK without action for non-empty parameters;
// only the last call differs.
ScpModel::ScpErrorCode ApplicationControlScpHandler::rebootHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(reply)
    if (!parameters.isEmpty())
        return ScpModel::SCP_OK;
    QLOG(Log::System | Log::Scp) << "ApplicationControlScpHandler::rebootHandler - reboot asked on a serial port";
    applicationControlReleaseMassStorage();
    Singleton<QuorvelApp>::instance().powerSavings()->reboot();
    return ScpModel::SCP_OK;
}
