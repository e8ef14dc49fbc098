/*
 * Follows one rfcomm binding and opens, reads and releases the serial device behind it. After
 * start(), a shared timer hands each port the binding table; received data queues an extra check
 * of its own. Both end in _checkConnection(), which connects or disconnects according to
 * m_rfcommActive, m_connected and m_waitingForWake. Incoming bytes leave whole as rawDataRx, then
 * pass one by one through the SCP engine, and those it does not take leave as readyForward.
 */
#include "serialport/bluetoothport.h"

#include "serialport/qextserialport.h"

#include "hardware/bluetoothmanager.h"
#include "logging/debuglogger.h"
#include "misc/groupedprocess.h"
#include "misc/shellscript.h"
#include "namingservice/inamingservice.h"
#include "platform/bluetoothtools.h"
#include "platform/boardpaths.h"
#include "platform/boardshell.h"
#include "startup/quorvelapp.h"
#include "scp/scpmodel.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QBasicTimer>
#include <QTimer>
#include <QTimerEvent>

#include <map>

const QString BluetoothPort::kShowAllRfcommCmd = QStringLiteral("rfcomm show all");
const QString BluetoothPort::kReleaseRfcommCmd = QStringLiteral("rfcomm release %1");
const QString BluetoothPort::kCatRfcommCmd = QStringLiteral("cat %1");
const QString BluetoothPort::kHciConnectionsCmd = QStringLiteral("hcitool con");
// The blanks belong to the match: without the leading one, "disconnected" would count as
// connected.
const QString BluetoothPort::kConnectedString = QStringLiteral(" connected ");
const QString BluetoothPort::kConfigString = QStringLiteral(" config ");
// There is no trailing blank here, because lines are trimmed before the search and a state at the
// end of a line would no longer match.
const QString BluetoothPort::kCleanString = QStringLiteral(" clean");
const QString BluetoothPort::kClosedString = QStringLiteral(" closed ");
const QString BluetoothPort::kDisconnectingString = QStringLiteral(" disconnecting ");

namespace {
const QString kIconBarPresenterName = QStringLiteral("IconBarPresenter");
const QString kDeviceAddressPattern = QStringLiteral("(\\s+)(([0-9A-Fa-f]{2}:){5}([0-9A-Fa-f]{2}))");

// One shell word: single quotes, with each embedded quote closed, escaped and reopened.
QString shellQuoted(const QString& text)
{
    // For example, it's becomes 'it'\''s', which the shell reads as the one word it's.
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}
// The status queries of the ports of one period run on one timer and read
// the binding table once a tick for all of them: the unit's four ports list
// the bindings once a period instead of four times, and their ticks come
// together however their starts were spread.
class BluetoothStatusPoll : public QObject
{
public:
    static BluetoothStatusPoll& instance()
    {
        // Never destroyed: a port may end after the application object.
        static auto* poll = new BluetoothStatusPoll;
        return *poll;
    }

    void add(BluetoothPort* port, int periodMs)
    {
        // The first port of a period creates its group here. Groups stay in the map when they
        // empty; only their timer stops.
        Group& group = m_groups[periodMs];
        if (!group.ports.contains(port))
            group.ports.append(port);
        // A running timer is not restarted, so a port that joins late shares the next tick. With a
        // period of 5000 ms, a port added 3000 ms after a tick gets its first status after 2000
        // ms.
        if (!group.timer.isActive())
            group.timer.start(periodMs, this);
    }

    void remove(BluetoothPort* port)
    {
        // The caller does not give its period, so every group is searched. A group left without
        // ports stops its timer, and the idle program no longer wakes for it.
        for (auto& [periodMs, group] : m_groups) {
            group.ports.removeAll(port);
            if (group.ports.isEmpty())
                group.timer.stop();
        }
    }

