// The field layouts' element of the settings documents ("FieldLayoutSetup"):
// the user's data-field definitions and the per-session layouts, written into
// favourites only and read from any document (versions 0 to 2).

#include "fieldlayout/fieldlayoutsetupmodel.h"

#include "database/ifieldattributetable.h"
#include "field/fieldutils.h"
#include "field/historicfield.h"
#include "field/ifieldmanager.h"
#include "field/relationalfield.h"
#include "logging/debuglogger.h"
#include "quorvelapp.h"
#include "serialport/serialportmanager.h"
#include "serialport/serialportmanagercompatability.h"
#include "settings/datafieldserializer.h"

namespace {
using Entry = QSharedPointer<LayoutField>;

IFeaturesModel* appFeatures()
{
    return Singleton<QuorvelApp>::instance().featureModel();
}

bool isRecordLocation(FieldLocation location)
{
    return location == FieldLocation::AnimalTable || location == FieldLocation::SessionTable
        || location == FieldLocation::WeightTable;
}

int documentVersion(const QDomElement& element)
{
    bool isNumber = false;
    const int version = element.attribute(FieldLayoutSetupModel::kVersion, QStringLiteral("0")).toInt(&isNumber, 10);
    return isNumber ? version : 0;
}
} // namespace

bool FieldLayoutSetupModel::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    repairAfterLoadOrSave();
    // The unit's own settings documents carry no field layouts.
    if (!isFavourite)
        return true;

    QDomElement root = document.createElement(kRootNode);
    root.setAttribute(kVersion, kCurrentVersion);
    QDomElement dataFields = document.createElement(kDataFields);
    QList<FieldPtr> fields = m_fieldManager->getFields(FieldLocation::AnimalTable);
    fields << m_fieldManager->getFields(FieldLocation::WeightTable);
    fields << m_fieldManager->getFields(FieldLocation::SessionTable);
    for (const FieldPtr& field : qAsConst(fields)) {
        if (field->hasNoDBColumn() || field->dbColumn().isEmpty() || field->longLabel().isEmpty())
            continue;
        _generateDataFieldSerializer(field).save(dataFields, document, true);
    }
    root.appendChild(dataFields);

    QDomElement orders = document.createElement(kDataFieldOrders);
    for (auto it = m_sessionLayouts.cbegin(); it != m_sessionLayouts.cend(); ++it) {
        QDomElement order = document.createElement(kFieldOrder);
        order.setAttribute(kKey, it.key());
        for (const Entry& entry : it.value()) {
            const FieldPtr field = entry->field();
            if (field && !field->deleted())
                entry->save(order, document, true);
        }
        orders.appendChild(order);
    }
    root.appendChild(orders);
    parent.appendChild(root);
    return true;
}

void FieldLayoutSetupModel::repairAfterLoadOrSave()
{
    _fixAffectedRelationalField(_createMissingRelationalFields(), true);
}

DataFieldSerializer FieldLayoutSetupModel::_generateDataFieldSerializer(FieldPtr field)
{
    DataFieldSerializer definition;
    definition.m_name = field->name();
    definition.m_label = field->longLabel();
    definition.m_description = field->description();
    definition.m_fieldType = field->type();
    definition.m_isID = field->isIDType();
    definition.m_isRepeat = field->canRepeat();
    definition.m_listOfValues = field->listOfValues(true, false);
    definition.m_location = field->location();
    if (const QSharedPointer<HistoricField> historic = field.dynamicCast<HistoricField>()) {
        definition.m_fieldType = FieldType::Historic;
        if (historic->baseField())
            definition.m_baseField = historic->baseField()->shortLabel();
        definition.m_baseFieldSource = HistoricField::baseFieldSourceToString(historic->baseFieldSource());
        definition.m_fromDate = historic->fromDate();
        definition.m_toDate = historic->toDate();
    } else if (const QSharedPointer<RelationalField> relational = field.dynamicCast<RelationalField>()) {
        definition.m_fieldType = FieldType::Relational;
        if (relational->baseField())
            definition.m_baseField = relational->baseField()->shortLabel();
        definition.m_relationship = RelationalField::relationshipToString(relational->relationship());
    }
    return definition;
}

bool FieldLayoutSetupModel::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    bool result = true;
    switch (documentVersion(node.toElement())) {
    case 0: result = load_v0(container, node, isFavourite); break;
    case 1: result = load_v1(container, node, isFavourite); break;
    case 2: result = load_v2(container, node, isFavourite); break;
    default:
        QLOG(Log::Warning | Log::Favs) << "FieldLayoutSetupModel::load - unknown version"
                                       << node.toElement().attribute(kVersion);
        break;
    }
    repairAfterLoadOrSave();
    _fixTimeStampField();
    return result;
}

