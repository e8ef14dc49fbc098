#include "platform/simulatedbluetoothbus_sim.h"

#include "logging/debuglogger.h"
#include "misc/backgroundprocess.h"
#include "misc/safefilewriter.h"
#include "platform/bluetoothtools.h"
#include "platform/boardpaths.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QThread>

#ifndef QUORVEL_SIM_TOOL_DIR
#define QUORVEL_SIM_TOOL_DIR ""
#endif

namespace {
constexpr int kSimBusPollMs = 20;

// A helper process that ends with the program, however the program ends: a
// killed program runs no destructor, and an orphaned bus daemon would hold
// its socket under a board root that is gone. It stands for a system daemon,
// so it keeps the program's priority; started without copying the program
// (a fork after the first screen cost the event loop its page faults).
BackgroundProcess* newSimBusChildProcess(QObject* parent)
{
    auto* process = new BackgroundProcess(parent, false);
    process->setEndsWithProgram(true);
    return process;
}

QByteArray simBusConfiguration(const QString& socketPath)
{
    return QByteArray(
               "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig>\n"
               "  <type>custom</type>\n"
               "  <listen>unix:path=")
        + socketPath.toUtf8()
        + QByteArray("</listen>\n"
                     "  <auth>EXTERNAL</auth>\n"
                     "  <policy context=\"default\">\n"
                     "    <allow user=\"*\"/>\n"
                     "    <allow own=\"*\"/>\n"
                     "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                     "    <allow receive_sender=\"*\"/>\n"
                     "  </policy>\n"
                     "</busconfig>\n");
}
} // namespace

SimulatedBluetoothBus::SimulatedBluetoothBus(QObject* parent)
    : QObject(parent)
{
}

SimulatedBluetoothBus::~SimulatedBluetoothBus()
{
    // Both are told to end before either is waited for, so that their ends
    // overlap instead of following each other.
    for (BackgroundProcess* process : {m_bluez, m_daemon}) {
        if (process && process->state() != QProcess::NotRunning)
            process->terminate();
    }
    stopProcess(m_bluez);
    stopProcess(m_daemon);
}

// Asks first and forces after a second, so a process that ignores the request delays the caller by
// about two seconds at most. Null or an already ended process returns at once.
void SimulatedBluetoothBus::stopProcess(BackgroundProcess* process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(1000)) {
        process->kill();
        process->waitForFinished(1000);
    }
}

QString SimulatedBluetoothBus::address() const
{
    return BluetoothTools::simulatedBusAddress();
}

bool SimulatedBluetoothBus::start()
{
    // Each half waits up to 5000 ms for its own sign of readiness, so the two waits can add up to
    // 10 seconds.
    return startDaemon() && startBluez();
}

qint64 SimulatedBluetoothBus::daemonPid() const
{
    return m_daemon && m_daemon->state() != QProcess::NotRunning ? m_daemon->processId() : 0;
}

qint64 SimulatedBluetoothBus::bluezPid() const
{
    return m_bluez && m_bluez->state() != QProcess::NotRunning ? m_bluez->processId() : 0;
}

bool SimulatedBluetoothBus::launchDaemon()
{
    const QString directory = BoardPaths::path(QStringLiteral("/sim/dbus"));
    const QString socket = BluetoothTools::systemBusSocketPath();
    const QString config = directory + QStringLiteral("/bus.conf");
    QString error;
    if (!QDir().mkpath(directory) || !SafeFileWriter::write(config, simBusConfiguration(socket), &error)) {
        QLOG(Log::Error | Log::Bt) << "SimulatedBluetoothBus::start - cannot write" << config << error;
        return false;
    }
    stopProcess(m_daemon);
    delete m_daemon;
    // Done only after the old daemon was stopped: a leftover socket file would pass the existence
    // checks at once, and BlueZ would be launched before the new daemon listens.
    QFile::remove(socket);
    m_daemon = newSimBusChildProcess(this);
    // --nofork keeps the daemon as the direct child, so the state, process id and termination used
    // here apply to the daemon itself.
    m_daemon->start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--nopidfile")});
    return true;
}

