/*
 * Converts, announces and writes changes to the weight table, and answers reads from it. The
 * updateWeightRow() calls convert the value, then pass through updateOneField() or
 * announcedRowWrite() to writeRow(), which hands it to a WeightRecordWriter and picks the
 * transaction the change needs. A write that sets the session goes through writeMovingRecords(),
 * which also renews the totals of the sessions on both sides. Listeners are told before and after
 * these writes, and the layouts follow the value in between. moveRecordsToSession() and
 * deleteEach() open no transaction and count on the caller's. Two members hold the session being
 * deleted or moved into, and return to -1 afterwards.
 */
#include "database/weighttablemodel.h"

#include "database/database.h"
#include "database/databasetable.h"
#include "database/databasetableeventpublisher.h"
#include "database/ifieldattributetable.h"
#include "database/recordcapacity.h"
#include "database/recorddate.h"
#include "database/recordnumber.h"
#include "database/sessiontablemodel.h"
#include "database/sqlrefusal.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
#include "database/weightrecordwriter.h"
#include "features/ifeaturesmodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "platform/systemclock.h"
#include "security/isecuritymanager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

// Set by Initialise() and cleared by the destructor of the same object, so a new table can be
// initialised once the old one is gone.
WeightTableModel* WeightTableModel::_instance = nullptr;

namespace {
// Zero-padded 24-hour text, so that times of one day compare in time order as plain strings:
// "09:05:03" comes before "14:00:00".
const QString kTimeStampFormat = QStringLiteral("HH:mm:ss");
const QString kModifiedMark = QStringLiteral("*");
} // namespace

// A function rather than a constant: the text is looked up at each call and follows the language
// loaded by then, which a static string set before the translators were installed would not.
QString WeightTableModel::kParentalStatus_Dam()
{
    return QCoreApplication::translate("ReassignDamConfirmation", "Dam");
}

QString WeightTableModel::kParentalStatus_Offspring()
{
    return QCoreApplication::translate("ReassignDamConfirmation", "Off");
}

// Only one table may exist at a time. The parent is not used and the object is made without one,
// so no QObject parent deletes it: whoever initialises the table has to see to its end.
WeightTableModel* WeightTableModel::Initialise(QObject* parent, IFieldManager* fieldManager,
                                               IFieldAttributeTable* fieldAttributeTable,
                                               DatabaseTableEventPublisher* publisher,
                                               ISecurityManager* securityManager, IFeaturesModel* features)
{
    Q_UNUSED(parent)
    QV_ASSERT(WeightTableModel::_instance == nullptr);
    _instance = new WeightTableModel(fieldManager, fieldAttributeTable, publisher, securityManager, features);
    return _instance;
}

WeightTableModel::WeightTableModel(IFieldManager* fieldManager, IFieldAttributeTable* fieldAttributeTable,
                                   DatabaseTableEventPublisher* publisher, ISecurityManager* securityManager,
                                   IFeaturesModel* features)
    : QObject(nullptr)
    , ForwardingDatabaseTable(Database::kWeightTableName, fieldManager)
    , m_publisher(publisher)
    , m_fieldManager(fieldManager)
    , m_fieldAttributeTable(fieldAttributeTable)
    , m_securityManager(securityManager)
    , m_features(features)
{
    QV_ASSERT(publisher != nullptr);
    QV_ASSERT(fieldManager != nullptr);
    QV_ASSERT(fieldAttributeTable != nullptr);
    QV_ASSERT(features != nullptr);
    // Unlike the other collaborators, the security manager may be null: that is logged once here,
    // and userStamp() then takes an invalid user instead of calling it.
    if (!m_securityManager) {
        QLOG(Log::Warning | Log::Data) << "WeightTableModel::WeightTableModel - no security manager,"
                                       << "new records carry no user stamp";
    }
    registerGenericTable();
    INamingService::instance()->bind(this, QStringLiteral("WeightTableModel"));
}

WeightTableModel::~WeightTableModel()
{
    // The naming service may already have ended when the table goes, so it is asked for only while
    // active.
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
    if (_instance == this)
        _instance = nullptr;
}

// --- IDatabaseTable ---------------------------------------------------------

bool WeightTableModel::updateOneField(qint64 id, const QString& column, const QVariant& value)
{
    m_publisher->raiseRowAboutToUpdate(id, {column});
    const bool ok = writeRow(id, AVMap{{column, value}});
    // The session is read after the write, so a record just moved from session 3 to session 5
    // adjusts the layouts with 5. Both this and the closing event follow a failed write too: each
    // announcement of a coming update gets its counterpart, and only the return value tells the
    // outcome.
    adjustLayouts(sessionIdInWeightTable(id), column, value);
    m_publisher->raiseRowUpdated(id, {column});
    return ok;
}

