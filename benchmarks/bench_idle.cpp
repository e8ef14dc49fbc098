// Starts the built program (QuorvelQtApp) on a scratch simulated board,
// offscreen, once on a fresh board and once on the full-capacity database
// (the database benchmark's filler: 1000 sessions, 100000 animals, 1000000
// records by default), and reports for each: start to first window (the
// splash screen), start to the serial port answering "{VW}" (and when its
// device appeared) and the slowest answer until the home screen (requests
// are sent one at a time from the device's appearance; also counted from
// the program's opening of its port, with the start-up phase it came in),
// start to the home screen (the board's first-time setup is finished
// beforehand), each start-up phase as the program's time profiler logged it,
// the time from home to the end of the work released after it (the radios'
// scripts, the deferred checks) and to the simulated board's bus daemon and
// stand-in BlueZ being up, with the slowest "{VW}" answer until both (a
// request the moment the one before was answered; the request in flight when
// home came is counted there, from its sending), the program's CPU while idle on the home screen (its own, by thread, and
// its children's apart, from /proc), its
// resident memory, then over as many seconds each its threads' wake-ups a
// second (their context switches) and the files it opens a second (strace
// attached to it, where installed), and SIGTERM to exit. The program's port drops what came
// before it opened (its opening flushes the line, as the unit's UART starts
// empty): a request sent before then is sent again once the opening is
// logged, and counted from the opening from that sending on. Run inside the
// unit-speed tool's group, the benchmark leaves the group (and the program's
// processor) once the program has started: its requests and looks then take
// nothing from the share that the program's replies are measured in.
//
//   bench_idle [--dir DIR] [--size RECORDS] [--idle SECONDS] [--settle SECONDS]
//              [--after-home SECONDS] [--program PATH] [--keep-database FILE]
//
// DIR (default: the working directory) holds the scratch boards; RECORDS
// scales the database (0: the fresh board only); SECONDS of idle measurement
// (default 60) start SETTLE seconds (default 10) after the work released
// after the home screen has ended, waited for at most --after-home seconds
// (default 180).
// With --keep-database the filled database is copied to FILE, or copied from
// FILE when it exists, so that runs of two builds start from the same file
// without filling it again.
// With QUORVEL_LOOP_TURN_LOG set (the program's log of its long loop turns),
// the longest turns it noted until the end of the work after home follow.
// Exits with 1 when the program did not start, answer or end.

#include "benchprogram.h"
#include "namingservice/inamingservice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace benchprogram;

constexpr int kStartBoundMs = 180000;
constexpr int kStopBoundMs = 60000;
constexpr int kLookMs = 20;
// After home the answers are looked for more often: each look is taken
// outside the program's share.
constexpr int kAfterHomeLookMs = 5;
constexpr int kResendMs = 500;
constexpr int kUnmarkedHomeMs = 10000;
constexpr int kStraceStartMs = 5000;
constexpr int kStraceAttachMs = 500;
constexpr int kFilesListed = 8;
// How far up the processes that started the benchmark inside the program's
// group the tool that started them is looked for.
constexpr int kAncestorsLooked = 8;
// How long the work after the home screen is waited for at most (a build
// that does not log its end is asked for that long).
constexpr double kAfterHomeBoundS = 180;

struct Options : ProgramOptions
{
    double idleSeconds = 60;
    double settleSeconds = 10;
    double afterHomeSeconds = kAfterHomeBoundS;
};

// Each thread's context switches (voluntary and not) by "tid name": each
// is a wake-up of the thread or a time it was put off the processor.
QMap<QString, qint64> threadSwitches(qint64 pid)
{
    QMap<QString, qint64> switches;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList ids = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& id : ids) {
        QFile status(tasks + QLatin1Char('/') + id + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        qint64 count = 0;
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray& line : lines) {
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                count += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        switches.insert(id + QLatin1Char(' ') + threadName(tasks + QLatin1Char('/') + id), count);
    }
    return switches;
}

