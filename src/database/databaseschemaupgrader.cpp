/*
 * Gives the upgrade steps their shared tools: running statements with a log line on failure,
 * reading rows, writing attribute rows, adding columns and rebuilding whole tables. A step passes
 * a false from these helpers on as its own result, which leaves the undoing to the step's
 * transaction; the rebuild starts none itself. Table rebuilds log under a fixed name, the
 * protected helpers under the step's own name, built from schemaVersion(). Nothing is kept between
 * calls: a rebuild reads what it needs from sqlite_master and sqlite_sequence each time.
 */
#include "database/databaseschemaupgrader.h"

#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "database/sqlutils.h"
#include "logging/debuglogger.h"

#include <QSqlQuery>

DatabaseSchemaUpgrader::~DatabaseSchemaUpgrader() = default;

// The default for a step that creates no data field; names returned by an override end up in the
// list UpgradeSchema gives its caller.
QStringList DatabaseSchemaUpgrader::newCreatedFields() const
{
    return QStringList();
}

namespace {

bool schemaUpgraderRunChecked(const QString& statement)
{
    if (SqlUtils::execSqlCommand(statement))
        return true;
    QLOG(Log::Error | Log::Db) << "DatabaseSchemaUpgrader::migrateTable - statement failed:" << statement;
    return false;
}

// The AUTOINCREMENT high-water mark of the table; false when it has none.
bool schemaUpgraderReadSequence(const QString& table, qint64* sequence)
{
    bool ok = false;
    // SQLite creates sqlite_sequence only along with the first AUTOINCREMENT table, so its
    // presence is checked first; selecting from it in a database without one would be an error.
    const int tables = SqlUtils::execSqlScalarIntegerQuery(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'"), &ok);
    if (!ok || tables != 1)
        return false;
    const QList<QVariant> values = SqlUtils::execSqlSingleColQuery(
        SqlUtils::parameterizedQuery(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), table), &ok);
    if (!ok || values.isEmpty())
        return false;
    *sequence = values.first().toLongLong(&ok);
    return ok;
}

} // namespace

bool DatabaseSchemaUpgrader::migrateTable(const QString& table, const Mapper& definitionMapper,
                                          const Mapper& selectMapper, const QStringList& extraDefinitions)
{
    // The stored CREATE text is the source of the new definition. It must start with "CREATE TABLE
    // <name> (" with the name unquoted and end with the closing bracket. The statement that
    // creates the new table below has that same form, so a table rebuilt by one step can be
    // rebuilt again by a later one.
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
    // The cut is made at each comma, so a definition must not hold one itself, as a type
    // "DECIMAL(8,2)" would.
    const QStringList oldDefinitions = body.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);

    // Rebuilding the table would otherwise hand out the ids of records
    // deleted from its end again.
    qint64 sequence = 0;
    // Read before the rename, because SQLite moves the table's sqlite_sequence row to the new name
    // with it.
    const bool hasSequence = schemaUpgraderReadSequence(table, &sequence);

    if (!schemaUpgraderRunChecked(QStringLiteral("ALTER TABLE %1 RENAME TO %2Orig").arg(table, table)))
        return false;

    QStringList newDefinitions;
    QStringList insertColumns;
    QStringList selectExpressions;
    QStringList foreignKeys;
    for (const QString& definition : oldDefinitions) {
        const QString trimmed = definition.trimmed();
        const QString name = trimmed.section(QLatin1Char(' '), 0, 0);
        // The mapper also sees the foreign key definitions, but its result is ignored for them:
        // they are kept as they are.
        const QString mapped = definitionMapper(trimmed);
        if (trimmed.startsWith(QLatin1String("FOREIGN KEY"), Qt::CaseSensitive)) {
            foreignKeys << definition;
        } else if (!mapped.isEmpty()) {
            newDefinitions << mapped;
            insertColumns << name;
            selectExpressions << selectMapper(name);
        }
    }

    // SQLite accepts table constraints only after the last column, so the foreign keys are
    // collected apart and placed behind the extra columns.
    const QStringList definitions = newDefinitions + extraDefinitions + foreignKeys;
    if (!schemaUpgraderRunChecked(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, definitions.join(QLatin1Char(',')))))
        return false;
    // The extra columns are in neither list, so copied rows receive their DEFAULT there, or NULL
    // without one.
    if (!schemaUpgraderRunChecked(QStringLiteral("INSERT INTO %1(%2) SELECT %3 FROM %4Orig")
                                      .arg(table, insertColumns.join(QLatin1Char(',')),
                                           selectExpressions.join(QLatin1Char(',')), table)))
        return false;
    if (!schemaUpgraderRunChecked(QStringLiteral("DROP TABLE %1Orig").arg(table)))
        return false;
    if (!hasSequence)
        return true;
    // The copy leaves the mark at the highest id still present, and an empty table may have no row
    // at all, hence the insert of a 0 first. With a saved mark of 120 and a highest copied id of
    // 97, max(97, 120) stores 120 and the next record gets 121.
    return SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
               QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT ?, 0 WHERE NOT EXISTS "
                              "(SELECT 1 FROM sqlite_sequence WHERE name = ?)"),
               table, table))
        && SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(
            QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"), sequence, table));
}

