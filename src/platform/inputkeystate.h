#pragma once

#include <QString>

// Whether a key of an input device is held down now: the device's global key
// state (EVIOCGKEY) on the unit; on the simulated board the power key's state
// file "<root>/sim/power_key" ("1" while held). A device that cannot be read
// counts as no key down.
class InputKeyState
{
public:
    static constexpr const char* kPowerKeyStateFile = "/sim/power_key";

    static bool isKeyDown(const QString& device, int keyCode);
};
