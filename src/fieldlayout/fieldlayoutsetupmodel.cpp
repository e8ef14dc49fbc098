/*
 * Keeps the field layouts of the record screens in three stores: the current session's, a cache
 * for other sessions, and the global ones filed under session -1. fieldLayout finds or makes a
 * list and hands out a validated result; a caller changes it and gives it to setFieldLayout, which
 * validates, holds and writes it, then announces it if the shown entries differ. Show and hide
 * requests first map a field to the layouts it belongs to, and the bulk forms do the same work
 * with fewer sorts and writes. Announcements can be held back by paired hold and release calls.
 */
#include "fieldlayout/fieldlayoutsetupmodel.h"

#include "fieldlayout/fieldlayouttable.h"
#include "fieldlayout/layoutservices.h"

#include "database/weighttablemodel.h"
#include "field/fieldutils.h"
#include "field/relationalfield.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"
#include "settings/datafieldserializer.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {
// The objects of a layout's shown entries, each once, in address order, and
// how many shown entries there are: a layout of many drugs is compared at
// each write, without copying and sorting its entries.
struct ShownEntries
{
    explicit ShownEntries(const FieldList& list)
    {
        objects.reserve(static_cast<size_t>(list.size()));
        for (const QSharedPointer<LayoutField>& entry : list) {
            if (entry->visible())
                objects.push_back(entry.data());
        }
        // Counted before duplicates go: shown entries A, A, B give a count of 3 and two objects,
        // so they differ from a plain A, B.
        count = objects.size();
        std::sort(objects.begin(), objects.end());
        objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    }

    // The same entry objects shown (order aside), and as many entries.
    bool operator==(const ShownEntries& other) const { return count == other.count && objects == other.objects; }

    // Borrowed pointers: the compared lists must keep their entries alive as long as this object
    // is used.
    std::vector<const LayoutField*> objects;
    size_t count = 0;
};

QString entryName(const QSharedPointer<LayoutField>& entry)
{
    if (!entry)
        return QString();
    // An entry without a field gets an empty name, which the look-ups below treat as no match.
    const FieldPtr& field = entry->fieldRef();
    return field ? field->name() : QString();
}

// The first entry of each of the names, as FieldList::field finds it. Only
// the names asked for are kept: a layout of many drugs is edited for a few.
QHash<QString, QSharedPointer<LayoutField>> entriesByName(const FieldList& list, const QSet<QString>& names)
{
    QHash<QString, QSharedPointer<LayoutField>> byName;
    for (const QSharedPointer<LayoutField>& entry : list) {
        // Once each wanted name has its entry, the rest of a long layout need not be read.
        if (byName.size() == names.size())
            break;
        const QString name = entryName(entry);
        // The first entry of a name wins; a later duplicate is ignored.
        if (!name.isEmpty() && names.contains(name) && !byName.contains(name))
            byName.insert(name, entry);
    }
    return byName;
}

// The shown entries that lead a sorted layout.
int shownCount(const FieldList& list)
{
    // Right only for a sorted list, as counting stops at the first hidden entry: shown, shown,
    // hidden, shown gives 2.
    int shown = 0;
    while (shown < list.size() && list.at(shown)->visible())
        ++shown;
    return shown;
}

// One layout changed for many fields at once. Its entries are found by name
// and a new entry is put where FieldList::field(name, true) puts it, without
// sorting the whole layout again for each field: a layout of many drugs was
// sorted twice for each field added.
struct LayoutEdit
{
    // For the names the edit will ask for.
    LayoutEdit(const FieldList& layout, const QStringList& names)
        : list(layout)
        , wanted(names.cbegin(), names.cend())
        , byName(entriesByName(layout, wanted))
    {
    }

    // As list.field(name, true).
    QSharedPointer<LayoutField> field(const QString& name)
    {
        if (name.isEmpty())
            return QSharedPointer<LayoutField>();
        const QSharedPointer<LayoutField> known = byName.value(name);
        if (known)
            return known;
        // The index covers the wanted names alone, so another name must be searched for in the
        // list before an entry is made. A wanted name that is not in the index is known to be
        // absent.
        if (!wanted.contains(name)) {
            const QSharedPointer<LayoutField> listed = list.field(name, false);
            if (listed)
                return listed;
        }
        const QSharedPointer<LayoutField> made = fieldlistprivate::newEntry(name);
        const FieldPtr field = made->field();
        // ID fields are placed by insertIntoFieldList, which may change the leading run of shown
        // entries, so that run is counted again.
        if (field && field->isIDType()) {
            fieldlistprivate::insertIntoFieldList(made, list);
            shown = shownCount(list);
            sorted = true;
        } else {
            // The shown count is valid only on a sorted list. With 3 shown and 2 hidden entries, a
            // new shown entry goes to index 3 and the count becomes 4, while a new hidden one goes
            // to index 5.
            sort();
            // A sort after the insertion would put a shown entry after the
            // shown ones and leave a hidden one last.
            if (made->visible())
                list.insert(shown++, made);
            else
                list.append(made);
        }
        // An entry that did not get a field of the asked name is not indexed, and the caller sees
        // null.
        if (entryName(made) != name)
            return QSharedPointer<LayoutField>();
        byName.insert(name, made);
        return made;
    }

