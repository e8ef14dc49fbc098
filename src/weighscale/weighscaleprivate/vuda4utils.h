#pragma once

#include <QtGlobal>

namespace WeighScalePortPrivate {

// Helpers shared by the damping systems. So far the conversion of output
// counts to kilograms with the connected cell's data; the Vuda4 parameter
// sets join with the Vuda4 damping system.
class Vuda4Utils
{
public:
    // Kilograms of (counts - zero): output counts per kilogram from the factory
    // calibration and the calibrated cell's record.
    static float convertAdcToWeight(long counts, long zero);

private:
    static quint8 s_lastCellCode;
};

} // namespace WeighScalePortPrivate
