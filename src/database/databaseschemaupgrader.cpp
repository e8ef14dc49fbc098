#include "database/databaseschemaupgrader.h"

#include "database/sqlutils.h"
#include "logging/debuglogger.h"

DatabaseSchemaUpgrader::~DatabaseSchemaUpgrader() = default;

QStringList DatabaseSchemaUpgrader::newCreatedFields() const
{
    return QStringList();
}

namespace {

bool runChecked(const QString& statement)
{
    if (SqlUtils::execSqlCommand(statement))
        return true;
    QLOG(Log::Error | Log::Db) << "DatabaseSchemaUpgrader::migrateTable - statement failed:" << statement;
    return false;
}

} // namespace

bool DatabaseSchemaUpgrader::migrateTable(const QString& table, const Mapper& definitionMapper,
                                          const Mapper& selectMapper, const QStringList& extraDefinitions)
{
    const QString statement = SqlUtils::execSqlScalarStringQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT sql from sqlite_master where type='table' and name=?"),
                                     table));
    if (statement.isEmpty()) {
        QLOG(Log::Error | Log::Db) << "DatabaseSchemaUpgrader::migrateTable - no table" << table;
        return false;
    }
    QString body = statement;
    body.chop(1);
    body.remove(QStringLiteral("CREATE TABLE %1 (").arg(table), Qt::CaseSensitive);
    const QStringList oldDefinitions = body.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);

    if (!runChecked(QStringLiteral("ALTER TABLE %1 RENAME TO %2Orig").arg(table, table)))
        return false;

    QStringList newDefinitions;
    QStringList insertColumns;
    QStringList selectExpressions;
    QStringList foreignKeys;
    for (const QString& definition : oldDefinitions) {
        const QString trimmed = definition.trimmed();
        const QString name = trimmed.section(QLatin1Char(' '), 0, 0);
        const QString mapped = definitionMapper(trimmed);
        if (trimmed.startsWith(QLatin1String("FOREIGN KEY"), Qt::CaseSensitive)) {
            foreignKeys << definition;
        } else if (!mapped.isEmpty()) {
            newDefinitions << mapped;
            insertColumns << name;
            selectExpressions << selectMapper(name);
        }
    }

    const QStringList definitions = newDefinitions + extraDefinitions + foreignKeys;
    if (!runChecked(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, definitions.join(QLatin1Char(',')))))
        return false;
    if (!runChecked(QStringLiteral("INSERT INTO %1(%2) SELECT %3 FROM %4Orig")
                        .arg(table, insertColumns.join(QLatin1Char(',')), selectExpressions.join(QLatin1Char(',')),
                             table)))
        return false;
    return runChecked(QStringLiteral("DROP TABLE %1Orig").arg(table));
}
