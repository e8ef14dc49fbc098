#include "misc/monotonictime.h"

#include "logging/debuglogger.h"

#include <QDateTime>
#include <QThread>

#include <mutex>

#include <time.h>

namespace {
constexpr qint64 kNanoSecondsPerMicroSecond = 1000;

qint64 monotonicMicroSeconds()
{
    timespec now {};
    const int status = clock_gettime(CLOCK_MONOTONIC, &now);
    QV_ASSERT(status == 0);
    return static_cast<qint64>(now.tv_sec) * MonotonicTime::kMicroSecondsPerSecond
        + now.tv_nsec / kNanoSecondsPerMicroSecond;
}
} // namespace

qint64 MonotonicTime::getMicroSecondsSinceEpoch()
{
    // The offset is set exactly once, even when several threads make the very
    // first reading together; every other reading is taken after it is set, so
    // no reading comes out earlier than the first one.
    static std::once_flag doneInit;
    static qint64 offsetMicroSeconds = 0;
    qint64 firstReading = -1;
    std::call_once(doneInit, [&firstReading] {
        const qint64 monotonic = monotonicMicroSeconds();
        const qint64 wall = QDateTime::currentMSecsSinceEpoch() * kMicroSecondsPerMilliSecond;
        offsetMicroSeconds = monotonic - wall;
        firstReading = wall;
    });
    if (firstReading >= 0)
        return firstReading;
    return monotonicMicroSeconds() - offsetMicroSeconds;
}

qint64 MonotonicTime::getMilliSecondsSinceEpoch()
{
    return getMicroSecondsSinceEpoch() / kMicroSecondsPerMilliSecond;
}

void MonotonicTime::usleep(int microseconds)
{
    QThread::usleep(static_cast<unsigned long>(qMax(0, microseconds)));
}

void MonotonicTime::msleep(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(qMax(0, milliseconds)));
}

void MonotonicTime::sleep(int seconds)
{
    QThread::sleep(static_cast<unsigned long>(qMax(0, seconds)));
}
