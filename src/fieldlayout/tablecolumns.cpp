#include "fieldlayout/tablecolumns.h"

#include "database/database.h"
#include "database/databasetable.h"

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
} // namespace

bool isColumnOf(const QString& table, const QString& column)
{
    if (column.isEmpty() || !isKnownTable(table))
        return false;
    // The table name is one of the constants above.
    return DatabaseTable::columnNameListFromDB(table).contains(column);
}

} // namespace tablecolumns
