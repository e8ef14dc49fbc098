#pragma once

// The main board's thermistor on channel 3 (AIN3) of the processor's ADC,
// read on demand and converted to whole degrees Celsius.
class Thermistor
{
public:
    static constexpr int kAdcChannel = 3;
    static constexpr int kLowestDegrees = -20;
    static constexpr int kDegreesPerStep = 10;
    // ADC counts (falling as the board warms) at -20 to 100 degrees in steps
    // of 10, ended by 0.
    static constexpr int kAdcTable[] = {3490, 3373, 3201, 2965, 2668, 2325, 1963, 1609, 1290, 1017, 795, 618, 481, 0};
    static constexpr int kLowestCount = 482;
    static constexpr int kHighestCount = 3489;

    Thermistor() = delete;

    // The board temperature; 0 on a board without the thermistor. A failed
    // ADC read reads as 100 degrees.
    static int internalTemperature();
    // Linear interpolation in the table, rounded to the nearest degree;
    // counts outside the table are clamped (-20 to 100 degrees).
    static int convertAdcCountsToTemperatureCelsius(int counts);
};
