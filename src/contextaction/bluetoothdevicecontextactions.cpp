#include "contextaction/bluetoothdevicecontextactions.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "hardware/ibluetoothmanager.h"
#include "layoutstrategy/bluetoothdiagnosticscreenlayoutstrategy.h"
#include "layoutstrategy/bluetoothsetupscreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

namespace {
ActionObject* bluetoothDeviceAction(AbstractContextAction* owner, const char* text, const char* comment)
{
    auto* action = new ActionObject(QCoreApplication::translate("Settings_Connections", text, comment), nullptr);
    action->setColorHighlight(ActionObject::NoColorHighlight);
    // The command owns its action object, as every command does.
    action->setParent(owner);
    return action;
}

void recordBluetoothTelemetry(const QString& address, const QString& action)
{
    if (!Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.addData(QStringLiteral("mac"), address);
    telemetry.record(QStringLiteral("bluetooth"), action);
}

// A record that carries only the address, for the operations that need no more.
IBluetoothManager::Device addressOnly(const QString& address)
{
    IBluetoothManager::Device device;
    device.macAddress = address;
    return device;
}
} // namespace

BluetoothConnectContextAction::BluetoothConnectContextAction(IBluetoothManager* manager, const QString& address)
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_manager(manager)
    , m_address(address)
{
    QV_ASSERT(m_manager && "m_manager");
    if (!m_manager)
        return;
    const IBluetoothManager::Device device = m_manager->getDevice(m_address);
    if (device.connectedViaBle || !device.inRange)
        return;
    if (device.connected) {
        m_action = bluetoothDeviceAction(this, QT_TRANSLATE_NOOP("Settings_Connections", "Disconnect"), "menu list");
        connect(m_action, &QAction::triggered, this, &BluetoothConnectContextAction::eh_disconnectActionTriggered);
    } else if (m_manager->connectedDevices().size() <= 1) {
        m_action = bluetoothDeviceAction(this, QT_TRANSLATE_NOOP("Settings_Connections", "Connect"), "menu list");
        connect(m_action, &QAction::triggered, this, &BluetoothConnectContextAction::eh_connectActionTriggered);
    }
}

void BluetoothConnectContextAction::eh_connectActionTriggered()
{
    if (!m_action || !m_manager)
        return;
    recordBluetoothTelemetry(m_address, QStringLiteral("manual bluetooth connection triggered"));
    IBluetoothManager::Device device = m_manager->getDevice(m_address);
    m_manager->connectToDevice(device);
}

void BluetoothConnectContextAction::eh_disconnectActionTriggered()
{
    if (!m_action || !m_manager)
        return;
    recordBluetoothTelemetry(m_address, QStringLiteral("manual bluetooth disconnect triggered"));
    IBluetoothManager::Device device = addressOnly(m_address);
    m_manager->disconnectDevice(device);
}

BluetoothUnPairDeviceContextAction::BluetoothUnPairDeviceContextAction(IBluetoothManager* manager,
                                                                       const QString& address)
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_manager(manager)
    , m_address(address)
{
    if (!m_manager)
        return;
    const IBluetoothManager::Device device = m_manager->getDevice(m_address);
    if (device.paired && !device.connected && !device.autoConnect) {
        m_action = bluetoothDeviceAction(this, QT_TRANSLATE_NOOP("Settings_Connections", "Forget"), "label");
        connect(m_action, &QAction::triggered, this, &BluetoothUnPairDeviceContextAction::eh_actionTriggered);
    }
}

void BluetoothUnPairDeviceContextAction::eh_actionTriggered()
{
    if (!m_manager)
        return;
    IBluetoothManager::Device device = addressOnly(m_address);
    m_manager->unpairDevice(device);
}

BluetoothDisableAutoConnectContextAction::BluetoothDisableAutoConnectContextAction(IBluetoothManager* manager,
                                                                                   const QString& address)
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_manager(manager)
    , m_address(address)
{
    QV_ASSERT(m_manager && "m_manager");
    if (!m_manager)
        return;
    const IBluetoothManager::Device device = m_manager->getDevice(m_address);
    if (device.autoConnect && !device.connected) {
        m_action = bluetoothDeviceAction(this, QT_TRANSLATE_NOOP("Settings_Connections", "Forget device"), "menu list");
        connect(m_action, &QAction::triggered, this,
                &BluetoothDisableAutoConnectContextAction::eh_disableAutoConnectActionTriggered);
    }
}

void BluetoothDisableAutoConnectContextAction::eh_disableAutoConnectActionTriggered()
{
    if (!m_action || !m_manager)
        return;
    IBluetoothManager::Device device = m_manager->getDevice(m_address);
    m_manager->disableAutoConnect(device);
}

BluetoothConfigurationContextAction::BluetoothConfigurationContextAction(const QString& label)
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_label(label)
    , m_action(bluetoothDeviceAction(this, QT_TRANSLATE_NOOP("Settings_Connections", "Configuration..."), "menu list"))
{
    connect(m_action, &QAction::triggered, this, &BluetoothConfigurationContextAction::eh_actionTriggered);
}

void BluetoothConfigurationContextAction::eh_actionTriggered()
{
    MainWindow* window = contextActionMainWindow();
    QV_ASSERT(window && "MainWindow");
    if (!window)
        return;
    auto* screen = new BluetoothSetupScreenLayoutStrategy(window, nullptr);
    screen->setDeviceLabel(m_label);
    window->pushNewLayoutStrategy(screen);
}

BluetoothDiagnosticContextAction::BluetoothDiagnosticContextAction(const QString& address)
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_address(address)
    , m_action(bluetoothDeviceAction(this, QT_TRANSLATE_NOOP("Settings_Connections", "Diagnostics..."), "label"))
{
    connect(m_action, &QAction::triggered, this, &BluetoothDiagnosticContextAction::eh_actionTriggered);
}

void BluetoothDiagnosticContextAction::eh_actionTriggered()
{
    MainWindow* window = contextActionMainWindow();
    QV_ASSERT(window && "MainWindow");
    if (!window)
        return;
    window->pushNewLayoutStrategy(new BluetoothDiagnosticScreenLayoutStrategy(m_address, window, nullptr));
}
