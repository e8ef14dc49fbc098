#pragma once

#include <QByteArray>

// Register model of the battery charger on the simulated board (I2C bus 1,
// address 0x09). Its inputs are state files, read again after they changed:
// "<root>/sim/external_power" ("1" while a charger is plugged in, anything
// else or no file: on battery) and "<root>/sim/charger_state" (the charger's
// state 0 to 7 as a number; no file or no number: 0, not charging). The
// battery's thermistor reads a fixed 25.5 degrees. Used on the GUI thread only.
class SimulatedCharger
{
public:
    static constexpr int kBus = 1;
    static constexpr int kAddress = 0x09;
    static constexpr const char* kExternalPowerFile = "/sim/external_power";
    static constexpr const char* kChargerStateFile = "/sim/charger_state";
    static constexpr quint8 kRegisterChargerState = 3;
    static constexpr quint8 kRegisterExternalPower = 4;
    static constexpr quint8 kRegisterNtc = 5;
    // NTC code of 25.5 degrees Celsius.
    static constexpr int kNtcCode = 62;

    static SimulatedCharger& instance();

    int readRegister(quint8 reg);
    int writeRegister(quint8 reg, quint8 value);
    // The last value written to a register (tests).
    quint8 registerValue(quint8 reg) const { return quint8(m_registers.at(reg)); }
    // Registers cleared (tests).
    void reset();

private:
    SimulatedCharger();

    QByteArray m_registers;
};
