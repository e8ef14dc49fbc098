#pragma once

#include <QString>

// The simulated board's on-chip ADC channels as the IIO files the program
// reads: channel 0 the reference, 4 and 5 the load cell's coding resistors
// (units and tens), set so that they read the code of the built-in cell that
// matches the simulated load cell (code 2: 2000 kg at 2 mV/V); channel 3 the
// board thermistor (25 degrees; "sim/temperature_c" moves it) and channel 6
// the hardware revision's divider (revision 4).
class SimulatedIioChannels
{
public:
    static constexpr int kReferenceChannel = 0;
    static constexpr int kUnitsChannel = 4;
    static constexpr int kTensChannel = 5;
    static constexpr int kReferenceReading = 4000;
    static constexpr int kUnitsReading = 500; // ratio 127: digit 2
    static constexpr int kTensReading = 40;   // ratio 10: digit 0
    static constexpr int kThermistorChannel = 3;
    static constexpr int kThermistorReading = 2497; // 25 degrees
    static constexpr int kRevisionChannel = 6;
    static constexpr int kRevisionReading = 2150; // revision 4

    // Writes the channel files that do not exist yet; false when one cannot be written.
    static bool ensureFiles();
    // The board path of a channel's file.
    static QString channelFile(int channel);
    // Replaces a channel's reading (the coding resistors of another cell).
    static bool setReading(int channel, int reading);
};
