#include "field/fieldmanager.h"

#include "database/databasetableeventpublisher.h"
#include "database/ifieldattributetable.h"
#include "database/weighttablemodel.h"
#include "database/database.h"
#include "database/idatabasetable.h"
#include "field/fieldmanagerimpl.h"
#include "field/fieldutils.h"
#include "field/historicfield.h"
#include "field/relationalfield.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "namingsevice/inamingservice.h"

namespace {

bool isHistoricOrRelational(const AVMap& row)
{
    const FieldType type =
        Field::FATStringToFieldType(row.value(IFieldAttributeTable::kFieldTypeColumnName).toString());
    return type == FieldType::Historic || type == FieldType::Relational;
}

bool isHistoricOrRelational(FieldType type)
{
    return type == FieldType::Historic || type == FieldType::Relational;
}

// Animal and weight fields count against the device's custom-field limit.
bool countsAgainstLimit(FieldLocation location)
{
    return location == FieldLocation::AnimalTable || location == FieldLocation::WeightTable;
}

} // namespace

const QStringList& FieldManager::virtualFieldNames()
{
    static const QStringList kNames = {
        fieldnames::kPreviousWeight,      fieldnames::kDaysSinceFirstWeight,     fieldnames::kDraftArrow,
        fieldnames::kSessionAnimalDataTable, WeightTableModel::kUserColumnName, WeightTableModel::kModifiedCountColumnName,
    };
    return kNames;
}

FieldManager::FieldManager(QObject* parent, IFieldAttributeTable* fat, IFeaturesModel* features)
    : QObject(parent)
    , m_layouts(new FieldLayoutSetupModel(fat, this, this))
    , m_FAT(fat)
    , m_features(features)
{
    QV_ASSERT(m_FAT);
    refresh();
    DatabaseTableEventPublisher* publisher = m_FAT->publisher();
    connect(publisher, &DatabaseTableEventPublisher::rowInserted, this, &FieldManager::eh_FATRowInserted);
    connect(publisher, &DatabaseTableEventPublisher::rowDeleted, this, &FieldManager::eh_FATRowDeleted);
    connect(publisher, &DatabaseTableEventPublisher::rowUpdated, this, &FieldManager::eh_FATRowUpdated);
}

FieldManager::~FieldManager() = default;

FieldLayoutSetupModel* FieldManager::layouts() const
{
    QV_ASSERT(m_layouts);
    return m_layouts;
}

void FieldManager::refresh()
{
    m_fields.clear();
    if (m_massUpdateRunning)
        m_FAT->clearCache();
    const QList<AVMap> rows = m_FAT->getAllFields();
    // Historic and relational fields look up their base field, which must exist first.
    QList<AVMap> derived;
    for (const AVMap& row : rows) {
        if (isHistoricOrRelational(row)) {
            derived << row;
            continue;
        }
        const FieldPtr field = FieldPtr::create(row, m_FAT);
        m_fields.insert(field->name(), field);
    }
    for (const AVMap& row : qAsConst(derived)) {
        const FieldPtr field =
            fieldFromRow(row, Field::FATStringToFieldType(row.value(IFieldAttributeTable::kFieldTypeColumnName).toString()));
        m_fields.insert(field->name(), field);
    }
    for (const QString& name : virtualFieldNames())
        getField(name, true);
}

FieldPtr FieldManager::makeField(const QString& name)
{
    const auto existing = m_fields.constFind(name);
    if (existing != m_fields.cend())
        return existing.value();
    FieldPtr field;
    switch (Field::FATStringToFieldType(m_FAT->getAttribute(name, IFieldAttributeTable::kFieldTypeColumnName))) {
    case FieldType::Historic: field = FieldPtr(new HistoricField(name, this, m_FAT, nullptr)); break;
    case FieldType::Relational: field = FieldPtr(new RelationalField(name, this, m_FAT)); break;
    default: field = FieldPtr::create(name, m_FAT); break;
    }
    m_fields.insert(name, field);
    return field;
}

FieldPtr FieldManager::fieldFromRow(const AVMap& row, FieldType type)
{
    switch (type) {
    case FieldType::Historic: return FieldPtr(new HistoricField(row, this, m_FAT, nullptr));
    case FieldType::Relational: return FieldPtr(new RelationalField(row, this, m_FAT));
    default: return FieldPtr::create(row, m_FAT);
    }
}

bool FieldManager::fieldExists(QString name)
{
    if (m_massUpdateRunning)
        refresh();
    return m_fields.contains(name);
}

