#include "misc/shellscript.h"

#include "logging/debuglogger.h"
#include "platform/boardshell.h"

#include <QProcess>
#include <QStringList>

namespace {
constexpr int kKillWaitMs = 1000;
}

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
