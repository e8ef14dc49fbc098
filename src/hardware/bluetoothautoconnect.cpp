#include "hardware/bluetoothautoconnect.h"

#include "hardware/bluetoothmanager.h"
#include "logging/debuglogger.h"
#include "misc/shellscript.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"

#include <QElapsedTimer>
#include <QFileInfo>

const QString BluetoothAutoConnect::kBindCmd = QStringLiteral(
    "CHANNEL=$(sdptool browse --uuid 0x1101 \"$1\" | grep Channel: | cut -d: -f2 | head -n 1);"
    "while [ ! -e \"$2\" ];do rfcomm release \"$2\";if [ $CHANNEL ]; then rfcomm bind \"$2\" \"$1\" $CHANNEL;"
    "else rfcomm bind \"$2\" \"$1\";fi;sleep 0.1; done");
const QString BluetoothAutoConnect::kReleaseCmd = QStringLiteral("rfcomm release \"$1\"");
// printf, not "echo -e": the board's shell may have an echo that prints "-e".
const QString BluetoothAutoConnect::kRemovePairingCmd = QStringLiteral("printf 'remove %s\\n' \"$1\" | bluetoothctl");
const QString BluetoothAutoConnect::kShowAllCmd = QStringLiteral("rfcomm show all");

namespace {
qint64 autoConnectMonotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

bool BluetoothAutoConnect::readBindingLine(const QString& line, QStringList* parts, QString* address, QString* state)
{
    *parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts->size() > 6) {
        *address = parts->at(3);
        *state = parts->at(6);
        return true;
    }
    if (parts->size() == 6) {
        *address = parts->at(1);
        *state = parts->at(4);
        return true;
    }
    return false;
}

BluetoothAutoConnect::BluetoothAutoConnect(QObject* parent, IBluetoothManager* manager, QList<QString> portNames)
    : QObject(parent)
    , m_manager(manager)
    , m_clock(&autoConnectMonotonicMs)
{
    for (const QString& name : portNames) {
        auto* port = new RfCommPort;
        port->portName = name.startsWith(QLatin1String("/dev/rfcomm")) ? name.mid(5) : name;
        port->process.setProcessEnvironment(BoardShell::environment());
        m_ports << port;
    }
    m_tickTimer.setInterval(kTickIntervalMs);
    m_windowTimer.setInterval(kWindowMs);
    connect(&m_tickTimer, &QTimer::timeout, this, &BluetoothAutoConnect::eh_timerTimeout);
    connect(&m_windowTimer, &QTimer::timeout, &m_tickTimer, &QTimer::stop);
    eh_startAutoConnect();
}

BluetoothAutoConnect::~BluetoothAutoConnect()
{
    for (RfCommPort* port : qAsConst(m_ports)) {
        if (port->process.state() != QProcess::NotRunning) {
            port->process.kill();
            port->process.waitForFinished(kShellTimeoutMs);
        }
        delete port;
    }
}

void BluetoothAutoConnect::setIntervals(int tickMs, int windowMs)
{
    m_tickTimer.setInterval(tickMs);
    m_windowMs = windowMs;
    m_windowTimer.setInterval(windowMs);
}

QStringList BluetoothAutoConnect::portNames() const
{
    QStringList names;
    for (const RfCommPort* port : m_ports)
        names << port->portName;
    return names;
}

QString BluetoothAutoConnect::assignedMacAddress(const QString& portName) const
{
    for (const RfCommPort* port : m_ports) {
        if (port->portName == portName)
            return port->assignedMacAddress;
    }
    return QString();
}

void BluetoothAutoConnect::eh_startAutoConnect()
{
    m_scanRequested = false;
    m_windowTimer.setSingleShot(true);
    m_tickTimer.start();
    m_windowTimer.start();
    m_windowStartMs = m_clock();
}

int BluetoothAutoConnect::secondsLeftAutoconnecting() const
{
    if (!m_windowTimer.isActive())
        return 0;
    return static_cast<int>((m_windowMs - (m_clock() - m_windowStartMs)) / 1000);
}

