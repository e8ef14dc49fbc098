#pragma once

#include "database/database.h"
#include "logging/debuglogger.h"
#include "namingsevice/inamingservice.h"
#include "platform/boardpaths.h"

#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>

// The scratch board of the record benchmarks: the board root in the
// temporary folder, the working directory in its /mnt/nand, and the logger,
// the naming service and the database set up as start-up does.
inline bool benchOpenBoard(const QTemporaryDir& work, QObject* app, QObject* parent)
{
    if (!work.isValid())
        return false;
    BoardPaths::setRoot(work.path());
    QDir().mkpath(work.path() + QStringLiteral("/mnt/nand"));
    QDir::setCurrent(work.path() + QStringLiteral("/mnt/nand"));

    Singleton<DebugLogger>::construct(nullptr);
    createT<INamingService>(app);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(Database::kFileName);
        if (!db.open())
            return false;
    }
    Database::Initialise(parent);
    return true;
}
