#include "misc/shellscript.h"

#include "logging/debuglogger.h"
#include "misc/backgroundprocess.h"
#include "misc/childwait.h"
#include "misc/execstrings.h"
#include "misc/firstscreenhold.h"
#include "misc/groupedprocess.h"
#include "platform/boardshell.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kKillWaitMs = 1000;

// True when the child has ended (and is reaped, its wait status in *status);
// blocking waits until it has.
bool reaped(pid_t pid, bool blocking, int* status)
{
    const pid_t result = waitForChild(pid, status, blocking ? 0 : WNOHANG);
    return result == pid || (result < 0 && errno == ECHILD);
}

// What a wait that ran out kills besides the shell.
enum class ShellScriptKill { Group, ShellOnly };

// Waits up to timeoutMs for the child to end, woken by its end rather than
// looking again and again; one still running then is killed and reaped.
// True, with its wait status, when it ended in time.
bool waitForEnd(pid_t pid, int timeoutMs, int* status, ShellScriptKill which = ShellScriptKill::Group)
{
    const int descriptor = childEndDescriptor(pid);
    if (descriptor < 0) {
        // An older kernel: the shells waited for here only start their
        // command in the background and end, so the wait is short.
        return reaped(pid, true, status);
    }
    QElapsedTimer clock;
    clock.start();
    bool ended = reaped(pid, false, status);
    while (!ended && clock.elapsed() < timeoutMs) {
        pollfd end{descriptor, POLLIN, 0};
        const int result = ::poll(&end, 1, int(qMax<qint64>(0, timeoutMs - clock.elapsed())));
        if (result < 0 && errno != EINTR)
            break;
        ended = reaped(pid, false, status);
    }
    ::close(descriptor);
    if (ended)
        return true;
    // The shell leads a group of its own (see spawn()): what it started ends
    // with it. The group first, while the shell's pid is not reaped.
    if (which == ShellScriptKill::Group)
        ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    int killed = 0;
    reaped(pid, true, &killed);
    return false;
}

// True where the kernel gives a descriptor for a process's end, so that a
// wait for a command can have a time limit without looking again and again.
bool canWaitOnProcessDescriptor()
{
    static const bool can = [] {
        const int descriptor = childEndDescriptor(::getpid());
        if (descriptor < 0)
            return false;
        ::close(descriptor);
        return true;
    }();
    return can;
}

// execute() on a kernel without such descriptors: a child process whose end
// Qt reports.
int executeAsChild(const QString& command, int timeoutMs)
{
    GroupedProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(BoardShell::environment());
    process.start(QString::fromLatin1(ShellScript::kShell), {QStringLiteral("-c"), command}, QIODevice::ReadWrite);
    if (!process.waitForStarted(timeoutMs)) {
        QLOG(Log::Error | Log::Sys) << "ShellScript::execute - shell did not start:" << process.errorString();
        return -1;
    }
    if (!process.waitForFinished(timeoutMs)) {
        QLOG(Log::Error | Log::Sys) << "ShellScript::execute - command did not finish in" << timeoutMs << "ms";
        process.kill();
        process.waitForFinished(kKillWaitMs);
        return -1;
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        QLOG(Log::Error | Log::Sys) << "ShellScript::execute - command crashed";
        return -1;
    }
    // The output is never read.
    return process.exitCode();
}
} // namespace

int ShellScript::execute(const QString& command, int timeoutMs)
{
    if (!canWaitOnProcessDescriptor())
        return executeAsChild(command, timeoutMs);
    // Spawned rather than forked: the program's memory stays its own, so
    // what it writes afterwards costs no copy-on-write faults.
    const qint64 pid = spawn(command, {});
    if (pid <= 0)
        return -1;
    int status = 0;
    if (!waitForEnd(pid_t(pid), timeoutMs, &status)) {
        QLOG(Log::Error | Log::Sys) << "ShellScript::execute - command did not finish in" << timeoutMs << "ms";
        return -1;
    }
    if (!WIFEXITED(status)) {
        QLOG(Log::Error | Log::Sys) << "ShellScript::execute - command crashed";
        return -1;
    }
    // The output is never read.
    return WEXITSTATUS(status);
}

QString ShellScript::output(const QString& command, int timeoutMs)
{
    return output(command, QStringList(), timeoutMs);
}

QStringList ShellScript::shellArguments(const QString& command, const QStringList& arguments)
{
    QStringList shellArguments{QStringLiteral("-c"), command};
    if (!arguments.isEmpty())
        shellArguments << QStringLiteral("sh") << arguments;
    return shellArguments;
}

