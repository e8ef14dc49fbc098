// The read-only queries over many weight records: per animal, per session,
// counts, bins, joins with the session and animal tables.
#include "database/weighttablemodel.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/recorddate.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/sqlitehandle.h"
#include "logging/debuglogger.h"

#include <QSqlDatabase>

#include <sqlite3.h>

#include <algorithm>
#include <map>

namespace {
// Added to a value before its bin is taken (see binCountInSession).
constexpr double kBinEdgeSlack = 0.000001;
// Bins beyond any weight's, where a cast to an integer would overflow.
constexpr double kBinPositionLimit = 1e15;
} // namespace

// --- Queries over many records ----------------------------------------------

qint64 WeightTableModel::weightRecordForAnimalInSession(qint64 animalId, qint64 sessionId) const
{
    // A negative animal id is handed back unchanged, so -3 gives -3, while a failed query gives
    // -1. Callers should test for a negative result, not for -1 alone.
    if (animalId < 0)
        return animalId;
    // An animal may have several records in one session. Descending id order with LIMIT 1 picks
    // the one with the highest id.
    const QString statement = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ? ORDER BY %1 DESC LIMIT 1")
                                  .arg(kWeightIdColumnName, Database::kWeightTableName, kAnimalIdColumnName,
                                       kSessionIdColumnName);
    bool ok = false;
    const qint64 id =
        SqlUtils::execSqlScalarInteger64Query(SqlUtils::parameterizedQuery(statement, animalId, sessionId), &ok);
    // The helper's return value counts only when ok was set; otherwise -1 stands in, so that a
    // failure cannot pass for a record id.
    return ok ? id : -1;
}

qint64 WeightTableModel::getMaxWeightId() const
{
    bool ok = false;
    const qint64 id = SqlUtils::execSqlScalarInteger64Query(
        QStringLiteral("SELECT max(%1) FROM %2").arg(kWeightIdColumnName, Database::kWeightTableName), &ok);
    return ok ? id : -1;
}

// Counts over the whole table, not one session. The result is -1 for a refused column or a failed
// query, which keeps both apart from a true count of 0.
qint64 WeightTableModel::nonNullCount(const QString& column) const
{
    // A column name cannot be bound as a parameter and goes into the SQL text itself, so it must
    // pass this check before the statement is built.
    if (!isValidColumnName(column))
        return -1;
    bool ok = false;
    const qint64 count = SqlUtils::execSqlScalarInteger64Query(
        QStringLiteral("SELECT count(*) FROM %2 WHERE %1 IS NOT NULL").arg(column, Database::kWeightTableName), &ok);
    return ok ? count : -1;
}

// Counts the records of the session whose column equals the value. In SQL a comparison with NULL
// is never true, so records with NULL in the column are not counted, whatever value is asked for.
qint64 WeightTableModel::countInSession(qint64 sessionId, const QString& column, const QVariant& value) const
{
    if (sessionId < 0 || !isValidColumnName(column))
        return -1;
    const QString statement = QStringLiteral("SELECT count(%1) FROM %2 WHERE %3 = ? AND %1 = ?")
                                  .arg(column, Database::kWeightTableName, kSessionIdColumnName);
    bool ok = false;
    const qint64 count = SqlUtils::execSqlScalarInteger64Query(
        SqlUtils::parameterizedQuery(statement, QList<QVariant>{sessionId, value}), &ok);
    return ok ? count : -1;
}

// Each row holds one distinct value and how often it occurs: where the expression leaves values as
// they are, records of 250, 250 and 300 give (250, 2) and (300, 1). The statement has no ORDER BY,
// so callers must not rely on the order of the rows.
QList<QList<QVariant>> WeightTableModel::nonNullValueWithCountInSession(qint64 sessionId, const QString& column) const
{
    if (sessionId < 0 || !isValidColumnName(column))
        return {};
    // The same expression is selected, tested for NULL and grouped by. Values that it turns into
    // the same result therefore share one row and one count.
    const QString expression = selectExpression(column);
    const QString statement = QStringLiteral("SELECT %1, count(%1) FROM %2 WHERE %3 = ? AND %1 IS NOT NULL GROUP BY %1")
                                  .arg(expression, Database::kWeightTableName, kSessionIdColumnName);
    return SqlUtils::execSql2DQuery(SqlUtils::parameterizedQuery(statement, sessionId));
}

