#pragma once

#include <QtGlobal>

// Microsecond time stamps that follow the wall clock of the first reading and
// then only the monotonic clock, so setting the system time never moves them;
// plus the thread sleeps.
class MonotonicTime
{
public:
    MonotonicTime() = default;

    // Microseconds since the Unix epoch as the wall clock said at the first
    // call, advanced since then by CLOCK_MONOTONIC. Never goes backwards.
    static qint64 getMicroSecondsSinceEpoch();
    // The same reading in milliseconds.
    static qint64 getMilliSecondsSinceEpoch();

    static constexpr qint64 kMicroSecondsPerSecond = 1000000;
    static constexpr qint64 kMicroSecondsPerMilliSecond = 1000;

    static void usleep(int microseconds);
    static void msleep(int milliseconds);
    static void sleep(int seconds);
};
