/*
 * Writes, changes and deletes rows of the weight table for one route (the unit, a document or the
 * load cell) and keeps track of which animals' gains those writes disturb. A write checks its
 * columns and the trade rule, runs a prepared statement, and notes the row as it was stored before
 * and after. The notes widen a span of places per animal and may give a session its start date.
 * finish() takes the spans of the whole batch, has each animal's gains worked out from its
 * earliest place on, and empties the notes, so it has to follow the last write. The column list is
 * shared by all writers and read again when the schema changes.
 */
#include "database/weightrecordwriter.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/preparedstatements.h"
#include "database/recorddate.h"
#include "database/sqlrefusal.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "features/sessiongainsworkout.h"
#include "features/storedweightgains.h"
#include "features/weightgainrule.h"
#include "logging/debuglogger.h"
#include "platform/systemclock.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <limits>

namespace {

// -1: the unit's own trade state; 0 or 1: as set by a test.
int g_weightRecordWriterTradeForTests = -1;

// Null, text that is not a number and zero count as no weight. A negative value counts as weighed,
// because its size is what is tested.
bool weightRecordWriterWeighed(const QVariant& weight)
{
    bool isNumber = false;
    const double value = weight.toDouble(&isNumber);
    return !weight.isNull() && isNumber && std::fabs(value) > 0;
}

// Two stored weights compared as numbers (the table may hold 60 as 60.0).
bool weightRecordWriterSameWeight(const QVariant& stored, const QVariant& given)
{
    // Two values that are both no weight are the same whatever their form: null matches 0, but
    // null does not match 60.
    const bool storedWeighed = weightRecordWriterWeighed(stored);
    const bool givenWeighed = weightRecordWriterWeighed(given);
    if (!storedWeighed || !givenWeighed)
        return storedWeighed == givenWeighed;
    // The tolerance takes up the rounding between a stored number and one read from text: 60 and
    // 60.0 are the same, 60 and 60.1 are not.
    return std::fabs(stored.toDouble() - given.toDouble()) < 1e-9;
}

// Two stored ids (animal, session) compared as numbers; null is none.
bool weightRecordWriterSameId(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    bool aNumber = false;
    bool bNumber = false;
    const qint64 x = a.toLongLong(&aNumber);
    const qint64 y = b.toLongLong(&bNumber);
    if (aNumber && bNumber)
        return x == y;
    // When just one side reads as a number the ids differ; when neither does, their texts decide.
    // The text "12" and the integer 12 were already matched as numbers above.
    return aNumber == bNumber && a.toString() == b.toString();
}

// Two stored record dates compared by the day they name, as the gains read
// them: a document writes the local midnight of the day it was given, where
// the row may hold another moment of that day.
bool weightRecordWriterSameDay(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    bool aNumber = false;
    bool bNumber = false;
    const qint64 x = a.toLongLong(&aNumber);
    const qint64 y = b.toLongLong(&bNumber);
    // The seconds become a date in local time, so 00:00 and 14:30 of one local day are equal,
    // while two moments a second apart on either side of midnight are not.
    if (aNumber && bNumber)
        return QDateTime::fromSecsSinceEpoch(x).date() == QDateTime::fromSecsSinceEpoch(y).date();
    return aNumber == bNumber && a.toString() == b.toString();
}

// Whether two states of a record (storedRow()) give every gain the same:
// the same animal, session, weight, day and time, whatever type or form
// the values were written in.
bool weightRecordWriterSameForGains(const AVMap& before, const AVMap& after)
{
    // storedRow() gives an empty map for a row it did not find. Two empty states are no change; a
    // row that appeared or vanished is one.
    if (before.isEmpty() || after.isEmpty())
        return before.isEmpty() == after.isEmpty();
    using W = WeightTableModel;
    const QVariant beforeTime = before.value(W::kTimeStampColumnName);
    const QVariant afterTime = after.value(W::kTimeStampColumnName);
    const QVariant beforeWeight = before.value(W::kWeightColumnName);
    const QVariant afterWeight = after.value(W::kWeightColumnName);
    // The weights are compared exactly here, without the tolerance of
    // weightRecordWriterSameWeight(), so that even a tiny change of a weight has the gains worked
    // out again. Two records without a weight match whether they hold null or 0.
    return weightRecordWriterSameId(before.value(W::kAnimalIdColumnName), after.value(W::kAnimalIdColumnName))
        && weightRecordWriterSameId(before.value(W::kSessionIdColumnName), after.value(W::kSessionIdColumnName))
        && weightRecordWriterWeighed(beforeWeight) == weightRecordWriterWeighed(afterWeight)
        && (!weightRecordWriterWeighed(beforeWeight) || beforeWeight.toDouble() == afterWeight.toDouble())
        && weightRecordWriterSameDay(before.value(W::kDateStampColumnName), after.value(W::kDateStampColumnName))
        // The time orders the records as text, so it must read the same.
        && beforeTime.isNull() == afterTime.isNull() && beforeTime.toString() == afterTime.toString();
}

// The unit's own inserts and deletions are announced to the listeners (the
// session's totals and end time, the screens); a document's writes are
// announced once for the whole document by its modifier.
DatabaseTableEventPublisher* weightRecordWriterPublisher(WeightRecordWriter::Route route)
{
    if (route == WeightRecordWriter::Route::Document)
        return nullptr;
    // Null as long as there is no Database instance, so callers test the result before they raise
    // an event.
    return Database::m_instance ? Database::m_instance->m_weightTablePublisher : nullptr;
}

// The record table's columns and their defaults, read once for the schema
// they were read in and not for every writer.
struct WeightRecordWriterColumns
{
    // The columns are used again only while this and the schema version both match. A fresh struct
    // has version -1 and no columns, so it always leads to a read.
    quint64 generation = 0;
    qint64 schemaVersion = -1;
    QStringList columns;
    QHash<QString, QString> defaults;
};

// One instance for the whole process. loadColumns() replaces its contents through the returned
// reference, so the next writer finds them ready.
WeightRecordWriterColumns& weightRecordWriterColumns()
{
    static WeightRecordWriterColumns columns;
    return columns;
}

// The statements of the writes and reads, by the columns they write: the
// writes use them, and prepareUnitWrites() prepares them ahead.
QString weightRecordWriterInsertText(const QList<QString>& written)
{
    // The placeholders follow the order of the given columns, so the values must be bound in that
    // order. Two columns end the text with VALUES (?,?).
    QStringList columns;
    QStringList placeholders;
    for (const QString& column : written) {
        columns << SqlUtils::quotedIdentifier(column);
        placeholders << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(Database::kWeightTableName, columns.join(QLatin1Char(',')), placeholders.join(QLatin1Char(',')));
}

// The record's id is the last placeholder: it is bound after the values of all the written
// columns.
QString weightRecordWriterUpdateText(const QList<QString>& written)
{
    QStringList assignments;
    for (const QString& column : written)
        assignments << QStringLiteral("%1 = ?").arg(SqlUtils::quotedIdentifier(column));
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
        .arg(Database::kWeightTableName, assignments.join(QLatin1Char(',')), WeightTableModel::kWeightIdColumnName);
}

// The values a record's gains and its animal's other gains follow.
const QString& weightRecordWriterStoredRowText()
{
    // storedRow() reads the result by position, so the order of these five columns must stay in
    // step with it.
    static const QString text = QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 WHERE %7 = ?")
                                    .arg(WeightTableModel::kAnimalIdColumnName, WeightTableModel::kWeightColumnName,
                                         WeightTableModel::kSessionIdColumnName,
                                         WeightTableModel::kDateStampColumnName,
                                         WeightTableModel::kTimeStampColumnName, Database::kWeightTableName,
                                         WeightTableModel::kWeightIdColumnName);
    return text;
}

const QString& weightRecordWriterSessionStartText()
{
    static const QString text = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                    .arg(SessionTableModel::kSessionStartDateColumnName, Database::kSessionTableName,
                                         SessionTableModel::kSessionIdColumnName);
    return text;
}

// Only a session whose start date is blank is touched; one that has a start matches no row and
// keeps it. Its start time is filled only if it is blank too and the given time is not. The
// placeholders take the date, the time twice and the session's id.
const QString& weightRecordWriterGiveStartText()
{
    using S = SessionTableModel;
    static const QString text =
        QStringLiteral("UPDATE %1 SET %2 = ?, %3 = CASE WHEN ifnull(%3, '') = '' AND ? <> '' THEN ? ELSE %3 END "
                       "WHERE %4 = ? AND ifnull(%2, '') = ''")
            .arg(Database::kSessionTableName, S::kSessionStartDateColumnName, S::kSessionStartTimeColumnName,
                 S::kSessionIdColumnName);
    return text;
}

} // namespace

// Counts over all writers the animals finish() passed on to have their gains worked out. It is
// raised before the attempt, so a failed one counts too.
int WeightRecordWriter::s_animalsWorkedOut = 0;

WeightRecordWriter::WeightRecordWriter(Route route)
    : m_route(route)
{
}

// Nothing is worked out here: notes that finish() has not taken are dropped with the writer.
WeightRecordWriter::~WeightRecordWriter() = default;

// Holds for every writer in the process until it is set again. A negative value hands the decision
// back to the weigh scale's own state.
void WeightRecordWriter::setTradeProtectedForTests(int protectedState)
{
    g_weightRecordWriterTradeForTests = protectedState;
}

// The columns the unit works out itself. Documents' inserts and updates have them taken out, and
// replace() ignores them on every route and leaves the stored ones standing.
const QStringList& WeightRecordWriter::workedOutColumns()
{
    using W = WeightTableModel;
    static const QStringList columns{W::kWeightGainColumnName,          W::kDailyWeightGainColumnName,
                                     W::kOverallWeightGainColumnName,   W::kOverallDailyWeightGainColumnName,
                                     W::kPreviousWeightColumnName,      W::kPreviousWeightGainColumnName,
                                     W::kPreviousDailyWeightGainColumnName, W::kTotalDaysColumnName,
                                     W::kGainDaysColumnName};
    return columns;
}

AVMap WeightRecordWriter::withoutWorkedOut(const AVMap& values)
{
    AVMap kept = values;
    for (const QString& column : workedOutColumns())
        kept.remove(column);
    return kept;
}

// These are the five columns storedRow() reads and weightRecordWriterSameForGains() compares. A
// column the gains come to depend on has to be added in all three places, or update() would write
// it without noting the record.
bool WeightRecordWriter::changesGains(const QList<QString>& columns)
{
    using W = WeightTableModel;
    for (const QString& column : columns) {
        if (column == W::kWeightColumnName || column == W::kAnimalIdColumnName || column == W::kSessionIdColumnName
            || column == W::kDateStampColumnName || column == W::kTimeStampColumnName)
            return true;
    }
    return false;
}

// Tells whether a given value would leave the stored one as it is, by the rule that suits the
// column: weights with a tolerance, dates by their local day, others as numbers or text. With
// byDay set, a column other than the date stamp is compared by day too.
bool WeightRecordWriter::sameValue(const QString& column, const QVariant& stored, const QVariant& given, bool byDay)
{
    if (column == WeightTableModel::kWeightColumnName)
        return weightRecordWriterSameWeight(stored, given);
    if (byDay || column == WeightTableModel::kDateStampColumnName)
        return weightRecordWriterSameDay(stored, given);
    // Null and empty text are the same blank, but 0 is a value: null and 0 differ here, where in
    // the weight column they match.
    const bool storedBlank = stored.isNull() || stored.toString().isEmpty();
    const bool givenBlank = given.isNull() || given.toString().isEmpty();
    if (storedBlank || givenBlank)
        return storedBlank == givenBlank;
    bool storedNumber = false;
    bool givenNumber = false;
    const double x = stored.toDouble(&storedNumber);
    const double y = given.toDouble(&givenNumber);
    // Numbers match across their forms, so the text "7.0" equals the integer 7. If only one side
    // is a number, the texts decide.
    if (storedNumber && givenNumber)
        return x == y;
    return stored.toString() == given.toString();
}

bool WeightRecordWriter::tradeProtected() const
{
    // A state set by a test goes before the unit's own: 0 means not protected, a higher value
    // protected.
    if (g_weightRecordWriterTradeForTests >= 0)
        return g_weightRecordWriterTradeForTests != 0;
    return WeighScalePortPrivate::WANDM_TradeProtected();
}

void WeightRecordWriter::loadColumns()
{
    // Once a writer has its columns it keeps them for its lifetime. After a failed read the list
    // is still empty, so the next call tries again.
    if (!m_columns.isEmpty())
        return;
    // The columns read before stand while the connection and its schema are
    // those they were read from: a column added or dropped since changes
    // the schema's version.
    QSqlQuery* version = statement(QStringLiteral("PRAGMA schema_version"));
    if (!version)
        return;
    qint64 schemaVersion = -1;
    if (version->exec() && version->next())
        schemaVersion = version->value(0).toLongLong();
    // Ends the read, so that the prepared statement holds no open result and can be run again.
    version->finish();
    WeightRecordWriterColumns& known = weightRecordWriterColumns();
    // A version that could not be read stays at -1 and forces a new read, since nothing then shows
    // that the known columns still hold.
    if (schemaVersion < 0 || known.generation != PreparedStatements::generation()
        || known.schemaVersion != schemaVersion || known.columns.isEmpty()) {
        // Emptied before the read: if that fails, no old columns are left to be taken for current
        // ones, and a later writer reads again.
        known = WeightRecordWriterColumns();
        QSqlQuery info(QSqlDatabase::database());
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(Database::kWeightTableName))) {
            QLOG(Log::Error | Log::Data) << "WeightRecordWriter::loadColumns - the columns were not read"
                                         << info.lastError().text();
            return;
        }
        while (info.next()) {
            // In the rows of SQLite's table_info, position 1 is the column's name and position 4
            // its default.
            const QString name = info.value(1).toString();
            known.columns << name;
            // The default as the schema declares it (an SQL expression), or none.
            known.defaults.insert(name, info.value(4).isNull() ? QString() : info.value(4).toString());
        }
        known.generation = PreparedStatements::generation();
        known.schemaVersion = schemaVersion;
    }
    m_columns = known.columns;
    m_defaults = known.defaults;
}

