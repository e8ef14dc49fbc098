// Starts the built program (QuorvelQtApp) on a scratch simulated board,
// offscreen, once on a fresh board and once on the full-capacity database
// (the database benchmark's filler: 1000 sessions, 100000 animals, 1000000
// records by default), and reports for each run: start to first window, each
// start-up phase as the program's time profiler logged it, the time from the
// last phase to the home screen (the main window and the active objects),
// start to the home screen with the program's CPU until then, its resident
// memory at the home screen, the time from home to the end of the work
// released after it (the radios' scripts, the deferred checks), and SIGTERM,
// SETTLE seconds after that end, to exit with the CPU the exit took
// (the program's and its children's) and the longest pauses between the
// exit's log lines. Goals: start-up within 4 s on a fresh board and within
// 8 s on the full database, no phase over 1 s, exit under 1 s.
//
//   bench_startup [--dir DIR] [--size RECORDS] [--runs N] [--settle SECONDS]
//                 [--program PATH] [--keep-database FILE]
//
// DIR (default: the working directory) holds the scratch boards; RECORDS
// scales the database (0: the fresh board only); N runs of each board
// (default 1); SETTLE seconds on the home screen, once the work after it has
// ended, before SIGTERM (default 2).
// With --keep-database the filled database is copied to FILE, or copied from
// FILE when it exists. Exits with 1 when the program did not start or end.

#include "benchprogram.h"
#include "namingservice/inamingservice.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

#include <signal.h>
#include <sys/resource.h>