    int runningTimers() const
    {
        int running = 0;
        for (const auto& [periodMs, group] : m_groups)
            running += group.timer.isActive() ? 1 : 0;
        return running;
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        for (auto& [periodMs, group] : m_groups) {
            if (group.timer.timerId() != event->timerId())
                continue;
            const QString table = BluetoothTools::rfcommStatus();
            // A port told may make another one go.
            const QList<BluetoothPort*> ports = group.ports;
            // The loop walks a copy, since a port that removes itself would shift the live list.
            // The live list is asked again before each call, because a port removed meanwhile may
            // already be deleted.
            for (BluetoothPort* port : ports) {
                if (group.ports.contains(port))
                    port->applyPolledStatus(table);
            }
            return;
        }
    }

private:
    struct Group
    {
        QBasicTimer timer;
        QList<BluetoothPort*> ports;
    };
    // A std::map keeps references to its elements valid when others are inserted, so a port told
    // in timerEvent() may start one with a new period without harm to the loop.
    std::map<int, Group> m_groups;
};
} // namespace

BluetoothPort::BluetoothPort(QObject* parent, const QString& portPath, Direction direction)
    : ActiveObject(parent)
    , m_portPath(portPath)
    , m_port(new QextSerialPort(portPath, QextSerialPort::EventDriven))
    , m_cleanTimer(new QTimer(this))
    , m_direction(direction)
{
    if (INamingService::isActive())
        INamingService::instance()->bind(this, portPath);

    // "/dev/rfcomm0" splits into "dev" and "rfcomm0", and the second part is the name looked for
    // in the binding table. With fewer parts the name stays empty, the link state is always Absent
    // and the port is never opened.
    const QStringList parts = portPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() >= 2)
        m_rfcommName = parts.at(1);
    else
        QLOG(Log::Error | Log::Bt) << "BluetoothPort" << " invalid rfcomm name:" << portPath;

    m_port->setBaudRate(BAUD9600, true);
    m_port->setFlowControl(FLOW_OFF, true);
    m_port->setParity(PAR_NONE, true);
    m_port->setDataBits(DATA_8, true);
    m_port->setStopBits(STOP_1, true);
    m_port->setTimeout(kReadTimeoutMs, true);
    connect(m_port, &QIODevice::readyRead, this, &BluetoothPort::eh_DataAvailable);
    connect(m_port, &QIODevice::readChannelFinished, this, &BluetoothPort::eh_readChannelFinished);
    connect(m_port, &QIODevice::aboutToClose, this, &BluetoothPort::eh_aboutToClose);

    // The engine belongs to the port's owner and forgets the device when it goes.
    m_scpModel = new ScpModel(parent, ScpModel::TransportBluetooth);
    m_scpModel->setSerialPort(m_port);
    connect(m_scpModel, &ScpModel::scpTx, this, &BluetoothPort::rawDataTx);

    // Runs only between _connectPort() and _disconnectPort(), and picks up waiting bytes that no
    // readyRead has announced.
    m_cleanTimer->setInterval(kCleanPollMs);
    connect(m_cleanTimer, &QTimer::timeout, this, &BluetoothPort::eh_cleanIncommingBufferTimeout);
}

BluetoothPort::~BluetoothPort()
{
    // Another port may have been bound under the same path since; its entry must stay, so the name
    // is released only while it still leads here.
    if (INamingService::isActive() && INamingService::instance()->resolve(m_portPath) == this)
        INamingService::instance()->unbind(m_portPath);
    // The poll holds a bare pointer: without this, its next tick would call a deleted port.
    if (m_statusPolled)
        BluetoothStatusPoll::instance().remove(this);
    if (m_port->isOpen())
        m_port->close();
    // The device was made without a parent, so nothing else deletes it.
    delete m_port;
}

void BluetoothPort::start()
{
    if (m_statusPolled)
        return;
    // No status is read in this call; the first one comes with the next tick of the shared timer.
    BluetoothStatusPoll::instance().add(this, m_statusPollMs);
    m_statusPolled = true;
}

int BluetoothPort::statusPollTimers()
{
    return BluetoothStatusPoll::instance().runningTimers();
}

ISerialPortBase* BluetoothPort::serialPort()
{
    return m_port;
}

int BluetoothPort::send(const QByteArray& bytes)
{
    if (!m_port || !m_port->isOpen())
        return 0;
    // Returns the count the device took, or the -1 of write() on an error; a closed port gives 0
    // above.
    return static_cast<int>(m_port->write(bytes));
}

