/*
 * Registers two commands that act on the application's Bluetooth manager, one to switch it and one
 * to read its address. Both check their parameter first and then fetch the manager through a
 * shared helper, which logs and gives null when there is none; the handler turns that null into
 * SCP_NOT_POSSIBLE.
 */
#include "productiontesting/productiontestingbluetoothscphandler.h"
#include "productiontesting/productionreplytext.h"

#include "hardware/bluetoothmanager.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"

namespace {

const bool kProductionBtEnableRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVBTEN"), &ProductionTestingBlueToothScpHandler::enableBTHandler, ScpModel::WiredTransports);
const bool kProductionBtMacRegistered = ScpModel::addScpCommand(
    QStringLiteral("KVBTMAC"), &ProductionTestingBlueToothScpHandler::BTMacAddrHandler, ScpModel::WiredTransports);

// Asks exists() before instance(), so a command arriving without the application object gets null
// here. The caller's name goes into the log line because both handlers share it.
BluetoothManager* productionBluetoothManager(const char* caller)
{
    BluetoothManager* manager = Singleton<QuorvelApp>::exists()
                                    ? Singleton<QuorvelApp>::instance().bluetoothManager()
                                    : nullptr;
    if (!manager)
        QLOG(Log::Error | Log::Hw) << caller << "- no Bluetooth manager";
    return manager;
}

} // namespace

ScpModel::ScpErrorCode ProductionTestingBlueToothScpHandler::enableBTHandler(const QString& parameters, QString& reply)
{
    Q_UNUSED(reply)
    const ScpModel::ScpErrorCode missing = ScpModel::expectingParameter(parameters);
    if (missing != ScpModel::SCP_OK)
        return missing;
    bool ok = false;
    const int on = parameters.toInt(&ok, 10);
    // Text such as "on" and a number such as 2 get the same answer, before the manager is touched.
    if (!ok || (on != 0 && on != 1))
        return ScpModel::SCP_OUT_OF_RANGE;
    BluetoothManager* manager = productionBluetoothManager("ProductionTestingBlueToothScpHandler::enableBTHandler");
    if (!manager)
        return ScpModel::SCP_NOT_POSSIBLE;
    manager->setBluetoothEnabledByUser(on == 1);
    // Saved after the switch, so the stored settings include the new choice. instance() needs no
    // new check: a manager that is not null came from an existing application object.
    Singleton<QuorvelApp>::instance().saveCurrentSettings();
    return ScpModel::SCP_OK;
}

ScpModel::ScpErrorCode ProductionTestingBlueToothScpHandler::BTMacAddrHandler(const QString& parameters,
                                                                              QString& reply)
{
    const ScpModel::ScpErrorCode extra = ScpModel::expectingNoParameter(parameters);
    if (extra != ScpModel::SCP_OK)
        return extra;
    BluetoothManager* manager = productionBluetoothManager("ProductionTestingBlueToothScpHandler::BTMacAddrHandler");
    // Any status other than BT_ON refuses the query, so "KVBTEN" with 1 may have to come first.
    if (!manager || manager->currentStatus() != IBluetoothManager::BT_ON)
        return ScpModel::SCP_NOT_POSSIBLE;
    reply = productionReplyText(manager->localMACAddress());
    return ScpModel::SCP_OK;
}
