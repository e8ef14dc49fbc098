/*
 * Installs nothing, reports success and only formats flash device paths.
 */
#include "platform/simulatedflash.h"

bool SimulatedFlash::install()
{
    return true;
}

QString SimulatedFlash::partitionDevice(int partition)
{
    return QStringLiteral("/dev/mtd%1").arg(partition);
}
