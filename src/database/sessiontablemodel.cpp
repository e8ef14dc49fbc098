/*
 * Adds, writes and lists the rows of the session table and keeps each session's stamps and
 * announcements in step with its weight records. A column write goes through the conversion of
 * date values, then runs in one transaction that starts with an about-to-update event; the updated
 * event follows the commit. The constructor subscribes to the weight table's events, so
 * Database::m_instance must exist before the table is made. The stamps go through one prepared
 * statement kept at file level, which belongs to the instance that prepared it and goes with it.
 */
#include "database/sessiontablemodel.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetable.h"
#include "database/databasetableeventpublisher.h"
#include "database/recordcapacity.h"
#include "database/recorddate.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
#include "database/weightrecordwriter.h"
#include "database/weighttablemodel.h"
#include "features/ifeaturesmodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "platform/systemclock.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

SessionTableModel* SessionTableModel::_instance = nullptr;

namespace {
DatabaseTableEventPublisher* publisher()
{
    QV_ASSERT(Database::m_instance != nullptr);
    return Database::m_instance->m_sessionTablePublisher;
}

// Counts of the other tables for the capacity rule; -1 when a table is missing.
int animalCount()
{
    return AnimalTableModel::m_instance ? AnimalTableModel::m_instance->getRowCount() : -1;
}

int weightCount()
{
    return WeightTableModel::_instance ? WeightTableModel::_instance->getRowCount() : -1;
}

// The stamps' update follows every change of a record (a recalculation makes
// one per record): prepared once for the table's one instance, made again
// after a failure. Never destroyed at exit, when the driver may be gone.
struct SessionStampStatement
{
    // Compared by address and not dereferenced, so it may point to a table that is already gone.
    const SessionTableModel* owner = nullptr;
    // Owned here and freed by sessionDropStampStatement(); null while nothing is prepared.
    QSqlQuery* query = nullptr;
};

SessionStampStatement& sessionStampStatement()
{
    static SessionStampStatement statement;
    return statement;
}

// Resets the shared object in place, so a reference from sessionStampStatement() stays valid
// across the call, which the retry in sessionWriteStamps() relies on. A reference to the query
// itself does not survive it.
void sessionDropStampStatement()
{
    SessionStampStatement& statement = sessionStampStatement();
    delete statement.query;
    statement = SessionStampStatement();
}

// Writes the end stamps, and the start stamps of a session that has none yet
// while its only record still has no weight (its first record); false,
// logged, on failure. A session that has started keeps its start whatever
// later happens to its records.
bool sessionWriteStamps(const SessionTableModel* owner, qint64 sessionId, qint64 seconds, const QString& time)
{
    using S = SessionTableModel;
    // True for a session with one record, no weight yet and no start time. addSessionRecord()
    // writes a start date but no start time, so the time is what tells whether the session has
    // started. IFNULL is needed because NULL = '' is not true in SQL. With counts 1 and 0 and a
    // NULL time the start is set; once the record has its weight the counts are 1 and 1 and the
    // start stays.
    static const QString kFirstRecord = QStringLiteral("%1 = 1 AND %2 = 0 AND IFNULL(%3, '') = ''")
                                            .arg(S::kSessionWeightIdCountColumnName,
                                                 S::kSessionNonNullWeightCountColumnName,
                                                 S::kSessionStartTimeColumnName);
    // The CASE conditions read the row as it was before the update, so both start columns take the
    // same branch although one of them is tested in the condition. The ELSE branch writes the old
    // value back.
    static const QString kStatement =
        QStringLiteral("UPDATE %1 SET %2 = CASE WHEN %3 THEN ? ELSE %2 END, "
                       "%4 = CASE WHEN %3 THEN ? ELSE %4 END, %5 = ?, %6 = ? WHERE %7 = ?")
            .arg(Database::kSessionTableName, S::kSessionStartDateColumnName, kFirstRecord,
                 S::kSessionStartTimeColumnName, S::kSessionEndDateColumnName, S::kSessionEndTimeColumnName,
                 S::kSessionIdColumnName);
    SessionStampStatement& statement = sessionStampStatement();
    if (statement.owner != owner)
        sessionDropStampStatement();
    // A statement kept from a connection that has since closed fails once
    // and is prepared again on the open one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!statement.query) {
            statement.owner = owner;
            statement.query = new QSqlQuery(QSqlDatabase::database());
            // A failed preparation gives up at once; the second attempt is for a statement that
            // was prepared but failed to run.
            if (!statement.query->prepare(kStatement)) {
                QLOG(Log::Warning | Log::Sql) << "SessionTableModel::writeStamps - not prepared"
                                              << statement.query->lastError().text();
                sessionDropStampStatement();
                return false;
            }
        }
        QSqlQuery& query = *statement.query;
        // The positions follow the question marks in the statement: start date, start time, end
        // date, end time, session id. The start pair is bound even when the CASE then ignores it.
        query.bindValue(0, seconds);
        query.bindValue(1, time);
        query.bindValue(2, seconds);
        query.bindValue(3, time);
        query.bindValue(4, sessionId);
        const bool ok = query.exec();
        // Kept prepared, but reset: no statement stays open between writes.
        query.finish();
        // An update that matches no row is no error in SQL, so true does not prove that the
        // session exists.
        if (ok)
            return true;
        // The error text has to be read before the drop, which deletes the object that query
        // refers to.
        QLOG(Log::Warning | Log::Sql) << "SessionTableModel::writeStamps - not written for session" << sessionId
                                      << query.lastError().text();
        sessionDropStampStatement();
    }
    return false;
}
} // namespace

