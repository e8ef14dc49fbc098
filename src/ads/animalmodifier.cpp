/*
 * Turns records from posted animal documents into rows of the database and builds the XML reply
 * for the sessions that were written. A document is read and checked into records first; general
 * rows then go through a build method, which prepares and binds a cached statement and returns its
 * SQL text, and runBuilt, which executes the statement found under that text. Weight rows take
 * another path, through m_writer, but share the same value conversion. A refused value is
 * remembered in m_valueRefused and reset by the next build, so a build and its run must follow
 * each other directly. Long work turns the event loop at intervals measured by a clock that the
 * caller passes in.
 */
#include "ads/animalmodifier.h"

#include "ads/adsdocument.h"
#include "ads/animalmodifiersupport.h"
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

AnimalModifier::AnimalModifier(IFieldManager* fieldManager, IRegionalSettingsModel* regionalSettings, QObject* parent)
    : QObject(parent)
    , m_fieldManager(fieldManager)
    , m_regionalSettings(regionalSettings)
    , m_writer(std::make_unique<WeightRecordWriter>(WeightRecordWriter::Route::Document))
{
    // The date test, the id lookup and the rollback clean-up call the field manager without a null
    // test of their own.
    QV_ASSERT(m_fieldManager);
}

AnimalModifier::~AnimalModifier()
{
    QLOG(Log::Debug | Log::Data) << QStringLiteral("cache size:%1, hit:%2, miss:%3")
                                        .arg(m_statements.size())
                                        .arg(m_cacheHits)
                                        .arg(m_cacheMisses);
    // The cache owns its prepared statements; pointers handed out by cachedStatement end here.
    qDeleteAll(m_statements);
}

// Reads a table's columns from the database on first use and from the cache afterwards. The result
// is a reference into m_tableColumns, so a caller holding it should not cause another table to be
// added meanwhile.
const QStringList& AnimalModifier::tableColumns(const QString& table)
{
    auto it = m_tableColumns.find(table);
    if (it == m_tableColumns.end())
        it = m_tableColumns.insert(table, DatabaseTable::columnNameListFromDB(table));
    return it.value();
}

// Filters the given values down to real columns of the table. An unknown key is logged and
// dropped, not treated as an error, and since the names are later joined into SQL text, this test
// also keeps arbitrary keys out of the statement.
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

// Looks a statement up by its full SQL text. The texts hold placeholders instead of values, so a
// hundred inserts with the same columns prepare once and then hit the cache 99 times. The returned
// query stays owned by the cache; null means that it could not be prepared.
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
        // A failed statement is not cached, so it is freed here, and a later execPreparedQuery
        // with the same text finds nothing and fails.
        delete query;
        return nullptr;
    }
    m_statements.insert(text, query);
    ++m_cacheMisses;
    return query;
}

// An empty text becomes an invalid QVariant, which Qt binds as NULL; a text such as "0" is kept as
// it is.
QVariant AnimalModifier::_cleanUpBlankValue(const QVariant& value)
{
    return value.toString().isEmpty() ? QVariant() : value;
}

// Converts the value before binding it. On false nothing was bound, and the placeholder may still
// hold the value of an earlier use of the cached statement, so the caller must not execute it.
bool AnimalModifier::bindValue(QSqlQuery* query, const QString& placeholder, const QString& column,
                               const QVariant& value, bool clean)
{
    QVariant bound;
    if (!storedValue(column, value, clean, &bound))
        return false;
    query->bindValue(placeholder, bound);
    return true;
}

