/*
 * Runs one logger scenario in a separate process, since several of them end it. The board root and
 * working directory are set before the logger is built, so its files land on the parent test's
 * board.
 */
#include "debuglogger_child.h"

#include "logging/debuglogger.h"
#include "platform/boardpaths.h"

#include <QDir>

#include <csignal>
#include <cstring>

int LoggerChild::run(const char* scenario, const char* boardRoot)
{
    BoardPaths::setRoot(QString::fromLocal8Bit(boardRoot));
    QDir::setCurrent(BoardPaths::path(QStringLiteral("/mnt/nand")));
    Singleton<DebugLogger>::construct(nullptr);
    DebugLogger::createAbortMarker();

    if (strcmp(scenario, "assert") == 0)
        DebugLogger::assertFail("ok", "some/dir/file.cpp", 12);
    if (strcmp(scenario, "fatal") == 0)
        qFatal("Child::run - fatal");
    if (strcmp(scenario, "error") == 0)
        QLOG(Log::Error | Log::Db) << "Child::run - failed";
    if (strcmp(scenario, "twoSeverities") == 0)
        QLOG(Log::Fatal | Log::Warning) << "two";
    if (strcmp(scenario, "usr1") == 0)
        raise(SIGUSR1);
    if (strcmp(scenario, "segv") == 0)
        raise(SIGSEGV);
    // Reached only when the scenario returned; this line and exit code 0 tell the parent that
    // logging went on.
    QLOG(Log::Warning) << "after";
    return 0;
}
