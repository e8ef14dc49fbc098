#pragma once

// The production-test command set's factory test mode. So far only its flag,
// which the backlight reads; the commands join with the production-test set.
class FactoryTestModeScpHandler
{
public:
    FactoryTestModeScpHandler() = delete;

    // True while the unit is in factory test mode; false at start.
    static bool m_testModeEnabled;
};
