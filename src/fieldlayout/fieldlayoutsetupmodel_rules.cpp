// The content rules of the field layouts: defaults, regrouping of a default's
// hint, validation, the data-table rule, the record time field and the dam
// fields of the animal ID fields.

#include "fieldlayout/fieldlayoutsetupmodel.h"

#include "fieldlayout/layoutservices.h"

#include "database/animaltablemodel.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "drugs/drugattributetablemodel.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "field/relationalfield.h"
#include "logging/debuglogger.h"
#include "mvp/recordingsetup/irecordingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "settings/datafieldserializer.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {
using Entry = QSharedPointer<LayoutField>;

// The answer depends on the feature model of the running device, so the same name can be offered
// on one model and withheld on another. Defaults that add an optional column ask here first.
bool isBlackListed(IFieldAttributeTable* fat, const QString& name)
{
    return fat->isFieldBlackListedForDeviceModel(name, Singleton<QuorvelApp>::instance().featureModel());
}

// The hint groups of a regrouped layout, filled in hint order.
struct Groups
{
    // Kept apart from otherIds because its place in the data table depends on whether otherIds is
    // empty. The data-entry form leaves this group unfilled and sorts EID by its ID type instead.
    QList<Entry> eid;
    QList<Entry> otherIds;
    QList<Entry> builtInWeight;
    // Filled for the data-entry form alone. The data table has no branch for session fields, so a
    // session entry in its hint is dropped.
    QList<Entry> session;
    QList<Entry> builtInAnimal;
    QList<Entry> customWeight;
    QList<Entry> customAnimal;
    QList<Entry> treatment;
    // The form's fields that the weighing screen shows in a place of their
    // own (the session table, the draft arrow).
    QList<Entry> placed;
};

// Weight, animal notes, date stamp and time stamp are left out because they do not follow the
// group order. The data table creates them anew at fixed places, and on the data-entry form they
// match no group and drop out.
bool isBuiltInWeight(const Field& field)
{
    // Being local to the function, the list is built on the first call and not at program start,
    // when string constants defined in other source files may not be constructed yet.
    static const QStringList kExcluded = {WeightTableModel::kDateStampColumnName, WeightTableModel::kTimeStampColumnName,
                                          WeightTableModel::kAnimalNotesColumnName, WeightTableModel::kWeightColumnName};
    return field.location() == FieldLocation::WeightTable && !field.isUserDefined() && !kExcluded.contains(field.name());
}

// VID and EID are excluded so that they can enter a layout through the ID branches alone, which
// both sorting functions test earlier.
bool isBuiltInAnimal(const Field& field)
{
    return field.location() == FieldLocation::AnimalTable && !field.isUserDefined()
        && field.name() != AnimalTableModel::kVIDColumnName && field.name() != AnimalTableModel::kEIDColumnName;
}

// Puts an entry into the first group whose test it passes, so the order of the branches matters.
// An entry that passes none is dropped without notice, for example a session field. Hint order
// survives within each group.
void sortDataTableEntry(const Entry& entry, Groups& groups)
{
    const FieldPtr field = entry->field();
    if (!field)
        return;
    const QString name = field->name();
    // Dropped because fieldLayoutFromHint puts a new weight entry at the front; keeping this one
    // would show the column twice. Animal notes, date stamp and time stamp from the hint are left
    // out for the same reason.
    if (name == WeightTableModel::kWeightColumnName)
        return;
    // Must come before the ID type test. If EID landed in otherIds, that group would no longer
    // tell whether the layout has an ID besides EID.
    if (name == AnimalTableModel::kEIDColumnName)
        groups.eid << entry;
    else if (field->isIDType())
        groups.otherIds << entry;
    else if (isBuiltInWeight(*field))
        groups.builtInWeight << entry;
    else if (isBuiltInAnimal(*field))
        groups.builtInAnimal << entry;
    else if (name == WeightTableModel::kAnimalNotesColumnName)
        return;
    else if (field->location() == FieldLocation::WeightTable && field->isUserDefined())
        groups.customWeight << entry;
    else if (field->location() == FieldLocation::AnimalTable && field->isUserDefined() && !field->isIDType())
        groups.customAnimal << entry;
    else if (field->location() == FieldLocation::TreatmentTable)
        groups.treatment << entry;
}

