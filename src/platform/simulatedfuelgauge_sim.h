#pragma once

#include <QByteArray>
#include <QString>

// Register model of the battery fuel gauge on the simulated board (I2C bus 1,
// address 0x70). Its inputs are state files, read again after they changed:
// "<root>/sim/battery_mv" (the battery voltage; no file: 3900 mV; 0, a
// negative value or no number: the chip completes no conversion and its
// voltage, current and temperature read 0), "<root>/sim/battery_ma" (the
// current, negative while discharging; no file: 0) and
// "<root>/sim/battery_percent" (the state of charge against the capacity in
// the EEPROM's battery record; without it the chip counts nothing, so the
// charge stays where the last reset of the accumulator left it). The chip's
// RAM word, which holds the program's reference charge, is kept in
// "<root>/sim/fuel_gauge_ram" as long as the board root lives, as the chip
// keeps it while it stays powered; on a fresh board it reads 0xFFFF, a chip
// just powered. The temperature is a fixed 25 degrees. GUI thread only.
class SimulatedFuelGauge
{
public:
    static constexpr int kBus = 1;
    static constexpr int kAddress = 0x70;
    static constexpr const char* kVoltageFile = "/sim/battery_mv";
    static constexpr const char* kCurrentFile = "/sim/battery_ma";
    static constexpr const char* kPercentFile = "/sim/battery_percent";
    static constexpr const char* kRamFile = "/sim/fuel_gauge_ram";
    static constexpr int kDefaultMillivolts = 3900;
    static constexpr int kFreshRamWord = 0xFFFF;

    static constexpr quint8 kRegisterMode = 0;
    static constexpr quint8 kRegisterControl = 1;
    static constexpr quint8 kRegisterCharge = 2;
    static constexpr quint8 kRegisterCurrent = 6;
    static constexpr quint8 kRegisterVoltage = 8;
    static constexpr quint8 kRegisterTemperature = 10;
    static constexpr quint8 kRegisterRam = 32;

    static SimulatedFuelGauge& instance();

    int readByte(quint8 reg);
    int writeByte(quint8 reg, quint8 value);
    int readWord(quint8 reg);
    int writeWord(quint8 reg, quint16 value);

    // The last byte written to a register (tests).
    quint8 registerValue(quint8 reg) const { return quint8(m_registers.at(reg)); }
    // How often the accumulator was reset (tests).
    int accumulatorResets() const { return m_accumulatorResets; }
    // Registers cleared, the accumulator at 0 (tests); the RAM file stays.
    void reset();

private:
    SimulatedFuelGauge();
    // The value of a two-register quantity as the chip would hold it now.
    int registerPairValue(quint8 low);
    int ramWord() const;
    bool conversionsComplete() const;

    QByteArray m_registers;
    int m_accumulator = 0;
    int m_accumulatorResets = 0;
};
