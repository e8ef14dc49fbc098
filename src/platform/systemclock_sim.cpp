/*
 * Keeps a simulated clock as an offset in microseconds from the PC's clock. setTimeOfDay() only
 * writes that offset to a file; getTimeOfDay() adds it to the PC's time, and both QDateTime
 * methods build on getTimeOfDay(). The last offset read is cached for all threads under a mutex.
 */
#include "platform/systemclock.h"

#include "misc/safefilewriter.h"
#include "platform/boardpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>

#include <sys/stat.h>

namespace {

constexpr qint64 kSystemClockUsPerSecond = 1000000;

// What stat() told of the file at the last good reading, with the offset found then. A missing
// file is cached too, as exists false with the other fields zero.
struct SystemClockOffsetFile
{
    bool exists = false;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified {};
    qint64 offsetUs = 0;
};

// Leaves offsetUs out, since the freshly built side has not read it yet. The inode tells a
// replaced file even when size and time agree.
bool operator==(const SystemClockOffsetFile& a, const SystemClockOffsetFile& b)
{
    return a.exists == b.exists && a.inode == b.inode && a.size == b.size && a.modified.tv_sec == b.modified.tv_sec
        && a.modified.tv_nsec == b.modified.tv_nsec;
}

// The offset of the simulated clock from the PC clock; 0 while none was set.
// Every reading of the clock asks for it (the log stamps each line with it),
// so it is read again only when the file changed: a stand-in tool of the
// board may set it from another process.
bool systemClockOffset(qint64* offsetUs, QString* error)
{
    static std::mutex s_mutex;
    static std::optional<SystemClockOffsetFile> s_read;
    *offsetUs = 0;
    const QString path = BoardPaths::path(QString::fromLatin1(SystemClock::kClockOffsetFile));
    SystemClockOffsetFile now;
    struct stat status {};
    // Taken before the file is read: if the file changes in between, the cached fields are the
    // older ones, so the next call sees a difference and reads again.
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        now.exists = true;
        now.inode = status.st_ino;
        now.size = status.st_size;
        now.modified = status.st_mtim;
    }
    const std::lock_guard<std::mutex> lock(s_mutex);
    if (s_read && *s_read == now) {
        *offsetUs = s_read->offsetUs;
        return true;
    }
    if (now.exists) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = file.errorString();
            return false;
        }
        // A blank first line counts as offset 0; text such as "12x" is an error.
        const QByteArray text = file.readLine().trimmed();
        if (!text.isEmpty()) {
            bool ok = false;
            now.offsetUs = text.toLongLong(&ok);
            if (!ok) {
                *error = QStringLiteral("the clock offset is not a number");
                return false;
            }
        }
    }
    // Reached only after a good reading. A failed one leaves s_read alone, so the next call tries
    // the file again.
    s_read = now;
    *offsetUs = now.offsetUs;
    return true;
}

} // namespace

bool SystemClock::getTimeOfDay(struct timeval* now, QString* error)
{
    struct timeval pc {};
    if (::gettimeofday(&pc, nullptr) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    qint64 offsetUs = 0;
    if (!systemClockOffset(&offsetUs, error))
        return false;
    const qint64 us = qint64(pc.tv_sec) * kSystemClockUsPerSecond + pc.tv_usec + offsetUs;
    // Floor division, so that times before 1970 keep 0 <= tv_usec < 1 s.
    qint64 seconds = us / kSystemClockUsPerSecond;
    qint64 rest = us % kSystemClockUsPerSecond;
    // For example, -1500000 us divides to -1 s with rest -500000; the correction makes it -2 s and
    // 500000 us.
    if (rest < 0) {
        rest += kSystemClockUsPerSecond;
        --seconds;
    }
    now->tv_sec = time_t(seconds);
    now->tv_usec = suseconds_t(rest);
    return true;
}

bool SystemClock::setTimeOfDay(const struct timeval& time, QString* error)
{
    if (time.tv_usec < 0 || time.tv_usec >= kSystemClockUsPerSecond) {
        *error = QString::fromLocal8Bit(std::strerror(EINVAL));
        return false;
    }
    struct timeval pc {};
    if (::gettimeofday(&pc, nullptr) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // With the PC at 1000 s 200000 us and a wanted time of 1060 s 100000 us, this is 60000000 +
    // 100000 - 200000 = 59900000. getTimeOfDay() adds it back and arrives at 1060 s 100000 us.
    const qint64 offsetUs = (qint64(time.tv_sec) - pc.tv_sec) * kSystemClockUsPerSecond + time.tv_usec - pc.tv_usec;
    const QString path = BoardPaths::path(QString::fromLatin1(kClockOffsetFile));
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("cannot make the folder of ") + path;
        return false;
    }
    return SafeFileWriter::write(path, QByteArray::number(offsetUs) + '\n', error);
}

QDateTime SystemClock::currentDateTime()
{
    struct timeval now {};
    QString error;
    if (!getTimeOfDay(&now, &error))
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(now.tv_sec) * 1000 + now.tv_usec / 1000);
}

QDateTime SystemClock::now()
{
    const QDateTime system = currentDateTime();
    return system.isValid() ? system : QDateTime::currentDateTime();
}
