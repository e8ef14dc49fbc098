#pragma once

// The board's battery-backed real-time clock, reached through "hwclock".
class HWClock
{
public:
    static constexpr const char* kSetSystemTimeCommand = "hwclock -s";
    static constexpr int kCommandTimeoutMs = 5000;

    // Loads the system time from the hardware clock. A failing "hwclock" (as
    // on a PC without access to the clock) is logged and start-up goes on.
    static bool setSystemTime();
};
