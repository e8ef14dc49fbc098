#pragma once

#include "platform/simulatedadcloadcell_sim.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_types.h"

#include <QtGlobal>

#include <functional>

// Runs Damp3 as the engine clock does: readings at 50 Hz from a seeded
// simulated load cell, 7 ms ticks with one timer tick and one scheduler pass.
class Damp3Harness
{
public:
    static constexpr double kReadingSeconds = 0.02;
    static constexpr double kTickSeconds = WeighScaleFacade::kEngineTickMilliSeconds / 1000.0;
    // Ten 0.5 kg divisions of the simulated cell in output counts (readings x 16).
    static constexpr quint16 kTenDivisions = quint16(10 * 0.5 * SimulatedAdcLoadCell::kSensitivitymVpV
                                                     * SimulatedAdcLoadCell::kCountsPerMilliVoltPerVolt * 16.0
                                                     / SimulatedAdcLoadCell::kCapacityKg);
    static constexpr unsigned long kZeroTransitionLevel = WeighScaleFacade::kZeroTransitionLevel;

    struct Setup {
        quint8 type = 1;
        quint8 filterLengthMode = 7;
        quint8 toleranceMode = 2;
        quint8 latchMode = 4;
        qint8 uncertaintySamples = 10;
        quint8 triggerMode = 0;
    };

    explicit Damp3Harness(const Setup& setup, quint32 seed = 7);

    SimulatedAdcLoadCell& cell() { return m_cell; }
    double now() const { return m_now; }
    // Runs ticks until the simulated time reaches the given second, calling
    // observe after each tick.
    void runUntil(double seconds, const std::function<void()>& observe = {});
    // Output counts of a load in kilograms.
    static double outputCountsForKg(double kg);

private:
    void tick();

    SimulatedAdcLoadCell m_cell;
    double m_now = 0.0;
    double m_nextReading = 0.0;
};