// Column names become part of the statement's text and cannot be bound, so each must be one of the
// table's own, in the same upper and lower case. It also fails for an empty list when the table's
// columns could not be read.
bool WeightRecordWriter::knownColumns(const char* caller, const QList<QString>& columns)
{
    loadColumns();
    for (const QString& column : columns) {
        if (!m_columns.contains(column)) {
            QLOG(Log::Error | Log::Data) << caller << "- no column of the record table:" << column;
            return false;
        }
    }
    return !m_columns.isEmpty();
}

// Builds the texts as insert(), update() and the notes build them. A text depends on its columns
// and their order, so the lists have to match the keys of the values written later, or those
// writes need another statement. Stops at the first statement that cannot be prepared.
bool WeightRecordWriter::prepareUnitWrites(const QList<QString>& inserted, const QList<QString>& updated)
{
    WeightRecordWriter writer;
    if (!writer.knownColumns("WeightRecordWriter::prepareUnitWrites", inserted + updated))
        return false;
    for (const QString& text : {weightRecordWriterInsertText(inserted), weightRecordWriterUpdateText(updated),
                                weightRecordWriterStoredRowText(), weightRecordWriterSessionStartText(),
                                weightRecordWriterGiveStartText()}) {
        if (!writer.statement(text))
            return false;
    }
    return true;
}

