#pragma once

// Prepares the board before the program uses it: on the simulated board it
// creates the unit's standard folders under the board root, installs the
// stand-in tools (under "<root>/sim/bin") that act on simulated state, the
// GPIO folders, the PWM period and duty cycle of the backlight, the
// temperature sensor's hwmon file, the ADC channels, the simulated state of
// light and temperature, the memory image the MAC address is read from and,
// unless one exists, writes a kernel command
// line ("<root>/proc/cmdline") that names the 800x480 panel; files that exist
// are left as they are. On the unit there is nothing to do.
class SimulatedBoard
{
public:
    // The unit's own folders, which a fresh board root lacks: the program's
    // directory (its working directory), the volatile "/tmp" and "/dev".
    static constexpr const char* kStandardFolders[] = {"/mnt/nand", "/tmp", "/dev"};
    // The simulated processor's MAC address: a locally administered one,
    // which no real network card carries.
    static constexpr const char* kMacAddress = "02:00:00:00:00:01";

    // Writes or refreshes a stand-in tool; false when it cannot be written.
    static bool installTool(const char* name, const char* script);
    static bool prepare();
};
