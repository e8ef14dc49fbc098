/*
 * Passes readings and settings straight to the kernel's clock, turning errno into text on failure.
 * Both QDateTime methods read that clock through Qt.
 */
#include "platform/systemclock.h"

#include <cerrno>
#include <cstring>

bool SystemClock::getTimeOfDay(struct timeval* now, QString* error)
{
    if (::gettimeofday(now, nullptr) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

// Setting the clock takes privilege; without it the call fails with EPERM.
bool SystemClock::setTimeOfDay(const struct timeval& time, QString* error)
{
    // No time zone: the kernel's zone is not the program's business.
    if (::settimeofday(&time, nullptr) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

QDateTime SystemClock::currentDateTime()
{
    return QDateTime::currentDateTime();
}

QDateTime SystemClock::now()
{
    return QDateTime::currentDateTime();
}