    void setVisible(const QSharedPointer<LayoutField>& entry, bool visible)
    {
        // An unchanged entry must not clear the sorted flag, or the next insertion would sort for
        // nothing.
        if (entry->visible() == visible)
            return;
        entry->setVisible(visible);
        // The entry may now stand on the wrong side of the shown count; the sort is put off until
        // an insertion needs it.
        sorted = false;
    }

    FieldList list;
    QSet<QString> wanted;
    QHash<QString, QSharedPointer<LayoutField>> byName;

private:
    void sort()
    {
        if (sorted)
            return;
        list.sort();
        shown = shownCount(list);
        sorted = true;
    }

    // Starts false because the given layout may be unsorted; the first insertion that depends on
    // the order sorts it and fills in the count.
    bool sorted = false;
    int shown = 0;
};
} // namespace

// Each cached session is inserted at a cost of 1, so kOtherSessionCacheCost is the number of other
// sessions whose layouts stay in memory.
FieldLayoutSetupModel::FieldLayoutSetupModel(IFieldAttributeTable* fat, IFieldManager* fieldManager, QObject* parent)
    : QObject(parent)
    , m_FAT(fat)
    , m_fieldManager(fieldManager)
    , m_otherSessionLayouts(kOtherSessionCacheCost)
{
    QV_ASSERT(m_FAT);
    QV_ASSERT(m_fieldManager);
}

FieldLayoutSetupModel::~FieldLayoutSetupModel() = default;

bool FieldLayoutSetupModel::isLayoutGlobal(const QString& key) const
{
    // These layouts are the same for all sessions and are stored under session id -1, whatever
    // session the caller names.
    return key == kAnimalHistory || key == kAllAnimalHistory || key == kAllSessionsList || key == kTreatmentWizard;
}

FieldLayoutSetupModel::LayoutMap* FieldLayoutSetupModel::otherSessionLayouts(qint64 sessionId)
{
    // The cache owns the map and may delete it when another session is inserted. Use the returned
    // pointer at once and do not keep it.
    LayoutMap* layouts = m_otherSessionLayouts.object(sessionId);
    if (!layouts) {
        layouts = new LayoutMap;
        m_otherSessionLayouts.insert(sessionId, layouts, 1);
    }
    return layouts;
}

// Looks in the store that fits the key and session, fills it from the table or a default when it
// lacks the key, and returns the validated list. The store keeps the list as it was before
// validation.
FieldList FieldLayoutSetupModel::fieldLayout(const QString& key, qint64 sessionId)
{
    // An empty key names no layout; the caller gets an empty list, and nothing is held or written.
    if (key.isEmpty())
        return FieldList(QString(), -1);

    if (isLayoutGlobal(key)) {
        if (!m_globalLayouts.contains(key)) {
            bool stored = false;
            const FieldList list = storedOrDefaultGlobalLayout(key, &stored);
            // A default is written to the table at once, so that the next start finds it stored.
            m_globalLayouts.insert(key, list);
            if (!stored)
                FieldLayoutTable::Writer::setFieldList(-1, key, list);
        }
        return _validateFieldLayout(key, m_globalLayouts.value(key), sessionId, false);
    }

    // Session -1 stands for the current session, except for the global keys handled above.
    const qint64 currentId = layoutservices::currentSessionId();
    if (sessionId == -1)
        sessionId = currentId;

    // Another session's layouts go to the cache, so looking at an old session does not disturb the
    // layouts on screen.
    if (sessionId != currentId) {
        LayoutMap* layouts = otherSessionLayouts(sessionId);
        if (!layouts->contains(key)) {
            FieldList list = FieldLayoutTable::Reader::fieldList(sessionId, key);
            if (list.isEmpty()) {
                list = defaultFieldLayout(key, sessionId);
                FieldLayoutTable::Writer::setFieldList(sessionId, key, list);
            }
            layouts->insert(key, list);
        }
        return _validateFieldLayout(key, layouts->value(key), sessionId, false);
    }

    FieldList list(key, sessionId);
    if (m_sessionLayouts.contains(key)) {
        list = m_sessionLayouts.value(key);
    } else {
        // A default made for the current session is held in memory; unlike the branches above,
        // this one does not write it to the table itself.
        list = FieldLayoutTable::Reader::fieldList(sessionId, key);
        if (list.isEmpty())
            list = defaultFieldLayout(key, sessionId);
    }
    // Held layouts outlive a change of session. If the held list says session 7 and the current
    // one is 8, it is relabelled 8 and kept, and validation is told that it was carried over.
    bool carriedOver = false;
    if (list.sessionId() != sessionId) {
        list.setSessionId(sessionId);
        carriedOver = true;
    }
    // Stored again even when it was already held, so that the new session id is not lost.
    m_sessionLayouts.insert(key, list);
    return _validateFieldLayout(key, list, sessionId, carriedOver);
}

