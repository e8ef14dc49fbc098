#include "database/databasetable.h"

#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "database/preparedstatements.h"
#include "database/sqlutils.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
// Every table and column name reaches the statements quoted.
QString databaseTableIdentifier(const QString& name)
{
    // Names cannot be bound as values in SQL, so quoting is what lets a name with a space or a
    // reserved word work in a statement.
    return SqlUtils::quotedIdentifier(name);
}

// Pragma columns: table_info (cid, name, type, notnull, dflt_value, pk) and
// foreign_key_list (id, seq, table, from, ...).
constexpr int kTableInfoNameColumn = 1;
constexpr int kTableInfoDefaultColumn = 4;
constexpr int kForeignKeyFromColumn = 3;

// Runs a pragma directly, without the logging query functions, and returns
// one column of every row; a failed pragma gives an empty list.
QList<QVariant> pragmaColumn(const QString& statement, int column)
{
    QList<QVariant> values;
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(statement))
        return values;
    // NULL values are appended too, so that the list has one entry for each row.
    // columnDefaultValues() relies on this to keep its positions in step with the column names.
    while (query.next())
        values.append(query.value(column));
    return values;
}

QString tableInfoStatement(const QString& tableName)
{
    return QStringLiteral("PRAGMA table_info(%1)").arg(databaseTableIdentifier(tableName));
}

// A NULL or a value that is no number becomes 0 and is not dropped, so the result is as long as
// the input.
QList<qint64> toKeys(const QList<QVariant>& values)
{
    QList<qint64> keys;
    keys.reserve(values.size());
    for (const QVariant& value : values)
        keys.append(value.toLongLong());
    return keys;
}
} // namespace

DatabaseTable::DatabaseTable(const QString& tableName, IFieldManager* fieldManager, QObject* parent)
    : QObject(parent)
    , m_tableName(tableName)
    , m_fieldManager(fieldManager)
{
    // The column lists have to be filled before keyColumn() is asked below. The class name is
    // written out because a call from a constructor does not reach an override in a derived class.
    DatabaseTable::reInitFieldNameList();
    // Both conditions occur in use: a table object may have no field manager, and a table that is
    // not in the database has no columns and so an empty key name.
    if (m_fieldManager && !keyColumn().isEmpty()) {
        // The key column is not a user data field: layouts and screens leave it out.
        const FieldPtr keyField = m_fieldManager->getField(keyColumn(), true);
        if (keyField) {
            keyField->setLocation(fieldutils::fieldLocationFromDatabaseTableName(m_tableName));
            keyField->setNoDBColumn(true);
        }
    }
}

DatabaseTable::~DatabaseTable() = default;

QList<QString> DatabaseTable::columnNameListFromDB(QString tableName)
{
    QList<QString> names;
    for (const QVariant& name : pragmaColumn(tableInfoStatement(tableName), kTableInfoNameColumn))
        names.append(name.toString());
    return names;
}

// Removes the local column of each foreign key, not the column it refers to. The order of the
// remaining names is kept.
QList<QString> DatabaseTable::columnNameListWithoutForeignKeyFromDB(QString tableName)
{
    QList<QString> names = columnNameListFromDB(tableName);
    const QString statement = QStringLiteral("PRAGMA foreign_key_list(%1)").arg(databaseTableIdentifier(tableName));
    for (const QVariant& local : pragmaColumn(statement, kForeignKeyFromColumn))
        names.removeAll(local.toString());
    return names;
}

// One entry for each column, at the same position as its name in columnNameListFromDB(). A null
// string means that the schema declares no default. A declared default is SQL text: an empty text
// default arrives as two quote characters and is therefore not null.
QList<QString> DatabaseTable::columnDefaultValues(QString tableName)
{
    QList<QString> defaults;
    for (const QVariant& value : pragmaColumn(tableInfoStatement(tableName), kTableInfoDefaultColumn))
        defaults.append(value.isNull() ? QString() : value.toString());
    return defaults;
}

// Reads all the lists again from the database. The whole list comes first because the custom
// fields are picked out of it.
void DatabaseTable::reInitFieldNameList()
{
    m_dbColumnNameWholeList = columnNameListFromDB(m_tableName);
    m_dbColumnNameListWithoutForeignKeys = columnNameListWithoutForeignKeyFromDB(m_tableName);
    m_customFieldList.clear();
    initCustomFieldList();
    m_columnDefaultValues = columnDefaultValues(m_tableName);
    if (m_dbColumnNameWholeList.isEmpty()) {
        QLOG(Log::Error | Log::Db) << "DatabaseTable::reInitFieldNameList - no columns for table" << m_tableName;
    }
}

