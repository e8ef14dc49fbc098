#include "platform/bluetoothtools.h"

#include <QStringList>

QStringList BluetoothTools::rfcommDeviceNames()
{
    return {QStringLiteral("rfcomm0"), QStringLiteral("rfcomm1"), QStringLiteral("rfcomm3"),
            QStringLiteral("rfcomm4")};
}
