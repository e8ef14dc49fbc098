/*
 * Asks the kernel for the device's name; *name is left untouched on failure.
 */
#include "platform/inputdevicename.h"

#include <linux/input.h>
#include <sys/ioctl.h>

namespace {
constexpr int kInputDeviceNameBufferBytes = 256;
}

bool InputDeviceName::query(int fd, QString* name)
{
    // The ioctl gets one byte less than this, so a zero ends the text.
    char buffer[kInputDeviceNameBufferBytes] = {};
    if (::ioctl(fd, EVIOCGNAME(kInputDeviceNameBufferBytes - 1), buffer) < 0)
        return false;
    *name = QString::fromUtf8(buffer);
    return true;
}
