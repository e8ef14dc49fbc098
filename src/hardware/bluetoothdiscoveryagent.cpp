#include "hardware/bluetoothdiscoveryagent.h"

#include "platform/bluetoothtools.h"

#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "misc/groupedprocess.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

const QString BluetoothDiscoveryAgent::kScanCmd = QStringLiteral("/mnt/nand/bluetooth/btscan.sh");
const QString BluetoothDiscoveryAgent::kRfCommShowAllCmd = QStringLiteral("rfcomm show all");
const QString BluetoothDiscoveryAgent::kVarLibBluetoothDir = QStringLiteral("/mnt/nand/vlb");
const QString BluetoothDiscoveryAgent::kAddDevicePinCmd = QStringLiteral("/mnt/nand/bluetooth/addDevicePin.sh");
const QString BluetoothDiscoveryAgent::kRestartAgentCmd = QStringLiteral("/mnt/nand/bluetooth/restartAgent.sh");
const QMap<QString, QString> BluetoothDiscoveryAgent::kDifferentPinModelStringMap = {
    {QStringLiteral("VKT9"), QStringLiteral("5937")}};

namespace {
constexpr int kDiscoveryRowOfStars = 47;

void discoveryTelemetry(const IBluetoothManager::Device& device, const QString& action)
{
    if (!Singleton<TelemetryLogger>::exists())
        return;
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.addData(QStringLiteral("mac"), device.macAddress);
    telemetry.addData(QStringLiteral("name"), device.name);
    telemetry.record(QStringLiteral("bluetooth"), action);
}

// The parts of one "rfcomm show all" line; empty when it has too few.
bool discoveryTableParts(const QString& line, QString* port, QString* address, QString* state)
{
    const QStringList parts = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() > 6) {
        *address = parts.at(3);
        *state = parts.at(6);
    } else if (parts.size() == 6) {
        *address = parts.at(1);
        *state = parts.at(4);
    } else {
        return false;
    }
    *port = QStringLiteral("/dev/") + QString(parts.at(0)).remove(QLatin1Char(':'));
    return true;
}
} // namespace

BluetoothDiscoveryAgent::BluetoothDiscoveryAgent(QObject* parent)
    : QObject(parent)
{
    m_scanner.setProcessEnvironment(BoardShell::environment());
    connect(&m_scanner, &QProcess::readyReadStandardOutput, this,
            &BluetoothDiscoveryAgent::eh_readStandardOutputOfScanner);
    connect(&m_scanner, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &BluetoothDiscoveryAgent::eh_scanFinished);
    connect(&m_scanner, &QProcess::errorOccurred, this, &BluetoothDiscoveryAgent::eh_processError);
    _loadLinkKeys();
    const QString stars(kDiscoveryRowOfStars, QLatin1Char('*'));
    qDebug().noquote() << stars;
    qDebug() << "Num Paired Devices:" << m_devices.size();
    qDebug().noquote() << stars;
}

BluetoothDiscoveryAgent::~BluetoothDiscoveryAgent()
{
    m_scanner.disconnect(this);
    if (m_scanner.state() != QProcess::NotRunning) {
        m_scanner.kill();
        m_scanner.waitForFinished(m_toolWaitMs);
    }
}

void BluetoothDiscoveryAgent::_loadLinkKeys()
{
    QFile file(_linkKeysFileName());
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        IBluetoothManager::Device device;
        device.macAddress = line.left(17);
        // The address names a folder of the state: only a real address is taken.
        if (!IBluetoothManager::isValidAddress(device.macAddress)) {
            QLOG(Log::Warning | Log::Bt) << "BluetoothDiscoveryAgent::_loadLinkKeys - not an address:" << line;
            continue;
        }
        _updateNameOfDevice(&device);
        device.paired = true;
        device.inRange = false;
        _mergeDevice(&device);
    }
}

bool BluetoothDiscoveryAgent::isRunning() const
{
    return m_scanner.state() == QProcess::Running;
}

int BluetoothDiscoveryAgent::deviceIndex(const IBluetoothManager::Device& device) const
{
    for (int i = 0; i < m_devices.size(); ++i) {
        if (m_devices.at(i).macAddress == device.macAddress)
            return i;
    }
    return -1;
}

