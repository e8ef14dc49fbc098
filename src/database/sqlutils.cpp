/*
 * Runs statements on the default database connection and hands the results back as plain Qt
 * values. The overloads that take text end in the QSqlQuery overload of the same name, which logs
 * and executes. Integer and double reads are built on the string read and so share its treatment
 * of NULL and of missing rows. Failure shows in the return value and, for reads, in an optional ok
 * flag. Values are bound through parameterizedQuery, whereas table and column names go into the
 * statement text as they are.
 */
#include "database/sqlutils.h"

#include "database/sqlrefusal.h"
#include "logging/debuglogger.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

#include <limits>

namespace {

constexpr quint32 kDebugSql = Log::Debug | Log::Sql;
const char* const kRedacted = "<redacted>";

// Statements that touch credential columns never show their values or results.
bool touchesCredentials(const QString& statement)
{
    // Matched as substrings in any case, so a column named "TokenCount" counts too; a match too
    // many only costs detail in the log.
    static const char* const kCredentialWords[] = {"password", "digest", "token"};
    for (const char* word : kCredentialWords) {
        if (statement.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Lists the values in placeholder order; a NULL leaves nothing between its commas, so 5, NULL and
// x read as "5,,x".
QString boundValuesText(const QSqlQuery& query)
{
    if (touchesCredentials(query.lastQuery()))
        return QString::fromLatin1(kRedacted);
    QStringList texts;
    const int count = query.boundValues().size();
    for (int i = 0; i < count; ++i)
        texts << query.boundValue(i).toString();
    return texts.join(QLatin1Char(','));
}

// The query must stand on a record. The width comes from the record and not from the values, so a
// row of NULLs still yields one entry per column.
QList<QVariant> readRow(const QSqlQuery& query)
{
    QList<QVariant> row;
    const int columns = query.record().count();
    row.reserve(columns);
    for (int column = 0; column < columns; ++column)
        row.append(query.value(column));
    return row;
}

void setSqlFlag(bool* ok, bool value)
{
    if (ok)
        *ok = value;
}

QSqlQuery preparedQuery(const QString& statement)
{
    QSqlQuery query(QSqlDatabase::database());
    // A statement that does not compile shows up as an execution failure.
    query.prepare(statement);
    return query;
}

} // namespace

namespace SqlUtils {

bool execSqlCommand(const QSqlQuery& query)
{
    // exec() is not const, so a copy is run; it shares the prepared statement and the bound values
    // with the caller's object.
    QSqlQuery q(query);
    QLOG(kDebugSql) << q.lastQuery() << " with values:" << boundValuesText(q);
    if (!q.exec()) {
        QLOG(Log::Warning | Log::Sql) << "execSqlCommand(): 0 result for query: " << q.lastQuery()
                                      << ", last error: " << q.lastError().text();
        SqlRefusal::note(q.lastError());
        return false;
    }
    q.finish();
    return true;
}

bool execSqlCommand(const QString& statement)
{
    return execSqlCommand(preparedQuery(statement));
}

// A failure is logged twice: the inner call gives the database's error text, this one adds which
// caller was affected.
bool execSqlCommand(const QString& statement, const char* caller)
{
    if (execSqlCommand(statement))
        return true;
    QLOG(Log::Error | Log::Db) << caller << "- statement failed:" << statement;
    return false;
}

// A failed execution and an empty result look alike: an invalid QVariant with ok false. A row
// holding NULL is a success, with ok true and a null value.
QVariant execSqlScalarVariantQuery(const QSqlQuery& query, bool* ok)
{
    QElapsedTimer timer;
    timer.start();
    QSqlQuery q(query);
    if (!q.exec() || !q.next()) {
        QLOG(kDebugSql) << "execSqlScalarVariantQuery(): 0 result for query: " << q.lastQuery();
        setSqlFlag(ok, false);
        return QVariant();
    }
    const QVariant value = q.value(0);
    // Only the first row was fetched, so the statement may not have run to its end. finish()
    // resets it, since a half-read SQLite statement keeps its read transaction open; the value has
    // to be taken before that.
    q.finish();
    setSqlFlag(ok, true);
    if (touchesCredentials(q.lastQuery())) {
        QLOG(kDebugSql) << q.lastQuery() << " returns " << kRedacted << " in " << timer.nsecsElapsed() << "ns";
    } else {
        QLOG(kDebugSql) << q.lastQuery() << " returns " << value << " in " << timer.nsecsElapsed() << "ns";
    }
    return value;
}

QVariant execSqlScalarVariantQuery(const QString& statement, bool* ok)
{
    return execSqlScalarVariantQuery(preparedQuery(statement), ok);
}

// Without the flag, a caller can still tell the outcomes apart by isNull(): a null string means
// failure or no row, an empty one means the row held NULL or empty text.
QString execSqlScalarStringQuery(const QSqlQuery& query, bool* ok)
{
    QElapsedTimer timer;
    timer.start();
    QSqlQuery q(query);
    if (!q.exec()) {
        QLOG(kDebugSql) << "execSqlScalarStringQuery(): 0 result for query: " << q.lastQuery() << ","
                        << q.lastError();
        // A read the database itself could not do is the reason of what
        // fails for want of it; a statement's own error is not told.
        if (SqlRefusal::isDatabaseFailure(q.lastError()))
            SqlRefusal::note(q.lastError());
        setSqlFlag(ok, false);
        return QString();
    }
    // Finding no row is not a database error, so nothing is noted with SqlRefusal here.
    if (!q.next()) {
        QLOG(kDebugSql) << "execSqlScalarStringQuery(): 0 result for query: " << q.lastQuery();
        setSqlFlag(ok, false);
        return QString();
    }
    QString text = q.value(0).toString();
    q.finish();
    // SQL NULL reads as empty text, not as the null string of a failure.
    if (text.isNull())
        text = QLatin1String("");
    setSqlFlag(ok, true);
    QLOG(kDebugSql) << q.lastQuery() << " returns "
                    << (touchesCredentials(q.lastQuery()) ? QString::fromLatin1(kRedacted) : text) << " in "
                    << timer.nsecsElapsed() << "ns";
    return text;
}

QString execSqlScalarStringQuery(const QString& statement, bool* ok)
{
    return execSqlScalarStringQuery(preparedQuery(statement), ok);
}

qint64 execSqlScalarInteger64Query(const QSqlQuery& query, bool* ok)
{
    // A local flag is used because ok may be null, while the outcome of the read is needed either
    // way.
    bool found = false;
    const QString text = execSqlScalarStringQuery(query, &found);
    bool converted = false;
    // The text must be a whole decimal number: "42" gives 42, while "12.5" and NULL, which arrives
    // as empty text, end in -1 with ok false. As -1 can also be a stored value, only the flag
    // tells the two apart.
    const qint64 value = found && !text.isEmpty() ? text.toLongLong(&converted, 10) : 0;
    if (!converted) {
        QLOG(kDebugSql) << "execSqlScalarInteger64Query(): 0 result for query: " << query.lastQuery();
        setSqlFlag(ok, false);
        return -1;
    }
    setSqlFlag(ok, true);
    return value;
}

qint64 execSqlScalarInteger64Query(const QString& statement, bool* ok)
{
    return execSqlScalarInteger64Query(preparedQuery(statement), ok);
}

// Binding the id to null lets SQLite choose it when the column is the table's INTEGER PRIMARY KEY;
// the other columns take their defaults. A return of -1 covers both a failed insert and a failed
// reading of the id.
qint64 insertEmptyRow(const QString& table, const QString& idColumn)
{
    if (!execSqlCommand(QStringLiteral("INSERT INTO %1 (%2) VALUES (null)").arg(table, idColumn)))
        return -1;
    bool ok = false;
    // last_insert_rowid() belongs to the connection and changes with its next insert, so nothing
    // may be inserted between these two statements.
    const qint64 id = execSqlScalarInteger64Query(QStringLiteral("SELECT last_insert_rowid()"), &ok);
    return ok ? id : -1;
}

int execSqlScalarIntegerQuery(const QSqlQuery& query, bool* ok)
{
    const qint64 value = execSqlScalarInteger64Query(query, ok);
    // The range is checked only for a caller that passed a flag and whose read succeeded. For
    // 3000000000 such a caller gets -1 and false, while one without a flag gets -1294967296.
    if (ok && *ok
        && (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())) {
        QLOG(Log::Warning | Log::Sql) << "execSqlScalarIntegerQuery failed (overflow).";
        *ok = false;
        return -1;
    }
    // Without a flag the caller takes the low 32 bits.
    return static_cast<int>(value);
}

int execSqlScalarIntegerQuery(const QString& statement, bool* ok)
{
    return execSqlScalarIntegerQuery(preparedQuery(statement), ok);
}

double execSqlScalarDoubleQuery(const QSqlQuery& query, bool* ok)
{
    bool found = false;
    const QString text = execSqlScalarStringQuery(query, &found);
    bool converted = false;
    const double value = found && !text.isEmpty() ? text.toDouble(&converted) : 0.0;
    if (!converted) {
        QLOG(kDebugSql) << "execSqlScalarDoubleQuery(): 0 result for query: " << query.lastQuery();
        setSqlFlag(ok, false);
        return -1.0;
    }
    setSqlFlag(ok, true);
    return value;
}

double execSqlScalarDoubleQuery(const QString& statement, bool* ok)
{
    return execSqlScalarDoubleQuery(preparedQuery(statement), ok);
}

// Further rows are ignored. Having no row counts as failure here, unlike in the column and table
// reads below.
QList<QVariant> execSqlSingleRowQuery(const QSqlQuery& query, bool* ok)
{
    QSqlQuery q(query);
    QLOG(kDebugSql) << q.lastQuery();
    if (!q.exec() || !q.next()) {
        QLOG(kDebugSql) << "execSqlSingleRowQuery(): 0 result for query: " << q.lastQuery();
        setSqlFlag(ok, false);
        return QList<QVariant>();
    }
    const QList<QVariant> row = readRow(q);
    q.finish();
    QLOG(kDebugSql) << "Field count = " << row.size();
    QLOG(kDebugSql) << "Record is " << (row.isEmpty() ? "empty" : "full");
    setSqlFlag(ok, true);
    return row;
}

QList<QVariant> execSqlSingleRowQuery(const QString& statement, bool* ok)
{
    return execSqlSingleRowQuery(preparedQuery(statement), ok);
}

// Takes the first column of each row. An empty list with ok true means that nothing matched; with
// ok false, that the statement failed.
QList<QVariant> execSqlSingleColQuery(const QSqlQuery& query, bool* ok)
{
    QSqlQuery q(query);
    QLOG(kDebugSql) << q.lastQuery();
    if (!q.exec()) {
        QLOG(Log::Error | Log::Sql) << "execSqlSingleColQuery query.exec failed: " << q.lastQuery();
        setSqlFlag(ok, false);
        return QList<QVariant>();
    }
    QList<QVariant> column;
    while (q.next())
        column.append(q.value(0));
    setSqlFlag(ok, true);
    return column;
}

QList<QVariant> execSqlSingleColQuery(const QString& statement, bool* ok)
{
    return execSqlSingleColQuery(preparedQuery(statement), ok);
}

// One inner list per row, in column order: two columns and three matches give three lists of two.
// As in the column read, no match is a success.
QList<QList<QVariant> > execSql2DQuery(const QSqlQuery& query, bool* ok)
{
    QSqlQuery q(query);
    QLOG(kDebugSql) << q.lastQuery();
    if (!q.exec()) {
        QLOG(kDebugSql) << "execSql2DQuery(): 0 result for query: " << q.lastQuery() << ", last error: "
                        << q.lastError().text();
        setSqlFlag(ok, false);
        return QList<QList<QVariant> >();
    }
    QList<QList<QVariant> > rows;
    while (q.next())
        rows.append(readRow(q));
    setSqlFlag(ok, true);
    return rows;
}

QList<QList<QVariant> > execSql2DQuery(const QString& statement, bool* ok)
{
    return execSql2DQuery(preparedQuery(statement), ok);
}

QSqlQuery parameterizedQuery(const QString& sqlCommand, const QList<QVariant>& values)
{
    // The count is taken over the raw text, so a question mark inside a quoted literal counts as a
    // placeholder too.
    QV_ASSERT(sqlCommand.count( '?' ) == values.count( ));
    QV_ASSERT(values.count( ) <= 999);
    QSqlQuery query = preparedQuery(sqlCommand);
    for (const QVariant& value : values) {
        // Empty text, null and invalid values are all stored as SQL NULL.
        if (value.toString().isEmpty())
            query.addBindValue(QVariant());
        else
            query.addBindValue(value);
    }
    return query;
}

bool isExistingInTableImpl(const QString& table, const QString& column, const QVariant& value)
{
    const QString statement = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?;").arg(table, column);
    // A failed query returns -1 and so reads as "not existing", as does an empty value, because
    // comparing with NULL by "=" is never true.
    return execSqlScalarIntegerQuery(parameterizedQuery(statement, QList<QVariant>{value})) > 0;
}

// The surrounding quotes are part of the result, so it must not be quoted again: it's becomes
// 'it''s', and empty text becomes ''.
QString escapeText(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// Double quotes mark an SQL identifier, which lets names with spaces or keywords through; a quote
// inside is doubled, so a"b becomes "a""b".
QString quotedIdentifier(const QString& identifier)
{
    QString quoted = identifier;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Translates day, month and year only: "dd.MM.yyyy" becomes "%d.%m.%Y". Matching is
// case-sensitive, so "mm" stays as it is, and so do a single "d" or "M".
QString qtDateFormatToSqlLite(const QString& format)
{
    QString result = format;
    result.replace(QLatin1String("dd"), QLatin1String("%d"));
    result.replace(QLatin1String("MM"), QLatin1String("%m"));
    // The long form has to go first; otherwise the "yy" rule would match twice and turn "yyyy"
    // into "%Y%Y". A two-digit year comes out as a four-digit one.
    result.replace(QLatin1String("yyyy"), QLatin1String("%Y"));
    result.replace(QLatin1String("yy"), QLatin1String("%Y"));
    return result;
}

// Invalid values and those without a text form are dropped, so the result can be shorter than the
// input and positions need not correspond.
QStringList convertToStrList(const QList<QVariant>& values)
{
    QStringList texts;
    for (const QVariant& value : values) {
        if (value.isValid() && value.canConvert<QString>())
            texts << value.toString();
    }
    return texts;
}

void explainQuery(const QSqlQuery& query)
{
    Q_UNUSED(query)
}

} // namespace SqlUtils