// Gives null when there is no usable statement, and every caller tests for that. Callers bind, run
// and finish() the query but do not delete it, as it is not theirs.
QSqlQuery* WeightRecordWriter::statement(const QString& text)
{
    return PreparedStatements::get("WeightRecordWriter::statement", text);
}

// Gives an empty map both when the record does not exist and when the read fails; the callers
// treat the two alike, as no record.
AVMap WeightRecordWriter::storedRow(qint64 weightId)
{
    AVMap row;
    QSqlQuery* query = statement(weightRecordWriterStoredRowText());
    if (!query)
        return row;
    query->addBindValue(weightId);
    if (query->exec() && query->next()) {
        // The id is added by hand because the SELECT does not return it, and noteStored() needs it
        // for the record's place.
        row.insert(WeightTableModel::kWeightIdColumnName, weightId);
        row.insert(WeightTableModel::kAnimalIdColumnName, query->value(0));
        row.insert(WeightTableModel::kWeightColumnName, query->value(1));
        row.insert(WeightTableModel::kSessionIdColumnName, query->value(2));
        row.insert(WeightTableModel::kDateStampColumnName, query->value(3));
        row.insert(WeightTableModel::kTimeStampColumnName, query->value(4));
    }
    query->finish();
    return row;
}

// Widens the animal's span of places by one state of a record. The state is the row as it stands
// now if current is true, or as it was before a change or deletion if false; only a current one
// may give its session a start.
void WeightRecordWriter::noteStored(const AVMap& stored, bool current)
{
    if (stored.isEmpty())
        return;
    const QVariant animal = stored.value(WeightTableModel::kAnimalIdColumnName);
    bool isId = false;
    const qint64 animalId = animal.toLongLong(&isId);
    // A record without a weight counts in no gain.
    if (animal.isNull() || !isId || animalId <= 0
        || !weightRecordWriterWeighed(stored.value(WeightTableModel::kWeightColumnName)))
        return;
    const qint64 weightId = stored.value(WeightTableModel::kWeightIdColumnName).toLongLong();
    m_records.insert(weightId);
    // A record without a session reads as session 0 and is looked up like any other.
    const qint64 sessionId = stored.value(WeightTableModel::kSessionIdColumnName).toLongLong();
    // Each session's start is read once and kept until finish(), so a batch with many records of
    // one session does not ask for it each time.
    auto start = m_sessionStarts.constFind(sessionId);
    if (start == m_sessionStarts.cend()) {
        // A session not found (or without a start that reads) counts as -1,
        // as the gains place its records.
        qint64 seconds = -1;
        bool startless = false;
        if (QSqlQuery* query = statement(weightRecordWriterSessionStartText())) {
            query->addBindValue(sessionId);
            qint64 read = 0;
            if (query->exec() && query->next()) {
                // Only a blank start makes the session one that may be given a start. A session
                // that was not found, or whose start holds text that does not read, stays at -1
                // and is not written to.
                if (WeightGainRule::readSessionStart(query->value(0), &read))
                    seconds = read;
                else
                    startless = query->value(0).toString().trimmed().isEmpty();
            }
            query->finish();
        }
        if (startless)
            m_startless.insert(sessionId);
        start = m_sessionStarts.insert(sessionId, seconds);
    }
    // A session's weighed records count days from its start: one that has
    // none (the unit's session before its first record, a session of an old
    // document) takes it with the first weighed record written into it,
    // whichever route writes it, and its other records count from it. A
    // record leaving a session gives it none.
    if (current && m_startless.remove(sessionId)) {
        // Taking the session out of the set was the condition for getting here, so one batch tries
        // to give it a start once, with its first current weighed record.
        const qint64 given = giveSessionStart(sessionId, stored);
        // The record itself is already written at this point, so a failure is only remembered;
        // finish() reports it in its result.
        if (given == -1 || !noteSessionStart(sessionId))
            m_startFailed = true;
        // Replaces the -1 kept above, so that this record and the session's later ones are placed
        // by the start just given.
        start = m_sessionStarts.insert(sessionId, given);
    }
    const StoredWeightGains::Place place{start.value(), stored.value(WeightTableModel::kTimeStampColumnName).toString(),
                                         weightId};
    // The first record noted is both ends of the span, and later ones can only widen it. With
    // sessions that start at 300, 100 and 200 noted in turn, the span runs from 300 to 300, then
    // from 100 to 300, and the last changes nothing.
    auto known = m_animals.find(animalId);
    if (known == m_animals.end()) {
        m_animals.insert(animalId, qMakePair(place, place));
        return;
    }
    if (place < known.value().first)
        known.value().first = place;
    if (known.value().second < place)
        known.value().second = place;
}

