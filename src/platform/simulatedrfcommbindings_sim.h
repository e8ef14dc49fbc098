#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

class SimulatedSerialPorts;

// The simulated kernel's side of the RFCOMM bindings: the device file
// "<root>/dev/<rfcommN>" of a bridged line exists exactly while the line's
// binding file "<root>/sim/bluetooth/<rfcommN>" does, whoever writes or
// removes that file (the stand-in "rfcomm", a test, a user), as the kernel
// makes the device when a line is bound. Follows the folder with inotify.
class SimulatedRfcommBindings : public QObject
{
    Q_OBJECT
public:
    explicit SimulatedRfcommBindings(QObject* parent = nullptr);

    // Bridges every RFCOMM line and starts following the bindings; false
    // (logged) when something could not be had.
    bool start();
    // Puts each device file in step with its binding.
    void sync();

private:
    void _syncLine(const QString& name);

    SimulatedSerialPorts* m_lines = nullptr;
    QFileSystemWatcher m_watcher;
};