// Gives the value in the form the column stores: blanks become NULL when clean is set, and dates
// become a number. On false, *stored still holds the unconverted text and must not be used.
bool AnimalModifier::storedValue(const QString& column, const QVariant& value, bool clean, QVariant* stored)
{
    QVariant& bound = *stored;
    bound = clean ? _cleanUpBlankValue(value) : value;
    // Blank dates skip the parsing, so clearing a date is allowed and does not count as an
    // unreadable one.
    if (bound.isValid() && isDateColumn(column) && !bound.toString().isEmpty()) {
        // Record dates are stored as the Unix time of their local midnight;
        // a text that reads as no date makes the record invalid.
        const QDateTime date = InterOpUtils::getDateFromAnyFormats(bound.toString(), m_regionalSettings);
        if (!date.isValid()) {
            QLOG(kAnimalModifierWarning) << "AnimalModifier::bindValue not a date in" << column << ":"
                                         << bound.toString();
            // Lets runBuilt tell a bad value from a database failure, as both reach it as an empty
            // statement.
            m_valueRefused = true;
            return false;
        }
        bound = recorddate::localMidnight(date.date());
    }
    return true;
}

// Converts a weight record for m_writer by the same rules the SQL builders use. It stops at the
// first refused value, leaving *stored partly filled, so callers return the code without writing.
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

// Picks the code for a failed write: a refusal for trade replaces the caller's general code and
// its reason is kept in m_refusal. It has to be asked straight after the failed call, while the
// writer still describes that failure.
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
    // Reached when none of the given keys is a column of the weight table: there is nothing to
    // insert, which counts as a failure and not as an empty success.
    if (stored.isEmpty())
        return failureCode;
    // The writer's insert reports success with a result above zero, so both 0 and a negative
    // result take the failure path.
    return m_writer->insert(stored) > 0 ? int(AnimalModifierResult::kSuccess) : writerFailure(failureCode);
}

// Writes the converted values to an existing record, through the writer's replace or its update as
// the flag asks. An unreadable date ends it with kInvalid before the writer is called.
int AnimalModifier::updateWeightRow(qint64 weightId, const AVMap& values, bool replace)
{
    AVMap stored;
    const int code = storedWeightValues("AnimalModifier::updateWeightRow", values, &stored);
    if (code != AnimalModifierResult::kSuccess)
        return code;
    const bool written = replace ? m_writer->replace(weightId, stored) : m_writer->update(weightId, stored);
    return written ? int(AnimalModifierResult::kSuccess) : writerFailure(AnimalModifierResult::kUpdateFailed);
}

// Passes a failed finish back as the caller's own code; unlike single rows, it is not examined for
// a trade refusal.
int AnimalModifier::finishWeightRows(int failureCode)
{
    return m_writer->finish() ? int(AnimalModifierResult::kSuccess) : failureCode;
}

// Prepares and binds an insert and returns its text, the key under which runBuilt finds it. For
// table t with values a and b the text is "INSERT INTO t(a,b) values (:a,:b);". An empty result
// means nothing usable was given or a value was refused, and m_valueRefused tells which.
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
    // The text is returned even though preparing failed: it is missing from the cache, so running
    // it fails with the caller's failure code and not with kInvalid.
    if (!query)
        return text;
    // The statement may carry bindings of the previous record, so each placeholder in it is bound
    // anew, with blanks turned into NULL.
    for (const QString& column : columns) {
        if (!bindValue(query, QStringLiteral(":%1").arg(column), column, values.value(column), true))
            return QString();
    }
    return text;
}

// Builds an update like buildInsertQuery, with conditions joined by AND or, when allConditions is
// false, by OR. Unknown value columns are merely skipped, but an unknown condition refuses the
// whole statement, and so does an empty set of conditions, which would otherwise address the whole
// table.
QString AnimalModifier::buildUpdateQuery(const QString& table, const AVMap& values, const AVMap& conditions,
                                         bool allConditions)
{
    m_valueRefused = false;
    if (table.isEmpty() || values.isEmpty() || conditions.isEmpty())
        return QString();
    // This reference stays good across the valueColumns call below, because that call asks for the
    // same, already cached table.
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
    // The cond_ prefix keeps tests apart from assignments, so one column can be both changed and
    // tested: "a=:a" in SET and "a=:cond_a" in WHERE take different values.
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
    // Conditions are bound uncleaned: a blank turned into NULL would match no row, since in SQL a
    // comparison with NULL is never true. Date conditions are still converted, so that they
    // compare with the stored form.
    for (auto it = conditions.cbegin(); it != conditions.cend(); ++it) {
        if (!bindValue(query, QStringLiteral(":cond_%1").arg(it.key()), it.key(), it.value(), false))
            return QString();
    }
    return text;
}