void BluetoothPort::simulateReceived(const QString& text)
{
    // Enters behind the SCP scan: the text goes out in one piece, the engine does not see it and
    // no rawDataRx is emitted.
    emit readyForward(text.toLocal8Bit());
}

void BluetoothPort::applyPolledStatus(const QString& bindingTable)
{
    // Must come before the icon call, which shows the m_connected that this check leaves behind.
    _readRfcommConnectionStatus(bindingTable);
    QObject* icons = INamingService::isActive() ? INamingService::instance()->resolve(kIconBarPresenterName)
                                                : nullptr;
    if (icons)
        QMetaObject::invokeMethod(icons, "setBluetoothIconVisibility", Q_ARG(QString, m_portPath),
                                  Q_ARG(bool, m_connected));
}

bool BluetoothPort::_checkHciConnection()
{
    return listsConnection(_executeShellScript(kHciConnectionsCmd, kShellTimeoutMs));
}

// The bindings are read directly (no process per query: on the unit a fork
// of the whole program would cost more than everything else the idle
// program does).
void BluetoothPort::_checkRfcommConnection()
{
    _readRfcommConnectionStatus(BluetoothTools::rfcommStatus());
}

// Received data asks for the link's state after the bytes are taken, as one
// query however many chunks arrive before it runs.
void BluetoothPort::requestRfcommCheck()
{
    if (m_statusCheckQueued)
        return;
    m_statusCheckQueued = true;
    QMetaObject::invokeMethod(this, &BluetoothPort::eh_queuedRfcommCheck, Qt::QueuedConnection);
}

void BluetoothPort::eh_queuedRfcommCheck()
{
    // Cleared before the check, so that data arriving while it runs can queue another one.
    m_statusCheckQueued = false;
    _checkRfcommConnection();
}

BluetoothPort::LinkState BluetoothPort::rfcommLinkState(const QString& listing, const QString& rfcommName)
{
    if (rfcommName.isEmpty())
        return LinkState::Absent;
    const QStringList lines = listing.split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (!line.startsWith(rfcommName))
            continue;
        if (line.contains(kConnectedString) || line.contains(kConfigString) || line.contains(kCleanString))
            return LinkState::Up;
        if (line.contains(kClosedString) || line.contains(kDisconnectingString))
            return LinkState::Down;
    }
    // Reached when the name is not listed, or is listed in a state that none of the strings above
    // covers.
    return LinkState::Absent;
}

bool BluetoothPort::listsConnection(const QString& hciConnections)
{
    // The heading that hcitool prints even without links holds no address, so the test is for an
    // address and not for non-empty output.
    static const QRegularExpression address(kDeviceAddressPattern);
    return address.match(hciConnections).hasMatch();
}

void BluetoothPort::_readRfcommConnectionStatus(const QString& output)
{
    const LinkState state = rfcommLinkState(output, m_rfcommName);
    m_rfcommActive = state == LinkState::Up;
    // Down ends the link even while it waits for its wake. Absent only clears m_rfcommActive, and
    // _checkConnection() then leaves a waiting port open.
    if (state == LinkState::Down)
        _disconnectPort();
    _checkConnection();
}