// Takes one of three ways. Values that hold the session go through writeMovingRecords(), which
// brings its own transaction; values that cannot change a gain are one plain update without one;
// anything else is written with its gains in a transaction opened here. The session is tested
// first, because the totals of both sessions have to be renewed whatever other columns come along.
bool WeightTableModel::writeRow(qint64 id, const AVMap& values, bool cell)
{
    // The record and the gains that follow from it are written together.
    WeightRecordWriter writer(cell ? WeightRecordWriter::Route::Cell : WeightRecordWriter::Route::Unit);
    // Shared by both transaction routes. The gains are worked out only after a successful update,
    // and a failure of either step makes the route roll back both.
    const auto write = [&]() { return writer.update(id, values) && writer.finish(); };
    if (values.contains(kSessionIdColumnName))
        return writeMovingRecords({id}, write);
    if (!WeightRecordWriter::changesGains(values.keys()))
        return writer.update(id, values);
    SqlTransaction transaction;
    if (transaction.beginFailed()) {
        QLOG(Log::Error | Log::Data) << "WeightTableModel::writeRow - no transaction, nothing written" << id;
        return false;
    }
    if (write())
        return transaction.commit();
    transaction.rollback();
    return false;
}

bool WeightTableModel::updateOneRow(qint64 id, const AVMap& values)
{
    return announcedRowWrite(id, values, false);
}

// The whole row is announced once with all its columns, while the layouts are adjusted column by
// column. With cell true the write takes the Cell route, the one that may put a new weight into a
// record on a trade-protected unit.
bool WeightTableModel::announcedRowWrite(qint64 id, const AVMap& values, bool cell)
{
    const QList<QString> columns = values.keys();
    m_publisher->raiseRowAboutToUpdate(id, columns);
    const bool ok = writeRow(id, values, cell);
    const qint64 sessionId = sessionIdInWeightTable(id);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        adjustLayouts(sessionId, it.key(), it.value());
    m_publisher->raiseRowUpdated(id, columns);
    return ok;
}

// Returns the number of records changed, or -1 for an unknown column or a failed write, so 0 means
// that nothing matched. The column names are checked first because they become part of the
// statement's text, where no value can be bound.
int WeightTableModel::updateMultipleRows(const QString& matchColumn, const QVariant& matchValue,
                                         const QString& setColumn, const QVariant& newValue)
{
    if (!isValidColumnName(matchColumn) || !isValidColumnName(setColumn)) {
        QLOG(Log::Error | Log::Data) << "WeightTableModel::updateMultipleRows - unknown column" << matchColumn
                                     << setColumn;
        return -1;
    }
    // The records the statement will change, matched as it matches them.
    const QList<qint64> weightIds = m_table->primaryKeysMatchingCondition(
        QStringLiteral("%1 = ? COLLATE NOCASE").arg(SqlUtils::quotedIdentifier(matchColumn)), {matchValue});
    for (qint64 weightId : weightIds)
        m_publisher->raiseRowAboutToUpdate(weightId, {setColumn});
    int changed = -1;
    auto write = [&]() {
        changed = m_table->updateMultipleRows(matchColumn, matchValue, setColumn, newValue);
        return changed >= 0;
    };
    // A change of session can fail after the update itself has counted its rows, when the totals
    // or the commit fail. The count is then of rows rolled back, hence the reset to -1.
    if (setColumn == kSessionIdColumnName ? !writeMovingRecords(weightIds, write) : !write())
        changed = -1;
    for (qint64 weightId : weightIds) {
        adjustLayouts(sessionIdInWeightTable(weightId), setColumn, newValue);
        m_publisher->raiseRowUpdated(weightId, {setColumn});
    }
    return changed;
}

// --- Writing ----------------------------------------------------------------

WeightTableModel::ColumnWriter::ColumnWriter(WeightTableModel* table, const QString& column)
    : m_table(table)
    , m_column(column)
{
    QV_ASSERT(table);
    // The session column is refused because a change of session must also renew the totals of both
    // sessions, which writeMovingRecords() does and this writer does not. After a refusal or a
    // failed prepare m_update stays null, and write() returns false without announcing anything.
    if (!table->isValidColumnName(column) || column == kSessionIdColumnName) {
        QLOG(Log::Error | Log::Data) << "WeightTableModel::ColumnWriter - column not written this way" << column;
        return;
    }
    m_update = std::make_unique<QSqlQuery>(QSqlDatabase::database());
    if (!m_update->prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                               .arg(SqlUtils::quotedIdentifier(Database::kWeightTableName),
                                    SqlUtils::quotedIdentifier(column),
                                    SqlUtils::quotedIdentifier(kWeightIdColumnName)))) {
        QLOG(Log::Error | Log::Data) << "WeightTableModel::ColumnWriter - not prepared" << column
                                     << m_update->lastError().text();
        m_update.reset();
    }
}

