#include "hardware/ibluetoothmanager.h"

#include <QRegularExpression>

bool IBluetoothManager::isValidAddress(const QString& address)
{
    static const QRegularExpression kBluetoothAddressPattern(
        QStringLiteral("\\A[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}\\z"));
    return kBluetoothAddressPattern.match(address).hasMatch();
}
