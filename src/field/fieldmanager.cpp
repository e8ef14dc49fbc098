/*
 * Keeps one shared Field object per field name in a map, filled from the catalogue table and
 * served to callers by name, label, location or predicate. A full refresh rebuilds the map with
 * new objects, while a reload from the catalogue updates the held objects in place. Row signals
 * from the table's publisher drive the smaller updates: an inserted or updated row makes or
 * re-reads its field, a deleted row drops it. The list queries pass through filters that consult
 * the catalogue and the features model, whereas look-ups by name or label return whatever the map
 * holds.
 */
#include "field/fieldmanager.h"

#include "database/databasetableeventpublisher.h"
#include "database/ifieldattributetable.h"
#include "database/weighttablemodel.h"
#include "field/fieldmanagerimpl.h"
#include "field/fieldutils.h"
#include "field/historicfield.h"
#include "field/relationalfield.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "logging/debuglogger.h"

#include <QSet>

namespace {

// Decides from the raw row, before a Field exists, whether the field depends on another one and
// has to wait for the second pass of refresh().
bool isHistoricOrRelational(const AVMap& row)
{
    const FieldType type =
        Field::FATStringToFieldType(row.value(IFieldAttributeTable::kFieldTypeColumnName).toString());
    return type == FieldType::Historic || type == FieldType::Relational;
}

} // namespace

// The list is built on the first call and then shared, so it does not depend on constants of other
// source files being initialised first at program start. refresh() makes sure each of these names
// has a field, with or without a catalogue row.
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
    // The map is filled before the row signals are connected, so no handler of this class runs
    // against an unfilled map.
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

// Replaces every Field object. Pointers handed out earlier stay alive through their shared
// ownership, but are no longer the ones in the map: changes announced through them find no match
// in emitFieldLabelChanged() and emitFieldIsIDChanged(). Use reloadFromCatalogue() where held
// pointers must remain current.
void FieldManager::refresh()
{
    // Raised wherever held fields may be replaced, re-read in bulk or removed; makeField() adds a
    // field without raising it.
    ++m_generation;
    m_fields.clear();
    // Rows may have been written since the cache was filled, so during a mass update it is dropped
    // before the rows are read.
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
    // A virtual field that came with a catalogue row is already in the map and is kept; only the
    // missing ones are made here.
    for (const QString& name : virtualFieldNames())
        getField(name, true);
    emit fieldsChanged();
}

// Returns the held field if there is one, so calling it again for the same name never yields a
// second object. Otherwise the type in the catalogue picks the class, and a name that is neither
// historic nor relational becomes a plain Field. It does not check for an empty name; callers do
// that first.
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

// Chooses the class as makeField() does, but takes the attributes from a row already read and
// leaves the insertion into the map to the caller.
FieldPtr FieldManager::fieldFromRow(const AVMap& row, FieldType type)
{
    switch (type) {
    case FieldType::Historic: return FieldPtr(new HistoricField(row, this, m_FAT, nullptr));
    case FieldType::Relational: return FieldPtr(new RelationalField(row, this, m_FAT));
    default: return FieldPtr::create(row, m_FAT);
    }
}

// During a mass update each call rebuilds the whole map and emits fieldsChanged, so it is costly
// in a loop and replaces the objects behind pointers obtained before it.
bool FieldManager::fieldExists(QString name)
{
    if (m_massUpdateRunning)
        refresh();
    return m_fields.contains(name);
}

// Null for an empty name, and for an unknown name unless create is set. With create set, a
// non-empty name gets a field even if the catalogue has no row for it. Deleted fields are not
// filtered out.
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
    // The map is walked in name order, so of several fields with the same label the one whose name
    // sorts first is returned.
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

// Unknown names are made into fields and stay in the map afterwards. The filters then apply, so
// the result can be shorter than the list of names and must not be matched to it by index.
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
    // The location first: a cheap look that spares the fields of other
    // tables (every drug's five) the look-ups of attributes.
    QList<FieldPredicate> predicates{[location](const FieldPtr& field) { return field->location() == location; }};
    predicates << visibleCurrent();
    return fieldmanagerimpl::filterFields(m_fields.values(), predicates);
}