bool FieldLayoutSetupModel::load_v0(FavouriteContainer*, QDomNode node, bool isFavourite)
{
    const QDomElement element = node.toElement();
    applyDefinitions(_loadDataFieldSerializerFromDomElement(element), 0, isFavourite);
    loadOldLayout(element, kDataEntryFormFieldLayout, isFavourite);
    loadOldLayout(element, kDataTableFieldLayout, isFavourite);
    return true;
}

bool FieldLayoutSetupModel::load_v1(FavouriteContainer*, QDomNode node, bool isFavourite)
{
    const QDomElement element = node.toElement();
    applyDefinitions(_loadDataFieldSerializerFromDomElement(element), 1, isFavourite);
    applyFieldOrders(element);
    return true;
}

bool FieldLayoutSetupModel::load_v2(FavouriteContainer*, QDomNode node, bool isFavourite)
{
    const QDomElement element = node.toElement();
    applyDefinitions(_loadDataFieldSerializerFromDomElement(element), 2, isFavourite);
    applyFieldOrders(element);
    return true;
}

QList<DataFieldSerializer> FieldLayoutSetupModel::_loadDataFieldSerializerFromDomElement(QDomElement element)
{
    QList<DataFieldSerializer> definitions;
    const QDomElement dataFields = element.firstChildElement(kDataFields);
    for (QDomNode child = dataFields.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.toElement().tagName() != DataFieldSerializer::kDataField)
            continue;
        DataFieldSerializer definition;
        if (definition.load(nullptr, child, true))
            definitions << definition;
    }
    return definitions;
}

void FieldLayoutSetupModel::applyDefinitions(const QList<DataFieldSerializer>& definitions, int version,
                                             bool isFavourite)
{
    const char* reader = version == 0 ? "FieldLayoutSetupModel::load_v0" : "FieldLayoutSetupModel::load_v1";
    for (const DataFieldSerializer& definition : definitions) {
        if (m_FAT->isFieldBlackListedForDeviceModel(definition.m_name, appFeatures())) {
            QLOG(Log::System) << "Ignoring field" << definition.m_name << "which is not support on this model";
            continue;
        }
        if (!isRecordLocation(definition.m_location)) {
            const QString table = definition.m_location == FieldLocation::Unknown
                ? QString()
                : fieldutils::databaseTableNameFromFieldLocation(definition.m_location);
            QLOG(Log::System) << qPrintable(QStringLiteral("FieldLayoutSetupModel::load: Unknown field location '%1')").arg(table));
            continue;
        }
        FieldPtr field;
        if (_updateOrAddField(definition, isFavourite, field, m_fieldManager)) {
            if (version < 2)
                routeSerialInputs(definition);
            continue;
        }
        if (version == 2)
            QLOG(Log::System) << "update field" << definition.m_name << "failed";
        else
            QLOG(Log::System) << reader << "Unable to update or add field:" << definition.m_name << ":"
                              << definition.m_label;
    }
}

void FieldLayoutSetupModel::routeSerialInputs(const DataFieldSerializer& definition)
{
    // Older documents kept with each field the ports whose input goes to it.
    const FieldPtr field = m_fieldManager->getFieldByLabel(definition.m_label);
    if (!field)
        return;
    ISerialPortManager* ports = Singleton<QuorvelApp>::instance().serialPortManager();
    for (int index : definition.m_serialInputPortIndexList)
        ports->setSerialPortInputToFieldFromXML(SerialPortManagerCompatability::portIndexToName(index), field->name());
}

FieldLayoutSetupModel::LayoutMap FieldLayoutSetupModel::_loadFieldOrderingFromDomElement(QDomElement element)
{
    LayoutMap layouts;
    const QDomElement orders = element.firstChildElement(kDataFieldOrders);
    for (QDomElement order = orders.firstChildElement(kFieldOrder); !order.isNull();
         order = order.nextSiblingElement(kFieldOrder)) {
        const QString key = order.attribute(kKey);
        if (key.isEmpty())
            continue;
        FieldList list(key, -1);
        list.load(nullptr, order, true);
        layouts.insert(key, list);
    }
    return layouts;
}

void FieldLayoutSetupModel::applyFieldOrders(const QDomElement& element)
{
    const LayoutMap layouts = _loadFieldOrderingFromDomElement(element);
    for (auto it = layouts.cbegin(); it != layouts.cend(); ++it)
        setFieldLayout(it.key(), it.value(), -1);
}

