#include "database/sqlslicedwork.h"

#include "database/sqlitehandle.h"
#include "database/sqltransaction.h"
#include "logging/debuglogger.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <ctime>


int SqlSlicedWork::s_defaultSliceMs = SqlSlicedWork::kSqlSliceMs;
int SqlSlicedWork::s_turning = 0;
thread_local double SqlSlicedWork::t_turnEndCpuMs = 0;

SqlSlicedWork::SqlSlicedWork(const QString& owner, int sliceMs)
    : m_owner(owner)
    , m_sliceMs(sliceMs < 0 ? s_defaultSliceMs : sliceMs)
    , m_workMs(m_sliceMs)
{
}

double SqlSlicedWork::threadCpuMs()
{
    timespec now {};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0)
        return 0;
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double SqlSlicedWork::cpuSinceTurnMs()
{
    return threadCpuMs() - t_turnEndCpuMs;
}

int SqlSlicedWork::setDefaultSliceMs(int sliceMs)
{
    const int previous = s_defaultSliceMs;
    s_defaultSliceMs = sliceMs < 0 ? kSqlSliceMs : sliceMs;
    return previous;
}

SqlSlicedWork::~SqlSlicedWork()
{
    commit();
}

void SqlSlicedWork::begin()
{
    if (m_transaction)
        return;
    m_transaction = std::make_unique<SqlTransaction>();
    // Without a transaction of its own the slice still runs, one commit a
    // statement, as the statements would without slicing.
    if (m_transaction->beginFailed())
        QLOG(Log::Warning | Log::Db) << m_owner << "- slice runs without a transaction";
    m_sliceClock.start();
    m_sliceCpuStartMs = threadCpuMs();
}

bool SqlSlicedWork::isSliceUsedUp() const
{
    return isSliceUsedUp(0);
}

bool SqlSlicedWork::isSliceUsedUp(qint64 laterMs) const
{
    return isSliceUsedUp(laterMs, laterMs);
}

bool SqlSlicedWork::isSliceUsedUp(qint64 laterMs, qint64 laterCpuMs) const
{
    if (!m_transaction || !m_sliceClock.isValid())
        return false;
    if (m_sliceClock.elapsed() + laterMs >= m_workMs)
        return true;
    return m_cpuMs > 0 && threadCpuMs() - m_sliceCpuStartMs + double(laterCpuMs) >= m_cpuMs;
}

bool SqlSlicedWork::commit()
{
    if (!m_transaction)
        return true;
    const bool ok = m_transaction->commit() || m_transaction->beginFailed();
    m_transaction.reset();
    // The next slice works less by what this one took, from its begin to the
    // end of its commit, beyond the slice time and the commit's allowance:
    // a slow commit, a last unit that ran past the slice's time, or the
    // caller's own work after the slice was used up. No less than the
    // shortest slice (or its whole time when that is shorter).
    const qint64 spentMs = m_sliceClock.isValid() ? m_sliceClock.elapsed() : 0;
    const qint64 excessMs = std::max<qint64>(0, spentMs - m_sliceMs - kSqlCommitAllowanceMs);
    m_workMs = std::max<qint64>(std::min<qint64>(m_sliceMs, kSqlShortestSliceMs), m_sliceMs - excessMs);
    if (!ok) {
        QLOG(Log::Error | Log::Db) << m_owner << "- a slice was not committed, its changes are undone";
        m_allCommitted = false;
    }
    return ok;
}

bool SqlSlicedWork::ownsTransaction() const
{
    return m_transaction && m_transaction->isActive();
}

bool SqlSlicedWork::rollback()
{
    if (!ownsTransaction())
        return false;
    const bool ok = m_transaction->rollback();
    m_transaction.reset();
    if (!ok)
        QLOG(Log::Error | Log::Db) << m_owner << "- a slice was not rolled back";
    return ok;
}

bool SqlSlicedWork::runUnit(const std::function<bool()>& unit)
{
    QSqlQuery savepoint(QSqlDatabase::database());
    if (!savepoint.exec(QStringLiteral("SAVEPOINT sqlslicedwork_unit"))) {
        QLOG(Log::Warning | Log::Db) << m_owner << "- no savepoint:" << savepoint.lastError().text();
        return unit();
    }
    const bool ok = unit();
    QSqlQuery end(QSqlDatabase::database());
    if (!ok && !end.exec(QStringLiteral("ROLLBACK TO SAVEPOINT sqlslicedwork_unit")))
        QLOG(Log::Error | Log::Db) << m_owner << "- a failed unit not undone:" << end.lastError().text();
    if (!end.exec(QStringLiteral("RELEASE SAVEPOINT sqlslicedwork_unit")))
        QLOG(Log::Error | Log::Db) << m_owner << "- savepoint not released:" << end.lastError().text();
    return ok;
}

void SqlSlicedWork::turnLoop()
{
    // Within the caller's transaction events would write into it.
    if ((m_transaction && m_transaction->isNested()) || SqliteHandle::isInTransaction(QSqlDatabase::database()))
        return;
    ++s_turning;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --s_turning;
    t_turnEndCpuMs = threadCpuMs();
}
