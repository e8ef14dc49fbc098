// The field layouts' element of the settings documents ("FieldLayoutSetup"):
// the user's data-field definitions and the per-session layouts, written into
// favourites only and read from any document (versions 0 to 2).

#include "fieldlayout/fieldlayoutsetupmodel.h"

#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/sqltransaction.h"
#include "database/weighttablemodel.h"
#include "field/fieldutils.h"
#include "field/historicfield.h"
#include "field/ifieldmanager.h"
#include "field/relationalfield.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"
#include "serialport/serialportmanager.h"
#include "serialport/serialportmanagercompatability.h"
#include "settings/datafieldserializer.h"
#include "settings/favouritecontainer.h"

#include <QHash>

namespace {
using Entry = QSharedPointer<LayoutField>;

// Names and keys from a document are logged only this far.
constexpr int kLayoutDocumentLoggedChars = 64;

// Feature model of the running application. applyDefinitions uses it to drop fields this model of
// the unit does not have, and _updateOrAddField to learn whether new fields may be created.
IFeaturesModel* appFeatures()
{
    return Singleton<QuorvelApp>::instance().featureModel();
}

// The tables a document may define fields for. applyDefinitions asks this before it looks for a
// field, so a definition with an unknown or other location changes nothing.
bool isRecordLocation(FieldLocation location)
{
    return location == FieldLocation::AnimalTable || location == FieldLocation::SessionTable
        || location == FieldLocation::WeightTable;
}

// The element's version; a missing one is 0, one that is no number (or too
// large for one) -1, which no reader takes.
int documentVersion(const QDomElement& element)
{
    bool isNumber = false;
    // The default "0" stands in for a missing attribute, not for an empty one: version="" fails
    // the conversion and gives -1, as do "2a" and "0x2", since the base is fixed at 10.
    const int version = element.attribute(FieldLayoutSetupModel::kVersion, QStringLiteral("0")).toInt(&isNumber, 10);
    return isNumber ? version : -1;
}

// The three record-time columns hold "hh:mm:ss" text: older documents may
// make them time fields, the one type change a built-in field accepts.
bool isRecordTimeColumn(const QString& name)
{
    // _updateField lets a built-in column of these names become a time field; any other new type
    // for it is refused and logged.
    return name == SessionTableModel::kSessionStartTimeColumnName
        || name == SessionTableModel::kSessionEndTimeColumnName || name == WeightTableModel::kTimeStampColumnName;
}

// What a document may not hand the program: texts longer than the field's own
// editors take. Returns the reason, empty when the definition fits.
QString oversizedPart(const DataFieldSerializer& definition)
{
    // The limits are inclusive and counted in UTF-16 units: with a limit of 50, a name of 50 units
    // passes and one of 51 is refused. The first part that is too long decides the reason, which
    // gives its size and not its text, so the log line stays short.
    if (definition.m_name.size() > FieldLayoutSetupModel::kMaxLabelChars)
        return QStringLiteral("name of %1 characters").arg(definition.m_name.size());
    if (definition.m_label.size() > FieldLayoutSetupModel::kMaxLabelChars)
        return QStringLiteral("label of %1 characters").arg(definition.m_label.size());
    if (definition.m_description.size() > IFieldAttributeTable::kDescLimits.first)
        return QStringLiteral("description of %1 characters").arg(definition.m_description.size());
    if (definition.m_listOfValues.size() > FieldLayoutSetupModel::kMaxListValues)
        return QStringLiteral("list of %1 values").arg(definition.m_listOfValues.size());
    // The number of values was checked above, so this loop runs over at most kMaxListValues
    // entries however long the document's list is.
    for (const QString& value : definition.m_listOfValues) {
        if (value.size() > IFieldAttributeTable::kLovLimits.first)
            return QStringLiteral("list value of %1 characters").arg(value.size());
    }
    return QString();
}

QString layoutFlagText(bool value)
{
    return value ? IFieldAttributeTable::kTrueStr : IFieldAttributeTable::kFalseStr;
}

// Refusing a change does not refuse the definition: _updateField logs it here and goes on with the
// remaining attributes.
void logRefusedChange(const QString& name, const char* what, const QString& current, const QString& wanted)
{
    QLOG(Log::System).noquote() << "FieldLayoutSetupModel::_updateField - a document may not change the" << what
                                << "of field" << name << "from" << current << "to" << wanted;
}

// The base field of a historic or relational definition, named by label or
// by name (a favourite names it by label, the factory documents do too): the
// way the document's kind suggests first, then the other.
FieldPtr definitionBaseField(const DataFieldSerializer& definition, IFieldManager* manager, bool isFavourite)
{
    // Without this an empty text would be looked up as a label, and fields without a label could
    // match it.
    if (definition.m_baseField.isEmpty())
        return FieldPtr();
    // The order matters when one field's label equals another field's name: a favourite then gets
    // the field with that label, any other document the field with that name.
    FieldPtr base = isFavourite ? manager->getFieldByLabel(definition.m_baseField)
                                : manager->getField(definition.m_baseField, false);
    if (!base)
        base = isFavourite ? manager->getField(definition.m_baseField, false)
                           : manager->getFieldByLabel(definition.m_baseField);
    return base;
}

// The definitions with every base field that names, by label, a field the
// same document defines given by that field's name: the document may define
// the base field after the field built on it, when the field still has
// another label (that of another language).
QList<DataFieldSerializer> baseFieldsByName(const QList<DataFieldSerializer>& definitions)
{
    // Case-folded label to field name, for the definitions that have both. If two definitions
    // share a label, the later one replaces the earlier one here.
    QHash<QString, QString> names;
    for (const DataFieldSerializer& definition : definitions) {
        if (!definition.m_name.isEmpty() && !definition.m_label.isEmpty())
            names.insert(definition.m_label.toCaseFolded(), definition.m_name);
    }
    QList<DataFieldSerializer> resolved = definitions;
    for (DataFieldSerializer& definition : resolved) {
        // The base field has a meaning for these two types alone, so the text is left untouched in
        // every other definition.
        const bool based =
            definition.m_fieldType == FieldType::Historic || definition.m_fieldType == FieldType::Relational;
        // A label the document does not define gives an empty name, and the base field then keeps
        // its text for definitionBaseField to look up. For example, with a definition named "F1"
        // and labelled "Tag", a base field "tag" becomes "F1", while "Other" stays "Other".
        const QString name = names.value(definition.m_baseField.toCaseFolded());
        if (based && !name.isEmpty())
            definition.m_baseField = name;
    }
    return resolved;
}
} // namespace