SessionTableModel* SessionTableModel::Initialise(IFieldManager* fieldManager, IFeaturesModel* features,
                                                 QObject* parent)
{
    // The table gets no Qt parent, so no parent deletes it.
    Q_UNUSED(parent)
    if (_instance)
        DebugLogger::assertFail("SessionTableModel::_instance == __null", __FILE__, __LINE__);
    // Set after the constructor has returned: code that the constructor calls cannot yet reach the
    // new table through _instance.
    _instance = new SessionTableModel(fieldManager, features);
    return _instance;
}

SessionTableModel::SessionTableModel(IFieldManager* fieldManager, IFeaturesModel* features)
    : QObject(nullptr)
    , ForwardingDatabaseTable(Database::kSessionTableName, fieldManager)
    , m_fieldManager(fieldManager)
    , m_features(features)
{
    QV_ASSERT(m_fieldManager);
    QV_ASSERT(m_features);
    registerGenericTable();
    INamingService::instance()->bind(this, QStringLiteral("SessionTableModel"));
    QV_ASSERT(Database::m_instance != nullptr);
    // These are the weight table's events, not the session table's own, which this class raises
    // itself.
    DatabaseTableEventPublisher* weights = Database::m_instance->m_weightTablePublisher;
    bool ok = connect(weights, &DatabaseTableEventPublisher::rowInserted, this, &SessionTableModel::eh_rowInserted);
    // connect() stands before && so that it runs even when an earlier connection failed.
    ok = connect(weights, &DatabaseTableEventPublisher::rowUpdated, this, &SessionTableModel::eh_rowUpdated) && ok;
    ok = connect(weights, &DatabaseTableEventPublisher::rowAboutToDelete, this,
                 &SessionTableModel::eh_rowAboutToBeDeleted)
        && ok;
    ok = connect(weights, &DatabaseTableEventPublisher::rowDeleted, this, &SessionTableModel::eh_rowDeleted) && ok;
    QV_ASSERT(ok);
}

SessionTableModel::~SessionTableModel()
{
    // Without this, a later table created at the same address would pass the owner check and take
    // over the old statement. A statement prepared by another instance is left alone.
    if (sessionStampStatement().owner == this)
        sessionDropStampStatement();
    // A table that outlives the naming service skips the unbinding.
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
    if (_instance == this)
        _instance = nullptr;
}

// --- IDatabaseTable ---------------------------------------------------------

bool SessionTableModel::updateOneField(qint64 id, const QString& column, const QVariant& value)
{
    // Other columns go straight to the generic table, with no event and no new stamps;
    // updateSessionRow() is the way to write them with an announcement.
    if (column != kSessionNameColumnName)
        return m_table->updateOneField(id, column, value);
    // A rename counts as a change of the session: its end stamps move.
    updateSessionDateAndTimestampsAndEmitDateTimeAndStatSignals(id);
    // The result tells of the name's write alone, not of the stamps.
    return m_table->updateOneField(id, column, validateSessionName(value.toString()));
}

// --- Sessions ---------------------------------------------------------------

QString SessionTableModel::validateSessionName(const QString& name)
{
    // Characters are replaced one for one, so the length stays: "Pen 3: A/B" becomes "Pen 3_ A_B".
    // As "_" is not in the set, a second pass changes nothing. Empty and duplicate names pass.
    static const QString kUnsafe = QStringLiteral("\\/:.,[]{})(!;\"'*?<>|");
    QString safe = name;
    for (const QChar character : kUnsafe)
        safe.replace(character, QLatin1Char('_'));
    return safe;
}

