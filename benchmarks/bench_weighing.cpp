// Feeds the weighing engine ten minutes of simulated 50 Hz load-cell samples
// (animals stepping on, moving, standing and stepping off, with noise) as fast
// as it runs, through the facade's 7 ms engine tick, on a simulated board: the
// load cell is identified from its coding resistors (code 2, 2000 kg at
// 2 mV/V), zeroed at power-up, and every weight goes through the conversion to
// the facade's weightChanged. Reports the CPU time per simulated second for
// each Damp3 damping type and the longest tick (wall time; the tick that reads
// the coding resistors sleeps while it reads the ADC files).
//
//   bench_weighing [--size SECONDS] [--smoke]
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
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_damp3.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    double simulatedSeconds = kDefaultSimulatedSeconds;
    bool smoke = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--size") && i + 1 < args.size()) {
            bool ok = false;
            simulatedSeconds = args.at(++i).toDouble(&ok);
            if (!ok || simulatedSeconds < 1.0) {
                std::fprintf(stderr, "bench_weighing: --size needs a number of seconds of 1 or more\n");
                return 2;
            }
        } else if (args.at(i) == QLatin1String("--smoke")) {
            smoke = true;
        } else {
            std::fprintf(stderr, "usage: bench_weighing [--size SECONDS] [--smoke]\n");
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
    // reads with their settling sleeps), then without them: the engine alone.
    for (const bool cellReads : {true, false}) {
        if (!cellReads)
            TIMER_Cancel(ReadCellCodeTask);
        std::printf("%s\n", cellReads ? "with the cell-code reads:" : "without the cell-code reads:");
        std::printf("%-6s %10s %24s %16s %10s\n", "type", "CPU ms", "CPU ms per simulated s", "longest tick ms",
                    "reports");
        for (const quint8 type : {1, 2, 3, 4, 5, 6, 9, 10}) {
            facade.eh_dampSystemUpdatedFromQuorvel(type);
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
    std::printf("cell code %d; engine worst: %.4f ms CPU per simulated second (budget %.0f ms); longest tick %.2f ms\n",
                int(CELLID_CurrentCellCode), worst, kBudgetMsPerSimulatedSecond, longest);
    return smoke || worst < kBudgetMsPerSimulatedSecond ? 0 : 1;
}