// The counterpart of sortDataTableEntry for the form. It has a session group and a placed group,
// and no special case for EID. Entries that match no branch, such as the weight itself, are left
// out of the regrouped form.
void sortDataEntryEntry(const Entry& entry, Groups& groups)
{
    // Session start, end and note fields stay off the regrouped form. Other built-in session
    // fields, such as the session name, pass into the session group.
    static const QStringList kSessionExcluded
        = {SessionTableModel::kSessionStartDateColumnName, SessionTableModel::kSessionStartTimeColumnName,
           SessionTableModel::kSessionEndDateColumnName, SessionTableModel::kSessionEndTimeColumnName,
           SessionTableModel::kSessionNoteColumnName};
    const FieldPtr field = entry->field();
    if (!field)
        return;
    // Matched by name before any test of type or location, so these two cannot end up in an
    // ordinary group. The placed group is appended last.
    if (field->name() == fieldnames::kSessionAnimalDataTable || field->name() == fieldnames::kDraftArrow)
        groups.placed << entry;
    else if (field->isIDType())
        groups.otherIds << entry;
    else if (isBuiltInWeight(*field))
        groups.builtInWeight << entry;
    else if (field->location() == FieldLocation::SessionTable && !field->isUserDefined()
             && !kSessionExcluded.contains(field->name()))
        groups.session << entry;
    else if (isBuiltInAnimal(*field))
        groups.builtInAnimal << entry;
    else if (field->location() == FieldLocation::WeightTable && field->isUserDefined())
        groups.customWeight << entry;
    else if (field->location() == FieldLocation::AnimalTable && field->isUserDefined())
        groups.customAnimal << entry;
    else if (field->location() == FieldLocation::TreatmentTable)
        groups.treatment << entry;
}

void appendAll(FieldList& list, const QList<Entry>& entries)
{
    for (const Entry& entry : entries)
        list.append(entry);
}
} // namespace

