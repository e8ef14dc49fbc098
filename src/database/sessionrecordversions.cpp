/*
 * Keeps a write counter inside the SQLite file and answers questions about it with plain queries.
 * createTables() makes the counter row and the tables that hold its values. install() then puts
 * triggers on the weight and session tables, and from there the database does the counting during
 * each write, so no C++ call is needed when a record changes. The reading methods turn the stored
 * counts into tags and stamps, while rememberDocument() and documentRead() keep a bounded list of
 * the counts at which documents were read. The tables must exist before a trigger fires, since a
 * failing trigger body makes the write that fired it fail too.
 */
#include "database/sessionrecordversions.h"

#include "database/database.h"
#include "database/databasetable.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weightrecordwriter.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>

namespace {

// One row (id 0): the count of record writes since the clock was made, and
// the number drawn then.
const QString kRecordVersionClockTable = QStringLiteral("RecordVersionClock");
// Drawn once and never raised; it becomes the first part of the entity tag.
const QString kRecordVersionOriginColumn = QStringLiteral("origin");
// Per record: the clock's count at its last insert or change.
const QString kRecordVersionTable = QStringLiteral("RecordVersion");
// Per session: the clock's count at the last write of one of its records.
const QString kSessionRecordVersionTable = QStringLiteral("SessionRecordVersion");
// The same column name serves all four tables. In the clock it is the running count, in the others
// a copy of that count taken at some moment.
const QString kVersionColumn = QStringLiteral("version");
// The documents of session records sent, by their creation time.
const QString kSessionDocumentReadTable = QStringLiteral("SessionDocumentRead");
// The key under which documentRead() finds a document again, compared as text: the string must be
// the same as the one remembered, character for character.
const QString kDocumentCreatedColumn = QStringLiteral("created");
// The highest record id at the time of the read, or -1 when a part of the records was sent in that
// second.
const QString kDocumentLastRecordColumn = QStringLiteral("lastrecordid");
// install() looks the trigger up by this name to compare its text, and drops it by this name.
const QString kChangeTriggerName = QStringLiteral("recordversion_update");


// The statements of a trigger's body that raise the clock and give its count
// to the record %1 (NEW.weightid) and to the session %2 (NEW.sessionid or
// OLD.sessionid); a record without a session counts for none.
QString sessionRecordVersionsRaiseClock()
{
    // Has to come first in a trigger body, because the stamps after it copy the count from the
    // clock row. The pieces end in a semicolon and a space so that they can be joined one after
    // another.
    return QStringLiteral("UPDATE %1 SET %2 = %2 + 1 WHERE id = 0; ").arg(kRecordVersionClockTable, kVersionColumn);
}

// The argument is SQL text such as NEW.weightid, not a value: it is evaluated inside the trigger
// for the row being written.
QString sessionRecordVersionsStampRecord(const QString& record)
{
    // The first write of a record inserts its row and later ones overwrite the count. The WHERE is
    // also needed by the grammar: directly after a SELECT's table name, SQLite would read the ON
    // of ON CONFLICT as a join condition.
    return QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %4, %3 FROM %5 WHERE id = 0 ON CONFLICT (%2) DO UPDATE "
                          "SET %3 = excluded.%3; ")
        .arg(kRecordVersionTable, WeightTableModel::kWeightIdColumnName, kVersionColumn, record,
             kRecordVersionClockTable);
}

// The optional condition is added with AND, so a caller can have the statement write nothing for
// some rows.
QString sessionRecordVersionsStampSession(const QString& session, const QString& condition = QString())
{
    // When the session is NULL or the condition fails, the SELECT gives no row and nothing is
    // inserted; the trigger goes on with its next statement.
    return QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %4, %3 FROM %5 WHERE id = 0 AND %4 IS NOT NULL%6 "
                          "ON CONFLICT (%2) DO UPDATE SET %3 = excluded.%3; ")
        .arg(kSessionRecordVersionTable, SessionTableModel::kSessionIdColumnName, kVersionColumn, session,
             kRecordVersionClockTable, condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition);
}