void FieldLayoutSetupModel::setFieldLayout(const QString& key, FieldList list, qint64 sessionId)
{
    if (key.isEmpty())
        return;
    // The layout as it stands is read first, because the announcement depends on comparing it with
    // the new one.
    storeFieldLayout(key, list, sessionId, fieldLayout(key, sessionId));
}

// Takes the earlier layout from the caller, which spares a bulk edit a second read and validation
// of a long list.
void FieldLayoutSetupModel::storeFieldLayout(const QString& key, const FieldList& list, qint64 sessionId,
                                             const FieldList& before)
{
    const ShownEntries oldShown(before);
    const FieldList layout = _validateFieldLayout(key, list, sessionId, false);

    if (isLayoutGlobal(key)) {
        m_globalLayouts.insert(key, layout);
        FieldLayoutTable::Writer::setFieldList(-1, key, layout);
    } else {
        // The id is resolved before storing, so that neither the cache nor the table gets a
        // session layout under -1.
        const qint64 currentId = layoutservices::currentSessionId();
        if (sessionId == -1)
            sessionId = currentId;
        if (sessionId == currentId)
            m_sessionLayouts.insert(key, layout);
        else
            otherSessionLayouts(sessionId)->insert(key, layout);
        FieldLayoutTable::Writer::setFieldList(sessionId, key, layout);
    }

    // A change of order or width alone is stored without an announcement; hiding one of five shown
    // entries is announced.
    if (!(oldShown == ShownEntries(layout)))
        emitLayoutChanged(key);
}

void FieldLayoutSetupModel::holdLayoutAnnouncements()
{
    // Holds nest: each call needs its own releaseLayoutAnnouncements, and nothing is emitted until
    // the last one is released.
    ++m_announcementHolds;
}

void FieldLayoutSetupModel::releaseLayoutAnnouncements()
{
    QV_ASSERT(m_announcementHolds > 0);
    // With two holds the first release brings the counter to 1 and returns here. A release without
    // a hold also returns, so the counter cannot go below zero.
    if (m_announcementHolds <= 0 || --m_announcementHolds > 0)
        return;
    // Copied and cleared before emitting, because a connected slot can change a layout or start a
    // new hold, which would alter the list during the loop.
    const QStringList keys = m_heldAnnouncements;
    m_heldAnnouncements.clear();
    for (const QString& key : keys)
        emitLayoutChanged(key);
}

void FieldLayoutSetupModel::emitLayoutChanged(const QString& key)
{
    if (m_announcementHolds > 0) {
        // A layout changed many times during a hold is announced once, at the place of its first
        // change.
        if (!m_heldAnnouncements.contains(key))
            m_heldAnnouncements << key;
        return;
    }
    // The other keys have no signal, so their changes pass silently.
    if (key == kDataEntryFormFieldLayout)
        emit dataEntryFormFieldLayoutChanged();
    else if (key == kDataTableFieldLayout)
        emit dataTableFieldLayoutChanged();
    else if (key == kDamModeSessionAnimals)
        emit damModeSessionAnimalsFieldLayoutChanged();
}

// Names with a rule of their own are decided before the location switch, which would otherwise
// give them the wider set of their table. An empty result means that a show or hide touches no
// layout.
QStringList FieldLayoutSetupModel::_affectedLayoutkeys(FieldPtr field) const
{
    if (!field)
        return {};
    const QString name = field->name();
    if (name == fieldnames::kSessionAnimalDataTable || name == fieldnames::kDraftArrow)
        return {kDataEntryFormFieldLayout};
    if (name == WeightTableModel::kRecalcDraftDirectionColumnName)
        return {kDataTableFieldLayout, kDataEntryFormFieldLayout};
    if (name == WeightTableModel::kDraftDirectionColumnName || name == WeightTableModel::kFleeceWeightColumnName
        || name == WeightTableModel::kVelvetWeightColumnName)
        return {kDataTableFieldLayout, kAnimalHistory};
    if (name == fieldnames::kHistogram || name == fieldnames::kWeighGraph)
        return {kDataEntryFormFieldLayout};
    switch (field->location()) {
    case FieldLocation::AnimalTable:
    case FieldLocation::WeightTable:
        return {kDataEntryFormFieldLayout, kDataTableFieldLayout, kAnimalHistory, kDamModeSessionAnimals};
    case FieldLocation::SessionTable:
        return {kDataEntryFormFieldLayout};
    case FieldLocation::TreatmentTable: {
        // The part of the name that tells a drug's fields apart decides: dosage, batch and expiry
        // can also be entered on the form, while other drug fields appear in the data table and
        // the history.
        const QString drugPart = fieldutils::drugFieldName(name);
        if (drugPart == QLatin1String("drugdosage") || drugPart == QLatin1String("drugbatch")
            || drugPart == QLatin1String("drugexpiry"))
            return {kDataEntryFormFieldLayout, kDataTableFieldLayout, kAnimalHistory};
        return {kDataTableFieldLayout, kAnimalHistory};
    }
    default:
        break;
    }
    return {};
}

