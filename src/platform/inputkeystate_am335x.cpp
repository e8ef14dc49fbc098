/*
 * Opens the device for a single query, copies the kernel's key bitmap and tests one bit; nothing
 * is kept between calls.
 */
#include "platform/inputkeystate.h"

#include "platform/boardpaths.h"

#include <QFile>

#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

bool InputKeyState::isKeyDown(const QString& device, int keyCode)
{
    unsigned char keys[96] = {};
    // 96 bytes hold codes 0 to 767; others would index outside the array.
    if (keyCode < 0 || keyCode >= int(sizeof keys) * 8)
        return false;
    const int fd = ::open(QFile::encodeName(BoardPaths::path(device)).constData(), O_RDWR);
    if (fd < 0)
        return false;
    const int result = ::ioctl(fd, EVIOCGKEY(sizeof keys), keys);
    ::close(fd);
    if (result < 0)
        return false;
    // One bit per key, lowest first: code 116 is bit 4 of byte 14.
    return (keys[keyCode / 8] >> (keyCode % 8)) & 1;
}
