// Runs the Vuda4 damping over seeded synthetic animals (a step onto the weight
// that swings on in a damped oscillation, Gaussian noise, a stand and a step
// off) through the 7 ms engine tick, and reports:
//  - CPU per simulated second of 50 Hz readings, with the one start parameter
//    set and with all parameter sets at once (the start set and the four
//    defaults, each with its own estimator);
//  - per parameter set: the time from settling to the first latched stable
//    weight and the latched error in display divisions (0.5 kg), by noise.
// Usage: bench_vuda4 [animals per noise level, default 40]

#include "platform/simulatedadcloadcell_sim.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/adcreadingqueue.h"
#include "weighscale/weighscaleprivate/dampdamp4v4private.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace WeighScalePortPrivate;

namespace {

// One reading every 20 ms against a tick every 7 ms: roughly one tick in three finds a new
// reading.
constexpr double kReadingSeconds = 0.02;
constexpr double kTickSeconds = WeighScaleFacade::kEngineTickMilliSeconds / 1000.0;
constexpr quint16 kTenDivisions = 1041; // 0.5 kg divisions of the simulated cell
constexpr double kDivisionKg = 0.5;
constexpr double kPi = 3.14159265358979323846;
constexpr double kArriveSeconds = 2.0; // empty platform before each animal
constexpr double kRiseSeconds = 0.4;
constexpr double kStandSeconds = 12.0;
constexpr double kLeaveSeconds = 0.5;
constexpr double kAfterSeconds = 2.5;
// 17.4 s in all, which makes 870 readings for each animal.
constexpr double kAnimalSeconds = kArriveSeconds + kRiseSeconds + kStandSeconds + kLeaveSeconds + kAfterSeconds;
// Standard deviations of the noise in display divisions. makeAnimals multiplies them by 0.5 kg, so
// they run from 0.05 to 0.5 kg.
const double kNoiseDivisions[] = {0.1, 0.25, 0.5, 1.0}; // the tolerance is 1 division
const double kSwingKg[] = {2.0, 10.0, 40.0};
// The names go by position in Vuda4V4::comparedDampivList, so their order must follow the order in
// which main adds the sets. A set beyond the fifth is printed as "?".
const char* const kSetNames[] = {"start", "sheep fine (d0)", "sheep 0.5+ (d1)", "cattle fine (d2)", "cattle 0.5+ (d3)"};

// One synthetic animal. `noiseLevel` is the index into kNoiseDivisions by which printQuality
// groups the results; `noiseKg` is the same level in kilograms.
struct Animal {
    double weightKg;
    double swingKg;
    double swingHz;
    double decaySeconds;
    double noiseKg;
    int noiseLevel;
};

// What one parameter set made of one animal. The two numbers mean something only if `latched` is
// true. The time is negative for a latch during the step up: 2.2 s into the animal gives -0.2 s.
// The error has a sign, which printQuality drops.
struct Outcome {
    bool latched = false;
    double latchSeconds = 0.0; // from settling
    double errorDivisions = 0.0;
};

// Processor time of the whole process, so time spent waiting is not counted.
double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The monotonic clock is read without a system call, so it can time each tick.
double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Goes from 0 to 1 with a flat slope at both ends, and holds those values outside the range. At u
// = 0.25 it gives 0.0625 * 2.5 = 0.15625.
double smoothStep(double u)
{
    u = std::min(1.0, std::max(0.0, u));
    return u * u * (3.0 - 2.0 * u);
}

double loadKg(const Animal& a, double t)
{
    // From here on, t counts from the moment the animal steps on.
    t -= kArriveSeconds;
    if (t < 0.0)
        return 0.0;
    if (t < kRiseSeconds)
        return a.weightKg * smoothStep(t / kRiseSeconds);
    const double u = t - kRiseSeconds;
    // The sine starts at zero, so the load joins the end of the rise without a jump. The longest
    // decay, 3 s, leaves about 2% of the swing after the 12 s stand.
    if (u < kStandSeconds)
        return a.weightKg + a.swingKg * std::exp(-u / a.decaySeconds) * std::sin(2.0 * kPi * a.swingHz * u);
    // The clamp in smoothStep keeps the load at zero once the animal has left, so the empty time
    // afterwards needs no branch of its own.
    return a.weightKg * (1.0 - smoothStep((u - kStandSeconds) / kLeaveSeconds));
}

std::vector<Animal> makeAnimals(int perNoiseLevel)
{
    // The fixed seed gives the same animals on each run with the same standard library. Changing
    // the order of the draws below changes them all.
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> weight(5.0, 2000.0);
    std::uniform_real_distribution<double> hz(0.5, 2.0);
    std::uniform_real_distribution<double> decay(0.7, 3.0);
    std::vector<Animal> animals;
    for (int level = 0; level < int(std::size(kNoiseDivisions)); ++level) {
        for (int i = 0; i < perNoiseLevel; ++i) {
            Animal a;
            a.weightKg = weight(random);
            // The swings take turns, 2, 10, 40, 2 kg and so on, starting afresh at each noise
            // level so that all levels get the same mix.
            a.swingKg = kSwingKg[size_t(i) % std::size(kSwingKg)];
            a.swingHz = hz(random);
            a.decaySeconds = decay(random);
            a.noiseKg = kNoiseDivisions[level] * kDivisionKg;
            a.noiseLevel = level;
            animals.push_back(a);
        }
    }
    return animals;
}

std::vector<quint16> makeReadings(const std::vector<Animal>& animals)
{
    // The noise has a generator of its own, so it does not depend on how many numbers makeAnimals
    // drew.
    std::mt19937 random(7);
    std::normal_distribution<double> normal(0.0, 1.0);
    // Rounded rather than cut off, as the quotient of two inexact doubles may fall just under 870.
    // run() gets the same number back by dividing the readings by the animals.
    const int perAnimal = int(std::lround(kAnimalSeconds / kReadingSeconds));
    std::vector<quint16> readings;
    readings.reserve(animals.size() * size_t(perAnimal));
    for (const Animal& a : animals) {
        for (int i = 0; i < perAnimal; ++i) {
            const double kg = loadKg(a, i * kReadingSeconds) + a.noiseKg * normal(random);
            // Noise on the empty platform can push the value below zero, so it is limited to the
            // 16-bit range before the conversion.
            readings.push_back(quint16(std::lround(std::min(65535.0, std::max(0.0, SimulatedAdcLoadCell::countsForKg(kg))))));
        }
    }
    return readings;
}

// Turns output counts, which are sixteenths of a converter count, back into kilograms: the counts
// above the empty platform divided by the counts for one kilogram.
double kgOfOutputCounts(double counts)
{
    return (counts / 16.0 - SimulatedAdcLoadCell::countsForKg(0.0))
           / (SimulatedAdcLoadCell::countsForKg(1.0) - SimulatedAdcLoadCell::countsForKg(0.0));
}

struct Run {
    double cpuSeconds = 0.0;
    double simulatedSeconds = 0.0;
    double tick999Ms = 0.0; // 99.9th percentile of the wall time of a tick
    double longestTickMs = 0.0;
    std::vector<std::vector<Outcome>> outcomes; // [set][animal]
};

// Feeds the readings through the engine tick; watches every estimator's latch.
Run run(DampVuda4V4& damping, const std::vector<Animal>& animals, const std::vector<quint16>& readings)
{
    // The list of estimators must be filled by now, so the damping has to be built with makeVuda4
    // before this is called.
    const size_t sets = Vuda4V4::comparedDampivList.size();
    const size_t perAnimal = readings.size() / std::max<size_t>(1, animals.size());
    Run result;
    result.outcomes.assign(sets, std::vector<Outcome>(animals.size()));
    std::vector<bool> wasLatched(sets, false);
    size_t next = 0;
    double now = 0.0;
    std::vector<double> tickMs;
    // Reserved in advance so that growing the vector does not disturb the measured loop. One
    // animal of 17.4 s needs about 2486 entries.
    tickMs.reserve(size_t(double(readings.size()) * kReadingSeconds / kTickSeconds) + 1);
    const double cpuStarted = cpuSeconds();
    while (next < readings.size()) {
        // Time is simulated and moves on by one tick per pass, so the loop runs as fast as the
        // processor allows.
        now += kTickSeconds;
        const double tickStarted = monotonicSeconds();
        bool took = false;
        // Takes the readings that have fallen due. Reading 0 goes in at the first tick; reading 1,
        // due at 20 ms, goes in at the third tick, at 21 ms.
        while (next < readings.size() && double(next) * kReadingSeconds <= now) {
            adcQueueForVuda4.enqueue(readings[next++]);
            took = true;
        }
        if (took)
            damping.DoDamping();
        // These two run on every tick, also when no reading came in, so the ticks without damping
        // work are part of the percentile.
        IMIA0();
        SCHEDULE_Start();
        tickMs.push_back((monotonicSeconds() - tickStarted) * 1000.0);

        // `next` already points past the last reading taken, so that reading is next - 1. With 870
        // readings per animal, next = 871 means reading 870, the first one of animal 1.
        const size_t animal = std::min(animals.size() - 1, (next == 0 ? 0 : next - 1) / perAnimal);
        const double intoAnimal = double((next == 0 ? 0 : next - 1) % perAnimal) * kReadingSeconds;
        for (size_t k = 0; k < sets; ++k) {
            const Vuda4Estimator& e = Vuda4V4::comparedDampivList[k];
            Outcome& o = result.outcomes[k][animal];
            const bool standing = intoAnimal > kArriveSeconds && intoAnimal < kArriveSeconds + kRiseSeconds + kStandSeconds;
            // Only the change from unlatched to latched counts, and only the first one per animal
            // while it stands. A latch still held from the animal before is not credited to this
            // one.
            if (e.latched && !wasLatched[k] && standing && !o.latched) {
                o.latched = true;
                o.latchSeconds = intoAnimal - (kArriveSeconds + kRiseSeconds);
                o.errorDivisions = (kgOfOutputCounts(e.latchedOutput) - animals[animal].weightKg) / kDivisionKg;
            }
            // Kept up to date outside the standing time too; otherwise an old latch would look new
            // when the next animal steps on.
            wasLatched[k] = e.latched;
        }
    }
    // Taken before the sort, which is therefore not charged. The watching of the latches in the
    // loop is included, unlike in the tick times.
    result.cpuSeconds = cpuSeconds() - cpuStarted;
    std::sort(tickMs.begin(), tickMs.end());
    // The index is cut to a whole number: of 2000 ticks it takes index 1997, the third longest.
    result.tick999Ms = tickMs.empty() ? 0.0 : tickMs[size_t(0.999 * double(tickMs.size() - 1))];
    result.longestTickMs = tickMs.empty() ? 0.0 : tickMs.back();
    result.simulatedSeconds = double(readings.size()) * kReadingSeconds;
    return result;
}

// Picks the nearest existing value and does not interpolate: of five values, 0.9 gives index 4,
// the largest. The vector is passed by value because it is sorted here. Without values the result
// is NaN, which shows in the table as such.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

void printQuality(const Run& run, const std::vector<Animal>& animals)
{
    // Animals in the near-zero band (under about 17 kg) are never weighed.
    const double weighable = 20.0;
    std::printf("\nQuality: time from settling to the first latched weight (s) and latched error (divisions of %.1f kg)\n",
                kDivisionKg);
    std::printf("%-18s %-6s %5s %7s %7s %7s %8s %8s %8s\n", "set", "noise", "n", "latched", "t50 s", "t90 s",
                "|e|50 d", "|e|90 d", "|e|max d");
    for (size_t k = 0; k < run.outcomes.size(); ++k) {
        for (int level = 0; level < int(std::size(kNoiseDivisions)); ++level) {
            std::vector<double> times;
            std::vector<double> errors;
            int n = 0;
            for (size_t i = 0; i < animals.size(); ++i) {
                if (animals[i].noiseLevel != level || animals[i].weightKg < weighable)
                    continue;
                // Animals that never latched count here but not in the percentiles. With 36 of 40
                // latched the table shows 90%, and its times and errors describe those 36 alone.
                ++n;
                const Outcome& o = run.outcomes[k][i];
                if (!o.latched)
                    continue;
                times.push_back(o.latchSeconds);
                errors.push_back(std::fabs(o.errorDivisions));
            }
            std::printf("%-18s %4.2fd %5d %6.0f%% %7.2f %7.2f %8.2f %8.2f %8.2f\n",
                        k < std::size(kSetNames) ? kSetNames[k] : "?", kNoiseDivisions[level], n,
                        n ? 100.0 * double(times.size()) / n : 0.0, percentile(times, 0.5), percentile(times, 0.9),
                        percentile(errors, 0.5), percentile(errors, 0.9), percentile(errors, 1.0));
        }
    }
}

void printCpu(const char* what, const Run& run)
{
    std::printf("%-38s %7.0f s simulated %8.4f ms CPU per simulated s; tick 99.9%% %.3f ms, longest %.3f ms (wall)\n",
                what, run.simulatedSeconds, run.cpuSeconds * 1000.0 / run.simulatedSeconds, run.tick999Ms,
                run.longestTickMs);
}

std::unique_ptr<DampVuda4V4> makeVuda4()
{
    SCHEDULE_Initialize();
    TIMER_Initialize();
    // The conversion that a publish schedules reads the engine's damping
    // interface: it must hold its systems, as in the running engine.
    if (!DampFactory::isInitialised())
        DAMPSETUSTUP_Initialize();
    // The zero is held in sixteenths of a count, the scale that kgOfOutputCounts divides by.
    ZEROData.CurrentZero = qint32(std::lround(SimulatedAdcLoadCell::countsForKg(0.0) * 16.0));
    tDampSetupData setup = {};
    setup.DampType = 7;
    setup.ToleranceMode = 2; // 1 division
    setup.LatchMode = 4;
    setup.UncertaintyTimeMode = 50;
    // Set 0 is the start set, the first row in the table of results.
    setup.CutoffWaveLength = Vuda4Utils::getConfigByIndex(0).cutoffWaveLength;
    setup.UncertaintyFactor = Vuda4Utils::getConfigByIndex(0).uncertaintyFactor;
    auto damping = std::make_unique<DampVuda4V4>(&setup);
    damping->SetTenDisplayDivisionAdcCounts(kTenDivisions);
    damping->SetZeroTransitionLevel(WeighScaleFacade::kZeroTransitionLevel);
    return damping;
}

} // namespace