void FieldLayoutSetupModel::setFieldVisible(FieldPtr field, bool visible)
{
    QV_ASSERT(field);
    if (field)
        setFieldVisible(field->name(), visible);
}

void FieldLayoutSetupModel::setFieldVisible(const QString& name, bool visible)
{
    // The field is made if it does not exist yet, so a name can be shown before anything else has
    // asked for it.
    const FieldPtr field = m_fieldManager->getField(name, true);
    // The list of all animals is added below for a show only; hiding a field leaves it there.
    QStringList keys = _affectedLayoutkeys(field);

    // The draft arrow and the session animals share one place on the form.
    if (name == fieldnames::kSessionAnimalDataTable && visible)
        _setFieldVisible(kDataEntryFormFieldLayout, fieldnames::kDraftArrow, false);
    else if (name == fieldnames::kDraftArrow && visible)
        _setFieldVisible(kDataEntryFormFieldLayout, fieldnames::kSessionAnimalDataTable, false);
    else if (field && field->location() == FieldLocation::AnimalTable && visible)
        keys << kAllAnimalHistory;

    // Whether the session holds values of the field: asked once for all the
    // layouts, as it may read every record of the session.
    bool dataAsked = false;
    // Stays false when the question could not be answered, in which case the entries keep the
    // visibility they have.
    bool dataKnown = false;
    bool hasData = false;
    for (const QString& key : qAsConst(keys)) {
        FieldList list = fieldLayout(key, -1);
        // A missing entry is made, for a hide as well, so the layout then records the choice.
        const QSharedPointer<LayoutField> entry = list.field(name, true);
        if (entry) {
            // The form follows the request as given, whereas the tables keep a column while the
            // session has values in it. Hiding a field already filled in takes it off the form but
            // leaves its column shown.
            if (key == kDataEntryFormFieldLayout) {
                entry->setVisible(visible);
            } else if (visible) {
                entry->setVisible(true);
            } else {
                if (!dataAsked) {
                    dataAsked = true;
                    dataKnown = layoutservices::sessionHoldsData(entry->field(), &hasData);
                }
                if (dataKnown)
                    entry->setVisible(hasData);
            }
        }
        // The rules come before storing, so that the order held, written and announced is the
        // final one.
        _enforceLayoutRules(key, list);
        setFieldLayout(key, list, -1);
    }
    // Last, so that the dam fields copied from this field are handled after its own layouts are
    // stored.
    _fixAffectedRelationalField(name, visible);
}

// Does the work of setFieldVisible for many fields with one read and one write per layout, where
// the fields do not influence each other. The cases that do are first sorted out and sent through
// setFieldVisible in the given order.
void FieldLayoutSetupModel::setFieldsVisible(const QStringList& names, bool visible)
{
    // Fields with dam fields change those before the next field is taken:
    // one by one, as the two form entries that share one place do. So does
    // a hide of any field but a drug's (the mandatory, session and ID fields
    // have rules of their own there).
    const QSet<QString> damBases = _damBaseNames();
    bool oneByOne = names.contains(fieldnames::kSessionAnimalDataTable) || names.contains(fieldnames::kDraftArrow);
    for (const QString& name : names) {
        if (oneByOne)
            break;
        // For a show this loop decides nothing; for a hide, one field that is not a drug's, or one
        // with a dam field, sends the whole list the slow way.
        if (!visible) {
            const FieldPtr field = m_fieldManager->getField(name, true);
            oneByOne = !field || field->location() != FieldLocation::TreatmentTable || damBases.contains(name);
        }
    }
    if (oneByOne) {
        for (const QString& name : names)
            setFieldVisible(name, visible);
        return;
    }
    // The layouts in the order the fields reach them, each with its fields.
    QStringList keys;
    QHash<QString, QStringList> namesOfKey;
    for (const QString& name : names) {
        const FieldPtr field = m_fieldManager->getField(name, true);
        QStringList reached = _affectedLayoutkeys(field);
        if (visible && field && field->location() == FieldLocation::AnimalTable)
            reached << kAllAnimalHistory;
        // Turns the fields' layouts into each layout's fields, keeping the order of the names,
        // which fixes where new entries land.
        for (const QString& key : qAsConst(reached)) {
            if (!keys.contains(key))
                keys << key;
            namesOfKey[key] << name;
        }
    }
    // Only drug fields without dam fields get this far on a hide.
    if (!visible) {
        _hideDrugFields(keys, namesOfKey);
        return;
    }
    for (const QString& key : qAsConst(keys)) {
        const QStringList& names = namesOfKey[key];
        // Checked once for the edit and for what it changes.
        const FieldList before = fieldLayout(key, -1);
        // Built with the names of this layout alone, so its index holds no more than the edit asks
        // for.
        LayoutEdit edit(before, names);
        for (const QString& name : names) {
            const QSharedPointer<LayoutField> entry = edit.field(name);
            if (entry)
                edit.setVisible(entry, true);
        }
        // Once for all names rather than once for each, as a show only adds to the shown entries.
        _enforceLayoutRules(key, edit.list);
        storeFieldLayout(key, edit.list, -1, before);
    }
    // After the loop over the layouts, so that each base field is already shown wherever it
    // belongs when its dam field is handled.
    for (const QString& name : names) {
        if (damBases.contains(name))
            _fixAffectedRelationalField(name, true);
    }
}