WeightTableModel::ColumnWriter::~ColumnWriter() = default;

// Writes one value with the statement prepared in the constructor, for one column over many
// records. Unlike writeRow() it opens no transaction and works out no gains; events and layouts
// are handled as in updateOneField().
bool WeightTableModel::ColumnWriter::write(qint64 weightId, const QVariant& value)
{
    if (!m_update)
        return false;
    DatabaseTableEventPublisher* publisher = m_table->m_publisher;
    publisher->raiseRowAboutToUpdate(weightId, {m_column});
    // Values bind by position, so the order has to follow the statement: first the new value, then
    // the id of the record.
    m_update->addBindValue(value);
    m_update->addBindValue(weightId);
    const bool ok = m_update->exec();
    if (!ok) {
        QLOG(Log::Error | Log::Data) << "WeightTableModel::ColumnWriter::write - not written" << weightId << m_column
                                     << m_update->lastError().text();
        SqlRefusal::note(m_update->lastError());
    }
    // Kept prepared, but reset: no statement stays open between writes.
    m_update->finish();
    m_table->adjustLayouts(m_table->sessionIdInWeightTable(weightId), m_column, value);
    publisher->raiseRowUpdated(weightId, {m_column});
    return ok;
}

QVariant WeightTableModel::userStamp() const
{
    // With security off the impersonated master is current; with security on
    // and nobody logged on the record has no user.
    const User user = m_securityManager ? m_securityManager->currentUser() : User(Role(-1, 0));
    // The null text stores NULL for the user, which keeps a record without a user apart from one
    // with a user name.
    return user.isValid() ? QVariant(user.userName()) : QVariant(QVariant::String);
}

// Full when either limit is reached: the size of the database file, or the number of records the
// features allow. The record count is passed as a function, so that the table is counted only if
// tableBelowLimit() asks for it.
bool WeightTableModel::isFull() const
{
    if (!recordcapacity::fileBelowLimit(Database::getDatabaseFileSize()))
        return true;
    return !recordcapacity::tableBelowLimit(Database::kWeightTableName, m_features->getMaxWeightRecords(),
                                            [this] { return qint64(getRowCount()); });
}

// Moving adds records before it removes any: moveRecordsToSession() inserts all the new ones
// first, and until its deletes run the table holds both sets.
bool WeightTableModel::canTakeMovedRecords() const
{
    if (!isFull())
        return true;
    QLOG(Log::Warning | Log::Data) << "WeightTableModel::canTakeMovedRecords - capacity reached, nothing moved";
    return false;
}

// Returns the new record's id, or -1 when the table is full or the insert fails. The record starts
// with its session, animal, user and the current date and time.
qint64 WeightTableModel::addWeightRecordWithoutWeight(qint64 animalId, qint64 sessionId)
{
    if (isFull()) {
        QLOG(Log::Warning | Log::Data) << "WeightTableModel::addWeightRecordWithoutWeight - capacity reached,"
                                       << "no record added";
        return -1;
    }
    // Without a weight the new record changes no gain: nothing to finish.
    WeightRecordWriter writer;
    return writer.insert(newRecordValues(animalId, sessionId));
}

AVMap WeightTableModel::newRecordValues(qint64 animalId, qint64 sessionId) const
{
    // A negative animal id means no animal and is stored as NULL, not as -1. The session id is
    // taken as given.
    AVMap values{{kSessionIdColumnName, sessionId},
                 {kAnimalIdColumnName, animalId < 0 ? QVariant(QVariant::LongLong) : QVariant(animalId)},
                 {kUserColumnName, userStamp()}};
    stampNow(&values);
    return values;
}

// The clock is read once for both stamps. With two reads around midnight, a record could pair the
// old date with a time of 00:00:00 and seem almost a day too early. Values already in the map
// under these two columns are replaced.
void WeightTableModel::stampNow(AVMap* values)
{
    const QDateTime now = SystemClock::now();
    values->insert(kDateStampColumnName, recorddate::localMidnight(now.date()));
    values->insert(kTimeStampColumnName, now.toString(kTimeStampFormat));
}