QString BluetoothDiscoveryAgent::_bluetoothStatePath() const
{
    const QString root = BoardPaths::path(kVarLibBluetoothDir);
    const QStringList names = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (names.isEmpty())
        return QString();
    return root + QLatin1Char('/') + names.first();
}

QString BluetoothDiscoveryAgent::_linkKeysFileName() const
{
    return _bluetoothStatePath() + QStringLiteral("/linkkeys");
}

QString BluetoothDiscoveryAgent::_infoFileName(const QString& macAddress) const
{
    return _bluetoothStatePath() + QLatin1Char('/') + macAddress.toUpper() + QStringLiteral("/info");
}

void BluetoothDiscoveryAgent::_mergeDevice(IBluetoothManager::Device* device)
{
    const int index = deviceIndex(*device);
    if (index < 0) {
        m_devices.append(*device);
        return;
    }
    const IBluetoothManager::Device listed = m_devices.at(index);
    IBluetoothManager::Device merged;
    if (device->classOfDevice != 0) {
        merged = listed;
        merged.classOfDevice = device->classOfDevice;
    } else {
        merged = *device;
        merged.classOfDevice = listed.classOfDevice;
        merged.connected = listed.connected;
        merged.autoConnect = listed.autoConnect;
        merged.connectedViaBle = listed.connectedViaBle;
        if (merged.name.isEmpty())
            merged.name = listed.name;
        if (merged.RSSI.isEmpty())
            merged.RSSI = listed.RSSI;
    }
    m_devices[index] = merged;
    *device = merged;
}

void BluetoothDiscoveryAgent::addOrReplaceDevice(IBluetoothManager::Device& device)
{
    if (!IBluetoothManager::isValidAddress(device.macAddress)) {
        QLOG(Log::Warning | Log::Bt) << "BluetoothDiscoveryAgent::addOrReplaceDevice - not an address:"
                                     << device.macAddress;
        return;
    }
    const int index = deviceIndex(device);
    if (index < 0) {
        m_devices.append(device);
        emit deviceDiscovered(device);
        return;
    }
    m_devices[index] = device;
    emit deviceUpdated(device);
}

void BluetoothDiscoveryAgent::update(IBluetoothManager::Device& device)
{
    IBluetoothManager::Device copy = device;
    _updatePairedStatusOfDevice(&copy);
    _updateConnectedStatusOfDevice(&copy);
    _updateNameOfDevice(&copy);
    if (copy == device)
        return;
    const int index = deviceIndex(device);
    if (index < 0)
        return;
    m_devices[index] = copy;
    emit deviceUpdated(copy);
}

void BluetoothDiscoveryAgent::resetToPairedOrConnectedOnly()
{
    QList<IBluetoothManager::Device> transient;
    for (const IBluetoothManager::Device& device : qAsConst(m_devices)) {
        if (!device.paired && !device.connected && !device.autoConnect && !device.connectedViaBle)
            transient << device;
    }
    for (const IBluetoothManager::Device& device : qAsConst(transient))
        m_devices.removeAll(device);
    const QList<IBluetoothManager::Device> remaining = m_devices;
    for (IBluetoothManager::Device device : remaining)
        update(device);
}

void BluetoothDiscoveryAgent::setAllDeviceAreNotAvaiable()
{
    for (IBluetoothManager::Device& device : m_devices)
        device.inRange = false;
}

void BluetoothDiscoveryAgent::discover(bool delayed)
{
    if (m_scanner.state() != QProcess::NotRunning) {
        m_scanner.kill();
        if (!m_scanner.waitForFinished(kScanKillWaitMs) && m_scanner.state() == QProcess::Running)
            return;
    }
    const QString command = QStringLiteral("sleep %1; %2")
                                .arg(delayed ? kScanDelaySeconds : 0)
                                .arg(BoardPaths::path(kScanCmd));
    m_scanner.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command}, QIODevice::ReadWrite);
}

void BluetoothDiscoveryAgent::abortDiscovery()
{
    if (m_scanner.state() != QProcess::Running)
        return;
    m_scanner.kill();
    emit cancelled();
}