QStringList DatabaseSchemaUpgrader::tableColumns(const QString& table)
{
    const QList<QList<QVariant> > rows = SqlUtils::execSql2DQuery(
        QStringLiteral("PRAGMA table_info(%1)").arg(SqlUtils::quotedIdentifier(table)));
    QStringList names;
    for (const QList<QVariant>& row : rows)
        names << row.value(1).toString();
    return names;
}

QString DatabaseSchemaUpgrader::stepName() const
{
    return QStringLiteral("DatabaseSchemaVersion_%1::upgradeSchema").arg(schemaVersion());
}

bool DatabaseSchemaUpgrader::exec(const QString& statement) const
{
    if (SqlUtils::execSqlCommand(statement))
        return true;
    QLOG(Log::Error | Log::Db) << qPrintable(stepName()) << "- statement failed:" << statement;
    return false;
}

bool DatabaseSchemaUpgrader::exec(const QSqlQuery& query) const
{
    if (SqlUtils::execSqlCommand(query))
        return true;
    QLOG(Log::Error | Log::Db) << qPrintable(stepName()) << "- statement failed:" << query.lastQuery();
    return false;
}

QList<QList<QVariant> > DatabaseSchemaUpgrader::rows(const QSqlQuery& query, bool* ok) const
{
    // ok is read afterwards without a null check, so callers must pass a valid pointer.
    const QList<QList<QVariant> > result = SqlUtils::execSql2DQuery(query, ok);
    if (!*ok)
        QLOG(Log::Error | Log::Db) << qPrintable(stepName()) << "- query failed:" << query.lastQuery();
    return result;
}

QList<QList<QVariant> > DatabaseSchemaUpgrader::rows(const QString& statement, bool* ok) const
{
    const QList<QList<QVariant> > result = SqlUtils::execSql2DQuery(statement, ok);
    if (!*ok)
        QLOG(Log::Error | Log::Db) << qPrintable(stepName()) << "- query failed:" << statement;
    return result;
}

bool DatabaseSchemaUpgrader::insertAttributeRow(const AttributeRow& row, bool replace) const
{
    using F = IFieldAttributeTable;
    const QString statement =
        QStringLiteral("INSERT %1INTO %2 (%3, %4, %5, %6, %7, %8, %9) VALUES (?, ?, ?, ?, ?, ?, ?)")
            .arg(replace ? QStringLiteral("OR REPLACE ") : QString(), Database::kFieldAttributeTableName,
                 F::kFieldNameColumnName, F::kLabelNameColumnName, F::kFieldTypeColumnName, F::kLocationColumnName,
                 F::kMaxNumOfDisplayCharsColumnName, F::kMaxInputLengthColumnName, F::kDescriptionColumnName);
    // A null text becomes a null QVariant, so the column holds NULL rather than an empty string.
    const QVariant description = row.description ? QVariant(QString::fromUtf8(row.description)) : QVariant(QVariant::String);
    return exec(SqlUtils::parameterizedQuery(statement, row.fieldName, row.label, row.type, row.location,
                                             row.displayChars, row.inputLength, description));
}

bool DatabaseSchemaUpgrader::addColumnIfMissing(const QString& table, const QString& definition) const
{
    const QString column = definition.section(QLatin1Char(' '), 0, 0);
    // A column already present counts as success, since ALTER TABLE ADD would fail on the
    // duplicate name and end the step.
    if (tableColumns(table).contains(column)) {
        QLOG(Log::Warning | Log::Db) << qPrintable(stepName()) << "- column already there:" << table << column;
        return true;
    }
    return exec(QStringLiteral("ALTER TABLE %1 ADD %2").arg(table, definition));
}