bool WeightTableModel::prepareRecordKeyWrites(const QList<QString>& weighedColumns) const
{
    AVMap weighed;
    for (const QString& column : weighedColumns)
        weighed.insert(column, QVariant());
    stampNow(&weighed);
    // Only the column names count here, so the ids of -1 and the empty values are never written.
    // Taking the names from newRecordValues() and stampNow(), which the real writes also use,
    // keeps the prepared statements in step with them when a column is added there.
    return WeightRecordWriter::prepareUnitWrites(newRecordValues(-1, -1).keys(), weighed.keys());
}

bool WeightTableModel::convertForWrite(const QString& column, const QVariant& value, QVariant* converted) const
{
    *converted = value;
    if (column == kWeightColumnName || column == kCarcassWeightColumnName) {
        if (!recordnumber::isStorable(value, "WeightTableModel::updateWeightRow"))
            return false;
        bool isNumber = false;
        const double weight = value.toDouble(&isNumber);
        // A weight of nothing is no weight.
        if (isNumber && weight <= 0)
            *converted = QVariant(QVariant::Double);
        return true;
    }
    const FieldPtr field = m_fieldManager->getField(column, true);
    if (!field)
        return true;
    return recordnumber::toStoredValue(field->type(), value, "WeightTableModel::updateWeightRow", converted);
}

// Stops at the first value that cannot be stored, which leaves the output map partly filled. The
// callers drop it then, so a row is written with all its values or not at all.
bool WeightTableModel::convertForWrite(const AVMap& values, AVMap* converted) const
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        QVariant value;
        if (!convertForWrite(it.key(), it.value(), &value))
            return false;
        converted->insert(it.key(), value);
    }
    return true;
}

bool WeightTableModel::updateWeightRow(qint64 weightId, const QString& column, const QVariant& value)
{
    QVariant converted;
    if (!convertForWrite(column, value, &converted))
        return false;
    return updateOneField(weightId, column, converted);
}

bool WeightTableModel::updateWeightRow(qint64 weightId, const AVMap& values)
{
    AVMap converted;
    return convertForWrite(values, &converted) && updateOneRow(weightId, converted);
}

bool WeightTableModel::updateWeightRowAndDateTimestamps(qint64 weightId, const QString& column,
                                                        const QVariant& value)
{
    return updateWeightRowAndDateTimestamps(weightId, AVMap{{column, value}});
}

bool WeightTableModel::updateWeightRowAndDateTimestamps(qint64 weightId, const AVMap& given)
{
    AVMap values;
    if (!convertForWrite(given, &values))
        return false;
    // The stamps go in their stored form whatever type their fields have.
    stampNow(&values);
    // The load cell's reading: the one write that weighs a trade unit's record.
    return announcedRowWrite(weightId, values, true);
}

void WeightTableModel::setModified(qint64 weightId, bool modified)
{
    updateOneField(weightId, kModifiedCountColumnName, modified ? kModifiedMark : QString());
}

bool WeightTableModel::isModified(qint64 weightId) const
{
    // Compares with the exact mark that setModified() writes, so any other content of the column
    // reads as not modified.
    return m_table->getOneField(weightId, kModifiedCountColumnName).toString() == kModifiedMark;
}

// --- Deleting ---------------------------------------------------------------

bool WeightTableModel::deleteWeightRecordUsingWeightId(qint64 weightId)
{
    // The animal's later records no longer gain from the deleted weight: their
    // gains change in the same transaction.
    SqlTransaction transaction;
    if (transaction.beginFailed()) {
        QLOG(Log::Error | Log::Data) << "WeightTableModel::deleteWeightRecordUsingWeightId - no transaction,"
                                     << "nothing deleted" << weightId;
        return false;
    }
    WeightRecordWriter writer;
    if (writer.remove(weightId) && writer.finish())
        return transaction.commit();
    transaction.rollback();
    return false;
}