void BluetoothPort::_checkConnection()
{
    if (!m_rfcommActive && !m_waitingForWake && m_port->isOpen())
        _disconnectPort();

    if (m_connected && !m_waitingForWake) {
        // A link in use needs its device file, an open port and no port error. When one is lost,
        // the link is closed and the return below leaves reopening to a later check.
        const bool healthy = deviceFileExists() && m_port->isOpen()
            && m_port->lastError() == QextSerialPort::E_NO_ERROR;
        if (!healthy)
            _disconnectPort();
        return;
    }

    if (!deviceFileExists()) {
        // The file is gone, so the opening delay starts afresh when it comes back.
        m_fileSeenTimer.invalidate();
        // Said once per binding: the link cannot open without its device.
        if (m_rfcommActive && !m_missingFileLogged)
            QLOG(Log::Warning | Log::Bt) << "BluetoothPort::_checkConnection -" << m_rfcommName
                                         << "is bound, but there is no device file" << m_portPath;
        // Follows the binding: once it goes, the flag falls, and the next binding without a device
        // file is logged again.
        m_missingFileLogged = m_rfcommActive;
        return;
    }
    m_missingFileLogged = false;
    if (!m_fileSeenTimer.isValid()) {
        m_fileSeenTimer.start();
        QLOG(Log::System | Log::Bt) << "_checkConnection" << "First time seeing file" << m_portPath;
    }
    // A ConnectAtOnce port opens at the first check that finds both binding and file. An AwaitWake
    // port opens only at a check made more than kOpenDelayMs after the file was first seen. A port
    // already waiting for its wake is not opened again.
    if (m_rfcommActive && !m_waitingForWake
        && (m_direction == ConnectAtOnce || m_fileSeenTimer.elapsed() > kOpenDelayMs))
        _connectPort();
    if (!m_rfcommActive && !m_waitingForWake)
        return;

    // Also reached right after _connectPort(), so bytes already waiting are read in the same
    // check. A negative count ends the link here, except while it waits for its wake.
    const qint64 waiting = m_port->bytesAvailable();
    if (waiting < 0 && !m_waitingForWake)
        _disconnectPort();
    else if (waiting > 0)
        readWaitingBytes();
}

void BluetoothPort::_connectPort()
{
    if (!m_port)
        return;
    m_waitingForWake = false;
    m_connected = true;
    // The constructor has already made this connection and _disconnectPort() removes it.
    // UniqueConnection restores it after a disconnect without doubling it at the first opening,
    // which would run the slot twice for each signal.
    connect(m_port, &QIODevice::readyRead, this, &BluetoothPort::eh_DataAvailable, Qt::UniqueConnection);
    m_cleanTimer->start();
    const bool opened = m_port->open(QIODevice::ReadWrite, false);
    QLOG(Log::System | Log::Bt) << "_connectPort" << m_portPath << "Ported opened success="
                                << (opened ? "true" : "false");
    emit connected(m_portPath);
    if (m_direction == AwaitWake) {
        QLOG(Log::System | Log::Bt) << "Sleeping after binding for connection wake";
        // From now on an absent binding does not close the port; the first bytes read clear the
        // flag and mark the link as in use.
        m_waitingForWake = true;
    }
}

void BluetoothPort::eh_DataAvailable()
{
    requestRfcommCheck();
    if (!m_port || !m_port->isOpen())
        return;
    const qint64 waiting = m_port->bytesAvailable();
    // A negative count means that the device can no longer be read, so the link is closed instead
    // of waiting for the next poll.
    if (waiting < 0) {
        QLOG(Log::System | Log::Bt) << "eh_DataAvailable"
                                    << QStringLiteral("bytesAvailable()=%1, disconnecting...").arg(waiting)
                                    << m_portPath;
        _disconnectPort();
        return;
    }
    readWaitingBytes();
}

// The first byte after opening is the far end's wake: the link is now in use.
void BluetoothPort::readWaitingBytes()
{
    const QByteArray bytes = m_port->readAll();
    // An empty read must not pass for the wake.
    if (bytes.isEmpty())
        return;
    if (m_waitingForWake) {
        QLOG(Log::System | Log::Bt) << "BluetoothPort::readWaitingBytes - connection woken" << m_portPath;
        m_waitingForWake = false;
        // The link is in use: the Bluetooth manager records it and applies
        // the port configuration kept under the device's name.
        if (Singleton<QuorvelApp>::exists()) {
            if (BluetoothManager* manager = Singleton<QuorvelApp>::instance().existingBluetoothManager())
                manager->eh_deviceConnected(m_portPath);
        }
    }
    emit rawDataRx(bytes, m_portPath);
    doScpScan(bytes);
}

void BluetoothPort::doScpScan(const QByteArray& bytes)
{
    for (const char byte : bytes) {
        QLOG(Log::Debug | Log::Ser) << "BluetoothPort::doScpScan():" << QString(QChar::fromLatin1(byte))
                                    << QStringLiteral("[%1]").arg(static_cast<quint8>(byte), 2, 16, QLatin1Char('0'));
        // A nonzero result means that the engine has taken the byte. If it takes the second of
        // three bytes, readyForward is emitted twice, with one byte each time.
        const bool taken = m_scpModel && m_scpModel->scpScan(byte) != 0;
        if (!taken)
            emit readyForward(QByteArray(1, byte));
        QLOG(Log::Debug | Log::Ser) << "SCP_scan result= " << (taken ? "true" : "false");
    }
}

