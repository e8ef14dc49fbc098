#pragma once

#include <QDateTime>
#include <QString>

#include <sys/time.h>

// The Linux system clock as the real-time clock code reads and sets it. On
// the unit: gettimeofday and settimeofday. The simulated board never sets the
// PC's clock: its system clock is the PC clock plus an offset kept under the
// board root ("<root>/sim/clock_offset_us", microseconds), which the stand-in
// "hwclock" copies to and from the simulated hardware clock
// ("<root>/sim/rtc_offset_us").
class SystemClock
{
public:
    static constexpr const char* kClockOffsetFile = "/sim/clock_offset_us";
    static constexpr const char* kRtcOffsetFile = "/sim/rtc_offset_us";

    SystemClock() = delete;

    // False, with the system's reason, when the clock cannot be read.
    static bool getTimeOfDay(struct timeval* now, QString* error);
    // False, with the reason, when the clock cannot be set.
    static bool setTimeOfDay(const struct timeval& time, QString* error);
    // The system clock now, in local time; invalid when it cannot be read.
    static QDateTime currentDateTime();
    // The time the program stamps, shows and counts from: the system clock,
    // or the PC's own clock while the simulated one cannot be read.
    static QDateTime now();
};
