#include "hardware/activeobject.h"

#include "logging/debuglogger.h"
#include "misc/backgroundprocess.h"
#include "misc/shellscript.h"
#include "platform/boardshell.h"
#include "platform/kernelmodules.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int kActiveObjectKillWaitMs = 1000;

// Runs a module tool and waits for its end, within the bound; the module
// list is final when it returns. A tool that fails or hangs is logged.
void activeObjectRunModuleTool(const char* caller, const QString& tool, const QStringList& arguments)
{
    // Spawned, not forked, at the program's own priority.
    BackgroundProcess process(nullptr, false);
    process.setProcessEnvironment(BoardShell::environment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(ActiveObject::moduleToolPath(tool), arguments);
    if (!process.waitForFinished(ActiveObject::kModuleToolBoundMs)) {
        QLOG(Log::Error | Log::Msd) << caller << "-" << tool << arguments
                                    << "did not end:" << process.errorString();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kActiveObjectKillWaitMs);
        }
        return;
    }
    // An "rmmod" of a module that is not loaded complains; nothing else.
    QLOG(Log::Debug | Log::Msd) << caller << "-" << tool << arguments << "exit code"
                                << process.exitCode() << QString::fromLocal8Bit(process.readAll()).trimmed();
}

} // namespace

// Tools run without a shell are looked up on the board's search path, so the
// simulated board's stand-ins are found as the shell finds them. A module
// tool without its stand-in must not reach the PC's own: on the simulated
// board only the stand-in's path is given, which then fails to start.
QString ActiveObject::moduleToolPath(const QString& tool)
{
    const QString standIns = BoardShell::toolDirectory();
    if (!standIns.isEmpty())
        return standIns + QLatin1Char('/') + tool;
    const QStringList dirs = BoardShell::environment().value(QStringLiteral("PATH")).split(QLatin1Char(':'));
    const QString found = QStandardPaths::findExecutable(tool, dirs);
    return found.isEmpty() ? tool : found;
}

ActiveObject::ActiveObject(QObject* parent)
    : QObject(parent)
{
}

bool ActiveObject::connectionStatus() const
{
    return false;
}

QString ActiveObject::getDeviceName() const
{
    return QString();
}

void ActiveObject::stop()
{
}

// The kernel's module list is read as "lsmod" would print it, without
// forking the program for each look.
bool ActiveObject::isKernelModuleLoaded(const QString& name)
{
    const QString text = QString::fromLatin1(KernelModules::list());
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.at(0) != name)
            continue;
        return fields.size() >= 5 && fields.at(4) == QLatin1String("Live");
    }
    return false;
}

void ActiveObject::loadKernelModule(const QString& name, QStringList arguments)
{
    arguments.prepend(name);
    QLOG(Log::Debug | Log::Msd) << Q_FUNC_INFO << " loading:" << "modprobe" << arguments;
    activeObjectRunModuleTool("ActiveObject::loadKernelModule", QStringLiteral("modprobe"), arguments);
    if (!isKernelModuleLoaded(name))
        QLOG(Log::System | Log::Msd).noquote() << QStringLiteral("Fail load Module=%1").arg(name);
}

bool ActiveObject::unloadKernelModule(const QString& name)
{
    QLOG(Log::Debug | Log::Msd) << Q_FUNC_INFO << " stopping:" << "rmmod" << QStringList(name);
    activeObjectRunModuleTool("ActiveObject::unloadKernelModule", QStringLiteral("rmmod"), {name});
    const bool loaded = isKernelModuleLoaded(name);
    if (loaded)
        QLOG(Log::System | Log::Msd).noquote() << QStringLiteral("Fail unload Module=%1").arg(name);
    return loaded;
}

QString ActiveObject::executeShellScript(const QString& command, int timeoutMs)
{
    QLOG(Log::Debug).noquote() << QStringLiteral("ActiveObject::executeShellScript():[%1] %2 ms").arg(command).arg(timeoutMs);
    QLOG(Log::Debug | Log::Msd) << "ActiveObject::executeShellScript QProcess starting:" << ShellScript::kShell
                                << QStringList{QStringLiteral("-c"), command};
    const QString result = ShellScript::output(command, timeoutMs);
    QLOG(Log::Debug | Log::Msd) << "ActiveObject::executeShellScript output:" << result;
    return result;
}
