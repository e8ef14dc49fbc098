#include "field/fieldutils.h"

#include "abstractfeature/abstractfeature.h"
#include "abstractfeature/abstractfeaturemapper.h"
#include "database/database.h"
#include "database/databasetable.h"
#include "database/ifieldattributetable.h"
#include "drugs/treatmenttablemodel.h"
#include "features/ifeaturesmodel.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"
#include "settings/settings.h"

#include <QRegularExpression>

namespace fieldutils {

namespace {

constexpr int kCustomNumberDigits = 4;
const QString kDraftStatisticsPrefix = QStringLiteral("SessionDraftStatModel");
const QString kPerDrugPrefix = QStringLiteral("ttf");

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

IFieldAttributeTable* attributeTable()
{
    return Singleton<QuorvelApp>::instance().fieldAttributeTable();
}

// The treatment table's columns without its key and foreign keys, from its
// table object when one is registered, else as the database describes them.
// None of them is ever closed: the table's fields are the drugs' fields, kept
// in its own columns, so the catalogue of closed fields is not read (a form
// of many drugs read it for each of its fields).
QList<QString> treatmentColumns()
{
    QList<QString> whole;
    QList<QString> columns;
    const IDatabaseTable* table =
        Database::m_instance ? Database::m_instance->findTable(Database::kTreatmentTableName) : nullptr;
    if (table) {
        whole = table->dbColumnNameWholeList();
        columns = table->dbColumnNameListWithoutForeignKeys();
    } else {
        whole = DatabaseTable::columnNameListFromDB(Database::kTreatmentTableName);
        columns = DatabaseTable::columnNameListWithoutForeignKeyFromDB(Database::kTreatmentTableName);
    }
    if (!whole.isEmpty())
        columns.removeOne(whole.first());
    return columns;
}

QString zeroPadded(qint64 number)
{
    return QStringLiteral("%1").arg(number, kCustomNumberDigits, 10, QLatin1Char('0'));
}

bool labelMatches(const FieldPtr& field, const QString& label)
{
    if (label.isEmpty())
        return false;
    QString fieldLabel = field->longLabel();
    fieldLabel.remove(kDeletedFieldLabelPostfix, Qt::CaseSensitive);
    return fieldLabel.compare(label, Qt::CaseInsensitive) == 0;
}

IFieldManager* defaultManager()
{
    return Singleton<QuorvelApp>::instance().fieldManager();
}

} // namespace

QString settingsKey(FieldLocation location)
{
    switch (location) {
    case FieldLocation::AnimalTable: return QString::fromLatin1(Settings::kAnimalTableCustomColumnCounter);
    case FieldLocation::WeightTable: return QString::fromLatin1(Settings::kWeightTableCustomColumnCounter);
    default: break;
    }
    // Only the program asks for counters, and only of these two tables.
    QV_ASSERT(0);
    return QString();
}

int customFieldNameSuffix(FieldLocation location)
{
    const Settings settings;
    return settings.getSetting(settingsKey(location)).toInt();
}

void setCustomFieldNameSuffix(FieldLocation location, int n)
{
    Settings settings;
    if (!settings.setSetting(settingsKey(location), QVariant(QString::number(n)))) {
        QLOG(Log::Error | Log::Db) << "fieldutils::setCustomFieldNameSuffix - cannot store counter"
                                   << settingsKey(location) << n;
    }
}

QString customFieldNamePrefix(FieldLocation location)
{
    switch (location) {
    case FieldLocation::AnimalTable: return QStringLiteral("atf");
    case FieldLocation::WeightTable: return QStringLiteral("wtf");
    case FieldLocation::TreatmentTable: return kPerDrugPrefix;
    default: return QString();
    }
}

QString generateCustomFieldName(FieldLocation location)
{
    // The counter moves on before the name is used, so that a name is never
    // handed out twice even when no field is then made with it.
    const int n = customFieldNameSuffix(location) + 1;
    setCustomFieldNameSuffix(location, n);
    return customFieldNamePrefix(location) + zeroPadded(n);
}

namespace {
QRegularExpression customNamePattern(FieldLocation location)
{
    // Anchored at the very end: "$" alone would also pass a name with a
    // trailing newline, which then reaches statements as a column name.
    return QRegularExpression(
        QRegularExpression::anchoredPattern(QStringLiteral("%1\\d+(_\\w+)*").arg(customFieldNamePrefix(location))));
}
} // namespace

bool isCustomFieldName(const QString& name, FieldLocation location)
{
    // Made once: every field of every layout and table is checked.
    static const QRegularExpression kAnimal = customNamePattern(FieldLocation::AnimalTable);
    static const QRegularExpression kWeight = customNamePattern(FieldLocation::WeightTable);
    static const QRegularExpression kTreatment = customNamePattern(FieldLocation::TreatmentTable);
    switch (location) {
    case FieldLocation::AnimalTable: return kAnimal.match(name).hasMatch();
    case FieldLocation::WeightTable: return kWeight.match(name).hasMatch();
    case FieldLocation::TreatmentTable: return kTreatment.match(name).hasMatch();
    default: return false;
    }
}

bool isCustomFieldName(const QString& name)
{
    return isCustomFieldName(name, FieldLocation::AnimalTable)
        || isCustomFieldName(name, FieldLocation::TreatmentTable)
        || isCustomFieldName(name, FieldLocation::WeightTable);
}

QString databaseTableNameFromFieldLocation(FieldLocation location)
{
    for (const LocationName& entry : locationNames()) {
        if (entry.location == location)
            return entry.tableName;
    }
    QLOG(Log::Warning | Log::Data) << "fieldutils::databaseTableNameFromFieldLocation - no table for location"
                                   << static_cast<int>(location);
    return QString();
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

FieldLocation fieldLocation(const QString& name)
{
    return fieldLocation(name, attributeTable());
}

FieldLocation fieldLocation(const QString& name, IFieldAttributeTable* fat)
{
    // Draft statistic items are display items of no table.
    if (name.startsWith(kDraftStatisticsPrefix))
        return FieldLocation::Unknown;
    const QString location = fat->getAttribute(name, IFieldAttributeTable::kLocationColumnName);
    if (location.isEmpty())
        return FieldLocation::Unknown;
    return fieldLocationFromDatabaseTableName(location);
}

QString generateCustomDrugFieldName(qint64 drugId, const QString& suffix)
{
    QV_ASSERT(drugId >= 0);
    return kPerDrugPrefix + zeroPadded(drugId) + QLatin1Char('_') + suffix;
}

QString drugFieldName(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    if (parts.count() != 2) {
        QLOG(Log::Error | Log::Data) << "fieldutils::drugFieldName - not a per-drug name" << name;
        return QString();
    }
    return parts.at(1);
}

qint64 fieldNameToDrugId(const QString& name)
{
    if (!name.startsWith(kPerDrugPrefix))
        return -1;
    const QString first = name.split(QLatin1Char('_'), Qt::KeepEmptyParts).constFirst();
    if (!isCustomFieldName(first, FieldLocation::TreatmentTable))
        return -1;
    bool ok = false;
    const qint64 id = first.mid(kPerDrugPrefix.size()).toLongLong(&ok, 10);
    return ok ? id : -1;
}

QString fieldNameToTreatmentFieldName(const QString& name)
{
    if (!name.startsWith(kPerDrugPrefix))
        return QString();
    const QStringList parts = name.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    if (parts.count() < 2)
        return QString();
    return treatmentColumns().contains(parts.at(1)) ? parts.at(1) : QString();
}

bool isTreatmentReadOnlyField(const QString& name)
{
    const QString column = fieldNameToTreatmentFieldName(name);
    return column == TreatmentTableModel::kDomesticSlaughterWithholdingDateColumnName
        || column == TreatmentTableModel::kExportSlaughterWithholdingDateColumnName;
}

bool isCalculatedField(const QString& column)
{
    // Before start-up has made the mapper no feature is registered.
    const AbstractFeatureMapper* mapper = AbstractFeatureMapper::_instance;
    const AbstractFeature* feature = mapper ? mapper->mapDbColumnNameToFeature(column) : nullptr;
    return feature && feature->isCalculatedField();
}

QStringList customFieldNames(FieldLocation location)
{
    const QString table = databaseTableNameFromFieldLocation(location);
    QStringList names;
    if (table.isEmpty())
        return names;
    const QStringList atLocation = attributeTable()->getEntireAttributeColumn(
        IFieldAttributeTable::kFieldNameColumnName, IFieldAttributeTable::kLocationColumnName, table);
    for (const QString& name : atLocation) {
        if (isCustomFieldName(name, location))
            names << name;
    }
    return names;
}

int numberOfCustomFields(FieldLocation location)
{
    const QString prefix = customFieldNamePrefix(location);
    int highest = -1;
    for (QString name : customFieldNames(location)) {
        name.remove(prefix);
        while (name.startsWith(QLatin1Char('0')))
            name.remove(0, 1);
        bool ok = false;
        const int number = name.toInt(&ok, 10);
        if (ok && number > highest)
            highest = number;
    }
    return highest;
}

bool canCreateNewFields(const IFeaturesModel* features)
{
    if (!features) {
        QLOG(Log::Error | Log::Data) << "fieldutils::canCreateNewFields - no capability model";
        return false;
    }
    IFieldAttributeTable* fat = attributeTable();
    const int count = fat->getAllOpenFields(Database::kAnimalTableName, true).size()
        + fat->getAllOpenFields(Database::kWeightTableName, true).size();
    const int max = features->getMaxCustomFields();
    if (count < max)
        return true;
    QLOG(Log::System | Log::Db).noquote()
        << QStringLiteral("canCreateNewFields(): failed to add field due to reach max number of CustomFields. "
                          "anima+weight=%1 >= Max:%2 on Model:%3")
               .arg(count)
               .arg(max)
               .arg(features->modelName());
    return false;
}

bool canCreateNewFields()
{
    return canCreateNewFields(Singleton<QuorvelApp>::instance().featureModel());
}

QList<FieldPtr> currentFieldsMatchingLabelName(const QString& label, IFieldManager* manager)
{
    return manager->getFields([&label](const FieldPtr& field) { return labelMatches(field, label); });
}

QList<FieldPtr> deletedFieldsMatchingLabelName(const QString& label, IFieldManager* manager)
{
    return manager->getFieldsIncludingDeleted([&label](const FieldPtr& field) { return labelMatches(field, label); });
}

QList<FieldPtr> currentFieldsMatchingLabelName(const QString& label)
{
    return currentFieldsMatchingLabelName(label, defaultManager());
}

QList<FieldPtr> deletedFieldsMatchingLabelName(const QString& label)
{
    return deletedFieldsMatchingLabelName(label, defaultManager());
}

void addPostfixToAllLabelName(QList<FieldPtr> fields)
{
    for (const FieldPtr& field : qAsConst(fields)) {
        const QString label = field->longLabel();
        if (!label.contains(kDeletedFieldLabelPostfix, Qt::CaseSensitive))
            field->setLabel(label + kDeletedFieldLabelPostfix);
    }
}

void setTempLabelName(FieldPtr field)
{
    field->setLabel(kTempLabel);
}

void reopenDeletedField(FieldPtr field)
{
    attributeTable()->setAttribute(field->name(), IFieldAttributeTable::kIsDeletedFlagColumnName,
                                   IFieldAttributeTable::kFalseStr);
}

QString typeToString(FieldType type)
{
    switch (type) {
    case FieldType::General: return QStringLiteral("General");
    case FieldType::Numeric: return QStringLiteral("Numeric");
    case FieldType::NumericPositive: return QStringLiteral("NumericPositive");
    case FieldType::List: return QStringLiteral("List");
    case FieldType::Date: return QStringLiteral("Date");
    case FieldType::Time: return QStringLiteral("Time");
    case FieldType::Historic: return QStringLiteral("Historic");
    case FieldType::Relational: return QStringLiteral("Relational");
    case FieldType::Unknown: return QStringLiteral("Unknown");
    }
    return QString();
}

QString locationToString(FieldLocation location)
{
    if (location == FieldLocation::Unknown)
        return QStringLiteral("Unknown");
    for (const LocationName& entry : locationNames()) {
        if (entry.location == location)
            return entry.tableName;
    }
    return QString();
}

} // namespace fieldutils