// The trigger of a change of the record's own values, for the columns given.
QString sessionRecordVersionsChangeTrigger(const QStringList& own)
{
    // The names are read from the table itself, so they are quoted in case one is a keyword or
    // holds a space.
    QStringList quoted;
    for (const QString& column : own)
        quoted << SqlUtils::quotedIdentifier(column);
    // A record moved from session 3 to session 5 while the clock stands at 42 raises it to 43, and
    // the record, session 5 (through NEW) and session 3 (through OLD) all get 43. Without a move
    // the second session statement writes nothing. IS NOT also compares NULL, which a plain <>
    // would not, so a record taken out of its session still stamps the session it left.
    const QString sessionId = WeightTableModel::kSessionIdColumnName;
    return QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 FOR EACH ROW BEGIN ")
               .arg(kChangeTriggerName, quoted.join(QStringLiteral(", ")), Database::kWeightTableName)
        + sessionRecordVersionsRaiseClock()
        + sessionRecordVersionsStampRecord(QStringLiteral("NEW.") + WeightTableModel::kWeightIdColumnName)
        + sessionRecordVersionsStampSession(QStringLiteral("NEW.") + sessionId)
        + sessionRecordVersionsStampSession(QStringLiteral("OLD.") + sessionId,
                                            QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(sessionId))
        + QStringLiteral("END");
}

} // namespace

// Works by exclusion: a column this code has never heard of counts as the record's own, so its
// changes raise the version. The order of the input is kept, which matters because the names go
// into the trigger text that install() compares.
QStringList SessionRecordVersions::ownColumns(const QStringList& columns)
{
    // These columns are left out of UPDATE OF, so an update that sets nothing else does not fire
    // the change trigger.
    const QStringList& workedOut = WeightRecordWriter::workedOutColumns();
    QStringList own;
    for (const QString& column : columns) {
        if (column != WeightTableModel::kWeightIdColumnName && column != WeightTableModel::kModifiedCountColumnName
            && !workedOut.contains(column))
            own << column;
    }
    return own;
}

// Can be run again on a database that has the tables: nothing in them is replaced. It stops at the
// first statement that fails, unlike install(), which tries each trigger.
bool SessionRecordVersions::createTables()
{
    const char* caller = "SessionRecordVersions::createTables";
    bool ok = SqlUtils::execSqlCommand(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (id INTEGER PRIMARY KEY, %2 "
                                                      "INTEGER NOT NULL, %3 INTEGER NOT NULL)")
                                           .arg(kRecordVersionClockTable, kVersionColumn, kRecordVersionOriginColumn),
                                       caller);
    // On a file that already has its clock the row with id 0 exists and OR IGNORE drops the new
    // one, number included. Replacing it would set the count back and make stamps given out
    // earlier look newer than later writes.
    ok = ok
        && SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
            QStringLiteral("INSERT OR IGNORE INTO %1 (id, %2, %3) VALUES (0, 0, ?)")
                .arg(kRecordVersionClockTable, kVersionColumn, kRecordVersionOriginColumn),
            qint64(QRandomGenerator::global()->generate())));
    // The primary keys are what ON CONFLICT refers to in the stamping statements; without a unique
    // key on that column SQLite rejects them. The document table has a text key and therefore
    // keeps a separate rowid, which rememberDocument() uses as the order of arrival.
    ok = ok
        && SqlUtils::execSqlCommand(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 INTEGER PRIMARY KEY, %3 INTEGER "
                                                   "NOT NULL)")
                                        .arg(kRecordVersionTable, WeightTableModel::kWeightIdColumnName,
                                             kVersionColumn),
                                    caller)
        && SqlUtils::execSqlCommand(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 INTEGER PRIMARY KEY, %3 INTEGER "
                                                   "NOT NULL)")
                                        .arg(kSessionRecordVersionTable, SessionTableModel::kSessionIdColumnName,
                                             kVersionColumn),
                                    caller)
        && SqlUtils::execSqlCommand(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 TEXT NOT NULL PRIMARY KEY, %3 "
                                                   "INTEGER NOT NULL, %4 INTEGER NOT NULL)")
                                        .arg(kSessionDocumentReadTable, kDocumentCreatedColumn,
                                             kDocumentLastRecordColumn, kVersionColumn),
                                    caller);
    if (!ok)
        QLOG(Log::Error | Log::Db) << caller << "- the version tables were not made";
    return ok;
}

