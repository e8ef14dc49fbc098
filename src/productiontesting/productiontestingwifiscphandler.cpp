/*
 * Registers two commands that act on the application's Wi-Fi manager, one to set its mode and one
 * to read its hardware address. Parameters are checked first, then a shared helper fetches the
 * manager; a null from it ends the command with SCP_NOT_POSSIBLE.
 */
#include "productiontesting/productiontestingwifiscphandler.h"
#include "productiontesting/productionreplytext.h"

#include "hardware/iwifimanager.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"

namespace {

const bool kProductionWifiEnableRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVWIFIEN"), &ProductionTestingWifiScpHandler::enableWifiHandler, ScpModel::WiredTransports);
const bool kProductionWifiMacRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVWIFIMAC"), &ProductionTestingWifiScpHandler::wifiMacAddrHandler, ScpModel::WiredTransports);

// How the Wi-Fi manager's log names this caller.
const QString kProductionWifiCallerFile = QStringLiteral("productiontestingwifiscphandler.cpp");

// Looks for the application object before using it, and logs under the calling handler's name when
// there is no manager to return.
IWiFiManager* productionWifiManager(const char* caller)
{
    IWiFiManager* manager = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().wifiManager() : nullptr;
    if (!manager)
        QLOG(Log::Error | Log::Hw) << caller << "- no Wi-Fi manager";
    return manager;
}

} // namespace

ScpModel::ScpErrorCode ProductionTestingWifiScpHandler::enableWifiHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(reply)
    const ScpModel::ScpErrorCode missing = ScpModel::expectingParameter(parameters);
    if (missing != ScpModel::SCP_OK)
        return missing;
    bool ok = false;
    const int on = parameters.toInt(&ok, 10);
    // The flag ok tells a real 0 from text that failed to parse, which toInt also returns as 0;
    // without it "off" would switch the radio off.
    if (!ok || (on != 0 && on != 1))
        return ScpModel::SCP_OUT_OF_RANGE;
    IWiFiManager* manager = productionWifiManager("ProductionTestingWifiScpHandler::enableWifiHandler");
    if (!manager)
        return ScpModel::SCP_NOT_POSSIBLE;
    // The result of the mode change is not looked at here: SCP_OK means that the request was
    // handed to the manager. The last two arguments name this caller.
    manager->setWiFiMode(on == 1 ? IWiFiManager::WIFI_ACCESS_POINT : IWiFiManager::WIFI_OFF,
                         kProductionWifiCallerFile, QStringLiteral("enableWifiHandler"));
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode ProductionTestingWifiScpHandler::wifiMacAddrHandler(const QString& parameters, QString& reply)
{
    const ScpModel::ScpErrorCode extra = ScpModel::expectingNoParameter(parameters);
    if (extra != ScpModel::SCP_OK)
        return extra;
    IWiFiManager* manager = productionWifiManager("ProductionTestingWifiScpHandler::wifiMacAddrHandler");
    if (!manager)
        return ScpModel::SCP_NOT_POSSIBLE;
    // No mode is checked before the address is asked for, so the query does not depend on an
    // earlier "KVWIFIEN".
    reply = productionReplyText(manager->getMacAddress());
    return ScpModel::SCP_OK;
}
