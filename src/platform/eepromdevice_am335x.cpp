#include "platform/eepromdevice.h"

#include <QByteArray>
#include <QFile>

bool EepromDevice::write(const QString& fileName, int offset, const QByteArray& bytes, QString* error)
{
    QFile device(fileName);
    if (!device.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        *error = device.errorString();
        return false;
    }
    if (!device.seek(offset)) {
        *error = QStringLiteral("Error: offset parameter incorrect.");
        return false;
    }
    if (device.write(bytes) < 0) {
        *error = device.errorString();
        return false;
    }
    return true;
}
