#include "hardware/kernelmoduleload.h"

#include "hardware/activeobject.h"
#include "logging/debuglogger.h"
#include "misc/shellscript.h"
#include "platform/boardshell.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

constexpr int kKernelModuleLoadChecks = 100;
constexpr int kKernelModuleLoadCheckMs = 10;

// As the blocking helpers find their tools: the simulated board's stand-ins
// only, on the unit the board's search path.
QString kernelModuleLoadTool(const QString& tool)
{
    const QString standIns = BoardShell::toolDirectory();
    if (!standIns.isEmpty())
        return standIns + QLatin1Char('/') + tool;
    const QStringList dirs = BoardShell::environment().value(QStringLiteral("PATH")).split(QLatin1Char(':'));
    const QString found = QStandardPaths::findExecutable(tool, dirs);
    return found.isEmpty() ? tool : found;
}

} // namespace

void KernelModuleLoad::loadThen(const QString& name, QStringList arguments, QObject* context,
                                const std::function<void(bool loaded)>& done)
{
    arguments.prepend(name);
    QLOG(Log::Debug | Log::Msd) << Q_FUNC_INFO << " loading:" << "modprobe" << arguments;
    const bool started = QProcess::startDetached(kernelModuleLoadTool(QStringLiteral("modprobe")), arguments);
    QLOG(Log::Debug | Log::Msd) << Q_FUNC_INFO << " started result:" << started;
    // The same checks as the blocking load, each a turn of the event loop
    // apart instead of a sleep; the wait ends with the context.
    auto* check = new QTimer(context);
    check->setInterval(kKernelModuleLoadCheckMs);
    auto retries = std::make_shared<int>(kKernelModuleLoadChecks);
    const auto finish = [check, name, started, retries, done] {
        const bool loaded = ActiveObject::isKernelModuleLoaded(name);
        if (!loaded)
            QLOG(Log::System | Log::Msd).noquote() << QStringLiteral("Fail load Module=%1").arg(name)
                                                   << " Started Process result=" << started << *retries;
        check->deleteLater();
        done(loaded);
    };
    QObject::connect(check, &QTimer::timeout, check, [retries, name, check, finish] {
        if (!ActiveObject::isKernelModuleLoaded(name) && *retries > 0) {
            --*retries;
            return;
        }
        check->stop();
        finish();
    });
    if (ActiveObject::isKernelModuleLoaded(name)) {
        // Called back from the event loop, as when the wait is longer.
        check->setInterval(0);
        check->setSingleShot(true);
    }
    check->start();
}

bool KernelModuleLoad::startDetachedShellScript(const QString& command)
{
    // Spawned, not forked: these run at exit, when the program then frees
    // its memory, and a fork would make every page it writes fault once.
    const bool started = ShellScript::spawnDetached(command);
    QLOG(Log::Debug | Log::Msd) << "KernelModuleLoad::startDetachedShellScript" << command << "started:" << started;
    return started;
}