void FieldLayoutSetupModel::_hideDrugFields(const QStringList& keys, const QHash<QString, QStringList>& namesOfKey)
{
    // Whether the session holds values of a field: asked once for each
    // field, whatever the number of layouts, as setFieldVisible does; once
    // for each drug, whose five fields hold data together (the drug was
    // applied in the session or not).
    struct Answer
    {
        bool known = false;
        bool hasData = false;
    };
    QHash<QString, Answer> answers;
    // Gives the visibility a hide leaves on a table: shown if the session holds data, hidden if
    // not, unchanged if that is unknown.
    auto shownOnTable = [&answers](const QString& name, const QSharedPointer<LayoutField>& entry) {
        const FieldPtr field = entry->field();
        const qint64 drugId = field && field->location() == FieldLocation::TreatmentTable
            ? fieldutils::fieldNameToDrugId(field->name())
            : -1;
        // For drug 12 its five fields share the one answer filed as "drug 12"; a field with no
        // drug id is filed under its own name.
        const QString asking = drugId >= 0 ? QStringLiteral("drug %1").arg(drugId) : name;
        auto answer = answers.find(asking);
        if (answer == answers.end()) {
            Answer asked;
            asked.known = layoutservices::sessionHoldsData(field, &asked.hasData);
            answer = answers.insert(asking, asked);
        }
        return answer->known ? answer->hasData : entry->visible();
    };

    for (const QString& key : keys) {
        const QStringList& names = namesOfKey[key];
        // The form entry is hidden outright, and the history's follows the session's data.
        if (key != kDataTableFieldLayout) {
            // No rule reorders these layouts: each entry changes in place.
            const FieldList before = fieldLayout(key, -1);
            LayoutEdit edit(before, names);
            for (const QString& name : names) {
                const QSharedPointer<LayoutField> entry = edit.field(name);
                if (entry)
                    edit.setVisible(entry, key == kDataEntryFormFieldLayout ? false : shownOnTable(name, entry));
            }
            storeFieldLayout(key, edit.list, -1, before);
            continue;
        }
        // The data table's rule (shown entries ahead, date and time last of
        // them) is applied after each field, as field by field: a field
        // hidden goes to the head of the hidden entries, one shown again
        // ahead of date and time. Once applied, the rule is kept by moving
        // the one entry that changed instead of sorting the whole layout.
        const FieldList before = fieldLayout(key, -1);
        FieldList list = before;
        const QSet<QString> wantedNames(names.cbegin(), names.cend());
        // Until the rules have been applied once, neither the index nor the positions can be
        // relied on, so the first name takes the full path.
        bool ruled = false;
        QHash<QString, QSharedPointer<LayoutField>> byName;
        // Number of leading shown entries, and so also the index of the first hidden one. The
        // moves below must keep it exact.
        int shown = 0;
        QSharedPointer<LayoutField> date;
        QSharedPointer<LayoutField> time;
        for (const QString& name : names) {
            QSharedPointer<LayoutField> entry = ruled ? byName.value(name) : QSharedPointer<LayoutField>();
            const FieldPtr field = entry ? entry->field() : FieldPtr();
            // Date, time and ID fields have fixed places, and a missing entry has none yet; moving
            // one entry by hand would not put these right.
            if (!entry || entry == date || entry == time || field->isIDType()) {
                // As setFieldVisible: made where missing, then the rule.
                entry = list.field(name, true);
                if (entry)
                    entry->setVisible(shownOnTable(name, entry));
                _enforceLayoutRules(key, list);
                ruled = true;
                // Applying the rules can reorder the list and an entry may have been added, so the
                // index, the count and the date and time entries are all taken anew.
                byName = entriesByName(list, wantedNames);
                shown = shownCount(list);
                date = list.field(WeightTableModel::kDateStampColumnName, false);
                time = list.field(WeightTableModel::kTimeStampColumnName, false);
                continue;
            }
            const bool now = shownOnTable(name, entry);
            // An entry that keeps its visibility also keeps its place.
            if (entry->visible() == now)
                continue;
            entry->setVisible(now);
            // Taken out before the new index is worked out, since both moves count positions
            // without it.
            list.removeAt(list.indexOf(entry));
            if (!now) {
                // With 5 shown entries and the one at index 2 hidden, 4 remain after the removal,
                // and the entry goes to index 4, ahead of the other hidden ones.
                --shown;
                list.insert(shown, entry);
                continue;
            }
            // A hidden entry can come back here because the session holds data for it. With 6
            // shown entries ending in date and time, the position steps back from 6 to 4, and the
            // count becomes 7.
            int at = shown;
            while (at > 0 && (list.at(at - 1) == date || list.at(at - 1) == time))
                --at;
            list.insert(at, entry);
            ++shown;
        }
        // Written and announced at most once per layout, after the last name.
        storeFieldLayout(key, list, -1, before);
    }
}