QList<QVariant> WeightTableModel::minAndMaxInSession(qint64 sessionId, const QString& column) const
{
    // The statement would fail on an unknown column; it is refused before.
    if (!isValidColumnName(column))
        return {};
    // Zero and negative values are left out of both extremes. If nothing remains, the aggregates
    // still yield one row, holding two NULLs, so a row alone does not prove that there were
    // values.
    const QString rows = QStringLiteral("FROM %2 WHERE %1 IS NOT NULL AND %1 > 0 AND %3 = ?")
                             .arg(column, Database::kWeightTableName, kSessionIdColumnName);
    // Asked apart, each extreme of the weight is one step along the index on
    // (session, weight); asked together, SQLite reads every record of the
    // session. Other columns have no such index: one pass gives both.
    if (column == kWeightColumnName) {
        // The shared tail is pasted in twice and brings its placeholder along each time, which is
        // why the session id is bound twice below. The single-pass statement has it once.
        const QString statement =
            QStringLiteral("SELECT (SELECT min(%1) %2), (SELECT max(%1) %2)").arg(column, rows);
        return SqlUtils::execSqlSingleRowQuery(SqlUtils::parameterizedQuery(statement, sessionId, sessionId));
    }
    const QString statement = QStringLiteral("SELECT min(%1), max(%1) %2").arg(column, rows);
    return SqlUtils::execSqlSingleRowQuery(SqlUtils::parameterizedQuery(statement, sessionId));
}

QList<QList<QVariant>> WeightTableModel::binCountInSession(qint64 sessionId, const QString& column, double start,
                                                           double width) const
{
    // The width is a divisor further down, so zero must be refused here; a negative width would
    // turn the order of the bins around.
    if (width <= 0 || !isValidColumnName(column))
        return {};
    // The values are read in the order SQLite finds them and counted here:
    // a GROUP BY of their bins would first sort every value of the session,
    // which on a large session costs several times the reading.
    const QString text = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %1 IS NOT NULL AND %1 > 0")
                             .arg(column, Database::kWeightTableName, kSessionIdColumnName);
    sqlite3_stmt* statement = SqliteHandle::prepare(text, {sessionId});
    if (!statement)
        return {};
    // The map is ordered by its key, so the rows built from it come out by ascending bin number
    // without a sort. Bins that received no value have no row.
    std::map<qint64, qint64> counts;
    int result = SQLITE_ROW;
    // The loop ends on any result other than a row, be it the end of the data or an error. The
    // last result is kept to tell the two apart afterwards.
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        // As SQLite's cast of ((value - start + slack) / width) to an integer:
        // the same operations in the same order, cut toward zero. The slack
        // keeps a value on an edge that binary rounding puts a hair below it
        // in the bin above.
        const double position = (sqlite3_column_double(statement, 0) - start + kBinEdgeSlack) / width;
        // With start 0 and width 0.5, a value of 1.5 gives 3.000002 and lands in bin 3. Cutting
        // toward zero also means that bin 0 takes values just below start: with start 10 and width
        // 5, both 7 (about -0.6) and 12 (about 0.4) fall into it.
        ++counts[qint64(std::clamp(position, -kBinPositionLimit, kBinPositionLimit))];
    }
    // Finalized before the result is examined, so the statement is released on the error path too.
    sqlite3_finalize(statement);
    // After an error the counts cover only part of the session. They are dropped, since an empty
    // list is less misleading than counts that are too low.
    if (result != SQLITE_DONE) {
        QLOG(Log::Error | Log::Sql) << "WeightTableModel::binCountInSession - not read:" << text
                                    << sqlite3_errmsg(SqliteHandle::of(QSqlDatabase::database()));
        return {};
    }
    QList<QList<QVariant>> rows;
    rows.reserve(int(counts.size()));
    for (const auto& [bin, count] : counts)
        rows.append(QList<QVariant>{bin, count});
    return rows;
}

