#include "hardware/am335x_mac_id.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QFile>

#include <cstdint>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString hexByte(quint32 word, int shift)
{
    return QStringLiteral("%1").arg((word >> shift) & 0xffu, 2, 16, QLatin1Char('0'));
}
} // namespace

QString AM335X_MAC_ID::readMac()
{
    const QByteArray device = QFile::encodeName(BoardPaths::path(QString::fromLatin1(kMemoryDevice)));
    const int fd = ::open(device.constData(), O_RDONLY | O_SYNC);
    if (fd < 0)
        return QString();
    // The simulated board's memory image is a plain file: reading a mapping
    // past its end would end the process, so a short image counts as unmapped.
    struct stat info {};
    if (::fstat(fd, &info) != 0
        || (S_ISREG(info.st_mode) && info.st_size < static_cast<off_t>(kControlModuleBase) + kMapSize)) {
        ::close(fd);
        return QString();
    }
    void* memory = ::mmap(nullptr, kMapSize, PROT_READ, MAP_SHARED, fd, kControlModuleBase);
    if (memory == MAP_FAILED) {
        ::close(fd);
        return QString();
    }
    QV_ASSERT(reinterpret_cast<uintptr_t>(memory) % 4 == 0);

    const volatile quint32* words = static_cast<const volatile quint32*>(memory);
    const quint32 hi = words[kMacIdHighOffset / sizeof(quint32)];
    const quint32 lo = words[kMacIdLowOffset / sizeof(quint32)];
    ::munmap(memory, kMapSize);
    ::close(fd);

    return QStringLiteral("%1:%2:%3:%4:%5:%6")
        .arg(hexByte(hi, 0), hexByte(hi, 8), hexByte(hi, 16), hexByte(hi, 24), hexByte(lo, 0), hexByte(lo, 8));
}
