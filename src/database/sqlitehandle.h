#pragma once

#include <QList>

struct sqlite3;
struct sqlite3_stmt;
class QSqlDatabase;
class QString;
class QVariant;

// Reaches the SQLite C handle beneath a Qt connection, for what the Qt driver
// does not offer (collations, the transaction state).
class SqliteHandle
{
public:
    // Null when the connection is not an open SQLite connection.
    static sqlite3* of(const QSqlDatabase& db);
    // True when the connection is open and inside a transaction.
    static bool isInTransaction(const QSqlDatabase& db);
    // Every row changed on the default connection since it opened, by any
    // statement or trigger; -1 when the connection cannot be reached.
    static long long rowsChanged();
    // The statement prepared on the default connection with the values
    // bound in order (a value with empty text as NULL), for reading many
    // rows without a variant each; the caller finalizes it. Null, and
    // logged, when it cannot be prepared.
    static sqlite3_stmt* prepare(const QString& sql, const QList<QVariant>& values);
};
