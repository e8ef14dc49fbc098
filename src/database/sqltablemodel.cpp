#include "database/sqltablemodel.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/sqlitehandle.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "drugs/treatmenttablemodel.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "database/databasetable.h"
#include "database/roworderkeys.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlDatabase>
#include <QTimerEvent>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

// Records sorted by their animals' values read every animal in one pass
// when there are at least this many records per animal (about: the highest
// animal id stands for their number); one pass over the animals costs about
// as much as looking up an eighth of them one by one.
constexpr qint64 kAnimalPassRecordsPerAnimalDivisor = 8;

// A search or filter of the list's own rows reads them as a range of keys,
// skipping the other rows in it, when the range holds at most this many rows
// per row of the list. A row passed over in key order costs about a twelfth
// of a key put in a list and looked up again; the rows of a range are also
// read twice when dates are matched per distinct value.
constexpr qint64 kKeyRangeRowsPerListRow = 8;
// After the table's name: SQLite reads a range of keys as it stands, instead
// of taking the rows through the index of a column that the condition names
// as well. The condition keeps its meaning (unlike "+column", which drops the
// column's affinity).
const QString kSqlTableByKeyOnly = QStringLiteral(" NOT INDEXED");

// ensureLoaded() for more rows than this many batches reads the rest at once.
constexpr int kPagedBatchesBeforeRest = 10;
// After the first batch, a page holds this many batches: the rows come on
// as before, a batch a turn of the timer, with one statement for several.
constexpr int kPagedBatchesPerPage = 10;

// Wildcards of LIKE taken literally: each "%", "_" and the escape character
// itself is preceded by the escape character.
const QString kSqlTableLikeEscape = QStringLiteral(" ESCAPE '\\'");

QString sqlTableEscapeLikeText(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

// The short-year date format cannot be written as a strftime format (whose
// "%Y" has four digits): the two-digit year is cut out of the four-digit one.
QString sqlTableShortYearDateExpression(const QString& column)
{
    return QStringLiteral("strftime('%d-%m-', %1, 'unixepoch', 'localtime') || CASE WHEN "
                          "length(strftime('%Y', %1, 'unixepoch', 'localtime')) == 4 THEN "
                          "substr(strftime('%Y', %1, 'unixepoch', 'localtime'),3,2) ELSE "
                          "strftime('%Y', %1, 'unixepoch', 'localtime') END")
        .arg(column);
}


// A date column's text as the user sees it: the expression and its values.
using SqlTableShownText = QPair<QString, QList<QVariant>>;

SqlTableShownText sqlTableShownDate(const QString& dateFormat, const QString& column)
{
    if (dateFormat == RegionalSettingsModel::kFactoryShortDateFormat)
        return {sqlTableShortYearDateExpression(column), {}};
    return {QStringLiteral("strftime(?, %1, 'unixepoch', 'localtime')").arg(column),
            {SqlUtils::qtDateFormatToSqlLite(dateFormat)}};
}

// A treatment's expiry column holds a mark for "no expiry date", shown as no
// date: its text is NULL, which no search matches.
bool sqlTableIsExpiry(const FieldPtr& field)
{
    return field && field->location() == FieldLocation::TreatmentTable
        && fieldutils::fieldNameToTreatmentFieldName(field->name()) == TreatmentTableModel::kDrugExpiryColumnName;
}

SqlTableShownText sqlTableShownFieldDate(const FieldPtr& field, const QString& dateFormat, const QString& column)
{
    SqlTableShownText text = sqlTableShownDate(dateFormat, column);
    if (sqlTableIsExpiry(field)) {
        text.first = QStringLiteral("CASE WHEN %1 = %2 THEN NULL ELSE %3 END")
                         .arg(column, QString::number(TreatmentTableModel::kNoExpiryDate), text.first);
    }
    return text;
}

// Whether a search of weight records matches every animal once and takes the
// records by their animal: it pays when the records meet a good part of the
// animals; a few records are better joined to their animals one by one.
bool sqlTableSearchAnimalsApart(const QString& table, const QString& whereClause, const QVariant& whereValue)
{
    if (table != Database::kWeightTableName)
        return false;
    bool ok = false;
    qint64 records = -1;
    if (whereClause.isEmpty()) {
        // About: the highest record id stands for their number.
        records = SqlUtils::execSqlScalarIntegerQuery(
            QStringLiteral("SELECT max(%1) FROM %2").arg(WeightTableModel::kWeightIdColumnName, Database::kWeightTableName),
            &ok);
    } else if (whereClause == QStringLiteral("%1.%2").arg(table, WeightTableModel::kSessionIdColumnName)) {
        records = SqlUtils::execSqlScalarIntegerQuery(
            SqlUtils::parameterizedQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                             .arg(SessionTableModel::kSessionWeightIdCountColumnName,
                                                  Database::kSessionTableName, SessionTableModel::kSessionIdColumnName),
                                         {whereValue}),
            &ok);
    }
    if (!ok)
        return false;
    const qint64 highestAnimal = SqlUtils::execSqlScalarIntegerQuery(
        QStringLiteral("SELECT max(%1) FROM %2").arg(AnimalTableModel::kAnimalIdColumnName, Database::kAnimalTableName),
        &ok);
    return ok && records * kAnimalPassRecordsPerAnimalDivisor >= highestAnimal;
}

// Whether a search of the list's table matches this joined table's values
// through the key that joins them instead of row by row.
bool sqlTableSearchesThroughKey(const QString& listTable, const QString& table, bool animalsApart)
{
    if (listTable != Database::kWeightTableName)
        return false;
    return table == Database::kSessionTableName || (table == Database::kAnimalTableName && animalsApart);
}

// Appends the statement's rows of keys, `columns` keys a row; false when
// stepping failed (the statement is left to finalise).
bool sqlTableModelAppendKeyRows(sqlite3_stmt* statement, int columns, std::vector<qint64>& rows)
{
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column)
            rows.push_back(sqlite3_column_int64(statement, column));
    }
    return result == SQLITE_DONE;
}
} // namespace

SqlTableModel::SqlTableModel(const QString& tableName, const QString& primaryKeyColumn, IFieldManager* fieldManager,
                             IRegionalSettingsModel* regionalSettingsModel, ISecurityManager* securityManager,
                             QObject* parent)
    : AbstractTableModelWithRowSessionId(parent)
    , m_tableName(tableName)
    , m_primaryKeyColumn(primaryKeyColumn)
    , m_rowCache(kRowCacheRows)
    , m_fieldManager(fieldManager)
    , m_regionalSettingsModel(regionalSettingsModel)
    , m_securityManager(securityManager)
{
    QV_ASSERT(m_fieldManager);
    QV_ASSERT(m_securityManager);
    // The key is shown like a virtual field: layouts and screens leave it out.
    const FieldPtr key = m_fieldManager->getField(m_primaryKeyColumn, true);
    if (key) {
        key->setLocation(fieldutils::fieldLocationFromDatabaseTableName(m_tableName));
        key->setNoDBColumn(true);
    }
}

