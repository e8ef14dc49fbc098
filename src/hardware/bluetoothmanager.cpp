#include "hardware/bluetoothmanager.h"

#include "hardware/activeobject.h"
#include "hardware/bluetoothautoconnect.h"
#include "hardware/bluetoothcoddecoder.h"
#include "hardware/bluetoothdiscoveryagent.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "misc/backgroundprocess.h"
#include "misc/firstscreenhold.h"
#include "misc/shellscript.h"
#include "platform/bluetoothtools.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"
#include "serialport/iserialportmanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QDBusConnection>
#include <QRegularExpression>

const QString BluetoothManager::kBluetoothStartupScriptName = QStringLiteral("/mnt/nand/bluetooth/bt.sh");
const QString BluetoothManager::kSwitchOnBluetoothCmd = QStringLiteral("/mnt/nand/bluetooth/bt.sh on");
const QString BluetoothManager::kSwitchOffBluetoothCmd = QStringLiteral("/mnt/nand/bluetooth/bt.sh off");
const QString BluetoothManager::kCheckStatusCmd = QStringLiteral("hciconfig hci0");
const QString BluetoothManager::ksetClassOfDeviceCmd = QStringLiteral("hciconfig hci0 class 0x120114");
const QString BluetoothManager::kGetActiveConnectionsCmd = QStringLiteral("hcitool con");
const QString BluetoothManager::kDisplayLinkQualityCmd =
    QStringLiteral("hcitool lq \"$1\"; hcitool rssi \"$1\"; hcitool tpl \"$1\"; hcitool tpl \"$1\";");
const QString BluetoothManager::kUnpairCmd = QStringLiteral("bluetoothctl <<EOF\nremove $1\nexit\nEOF");
const QString BluetoothManager::kBrokenMarkerFile = QStringLiteral("/tmp/bt_broken");
const QString BluetoothManager::kNotInDiscoveredDevices = QStringLiteral("NOT in discovered Devices");
const QString BluetoothManager::kRootNode = QStringLiteral("BluetoothManager");

