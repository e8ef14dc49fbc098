/*
 * Keeps the ordered entries of one layout and offers lookup, insertion, reordering, filtering and
 * storage in a DOM tree. The order in force is shown entries first, hidden ones behind, and sort()
 * restores it; inserting and the one-step moves call it first, whereas swap(), toFront(), toBack()
 * and load() leave the order as they made it. Entries are found and removed by their field, but
 * positions are looked up by the entry pointer itself. An entry whose field cannot be resolved
 * counts as having an empty name, which the lookups take care not to match.
 */
#include "fieldlayout/fieldlist.h"

#include "fieldlayout/layoutservices.h"

#include "database/ifieldattributetable.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "startup/quorvelapp.h"

#include <QSet>

#include <algorithm>

namespace {
IFieldAttributeTable* appFieldAttributeTable()
{
    return Singleton<QuorvelApp>::instance().fieldAttributeTable();
}

// An entry's field name; empty when its field cannot be resolved.
QString entryFieldName(const QSharedPointer<LayoutField>& entry)
{
    const FieldPtr& field = entry->fieldRef();
    return field ? field->name() : QString();
}

bool isIdEntry(const QSharedPointer<LayoutField>& entry)
{
    const FieldPtr& field = entry->fieldRef();
    return field && field->isIDType();
}
} // namespace

namespace fieldlistprivate {
// Puts an ID entry before the first shown entry that is no ID, and any other entry at the end.
// With * for shown, adding Id2* to [Id1*, A*, B] gives [Id1*, Id2*, A*, B]; adding C* instead
// gives [Id1*, A*, C*, B].
void insertIntoFieldList(const QSharedPointer<LayoutField>& entry, FieldList& list)
{
    // The search below takes the first shown non-ID entry as the end of the ID block, so the shown
    // entries must already stand together.
    list.sort();
    int position = list.size();
    if (isIdEntry(entry)) {
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i)->visible() && !isIdEntry(list.at(i))) {
                position = i;
                break;
            }
        }
    }
    list.insert(position, entry);
    // Needed again: a shown entry appended above stands behind the hidden ones, and a hidden ID
    // entry may stand among the shown ones.
    list.sort();
}

void insertIntoFieldList(const QString& name, FieldList& list)
{
    insertIntoFieldList(newEntry(name), list);
}

QSharedPointer<LayoutField> newEntry(const QString& name)
{
    return QSharedPointer<LayoutField>::create(name, appFieldAttributeTable(), QuorvelApp::instance().fieldManager());
}
} // namespace fieldlistprivate

FieldList::FieldList(const QString& key, qint64 sessionId)
    : m_key(key)
    , m_sessionId(sessionId)
{
}

FieldList::~FieldList() = default;

QSharedPointer<LayoutField> FieldList::field(const QString& name, bool create)
{
    // An empty name would match the first entry without a resolved field, as entryFieldName()
    // returns an empty string for it.
    if (name.isEmpty())
        return QSharedPointer<LayoutField>();
    for (const QSharedPointer<LayoutField>& entry : qAsConst(*this)) {
        if (entryFieldName(entry) == name)
            return entry;
    }
    if (!create)
        return QSharedPointer<LayoutField>();
    fieldlistprivate::insertIntoFieldList(name, *this);
    // The insertion returns nothing, so the entry is looked up again; create is false here, which
    // ends the recursion.
    return field(name, false);
}

QSharedPointer<LayoutField> FieldList::field(FieldPtr wanted, bool create)
{
    // A null field would equal that of an unresolved entry.
    if (!wanted)
        return QSharedPointer<LayoutField>();
    for (const QSharedPointer<LayoutField>& entry : qAsConst(*this)) {
        if (entry->fieldRef() == wanted)
            return entry;
    }
    if (!create)
        return QSharedPointer<LayoutField>();
    fieldlistprivate::insertIntoFieldList(
        QSharedPointer<LayoutField>::create(wanted, appFieldAttributeTable(), QuorvelApp::instance().fieldManager()),
        *this);
    return field(wanted, false);
}