SqlTableModel::~SqlTableModel() = default;

bool SqlTableModel::hasSessionIdDefinedForEachRow(int, qint64*) const
{
    return false;
}

// --- Columns ----------------------------------------------------------------

void SqlTableModel::setFieldOrderKey(const QString& key)
{
    m_fieldOrderKey = key;
}

void SqlTableModel::setColumnNamesAndSql()
{
    _setColumnNamesAndSql(-1);
}

void SqlTableModel::_setColumnNamesAndSql(qint64 sessionId)
{
    if (sessionId == -1 && CurrentSessionModel::_instance)
        sessionId = CurrentSessionModel::_instance->currentSessionId();
    beginResetModel();
    m_rowCache.clear();
    const FieldList layout = m_fieldManager->layouts()->fieldLayout(m_fieldOrderKey, sessionId).onlyVisible();
    QStringList names;
    for (const QSharedPointer<LayoutField>& entry : layout) {
        const FieldPtr field = entry ? entry->field() : FieldPtr();
        if (field)
            names << field->name();
    }
    setColumnNames(names);
    endResetModel();
}

void SqlTableModel::setColumnNames(const QStringList& names)
{
    QStringList columns = names;
    columns.removeAll(m_primaryKeyColumn);
    columns.prepend(m_primaryKeyColumn);
    m_fields = m_fieldManager->getFields(columns);
    m_valueSql.clear();
    m_tableColumns.clear();
    m_rowCache.clear();
}

void SqlTableModel::setColumnNamesAndSqlAndSelect()
{
    setColumnNamesAndSql();
    select();
}

int SqlTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_fields.size();
}

int SqlTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

FieldPtr SqlTableModel::fieldAtIndex(int column) const
{
    if (column < 0 || column >= m_fields.size()) {
        const QByteArray text = QStringLiteral("index=%1 of %2").arg(column).arg(m_fields.size()).toLatin1();
        DebugLogger::assertFail(text.constData(), "FieldPtr SqlTableModel::fieldAtIndex(int) const", __LINE__);
    }
    return m_fields.at(column);
}

int SqlTableModel::indexOfField(const QString& name) const
{
    for (int column = 0; column < m_fields.size(); ++column) {
        if (m_fields.at(column) && m_fields.at(column)->name() == name)
            return column;
    }
    return -1;
}

FieldPtr SqlTableModel::fieldFromFieldName(const QString& name) const
{
    const int column = indexOfField(name);
    return column < 0 ? FieldPtr() : m_fields.at(column);
}

// --- The row-order query ----------------------------------------------------

bool SqlTableModel::isJoinableTable(const QString& table) const
{
    if (table == m_tableName)
        return true;
    // Other tables join weight records only.
    return m_tableName == Database::kWeightTableName
        && (table == Database::kAnimalTableName || table == Database::kSessionTableName
            || table == Database::kTreatmentTableName);
}

bool SqlTableModel::isTableColumn(const QString& table, const QString& column) const
{
    if (column.isEmpty() || table.isEmpty())
        return false;
    auto it = m_tableColumns.find(table);
    if (it == m_tableColumns.end()) {
        // Table names reach here from the location constants only.
        it = m_tableColumns.insert(table, DatabaseTable::columnNameListFromDB(table));
    }
    return it.value().contains(column);
}

QString SqlTableModel::qualifiedColumn(const FieldPtr& field) const
{
    if (!field)
        return QString();
    QString column = field->dbColumn();
    if (column.isEmpty())
        return QString();
    if (column == m_primaryKeyColumn)
        return QStringLiteral("%1.%2").arg(m_tableName, column);
    const FieldLocation location = field->location();
    if (location == FieldLocation::TreatmentTable)
        column = fieldutils::fieldNameToTreatmentFieldName(field->name());
    if (location == FieldLocation::Unknown) {
        QLOG(Log::System | Log::Sql) << "Error: Unknown field location " << column;
        return QString();
    }
    const QString table = fieldutils::databaseTableNameFromFieldLocation(location);
    // Only columns of the tables the query joins reach the statement text.
    if (!isJoinableTable(table) || !isTableColumn(table, column))
        return QString();
    return QStringLiteral("%1.%2").arg(table, column);
}

QString SqlTableModel::qualifiedColumnName(const QString& column) const
{
    if (column == m_primaryKeyColumn)
        return QStringLiteral("%1.%2").arg(m_tableName, column);
    for (const FieldPtr& field : m_fields) {
        if (field && field->dbColumn() == column)
            return qualifiedColumn(field);
    }
    return qualifiedColumn(m_fieldManager->getField(column, false));
}

QString SqlTableModel::joiningConditionsForSqlSortQuery(const QStringList& tables) const
{
    QString joins;
    const bool weights = tables.contains(Database::kWeightTableName);
    if (weights && tables.contains(Database::kSessionTableName)) {
        joins += QStringLiteral(" LEFT JOIN %1 ON %2.%3 = %1.%4")
                     .arg(Database::kSessionTableName, Database::kWeightTableName,
                          WeightTableModel::kSessionIdColumnName, SessionTableModel::kSessionIdColumnName);
    }
    if (weights && tables.contains(Database::kAnimalTableName)) {
        joins += QStringLiteral(" LEFT OUTER JOIN %1 ON %2.%3 = %1.%4")
                     .arg(Database::kAnimalTableName, Database::kWeightTableName,
                          WeightTableModel::kAnimalIdColumnName, AnimalTableModel::kAnimalIdColumnName);
    }
    if (weights && tables.contains(Database::kTreatmentTableName)) {
        joins += QStringLiteral(" LEFT JOIN %1 ON %2.%3 = %1.%4 ")
                     .arg(Database::kTreatmentTableName, Database::kWeightTableName,
                          WeightTableModel::kWeightIdColumnName, TreatmentTableModel::kWeightIdColumnName);
    }
    return joins;
}

QList<SqlTableModel::SqlPiece> SqlTableModel::_searchExpressions() const
{
    const QString dateFormat =
        m_regionalSettingsModel ? m_regionalSettingsModel->customDateFormat() : RegionalSettingsModel::kISODateFormat;
    const QString key = QStringLiteral("%1.%2").arg(m_tableName, m_primaryKeyColumn);
    QList<SqlPiece> expressions;
    for (const FieldPtr& field : m_fields) {
        const QString column = qualifiedColumn(field);
        if (column.isEmpty() || column == key)
            continue;
        // Dates are searched as the user sees them.
        if (field->type() == FieldType::Date) {
            const SqlTableShownText text = sqlTableShownFieldDate(field, dateFormat, column);
            expressions << SqlPiece{text.first, text.second};
        } else {
            expressions << SqlPiece{column, {}};
        }
    }
    return expressions;
}