void BluetoothPort::eh_cleanIncommingBufferTimeout()
{
    const qint64 waiting = m_port->bytesAvailable();
    if (waiting < 0) {
        QLOG(Log::System | Log::Bt) << "eh_cleanIncommingBufferTimeout"
                                    << QStringLiteral("Closing [%1] due to serialPort->bytesAvailable[%2]<0")
                                           .arg(m_portPath)
                                           .arg(waiting);
        _disconnectPort();
    } else if (waiting > 0) {
        // Goes through the normal slot, so a status check is queued here as well.
        eh_DataAvailable();
    }
}

void BluetoothPort::eh_readChannelFinished()
{
    QLOG(Log::System | Log::Bt) << "BT serial port eh_readChannelFinished!";
    _disconnectPort();
}

void BluetoothPort::eh_aboutToClose()
{
    QLOG(Log::Debug | Log::Bt) << "eh_aboutToClose" << m_portPath;
}

void BluetoothPort::_disconnectPort()
{
    // Clearing the flags makes the next polled status hide the icon; the icon bar is not told from
    // here.
    m_connected = false;
    m_waitingForWake = false;
    // After a disconnect, an AwaitWake port has to sit out the opening delay again.
    m_fileSeenTimer.invalidate();
    if (!m_port) {
        QLOG(Log::System | Log::Bt) << "Unable to Disconnect, Port is nullptr" << m_portPath;
        return;
    }
    const bool disconnected = disconnect(m_port, &QIODevice::readyRead, this, &BluetoothPort::eh_DataAvailable);
    QLOG(Log::System | Log::Bt) << "Disconnecting" << disconnected << m_portPath;

    if (m_direction == AwaitWake) {
        QLOG(Log::System | Log::Bt) << "Releasing" << m_portPath;
        // An AwaitWake port is released whether or not its device file still exists; the other
        // direction runs its commands only while the file is there.
        _executeShellScript(kReleaseRfcommCmd.arg(quotedDevicePath()), kShellTimeoutMs);
    } else if (deviceFileExists()) {
        QLOG(Log::System | Log::Bt) << "Releasing and Cating" << m_portPath;
        _executeShellScript(kReleaseRfcommCmd.arg(quotedDevicePath()), kShellTimeoutMs);
        _executeShellScript(kCatRfcommCmd.arg(quotedDevicePath()), kShellTimeoutMs);
    }
    // Stopped together with the link, so that no later tick asks a closed port for bytes.
    m_cleanTimer->stop();
    if (m_port->isOpen())
        m_port->close();
}

bool BluetoothPort::deviceFileExists() const
{
    return QFileInfo::exists(BoardPaths::path(m_portPath));
}

QString BluetoothPort::quotedDevicePath() const
{
    return shellQuoted(BoardPaths::path(m_portPath));
}

// Runs the command through the board's shell and waits up to timeoutMs; the
// output, or the process's error text when it did not finish in time.
QString BluetoothPort::_executeShellScript(const QString& command, int timeoutMs) const
{
    GroupedProcess process;
    process.setProcessEnvironment(BoardShell::environment());
    // Error messages of the command land in the returned text too, so callers search it for known
    // words and do not rely on its being empty.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromLatin1(ShellScript::kShell), {QStringLiteral("-c"), command});
    if (!process.waitForFinished(timeoutMs)) {
        // Taken before kill(), which would replace the timeout's text with that of a crashed
        // process.
        const QString error = process.errorString();
        process.kill();
        // Lets the killed process end before its object is destroyed. A command that hangs can
        // thus hold the calling thread for up to twice timeoutMs.
        process.waitForFinished(timeoutMs);
        QLOG(Log::Warning | Log::Bt) << "BluetoothPort::_executeShellScript -" << command << "did not finish:" << error;
        return error;
    }
    return QString::fromLocal8Bit(process.readAll());
}
