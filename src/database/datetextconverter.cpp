/*
 * Finds the date columns named by the field attribute rows and rewrites their texts with SQL
 * statements that cover a whole column. The slashed conversion has to run before the ISO one,
 * because its output is ISO text that the second step turns into Unix seconds. No transaction is
 * opened here; that is left to the caller. Every statement tests for text that still needs
 * converting, so a repeated run leaves finished rows alone.
 */
#include "database/datetextconverter.h"

#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "database/recorddate.h"
#include "database/sqlutils.h"
#include "logging/debuglogger.h"

#include <QDate>

#include <algorithm>

namespace {

using SqlUtils::quotedIdentifier;

// The days found in one column with their local midnights; a temporary table
// lets one statement convert every row, however many there are.
const char kDateTextConverterDaysTable[] = "temp.DateTextConverterDays";

bool dateTextConverterIsRecordTable(const QString& table)
{
    return table == Database::kAnimalTableName || table == Database::kWeightTableName
        || table == Database::kSessionTableName || table == Database::kTreatmentTableName
        || table == Database::kDrugAttributeTableName || table == Database::kRoleTableName
        || table == Database::kUserTableName;
}

bool dateTextConverterTableHasColumn(const QString& table, const QString& column)
{
    bool ok = false;
    // Field 1 of a table_info row is the column name. A table the database does not have gives no
    // rows, so the answer is false. The comparison is case-sensitive.
    const QList<QList<QVariant> > rows =
        SqlUtils::execSql2DQuery(QStringLiteral("PRAGMA table_info(%1)").arg(quotedIdentifier(table)), &ok);
    return std::any_of(rows.cbegin(), rows.cend(),
                       [&column](const QList<QVariant>& row) { return row.value(1).toString() == column; });
}

} // namespace

bool DateTextConverter::resolveColumn(const QString& fieldName, const QString& location, QString* table,
                                      QString* column)
{
    *table = location;
    *column = fieldName;
    // Sections count from 0: "ttf0004_drugexpiry" splits into "ttf0004" and "drugexpiry", and
    // sections 1 to 2 give "drugexpiry". Taking two sections keeps a column name that has one
    // underscore of its own. A name without any underscore gives an empty column, which is refused
    // below.
    if (location == Database::kTreatmentTableName)
        *column = fieldName.section(QLatin1Char('_'), 1, 2, QString::SectionSkipEmpty);
    // Names from stored rows become identifiers only when the database itself
    // knows them.
    return dateTextConverterIsRecordTable(*table) && !column->isEmpty()
        && dateTextConverterTableHasColumn(*table, *column);
}

