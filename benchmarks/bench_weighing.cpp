// Feeds the weighing engine ten minutes of simulated 50 Hz load-cell samples
// (animals stepping on, moving, standing and stepping off, with noise) as fast
// as it runs, through the facade's 7 ms engine tick, on a simulated board: the
// load cell is identified from its coding resistors (code 2, 2000 kg at
// 2 mV/V), zeroed at power-up, and every weight goes through the conversion to
// the facade's weightChanged. Both damping systems filter every reading, Vuda4
// with all its parameter sets (the start set and the four defaults, each with
// its own estimator). Reports the CPU time per simulated second for each
// damping type and the longest tick (wall time; the coding resistors are read
// one ADC file a tick while a read is under way).
//
// With --quality N it then weighs the same seeded synthetic animals with
// Damp3 (types 1, 2) and Vuda4 (types 7, 8): N animals for each noise level
// (none, then 0.1 d to 10 d, the tolerance settings) and movement amplitude,
// weights across the cell's range. Per type and noise level: how many latched
// a stable weight, the time from the animal settling to that first stable
// weight, and its error in display divisions.
//
//   bench_weighing [--size SECONDS] [--quality N] [--smoke]
//
// SECONDS of simulated samples (default 600). Exits with 1 when the worst
// type needs 1 ms of CPU or more per simulated second without the cell-code
// reads; with --smoke the time is reported but not judged (a quick check that
// the benchmark still runs).

#include "platform/boardpaths.h"
#include "platform/ispidevice.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "platform/simulatediiochannels_sim.h"
#include "platform/simulatedeeprom_sim.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/spidevicead779x.h"
#include "weighscale/weighscaleprivate/vuda4utils.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_damp3.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

using namespace WeighScalePortPrivate;

namespace {

constexpr double kDefaultSimulatedSeconds = 600.0;
constexpr double kBudgetMsPerSimulatedSecond = 1.0;
constexpr double kSampleSeconds = 0.02;
constexpr double kTickSeconds = WeighScaleFacade::kEngineTickMilliSeconds / 1000.0;
constexpr double kVisitEverySeconds = 40.0;

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The given time of converter counts: an animal every 40 s, of varying weight.
std::vector<int> makeTrace(double simulatedSeconds)
{
    SimulatedAdcLoadCell cell;
    cell.setSeed(2024);
    std::vector<int> samples;
    const int count = int(simulatedSeconds / kSampleSeconds);
    samples.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const double t = i * kSampleSeconds;
        const int visit = int(t / kVisitEverySeconds);
        SimulatedAdcLoadCell::AnimalVisit animal;
        animal.weightKg = 250.0 + 37.0 * (visit % 7);
        animal.startSeconds = visit * kVisitEverySeconds + 5.0;
        animal.stepOnSeconds = 1.0;
        animal.movingSeconds = 4.0 + visit % 3;
        animal.standingSeconds = 8.0;
        animal.stepOffSeconds = 1.0;
        animal.movementKg = 8.0 + visit % 5;
        cell.setAnimalVisit(animal);
        samples.push_back(int(std::lround(cell.countsAt(t))));
    }
    return samples;
}

struct RunResult {
    double cpuSeconds = 0.0;
    double longestTickMs = 0.0;
};

// Runs the trace through the facade's tick; the reader holds what a converter
// would have delivered by then.
RunResult run(const std::vector<int>& trace, WeighScaleFacade& facade, SpiDeviceAd779x& reader)
{
    RunResult result;
    size_t next = 0;
    double now = 0.0;
    const double start = cpuSeconds();
    while (next < trace.size()) {
        now += kTickSeconds;
        while (next < trace.size() && double(next) * kSampleSeconds <= now)
            reader.samples().append(trace[next++]);
        const auto before = std::chrono::steady_clock::now();
        QMetaObject::invokeMethod(&facade, "eh_timeOut", Qt::DirectConnection);
        const std::chrono::duration<double, std::milli> tick = std::chrono::steady_clock::now() - before;
        result.longestTickMs = std::max(result.longestTickMs, tick.count());
    }
    result.cpuSeconds = cpuSeconds() - start;
    return result;
}

// ---- quality: seeded synthetic animals ----

