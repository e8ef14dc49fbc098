#include "database/sqltransaction.h"

#include "database/sqlitehandle.h"
#include "database/sqlrefusal.h"
#include "logging/debuglogger.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace {
constexpr quint32 kDebugSys = Log::Debug | Log::Sys;
}

SqlTransaction::SqlTransaction()
{
    QLOG(kDebugSys) << "SqlTransaction::SqlTransaction";
    QSqlDatabase db = QSqlDatabase::database();
    // The transaction belongs to the connection: when one is already open, this
    // scope is part of it and the owner of that one decides.
    m_nested = SqliteHandle::isInTransaction(db);
    if (!m_nested)
        m_active = db.transaction();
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
    if (db.commit())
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
    QSqlDatabase db = QSqlDatabase::database();
    if (db.rollback())
        return true;
    QLOG(kDebugSys) << "SqlTransaction::rollback failed.";
    QLOG(Log::Error | Log::Db) << "SqlTransaction::rollback - failed:" << db.lastError().text();
    return false;
}
