#pragma once

#include "hardware/ibluetoothmanager.h"
#include "misc/groupedprocess.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

// Keeps the short, ordered list of remembered serial-profile devices and
// binds them again: for five minutes after each start of a window it wakes
// once a second, announces every listed device every other wake-up and every
// eleventh wake-up binds the next listed device in turn to a free outgoing
// RFCOMM device file, when it is in range and neither connected nor bound.
// The window's one scan comes at its first connect step with a device listed.
class BluetoothAutoConnect : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTickIntervalMs = 1000;
    static constexpr int kWindowMs = 300000;
    static constexpr qint64 kBusyConnectingMs = 6000;
    static constexpr int kConnectStepTick = 10;
    static constexpr int kShellTimeoutMs = 1000;
    // "$1" the device address, "$2" the device file.
    static const QString kBindCmd;
    static const QString kReleaseCmd;
    static const QString kRemovePairingCmd;
    static const QString kShowAllCmd;

    // Address and state of one "rfcomm show all" line (its words in parts);
    // false for other lines.
    static bool readBindingLine(const QString& line, QStringList* parts, QString* address, QString* state);

    // A monotonic clock in milliseconds.
    using Clock = std::function<qint64()>;

    struct RfCommPort
    {
        QString portName;
        QString assignedMacAddress;
        GroupedProcess process;
    };

    BluetoothAutoConnect(QObject* parent, IBluetoothManager* manager, QList<QString> portNames);
    ~BluetoothAutoConnect() override;

    // For tests: a clock of their own and shorter intervals (the next window
    // takes them).
    void setClock(const Clock& clock) { m_clock = clock; }
    void setIntervals(int tickMs, int windowMs);

    int secondsLeftAutoconnecting() const;
    bool isBusyConnecting() const;
    bool isBusyConnecting(const QString& mac) const;
    QList<IBluetoothManager::Device> getBluetoothAutoConnectableDevices() const { return m_devices; }
    void setBluetoothAutoConnectableDevices(QList<IBluetoothManager::Device> devices);
    void updateBluetoothAutoConnectableDevice(IBluetoothManager::Device& device);
    void connectToDevice(IBluetoothManager::Device device);
    void disconnectDevice(IBluetoothManager::Device device);
    QStringList portNames() const;
    // The device address a port was last bound to.
    QString assignedMacAddress(const QString& portName) const;
    bool isTickTimerActive() const { return m_tickTimer.isActive(); }

public slots:
    void eh_startAutoConnect();
    void eh_deviceUpdated(IBluetoothManager::Device device);

signals:
    void autoConnectableDeviceUpdated(IBluetoothManager::Device device);
    void autoConnectStatusUpdated(IBluetoothManager::Device device);

private slots:
    void eh_timerTimeout();

private:
    bool _isConnectedTo(const QString& mac) const;
    RfCommPort* _findRfCommPortForDevice(const QString& mac) const;
    RfCommPort* _findFreeRfCommPort() const;
    bool _isAssigned(const RfCommPort& port, const QString& mac) const;
    bool _deviceFileExists(const RfCommPort& port) const;
    static QString _devicePath(const QString& portName);
    static QString _shell(const QString& command, const QStringList& arguments);
    void _announceAll();

    QList<RfCommPort*> m_ports;
    IBluetoothManager* m_manager;
    QList<IBluetoothManager::Device> m_devices;
    QTimer m_tickTimer;
    QTimer m_windowTimer;
    qint64 m_windowStartMs = 0;
    int m_windowMs = kWindowMs;
    int m_tickCounter = 0;
    int m_nextDeviceIndex = 0;
    std::optional<qint64> m_lastBindStartMs;
    bool m_scanRequested = false;
    Clock m_clock;
};
