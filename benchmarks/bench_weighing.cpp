// Feeds the weighing engine ten minutes of simulated 50 Hz load-cell samples
// (animals stepping on, moving, standing and stepping off, with noise) as fast
// as it runs, through the same path as the 7 ms engine clock, and reports the
// CPU time per simulated second for each Damp3 damping type.
//
//   bench_weighing [--size SECONDS] [--smoke]
//
// SECONDS of simulated samples (default 600). Exits with 1 when the worst
// type needs 1 ms of CPU or more per simulated second; with --smoke the time
// is reported but not judged (a quick check that the benchmark still runs).

#include "platform/ispidevice.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/spidevicead779x.h"
#include "weighscale/weighscaleprivate/wsp_damp3.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QCoreApplication>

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
constexpr quint16 kTenDivisions = 1041; // 0.5 kg divisions of the simulated cell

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

// Runs the trace through the engine tick; returns CPU seconds.
double run(const std::vector<int>& trace, SpiDeviceAd779x& reader)
{
    DampDecorator* damping = DampFactory::GetDamp();
    size_t next = 0;
    int adcDivisor = 0;
    double now = 0.0;
    const double start = cpuSeconds();
    while (next < trace.size()) {
        now += kTickSeconds;
        while (next < trace.size() && double(next) * kSampleSeconds <= now)
            reader.samples().append(trace[next++]);
        if (++adcDivisor >= WeighScaleFacade::kAdcInterruptTicks) {
            quorvelAdcInterrupt();
            adcDivisor = 0;
        }
        if (reader.count() > 0)
            damping->DoDamping();
        IMIA0();
        SCHEDULE_Start();
        damping->RefreshOutputsFromAll();
    }
    return cpuSeconds() - start;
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
    scale_main();
    DAMPSETUSTUP_Initialize();
    DAMP_SetTenDisplayDivisionAdcCounts(kTenDivisions);
    DampFactory::GetDamp()->SetZeroTransitionLevel(WeighScaleFacade::kZeroTransitionLevel);
    // A zero as the zeroing would set it, so that in-motion weighing runs fully.
    ZERO_Ready = true;
    ZEROData.CurrentZero = qint32(SimulatedAdcLoadCell::countsForKg(0.0) * 16.0);
    // No converter: the benchmark queues the samples itself.
    SpiDeviceAd779x reader(std::unique_ptr<ISpiDevice>(), nullptr);
    reader.wait();

    const std::vector<int> trace = makeTrace(simulatedSeconds);
    std::printf("bench_weighing: %.0f s of 50 Hz samples (%zu), 7 ms ticks\n", simulatedSeconds, trace.size());
    std::printf("%-6s %12s %22s\n", "type", "CPU ms", "CPU ms per simulated s");
    double worst = 0.0;
    for (const quint8 type : {1, 2, 3, 4, 5, 6, 9, 10}) {
        DAMPSETUSTUP_SetDampingMode(type);
        DAMP3_ZeroCurrentTime();
        const double seconds = run(trace, reader);
        const double perSimulatedSecond = seconds * 1000.0 / simulatedSeconds;
        worst = std::max(worst, perSimulatedSecond);
        std::printf("%-6d %12.1f %22.4f\n", type, seconds * 1000.0, perSimulatedSecond);
    }
    std::printf("worst: %.4f ms CPU per simulated second (budget %.0f ms)\n", worst, kBudgetMsPerSimulatedSecond);
    return smoke || worst < kBudgetMsPerSimulatedSecond ? 0 : 1;
}