void DatabaseTable::initCustomFieldList()
{
    m_customFieldList.clear();
    for (const QString& column : qAsConst(m_dbColumnNameWholeList)) {
        if (fieldutils::isCustomFieldName(column))
            m_customFieldList.append(column);
    }
}

QString DatabaseTable::keyColumn() const
{
    return m_dbColumnNameWholeList.isEmpty() ? QString() : m_dbColumnNameWholeList.first();
}

// The gate in front of the statements. An empty column list is a valid call: it then only tests
// that the table has columns, and so a key, as primaryKeys() needs. The caller's name serves the
// log alone.
bool DatabaseTable::checkColumns(const char* caller, const QList<QString>& columns) const
{
    if (m_dbColumnNameWholeList.isEmpty()) {
        QLOG(Log::Error | Log::Data) << caller << "- no columns for table" << m_tableName;
        return false;
    }
    for (const QString& column : columns) {
        if (!isValidColumnName(column)) {
            QLOG(Log::Error | Log::Data) << caller << "- unknown column" << m_tableName
                                         << column;
            return false;
        }
    }
    return true;
}

// A null QVariant has several meanings: an unknown column, a failed query or a field that holds
// NULL. A caller that must tell them apart needs another way.
QVariant DatabaseTable::getOneField(qint64 id, const QString& column) const
{
    if (!checkColumns("DatabaseTable::getOneField", {column}))
        return QVariant();
    const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                  .arg(databaseTableIdentifier(column), databaseTableIdentifier(m_tableName),
                                       databaseTableIdentifier(keyColumn()));
    // Kept prepared as getFields() keeps its own: every record written is
    // followed by listeners that read one of its fields each.
    QSqlQuery* query = PreparedStatements::get("DatabaseTable::getOneField", statement);
    if (!query)
        return QVariant();
    query->bindValue(0, id);
    bool ok = false;
    const QVariant value = SqlUtils::execSqlScalarVariantQuery(*query, &ok);
    // The statement is kept and used again, so its result has to be released. An unfinished SELECT
    // would leave SQLite's read open.
    query->finish();
    return ok ? value : QVariant();
}

AVMap DatabaseTable::getAllFieldsExceptForeignKeys(qint64 id) const
{
    return getFields(id, dbColumnNameListWithoutForeignKeys());
}

AVMap DatabaseTable::getFields(qint64 id) const
{
    return getFields(id, dbColumnNameWholeList());
}

// Returns the fields that hold a value, by column name. NULL fields are left out, so a name that
// is absent from the map may mean NULL as well as no row or a failed read.
AVMap DatabaseTable::getFields(qint64 id, const QList<QString>& columns) const
{
    AVMap result;
    if (!checkColumns("DatabaseTable::getFields", columns))
        return result;
    // The selection follows the order of the columns argument; the loop at the end pairs values
    // and names by position.
    QStringList selected;
    for (const QString& column : columns)
        selected << databaseTableIdentifier(column);
    const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                  .arg(selected.join(QLatin1Char(',')), databaseTableIdentifier(m_tableName),
                                       databaseTableIdentifier(keyColumn()));
    // A record's whole row is read several times in the turn that records
    // it: the statement, long with all the columns, is prepared once and kept.
    QList<QVariant> values;
    if (QSqlQuery* query = PreparedStatements::get("DatabaseTable::getFields", statement)) {
        query->bindValue(0, id);
        values = SqlUtils::execSqlSingleRowQuery(*query);
        query->finish();
    }
    // An id of -1 stands for "no row" at the callers and is not worth a report.
    if (values.size() != columns.size() && id != -1) {
        QLOG(Log::Debug | Log::Sql) << "DatabaseTable::getAllFieldsExceptForeignKeys:dbColumnNameList.cout= "
                                    << columns.size() << columns;
        QLOG(Log::Debug | Log::Sql) << "DatabaseTable::getAllFieldsExceptForeignKeys: queryResult.cout= "
                                    << values.size() << values;
        QLOG(Log::Error | Log::Sql) << "DatabaseTable::getAllFieldsExceptForeignKeys(): dbColumnNameList.count["
                                    << columns.size() << "] != queryResult.count[" << values.size() << "]"
                                    << "primaryKey=" << id << statement;
    }
    // Stops at the shorter of the two lists, so an empty result gives an empty map. With columns
    // a, b, c and the values 5, NULL, 8 the map holds a = 5 and c = 8.
    for (int i = 0; i < values.size() && i < columns.size(); ++i) {
        if (!values.at(i).isNull())
            result.insert(columns.at(i), values.at(i));
    }
    return result;
}

QList<QString> DatabaseTable::dbColumnNameListWithoutForeignKeys() const
{
    return m_dbColumnNameListWithoutForeignKeys;
}

