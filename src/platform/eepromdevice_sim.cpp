#include "platform/eepromdevice.h"

#include "misc/safefilewriter.h"

#include <QByteArray>
#include <QFile>

// The simulated chip is an image file: patched in memory and replaced as a
// whole, so that a power cut leaves the old or the new image.
bool EepromDevice::write(const QString& fileName, int offset, const QByteArray& bytes, QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QByteArray image = file.readAll();
    file.close();
    if (offset < 0 || offset > image.size()) {
        *error = QStringLiteral("Error: offset parameter incorrect.");
        return false;
    }
    if (offset + bytes.size() > image.size())
        image.resize(offset + bytes.size());
    image.replace(offset, bytes.size(), bytes);
    return SafeFileWriter::write(fileName, image, error);
}
