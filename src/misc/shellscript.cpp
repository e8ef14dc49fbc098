#include "misc/shellscript.h"

#include "logging/debuglogger.h"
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
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kKillWaitMs = 1000;
// How often waitSpawned() looks whether the shell has ended.
constexpr int kSpawnLookMs = 2;

// True when the child has ended (and is reaped).
bool reaped(pid_t pid)
{
    int status = 0;
    pid_t result = 0;
    do {
        result = ::waitpid(pid, &status, WNOHANG);
    } while (result < 0 && errno == EINTR);
    return result == pid || (result < 0 && errno == ECHILD);
}
} // namespace

int ShellScript::execute(const QString& command, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(BoardShell::environment());
    process.start(QString::fromLatin1(kShell), {QStringLiteral("-c"), command}, QIODevice::ReadWrite);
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
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(BoardShell::environment());
    process.start(QString::fromLatin1(kShell), shellArguments(command, arguments), QIODevice::ReadWrite);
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
    std::vector<QByteArray> argumentBytes {QByteArray(kShell)};
    for (const QString& argument : shellArguments(command, arguments))
        argumentBytes.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& bytes : argumentBytes)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> environmentBytes;
    for (const QString& entry : BoardShell::environment().toStringList())
        environmentBytes.push_back(entry.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& bytes : environmentBytes)
        envp.push_back(bytes.data());
    envp.push_back(nullptr);
    // Its output is never read, and nothing it leaves running may hold the
    // program's own output open.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int error = ::posix_spawn(&pid, kShell, &actions, nullptr, argv.data(), envp.data());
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
    QElapsedTimer clock;
    clock.start();
    while (!reaped(pid_t(pid))) {
        if (clock.elapsed() >= timeoutMs) {
            QLOG(Log::Error | Log::Sys) << "ShellScript::waitSpawned - command did not finish in" << timeoutMs << "ms";
            ::kill(pid_t(pid), SIGKILL);
            int status = 0;
            while (::waitpid(pid_t(pid), &status, 0) < 0 && errno == EINTR) {
            }
            return false;
        }
        ::usleep(kSpawnLookMs * 1000);
    }
    return true;
}

bool ShellScript::spawnDetached(const QString& command)
{
    // The spawned shell starts the command in the background and ends; the
    // command is then the init process's child.
    const qint64 pid = spawn(QStringLiteral("(%1) >/dev/null 2>&1 &").arg(command), {});
    return waitSpawned(pid, kKillWaitMs);
}

QProcess* ShellScript::startChild(QObject* owner, const QString& program, const QStringList& arguments, int timeoutMs,
                                  QProcess::ProcessChannelMode channels, std::function<void(QProcess*)> ended)
{
    auto* process = new QProcess(owner);
    process->setProcessChannelMode(channels);
    process->setProcessEnvironment(BoardShell::environment());
    auto* deadline = new QTimer(process);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, process, [process, timeoutMs] {
        QLOG(Log::Error | Log::Sys) << "ShellScript::startChild -" << process->program() << "did not finish in"
                                    << timeoutMs << "ms";
        process->kill();
    });
    auto end = std::make_shared<std::function<void(QProcess*)>>(std::move(ended));
    const auto finish = [owner, process, end] {
        if (!*end)
            return;
        const std::function<void(QProcess*)> call = std::move(*end);
        *end = nullptr;
        process->disconnect(owner);
        process->deleteLater();
        call(process);
    };
    // The owner is the context: once it is going away, or has disconnected
    // the child from itself, the end reaches nothing.
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), owner, finish);
    QObject::connect(process, &QProcess::errorOccurred, owner, [finish](QProcess::ProcessError error) {
        // A crash or a kill ends with finished() as well.
        if (error == QProcess::FailedToStart)
            finish();
    });
    process->start(program, arguments, QIODevice::ReadOnly);
    deadline->start(timeoutMs);
    return process;
}
