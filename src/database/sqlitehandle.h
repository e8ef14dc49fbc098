#pragma once

struct sqlite3;
class QSqlDatabase;

// Reaches the SQLite C handle beneath a Qt connection, for what the Qt driver
// does not offer (collations, the transaction state).
class SqliteHandle
{
public:
    // Null when the connection is not an open SQLite connection.
    static sqlite3* of(const QSqlDatabase& db);
    // True when the connection is open and inside a transaction.
    static bool isInTransaction(const QSqlDatabase& db);
};
