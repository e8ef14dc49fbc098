// Times one password check at the stored-password cost (and at any costs
// given), median of a few runs, in wall-clock and process CPU time.
//
//   bench_passwordhash [MEMORY_KIB ITERATIONS PARALLELISM]...

#include "security/passwordhash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// An odd count leaves one middle value after sorting: index 9 / 2 = 4 has four runs on either
// side.
constexpr int kBenchRuns = 9;

bool benchCost(const PasswordHash::Cost& cost)
{
    // Set before the hash is made, so that the hash and the checks timed below both follow the new
    // cost. The setting is static and stays in force after the return.
    PasswordHash::setCost(cost);
    const QString password = QStringLiteral("Shears-42");
    const QString hash = PasswordHash::hash(password);
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < kBenchRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        const std::clock_t start = std::clock();
        if (!PasswordHash::verify(password, hash)) {
            std::printf("check failed\n");
            return false;
        }
        cpu.push_back(1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC);
        wall.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("m=%zu KiB t=%zu p=%zu: median %.1f ms wall, %.1f ms CPU per check\n", cost.memoryKiB,
                cost.iterations, cost.parallelism, wall[kBenchRuns / 2], cpu[kBenchRuns / 2]);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool ok = benchCost(PasswordHash::kDefaultCost);
    // Takes the arguments in threes and ignores an incomplete last group: with four arguments the
    // second pass asks for 3 + 2 < 4 and stops. The benchmark call stands left of "&& ok", so
    // later costs still run after a failure.
    for (int i = 0; i + 2 < args.size(); i += 3)
        ok = benchCost({args.at(i).toULong(), args.at(i + 1).toULong(), args.at(i + 2).toULong()}) && ok;
    return ok ? 0 : 1;
}
