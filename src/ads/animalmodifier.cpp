#include "ads/animalmodifier.h"

#include "ads/adsdocument.h"
#include "ads/animalwrites.h"
#include "ads/domdocprocessor.h"
#include "ads/fieldvalidator.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetable.h"
#include "database/ifieldattributetable.h"
#include "database/recorddate.h"
#include "database/sessionrecordversions.h"
#include "database/sessiontablemodel.h"
#include "database/sqlitehandle.h"
#include "database/sqlrefusal.h"
#include "database/sqlslicedwork.h"
#include "database/sqltransaction.h"
#include "database/sqlutils.h"
#include "database/weightrecordwriter.h"
#include "database/weighttablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "features/ifeaturesmodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "startup/quorvelapp.h"
#include "weighscale/scalerange.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>

#include <limits>

#include <sqlite3.h>

namespace {

using AnimalModifierResult = DomDocProcessor::Result;

constexpr quint32 kAnimalModifierWarning = Log::Warning | Log::Data;
constexpr quint32 kAnimalModifierError = Log::Error | Log::Data;

// The rows the last statement on the default connection changed itself (its
// triggers' changes aside); -1 when the connection cannot be reached.
int animalModifierRowsChanged()
{
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    return handle ? sqlite3_changes(handle) : -1;
}

// Every row changed on the default connection since it opened, by any
// statement or trigger; -1 when the connection cannot be reached.
qint64 animalModifierAllRowsChanged()
{
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    return handle ? sqlite3_total_changes(handle) : -1;
}

const QString& animalModifierDeleteStatement()
{
    static const QString statement = QStringLiteral("DELETE FROM %1 WHERE %2 = ?;");
    return statement;
}

bool animalModifierRun(const QString& statement, qint64 id, const char* caller)
{
    if (SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, id)))
        return true;
    QLOG(kAnimalModifierError) << caller << "- statement failed:" << statement << id;
    return false;
}

// The values of a weight record's row in column order, without its
// "modified" mark; empty when it cannot be read.
QList<QVariant> animalModifierWeightRow(qint64 weightId)
{
    QSqlQuery query = SqlUtils::parameterizedQuery(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?;")
                                                       .arg(Database::kWeightTableName,
                                                            WeightTableModel::kWeightIdColumnName),
                                                   weightId);
    QList<QVariant> values;
    if (!query.exec() || !query.next())
        return values;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        if (record.fieldName(i) != WeightTableModel::kModifiedCountColumnName)
            values << record.value(i);
    }
    return values;
}

// Equal as stored: a NULL is not an empty text, nor 5 the text "5".
bool animalModifierSameRow(const QList<QVariant>& before, const QList<QVariant>& after)
{
    if (before.isEmpty() || before.size() != after.size())
        return false;
    for (int i = 0; i < before.size(); ++i) {
        const QVariant& a = before.at(i);
        const QVariant& b = after.at(i);
        if (a.isNull() != b.isNull() || (!a.isNull() && (a.userType() != b.userType() || a != b)))
            return false;
    }
    return true;
}

bool animalModifierExec(const QString& statement, const char* caller)
{
    QSqlQuery query(QSqlDatabase::database());
    if (query.exec(statement))
        return true;
    QLOG(Log::Error | Log::Sql) << caller << "-" << statement << "failed:" << query.lastError().text();
    return false;
}

// An id of a record map: a number, or (for a text) decimal integer text.
bool animalModifierId(const QVariant& value, qint64* id)
{
    bool ok = false;
    *id = value.type() == QVariant::String ? value.toString().toLongLong(&ok, 10) : value.toLongLong(&ok);
    return ok;
}

} // namespace

AnimalModifier::AnimalModifier(IFieldManager* fieldManager, IRegionalSettingsModel* regionalSettings, QObject* parent)
    : QObject(parent)
    , m_fieldManager(fieldManager)
    , m_regionalSettings(regionalSettings)
    , m_writer(std::make_unique<WeightRecordWriter>(WeightRecordWriter::Route::Document))
{
    QV_ASSERT(m_fieldManager);
}

AnimalModifier::~AnimalModifier()
{
    QLOG(Log::Debug | Log::Data) << QStringLiteral("cache size:%1, hit:%2, miss:%3")
                                        .arg(m_statements.size())
                                        .arg(m_cacheHits)
                                        .arg(m_cacheMisses);
    qDeleteAll(m_statements);
}

// --- Statements -------------------------------------------------------------

const QStringList& AnimalModifier::tableColumns(const QString& table)
{
    auto it = m_tableColumns.find(table);
    if (it == m_tableColumns.end())
        it = m_tableColumns.insert(table, DatabaseTable::columnNameListFromDB(table));
    return it.value();
}

QStringList AnimalModifier::valueColumns(const char* caller, const QString& table, const AVMap& values)
{
    const QStringList& known = tableColumns(table);
    QStringList columns;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (known.contains(it.key()))
            columns << it.key();
        else
            QLOG(kAnimalModifierWarning) << caller << "skips a value that is no column of" << table << ":" << it.key();
    }
    return columns;
}

QSqlQuery* AnimalModifier::cachedStatement(const QString& text)
{
    const auto it = m_statements.constFind(text);
    if (it != m_statements.cend()) {
        ++m_cacheHits;
        return it.value();
    }
    auto* query = new QSqlQuery(QSqlDatabase::database());
    if (!query->prepare(text)) {
        QLOG(Log::Error | Log::Sql) << "AnimalModifier::cachedStatement cannot prepare" << text
                                    << query->lastError().text();
        delete query;
        return nullptr;
    }
    m_statements.insert(text, query);
    ++m_cacheMisses;
    return query;
}

QVariant AnimalModifier::_cleanUpBlankValue(const QVariant& value)
{
    return value.toString().isEmpty() ? QVariant() : value;
}

bool AnimalModifier::bindValue(QSqlQuery* query, const QString& placeholder, const QString& column,
                               const QVariant& value, bool clean)
{
    QVariant bound;
    if (!storedValue(column, value, clean, &bound))
        return false;
    query->bindValue(placeholder, bound);
    return true;
}

bool AnimalModifier::storedValue(const QString& column, const QVariant& value, bool clean, QVariant* stored)
{
    QVariant& bound = *stored;
    bound = clean ? _cleanUpBlankValue(value) : value;
    if (bound.isValid() && isDateColumn(column) && !bound.toString().isEmpty()) {
        // Record dates are stored as the Unix time of their local midnight;
        // a text that reads as no date makes the record invalid.
        const QDateTime date = InterOpUtils::getDateFromAnyFormats(bound.toString(), m_regionalSettings);
        if (!date.isValid()) {
            QLOG(kAnimalModifierWarning) << "AnimalModifier::bindValue not a date in" << column << ":"
                                         << bound.toString();
            m_valueRefused = true;
            return false;
        }
        bound = recorddate::localMidnight(date.date());
    }
    return true;
}

