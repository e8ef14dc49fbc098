#pragma once

#include <QtGlobal>

// Register models of the small I2C chips on the simulated board (bus 0): the
// buzzer's volume potentiometer (0x2F) and the ambient light sensor (0x29).
// The light falling on the unit is the state file "<root>/sim/light_lux"
// (lux, read again after it changed; 100 when missing). A chip listed in
// "<root>/sim/i2c_absent" (hexadecimal addresses, such as "2f 29") does not
// answer: every transfer to it fails, as on a board without it. Used on the
// GUI thread only.
class SimulatedI2cChips
{
public:
    static constexpr int kVolumeAddress = 0x2F;
    static constexpr int kLightSensorAddress = 0x29;
    static constexpr const char* kLightLuxFile = "/sim/light_lux";
    static constexpr const char* kAbsentChipsFile = "/sim/i2c_absent";
    static constexpr int kDefaultLightLux = 100;
    // The result of a transfer to a chip that does not answer (-ENXIO).
    static constexpr int kNoAnswer = -6;

    // True for the addresses of the chips the simulated board models.
    static bool isModelled(int address);
    // False when the state file lists the address as absent.
    static bool answers(int address);

    static int readRegister(int address, quint8 reg);
    static int writeRegister(int address, quint8 reg, quint8 value);

    // The potentiometer's wiper as last written (tests); 0x40 at power-up.
    static int volumeWiper();
    static void setVolumeWiper(int value);
    // The light sensor's control and gain registers back to power-up (tests).
    static void resetLightSensor();
    // The two channel counts the light sensor reports for an illuminance at
    // a gain setting (0 to 3): visible light only, no infrared.
    static int visibleCountForLux(int lux, int gainSetting);
};