// Gives the start in seconds since the epoch, or -1 if it could not be written.
qint64 WeightRecordWriter::giveSessionStart(qint64 sessionId, const AVMap& stored)
{
    using S = SessionTableModel;
    // The record's day (its midnight, as a document's dated session starts)
    // and time when it is dated, else this moment, as the unit's own
    // sessions start.
    const QVariant day = stored.value(WeightTableModel::kDateStampColumnName);
    bool dated = false;
    qint64 seconds = day.toLongLong(&dated);
    QString time = stored.value(WeightTableModel::kTimeStampColumnName).toString().trimmed();
    // An undated record takes both day and time from the clock, so that the two belong together. A
    // dated record without a time keeps its blank time, and the statement then leaves the
    // session's start time alone.
    if (day.isNull() || !dated) {
        const QDateTime now = SystemClock::now();
        seconds = recorddate::localMidnight(now.date());
        time = now.toString(QStringLiteral("HH:mm:ss"));
    }
    QSqlQuery* query = statement(weightRecordWriterGiveStartText());
    if (!query)
        return -1;
    DatabaseTableEventPublisher* publisher =
        Database::m_instance ? Database::m_instance->m_sessionTablePublisher : nullptr;
    const QList<QString> columns{S::kSessionStartDateColumnName, S::kSessionStartTimeColumnName};
    if (publisher)
        publisher->raiseRowAboutToUpdate(sessionId, columns);
    query->addBindValue(QString::number(seconds));
    // The time is bound twice: once for the test that it is not blank and once as the value to
    // store.
    query->addBindValue(time);
    query->addBindValue(time);
    query->addBindValue(sessionId);
    const bool done = query->exec();
    if (!done) {
        QLOG(Log::Error | Log::Data) << "WeightRecordWriter::giveSessionStart - session" << sessionId
                                     << "took no start" << query->lastError().text();
        SqlRefusal::note(query->lastError());
    }
    query->finish();
    if (!done)
        return -1;
    QLOG(Log::Info | Log::Data) << "WeightRecordWriter::giveSessionStart - session" << sessionId
                                << "starts with its first weighed record at" << seconds << time;
    if (publisher)
        publisher->raiseRowUpdated(sessionId, columns);
    return seconds;
}

