#pragma once

// The main board's hardware revision, measured once from the divider on the
// processor's ADC channel 6; it tells whether the board thermistor is fitted.
class HardwareRevision
{
public:
    static constexpr int kRevisionChannel = 6;
    static constexpr int kRevision3Lowest = 1720;
    static constexpr int kRevision4Lowest = 1990;
    static constexpr int kRevision4Highest = 2309;

    HardwareRevision() = default;

    // 3, 4 or 5 (5 also for a count outside the known ranges or a failed
    // read); measured on the first call, then cached for the process.
    static int revisionNumber();
    // Revision 3 and later carry the thermistor on AIN3.
    static bool hasThermistorOnAIN3();
    // The revision of an ADC count.
    static int revisionForCount(int count);

    // -1 until measured (tests set it back to -1 to measure again).
    static int m_revisionNumber;
};