// Follows buildUpdateQuery without the assignments. No conditions, or one on an unknown column,
// gives an empty text and thus no delete, so a faulty request cannot empty the table.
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

// Runs a statement prepared and bound beforehand by one of the build methods. Nothing is prepared
// here: an empty or uncached text is logged and returns false.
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

// Takes the result of the build call made just before. An empty text gives kInvalid if a value was
// refused; otherwise it falls through to execPreparedQuery, which fails on it, and the caller's
// failureCode is returned.
int AnimalModifier::runBuilt(const QString& statement, int failureCode)
{
    if (statement.isEmpty() && m_valueRefused)
        return AnimalModifierResult::kInvalid;
    return execPreparedQuery(statement) ? AnimalModifierResult::kSuccess : failureCode;
}

// Refuses a transaction that did not become active, and logs whether another open one was the
// cause.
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
    // The cast gives null when the manager's layouts are of another type; forgetting them is then
    // skipped while the catalogue cache is still cleared.
    for (qint64 id : sessionIds) {
        if (layouts)
            layouts->forgetSessionLayouts(id);
    }
    if (Singleton<QuorvelApp>::exists()) {
        if (IFieldAttributeTable* catalogue = Singleton<QuorvelApp>::instance().fieldAttributeTable())
            catalogue->clearCache();
    }
}

// Maps the names a request may use for an id to their columns. The animal id column is added under
// its own name, so that it can be given directly.
AVMap AnimalModifier::idLookupMap() const
{
    AVMap lookup = m_fieldManager->getIdFieldsMap(true);
    lookup.insert(AnimalTableModel::kAnimalIdColumnName, AnimalTableModel::kAnimalIdColumnName);
    return lookup;
}

// Checks the planned number of new rows against the limits before anything is written. A missing
// capability set counts as exceeded capacity, not as unlimited.
int AnimalModifier::insertionConditions(int newSessions, int newAnimals, int newWeightRecords)
{
    IFeaturesModel* features =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().featureModel() : nullptr;
    if (!features) {
        QLOG(kAnimalModifierError) << "AnimalModifier::insertionConditions no capability set";
        return AnimalModifierResult::kCapacityExceeded;
    }
    // A table model that does not exist gives -1, which the test below treats like a failed count.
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
    // The limits are inclusive: with 98 sessions and a maximum of 100, two new ones pass and three
    // do not. The sums are made in 64 bits so that large counts cannot overflow an int. The file
    // is judged by its present size, without the growth the new rows will bring.
    const bool within = qint64(sessions) + newSessions <= features->getMaxSessions()
        && qint64(animals) + newAnimals <= features->getMaxAnimalRecords()
        && qint64(weights) + newWeightRecords <= features->getMaxWeightRecords()
        && fileSize <= kAnimalModifierMaxDatabaseBytes;
    return within ? AnimalModifierResult::kSuccess : AnimalModifierResult::kCapacityExceeded;
}

