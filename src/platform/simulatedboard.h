#pragma once

// Prepares the board before the program uses it: on the simulated board it
// installs the stand-in tools (under "<root>/sim/bin") that act on simulated
// state; on the unit there is nothing to do.
class SimulatedBoard
{
public:
    // Writes or refreshes a stand-in tool; false when it cannot be written.
    static bool installTool(const char* name, const char* script);
    static bool prepare();
};