namespace {
const QString kBtOnOffElement = QStringLiteral("bluetoothOnOffSetting");
const QString kBtAutoConnectElement = QStringLiteral("autoConnectableDevices");
// Written only when the PIN setting differs from its default.
const QString kBtPairingPinsElement = QStringLiteral("pairingPins");
// The indicator's own pairing PIN as the settings page names it.
const QString kBtIndicatorPinElement = QStringLiteral("indicatorPin");
const QString kBtAddressPattern = QStringLiteral("(\\s+)(([0-9A-Fa-f]{2}:){5}([0-9A-Fa-f]{2}))");

QString btBit(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Text to boolean as the settings documents read it.
bool btTextToBool(const QString& text)
{
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}
} // namespace

BluetoothManager::BluetoothManager(ISerialPortManager* serialPortManager, QObject* parent)
    : IBluetoothManager(parent)
    , m_serialPortManager(serialPortManager)
{
    qRegisterMetaType<IBluetoothManager::Device>("IBluetoothManager::Device");
    qRegisterMetaType<IBluetoothManager::Status>("BluetoothManager::Status");
    QV_ASSERT(m_serialPortManager);

    m_switchProcess = new BackgroundProcess(this, false);
    m_switchProcess->setProcessEnvironment(BoardShell::environment());
    connect(m_switchProcess, &BackgroundProcess::finished, this,
            &BluetoothManager::eh_switchOnOffProcessFinished);
    connect(m_switchProcess, &BackgroundProcess::errorOccurred, this, &BluetoothManager::eh_switchOnOffProcessError);

    m_startupProcess = new BackgroundProcess(this);
    m_startupProcess->setProcessEnvironment(BoardShell::environment());
    connect(m_startupProcess, &BackgroundProcess::finished, this,
            &BluetoothManager::eh_startupProcessFinished);
    connect(m_startupProcess, &BackgroundProcess::errorOccurred, this, &BluetoothManager::eh_startupProcessError);
    // At the program's start the script waits until the first screen is
    // shown; until it has run the controller counts as starting up.
    FirstScreenHold::whenShown(this, [this] {
        m_startupProcess->start(BoardPaths::path(kBluetoothStartupScriptName), QStringList());
        FirstScreenHold::occupiedBy(m_startupProcess);
        // The exit does not wait for the controller's bring-up (the next
        // start runs it again), nor does its end start the status check.
        FirstScreenHold::atExit(this, [this] {
            if (m_startupProcess->state() == QProcess::NotRunning)
                return;
            m_startupProcess->disconnect(this);
            m_startupProcess->kill();
        });
    });

    m_discoveryAgent = new BluetoothDiscoveryAgent(this);
    connect(m_discoveryAgent, &BluetoothDiscoveryAgent::deviceDiscovered, this, &IBluetoothManager::deviceDiscovered);
    connect(m_discoveryAgent, &BluetoothDiscoveryAgent::deviceUpdated, this, &IBluetoothManager::deviceUpdated);
    connect(m_discoveryAgent, &BluetoothDiscoveryAgent::cancelled, this, &IBluetoothManager::scanFinished);
    connect(m_discoveryAgent, &BluetoothDiscoveryAgent::finished, this, &IBluetoothManager::scanFinished);

    if (m_serialPortManager)
        m_outgoingPorts = m_serialPortManager->getBluetoothPortList(BluetoothPort::AwaitWake);
    m_autoConnect = new BluetoothAutoConnect(this, this, m_outgoingPorts);
    connect(m_discoveryAgent, &BluetoothDiscoveryAgent::deviceDiscovered, m_autoConnect,
            &BluetoothAutoConnect::eh_deviceUpdated);
    connect(m_discoveryAgent, &BluetoothDiscoveryAgent::deviceUpdated, m_autoConnect,
            &BluetoothAutoConnect::eh_deviceUpdated);
    connect(m_autoConnect, &BluetoothAutoConnect::autoConnectableDeviceUpdated, m_discoveryAgent,
            &BluetoothDiscoveryAgent::eh_deviceAutoConnectUpdated);
    connect(m_autoConnect, &BluetoothAutoConnect::autoConnectStatusUpdated, this, &IBluetoothManager::btStatusChanged);

    m_signalQualityTimer = new QTimer(this);
    m_signalQualityTimer->setInterval(kSignalQualityIntervalMs);
    connect(m_signalQualityTimer, &QTimer::timeout, this, &BluetoothManager::eh_signalQualityTimerTimeout);

    QLOG(Log::Debug | Log::Bt) << "BluetoothManager - system bus connected:" << BluetoothTools::systemBus().isConnected();

    if (!m_serialPortManager
        || !connect(m_serialPortManager, &ISerialPortManager::connected, this, &BluetoothManager::eh_deviceConnected))
        QLOG(Log::System | Log::Bt) << "BluetoothManager" << "Failed to connect Signal & Slot";
}

BluetoothManager::~BluetoothManager()
{
    // The scripts' ends no longer reach a manager that is going away.
    m_startupProcess->disconnect(this);
    m_switchProcess->disconnect(this);
    if (m_toolProcess)
        m_toolProcess->disconnect(this);
}

// ---- status ----

QString BluetoothManager::statusToString(Status status)
{
    switch (status) {
    case BT_STARTING_UP: return QStringLiteral("BT_STARTING_UP");
    case BT_START_UP_ERROR: return QStringLiteral("BT_START_UP_ERROR");
    case BT_ON: return QStringLiteral("BT_ON");
    case BT_WAITING_ON: return QStringLiteral("BT_WAITING_ON");
    case BT_WAITING_ON_ERROR: return QStringLiteral("BT_WAITING_ON_ERROR");
    case BT_OFF: return QStringLiteral("BT_OFF");
    case BT_WAITING_OFF: return QStringLiteral("BT_WAITING_OFF");
    case BT_WAITING_OFF_ERROR: return QStringLiteral("BT_WAITING_OFF_ERROR");
    }
    return QStringLiteral("Unknown[%1]").arg(int(status));
}

IBluetoothManager::Status BluetoothManager::currentStatus() const
{
    return m_status;
}

bool BluetoothManager::bluetoothEnabled() const
{
    return m_requested;
}

bool BluetoothManager::bluetoothEnabledShadow() const
{
    return m_shadow;
}

QString BluetoothManager::localMACAddress() const
{
    return m_localAddress;
}

void BluetoothManager::runTool(const QString& program, const QStringList& arguments, int timeoutMs,
                               std::function<void(const QString&, bool killed)> done)
{
    if (m_toolProcess) {
        // Not expected: the status machine runs one tool at a time.
        QLOG(Log::Warning | Log::Bt) << "BluetoothManager::runTool - still running, dropped:"
                                     << m_toolProcess->program() << m_toolProcess->arguments();
        m_toolProcess->disconnect(this);
        m_toolProcess->kill();
        connect(m_toolProcess, &BackgroundProcess::finished, m_toolProcess,
                &QObject::deleteLater);
        m_toolProcess = nullptr;
    }
    m_toolProcess = ShellScript::startChild(this, program, arguments, timeoutMs, QProcess::SeparateChannels,
                                            [this, done](BackgroundProcess* process) {
                                                if (m_toolProcess != process)
                                                    return;
                                                m_toolProcess = nullptr;
                                                const bool killed = process->error() != QProcess::FailedToStart
                                                    && process->exitStatus() == QProcess::CrashExit;
                                                done(QString::fromLatin1(process->readAllStandardOutput()), killed);
                                            });
}

bool BluetoothManager::parseStatus(const QString& text, QString* address, bool* failed)
{
    const bool up = text.contains(QLatin1String("UP RUNNING"));
    const bool down = text.contains(QLatin1String("DOWN"));
    if (failed)
        *failed = !up && !down;
    if (address) {
        static const QRegularExpression kLocalAddress(
            QStringLiteral("(BD\\s+Address:\\s+)(([0-9A-Fa-f]{2}:){5}([0-9A-Fa-f]{2}))"));
        const QRegularExpressionMatch match = kLocalAddress.match(text);
        *address = match.hasMatch() ? match.captured(2) : QString();
    }
    return up;
}

void BluetoothManager::checkStatus(std::function<void(bool up, bool failed)> then, int timeoutMs)
{
    const int timeout = timeoutMs > 0 ? timeoutMs : m_statusCheckTimeoutMs;
    runTool(BoardShell::program(QStringLiteral("hciconfig")), {QStringLiteral("hci0")}, timeout,
            [this, then, timeout](const QString& text, bool killed) {
                // No report is no word on the controller: on a busy board
                // the tool (or the services it asks) can take longer.
                if (killed) {
                    const int longer = qMin(timeout * 2, qMax(timeout, int(kStatusCheckLongestMs)));
                    QLOG(Log::Warning | Log::Bt) << "BluetoothManager::checkStatus - no report in" << timeout
                                                 << "ms, asked again for up to" << longer << "ms";
                    checkStatus(then, longer);
                    return;
                }
                bool failed = false;
                const bool up = parseStatus(text, &m_localAddress, &failed);
                then(up, failed);
            });
}

void BluetoothManager::changeStatus(Status status)
{
    if (status == m_status)
        return;
    QLOG(Log::System) << "BluetoothManager::changeStatus():" << statusToString(m_status) << "==>"
                      << statusToString(status);
    m_status = status;
    emit statusChanged();
}

void BluetoothManager::setClassOfDevice(std::function<void()> then)
{
    QLOG(Log::Debug | Log::Bt) << "BluetoothManager::setClassOfDevice -" << ksetClassOfDeviceCmd;
    // What the command prints does not matter; it is waited for so that the
    // class is set before the controller counts as on.
    runTool(QString::fromLatin1(ShellScript::kShell), ShellScript::shellArguments(ksetClassOfDeviceCmd, {}),
            m_shellTimeoutMs, [then](const QString&, bool) { then(); });
}

// The status check and the class of device run without holding the event
// loop: at start-up this ends while serial commands are already answered.
void BluetoothManager::eh_startupProcessFinished()
{
    checkStatus([this](bool up, bool failed) {
        if (failed) {
            changeStatus(BT_START_UP_ERROR);
            return;
        }
        if (up != m_requested) {
            runSwitchOnOffCommand(m_requested);
            return;
        }
        if (!up) {
            changeStatus(BT_OFF);
            return;
        }
        setClassOfDevice([this] {
            changeStatus(BT_ON);
            _changeBluetoothState();
        });
    });
}

void BluetoothManager::eh_startupProcessError(QProcess::ProcessError error)
{
    QLOG(Log::Error | Log::Bt) << "BluetoothManager::eh_startupProcessError " << "QProcess::ProcessError = "
                               << int(error);
    changeStatus(BT_START_UP_ERROR);
}

void BluetoothManager::runSwitchOnOffCommand(bool on)
{
    emit preStatusChange(on ? BT_WAITING_ON : BT_WAITING_OFF);
    QLOG(Log::System) << "runSwitchOnOffCommand" << " Running cmd: "
                      << (on ? kSwitchOnBluetoothCmd : kSwitchOffBluetoothCmd);
    m_switchProcess->start(BoardPaths::path(kBluetoothStartupScriptName),
                           {on ? QStringLiteral("on") : QStringLiteral("off")});
    changeStatus(on ? BT_WAITING_ON : BT_WAITING_OFF);
}

void BluetoothManager::eh_switchOnOffProcessFinished()
{
    checkStatus([this](bool up, bool failed) {
        if (failed) {
            changeStatus(m_status == BT_WAITING_ON ? BT_WAITING_ON_ERROR : BT_WAITING_OFF_ERROR);
            return;
        }
        if (up)
            setClassOfDevice([this] { onEntryOnOffState(true); });
        else
            onEntryOnOffState(false);
    });
}

void BluetoothManager::eh_switchOnOffProcessError(QProcess::ProcessError error)
{
    QLOG(Log::Error | Log::Bt) << "BluetoothManager::eh_switchOnOffProcessError " << "m_status = " << int(m_status)
                               << "QProcess::ProcessError = " << int(error);
    changeStatus(m_status == BT_WAITING_ON ? BT_WAITING_ON_ERROR : BT_WAITING_OFF_ERROR);
}

void BluetoothManager::onEntryOnOffState(bool on)
{
    changeStatus(on ? BT_ON : BT_OFF);
    _changeBluetoothState();
}

void BluetoothManager::_changeBluetoothState()
{
    if (m_status == BT_OFF && m_requested)
        runSwitchOnOffCommand(true);
    else if (m_status == BT_ON && !m_requested)
        runSwitchOnOffCommand(false);
}

void BluetoothManager::_logState(const char* operation, bool on) const
{
    QLOG(Log::System) << operation
                      << QStringLiteral("Now BT is %1, Shadow is %2").arg(btBit(m_requested), btBit(m_shadow)) << on;
}

void BluetoothManager::setBluetoothEnabled(bool on)
{
    if (on != m_requested) {
        m_requested = on;
        _changeBluetoothState();
    }
    _logState("setBluetoothEnabled", on);
}

void BluetoothManager::setBluetoothEnabledByUser(bool on)
{
    if (on != m_requested) {
        m_requested = on;
        _changeBluetoothState();
    }
    // The latch only keeps a Wi-Fi screen's forced "off" out of the shadow; a
    // choice of the user's own always becomes the state to bring back.
    m_shadow = m_requested;
    _logState("setBluetoothEnabledByUser", on);
}

void BluetoothManager::setBluetoothEnabledShadow(bool on)
{
    if (m_shadowLatchArmed) {
        m_shadow = on;
        m_shadowLatchArmed = false;
    }
    _logState("setBluetoothEnabledShadow", on);
}

void BluetoothManager::eh_wifiTurnedOff()
{
    QLOG(Log::System) << QStringLiteral("start of %1 : Now BT is %2, Shadow is %3")
                             .arg(QStringLiteral("eh_wifiTurnedOff"), btBit(m_requested), btBit(m_shadow));
    m_shadowLatchArmed = true;
    setBluetoothEnabled(m_shadow);
    m_shadow = m_requested;
    QLOG(Log::System) << QStringLiteral("end of %1 : Now BT is %2, Shadow is %3")
                             .arg(QStringLiteral("eh_wifiTurnedOff"), btBit(m_requested), btBit(m_shadow));
}

// Read in the program, not through "dmesg | grep": at exit a shell and two
// tools would take the processor from the rest of the exit for longer than
// the program takes for all of it.
void BluetoothManager::checkIfBluetoothIsBroken()
{
    QLOG(Log::Debug | Log::Bt) << "BluetoothManager::checkIfBluetoothIsBroken";
    bool ok = false;
    const QByteArray log = BluetoothTools::kernelLog(&ok);
    if (!ok || !log.contains("Bluetooth: hci0 command tx timeout"))
        return;
    QFile marker(BoardPaths::path(kBrokenMarkerFile));
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Append))
        QLOG(Log::Error | Log::Bt) << "BluetoothManager::checkIfBluetoothIsBroken - no marker:" << marker.errorString();
}