// Returns one row per weight record of the animal, with columns drawn from up to three tables. The
// first pass over the names finds each one's table and which joins are needed; the statement is
// then put together from those parts.
QList<QList<QVariant>> WeightTableModel::multiColValuesForThisAnimal(qint64 animalId, const QStringList& columns,
                                                                     bool ascending, const QDate& fromDate) const
{
    // Either instance may be null. Its columns are then not recognised and are skipped like
    // unknown names.
    const IDatabaseTable* sessions = SessionTableModel::_instance;
    const IDatabaseTable* animals = AnimalTableModel::m_instance;
    QStringList expressions;
    bool joinSessions = false;
    bool joinAnimals = false;
    // The tables are tried in the order weight, session, animal, so a name that several of them
    // have is read from the first. A name none of them knows is skipped, and the later values move
    // one place to the left: callers cannot index a row by the requested list unless every name is
    // known.
    for (const QString& column : columns) {
        QString table;
        if (isValidColumnName(column)) {
            table = Database::kWeightTableName;
        } else if (sessions && sessions->isValidColumnName(column)) {
            table = Database::kSessionTableName;
            joinSessions = true;
        } else if (animals && animals->isValidColumnName(column)) {
            table = Database::kAnimalTableName;
            joinAnimals = true;
        } else {
            continue;
        }
        // Qualified with the table, because a bare name that exists in two joined tables would be
        // ambiguous to SQLite.
        expressions << selectExpression(column, QStringLiteral("%1.%2").arg(table, column));
    }
    if (expressions.isEmpty())
        return {};

    QString joins;
    const QString join = QStringLiteral("LEFT OUTER JOIN %1 ON %2.%3 = %4.%5");
    // A join is added only if one of its columns was asked for. Being an outer join, it keeps
    // weight records that have no matching session or animal and gives NULL for their joined
    // columns.
    if (joinSessions) {
        joins += join.arg(Database::kSessionTableName, Database::kWeightTableName, kSessionIdColumnName,
                          Database::kSessionTableName, SessionTableModel::kSessionIdColumnName);
    }
    if (joinAnimals) {
        joins += QLatin1Char(' ')
            + join.arg(Database::kAnimalTableName, Database::kWeightTableName, kAnimalIdColumnName,
                       Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName);
    }
    // The values must stand in the order of the placeholders in the statement: the animal first,
    // then the date if there is one.
    QList<QVariant> values{animalId};
    QString dateCondition;
    // An invalid date means no lower limit. A valid one is inclusive, counting from local midnight
    // of that day.
    if (fromDate.isValid()) {
        dateCondition = QStringLiteral("AND %1.%2 >= ?").arg(Database::kWeightTableName, kDateStampColumnName);
        values << recorddate::localMidnight(fromDate);
    }
    // Sorted by record id, not by date stamp, so a record entered later for an earlier day still
    // comes after the older entries.
    QString order = QStringLiteral("ORDER BY %1.%2").arg(Database::kWeightTableName, kWeightIdColumnName);
    if (!ascending)
        order += QStringLiteral(" DESC");
    const QString statement = QStringLiteral("SELECT %1 FROM %2 %3 WHERE %4 = ? %5 %6")
                                  .arg(expressions.join(QStringLiteral(", ")), tableName(), joins,
                                       QStringLiteral("%1.%2").arg(Database::kWeightTableName, kAnimalIdColumnName),
                                       dateCondition, order);
    return SqlUtils::execSql2DQuery(SqlUtils::parameterizedQuery(statement, values));
}

// Pairs each record id of the session with its animal id, in no promised order. A negative session
// id and a failed query both end in an empty list.
QList<QPair<qint64, qint64>> WeightTableModel::weightIdAnimalIdPairsForSession(qint64 sessionId) const
{
    if (sessionId < 0)
        return {};
    const QString statement = QStringLiteral("SELECT %1,%2 FROM %3 WHERE %4 = ?")
                                  .arg(kWeightIdColumnName, kAnimalIdColumnName, Database::kWeightTableName,
                                       kSessionIdColumnName);
    QList<QPair<qint64, qint64>> pairs;
    const QList<QList<QVariant>> rows = SqlUtils::execSql2DQuery(SqlUtils::parameterizedQuery(statement, sessionId));
    for (const QList<QVariant>& row : rows) {
        if (row.size() == 2)
            pairs.append({row.at(0).toLongLong(), row.at(1).toLongLong()});
    }
    return pairs;
}