bool SimulatedBluetoothBus::startDaemon()
{
    if (!launchDaemon())
        return false;
    const QString socket = BluetoothTools::systemBusSocketPath();
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(socket) && clock.elapsed() < kStartTimeoutMs && m_daemon->state() != QProcess::NotRunning)
        QThread::msleep(kSimBusPollMs);
    if (!QFile::exists(socket)) {
        QLOG(Log::Error | Log::Bt) << "SimulatedBluetoothBus::start - no private bus:" << m_daemon->errorString()
                                   << m_daemon->readAllStandardError();
        return false;
    }
    return true;
}

bool SimulatedBluetoothBus::startInBackground()
{
    delete m_socketWatcher;
    m_socketWatcher = new QFileSystemWatcher(this);
    connect(m_socketWatcher, &QFileSystemWatcher::directoryChanged, this,
            &SimulatedBluetoothBus::eh_daemonDirectoryChanged);
    if (!launchDaemon())
        return false;
    // Added after launchDaemon, which creates the directory; a path that does not exist cannot be
    // watched.
    m_socketWatcher->addPath(QFileInfo(BluetoothTools::systemBusSocketPath()).absolutePath());
    // The daemon may have been quicker than the watcher.
    eh_daemonDirectoryChanged();
    return true;
}

void SimulatedBluetoothBus::eh_daemonDirectoryChanged()
{
    // Other changes in the directory arrive here too, so the socket itself is checked. A cleared
    // watcher means BlueZ was already launched, which keeps a later signal from launching it
    // twice.
    if (!m_socketWatcher || !QFile::exists(BluetoothTools::systemBusSocketPath()))
        return;
    // Deleted later because this may run inside the watcher's own signal.
    m_socketWatcher->deleteLater();
    m_socketWatcher = nullptr;
    launchBluez();
}

void SimulatedBluetoothBus::launchBluez()
{
    stopProcess(m_bluez);
    delete m_bluez;
    m_bluez = newSimBusChildProcess(this);
    // It writes only to its standard error.
    m_bluez->setProcessChannelMode(QProcess::ForwardedChannels);
    m_bluez->start(QString::fromLocal8Bit(QUORVEL_SIM_TOOL_DIR) + QStringLiteral("/quorvel-sim-bluez"),
                   {QStringLiteral("--address"), address(), QStringLiteral("--root"), BoardPaths::root(),
                    QStringLiteral("--daemon-pid"), QString::number(daemonPid())});
}

// Needs a daemon that already accepts connections, since the probe connects once and only the name
// is polled.
bool SimulatedBluetoothBus::startBluez()
{
    launchBluez();
    // A connection of its own: the program's may still be the one that an
    // earlier daemon dropped.
    const QString probeName = QStringLiteral("quorvel-sim-bus-probe");
    bool owned = false;
    {
        // The inner scope drops this handle before disconnectFromBus, as the connection closes
        // only once its last reference is gone.
        QDBusConnection probe = QDBusConnection::connectToBus(address(), probeName);
        QElapsedTimer clock;
        clock.start();
        while (!owned && clock.elapsed() < kStartTimeoutMs && m_bluez->state() != QProcess::NotRunning) {
            // isConnected is tested first because interface() gives null on a connection that is
            // not up.
            owned = probe.isConnected() && probe.interface()->isServiceRegistered(QStringLiteral("org.bluez")).value();
            if (!owned)
                QThread::msleep(kSimBusPollMs);
        }
    }
    QDBusConnection::disconnectFromBus(probeName);
    if (owned)
        return true;
    QLOG(Log::Error | Log::Bt) << "SimulatedBluetoothBus::start - the stand-in BlueZ did not come up:"
                               << m_bluez->errorString();
    return false;
}
