#include "mvp/lcdtester/framebufferwriter.h"

#include "hardware/lcddisplay.h"
#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fb.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr int kFrameBufferDepth = 16;

// A plain file stands for the device on the simulated board: the panel's
// resolution at 16 bits per pixel, no offsets.
bool frameBufferStandInInfo(int fd, fb_fix_screeninfo* fixed, fb_var_screeninfo* variable)
{
    const bool small = LcdDisplay::detectLcdType() == LcdDisplay::Screen800by480;
    std::memset(fixed, 0, sizeof(*fixed));
    std::memset(variable, 0, sizeof(*variable));
    variable->xres = small ? 800 : 1024;
    variable->yres = small ? 480 : 600;
    variable->bits_per_pixel = kFrameBufferDepth;
    fixed->line_length = variable->xres * kFrameBufferDepth / 8;
    const off_t size = off_t(fixed->line_length) * variable->yres;
    struct stat status;
    if (fstat(fd, &status) != 0)
        return false;
    return status.st_size == size || ftruncate(fd, size) == 0;
}

} // namespace

quint16 FrameBufferWriter::rgb565(int red, int green, int blue)
{
    return quint16(((red & 0xF8) << 8) | ((green & 0xFC) << 3) | ((blue & 0xF8) >> 3));
}

bool FrameBufferWriter::writeScreen(int red, int green, int blue)
{
    QLOG(Log::System | Log::Gui) << "writeScreen" << "Writing colour:" << red << green << blue;
    const QByteArray path = BoardPaths::path(QString::fromLatin1(kDevicePath)).toLocal8Bit();
#ifdef QUORVEL_BOARD_SIM
    QDir().mkpath(QFileInfo(QString::fromLocal8Bit(path)).absolutePath());
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
#else
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
#endif
    if (fd < 0) {
        QLOG(Log::Error | Log::Gui) << "FrameBufferWriter::writeScreen - Error: cannot open framebuffer device";
        return false;
    }
    fb_fix_screeninfo fixed;
    fb_var_screeninfo variable;
    struct stat status;
    const bool standIn = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (standIn) {
        if (!frameBufferStandInInfo(fd, &fixed, &variable)) {
            QLOG(Log::Error | Log::Gui) << "FrameBufferWriter::writeScreen - Error reading fixed information";
            ::close(fd);
            return false;
        }
    } else {
        if (ioctl(fd, FBIOGET_FSCREENINFO, &fixed) == -1) {
            QLOG(Log::Error | Log::Gui) << "FrameBufferWriter::writeScreen - Error reading fixed information";
            ::close(fd);
            return false;
        }
        if (ioctl(fd, FBIOGET_VSCREENINFO, &variable) == -1) {
            QLOG(Log::Error | Log::Gui) << "FrameBufferWriter::writeScreen - Error reading variable information";
            ::close(fd);
            return false;
        }
    }
    // Large enough for every pixel written, offsets included.
    const size_t lastLine = size_t(variable.yres + variable.yoffset);
    const size_t size = qMax(size_t(variable.xres) * variable.yres * variable.bits_per_pixel / 8,
                             lastLine * fixed.line_length);
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        QLOG(Log::Error | Log::Gui) << "FrameBufferWriter::writeScreen - Error: failed to map framebuffer device to memory";
        ::close(fd);
        return false;
    }
    if (variable.bits_per_pixel == kFrameBufferDepth) {
        const quint16 value = rgb565(red, green, blue);
        auto* bytes = static_cast<char*>(memory);
        for (quint32 y = 0; y < variable.yres; ++y) {
            for (quint32 x = 0; x < variable.xres; ++x) {
                const size_t offset = size_t(x + variable.xoffset) * 2 + size_t(y + variable.yoffset) * fixed.line_length;
                std::memcpy(bytes + offset, &value, sizeof(value));
            }
        }
    }
    munmap(memory, size);
    ::close(fd);
    return true;
}
