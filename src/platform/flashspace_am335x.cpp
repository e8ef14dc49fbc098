/*
 * Asks statvfs anew on each call and keeps no state.
 */
#include "platform/flashspace.h"

#include <QFile>

#include <sys/statvfs.h>

qint64 FlashSpace::availableBytes(const QString& path)
{
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // f_bavail counts units of f_frsize, not of f_bsize; widening both first keeps the product
    // 64-bit.
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}