namespace {

using namespace benchprogram;

constexpr int kStartBoundMs = 180000;
constexpr int kStopBoundMs = 60000;
// How often the log is looked at while the program starts. The times come
// from the log's own lines, so a longer look costs no precision; under the
// unit-speed tool each look takes CPU from the start-up it measures (every
// 10 ms cost about 0.15 s of a 4 s start).
constexpr int kLookMs = 50;
constexpr double kFreshStartGoalS = 4.0;
constexpr double kFullStartGoalS = 8.0;
constexpr double kPhaseGoalMs = 1000.0;
constexpr double kExitGoalS = 1.0;
constexpr int kExitPauses = 4;
// How long the work after the home screen is waited for at most.
constexpr int kAfterHomeBoundMs = 180000;

struct Options : ProgramOptions
{
    int runs = 1;
    double settleSeconds = 2;
};

double childrenCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool runOnce(const Options& options, int records)
{
    QTemporaryDir board(options.directory + QStringLiteral("/bench-startup-XXXXXX"));
    if (!prepareBoard(board, records, options.keptDatabase, "bench_startup"))
        return false;
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    QProcess program;
    const QDateTime started = QDateTime::currentDateTime();
    if (!startProgram(program, options.program, board, kStartBoundMs, "bench_startup"))
        return false;
    const qint64 pid = program.processId();
    const QString stat = QStringLiteral("/proc/%1/stat").arg(pid);
    LogWatch log(logPath(board));
    QElapsedTimer clock;
    clock.start();
    while (!log.homeScreen.isValid() && clock.elapsed() < kStartBoundMs && program.state() == QProcess::Running) {
        log.read();
        if (!log.homeScreen.isValid())
            program.waitForFinished(kLookMs);
    }
    const CpuTicks startTicks = readTicks(stat);
    const QString memory = residentMemory(pid);
    if (program.state() != QProcess::Running || !log.homeScreen.isValid()) {
        fprintf(stderr, "bench_startup: the program %s (see %s)\n",
                program.state() != QProcess::Running ? "ended during start-up" : "did not come up in time",
                qPrintable(board.path()));
        board.setAutoRemove(false);
        program.kill();
        program.waitForFinished();
        return false;
    }

    const double startS = started.msecsTo(log.homeScreen) / 1000.0;
    const double startGoalS = records > 0 ? kFullStartGoalS : kFreshStartGoalS;
    printf("start to first window:  %s\n", secondsSince(started, log.firstWindow).constData());
    printf("start-up phases (goal %.0f ms each):\n", kPhaseGoalMs);
    for (int i = 0; i < log.phases.size(); ++i)
        printf("  %s  (%.2f x goal)%s\n", qPrintable(log.phases.at(i)), log.phaseMs.at(i) / kPhaseGoalMs,
               log.phaseMs.at(i) > kPhaseGoalMs ? "  OVER" : "");
    if (!log.phaseEnds.isEmpty())
        printf("last phase to home screen (main window, active objects): %lld ms\n",
               log.phaseEnds.last().msecsTo(log.homeScreen));
    printf("start to home screen:   %.2f s (%.2f x goal of %.0f s); program CPU %.2f s, its children %.2f s\n", startS,
           startS / startGoalS, startGoalS, double(startTicks.own) / ticksPerSecond,
           double(startTicks.children) / ticksPerSecond);
    printf("resident memory at the home screen: %s\n", qPrintable(memory));

    // The exit is measured on a program at rest, not inside the work
    // released after the home screen.
    clock.restart();
    while (!log.afterHomeEnded.isValid() && clock.elapsed() < kAfterHomeBoundMs
           && program.state() == QProcess::Running) {
        log.read();
        if (!log.afterHomeEnded.isValid())
            program.waitForFinished(kLookMs);
    }
    if (log.afterHomeEnded.isValid())
        printf("home to the end of the work after it: %.2f s\n", log.homeScreen.msecsTo(log.afterHomeEnded) / 1000.0);
    else
        printf("home to the end of the work after it: not logged within %d s\n", kAfterHomeBoundMs / 1000);

    program.waitForFinished(int(options.settleSeconds * 1000));
    const CpuTicks beforeStop = readTicks(stat);
    const double childrenBefore = childrenCpuSeconds();
    log.read();
    const int linesBefore = log.lines.size();
    const QDateTime stopAt = QDateTime::currentDateTime();
    QElapsedTimer stop;
    stop.start();
    ::kill(pid_t(pid), SIGTERM);
    if (!program.waitForFinished(kStopBoundMs)) {
        fprintf(stderr, "bench_startup: the program did not end after SIGTERM\n");
        program.kill();
        program.waitForFinished();
        return false;
    }
    const double stopS = stop.elapsed() / 1000.0;
    // What the program and its children used in all, less what they had used
    // before the signal.
    const double exitCpu =
        childrenCpuSeconds() - childrenBefore - double(beforeStop.own + beforeStop.children) / ticksPerSecond;
    printf("SIGTERM to exit:        %.2f s (%.2f x goal of %.0f s), exit code %d; CPU of the exit %.2f s\n", stopS,
           stopS / kExitGoalS, kExitGoalS, program.exitCode(), exitCpu);
    log.read();
    // The longest pauses of the exit's log, with the line before each.
    QList<QPair<qint64, QString>> pauses;
    QDateTime previous = stopAt;
    QString previousLine = QStringLiteral("(SIGTERM sent)");
    for (int i = linesBefore; i < log.lines.size(); ++i) {
        pauses.append({previous.msecsTo(log.lines.at(i).first), previousLine.left(120)});
        previous = log.lines.at(i).first;
        previousLine = log.lines.at(i).second;
    }
    std::sort(pauses.begin(), pauses.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < qMin(kExitPauses, int(pauses.size())); ++i)
        printf("  exit pause %lld ms after: %s\n", pauses.at(i).first, qPrintable(pauses.at(i).second.trimmed()));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Options options;
    const QList<NumberOption> numbers {
        {"--runs", 1, [&options](double value) { options.runs = int(value); }},
        {"--settle", 0, [&options](double value) { options.settleSeconds = value; }},
    };
    if (!readOptions(app.arguments(), &options, numbers, "bench_startup",
                     "[--dir DIR] [--size RECORDS] [--runs N] [--settle SECONDS] [--program PATH] "
                     "[--keep-database FILE]"))
        return 2;
    createT<INamingService>(&app);
    bool ok = true;
    for (int run = 1; run <= options.runs; ++run) {
        printf("== fresh board, run %d\n", run);
        ok = runOnce(options, 0) && ok;
        if (options.records > 0) {
            printf("== database of %d records, run %d\n", options.records, run);
            ok = runOnce(options, options.records) && ok;
        }
        fflush(stdout);
    }
    return ok ? 0 : 1;
}