QList<QString> DatabaseTable::dbColumnNameWholeList() const
{
    return m_dbColumnNameWholeList;
}

QString DatabaseTable::tableName() const
{
    return m_tableName;
}

// The comparison is case-sensitive, although SQLite itself ignores case in column names: a name
// has to be spelt as in the schema.
bool DatabaseTable::isValidColumnName(const QString& column) const
{
    return m_dbColumnNameWholeList.contains(column);
}

// Finds a key by a value regardless of case, or returns -1. NOCASE folds only the ASCII letters:
// "ab1" finds "AB1", but an accented letter must match exactly. If several rows match, no order is
// set, so callers should not count on which one they get.
qint64 DatabaseTable::getPrimaryKeyCaseInsensitive(const QString& column, const QVariant& value) const
{
    if (!checkColumns("DatabaseTable::getPrimaryKeyCaseInsensitive", {column}))
        return -1;
    const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? COLLATE NOCASE LIMIT 1")
                                  .arg(databaseTableIdentifier(keyColumn()), databaseTableIdentifier(m_tableName),
                                       databaseTableIdentifier(column));
    bool ok = false;
    const qint64 key = SqlUtils::execSqlScalarInteger64Query(SqlUtils::parameterizedQuery(statement, value), &ok);
    return ok ? key : -1;
}

QStringList DatabaseTable::closedFields() const
{
    // The deleted fields of this table, as the field catalogue records them.
    const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ?")
                                  .arg(databaseTableIdentifier(IFieldAttributeTable::kFieldNameColumnName),
                                       databaseTableIdentifier(Database::kFieldAttributeTableName),
                                       databaseTableIdentifier(IFieldAttributeTable::kLocationColumnName),
                                       databaseTableIdentifier(IFieldAttributeTable::kIsDeletedFlagColumnName));
    // The location column of the catalogue holds the table's name, so it is compared with
    // m_tableName.
    const QList<QVariant> names = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(statement, m_tableName, IFieldAttributeTable::kTrueStr));
    return SqlUtils::convertToStrList(names);
}

QList<QString> DatabaseTable::availableColumns() const
{
    // Works on a copy, so the stored list keeps its key and deleted fields. The deleted ones are
    // read from the catalogue at each call, which makes a field deleted meanwhile disappear
    // without reInitFieldNameList().
    QList<QString> columns = m_dbColumnNameListWithoutForeignKeys;
    columns.removeOne(keyColumn());
    const QStringList closed = closedFields();
    for (const QString& name : closed)
        columns.removeAll(name);
    return columns;
}

// The keys come in no promised order. An empty list can mean an empty table as well as a failure.
QList<qint64> DatabaseTable::primaryKeys() const
{
    if (!checkColumns("DatabaseTable::primaryKeys", {}))
        return {};
    const QString statement = QStringLiteral("SELECT %1 FROM %2")
                                  .arg(databaseTableIdentifier(keyColumn()), databaseTableIdentifier(m_tableName));
    return toKeys(SqlUtils::execSqlSingleColQuery(statement));
}

// Passes no values on, so a condition with a placeholder is refused by the count in the other
// overload.
QList<qint64> DatabaseTable::primaryKeysMatchingCondition(const QString& condition) const
{
    return primaryKeysMatchingCondition(condition, QList<QVariant>());
}

QList<qint64> DatabaseTable::primaryKeysMatchingCondition(const QString& condition,
                                                          const QList<QVariant>& values) const
{
    if (!checkColumns("DatabaseTable::primaryKeysMatchingCondition", {}))
        return {};
    // The condition is the caller's own SQL text, with its values bound.
    const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                  .arg(databaseTableIdentifier(keyColumn()), databaseTableIdentifier(m_tableName),
                                       condition);
    // Counts each question mark in the text, also one inside a quoted literal: name = 'a?' without
    // values is refused. A caller has to bind such a text as a value.
    if (statement.count(QLatin1Char('?')) != values.size() || values.size() > SqlUtils::kMaxBoundValues) {
        QLOG(Log::Error | Log::Sql) << "DatabaseTable::primaryKeysMatchingCondition - placeholders do not match values"
                                    << statement << values.size();
        return {};
    }
    return toKeys(SqlUtils::execSqlSingleColQuery(SqlUtils::parameterizedQuery(statement, values)));
}

