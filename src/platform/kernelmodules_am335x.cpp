#include "platform/kernelmodules.h"

#include <QFile>

// "lsmod" prints this list unchanged.
QByteArray KernelModules::list()
{
    QFile file(QStringLiteral("/proc/modules"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // A file of /proc has no size: read to its end.
    return file.readAll();
}