QString ShellScript::output(const QString& command, const QStringList& arguments, int timeoutMs)
{
    // Spawned, not forked, at the program's own priority.
    BackgroundProcess process(nullptr, false);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(BoardShell::environment());
    process.start(QString::fromLatin1(kShell), shellArguments(command, arguments));
    if (!process.waitForStarted(timeoutMs) || !process.waitForFinished(timeoutMs)) {
        const QString error = process.errorString();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kKillWaitMs);
        }
        return error;
    }
    QByteArray bytes = process.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(bytes);
}

qint64 ShellScript::spawn(const QString& command, const QStringList& arguments)
{
    ExecStrings argv;
    argv.append(QByteArray(kShell));
    argv.append(shellArguments(command, arguments));
    ExecStrings envp;
    envp.append(BoardShell::environment().toStringList());
    // Its output is never read, and nothing it leaves running may hold the
    // program's own output open.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The shell leads a process group of its own, which its commands join:
    // one that overruns its wait is ended with them (waitSpawned()).
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    ::posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    const int error = ::posix_spawn(&pid, kShell, &actions, &attributes, argv.data(), envp.data());
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        QLOG(Log::Error | Log::Sys) << "ShellScript::spawn - shell did not start, error" << error;
        return -1;
    }
    return pid;
}

bool ShellScript::waitSpawned(qint64 pid, int timeoutMs)
{
    if (pid <= 0)
        return false;
    int status = 0;
    if (waitForEnd(pid_t(pid), timeoutMs, &status))
        return true;
    QLOG(Log::Error | Log::Sys) << "ShellScript::waitSpawned - command did not finish in" << timeoutMs << "ms";
    return false;
}

bool ShellScript::spawnDetached(const QString& command)
{
    // The spawned shell starts the command in the background and ends; the
    // command is then the init process's child. It stays in the shell's
    // group, so a shell slow to end is killed alone.
    const qint64 pid = spawn(QStringLiteral("(%1) >/dev/null 2>&1 &").arg(command), {});
    if (pid <= 0)
        return false;
    int status = 0;
    if (waitForEnd(pid_t(pid), kKillWaitMs, &status, ShellScriptKill::ShellOnly))
        return true;
    QLOG(Log::Error | Log::Sys) << "ShellScript::spawnDetached - the shell did not end in" << kKillWaitMs << "ms";
    return false;
}

bool ShellScript::spawnAsLastStep(const QString& command)
{
    return spawn(command, {}) > 0;
}

BackgroundProcess* ShellScript::startChild(QObject* owner, const QString& program, const QStringList& arguments,
                                           int timeoutMs, QProcess::ProcessChannelMode channels,
                                           std::function<void(BackgroundProcess*)> ended)
{
    // Below the program's priority: the board's scripts wait while keys,
    // serial frames and the weighing engine want the processor, and have it
    // all while the program is idle. (At the program's own priority a
    // script's short-lived commands took most of the unit's share for
    // seconds.) Started while the work after the first screen is released,
    // it also holds back the next piece of that work.
    auto* process = new BackgroundProcess(owner);
    process->setProcessChannelMode(channels);
    process->setProcessEnvironment(BoardShell::environment());
    auto* deadline = new QTimer(process);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, process, [process, timeoutMs] {
        QLOG(Log::Error | Log::Sys) << "ShellScript::startChild -" << process->program() << "did not finish in"
                                    << timeoutMs << "ms";
        process->kill();
    });
    auto end = std::make_shared<std::function<void(BackgroundProcess*)>>(std::move(ended));
    const auto finish = [owner, process, end] {
        if (!*end)
            return;
        const std::function<void(BackgroundProcess*)> call = std::move(*end);
        *end = nullptr;
        process->disconnect(owner);
        process->deleteLater();
        call(process);
    };
    // The owner is the context: once it is going away, or has disconnected
    // the child from itself, the end reaches nothing.
    QObject::connect(process, &BackgroundProcess::finished, owner, finish);
    QObject::connect(process, &BackgroundProcess::errorOccurred, owner, [finish](QProcess::ProcessError error) {
        // A crash or a kill ends with finished() as well.
        if (error == QProcess::FailedToStart)
            finish();
    });
    process->start(program, arguments);
    FirstScreenHold::occupiedBy(process);
    deadline->start(timeoutMs);
    // The exit would kill it with its owner: it is killed as soon as the exit
    // begins, with the commands it started (a pipeline's other commands would
    // take the processor from the exit), and its end reaches nothing.
    FirstScreenHold::atExit(process, [process, owner] {
        process->disconnect(owner);
        process->kill();
    });
    return process;
}
