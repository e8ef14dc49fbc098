#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// Keeps the system clock and the board's battery-backed real-time clock in
// step: loads the system time from the hardware clock at start-up, and after
// each change of the date or the time of day stores it back with "hwclock".
// "hwclock" runs bounded (5 s); a failed or hung run is logged and start-up
// or the setting goes on. Failures are logged, never reported to callers.
class HWClock
{
public:
    static constexpr const char* kSetSystemTimeCommand = "hwclock -s";
    static constexpr const char* kStoreSystemTimeCommand = "hwclock -w";
    static constexpr int kCommandTimeoutMs = 5000;

    HWClock() = delete;

    // Loads the system time from the hardware clock; false when "hwclock" failed.
    static bool setSystemTime();
    // Stores the system time into the hardware clock.
    static void storeSystemTime();
    // Sets the time of day, keeping the date and the microseconds.
    static void setTime(const QTime& time);
    // Sets the date, keeping the time of day and the microseconds.
    static void setDate(const QDate& date);
    // Re-applies the system time to itself; the date-time read first.
    static QDateTime testDateTime();
};