// Wake-ups a second of each thread of the idle program over seconds.
void reportWakeUps(QProcess& program, double seconds)
{
    const qint64 pid = program.processId();
    const QMap<QString, qint64> before = threadSwitches(pid);
    QElapsedTimer clock;
    clock.start();
    program.waitForFinished(int(seconds * 1000));
    const double elapsed = clock.elapsed() / 1000.0;
    const QMap<QString, qint64> after = threadSwitches(pid);
    double total = 0;
    QStringList lines;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const double perSecond = (it.value() - before.value(it.key(), it.value())) / elapsed;
        total += perSecond;
        if (perSecond > 0)
            lines << QStringLiteral("  thread %1: %2 a second").arg(it.key()).arg(perSecond, 0, 'f', 2);
    }
    printf("idle wake-ups over %.1f s: %.2f a second in all\n", elapsed, total);
    for (const QString& line : qAsConst(lines))
        printf("%s\n", qPrintable(line));
}

// Files the idle program opens (and processes it starts) a second over
// seconds, from strace attached to all its threads; the most opened first.
void reportFilesOpened(QProcess& program, double seconds, const QString& boardPath)
{
    const qint64 pid = program.processId();
    const QString trace = boardPath + QStringLiteral("/idle-trace.txt");
    QProcess strace;
    strace.start(QStringLiteral("strace"),
                 {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-e"),
                  QStringLiteral("trace=open,openat,creat,execve"), QStringLiteral("-o"), trace, QStringLiteral("-p"),
                  QString::number(pid)});
    if (!strace.waitForStarted(kStraceStartMs)) {
        printf("files opened while idle: not measured (no strace)\n");
        return;
    }
    // Attached after a short while.
    strace.waitForFinished(kStraceAttachMs);
    QElapsedTimer clock;
    clock.start();
    program.waitForFinished(int(seconds * 1000));
    const double elapsed = clock.elapsed() / 1000.0;
    ::kill(pid_t(strace.processId()), SIGINT);
    strace.waitForFinished(kStopBoundMs);
    QFile file(trace);
    if (!file.open(QIODevice::ReadOnly)) {
        printf("files opened while idle: not measured (strace wrote nothing)\n");
        return;
    }
    static const QRegularExpression opened(QStringLiteral("open(?:at)?\\((?:AT_FDCWD, )?\"([^\"]*)\".*= (-?\\d+)"));
    QMap<QString, int> counts;
    int opens = 0;
    int failed = 0;
    int started = 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QString text = QString::fromLocal8Bit(line);
        if (text.contains(QLatin1String("execve(")))
            ++started;
        const QRegularExpressionMatch match = opened.match(text);
        if (!match.hasMatch())
            continue;
        ++opens;
        const bool ok = match.captured(2).toInt() >= 0;
        failed += ok ? 0 : 1;
        QString name = match.captured(1);
        if (name.startsWith(boardPath))
            name = name.mid(boardPath.size());
        counts[name + (ok ? QString() : QStringLiteral(" (missing)"))] += 1;
    }
    printf("files opened while idle over %.1f s: %.2f a second (%.2f of them failing); processes started: %d\n",
           elapsed, opens / elapsed, failed / elapsed, started);
    QList<QPair<int, QString>> ranked;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ranked.append({it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < qMin(kFilesListed, int(ranked.size())); ++i)
        printf("  %.2f a second: %s\n", ranked.at(i).first / elapsed, qPrintable(ranked.at(i).second));
}

// Whether the simulated board's bus daemon has its socket and a stand-in
// BlueZ of this board runs: the services that the unit's system has up.
bool boardServicesUp(const QString& boardPath)
{
    if (!QFile::exists(boardPath + QStringLiteral("/sim/dbus/system_bus_socket")))
        return false;
    const QByteArray root = boardPath.toLocal8Bit();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!pid.at(0).isDigit() || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = cmdline.readAll();
        if (line.contains("quorvel-sim-bluez") && line.contains(root))
            return true;
    }
    return false;
}