// For a record just inserted, which has no earlier state to note.
void WeightRecordWriter::noteRecord(qint64 weightId)
{
    noteStored(storedRow(weightId), true);
}

void WeightRecordWriter::noteChange(const AVMap& before, qint64 weightId)
{
    const AVMap after = storedRow(weightId);
    // A write that left the weight, animal, session, day and time as they
    // were changes no gain: a session put back as it was read works none out.
    if (weightRecordWriterSameForGains(before, after))
        return;
    // Both states are noted, as a change can touch two places. A record moved from animal 5 to
    // animal 7 has the gains of both worked out, and one moved to an earlier session has them
    // worked out from there. The old state gives its session no start.
    noteStored(before, false);
    noteStored(after, true);
}

void WeightRecordWriter::noteAnimal(qint64 animalId)
{
    // Every record of the animal, from the first on.
    if (animalId > 0) {
        // Replaces any narrower span noted for the animal. The ends are the lowest and highest
        // session starts there can be, so notes that follow do not narrow it. An id of zero or
        // less is ignored.
        StoredWeightGains::Place last;
        last.sessionStart = std::numeric_limits<qint64>::max();
        m_animals.insert(animalId, qMakePair(StoredWeightGains::Place{std::numeric_limits<qint64>::min(), {}, 0}, last));
    }
}

