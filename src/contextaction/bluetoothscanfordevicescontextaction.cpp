/*
 * Offers one key that asks the Bluetooth manager to start a scan. The key's enabled state is
 * pulled from the manager, not pushed by it: a repeating timer and each request for the action
 * both recompute it.
 */
#include "contextaction/bluetoothscanfordevicescontextaction.h"

#include "contextaction/actionobject.h"
#include "hardware/ibluetoothmanager.h"
#include "logging/debuglogger.h"

#include <QCoreApplication>

BluetoothScanForDevicesContextAction::BluetoothScanForDevicesContextAction(IBluetoothManager* manager)
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_manager(manager)
    , m_action(new ActionObject(QCoreApplication::translate("Settings_Connections", "Bluetooth Search"), this))
{
    QV_ASSERT(m_manager && "m_manager");
    connect(m_action, &QAction::triggered, this, &BluetoothScanForDevicesContextAction::eh_triggered);
    connect(&m_timer, &QTimer::timeout, this, &BluetoothScanForDevicesContextAction::eh_updateButtonState);
    m_timer.start(kBluetoothScanButtonStateIntervalMs);
    setMomentary(true);
}

ActionObject* BluetoothScanForDevicesContextAction::actionImpl() const
{
    // Refreshes first, so a menu opened between two timer ticks does not start with a state up to
    // 500 ms old.
    eh_updateButtonState();
    return m_action;
}

void BluetoothScanForDevicesContextAction::eh_updateButtonState() const
{
    m_action->setEnabled(m_manager && m_manager->bluetoothEnabled() && !m_manager->scanInProgress());
}

void BluetoothScanForDevicesContextAction::eh_triggered()
{
    if (m_manager)
        m_manager->initiateScan();
}
