#include "database/sessionrecordversions.h"

#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"

#include <QRandomGenerator>

namespace {

const QString kSessionRecordVersionTable = QStringLiteral("SessionRecordVersion");
const QString kSessionRecordVersionColumn = QStringLiteral("version");

// Drawn when the counters are made; part of every tag.
quint32 g_sessionRecordVersionsStart = 0;

bool sessionRecordVersionsRun(const QString& statement)
{
    if (SqlUtils::execSqlCommand(statement))
        return true;
    QLOG(Log::Error | Log::Db) << "SessionRecordVersions::install - statement failed:" << statement;
    return false;
}

// One statement of a trigger's body: raises the counter of the session that
// %1 names (NEW.sessionid or OLD.sessionid) when the condition %2 holds. A
// record without a session counts for none.
QString sessionRecordVersionsRaise(const QString& session, const QString& condition = QString())
{
    return QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %4, 1 WHERE %4 IS NOT NULL%5 "
                          "ON CONFLICT (%2) DO UPDATE SET %3 = %3 + 1;")
        .arg(kSessionRecordVersionTable, SessionTableModel::kSessionIdColumnName, kSessionRecordVersionColumn,
             session, condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition);
}

} // namespace

bool SessionRecordVersions::install()
{
    bool known = false;
    const qint64 tables = SqlUtils::execSqlScalarInteger64Query(
        SqlUtils::parameterizedQuery(
            QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'table' AND name = ?"),
            kSessionRecordVersionTable),
        &known);
    if (!known)
        QLOG(Log::Error | Log::Db) << "SessionRecordVersions::install - the temporary schema cannot be read";
    if (known && tables == 0) {
        if (!sessionRecordVersionsRun(QStringLiteral("CREATE TEMP TABLE %1 (%2 INTEGER PRIMARY KEY, %3 INTEGER "
                                                     "NOT NULL DEFAULT 0)")
                                          .arg(kSessionRecordVersionTable, SessionTableModel::kSessionIdColumnName,
                                               kSessionRecordVersionColumn)))
            return false;
        g_sessionRecordVersionsStart = QRandomGenerator::global()->generate();
    }
    const QString sessionId = WeightTableModel::kSessionIdColumnName;
    const QString header = QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 AFTER %2 ON main.%3 FOR EACH ROW BEGIN ");
    bool ok = known;
    ok = sessionRecordVersionsRun(header.arg(QStringLiteral("sessionrecordversion_insert"), QStringLiteral("INSERT"),
                                             Database::kWeightTableName)
                                  + sessionRecordVersionsRaise(QStringLiteral("NEW.") + sessionId) + QStringLiteral(" END"))
        && ok;
    ok = sessionRecordVersionsRun(
             header.arg(QStringLiteral("sessionrecordversion_update"), QStringLiteral("UPDATE"),
                        Database::kWeightTableName)
             + sessionRecordVersionsRaise(QStringLiteral("NEW.") + sessionId)
             + sessionRecordVersionsRaise(QStringLiteral("OLD.") + sessionId,
                                          QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(sessionId))
             + QStringLiteral(" END"))
        && ok;
    ok = sessionRecordVersionsRun(header.arg(QStringLiteral("sessionrecordversion_delete"), QStringLiteral("DELETE"),
                                             Database::kWeightTableName)
                                  + sessionRecordVersionsRaise(QStringLiteral("OLD.") + sessionId) + QStringLiteral(" END"))
        && ok;
    // A session deleted and another made under its id must not carry the
    // first one's tag.
    ok = sessionRecordVersionsRun(header.arg(QStringLiteral("sessionrecordversion_session"), QStringLiteral("DELETE"),
                                             Database::kSessionTableName)
                                  + sessionRecordVersionsRaise(QStringLiteral("OLD.")
                                                               + SessionTableModel::kSessionIdColumnName)
                                  + QStringLiteral(" END"))
        && ok;
    return ok;
}

QByteArray SessionRecordVersions::entityTag(qint64 sessionId)
{
    bool ok = false;
    const QList<QVariant> rows = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                         .arg(kSessionRecordVersionColumn, kSessionRecordVersionTable,
                                              SessionTableModel::kSessionIdColumnName),
                                     sessionId),
        &ok);
    if (!ok) {
        QLOG(Log::Error | Log::Db) << "SessionRecordVersions::entityTag - no count for session" << sessionId;
        return QByteArray();
    }
    const qint64 version = rows.isEmpty() ? 0 : rows.first().toLongLong();
    return '"' + QByteArray::number(g_sessionRecordVersionsStart, 16) + '-' + QByteArray::number(sessionId) + '-'
        + QByteArray::number(version) + '"';
}

qint64 SessionRecordVersions::lastRecordId()
{
    // The weight table numbers its records with AUTOINCREMENT: the sequence
    // holds the highest id ever given, also when that record is gone.
    bool ok = false;
    const QList<QVariant> rows = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"),
                                     Database::kWeightTableName),
        &ok);
    if (!ok) {
        QLOG(Log::Error | Log::Db) << "SessionRecordVersions::lastRecordId - the sequence cannot be read";
        return -1;
    }
    return rows.isEmpty() ? 0 : rows.first().toLongLong();
}