// Asks without creating, so a query for an unknown name yields -1 and leaves the list unchanged.
int FieldList::fieldOrder(const QString& name)
{
    return fieldOrder(field(name, false));
}

// Compares entry pointers: a different entry object for the same field gives -1. The index counts
// hidden entries too.
int FieldList::fieldOrder(const QSharedPointer<LayoutField>& entry) const
{
    if (!entry)
        return -1;
    return indexOf(entry);
}

// Filters a copy, so this list keeps its hidden entries.
FieldList FieldList::onlyVisible() const
{
    FieldList visibleList(*this);
    visibleList.erase(std::remove_if(visibleList.begin(), visibleList.end(),
                                     [](const QSharedPointer<LayoutField>& entry) { return !entry->visible(); }),
                      visibleList.end());
    return visibleList;
}

// Moves shown entries before hidden ones and keeps the order within both groups: [A, B*, C, D*]
// becomes [B*, D*, A, C].
FieldList& FieldList::sort()
{
    // Most layouts are sorted already: they are checked without touching
    // their entries.
    const auto shown = [](const QSharedPointer<LayoutField>& entry) { return entry->visible(); };
    if (!std::is_partitioned(cbegin(), cend(), shown))
        std::stable_partition(begin(), end(), shown);
    return *this;
}

// Gives one entry its place anew, for instance after its visibility changed: a newly shown one
// that is no ID becomes the last of the shown entries.
FieldList& FieldList::sortIndividualField(const QString& name)
{
    // Own pointer, not a reference into the list: it keeps the entry alive between removal and
    // insertion.
    const QSharedPointer<LayoutField> entry = field(name, false);
    if (entry) {
        remove(entry);
        fieldlistprivate::insertIntoFieldList(entry, *this);
    }
    return *this;
}

FieldList& FieldList::swap(const QSharedPointer<LayoutField>& a, const QSharedPointer<LayoutField>& b)
{
    const int first = indexOf(a);
    const int second = indexOf(b);
    if (first >= 0 && second >= 0)
        swapItemsAt(first, second);
    return *this;
}

FieldList& FieldList::bringForward(const QSharedPointer<LayoutField>& entry)
{
    // Sorting can move the entry, so its position is taken afterwards.
    sort();
    const int position = indexOf(entry);
    if (position > 0)
        swapItemsAt(position, position - 1);
    return *this;
}

FieldList& FieldList::sendBack(const QSharedPointer<LayoutField>& entry)
{
    sort();
    const int position = indexOf(entry);
    if (position >= 0 && position < size() - 1)
        swapItemsAt(position, position + 1);
    return *this;
}

// Removal goes by field, so an entry not yet in the list replaces the one that has the same field.
FieldList& FieldList::toFront(const QSharedPointer<LayoutField>& entry)
{
    remove(entry);
    prepend(entry);
    return *this;
}

FieldList& FieldList::toBack(const QSharedPointer<LayoutField>& entry)
{
    remove(entry);
    append(entry);
    return *this;
}

// Erases every entry with this field, not just the first; a null field matches all entries without
// a resolved one.
void FieldList::removeField(const FieldPtr& field)
{
    erase(std::remove_if(begin(), end(),
                         [&field](const QSharedPointer<LayoutField>& entry) { return entry->fieldRef() == field; }),
          end());
}

FieldList& FieldList::remove(const QSharedPointer<LayoutField>& entry)
{
    if (entry)
        removeField(entry->field());
    return *this;
}

FieldList& FieldList::remove(const LayoutField& entry)
{
    removeField(entry.field());
    return *this;
}

