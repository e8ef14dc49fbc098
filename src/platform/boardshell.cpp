/*
 * Picks the environment and the program path for running board tools. An empty toolDirectory() is
 * the switch for the other two methods: they then hand back the system's environment or the given
 * name unchanged, and otherwise prefer the simulated directory.
 */
#include "platform/boardshell.h"

#include "platform/boardpaths.h"

#include <QFileInfo>

namespace {
constexpr const char* kSimulatedToolDirectory = "/sim/bin";
constexpr const char* kSimulatedSystemPath = "/usr/local/bin:/usr/bin:/bin";
} // namespace

QString BoardShell::toolDirectory()
{
    if (!BoardPaths::isSimulatedRoot())
        return QString();
    return BoardPaths::root() + QLatin1String(kSimulatedToolDirectory);
}

QProcessEnvironment BoardShell::environment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString tools = toolDirectory();
    if (!tools.isEmpty())
        env.insert(QStringLiteral("PATH"), tools + QLatin1Char(':') + QLatin1String(kSimulatedSystemPath));
    return env;
}

QString BoardShell::program(const QString& name)
{
    const QString tools = toolDirectory();
    if (tools.isEmpty())
        return name;
    const QString standIn = tools + QLatin1Char('/') + name;
    return QFileInfo(standIn).isExecutable() ? standIn : name;
}