// ---- device lists ----

QList<IBluetoothManager::Device> BluetoothManager::discoveredDevices()
{
    return m_discoveryAgent->discoveredDevices();
}

QList<IBluetoothManager::Device> BluetoothManager::pairedDevices()
{
    QList<Device> devices;
    for (const Device& device : m_discoveryAgent->discoveredDevices()) {
        if (device.paired)
            devices << device;
    }
    return devices;
}

QList<IBluetoothManager::Device> BluetoothManager::connectedDevices()
{
    updateDeviceStatus();
    QList<Device> devices;
    for (const Device& device : m_discoveryAgent->discoveredDevices()) {
        if (device.connected)
            devices << device;
    }
    return devices;
}

void BluetoothManager::updateDeviceStatus()
{
    if (!bluetoothEnabled())
        return;
    const QList<Device> devices = discoveredDevices();
    for (Device device : devices)
        m_discoveryAgent->update(device);
}

IBluetoothManager::Device BluetoothManager::getDevice(const QString& macAddress)
{
    Device found;
    for (const Device& device : discoveredDevices()) {
        if (device.macAddress.compare(macAddress, Qt::CaseInsensitive) == 0)
            found = device;
    }
    return found;
}

QString BluetoothManager::getDeviceName(const QString& macAddress)
{
    QString name;
    for (const Device& device : discoveredDevices()) {
        if (device.macAddress.compare(macAddress, Qt::CaseInsensitive) == 0)
            name = device.name;
    }
    return name;
}

