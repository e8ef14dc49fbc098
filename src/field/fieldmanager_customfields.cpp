// The field manager's creation of custom fields (a column, a catalogue row
// and a field object at once) and its change of a field's type, which may
// need an object of another class.
#include "field/fieldmanager.h"

#include "database/database.h"
#include "database/idatabasetable.h"
#include "database/ifieldattributetable.h"
#include "field/fieldutils.h"
#include "field/historicfield.h"
#include "field/relationalfield.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "namingservice/inamingservice.h"

namespace {
bool isHistoricOrRelationalType(FieldType type)
{
    return type == FieldType::Historic || type == FieldType::Relational;
}

// Animal and weight fields count against the device's custom-field limit.
bool countsAgainstLimit(FieldLocation location)
{
    return location == FieldLocation::AnimalTable || location == FieldLocation::WeightTable;
}
} // namespace

// --- Custom field creation and retyping -------------------------------------

bool FieldManager::roomForCustomField(FieldLocation location, const char* method) const
{
    if (!countsAgainstLimit(location) || fieldutils::canCreateNewFields(m_features))
        return true;
    QLOG(Log::Error | Log::Data) << method << "- custom-field limit reached, no field made";
    return false;
}

FieldPtr FieldManager::fieldWithLabel(const QString& label)
{
    // An empty label names no field: on a fresh unit every row has one.
    if (label.isEmpty())
        return FieldPtr();
    const QList<AVMap> rows = m_FAT->getAllFields();
    for (const AVMap& row : rows) {
        if (row.value(IFieldAttributeTable::kLabelNameColumnName).toString() == label)
            return getField(row.value(IFieldAttributeTable::kFieldNameColumnName).toString(), true);
    }
    return FieldPtr();
}

FieldPtr FieldManager::addField(FieldLocation location, const QString& label)
{
    if (const FieldPtr existing = fieldWithLabel(label))
        return existing;
    if (!roomForCustomField(location, "FieldManager::addField"))
        return FieldPtr();
    const QString name = fieldutils::generateCustomFieldName(location);
    // Built in memory: the catalogue row is written once, with the column.
    Field field(AVMap{{IFieldAttributeTable::kFieldNameColumnName, name},
                      {IFieldAttributeTable::kLabelNameColumnName, label},
                      {IFieldAttributeTable::kFieldTypeColumnName, IFieldAttributeTable::kGeneralFieldType}},
                m_FAT);
    field.setLocation(location);
    return _addField(field);
}

FieldPtr FieldManager::addAttributedField(FieldLocation location, const AVMap& attributes)
{
    const QString label = attributes.value(IFieldAttributeTable::kLabelNameColumnName).toString();
    if (const FieldPtr existing = fieldWithLabel(label))
        return existing;
    if (!roomForCustomField(location, "FieldManager::addAttributedField"))
        return FieldPtr();
    AVMap row = attributes;
    const QString name = row.value(IFieldAttributeTable::kFieldNameColumnName).toString();
    if (row.contains(IFieldAttributeTable::kFieldNameColumnName) && !isFreeCustomName(location, name)) {
        QLOG(Log::Warning | Log::Data) << "FieldManager::addAttributedField - name" << name
                                       << "is not a free custom name here, one is generated";
        row.remove(IFieldAttributeTable::kFieldNameColumnName);
    }
    return _addField(location, row);
}

FieldPtr FieldManager::addNamedField(FieldLocation location, const QString& name)
{
    if (!roomForCustomField(location, "FieldManager::addNamedField"))
        return FieldPtr();
    Field field(name, m_FAT);
    field.setLocation(location);
    AVMap row = Field::fieldToAVMap(field);
    const bool wasGeneral = field.type() == FieldType::General;
    row.insert(IFieldAttributeTable::kFieldTypeColumnName, IFieldAttributeTable::kGeneralFieldType);
    row.insert(IFieldAttributeTable::kLocationColumnName, fieldutils::databaseTableNameFromFieldLocation(location));
    row.insert(IFieldAttributeTable::kIsRepeatColumnName, IFieldAttributeTable::kFalseStr);
    row.insert(IFieldAttributeTable::kIsAutoIncColumnName, IFieldAttributeTable::kFalseStr);
    if (!wasGeneral)
        row.insert(IFieldAttributeTable::kMaxNumOfDisplayCharsColumnName, IFieldAttributeTable::kGeneralLimits.second);
    return _addField(Field(row, m_FAT));
}