bool FieldLayoutSetupModel::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    // Comes before the favourite check, so saving the unit's own settings also creates missing
    // relational fields, although nothing is written to that document.
    repairAfterLoadOrSave();
    // The unit's own settings documents carry no field layouts.
    if (!isFavourite)
        return true;

    QDomElement root = document.createElement(kRootNode);
    root.setAttribute(kVersion, kCurrentVersion);
    QDomElement dataFields = document.createElement(kDataFields);
    // The definitions are written table by table, animal, weight, then session, and
    // applyDefinitions works through them in document order. A base field may still come after the
    // field built on it, because baseFieldsByName goes over the whole list first.
    QList<FieldPtr> fields = m_fieldManager->getFields(FieldLocation::AnimalTable);
    fields << m_fieldManager->getFields(FieldLocation::WeightTable);
    fields << m_fieldManager->getFields(FieldLocation::SessionTable);
    for (const FieldPtr& field : qAsConst(fields)) {
        // Reading a definition back sets the label it carries, even an empty one, so fields
        // without a label stay out of the document, as do those without a column.
        if (field->hasNoDBColumn() || field->dbColumn().isEmpty() || field->longLabel().isEmpty())
            continue;
        _generateDataFieldSerializer(field).save(dataFields, document, true);
    }
    root.appendChild(dataFields);

    QDomElement orders = document.createElement(kDataFieldOrders);
    // Takes the held per-session layouts alone: neither the global layouts nor the cached layouts
    // of other sessions go into a favourite. The map is ordered, so the orders are written sorted
    // by key.
    for (auto it = m_sessionLayouts.cbegin(); it != m_sessionLayouts.cend(); ++it) {
        QDomElement order = document.createElement(kFieldOrder);
        order.setAttribute(kKey, it.key());
        for (const Entry& entry : it.value()) {
            // Entries whose field is gone or deleted are dropped from the document but stay in the
            // layout held in memory. If no entry is left, an empty order is still written; on load
            // it is ignored and the current layout stays.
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
    // The inner call runs first and returns the fields it had to create, and the outer call
    // handles those with show set. With nothing missing the list is empty.
    _fixAffectedRelationalField(_createMissingRelationalFields(), true);
}

DataFieldSerializer FieldLayoutSetupModel::_generateDataFieldSerializer(FieldPtr field)
{
    DataFieldSerializer definition;
    definition.m_name = field->name();
    definition.m_label = field->longLabel();
    definition.m_description = field->description();
    // This type holds for plain fields. Historic and relational fields are recognised by their
    // class, and the casts below replace the type with the matching one.
    definition.m_fieldType = field->type();
    definition.m_isID = field->isIDType();
    definition.m_isRepeat = field->canRepeat();
    definition.m_listOfValues = field->listOfValues(true, false);
    definition.m_location = field->location();
    if (const QSharedPointer<HistoricField> historic = field.dynamicCast<HistoricField>()) {
        definition.m_fieldType = FieldType::Historic;
        // Without a base field the text stays empty. On load definitionBaseField then finds
        // nothing, and _updateField leaves the base field, its source and the dates as they are.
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
    // Every attribute of every definition is a write of its own: in one
    // transaction a document costs one sync of the disk instead of hundreds
    // (seconds on the unit's flash), and a power cut leaves the fields as
    // they were or as the document says, never half of each.
    SqlTransaction transaction;
    bool result = true;
    // An unreadable or unknown version skips the element but does not fail the load: the result
    // stays true, and the repairs and the commit below still run.
    switch (documentVersion(node.toElement())) {
    case 0: result = load_v0(container, node, isFavourite); break;
    case 1: result = load_v1(container, node, isFavourite); break;
    case 2: result = load_v2(container, node, isFavourite); break;
    default:
        QLOG(Log::Warning | Log::Favs) << "FieldLayoutSetupModel::load - unknown or unreadable version,"
                                       << "element skipped:"
                                       << node.toElement().attribute(kVersion).left(kLayoutDocumentLoggedChars);
        break;
    }
    // Both repairs run before the commit, so what they write is stored in the same transaction as
    // the definitions. They also have to follow the reader, whose definitions may bring new fields
    // that need relational ones.
    repairAfterLoadOrSave();
    _fixTimeStampField();
    // A failed commit does not change the return value. For a favourite the container is told
    // instead, and it may be null.
    if (!transaction.commit()) {
        QLOG(Log::Error | Log::Db) << "FieldLayoutSetupModel::load - the field definitions could not be committed";
        // A favourite is then put back whole; the unit's own documents carry
        // on with what they hold, for the next save to store.
        if (isFavourite && container)
            container->noteElementNotStored(node.toElement().tagName());
    }
    return result;
}

bool FieldLayoutSetupModel::load_v0(FavouriteContainer*, QDomNode node, bool isFavourite)
{
    const QDomElement element = node.toElement();
    // The definitions go first because the old layouts below may name fields that this step
    // creates or relabels; a favourite finds its layout fields by label.
    applyDefinitions(_loadDataFieldSerializerFromDomElement(element), 0, isFavourite);
    // Version 0 keeps one element for each of these two layouts, named after the layout key. An
    // absent element leaves that layout as it is.
    loadOldLayout(element, kDataEntryFormFieldLayout, isFavourite);
    loadOldLayout(element, kDataTableFieldLayout, isFavourite);
    return true;
}

bool FieldLayoutSetupModel::load_v1(FavouriteContainer*, QDomNode node, bool isFavourite)
{
    const QDomElement element = node.toElement();
    // Versions 1 and 2 share one structure. The number passed on makes the difference: below 2,
    // the serial ports stored with a field are routed to it as well.
    applyDefinitions(_loadDataFieldSerializerFromDomElement(element), 1, isFavourite);
    applyFieldOrders(element);
    return true;
}

bool FieldLayoutSetupModel::load_v2(FavouriteContainer*, QDomNode node, bool isFavourite)
{
    const QDomElement element = node.toElement();
    applyDefinitions(_loadDataFieldSerializerFromDomElement(element), 2, isFavourite);
    // Follows the definitions, since an entry for a field that does not exist yet could be lost
    // from the layout.
    applyFieldOrders(element);
    return true;
}

QList<DataFieldSerializer> FieldLayoutSetupModel::_loadDataFieldSerializerFromDomElement(QDomElement element)
{
    QList<DataFieldSerializer> definitions;
    // Without this element the null node has no children, the loop does not run and the list is
    // empty, so a document holding layouts alone is fine.
    const QDomElement dataFields = element.firstChildElement(kDataFields);
    for (QDomNode child = dataFields.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Comments and text between the definitions convert to a null element with an empty tag
        // name and are skipped here.
        if (child.toElement().tagName() != DataFieldSerializer::kDataField)
            continue;
        DataFieldSerializer definition;
        // A definition that cannot be read is left out, and the ones after it are still read.
        if (definition.load(nullptr, child, true))
            definitions << definition;
    }
    return definitions;
}

void FieldLayoutSetupModel::applyDefinitions(const QList<DataFieldSerializer>& definitions, int version,
                                             bool isFavourite)
{
    const char* reader = version == 0 ? "FieldLayoutSetupModel::load_v0" : "FieldLayoutSetupModel::load_v1";
    // Base fields are resolved over the whole list before the first field is written. From there
    // each definition stands alone: a refused or failed one is logged and the next one is tried.
    for (const DataFieldSerializer& definition : baseFieldsByName(definitions)) {
        if (m_FAT->isFieldBlackListedForDeviceModel(definition.m_name, appFeatures())) {
            QLOG(Log::System) << "Ignoring field" << definition.m_name << "which is not support on this model";
            continue;
        }
        // Checked before any write, so an oversized definition is refused whole and its field
        // keeps every attribute, rather than receiving a cut text. The name is shortened for the
        // log because it may itself be the oversized part.
        const QString oversized = oversizedPart(definition);
        if (!oversized.isEmpty()) {
            QLOG(Log::System) << "FieldLayoutSetupModel::load - definition of"
                              << definition.m_name.left(kLayoutDocumentLoggedChars) << "refused:" << oversized;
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
            // Has to follow the successful update, because routeSerialInputs finds the field by
            // the label that the update has just set.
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
    // The lookup is by label, since a field matched by label may have another name than the
    // definition gives. Without a match the ports keep their routing.
    if (!field)
        return;
    ISerialPortManager* ports = Singleton<QuorvelApp>::instance().serialPortManager();
    // Every listed port is pointed at this field. With an empty list the loop does nothing, and
    // existing routings to the field are not removed.
    for (int index : definition.m_serialInputPortIndexList)
        ports->setSerialPortInputToFieldFromXML(SerialPortManagerCompatability::portIndexToName(index), field->name());
}

FieldLayoutSetupModel::LayoutMap FieldLayoutSetupModel::_loadFieldOrderingFromDomElement(QDomElement element)
{
    LayoutMap layouts;
    const QDomElement orders = element.firstChildElement(kDataFieldOrders);
    for (QDomElement order = orders.firstChildElement(kFieldOrder); !order.isNull();
         order = order.nextSiblingElement(kFieldOrder)) {
        // The key is what the layout is stored under, so an order without one has no place to go
        // and is skipped.
        const QString key = order.attribute(kKey);
        if (key.isEmpty())
            continue;
        FieldList list(key, -1);
        list.load(nullptr, order, true);
        // A layout without a single known field would leave the screen with
        // only the columns the layout rules insist on.
        if (list.isEmpty()) {
            QLOG(Log::System) << "FieldLayoutSetupModel::load - empty layout" << key.left(kLayoutDocumentLoggedChars)
                              << "ignored, the current one is kept";
            continue;
        }
        // If a key occurs twice, the later order with entries replaces the earlier one. An empty
        // later order was skipped above and does not displace a filled one.
        layouts.insert(key, list);
    }
    return layouts;
}

void FieldLayoutSetupModel::applyFieldOrders(const QDomElement& element)
{
    // All orders are read before the first is applied. They are then applied in key order, not in
    // document order, and setFieldLayout checks and repairs them one by one.
    const LayoutMap layouts = _loadFieldOrderingFromDomElement(element);
    for (auto it = layouts.cbegin(); it != layouts.cend(); ++it)
        setFieldLayout(it.key(), it.value(), -1);
}

void FieldLayoutSetupModel::loadOldLayout(const QDomElement& element, const QString& key, bool isFavourite)
{
    const QDomElement layoutElement = element.firstChildElement(key);
    // A missing element means the document says nothing about this layout, which is different from
    // an empty one, but both leave the current layout in place.
    if (layoutElement.isNull())
        return;
    QStringList names;
    restore(layoutElement, names);
    FieldList list(key, -1);
    for (const QString& text : qAsConst(names)) {
        // A leading '-' marks a hidden field and is cut off once: "-Tag" becomes the hidden field
        // "Tag", "Tag" a shown one. A lone "-" leaves an empty name, which the plain branch below
        // drops.
        const bool shown = !text.startsWith(QLatin1Char('-'));
        const QString name = shown ? text : text.mid(1);
        if (isFavourite) {
            // Favourites name their fields by label.
            const FieldPtr field = m_fieldManager->getFieldByLabel(name);
            // An entry is made with the field's name and not the label, as layouts refer to fields
            // by name. Labels unknown on this unit are dropped without a log line.
            if (field)
                list.append(Entry::create(field->name(), shown, m_FAT, m_fieldManager));
        } else if (!name.isEmpty()) {
            list.append(Entry::create(name, shown, m_FAT, m_fieldManager));
        }
    }
    if (list.isEmpty()) {
        QLOG(Log::System) << "FieldLayoutSetupModel::load_v0 - empty layout" << key
                          << "ignored, the current one is kept";
        return;
    }
    list.sort();
    setFieldLayout(key, list, -1);
}

bool FieldLayoutSetupModel::_updateOrAddField(const DataFieldSerializer& definition, bool isFavourite,
                                              FieldPtr& field, IFieldManager* manager)
{
    // A match by name wins over everything below: the label may then differ, and _updateField
    // overwrites it. The search by label and the check for an existing relational field are for
    // definitions whose name is empty or unknown here.
    if (!definition.m_name.isEmpty() && manager->fieldExists(definition.m_name)) {
        field = _updateField(manager->getField(definition.m_name, true), definition, manager, isFavourite);
        return !field.isNull();
    }

    // An empty label names no field: on a fresh unit every row has one.
    if (definition.m_label.isEmpty()) {
        QLOG(Log::System) << "FieldLayoutSetupModel::_updateOrAddField - definition without name or label ignored";
        return false;
    }

    if (definition.m_fieldType == FieldType::Relational) {
        // The same base field with another relationship (a sire field next to
        // the dam field) is another field.
        const FieldPtr base = definitionBaseField(definition, manager, isFavourite);
        // May be null when the base field is not on this unit. The comparison below then rests on
        // the column name alone.
        const RelationalField::RELATIONSHIP relationship =
            RelationalField::relationshipFromString(definition.m_relationship);
        const QList<FieldPtr> existing = manager->getFields([&](FieldPtr candidate) {
            const QSharedPointer<RelationalField> relational = candidate.dynamicCast<RelationalField>();
            if (!relational || !relational->baseField() || relational->relationship() != relationship)
                return false;
            // The document may give the base field as a column name, which is compared directly,
            // or as a label, which matches through the resolved field.
            return relational->baseField()->dbColumn() == definition.m_baseField
                || (base && relational->baseField()->name() == base->name());
        });
        if (!existing.isEmpty()) {
            QLOG(Log::System) << "FieldLayoutSetupModel::_updateOrAddField"
                              << " Ignore this node due to relational field already exists:" << definition.m_label;
            // Leaves the existing field untouched. The false return makes applyDefinitions log the
            // definition as not applied and go on with the next one.
            return false;
        }
    }

    const QList<FieldPtr> current = fieldutils::currentFieldsMatchingLabelName(definition.m_label, manager);
    const QList<FieldPtr> deleted = fieldutils::deletedFieldsMatchingLabelName(definition.m_label, manager);
    // Drops whatever the caller passed in, since the tests on the field below must see only what
    // this search finds.
    field.clear();
    if (current.isEmpty()) {
        if (!deleted.isEmpty()) {
            // Covers every deleted field with this label, including the one reopened below, which
            // gets the definition's label again from _updateField.
            fieldutils::addPostfixToAllLabelName(deleted);
            for (const FieldPtr& candidate : deleted) {
                // The first deleted field in the right table is reused before a new one is made.
                // One from another table is not reopened, as its column belongs to that table.
                if (candidate->location() == definition.m_location) {
                    fieldutils::reopenDeletedField(candidate);
                    field = candidate;
                    break;
                }
            }
        }
        // New fields can be made in the animal and weight tables. A session definition that
        // matches no field therefore ends in the false return below, as does any definition where
        // the unit may not create fields.
        if (!field && fieldutils::canCreateNewFields(appFeatures())
            && (definition.m_location == FieldLocation::AnimalTable
                || definition.m_location == FieldLocation::WeightTable))
            field = manager->addField(definition.m_location, definition.m_label);
        if (!field)
            return false;
    } else {
        // With a current field of this label, deleted ones are not considered. The field has to be
        // in the definition's table; a match in another table refuses the definition instead of
        // making a second field with the same label.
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
    // The returned pointer has to be kept, because a type change may hand back another field
    // object than the one passed in.
    field = _updateField(field, definition, manager, isFavourite);
    return !field.isNull();
}

FieldPtr FieldLayoutSetupModel::_updateField(FieldPtr field, const DataFieldSerializer& definition,
                                             IFieldManager* manager, bool isFavourite)
{
    if (!field)
        return FieldPtr();
    // Label and description apply to built-in fields too, so a document can rename them. Nothing
    // is saved until the end of the method.
    field->setLabel(definition.m_label);
    field->setDescription(definition.m_description);
    // What a field holds and where is the program's own for a built-in field:
    // a document changes type, ID flag and table of custom fields only.
    const QString name = field->name();
    const bool custom = fieldutils::isCustomFieldName(name);
    // A definition without a readable type keeps the field's own.
    const FieldType currentType = HistoricField::historicTypeChecker(field);
    if (definition.m_fieldType != FieldType::Unknown && definition.m_fieldType != currentType) {
        // For example, a session start time column accepts the time type and refuses any other,
        // while a custom field accepts every known type. The pointer is replaced by the result, so
        // the lines below work on the changed field.
        if (custom || (isRecordTimeColumn(name) && definition.m_fieldType == FieldType::Time))
            field = manager->changeFieldType(field, definition.m_fieldType);
        else
            logRefusedChange(name, "type", fieldutils::typeToString(currentType),
                             fieldutils::typeToString(definition.m_fieldType));
    }
    if (!field)
        return FieldPtr();
    // Compared after the type change, so that the flag of the resulting field counts. An equal
    // flag is passed over without a write or a log line.
    if (definition.m_isID != field->isIDType()) {
        if (custom)
            field->setIDType(definition.m_isID);
        else
            logRefusedChange(name, "ID flag", layoutFlagText(field->isIDType()), layoutFlagText(definition.m_isID));
    }
    // Unlike type, ID flag and table, these two are taken for built-in fields as well. An empty
    // list in the definition replaces the field's current values.
    field->setCanRepeat(definition.m_isRepeat);
    field->setListOfValues(definition.m_listOfValues);
    // A custom column lives in the table its name belongs to.
    if (definition.m_location != field->location()) {
        // Tested against the definition's table and not the current one: a custom name that does
        // not belong to the wanted table is refused just like a built-in one.
        if (fieldutils::isCustomFieldName(name, definition.m_location))
            field->setLocation(definition.m_location);
        else
            logRefusedChange(name, "table", fieldutils::locationToString(field->location()),
                             fieldutils::locationToString(definition.m_location));
    }

    // The class is looked at after the type change, so a field that has just become historic or
    // relational gets its base field in the same pass.
    if (const QSharedPointer<HistoricField> historic = field.dynamicCast<HistoricField>()) {
        const FieldPtr base = definitionBaseField(definition, manager, isFavourite);
        // If the base field cannot be found, the source and dates are left alone too, so they do
        // not end up combined with a different base field.
        if (base) {
            historic->setBaseField(base);
            historic->setBaseFieldSource(HistoricField::stringToBaseFieldSource(definition.m_baseFieldSource));
            historic->setFromDate(definition.m_fromDate);
            historic->setToDate(definition.m_toDate);
        }
    } else if (const QSharedPointer<RelationalField> relational = field.dynamicCast<RelationalField>()) {
        const FieldPtr base = definitionBaseField(definition, manager, isFavourite);
        if (base) {
            relational->setBaseField(base);
            relational->setRelationship(RelationalField::relationshipFromString(definition.m_relationship));
        }
    }
    // One save covers all the changes above. Null tells _updateOrAddField that it failed, and the
    // definition is then reported as not applied.
    return manager->saveField(field) ? field : FieldPtr();
}