bool WeightRecordWriter::noteSessionStart(qint64 sessionId)
{
    // The session's other animals are worked out in slices of their own
    // after this change commits; the mark is written with it.
    if (!SessionGainsWorkOut::mark(sessionId))
        return false;
    // Remembered so that finish() starts the work on the marked sessions once, however many were
    // marked.
    m_marked = true;
    return true;
}

// Decides on a change of a stored record under trade protection. Without stored, the weighed
// columns are read from the table; without written, the change is a deletion; with whole, a column
// missing from written is one that would be cleared. A refusal leaves its text in m_refusal.
bool WeightRecordWriter::weightChangeAllowed(qint64 weightId, const AVMap* stored, const AVMap* written, bool whole)
{
    // Only the load cell's reading weighs a record; the unit's own writes may
    // still clear a weight or delete its record, a document's may not.
    if (m_route == Route::Cell || !tradeProtected())
        return true;
    const bool document = m_route == Route::Document;
    if (!document && !written)
        return true;
    // A partial change that names no weighed column cannot alter a weight, so it passes without a
    // read of the record.
    if (written && !whole) {
        bool writesWeighing = false;
        for (const QString& column : WeightTableModel::kWeighedColumnNames)
            writesWeighing = writesWeighing || written->contains(column);
        if (!writesWeighing)
            return true;
    }
    const AVMap read = stored ? AVMap() : storedWeighings(weightId);
    const AVMap& weighings = stored ? *stored : read;
    for (const QString& column : WeightTableModel::kWeighedColumnNames) {
        // The first test refuses a weight that is new to the record. On the unit's route, a stored
        // 60 lets 60.0 or 0 through but not 61. On a document's route it catches a weight given to
        // a record that had none; a changed one goes on to the second refusal.
        const QVariant weight = weighings.value(column);
        const QVariant given = written ? written->value(column) : QVariant();
        if (weightRecordWriterWeighed(given) && !weightRecordWriterSameWeight(weight, given)
            && (!document || !weightRecordWriterWeighed(weight))) {
            m_refusedForTrade = true;
            m_refusal = QCoreApplication::translate("WeightRecordWriter",
                                                    "A weight of %1 that the load cell did not weigh is not written "
                                                    "to record %2: a trade-approved scale records only what its own "
                                                    "load cell weighed")
                            .arg(given.toString())
                            .arg(weightId);
            QLOG(Log::Warning | Log::Data) << "WeightRecordWriter::weightChangeAllowed - refused:" << m_refusal;
            return false;
        }
        // From here on only a document faced with a stored weight is left; the unit may clear one.
        if (!document || !weightRecordWriterWeighed(weight))
            continue;
        if (written) {
            // A column the document does not name keeps its weight in a partial update and loses
            // it in a whole replacement. With 60 stored, update() without the column passes and
            // replace() without it is refused; naming it with 60.0 passes in both.
            const auto kept = written->constFind(column);
            if (kept == written->cend() ? !whole : weightRecordWriterSameWeight(weight, kept.value()))
                continue;
        }
        m_refusedForTrade = true;
        m_refusal = QCoreApplication::translate("WeightRecordWriter",
                                                "Record %1 holds a weight of %2 recorded on a trade-approved scale: "
                                                "it cannot be changed or removed")
                        .arg(weightId)
                        .arg(weight.toString());
        QLOG(Log::Warning | Log::Data) << "WeightRecordWriter::weightChangeAllowed - refused:" << m_refusal;
        return false;
    }
    return true;
}

// Asks only for the weighed columns the table really has, as one unknown name would make the whole
// SELECT fail. A column left out reads as null later, which counts as no weight.
AVMap WeightRecordWriter::storedWeighings(qint64 weightId)
{
    loadColumns();
    QStringList columns;
    for (const QString& column : WeightTableModel::kWeighedColumnNames) {
        if (m_columns.contains(column))
            columns << column;
    }
    AVMap values;
    QSqlQuery* query = columns.isEmpty() ? nullptr
                                         : statement(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                                         .arg(columns.join(QStringLiteral(", ")),
                                                              Database::kWeightTableName,
                                                              WeightTableModel::kWeightIdColumnName));
    if (!query)
        return values;
    query->addBindValue(weightId);
    if (query->exec() && query->next()) {
        for (int i = 0; i < columns.size(); ++i)
            values.insert(columns.at(i), query->value(i));
    }
    query->finish();
    return values;
}

// Asks the question without writing, for a caller that already holds the row. An earlier refusal
// is cleared first, so the text afterwards belongs to this answer. A weighed column missing from
// stored counts as holding no weight.
bool WeightRecordWriter::allowsWeightChange(qint64 weightId, const AVMap& stored, const AVMap* written, bool whole)
{
    m_refusal.clear();
    m_refusedForTrade = false;
    return weightChangeAllowed(weightId, &stored, written, whole);
}

