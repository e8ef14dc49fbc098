#pragma once

// Notes, while it lives, the statements run on the default connection that
// were prepared after it was made: a statement kept prepared from before
// (run or not) is not noted, one prepared afresh is, at its first run, each
// time it is prepared. Statements that only begin or end a transaction or a
// savepoint are left out.

#include "database/sqlitehandle.h"

#include <QByteArray>
#include <QHash>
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
        for (sqlite3_stmt* kept = sqlite3_next_stmt(m_handle, nullptr); kept; kept = sqlite3_next_stmt(m_handle, kept))
            m_kept.insert(kept, QByteArray(sqlite3_sql(kept)));
        sqlite3_trace_v2(
            m_handle, SQLITE_TRACE_STMT,
            [](unsigned, void* self, void* statement, void* sql) {
                auto* fresh = static_cast<FreshStatements*>(self);
                auto* prepared = static_cast<sqlite3_stmt*>(statement);
                // The run count goes up after the trace of each run.
                if (sqlite3_stmt_status(prepared, SQLITE_STMTSTATUS_RUN, 0) != 0
                    || fresh->m_kept.value(prepared) == QByteArray(static_cast<const char*>(sql)))
                    return 0;
                const QString text = QString::fromUtf8(static_cast<const char*>(sql)).trimmed();
                static const QStringList control{QStringLiteral("BEGIN"), QStringLiteral("COMMIT"),
                                                 QStringLiteral("END"), QStringLiteral("ROLLBACK"),
                                                 QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE")};
                for (const QString& word : control) {
                    if (text.startsWith(word, Qt::CaseInsensitive))
                        return 0;
                }
                fresh->m_texts << text;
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
    // The statements prepared when it was made, with their text.
    QHash<sqlite3_stmt*, QByteArray> m_kept;
    QStringList m_texts;
};
