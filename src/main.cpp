/*
 * Starts the application: board root, logger, Qt application, naming service and database are set
 * up in that order, then the event loop runs. The exit code is 2 for a root option without a
 * directory, 4 for a database that does not open, and otherwise the event loop's own.
 */
#include "logging/debuglogger.h"
#include "namingsevice/inamingservice.h"
#include "platform/boardpaths.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlError>

int main(int argc, char* argv[])
{
    if (!BoardPaths::takeRootArgument(argc, argv)) {
        fprintf(stderr, "QuorvelQtApp: %s needs a directory\n", BoardPaths::kBoardRootOption);
        return 2;
    }
    Singleton<DebugLogger>::construct(nullptr);
    DebugLogger::createAbortMarker();

    QApplication app(argc, argv);
    QLOG(Log::System | Log::Sys) << QStringLiteral("QuorvelQtApp,branch=%1").arg(QStringLiteral(QUORVEL_VERSION));
    createT<INamingService>(&app);

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    // A relative name, so SQLite looks for the file in the working directory.
    db.setDatabaseName(QStringLiteral("db"));
    if (!db.open()) {
        QLOG(Log::Critical | Log::Db) << "main - database cannot be opened" << db.lastError().text();
        return 4;
    }
    const int exitCode = app.exec();
    // Reached only after the event loop has returned, so a crash while it runs leaves the marker
    // behind.
    DebugLogger::removeAbortMarker();
    return exitCode;
}