bool DateTextConverter::convertSlashedDates(const QString& table, const QString& column)
{
    const QString t = quotedIdentifier(table);
    const QString c = quotedIdentifier(column);
    bool ok = false;
    const int slashed = SqlUtils::execSqlScalarIntegerQuery(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE instr(%2, '/') !=0").arg(t, c), &ok);
    if (!ok)
        return false;
    // This return also skips the clearing of 1970-01-01, which therefore touches only columns that
    // held a slash.
    if (slashed == 0)
        return true;
    // SQLite counts characters from 1: in "1/03/2015" the year starts at 6, the month at 3 and the
    // day at 1, giving "2015-03-01". The longer form has its year at 7 and month at 4.
    const QString shortDate = QStringLiteral("DATE(substr(%1,6,4)||'-'||substr(%1,3,2)||'-0'||substr(%1,1,1))").arg(c);
    const QString longDate = QStringLiteral("DATE(substr(%1,7,4)||'-'||substr(%1,4,2)||'-'||substr(%1,1,2))").arg(c);
    // The length picks the form, 9 or 10 characters. DATE gives NULL for a month such as 13, and
    // the last condition then keeps the old text.
    const QString update =
        QStringLiteral("UPDATE %1 SET %2 = %3 WHERE instr(%2, '/') != 0 AND length(%2)=%4 AND %3 IS NOT NULL");
    // The clearing comes last so that "1/01/1970", by then "1970-01-01", is caught too.
    return SqlUtils::execSqlCommand(update.arg(t, c, shortDate).arg(9))
        && SqlUtils::execSqlCommand(update.arg(t, c, longDate).arg(10))
        && SqlUtils::execSqlCommand(QStringLiteral("UPDATE %1 SET %2 = '' WHERE instr(%2, '1970-01-01') != 0").arg(t, c));
}

bool DateTextConverter::convertIsoDates(const QString& table, const QString& column)
{
    const QString t = quotedIdentifier(table);
    // Qualified with its table, so that inside the subquery on the days table the name cannot be
    // taken for that table's own day or seconds column. The SET clause below needs the bare column
    // name instead.
    const QString c = t + QLatin1Char('.') + quotedIdentifier(column);
    // Only texts that start with a four-digit year and read as a date: a
    // stored negative Unix time (a date before 1970 in local time) holds a
    // '-' as well. The local midnight comes from the time zone database, as
    // for every other record date; SQLite's own conversion takes the offset
    // of another year for dates before 1971.
    const QString isoText =
        QStringLiteral("instr(%1, '-') != 0 AND %1 GLOB '[0-9][0-9][0-9][0-9]-*' AND date(%1) IS NOT NULL").arg(c);
    bool ok = false;
    // Texts that differ only in their time of day share one entry, so each local midnight is
    // worked out once.
    const QList<QVariant> days = SqlUtils::execSqlSingleColQuery(
        QStringLiteral("SELECT DISTINCT date(%2) FROM %1 WHERE %3").arg(t, c, isoText), &ok);
    if (!ok)
        return false;
    if (days.isEmpty())
        return true;

    const QString daysTable = QString::fromLatin1(kDateTextConverterDaysTable);
    // Emptied as well as created: a day left from an earlier run would collide with the primary
    // key.
    ok = SqlUtils::execSqlCommand(
             QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (day TEXT PRIMARY KEY, seconds INTEGER)").arg(daysTable))
        && SqlUtils::execSqlCommand(QStringLiteral("DELETE FROM %1").arg(daysTable));
    const QString insert = QStringLiteral("INSERT INTO %1 (day, seconds) VALUES (?, ?)").arg(daysTable);
    for (const QVariant& day : days) {
        const QDate date = QDate::fromString(day.toString(), Qt::ISODate);
        // SQLite reads a year 0000, but QDate has no year 0, so such a day gets no entry. After a
        // failed insert the remaining ones are skipped.
        if (ok && date.isValid())
            ok = SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(insert, day, recorddate::localMidnight(date)));
    }
    // Rows whose day has no entry keep their text.
    ok = ok
        && SqlUtils::execSqlCommand(
             QStringLiteral("UPDATE %1 SET %2 = (SELECT seconds FROM %3 WHERE day = date(%4)) WHERE %5 "
                            "AND date(%4) IN (SELECT day FROM %3)")
                 .arg(t, quotedIdentifier(column), daysTable, c, isoText));
    // Runs after a failure too, and its own result does not count, since the next run empties a
    // leftover table.
    SqlUtils::execSqlCommand(QStringLiteral("DROP TABLE IF EXISTS %1").arg(daysTable));
    return ok;
}

QList<QPair<QString, QString> > DateTextConverter::dateColumns(const char* caller, bool* ok)
{
    using F = IFieldAttributeTable;
    const QList<QList<QVariant> > pairs = SqlUtils::execSql2DQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT %1,%2 from %3 WHERE %4=?")
                                         .arg(F::kFieldNameColumnName, F::kLocationColumnName,
                                              Database::kFieldAttributeTableName, F::kFieldTypeColumnName),
                                     F::kDateFieldType),
        ok);
    QList<QPair<QString, QString> > columns;
    for (const QList<QVariant>& pair : pairs) {
        QString table;
        QString column;
        if (pair.size() != 2 || !resolveColumn(pair.value(0).toString(), pair.value(1).toString(), &table, &column)) {
            QLOG(Log::Warning | Log::Db) << caller << "- no date column" << pair.value(1).toString()
                                         << pair.value(0).toString();
            continue;
        }
        // Several per-drug treatment fields can name the same column, so a pair may appear more
        // than once; the later conversion finds nothing left to do.
        columns.append(qMakePair(table, column));
    }
    return columns;
}

bool DateTextConverter::hasTextDates(const QString& table, const QString& column, bool slashedDates,
                                     qint64 fromRowId, qint64 toRowId, bool* ok)
{
    const QString t = quotedIdentifier(table);
    const QString c = t + QLatin1Char('.') + quotedIdentifier(column);
    // The conditions of the conversions' own statements.
    QString text =
        QStringLiteral("(instr(%1, '-') != 0 AND %1 GLOB '[0-9][0-9][0-9][0-9]-*' AND date(%1) IS NOT NULL)").arg(c);
    if (slashedDates)
        text += QStringLiteral(" OR instr(%1, '/') != 0").arg(c);
    // The parentheses around the text conditions keep the OR inside the rowid range. An empty
    // result means "no dates" only when ok is true, so the caller has to check both.
    const QList<QVariant> found = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(
            QStringLiteral("SELECT 1 FROM %1 WHERE rowid BETWEEN ? AND ? AND (%2) LIMIT 1").arg(t, text), fromRowId,
            toRowId),
        ok);
    return !found.isEmpty();
}

bool DateTextConverter::convertAllDateFields(bool slashedDates, const char* caller)
{
    bool ok = false;
    // A failed read of the attribute rows leaves ok false, and the loop can only keep it so.
    const QList<QPair<QString, QString> > columns = dateColumns(caller, &ok);
    for (const QPair<QString, QString>& column : columns) {
        if (slashedDates)
            ok = convertSlashedDates(column.first, column.second) && ok;
        // The call stands before "&& ok" so that a failure in one column, or in the slashed step,
        // does not stop the remaining conversions.
        ok = convertIsoDates(column.first, column.second) && ok;
    }
    if (!ok)
        QLOG(Log::Error | Log::Db) << caller << "- date texts not all converted";
    return ok;
}
