#include "fieldlayout/tablecolumns.h"

#include "database/database.h"
#include "database/databasetable.h"
#include "database/preparedstatements.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

namespace tablecolumns {

namespace {
bool isKnownTable(const QString& table)
{
    static const QStringList kTables = {
        Database::kAnimalTableName, Database::kWeightTableName,    Database::kSessionTableName,
        Database::kTreatmentTableName, Database::kDrugAttributeTableName, Database::kUserTableName,
        Database::kRoleTableName,
    };
    return kTables.contains(table);
}

// The columns read of each table, with the connection and the schema's
// version they were read at: every write of a layout asks for each of its
// fields, and a column added or dropped since changes the version.
struct KnownColumns
{
    quint64 generation = 0;
    qint64 schemaVersion = -1;
    QHash<QString, QSet<QString>> byTable;
};

qint64 schemaVersion()
{
    QSqlQuery* version = PreparedStatements::get("tablecolumns::isColumnOf", QStringLiteral("PRAGMA schema_version"));
    qint64 read = -1;
    if (version && version->exec() && version->next())
        read = version->value(0).toLongLong();
    if (version)
        version->finish();
    return read;
}
} // namespace

bool isColumnOf(const QString& table, const QString& column)
{
    if (column.isEmpty() || !isKnownTable(table))
        return false;
    static KnownColumns known;
    const qint64 version = schemaVersion();
    if (version < 0 || version != known.schemaVersion || known.generation != PreparedStatements::generation()) {
        known = KnownColumns();
        known.schemaVersion = version;
        known.generation = PreparedStatements::generation();
    }
    auto columns = known.byTable.find(table);
    if (columns == known.byTable.end() || version < 0) {
        // The table name is one of the constants above.
        const QList<QString> read = DatabaseTable::columnNameListFromDB(table);
        if (version < 0)
            return read.contains(column);
        columns = known.byTable.insert(table, QSet<QString>(read.cbegin(), read.cend()));
    }
    return columns->contains(column);
}

} // namespace tablecolumns