QList<FieldPtr> FieldManager::getFields(const FieldPredicate& predicate) const
{
    // The caller's test first: it is usually a cheap look at the field's
    // type or name, and spares the device model's black list (a look-up of
    // attributes) the many fields it turns away.
    QList<FieldPredicate> predicates{predicate};
    predicates << visibleCurrent();
    return fieldmanagerimpl::filterFields(m_fields.values(), predicates);
}

// Leaves out the fieldIsCurrent test but still applies the black list.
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
        // Both the label and the name lead to the name, so a lookup works with either. Only the
        // label is lowered: with lowerCaseLabels, a field "TagNo" labelled "Tag" gives the keys
        // "tag" and "TagNo".
        map.insert(lowerCaseLabels ? label.toLower() : label, field->name());
        map.insert(field->name(), field->name());
    }
    return map;
}

bool FieldManager::saveField(FieldPtr field)
{
    if (!field)
        return false;
    // The copy is a plain Field even when the held object is a historic or relational one, so the
    // row is built from the base class's data and methods.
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

// Matches by object address, not by name, to turn the raw pointer into the shared one that the
// signal carries. A Field that is not in the map, such as a copy, announces nothing.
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

// Only sets the flag; the map is not refreshed when a mass update starts or ends.
void FieldManager::setMassUpdateRunning(bool running)
{
    m_massUpdateRunning = running;
}

// Brings the map in line with the catalogue while keeping the objects of surviving fields, so
// pointers held elsewhere see the new values. Fields are dropped, re-read or added as needed, and
// the signals follow once the map is complete.
void FieldManager::reloadFromCatalogue()
{
    ++m_generation;
    m_FAT->clearCache();
    QSet<QString> stored;
    const QList<AVMap> rows = m_FAT->getAllFields();
    for (const AVMap& row : rows)
        stored.insert(row.value(IFieldAttributeTable::kFieldNameColumnName).toString());
    for (auto it = m_fields.begin(); it != m_fields.end();) {
        // Only custom fields come and go with catalogue rows; built-in items
        // without a row (virtual fields, display items) stay as they are.
        if (!stored.contains(it.key()) && fieldutils::isCustomFieldName(it.key())) {
            // erase() already returns the next entry, so the increment at the end of the loop must
            // be skipped.
            it = m_fields.erase(it);
            continue;
        }
        if (stored.contains(it.key()))
            it.value()->refresh();
        ++it;
    }
    // Fields already held are returned unchanged by makeField(), so only names new to the map are
    // created.
    for (const QString& name : qAsConst(stored)) {
        if (!name.isEmpty())
            makeField(name);
    }
    emit fieldsChanged();
    // The re-read fields are not compared with their former state, so a type change is announced
    // on every reload.
    emit fieldTypeChanged();
}

void FieldManager::eh_FATRowInserted(qint64 rowId)
{
    const QString name = m_FAT->fieldNameLookup(rowId);
    if (name.isEmpty())
        return;
    makeField(name);
    emit fieldsChanged();
}

void FieldManager::eh_FATRowUpdated(qint64 rowId, QList<QString> columns)
{
    // Every update re-reads the whole field, whatever columns changed.
    Q_UNUSED(columns)
    const QString name = m_FAT->fieldNameLookup(rowId);
    // A row not yet in the map gets its field here; an empty name gives null and ends the handling
    // without a signal.
    if (const FieldPtr field = getField(name, true)) {
        field->refresh();
        emit fieldsChanged();
    }
}

void FieldManager::eh_FATRowDeleted(qint64 rowId)
{
    const QString name = m_FAT->fieldNameLookup(rowId);
    // The signal goes out only if a field was really removed, so a row without a held field causes
    // no update.
    if (!name.isEmpty() && m_fields.remove(name) > 0) {
        ++m_generation;
        emit fieldsChanged();
    }
}
