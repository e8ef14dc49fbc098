// The session the program makes for itself at start-up, when the stored
// current session is missing or names a session that no longer exists.

#include "database/sessioncreation.h"

#include "database/database.h"
#include "database/recorddate.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "platform/systemclock.h"
#include "settings/settings.h"

#include <QDateTime>

#include <limits>

namespace {

constexpr double kStartupSessionResolution = 0.01;
// A minimum width, not a limit: id 7 becomes "007", while 1234 keeps its four digits.
constexpr int kSessionNumberDigits = 3;

} // namespace

QString StartupSessionName(const QString& prefix, qint64 sessionId)
{
    return QStringLiteral("%1%2").arg(prefix).arg(sessionId, kSessionNumberDigits, 10, QLatin1Char('0'));
}

// Gives an untouched start-up session its name in the current language. True only when the row was
// renamed; false covers a failure as well as having nothing to rename, so it is not an error by
// itself.
bool NameStartupSessionInCurrentLanguage(qint64 sessionId)
{
    using S = SessionTableModel;
    // The prefix's source text, as the first start writes it.
    const QString untranslated = StartupSessionName(QStringLiteral("Session_"), sessionId);
    const QString translated = StartupSessionName(CurrentSessionModel::kDefaultNewSessionNameStartStr(), sessionId);
    // With equal names there is nothing to write, and the database is not asked.
    if (translated == untranslated)
        return false;
    bool ok = false;
    // One query tests all the conditions: the session exists, still has exactly the untranslated
    // name ("Session_001" for id 1), and no weight record belongs to it. It selects the id, so a
    // row coming back means the rename is allowed. The values are bound in the order id, name, id.
    const QList<QVariant> untouched = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(
            QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ? AND %3 = ? AND NOT EXISTS (SELECT 1 FROM %4 WHERE %5 = ?)")
                .arg(S::kSessionIdColumnName, Database::kSessionTableName, S::kSessionNameColumnName,
                     Database::kWeightTableName, WeightTableModel::kSessionIdColumnName),
            {sessionId, untranslated, sessionId}),
        &ok);
    // An empty result with ok true means that the session was renamed, used or removed, and its
    // name must stay; ok tells the two cases apart in the log.
    if (!ok || untouched.isEmpty()) {
        QLOG(Log::System | Log::Db) << "NameStartupSessionInCurrentLanguage - session" << sessionId
                                    << (ok ? "is named or used already: kept" : "cannot be read");
        return false;
    }
    // The rename goes through the session model when there is one. Otherwise a direct UPDATE does
    // it, so this function does not depend on the model having been created.
    S* sessions = S::_instance;
    const bool renamed = sessions ? sessions->updateSessionRow(sessionId, S::kSessionNameColumnName, translated)
                                  : SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
                                      QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                          .arg(Database::kSessionTableName, S::kSessionNameColumnName,
                                               S::kSessionIdColumnName),
                                      {translated, sessionId}));
    if (!renamed)
        QLOG(Log::Error | Log::Db) << "NameStartupSessionInCurrentLanguage - cannot rename session" << sessionId;
    return renamed;
}

// Writes one session row and leaves the current-session setting alone. The name comes from the id
// and the prefix in the language in use at the time of the call. False when the insert fails, for
// instance on an id already in the table.
bool CreateOneSessionInSessionTable(qint64 sessionId, bool withStartDate, const QDateTime& start,
                                    const QString& environment, double resolution)
{
    using S = SessionTableModel;
    // The order here must match the statement's values: three bound ones (id, name, start date),
    // five zeros for count, average, total, minimum and maximum, then four bound ones (note,
    // environment, resolution, dirty flag). A column added or moved needs the same change in the
    // statement and in the list of values.
    const QStringList columns = {S::kSessionIdColumnName,      S::kSessionNameColumnName,
                                 S::kSessionStartDateColumnName, S::kSessionCountColumnName,
                                 S::kSessionAverageColumnName, S::kSessionTotalColumnName,
                                 S::kSessionMinColumnName,     S::kSessionMaxColumnName,
                                 S::kSessionNoteColumnName,    S::kSessionEnvColumnName,
                                 S::kSessionResolutionColumnName, S::kSessionDirtyColumnName};
    // A plain insert: an id already taken is refused, never overwritten.
    const QString statement = QStringLiteral("INSERT INTO %1 (%2) values(?, ?, ?, 0, 0, 0, 0, 0, ?, ?, ?, ?)")
                                  .arg(Database::kSessionTableName, columns.join(QStringLiteral(", ")));
    const QString name = StartupSessionName(CurrentSessionModel::kDefaultNewSessionNameStartStr(), sessionId);
    // Record dates are stored as the Unix time of their local midnight.
    const QVariant startDate =
        withStartDate && start.isValid() ? QVariant(recorddate::localMidnight(start.date())) : QVariant();
    // The start date is NULL when none is wanted or start is invalid; the note is always NULL.
    const QList<QVariant> values = {sessionId, name, startDate, QVariant(), environment, resolution,
                                    S::kSessionDirtyFalseStr};
    return SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, values));
}

// Makes a session with the id after the highest one and stores that id as the current session.
// settingMissing only chooses the wording of the log line.
bool Database::createNewSessionAndSetAsCurrentSession(bool settingMissing)
{
    using S = SessionTableModel;
    bool ok = false;
    const QList<QVariant> highest = SqlUtils::execSqlSingleColQuery(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 DESC LIMIT 1").arg(S::kSessionIdColumnName, kSessionTableName),
        &ok);
    // An empty table is no failure: ok stays true, the list is empty, and the first session gets
    // id 1.
    if (!ok)
        return false;
    // With or without the key, the next id keeps every existing session.
    const qint64 last = highest.isEmpty() ? 0 : highest.first().toLongLong(&ok);
    // ok now tells whether the highest id could be read as a number. The largest qint64 is refused
    // because adding 1 would overflow. A highest id of 41 gives 42.
    if (!ok || last < 0 || last == std::numeric_limits<qint64>::max()) {
        QLOG(Log::Error | Log::Db) << "Database::createNewSessionAndSetAsCurrentSession - no free id after"
                                   << highest.value(0).toString();
        return false;
    }
    const qint64 id = last + 1;
    // With withStartDate false the time passed is not used and the start date stays NULL.
    if (!CreateOneSessionInSessionTable(id, false, SystemClock::now(), QString(), kStartupSessionResolution)) {
        QLOG(Log::Error | Log::Db) << "Database::createNewSessionAndSetAsCurrentSession - cannot write session" << id;
        return false;
    }
    // The setting is written after the session row, so a refused insert leaves the stored current
    // session as it was, and the setting never names a session that could not be written.
    const bool stored = SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
        QStringLiteral("INSERT OR REPLACE INTO %1 (key, value) values (?, ?)").arg(kSettingTableName),
        QString::fromLatin1(Settings::kCurrentSessionKey), id));
    if (!stored) {
        QLOG(Log::Error | Log::Db) << "Database::createNewSessionAndSetAsCurrentSession - cannot store" << id;
        return false;
    }
    QLOG(Log::System | Log::Db) << "Database::createNewSessionAndSetAsCurrentSession - session" << id
                                << (settingMissing ? "made current: no current session was stored"
                                                   : "made current: the stored one no longer exists");
    return true;
}