// Builds a hint, which is a list of names in the wanted order, and passes it through
// fieldLayoutFromHint. For the data table and the data-entry form the hint mainly chooses the
// fields, and regrouping settles the order. For the other keys the hint order is the final order.
// An unknown key yields an empty list.
FieldList FieldLayoutSetupModel::defaultFieldLayout(const QString& key, qint64 sessionId)
{
    FieldList hint(key, sessionId);
    auto add = [this, &hint](const QString& name) {
        hint.append(Entry::create(name, m_FAT, m_fieldManager));
    };

    // Regrouping changes this order. With VID and EID as ID types and daily gain as a built-in
    // weight field, the result is VID, EID, daily gain; weight is dropped because no form group
    // takes it.
    if (key == kDataEntryFormFieldLayout) {
        for (const QString& name : {WeightTableModel::kWeightColumnName, AnimalTableModel::kVIDColumnName,
                                    WeightTableModel::kDailyWeightGainColumnName, AnimalTableModel::kEIDColumnName})
            add(name);
    } else if (key == kDataTableFieldLayout) {
        add(AnimalTableModel::kVIDColumnName);
        // The column to record into is asked of the recording setup at each call, so the default
        // follows the current setup. _validateFieldLayout asks for the same name when it makes
        // fields mandatory.
        add(layoutservices::recordingSetup()->weightRecordingFieldName());
        for (const QString& name : {WeightTableModel::kDailyWeightGainColumnName, WeightTableModel::kAnimalNotesColumnName,
                                    AnimalTableModel::kEIDColumnName, WeightTableModel::kDateStampColumnName,
                                    WeightTableModel::kTimeStampColumnName}) {
            add(name);
        }
        // Both columns are left out on device models that blacklist them. Adding them last to the
        // hint does not make them last in the table, since regrouping puts date stamp and time
        // stamp at the end.
        for (const QString& name : {WeightTableModel::kModifiedCountColumnName, WeightTableModel::kUserColumnName}) {
            if (!isBlackListed(m_FAT, name))
                add(name);
        }
    } else if (key == kAnimalHistory) {
        for (const QString& name : {WeightTableModel::kDateStampColumnName, SessionTableModel::kSessionNameColumnName,
                                    WeightTableModel::kWeightColumnName})
            add(name);
        const QList<FieldPtr> weightFields = m_fieldManager->getFields(FieldLocation::WeightTable);
        for (const FieldPtr& field : weightFields) {
            // Date stamp and weight were added above and custom fields follow in a loop of their
            // own, so without these tests they would be added twice.
            if (field->name() != WeightTableModel::kDateStampColumnName
                && field->name() != WeightTableModel::kWeightColumnName && !field->isUserDefined())
                add(field->name());
        }
        for (const QString& name : fieldutils::customFieldNames(FieldLocation::WeightTable))
            add(name);
        add(fieldnames::kTreatments);
    } else if (key == kAllAnimalHistory) {
        // Names that this branch adds at a chosen place, before or after the general loop. A name
        // added explicitly here must also be in this list, or the loop over the animal fields can
        // add it a second time.
        static const QStringList kPlacedApart
            = {AnimalTableModel::kVIDColumnName, AnimalTableModel::kEIDColumnName,
               AnimalTableModel::kEarliestDomesticSlaughterDateColumnName,
               AnimalTableModel::kEarliestExportSlaughterDateColumnName, AnimalTableModel::kDamEIDColumnName,
               AnimalTableModel::kDamVIDColumnName};
        add(AnimalTableModel::kVIDColumnName);
        add(AnimalTableModel::kEIDColumnName);
        const QList<FieldPtr> animalFields = m_fieldManager->getFields(FieldLocation::AnimalTable);
        for (const FieldPtr& field : animalFields) {
            // Only built-in fields backed by a database column qualify. Custom fields come after
            // the dam fields, and the two slaughter dates come last, subject to the blacklist.
            if (!field->isUserDefined() && !field->dbColumn().isEmpty() && !field->hasNoDBColumn()
                && !kPlacedApart.contains(field->name()))
                add(field->name());
        }
        add(AnimalTableModel::kDamVIDColumnName);
        add(AnimalTableModel::kDamEIDColumnName);
        for (const QString& name : fieldutils::customFieldNames(FieldLocation::AnimalTable))
            add(name);
        for (const QString& name : {AnimalTableModel::kEarliestDomesticSlaughterDateColumnName,
                                    AnimalTableModel::kEarliestExportSlaughterDateColumnName}) {
            if (!isBlackListed(m_FAT, name))
                add(name);
        }
    } else if (key == kAllSessionsList) {
        for (const QString& name : {SessionTableModel::kSessionNameColumnName, SessionTableModel::kSessionStartDateColumnName,
                                    SessionTableModel::kSessionCountColumnName, SessionTableModel::kSessionNoteColumnName})
            add(name);
    } else if (key == kTreatmentWizard) {
        for (const QString& name :
             {DrugAttributeTableModel::kNameColumnName, DrugAttributeTableModel::kTypeColumnName,
              DrugAttributeTableModel::kDosageColumnName, DrugAttributeTableModel::kIsProrataColumnName,
              DrugAttributeTableModel::kDosageIncrementColumnName,
              DrugAttributeTableModel::kDomesticSlaughterWithholdingDaysColumnName,
              DrugAttributeTableModel::kExportSlaughterWithholdingDaysColumnName,
              DrugAttributeTableModel::kDescriptionColumnName})
            add(name);
    } else if (key == kDamModeSessionAnimals) {
        // This key is not regrouped, so the dam's columns stay ahead of the animal's own VID and
        // weight exactly as listed.
        for (const QString& name :
             {WeightTableModel::kParentalStatusColumnName, AnimalTableModel::kDamVIDColumnName,
              AnimalTableModel::kDamEIDColumnName, AnimalTableModel::kVIDColumnName, WeightTableModel::kWeightColumnName,
              WeightTableModel::kDailyWeightGainColumnName, WeightTableModel::kAnimalNotesColumnName,
              AnimalTableModel::kEIDColumnName, WeightTableModel::kDateStampColumnName,
              WeightTableModel::kTimeStampColumnName})
            add(name);
    }
    return fieldLayoutFromHint(m_FAT, hint, key);
}