// Parses the document through the processor, then validates the weights of the sessions before the
// caller writes any. A null steps means the work runs without turning the loop.
int AnimalModifier::readSessionsDocument(const QDomDocument& document, SessionsDomDocProcessor* processor,
                                         QList<AVMap>& records, QElapsedTimer* steps)
{
    if (steps) {
        turnLoopInSteps(steps, true);
        // The processor keeps this callback with the bare pointer, so the clock has to outlive any
        // further use of the processor.
        processor->setAfterEachRecord([steps]() { turnLoopInSteps(steps, false); });
    }
    const int result = _processXML(document, processor);
    // Rows and refused name are taken over before the result is tested, so the caller can name the
    // offending entry after a failure.
    records = processor->rowList;
    m_refusedName = processor->refusedName();
    if (result != AnimalModifierResult::kSuccess)
        return result;
    // The two lists run in parallel: the weights at index i belong to the session record at index
    // i.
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
            // A blank or non-numeric text is not judged here; the range applies to what reads as a
            // number.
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

// Adds one weight to a session, and never overwrites: a record id that already exists is refused.
// A record without an animal column passes the first test, while -1 there stands for an animal
// that could not be resolved.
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
    // The copy lets the given session id replace any session id the record carried.
    AVMap copy = weightRecord;
    copy.insert(WeightTableModel::kSessionIdColumnName, sessionId);
    return insertWeightRow(copy, AnimalModifierResult::kCreateFailed);
}

// Replaces the previous filter. Request names are translated to column names, and an entry is kept
// if the animal table resolves its text to an id; names missing from the lookup are logged and
// ignored.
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

// Keeps the records that match all entries of m_filterMap, ignoring case. A record lacking a
// filtered column is removed, while an empty filter keeps everything.
void AnimalModifier::applyFilter(QList<AVMap>& records)
{
    if (m_filterMap.isEmpty())
        return;
    // Goes from the end so that a removal does not shift records still to be visited: taking out
    // index 2 leaves 0 and 1 in place.
    for (int i = records.size() - 1; i >= 0; --i) {
        const AVMap& record = records.at(i);
        for (auto it = m_filterMap.cbegin(); it != m_filterMap.cend(); ++it) {
            const auto value = record.constFind(it.key());
            if (value == record.cend()
                || value.value().toString().compare(it.value().toString(), Qt::CaseInsensitive) != 0) {
                records.removeAt(i);
                // Leaving the loop is required, not just quicker: record refers into the list and
                // is no longer valid after the removal.
                break;
            }
        }
    }
}

bool AnimalModifier::isDateColumn(const QString& column)
{
    // A field is looked up once per request; one not (yet) known is asked again.
    const auto known = m_dateColumns.constFind(column);
    if (known != m_dateColumns.cend())
        return known.value();
    const FieldPtr field = m_fieldManager->getField(column, true);
    // The value of an unknown field is then stored as given, without date parsing.
    if (!field)
        return false;
    const bool date = field->type() == FieldType::Date;
    m_dateColumns.insert(column, date);
    return date;
}

int AnimalModifier::sessionRecordCount(const QDomDocument& document)
{
    // Down the sessions only: a search of the whole tree costs as much as a
    // turn of the loop on the unit for a large document.
    int count = 0;
    const QDomElement sessions = document.documentElement().firstChildElement(kSessions);
    for (QDomElement session = sessions.firstChildElement(kSession); !session.isNull();
         session = session.nextSiblingElement(kSession)) {
        // A session may hold several animals elements, and their records are added up: one with 3
        // and one with 2 count as 5.
        for (QDomElement animals = session.firstChildElement(kAnimals); !animals.isNull();
             animals = animals.nextSiblingElement(kAnimals)) {
            for (QDomElement animal = animals.firstChildElement(kAnimal); !animal.isNull();
                 animal = animal.nextSiblingElement(kAnimal))
                ++count;
        }
    }
    return count;
}

// Lets the event loop run when now is set, when the clock was never started, or when either the
// elapsed time or the processor time since the last turn reaches its limit. Other code can run
// during the turn, so callers must not rely on shared state staying unchanged across it.
void AnimalModifier::turnLoopInSteps(QElapsedTimer* clock, bool now)
{
    if (!now && clock->isValid() && clock->elapsed() < SqlSlicedWork::kSqlSliceMs
        && SqlSlicedWork::cpuSinceTurnMs() < SqlSlicedWork::kSqlTurnCpuMs)
        return;
    SqlSlicedWork(QStringLiteral("AnimalModifier::turnLoopInSteps")).turnLoop();
    // Restarted after the turn, so the time the loop itself took does not count towards the next
    // slice.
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
            // Dropping the handle before the loop may turn frees the node at once. Its children
            // went in the recursive call, so this frees one node and not a whole subtree in a
            // single long step.
            child = QDomNode();
            if (clock)
                turnLoopInSteps(clock, false);
        }
    };
    release(document.documentElement());
}

