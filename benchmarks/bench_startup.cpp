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
// exit's log lines. A second start on a copy of the same board is sent
// SIGTERM SETTLE seconds after its home screen, inside the work released
// after it, as a user switching off soon after the start would, and its exit
// is timed the same way. Goals: start-up within 4 s on a fresh board and
// within 8 s on the full database, no phase over 1 s, exit under 1 s.
// Then, ANIMALS times on a set-up board (one the program ran on once with the
// platform empty, so that its zero was taken and kept, as on a unit in use),
// the first animal as a farmer brings it: the board's load cell empty from
// power-on; 1 s after the home screen the weigh key (F11), the animal's EID on
// the RS-232 port and its weight on the cell; the record key (F1) 4 s later.
// It reports whether the weight was recorded, how long after F1, and the
// reason the program gave when it was not. Goal: recorded every time.
//
//   bench_startup [--dir DIR] [--size RECORDS] [--runs N] [--settle SECONDS]
//                 [--animals ANIMALS] [--program PATH] [--keep-database FILE]
//
// DIR (default: the working directory) holds the scratch boards; RECORDS
// scales the database (0: the fresh board only); N runs of each board
// (default 1, 0 for the animal runs alone); SETTLE seconds on the home
// screen, once the work after it has ended and from the home screen on,
// before SIGTERM (default 2);
// ANIMALS runs of the animal after home (default 1, 0 for none).
// With --keep-database the filled database is copied to FILE, or copied from
// FILE when it exists. Exits with 1 when the program did not start or end.

#include "benchprogram.h"
#include "database/weighttablemodel.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedadcloadcell_sim.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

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

// The animal after home: when it comes, when F1 follows, its weight, and
// how long the record is waited for after F1.
constexpr int kAnimalAfterHomeMs = 1000;
constexpr int kAnimalRecordKeyMs = 4000;
constexpr double kAnimalKg = 60.0;
constexpr int kAnimalRecordBoundMs = 60000;
const char kAnimalEid[] = "982000000000001";

struct Options : ProgramOptions
{
    int runs = 1;
    double settleSeconds = 2;
    int animals = 1;
};

double childrenCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool stopAndReport(QProcess& program, LogWatch& log, const QByteArray& when);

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
    const QByteArray when = QByteArray::number(options.settleSeconds, 'f', 2) + " s after the work after home";
    return stopAndReport(program, log, when);
}