// A search over 100000 records is dominated by what each record costs. So:
//  - an animal's or a session's values are matched once per animal or
//    session, and the records are taken by their key into the matching
//    ones, instead of joining every record to its animal;
//  - a date shown with the short year is formatted once per distinct value,
//    not once per row (a session's records share a few days); so is every
//    date of the list's own rows when they are read as a range of keys,
//    where the pass for the distinct values costs less than formatting
//    each row's date.
// The rows found are those of "shown text LIKE pattern" on the joined rows.
SqlTableModel::SqlPiece SqlTableModel::_genSearchConditionsSql() const
{
    return searchConditionsSql(SqlPiece());
}

SqlTableModel::SqlPiece SqlTableModel::searchConditionsSql(const SqlPiece& keyRange) const
{
    const QList<SqlPiece> expressions = _searchExpressions();
    SqlPiece result;
    if (expressions.isEmpty())
        return result;
    QStringList conditions;
    if (!m_searchPattern.isEmpty()) {
        const QString dateFormat = m_regionalSettingsModel ? m_regionalSettingsModel->customDateFormat()
                                                           : RegionalSettingsModel::kISODateFormat;
        const QString key = QStringLiteral("%1.%2").arg(m_tableName, m_primaryKeyColumn);
        const bool ownWhere =
            !m_whereClause.isEmpty() && m_whereClause.section(QLatin1Char('.'), 0, 0) == m_tableName;
        const bool animalsApart = sqlTableSearchAnimalsApart(m_tableName, m_whereClause, m_whereValue);
        // A text without wildcards or escape characters has nothing escaped:
        // its pattern means the same without the escape clause, which costs
        // each of the many LIKEs of a search a little.
        const QString escape = m_searchPattern.contains(QLatin1Char('\\')) ? kSqlTableLikeEscape : QString();
        QMap<QString, SqlPiece> throughKey;
        for (const FieldPtr& field : m_fields) {
            const QString column = qualifiedColumn(field);
            if (column.isEmpty() || column == key)
                continue;
            const QString table = column.section(QLatin1Char('.'), 0, 0);
            const bool date = field->type() == FieldType::Date;
            const bool apart = sqlTableSearchesThroughKey(m_tableName, table, animalsApart);
            // The short year takes three or four conversions of the date: each
            // distinct date is converted once instead, for a second pass over
            // the rows. A single conversion costs less than that pass, unless
            // the pass goes through a range of keys.
            const bool ownRange = table == m_tableName && !keyRange.text.isEmpty();
            const bool distinct =
                date && (dateFormat == RegionalSettingsModel::kFactoryShortDateFormat || ownRange);
            if (distinct && (apart || table == m_tableName)) {
                // LIMIT keeps SQLite from moving the condition into the
                // distinct values, where it would format every row again.
                const bool where = ownWhere && table == m_tableName;
                const SqlTableShownText text = sqlTableShownFieldDate(field, dateFormat, QStringLiteral("v"));
                SqlPiece& piece = apart ? throughKey[table] : result;
                QString filter;
                if (ownRange) {
                    filter = kSqlTableByKeyOnly + QStringLiteral(" WHERE ") + keyRange.text;
                    piece.values << keyRange.values;
                } else if (where) {
                    filter = QStringLiteral(" WHERE %1 = ?").arg(m_whereClause);
                    piece.values << (m_whereValue.isValid() ? m_whereValue : QVariant());
                }
                QString condition = QStringLiteral("%1 IN (SELECT v FROM (SELECT DISTINCT %1 AS v FROM %2%3 LIMIT -1) "
                                                   "WHERE %4 LIKE ?%5)")
                                        .arg(column, table, filter, text.first, escape);
                piece.values << text.second << m_searchPattern;
                if (apart)
                    piece.text += (piece.text.isEmpty() ? QString() : QStringLiteral(" OR ")) + condition;
                else
                    conditions << condition;
            } else if (apart) {
                const SqlTableShownText text =
                    date ? sqlTableShownFieldDate(field, dateFormat, column) : SqlTableShownText{column, {}};
                SqlPiece& piece = throughKey[table];
                piece.text += (piece.text.isEmpty() ? QString() : QStringLiteral(" OR ")) + text.first
                    + QStringLiteral(" LIKE ?") + escape;
                piece.values << text.second << m_searchPattern;
            } else {
                const SqlTableShownText text =
                    date ? sqlTableShownFieldDate(field, dateFormat, column) : SqlTableShownText{column, {}};
                conditions << text.first + QStringLiteral(" LIKE ?") + escape;
                result.values << text.second << m_searchPattern;
            }
        }
        for (auto it = throughKey.cbegin(); it != throughKey.cend(); ++it) {
            const bool animals = it.key() == Database::kAnimalTableName;
            conditions << QStringLiteral("%1.%2 IN (SELECT %3.%4 FROM %3 WHERE %5)")
                              .arg(m_tableName,
                                   animals ? WeightTableModel::kAnimalIdColumnName
                                           : WeightTableModel::kSessionIdColumnName,
                                   it.key(),
                                   animals ? AnimalTableModel::kAnimalIdColumnName
                                           : SessionTableModel::kSessionIdColumnName,
                                   it->text);
            result.values << it->values;
        }
    } else {
        for (auto it = m_exactFilter.cbegin(); it != m_exactFilter.cend(); ++it) {
            const QString column = qualifiedColumnName(it.key());
            // Only plain shown columns: dates are wrapped, the key is none.
            const bool shown = std::any_of(expressions.cbegin(), expressions.cend(), [&column](const SqlPiece& e) {
                return e.values.isEmpty() && e.text == column;
            });
            if (column.isEmpty() || !shown)
                continue;
            conditions << column + QStringLiteral(" LIKE ?") + kSqlTableLikeEscape;
            result.values << sqlTableEscapeLikeText(it.value().toString());
        }
    }
    if (conditions.isEmpty())
        return SqlPiece();
    result.text = QStringLiteral(" ( ") + conditions.join(QStringLiteral(" OR ")) + QStringLiteral(" )");
    return result;
}

SqlTableModel::SqlPiece SqlTableModel::ownRowsByKeyRange() const
{
    if (m_whereClause.section(QLatin1Char('.'), 0, 0) != m_tableName || m_whereValue.toString().isEmpty())
        return SqlPiece();
    // The lowest and highest keys are picked out here as the keys go by:
    // min() and max() of SQL would call a function for each of them.
    const QString key = QStringLiteral("%1.%2").arg(m_tableName, m_primaryKeyColumn);
    sqlite3_stmt* statement = SqliteHandle::prepare(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(key, m_tableName, m_whereClause), {m_whereValue});
    if (!statement)
        return SqlPiece();
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    qint64 rows = 0;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const qint64 value = sqlite3_column_int64(statement, 0);
        first = std::min(first, value);
        last = std::max(last, value);
        ++rows;
    }
    if (result != SQLITE_DONE) {
        // The keys are then taken one by one, as without a range.
        QLOG(Log::Error | Log::Sql) << "SqlTableModel::select - keys of the list's rows not read:"
                                    << sqlite3_errmsg(SqliteHandle::of(QSqlDatabase::database()));
        sqlite3_finalize(statement);
        return SqlPiece();
    }
    sqlite3_finalize(statement);
    if (rows == 0 || last - first >= rows * kKeyRangeRowsPerListRow)
        return SqlPiece();
    // The range is read for this statement only: a row added later may lie
    // outside it.
    return SqlPiece{QStringLiteral("%1 BETWEEN ? AND ? AND %2 = ?").arg(key, m_whereClause),
                    {first, last, m_whereValue}};
}

