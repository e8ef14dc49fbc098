#pragma once

// Notes, while it lives, the statements run on the default connection that
// run for the first time since they were prepared: a statement kept
// prepared from an earlier run is not noted, one prepared afresh is, each
// time. Statements that only begin or end a transaction or a savepoint are
// left out.

#include "database/sqlitehandle.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

class FreshStatements
{
public:
    FreshStatements()
        : m_handle(SqliteHandle::of(QSqlDatabase::database()))
    {
        sqlite3_trace_v2(
            m_handle, SQLITE_TRACE_STMT,
            [](unsigned, void* self, void* statement, void* sql) {
                // The run count goes up after the trace of each run.
                if (sqlite3_stmt_status(static_cast<sqlite3_stmt*>(statement), SQLITE_STMTSTATUS_RUN, 0) != 0)
                    return 0;
                const QString text = QString::fromUtf8(static_cast<const char*>(sql)).trimmed();
                static const QStringList control{QStringLiteral("BEGIN"), QStringLiteral("COMMIT"),
                                                 QStringLiteral("END"), QStringLiteral("ROLLBACK"),
                                                 QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE")};
                for (const QString& word : control) {
                    if (text.startsWith(word, Qt::CaseInsensitive))
                        return 0;
                }
                static_cast<FreshStatements*>(self)->m_texts << text;
                return 0;
            },
            this);
    }
    ~FreshStatements() { sqlite3_trace_v2(m_handle, 0, nullptr, nullptr); }
    FreshStatements(const FreshStatements&) = delete;
    FreshStatements& operator=(const FreshStatements&) = delete;
    const QStringList& texts() const { return m_texts; }

private:
    sqlite3* m_handle;
    QStringList m_texts;
};