void BluetoothManager::_populateDeviceFromMacAddress(IBluetoothManager::Device& device)
{
    for (const Device& listed : discoveredDevices()) {
        if (listed.macAddress == device.macAddress) {
            device = listed;
            return;
        }
    }
}

// ---- scanning ----

void BluetoothManager::_forceAutoConnectDevicesVisible()
{
    for (Device device : m_autoConnect->getBluetoothAutoConnectableDevices()) {
        device.autoConnect = true;
        m_discoveryAgent->eh_deviceAutoConnectUpdated(device);
    }
}

void BluetoothManager::initiateScan()
{
    if (!m_requested)
        return;
    _forceAutoConnectDevicesVisible();
    m_discoveryAgent->resetToPairedOrConnectedOnly();
    m_discoveryAgent->setAllDeviceAreNotAvaiable();
    emit scanInitiated();
    m_discoveryAgent->discover(m_autoConnect->isBusyConnecting());
}

void BluetoothManager::abortScan()
{
    if (m_requested)
        m_discoveryAgent->abortDiscovery();
}

bool BluetoothManager::scanInProgress()
{
    return m_discoveryAgent->isRunning();
}

// ---- connections ----

void BluetoothManager::connectToDevice(IBluetoothManager::Device& device)
{
    _populateDeviceFromMacAddress(device);
    m_autoConnect->connectToDevice(device);
}