// Replaces each record by a new one in the target session: add, copy the columns, let the caller
// act through beforeDelete, delete the old ones, work out the gains. It opens no transaction, and
// false can come after records were added or deleted, so the caller has to run it in one and roll
// that back. An id given twice fails, since the id table holds each old id once.
bool WeightTableModel::moveRecordsToSession(const QList<qint64>& weightIds, qint64 sessionId, const QString& note,
                                            const std::function<bool(const QHash<qint64, qint64>&)>& beforeDelete)
{
    // Marked for the listeners until this returns, whichever way.
    struct MovingMark
    {
        qint64& session;
        ~MovingMark() { session = -1; }
    } moving{m_recordsMovingToSession};
    m_recordsMovingToSession = sessionId;
    QSqlDatabase db = QSqlDatabase::database();
    const QString map = QStringLiteral("temp.") + kMovedRecordsTable;
    QSqlQuery query(db);
    // The table pairs old and new ids for statements that cover the whole group. Dropping it by
    // its temp-qualified name clears what an earlier move may have left and cannot hit a table of
    // that name in the main database.
    if (!query.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(map))
        || !query.exec(QStringLiteral("CREATE TEMP TABLE %1 (newid INTEGER PRIMARY KEY, oldid INTEGER UNIQUE)")
                           .arg(kMovedRecordsTable))) {
        QLOG(Log::Error | Log::Data) << "WeightTableModel::moveRecordsToSession - no id table" << query.lastError().text();
        return false;
    }
    // Each exit from here until the planned drop after beforeDelete calls this; a new early return
    // in between has to do the same.
    auto dropMap = [&]() { QSqlQuery(db).exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(map)); };

    // New records stamped now, as addWeightRecordWithoutWeight does, with
    // two prepared statements reused for every record.
    QSqlQuery insert(db);
    QSqlQuery mapped(db);
    // The animal is not bound but selected from the old record, so the placeholders stand for
    // session, date, time, user and, last, the old record's id.
    const bool prepared =
        insert.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) SELECT ?, %3, ?, ?, ? FROM %1 WHERE %7 = ?")
                           .arg(Database::kWeightTableName, kSessionIdColumnName, kAnimalIdColumnName,
                                kDateStampColumnName, kTimeStampColumnName, kUserColumnName, kWeightIdColumnName))
        && mapped.prepare(QStringLiteral("INSERT INTO %1 (oldid, newid) VALUES (?, ?)").arg(map));
    if (!prepared) {
        QLOG(Log::Error | Log::Data) << "WeightTableModel::moveRecordsToSession - not prepared"
                                     << insert.lastError().text() << mapped.lastError().text();
        dropMap();
        return false;
    }
    // Read once, so that all records inserted by one move carry the same stamps.
    const QDateTime now = SystemClock::now();
    const QVariant midnight = recorddate::localMidnight(now.date());
    const QVariant time = now.toString(kTimeStampFormat);
    const QVariant user = userStamp();
    // The moved records take new dates and a new session: the gains of
    // their animals are worked out again before the caller commits.
    WeightRecordWriter gains;
    // Noted while the old records still exist, because their animals and places in time can no
    // longer be read once they are deleted. The new records are noted at the end, so that both
    // states count when the gains are worked out.
    for (const qint64 oldId : weightIds)
        gains.noteRecord(oldId);
    QHash<qint64, qint64> newIds;
    newIds.reserve(weightIds.size());
    for (const qint64 oldId : weightIds) {
        insert.bindValue(0, sessionId);
        insert.bindValue(1, midnight);
        insert.bindValue(2, time);
        insert.bindValue(3, user);
        insert.bindValue(4, oldId);
        // An old id without a record is no SQL error: the SELECT finds nothing and the statement
        // succeeds with 0 rows. Without the row check, lastInsertId() could then return the id of
        // an earlier insert and pair it with the wrong record.
        if (!insert.exec() || insert.numRowsAffected() != 1) {
            QLOG(Log::Error | Log::Data) << "WeightTableModel::moveRecordsToSession - record not added" << oldId
                                         << insert.lastError().text();
            dropMap();
            return false;
        }
        // Moving records 11 and 12 may add 40 and 41: the id table then holds 40 for 11 and 41 for
        // 12, and newIds maps 11 to 40 and 12 to 41.
        const qint64 newId = insert.lastInsertId().toLongLong();
        mapped.bindValue(0, oldId);
        mapped.bindValue(1, newId);
        if (!mapped.exec()) {
            QLOG(Log::Error | Log::Data) << "WeightTableModel::moveRecordsToSession - id not kept" << oldId
                                         << mapped.lastError().text();
            dropMap();
            return false;
        }
        newIds.insert(oldId, newId);
    }
    for (const qint64 oldId : weightIds)
        m_publisher->raiseRowInserted(newIds.value(oldId));

    // Each new record takes its old record's columns in an update of its
    // own, one prepared statement reused; the update triggers fire for each
    // as they would for a single record. One update of the whole group
    // changed more pages than SQLite keeps its undo copies of in memory, and
    // the slice's later statements then wrote theirs to a temporary file.
    const QStringList closed = m_fieldAttributeTable->getAllClosedFields(tableName());
    // The columns are read from the database itself, so one added to the table is copied without a
    // change here. Ids, session and animal are left out because the insert has set them, and the
    // notes because they get the added text below. A closed column keeps what the insert gave it;
    // every other one takes the old record's value.
    const QSqlRecord record = db.record(Database::kWeightTableName);
    QStringList copied;
    for (int i = 0; i < record.count(); ++i) {
        const QString column = record.fieldName(i);
        if (column == kWeightIdColumnName || column == kSessionIdColumnName || column == kAnimalIdColumnName
            || column == kAnimalNotesColumnName || closed.contains(column))
            continue;
        copied << column;
    }
    const bool notesOpen = !closed.contains(kAnimalNotesColumnName);
    // Targets and sources pair by position in the update, so each change to one list needs the
    // same change to the other. The notes come last in both, which puts the placeholder of the
    // note ahead of the two id placeholders.
    QStringList targets = copied;
    QStringList sources;
    for (const QString& column : qAsConst(copied))
        sources << QStringLiteral("o.%1").arg(SqlUtils::quotedIdentifier(column));
    targets << kAnimalNotesColumnName;
    // Notes of "lame" with a note of "; moved" become "lame; moved". COALESCE is needed because
    // joining text to NULL gives NULL in SQL, which would lose the note for a record without
    // notes. When the notes are closed, the new record gets the note alone.
    sources << (notesOpen ? QStringLiteral("COALESCE(o.%1, '') || ?").arg(kAnimalNotesColumnName)
                          : QStringLiteral("?"));
    QStringList quotedTargets;
    for (const QString& column : qAsConst(targets))
        quotedTargets << SqlUtils::quotedIdentifier(column);
    QSqlQuery copy(db);
    if (!copy.prepare(QStringLiteral("UPDATE %1 SET (%2) = (SELECT %3 FROM %1 AS o WHERE o.%4 = ?) WHERE %4 = ?")
                          .arg(Database::kWeightTableName, quotedTargets.join(QStringLiteral(", ")),
                               sources.join(QStringLiteral(", ")), kWeightIdColumnName))) {
        QLOG(Log::Error | Log::Data) << "WeightTableModel::moveRecordsToSession - not prepared"
                                     << copy.lastError().text();
        dropMap();
        return false;
    }
    for (const qint64 oldId : weightIds)
        m_publisher->raiseRowAboutToUpdate(newIds.value(oldId), targets);
    for (const qint64 oldId : weightIds) {
        copy.bindValue(0, note);
        copy.bindValue(1, oldId);
        copy.bindValue(2, newIds.value(oldId));
        if (!copy.exec()) {
            QLOG(Log::Error | Log::Data) << "WeightTableModel::moveRecordsToSession - columns not copied" << oldId
                                         << copy.lastError().text();
            dropMap();
            return false;
        }
    }
    // Layout widths follow every distinct value each copied column brings.
    for (const QString& column : qAsConst(targets)) {
        const FieldPtr field = m_fieldManager->getField(column, true);
        if (!field || (field->type() != FieldType::General && field->type() != FieldType::Relational))
            continue;
        const QList<QVariant> values = SqlUtils::execSqlSingleColQuery(
            QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 IN (SELECT newid FROM %4) AND %1 IS NOT NULL")
                .arg(SqlUtils::quotedIdentifier(column), Database::kWeightTableName, kWeightIdColumnName, map));
        for (const QVariant& value : values)
            adjustLayouts(sessionId, column, value);
    }
    for (const qint64 oldId : weightIds)
        m_publisher->raiseRowUpdated(newIds.value(oldId), targets);

    // The callback runs while the old records, the new ones and the id table all exist, so it can
    // still read from both sides. When it returns false, no old record has been deleted.
    if (!beforeDelete(newIds)) {
        dropMap();
        return false;
    }
    dropMap();
    // One prepared statement reused: the listeners read each record's
    // session before it goes and act once it has gone, as for one record.
    QSqlQuery remove(db);
    if (!remove.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                            .arg(Database::kWeightTableName, kWeightIdColumnName))) {
        QLOG(Log::Error | Log::Data) << "WeightTableModel::moveRecordsToSession - not prepared"
                                     << remove.lastError().text();
        return false;
    }
    for (const qint64 oldId : weightIds) {
        m_publisher->raiseRowAboutToDelete(oldId);
        remove.bindValue(0, oldId);
        if (!remove.exec()) {
            QLOG(Log::Error | Log::Data) << "WeightTableModel::moveRecordsToSession - old record not deleted" << oldId
                                         << remove.lastError().text();
            return false;
        }
        m_publisher->raiseRowDeleted(oldId);
    }
    for (const qint64 oldId : weightIds) {
        // By now the new record holds the copied weights, so noting it covers the state after the
        // move. finish() then works out the gains of the animals from both notes.
        gains.noteRecord(newIds.value(oldId));
        // The records' audit: a moved weighing is the old record's, under a
        // new id.
        QLOG(Log::System | Log::Data).noquote()
            << QStringLiteral("WeightTableModel::moveRecordsToSession - record %1 moved to record %2")
                   .arg(oldId)
                   .arg(newIds.value(oldId));
    }
    return gains.finish();
}