bool WeightRecordWriter::insertAllowed(const AVMap& values)
{
    if (m_route == Route::Cell || !tradeProtected())
        return true;
    // The unit and documents are held to the same rule here. A record with its weights null or 0
    // may still be inserted, and the first real weight refuses it.
    for (const QString& column : WeightTableModel::kWeighedColumnNames) {
        const QVariant weight = values.value(column);
        if (!weightRecordWriterWeighed(weight))
            continue;
        m_refusedForTrade = true;
        m_refusal = QCoreApplication::translate("WeightRecordWriter",
                                                "The new record of animal %1 holds a weight of %2: a trade-approved "
                                                "scale records only what its own load cell weighed")
                        .arg(values.value(WeightTableModel::kAnimalIdColumnName).toString(), weight.toString());
        QLOG(Log::Warning | Log::Data) << "WeightRecordWriter::insert - refused:" << m_refusal;
        return false;
    }
    return true;
}

bool WeightRecordWriter::allowsInsert(const AVMap& values)
{
    m_refusal.clear();
    m_refusedForTrade = false;
    return insertAllowed(values);
}

// Gives the new record's id, or -1 if it was refused or not written. The gains are not yet worked
// out on return; that waits for finish().
qint64 WeightRecordWriter::insert(const AVMap& given)
{
    m_refusal.clear();
    const AVMap values = m_route == Route::Document ? withoutWorkedOut(given) : given;
    if (!insertAllowed(values))
        return -1;
    if (values.isEmpty() || !knownColumns("WeightRecordWriter::insert", values.keys()))
        return -1;
    QSqlQuery* query = statement(weightRecordWriterInsertText(values.keys()));
    if (!query)
        return -1;
    // The values come in the same order as the keys the text was built from, so each meets its own
    // placeholder.
    for (const QVariant& value : values)
        query->addBindValue(value);
    const bool done = query->exec();
    // The id is read before finish() ends the statement.
    const qint64 id = done ? query->lastInsertId().toLongLong() : -1;
    if (!done) {
        QLOG(Log::Error | Log::Data) << "WeightRecordWriter::insert - not written" << query->lastError().text();
        SqlRefusal::note(query->lastError());
    }
    query->finish();
    if (!done || id <= 0)
        return -1;
    if (WeightRecordWriter::changesGains(values.keys()))
        noteRecord(id);
    // Announced after the record is noted, so a session that takes its start from this record
    // already has it when the listeners hear of the insert.
    if (DatabaseTableEventPublisher* publisher = weightRecordWriterPublisher(m_route))
        publisher->raiseRowInserted(id);
    return id;
}

bool WeightRecordWriter::update(qint64 weightId, const AVMap& given)
{
    m_refusal.clear();
    const AVMap values = m_route == Route::Document ? withoutWorkedOut(given) : given;
    // A document may have given nothing but worked-out values; with those gone there is nothing to
    // write, and that is a success.
    if (values.isEmpty())
        return true;
    if (!knownColumns("WeightRecordWriter::update", values.keys()))
        return false;
    const bool gains = changesGains(values.keys());
    // Read before the write, which overwrites the old animal, session and day that noteChange()
    // needs. A change of other columns is spared both reads.
    const AVMap before = gains ? storedRow(weightId) : AVMap();
    if (!weightChangeAllowed(weightId, nullptr, &values, false))
        return false;
    QSqlQuery* query = statement(weightRecordWriterUpdateText(values.keys()));
    if (!query)
        return false;
    for (const QVariant& value : values)
        query->addBindValue(value);
    query->addBindValue(weightId);
    const bool done = query->exec();
    if (!done) {
        QLOG(Log::Error | Log::Data) << "WeightRecordWriter::update - not written" << weightId
                                     << query->lastError().text();
        SqlRefusal::note(query->lastError());
    }
    query->finish();
    if (done && gains)
        noteChange(before, weightId);
    return done;
}