bool BluetoothAutoConnect::isBusyConnecting() const
{
    if (!m_lastBindStartMs)
        return false;
    return m_clock() - *m_lastBindStartMs < kBusyConnectingMs;
}

bool BluetoothAutoConnect::isBusyConnecting(const QString& mac) const
{
    return _findRfCommPortForDevice(mac) != nullptr;
}

QString BluetoothAutoConnect::_devicePath(const QString& portName)
{
    return BoardPaths::path(QStringLiteral("/dev/") + portName);
}

bool BluetoothAutoConnect::_deviceFileExists(const RfCommPort& port) const
{
    return QFileInfo::exists(_devicePath(port.portName));
}

bool BluetoothAutoConnect::_isAssigned(const RfCommPort& port, const QString& mac) const
{
    // A bind just started (still Starting) counts as running.
    return port.assignedMacAddress == mac
        && (port.process.state() != QProcess::NotRunning || _deviceFileExists(port));
}

BluetoothAutoConnect::RfCommPort* BluetoothAutoConnect::_findRfCommPortForDevice(const QString& mac) const
{
    for (RfCommPort* port : m_ports) {
        if (_isAssigned(*port, mac))
            return port;
    }
    return nullptr;
}

BluetoothAutoConnect::RfCommPort* BluetoothAutoConnect::_findFreeRfCommPort() const
{
    for (const RfCommPort* port : m_ports)
        QLOG(Log::Debug | Log::Bt) << "Port" << port->portName << "mac is " << port->assignedMacAddress << "status is"
                                   << int(port->process.state());
    for (RfCommPort* port : m_ports) {
        if (port->process.state() == QProcess::NotRunning && !_deviceFileExists(*port)) {
            QLOG(Log::Debug | Log::Bt) << "Returning free port" << port->portName;
            return port;
        }
    }
    return nullptr;
}

QString BluetoothAutoConnect::_shell(const QString& command, const QStringList& arguments)
{
    QLOG(Log::Debug | Log::Bt) << "BluetoothAutoConnect::_shell" << command << arguments;
    return ShellScript::output(command, arguments, kShellTimeoutMs);
}

bool BluetoothAutoConnect::_isConnectedTo(const QString& mac) const
{
    const QStringList lines = _shell(kShowAllCmd, QStringList()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        QStringList parts;
        QString address;
        QString state;
        if (readBindingLine(line, &parts, &address, &state)
            && address.compare(mac, Qt::CaseInsensitive) == 0 && state == QLatin1String("connected"))
            return true;
    }
    return false;
}

void BluetoothAutoConnect::_announceAll()
{
    const QList<IBluetoothManager::Device> devices = m_devices;
    for (const IBluetoothManager::Device& device : devices)
        emit autoConnectStatusUpdated(device);
}

void BluetoothAutoConnect::eh_timerTimeout()
{
    if (!m_manager->bluetoothEnabled())
        return;
    const int counter = m_tickCounter;
    if (counter % 2 == 0)
        _announceAll();
    m_tickCounter = counter + 1;
    if (counter < kConnectStepTick)
        return;

    m_tickCounter = 0;
    // Nothing listed, nothing to find: a scan forks the scanner while the
    // unit sits idle. A device listed later gets the window's scan at the
    // next connect step.
    if (m_devices.isEmpty())
        return;
    if (!m_scanRequested) {
        m_scanRequested = true;
        m_manager->initiateScan();
    }
    int index = m_nextDeviceIndex;
    if (index >= m_devices.size())
        index = m_nextDeviceIndex = 0;
    const IBluetoothManager::Device device = m_devices.at(index);
    m_nextDeviceIndex = (index + 1) % m_devices.size();
    if (!device.inRange || _isConnectedTo(device.macAddress) || _findRfCommPortForDevice(device.macAddress))
        return;
    RfCommPort* port = _findFreeRfCommPort();
    if (!port)
        return;
    const QString devicePath = _devicePath(port->portName);
    _shell(kReleaseCmd, {devicePath});
    QLOG(Log::System) << QStringLiteral("BtAutoConnect::outgoingPort->process.start(%1)[%2]  BTstatus=%3")
                             .arg(kBindCmd, device.name,
                                  BluetoothManager::statusToString(m_manager->currentStatus()))
                      << int(port->process.state());
    port->process.start(QString::fromLatin1(ShellScript::kShell),
                        ShellScript::shellArguments(kBindCmd, {device.macAddress, devicePath}));
    port->assignedMacAddress = device.macAddress;
    m_lastBindStartMs = m_clock();
    emit autoConnectStatusUpdated(device);
}