void BluetoothManager::disconnectDevice(IBluetoothManager::Device& device)
{
    _populateDeviceFromMacAddress(device);
    m_autoConnect->disconnectDevice(device);
}

void BluetoothManager::disableAutoConnect(IBluetoothManager::Device& device)
{
    QLOG(Log::System) << "disableAutoConnect" << "Remove from auto-connect list:" << device.name;
    m_autoConnect->disconnectDevice(device);
}

void BluetoothManager::unpairDevice(IBluetoothManager::Device& device)
{
    _populateDeviceFromMacAddress(device);
    ShellScript::output(kUnpairCmd, {device.macAddress}, m_shellTimeoutMs);
    m_discoveryAgent->update(device);
}

void BluetoothManager::pairDevice(IBluetoothManager::Device&)
{
}

bool BluetoothManager::pairingInProgress()
{
    return m_pairing;
}

bool BluetoothManager::connectInProgress()
{
    return m_autoConnect->isBusyConnecting();
}

bool BluetoothManager::connectInProgress(const QString& macAddress)
{
    return m_autoConnect->isBusyConnecting(macAddress);
}

int BluetoothManager::secondsLeftForAutoconnect()
{
    return m_autoConnect->secondsLeftAutoconnecting();
}

void BluetoothManager::restartAutoConnect()
{
    m_autoConnect->eh_startAutoConnect();
}

