#include "field/fieldutils.h"

#include "database/database.h"
#include "logging/debuglogger.h"

#include <QRegularExpression>

namespace fieldutils {

namespace {
struct LocationName
{
    FieldLocation location;
    const QString& tableName;
};

const QList<LocationName>& locationNames()
{
    static const QList<LocationName> kNames = {
        {FieldLocation::AnimalTable, Database::kAnimalTableName},
        {FieldLocation::SessionTable, Database::kSessionTableName},
        {FieldLocation::WeightTable, Database::kWeightTableName},
        {FieldLocation::TreatmentTable, Database::kTreatmentTableName},
        {FieldLocation::DrugAttributeTable, Database::kDrugAttributeTableName},
        {FieldLocation::RoleTable, Database::kRoleTableName},
        {FieldLocation::UserTable, Database::kUserTableName},
    };
    return kNames;
}
} // namespace

QString customFieldNamePrefix(FieldLocation location)
{
    switch (location) {
    case FieldLocation::AnimalTable: return QStringLiteral("atf");
    case FieldLocation::WeightTable: return QStringLiteral("wtf");
    case FieldLocation::TreatmentTable: return QStringLiteral("ttf");
    default: return QString();
    }
}

bool isCustomFieldName(const QString& name, FieldLocation location)
{
    const QString prefix = customFieldNamePrefix(location);
    if (prefix.isEmpty())
        return false;
    const QRegularExpression pattern(QStringLiteral("^%1\\d+(_\\w+)*$").arg(prefix));
    return pattern.match(name).hasMatch();
}

bool isCustomFieldName(const QString& name)
{
    return isCustomFieldName(name, FieldLocation::AnimalTable)
        || isCustomFieldName(name, FieldLocation::TreatmentTable)
        || isCustomFieldName(name, FieldLocation::WeightTable);
}

FieldLocation fieldLocationFromDatabaseTableName(const QString& tableName)
{
    for (const LocationName& entry : locationNames()) {
        if (entry.tableName == tableName)
            return entry.location;
    }
    QLOG(Log::Warning | Log::Data) << "fieldutils::fieldLocationFromDatabaseTableName - unknown table" << tableName;
    return FieldLocation::Unknown;
}

} // namespace fieldutils
