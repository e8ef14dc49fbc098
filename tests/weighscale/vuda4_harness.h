#pragma once

#include "weighscale/weighscaleprivate/dampdamp4v4.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <random>

// A seeded synthetic animal on the simulated cell: an empty platform, a smooth
// step onto the weight that swings on in a damped oscillation, a stand, a step
// off; Gaussian noise on every reading.
class SyntheticAnimal
{
public:
    struct Shape {
        double weightKg = 400.0;
        double arriveSeconds = 3.0;
        double riseSeconds = 0.4;
        double swingKg = 20.0; // first amplitude of the oscillation
        double swingHz = 1.0;
        double decaySeconds = 1.0;
        double standSeconds = 10.0;
        double leaveSeconds = 0.5;
        double noiseKg = 0.1; // standard deviation
    };

    SyntheticAnimal(const Shape& shape, quint32 seed);

    const Shape& shape() const { return m_shape; }
    double settledSeconds() const { return m_shape.arriveSeconds + m_shape.riseSeconds; }
    double leavingSeconds() const { return settledSeconds() + m_shape.standSeconds; }
    double kgAt(double seconds) const;
    // The converter reading at that time, noise included.
    quint16 readingAt(double seconds);

private:
    Shape m_shape;
    std::mt19937 m_random;
    std::normal_distribution<double> m_normal{0.0, 1.0};
};

// Runs Vuda4 as the engine clock does: readings at 50 Hz into its queue, 7 ms
// ticks with one timer tick and one scheduler pass. Starts on an empty platform.
class Vuda4Harness
{
public:
    static constexpr double kReadingSeconds = 0.02;
    static constexpr double kTickSeconds = 0.007;
    static constexpr quint16 kTenDivisions = 1041; // 0.5 kg divisions of the simulated cell
    static constexpr double kDivisionKg = 0.5;

    struct Setup {
        quint8 type = 7;
        quint8 toleranceMode = 2;
        quint8 latchMode = 4;
        qint8 uncertaintySamples = 50;
        quint8 triggerMode = 0;
        quint16 tenDivisions = kTenDivisions;
    };

    explicit Vuda4Harness(const Setup& setup);
    ~Vuda4Harness();

    WeighScalePortPrivate::DampVuda4V4& damping() { return *m_damping; }
    double now() const { return m_now; }
    // Runs ticks until the given second, readings from the source; observe after each tick.
    void runUntil(double seconds, const std::function<quint16(double)>& reading,
                  const std::function<void()>& observe = {});
    // One reading and one scheduler pass, without advancing the clock.
    void feedOne(quint16 reading);
    // Seconds of the reading written at a value of the sample clock.
    double secondsOfClock(quint16 clock) const;

    static quint16 readingForKg(double kg);
    static double outputCountsForKg(double kg);
    static double kgOfOutputCounts(double counts);
    static quint32 zeroOutputCounts();

private:
    WeighScalePortPrivate::tDampSetupData m_setup = {};
    std::unique_ptr<WeighScalePortPrivate::DampVuda4V4> m_damping;
    double m_now = 0.0;
    double m_nextReading = 0.0;
    quint16 m_clockAtStart = 1;
};
