#pragma once

// What the writers of posted documents (AnimalModifier and the classes that
// derive from it) share within their own sources.

#include "ads/domdocprocessor.h"
#include "database/database.h"
#include "database/sqlitehandle.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

using AnimalModifierResult = DomDocProcessor::Result;

inline constexpr quint32 kAnimalModifierWarning = Log::Warning | Log::Data;
inline constexpr quint32 kAnimalModifierError = Log::Error | Log::Data;

// The rows the last statement on the default connection changed itself (its
// triggers' changes aside); -1 when the connection cannot be reached.
inline int animalModifierRowsChanged()
{
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database());
    return handle ? sqlite3_changes(handle) : -1;
}

inline const QString& animalModifierDeleteStatement()
{
    static const QString statement = QStringLiteral("DELETE FROM %1 WHERE %2 = ?;");
    return statement;
}

inline bool animalModifierRun(const QString& statement, qint64 id, const char* caller)
{
    if (SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, id)))
        return true;
    QLOG(kAnimalModifierError) << caller << "- statement failed:" << statement << id;
    return false;
}

// The values of a weight record's row in column order, without its
// "modified" mark; empty when it cannot be read.
inline QList<QVariant> animalModifierWeightRow(qint64 weightId)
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
inline bool animalModifierSameRow(const QList<QVariant>& before, const QList<QVariant>& after)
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

inline bool animalModifierExec(const QString& statement, const char* caller)
{
    QSqlQuery query(QSqlDatabase::database());
    if (query.exec(statement))
        return true;
    QLOG(Log::Error | Log::Sql) << caller << "-" << statement << "failed:" << query.lastError().text();
    return false;
}

// An id of a record map: a number, or (for a text) decimal integer text.
inline bool animalModifierId(const QVariant& value, qint64* id)
{
    bool ok = false;
    *id = value.type() == QVariant::String ? value.toString().toLongLong(&ok, 10) : value.toLongLong(&ok);
    return ok;
}
