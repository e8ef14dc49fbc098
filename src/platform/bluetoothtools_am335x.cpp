#include "platform/bluetoothtools.h"

#include "platform/boardpaths.h"

#include <QDBusConnection>

// BlueZ provides the tools and the device files on the unit.

bool BluetoothTools::prepare(QObject*)
{
    return true;
}

bool BluetoothTools::installTools()
{
    return true;
}

QString BluetoothTools::bindingFile(const QString&)
{
    return QString();
}

QDBusConnection BluetoothTools::systemBus()
{
    // A connection of our own: the shared system-bus connection cannot be
    // made again once the bus has dropped it.
    const QString name = QStringLiteral("quorvel-system-bus");
    QDBusConnection existing(name);
    if (existing.isConnected())
        return existing;
    QDBusConnection::disconnectFromBus(name);
    return QDBusConnection::connectToBus(QDBusConnection::SystemBus, name);
}

QString BluetoothTools::simulatedBusAddress()
{
    return QString();
}

QString BluetoothTools::systemBusSocketPath()
{
    const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    const QString prefix = QStringLiteral("unix:path=");
    if (address.startsWith(prefix))
        return address.mid(prefix.size()).section(QLatin1Char(','), 0, 0);
    return BoardPaths::path(QStringLiteral("/var/run/dbus/system_bus_socket"));
}

bool BluetoothTools::addRfcommLine(SimulatedSerialPorts*, const QString&)
{
    return true;
}