QStringList BluetoothManager::_getAvaibleRfCommPort(BluetoothPort::Direction direction)
{
    return m_serialPortManager->getAvailabelBlueToothPort(direction);
}

QStringList BluetoothManager::getActiveMACAddress()
{
    static const QRegularExpression kActiveAddress(kBtAddressPattern);
    QStringList addresses;
    const QString output = ActiveObject::executeShellScript(kGetActiveConnectionsCmd, m_shellTimeoutMs);
    QRegularExpressionMatchIterator it = kActiveAddress.globalMatch(output);
    while (it.hasNext())
        addresses << it.next().captured(2);
    return addresses;
}

void BluetoothManager::eh_deviceConnected(const QString& rfCommPath)
{
    if (!bluetoothEnabled())
        return;
    m_discoveryAgent->eh_newDeviceConnected(rfCommPath);
    updateDeviceStatus();
    QString name = kNotInDiscoveredDevices;
    for (const Device& device : discoveredDevices()) {
        if (device.rfCommPath != rfCommPath)
            continue;
        name = device.name;
        if (Singleton<TelemetryLogger>::exists()) {
            TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
            telemetry.addData(QStringLiteral("mac"), device.macAddress);
            telemetry.addData(QStringLiteral("name"), device.name);
            telemetry.record(QStringLiteral("bluetooth"), QStringLiteral("bluetooth device connected"));
        }
        break;
    }
    QLOG(Log::System | Log::Bt) << "void BluetoothManager::eh_deviceConnected(const QString&)" << "connected:"
                                << rfCommPath << name;
    m_serialPortManager->configurePort(rfCommPath, name);
}

// ---- link quality ----

QString BluetoothManager::buildSignalQualityCmd(const QString& macAddress)
{
    return QStringLiteral("hcitool lq %1; hcitool rssi %1; hcitool tpl %1; hcitool tpl %1;").arg(macAddress);
}

void BluetoothManager::setSignalQualityTimer(bool on, const QString& macAddress)
{
    m_signalQualityAddress = macAddress;
    m_signalQualityText.clear();
    if (on)
        m_signalQualityTimer->start();
    else
        m_signalQualityTimer->stop();
}

QString BluetoothManager::getSignalQualityResult()
{
    return m_signalQualityText;
}

void BluetoothManager::eh_signalQualityTimerTimeout()
{
    QString text;
    if (m_status == BT_ON) {
        const QList<Device> connected = connectedDevices();
        if (connected.isEmpty() || m_signalQualityAddress.isEmpty()) {
            text = QCoreApplication::translate("Settings_Connections", "Not connected", "label");
        } else {
            const Device device = getDevice(m_signalQualityAddress);
            if (!device.rfCommPath.isEmpty()) {
                const QString direction = m_outgoingPorts.contains(device.rfCommPath)
                    ? QCoreApplication::translate("Settings_Connections", "Outgoing port", "label")
                    : QCoreApplication::translate("Settings_Connections", "Incoming port", "label");
                text += QStringLiteral("%1: %2\n").arg(direction, QString(device.rfCommPath).remove(QStringLiteral("/dev/")));
            }
            // The address goes to the tools as a parameter, never as shell text.
            text += ShellScript::output(kDisplayLinkQualityCmd, {m_signalQualityAddress}, m_shellTimeoutMs);
            if (device.classOfDevice != 0) {
                const BluetoothCODDecoder decoder(static_cast<int>(device.classOfDevice));
                text += QStringLiteral("Class of device: 0x%1\n%2\n%3\n%4\n")
                            .arg(QString::number(decoder.classOfDevice(), 16).toUpper(),
                                 decoder.majorServiceClass().join(QLatin1Char(',')), decoder.majorDeviceClass(),
                                 decoder.minorDeviceClass().join(QLatin1Char(',')));
            }
        }
    }
    if (text != m_signalQualityText) {
        m_signalQualityText = text;
        emit signalQualityChanged(text);
    }
}