// Takes the hint by value and sorts its entries into groups, then joins the groups in a fixed
// order. A regrouped list starts from an empty FieldList, so it does not carry over the key and
// session id the hint was made with; for other keys the hint comes back unchanged.
FieldList FieldLayoutSetupModel::fieldLayoutFromHint(IFieldAttributeTable* fat, FieldList hint, const QString& key)
{
    if (key != kDataTableFieldLayout && key != kDataEntryFormFieldLayout)
        return hint;

    Groups groups;
    FieldList result(QString(), -1);
    if (key == kDataEntryFormFieldLayout) {
        for (const Entry& entry : qAsConst(hint))
            sortDataEntryEntry(entry, groups);
        // This sequence is the order of the form. Moving a group here moves all its fields, while
        // the order inside a group still comes from the hint.
        for (const QList<Entry>* group : {&groups.otherIds, &groups.builtInWeight, &groups.session,
                                          &groups.builtInAnimal, &groups.customWeight, &groups.customAnimal,
                                          &groups.treatment, &groups.placed})
            appendAll(result, *group);
        return result;
    }

    IFieldManager* manager = QuorvelApp::instance().fieldManager();
    // The fixed columns get newly created entries. Anything set on the hint's own entries for
    // them, such as visibility, is therefore not taken over.
    auto fresh = [fat, manager](const QString& name) { return Entry::create(name, fat, manager); };
    for (const Entry& entry : qAsConst(hint))
        sortDataTableEntry(entry, groups);
    // True when the hint has no ID besides EID, and then EID takes the place right after the
    // weight. A hint of VID, EID and daily gain gives weight, VID, daily gain, notes, EID, date,
    // time. Without VID it gives weight, EID, daily gain, notes, date, time.
    const bool idsLead = groups.otherIds.isEmpty();
    result.append(fresh(WeightTableModel::kWeightColumnName));
    appendAll(result, idsLead ? groups.eid : groups.otherIds);
    appendAll(result, groups.builtInWeight);
    appendAll(result, groups.builtInAnimal);
    result.append(fresh(WeightTableModel::kAnimalNotesColumnName));
    appendAll(result, groups.customWeight);
    appendAll(result, groups.customAnimal);
    appendAll(result, groups.treatment);
    if (!idsLead)
        appendAll(result, groups.eid);
    result.append(fresh(WeightTableModel::kDateStampColumnName));
    result.append(fresh(WeightTableModel::kTimeStampColumnName));
    return result;
}

namespace {
// One counter for all models in the process. It rises with each call of _validateFieldLayout and
// is not reset here, so a caller measuring some work should compare the values before and after
// it.
quint64 layoutChecksMade = 0;
} // namespace

quint64 FieldLayoutSetupModel::layoutChecks()
{
    return layoutChecksMade;
}

