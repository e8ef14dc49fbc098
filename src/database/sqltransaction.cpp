#include "database/sqltransaction.h"

#include "database/sqlitehandle.h"
#include "database/sqlrefusal.h"
#include "logging/debuglogger.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <sqlite3.h>

namespace {
constexpr quint32 kDebugSys = Log::Debug | Log::Sys;
}

SqlTransaction* SqlTransaction::s_owner = nullptr;
bool SqlTransaction::s_ownerCommits = false;
bool SqlTransaction::s_ownerEnded = false;
std::function<void()> SqlTransaction::s_commitObserver;

int SqlTransaction::refuseCommitsOfOthers(void*)
{
    // Called for every commit on the connection. While an owner is open, a
    // commit that is not its own is of what ran after SQLite ended the
    // owner's transaction: non-zero turns it into a rollback.
    if (s_owner && (s_ownerEnded || !s_ownerCommits))
        return 1;
    if (s_commitObserver)
        s_commitObserver();
    return 0;
}

void SqlTransaction::hook()
{
    if (sqlite3* handle = SqliteHandle::of(QSqlDatabase::database())) {
        sqlite3_commit_hook(handle, &SqlTransaction::refuseCommitsOfOthers, nullptr);
        sqlite3_rollback_hook(handle, &SqlTransaction::noteRollback, nullptr);
    }
}

void SqlTransaction::observeCommits(std::function<void()> observer)
{
    s_commitObserver = std::move(observer);
    hook();
}

void SqlTransaction::noteRollback(void*)
{
    // Called for every rollback of a whole transaction, SQLite's own too.
    if (s_owner)
        s_ownerEnded = true;
}

void SqlTransaction::release()
{
    s_owner = nullptr;
    s_ownerEnded = false;
}

SqlTransaction::SqlTransaction()
{
    QLOG(kDebugSys) << "SqlTransaction::SqlTransaction";
    QSqlDatabase db = QSqlDatabase::database();
    // The transaction belongs to the connection: when one is already open, this
    // scope is part of it and the owner of that one decides. So it is when
    // SQLite has ended the owner's transaction: the owner still decides.
    m_nested = s_owner || SqliteHandle::isInTransaction(db);
    if (!m_nested)
        m_active = db.transaction();
    if (m_active) {
        s_owner = this;
        s_ownerEnded = false;
        // Made again for each: the connection may have been opened anew.
        hook();
    }
    if (!m_active) {
        QLOG(kDebugSys) << "SqlTransaction::SqlTransaction attempt to create transaction failed.";
        m_beginFailed = !m_nested;
        if (m_beginFailed) {
            QLOG(Log::Error | Log::Db) << "SqlTransaction::SqlTransaction - cannot begin:" << db.lastError().text();
            SqlRefusal::note(db.lastError());
        }
    }
}

SqlTransaction::~SqlTransaction()
{
    QLOG(kDebugSys) << "SqlTransaction::~SqlTransaction";
    if (m_active)
        rollback();
}

bool SqlTransaction::commit()
{
    QLOG(kDebugSys) << "SqlTransaction::commit";
    if (m_beginFailed)
        return false;
    if (!m_active)
        return true;
    m_active = false;
    QSqlDatabase db = QSqlDatabase::database();
    if (s_ownerEnded) {
        // What is open now, if anything, is a callee's, begun after SQLite
        // undid this scope's earlier changes: none of it is kept.
        release();
        QLOG(Log::Error | Log::Db) << "SqlTransaction::commit - the database had ended the transaction";
        if (SqliteHandle::isInTransaction(db) && !db.rollback())
            QLOG(Log::Error | Log::Db) << "SqlTransaction::commit - rollback after the end:" << db.lastError().text();
        return false;
    }
    s_ownerCommits = true;
    const bool committed = db.commit();
    s_ownerCommits = false;
    release();
    if (committed)
        return true;
    QLOG(kDebugSys) << "SqlTransaction::commit failed.";
    QLOG(Log::Error | Log::Db) << "SqlTransaction::commit - failed:" << db.lastError().text();
    SqlRefusal::note(db.lastError());
    // SQLite keeps the transaction open after a refused COMMIT (a deferred
    // constraint, a busy file); left open it would swallow every later change.
    if (SqliteHandle::isInTransaction(db) && !db.rollback()) {
        QLOG(Log::Error | Log::Db) << "SqlTransaction::commit - rollback after failure:" << db.lastError().text();
    }
    return false;
}

bool SqlTransaction::rollback()
{
    QLOG(kDebugSys) << "SqlTransaction::rollback";
    if (m_beginFailed)
        return false;
    if (!m_active)
        return true;
    m_active = false;
    release();
    QSqlDatabase db = QSqlDatabase::database();
    // Already undone by SQLite itself, after the refusal that ended it.
    if (!SqliteHandle::isInTransaction(db)) {
        QLOG(Log::Warning | Log::Db) << "SqlTransaction::rollback - the database had ended the transaction";
        return true;
    }
    if (db.rollback())
        return true;
    QLOG(kDebugSys) << "SqlTransaction::rollback failed.";
    QLOG(Log::Error | Log::Db) << "SqlTransaction::rollback - failed:" << db.lastError().text();
    return false;
}