// Each trigger is attempted even when an earlier one failed, since the call stands before "&& ok";
// the result is true when all of them succeeded.
bool SessionRecordVersions::install()
{
    const char* caller = "SessionRecordVersions::install";
    const QString sessionId = WeightTableModel::kSessionIdColumnName;
    const QString weightId = WeightTableModel::kWeightIdColumnName;
    // IF NOT EXISTS goes by name alone. A database that already has one of these four triggers
    // keeps its old body, so a change to the text below does not reach it unless the old trigger
    // is dropped first.
    const QString header =
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER %2 ON %3 FOR EACH ROW BEGIN ");
    // With the clock at 41, a record 7 inserted into session 3 leaves the clock, the record and
    // the session at 42. A statement that inserts several records raises the clock once for each
    // row.
    bool ok = SqlUtils::execSqlCommand(header.arg(QStringLiteral("recordversion_insert"), QStringLiteral("INSERT"),
                                                  Database::kWeightTableName)
                                           + sessionRecordVersionsRaiseClock()
                                           + sessionRecordVersionsStampRecord(QStringLiteral("NEW.") + weightId)
                                           + sessionRecordVersionsStampSession(QStringLiteral("NEW.") + sessionId)
                                           + QStringLiteral("END"),
                                       caller);
    // The record's own count goes with it, but the session's count rises. Otherwise a session
    // would keep its tag after losing a record.
    ok = SqlUtils::execSqlCommand(header.arg(QStringLiteral("recordversion_delete"), QStringLiteral("DELETE"),
                                             Database::kWeightTableName)
                                      + sessionRecordVersionsRaiseClock()
                                      + QStringLiteral("DELETE FROM %1 WHERE %2 = OLD.%2; ")
                                            .arg(kRecordVersionTable, weightId)
                                      + sessionRecordVersionsStampSession(QStringLiteral("OLD.") + sessionId)
                                      + QStringLiteral("END"),
                                  caller)
        && ok;
    // A session deleted and another made under its id must not carry the
    // first one's tag.
    ok = SqlUtils::execSqlCommand(header.arg(QStringLiteral("sessionrecordversion_insert"), QStringLiteral("INSERT"),
                                             Database::kSessionTableName)
                                      + sessionRecordVersionsRaiseClock()
                                      + sessionRecordVersionsStampSession(QStringLiteral("NEW.")
                                                                          + SessionTableModel::kSessionIdColumnName)
                                      + QStringLiteral("END"),
                                  caller)
        && ok;
    // The clock is not raised here. The session inserted later under the same id gets a fresh,
    // higher count from the insert trigger above.
    ok = SqlUtils::execSqlCommand(header.arg(QStringLiteral("sessionrecordversion_delete"), QStringLiteral("DELETE"),
                                             Database::kSessionTableName)
                                      + QStringLiteral("DELETE FROM %1 WHERE %2 = OLD.%2; END")
                                            .arg(kSessionRecordVersionTable, SessionTableModel::kSessionIdColumnName),
                                  caller)
        && ok;
    // The change trigger names the record's own columns as the table has
    // them now: made again only when they differ, so that a start with
    // nothing to change writes nothing.
    const QString change =
        sessionRecordVersionsChangeTrigger(ownColumns(DatabaseTable::columnNameListFromDB(Database::kWeightTableName)));
    // A missing trigger needs no case of its own: whether the query then fails or gives an empty
    // text, the test below makes the trigger.
    bool read = false;
    const QString existing = SqlUtils::execSqlScalarStringQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"),
                                     kChangeTriggerName),
        &read);
    // sqlite_master keeps the text of the CREATE statement, so this notices a changed column list
    // and equally a changed body. Any edit to the text built by
    // sessionRecordVersionsChangeTrigger(), even of a space, makes the trigger anew at the next
    // call.
    if (!read || existing != change) {
        // The old one must go first, because the new statement has no IF NOT EXISTS and would fail
        // on a name in use.
        ok = SqlUtils::execSqlCommand(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(kChangeTriggerName), caller)
            && SqlUtils::execSqlCommand(change, caller) && ok;
    }
    return ok;
}