// The unit-speed tool's group ("unit-speed-N", cgroup v2 or the v1 cpu
// controller) that the benchmark was started in, found once at its start:
// each program started is held in it, on its processor, and the benchmark
// itself leaves it, so that its requests and looks take nothing from the
// program's share.
class UnitSpeedGroup
{
public:
    UnitSpeedGroup()
    {
        QFile own(QStringLiteral("/proc/self/cgroup"));
        if (!own.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray& line : own.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split(':');
            if (parts.size() < 3 || !parts.at(2).contains("/unit-speed-"))
                continue;
            const bool v1 = !parts.at(1).isEmpty();
            m_name = QString::fromLatin1(parts.at(2));
            const QString base = v1 ? QStringLiteral("/sys/fs/cgroup/cpu") : QStringLiteral("/sys/fs/cgroup");
            m_procs = base + m_name + QStringLiteral("/cgroup.procs");
            m_outside = base + QStringLiteral("/cgroup.procs");
        }
        CPU_ZERO(&m_cpus);
        ::sched_getaffinity(0, sizeof m_cpus, &m_cpus);
        // Every processor but the group's.
        CPU_ZERO(&m_othersAllowed);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (!CPU_ISSET(cpu, &m_cpus))
                CPU_SET(cpu, &m_othersAllowed);
        }
    }

    // Puts the processes in the group and on its processor, then takes the
    // benchmark out of both. Says what it did.
    void holdOnly(const QList<qint64>& pids) const
    {
        if (m_name.isEmpty()) {
            printf("probes: not run inside a unit-speed group\n");
            return;
        }
        bool held = true;
        for (const qint64 pid : pids)
            held = moveTo(m_procs, pid) && ::sched_setaffinity(pid_t(pid), sizeof m_cpus, &m_cpus) == 0 && held;
        // The probes go to the other processors of those the benchmark was
        // given (the caller's, before the tool narrowed them to the group's
        // one), not to every processor of the machine: CI's or another
        // user's cores stay theirs.
        const cpu_set_t others = givenProcessors();
        const bool left = moveTo(m_outside, ::getpid());
        const bool elsewhere = CPU_COUNT(&others) > 0 && ::sched_setaffinity(0, sizeof others, &others) == 0;
        printf("probes: %s the program's group %s (program %s), %s its processor%s%s\n",
               left ? "sent from outside" : "still inside", qPrintable(m_name), held ? "held there" : "NOT held there",
               elsewhere ? "not on" : "still on", elsewhere ? ", on processors " : "",
               elsewhere ? processorList(others).constData() : "");
    }

private:
    // The processors the benchmark was given: those of the tool that started
    // it (the nearest process above it outside the program's group; the tool
    // pins what it starts in the group to the group's processor and keeps
    // its caller's), less the group's. Empty when the tool had only the
    // group's: the probes then stay there rather than go to the processors
    // of a process further up, which its caller was kept off.
    cpu_set_t givenProcessors() const
    {
        cpu_set_t given;
        CPU_ZERO(&given);
        qint64 pid = ::getppid();
        for (int level = 0; level < kAncestorsLooked && pid > 1 && inGroup(pid); ++level)
            pid = parentOf(pid);
        cpu_set_t cpus;
        CPU_ZERO(&cpus);
        if (pid > 1 && !inGroup(pid) && ::sched_getaffinity(pid_t(pid), sizeof cpus, &cpus) == 0)
            CPU_AND(&given, &cpus, &m_othersAllowed);
        return given;
    }

    bool inGroup(qint64 pid) const
    {
        QFile cgroup(QStringLiteral("/proc/%1/cgroup").arg(pid));
        if (!cgroup.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : cgroup.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split(':');
            if (parts.size() >= 3 && QString::fromLatin1(parts.at(2)) == m_name)
                return true;
        }
        return false;
    }

    static qint64 parentOf(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        // "pid (name) state ppid ...": the name may hold spaces.
        const QByteArray text = stat.readAll();
        return text.mid(text.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
    }

    static QByteArray processorList(const cpu_set_t& cpus)
    {
        QByteArrayList listed;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &cpus))
                listed << QByteArray::number(cpu);
        }
        return listed.join(',');
    }

    static bool moveTo(const QString& procs, qint64 pid)
    {
        QFile file(procs);
        const QByteArray text = QByteArray::number(pid);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
    }

    QString m_name;
    QString m_procs;
    QString m_outside;
    cpu_set_t m_cpus;
    cpu_set_t m_othersAllowed;
};

