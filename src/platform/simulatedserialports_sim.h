#pragma once

#include <QMutex>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class SerialBridge;

// The simulated board's serial lines: one SerialBridge per device file, all
// carried by one pump thread so that bytes keep moving while the GUI thread
// is busy (a port writing a long reply never waits on its own event loop).
class SimulatedSerialPorts : public QObject
{
    Q_OBJECT
public:
    explicit SimulatedSerialPorts(QObject* parent = nullptr);
    ~SimulatedSerialPorts() override;

    // Bridges "<root>/dev/<name>" to "<root>/sim/<name>" and logs both
    // terminals' names. False (logged) on the unit's own root or when no
    // pseudo-terminal can be had.
    bool addDevice(const QString& name);
    QStringList deviceNames() const;
    // "<root>/sim/<name>", the far end of a bridged device.
    static QString simPath(const QString& name);

private:
    void run();
    void wake();

    mutable QMutex m_mutex;
    std::vector<std::unique_ptr<SerialBridge>> m_bridges;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::atomic<bool> m_stopping{false};
    std::thread m_pump;
};