// Makes the mandatory fields of the key visible, even when they had been hidden, and then
// completes the drugs. Keys other than the data table and the dam mode list have no mandatory
// fields and get the drug check alone.
FieldList FieldLayoutSetupModel::_validateFieldLayout(const QString& key, FieldList list, qint64, bool)
{
    ++layoutChecksMade;
    // Additions go to this second list, while list keeps the entries as they came in.
    // addDrugFields needs that difference to tell what was missing.
    FieldList result = list;

    QStringList mandatory;
    if (key == kDataTableFieldLayout) {
        mandatory << layoutservices::recordingSetup()->weightRecordingFieldName()
                  << WeightTableModel::kAnimalNotesColumnName << WeightTableModel::kDateStampColumnName
                  << WeightTableModel::kTimeStampColumnName;
        // With security on, the user and the modification count must be visible in the data table.
        // With it off, they keep whatever state the layout gives them.
        if (layoutservices::securityEnabled())
            mandatory << WeightTableModel::kUserColumnName << WeightTableModel::kModifiedCountColumnName;
    } else if (key == kDamModeSessionAnimals) {
        mandatory << WeightTableModel::kParentalStatusColumnName << WeightTableModel::kWeightColumnName
                  << WeightTableModel::kAnimalNotesColumnName << WeightTableModel::kDateStampColumnName
                  << WeightTableModel::kTimeStampColumnName;
    }
    for (const QString& name : qAsConst(mandatory)) {
        // The lookup with false leaves an absent field absent. Only then is the result asked with
        // true, so a mandatory field that is already listed does not gain a second entry.
        Entry entry = list.field(name, false);
        if (!entry)
            entry = result.field(name, true);
        if (entry)
            entry->setVisible(true);
    }

    addDrugFields(list, result);
    return result;
}

// Works in two passes: the first finds the drugs that lack a field, the second adds those fields.
// The two arguments must be different lists, because entries are added to result while list is
// being iterated.
void FieldLayoutSetupModel::addDrugFields(const FieldList& list, FieldList& result)
{
    // A drug's dosage, batch and expiry fields are never shown apart. The
    // listed fields are looked up in a sorted array: a layout of many drugs
    // is checked in one pass, not searched again for every drug field, and
    // each drug is looked at once, however many entries it has. Checked at
    // every read and write of a layout, it usually finds nothing missing.
    std::vector<const Field*> listed;
    listed.reserve(static_cast<size_t>(list.size()));
    // The drugs listed, each once however many entries it has.
    std::vector<qint64> drugIds;
    drugIds.reserve(static_cast<size_t>(list.size()));
    for (const Entry& entry : list) {
        if (!entry)
            continue;
        const FieldPtr& field = entry->fieldRef();
        // Fields are compared by address, not by name. This relies on the drug lookup handing out
        // the same field objects that the entries hold.
        listed.push_back(field.data());
        if (!field || field->location() != FieldLocation::TreatmentTable)
            continue;
        // A negative id marks a treatment field whose name gives no drug. It takes no part in the
        // completion.
        const qint64 drugId = field->drugIdOfName();
        if (drugId >= 0)
            drugIds.push_back(drugId);
    }
    std::sort(listed.begin(), listed.end());
    auto isListed = [&listed](const FieldPtr& field) {
        return std::binary_search(listed.cbegin(), listed.cend(), field.data());
    };
    std::sort(drugIds.begin(), drugIds.end());
    // Removes neighbouring duplicates only, so the sort before it is required. Ids 5, 3, 5 become
    // 3, 5, 5 and then 3, 5.
    drugIds.erase(std::unique(drugIds.begin(), drugIds.end()), drugIds.end());
    // A drug's fields are kept from one check to the next while the fields
    // stay.
    layoutservices::DrugFieldsPass drugs;
    std::vector<qint64> incomplete;
    // The ids are walked in ascending order, so incomplete comes out sorted and the binary search
    // in the second pass needs no further sort.
    for (const qint64 drugId : drugIds) {
        const QList<FieldPtr> fields = drugs.fieldsOf(drugId);
        if (!std::all_of(fields.cbegin(), fields.cend(), isListed))
            incomplete.push_back(drugId);
    }
    if (incomplete.empty())
        return;
    // Each entry of a drug with a field missing shows or hides it in turn:
    // the last one decides.
    for (const Entry& entry : list) {
        const FieldPtr& field = entry->fieldRef();
        if (!field || field->location() != FieldLocation::TreatmentTable)
            continue;
        const qint64 drugId = field->drugIdOfName();
        if (drugId < 0 || !std::binary_search(incomplete.cbegin(), incomplete.cend(), drugId))
            continue;
        const QList<FieldPtr> fields = drugs.fieldsOf(drugId);
        for (const FieldPtr& drugField : fields) {
            // The sorted array is not extended when a field is added, so a later entry of the same
            // drug still finds the field missing and sets its visibility again. If a drug's first
            // entry is visible and its second hidden, a missing batch field is first shown and
            // ends up hidden.
            if (isListed(drugField))
                continue;
            const Entry added = result.field(drugField, true);
            if (added)
                added->setVisible(entry->visible());
        }
    }
}

