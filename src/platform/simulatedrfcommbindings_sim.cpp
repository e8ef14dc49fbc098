/*
 * Keeps the device links of the simulated RFCOMM lines in step with their binding files. start()
 * has each line bridged, watches the folder of the binding files and syncs once; after that a
 * change in the folder runs the same sync() through the watcher's signal. A sync compares what is
 * on the disk at that moment and remembers nothing, so repeating it changes nothing.
 */
#include "platform/simulatedrfcommbindings_sim.h"

#include "logging/debuglogger.h"
#include "platform/bluetoothtools.h"
#include "platform/boardpaths.h"
#include "platform/simulatedserialports_sim.h"

#include <QFile>
#include <QFileInfo>

SimulatedRfcommBindings::SimulatedRfcommBindings(QObject* parent)
    : QObject(parent)
    , m_lines(new SimulatedSerialPorts(this))
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &SimulatedRfcommBindings::sync);
}

bool SimulatedRfcommBindings::start()
{
    bool ready = true;
    // The call stands before "&& ready", so one line that fails does not keep the others from
    // being bridged.
    for (const QString& name : BluetoothTools::rfcommDeviceNames())
        ready = BluetoothTools::addRfcommLine(m_lines, name) && ready;
    const QString folder = QFileInfo(BluetoothTools::bindingFile(BluetoothTools::rfcommDeviceNames().first())).absolutePath();
    if (!m_watcher.addPath(folder)) {
        QLOG(Log::Error | Log::Bt) << "SimulatedRfcommBindings::start - cannot follow" << folder;
        ready = false;
    }
    // The watcher reports only what changes after addPath(), so bindings made earlier are picked
    // up here.
    sync();
    return ready;
}

void SimulatedRfcommBindings::sync()
{
    for (const QString& name : BluetoothTools::rfcommDeviceNames())
        _syncLine(name);
}

void SimulatedRfcommBindings::_syncLine(const QString& name)
{
    const QString devicePath = BoardPaths::path(QStringLiteral("/dev/") + name);
    const bool bound = QFile::exists(BluetoothTools::bindingFile(name));
    // isSymLink() also holds for a link whose terminal is gone, which exists() would miss.
    const bool present = QFileInfo(devicePath).isSymLink();
    if (bound == present)
        return;
    if (!bound) {
        QFile::remove(devicePath);
        QLOG(Log::Debug | Log::Bt) << "SimulatedRfcommBindings - released" << devicePath;
        return;
    }
    // The bridged terminal that the line's device file stands for.
    QFile noted(BoardPaths::root() + QStringLiteral("/sim/bluetooth/tty/") + name);
    const QString terminal = noted.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(noted.readAll()).trimmed() : QString();
    // The stand-in "rfcomm bind" links it too; either may come first.
    if (terminal.isEmpty() || (!QFile::link(terminal, devicePath) && !QFileInfo(devicePath).isSymLink())) {
        QLOG(Log::Error | Log::Bt) << "SimulatedRfcommBindings - cannot make" << devicePath << "for" << terminal;
        return;
    }
    QLOG(Log::Debug | Log::Bt) << "SimulatedRfcommBindings - bound" << devicePath << "to" << terminal;
}