// With the program's loop-turn log switched on (QUORVEL_LOOP_TURN_LOG in the
// environment), the longest turns it noted until now, from the start to the
// end of the work after home: which work held the replies back.
void reportLongTurns(const QString& boardPath)
{
    if (qEnvironmentVariableIsEmpty("QUORVEL_LOOP_TURN_LOG"))
        return;
    QFile file(boardPath + QStringLiteral("/tmp/quorvel-loop-turns"));
    if (!file.open(QIODevice::ReadOnly)) {
        printf("longest loop turns: no log\n");
        return;
    }
    // "<cpu ms> <wall ms> <what> <turn>": a turn's last line says the most.
    QMap<int, QList<QByteArray>> byTurn;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() == 4)
            byTurn.insert(parts.at(3).toInt(), parts);
    }
    QList<QList<QByteArray>> turns = byTurn.values();
    std::stable_sort(turns.begin(), turns.end(), [](const QList<QByteArray>& a, const QList<QByteArray>& b) {
        return a.at(0).toInt() > b.at(0).toInt();
    });
    constexpr int kListed = 12;
    printf("longest loop turns (%d noted; CPU ms, wall ms, turn, what it delivered first):\n", int(turns.size()));
    for (int i = 0; i < turns.size() && i < kListed; ++i)
        printf("  %5d %5d  #%-6d %s\n", turns.at(i).at(0).toInt(), turns.at(i).at(1).toInt(), turns.at(i).at(3).toInt(),
               turns.at(i).at(2).left(160).constData());
}