void BluetoothDiscoveryAgent::eh_scanFinished()
{
    if (m_scanner.state() != QProcess::Running)
        emit finished();
}

void BluetoothDiscoveryAgent::eh_processError(QProcess::ProcessError error)
{
    QLOG(Log::Debug | Log::Bt) << "BluetoothDiscoveryAgent::eh_processError" << int(error);
    abortDiscovery();
}

void BluetoothDiscoveryAgent::eh_readStandardOutputOfScanner()
{
    while (m_scanner.canReadLine()) {
        QByteArray bytes = m_scanner.readLine();
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        IBluetoothManager::Device device;
        if (!_parseScanLine(&device, QString::fromLocal8Bit(bytes)))
            continue;
        _updatePairedStatusOfDevice(&device);
        const bool known = deviceIndex(device) >= 0;
        _mergeDevice(&device);
        _registerPairingPin(device);
        if (known)
            emit deviceUpdated(device);
        else
            emit deviceDiscovered(device);
    }
}

void BluetoothDiscoveryAgent::_registerPairingPin(const IBluetoothManager::Device& device)
{
    bool restart = false;
    for (auto it = m_differentPinModels.cbegin(); it != m_differentPinModels.cend(); ++it) {
        if (!device.name.startsWith(it.key()))
            continue;
        GroupedProcess pin;
        pin.setProcessEnvironment(BoardShell::environment());
        pin.start(BoardPaths::path(kAddDevicePinCmd), {device.macAddress, it.value()}, QIODevice::ReadWrite);
        if (pin.waitForFinished(m_toolWaitMs) && pin.exitStatus() == QProcess::NormalExit && pin.exitCode() == 0)
            restart = true;
        if (pin.state() != QProcess::NotRunning) {
            pin.kill();
            pin.waitForFinished(m_toolWaitMs);
        }
    }
    if (!restart)
        return;
    GroupedProcess agent;
    agent.setProcessEnvironment(BoardShell::environment());
    agent.start(BoardPaths::path(kRestartAgentCmd), QStringList(), QIODevice::ReadWrite);
    if (!agent.waitForFinished(m_toolWaitMs) && agent.state() != QProcess::NotRunning) {
        agent.kill();
        agent.waitForFinished(m_toolWaitMs);
    }
}

bool BluetoothDiscoveryAgent::_parseScanLine(IBluetoothManager::Device* device, const QString& line) const
{
    if (!device)
        return false;
    const QString trimmed = line.trimmed();
    QLOG(Log::System) << "Line:" << trimmed;
    // Greedy: the last text of the shape of an address is taken.
    static const QRegularExpression kScanLinePattern(QStringLiteral(".*(..:..:..:..:..:..)\\s*(.*)"));
    const QRegularExpressionMatch match = kScanLinePattern.match(trimmed);
    if (!match.hasMatch())
        return false;
    // Anything else of that shape (a line about something that is no device) is dropped.
    if (!IBluetoothManager::isValidAddress(match.captured(1)))
        return false;
    device->macAddress = match.captured(1);
    const QString rest = match.captured(2).trimmed();
    if (line.startsWith(QLatin1String("[NEW]"), Qt::CaseInsensitive)) {
        device->name = rest;
        device->inRange = true;
        QLOG(Log::System) << "New device discovered";
    } else if (line.startsWith(QLatin1String("Device"), Qt::CaseInsensitive)) {
        device->name = rest;
        QLOG(Log::System) << "Got known device";
    } else if (line.startsWith(QLatin1String("[CHG]"), Qt::CaseInsensitive)) {
        if (rest.startsWith(QLatin1String("RSSI:"), Qt::CaseInsensitive))
            device->RSSI = rest.mid(6);
        else if (rest.startsWith(QLatin1String("Name:"), Qt::CaseInsensitive))
            device->name = rest.mid(6);
        device->inRange = true;
        QLOG(Log::System) << "Device updated";
    }
    device->paired = false;
    device->connected = false;
    if (line.startsWith(QLatin1String("[DEL]"), Qt::CaseInsensitive))
        device->inRange = false;
    return true;
}