constexpr double kQualityPi = 3.14159265358979323846;
constexpr double kQualityArriveSeconds = 2.0; // empty platform before each animal
constexpr double kQualityRiseSeconds = 0.4;
constexpr double kQualityStandSeconds = 8.0;
constexpr double kQualityLeaveSeconds = 0.5;
constexpr double kQualityAfterSeconds = 2.5;
constexpr double kQualityAnimalSeconds = kQualityArriveSeconds + kQualityRiseSeconds + kQualityStandSeconds
                                         + kQualityLeaveSeconds + kQualityAfterSeconds;
// Noise as a standard deviation in display divisions: none, then the
// tolerance settings 0.1 d to 10 d.
const double kQualityNoiseDivisions[] = {0.0, 0.1, 0.25, 0.5, 1.0, 2.0, 5.0, 10.0};
// First amplitude of the animal's swing, in kilograms.
const double kQualitySwingKg[] = {0.0, 2.0, 10.0, 40.0};

struct QualityAnimal {
    double weightKg = 0.0;
    double swingKg = 0.0;
    double swingHz = 1.0;
    double decaySeconds = 1.0;
    double noiseKg = 0.0;
    int noiseLevel = 0;
};

struct QualityOutcome {
    bool latched = false;
    double seconds = 0.0; // from settling
    double errorDivisions = 0.0;
};

double qualitySmoothStep(double u)
{
    u = std::min(1.0, std::max(0.0, u));
    return u * u * (3.0 - 2.0 * u);
}

double qualityLoadKg(const QualityAnimal& a, double t)
{
    t -= kQualityArriveSeconds;
    if (t < 0.0)
        return 0.0;
    if (t < kQualityRiseSeconds)
        return a.weightKg * qualitySmoothStep(t / kQualityRiseSeconds);
    const double u = t - kQualityRiseSeconds;
    if (u < kQualityStandSeconds)
        return a.weightKg
               + a.swingKg * std::exp(-u / a.decaySeconds) * std::sin(2.0 * kQualityPi * a.swingHz * u);
    return a.weightKg * (1.0 - qualitySmoothStep((u - kQualityStandSeconds) / kQualityLeaveSeconds));
}

std::vector<QualityAnimal> qualityAnimals(int perCell, double divisionKg)
{
    std::mt19937 random(2026);
    std::uniform_real_distribution<double> weight(30.0, 1900.0);
    std::uniform_real_distribution<double> hz(0.5, 2.0);
    std::uniform_real_distribution<double> decay(0.5, 2.0);
    std::vector<QualityAnimal> animals;
    for (int level = 0; level < int(std::size(kQualityNoiseDivisions)); ++level) {
        for (const double swing : kQualitySwingKg) {
            for (int i = 0; i < perCell; ++i) {
                QualityAnimal a;
                a.weightKg = weight(random);
                a.swingKg = swing;
                a.swingHz = hz(random);
                a.decaySeconds = decay(random);
                a.noiseKg = kQualityNoiseDivisions[level] * divisionKg;
                a.noiseLevel = level;
                animals.push_back(a);
            }
        }
    }
    return animals;
}

std::vector<int> qualityTrace(const std::vector<QualityAnimal>& animals)
{
    std::mt19937 random(7);
    std::normal_distribution<double> normal(0.0, 1.0);
    const int perAnimal = int(std::lround(kQualityAnimalSeconds / kSampleSeconds));
    std::vector<int> samples;
    samples.reserve(animals.size() * size_t(perAnimal));
    for (const QualityAnimal& a : animals) {
        for (int i = 0; i < perAnimal; ++i) {
            const double kg = qualityLoadKg(a, i * kSampleSeconds) + a.noiseKg * normal(random);
            const double counts = SimulatedAdcLoadCell::countsForKg(kg);
            samples.push_back(int(std::lround(std::min(65535.0, std::max(0.0, counts)))));
        }
    }
    return samples;
}

double qualityPercentile(std::vector<double> values, double p)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

// Damping type and, for Vuda4, the default parameter set that the weighing
// setup would choose for it and the display division.
void benchSetDampType(WeighScaleFacade& facade, quint8 type)
{
    facade.eh_dampSystemUpdatedFromQuorvel(type);
    if (type != 7 && type != 8)
        return;
    const quint16 index = Vuda4Utils::defaultConfigIndex(type, facade.resolution());
    Vuda4Utils::getConfigByIndex(0) = Vuda4Utils::_defaultVuda4Configs[index];
    facade.eh_cutoffWaveLengthUpdatedFromQuorvel(Vuda4Utils::_defaultVuda4Configs[index].cutoffWaveLength);
    facade.eh_uncertaintyFactorUpdatedFromQuorvel(Vuda4Utils::_defaultVuda4Configs[index].uncertaintyFactor);
}

