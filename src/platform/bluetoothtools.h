#pragma once

#include <QString>

class QDBusConnection;
class SimulatedSerialPorts;

class QObject;

// The Bluetooth serial side of the board as the port objects see it: the
// "rfcomm" and "hcitool" tools and the RFCOMM device files. On the unit BlueZ
// provides them. On the simulated board the tools are stand-in scripts under
// "<root>/sim/bin" that report what the simulated Bluetooth side holds: one
// file per RFCOMM binding, "<root>/sim/bluetooth/<rfcommN>", whose first line
// is what "rfcomm show all" prints after "<rfcommN>: ", for example
// "00:11:22:33:44:55 channel 1 connected [tty-attached]" ("rfcomm release"
// removes the file). The RFCOMM device files are bridged lines like the wired
// ports: the program opens "<root>/dev/<rfcommN>", the far end is
// "<root>/sim/<rfcommN>"; as the kernel does for a bound line, the board makes
// the device file while the binding file exists (SimulatedRfcommBindings).
class BluetoothTools
{
public:
    // Device names (under "/dev/") of the Bluetooth serial links.
    static QStringList rfcommDeviceNames();
    // The RFCOMM bindings as "rfcomm show all" prints them, one line each
    // ("rfcomm0: 00:11:22:33:44:55 channel 1 connected [tty-attached]"),
    // read without starting a process: the kernel's device list on the unit,
    // the binding files on the simulated board. Empty, and false in ok, when
    // the list cannot be read (logged once).
    static QString rfcommStatus(bool* ok = nullptr);
    // The kernel's message buffer as "dmesg" prints it, read without
    // starting a process: the kernel's own on the unit, the file "dmesg" of
    // the simulated Bluetooth state on the simulated board. Empty, and false
    // in ok, when it cannot be read.
    static QByteArray kernelLog(bool* ok = nullptr);
    // Installs the tools and bridges the RFCOMM device files (simulated board);
    // false when something could not be provided (logged).
    static bool prepare(QObject* parent);
    // Starts, without waiting for them, the services that the unit's own
    // system runs before the program: on the simulated board the bus daemon
    // and the stand-in BlueZ that prepare() made ready; nothing on the unit.
    static void startServices();
    // Installs only the stand-in tools (simulated board).
    static bool installTools();
    // Bridges one RFCOMM line whose device file exists only while it is bound
    // (simulated board).
    static bool addRfcommLine(SimulatedSerialPorts* lines, const QString& name);
    // "<root>/sim/bluetooth/<name>" on the simulated board; empty on the unit.
    static QString bindingFile(const QString& rfcommName);
    // The bus on which BlueZ is reached: the system bus on the unit; on the
    // simulated board the board's own bus ("<root>/sim/dbus"), never the PC's.
    // A connection that the bus has dropped is replaced by a new one, when a
    // bus answers again.
    static QDBusConnection systemBus();
    // "unix:path=<root>/sim/dbus/system_bus_socket" on the simulated board;
    // empty on the unit.
    static QString simulatedBusAddress();
    // The file of the system bus's socket, watched while the bus is gone.
    static QString systemBusSocketPath();
};