QSet<QString> FieldLayoutSetupModel::_damBaseNames()
{
    // As _findRelationalFieldNames asks it, for all fields at once.
    QSet<QString> bases;
    const QList<FieldPtr> fields =
        m_fieldManager->getFields([](FieldPtr field) { return field->type() == FieldType::Relational; });
    // Collects the columns of the base fields, not the names of the relational fields; a caller
    // compares its field names with these columns.
    for (const FieldPtr& field : fields) {
        const QSharedPointer<RelationalField> relational = field.dynamicCast<RelationalField>();
        if (relational && relational->baseField())
            bases.insert(relational->baseField()->dbColumn());
    }
    return bases;
}

// Lets a caller find out whether showing the field would change anything. It reads the same
// layouts that setFieldVisible changes for a show.
bool FieldLayoutSetupModel::showsFieldEverywhere(const QString& name)
{
    const FieldPtr field = m_fieldManager->getField(name, true);
    // The two entries that share one place on the form are not judged here; false means that full
    // display is not claimed.
    if (!field || name == fieldnames::kSessionAnimalDataTable || name == fieldnames::kDraftArrow)
        return false;
    QStringList keys = _affectedLayoutkeys(field);
    if (field->location() == FieldLocation::AnimalTable)
        keys << kAllAnimalHistory;
    for (const QString& key : qAsConst(keys)) {
        // Looked up without making an entry, so asking changes no layout; a missing entry counts
        // as hidden.
        const QSharedPointer<LayoutField> entry = fieldLayout(key, -1).field(name, false);
        if (!entry || !entry->visible())
            return false;
    }
    // Also reached when the field belongs to no layout, as there is then nowhere left to show it.
    return true;
}

bool FieldLayoutSetupModel::showsFieldAnywhere(const QString& name)
{
    const FieldPtr field = m_fieldManager->getField(name, true);
    // The opposite answer to that of showsFieldEverywhere, so for these names neither "shown
    // everywhere" nor "shown nowhere" is claimed.
    if (!field || name == fieldnames::kSessionAnimalDataTable || name == fieldnames::kDraftArrow)
        return true;
    // The list of all animals is not asked, because a hide does not touch it.
    const QStringList keys = _affectedLayoutkeys(field);
    for (const QString& key : keys) {
        const QSharedPointer<LayoutField> entry = fieldLayout(key, -1).field(name, false);
        if (entry && entry->visible())
            return true;
    }
    return false;
}

// Changes one layout and leaves dam fields and the session's data out of it. setFieldVisible uses
// it to take away the other of the two entries that share a place on the form.
void FieldLayoutSetupModel::_setFieldVisible(const QString& key, const QString& name, bool visible)
{
    FieldList list = fieldLayout(key, -1);
    const QSharedPointer<LayoutField> entry = list.field(name, true);
    if (entry)
        entry->setVisible(visible);
    // Shown entries must lead the list again after the change.
    list.sort();
    setFieldLayout(key, list, -1);
}

FieldList FieldLayoutSetupModel::storedOrDefaultGlobalLayout(const QString& key, bool* stored)
{
    // What was set before this start (by hand, by the weight-type correction,
    // by the last animal shown) is kept; the default only where nothing is
    // stored.
    FieldList list = FieldLayoutTable::Reader::fieldList(-1, key);
    *stored = !list.isEmpty();
    // The caller learns through stored whether the list is a default, and decides itself whether
    // to write it.
    return *stored ? list : defaultFieldLayout(key, -1);
}

