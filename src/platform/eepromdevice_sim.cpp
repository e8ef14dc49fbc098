#include "platform/eepromdevice.h"

#include "misc/safefilewriter.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

// The simulated chip is an image file: patched in memory and replaced as a
// whole, so that a power cut leaves the old or the new image.
EepromDevice::Status EepromDevice::write(const QString& fileName, int offset, const QByteArray& bytes,
                                         qint64* written, QString* error)
{
    *written = -1;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly)) {
        *error = file.errorString();
        return CannotOpen;
    }
    if (!QFileInfo(fileName).isWritable()) {
        *error = QStringLiteral("Permission denied");
        return CannotOpen;
    }
    QByteArray image = file.readAll();
    file.close();
    if (offset < 0 || qint64(offset) + bytes.size() > image.size()) {
        *error = QStringLiteral("Error: offset parameter incorrect.");
        return OutsideDevice;
    }
    image.replace(offset, bytes.size(), bytes);
    if (!SafeFileWriter::write(fileName, image, error))
        return WriteFailed;
    *written = bytes.size();
    return Written;
}
