#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class BackgroundProcess;

// The simulated board's Bluetooth daemon side: a private D-Bus daemon that
// stands for the system bus (its socket under "<root>/sim/dbus") and the
// stand-in BlueZ on it, owning "org.bluez". Both end with this object.
class SimulatedBluetoothBus : public QObject
{
    Q_OBJECT
public:
    static constexpr int kStartTimeoutMs = 5000;

    explicit SimulatedBluetoothBus(QObject* parent = nullptr);
    ~SimulatedBluetoothBus() override;

    // Starts the daemon and the stand-in BlueZ and waits until "org.bluez"
    // is owned; false (logged) when either cannot be had.
    bool start();
    // The same without waiting: the daemon now, the stand-in BlueZ once the
    // daemon's socket exists (the program's users of the bus follow both
    // coming up). False (logged) when the daemon's directory cannot be had.
    bool startInBackground();
    // Each half again, as after a crash of one (a test kills it): the daemon
    // on the same socket, the stand-in BlueZ on the daemon.
    bool startDaemon();
    bool startBluez();
    // Process ids, 0 when not running.
    qint64 daemonPid() const;
    qint64 bluezPid() const;
    QString address() const;

private:
    void stopProcess(BackgroundProcess* process);
    // The daemon's directory and configuration, the socket of an earlier
    // daemon removed; the daemon started.
    bool launchDaemon();
    void launchBluez();
    void eh_daemonDirectoryChanged();

    BackgroundProcess* m_daemon = nullptr;
    BackgroundProcess* m_bluez = nullptr;
    QFileSystemWatcher* m_socketWatcher = nullptr;
};