void FieldLayoutSetupModel::fillGlobalLayouts()
{
    if (!m_globalLayouts.isEmpty())
        return;
    bool stored = false;
    // Defaults found here are held in memory and not written, unlike those fieldLayout makes; a
    // search should not store anything.
    for (const QString& key : {kAllAnimalHistory, kAllSessionsList, kAnimalHistory, kTreatmentWizard})
        m_globalLayouts.insert(key, storedOrDefaultGlobalLayout(key, &stored));
}

// Searches the current session's layouts before the global ones and returns the held entry itself,
// so a change to it reaches the held layout. Null when there is none; the cached layouts of other
// sessions are not searched.
QSharedPointer<LayoutField> FieldLayoutSetupModel::findLayoutField(FieldPtr field, const QString& key)
{
    auto search = [&field, &key](const LayoutMap& layouts) -> QSharedPointer<LayoutField> {
        for (auto it = layouts.cbegin(); it != layouts.cend(); ++it) {
            // An empty key means any layout.
            if (!key.isEmpty() && it.key() != key)
                continue;
            for (const QSharedPointer<LayoutField>& entry : it.value()) {
                if (entry->field() == field)
                    return entry;
            }
        }
        return QSharedPointer<LayoutField>();
    };
    if (const QSharedPointer<LayoutField> found = search(m_sessionLayouts))
        return found;
    fillGlobalLayouts();
    return search(m_globalLayouts);
}

QSharedPointer<LayoutField> FieldLayoutSetupModel::findLayoutField(const QString& name, const QString& key)
{
    // Looking up an unknown name makes its field, as getField is asked to create it.
    return findLayoutField(m_fieldManager->getField(name, true), key);
}

// Unlike findLayoutField, gathers the field's entry from each held layout of the session and from
// the global ones, for a change that must reach them all.
QList<QSharedPointer<LayoutField> > FieldLayoutSetupModel::findLayoutFields(FieldPtr field)
{
    QList<QSharedPointer<LayoutField> > found;
    auto collect = [&field, &found](const LayoutMap& layouts) {
        for (const FieldList& list : layouts) {
            for (const QSharedPointer<LayoutField>& entry : list) {
                if (entry->field() == field)
                    found << entry;
            }
        }
    };
    collect(m_sessionLayouts);
    fillGlobalLayouts();
    collect(m_globalLayouts);
    return found;
}

// Lets columns grow with a value just entered. Widths are changed in the held entries, and only an
// entry whose width really changed is written, not its whole layout.
void FieldLayoutSetupModel::adjustAllLayouts(qint64 sessionId, FieldPtr field, const QVariant& value)
{
    if (!field || value.isNull())
        return;
    // Other field types do not take part; their widths stay as they are.
    const FieldType type = field->type();
    if (type != FieldType::General && type != FieldType::Relational)
        return;
    for (const FieldList& list : qAsConst(m_sessionLayouts)) {
        // Session -1 takes in all held session layouts; any other id skips a layout that belongs
        // to another session.
        if (sessionId != -1 && list.sessionId() != sessionId)
            continue;
        FieldList layout = list;
        const QSharedPointer<LayoutField> entry = layout.field(field, false);
        if (entry && entry->adjustWidth(value))
            FieldLayoutTable::Writer::setLayoutField(sessionId, layout, entry);
    }
    // The lists of every session (all animals, all sessions) widen their
    // columns for the longer value too.
    for (const FieldList& list : qAsConst(m_globalLayouts)) {
        FieldList layout = list;
        const QSharedPointer<LayoutField> entry = layout.field(field, false);
        if (entry && entry->adjustWidth(value))
            FieldLayoutTable::Writer::setLayoutField(-1, layout, entry);
    }
}

void FieldLayoutSetupModel::sortOneFieldInLayouts(QString name)
{
    // The treatment wizard's layout is left out, so its order is not touched.
    for (const QString& key : {kDataEntryFormFieldLayout, kDataTableFieldLayout, kAnimalHistory, kAllAnimalHistory,
                               kAllSessionsList, kDamModeSessionAnimals}) {
        FieldList list = fieldLayout(key, -1);
        list.sortIndividualField(name);
        if (key == kDataTableFieldLayout) {
            // Each goes to the very end in turn, date first, so the list ends in date, time. The
            // sort after the loop then brings the shown entries ahead of the hidden ones.
            for (const QString& last : {WeightTableModel::kDateStampColumnName, WeightTableModel::kTimeStampColumnName}) {
                const QSharedPointer<LayoutField> entry = list.field(last, false);
                if (entry)
                    list.toBack(entry);
            }
            list.sort();
        }
        setFieldLayout(key, list, -1);
    }
}

