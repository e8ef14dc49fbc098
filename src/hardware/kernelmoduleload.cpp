#include "hardware/kernelmoduleload.h"

#include "hardware/activeobject.h"
#include "logging/debuglogger.h"
#include "misc/backgroundprocess.h"
#include "misc/shellscript.h"

#include <QPointer>
#include <QProcess>

namespace {
constexpr int kKernelModuleLoadKillWaitMs = 1000;

struct HeldShellScripts
{
    bool holding = false;
    QStringList commands;
};
HeldShellScripts s_held;
} // namespace

BackgroundProcess* KernelModuleLoad::loadThen(const QString& name, QStringList arguments, QObject* context,
                                     const std::function<void(bool loaded)>& done)
{
    arguments.prepend(name);
    QLOG(Log::Debug | Log::Msd) << Q_FUNC_INFO << " loading:" << "modprobe" << arguments;
    // The tool's end is waited for, not polled: it has loaded the module
    // (or failed) by then, however long a busy board makes it take.
    return ShellScript::startChild(
        context, ActiveObject::moduleToolPath(QStringLiteral("modprobe")), arguments, ActiveObject::kModuleToolBoundMs,
        QProcess::MergedChannels, [name, done](BackgroundProcess* process) {
            const bool ended = process->error() != QProcess::FailedToStart
                && process->exitStatus() == QProcess::NormalExit;
            if (!ended || process->exitCode() != 0)
                QLOG(Log::Error | Log::Msd)
                    << "KernelModuleLoad::loadThen - modprobe" << name << "failed:"
                    << (ended ? QString::fromLocal8Bit(process->readAll()).trimmed() : process->errorString());
            const bool loaded = ActiveObject::isKernelModuleLoaded(name);
            if (!loaded)
                QLOG(Log::System | Log::Msd).noquote() << QStringLiteral("Fail load Module=%1").arg(name);
            done(loaded);
        });
}

void KernelModuleLoad::finish(BackgroundProcess* load)
{
    QPointer<BackgroundProcess> process(load);
    if (!process || process->state() == QProcess::NotRunning)
        return;
    // finished() runs the load's end while this waits.
    if (!process->waitForFinished(ActiveObject::kModuleToolBoundMs) && process) {
        process->kill();
        process->waitForFinished(kKernelModuleLoadKillWaitMs);
    }
}

void KernelModuleLoad::cancel(BackgroundProcess* load)
{
    if (!load)
        return;
    load->disconnect(load->parent());
    if (load->state() != QProcess::NotRunning) {
        load->kill();
        load->waitForFinished(kKernelModuleLoadKillWaitMs);
    }
}

bool KernelModuleLoad::startDetachedShellScript(const QString& command)
{
    if (s_held.holding) {
        s_held.commands.append(command);
        QLOG(Log::Debug | Log::Msd) << "KernelModuleLoad::startDetachedShellScript" << command << "held";
        return true;
    }
    // Spawned, not forked: these run at exit, when the program then frees
    // its memory, and a fork would make every page it writes fault once.
    const bool started = ShellScript::spawnDetached(command);
    QLOG(Log::Debug | Log::Msd) << "KernelModuleLoad::startDetachedShellScript" << command << "started:" << started;
    return started;
}

void KernelModuleLoad::holdDetachedShellScripts()
{
    s_held.holding = true;
}

bool KernelModuleLoad::startHeldShellScripts()
{
    s_held.holding = false;
    if (s_held.commands.isEmpty())
        return true;
    const QString command = QStringLiteral("(") + s_held.commands.join(QStringLiteral(") ; (")) + QStringLiteral(")");
    s_held.commands.clear();
    const bool started = ShellScript::spawnAsLastStep(command);
    QLOG(Log::Debug | Log::Msd) << "KernelModuleLoad::startHeldShellScripts" << command << "started:" << started;
    return started;
}
