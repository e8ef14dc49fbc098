/*
 * Asks the descriptor itself first, so a real input device still gives its own name, and turns to
 * the name file when the ioctl is refused, as a pipe does.
 */
#include "platform/inputdevicename.h"

#include "platform/boardpaths.h"

#include <QFile>

#include <linux/input.h>
#include <sys/ioctl.h>

namespace {
constexpr int kSimInputDeviceNameBufferBytes = 256;
constexpr const char* kSimReaderNameFile = "/sim/usb/reader-name";
}

bool InputDeviceName::query(int fd, QString* name)
{
    char buffer[kSimInputDeviceNameBufferBytes] = {};
    if (::ioctl(fd, EVIOCGNAME(kSimInputDeviceNameBufferBytes - 1), buffer) >= 0) {
        *name = QString::fromUtf8(buffer);
        return true;
    }
    // Only the first line counts, without its line end; an empty file gives an empty name and
    // still true.
    QFile file(BoardPaths::root() + QLatin1String(kSimReaderNameFile));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *name = QString::fromUtf8(file.readLine()).trimmed();
    return true;
}