bool runOnce(const Options& options, const UnitSpeedGroup& group, const char* title, int records)
{
    printf("== %s\n", title);
    QTemporaryDir board(options.directory + QStringLiteral("/bench-idle-XXXXXX"));
    if (!prepareBoard(board, records, options.keptDatabase, "bench_idle"))
        return false;
    const BoardServices services(options.program, board);
    printf("board's bus daemon and BlueZ: %s\n", services.isUp() ? "started with the board" : "left to the program");
    QProcess program;
    const QDateTime started = QDateTime::currentDateTime();
    QElapsedTimer clock;
    clock.start();
    if (!startProgram(program, options.program, board, kStartBoundMs, "bench_idle"))
        return false;
    const qint64 pid = program.processId();
    // The program, and the board's services (the stand-in BlueZ and the bus
    // daemon it started), which share the unit's processor with it.
    QList<qint64> held{pid};
    if (const qint64 bluez = services.processId()) {
        held << bluez;
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(bluez));
        if (children.open(QIODevice::ReadOnly)) {
            for (const QByteArray& child : children.readAll().simplified().split(' '))
                if (child.toLongLong() > 0)
                    held << child.toLongLong();
        }
    }
    group.holdOnly(held);

    LogWatch log(logPath(board));
    const QString farEnd = board.path() + QStringLiteral("/sim/ttySP1");
    int fd = -1;
    qint64 portMs = -1;
    qint64 answerMs = -1;
    // One request at a time, each answered before the next: from the port's
    // appearance to the home screen, the slowest answer is what start-up
    // held a reply back.
    qint64 pendingMs = -1;
    qint64 sentMs = -1;
    qint64 worstMs = -1;
    qint64 worstSentMs = -1;
    // When the pending request was sent where the opened port could take it.
    qint64 takenMs = -1;
    int replies = 0;
    // Each answer: when its request was first sent, when the port could take
    // it, and when the answer came.
    struct Answer
    {
        qint64 firstSentMs;
        qint64 takenMs;
        qint64 answeredMs;
    };
    QList<Answer> answers;
    QByteArray received;
    // A program that does not log its home screen (an older build) counts as
    // up a while after its serial port answered.
    while ((answerMs < 0 || (!log.homeScreen.isValid() && clock.elapsed() < answerMs + kUnmarkedHomeMs))
           && clock.elapsed() < kStartBoundMs
           && program.state() == QProcess::Running) {
        log.read();
        if (fd < 0 && QFile::exists(farEnd)) {
            fd = openFarEnd(farEnd);
            if (fd >= 0)
                portMs = clock.elapsed();
        }
        if (fd >= 0) {
            // A request sent before the program opened its port was dropped
            // by the opening: it is sent again one look after the logged
            // opening (the log line comes just before the opening itself).
            // Any request not answered in time is sent again too. The answer
            // still counts from the first sending.
            const qint64 openedMs = log.portOpened.isValid() ? started.msecsTo(log.portOpened) : -1;
            const bool droppedAtOpening = pendingMs >= 0 && openedMs >= 0 && sentMs <= openedMs
                && clock.elapsed() >= openedMs + kLookMs;
            if (pendingMs < 0 || droppedAtOpening || clock.elapsed() - sentMs >= kResendMs) {
                const ssize_t written = ::write(fd, "{VW}", 4);
                (void)written;
                sentMs = clock.elapsed();
                if (pendingMs < 0)
                    pendingMs = sentMs;
                if (takenMs < 0 || droppedAtOpening)
                    takenMs = sentMs;
            }
            char buffer[64];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0)
                received += QByteArray(buffer, int(got));
            // Each answer ends with its closing bracket.
            while (received.contains(']') && pendingMs >= 0) {
                received.remove(0, received.indexOf(']') + 1);
                const qint64 now = clock.elapsed();
                if (answerMs < 0)
                    answerMs = now;
                if (now - pendingMs > worstMs) {
                    worstMs = now - pendingMs;
                    worstSentMs = pendingMs;
                }
                ++replies;
                answers.append({pendingMs, takenMs, now});
                pendingMs = -1;
                takenMs = -1;
            }
        }
        program.waitForFinished(kLookMs);
    }
    // From the home screen until the work released after it has ended and
    // the board's services are up, the next request as soon as an answer
    // came: the slowest answer is what that work held a reply back. The
    // request in flight when home came stays in flight and counts from its
    // first sending. The idle window starts after it.
    qint64 afterHomeWorstMs = -1;
    qint64 afterHomeWorstSentMs = -1;
    int afterHomeReplies = 0;
    qint64 afterHomeSentMs = pendingMs;
    qint64 servicesUpMs = -1;
    while (fd >= 0 && log.homeScreen.isValid() && (!log.afterHomeEnded.isValid() || servicesUpMs < 0)
           && clock.elapsed() < started.msecsTo(log.homeScreen) + qint64(options.afterHomeSeconds * 1000)
           && program.state() == QProcess::Running) {
        log.read();
        if (servicesUpMs < 0 && boardServicesUp(board.path()))
            servicesUpMs = clock.elapsed();
        if (afterHomeSentMs < 0) {
            const ssize_t written = ::write(fd, "{VW}", 4);
            (void)written;
            afterHomeSentMs = sentMs = clock.elapsed();
        }
        char buffer[64];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0)
            received += QByteArray(buffer, int(got));
        while (received.contains(']')) {
            received.remove(0, received.indexOf(']') + 1);
            if (afterHomeSentMs < 0)
                continue;
            const qint64 waited = clock.elapsed() - afterHomeSentMs;
            if (waited > afterHomeWorstMs) {
                afterHomeWorstMs = waited;
                afterHomeWorstSentMs = afterHomeSentMs;
            }
            ++afterHomeReplies;
            afterHomeSentMs = -1;
        }
        program.waitForFinished(kAfterHomeLookMs);
    }
    if (fd >= 0)
        ::close(fd);
    if (program.state() != QProcess::Running || answerMs < 0) {
        fprintf(stderr, "bench_idle: the program %s (see %s)\n",
                program.state() != QProcess::Running ? "ended during start-up" : "did not come up in time",
                qPrintable(board.path()));
        board.setAutoRemove(false);
        program.kill();
        program.waitForFinished();
        return false;
    }
    printf("start to first window:        %s\n", secondsSince(started, log.firstWindow).constData());
    printf("start to serial port device:  %.2f s\n", portMs / 1000.0);
    printf("start to first serial answer: %.2f s\n", answerMs / 1000.0);
    printf("serial replies until the home screen: %d, slowest %lld ms (request sent at %.2f s)\n", replies, worstMs,
           worstSentMs / 1000.0);
    // Counted from the opening, or from the sending that the opened port
    // could take when that came later: what start-up held a reply back.
    // The start-up phase that ran when the slowest answer came is the one
    // whose step held it back.
    if (log.portOpened.isValid()) {
        const qint64 openedMs = started.msecsTo(log.portOpened);
        qint64 worstOpenMs = -1;
        qint64 worstAnsweredMs = -1;
        for (const Answer& answer : qAsConst(answers)) {
            const qint64 waitedMs = answer.answeredMs - qMax(answer.takenMs, openedMs);
            if (waitedMs > worstOpenMs) {
                worstOpenMs = waitedMs;
                worstAnsweredMs = answer.answeredMs;
            }
        }
        QString phase = QStringLiteral("the last phase to home");
        for (int i = 0; i < log.phaseEnds.size() && i < log.phases.size(); ++i) {
            if (started.msecsTo(log.phaseEnds.at(i)) >= worstAnsweredMs) {
                phase = QStringLiteral("phase ") + log.phases.at(i).section(QStringLiteral(" ms  "), 1);
                break;
            }
        }
        printf("port opened by the program:   %.2f s; slowest reply counted from then %lld ms (answered at %.2f s, "
               "in %s)\n",
               openedMs / 1000.0, worstOpenMs, worstAnsweredMs / 1000.0, qPrintable(phase));
    }
    printf("start to home screen:         %s\n", secondsSince(started, log.homeScreen).constData());
    if (log.afterHomeEnded.isValid())
        printf("home to the end of the work after it: %.2f s\n", log.homeScreen.msecsTo(log.afterHomeEnded) / 1000.0);
    else
        printf("home to the end of the work after it: not logged within %.0f s\n", options.afterHomeSeconds);
    const qint64 homeMs = started.msecsTo(log.homeScreen);
    if (servicesUpMs >= 0)
        printf("home to the board's bus daemon and BlueZ up: %.2f s\n", (servicesUpMs - homeMs) / 1000.0);
    else
        printf("home to the board's bus daemon and BlueZ up: not up within %.0f s\n", options.afterHomeSeconds);
    printf("serial replies after home: %d, slowest %lld ms (request sent at %.2f s, %.2f s after home)\n",
           afterHomeReplies, afterHomeWorstMs, afterHomeWorstSentMs / 1000.0,
           (afterHomeWorstSentMs - homeMs) / 1000.0);
    reportLongTurns(board.path());
    printf("start-up phases:\n");
    for (const QString& phase : qAsConst(log.phases))
        printf("  %s\n", qPrintable(phase));

    program.waitForFinished(int(options.settleSeconds * 1000));
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    const QString stat = QStringLiteral("/proc/%1/stat").arg(pid);
    const CpuTicks before = readTicks(stat);
    const QMap<QString, qint64> threadsBefore = threadTicks(pid);
    QElapsedTimer idle;
    idle.start();
    program.waitForFinished(int(options.idleSeconds * 1000));
    const CpuTicks after = readTicks(stat);
    const QMap<QString, qint64> threadsAfter = threadTicks(pid);
    const double seconds = idle.elapsed() / 1000.0;
    if (!before.valid || !after.valid || program.state() != QProcess::Running) {
        fprintf(stderr, "bench_idle: the program ended while idle\n");
        return false;
    }
    const auto percent = [&](qint64 ticks) { return 100.0 * ticks / ticksPerSecond / seconds; };
    printf("idle CPU over %.1f s: program %.2f %% of one core, its children %.2f %%\n", seconds,
           percent(after.own - before.own), percent(after.children - before.children));
    for (auto it = threadsAfter.cbegin(); it != threadsAfter.cend(); ++it) {
        const qint64 used = it.value() - threadsBefore.value(it.key(), 0);
        if (used > 0)
            printf("  thread %s: %.2f %%\n", qPrintable(it.key()), percent(used));
    }
    printf("resident memory: %s\n", qPrintable(residentMemory(pid)));
    reportWakeUps(program, options.idleSeconds);
    reportFilesOpened(program, options.idleSeconds, board.path());

    QElapsedTimer stop;
    stop.start();
    ::kill(pid_t(pid), SIGTERM);
    if (!program.waitForFinished(kStopBoundMs)) {
        fprintf(stderr, "bench_idle: the program did not end after SIGTERM\n");
        program.kill();
        program.waitForFinished();
        return false;
    }
    printf("SIGTERM to exit: %.2f s (exit code %d)\n", stop.elapsed() / 1000.0, program.exitCode());
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Options options;
    const QList<NumberOption> numbers {
        {"--idle", 0.1, [&options](double value) { options.idleSeconds = value; }},
        {"--settle", 0, [&options](double value) { options.settleSeconds = value; }},
        {"--after-home", 0, [&options](double value) { options.afterHomeSeconds = value; }},
    };
    if (!readOptions(app.arguments(), &options, numbers, "bench_idle",
                     "[--dir DIR] [--size RECORDS] [--idle SECONDS] [--settle SECONDS] [--after-home SECONDS] "
                     "[--program PATH] "
                     "[--keep-database FILE]"))
        return 2;
    createT<INamingService>(&app);
    const UnitSpeedGroup group;
    bool ok = runOnce(options, group, "fresh board", 0);
    if (options.records > 0) {
        const QByteArray title = QStringLiteral("database of %1 records").arg(options.records).toLatin1();
        ok = runOnce(options, group, title.constData(), options.records) && ok;
    }
    return ok ? 0 : 1;
}