void FieldLayoutSetupModel::loadOldLayout(const QDomElement& element, const QString& key, bool isFavourite)
{
    const QDomElement layoutElement = element.firstChildElement(key);
    if (layoutElement.isNull())
        return;
    QStringList names;
    restore(layoutElement, names);
    FieldList list(key, -1);
    for (const QString& text : qAsConst(names)) {
        const bool shown = !text.startsWith(QLatin1Char('-'));
        const QString name = shown ? text : text.mid(1);
        if (isFavourite) {
            // Favourites name their fields by label.
            const FieldPtr field = m_fieldManager->getFieldByLabel(name);
            if (field)
                list.append(Entry::create(field->name(), shown, m_FAT, m_fieldManager));
        } else if (!name.isEmpty()) {
            list.append(Entry::create(name, shown, m_FAT, m_fieldManager));
        }
    }
    list.sort();
    setFieldLayout(key, list, -1);
}

bool FieldLayoutSetupModel::_updateOrAddField(const DataFieldSerializer& definition, bool isFavourite,
                                              FieldPtr& field, IFieldManager* manager)
{
    if (!definition.m_name.isEmpty() && manager->fieldExists(definition.m_name)) {
        field = _updateField(manager->getField(definition.m_name, true), definition, manager, isFavourite);
        return !field.isNull();
    }

    if (definition.m_fieldType == FieldType::Relational) {
        const QList<FieldPtr> existing = manager->getFields([&definition](FieldPtr candidate) {
            const QSharedPointer<RelationalField> relational = candidate.dynamicCast<RelationalField>();
            return relational && relational->baseField()
                && relational->baseField()->dbColumn() == definition.m_baseField;
        });
        if (!existing.isEmpty()) {
            QLOG(Log::System) << "FieldLayoutSetupModel::_updateOrAddField"
                              << " Ignore this node due to relational field already exists:" << definition.m_label;
            return false;
        }
    }

    const QList<FieldPtr> current = fieldutils::currentFieldsMatchingLabelName(definition.m_label, manager);
    const QList<FieldPtr> deleted = fieldutils::deletedFieldsMatchingLabelName(definition.m_label, manager);
    field.clear();
    if (current.isEmpty()) {
        if (!deleted.isEmpty()) {
            fieldutils::addPostfixToAllLabelName(deleted);
            for (const FieldPtr& candidate : deleted) {
                if (candidate->location() == definition.m_location) {
                    fieldutils::reopenDeletedField(candidate);
                    field = candidate;
                    break;
                }
            }
        }
        if (!field && fieldutils::canCreateNewFields(appFeatures())
            && (definition.m_location == FieldLocation::AnimalTable
                || definition.m_location == FieldLocation::WeightTable))
            field = manager->addField(definition.m_location, definition.m_label);
        if (!field)
            return false;
    } else {
        for (const FieldPtr& candidate : current) {
            if (candidate->location() == definition.m_location) {
                field = candidate;
                break;
            }
        }
        if (!field) {
            QLOG(Log::System) << "Ignoring field" << definition.m_name << "because it already exists in a different table";
            return false;
        }
    }
    field = _updateField(field, definition, manager, isFavourite);
    return !field.isNull();
}

FieldPtr FieldLayoutSetupModel::_updateField(FieldPtr field, const DataFieldSerializer& definition,
                                             IFieldManager* manager, bool isFavourite)
{
    if (!field)
        return FieldPtr();
    field->setLabel(definition.m_label);
    field->setDescription(definition.m_description);
    // A definition without a readable type keeps the field's own.
    if (definition.m_fieldType != FieldType::Unknown)
        field = manager->changeFieldType(field, definition.m_fieldType);
    if (!field)
        return FieldPtr();
    field->setIDType(definition.m_isID);
    field->setCanRepeat(definition.m_isRepeat);
    field->setListOfValues(definition.m_listOfValues);
    field->setLocation(definition.m_location);

    if (const QSharedPointer<HistoricField> historic = field.dynamicCast<HistoricField>()) {
        const FieldPtr base = isFavourite ? manager->getFieldByLabel(definition.m_baseField)
                                          : manager->getField(definition.m_baseField, false);
        if (base) {
            historic->setBaseField(base);
            historic->setBaseFieldSource(HistoricField::stringToBaseFieldSource(definition.m_baseFieldSource));
            historic->setFromDate(definition.m_fromDate);
            historic->setToDate(definition.m_toDate);
        }
    } else if (const QSharedPointer<RelationalField> relational = field.dynamicCast<RelationalField>()) {
        FieldPtr base = isFavourite ? manager->getFieldByLabel(definition.m_baseField) : FieldPtr();
        if (!base)
            base = manager->getField(definition.m_baseField, false);
        if (base) {
            relational->setBaseField(base);
            relational->setRelationship(RelationalField::relationshipFromString(definition.m_relationship));
        }
    }
    return manager->saveField(field) ? field : FieldPtr();
}
