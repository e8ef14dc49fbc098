#include "database/sessionrecordversions.h"

#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>

namespace {

const QString kSessionRecordVersionTable = QStringLiteral("SessionRecordVersion");
const QString kSessionRecordVersionColumn = QStringLiteral("version");
// One row: the count of record writes since the counters were made.
const QString kRecordWriteClockTable = QStringLiteral("RecordWriteClock");
// Per record: the clock's count at its last insert or update.
const QString kRecordWriteStampTable = QStringLiteral("RecordWriteStamp");
const QString kRecordWriteStampColumn = QStringLiteral("stamp");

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
    bool ok = known;
    if (known) {
        ok = sessionRecordVersionsRun(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (id INTEGER PRIMARY KEY, %2 "
                                                     "INTEGER NOT NULL)")
                                          .arg(kRecordWriteClockTable, kRecordWriteStampColumn))
            && sessionRecordVersionsRun(QStringLiteral("INSERT OR IGNORE INTO %1 (id, %2) VALUES (0, 0)")
                                            .arg(kRecordWriteClockTable, kRecordWriteStampColumn))
            && sessionRecordVersionsRun(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (%2 INTEGER PRIMARY KEY, "
                                                       "%3 INTEGER NOT NULL)")
                                            .arg(kRecordWriteStampTable, WeightTableModel::kWeightIdColumnName,
                                                 kRecordWriteStampColumn));
    }
    const QString sessionId = WeightTableModel::kSessionIdColumnName;
    const QString header = QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 AFTER %2 ON main.%3 FOR EACH ROW BEGIN ");
    // Each insert and update of a record stamps it with the next count.
    const QString stamp =
        QStringLiteral("UPDATE %1 SET %2 = %2 + 1 WHERE id = 0; INSERT INTO %3 (%4, %2) SELECT NEW.%4, %2 FROM %1 "
                       "WHERE id = 0 ON CONFLICT (%4) DO UPDATE SET %2 = excluded.%2; END")
            .arg(kRecordWriteClockTable, kRecordWriteStampColumn, kRecordWriteStampTable,
                 WeightTableModel::kWeightIdColumnName);
    ok = sessionRecordVersionsRun(header.arg(QStringLiteral("recordwritestamp_insert"), QStringLiteral("INSERT"),
                                             Database::kWeightTableName)
                                  + stamp)
        && ok;
    ok = sessionRecordVersionsRun(header.arg(QStringLiteral("recordwritestamp_update"), QStringLiteral("UPDATE"),
                                             Database::kWeightTableName)
                                  + stamp)
        && ok;
    ok = sessionRecordVersionsRun(header.arg(QStringLiteral("recordwritestamp_delete"), QStringLiteral("DELETE"),
                                             Database::kWeightTableName)
                                  + QStringLiteral("DELETE FROM %1 WHERE %2 = OLD.%2; END")
                                        .arg(kRecordWriteStampTable, WeightTableModel::kWeightIdColumnName))
        && ok;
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

qint64 SessionRecordVersions::writeStamp()
{
    bool ok = false;
    const qint64 stamp = SqlUtils::execSqlScalarInteger64Query(
        QStringLiteral("SELECT %1 FROM %2 WHERE id = 0").arg(kRecordWriteStampColumn, kRecordWriteClockTable), &ok);
    if (!ok) {
        QLOG(Log::Error | Log::Db) << "SessionRecordVersions::writeStamp - the count cannot be read";
        return -1;
    }
    return stamp;
}

qint64 SessionRecordVersions::recordStamp(qint64 weightId)
{
    bool ok = false;
    const QList<QVariant> rows = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                         .arg(kRecordWriteStampColumn, kRecordWriteStampTable,
                                              WeightTableModel::kWeightIdColumnName),
                                     weightId),
        &ok);
    if (!ok) {
        QLOG(Log::Error | Log::Db) << "SessionRecordVersions::recordStamp - no stamp for record" << weightId;
        // Not known to be older than any read.
        return std::numeric_limits<qint64>::max();
    }
    return rows.isEmpty() ? 0 : rows.first().toLongLong();
}

QString SessionRecordVersions::storedRecordStampStatement()
{
    return QStringLiteral("SELECT ifnull((SELECT s.%1 FROM %2 s WHERE s.%3 = w.%3), 0) FROM %4 w WHERE w.%3 = ?")
        .arg(kRecordWriteStampColumn, kRecordWriteStampTable, WeightTableModel::kWeightIdColumnName,
             Database::kWeightTableName);
}

bool SessionRecordVersions::recordStamps(qint64 sessionId, QHash<qint64, qint64>* stamps)
{
    stamps->clear();
    QSqlQuery query = SqlUtils::parameterizedQuery(
        QStringLiteral("SELECT s.%1, s.%2 FROM %3 s JOIN %4 w ON w.%1 = s.%1 WHERE w.%5 = ?")
            .arg(WeightTableModel::kWeightIdColumnName, kRecordWriteStampColumn, kRecordWriteStampTable,
                 Database::kWeightTableName, WeightTableModel::kSessionIdColumnName),
        sessionId);
    if (!query.exec()) {
        QLOG(Log::Error | Log::Db) << "SessionRecordVersions::recordStamps - the stamps of session" << sessionId
                                   << "cannot be read:" << query.lastError().text();
        return false;
    }
    while (query.next())
        stamps->insert(query.value(0).toLongLong(), query.value(1).toLongLong());
    return true;
}