// Judges just the numbers it is given, with the limits read from the features model at each call;
// one table at its limit is enough to refuse.
bool SessionTableModel::satisfyStartNewSessionConditions(int sessionCount, int animalCount, int weightCount,
                                                         int databaseFileSize) const
{
    return recordcapacity::belowLimit(sessionCount, m_features->getMaxSessions())
        && recordcapacity::belowLimit(animalCount, m_features->getMaxAnimalRecords())
        && recordcapacity::fileBelowLimit(databaseFileSize)
        && recordcapacity::belowLimit(weightCount, m_features->getMaxWeightRecords());
}

// Checks the room, inserts, fetches the new id and then raises the event, so listeners get an id
// whose row exists. The event is not raised when -1 is returned.
qint64 SessionTableModel::addSessionRecord(const QString& name)
{
    const QString safeName = validateSessionName(name);
    // The rule of satisfyStartNewSessionConditions, each table's room proved
    // from the span of its row ids where it can be: counting a full
    // database's records would hold the key for over a second on the unit.
    const bool room = recordcapacity::fileBelowLimit(Database::getDatabaseFileSize())
        && recordcapacity::tableBelowLimit(Database::kSessionTableName, m_features->getMaxSessions(),
                                           [this] { return qint64(getRowCount()); })
        && recordcapacity::tableBelowLimit(Database::kAnimalTableName, m_features->getMaxAnimalRecords(),
                                           [] { return qint64(animalCount()); })
        && recordcapacity::tableBelowLimit(Database::kWeightTableName, m_features->getMaxWeightRecords(),
                                           [] { return qint64(weightCount()); });
    if (!room) {
        QLOG(Log::Warning | Log::Data) << "SessionTableModel::addSessionRecord - capacity reached, no session added";
        return -1;
    }
    const QString statement = QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?,?,?)")
                                  .arg(Database::kSessionTableName, kSessionNameColumnName,
                                       kSessionStartDateColumnName, kSessionDirtyColumnName);
    // The start date is stored as seconds since the epoch and the dirty flag as text. The start
    // time is left out, which marks the session as not started for sessionWriteStamps().
    const QList<QVariant> values{safeName, SystemClock::now().toSecsSinceEpoch(), kSessionDirtyFalseStr};
    if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, values))) {
        QLOG(Log::Critical | Log::Data) << "SessionTableModel::addSessionRecord - insertRow fails";
        return -1;
    }
    bool ok = false;
    // SQLite keeps this value per connection, so no other insert may come between the statement
    // above and this query.
    const qint64 id = SqlUtils::execSqlScalarInteger64Query(QStringLiteral("SELECT last_insert_rowid()"), &ok);
    if (!ok) {
        QLOG(Log::Critical | Log::Data) << "SessionTableModel::addSessionRecord - cannot get new primary key";
        return -1;
    }
    publisher()->raiseRowInserted(id);
    return id;
}

bool SessionTableModel::updateSessionRow(qint64 id, const QString& column, const QVariant& value)
{
    QVariant converted;
    if (!convertForWrite(column, value, &converted))
        return false;
    // Both forms of the value go along: the converted one is stored, the caller's one goes to the
    // layouts. Writing through updateOneField() gives a new name its safe form and renews the
    // stamps.
    return writeSessionRow(id, {{column, value}}, {{column, converted}},
                           [&] { return updateOneField(id, column, converted); });
}

// Every value is converted before anything is written, so one bad date among several columns
// leaves the whole row as it was and raises no event.
bool SessionTableModel::updateSessionRow(qint64 id, const AVMap& values)
{
    AVMap converted;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        QVariant value;
        if (!convertForWrite(it.key(), it.value(), &value))
            return false;
        converted.insert(it.key(), value);
    }
    return writeSessionRow(id, values, converted, [&] { return updateOneRow(id, converted); });
}

