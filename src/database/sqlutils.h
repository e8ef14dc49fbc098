#pragma once

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// Stateless helpers that run one statement on the default connection, shape its
// result and log statement, values, result and failures (a refused command is
// also noted for SqlRefusal). Values are always
// bound through parameterizedQuery; names come only from class constants.
namespace SqlUtils {

// Statement limit of SQLite's bound parameters.
constexpr int kMaxBoundValues = 999;

bool execSqlCommand(const QSqlQuery& query);
bool execSqlCommand(const QString& statement);
// The same, and a failure logged as an error under the caller's name: for
// the schema's own statements, where a failed CREATE or DROP is a storage
// fault the caller reports, not a broken invariant.
bool execSqlCommand(const QString& statement, const char* caller);

// Each takes an optional success flag. On failure (statement error, or no row
// for the scalar and single-row forms) the variant is invalid, the string null,
// the numbers -1 and the lists empty. An SQL NULL reads as a null variant or an
// empty string with success, and as a failure in the numeric forms. The
// single-column and 2-D forms succeed with an empty list when there is no row.
QVariant execSqlScalarVariantQuery(const QSqlQuery& query, bool* ok = nullptr);
QVariant execSqlScalarVariantQuery(const QString& statement, bool* ok = nullptr);
QString execSqlScalarStringQuery(const QSqlQuery& query, bool* ok = nullptr);
QString execSqlScalarStringQuery(const QString& statement, bool* ok = nullptr);
qint64 execSqlScalarInteger64Query(const QSqlQuery& query, bool* ok = nullptr);
qint64 execSqlScalarInteger64Query(const QString& statement, bool* ok = nullptr);
// Inserts a row with only its key, which SQLite numbers, into a table named by
// a class constant; the new row's id, or -1 (logged) on failure.
qint64 insertEmptyRow(const QString& table, const QString& idColumn);
int execSqlScalarIntegerQuery(const QSqlQuery& query, bool* ok = nullptr);
int execSqlScalarIntegerQuery(const QString& statement, bool* ok = nullptr);
double execSqlScalarDoubleQuery(const QSqlQuery& query, bool* ok = nullptr);
double execSqlScalarDoubleQuery(const QString& statement, bool* ok = nullptr);
QList<QVariant> execSqlSingleRowQuery(const QSqlQuery& query, bool* ok = nullptr);
QList<QVariant> execSqlSingleRowQuery(const QString& statement, bool* ok = nullptr);
QList<QVariant> execSqlSingleColQuery(const QSqlQuery& query, bool* ok = nullptr);
QList<QVariant> execSqlSingleColQuery(const QString& statement, bool* ok = nullptr);
QList<QList<QVariant> > execSql2DQuery(const QSqlQuery& query, bool* ok = nullptr);
QList<QList<QVariant> > execSql2DQuery(const QString& statement, bool* ok = nullptr);

// One argument of buildVariantList as a variant; C strings become text.
inline QVariant toVariant(const char* value) { return QVariant(QString::fromUtf8(value)); }
inline QVariant toVariant(const QVariant& value) { return value; }
template <typename T>
QVariant toVariant(const T& value)
{
    return QVariant::fromValue(value);
}

// The arguments as a list of variants, in argument order.
template <typename... Args>
QList<QVariant> buildVariantList(const Args&... values)
{
    return QList<QVariant>{toVariant(values)...};
}

// A query on the default connection, prepared with the statement and the
// values bound in order (a value with empty text is bound as NULL). Not executed.
// The statement must hold exactly one "?" per value and at most 999 values.
QSqlQuery parameterizedQuery(const QString& statement, const QList<QVariant>& values);

template <typename... Args>
QSqlQuery parameterizedQuery(const QString& statement, const Args&... values)
{
    return parameterizedQuery(statement, buildVariantList(values...));
}

// True when at least one row of the table holds the value in the column
// (a failed query counts as false). Table and column are class constants.
bool isExistingInTableImpl(const QString& table, const QString& column, const QVariant& value);
template <typename T>
bool isExistingInTable(const QString& table, const QString& column, const T& value)
{
    return isExistingInTableImpl(table, column, toVariant(value));
}

// The text as an SQL string literal: quotes doubled, enclosed in single quotes.
QString escapeText(const QString& text);

// A table or column name as an SQL identifier: enclosed in double quotes,
// with any double quote inside doubled. The name must still come from a
// class constant or the database's own lists.
QString quotedIdentifier(const QString& identifier);

// A Qt date format ("dd/MM/yyyy") as an SQLite strftime format ("%d/%m/%Y").
QString qtDateFormatToSqlLite(const QString& format);

// The texts of the valid values convertible to text, in order.
QStringList convertToStrList(const QList<QVariant>& values);

// Hook kept for callers that execute their own queries; does nothing.
void explainQuery(const QSqlQuery& query);

} // namespace SqlUtils