// The tag is built from three parts: the clock's origin in hexadecimal, the session id and the
// session's count. Origin 255, session 3 and count 42 give "ff-3-42", quotes included.
QByteArray SessionRecordVersions::entityTag(qint64 sessionId)
{
    bool ok = false;
    // The outer row comes from the clock, so a session without a count still gives a row, with 0.
    // That is the case for a session not written to since the clock was made, and also for an id
    // that no session has.
    const QList<QList<QVariant>> rows = SqlUtils::execSql2DQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT c.%1, ifnull((SELECT s.%2 FROM %3 s WHERE s.%4 = ?), 0) "
                                                    "FROM %5 c WHERE c.id = 0")
                                         .arg(kRecordVersionOriginColumn, kVersionColumn, kSessionRecordVersionTable,
                                              SessionTableModel::kSessionIdColumnName, kRecordVersionClockTable),
                                     sessionId),
        &ok);
    // A missing clock row is treated like a failed query: without the origin a tag could match one
    // from another database.
    if (!ok || rows.isEmpty() || rows.first().size() < 2) {
        QLOG(Log::Error | Log::Db) << "SessionRecordVersions::entityTag - no count for session" << sessionId;
        return QByteArray();
    }
    // The origin was drawn as an unsigned 32-bit number and stored in 64 bits, so the cast loses
    // nothing.
    return '"' + QByteArray::number(quint32(rows.first().at(0).toLongLong()), 16) + '-'
        + QByteArray::number(sessionId) + '-' + QByteArray::number(rows.first().at(1).toLongLong()) + '"';
}

qint64 SessionRecordVersions::lastRecordId()
{
    // The weight table numbers its records with AUTOINCREMENT: the sequence
    // holds the highest id ever given, also when that record is gone.
    bool ok = false;
    // No row means that the weight table has not been given a record yet, which is reported as 0
    // and kept apart from the -1 of a failed read.
    const QList<QVariant> rows = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"),
                                     Database::kWeightTableName),
        &ok);
    // rememberDocument() refuses the -1 for a whole session, so a failure here cannot be stored as
    // a real position.
    if (!ok) {
        QLOG(Log::Error | Log::Db) << "SessionRecordVersions::lastRecordId - the sequence cannot be read";
        return -1;
    }
    return rows.isEmpty() ? 0 : rows.first().toLongLong();
}

qint64 SessionRecordVersions::writeStamp()
{
    bool ok = false;
    // Read outside any trigger, this is the count of the last write that the connection can see. A
    // caller comparing it with recordStamp() treats a higher record count as a later write.
    const qint64 stamp = SqlUtils::execSqlScalarInteger64Query(
        QStringLiteral("SELECT %1 FROM %2 WHERE id = 0").arg(kVersionColumn, kRecordVersionClockTable), &ok);
    if (!ok) {
        QLOG(Log::Error | Log::Db) << "SessionRecordVersions::writeStamp - the count cannot be read";
        return -1;
    }
    return stamp;
}

qint64 SessionRecordVersions::recordStamp(qint64 weightId)
{
    bool ok = false;
    // The count is read without looking at the weight table: a deleted record and one not written
    // since the clock was made both give 0. storedRecordStampStatement() tells the two apart.
    const QList<QVariant> rows = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                         .arg(kVersionColumn, kRecordVersionTable,
                                              WeightTableModel::kWeightIdColumnName),
                                     weightId),
        &ok);
    if (!ok) {
        QLOG(Log::Error | Log::Db) << "SessionRecordVersions::recordStamp - no count for record" << weightId;
        // Not known to be older than any read.
        return std::numeric_limits<qint64>::max();
    }
    return rows.isEmpty() ? 0 : rows.first().toLongLong();
}

QString SessionRecordVersions::storedRecordStampStatement()
{
    // The outer SELECT on the weight table decides whether there is a row, the inner one supplies
    // the count. A plain join would also lose stored records that have no count yet.
    return QStringLiteral("SELECT ifnull((SELECT s.%1 FROM %2 s WHERE s.%3 = w.%3), 0) FROM %4 w WHERE w.%3 = ?")
        .arg(kVersionColumn, kRecordVersionTable, WeightTableModel::kWeightIdColumnName, Database::kWeightTableName);
}