// Goes on after a failure, so one bad id does not keep the others from being removed, but the
// result is then false. finish() stands before the flag in the return so that it runs in either
// case. The caller supplies the transaction.
bool WeightTableModel::deleteEach(const QList<QVariant>& weightIds)
{
    WeightRecordWriter writer;
    bool all = true;
    for (const QVariant& value : weightIds) {
        bool isId = false;
        const qint64 weightId = value.toLongLong(&isId);
        if (!value.isValid() || !isId) {
            QLOG(Log::Error | Log::Data) << "WeightTableModel - not a weight id:" << value;
            all = false;
            continue;
        }
        if (!writer.remove(weightId))
            all = false;
    }
    // The gains of the animals' records in other sessions.
    return writer.finish() && all;
}

// Opens no transaction itself, unlike the deletion for a session: the caller's makes the deletions
// and the gains one change.
bool WeightTableModel::deleteWeightRecordForAnimal(qint64 animalId)
{
    // A failed look-up is no proof that the animal has no records.
    bool ok = false;
    const QList<QVariant> weightIds = colValuesFor(kAnimalIdColumnName, animalId, kWeightIdColumnName, true, &ok);
    return ok && deleteEach(weightIds);
}

bool WeightTableModel::deleteWeightRecordForSession(qint64 sessionId)
{
    bool ok = false;
    const QList<QVariant> weightIds = colValuesFor(kSessionIdColumnName, sessionId, kWeightIdColumnName, true, &ok);
    if (!ok)
        return false;
    // A session without records counts as deleted, and no transaction is opened for it.
    if (weightIds.isEmpty())
        return true;
    // Set only after the early returns and reset whether the deletion succeeds or fails, so the
    // mark cannot outlast this call.
    m_sessionIdBeingDeleted = sessionId;
    SqlTransaction transaction;
    ok = !transaction.beginFailed();
    if (!ok) {
        QLOG(Log::Error | Log::Data) << "WeightTableModel::deleteWeightRecordForSession - no transaction,"
                                     << "nothing deleted" << sessionId;
    }
    if (ok)
        ok = deleteEach(weightIds);
    if (ok)
        ok = transaction.commit();
    else
        transaction.rollback();
    m_sessionIdBeingDeleted = -1;
    return ok;
}

