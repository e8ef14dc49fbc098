#pragma once

// A simulated board for the Bluetooth tests: the port manager's private unit
// (database, application object, EID relay) with the Bluetooth stand-in
// tools installed, optionally the RFCOMM lines (device files that exist only
// while bound) and the private bus with the stand-in BlueZ.

#include "../serialport/portmanager_fixture.h"

#include "hardware/bluetoothmanager.h"
#include "platform/bluetoothtools.h"
#include "platform/boardpaths.h"
#include "platform/simulatedbluetoothbus_sim.h"
#include "platform/simulatedserialports_sim.h"

#include <QFile>
#include <QTextStream>

class BluetoothTestBoard : public PortManagerFixture
{
public:
    static inline const QString kReaderAddress = QStringLiteral("00:07:80:3A:11:02");
    static inline const QString kReaderName = QStringLiteral("Tag Reader");

    explicit BluetoothTestBoard(bool lines = false, bool bus = false)
    {
        m_ready = isOpen() && BluetoothTools::installTools();
        if (lines) {
            m_rfcommLines = std::make_unique<SimulatedSerialPorts>();
            for (const QString& name : BluetoothTools::rfcommDeviceNames())
                m_ready = BluetoothTools::addRfcommLine(m_rfcommLines.get(), name) && m_ready;
        }
        if (bus) {
            m_bus = std::make_unique<SimulatedBluetoothBus>();
            m_ready = m_bus->start() && m_ready;
        }
    }

    bool isReady() const { return m_ready; }
    // The private bus and its stand-in BlueZ; null without them.
    SimulatedBluetoothBus* bus() const { return m_bus.get(); }
    static QString state(const QString& name) { return BoardPaths::root() + QStringLiteral("/sim/bluetooth/") + name; }
    static bool writeState(const QString& name, const QByteArray& contents)
    {
        QFile file(state(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
    }
    static QStringList commands()
    {
        QFile file(state(QStringLiteral("commands.log")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    static void clearCommands() { QFile::remove(state(QStringLiteral("commands.log"))); }
    static QString devicePath(const QString& name) { return BoardPaths::path(QStringLiteral("/dev/") + name); }

private:
    bool m_ready = false;
    std::unique_ptr<SimulatedSerialPorts> m_rfcommLines;
    std::unique_ptr<SimulatedBluetoothBus> m_bus;
};
