/*
 * Writes the bytes straight into the chip's existing device file, after checking that all of them
 * fit.
 */
#include "platform/eepromdevice.h"

#include <QByteArray>
#include <QFile>

EepromDevice::Status EepromDevice::write(const QString& fileName, int offset, const QByteArray& bytes,
                                         qint64* written, QString* error)
{
    *written = -1;
    QFile device(fileName);
    // ExistingOnly makes an absent chip an open error instead of creating a file in its place, and
    // Unbuffered lets the write below report the device's own result.
    if (!device.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly)) {
        *error = device.errorString();
        return CannotOpen;
    }
    // The chip's sysfs file reports the chip's size.
    if (offset < 0 || qint64(offset) + bytes.size() > device.size() || !device.seek(offset)) {
        *error = QStringLiteral("Error: offset parameter incorrect.");
        return OutsideDevice;
    }
    *written = device.write(bytes);
    if (*written < 0) {
        *error = device.errorString();
        return WriteFailed;
    }
    return Written;
}
