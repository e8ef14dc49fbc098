// The session rows' statistics and date stamps, which follow the session's
// weight records: renewed on every weight-record event, recomputed on demand.
#include "database/sessiontablemodel.h"

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"

#include <algorithm>
#include <optional>

// --- Weight-record events ---------------------------------------------------

void SessionTableModel::recordsMoved(qint64 fromSessionId, qint64 toSessionId)
{
    // Either id may be negative, which means there is no session on that side. The receiving
    // session gets the recording setup and the refresh that a newly inserted record would give it.
    if (toSessionId >= 0) {
        updateSessonEnvironmentWightWeightRecordingType(toSessionId);
        updateSessionDateAndTimestampsAndEmitDateTimeAndStatSignals(toSessionId);
    }
    // The session that lost the records gets false, as after a delete: its contents changed, but
    // nothing was weighed in it now.
    if (fromSessionId >= 0)
        updateSessionDateAndTimestampsAndEmitDateTimeAndStatSignals(fromSessionId, false);
}

void SessionTableModel::eh_rowInserted(qint64 weightId)
{
    // While records move between sessions the single row events are ignored here; recordsMoved()
    // does the same updates once for each whole session.
    if (WeightTableModel::_instance && WeightTableModel::_instance->m_recordsMovingToSession >= 0)
        return;
    QLOG(Log::Debug | Log::Data) << "SessionTableModel::eh_rowInserted(" << weightId << ")";
    const WeightTableModel* weights = WeightTableModel::_instance;
    // Without a weight table model the id stays -1 and the event is dropped.
    const qint64 sessionId = weights ? weights->sessionIdInWeightTable(weightId) : -1;
    if (sessionId < 0)
        return;
    updateSessonEnvironmentWightWeightRecordingType(sessionId);
    updateSessionDateAndTimestampsAndEmitDateTimeAndStatSignals(sessionId);
}

void SessionTableModel::eh_rowUpdated(qint64 weightId, QList<QString> columns)
{
    const WeightTableModel* weights = WeightTableModel::_instance;
    if (weights && weights->m_recordsMovingToSession >= 0)
        return;
    const qint64 sessionId = weights ? weights->sessionIdInWeightTable(weightId) : -1;
    if (sessionId < 0)
        return;
    QLOG(Log::Debug | Log::Data) << "SessionTableModel::eh_rowUpdated(" << weightId << ")";
    // A record is written now when its own time stamp is renewed with it (a
    // weight recorded); an edit of a stored record leaves the session's times.
    updateSessionDateAndTimestampsAndEmitDateTimeAndStatSignals(
        sessionId, columns.contains(WeightTableModel::kTimeStampColumnName));
}

void SessionTableModel::eh_rowAboutToBeDeleted(qint64 weightId)
{
    const WeightTableModel* weights = WeightTableModel::_instance;
    // A session that is itself being deleted needs no renewed statistics, so its records' events
    // are skipped, here and in eh_rowDeleted() alike.
    if (!weights || weights->m_sessionIdBeingDeleted >= 0 || weights->m_recordsMovingToSession >= 0)
        return;
    // The record is gone when its deleted event arrives.
    m_deletedWeightId = weightId;
    // An empty or non-numeric field converts to 0, which the "> 0" test in eh_rowDeleted() turns
    // away.
    m_deletedWeightSessionId = weights->getOneField(weightId, WeightTableModel::kSessionIdColumnName).toLongLong();
}

void SessionTableModel::eh_rowDeleted(qint64 weightId)
{
    const WeightTableModel* weights = WeightTableModel::_instance;
    if (!weights || weights->m_sessionIdBeingDeleted >= 0 || weights->m_recordsMovingToSession >= 0)
        return;
    QLOG(Log::Debug | Log::Data) << "SessionTableModel::eh_rowDeleted(" << weightId << ")";
    // Only one record is remembered at a time, so the session is renewed only if this is the
    // record last announced by eh_rowAboutToBeDeleted().
    if (weightId == m_deletedWeightId && m_deletedWeightSessionId > 0)
        updateSessionDateAndTimestampsAndEmitDateTimeAndStatSignals(m_deletedWeightSessionId, false);
    // Forgetting the pair keeps a later deleted event from matching a stale announcement.
    m_deletedWeightId = -1;
    m_deletedWeightSessionId = -1;
}

// --- Statistics recompute ---------------------------------------------------

bool SessionTableModel::resetSessionStatistcsColumns(qint64 sessionId)
{
    // Each record counts its animals as the triggers count them: its group
    // count when it is weighed with a group count of at least 1, else 1.
    const QString select =
        QStringLiteral("SELECT %1, CASE WHEN %2 >= 1 AND %1 IS NOT NULL THEN %2 ELSE 1 END FROM %3 WHERE %4 = ?;")
            .arg(WeightTableModel::kWeightColumnName, WeightTableModel::kGroupCountColumnName,
                 Database::kWeightTableName, WeightTableModel::kSessionIdColumnName);
    bool ok = false;
    const QList<QList<QVariant>> rows = SqlUtils::execSql2DQuery(SqlUtils::parameterizedQuery(select, sessionId), &ok);
    // A failed read leaves the stored statistics as they were instead of overwriting them with
    // zeros.
    if (!ok)
        return false;

    // Three counts are kept apart. For weight 250 with group count 1, no weight with group count
    // 5, and weight 900 with group count 3: records is 3, weighed is 2, animals is 1 + 1 + 3 = 5
    // and total is 1150.
    qint64 records = 0;
    qint64 weighed = 0;
    double animals = 0;
    double total = 0;
    std::optional<double> minimum;
    std::optional<double> maximum;
    for (const QList<QVariant>& row : rows) {
        ++records;
        animals += row.value(1).toDouble();
        const QVariant weight = row.value(0);
        // A record without a weight has already been counted above; skipping it here keeps it out
        // of the total, average, minimum and maximum.
        if (weight.isNull() || weight.toString().isEmpty())
            continue;
        bool isNumber = false;
        double value = weight.toDouble(&isNumber);
        if (!isNumber) {
            QLOG(Log::Warning) << "resetSessionStatistcsColumns"
                               << QStringLiteral("invalid weight=%1,sessionid=%2").arg(weight.toString()).arg(sessionId);
            // Text that is no number still counts as a weighing of 0, so it lowers the average and
            // can become the minimum.
            value = 0;
        }
        // The empty optional marks "no weight yet"; starting from 0 would hold the minimum at 0
        // for positive weights.
        minimum = minimum ? std::min(*minimum, value) : value;
        maximum = maximum ? std::max(*maximum, value) : value;
        total += value;
        ++weighed;
    }
    // The average is per weighed record, not per animal: 1150 / 2 = 575 in the example above.
    // Without weighed records it is 0, which avoids dividing by zero.
    const double average = weighed > 0 ? total / weighed : 0.0;

    const QString update = QStringLiteral("UPDATE %1 SET %2=?,%3=?,%4=?,%5=?,%6=?,%7=?,%8=? WHERE %9 = ?;")
                               .arg(Database::kSessionTableName, kSessionAverageColumnName, kSessionCountColumnName,
                                    kSessionMaxColumnName, kSessionMinColumnName, kSessionNonNullWeightCountColumnName,
                                    kSessionTotalColumnName, kSessionWeightIdCountColumnName, kSessionIdColumnName);
    // The order must follow the SET list above, with the session id last for the WHERE. Without
    // weights, maximum and minimum are stored as 0.
    const QList<QVariant> values{average, animals, maximum.value_or(0.0), minimum.value_or(0.0),
                                 weighed, total,   records,               sessionId};
    return SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(update, values));
}
