#include "hardware/hwclock.h"

#include "logging/debuglogger.h"
#include "misc/shellscript.h"
#include "platform/systemclock.h"

#include <ctime>

namespace {

// A changed calendar time back to seconds. The daylight-saving flag is left
// to mktime, so that a date or time on the other side of a daylight-saving
// change keeps the time of day the user set.
time_t hwClockMakeTime(struct tm* local)
{
    local->tm_isdst = -1;
    return std::mktime(local);
}

} // namespace

bool HWClock::setSystemTime()
{
    const QString command = QString::fromLatin1(kSetSystemTimeCommand);
    const int exitCode = ShellScript::execute(command, kCommandTimeoutMs);
    if (exitCode != 0) {
        QLOG(Log::Error | Log::Hw) << "HWClock::setSystemTime -" << command << "failed, exit code" << exitCode;
        return false;
    }
    QLOG(Log::System | Log::Hw) << "HWClock: system time set to " << SystemClock::currentDateTime().toString();
    return true;
}

void HWClock::storeSystemTime()
{
    const QString command = QString::fromLatin1(kStoreSystemTimeCommand);
    QLOG(Log::System | Log::Hw) << "HWClock::storeSystemTime(): exec '" << command << "'";
    const int exitCode = ShellScript::execute(command, kCommandTimeoutMs);
    if (exitCode != 0)
        QLOG(Log::Error | Log::Hw) << "HWClock::storeSystemTime -" << command << "failed, exit code" << exitCode;
}

void HWClock::setTime(const QTime& time)
{
    QLOG(Log::Debug | Log::Hw) << "HWClock::setTime(): setting system time to " << time.toString(Qt::TextDate);
    if (!time.isValid()) {
        QLOG(Log::Error | Log::Hw) << "HWClock::setTime(): invalid time";
        return;
    }
    struct timeval now {};
    QString error;
    if (!SystemClock::getTimeOfDay(&now, &error)) {
        QLOG(Log::Error | Log::Hw) << "HWClock::setTime(): failed to get time of day: " << error;
        return;
    }
    const time_t seconds = now.tv_sec;
    struct tm local {};
    localtime_r(&seconds, &local);
    local.tm_hour = time.hour();
    local.tm_min = time.minute();
    local.tm_sec = time.second();
    const time_t changed = hwClockMakeTime(&local);
    if (changed < 0) {
        QLOG(Log::Error | Log::Hw) << "HWClock::setTime(): mktime() failed to convert struct tm time";
        return;
    }
    now.tv_sec = changed;
    if (!SystemClock::setTimeOfDay(now, &error)) {
        QLOG(Log::Error | Log::Hw) << "HWClock::setTime(): failed to set system time: " << error;
        return;
    }
    QLOG(Log::System | Log::Hw) << "HWClock: system time updated to "
                                << SystemClock::currentDateTime().time().toString(Qt::TextDate);
    storeSystemTime();
}

void HWClock::setDate(const QDate& date)
{
    QLOG(Log::Debug | Log::Hw) << "HWClock::setDate(): setting system date to:" << date.toString(Qt::TextDate);
    if (!date.isValid()) {
        QLOG(Log::Error | Log::Hw) << "HWClock::setDate(): invalid date";
        return;
    }
    struct timeval now {};
    QString error;
    if (!SystemClock::getTimeOfDay(&now, &error)) {
        QLOG(Log::Error | Log::Hw) << "HWClock::setDate(): failed to get time of day: " << error;
        return;
    }
    const time_t seconds = now.tv_sec;
    struct tm local {};
    localtime_r(&seconds, &local);
    local.tm_mday = date.day();
    local.tm_mon = date.month() - 1;
    local.tm_year = date.year() - 1900;
    const time_t changed = hwClockMakeTime(&local);
    if (changed < 0) {
        QLOG(Log::Error | Log::Hw) << "HWClock::setDate(): mktime() failed to convert struct tm time";
        return;
    }
    now.tv_sec = changed;
    if (!SystemClock::setTimeOfDay(now, &error)) {
        QLOG(Log::Error | Log::Hw) << "HWClock::setDate(): failed to setting system date: " << error;
        return;
    }
    QLOG(Log::System | Log::Hw) << "HWClock: system date updated to "
                                << SystemClock::currentDateTime().date().toString(Qt::TextDate);
    storeSystemTime();
}

QDateTime HWClock::testDateTime()
{
    const QDateTime current = SystemClock::currentDateTime();
    QLOG(Log::Debug | Log::Hw) << "HWClock::testDateTime(): current date-time is " << current.toString(Qt::TextDate);
    struct timeval now {};
    QString error;
    if (!SystemClock::getTimeOfDay(&now, &error)) {
        QLOG(Log::Error | Log::Hw) << "HWClock::testDateTime(): gettimeofday() failed: " << error;
        return current;
    }
    const time_t seconds = now.tv_sec;
    struct tm local {};
    localtime_r(&seconds, &local);
    const time_t again = std::mktime(&local);
    if (again < 0) {
        QLOG(Log::Error | Log::Hw) << "HWClock::testDateTime(): mktime() failed to convert struct tm time";
        return current;
    }
    now.tv_sec = again;
    if (!SystemClock::setTimeOfDay(now, &error)) {
        QLOG(Log::Error | Log::Hw) << "HWClock::testDateTime(): settimeofday() failed: " << error;
        return current;
    }
    QLOG(Log::System | Log::Hw) << "HWClock::testDateTime(): system date-time is "
                                << SystemClock::currentDateTime().toString(Qt::TextDate);
    return current;
}