void SqlTableModel::_prepareSqlQuery()
{
    const QString key = QStringLiteral("%1.%2").arg(m_tableName, m_primaryKeyColumn);
    QStringList tables{m_tableName};
    const QStringList selectList = m_selectColumns.isEmpty() ? QStringList{key} : m_selectColumns;

    // The sort column; one that cannot be qualified sorts by the key.
    QString sortExpression = key;
    if (!m_sortColumn.isEmpty() && m_sortColumn != m_primaryKeyColumn) {
        const QString qualified = qualifiedColumnName(m_sortColumn);
        if (!qualified.isEmpty())
            sortExpression = qualified;
    }
    const bool sortByKey = sortExpression == key;
    const QString sortTable = sortExpression.section(QLatin1Char('.'), 0, 0);
    if (!tables.contains(sortTable))
        tables << sortTable;

    const bool filtering = !m_searchPattern.isEmpty() || !m_exactFilter.isEmpty();
    if (filtering) {
        const bool animalsApart = !m_searchPattern.isEmpty()
            && sqlTableSearchAnimalsApart(m_tableName, m_whereClause, m_whereValue);
        for (const FieldPtr& field : m_fields) {
            const QString table = qualifiedColumn(field).section(QLatin1Char('.'), 0, 0);
            // A search takes these tables' values through their keys.
            if (!m_searchPattern.isEmpty() && sqlTableSearchesThroughKey(m_tableName, table, animalsApart))
                continue;
            if (!table.isEmpty() && !tables.contains(table))
                tables << table;
        }
    }

    QStringList conditions;
    m_sqlValues.clear();
    SqlPiece keyRange;
    if (!m_whereClause.isEmpty()) {
        // A search or filter reads values of every row: in key order SQLite
        // meets the rows page after page, instead of in the order of an
        // index on the condition's column, all over the table. A range of
        // keys that holds mostly the list's rows is read as it stands;
        // otherwise the keys are taken first and looked up one by one. The
        // rows are the same in each case.
        const bool ownColumn = m_whereClause.section(QLatin1Char('.'), 0, 0) == m_tableName;
        if (filtering && ownColumn)
            keyRange = ownRowsByKeyRange();
        if (!keyRange.text.isEmpty()) {
            conditions << keyRange.text;
            m_sqlValues << keyRange.values;
        } else {
            if (filtering && ownColumn)
                conditions << QStringLiteral("%1 IN (SELECT %2 FROM %3 WHERE %4 = ?)")
                                  .arg(key, m_primaryKeyColumn, m_tableName, m_whereClause);
            else
                conditions << QStringLiteral("%1 = ?").arg(m_whereClause);
            // Without a value the condition matches nothing.
            m_sqlValues << (m_whereValue.isValid() ? m_whereValue : QVariant());
        }
    }
    if (filtering) {
        const SqlPiece search = searchConditionsSql(keyRange);
        if (!search.text.isEmpty()) {
            conditions << search.text;
            m_sqlValues << search.values;
        }
    }

    // A record that the treatment join repeats is listed once; the other
    // joins give one row per record.
    const bool repeats = tables.contains(Database::kTreatmentTableName);
    const QString from = QStringLiteral(" FROM %1%2%3%4")
                             .arg(m_tableName, keyRange.text.isEmpty() ? QString() : kSqlTableByKeyOnly,
                                  joiningConditionsForSqlSortQuery(tables),
                                  conditions.isEmpty()
                                      ? QString()
                                      : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")));
    QString sql = QStringLiteral("SELECT %1%2")
                      .arg(repeats ? QStringLiteral("DISTINCT ") : QString(), selectList.join(QLatin1Char(',')))
        + from;
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    // A sort by a value is done in memory on keys taken apart once (see
    // RowOrderKeys), in the order the statement below states. A record that
    // the treatment join repeats could bring several values: SQLite sorts
    // those.
    m_sortValueInMemory = !sortByKey && !repeats;
    m_unorderedSql = m_sortValueInMemory
        ? QStringLiteral("SELECT %1,%2").arg(selectList.join(QLatin1Char(',')), sortExpression) + from
        : QString();
    // Records sorted by a value of their animals, with no search: the
    // records' animals and the animals' values are read apart, each in one
    // pass, and matched here (see runRecordsByAnimalValue).
    m_recordsSql.clear();
    m_animalValuesSql.clear();
    const bool ownSelect = std::all_of(selectList.cbegin(), selectList.cend(), [this](const QString& column) {
        return column.section(QLatin1Char('.'), 0, 0) == m_tableName;
    });
    const bool ownWhere = m_whereClause.isEmpty() || m_whereClause.section(QLatin1Char('.'), 0, 0) == m_tableName;
    if (m_sortValueInMemory && !filtering && ownSelect && ownWhere && m_tableName == Database::kWeightTableName
        && sortTable == Database::kAnimalTableName && tables.size() == 2) {
        m_recordsSql = QStringLiteral("SELECT %1,%2.%3 FROM %2%4")
                           .arg(selectList.join(QLatin1Char(',')), m_tableName, WeightTableModel::kAnimalIdColumnName,
                                conditions.isEmpty()
                                    ? QString()
                                    : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")));
        m_animalValuesSql = QStringLiteral("SELECT %1.%2,%3 FROM %1")
                                .arg(Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName, sortExpression);
    }
    const QString direction = descending ? QStringLiteral(" DESC") : QString();
    if (sortByKey) {
        // Keys are integers: no collation applies.
        sql += QStringLiteral(" ORDER BY %1%2").arg(key, direction);
    } else if (descending) {
        // SQLite puts NULL last in descending order by itself.
        sql += QStringLiteral(" ORDER BY %1 %2 DESC, %3 DESC").arg(sortExpression, Database::collationClause(), key);
    } else {
        // Records with a value first, in ascending order, then those without.
        sql += QStringLiteral(" ORDER BY %1 IS NULL, %1 %2, %3").arg(sortExpression, Database::collationClause(), key);
    }
    m_sql = sql;

    // In key order the list's rows are read from one key on, page by page,
    // through the index of m_keyOrderedCondition; the statements take the
    // key to start after first, then the condition's value. Paging has no
    // search or filter, so the list's condition is its one condition.
    m_paging = !m_keyOrderedCondition.isEmpty() && sortByKey && !filtering && !repeats && tables.size() == 1
        && conditions.size() == 1 && m_batchSize > 0;
    m_pageSql.clear();
    m_restSql.clear();
    if (m_paging) {
        const QString selected =
            QStringLiteral("SELECT %1 FROM %2").arg(selectList.join(QLatin1Char(',')), m_tableName);
        const QString beyondCursor =
            (descending ? QStringLiteral(" WHERE %1 < ?") : QStringLiteral(" WHERE %1 > ? AND %1 <= ?")).arg(key);
        const QString condition = QStringLiteral(" AND %1 = ?").arg(m_keyOrderedCondition);
        const QString order = QStringLiteral(" ORDER BY %1%2").arg(key, direction);
        m_pageSql = selected + beyondCursor + condition + order + QStringLiteral(" LIMIT ?");
        m_restSql = selected + beyondCursor + condition + order;
    }
}

void SqlTableModel::_runRowOrderQuery()
{
    m_pendingKeyRows.clear();
    m_pendingRowIndex = 0;
    if (m_sortValueInMemory && runRowOrderQuerySortedInMemory())
        return;
    m_pendingKeyRows.clear();
    const int columns = m_selectColumns.isEmpty() ? 1 : m_selectColumns.size();
    QLOG(Log::Debug | Log::Sql) << m_sql << " with values:" << m_sqlValues;
    // A whole table of keys is read at once: straight from SQLite, without
    // a variant per value.
    sqlite3_stmt* statement = SqliteHandle::prepare(m_sql, m_sqlValues);
    if (!statement)
        return;
    if (!sqlTableModelAppendKeyRows(statement, columns, m_pendingKeyRows)) {
        QLOG(Log::Error | Log::Sql) << "SqlTableModel::select - row-order query failed:" << m_sql
                                    << sqlite3_errmsg(SqliteHandle::of(QSqlDatabase::database()));
        m_pendingKeyRows.clear();
    }
    sqlite3_finalize(statement);
}

bool SqlTableModel::runRecordsByAnimalValue()
{
    const int columns = m_selectColumns.isEmpty() ? 1 : m_selectColumns.size();
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    sqlite3_stmt* statement = SqliteHandle::prepare(m_recordsSql, m_sqlValues);
    if (!statement)
        return false;
    std::vector<qint64> rows;
    // Each record's animal. Only an integer meets an animal's key in the
    // join; a record with none, or with another value, meets no animal.
    std::vector<qint64> animals;
    std::vector<bool> hasAnimal;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column)
            rows.push_back(sqlite3_column_int64(statement, column));
        hasAnimal.push_back(sqlite3_column_type(statement, columns) == SQLITE_INTEGER);
        animals.push_back(sqlite3_column_int64(statement, columns));
    }
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE) {
        QLOG(Log::Error | Log::Sql) << "SqlTableModel::select - row-order query failed:" << m_recordsSql
                                    << sqlite3_errmsg(handle);
        return false;
    }
    // A pass over every animal pays only when the records meet a good part
    // of them; otherwise SQLite looks up the records' animals one by one.
    bool ok = false;
    const qint64 highestAnimal = SqlUtils::execSqlScalarIntegerQuery(
        QStringLiteral("SELECT max(%1) FROM %2").arg(AnimalTableModel::kAnimalIdColumnName, Database::kAnimalTableName),
        &ok);
    if (!ok || qint64(animals.size()) * kAnimalPassRecordsPerAnimalDivisor < highestAnimal)
        return false;

    RowOrderKeys keys(size_t(std::max<qint64>(highestAnimal, 0)) + animals.size());
    QHash<qint64, quint32> positionOfAnimal;
    positionOfAnimal.reserve(int(std::min<qint64>(highestAnimal, std::numeric_limits<int>::max())));
    QLOG(Log::Debug | Log::Sql) << m_animalValuesSql << "matched to" << m_recordsSql << "with values:" << m_sqlValues;
    statement = SqliteHandle::prepare(m_animalValuesSql, {});
    if (!statement)
        return false;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const qint64 animal = sqlite3_column_int64(statement, 0);
        const quint32 position = quint32(keys.size());
        if (!keys.add(animal, statement, 1)) {
            sqlite3_finalize(statement);
            return false; // a blob: SQLite knows its order
        }
        positionOfAnimal.insert(animal, position);
    }
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE) {
        QLOG(Log::Error | Log::Sql) << "SqlTableModel::select - animal values not read:" << m_animalValuesSql
                                    << sqlite3_errmsg(handle);
        return false;
    }
    const size_t first = keys.size();
    for (size_t record = 0; record < animals.size(); ++record) {
        const qint64 key = rows[record * size_t(columns)];
        const auto found = hasAnimal[record] ? positionOfAnimal.constFind(animals[record]) : positionOfAnimal.cend();
        // As the left join gives it: no animal, no value.
        if (found == positionOfAnimal.cend())
            keys.addNull(key);
        else
            keys.addValueOf(key, found.value());
    }
    appendRowsInOrder(rows, columns, keys.order(m_sortOrder == Qt::DescendingOrder, first));
    return true;
}