bool SessionTableModel::writeSessionRow(qint64 id, const AVMap& values, const AVMap& converted,
                                        const std::function<bool()>& write)
{
    const QList<QString> columns = values.keys();
    // The gains of the session's records count days from its start: a new
    // start works them out again, in the same transaction.
    const auto start = converted.constFind(kSessionStartDateColumnName);
    // The stored start must be read before the write, since afterwards the two would be equal.
    // Comparing as text ignores the variants' types: a stored integer 86400 and a new 86400 of
    // another integer type both read "86400", and no gains are recalculated. Without a start date
    // among the columns the row is not read at all.
    const bool restarted =
        start != converted.cend() && getOneField(id, kSessionStartDateColumnName).toString() != start.value().toString();
    SqlTransaction transaction;
    // Raised before the write, while listeners can still read the old values.
    publisher()->raiseRowAboutToUpdate(id, columns);
    bool written = write();
    if (written && restarted) {
        WeightRecordWriter gains;
        // Runs after the row's write and in its transaction, so a failure here takes the new start
        // date back too.
        written = gains.noteSessionStart(id) && gains.finish();
    }
    // A failed write skips the commit, and a failed commit is rolled back as well. Listeners then
    // have had the about-to-update event without an updated event to match, so they must not count
    // on the pair.
    if (!written || !transaction.commit()) {
        transaction.rollback();
        return false;
    }
    // Past the commit, so layouts do not take up a value that was rolled back. They get the value
    // as the caller gave it, for a date perhaps its text and not the stored seconds.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        adjustLayouts(id, it.key(), it.value());
    publisher()->raiseRowUpdated(id, columns);
    return true;
}

bool SessionTableModel::deleteSessionRecord(qint64 id)
{
    const QString statement =
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Database::kSessionTableName, kSessionIdColumnName);
    return SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, id));
}

// A NULL name reads as an empty string; hasSession() is the test for whether the row exists.
QString SessionTableModel::getSessionName(qint64 id) const
{
    return m_table->getOneField(id, kSessionNameColumnName).toString();
}

bool SessionTableModel::hasSession(qint64 id) const
{
    bool ok = false;
    // A count gives one row even when nothing matches, so a missing session is a successful 0 and
    // ok tells of the query alone.
    const qint64 rows = SqlUtils::execSqlScalarInteger64Query(
        SqlUtils::parameterizedQuery(
            QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(Database::kSessionTableName, kSessionIdColumnName),
            id),
        &ok);
    return ok && rows > 0;
}

AVMap SessionTableModel::getSessionData(qint64 id) const
{
    return m_table->getAllFieldsExceptForeignKeys(id);
}

AVMap SessionTableModel::getAllDataOfAvailableColumns(qint64 id) const
{
    return getSessionData(id);
}

int SessionTableModel::getRowCount() const
{
    bool ok = false;
    const int count = SqlUtils::execSqlScalarIntegerQuery(
        QStringLiteral("SELECT COUNT(*) FROM %1").arg(Database::kSessionTableName), &ok);
    // 0 is an empty table, -1 a query that failed.
    return ok ? count : -1;
}

QList<QVariant> SessionTableModel::getColValues(const QString& column, Qt::SortOrder order) const
{
    // The name becomes part of the SQL text, where it cannot be bound as a value, so an unknown
    // one is turned away here.
    if (!isValidColumnName(column))
        return {};
    // The day is that of the device's time zone: a stored 82800, 23:00 UTC on the first day of the
    // epoch, gives the second day where local time is two hours ahead.
    const QString expression =
        isDateColumn(column) ? QStringLiteral("date(%1,'unixepoch', 'localtime')").arg(column) : column;
    // Sorting by id lets the lists of two columns be matched by position, as long as the order is
    // the same and no session comes or goes between the calls.
    QString statement =
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(expression, tableName(), kSessionIdColumnName);
    if (order == Qt::DescendingOrder)
        statement += QStringLiteral(" DESC");
    return SqlUtils::execSqlSingleColQuery(statement);
}

QList<QList<QVariant>> SessionTableModel::getSessions(
    const QStringList& columns, const QList<QPair<QString, ISessionList::ORDER>>& sortOrder) const
{
    // Only the table's columns and plain integer constants reach the statement.
    static const QRegularExpression kIntegerLiteral(QRegularExpression::anchoredPattern(QStringLiteral("-?\\d+")));
    // The pattern must match the whole text: "-1" and "0" pass as constant columns, "1.5" and
    // "1+1" are refused. One refused entry empties the whole result.
    for (const QString& column : columns) {
        if (!isValidColumnName(column) && !kIntegerLiteral.match(column).hasMatch()) {
            QLOG(Log::Warning | Log::Sql) << "SessionTableModel::getSessionList(): unknown column" << column;
            return {};
        }
    }
    QStringList sortTerms;
    for (const auto& term : sortOrder) {
        // Integers are not accepted here, because ORDER BY 2 would mean the second result column
        // and not a constant.
        if (!isValidColumnName(term.first)) {
            QLOG(Log::Warning | Log::Sql) << "SessionTableModel::getSessionList(): unknown sort column" << term.first;
            return {};
        }
        sortTerms.append(term.first + (term.second == ISessionList::DESCENDING ? QStringLiteral(" DESC")
                                                                               : QStringLiteral(" ASC")));
    }
    // Both lists need at least one entry, as SQL accepts neither an empty column list nor a bare
    // ORDER BY. Asking for sessionid sorted descending by itself ends in "ORDER BY sessionid
    // DESC".
    const QString statement = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" from ")
        + tableName() + QStringLiteral(" ORDER BY ") + sortTerms.join(QLatin1Char(','));
    QLOG(Log::Debug | Log::Sql) << "SessionTableModel::getSessionList(): " << "sql: " << statement;
    bool ok = false;
    const QList<QList<QVariant>> rows = SqlUtils::execSql2DQuery(statement, &ok);
    if (!ok) {
        QLOG(Log::Warning | Log::Sql) << "SessionTableModel::getSessionList(): " << "execSql2DQuery failed";
        return {};
    }
    return rows;
}

