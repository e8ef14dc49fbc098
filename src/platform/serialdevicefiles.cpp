/*
 * Lists the wired serial lines as bare names, without "/dev/".
 */
#include "platform/serialdevicefiles.h"

QStringList SerialDeviceFiles::wiredDeviceNames()
{
    return {QStringLiteral("ttySP1"), QStringLiteral("ttySP0"), QStringLiteral("ttyGS0")};
}