void BluetoothDiscoveryAgent::_updatePairedStatusOfDevice(IBluetoothManager::Device* device) const
{
    QV_ASSERT(device != nullptr);
    if (!device || device->macAddress.isEmpty())
        return;
    device->paired = false;
    QFile file(_infoFileName(device->macAddress));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        if (stream.readLine().contains(QLatin1String("[LinkKey]"), Qt::CaseInsensitive)) {
            device->paired = true;
            return;
        }
    }
}

void BluetoothDiscoveryAgent::_updateNameOfDevice(IBluetoothManager::Device* device) const
{
    QV_ASSERT(device != nullptr);
    if (!device || device->macAddress.isEmpty() || !device->name.isEmpty())
        return;
    QFile file(_infoFileName(device->macAddress));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.contains(QLatin1String("Name="), Qt::CaseInsensitive)) {
            device->name = line.mid(5).trimmed();
            return;
        }
    }
}

bool BluetoothDiscoveryAgent::_readRfCommTable(QString* output) const
{
    // Read without starting a process: the status refresh asks once per
    // known device, every few seconds, on the GUI thread.
    bool ok = false;
    const QString table = BluetoothTools::rfcommStatus(&ok);
    if (!ok)
        return false;
    *output = table;
    return true;
}

void BluetoothDiscoveryAgent::_updateConnectedStatusOfDevice(IBluetoothManager::Device* device) const
{
    QV_ASSERT(device != nullptr);
    if (!device)
        return;
    QString output;
    if (!_readRfCommTable(&output))
        return;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const bool wasConnected = device->connected;
        if (_parseRfCommShowAllLine(device, line)) {
            if (!wasConnected)
                discoveryTelemetry(*device, QStringLiteral("bluetooth device connected"));
            return;
        }
    }
    if (device->connected) {
        discoveryTelemetry(*device, QStringLiteral("bluetooth device disconnected"));
        device->connected = false;
        device->rfCommPath.clear();
        device->inRange = false;
    }
}

bool BluetoothDiscoveryAgent::_parseRfCommShowAllLine(IBluetoothManager::Device* device, const QString& line) const
{
    if (!device)
        return false;
    QString port;
    QString address;
    QString state;
    if (!discoveryTableParts(line, &port, &address, &state))
        return false;
    if (address.compare(device->macAddress, Qt::CaseInsensitive) != 0 || state != QLatin1String("connected"))
        return false;
    device->connected = true;
    device->rfCommPath = port;
    device->inRange = true;
    return true;
}

bool BluetoothDiscoveryAgent::_parseRfCommShowAllLine(IBluetoothManager::Device* device, const QString& portName,
                                                      const QString& line) const
{
    if (!device || portName.isEmpty())
        return false;
    QString port;
    QString address;
    QString state;
    if (discoveryTableParts(line, &port, &address, &state) && port == portName) {
        device->connected = true;
        device->inRange = true;
        device->macAddress = address;
        device->rfCommPath = port;
        return true;
    }
    device->connected = false;
    device->rfCommPath.clear();
    return false;
}

void BluetoothDiscoveryAgent::eh_newDeviceConnected(const QString& portName)
{
    IBluetoothManager::Device device;
    QString output;
    if (!_readRfCommTable(&output))
        return;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (_parseRfCommShowAllLine(&device, portName, line) && deviceIndex(device) < 0)
            eh_injectDevice(device);
    }
}

void BluetoothDiscoveryAgent::eh_injectDevice(IBluetoothManager::Device device)
{
    if (!IBluetoothManager::isValidAddress(device.macAddress)) {
        QLOG(Log::Warning | Log::Bt) << "BluetoothDiscoveryAgent::eh_injectDevice - not an address:"
                                     << device.macAddress;
        return;
    }
    const bool known = deviceIndex(device) >= 0;
    _mergeDevice(&device);
    if (known)
        emit deviceUpdated(device);
    else
        emit deviceDiscovered(device);
}

void BluetoothDiscoveryAgent::eh_deviceAutoConnectUpdated(IBluetoothManager::Device device)
{
    const int index = deviceIndex(device);
    if (index < 0) {
        eh_injectDevice(device);
        return;
    }
    if (m_devices.at(index).autoConnect == device.autoConnect)
        return;
    m_devices[index].autoConnect = device.autoConnect;
    emit deviceUpdated(m_devices.at(index));
}