// Rules for the data table alone; other keys leave the list untouched. Session fields are removed,
// and date stamp and time stamp are moved to the end.
void FieldLayoutSetupModel::_enforceLayoutRules(const QString& key, FieldList& list)
{
    if (key != kDataTableFieldLayout)
        return;
    list.removeSessionRelatedFields();
    // The order of the two names matters, because each goes to the back in turn. From date, time,
    // A the first move gives time, A, date and the second A, date, time.
    for (const QString& last : {WeightTableModel::kDateStampColumnName, WeightTableModel::kTimeStampColumnName}) {
        const Entry entry = list.field(last, true);
        if (entry)
            list.toBack(entry);
    }
    list.sort();
}

// Brings the time stamp field to the type Time. The type is compared first, so a field that
// already has it is not changed again, and an absent field is passed over.
void FieldLayoutSetupModel::_fixTimeStampField()
{
    const FieldPtr field = m_fieldManager->getField(WeightTableModel::kTimeStampColumnName, true);
    if (field && field->type() != FieldType::Time)
        m_fieldManager->changeFieldType(field, FieldType::Time);
}

// Gives each ID field of the animal table a relational dam field unless one already refers to it.
// The fields for which one was made are returned, so that the caller can go on to update the
// layouts of just those.
QList<FieldPtr> FieldLayoutSetupModel::_createMissingRelationalFields()
{
    QList<FieldPtr> fields = m_fieldManager->getFields(FieldLocation::AnimalTable);
    fields << m_fieldManager->getFields(FieldLocation::WeightTable);
    fields << m_fieldManager->getFields(FieldLocation::SessionTable);

    QList<FieldPtr> bases;
    const QList<FieldPtr> relationalFields
        = m_fieldManager->getFields([](FieldPtr field) { return field->type() == FieldType::Relational; });
    for (const FieldPtr& field : relationalFields) {
        const QSharedPointer<RelationalField> relational = field.dynamicCast<RelationalField>();
        // A field that fails the cast, or has no base, yields null. That is logged and the loop
        // goes on; the null entry in bases matches no real field, so such a relational field does
        // not count as the dam field of anything.
        const FieldPtr base = relational ? relational->baseField() : FieldPtr();
        if (!base)
            QLOG(Log::System) << "Creation of missing relation field: baseField is NULL " << field->longLabel();
        bases << base;
    }

    QList<FieldPtr> madeFor;
    for (const FieldPtr& field : qAsConst(fields)) {
        if (field->location() != FieldLocation::AnimalTable || !field->isIDType() || bases.contains(field))
            continue;
        DataFieldSerializer definition;
        // A field with the long label EID gives the untranslated label "Dam EID" and the
        // description "EID of the dam".
        definition.m_label = QCoreApplication::translate("Settings_Field", "Dam %1").arg(field->longLabel());
        definition.m_description = QCoreApplication::translate("Settings_Field", "%1 of the dam").arg(field->longLabel());
        definition.m_fieldType = FieldType::Relational;
        definition.m_location = FieldLocation::AnimalTable;
        definition.m_baseField = field->shortLabel();
        FieldPtr result;
        if (!_updateOrAddField(definition, true, result, m_fieldManager))
            QLOG(Log::System) << "Creation of missing relation field:" << definition.m_label << "failed";
        // If adding failed and result stayed null, the cast gives null too, and the field is left
        // out of the returned list.
        const QSharedPointer<RelationalField> relational = result.dynamicCast<RelationalField>();
        if (relational) {
            // The definition names its base by short label only. Setting the field object itself
            // ties the new field to exactly this base.
            relational->setBaseField(field);
            madeFor << field;
        }
    }
    return madeFor;
}

