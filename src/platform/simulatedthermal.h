#pragma once

// The board temperature on the simulated board: "<root>/sim/temperature_c"
// (degrees Celsius, read at each access) stands for the warmth of the board.
// update() writes it, before each reading, into the temperature sensor's
// hwmon file (millidegrees) and the thermistor's ADC channel 3 (its counts);
// without the state file both files are left as they are. Nothing on the unit.
class SimulatedThermal
{
public:
    static constexpr const char* kTemperatureFile = "/sim/temperature_c";
    static constexpr double kDefaultCelsius = 25.0;

    static void update();
    // The thermistor's ADC count at a temperature (clamped to -20 to 100 degrees).
    static int thermistorCountForCelsius(double celsius);
};