int main(int argc, char* argv[])
{
    // Text that is no number gives 0 and is raised to 1, so there is at least one animal per noise
    // level; run() relies on the list not being empty. The default makes 160 animals and 2784 s of
    // readings.
    const int perNoiseLevel = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const std::vector<Animal> animals = makeAnimals(perNoiseLevel);
    const std::vector<quint16> readings = makeReadings(animals);
    std::printf("bench_vuda4: %zu synthetic animals (%d per noise level), %.0f s of 50 Hz readings, 7 ms ticks\n",
                animals.size(), perNoiseLevel, double(readings.size()) * kReadingSeconds);
    // Text still in the buffer at the fork would be copied into the child and printed twice.
    std::fflush(stdout);

    // The parameter sets are fixed once Vuda4 is built: the one-set run goes
    // in a child process of its own.
    const pid_t child = fork();
    if (child == 0) {
        // Each process makes its application object after the fork, so no Qt application state is
        // shared. The animals and readings made earlier are inherited, so both runs get the same
        // input.
        QCoreApplication app(argc, argv);
        std::unique_ptr<DampVuda4V4> damping = makeVuda4();
        const Run single = run(*damping, animals, readings);
        printCpu("start set only (base + 1 estimator)", single);
        std::fflush(stdout);
        // Ends the child without running exit handlers or static destructors. That does not flush
        // the output either, hence the explicit flush before it.
        std::_Exit(0);
    }
    int status = 0;
    // The parent waits for the child to end, so the two runs do not compete for the processor and
    // their lines come out in order.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 1;

    QCoreApplication app(argc, argv);
    // The defaults have to be added before makeVuda4 builds the estimators. They follow the start
    // set in this order, which gives the names d0 to d3.
    for (const Vuda4Config& config : Vuda4Utils::_defaultVuda4Configs)
        Vuda4Utils::addConfig(config);
    std::unique_ptr<DampVuda4V4> damping = makeVuda4();
    const Run all = run(*damping, animals, readings);
    printCpu("all 5 sets (base + 5 estimators)", all);
    printQuality(all, animals);
    const double perSecond = all.cpuSeconds * 1000.0 / all.simulatedSeconds;
    std::printf("\nworst: %.4f ms CPU per simulated second (goal under 1 ms)\n", perSecond);
    // The goal is only printed; missing it does not change the exit code.
    return 0;
}
