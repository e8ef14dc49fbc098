#include "fieldlayout/tablecolumns.h"

#include "database/database.h"
#include "database/sqlutils.h"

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
    const QList<QList<QVariant> > rows = SqlUtils::execSql2DQuery(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    for (const QList<QVariant>& row : rows) {
        if (row.size() > 1 && row.at(1).toString() == column)
            return true;
    }
    return false;
}

} // namespace tablecolumns
