#include "platform/bluetoothtools.h"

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