// Finds the dam fields that belong to one base field. The name is compared with the base's
// database column, and the answer consists of database columns too. Relational fields without a
// base are passed over.
QList<QString> FieldLayoutSetupModel::_findRelationalFieldNames(const QString& name)
{
    const QList<FieldPtr> fields = m_fieldManager->getFields([&name](FieldPtr field) {
        if (field->type() != FieldType::Relational)
            return false;
        const QSharedPointer<RelationalField> relational = field.dynamicCast<RelationalField>();
        return relational && relational->baseField() && relational->baseField()->dbColumn() == name;
    });
    QList<QString> names;
    for (const FieldPtr& field : fields)
        names << field->dbColumn();
    return names;
}

// Updates the dam fields of one animal field in the stored layouts it affects. The request to show
// them is only a wish: it holds when the base field is visible on the data-entry form and weights
// are recorded with offspring pairing. Otherwise the dam fields are hidden if empty.
void FieldLayoutSetupModel::_fixAffectedRelationalField(const QString& name, bool show)
{
    // Most fields have no dam fields: nothing to check the form for.
    const QList<QString> damNames = _findRelationalFieldNames(name);
    if (damNames.isEmpty())
        return;
    const FieldPtr field = m_fieldManager->getField(name, true);
    QStringList keys = _affectedLayoutkeys(field);

    FieldList shownOnForm = fieldLayout(kDataEntryFormFieldLayout, -1).onlyVisible();
    // Deleted fields are taken out before the names are collected, so a deleted base field does
    // not count as shown.
    shownOnForm.removeDeletedFields();
    QStringList shownNames;
    for (const Entry& entry : qAsConst(shownOnForm)) {
        if (const FieldPtr shown = entry->field())
            shownNames << shown->name();
    }
    // With show true but another recording mode, the result is false and the dam fields take the
    // hiding branch below.
    show = show && shownNames.contains(name)
        && layoutservices::recordingSetup()->weightRecording() == IRecordingSetupModel::WeightRecordingOffspringPairing;
    // Dam fields never get entries on the data-entry form from here.
    keys.removeAll(kDataEntryFormFieldLayout);

    for (const QString& damName : damNames) {
        for (const QString& key : qAsConst(keys)) {
            // The layout is read again for each dam field because the previous round may have
            // saved a change to the same key. Reading it once before the loops would lose those
            // changes.
            FieldList list = fieldLayout(key, -1);
            const Entry entry = list.field(damName, true);
            if (entry) {
                if (show)
                    entry->setVisible(true);
                else
                    entry->hideIfEmpty();
            }
            // The lookup above may have added an entry at the end of the list. The rules run
            // before saving so that date stamp and time stamp are last again in the data table.
            _enforceLayoutRules(key, list);
            setFieldLayout(key, list, -1);
        }
    }
}

// Handles the fields one after another, each with its own check of the form and its own saves.
// Null fields are skipped, and an empty list changes nothing.
void FieldLayoutSetupModel::_fixAffectedRelationalField(const QList<FieldPtr>& fields, bool show)
{
    for (const FieldPtr& field : fields) {
        if (field)
            _fixAffectedRelationalField(field->name(), show);
    }
}