// Sends SIGTERM to the running program and reports how long it took to end,
// the CPU its exit took (its own and its children's) and the longest pauses
// between the exit's log lines; false when it did not end.
bool stopAndReport(QProcess& program, LogWatch& log, const QByteArray& when)
{
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    const qint64 pid = program.processId();
    const CpuTicks beforeStop = readTicks(QStringLiteral("/proc/%1/stat").arg(pid));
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
    printf("SIGTERM to exit, %s: %.2f s (%.2f x goal of %.0f s), exit code %d; CPU of the exit %.2f s\n",
           when.constData(), stopS, stopS / kExitGoalS, kExitGoalS, program.exitCode(), exitCpu);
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

// Starts the program again on a board like runOnce's and sends SIGTERM
// SETTLE seconds after its home screen, while the work released after home
// still runs (on the full database it takes a good while).
bool stopAfterHome(const Options& options, int records)
{
    QTemporaryDir board(options.directory + QStringLiteral("/bench-startup-XXXXXX"));
    if (!prepareBoard(board, records, options.keptDatabase, "bench_startup"))
        return false;
    QProcess program;
    if (!startProgram(program, options.program, board, kStartBoundMs, "bench_startup"))
        return false;
    LogWatch log(logPath(board));
    QElapsedTimer clock;
    clock.start();
    while (!log.homeScreen.isValid() && clock.elapsed() < kStartBoundMs && program.state() == QProcess::Running) {
        log.read();
        if (!log.homeScreen.isValid())
            program.waitForFinished(kLookMs);
    }
    if (program.state() != QProcess::Running || !log.homeScreen.isValid()) {
        fprintf(stderr, "bench_startup: the program did not come up for the stop after home (see %s)\n",
                qPrintable(board.path()));
        board.setAutoRemove(false);
        program.kill();
        program.waitForFinished();
        return false;
    }
    // Counted from the home screen's log line, which the look above saw up to
    // a look later.
    const qint64 left = qint64(options.settleSeconds * 1000) - log.homeScreen.msecsTo(QDateTime::currentDateTime());
    if (left > 0)
        program.waitForFinished(int(left));
    const double sinceHome = log.homeScreen.msecsTo(QDateTime::currentDateTime()) / 1000.0;
    log.read();
    if (log.afterHomeEnded.isValid())
        printf("(the work after home had ended before the signal)\n");
    return stopAndReport(program, log, QByteArray::number(sinceHome, 'f', 2) + " s after home");
}

// Puts a load on the board's own load cell ("sim/load_kg").
bool animalOnPlatform(const QTemporaryDir& board, double kg)
{
    QFile file(board.path() + QString::fromLatin1(SimulatedAdcLoadCell::kLoadFile));
    const QByteArray text = QByteArray::number(kg) + "\n";
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// The weights stored on the board's database; -1 when it cannot be read.
int animalWeightsStored(const QTemporaryDir& board)
{
    const QString name = QStringLiteral("bench_startup_animal");
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(board.path() + QStringLiteral("/mnt/nand/") + Database::kFileName);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NOT NULL")
                               .arg(Database::kWeightTableName, WeightTableModel::kWeightColumnName))
                && query.next())
                count = query.value(0).toInt();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

// Presses keys on the board's keypad.
bool animalKeys(const QTemporaryDir& board, const QByteArray& keys)
{
    QFile file(board.path() + QStringLiteral("/sim/keys"));
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(keys + "\n") == keys.size() + 1;
}

// Sets the board up as a unit in use: the program starts on it once with the
// platform empty and is ended once the work after home is done, so that the
// zero it took is kept. On a board that never took a zero the power-up zero
// judges a load against the factory zero and takes an animal as dead load.
bool setUpBoard(const Options& options, const QTemporaryDir& board)
{
    QProcess program;
    if (!startProgram(program, options.program, board, kStartBoundMs, "bench_startup"))
        return false;
    LogWatch log(logPath(board));
    QElapsedTimer clock;
    clock.start();
    while (!log.afterHomeEnded.isValid() && clock.elapsed() < kStartBoundMs + kAfterHomeBoundMs
           && program.state() == QProcess::Running) {
        log.read();
        if (!log.afterHomeEnded.isValid())
            program.waitForFinished(kLookMs);
    }
    const bool started = log.afterHomeEnded.isValid();
    ::kill(pid_t(program.processId()), SIGTERM);
    if (!program.waitForFinished(kStopBoundMs)) {
        program.kill();
        program.waitForFinished();
    }
    if (!started || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
        fprintf(stderr, "bench_startup: the board could not be set up (see %s)\n", qPrintable(board.path()));
        return false;
    }
    return true;
}

// The animal brought 1 s after the home screen; false only when the program
// did not start or end as it should.
bool animalOnce(const Options& options)
{
    QTemporaryDir board(options.directory + QStringLiteral("/bench-startup-XXXXXX"));
    if (!prepareBoard(board, 0, QString(), "bench_startup"))
        return false;
    if (!setUpBoard(options, board)) {
        board.setAutoRemove(false);
        return false;
    }
    LogWatch log(logPath(board));
    log.skipWhatIsThere();
    QProcess program;
    if (!startProgram(program, options.program, board, kStartBoundMs, "bench_startup"))
        return false;
    const qint64 pid = program.processId();
    const QString farEnd = board.path() + QStringLiteral("/sim/ttySP1");
    QElapsedTimer clock;
    clock.start();
    // The board's own load cell is on the platform from power-on with no
    // load, as on a unit; the port is opened for the reader's EID line.
    int fd = -1;
    while (fd < 0 && clock.elapsed() < kStartBoundMs && program.state() == QProcess::Running) {
        log.read();
        if (log.portOpened.isValid() && QFile::exists(farEnd))
            fd = openFarEnd(farEnd);
        if (fd < 0)
            program.waitForFinished(kLookMs);
    }
    while (fd >= 0 && !log.homeScreen.isValid() && clock.elapsed() < kStartBoundMs
           && program.state() == QProcess::Running) {
        log.read();
        if (!log.homeScreen.isValid())
            program.waitForFinished(kLookMs);
    }
    const auto fail = [&](const char* what) {
        fprintf(stderr, "bench_startup: %s (see %s)\n", what, qPrintable(board.path()));
        board.setAutoRemove(false);
        if (fd >= 0)
            ::close(fd);
        program.kill();
        program.waitForFinished();
        return false;
    };
    if (fd < 0)
        return fail("the reader's port could not be opened");
    if (!log.homeScreen.isValid() || program.state() != QProcess::Running)
        return fail("the program did not come up in time");

    // The log's time of home is the program's; the bench waits on its own
    // clock from the moment it read it.
    const qint64 homeSeenMs = log.homeScreen.msecsTo(QDateTime::currentDateTime());
    program.waitForFinished(int(qMax<qint64>(0, kAnimalAfterHomeMs - homeSeenMs)));
    const QDateTime animalAt = QDateTime::currentDateTime();
    // Sent as the animal comes, whether or not the program is ready for it:
    // its weight on the board's cell, its EID from the reader.
    const QByteArray eid = QByteArray("LA\t") + kAnimalEid + "\r\n";
    if (!animalKeys(board, "F11") || !animalOnPlatform(board, kAnimalKg)
        || ::write(fd, eid.constData(), size_t(eid.size())) != eid.size())
        return fail("the animal could not be sent");
    program.waitForFinished(int(qMax<qint64>(0, kAnimalRecordKeyMs - animalAt.msecsTo(QDateTime::currentDateTime()))));
    const QDateTime recordKeyAt = QDateTime::currentDateTime();
    if (!animalKeys(board, "F1"))
        return fail("the record key could not be pressed");

    // The first word of the program on that press: the weight recorded, or
    // why not.
    QDateTime recordedAt;
    QString refusal;
    int seen = 0;
    clock.restart();
    while (!recordedAt.isValid() && refusal.isEmpty() && clock.elapsed() < kAnimalRecordBoundMs
           && program.state() == QProcess::Running) {
        log.read();
        for (; seen < log.lines.size(); ++seen) {
            const QString& line = log.lines.at(seen).second;
            if (log.lines.at(seen).first < recordKeyAt.addMSecs(-kLookMs))
                continue;
            if (line.contains(QLatin1String("WeightRecorded: entry / weight written"))
                || line.contains(QLatin1String("WeightRecorded::onEntry / RecordWeight")))
                recordedAt = log.lines.at(seen).first;
            else if (line.contains(QLatin1String("the record key records nothing:")))
                refusal = line.mid(line.indexOf(QLatin1String("nothing:")) + 8).trimmed().remove(QLatin1Char('"'));
            else if (line.contains(QLatin1String("the weight could not be written")))
                refusal = QStringLiteral("the database refused the weight");
        }
        if (!recordedAt.isValid() && refusal.isEmpty())
            program.waitForFinished(kLookMs);
    }
    ::close(fd);
    ::kill(pid_t(pid), SIGTERM);
    if (!program.waitForFinished(kStopBoundMs)) {
        program.kill();
        program.waitForFinished();
        fprintf(stderr, "bench_startup: the program did not end after SIGTERM\n");
        return false;
    }
    // What counts is the weight in the store.
    const int weights = animalWeightsStored(board);
    const QByteArray when = QByteArray::number(log.homeScreen.msecsTo(animalAt) / 1000.0, 'f', 2) + " s after home, F1 "
        + QByteArray::number(animalAt.msecsTo(recordKeyAt) / 1000.0, 'f', 2) + " s after it";
    if (weights > 0 && recordedAt.isValid())
        printf("animal 1 s after home: recorded, %.2f s after F1 (animal sent %s)\n",
               recordKeyAt.msecsTo(recordedAt) / 1000.0, when.constData());
    else if (weights > 0)
        printf("animal 1 s after home: recorded (animal sent %s)\n", when.constData());
    else
        printf("animal 1 s after home: NOT recorded (%s; animal sent %s; board kept: %s)\n",
               refusal.isEmpty() ? (weights < 0 ? "the database could not be read" : "no reason logged")
                                 : qPrintable(refusal),
               when.constData(), qPrintable(board.path()));
    if (weights <= 0)
        board.setAutoRemove(false);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Options options;
    const QList<NumberOption> numbers {
        {"--runs", 0, [&options](double value) { options.runs = int(value); }},
        {"--settle", 0, [&options](double value) { options.settleSeconds = value; }},
        {"--animals", 0, [&options](double value) { options.animals = int(value); }},
    };
    if (!readOptions(app.arguments(), &options, numbers, "bench_startup",
                     "[--dir DIR] [--size RECORDS] [--runs N] [--settle SECONDS] [--animals ANIMALS] "
                     "[--program PATH] [--keep-database FILE]"))
        return 2;
    createT<INamingService>(&app);
    bool ok = true;
    for (int run = 1; run <= options.runs; ++run) {
        printf("== fresh board, run %d\n", run);
        ok = runOnce(options, 0) && ok;
        ok = stopAfterHome(options, 0) && ok;
        if (options.records > 0) {
            printf("== database of %d records, run %d\n", options.records, run);
            ok = runOnce(options, options.records) && ok;
            ok = stopAfterHome(options, options.records) && ok;
        }
        fflush(stdout);
    }
    for (int run = 1; run <= options.animals; ++run) {
        printf("== animal 1 s after home, set-up board, run %d\n", run);
        ok = animalOnce(options) && ok;
        fflush(stdout);
    }
    return ok ? 0 : 1;
}
