#include "platform/systemclock.h"

#include "misc/safefilewriter.h"
#include "platform/boardpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace {

constexpr qint64 kSystemClockUsPerSecond = 1000000;

// The offset of the simulated clock from the PC clock; 0 while none was set.
bool systemClockOffset(qint64* offsetUs, QString* error)
{
    *offsetUs = 0;
    QFile file(BoardPaths::path(QString::fromLatin1(SystemClock::kClockOffsetFile)));
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray text = file.readLine().trimmed();
    if (text.isEmpty())
        return true;
    bool ok = false;
    *offsetUs = text.toLongLong(&ok);
    if (!ok)
        *error = QStringLiteral("the clock offset is not a number");
    return ok;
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