// The map must not be null. It is emptied before the query, so after a failure it holds no counts
// of a session asked about earlier.
bool SessionRecordVersions::recordStamps(qint64 sessionId, QHash<qint64, qint64>* stamps)
{
    stamps->clear();
    // The session is taken from the weight table as it is now, so a record that was moved is found
    // under its new session.
    QSqlQuery query = SqlUtils::parameterizedQuery(
        QStringLiteral("SELECT s.%1, s.%2 FROM %3 s JOIN %4 w ON w.%1 = s.%1 WHERE w.%5 = ?")
            .arg(WeightTableModel::kWeightIdColumnName, kVersionColumn, kRecordVersionTable,
                 Database::kWeightTableName, WeightTableModel::kSessionIdColumnName),
        sessionId);
    if (!query.exec()) {
        QLOG(Log::Error | Log::Db) << "SessionRecordVersions::recordStamps - the counts of session" << sessionId
                                   << "cannot be read:" << query.lastError().text();
        return false;
    }
    while (query.next())
        stamps->insert(query.value(0).toLongLong(), query.value(1).toLongLong());
    return true;
}

bool SessionRecordVersions::rememberDocument(const QString& dateTimeCreated, qint64 lastRecordId, qint64 writeStamp,
                                             bool wholeSession)
{
    // For a part the two numbers are not looked at, since -1 is stored in their place.
    if (dateTimeCreated.isEmpty() || (wholeSession && (lastRecordId < 0 || writeStamp < 0)))
        return false;
    // The first read of a second stays: a later one of the same second
    // names records the first did not see, and counts as the earlier. A
    // part marks its second as placing nothing (-1), before or after.
    const QString statement =
        wholeSession ? QStringLiteral("INSERT OR IGNORE INTO %1 (%2, %3, %4) VALUES (?, ?, ?)")
                     : QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?) ON CONFLICT(%2) DO UPDATE SET "
                                      "%3 = excluded.%3, %4 = excluded.%4");
    // Whole documents read at record 120 and then 121 within one second leave 120 stored; a part
    // in that second turns the row to -1, and a later whole one is ignored. The DELETE then keeps
    // the newest rows: with 600 as the highest rowid, those up to 88 go and 512 remain.
    // Overwriting a row keeps its rowid, so it does not become younger.
    const bool written = SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
                             statement.arg(kSessionDocumentReadTable, kDocumentCreatedColumn,
                                           kDocumentLastRecordColumn, kVersionColumn),
                             dateTimeCreated, wholeSession ? lastRecordId : -1, wholeSession ? writeStamp : -1))
        && SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
            QStringLiteral("DELETE FROM %1 WHERE rowid <= (SELECT max(rowid) FROM %1) - ?").arg(kSessionDocumentReadTable),
            kDocumentsRemembered));
    if (!written)
        QLOG(Log::Warning | Log::Db) << "SessionRecordVersions::rememberDocument - the document made at"
                                     << dateTimeCreated << "is not remembered";
    return written;
}

// The two outputs mean something only when the result is true: for a second that is marked as a
// part they are overwritten with -1 before false is returned.
bool SessionRecordVersions::documentRead(const QString& dateTimeCreated, qint64* lastRecordId, qint64* writeStamp)
{
    bool ok = false;
    const QList<QList<QVariant>> rows = SqlUtils::execSql2DQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                                         .arg(kDocumentLastRecordColumn, kVersionColumn, kSessionDocumentReadTable,
                                              kDocumentCreatedColumn),
                                     dateTimeCreated),
        &ok);
    if (!ok) {
        QLOG(Log::Error | Log::Db) << "SessionRecordVersions::documentRead - the documents sent cannot be read";
        return false;
    }
    if (rows.isEmpty() || rows.first().size() < 2)
        return false;
    *lastRecordId = rows.first().at(0).toLongLong();
    *writeStamp = rows.first().at(1).toLongLong();
    // Turns the -1 that rememberDocument() stores for a part into "not known".
    return *lastRecordId >= 0 && *writeStamp >= 0;
}