void SqlTableModel::appendRowsInOrder(const std::vector<qint64>& rows, int columns,
                                      const std::vector<quint32>& order)
{
    m_pendingKeyRows.reserve(rows.size());
    for (const quint32 position : order) {
        const size_t begin = size_t(position) * size_t(columns);
        m_pendingKeyRows.insert(m_pendingKeyRows.end(), rows.begin() + std::ptrdiff_t(begin),
                                rows.begin() + std::ptrdiff_t(begin + size_t(columns)));
    }
}

bool SqlTableModel::runRowOrderQuerySortedInMemory()
{
    if (!m_recordsSql.isEmpty() && runRecordsByAnimalValue())
        return true;
    const int columns = m_selectColumns.isEmpty() ? 1 : m_selectColumns.size();
    QLOG(Log::Debug | Log::Sql) << m_unorderedSql << " sorted in memory, with values:" << m_sqlValues;
    sqlite3_stmt* statement = SqliteHandle::prepare(m_unorderedSql, m_sqlValues);
    if (!statement)
        return false;
    std::vector<qint64> rows;
    RowOrderKeys keys;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const qint64 key = sqlite3_column_int64(statement, 0);
        if (!keys.add(key, statement, columns)) {
            // A blob: SQLite knows its order.
            sqlite3_finalize(statement);
            return false;
        }
        for (int column = 0; column < columns; ++column)
            rows.push_back(sqlite3_column_int64(statement, column));
    }
    if (result != SQLITE_DONE) {
        QLOG(Log::Error | Log::Sql) << "SqlTableModel::select - row-order query failed:" << m_unorderedSql
                                    << sqlite3_errmsg(SqliteHandle::of(QSqlDatabase::database()));
        sqlite3_finalize(statement);
        return true;
    }
    sqlite3_finalize(statement);
    appendRowsInOrder(rows, columns, keys.order(m_sortOrder == Qt::DescendingOrder));
    return true;
}

// --- Loading ----------------------------------------------------------------

void SqlTableModel::stopLoading()
{
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
}