FieldPtr FieldManager::_addField(Field f)
{
    QV_ASSERT(f.location() != FieldLocation::Unknown);
    QV_ASSERT(!f.dbColumn().isEmpty());
    return _addField(f.location(), Field::fieldToAVMap(f));
}

FieldPtr FieldManager::_addField(FieldLocation location, const AVMap& attributes)
{
    if (fieldutils::customFieldNamePrefix(location).isEmpty()) {
        QLOG(Log::Error | Log::Data) << "FieldManager::_addField - no custom fields at location"
                                     << static_cast<int>(location);
        return FieldPtr();
    }
    AVMap row = attributes;
    if (!row.contains(IFieldAttributeTable::kFieldNameColumnName))
        row.insert(IFieldAttributeTable::kFieldNameColumnName, fieldutils::generateCustomFieldName(location));
    row.insert(IFieldAttributeTable::kLocationColumnName, fieldutils::databaseTableNameFromFieldLocation(location));
    const QString name = row.value(IFieldAttributeTable::kFieldNameColumnName).toString();
    // A catalogue row without its column would be a field no record can hold.
    if (!ensureColumn(location, name))
        return FieldPtr();
    if (!m_FAT->addField(row)) {
        QLOG(Log::Error | Log::Data) << "FieldManager::_addField - catalogue row not written for" << name;
        return FieldPtr();
    }
    return getField(name, true);
}

bool FieldManager::isFreeCustomName(FieldLocation location, const QString& name) const
{
    if (!fieldutils::isCustomFieldName(name, location) || m_fields.contains(name)
        || !m_FAT->getAttribute(name, IFieldAttributeTable::kFieldNameColumnName).isEmpty())
        return false;
    if (location == FieldLocation::TreatmentTable)
        return true;
    const auto* database = asserting_cast<Database*>(INamingService::instance()->resolve(QStringLiteral("Database")));
    const IDatabaseTable* table =
        database ? database->findTable(fieldutils::databaseTableNameFromFieldLocation(location)) : nullptr;
    if (!table)
        return false;
    // SQLite compares column names ignoring case.
    return !QStringList(table->dbColumnNameWholeList()).contains(name, Qt::CaseInsensitive);
}

bool FieldManager::ensureColumn(FieldLocation location, const QString& name) const
{
    // Treatment fields keep their values in the treatment table's own columns.
    if (location == FieldLocation::TreatmentTable)
        return true;
    auto* database = asserting_cast<Database*>(INamingService::instance()->resolve(QStringLiteral("Database")));
    if (!database)
        return false;
    const QString tableName = fieldutils::databaseTableNameFromFieldLocation(location);
    const IDatabaseTable* table = database->findTable(tableName);
    if (table && QStringList(table->dbColumnNameWholeList()).contains(name, Qt::CaseInsensitive))
        return true;
    if (database->addColumn(tableName, name))
        return true;
    QLOG(Log::Error | Log::Data) << "FieldManager::_addField - column not added, no field made:" << tableName << name;
    return false;
}

FieldPtr FieldManager::changeFieldType(FieldPtr field, FieldType type)
{
    if (!field)
        return field;
    // A historic field reports its base field's type; its own is Historic.
    const FieldType current = HistoricField::historicTypeChecker(field);
    if (current == type || (!isHistoricOrRelationalType(current) && !isHistoricOrRelationalType(type))) {
        field->setType(type);
        return field;
    }
    const QString name = field->name();
    const AVMap attributes = Field::fieldToAVMap(*field);
    m_fields.remove(name);
    const FieldPtr replacement = fieldFromRow(attributes, type);
    // The catalogue's event makes a field for the name; the new object replaces it.
    replacement->setType(type);
    m_fields.insert(name, replacement);
    ++m_generation;
    emit fieldsChanged();
    for (const QSharedPointer<LayoutField>& entry : m_layouts->findLayoutFields(field))
        entry->replaceField(replacement);
    emit m_layouts->dataTableFieldLayoutChanged();
    return replacement;
}