// The condition is inserted as SQL text and its placeholders are bound from values, in order.
// Thanks to the join it may also test animal columns, but names found in both tables must be
// qualified.
QList<qint64> WeightTableModel::primaryKeysMatchingConditionJoinAnimals(const QString& condition,
                                                                        const QList<QVariant>& values) const
{
    const QString join =
        QStringLiteral(" LEFT OUTER JOIN %1 ON %2.%3 = %4.%5")
            .arg(Database::kAnimalTableName, Database::kWeightTableName, kAnimalIdColumnName,
                 Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName);
    // All parts go in through a single arg call, which replaces the markers at once. A condition
    // containing something like LIKE '%1' is therefore left as it is; chained calls would replace
    // text inside it.
    const QString statement =
        QStringLiteral("SELECT %1 FROM %2 %3 WHERE %4")
            .arg(QStringLiteral("%1.%2").arg(Database::kWeightTableName, kWeightIdColumnName), tableName(), join,
                 condition);
    bool ok = false;
    const QList<QVariant> ids = SqlUtils::execSqlSingleColQuery(SqlUtils::parameterizedQuery(statement, values), &ok);
    QList<qint64> keys;
    // A failed query returns the same empty list as a condition that matches nothing.
    if (!ok)
        return keys;
    for (const QVariant& id : ids)
        keys.append(id.toLongLong());
    return keys;
}

// Does the same search limited to record ids from one bound to the other, both included, so
// adjoining windows must not share an end: 1 to 1000 is followed by 1001 to 2000. The keys come in
// ascending order.
QList<qint64> WeightTableModel::primaryKeysMatchingConditionJoinAnimalsInWindow(const QString& condition,
                                                                                const QList<QVariant>& values,
                                                                                qint64 from, qint64 to,
                                                                                bool* ok) const
{
    const QString join =
        QStringLiteral(" LEFT OUTER JOIN %1 ON %2.%3 = %4.%5")
            .arg(Database::kAnimalTableName, Database::kWeightTableName, kAnimalIdColumnName,
                 Database::kAnimalTableName, AnimalTableModel::kAnimalIdColumnName);
    const QString key = QStringLiteral("%1.%2").arg(Database::kWeightTableName, kWeightIdColumnName);
    // The parentheses matter because AND binds tighter than OR: without them, "a OR b" would let
    // records matching a through from outside the window. NOT INDEXED bars the ordinary indexes of
    // the weight table, though SQLite may still look up by an integer primary key.
    const QString statement = QStringLiteral("SELECT %1 FROM %2 NOT INDEXED %3 WHERE (%4) AND %1 BETWEEN ? AND ? "
                                             "ORDER BY %1")
                                  .arg(key, tableName(), join, condition);
    // The window's placeholders come after those of the condition, so its two bounds have to be
    // appended last.
    QList<QVariant> bound = values;
    bound << from << to;
    // The caller's ok goes straight to the helper, so that a failed window can be told from an
    // empty one.
    const QList<QVariant> ids = SqlUtils::execSqlSingleColQuery(SqlUtils::parameterizedQuery(statement, bound), ok);
    QList<qint64> keys;
    keys.reserve(ids.size());
    for (const QVariant& id : ids)
        keys.append(id.toLongLong());
    return keys;
}