FieldPtr FieldManager::getField(const QString& name, bool create)
{
    if (name.isEmpty())
        return FieldPtr();
    const auto it = m_fields.constFind(name);
    if (it != m_fields.cend())
        return it.value();
    return create ? makeField(name) : FieldPtr();
}

FieldPtr FieldManager::getFieldByLabel(const QString& label)
{
    if (label.isEmpty())
        return FieldPtr();
    for (const FieldPtr& field : qAsConst(m_fields)) {
        if (field->longLabel().compare(label, Qt::CaseInsensitive) == 0)
            return field;
    }
    return FieldPtr();
}

QList<FieldPredicate> FieldManager::visibleCurrent() const
{
    return {fieldmanagerimpl::fieldIsCurrent, fieldmanagerimpl::fieldIsNotBlackListed(m_FAT, m_features)};
}

QList<FieldPtr> FieldManager::getFields()
{
    return fieldmanagerimpl::filterFields(m_fields.values(), visibleCurrent());
}

QList<FieldPtr> FieldManager::getFields(const QStringList& names)
{
    QList<FieldPtr> fields;
    for (const QString& name : names) {
        // No field can be made for an empty name: it is left out.
        const FieldPtr field = getField(name, true);
        if (field)
            fields << field;
    }
    return fieldmanagerimpl::filterFields(fields, visibleCurrent());
}

QList<FieldPtr> FieldManager::getFields(FieldLocation location)
{
    QList<FieldPredicate> predicates = visibleCurrent();
    predicates << [location](const FieldPtr& field) { return field->location() == location; };
    return fieldmanagerimpl::filterFields(m_fields.values(), predicates);
}

QList<FieldPtr> FieldManager::getFields(const FieldPredicate& predicate) const
{
    QList<FieldPredicate> predicates = visibleCurrent();
    predicates << predicate;
    return fieldmanagerimpl::filterFields(m_fields.values(), predicates);
}

QList<FieldPtr> FieldManager::getFieldsIncludingDeleted(const FieldPredicate& predicate) const
{
    return fieldmanagerimpl::filterFields(m_fields.values(),
                                          {fieldmanagerimpl::fieldIsNotBlackListed(m_FAT, m_features), predicate});
}

AVMap FieldManager::getIdFieldsMap(bool lowerCaseLabels)
{
    AVMap map;
    for (const FieldPtr& field : getFields(FieldLocation::AnimalTable)) {
        if (!field->isIDType())
            continue;
        const QString label = field->longLabel();
        map.insert(lowerCaseLabels ? label.toLower() : label, field->name());
        map.insert(field->name(), field->name());
    }
    return map;
}

bool FieldManager::saveField(FieldPtr field)
{
    if (!field)
        return false;
    const Field copy = *field;
    return m_FAT->setAttributes(copy.dbColumn(), Field::fieldToAVMap(copy));
}

QObject* FieldManager::toQObject()
{
    return this;
}

void FieldManager::emitFieldTypeChanged()
{
    emit fieldTypeChanged();
}

void FieldManager::emitFieldLabelChanged(Field* field)
{
    // A copy: subscribers may make fields while the signal is delivered.
    const QMap<QString, FieldPtr> fields = m_fields;
    for (const FieldPtr& held : fields) {
        if (held.data() == field)
            emit fieldLabelChanged(held);
    }
}

void FieldManager::emitFieldIsIDChanged(Field* field)
{
    const QMap<QString, FieldPtr> fields = m_fields;
    for (const FieldPtr& held : fields) {
        if (held.data() == field)
            emit fieldIsIDChanged(held);
    }
}

void FieldManager::setMassUpdateRunning(bool running)
{
    m_massUpdateRunning = running;
}

void FieldManager::eh_FATRowInserted(qint64 rowId)
{
    const QString name = m_FAT->fieldNameLookup(rowId);
    if (!name.isEmpty())
        makeField(name);
}

void FieldManager::eh_FATRowUpdated(qint64 rowId, QList<QString> columns)
{
    // Every update re-reads the whole field, whatever columns changed.
    Q_UNUSED(columns)
    const QString name = m_FAT->fieldNameLookup(rowId);
    if (const FieldPtr field = getField(name, true))
        field->refresh();
}

void FieldManager::eh_FATRowDeleted(qint64 rowId)
{
    const QString name = m_FAT->fieldNameLookup(rowId);
    if (!name.isEmpty())
        m_fields.remove(name);
}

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
    if (current == type || (!isHistoricOrRelational(current) && !isHistoricOrRelational(type))) {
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
    for (const QSharedPointer<LayoutField>& entry : m_layouts->findLayoutFields(field))
        entry->replaceField(replacement);
    emit m_layouts->dataTableFieldLayoutChanged();
    return replacement;
}
