#include "platform/serialdevicefiles.h"

// The unit's kernel creates the tty devices (the USB gadget's when its module loads).
bool SerialDeviceFiles::prepare(QObject* parent)
{
    Q_UNUSED(parent)
    return true;
}
