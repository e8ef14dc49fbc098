#pragma once

#include "platform/simulatedeeprom_sim.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QtGlobal>

#include <random>

// The load on the simulated board's platform and the signal the load cell gives
// for it, in converter counts. A test or the simulation sets a static load or
// an animal visit (stepping on, moving, standing, stepping off); the simulated
// converter samples the signal at its conversion times. From outside the
// program the static load is the board file "<root>/sim/load_kg". Thread-safe.
class SimulatedAdcLoadCell
{
public:
    // An animal on the platform, on the load cell's clock (seconds).
    struct AnimalVisit {
        double weightKg = 0.0;
        double startSeconds = 0.0;
        double stepOnSeconds = 1.0;
        double movingSeconds = 4.0;
        double standingSeconds = 6.0;
        double stepOffSeconds = 1.0;
        double movementKg = 0.0; // swing of the load while the animal moves
    };

    // Engine counts (readings) at 0 mV/V and per mV/V, as the simulated
    // board's factory calibration records them (output counts are readings x 16,
    // the span is that of 2 mV/V).
    static constexpr double kZeroCounts = SimulatedEeprom::kFactoryZero / 16.0;
    static constexpr double kCountsPerMilliVoltPerVolt = SimulatedEeprom::kFactorySpan / 32.0;
    static constexpr double kCapacityKg = 2000.0;
    static constexpr double kSensitivitymVpV = 2.0;
    static constexpr double kDefaultNoiseKg = 0.05;
    static constexpr quint32 kDefaultSeed = 1;
    // The platform's load in kilograms, written by a person or a benchmark
    // trying the running program; a new text sets the static load.
    static constexpr const char* kLoadFile = "/sim/load_kg";

    SimulatedAdcLoadCell();

    // The simulated board's one load cell.
    static SimulatedAdcLoadCell& instance();

    void setLoadKg(double kg);
    double loadKg() const;
    // Takes a changed "sim/load_kg" as the static load; a missing file or
    // one that holds no number leaves the load as it is.
    void followLoadFile();
    void setAnimalVisit(const AnimalVisit& visit);
    void clearAnimalVisit();
    void setNoiseKg(double sigma);
    void setSeed(quint32 seed);

    // Seconds since the load cell was made.
    double secondsNow() const;
    // The load at that time, without noise.
    double loadKgAt(double seconds) const;
    // Engine counts (16-bit reading scale) at that time, noise included.
    double countsAt(double seconds);
    // The converter's data register for the signal at that time.
    quint32 rawConversionAt(double seconds, bool twentyFourBit);

    static double countsForKg(double kg);

private:
    double animalKgAt(double seconds) const;

    mutable QMutex m_mutex;
    QByteArray m_loadFileText; // the text of "sim/load_kg" last taken
    QElapsedTimer m_clock;
    double m_loadKg = 0.0;
    bool m_hasVisit = false;
    AnimalVisit m_visit;
    double m_noiseKg = kDefaultNoiseKg;
    std::mt19937 m_random;
    std::normal_distribution<double> m_normal{0.0, 1.0};
};
