#include "misc/safefilewriter.h"

#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

bool SafeFileWriter::write(const QString& path, const QByteArray& bytes, QString* errorString)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    // QSaveFile buffers: a short write may only show in flush(), which commit()
    // does not report, and the rename must not overtake the data on a power cut.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (errorString)
            *errorString = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (::fsync(file.handle()) != 0) {
        if (errorString)
            *errorString = qt_error_string(errno);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    return true;
}
