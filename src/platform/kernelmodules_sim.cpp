#include "platform/kernelmodules.h"

#include "platform/boardshell.h"

#include <QFile>

// The stand-in tools keep the loaded modules' names, one per line, in
// "<root>/sim/modules"; the lines are those its "lsmod" prints.
QByteArray KernelModules::list()
{
    const QString tools = BoardShell::toolDirectory();
    if (tools.isEmpty())
        return QByteArray();
    QFile file(tools + QStringLiteral("/../modules"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray text;
    const QList<QByteArray> names = file.readAll().split('\n');
    for (const QByteArray& name : names) {
        if (!name.isEmpty())
            text += name + " 16384 0 - Live 0x00000000\n";
    }
    return text;
}