bool SqlTableModel::select()
{
    // A new select replaces the loading of the last one.
    stopLoading();
    if (m_rowCount > 0) {
        beginRemoveRows(QModelIndex(), 0, m_rowCount - 1);
        m_rowCache.clear();
        m_primaryKeys.clear();
        m_rowCount = 0;
        invalidateRowIndex();
        endRemoveRows();
    }
    // Columns may have been added since the last select.
    m_tableColumns.clear();
    m_valueSql.clear();
    _prepareSqlQuery();
    m_keyOrder = 0;
    if (m_sortColumn.isEmpty() || m_sortColumn == m_primaryKeyColumn)
        m_keyOrder = m_sortOrder == Qt::DescendingOrder ? -1 : 1;
    if (!m_paging || !startPages()) {
        m_paging = false;
        _runRowOrderQuery();
    }
    if (_loadBatchOfPrimaryKeys())
        m_timerId = startTimer(m_timerInterval);
    return true;
}

void SqlTableModel::copyRowsOf(const SqlTableModel& other)
{
    stopLoading();
    beginResetModel();
    m_tableName = other.m_tableName;
    m_primaryKeyColumn = other.m_primaryKeyColumn;
    m_selectColumns = other.m_selectColumns;
    m_searchPattern = other.m_searchPattern;
    m_exactFilter = other.m_exactFilter;
    m_searching = other.m_searching;
    m_sortColumn = other.m_sortColumn;
    m_sortOrder = other.m_sortOrder;
    m_whereClause = other.m_whereClause;
    m_whereValue = other.m_whereValue;
    m_fieldOrderKey = other.m_fieldOrderKey;
    m_fields = other.m_fields;
    m_batchSize = other.m_batchSize;
    m_rowCount = other.m_rowCount;
    m_primaryKeys = other.m_primaryKeys;
    m_keyOrder = other.m_keyOrder;
    m_sql = other.m_sql;
    m_sqlValues = other.m_sqlValues;
    m_sortValueInMemory = other.m_sortValueInMemory;
    m_unorderedSql = other.m_unorderedSql;
    m_recordsSql = other.m_recordsSql;
    m_animalValuesSql = other.m_animalValuesSql;
    m_pendingKeyRows.assign(other.m_pendingKeyRows.begin() + std::ptrdiff_t(other.m_pendingRowIndex),
                            other.m_pendingKeyRows.end());
    m_pendingRowIndex = 0;
    m_paging = other.m_paging;
    m_keyOrderedCondition = other.m_keyOrderedCondition;
    m_pageSql = other.m_pageSql;
    m_restSql = other.m_restSql;
    m_pageCursor = other.m_pageCursor;
    m_pageEnd = other.m_pageEnd;
    m_pagesDone = other.m_pagesDone;
    m_valueSql.clear();
    m_tableColumns.clear();
    m_rowCache.clear();
    invalidateRowIndex();
    endResetModel();
    // The other's loading may have ended with rows still to come: that of
    // the copy goes on until its keys run out.
    m_timerId = startTimer(m_timerInterval);
}

bool SqlTableModel::startPages()
{
    m_pendingKeyRows.clear();
    m_pendingRowIndex = 0;
    m_pagesDone = true;
    const QString key = QStringLiteral("%1.%2").arg(m_tableName, m_primaryKeyColumn);
    // Each in its own statement: SQLite reads a lone min() or max() of the
    // key from one end of the table.
    sqlite3_stmt* statement = SqliteHandle::prepare(
        QStringLiteral("SELECT (SELECT min(%1) FROM %2), (SELECT max(%1) FROM %2)").arg(key, m_tableName), {});
    if (!statement)
        return false;
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW) {
        QLOG(Log::Error | Log::Sql) << "SqlTableModel::select - first and last keys not read:"
                                    << sqlite3_errmsg(SqliteHandle::of(QSqlDatabase::database()));
        sqlite3_finalize(statement);
        return false;
    }
    const bool empty = sqlite3_column_type(statement, 0) == SQLITE_NULL;
    const qint64 first = sqlite3_column_int64(statement, 0);
    const qint64 last = sqlite3_column_int64(statement, 1);
    sqlite3_finalize(statement);
    if (empty)
        return true;
    // Rows added after this select reach the list through the table's
    // announcements, not through the pages.
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    m_pageCursor = descending ? last + 1 : first - 1;
    m_pageEnd = descending ? first : last;
    m_pagesDone = false;
    return true;
}

void SqlTableModel::dropHandedOutKeyRows()
{
    m_pendingKeyRows.erase(m_pendingKeyRows.begin(),
                           m_pendingKeyRows.begin() + std::ptrdiff_t(m_pendingRowIndex));
    m_pendingRowIndex = 0;
}

void SqlTableModel::readKeyPage(size_t rows)
{
    dropHandedOutKeyRows();
    if (m_pagesDone)
        return;
    const int columns = m_selectColumns.isEmpty() ? 1 : m_selectColumns.size();
    QList<QVariant> values{m_pageCursor};
    if (m_sortOrder != Qt::DescendingOrder)
        values << m_pageEnd;
    values << m_sqlValues << qint64(rows);
    sqlite3_stmt* statement = SqliteHandle::prepare(m_pageSql, values);
    if (!statement) {
        m_pagesDone = true;
        return;
    }
    size_t read = 0;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        m_pageCursor = sqlite3_column_int64(statement, 0);
        for (int column = 0; column < columns; ++column)
            m_pendingKeyRows.push_back(sqlite3_column_int64(statement, column));
        ++read;
    }
    if (result != SQLITE_DONE) {
        // What was read stays; the list ends there.
        QLOG(Log::Error | Log::Sql) << "SqlTableModel::select - page of keys not read:" << m_pageSql
                                    << sqlite3_errmsg(SqliteHandle::of(QSqlDatabase::database()));
    }
    sqlite3_finalize(statement);
    // A short page is the list's last.
    m_pagesDone = result != SQLITE_DONE || read < rows;
}

void SqlTableModel::readRestOfKeys()
{
    dropHandedOutKeyRows();
    if (m_pagesDone)
        return;
    m_pagesDone = true;
    const int columns = m_selectColumns.isEmpty() ? 1 : m_selectColumns.size();
    QList<QVariant> values{m_pageCursor};
    if (m_sortOrder != Qt::DescendingOrder)
        values << m_pageEnd;
    values << m_sqlValues;
    QLOG(Log::Debug | Log::Sql) << m_restSql << " with values:" << values;
    sqlite3_stmt* statement = SqliteHandle::prepare(m_restSql, values);
    if (!statement)
        return;
    if (!sqlTableModelAppendKeyRows(statement, columns, m_pendingKeyRows))
        QLOG(Log::Error | Log::Sql) << "SqlTableModel::select - rest of the keys not read:" << m_restSql
                                    << sqlite3_errmsg(SqliteHandle::of(QSqlDatabase::database()));
    sqlite3_finalize(statement);
}