FieldPtr FieldLayoutSetupModel::addNewFieldToLayout(FieldLocation location, const QString& label)
{
    // Only the animal and weight tables take custom fields into their layouts.
    if (location != FieldLocation::AnimalTable && location != FieldLocation::WeightTable) {
        // Refused before anything is made, so a wrong location leaves no column or catalogue row
        // behind.
        QLOG(Log::Error | Log::Data) << "FieldLayoutSetupModel::addNewFieldToLayout - no custom fields in"
                                     << fieldutils::locationToString(location) << "- no field made";
        return FieldPtr();
    }
    if (!fieldutils::canCreateNewFields(Singleton<QuorvelApp>::instance().featureModel()))
        return FieldPtr();
    const FieldPtr field = m_fieldManager->addField(location, label);
    // Comes after the new field is made, so that the field is already there to be found, and
    // before the null check, so it runs even if no field could be made.
    const QList<FieldPtr> damBases = _createMissingRelationalFields();
    if (!field)
        return FieldPtr();
    // The field itself is shown before the dam fields are handled.
    setFieldVisible(field->dbColumn(), true);
    _fixAffectedRelationalField(damBases, true);
    return field;
}

void FieldLayoutSetupModel::clearFieldLayout(const QString& key)
{
    if (isLayoutGlobal(key)) {
        // A global layout goes from both the table and memory, so the next request starts from the
        // default. No change is announced for it.
        FieldLayoutTable::Writer::removeFieldList(-1, key);
        m_globalLayouts.remove(key);
        return;
    }
    // The session's layout is dropped from memory alone; the next request reads the stored one
    // again if there is one.
    m_sessionLayouts.remove(key);
    emitLayoutChanged(key);
}

void FieldLayoutSetupModel::restoreLayouts(qint64 sessionId)
{
    readSessionLayouts(sessionId, FieldLayoutTable::Reader::keys(sessionId));
}

void FieldLayoutSetupModel::readSessionLayouts(qint64 sessionId, const QStringList& keys)
{
    // Emptied first, so a layout held before but not stored for this session does not linger; it
    // is read or made by default when next asked for.
    m_sessionLayouts.clear();
    for (const QString& key : keys) {
        // Held before it is announced, so that a slot asking for the layout gets the new one.
        m_sessionLayouts.insert(key, FieldLayoutTable::Reader::fieldList(sessionId, key));
        emitLayoutChanged(key);
    }
}

void FieldLayoutSetupModel::reloadFromTable()
{
    // Other sessions are read again when next asked for.
    m_otherSessionLayouts.clear();
    for (auto it = m_globalLayouts.begin(); it != m_globalLayouts.end();) {
        const FieldList stored = FieldLayoutTable::Reader::fieldList(-1, it.key());
        if (stored.isEmpty()) {
            // With nothing stored, the held global layout is outdated; the next request makes the
            // default and writes it.
            it = m_globalLayouts.erase(it);
        } else {
            it.value() = stored;
            ++it;
        }
    }
    // Each of the session's stored layouts read once: restoreLayouts() reads
    // and announces a layout again for every entry it holds, which after a
    // rolled-back slice of a large catalogue held the unit for a long turn.
    const qint64 sessionId = layoutservices::currentSessionId();
    QStringList keys = FieldLayoutTable::Reader::keys(sessionId);
    keys.removeDuplicates();
    readSessionLayouts(sessionId, keys);
    // Announced even when the table holds no such layout for the session: the one shown until now
    // has been dropped, and the screens must ask again.
    emitLayoutChanged(kDataEntryFormFieldLayout);
    emitLayoutChanged(kDataTableFieldLayout);
}

void FieldLayoutSetupModel::persistLayouts(qint64 sessionId)
{
    // Written under the given session, whatever id each list holds. Layouts of other sessions need
    // no writing here, as they are written when made or changed.
    for (auto it = m_sessionLayouts.cbegin(); it != m_sessionLayouts.cend(); ++it)
        FieldLayoutTable::Writer::setFieldList(sessionId, it.key(), it.value());
    for (auto it = m_globalLayouts.cbegin(); it != m_globalLayouts.cend(); ++it)
        FieldLayoutTable::Writer::setFieldList(-1, it.key(), it.value());
}

void FieldLayoutSetupModel::forgetSessionLayouts(qint64 sessionId)
{
    // Only the cached copy goes; the table and the current session's layouts stay as they are.
    m_otherSessionLayouts.remove(sessionId);
}

QList<QString> FieldLayoutSetupModel::visibleFieldList(const QList<QString>& names)
{
    QList<QString> visible;
    for (const QString& name : names) {
        // A leading minus marks a name as not shown: "a", "-b" and an empty name give just "a",
        // with the order kept.
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('-')))
            visible << name;
    }
    return visible;
}