FieldList& FieldList::removeIfEmpty(const LayoutField& entry)
{
    // A copy, so the value compared against does not depend on the entries being erased.
    const FieldPtr entryField = entry.field();
    // False would mean removal, so it is read only after the query has succeeded.
    bool hasData = false;
    // When the session's data cannot be asked, the layout stays as it is.
    if (entryField && layoutservices::sessionHoldsData(entryField, &hasData) && !hasData)
        removeField(entryField);
    return *this;
}

// Collects the closed names of the three tables first, then passes once over the entries.
FieldList& FieldList::removeDeletedFields()
{
    IFieldAttributeTable* fat = appFieldAttributeTable();
    QSet<QString> deleted;
    for (FieldLocation location :
         {FieldLocation::AnimalTable, FieldLocation::TreatmentTable, FieldLocation::WeightTable}) {
        const QStringList names = fat->getAllClosedFields(fieldutils::databaseTableNameFromFieldLocation(location));
        for (const QString& name : names)
            deleted.insert(name);
    }
    erase(std::remove_if(begin(), end(),
                         [&deleted](const QSharedPointer<LayoutField>& entry) {
                             return deleted.contains(entryFieldName(entry));
                         }),
          end());
    return *this;
}

// Entries without a resolved field are kept.
FieldList& FieldList::removeSessionRelatedFields()
{
    static constexpr int kSessionCategory = 3;
    static constexpr int kSessionStatisticsCategory = 4;
    // Only a field of a session column can have those categories: the others,
    // a layout's drugs among them, are passed without working theirs out.
    const QSet<QString> sessionColumns = Field::sessionColumnNames();
    erase(std::remove_if(begin(), end(),
                         [&sessionColumns](const QSharedPointer<LayoutField>& entry) {
                             const FieldPtr& field = entry->fieldRef();
                             if (!field || !sessionColumns.contains(field->name()))
                                 return false;
                             const int category = field->category();
                             return category == kSessionCategory || category == kSessionStatisticsCategory;
                         }),
          end());
    return *this;
}

// Compares field names in order and nothing else: [A*, B] equals [A, B*], but not [B, A].
bool FieldList::operator==(const FieldList& other) const
{
    if (size() != other.size())
        return false;
    for (int i = 0; i < size(); ++i) {
        if (entryFieldName(at(i)) != entryFieldName(other.at(i)))
            return false;
    }
    return true;
}

// Expects the element that save() created, since its children are read as the entries. They are
// appended in document order to what the list already holds.
bool FieldList::load(FavouriteContainer* container, QDomNode node, bool isFavourite)
{
    IFieldAttributeTable* fat = appFieldAttributeTable();
    IFieldManager* manager = QuorvelApp::instance().fieldManager();
    QSet<QString> loadedNames;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QSharedPointer<LayoutField> entry = QSharedPointer<LayoutField>::create(fat, manager);
        // An entry that fails to load is skipped and does not fail the whole list.
        if (!entry->load(container, child, isFavourite))
            continue;
        const QString name = entryFieldName(entry);
        // The first entry of a name wins; only names from this node are compared, not those in the
        // list before.
        if (loadedNames.contains(name))
            continue;
        loadedNames.insert(name);
        append(entry);
    }
    return true;
}

bool FieldList::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    QDomElement element = document.createElement(rootNode());
    for (const QSharedPointer<LayoutField>& entry : qAsConst(*this))
        entry->save(element, document, isFavourite);
    parent.appendChild(element);
    return true;
}

// Prints the names in list order with * after a shown one, such as "A*,B*,C"; entries without a
// field are left out.
QDebug operator<<(QDebug debug, const FieldList& list)
{
    QStringList names;
    for (const QSharedPointer<LayoutField>& entry : list) {
        const FieldPtr field = entry ? entry->field() : FieldPtr();
        if (!field)
            continue;
        names << (entry->visible() ? field->name() + QLatin1Char('*') : field->name());
    }
    // Restores the caller's quoting on return, which noquote() would otherwise leave switched off.
    QDebugStateSaver saver(debug);
    debug.noquote() << names.join(QLatin1Char(','));
    return debug;
}
