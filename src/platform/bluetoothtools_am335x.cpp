#include "platform/bluetoothtools.h"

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
    return QDBusConnection::systemBus();
}

QString BluetoothTools::simulatedBusAddress()
{
    return QString();
}

bool BluetoothTools::addRfcommLine(SimulatedSerialPorts*, const QString&)
{
    return true;
}