// --- Reading ----------------------------------------------------------------

QVariant WeightTableModel::getWeightData(qint64 weightId, const QString& column) const
{
    return m_table->getOneField(weightId, column);
}

// Returns -1 when there is no usable id. The null test is needed besides the conversion: a NULL of
// an integer type converts to 0 without an error, and a record without an animal would then seem
// to belong to animal 0.
qint64 WeightTableModel::idColumnValue(qint64 weightId, const QString& column) const
{
    const QVariant value = m_table->getOneField(weightId, column);
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return value.isNull() || !ok ? -1 : id;
}

qint64 WeightTableModel::sessionIdInWeightTable(qint64 weightId) const
{
    return idColumnValue(weightId, kSessionIdColumnName);
}

qint64 WeightTableModel::animalIdInWeightTable(qint64 weightId) const
{
    return idColumnValue(weightId, kAnimalIdColumnName);
}

// Reads all fields and then takes the closed ones out, so the caller never receives the value of a
// closed field.
AVMap WeightTableModel::getAllDataOfAvailableColumns(qint64 weightId)
{
    AVMap data = m_table->getFields(weightId);
    const QStringList closed = m_fieldAttributeTable->getAllClosedFields(tableName());
    for (const QString& column : closed)
        data.remove(column);
    return data;
}

// Columns that are unknown, closed or asked for twice are dropped without an error, so the result
// can hold fewer columns than requested. If none remain, the map is empty and nothing is read.
AVMap WeightTableModel::getDataOfAvailableColumns(qint64 weightId, const QList<QString>& columns)
{
    const QList<QString> stored = m_table->dbColumnNameWholeList();
    const QStringList closed = m_fieldAttributeTable->getAllClosedFields(tableName());
    QList<QString> wanted;
    for (const QString& column : columns) {
        if (stored.contains(column) && !closed.contains(column) && !wanted.contains(column))
            wanted << column;
    }
    return wanted.isEmpty() ? AVMap() : m_table->getFields(weightId, wanted);
}

