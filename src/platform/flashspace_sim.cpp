/*
 * Takes a preset figure first and falls back to statvfs, reading anew on each call so that a
 * changed file counts at once.
 */
#include "platform/flashspace.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QFile>

#include <sys/statvfs.h>

qint64 FlashSpace::availableBytes(const QString& path)
{
    QFile given(BoardPaths::path(QString::fromLatin1(kFreeBytesFile)));
    if (given.open(QIODevice::ReadOnly)) {
        bool ok = false;
        const qint64 bytes = given.readLine().trimmed().toLongLong(&ok);
        // Zero is accepted as a full NAND; an empty, negative or non-numeric first line is logged
        // and leaves the answer to statvfs.
        if (ok && bytes >= 0)
            return bytes;
        QLOG(Log::Warning | Log::Hw) << "FlashSpace::availableBytes - not a number of bytes in" << given.fileName();
    }
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}
