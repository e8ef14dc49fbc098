/*
 * Takes the raw SQLite connection out of Qt's driver and asks it directly for the transaction
 * state, the change counter and prepared statements. Everything goes through of(), whose null
 * result the other methods turn into false, -1 or null.
 */
#include "database/sqlitehandle.h"

#include "logging/debuglogger.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>

namespace {
// Binds as the SQL helpers do: a value with empty text is NULL.
void sqliteHandleBind(sqlite3_stmt* statement, int position, const QVariant& value)
{
    // The test is on the text, so the number 0 is still bound as a value.
    if (value.toString().isEmpty()) {
        sqlite3_bind_null(statement, position);
        return;
    }
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool: sqlite3_bind_int64(statement, position, value.toLongLong()); break;
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_bind_double(statement, position, value.toDouble()); break;
    default: {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, as the local buffer is gone before the
        // statement runs.
        sqlite3_bind_text(statement, position, text.constData(), text.size(), SQLITE_TRANSIENT);
        break;
    }
    }
}
} // namespace

sqlite3* SqliteHandle::of(const QSqlDatabase& db)
{
    if (!db.isValid() || !db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The type name is checked before the cast below, since another driver's handle would be
    // misread as an SQLite pointer.
    if (!handle.isValid() || !handle.typeName() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.data());
}

bool SqliteHandle::isInTransaction(const QSqlDatabase& db)
{
    sqlite3* handle = of(db);
    // SQLite switches autocommit off from BEGIN until the transaction ends.
    return handle && sqlite3_get_autocommit(handle) == 0;
}

long long SqliteHandle::rowsChanged()
{
    sqlite3* handle = of(QSqlDatabase::database());
    // The counter is cumulative, so one reading says little: 120 before and 123 after some work
    // means three row changes.
    return handle ? sqlite3_total_changes(handle) : -1;
}

sqlite3_stmt* SqliteHandle::prepare(const QString& sql, const QList<QVariant>& values)
{
    sqlite3* handle = of(QSqlDatabase::database());
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    // Only the first statement in the text is compiled; no tail pointer is requested for the rest.
    if (!handle || sqlite3_prepare_v2(handle, text.constData(), text.size(), &statement, nullptr) != SQLITE_OK) {
        QLOG(Log::Error | Log::Sql) << "SqliteHandle::prepare - statement not prepared:" << sql
                                    << (handle ? sqlite3_errmsg(handle) : "no connection");
        sqlite3_finalize(statement);
        return nullptr;
    }
    QV_ASSERT(sqlite3_bind_parameter_count(statement) == values.size());
    // SQLite numbers its parameters from 1, the list from 0.
    for (int i = 0; i < values.size(); ++i)
        sqliteHandleBind(statement, i + 1, values.at(i));
    return statement;
}