bool SqlTableModel::_loadBatchOfPrimaryKeys()
{
    const size_t stride = m_selectColumns.isEmpty() ? 1 : size_t(m_selectColumns.size());
    if (m_paging && !m_pagesDone) {
        const size_t waiting = (m_pendingKeyRows.size() - m_pendingRowIndex) / stride;
        if (m_batchSize < 0)
            readRestOfKeys();
        else if (waiting < size_t(m_batchSize))
            readKeyPage(size_t(m_batchSize) * (m_rowCount == 0 ? 1 : kPagedBatchesPerPage) - waiting);
    }
    const size_t available = (m_pendingKeyRows.size() - m_pendingRowIndex) / stride;
    const size_t count = m_batchSize < 0 ? available : std::min(available, size_t(m_batchSize));
    if (count == 0) {
        m_searching = false;
        emit finishedLoading();
        return false;
    }
    // The rows as lists only for a subclass that takes them: a load of every
    // key would otherwise hold a list per record for a moment.
    QList<QList<qint64>> rows;
    if (m_batchLoadedCallback) {
        rows.reserve(int(count));
        for (size_t i = 0; i < count; ++i) {
            QList<qint64> row;
            row.reserve(int(stride));
            for (size_t column = 0; column < stride; ++column)
                row << m_pendingKeyRows[m_pendingRowIndex + i * stride + column];
            rows << row;
        }
    }
    const int n = int(count);
    beginInsertRows(QModelIndex(), m_rowCount, m_rowCount + n - 1);
    // Rows are appended: the cached rows keep their numbers.
    m_primaryKeys.reserve(m_rowCount + n);
    for (size_t i = 0; i < count; ++i) {
        const qint64 key = m_pendingKeyRows[m_pendingRowIndex + i * stride];
        if (m_rowIndexValid)
            m_rowOfKey.insert(key, m_primaryKeys.size());
        m_primaryKeys.append(key);
        if (m_keyOrder != 0)
            checkKeyOrderAt(m_primaryKeys.size() - 1);
    }
    m_pendingRowIndex += count * stride;
    m_rowCount += n;
    if (m_batchLoadedCallback)
        m_batchLoadedCallback(rows);
    endInsertRows();
    if (m_searching)
        emit searchResultChanged(m_rowCount);
    if (m_pendingRowIndex >= m_pendingKeyRows.size()) {
        // Every key is handed out; the memory goes.
        m_pendingKeyRows.clear();
        m_pendingKeyRows.shrink_to_fit();
        m_pendingRowIndex = 0;
    }
    if (m_batchSize < 0) {
        m_searching = false;
        emit finishedLoading();
        return false;
    }
    return true;
}

void SqlTableModel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        AbstractTableModelWithRowSessionId::timerEvent(event);
        return;
    }
    if (!_loadBatchOfPrimaryKeys())
        stopLoading();
}

bool SqlTableModel::ensureLoaded(int n)
{
    // Many rows wanted at once: one statement, not a page per batch.
    if (m_paging && !m_pagesDone && m_batchSize > 0
        && qint64(n) - m_rowCount > qint64(kPagedBatchesBeforeRest) * m_batchSize)
        readRestOfKeys();
    while (m_rowCount < n) {
        if (!_loadBatchOfPrimaryKeys()) {
            stopLoading();
            return false;
        }
    }
    return true;
}

int SqlTableModel::search(const QString& text)
{
    m_searching = true;
    m_exactFilter.clear();
    m_searchPattern = text.isEmpty() ? QString()
                                     : QStringLiteral("%") + sqlTableEscapeLikeText(text) + QStringLiteral("%");
    return select() ? m_rowCount : 0;
}

int SqlTableModel::filterExact(const QMap<QString, QVariant>& values)
{
    m_searching = true;
    m_searchPattern.clear();
    m_exactFilter = values;
    return select() ? m_rowCount : 0;
}

void SqlTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_fields.size()) {
        QLOG(Log::System | Log::Data) << "virtual void SqlTableModel::sort(int, Qt::SortOrder)"
                                      << QStringLiteral("invalid column index %1 fields.count=%2")
                                             .arg(column)
                                             .arg(m_fields.size());
        return;
    }
    const FieldPtr field = m_fields.at(column);
    if (column > 0 && qualifiedColumn(field).isEmpty()) {
        QLOG(Log::System | Log::Data) << "SqlTableModel::sort - column has no values to sort by" << field->name();
        return;
    }
    m_sortColumn = column == 0 ? m_primaryKeyColumn : field->dbColumn();
    m_sortOrder = order;
    select();
}

void SqlTableModel::checkKeyOrderAt(int row)
{
    if (m_keyOrder == 0 || row < 0 || row >= m_primaryKeys.size())
        return;
    const qint64 key = m_primaryKeys.at(row);
    // Strictly: a key on two rows could not be found by a search.
    const auto before = [this](qint64 a, qint64 b) { return m_keyOrder > 0 ? a < b : a > b; };
    if ((row > 0 && !before(m_primaryKeys.at(row - 1), key))
        || (row + 1 < m_primaryKeys.size() && !before(key, m_primaryKeys.at(row + 1))))
        m_keyOrder = 0;
}

int SqlTableModel::rowOfKey(qint64 key) const
{
    if (m_keyOrder != 0) {
        const auto end = m_primaryKeys.cbegin() + m_rowCount;
        const auto found = m_keyOrder > 0 ? std::lower_bound(m_primaryKeys.cbegin(), end, key)
                                          : std::lower_bound(m_primaryKeys.cbegin(), end, key, std::greater<qint64>());
        return found != end && *found == key ? int(found - m_primaryKeys.cbegin()) : -1;
    }
    if (!m_rowIndexValid) {
        m_rowOfKey.clear();
        m_rowOfKey.reserve(m_primaryKeys.size());
        for (int row = 0; row < m_primaryKeys.size(); ++row)
            m_rowOfKey.insert(m_primaryKeys.at(row), row);
        m_rowIndexValid = true;
    }
    return m_rowOfKey.value(key, -1);
}

QVariant SqlTableModel::dataAtThisPrimaryKeyAndColumnName(qint64 key, const QString& name) const
{
    const int row = rowOfKey(key);
    const int column = indexOfField(name);
    if (row < 0 || column < 0)
        return QVariant();
    return data(index(row, column), Qt::DisplayRole);
}

// --- Values -----------------------------------------------------------------