// Parses a body up to bytesInOneStep in one go and a longer one with the loop turning. With a
// limit of 1000, a body of 1000 bytes leaves *mark untouched and one of 1001 sets it. The caller
// owns the mark and decides how long it lasts beyond the parsing.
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

// Static, so the count is shared by all modifiers, and isSlicedWriteRunning can be asked without
// having one.
int AnimalModifier::s_slicedWrites = 0;

bool AnimalModifier::isSlicedWriteRunning()
{
    return s_slicedWrites > 0;
}

QString AnimalModifier::asXML()
{
    // A large import's reply is built with the loop turning, as it was written.
    QElapsedTimer steps;
    if (m_importSliced) {
        steps.start();
        m_planSteps = &steps;
    }
    // m_planSteps points to the local clock above, so it must be cleared on every way out or it
    // would dangle after the return.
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

// Reports one session with its weight records; a session without weights gets no animals element.
// Success is written without a test here, so m_sessionIds should hold only sessions that were
// really stored.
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
    // The summary counts the ids listed, so three records give 3 succeeded and a fixed 0 failed;
    // failures have no way into this reply.
    QDomElement summary = document.createElement(kResponseSummary);
    appendTextElement(document, summary, kNumberSucceeded, QString::number(weightIds.size()));
    appendTextElement(document, summary, kNumberFailed, QStringLiteral("0"));
    animals.appendChild(summary);
    return animals;
}

QDomElement AnimalModifier::writeOutADSAnimal(QDomDocument document, qint64 animalId, qint64 weightId)
{
    QDomElement animal = document.createElement(kAnimal);
    // The identifier is that of the weight record, not of the animal, so an animal weighed twice
    // in a session appears as two entries with different identifiers.
    appendTextElement(document, animal, kInternalIdentifier, QString::number(weightId));
    QDomElement ids = document.createElement(kAnimalId);
    appendTextElement(document, ids, kEid, _eid(animalId));
    animal.appendChild(ids);
    QDomElement response = document.createElement(kResponse);
    appendTextElement(document, response, kSuccess, QStringLiteral("true"));
    animal.appendChild(response);
    return animal;
}

// Without an animal table model the result is empty, and the reply then carries an element without
// text.
QString AnimalModifier::_eid(qint64 animalId)
{
    if (!AnimalTableModel::m_instance)
        return QString();
    return AnimalTableModel::m_instance->getOneField(animalId, AnimalTableModel::kEIDColumnName).toString();
}

// Gives 0 both when there is no weight table model and when the record has no animal;
// writeOutADSAnimals passes that 0 on to the lookup of _eid.
qint64 AnimalModifier::_animalIdOfWeightRecord(qint64 weightId)
{
    if (!WeightTableModel::_instance)
        return 0;
    const QVariant value = WeightTableModel::_instance->getOneField(weightId, WeightTableModel::kAnimalIdColumnName);
    return value.isNull() ? 0 : value.toLongLong();
}

// The query has no ORDER BY, so the order of the records in the reply is whatever SQLite returns
// and should not be relied on. The session id is bound as a parameter; only fixed names are put
// into the text.
QList<QVariant> AnimalModifier::_getAllWeightIdOfSession(qint64 sessionId)
{
    const QString statement = QStringLiteral("select %1 from %2 where %3 = ?;")
                                  .arg(WeightTableModel::kWeightIdColumnName, Database::kWeightTableName,
                                       WeightTableModel::kSessionIdColumnName);
    return SqlUtils::execSqlSingleColQuery(SqlUtils::parameterizedQuery(statement, sessionId));
}