bool WeightTableModel::isGroupCountField(const QString& column)
{
    return column == kGroupCountColumnName;
}

int WeightTableModel::getRowCount() const
{
    bool ok = false;
    const QString statement = QStringLiteral("SELECT COUNT(*) FROM %1").arg(Database::kWeightTableName);
    const int count = SqlUtils::execSqlScalarIntegerQuery(statement, &ok);
    // -1 marks a failed count and keeps it apart from an empty table, which gives 0.
    return ok ? count : -1;
}

QList<QVariant> WeightTableModel::colValuesForThisAnimal(qint64 animalId, const QString& column, bool ascending) const
{
    return colValuesFor(kAnimalIdColumnName, animalId, column, ascending);
}

QList<QVariant> WeightTableModel::colValuesForThisSession(qint64 sessionId, const QString& column,
                                                          bool ascending) const
{
    return colValuesFor(kSessionIdColumnName, sessionId, column, ascending);
}

// The values come in the order of the record ids, not of the values themselves; ascending only
// turns that order round. ok tells an empty result from a failed one: it is false from the start
// and stays so for an unknown column. The key column goes into the statement unchecked, so it has
// to be one of the table's own names; the id is passed as a parameter.
QList<QVariant> WeightTableModel::colValuesFor(const QString& keyColumn, qint64 id, const QString& column,
                                               bool ascending, bool* ok) const
{
    if (ok)
        *ok = false;
    if (!isValidColumnName(column))
        return {};
    const QString expression = selectExpression(column);
    QString order = QStringLiteral("ORDER BY %1").arg(kWeightIdColumnName);
    if (!ascending)
        order += QStringLiteral(" DESC");
    const QString statement =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? %4").arg(expression, tableName(), keyColumn, order);
    return SqlUtils::execSqlSingleColQuery(SqlUtils::parameterizedQuery(statement, id), ok);
}

bool WeightTableModel::writeMovingRecords(const QList<qint64>& weightIds, const std::function<bool()>& write)
{
    // The statistics triggers follow weights and group counts only, not a
    // record's change of session: both sides are recomputed here, in the
    // same transaction as the move, so that a failure leaves all as it was.
    QList<qint64> sessions;
    // Keeps each session once and leaves out -1, a record without a session. For a record moved
    // from session 3 to session 5, the pass before the write notes 3 and the pass after it notes
    // 5, so both get new totals.
    auto note = [&sessions](qint64 sessionId) {
        if (sessionId >= 0 && !sessions.contains(sessionId))
            sessions << sessionId;
    };
    for (qint64 weightId : weightIds)
        note(sessionIdInWeightTable(weightId));
    SqlTransaction transaction;
    if (transaction.beginFailed()) {
        QLOG(Log::Error | Log::Data) << "WeightTableModel::writeMovingRecords - no transaction, nothing moved";
        return false;
    }
    bool ok = write();
    if (ok) {
        for (qint64 weightId : weightIds)
            note(sessionIdInWeightTable(weightId));
    }
    // Without a session table there are no totals to renew, and the move is committed as it
    // stands. Otherwise the first session that fails ends the loop and rolls the move back too.
    SessionTableModel* sessionTable = SessionTableModel::_instance;
    for (int i = 0; ok && sessionTable && i < sessions.size(); ++i) {
        ok = sessionTable->resetSessionStatistcsColumns(sessions.at(i));
        if (!ok) {
            QLOG(Log::Error | Log::Data) << "WeightTableModel::writeMovingRecords - session totals not renewed,"
                                         << "nothing moved" << sessions.at(i);
        }
    }
    if (ok)
        return transaction.commit();
    transaction.rollback();
    return false;
}

void WeightTableModel::adjustLayouts(qint64 sessionId, const QString& column, const QVariant& value)
{
    const FieldPtr field = m_fieldManager->getField(column, true);
    if (field)
        m_fieldManager->layouts()->adjustAllLayouts(sessionId, field, value);
}

// Dates are stored as seconds since 1970 and read back as a local day. Without 'localtime' a local
// midnight could show the wrong day: at UTC+2, midnight of 2 March is 22:00 on 1 March in UTC.
// Columns of other types are selected as they are.
QString WeightTableModel::selectExpression(const QString& column, const QString& qualified) const
{
    const FieldPtr field = m_fieldManager->getField(column, true);
    if (field && field->type() == FieldType::Date)
        return QStringLiteral("date(%1,'unixepoch', 'localtime')").arg(qualified);
    return qualified;
}
