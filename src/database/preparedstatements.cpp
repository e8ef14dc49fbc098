#include "database/preparedstatements.h"

#include "database/sqlitehandle.h"
#include "logging/debuglogger.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>
#include <memory>

namespace {

// Enough for every statement the record writes use, with the reads of one
// field each that their listeners make (DatabaseTable::getOneField) and
// those prepared ahead of the first record after a start; a document that
// writes many different sets of columns does not make the set grow without
// end.
constexpr int kPreparedStatementsKept = 128;

// The SQLite statement beneath a query; null once the driver finalized it
// (the connection was closed).
sqlite3_stmt* preparedStatementsHandle(const QSqlQuery& query)
{
    const QSqlResult* result = query.result();
    if (!result)
        return nullptr;
    const QVariant handle = result->handle();
    if (!handle.isValid() || !handle.typeName() || std::strcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(handle.data());
}

struct PreparedStatementsEntry
{
    std::shared_ptr<QSqlQuery> query;
    quint64 lastUse = 0;
};

// The statements of one open connection. The mark is a statement of its own
// that is never run: the driver finalizes it with the others when the
// connection closes, so that a connection closed and opened again (even on
// the same SQLite handle's address) is told from the one they belong to.
struct PreparedStatementsConnection
{
    sqlite3* handle = nullptr;
    std::unique_ptr<QSqlQuery> mark;
    QHash<QString, PreparedStatementsEntry> statements;
    quint64 uses = 0;
};

struct PreparedStatementsKept
{
    QHash<QString, std::shared_ptr<PreparedStatementsConnection>> connections;
    quint64 generation = 0;
};

PreparedStatementsKept& preparedStatementsKept()
{
    static PreparedStatementsKept kept;
    return kept;
}

// The connection's statements when they are still its own, else a fresh set
// (none when the connection is not open).
PreparedStatementsConnection* preparedStatementsOf(const QString& name)
{
    PreparedStatementsKept& kept = preparedStatementsKept();
    const QSqlDatabase db = QSqlDatabase::database(name, false);
    sqlite3* handle = SqliteHandle::of(db);
    auto it = kept.connections.find(name);
    if (it != kept.connections.end()) {
        PreparedStatementsConnection* known = it.value().get();
        if (handle && known->handle == handle && known->mark && preparedStatementsHandle(*known->mark))
            return known;
        kept.connections.erase(it);
        ++kept.generation;
    }
    if (!handle)
        return nullptr;
    auto fresh = std::make_shared<PreparedStatementsConnection>();
    fresh->handle = handle;
    fresh->mark = std::make_unique<QSqlQuery>(db);
    if (!fresh->mark->prepare(QStringLiteral("SELECT 1")) || !preparedStatementsHandle(*fresh->mark))
        return nullptr;
    return kept.connections.insert(name, fresh).value().get();
}

} // namespace

QSqlQuery* PreparedStatements::get(const char* caller, const QString& text, const QString& connection)
{
    PreparedStatementsConnection* kept = preparedStatementsOf(connection);
    if (!kept) {
        QLOG(Log::Error | Log::Sql) << caller << "- not prepared, the database is not open:" << text;
        return nullptr;
    }
    const quint64 use = ++kept->uses;
    auto it = kept->statements.find(text);
    if (it != kept->statements.end()) {
        it->lastUse = use;
        return it->query.get();
    }
    auto query = std::make_shared<QSqlQuery>(QSqlDatabase::database(connection, false));
    if (!query->prepare(text)) {
        QLOG(Log::Error | Log::Sql) << caller << "- not prepared" << text << query->lastError().text();
        return nullptr;
    }
    if (kept->statements.size() >= kPreparedStatementsKept) {
        // The one used longest ago goes; a statement lent out now was used
        // last and stays.
        auto oldest = kept->statements.begin();
        for (auto other = kept->statements.begin(); other != kept->statements.end(); ++other) {
            if (other->lastUse < oldest->lastUse)
                oldest = other;
        }
        kept->statements.erase(oldest);
    }
    PreparedStatementsEntry& entry = kept->statements[text];
    entry.query = std::move(query);
    entry.lastUse = use;
    return entry.query.get();
}

quint64 PreparedStatements::generation()
{
    return preparedStatementsKept().generation;
}

void PreparedStatements::drop(const QString& connection)
{
    PreparedStatementsKept& kept = preparedStatementsKept();
    if (kept.connections.remove(connection) > 0)
        ++kept.generation;
}