// Without ok the statement is only built and returned, and the caller has to bind the id and run
// it. With ok it is also run here, and ok tells the outcome. The text is returned in both cases.
QString DatabaseTable::setColumnsToDefault(qint64 id, bool* ok)
{
    QStringList assignments;
    // Starts at 1 to leave the key column out; resetting it would detach the row from its id.
    for (int i = 1; i < m_dbColumnNameWholeList.size(); ++i) {
        const QString defaultText = m_columnDefaultValues.value(i);
        // The default is the SQL expression the schema declares for the
        // column (NULL, 0, 'false' ...), written as such.
        const QString column = databaseTableIdentifier(m_dbColumnNameWholeList.at(i));
        // For the columns id, name, weight with no default but 0 for weight, the SET part becomes
        // name=null,weight=0, with the names quoted.
        assignments.append(defaultText.isNull() ? QStringLiteral("%1=null").arg(column)
                                                : QStringLiteral("%1=%2").arg(column, defaultText));
    }
    const QString statement = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?;")
                                  .arg(databaseTableIdentifier(m_tableName), assignments.join(QLatin1Char(',')),
                                       databaseTableIdentifier(keyColumn()));
    if (!ok)
        return statement;
    // The id must be the only placeholder. A default whose text contains a question mark would
    // upset the binding, so the reset is refused.
    if (!checkColumns("DatabaseTable::setColumnsToDefault", {}) || statement.count(QLatin1Char('?')) != 1) {
        QLOG(Log::Error | Log::Data) << "DatabaseTable::setColumnsToDefault - cannot reset" << m_tableName << id;
        *ok = false;
        return statement;
    }
    *ok = SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, id));
    return statement;
}

// An UPDATE that matches no row is no error in SQL, so true does not prove that a row with this id
// exists.
bool DatabaseTable::updateOneField(qint64 id, const QString& column, const QVariant& value)
{
    if (!checkColumns("DatabaseTable::updateOneField", {column}))
        return false;
    const QString statement = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                  .arg(databaseTableIdentifier(m_tableName), databaseTableIdentifier(column),
                                       databaseTableIdentifier(keyColumn()));
    const bool ok = SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, value, id));
    if (!ok) {
        QLOG(Log::Error | Log::Data) << "DatabaseTable::updateOneField - error " << m_tableName << column;
    }
    return ok;
}

// Writes several fields in one statement, so they change together or not at all. One unknown
// column refuses the whole call. The map must hold at least one field, as SET needs an assignment.
bool DatabaseTable::updateOneRow(qint64 id, const AVMap& values)
{
    if (!checkColumns("DatabaseTable::updateOneRow", values.keys()))
        return false;
    QString statement = QStringLiteral("UPDATE %1 SET ").arg(databaseTableIdentifier(m_tableName));
    QList<QVariant> bound;
    // Text and values grow in the same pass, so they stay in step. For a = 1, b = 2 and id 7 this
    // gives SET a = ?, b = ? WHERE id = ? with 1, 2, 7 bound.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        statement += QStringLiteral("%1 = ?").arg(databaseTableIdentifier(it.key()));
        statement += std::next(it) == values.cend() ? QStringLiteral(" ") : QStringLiteral(", ");
        bound.append(it.value());
    }
    statement += QStringLiteral("WHERE %1 = ?").arg(databaseTableIdentifier(keyColumn()));
    bound.append(id);
    // The id counts towards the limit as well, which leaves room for one field fewer than
    // kMaxBoundValues.
    if (bound.size() > SqlUtils::kMaxBoundValues) {
        QLOG(Log::Error | Log::Data) << "DatabaseTable::updateOneRow - too many values" << m_tableName << id;
        return false;
    }
    const bool ok = SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, bound));
    if (!ok) {
        QLOG(Log::Error | Log::Data) << "DatabaseTable::updateOneRow - error " << m_tableName << id;
    }
    return ok;
}

// Returns the number of rows changed: 0 when none matched, -1 when the call failed. The match
// ignores ASCII case, and a NULL matchValue matches nothing, since = is never true for NULL.
int DatabaseTable::updateMultipleRows(const QString& matchColumn, const QVariant& matchValue,
                                      const QString& setColumn, const QVariant& newValue)
{
    if (!checkColumns("DatabaseTable::updateMultipleRows", {matchColumn, setColumn}))
        return -1;
    const QString statement = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? COLLATE NOCASE")
                                  .arg(databaseTableIdentifier(m_tableName), databaseTableIdentifier(setColumn),
                                       databaseTableIdentifier(matchColumn));
    // The new value is bound before the one to match, as SET precedes WHERE; the parameters of
    // this method stand the other way round.
    if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, newValue, matchValue))) {
        // changes() would report the connection's previous change, not this one.
        QLOG(Log::Error | Log::Data) << "DatabaseTable::updateMultipleRows - error " << m_tableName << setColumn;
        return -1;
    }
    // Has to follow the UPDATE at once on the same connection, as any change between them would
    // replace the number. SQLite counts each matched row, even if it already held the new value,
    // but not the rows that triggers change.
    return SqlUtils::execSqlScalarIntegerQuery(QStringLiteral("SELECT changes()"));
}