// Weighs the animals with each type; the first stable weight the facade
// reports while an animal stands is its latched weight.
void qualityReport(WeighScaleFacade& facade, SpiDeviceAd779x& reader, int perCell)
{
    const double divisionKg = facade.resolution() > 0.0 ? facade.resolution() : 0.1;
    const std::vector<QualityAnimal> animals = qualityAnimals(perCell, divisionKg);
    const std::vector<int> trace = qualityTrace(animals);
    const size_t perAnimal = trace.size() / std::max<size_t>(1, animals.size());
    std::printf("\nquality: %zu animals (%d per noise level and swing of 0, 2, 10, 40 kg), 30 to 1900 kg, "
                "base division %.2f kg (noise in it; errors in the division shown with each weight); "
                "tolerance setting of each type as it comes\n",
                animals.size(), perCell, divisionKg);
    std::printf("%-5s %-7s %4s %8s %8s %8s %8s %9s %9s %9s\n", "type", "noise", "n", "latched", "in 2 s", "t50 s",
                "t90 s", "|e|50 d", "|e|90 d", "|e|max d");
    for (const quint8 type : {1, 2, 7, 8}) {
        benchSetDampType(facade, type);
        facade.zeroCurrentTime();
        std::vector<QualityOutcome> outcomes(animals.size());
        size_t fed = 0;
        const auto connection = QObject::connect(
            &facade, &WeighScaleFacade::weightChanged, &facade,
            [&](double value, double resolution, bool stable) {
                if (!stable || fed == 0)
                    return;
                const size_t animal = std::min(animals.size() - 1, (fed - 1) / perAnimal);
                const double into = double((fed - 1) % perAnimal) * kSampleSeconds;
                QualityOutcome& o = outcomes[animal];
                const QualityAnimal& a = animals[animal];
                const bool standing = into > kQualityArriveSeconds
                                      && into < kQualityArriveSeconds + kQualityRiseSeconds + kQualityStandSeconds;
                if (o.latched || !standing || value < a.weightKg / 2)
                    return;
                o.latched = true;
                o.seconds = into - (kQualityArriveSeconds + kQualityRiseSeconds);
                // In the division shown with the weight (auto range widens it).
                o.errorDivisions = (value - a.weightKg) / (resolution > 0.0 ? resolution : divisionKg);
            });
        double now = 0.0;
        while (fed < trace.size()) {
            now += kTickSeconds;
            while (fed < trace.size() && double(fed) * kSampleSeconds <= now)
                reader.samples().append(trace[fed++]);
            QMetaObject::invokeMethod(&facade, "eh_timeOut", Qt::DirectConnection);
        }
        QObject::disconnect(connection);
        for (int level = 0; level < int(std::size(kQualityNoiseDivisions)); ++level) {
            std::vector<double> times;
            std::vector<double> errors;
            int n = 0;
            int inTwo = 0;
            for (size_t i = 0; i < animals.size(); ++i) {
                if (animals[i].noiseLevel != level)
                    continue;
                ++n;
                if (!outcomes[i].latched)
                    continue;
                times.push_back(outcomes[i].seconds);
                errors.push_back(std::fabs(outcomes[i].errorDivisions));
                if (outcomes[i].seconds <= 2.0)
                    ++inTwo;
            }
            std::printf("%-5d %5.2fd %4d %7.0f%% %7.0f%% %8.2f %8.2f %9.2f %9.2f %9.2f\n", int(type),
                        kQualityNoiseDivisions[level], n, n ? 100.0 * double(times.size()) / n : 0.0,
                        n ? 100.0 * inTwo / n : 0.0, qualityPercentile(times, 0.5), qualityPercentile(times, 0.9),
                        qualityPercentile(errors, 0.5), qualityPercentile(errors, 0.9),
                        qualityPercentile(errors, 1.0));
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    double simulatedSeconds = kDefaultSimulatedSeconds;
    bool smoke = false;
    int qualityPerCell = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--size") && i + 1 < args.size()) {
            bool ok = false;
            simulatedSeconds = args.at(++i).toDouble(&ok);
            if (!ok || simulatedSeconds < 1.0) {
                std::fprintf(stderr, "bench_weighing: --size needs a number of seconds of 1 or more\n");
                return 2;
            }
        } else if (args.at(i) == QLatin1String("--quality") && i + 1 < args.size()) {
            bool ok = false;
            qualityPerCell = args.at(++i).toInt(&ok);
            if (!ok || qualityPerCell < 1) {
                std::fprintf(stderr, "bench_weighing: --quality needs a number of animals of 1 or more\n");
                return 2;
            }
        } else if (args.at(i) == QLatin1String("--smoke")) {
            smoke = true;
        } else {
            std::fprintf(stderr, "usage: bench_weighing [--size SECONDS] [--quality N] [--smoke]\n");
            return 2;
        }
    }
    QTemporaryDir root;
    BoardPaths::setRoot(root.path());
    QDir().mkpath(root.path() + QStringLiteral("/mnt/nand"));
    QDir::setCurrent(root.path() + QStringLiteral("/mnt/nand"));
    if (!SimulatedEeprom::ensureImage() || !SimulatedIioChannels::ensureFiles()) {
        std::fprintf(stderr, "bench_weighing: cannot prepare the simulated board\n");
        return 2;
    }

    // Every parameter set gets its estimator when Vuda4 is built.
    for (const Vuda4Config& config : Vuda4Utils::_defaultVuda4Configs)
        Vuda4Utils::addConfig(config);
    WeighScaleFacade facade;
    facade.initWeighScaleEngine();
    // The settings the start-up pushes: no trade mode, no high resolution.
    facade.eh_weightsAndMeasuresModeUpdatedFromQuorvel(0);
    facade.eh_weightsAndMeasuresHiResolutionModeUpdatedFromQuorvel(false);
    facade.eh_resolutionUpdatedFromQuorvel(2);
    // The benchmark's reader in place of the one polling the simulated converter.
    delete SpiDeviceAd779x::instance;
    SpiDeviceAd779x reader(std::unique_ptr<ISpiDevice>(), nullptr);
    reader.wait();
    long reports = 0;
    QObject::connect(&facade, &WeighScaleFacade::weightChanged, &facade, [&reports] { ++reports; });

    const std::vector<int> trace = makeTrace(simulatedSeconds);
    std::printf("bench_weighing: %.0f s of 50 Hz samples (%zu), 7 ms ticks\n", simulatedSeconds, trace.size());
    double worst = 0.0;
    double longest = 0.0;
    // First with the coding-resistor reads (every 50 ticks, nine ADC file
    // reads, one a tick), then without them: the engine alone.
    for (const bool cellReads : {true, false}) {
        if (!cellReads)
            TIMER_Cancel(ReadCellCodeTask);
        std::printf("%s\n", cellReads ? "with the cell-code reads:" : "without the cell-code reads:");
        std::printf("%-6s %10s %24s %16s %10s\n", "type", "CPU ms", "CPU ms per simulated s", "longest tick ms",
                    "reports");
        for (const quint8 type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
            benchSetDampType(facade, type);
            facade.zeroCurrentTime();
            reports = 0;
            const RunResult result = run(trace, facade, reader);
            const double perSimulatedSecond = result.cpuSeconds * 1000.0 / simulatedSeconds;
            if (!cellReads)
                worst = std::max(worst, perSimulatedSecond);
            longest = std::max(longest, result.longestTickMs);
            std::printf("%-6d %10.1f %24.4f %16.2f %10ld\n", type, result.cpuSeconds * 1000.0, perSimulatedSecond,
                        result.longestTickMs, reports);
        }
    }
    std::printf("Vuda4 parameter sets: %d\n", int(facade.vuda4ConfigCount()));
    if (qualityPerCell > 0)
        qualityReport(facade, reader, qualityPerCell);
    std::printf("cell code %d; engine worst: %.4f ms CPU per simulated second (budget %.0f ms); longest tick %.2f ms\n",
                int(CELLID_CurrentCellCode), worst, kBudgetMsPerSimulatedSecond, longest);
    return smoke || worst < kBudgetMsPerSimulatedSecond ? 0 : 1;
}