// Gives the lowest and highest record id of the session. Ids in between may belong to other
// sessions, so the span narrows a search but does not replace a test of the session. Both pointers
// must be valid; they are written only when the result is true.
bool WeightTableModel::sessionRecordIdSpan(qint64 sessionId, qint64* lowest, qint64* highest) const
{
    bool ok = false;
    const QList<QVariant> span = SqlUtils::execSqlSingleRowQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT MIN(%1), MAX(%1) FROM %2 WHERE %3 = ?")
                                         .arg(kWeightIdColumnName, Database::kWeightTableName, kSessionIdColumnName),
                                     sessionId),
        &ok);
    // MIN and MAX over no records still return a row, with NULL in it. The null test is what
    // recognises a session without records.
    if (!ok || span.size() != 2 || span.at(0).isNull())
        return false;
    *lowest = span.at(0).toLongLong();
    *highest = span.at(1).toLongLong();
    return true;
}

// Builds the column list shared by the two queries below. One unknown name refuses the whole list,
// and so does a list with nothing left to select, as the statement would not be valid without
// columns.
bool WeightTableModel::weighedRecordSelectList(const QList<QString>& columns, bool skipAtSign,
                                               QString* selectList) const
{
    QStringList expressions;
    for (const QString& column : columns) {
        // This test has to precede the name check, which could otherwise refuse the whole list
        // because of a marked name.
        if (skipAtSign && column.startsWith(QLatin1Char('@')))
            continue;
        if (!isValidColumnName(column)) {
            QLOG(Log::Warning | Log::Sql) << "WeightTableModel - unknown column refused:" << column;
            return false;
        }
        expressions << selectExpression(column);
    }
    *selectList = expressions.join(QLatin1Char(','));
    return !expressions.isEmpty();
}

// Reads only records that have a weight. Names starting with @ get no place in the rows, so
// positions follow the remaining columns.
QList<QList<QVariant>> WeightTableModel::getWeightData(qint64 animalId, const QList<QString>& columns, int limit)
{
    QString selectList;
    if (!weighedRecordSelectList(columns, true, &selectList))
        return {};
    // Latest first: by date, then time, then the order the records were made.
    QString statement =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 NOT NULL ORDER BY %5 DESC, %6 DESC, %7 DESC")
            .arg(selectList, Database::kWeightTableName, kAnimalIdColumnName, kWeightColumnName, kDateStampColumnName,
                 kTimeStampColumnName, kWeightIdColumnName);
    QList<QVariant> values{animalId};
    // Zero or a negative limit means all records. The placeholder and its value are added
    // together, as their numbers must match.
    if (limit > 0) {
        statement += QStringLiteral(" LIMIT ?");
        values << limit;
    }
    QLOG(Log::Debug | Log::Sql) << "WeightTableModel::getWeightData() sql: " << statement;
    bool ok = false;
    const QList<QList<QVariant>> rows = SqlUtils::execSql2DQuery(SqlUtils::parameterizedQuery(statement, values), &ok);
    if (!ok)
        QLOG(Log::System | Log::Sql) << "WeightTableModel::getWeightData(): execSql2DQuery failed";
    return rows;
}

// The result is a list of at most one row. Names starting with @ are not skipped here but checked
// like any other, so an unknown one makes the result empty.
QList<QList<QVariant>> WeightTableModel::getFirstWeightData(qint64 animalId, const QList<QString>& columns) const
{
    QString selectList;
    if (!weighedRecordSelectList(columns, false, &selectList))
        return {};
    // Earliest first, as getWeightData orders the latest: two records of one
    // day are told apart by their times, then by the order they were made.
    const QString statement =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 NOT NULL ORDER BY %5 ASC, %6 ASC, %7 ASC LIMIT 1")
            .arg(selectList, Database::kWeightTableName, kAnimalIdColumnName, kWeightColumnName, kDateStampColumnName,
                 kTimeStampColumnName, kWeightIdColumnName);
    QLOG(Log::Debug | Log::Sql) << "WeightTableModel::getFirstWeightDate() sql: " << statement;
    bool ok = false;
    const QList<QList<QVariant>> rows = SqlUtils::execSql2DQuery(SqlUtils::parameterizedQuery(statement, animalId), &ok);
    if (!ok) {
        QLOG(Log::Warning | Log::Sql) << "WeightTableModel::getFirstWeightDate(): execSqlSingleColQuery failed";
        return {};
    }
    return rows;
}