int AnimalModifier::storedWeightValues(const char* caller, const AVMap& values, AVMap* stored)
{
    m_valueRefused = false;
    for (const QString& column : valueColumns(caller, Database::kWeightTableName, values)) {
        QVariant value;
        if (!storedValue(column, values.value(column), true, &value))
            return AnimalModifierResult::kInvalid;
        stored->insert(column, value);
    }
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::writerFailure(int failureCode)
{
    if (m_writer->refusedForTrade()) {
        m_refusal = m_writer->refusal();
        return AnimalModifierResult::kTradeWeight;
    }
    return failureCode;
}

int AnimalModifier::insertWeightRow(const AVMap& values, int failureCode)
{
    AVMap stored;
    const int code = storedWeightValues("AnimalModifier::insertWeightRow", values, &stored);
    if (code != AnimalModifierResult::kSuccess)
        return code;
    if (stored.isEmpty())
        return failureCode;
    return m_writer->insert(stored) > 0 ? int(AnimalModifierResult::kSuccess) : writerFailure(failureCode);
}

int AnimalModifier::updateWeightRow(qint64 weightId, const AVMap& values, bool replace)
{
    AVMap stored;
    const int code = storedWeightValues("AnimalModifier::updateWeightRow", values, &stored);
    if (code != AnimalModifierResult::kSuccess)
        return code;
    const bool written = replace ? m_writer->replace(weightId, stored) : m_writer->update(weightId, stored);
    return written ? int(AnimalModifierResult::kSuccess) : writerFailure(AnimalModifierResult::kUpdateFailed);
}

int AnimalModifier::finishWeightRows(int failureCode)
{
    return m_writer->finish() ? int(AnimalModifierResult::kSuccess) : failureCode;
}

bool AnimalModifier::changedAfterDocument(qint64 weightId) const
{
    // With If-Match the session's tag already tells whether anything changed.
    if (!m_expectedTags.isEmpty())
        return false;
    if (m_documentUnplaced)
        return true;
    if (m_documentWriteStamp < 0)
        return false;
    if (m_recordStampsRead)
        return m_recordStamps.value(weightId, 0) > m_documentWriteStamp;
    return SessionRecordVersions::recordStamp(weightId) > m_documentWriteStamp;
}

int AnimalModifier::refuseChangedAfterDocument(qint64 weightId)
{
    QString animal;
    const qint64 animalId = _animalIdOfWeightRecord(weightId);
    if (animalId > 0 && AnimalTableModel::m_instance) {
        animal = AnimalTableModel::m_instance->getOneField(animalId, AnimalTableModel::kEIDColumnName).toString();
        if (animal.isEmpty())
            animal = AnimalTableModel::m_instance->getOneField(animalId, AnimalTableModel::kVIDColumnName).toString();
    }
    // A document whose read cannot be placed may be older than any change.
    const QString when = m_documentUnplaced ? QStringLiteral("differs from the document, whose read the unit cannot "
                                                             "place")
                                            : QStringLiteral("was changed on the unit after the document was read");
    m_refusal = animal.isEmpty()
        ? QStringLiteral("Record %1 %2: read the session again").arg(weightId).arg(when)
        : QStringLiteral("Record %1 (animal %2) %3: read the session again").arg(weightId).arg(animal, when);
    QLOG(kAnimalModifierWarning) << "AnimalModifier::refuseChangedAfterDocument -" << m_refusal;
    return AnimalModifierResult::kChangedAfterRead;
}

QString AnimalModifier::buildInsertQuery(const QString& table, const AVMap& values)
{
    m_valueRefused = false;
    if (table.isEmpty() || values.isEmpty())
        return QString();
    const QStringList columns = valueColumns("AnimalModifier::buildInsertQuery", table, values);
    if (columns.isEmpty())
        return QString();
    QStringList placeholders;
    for (const QString& column : columns)
        placeholders << QStringLiteral(":%1").arg(column);
    const QString text = QStringLiteral("INSERT INTO ") + table + QStringLiteral("(") + columns.join(QLatin1Char(','))
        + QStringLiteral(")") + QStringLiteral(" values (") + placeholders.join(QLatin1Char(',')) + QStringLiteral(");");
    QSqlQuery* query = cachedStatement(text);
    if (!query)
        return text;
    for (const QString& column : columns) {
        if (!bindValue(query, QStringLiteral(":%1").arg(column), column, values.value(column), true))
            return QString();
    }
    return text;
}

QString AnimalModifier::buildUpdateQuery(const QString& table, const AVMap& values, const AVMap& conditions,
                                         bool allConditions)
{
    m_valueRefused = false;
    if (table.isEmpty() || values.isEmpty() || conditions.isEmpty())
        return QString();
    const QStringList& known = tableColumns(table);
    for (auto it = conditions.cbegin(); it != conditions.cend(); ++it) {
        // A condition left out would widen the statement to other rows.
        if (!known.contains(it.key())) {
            QLOG(kAnimalModifierError) << "AnimalModifier::buildUpdateQuery refused a condition on" << table << ":"
                                       << it.key();
            return QString();
        }
    }
    const QStringList columns = valueColumns("AnimalModifier::buildUpdateQuery", table, values);
    if (columns.isEmpty())
        return QString();
    QStringList assignments;
    for (const QString& column : columns)
        assignments << QStringLiteral("%1=:%2").arg(column, column);
    QStringList tests;
    for (const QString& column : conditions.keys())
        tests << QStringLiteral("%1=:cond_%2").arg(column, column);
    const QString text = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ")
        + assignments.join(QLatin1Char(',')) + QStringLiteral(" WHERE ")
        + tests.join(allConditions ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) + QStringLiteral(";");
    QSqlQuery* query = cachedStatement(text);
    if (!query)
        return text;
    for (const QString& column : columns) {
        if (!bindValue(query, QStringLiteral(":%1").arg(column), column, values.value(column), true))
            return QString();
    }
    for (auto it = conditions.cbegin(); it != conditions.cend(); ++it) {
        if (!bindValue(query, QStringLiteral(":cond_%1").arg(it.key()), it.key(), it.value(), false))
            return QString();
    }
    return text;
}

QString AnimalModifier::buildDeleteQuery(const QString& table, const AVMap& conditions, bool allConditions)
{
    m_valueRefused = false;
    if (table.isEmpty() || conditions.isEmpty())
        return QString();
    const QStringList& known = tableColumns(table);
    QStringList tests;
    for (auto it = conditions.cbegin(); it != conditions.cend(); ++it) {
        if (!known.contains(it.key())) {
            QLOG(kAnimalModifierError) << "AnimalModifier::buildDeleteQuery refused a condition on" << table << ":"
                                       << it.key();
            return QString();
        }
        tests << QStringLiteral("%1=:cond_%2").arg(it.key(), it.key());
    }
    const QString text = QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ")
        + tests.join(allConditions ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) + QStringLiteral(";");
    QSqlQuery* query = cachedStatement(text);
    if (!query)
        return text;
    for (auto it = conditions.cbegin(); it != conditions.cend(); ++it) {
        if (!bindValue(query, QStringLiteral(":cond_%1").arg(it.key()), it.key(), it.value(), false))
            return QString();
    }
    return text;
}

bool AnimalModifier::execPreparedQuery(const QString& statement)
{
    const auto it = m_statements.constFind(statement);
    if (statement.isEmpty() || it == m_statements.cend()) {
        QLOG(kAnimalModifierWarning) << "AnimalModifier::execPreparedQuery Missing SQL signature:"
                                     << QStringLiteral("\"%1\"").arg(statement);
        return false;
    }
    QSqlQuery* query = it.value();
    const bool done = query->exec();
    if (!done) {
        QLOG(Log::Error | Log::Sql) << "AnimalModifier::execPreparedQuery failed:" << statement
                                    << query->lastError().text();
        // Kept for the reply: SQLite's own "full" result (no room left on the
        // disk, or the file at its size limit) is told as the storage being
        // full, as the NAND's reading is.
        SqlRefusal::note(query->lastError());
    }
    // Resets the statement, keeping it prepared, so that it holds no lock.
    query->finish();
    return done;
}

int AnimalModifier::runBuilt(const QString& statement, int failureCode)
{
    if (statement.isEmpty() && m_valueRefused)
        return AnimalModifierResult::kInvalid;
    return execPreparedQuery(statement) ? AnimalModifierResult::kSuccess : failureCode;
}

bool AnimalModifier::transactionUsable(const SqlTransaction& transaction, const char* caller)
{
    if (transaction.isActive())
        return true;
    // Without a transaction of its own a document could be applied in part.
    QLOG(kAnimalModifierError) << caller
                               << (transaction.isNested() ? "- another transaction is open" : "- cannot begin a transaction");
    return false;
}

void AnimalModifier::forgetAfterRollback(const QList<qint64>& sessionIds)
{
    // The layouts written for sessions that no longer exist, and catalogue
    // values written with them, are read again from the database.
    auto* layouts = dynamic_cast<FieldLayoutSetupModel*>(m_fieldManager->layouts());
    for (qint64 id : sessionIds) {
        if (layouts)
            layouts->forgetSessionLayouts(id);
    }
    if (Singleton<QuorvelApp>::exists()) {
        if (IFieldAttributeTable* catalogue = Singleton<QuorvelApp>::instance().fieldAttributeTable())
            catalogue->clearCache();
    }
}

AVMap AnimalModifier::idLookupMap() const
{
    AVMap lookup = m_fieldManager->getIdFieldsMap(true);
    lookup.insert(AnimalTableModel::kAnimalIdColumnName, AnimalTableModel::kAnimalIdColumnName);
    return lookup;
}

// --- Capacity and imports ---------------------------------------------------

int AnimalModifier::insertionConditions(int newSessions, int newAnimals, int newWeightRecords)
{
    IFeaturesModel* features =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().featureModel() : nullptr;
    if (!features) {
        QLOG(kAnimalModifierError) << "AnimalModifier::insertionConditions no capability set";
        return AnimalModifierResult::kCapacityExceeded;
    }
    const int sessions = SessionTableModel::_instance ? SessionTableModel::_instance->getRowCount() : -1;
    const int animals = AnimalTableModel::m_instance ? AnimalTableModel::m_instance->getRowCount() : -1;
    const int weights = WeightTableModel::_instance ? WeightTableModel::_instance->getRowCount() : -1;
    const qint64 fileSize = Database::getDatabaseFileSize();
    // A count that cannot be read must not let a document past the limits;
    // the database failed, not the limits (SqlRefusal has the reason).
    if (sessions < 0 || animals < 0 || weights < 0 || fileSize < 0) {
        QLOG(kAnimalModifierError) << "AnimalModifier::insertionConditions cannot read the counts" << sessions
                                   << animals << weights << fileSize;
        return AnimalModifierResult::kCreateFailed;
    }
    const bool within = qint64(sessions) + newSessions <= features->getMaxSessions()
        && qint64(animals) + newAnimals <= features->getMaxAnimalRecords()
        && qint64(weights) + newWeightRecords <= features->getMaxWeightRecords()
        && fileSize <= kAnimalModifierMaxDatabaseBytes;
    return within ? AnimalModifierResult::kSuccess : AnimalModifierResult::kCapacityExceeded;
}

bool AnimalModifier::isSlicedAnimalsDocument(const QDomDocument& document) const
{
    return m_slicedAbove >= 0 && AnimalSlicedWrites::animalCount(document) > m_slicedAbove;
}

int AnimalModifier::insertAnimal(const AVMap& record, qint64* animalId)
{
    const int code =
        runBuilt(buildInsertQuery(Database::kAnimalTableName, record), AnimalModifierResult::kCreateFailed);
    if (code != AnimalModifierResult::kSuccess)
        return code;
    bool ok = false;
    const qint64 rowId = SqlUtils::execSqlScalarInteger64Query(QStringLiteral("SELECT last_insert_rowid()"), &ok);
    if (!ok || rowId == -1)
        return AnimalModifierResult::kCreateFailed;
    qint64 postedId = -1;
    const auto posted = record.constFind(AnimalTableModel::kAnimalIdColumnName);
    *animalId = posted != record.cend() && animalModifierId(posted.value(), &postedId) ? postedId : rowId;
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::readAnimalsDocument(const QDomDocument& document, AnimalsDomDocProcessor* processor,
                                        AnimalSlicedWrites& slices, bool sliced, QList<AVMap>& records)
{
    m_recordsWritten = 0;
    m_recordsToWrite = 0;
    // The processor keeps the step for the animals it reads; the slices
    // outlive it in the caller.
    const std::function<void()> step = sliced ? std::function<void()>([&slices] { slices.step(); })
                                              : std::function<void()>();
    processor->setAfterEachAnimal(step);
    const int result = _processXML(document, processor, step);
    records = processor->rowList;
    m_refusedName = processor->refusedName();
    return result;
}

int AnimalModifier::importAnimalsFromXML(const QDomDocument& document, QList<AVMap>& records)
{
    static const char* const kCaller = "AnimalModifier::importAnimalsFromXML";
    const bool sliced = isSlicedAnimalsDocument(document);
    std::unique_ptr<SlicedWriteMark> mark = sliced ? std::make_unique<SlicedWriteMark>() : nullptr;
    AnimalSlicedWrites slices(kCaller);
    AnimalsDomDocProcessor processor(m_fieldManager);
    const int result = readAnimalsDocument(document, &processor, slices, sliced, records);
    if (result != AnimalModifierResult::kSuccess)
        return result;
    const int room = insertionConditions(0, records.size(), 0);
    if (room != AnimalModifierResult::kSuccess)
        return room;

    if (sliced) {
        // Everything that can refuse the document is asked before the first
        // slice: a refused document writes nothing.
        for (const AVMap& record : qAsConst(records)) {
            if (buildInsertQuery(Database::kAnimalTableName, record).isEmpty())
                return m_valueRefused ? int(AnimalModifierResult::kInvalid) : int(AnimalModifierResult::kCreateFailed);
            slices.step();
        }
        m_recordsToWrite = records.size();
        emit animalsAboutToInsert();
        // An animal the unit created between slices with an ID of the
        // document (a tag read) refuses the rest of it.
        AnimalsDomDocDeleteProcessor stored(m_fieldManager);
        QList<qint64> inserted;
        int clash = -1;
        const int code = slices.run(
            records.size(),
            [&](int i) {
                if (stored.getRowId(records.at(i)) != -1) {
                    clash = i;
                    return int(AnimalModifierResult::kRecordExists);
                }
                qint64 id = -1;
                const int written = insertAnimal(records.at(i), &id);
                inserted << id;
                return written;
            },
            AnimalModifierResult::kCreateFailed,
            [&] {
                m_insertedAnimalIds += inserted;
                inserted.clear();
            });
        m_recordsWritten = slices.written();
        if (code == AnimalModifierResult::kSuccess) {
            emit animalsInserted();
            return code;
        }
        if (clash >= 0) {
            QLOG(kAnimalModifierWarning) << kCaller << "- an animal of the document was created meanwhile:"
                                         << records.at(clash);
            records = records.mid(0, clash + 1);
        }
        forgetAfterRollback({});
        if (m_recordsWritten > 0)
            emit animalsInserted();
        return code;
    }

    emit animalsAboutToInsert();
    SqlTransaction transaction;
    if (!transactionUsable(transaction, kCaller))
        return AnimalModifierResult::kCreateFailed;
    int code = AnimalModifierResult::kSuccess;
    QList<qint64> inserted;
    for (const AVMap& record : qAsConst(records)) {
        qint64 id = -1;
        code = insertAnimal(record, &id);
        if (code != AnimalModifierResult::kSuccess)
            break;
        inserted << id;
    }
    if (code != AnimalModifierResult::kSuccess) {
        transaction.rollback();
        forgetAfterRollback({});
        return code;
    }
    if (!transaction.commit()) {
        forgetAfterRollback({});
        return AnimalModifierResult::kCreateFailed;
    }
    m_insertedAnimalIds += inserted;
    emit animalsInserted();
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::readSessionsDocument(const QDomDocument& document, SessionsDomDocProcessor* processor,
                                         QList<AVMap>& records, QElapsedTimer* steps)
{
    if (steps) {
        turnLoopInSteps(steps, true);
        processor->setAfterEachRecord([steps]() { turnLoopInSteps(steps, false); });
    }
    const int result = _processXML(document, processor);
    records = processor->rowList;
    m_refusedName = processor->refusedName();
    if (result != AnimalModifierResult::kSuccess)
        return result;
    QV_ASSERT(processor->weightList.size() == records.size());
    for (const QList<AVMap>& weights : qAsConst(processor->weightList)) {
        for (const AVMap& weight : weights) {
            if (!FieldValidator::validate(weight))
                return AnimalModifierResult::kInvalid;
            // A weight the scale cannot weigh is refused as the unit's own
            // edit refuses it.
            bool isNumber = false;
            const QString given = weight.value(WeightTableModel::kWeightColumnName).toString().trimmed();
            const double kg = given.toDouble(&isNumber);
            if (isNumber && !ScaleRange::contains(kg)) {
                m_refusedName = WeightTableModel::kWeightColumnName;
                m_refusal = QStringLiteral("%1 is outside the scale's range, 0 to %2")
                                .arg(given)
                                .arg(ScaleRange::capacity());
                QLOG(kAnimalModifierWarning) << "AnimalModifier::readSessionsDocument - refused:" << m_refusal;
                return AnimalModifierResult::kInvalid;
            }
            if (steps)
                turnLoopInSteps(steps, false);
        }
    }
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::importSessionsFromXML(const QDomDocument& document, QList<AVMap>& records)
{
    m_recordsWritten = 0;
    m_recordsToWrite = 0;
    // A large document is marked as being written from here on: the loop
    // turns between the steps of reading and checking it too.
    m_importSliced = m_slicedAbove >= 0 && sessionRecordCount(document) > m_slicedAbove;
    std::unique_ptr<SlicedWriteMark> mark;
    QElapsedTimer stepClock;
    if (m_importSliced) {
        mark = std::make_unique<SlicedWriteMark>();
        m_planSteps = &stepClock;
    }
    const auto planned = qScopeGuard([this] { m_planSteps = nullptr; });
    SessionsDomDocProcessor processor;
    int code = readSessionsDocument(document, &processor, records, m_planSteps);
    if (code != AnimalModifierResult::kSuccess)
        return code;
    int weightCount = 0;
    for (const QList<AVMap>& weights : qAsConst(processor.weightList))
        weightCount += weights.size();
    const int room = insertionConditions(records.size(), 0, weightCount);
    if (room != AnimalModifierResult::kSuccess)
        return room;
    code = checkImport(records, processor.weightList);
    if (code != AnimalModifierResult::kSuccess)
        return code;
    if (m_importSliced) {
        m_recordsToWrite = weightCount;
        code = importSessionsInSlices(records, processor.weightList);
        // Read whole, the tree is no more needed: freed at once when the
        // caller drops it, it held the loop for one long turn after the reply.
        releaseInSteps(document, m_planSteps);
        return code;
    }

    emit sessionsAboutToInsert();
    SqlTransaction transaction;
    if (!transactionUsable(transaction, "AnimalModifier::importSessionsFromXML"))
        return AnimalModifierResult::kCreateFailed;
    const int firstWritten = m_sessionIds.size();
    // Each session's statistics are computed once after its records instead.
    Database::dropDbTriggersOnWeightTable_weightField();
    for (int i = 0; i < records.size() && code == AnimalModifierResult::kSuccess; ++i)
        code = addSessionRecord(records.at(i), processor.weightList.value(i));
    if (!Database::createDbTriggersOnWeightTable_weightField() && code == AnimalModifierResult::kSuccess)
        code = AnimalModifierResult::kCreateFailed;
    if (code == AnimalModifierResult::kSuccess)
        code = finishWeightRows(AnimalModifierResult::kCreateFailed);
    const QList<qint64> written = m_sessionIds.mid(firstWritten);
    if (code == AnimalModifierResult::kSuccess && !transaction.commit())
        code = AnimalModifierResult::kCreateFailed;
    if (code != AnimalModifierResult::kSuccess) {
        transaction.rollback();
        m_sessionIds = m_sessionIds.mid(0, firstWritten);
        forgetAfterRollback(written);
        return code;
    }
    emit sessionsInserted();
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::checkImport(QList<AVMap>& records, const QList<QList<AVMap>>& weightList)
{
    QSet<qint64> sessionIds;
    QSet<qint64> weightIds;
    for (int i = 0; i < records.size(); ++i) {
        const AVMap& session = records.at(i);
        // A session id given twice would be refused by the second insert,
        // after the first session was written.
        const auto entry = session.constFind(SessionTableModel::kSessionIdColumnName);
        if (entry != session.cend() && !entry.value().toString().trimmed().isEmpty()) {
            qint64 id = -1;
            if (!animalModifierId(entry.value(), &id)) {
                m_refusedName = SessionTableModel::kSessionIdColumnName;
                return AnimalModifierResult::kInvalid;
            }
            if (sessionIds.contains(id)) {
                records = records.mid(0, i + 1);
                return AnimalModifierResult::kRecordExists;
            }
            sessionIds.insert(id);
        }
        m_valueRefused = false;
        if (buildInsertQuery(Database::kSessionTableName, sessionWithStart(session, weightList.value(i))).isEmpty())
            return m_valueRefused ? int(AnimalModifierResult::kInvalid) : int(AnimalModifierResult::kCreateFailed);
        for (const AVMap& weight : weightList.value(i)) {
            if (m_planSteps)
                turnLoopInSteps(m_planSteps, false);
            const auto animal = weight.constFind(WeightTableModel::kAnimalIdColumnName);
            if (animal == weight.cend() || animal.value().toLongLong() == -1)
                return AnimalModifierResult::kUnknownReference;
            const auto weightId = weight.constFind(WeightTableModel::kWeightIdColumnName);
            if (weightId != weight.cend()) {
                qint64 id = -1;
                if (!animalModifierId(weightId.value(), &id))
                    return AnimalModifierResult::kInvalid;
                if (weightIds.contains(id)
                    || SqlUtils::isExistingInTable(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName,
                                                   id))
                    return AnimalModifierResult::kRecordExists;
                weightIds.insert(id);
            }
            AVMap stored;
            const int code = storedWeightValues("AnimalModifier::checkImport", weight, &stored);
            if (code != AnimalModifierResult::kSuccess)
                return code;
            if (stored.isEmpty())
                return AnimalModifierResult::kCreateFailed;
        }
    }
    return AnimalModifierResult::kSuccess;
}

AVMap AnimalModifier::sessionWithStart(const AVMap& session, const QList<AVMap>& weightRecords) const
{
    using S = SessionTableModel;
    if (!session.value(S::kSessionStartDateColumnName).toString().trimmed().isEmpty())
        return session;
    // The gains count days between the sessions' dates: a session takes the
    // day of its earliest dated record (its time with it, when the document
    // gives no start time), else the moment it is made, as the unit's own
    // sessions do.
    QDate day;
    QString time;
    for (const AVMap& weight : weightRecords) {
        const QString text = weight.value(WeightTableModel::kDateStampColumnName).toString().trimmed();
        const QDate date =
            text.isEmpty() ? QDate() : InterOpUtils::getDateFromAnyFormats(text, m_regionalSettings).date();
        const QString at = weight.value(WeightTableModel::kTimeStampColumnName).toString().trimmed();
        if (date.isValid() && (!day.isValid() || date < day || (date == day && !at.isEmpty() && at < time))) {
            day = date;
            time = at;
        }
    }
    if (!day.isValid()) {
        const QDateTime now = QDateTime::currentDateTime();
        day = now.date();
        time = now.time().toString(QStringLiteral("HH:mm:ss"));
    }
    AVMap started = session;
    started.insert(S::kSessionStartDateColumnName, day.toString(Qt::ISODate));
    if (started.value(S::kSessionStartTimeColumnName).toString().trimmed().isEmpty() && !time.isEmpty())
        started.insert(S::kSessionStartTimeColumnName, time);
    return started;
}

int AnimalModifier::insertSession(const AVMap& posted, const QList<AVMap>& weightRecords, qint64* sessionId)
{
    const AVMap session = sessionWithStart(posted, weightRecords);
    const QString statement = buildInsertQuery(Database::kSessionTableName, session);
    const int inserted = runBuilt(statement, AnimalModifierResult::kCreateFailed);
    if (inserted != AnimalModifierResult::kSuccess)
        return inserted;
    bool ok = false;
    const qint64 newId = SqlUtils::execSqlScalarInteger64Query(QStringLiteral("SELECT last_insert_rowid()"), &ok);
    if (!ok || newId == -1)
        return AnimalModifierResult::kCreateFailed;
    QLOG(Log::System | Log::Data) << "REST" << "addSessionRecord" << " sessionid=" << newId
                                  << QStringLiteral("\"%1\"").arg(statement);
    m_sessionIds << newId;
    *sessionId = newId;

    // The new session shows what the unit's form and table show now; the
    // table follows the form's visibility where both list a field. The
    // entries are copied: the unit's own layouts must not change.
    IFieldLayoutSetupModel* layouts = m_fieldManager->layouts();
    IFieldAttributeTable* catalogue =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().fieldAttributeTable() : nullptr;
    if (layouts && catalogue) {
        const auto copyLayout = [&](const FieldList& source, const QString& key) {
            FieldList copy(key, newId);
            for (const QSharedPointer<LayoutField>& entry : source)
                copy.append(QSharedPointer<LayoutField>::create(entry->name(), entry->visible(), catalogue,
                                                                m_fieldManager));
            return copy;
        };
        FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
        form.removeDeletedFields();
        form = copyLayout(form, FieldLayoutSetupModel::kDataEntryFormFieldLayout);
        FieldList table = copyLayout(layouts->fieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, -1),
                                     FieldLayoutSetupModel::kDataTableFieldLayout);
        for (const QSharedPointer<LayoutField>& entry : qAsConst(form)) {
            const QSharedPointer<LayoutField> shown = table.field(entry->name(), false);
            if (shown)
                shown->setVisible(entry->visible());
        }
        layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, form, newId);
        layouts->setFieldLayout(FieldLayoutSetupModel::kDataTableFieldLayout, table, newId);
    }
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::addSessionRecord(const AVMap& session, const QList<AVMap>& weightRecords)
{
    qint64 newId = -1;
    const int inserted = insertSession(session, weightRecords, &newId);
    if (inserted != AnimalModifierResult::kSuccess)
        return inserted;
    for (const AVMap& weight : weightRecords) {
        const auto animal = weight.constFind(WeightTableModel::kAnimalIdColumnName);
        if (animal == weight.cend())
            return AnimalModifierResult::kUnknownReference;
        if (animal.value().toLongLong() == -1) {
            QLOG(kAnimalModifierWarning) << "This animal doesn't exist in AnimalTable.";
            return AnimalModifierResult::kUnknownReference;
        }
        const int code = addWeightRecord(weight, newId);
        if (code != AnimalModifierResult::kSuccess)
            return code;
    }
    if (!SessionTableModel::_instance || !SessionTableModel::_instance->resetSessionStatistcsColumns(newId))
        return AnimalModifierResult::kUpdateFailed;
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::addWeightRecord(const AVMap& weightRecord, qint64 sessionId)
{
    const auto animal = weightRecord.constFind(WeightTableModel::kAnimalIdColumnName);
    if (animal != weightRecord.cend() && animal.value().toLongLong() == -1)
        return AnimalModifierResult::kUnknownReference;
    const auto weightId = weightRecord.constFind(WeightTableModel::kWeightIdColumnName);
    if (weightId != weightRecord.cend()) {
        qint64 id = -1;
        if (!animalModifierId(weightId.value(), &id))
            return AnimalModifierResult::kInvalid;
        if (SqlUtils::isExistingInTable(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName, id))
            return AnimalModifierResult::kRecordExists;
    }
    AVMap copy = weightRecord;
    copy.insert(WeightTableModel::kSessionIdColumnName, sessionId);
    return insertWeightRow(copy, AnimalModifierResult::kCreateFailed);
}

// --- Updates and merges -----------------------------------------------------

bool AnimalModifier::setFilterMap(const AVMap& filter)
{
    m_filterMap.clear();
    const AVMap lookup = idLookupMap();
    bool found = false;
    for (auto it = filter.cbegin(); it != filter.cend(); ++it) {
        const QString text = it.value().toString();
        const auto column = lookup.constFind(it.key());
        if (column == lookup.cend()) {
            QLOG(Log::System | Log::Data) << "AnimalModifier::setFilterMap Invalid type:" << it.key() << "=" << text;
            continue;
        }
        const qint64 id = AnimalTableModel::m_instance
            ? AnimalTableModel::m_instance->getPrimaryKeyCaseInsensitive(column.value().toString(), text)
            : -1;
        found = id != -1;
        if (found)
            m_filterMap.insert(column.value().toString(), text);
    }
    return found;
}

void AnimalModifier::applyFilter(QList<AVMap>& records)
{
    if (m_filterMap.isEmpty())
        return;
    for (int i = records.size() - 1; i >= 0; --i) {
        const AVMap& record = records.at(i);
        for (auto it = m_filterMap.cbegin(); it != m_filterMap.cend(); ++it) {
            const auto value = record.constFind(it.key());
            if (value == record.cend()
                || value.value().toString().compare(it.value().toString(), Qt::CaseInsensitive) != 0) {
                records.removeAt(i);
                break;
            }
        }
    }
}

int AnimalModifier::findAnimalsToUpdate(const QList<AVMap>& records, QList<qint64>* animalIds,
                                        AnimalSlicedWrites* slices)
{
    const AVMap lookup = idLookupMap();
    const QStringList& animalColumns = tableColumns(Database::kAnimalTableName);
    QStringList idColumns;
    for (const QVariant& column : lookup) {
        const QString name = column.toString();
        if (!idColumns.contains(name) && animalColumns.contains(name))
            idColumns << name;
    }
    for (const AVMap& record : records) {
        if (idColumns.isEmpty())
            return AnimalModifierResult::kNoIdentifier;
        QStringList tests;
        QList<QVariant> values;
        for (const QString& column : qAsConst(idColumns)) {
            const QString text = record.value(column).toString();
            if (!record.contains(column) || text.isEmpty())
                continue;
            tests << QStringLiteral("%1 = ? COLLATE NOCASE").arg(column);
            values << text;
        }
        bool ok = false;
        QList<QVariant> ids;
        if (!tests.isEmpty()) {
            const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE %3;")
                                       .arg(AnimalTableModel::kAnimalIdColumnName, Database::kAnimalTableName,
                                            tests.join(QStringLiteral(" OR ")));
            ids = SqlUtils::execSqlSingleColQuery(SqlUtils::parameterizedQuery(select, values), &ok);
        }
        // None, or IDs that name different animals.
        if (!ok || ids.size() != 1)
            return AnimalModifierResult::kInvalid;
        const qint64 id = ids.first().toLongLong();
        if (slices) {
            // A value that does not read refuses the document before the
            // first slice.
            if (buildUpdateQuery(Database::kAnimalTableName, record,
                                 AVMap{{AnimalTableModel::kAnimalIdColumnName, id}}, true)
                    .isEmpty())
                return m_valueRefused ? int(AnimalModifierResult::kInvalid) : int(AnimalModifierResult::kUpdateFailed);
            slices->step();
        }
        animalIds->append(id);
    }
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::updateAnimal(const AVMap& record, qint64 animalId)
{
    if (!m_merge) {
        bool reset = false;
        if (AnimalTableModel::m_instance)
            AnimalTableModel::m_instance->setColumnsToDefault(animalId, &reset);
        if (!reset)
            return AnimalModifierResult::kUpdateFailed;
    }
    // The animal found by its IDs, by its row id alone: a test of the ID
    // columns themselves would read the whole table for every animal.
    const int code = runBuilt(buildUpdateQuery(Database::kAnimalTableName, record,
                                               AVMap{{AnimalTableModel::kAnimalIdColumnName, animalId}}, true),
                              AnimalModifierResult::kUpdateFailed);
    if (code == AnimalModifierResult::kSuccess && animalModifierRowsChanged() == 0) {
        // Looked up before the first slice, deleted on the unit since.
        QLOG(kAnimalModifierWarning) << "AnimalModifier::updateAnimal - animal" << animalId
                                     << "was deleted on the unit while the document was written";
        return AnimalModifierResult::kChangedAfterRead;
    }
    if (code != AnimalModifierResult::kSuccess || m_merge)
        return code;
    // The earliest slaughter dates follow from the animal's treatments, not
    // from the posted record: a reset must not clear a withholding period.
    using T = TreatmentTableModel;
    using A = AnimalTableModel;
    const QString restore = QStringLiteral("UPDATE %1 SET %2 = (SELECT MAX(%4) FROM %6 WHERE %6.%7 = ?), "
                                           "%3 = (SELECT MAX(%5) FROM %6 WHERE %6.%7 = ?) WHERE %7 = ?;")
                                .arg(Database::kAnimalTableName, A::kEarliestDomesticSlaughterDateColumnName,
                                     A::kEarliestExportSlaughterDateColumnName,
                                     T::kDomesticSlaughterWithholdingDateColumnName,
                                     T::kExportSlaughterWithholdingDateColumnName, Database::kTreatmentTableName,
                                     A::kAnimalIdColumnName);
    if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(restore, animalId, animalId, animalId)))
        return AnimalModifierResult::kUpdateFailed;
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::updateAnimalsFromXML(const QDomDocument& document, bool merge, QList<AVMap>& records)
{
    static const char* const kCaller = "AnimalModifier::updateAnimalsFromXML";
    m_merge = merge;
    const bool sliced = isSlicedAnimalsDocument(document);
    std::unique_ptr<SlicedWriteMark> mark = sliced ? std::make_unique<SlicedWriteMark>() : nullptr;
    AnimalSlicedWrites slices(kCaller);
    AnimalsDomDocUpdateProcessor processor(m_fieldManager);
    const int result = readAnimalsDocument(document, &processor, slices, sliced, records);
    if (result != AnimalModifierResult::kSuccess)
        return result;
    applyFilter(records);
    // Each animal is looked up once, before anything is written.
    QList<qint64> ids;
    int code = findAnimalsToUpdate(records, &ids, sliced ? &slices : nullptr);
    if (code != AnimalModifierResult::kSuccess)
        return code;

    // An animal deleted on the unit since it was looked up stops the
    // document; records ends with it.
    const auto update = [&](int i) {
        const int updated = updateAnimal(records.at(i), ids.at(i));
        if (updated == AnimalModifierResult::kChangedAfterRead)
            records = records.mid(0, i + 1);
        return updated;
    };
    emit animalsAboutToUpdate();
    if (sliced) {
        m_recordsToWrite = records.size();
        code = slices.run(records.size(), update, AnimalModifierResult::kUpdateFailed, {});
        m_recordsWritten = slices.written();
        if (code != AnimalModifierResult::kSuccess) {
            forgetAfterRollback({});
            if (m_recordsWritten == 0)
                return code;
        }
        emit animalsUpdated();
        return code;
    }
    SqlTransaction transaction;
    if (!transactionUsable(transaction, kCaller))
        return AnimalModifierResult::kUpdateFailed;
    for (int i = 0; i < records.size() && code == AnimalModifierResult::kSuccess; ++i)
        code = update(i);
    if (code == AnimalModifierResult::kSuccess && !transaction.commit())
        code = AnimalModifierResult::kUpdateFailed;
    if (code != AnimalModifierResult::kSuccess) {
        transaction.rollback();
        forgetAfterRollback({});
        return code;
    }
    emit animalsUpdated();
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::updateSessionsFromXML(const QString& path, const QDomDocument& document, bool merge,
                                          QList<AVMap>& records)
{
    m_merge = merge;
    m_recordsWritten = 0;
    m_recordsToWrite = 0;
    m_recordsKeptAsChanged.clear();
    // A large document is marked as being written from here on: the loop
    // turns between the steps of reading and checking it too.
    const bool sliced = m_slicedAbove >= 0 && sessionRecordCount(document) > m_slicedAbove;
    std::unique_ptr<SlicedWriteMark> mark;
    SessionsDomDocUpdateProcessor processor;
    QElapsedTimer stepClock;
    if (sliced)
        mark = std::make_unique<SlicedWriteMark>();
    processor.setSpecifiedInternalID(path);
    const int result = readSessionsDocument(document, &processor, records, sliced ? &stepClock : nullptr);
    if (result != AnimalModifierResult::kSuccess)
        return result;
    if (sliced)
        return updateSessionsInSlices(records, processor.weightList);

    emit sessionsAboutToUpdate();
    SqlTransaction transaction;
    if (!transactionUsable(transaction, "AnimalModifier::updateSessionsFromXML"))
        return AnimalModifierResult::kUpdateFailed;
    const int firstWritten = m_sessionIds.size();
    Database::dropDbTriggersOnWeightTable_weightField();
    int code = AnimalModifierResult::kSuccess;
    for (int i = 0; i < records.size() && code == AnimalModifierResult::kSuccess; ++i)
        code = updateSessionRecord(records.at(i), processor.weightList.value(i));
    if (!Database::createDbTriggersOnWeightTable_weightField() && code == AnimalModifierResult::kSuccess)
        code = AnimalModifierResult::kUpdateFailed;
    if (code == AnimalModifierResult::kSuccess)
        code = finishWeightRows(AnimalModifierResult::kUpdateFailed);
    if (code == AnimalModifierResult::kSuccess && !transaction.commit())
        code = AnimalModifierResult::kUpdateFailed;
    if (code != AnimalModifierResult::kSuccess) {
        transaction.rollback();
        m_sessionIds = m_sessionIds.mid(0, firstWritten);
        forgetAfterRollback({});
        return code;
    }
    emit sessionsUpdated();
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::planSession(const AVMap& session, const QList<AVMap>& weightRecords, SessionPlan* plan)
{
    const auto entry = session.constFind(SessionTableModel::kSessionIdColumnName);
    qint64 id = -1;
    if (entry == session.cend() || !animalModifierId(entry.value(), &id))
        return AnimalModifierResult::kInvalid;
    if (!SqlUtils::isExistingInTable(Database::kSessionTableName, SessionTableModel::kSessionIdColumnName, id))
        return AnimalModifierResult::kRecordMissing;
    if (!m_expectedTags.isEmpty() && !m_expectedTags.contains(QByteArrayLiteral("*"))
        && !m_expectedTags.contains(SessionRecordVersions::entityTag(id))) {
        QLOG(kAnimalModifierWarning) << "AnimalModifier::planSession - session" << id
                                     << "changed since the client read it";
        return AnimalModifierResult::kChanged;
    }
    plan->sessionId = id;
    plan->session = session;
    plan->weights = weightRecords;
    return m_merge ? planMerge(plan) : planReplacement(plan);
}

int AnimalModifier::updateSessionRecord(const AVMap& session, const QList<AVMap>& weightRecords)
{
    SessionPlan plan;
    int code = planSession(session, weightRecords, &plan);
    if (code != AnimalModifierResult::kSuccess)
        return code;
    const AVMap condition{{SessionTableModel::kSessionIdColumnName, plan.sessionId}};
    // Merge or replace, the session keeps its row: its layouts and treatments
    // hang on it. The posted columns are written into it.
    const bool restarted = restartsSession(plan.sessionId, session);
    code = runBuilt(buildUpdateQuery(Database::kSessionTableName, session, condition, true),
                    AnimalModifierResult::kUpdateFailed);
    if (code != AnimalModifierResult::kSuccess)
        return code;
    if (restarted && !m_writer->noteSessionStart(plan.sessionId))
        return AnimalModifierResult::kUpdateFailed;
    m_sessionIds << plan.sessionId;
    for (const WeightOperation& operation : qAsConst(plan.operations)) {
        code = runWeightOperation(plan, operation);
        if (code != AnimalModifierResult::kSuccess)
            return code;
    }
    if (!SessionTableModel::_instance || !SessionTableModel::_instance->resetSessionStatistcsColumns(plan.sessionId))
        return AnimalModifierResult::kUpdateFailed;
    return AnimalModifierResult::kSuccess;
}

bool AnimalModifier::restartsSession(qint64 sessionId, const AVMap& session)
{
    const auto posted = session.constFind(SessionTableModel::kSessionStartDateColumnName);
    if (posted == session.cend())
        return false;
    QVariant start;
    if (!storedValue(SessionTableModel::kSessionStartDateColumnName, posted.value(), true, &start)) {
        m_valueRefused = false;
        return false; // refused when it is written
    }
    const QVariant stored = SessionTableModel::_instance
        ? SessionTableModel::_instance->getOneField(sessionId, SessionTableModel::kSessionStartDateColumnName)
        : QVariant();
    return stored.isNull() != start.isNull() || stored.toString() != start.toString();
}

AVMap AnimalModifier::comparableWeightValues(const AVMap& values)
{
    const QStringList& columns = tableColumns(Database::kWeightTableName);
    AVMap comparable;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString& column = it.key();
        if (!columns.contains(column) || column == WeightTableModel::kWeightIdColumnName
            || column == WeightTableModel::kSessionIdColumnName
            || column == WeightTableModel::kModifiedCountColumnName
            || WeightRecordWriter::workedOutColumns().contains(column))
            continue;
        QVariant stored;
        // A value that does not read matches nothing; the write refuses it.
        if (!storedValue(column, it.value(), true, &stored))
            stored = QStringLiteral("\x01unreadable");
        comparable.insert(column, stored);
    }
    m_valueRefused = false;
    return comparable;
}

QString AnimalModifier::weighingKey(const QVariant& day, const QVariant& time)
{
    if (day.isNull() || time.isNull() || time.toString().isEmpty())
        return QString();
    bool isNumber = false;
    const qint64 seconds = day.toLongLong(&isNumber);
    const QString dayText = isNumber ? QString::number(QDateTime::fromSecsSinceEpoch(seconds).date().toJulianDay())
                                     : day.toString();
    return dayText + QLatin1Char('|') + time.toString();
}

bool AnimalModifier::isDateColumn(const QString& column)
{
    // A field is looked up once per request; one not (yet) known is asked again.
    const auto known = m_dateColumns.constFind(column);
    if (known != m_dateColumns.cend())
        return known.value();
    const FieldPtr field = m_fieldManager->getField(column, true);
    if (!field)
        return false;
    const bool date = field->type() == FieldType::Date;
    m_dateColumns.insert(column, date);
    return date;
}

int AnimalModifier::matchingStoredRecord(MatchRule rule, const AVMap& posted, StoredOfAnimal& stored)
{
    using W = WeightTableModel;
    if (rule == MatchRule::Next) {
        while (stored.next < stored.rows.size() && stored.taken.at(stored.next))
            ++stored.next;
        return stored.next < stored.rows.size() ? stored.next : -1;
    }
    // A record weighed at another moment is neither equal nor at the same time.
    const QString key = weighingKey(posted.value(W::kDateStampColumnName), posted.value(W::kTimeStampColumnName));
    QVector<int> all;
    const QVector<int>* candidates = nullptr;
    if (!key.isEmpty()) {
        const auto found = stored.byWeighing.constFind(key);
        if (found == stored.byWeighing.cend())
            return -1;
        candidates = &found.value();
    } else if (rule == MatchRule::SameTime) {
        return -1;
    } else {
        for (int c = 0; c < stored.rows.size(); ++c)
            all << c;
        candidates = &all;
    }
    for (const int c : *candidates) {
        if (stored.taken.at(c))
            continue;
        if (rule == MatchRule::SameTime)
            return c;
        const AVMap& row = stored.rows.at(c);
        bool same = true;
        for (auto it = posted.cbegin(); it != posted.cend() && same; ++it)
            same = WeightRecordWriter::sameValue(it.key(), row.value(it.key()), it.value(), isDateColumn(it.key()));
        if (same)
            return c;
    }
    return -1;
}

int AnimalModifier::planReplacement(SessionPlan* plan)
{
    const qint64 sessionId = plan->sessionId;
    const QList<AVMap>& weightRecords = plan->weights;
    // Posted weight ids of this session keep their rows (and the treatments
    // given with them); every other record of the session that the client
    // could have read goes. One written after the document was made stays:
    // the client never saw it.
    QSet<qint64> kept;
    QSet<qint64> inserted;
    for (const AVMap& weight : weightRecords) {
        const auto entry = weight.constFind(WeightTableModel::kWeightIdColumnName);
        qint64 weightId = -1;
        if (entry == weight.cend())
            continue;
        if (m_planSteps)
            turnLoopInSteps(m_planSteps, false);
        if (!animalModifierId(entry.value(), &weightId))
            return AnimalModifierResult::kInvalid;
        if (kept.contains(weightId) || inserted.contains(weightId))
            return AnimalModifierResult::kRecordExists;
        const QVariant owner = WeightTableModel::_instance
            ? WeightTableModel::_instance->getOneField(weightId, WeightTableModel::kSessionIdColumnName)
            : QVariant();
        const bool stored = SqlUtils::isExistingInTable(Database::kWeightTableName,
                                                        WeightTableModel::kWeightIdColumnName, weightId);
        if (!stored) {
            inserted.insert(weightId);
            continue;
        }
        if (owner.isNull() || owner.toLongLong() != sessionId)
            return AnimalModifierResult::kRecordExists;
        kept.insert(weightId);
    }
    // A sessions document as it is read names each record's animal, not the
    // record, and lists a session's records by weight, not by id: a posted
    // record without a weight id takes a stored record of its animal in this
    // session, so that a session read and put back keeps its rows, each with
    // its own weight and the treatments given with it.
    QHash<qint64, StoredOfAnimal> storedByAnimal;
    QList<qint64> existing;
    // Read a piece at a time, each query ended before the loop turns: a
    // large session's rows took one long turn at the unit's speed.
    constexpr int kRowsPerRead = 100;
    qint64 lastRead = std::numeric_limits<qint64>::min();
    for (int read = kRowsPerRead; read == kRowsPerRead;) {
        if (m_planSteps && lastRead != std::numeric_limits<qint64>::min())
            turnLoopInSteps(m_planSteps, false);
        QSqlQuery stored = SqlUtils::parameterizedQuery(
            QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 > ? ORDER BY %3 LIMIT %4")
                .arg(Database::kWeightTableName, WeightTableModel::kSessionIdColumnName,
                     WeightTableModel::kWeightIdColumnName)
                .arg(kRowsPerRead),
            sessionId, lastRead);
        if (!stored.exec()) {
            QLOG(kAnimalModifierWarning) << "AnimalModifier::planReplacement stored records not read:"
                                         << stored.lastError().text();
            return AnimalModifierResult::kUpdateFailed;
        }
        read = 0;
        while (stored.next()) {
            ++read;
            const QSqlRecord record = stored.record();
            const qint64 weightId = record.value(WeightTableModel::kWeightIdColumnName).toLongLong();
            lastRead = weightId;
            existing << weightId;
            plan->storedWeights.insert(weightId, record.value(WeightTableModel::kWeightColumnName));
            const QVariant animal = record.value(WeightTableModel::kAnimalIdColumnName);
            if (animal.isNull() || kept.contains(weightId) || writtenAfterDocument(weightId))
                continue;
            AVMap row;
            for (int c = 0; c < record.count(); ++c)
                row.insert(record.fieldName(c), record.value(c));
            StoredOfAnimal& ofAnimal = storedByAnimal[animal.toLongLong()];
            const QString key = weighingKey(row.value(WeightTableModel::kDateStampColumnName),
                                            row.value(WeightTableModel::kTimeStampColumnName));
            if (!key.isEmpty())
                ofAnimal.byWeighing[key] << ofAnimal.rows.size();
            ofAnimal.rows << row;
            ofAnimal.taken << false;
        }
    }
    QHash<int, qint64> matched; // position in weightRecords -> stored weight id
    QList<int> unmatched;
    QHash<int, AVMap> posted; // the unmatched records' values in stored form
    for (int i = 0; i < weightRecords.size(); ++i) {
        const AVMap& weight = weightRecords.at(i);
        if (weight.contains(WeightTableModel::kWeightIdColumnName)
            || !weight.contains(WeightTableModel::kAnimalIdColumnName))
            continue;
        unmatched << i;
        posted.insert(i, comparableWeightValues(weight));
        if (m_planSteps)
            turnLoopInSteps(m_planSteps, false);
    }
    // First a stored record the posted one equals, then one weighed at its
    // time, then the next left in id order: an unchanged record keeps its
    // row, a changed one the row of its weighing.
    for (const MatchRule rule : {MatchRule::Equal, MatchRule::SameTime, MatchRule::Next}) {
        for (auto it = unmatched.begin(); it != unmatched.end();) {
            const int i = *it;
            const auto ofAnimal =
                storedByAnimal.find(weightRecords.at(i).value(WeightTableModel::kAnimalIdColumnName).toLongLong());
            const int taken =
                ofAnimal == storedByAnimal.end() ? -1 : matchingStoredRecord(rule, posted.value(i), ofAnimal.value());
            if (taken < 0) {
                ++it;
                continue;
            }
            if (m_planSteps)
                turnLoopInSteps(m_planSteps, false);
            ofAnimal.value().taken[taken] = true;
            const qint64 weightId =
                ofAnimal.value().rows.at(taken).value(WeightTableModel::kWeightIdColumnName).toLongLong();
            matched.insert(i, weightId);
            kept.insert(weightId);
            it = unmatched.erase(it);
        }
    }
    int keptAsNewer = 0;
    for (const qint64 weightId : qAsConst(existing)) {
        if (kept.contains(weightId))
            continue;
        if (m_keepUnnamedRecords || writtenAfterDocument(weightId)) {
            ++keptAsNewer;
            continue;
        }
        plan->operations << WeightOperation{WeightOperation::Kind::Remove, weightId, -1};
    }
    if (keptAsNewer > 0)
        QLOG(Log::Info | Log::Data) << "AnimalModifier::planReplacement - session" << sessionId << "keeps"
                                    << keptAsNewer << "records it does not name, written after the document was made or of a "
                                       "document of unknown age";
    for (int i = 0; i < weightRecords.size(); ++i) {
        const AVMap& weight = weightRecords.at(i);
        const auto entry = weight.constFind(WeightTableModel::kWeightIdColumnName);
        const qint64 weightId = entry != weight.cend() ? entry.value().toLongLong() : matched.value(i, -1);
        if (weightId == -1 || !kept.contains(weightId))
            plan->operations << WeightOperation{WeightOperation::Kind::Insert, -1, i};
        else
            plan->operations << WeightOperation{WeightOperation::Kind::Rewrite, weightId, i};
    }
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::planMerge(SessionPlan* plan)
{
    QSet<qint64> inserted;
    for (int i = 0; i < plan->weights.size(); ++i) {
        if (m_planSteps)
            turnLoopInSteps(m_planSteps, false);
        const AVMap& weightRecord = plan->weights.at(i);
        const auto animal = weightRecord.constFind(WeightTableModel::kAnimalIdColumnName);
        if (animal != weightRecord.cend()) {
            qint64 animalId = -1;
            if (!animalModifierId(animal.value(), &animalId))
                return AnimalModifierResult::kInvalid;
            if (animalId == -1)
                return AnimalModifierResult::kRecordMissing;
        }
        const auto entry = weightRecord.constFind(WeightTableModel::kWeightIdColumnName);
        if (entry == weightRecord.cend()) {
            plan->operations << WeightOperation{WeightOperation::Kind::Insert, -1, i};
            continue;
        }
        qint64 weightId = -1;
        if (!animalModifierId(entry.value(), &weightId))
            return AnimalModifierResult::kInvalid;
        // A record the document itself adds is updated by its later mention.
        if (!inserted.contains(weightId)
            && !SqlUtils::isExistingInTable(Database::kWeightTableName, WeightTableModel::kWeightIdColumnName,
                                            weightId)) {
            inserted.insert(weightId);
            plan->operations << WeightOperation{WeightOperation::Kind::Insert, -1, i};
            continue;
        }
        if (!inserted.contains(weightId)) {
            const QVariant owner = WeightTableModel::_instance
                ? WeightTableModel::_instance->getOneField(weightId, WeightTableModel::kSessionIdColumnName)
                : QVariant();
            if (owner.isNull() || owner.toLongLong() != plan->sessionId)
                return AnimalModifierResult::kUnknownReference;
            plan->storedWeights.insert(weightId, WeightTableModel::_instance->getOneField(
                                                     weightId, WeightTableModel::kWeightColumnName));
        }
        plan->operations << WeightOperation{WeightOperation::Kind::Update, weightId, i};
    }
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::runWeightOperation(const SessionPlan& plan, const WeightOperation& operation)
{
    using Kind = WeightOperation::Kind;
    const qint64 weightId = operation.weightId;
    const AVMap weight = operation.record >= 0 ? plan.weights.at(operation.record) : AVMap();
    AVMap copy = weight;
    copy.insert(WeightTableModel::kSessionIdColumnName, plan.sessionId);
    switch (operation.kind) {
    case Kind::Remove:
        // A record the unit changed after the read is not the client's to drop.
        if (changedAfterDocument(weightId))
            return refuseChangedAfterDocument(weightId);
        return m_writer->remove(weightId) ? int(AnimalModifierResult::kSuccess)
                                          : writerFailure(AnimalModifierResult::kUpdateFailed);
    case Kind::Insert:
        return m_merge ? insertWeightRow(copy, AnimalModifierResult::kUpdateFailed)
                       : addWeightRecord(weight, plan.sessionId);
    case Kind::Rewrite: {
        const auto animal = weight.constFind(WeightTableModel::kAnimalIdColumnName);
        if (animal != weight.cend() && animal.value().toLongLong() == -1)
            return AnimalModifierResult::kUnknownReference;
        // The columns the document does not give go back to their defaults;
        // the values the unit works out stay and are worked out again.
        return rewriteWeightRecord(weightId, [&]() { return updateWeightRow(weightId, copy, true); });
    }
    case Kind::Update:
        return rewriteWeightRecord(weightId, [&]() { return updateWeightRow(weightId, copy, false); });
    }
    return AnimalModifierResult::kUpdateFailed;
}

int AnimalModifier::checkPlan(const SessionPlan& plan, QList<const WeightOperation*>* newer)
{
    const int code = checkPlanOperations(plan, newer);
    m_recordStampsRead = false;
    m_recordStamps.clear();
    return code;
}

int AnimalModifier::checkPlanOperations(const SessionPlan& plan, QList<const WeightOperation*>* newer)
{
    using Kind = WeightOperation::Kind;
    // The session's own values as they would be written.
    m_valueRefused = false;
    if (buildUpdateQuery(Database::kSessionTableName, plan.session,
                         AVMap{{SessionTableModel::kSessionIdColumnName, plan.sessionId}}, true)
            .isEmpty())
        return m_valueRefused ? int(AnimalModifierResult::kInvalid) : int(AnimalModifierResult::kUpdateFailed);
    const bool askRead = m_documentWriteStamp >= 0 && m_expectedTags.isEmpty();
    if (askRead && !SessionRecordVersions::recordStamps(plan.sessionId, &m_recordStamps))
        return AnimalModifierResult::kUpdateFailed;
    m_recordStampsRead = askRead;
    for (const WeightOperation& operation : plan.operations) {
        if (m_planSteps)
            turnLoopInSteps(m_planSteps, false);
        const qint64 weightId = operation.weightId;
        if (operation.kind == Kind::Remove) {
            if (changedAfterDocument(weightId))
                return refuseChangedAfterDocument(weightId);
            if (!m_writer->allowsWeightChange(weightId, plan.storedWeights.value(weightId), nullptr, true))
                return writerFailure(AnimalModifierResult::kUpdateFailed);
            continue;
        }
        const AVMap& weight = plan.weights.at(operation.record);
        const auto animal = weight.constFind(WeightTableModel::kAnimalIdColumnName);
        if (!m_merge && animal != weight.cend() && animal.value().toLongLong() == -1)
            return AnimalModifierResult::kUnknownReference;
        AVMap stored;
        const int code = storedWeightValues("AnimalModifier::checkPlan", weight, &stored);
        if (code != AnimalModifierResult::kSuccess)
            return code;
        if (operation.kind == Kind::Insert)
            continue;
        const auto newWeight = stored.constFind(WeightTableModel::kWeightColumnName);
        // A replace clears a weight the document does not give.
        const QVariant cleared;
        if ((operation.kind == Kind::Rewrite || newWeight != stored.cend())
            && !m_writer->allowsWeightChange(weightId, plan.storedWeights.value(weightId),
                                             newWeight != stored.cend() ? &newWeight.value() : &cleared, false))
            return writerFailure(AnimalModifierResult::kUpdateFailed);
        // Whether the write would change a record written after the read is
        // told by writing it: few records are, and they are tried at once.
        if (changedAfterDocument(weightId))
            *newer << &operation;
    }
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::tryChangedRecords(const QList<QPair<const SessionPlan*, const WeightOperation*>>& newer)
{
    if (newer.isEmpty())
        return AnimalModifierResult::kSuccess;
    // A writer of its own: the records it notes are undone with the try.
    std::unique_ptr<WeightRecordWriter> writer = std::make_unique<WeightRecordWriter>(WeightRecordWriter::Route::Document);
    std::swap(writer, m_writer);
    int code = AnimalModifierResult::kSuccess;
    {
        SqlTransaction transaction;
        if (!transactionUsable(transaction, "AnimalModifier::tryChangedRecords")) {
            code = AnimalModifierResult::kUpdateFailed;
        } else {
            for (const auto& [plan, operation] : newer) {
                code = runWeightOperation(*plan, *operation);
                if (code != AnimalModifierResult::kSuccess)
                    break;
            }
            transaction.rollback();
        }
    }
    std::swap(writer, m_writer);
    return code;
}

int AnimalModifier::sessionRecordCount(const QDomDocument& document)
{
    // Down the sessions only: a search of the whole tree costs as much as a
    // turn of the loop on the unit for a large document.
    int count = 0;
    const QDomElement sessions = document.documentElement().firstChildElement(kSessions);
    for (QDomElement session = sessions.firstChildElement(kSession); !session.isNull();
         session = session.nextSiblingElement(kSession)) {
        for (QDomElement animals = session.firstChildElement(kAnimals); !animals.isNull();
             animals = animals.nextSiblingElement(kAnimals)) {
            for (QDomElement animal = animals.firstChildElement(kAnimal); !animal.isNull();
                 animal = animal.nextSiblingElement(kAnimal))
                ++count;
        }
    }
    return count;
}

void AnimalModifier::turnLoopInSteps(QElapsedTimer* clock, bool now)
{
    if (!now && clock->isValid() && clock->elapsed() < SqlSlicedWork::kSqlSliceMs)
        return;
    SqlSlicedWork(QStringLiteral("AnimalModifier::turnLoopInSteps")).turnLoop();
    clock->start();
}

void AnimalModifier::releaseInSteps(const QDomDocument& document, QElapsedTimer* clock)
{
    // The nodes share the document's tree: taken out one by one, the
    // deepest first, each is freed as its last handle goes.
    const std::function<void(QDomNode)> release = [&](QDomNode node) {
        while (!node.firstChild().isNull()) {
            QDomNode child = node.removeChild(node.firstChild());
            release(child);
            child = QDomNode();
            if (clock)
                turnLoopInSteps(clock, false);
        }
    };
    release(document.documentElement());
}

bool AnimalModifier::parsePostedInSteps(const QByteArray& body, int bytesInOneStep, QDomDocument* document,
                                        std::unique_ptr<SlicedWriteMark>* mark)
{
    if (body.size() <= bytesInOneStep)
        return ADSDocument::parsePostedBody(body, document);
    *mark = std::make_unique<SlicedWriteMark>();
    QElapsedTimer clock;
    clock.start();
    const bool parsed = ADSDocument::parsePostedBody(body, document, [&clock]() { turnLoopInSteps(&clock, false); });
    // The last piece of the tree: the loop turns before the records are read.
    turnLoopInSteps(&clock, true);
    return parsed;
}

int AnimalModifier::s_slicedWrites = 0;

bool AnimalModifier::isSlicedWriteRunning()
{
    return s_slicedWrites > 0;
}

bool AnimalModifier::stillAsRead(qint64 weightId, qint64 startStamp)
{
    // Asked for every record of a large document: one statement, prepared once.
    QSqlQuery* query = cachedStatement(SessionRecordVersions::storedRecordStampStatement());
    if (!query)
        return false; // not known to be as read: the unit's record is kept
    query->addBindValue(weightId);
    if (!query->exec()) {
        QLOG(kAnimalModifierWarning) << "AnimalModifier::stillAsRead - record" << weightId << "not read:"
                                     << query->lastError().text();
        return false;
    }
    // No row: the record is gone.
    const bool stored = query->next();
    const qint64 stamp = stored ? query->value(0).toLongLong() : -1;
    query->finish();
    return stored && stamp <= startStamp;
}

class AnimalModifier::Slices
{
public:
    // written: the signal that announces the document's writes, once the
    // last slice is committed, or once a later slice failed.
    Slices(AnimalModifier& modifier, const char* caller, void (AnimalModifier::*written)())
        : m_modifier(modifier)
        , m_caller(caller)
        , m_written(written)
        , m_work(QString::fromLatin1(caller))
    {
    }

    // Opens a slice unless one is open; false (logged) when it has no
    // transaction of its own, which a failure could undo whole.
    bool open()
    {
        if (m_work.ownsTransaction())
            return true;
        m_work.begin();
        // The session units the gains read stay known from slice to slice
        // while nothing else wrote between them: a write of the unit (a
        // weighing, a change of units) may change what a session reads as.
        if (!m_lookups || m_changesAtCommit < 0 || animalModifierAllRowsChanged() != m_changesAtCommit)
            m_lookups = std::make_unique<WeightGainModel::Lookups>();
        if (m_work.ownsTransaction())
            return true;
        QLOG(kAnimalModifierError) << m_caller << "- no transaction for a slice";
        return false;
    }
    // A session written in the open slice; a created one is forgotten
    // again when the slice is undone.
    void noteSession(qint64 sessionId, bool created)
    {
        m_sessions.insert(sessionId);
        if (created)
            m_created << sessionId;
    }
    // One record written in the open slice, its animal's gains worked out
    // with it: the slice's time counts that work too, which for a record
    // of an animal weighed in many sessions is most of it. Once the slice's
    // time is used up it is committed, and the loop turns.
    bool recordWritten()
    {
        ++m_records;
        if (!m_modifier.m_writer->finish(m_lookups.get()))
            return false;
        if (!m_work.isSliceUsedUp())
            return true;
        if (!close(false))
            return false;
        m_work.turnLoop();
        return true;
    }
    void turnLoop() { m_work.turnLoop(); }
    // Commits the last slice with the statistics of every session written,
    // read whole once as a document in one transaction has them.
    bool finish()
    {
        if (!open() || !close(true))
            return false;
        emit(m_modifier.*m_written)();
        return true;
    }
    // Undoes the open slice; the slices committed before stay written.
    // Returns failure.
    int fail(int failure)
    {
        m_work.rollback();
        m_lookups.reset();
        // What the writer noted in the undone slice is not to be worked out.
        m_modifier.m_writer = std::make_unique<WeightRecordWriter>(WeightRecordWriter::Route::Document);
        for (const qint64 id : qAsConst(m_created))
            m_modifier.m_sessionIds.removeAll(id);
        m_modifier.forgetAfterRollback(m_created);
        m_created.clear();
        if (m_anyCommitted)
            emit(m_modifier.*m_written)();
        return failure;
    }

private:
    bool close(bool last)
    {
        bool ok = m_modifier.m_writer->finish(m_lookups.get());
        if (last) {
            for (const qint64 id : qAsConst(m_sessions))
                ok = ok && SessionTableModel::_instance
                    && SessionTableModel::_instance->resetSessionStatistcsColumns(id);
        }
        if (!ok || !m_work.commit())
            return false;
        m_changesAtCommit = animalModifierAllRowsChanged();
        m_modifier.m_recordsWritten += m_records;
        m_records = 0;
        m_created.clear();
        m_anyCommitted = true;
        return true;
    }

    AnimalModifier& m_modifier;
    const char* m_caller;
    void (AnimalModifier::*m_written)();
    SqlSlicedWork m_work;
    std::unique_ptr<WeightGainModel::Lookups> m_lookups;
    qint64 m_changesAtCommit = -1;
    QSet<qint64> m_sessions;
    QList<qint64> m_created;
    int m_records = 0;
    bool m_anyCommitted = false;
};

int AnimalModifier::importSessionsInSlices(const QList<AVMap>& records, const QList<QList<AVMap>>& weightList)
{
    // Each slice is whole: its sessions' rows and layouts, its records with
    // their animals' gains, and (by the statistics triggers, left in place
    // so that a slice costs no change of the schema, and so that the unit's
    // own records between slices keep theirs) its sessions' statistics.
    Slices slices(*this, "AnimalModifier::importSessionsInSlices", &AnimalModifier::sessionsInserted);
    emit sessionsAboutToInsert();
    for (int i = 0; i < records.size(); ++i) {
        if (!slices.open())
            return slices.fail(AnimalModifierResult::kCreateFailed);
        qint64 sessionId = -1;
        int code = insertSession(records.at(i), weightList.at(i), &sessionId);
        if (code != AnimalModifierResult::kSuccess)
            return slices.fail(code);
        slices.noteSession(sessionId, true);
        for (const AVMap& weight : weightList.at(i)) {
            if (!slices.open())
                return slices.fail(AnimalModifierResult::kCreateFailed);
            code = addWeightRecord(weight, sessionId);
            if (code != AnimalModifierResult::kSuccess)
                return slices.fail(code);
            if (!slices.recordWritten())
                return slices.fail(AnimalModifierResult::kCreateFailed);
        }
    }
    return slices.finish() ? int(AnimalModifierResult::kSuccess) : slices.fail(AnimalModifierResult::kCreateFailed);
}

int AnimalModifier::updateSessionsInSlices(const QList<AVMap>& records, const QList<QList<AVMap>>& weightList)
{
    static const char* const kCaller = "AnimalModifier::updateSessionsInSlices";
    using Kind = WeightOperation::Kind;
    Slices slices(*this, kCaller, &AnimalModifier::sessionsUpdated);
    slices.turnLoop();
    // Reading and checking the plan turns the loop too; nothing is written yet.
    QElapsedTimer planClock;
    planClock.start();
    m_planSteps = &planClock;
    const auto planned = qScopeGuard([this] { m_planSteps = nullptr; });
    // Every record written on the unit after this count is its own: the
    // slices leave it as the unit wrote it.
    const qint64 startStamp = SessionRecordVersions::writeStamp();
    if (startStamp < 0)
        return AnimalModifierResult::kUpdateFailed;
    // Everything that can refuse the document is asked before anything is
    // written: a refused document writes nothing.
    QList<SessionPlan> plans;
    plans.reserve(records.size());
    QList<QPair<const SessionPlan*, const WeightOperation*>> newer;
    for (int i = 0; i < records.size(); ++i) {
        plans.append(SessionPlan());
        int code = planSession(records.at(i), weightList.value(i), &plans.last());
        if (code != AnimalModifierResult::kSuccess)
            return code;
        m_recordsToWrite += plans.last().operations.size();
        slices.turnLoop();
    }
    for (const SessionPlan& plan : qAsConst(plans)) {
        QList<const WeightOperation*> changed;
        const int code = checkPlan(plan, &changed);
        if (code != AnimalModifierResult::kSuccess)
            return code;
        for (const WeightOperation* operation : qAsConst(changed))
            newer << qMakePair(&plan, operation);
    }
    m_planSteps = nullptr;
    int code = tryChangedRecords(newer);
    if (code != AnimalModifierResult::kSuccess)
        return code;

    // Each slice is whole, as an import's (importSessionsInSlices).
    emit sessionsAboutToUpdate();
    for (const SessionPlan& plan : qAsConst(plans)) {
        if (!slices.open())
            return slices.fail(AnimalModifierResult::kUpdateFailed);
        const bool restarted = restartsSession(plan.sessionId, plan.session);
        code = runBuilt(buildUpdateQuery(Database::kSessionTableName, plan.session,
                                         AVMap{{SessionTableModel::kSessionIdColumnName, plan.sessionId}}, true),
                        AnimalModifierResult::kUpdateFailed);
        if (code != AnimalModifierResult::kSuccess)
            return slices.fail(code);
        if (restarted && !m_writer->noteSessionStart(plan.sessionId))
            return slices.fail(AnimalModifierResult::kUpdateFailed);
        slices.noteSession(plan.sessionId, false);
        m_sessionIds << plan.sessionId;
        for (const WeightOperation& operation : plan.operations) {
            if (!slices.open())
                return slices.fail(AnimalModifierResult::kUpdateFailed);
            // A record the unit wrote since the checks (a key, a table
            // edit, between two slices) stays as the unit wrote it.
            if (operation.kind != Kind::Insert && !stillAsRead(operation.weightId, startStamp)) {
                QLOG(kAnimalModifierWarning) << kCaller << "- record" << operation.weightId
                                             << "changed on the unit while the document was written: kept";
                m_recordsKeptAsChanged << operation.weightId;
                continue;
            }
            code = runWeightOperation(plan, operation);
            if (code != AnimalModifierResult::kSuccess)
                return slices.fail(code);
            if (!slices.recordWritten())
                return slices.fail(AnimalModifierResult::kUpdateFailed);
        }
    }
    return slices.finish() ? int(AnimalModifierResult::kSuccess) : slices.fail(AnimalModifierResult::kUpdateFailed);
}

int AnimalModifier::rewriteWeightRecord(qint64 weightId, const std::function<int()>& write)
{
    static const char* const kCaller = "AnimalModifier::rewriteWeightRecord";
    const QList<QVariant> before = animalModifierWeightRow(weightId);
    const bool newer = changedAfterDocument(weightId);
    // Inside the document's transaction: undoing the record's statements
    // leaves the others of the document as they are.
    if (!animalModifierExec(QStringLiteral("SAVEPOINT animalmodifier_record"), kCaller))
        return AnimalModifierResult::kUpdateFailed;
    int code = write();
    bool ok = true;
    if (code == AnimalModifierResult::kSuccess) {
        if (animalModifierSameRow(before, animalModifierWeightRow(weightId)))
            ok = animalModifierExec(QStringLiteral("ROLLBACK TO SAVEPOINT animalmodifier_record"), kCaller);
        else if (newer)
            code = refuseChangedAfterDocument(weightId); // the whole document is rolled back
    }
    ok = animalModifierExec(QStringLiteral("RELEASE SAVEPOINT animalmodifier_record"), kCaller) && ok;
    if (code != AnimalModifierResult::kSuccess)
        return code;
    return ok ? code : int(AnimalModifierResult::kUpdateFailed);
}

// --- Deletions --------------------------------------------------------------

int AnimalModifier::deleteAnimal(const AVMap& record)
{
    const auto entry = record.constFind(AnimalTableModel::kAnimalIdColumnName);
    if (entry == record.cend())
        return AnimalModifierResult::kRecordMissing;
    qint64 id = -1;
    if (!animalModifierId(entry.value(), &id))
        return AnimalModifierResult::kInvalid;
    // The weight records stay in their sessions without an animal.
    bool read = false;
    const QList<QVariant> records = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                         .arg(WeightTableModel::kWeightIdColumnName, Database::kWeightTableName,
                                              WeightTableModel::kAnimalIdColumnName),
                                     id),
        &read);
    if (!read)
        return AnimalModifierResult::kDeleteFailed;
    for (const QVariant& record : records) {
        if (!m_writer->update(record.toLongLong(), {{WeightTableModel::kAnimalIdColumnName, QVariant(QVariant::LongLong)}}))
            return AnimalModifierResult::kDeleteFailed;
    }
    const QString deletion =
        animalModifierDeleteStatement().arg(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName);
    if (!animalModifierRun(deletion, id, "AnimalModifier::deleteAnimal"))
        return AnimalModifierResult::kDeleteFailed;
    // One deleted on the unit since it was looked up is gone as asked; the
    // unit announced it.
    if (animalModifierRowsChanged() != 0)
        m_deletedAnimalIds.append(id);
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::deleteAnimalsInGivenSession(qint64 sessionId)
{
    // Record by record through the writer: the animals' records in other
    // sessions gain from other weights once these are gone.
    bool read = false;
    const QList<QVariant> records = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                         .arg(WeightTableModel::kWeightIdColumnName, Database::kWeightTableName,
                                              WeightTableModel::kSessionIdColumnName),
                                     sessionId),
        &read);
    if (!read)
        return AnimalModifierResult::kDeleteFailed;
    for (const QVariant& record : records) {
        if (!m_writer->remove(record.toLongLong()))
            return AnimalModifierResult::kDeleteFailed;
    }
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::deleteSessionAndItsRecords(const AVMap& record)
{
    const auto entry = record.constFind(SessionTableModel::kSessionIdColumnName);
    if (entry == record.cend())
        return AnimalModifierResult::kInvalid;
    qint64 id = -1;
    if (!animalModifierId(entry.value(), &id))
        return AnimalModifierResult::kRecordMissing;
    const int code = deleteAnimalsInGivenSession(id);
    if (code != AnimalModifierResult::kSuccess)
        return code;
    const QString deletion =
        animalModifierDeleteStatement().arg(Database::kSessionTableName, SessionTableModel::kSessionIdColumnName);
    if (!animalModifierRun(deletion, id, "AnimalModifier::deleteSessionAndItsRecords"))
        return AnimalModifierResult::kDeleteFailed;
    // The replacement is made after the commit, so that a rollback cannot
    // leave a current session without its row.
    if (CurrentSessionModel::_instance && CurrentSessionModel::_instance->currentSessionId() == id)
        m_currentSessionDeleted = true;
    return AnimalModifierResult::kSuccess;
}

void AnimalModifier::replaceDeletedCurrentSession()
{
    if (!m_currentSessionDeleted)
        return;
    m_currentSessionDeleted = false;
    CurrentSessionModel* current = CurrentSessionModel::_instance;
    if (!current) {
        QLOG(kAnimalModifierError) << "AnimalModifier::replaceDeletedCurrentSession no current-session model";
        return;
    }
    if (current->createNewSessionAndSetToCurrentSession(current->defaultNewSessionName(), QString(), -1) == -1)
        QLOG(kAnimalModifierError) << "AnimalModifier::replaceDeletedCurrentSession no new session could be made";
}

int AnimalModifier::deleteSessionsInTransaction(const QList<AVMap>& records, bool weightRecordsOnly)
{
    SqlTransaction transaction;
    if (!transactionUsable(transaction, "AnimalModifier::deleteSessionsInTransaction"))
        return AnimalModifierResult::kDeleteFailed;
    m_currentSessionDeleted = false;
    int code = AnimalModifierResult::kSuccess;
    QList<qint64> deleted;
    for (const AVMap& record : records) {
        if (weightRecordsOnly) {
            code = deleteAnimalsInGivenSession(record.value(SessionTableModel::kSessionIdColumnName).toLongLong());
        } else {
            code = deleteSessionAndItsRecords(record);
            deleted << record.value(SessionTableModel::kSessionIdColumnName).toLongLong();
        }
        if (code != AnimalModifierResult::kSuccess)
            break;
    }
    if (code == AnimalModifierResult::kSuccess)
        code = finishWeightRows(AnimalModifierResult::kDeleteFailed);
    if (code == AnimalModifierResult::kSuccess && !transaction.commit())
        code = AnimalModifierResult::kDeleteFailed;
    if (code != AnimalModifierResult::kSuccess) {
        transaction.rollback();
        m_currentSessionDeleted = false;
        forgetAfterRollback({});
        return code;
    }
    // Layouts held for the deleted sessions went with their rows.
    auto* layouts = dynamic_cast<FieldLayoutSetupModel*>(m_fieldManager->layouts());
    for (qint64 id : qAsConst(deleted)) {
        if (layouts && !(CurrentSessionModel::_instance && CurrentSessionModel::_instance->currentSessionId() == id))
            layouts->forgetSessionLayouts(id);
    }
    replaceDeletedCurrentSession();
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::deleteSessionsFromXML(const QDomDocument& document, QList<AVMap>& records)
{
    SessionsDomDocUpdateProcessor processor;
    const int result = _processXML(document, &processor);
    records = processor.rowList;
    m_refusedName = processor.refusedName();
    if (result != AnimalModifierResult::kSuccess)
        return result;
    emit sessionsAboutToDelete();
    const int code = deleteSessionsInTransaction(records, false);
    if (code == AnimalModifierResult::kSuccess)
        emit sessionsDeleted();
    return code;
}

int AnimalModifier::deleteSessionsFromURL(const QString& path, QList<AVMap>& records)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return AnimalModifierResult::kInvalid;
    bool ok = false;
    const qint64 id = parts.at(1).toLongLong(&ok, 10);
    if (!ok)
        return AnimalModifierResult::kInvalid;
    if (!SqlUtils::isExistingInTable(Database::kSessionTableName, SessionTableModel::kSessionIdColumnName, id))
        return AnimalModifierResult::kRecordMissing;
    records = {AVMap{{SessionTableModel::kSessionIdColumnName, id}}};
    if (parts.size() == 2)
        return deleteSessionsInTransaction(records, false);
    if (parts.size() == 3 && parts.at(2) == QLatin1String("animals"))
        return deleteSessionsInTransaction(records, true);
    return AnimalModifierResult::kInvalid;
}

void AnimalModifier::announceDeletions()
{
    if (m_announceDeletions && m_deletionsAnnounced < m_deletedAnimalIds.size())
        m_announceDeletions(m_deletedAnimalIds.mid(m_deletionsAnnounced));
    m_deletionsAnnounced = m_deletedAnimalIds.size();
}

int AnimalModifier::deleteAnimalsFromXML(const QDomDocument& document, QList<AVMap>& records)
{
    static const char* const kCaller = "AnimalModifier::deleteAnimalsFromXML";
    const bool sliced = isSlicedAnimalsDocument(document);
    std::unique_ptr<SlicedWriteMark> mark = sliced ? std::make_unique<SlicedWriteMark>() : nullptr;
    AnimalSlicedWrites slices(kCaller);
    AnimalsDomDocDeleteProcessor processor(m_fieldManager);
    const int result = readAnimalsDocument(document, &processor, slices, sliced, records);
    if (result != AnimalModifierResult::kSuccess)
        return result;
    m_deletedAnimalIds.clear();
    m_deletionsAnnounced = 0;
    // Each animal is looked up once, before anything is written.
    QList<AVMap> found;
    found.reserve(records.size());
    for (const AVMap& record : qAsConst(records)) {
        AVMap copy = record;
        const qint64 id = processor.getRowId(record);
        if (id != -1)
            copy.insert(AnimalTableModel::kAnimalIdColumnName, id);
        found << copy;
        if (sliced)
            slices.step();
    }

    if (sliced) {
        m_recordsToWrite = found.size();
        const int code = slices.run(
            found.size(), [&](int i) { return deleteAnimal(found.at(i)); }, AnimalModifierResult::kDeleteFailed,
            [&] { announceDeletions(); });
        m_recordsWritten = slices.written();
        if (code != AnimalModifierResult::kSuccess) {
            // The animals of the undone slice stay.
            m_deletedAnimalIds = m_deletedAnimalIds.mid(0, m_deletionsAnnounced);
            forgetAfterRollback({});
        }
        return code;
    }
    SqlTransaction transaction;
    if (!transactionUsable(transaction, kCaller))
        return AnimalModifierResult::kDeleteFailed;
    int code = AnimalModifierResult::kSuccess;
    for (const AVMap& record : qAsConst(found)) {
        code = deleteAnimal(record);
        if (code != AnimalModifierResult::kSuccess)
            break;
    }
    if (code == AnimalModifierResult::kSuccess && !transaction.commit())
        code = AnimalModifierResult::kDeleteFailed;
    if (code != AnimalModifierResult::kSuccess) {
        transaction.rollback();
        m_deletedAnimalIds.clear();
        forgetAfterRollback({});
        return code;
    }
    announceDeletions();
    return AnimalModifierResult::kSuccess;
}

int AnimalModifier::deleteAnimalFromIdTypeAndValue(const QString& idType, const QString& value,
                                                   QList<AVMap>& records)
{
    const AVMap lookup = idLookupMap();
    AVMap record;
    const auto column = lookup.constFind(idType.toLower());
    if (column != lookup.cend())
        record.insert(column.value().toString(), value);
    AnimalsDomDocUpdateProcessor finder(m_fieldManager);
    const qint64 id = record.isEmpty() ? -1 : finder.getRowId(record);
    if (id == -1)
        return AnimalModifierResult::kRecordMissing;
    record.insert(AnimalTableModel::kAnimalIdColumnName, id);
    records.append(record);
    m_deletedAnimalIds.clear();
    m_deletionsAnnounced = 0;
    SqlTransaction transaction;
    if (!transactionUsable(transaction, "AnimalModifier::deleteAnimalFromIdTypeAndValue"))
        return AnimalModifierResult::kDeleteFailed;
    int code = deleteAnimal(record);
    if (code == AnimalModifierResult::kSuccess && !transaction.commit())
        code = AnimalModifierResult::kDeleteFailed;
    if (code != AnimalModifierResult::kSuccess) {
        transaction.rollback();
        m_deletedAnimalIds.clear();
        forgetAfterRollback({});
        return code;
    }
    announceDeletions();
    return code;
}

int AnimalModifier::deleteAnimalsFromURL(const QString& path, QList<AVMap>& records)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() == 2) {
        bool ok = false;
        parts.at(1).toLongLong(&ok, 10);
        if (!ok)
            return AnimalModifierResult::kInvalid;
        return deleteAnimalFromIdTypeAndValue(AnimalTableModel::kAnimalIdColumnName, parts.at(1), records);
    }
    if (parts.size() == 3
        && (parts.at(1) == AnimalTableModel::kVIDColumnName || parts.at(1) == AnimalTableModel::kEIDColumnName)) {
        const QString value = QUrl::fromPercentEncoding(parts.at(2).toUtf8());
        return deleteAnimalFromIdTypeAndValue(parts.at(1), value, records);
    }
    return AnimalModifierResult::kInvalid;
}

// --- Reply document ---------------------------------------------------------

QString AnimalModifier::asXML()
{
    // A large import's reply is built with the loop turning, as it was written.
    QElapsedTimer steps;
    if (m_importSliced) {
        steps.start();
        m_planSteps = &steps;
    }
    const auto built = qScopeGuard([this] { m_planSteps = nullptr; });
    QDomDocument document = newDocument();
    QDomElement body = _createBodyElement(document);
    body.appendChild(_createHeaderElement(document));
    body.appendChild(writeOutADSSessions(document));
    document.appendChild(body);
    return finishDocument(document);
}

QDomElement AnimalModifier::writeOutADSSessions(QDomDocument document)
{
    QDomElement sessions = document.createElement(kSessionsResponse);
    for (qint64 id : qAsConst(m_sessionIds))
        sessions.appendChild(writeOutADSSession(document, id));
    return sessions;
}

QDomElement AnimalModifier::writeOutADSSession(QDomDocument document, qint64 sessionId)
{
    QDomElement session = document.createElement(kSession);
    appendTextElement(document, session, kInternalIdentifier, QString::number(sessionId));
    appendTextElement(document, session, kSession_id, QString::number(sessionId));
    const QList<QVariant> weightIds = _getAllWeightIdOfSession(sessionId);
    if (!weightIds.isEmpty())
        session.appendChild(writeOutADSAnimals(document, weightIds));
    QDomElement response = document.createElement(kResponse);
    appendTextElement(document, response, kSuccess, QStringLiteral("true"));
    session.appendChild(response);
    return session;
}

QDomElement AnimalModifier::writeOutADSAnimals(QDomDocument document, const QList<QVariant>& weightIds)
{
    QDomElement animals = document.createElement(kAnimals);
    for (const QVariant& weightId : weightIds) {
        if (m_planSteps)
            turnLoopInSteps(m_planSteps, false);
        const qint64 id = weightId.toLongLong();
        animals.appendChild(writeOutADSAnimal(document, _animalIdOfWeightRecord(id), id));
    }
    QDomElement summary = document.createElement(kResponseSummary);
    appendTextElement(document, summary, kNumberSucceeded, QString::number(weightIds.size()));
    appendTextElement(document, summary, kNumberFailed, QStringLiteral("0"));
    animals.appendChild(summary);
    return animals;
}

QDomElement AnimalModifier::writeOutADSAnimal(QDomDocument document, qint64 animalId, qint64 weightId)
{
    QDomElement animal = document.createElement(kAnimal);
    appendTextElement(document, animal, kInternalIdentifier, QString::number(weightId));
    QDomElement ids = document.createElement(kAnimalId);
    appendTextElement(document, ids, kEid, _eid(animalId));
    animal.appendChild(ids);
    QDomElement response = document.createElement(kResponse);
    appendTextElement(document, response, kSuccess, QStringLiteral("true"));
    animal.appendChild(response);
    return animal;
}

QString AnimalModifier::_eid(qint64 animalId)
{
    if (!AnimalTableModel::m_instance)
        return QString();
    return AnimalTableModel::m_instance->getOneField(animalId, AnimalTableModel::kEIDColumnName).toString();
}

qint64 AnimalModifier::_animalIdOfWeightRecord(qint64 weightId)
{
    if (!WeightTableModel::_instance)
        return 0;
    const QVariant value = WeightTableModel::_instance->getOneField(weightId, WeightTableModel::kAnimalIdColumnName);
    return value.isNull() ? 0 : value.toLongLong();
}

QList<QVariant> AnimalModifier::_getAllWeightIdOfSession(qint64 sessionId)
{
    const QString statement = QStringLiteral("select %1 from %2 where %3 = ?;")
                                  .arg(WeightTableModel::kWeightIdColumnName, Database::kWeightTableName,
                                       WeightTableModel::kSessionIdColumnName);
    return SqlUtils::execSqlSingleColQuery(SqlUtils::parameterizedQuery(statement, sessionId));
}