QString SqlTableModel::valueSql() const
{
    if (!m_valueSql.isEmpty() || m_fields.isEmpty())
        return m_valueSql;
    QString baseTable = m_fields.constFirst()
        ? fieldutils::databaseTableNameFromFieldLocation(m_fields.constFirst()->location())
        : QString();
    if (baseTable.isEmpty())
        baseTable = m_tableName;
    QStringList expressions;
    QSet<QString> tables;
    for (const FieldPtr& field : m_fields) {
        const QString table =
            field ? fieldutils::databaseTableNameFromFieldLocation(field->location()) : QString();
        if (table.isEmpty()) {
            expressions << QStringLiteral("null");
            continue;
        }
        if (field->location() == FieldLocation::TreatmentTable) {
            const QString column = fieldutils::fieldNameToTreatmentFieldName(field->name());
            const qint64 drugId = fieldutils::fieldNameToDrugId(field->name());
            if (drugId < 0 || !isTableColumn(table, column)) {
                expressions << QStringLiteral("null");
                continue;
            }
            QString value = QStringLiteral("%1.%2").arg(table, column);
            if (field->type() == FieldType::Date) {
                const QString date = QStringLiteral("date(%1,'unixepoch', 'localtime')").arg(value);
                // A treatment without an expiry date holds a mark that would
                // read as a day in 2106: it shows as no date.
                value = column == TreatmentTableModel::kDrugExpiryColumnName
                    ? QStringLiteral("CASE WHEN %1 = %2 THEN NULL ELSE %3 END")
                          .arg(value, QString::number(TreatmentTableModel::kNoExpiryDate), date)
                    : date;
            }
            expressions << QStringLiteral("CASE WHEN %1.%2 = %3 THEN %4 ELSE NULL END")
                               .arg(table, TreatmentTableModel::kDrugIdColumnName, QString::number(drugId), value);
        } else {
            const QString column = field->dbColumn();
            if (!isTableColumn(table, column)) {
                expressions << QStringLiteral("null");
                continue;
            }
            expressions << (field->type() == FieldType::Date
                                ? QStringLiteral("date(%1.%2,'unixepoch', 'localtime')").arg(table, column)
                                : QStringLiteral("%1.%2").arg(table, column));
        }
        tables.insert(table);
    }
    struct Join
    {
        QString base;
        QString joined;
        QString baseColumn;
        QString joinedColumn;
    };
    const Join joins[] = {
        {Database::kWeightTableName, Database::kAnimalTableName, WeightTableModel::kAnimalIdColumnName,
         AnimalTableModel::kAnimalIdColumnName},
        {Database::kAnimalTableName, Database::kWeightTableName, AnimalTableModel::kAnimalIdColumnName,
         WeightTableModel::kAnimalIdColumnName},
        {Database::kWeightTableName, Database::kSessionTableName, WeightTableModel::kSessionIdColumnName,
         SessionTableModel::kSessionIdColumnName},
        {Database::kWeightTableName, Database::kTreatmentTableName, WeightTableModel::kWeightIdColumnName,
         TreatmentTableModel::kWeightIdColumnName},
    };
    QString joinText;
    for (const Join& join : joins) {
        if (join.base == baseTable && tables.contains(join.joined)) {
            joinText += QStringLiteral(" LEFT JOIN %1 ON %2.%3 = %4.%5")
                            .arg(join.joined, baseTable, join.baseColumn, join.joined, join.joinedColumn);
        }
    }
    // The key leads each result row, so that the rows of a window find
    // their model rows; a window always binds kRowWindowRows keys (NULL for
    // the missing ones), so one text serves every window.
    QStringList placeholders;
    for (int i = 0; i < kRowWindowRows; ++i)
        placeholders << QStringLiteral("?");
    const QString key = QStringLiteral("%1.%2").arg(baseTable, m_fields.constFirst()->dbColumn());
    m_valueSql = QStringLiteral("SELECT %1,%2 FROM %3%4 WHERE %1 IN (%5)")
                     .arg(key, expressions.join(QLatin1Char(',')), baseTable, joinText,
                          placeholders.join(QLatin1Char(',')));
    return m_valueSql;
}

void SqlTableModel::readRowWindow(int row) const
{
    const int first = row - row % kRowWindowRows;
    const int end = std::min(first + kRowWindowRows, m_rowCount);
    // Model rows of each key still to read; a key may stand on two rows.
    QHash<qint64, QVector<int>> rowsOfKey;
    QList<QVariant> keys;
    for (int r = first; r < end; ++r) {
        if (m_rowCache.contains(r))
            continue;
        const qint64 key = m_primaryKeys.at(r);
        QVector<int>& rows = rowsOfKey[key];
        if (rows.isEmpty())
            keys << key;
        rows << r;
    }
    if (keys.isEmpty())
        return;
    while (keys.size() < kRowWindowRows)
        keys << QVariant();
    bool ok = false;
    const QList<QList<QVariant>> results =
        SqlUtils::execSql2DQuery(SqlUtils::parameterizedQuery(valueSql(), keys), &ok);
    // A failed read is tried again on the next paint.
    if (!ok) {
        QLOG(Log::Error | Log::Sql) << "SqlTableModel::baseData - values of rows" << first << "to" << end - 1
                                    << "not read";
        return;
    }
    // One result row per treatment of a record: each drug's columns take the
    // value of that drug's treatment.
    QHash<qint64, QList<QVariant>> valuesOfKey;
    for (const QList<QVariant>& result : results) {
        if (result.isEmpty())
            continue;
        const qint64 key = result.constFirst().toLongLong();
        const QList<QVariant> values = result.mid(1);
        auto it = valuesOfKey.find(key);
        if (it == valuesOfKey.end()) {
            valuesOfKey.insert(key, values);
            continue;
        }
        for (int c = 0; c < values.size() && c < it->size(); ++c) {
            if (!values.at(c).toString().isEmpty())
                (*it)[c] = values.at(c);
        }
    }
    // A record gone from the table leaves its row uncached, read again when
    // asked for.
    for (auto it = valuesOfKey.cbegin(); it != valuesOfKey.cend(); ++it) {
        for (const int r : rowsOfKey.value(it.key()))
            m_rowCache.insert(r, new QList<QVariant>(it.value()), 1);
    }
}

QVariant SqlTableModel::baseData(const QModelIndex& index) const
{
    const int row = index.row();
    const int column = index.column();
    if (row < 0 || row >= m_rowCount || column < 0 || column >= m_fields.size())
        return QVariant();
    if (const QList<QVariant>* cached = m_rowCache.object(row))
        return cached->value(column);
    readRowWindow(row);
    const QList<QVariant>* read = m_rowCache.object(row);
    return read ? read->value(column) : QVariant();
}

QVariant SqlTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.model() != this)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole || index.row() >= m_rowCount || index.column() >= columnCount())
        return QVariant();
    return baseData(index);
}

QVariant SqlTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_fields.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return formattedFieldName(section);
    if (role == Qt::UserRole)
        return m_fields.at(section) ? m_fields.at(section)->name() : QString();
    return QVariant();
}

QString SqlTableModel::formattedFieldName(int column) const
{
    const FieldPtr field = fieldAtIndex(column);
    if (!field)
        return QString();
    QString text = field->longLabel();
    if (field->location() == FieldLocation::TreatmentTable) {
        // The drug on the first line, the treatment item on the second.
        const QString drug = field->shortLabel();
        const int at = drug.isEmpty() ? -1 : text.indexOf(drug);
        if (at >= 0)
            text.insert(at + drug.size(), QLatin1Char('\n'));
        text.replace(QStringLiteral("\n "), QStringLiteral("\n"));
    }
    const QString units = headerUnits(field);
    if (!units.isEmpty())
        text += QStringLiteral("\n(%1)").arg(QCoreApplication::translate("Common", units.toUtf8().constData()));
    return text;
}

QString SqlTableModel::headerUnits(const FieldPtr& field) const
{
    return field ? field->units() : QString();
}