// --- Date and time stamps -------------------------------------------------

QStringList SessionTableModel::sessionStatColumnList() const
{
    static const QStringList kColumns = {kSessionCountColumnName, kSessionAverageColumnName, kSessionMaxColumnName,
                                         kSessionMinColumnName, kSessionTotalColumnName};
    return kColumns;
}

QStringList SessionTableModel::columnListAffectedByWeightTableTrigger() const
{
    // The five statistics plus the two counts that sessionWriteStamps() tests to recognise a
    // session's first record.
    static const QStringList kColumns = {kSessionCountColumnName,    kSessionAverageColumnName,
                                         kSessionTotalColumnName,    kSessionMinColumnName,
                                         kSessionMaxColumnName,      kSessionNonNullWeightCountColumnName,
                                         kSessionWeightIdCountColumnName};
    return kColumns;
}

bool SessionTableModel::isSessionStatColumn(const QString& column) const
{
    return dbColumnNameListWithoutForeignKeys().contains(column) && sessionStatColumnList().contains(column);
}

// Called after the weight table's triggers have done their work; the flag decides whether the
// stamps are written too or the row is just announced.
void SessionTableModel::updateSessionDateAndTimestampsAndEmitDateTimeAndStatSignals(qint64 sessionId,
                                                                                  bool recordWrittenNow)
{
    if (!recordWrittenNow) {
        // Only the triggers changed the row.
        const QList<QString> statistics = columnListAffectedByWeightTableTrigger();
        // The values have already changed at this point; the pair is raised so that listeners get
        // the same sequence as for a write made here.
        publisher()->raiseRowAboutToUpdate(sessionId, statistics);
        publisher()->raiseRowUpdated(sessionId, statistics);
        return;
    }
    // The four stamps and the seven trigger columns, eleven in all. The start columns are
    // announced even when the statement kept their old values.
    static const QList<QString> kColumns = QList<QString>{kSessionStartDateColumnName, kSessionStartTimeColumnName,
                                                          kSessionEndDateColumnName, kSessionEndTimeColumnName}
        + columnListAffectedByWeightTableTrigger();
    publisher()->raiseRowAboutToUpdate(sessionId, kColumns);
    // One reading of the clock serves both date and time, so the two cannot fall on either side of
    // midnight. The format has no AM/PM mark, so hours run to 23: five past nine in the evening is
    // "21:05:00".
    const QDateTime now = SystemClock::now();
    const qint64 seconds = now.toSecsSinceEpoch();
    const QString time = now.toString(kSessionTimeFormat);
    // When the stamps cannot be written, the updated event is left out, for the statistics columns
    // as well.
    if (sessionWriteStamps(this, sessionId, seconds, time))
        publisher()->raiseRowUpdated(sessionId, kColumns);
}

// --- Helpers ----------------------------------------------------------------

bool SessionTableModel::isDateColumn(const QString& column) const
{
    // The field's type decides, not the column's name; a column the field manager has no field for
    // counts as no date and is stored unconverted.
    const FieldPtr field = m_fieldManager->getField(column, true);
    return field && field->type() == FieldType::Date;
}

bool SessionTableModel::convertForWrite(const QString& column, const QVariant& value, QVariant* converted) const
{
    *converted = value;
    if (!isDateColumn(column))
        return true;
    bool ok = false;
    *converted = recorddate::toStoredDate(value, "SessionTableModel::updateSessionRow", &ok);
    // After false the converted value must not be used; both updateSessionRow() forms return
    // before they would write it.
    return ok;
}

void SessionTableModel::adjustLayouts(qint64 id, const QString& column, const QVariant& value)
{
    const FieldPtr field = m_fieldManager->getField(column, true);
    // Columns without a field, which no layout can be asked about here, are passed over silently.
    if (field)
        m_fieldManager->layouts()->adjustAllLayouts(id, field, value);
}