// ---- settings element ----

QString BluetoothManager::rootNode() const
{
    return kRootNode;
}

QMap<QString, QVariant> BluetoothManager::_devicesToAvmap(const QList<IBluetoothManager::Device>& devices) const
{
    QMap<QString, QVariant> map;
    for (const Device& device : devices)
        map.insert(device.macAddress, device.name);
    return map;
}

QList<IBluetoothManager::Device> BluetoothManager::_avmapToDevices(const QMap<QString, QVariant>& map) const
{
    QList<Device> devices;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // A stored address reaches the BlueZ tools: only a real one is taken.
        if (!isValidAddress(it.key())) {
            QLOG(Log::Warning | Log::Bt) << "BluetoothManager::load - not a device address:" << it.key();
            continue;
        }
        Device device;
        device.macAddress = it.key();
        device.name = it.value().toString();
        device.autoConnect = true;
        devices << device;
    }
    return devices;
}

bool BluetoothManager::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    QDomElement root = document.createElement(kRootNode);
    QDomElement onOff = document.createElement(kBtOnOffElement);
    QString text = m_requested ? QStringLiteral("true") : QStringLiteral("false");
    onOff.appendChild(document.createTextNode(escape(text)));
    root.appendChild(onOff);
    if (!isFavourite) {
        QDomElement devices = document.createElement(kBtAutoConnectElement);
        store(devices, _devicesToAvmap(m_autoConnect->getBluetoothAutoConnectableDevices()), document);
        root.appendChild(devices);
        const QMap<QString, QString> pins = m_discoveryAgent->differentPinModels();
        if (pins != BluetoothDiscoveryAgent::kDifferentPinModelStringMap) {
            QDomElement pinElement = document.createElement(kBtPairingPinsElement);
            QMap<QString, QVariant> pinMap;
            for (auto it = pins.cbegin(); it != pins.cend(); ++it)
                pinMap.insert(it.key(), it.value());
            store(pinElement, pinMap, document);
            root.appendChild(pinElement);
        }
        if (m_indicatorPin != QLatin1String(kDefaultIndicatorPin)) {
            QDomElement pinElement = document.createElement(kBtIndicatorPinElement);
            pinElement.appendChild(document.createTextNode(escape(m_indicatorPin)));
            root.appendChild(pinElement);
        }
    }
    parent.appendChild(root);
    return true;
}

bool BluetoothManager::load(FavouriteContainer*, QDomNode node, bool isFavourite)
{
    bool pinsRead = false;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == kBtOnOffElement) {
            QString text = child.text();
            const bool on = btTextToBool(unescape(text));
            QLOG(Log::Debug | Log::Bt) << "BluetoothManager::load - " << "Old setting = " << m_requested
                                       << "New setting = " << on;
            if (on != m_requested) {
                m_requested = on;
                m_shadow = on;
                _changeBluetoothState();
            }
        } else if (child.tagName() == kBtAutoConnectElement) {
            QMap<QString, QVariant> map;
            restore(child, map);
            m_autoConnect->setBluetoothAutoConnectableDevices(_avmapToDevices(map));
        } else if (child.tagName() == kBtPairingPinsElement) {
            QMap<QString, QVariant> map;
            restore(child, map);
            QMap<QString, QString> pins;
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                if (!it.key().isEmpty() && !it.value().toString().isEmpty())
                    pins.insert(it.key(), it.value().toString());
            }
            m_discoveryAgent->setDifferentPinModels(pins);
            pinsRead = true;
        } else if (child.tagName() == kBtIndicatorPinElement && !isFavourite) {
            QString text = child.text();
            const QString pin = unescape(text).trimmed();
            if (!pin.isEmpty())
                m_indicatorPin = pin;
        }
    }
    // The unit's own settings hold the PINs only when they differ from the default.
    if (!isFavourite && !pinsRead)
        m_discoveryAgent->setDifferentPinModels(BluetoothDiscoveryAgent::kDifferentPinModelStringMap);
    return true;
}
