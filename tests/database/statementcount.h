/*
 * Installs itself as the SQLite trace callback of the default connection, adds to its count as
 * matching statements start, and removes the callback when destroyed.
 */
#pragma once

// Counts the statements run on the default connection whose text holds a
// given piece, while it lives.

#include "database/sqlitehandle.h"

#include <QByteArray>
#include <QSqlDatabase>

#include <sqlite3.h>

class StatementCount
{
public:
    explicit StatementCount(const QByteArray& piece)
        : m_handle(SqliteHandle::of(QSqlDatabase::database()))
        , m_piece(piece)
    {
        // A connection has one trace callback at a time, so a later counter on it replaces this
        // one.
        sqlite3_trace_v2(
            m_handle, SQLITE_TRACE_STMT,
            [](unsigned, void* self, void*, void* sql) {
                auto* counter = static_cast<StatementCount*>(self);
                if (QByteArray(static_cast<const char*>(sql)).contains(counter->m_piece))
                    ++counter->m_count;
                return 0;
            },
            this);
    }
    ~StatementCount() { sqlite3_trace_v2(m_handle, 0, nullptr, nullptr); }
    // SQLite holds this object's address, and a copy's destructor would end the original's trace.
    StatementCount(const StatementCount&) = delete;
    StatementCount& operator=(const StatementCount&) = delete;
    int count() const { return m_count; }

private:
    sqlite3* m_handle;
    QByteArray m_piece;
    int m_count = 0;
};