// Makes the record hold exactly what is given: columns not named go back to their default instead
// of keeping their old value. The id, the modified count and the worked-out columns are left as
// they are even when they are given.
bool WeightRecordWriter::replace(qint64 weightId, const AVMap& given)
{
    m_refusal.clear();
    const AVMap values = withoutWorkedOut(given);
    if (!knownColumns("WeightRecordWriter::replace", values.keys()))
        return false;
    const AVMap before = storedRow(weightId);
    if (!weightChangeAllowed(weightId, nullptr, &values, true))
        return false;
    const QStringList& workedOut = workedOutColumns();
    QStringList assignments;
    QList<QVariant> bound;
    // Runs over the table's columns and not the given ones, since those that are missing have to
    // be reset as well.
    for (const QString& column : qAsConst(m_columns)) {
        // The id stays, the unit's own values and modified mark are its own.
        if (column == WeightTableModel::kWeightIdColumnName || column == WeightTableModel::kModifiedCountColumnName
            || workedOut.contains(column))
            continue;
        const QString name = SqlUtils::quotedIdentifier(column);
        if (values.contains(column)) {
            assignments << QStringLiteral("%1 = ?").arg(name);
            bound << values.value(column);
        } else {
            // The default is an SQL expression, so it goes into the text itself; bound as a value,
            // it would be stored as plain text instead of being evaluated. Without a declared
            // default the column becomes NULL.
            const QString defaultText = m_defaults.value(column);
            assignments << QStringLiteral("%1 = %2").arg(name, defaultText.isEmpty() ? QStringLiteral("NULL")
                                                                                     : defaultText);
        }
    }
    QSqlQuery* query = statement(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                     .arg(Database::kWeightTableName, assignments.join(QLatin1Char(',')),
                                          WeightTableModel::kWeightIdColumnName));
    if (!query)
        return false;
    // Only the given columns have a placeholder, and bound was filled in step with them; the id
    // comes last.
    for (const QVariant& value : qAsConst(bound))
        query->addBindValue(value);
    query->addBindValue(weightId);
    const bool done = query->exec();
    if (!done) {
        QLOG(Log::Error | Log::Data) << "WeightRecordWriter::replace - not written" << weightId
                                     << query->lastError().text();
        SqlRefusal::note(query->lastError());
    }
    query->finish();
    if (done)
        noteChange(before, weightId);
    return done;
}

bool WeightRecordWriter::remove(qint64 weightId)
{
    m_refusal.clear();
    // Read while the row still exists: its animal and place tell from where the gains must be
    // worked out once it is gone.
    const AVMap before = storedRow(weightId);
    if (!weightChangeAllowed(weightId, nullptr, nullptr, false))
        return false;
    QSqlQuery* query = statement(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                     .arg(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName));
    if (!query)
        return false;
    // The listeners are told before the deletion, while the record can still be read, and again
    // after it has succeeded.
    DatabaseTableEventPublisher* publisher = weightRecordWriterPublisher(m_route);
    if (publisher)
        publisher->raiseRowAboutToDelete(weightId);
    query->addBindValue(weightId);
    const bool done = query->exec();
    if (!done) {
        QLOG(Log::Error | Log::Data) << "WeightRecordWriter::remove - not deleted" << weightId
                                     << query->lastError().text();
        SqlRefusal::note(query->lastError());
    }
    query->finish();
    if (!done)
        return false;
    noteStored(before, false);
    // noteStored() has just added the id as that of a weighed record. It has to be taken out
    // afterwards, or finish() would pass on a record that no longer exists.
    m_records.remove(weightId);
    if (publisher)
        publisher->raiseRowDeleted(weightId);
    return true;
}

// Works out the gains of the animals noted since the last call. A caller that finishes several
// batches can hand in its own lookups to have them used each time; otherwise they last for this
// call only.
bool WeightRecordWriter::finish(WeightGainModel::Lookups* kept)
{
    bool ok = !m_startFailed;
    m_startFailed = false;
    // The notes are moved to a local copy and cleared first, so the writer starts afresh for its
    // next batch even if the work below fails.
    auto animals = m_animals;
    m_animals.clear();
    m_sessionStarts.clear();
    m_startless.clear();
    // An animal of a marked session is worked out whole: its records there
    // count from the session's start as it is now.
    QList<qint64> whole;
    if (!SessionGainsWorkOut::animalsToWorkOutWhole(animals.keys(), &whole))
        ok = false;
    // Only the near end of the span moves, to the lowest start there can be, so these animals are
    // worked out from their first record on instead of from the first one noted.
    for (const qint64 animalId : qAsConst(whole))
        animals[animalId].first = StoredWeightGains::Place{std::numeric_limits<qint64>::min(), {}, 0};
    if (m_marked) {
        m_marked = false;
        SessionGainsWorkOut::start();
    }
    WeightGainModel::Lookups own;
    WeightGainModel::Lookups& lookups = kept ? *kept : own;
    for (auto it = animals.cbegin(); it != animals.cend(); ++it) {
        const qint64 animalId = it.key();
        ++s_animalsWorkedOut;
        // A record that is gone is no more a record of the animal.
        if (!StoredWeightGains::refreshAnimal(animalId, m_records, it.value().first, m_route == Route::Unit,
                                              &lookups)) {
            QLOG(Log::Warning | Log::Data) << "WeightRecordWriter::finish - the gains of animal" << animalId
                                           << "were not worked out";
            // The first failure ends the loop and makes the result false; the animals after it are
            // not tried in this call.
            ok = false;
            break;
        }
    }
    // Cleared only now, because every animal's work above still needed the ids.
    m_records.clear();
    return ok;
}