void BluetoothAutoConnect::connectToDevice(IBluetoothManager::Device device)
{
    device.autoConnect = true;
    bool listed = false;
    for (const IBluetoothManager::Device& entry : qAsConst(m_devices))
        listed = listed || entry.macAddress == device.macAddress;
    if (!listed) {
        m_devices.prepend(device);
        emit autoConnectableDeviceUpdated(device);
    }
    while (m_devices.size() > m_ports.size()) {
        IBluetoothManager::Device last = m_devices.last();
        last.autoConnect = false;
        emit autoConnectableDeviceUpdated(last);
        m_devices.removeLast();
    }
    m_nextDeviceIndex = 0;
    m_tickCounter = kConnectStepTick;
    if (!m_tickTimer.isActive() || !m_windowTimer.isActive())
        eh_timerTimeout();
    m_manager->updateDeviceStatus();
}

void BluetoothAutoConnect::disconnectDevice(IBluetoothManager::Device device)
{
    if (RfCommPort* port = _findRfCommPortForDevice(device.macAddress)) {
        if (port->process.state() != QProcess::NotRunning) {
            port->process.kill();
            port->process.waitForFinished(kShellTimeoutMs);
            port->assignedMacAddress.clear();
        }
        const QString devicePath = _devicePath(port->portName);
        QLOG(Log::System) << "void BluetoothAutoConnect::disconnectDevice(IBluetoothManager::Device)"
                          << "executing " << QStringLiteral("rfcomm release %1").arg(devicePath);
        _shell(kReleaseCmd, {devicePath});
    }
    _shell(kRemovePairingCmd, {device.macAddress});
    const QStringList lines = _shell(kShowAllCmd, QStringList()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        QStringList parts;
        QString address;
        QString state;
        if (!readBindingLine(line, &parts, &address, &state)
            || address.compare(device.macAddress, Qt::CaseInsensitive) != 0)
            continue;
        const QString name = parts.at(0).section(QLatin1Char(':'), 0, 0);
        _shell(kReleaseCmd, {_devicePath(name)});
    }
    for (const IBluetoothManager::Device& entry : qAsConst(m_devices)) {
        if (entry.macAddress != device.macAddress)
            continue;
        IBluetoothManager::Device removed = entry;
        m_devices.removeAll(removed);
        removed.autoConnect = false;
        emit autoConnectableDeviceUpdated(removed);
        break;
    }
    m_manager->updateDeviceStatus();
}

void BluetoothAutoConnect::setBluetoothAutoConnectableDevices(QList<IBluetoothManager::Device> devices)
{
    m_devices.clear();
    const int count = qMin(devices.size(), m_ports.size());
    for (int i = 0; i < count; ++i) {
        m_devices.append(devices.at(i));
        emit autoConnectableDeviceUpdated(devices.at(i));
    }
}

void BluetoothAutoConnect::updateBluetoothAutoConnectableDevice(IBluetoothManager::Device& device)
{
    for (IBluetoothManager::Device& entry : m_devices) {
        if (entry.macAddress == device.macAddress)
            entry = device;
    }
}

void BluetoothAutoConnect::eh_deviceUpdated(IBluetoothManager::Device device)
{
    updateBluetoothAutoConnectableDevice(device);
    const QList<IBluetoothManager::Device> devices = m_devices;
    for (const IBluetoothManager::Device& entry : devices)
        emit autoConnectableDeviceUpdated(entry);
}
