/*
 * Serves the field catalogue from memory and writes changes through to its table. Readers call
 * _primeCache() first, which loads the table once, and then answer from m_cache; m_order holds the
 * same field names sorted, so that a field's index can stand in as its row id. Changes end in
 * _setAttributes(), which writes the row, then updates cache, order and revision counters, and
 * tells listeners through the publisher. setAttributes() sits in front of it to merge with the
 * cached values and skip writes that change nothing. Flags are kept as the texts "true" and
 * "false", and the flag queries compare with those exact texts.
 */
#include "database/fieldattributetablemodel.h"

#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/preparedstatements.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "features/ifeaturesmodel.h"
#include "field/field.h"
#include "field/fieldutils.h"
#include "field/idindexforanimalfieldmanager.h"
#include "logging/debuglogger.h"

#include <QDebug>
#include <QSqlQuery>

#include <algorithm>

namespace {

const char kSetAttributesMethod[] = "void FieldAttributeTableModel::_setAttributes(const QString&, AVMap)";

// The columns read into the cache, in statement order; the widest value
// width is kept only in the table.
const QStringList& cachedColumns()
{
    using F = IFieldAttributeTable;
    // The SELECT in _primeCache() is built from this list and its rows are read back by the same
    // positions, so a column added here is both fetched and cached. It also becomes a name that
    // writes accept.
    static const QStringList kColumns = {
        F::kFieldNameColumnName,       F::kLabelNameColumnName,          F::kFieldTypeColumnName,
        F::kLocationColumnName,        F::kListOfValuesColumnName,       F::kIsIDColumnName,
        F::kMaxNumOfDisplayCharsColumnName, F::kMaxInputLengthColumnName, F::kIsRepeatColumnName,
        F::kIsAutoIncColumnName,       F::kIsMandatoryColumnName,        F::kIsAutoCalculationColumnName,
        F::kDescriptionColumnName,     F::kIsNewFieldFlagColumnName,     F::kIsDeletedFlagColumnName,
        F::kDuplicatesAllowedColumnName,
    };
    return kColumns;
}

// Every column of the table: the only names a write may use.
bool isTableColumn(const QString& name)
{
    // Column names become part of the SQL text and cannot be bound as values, so _setAttributes()
    // checks each of them here first.
    return cachedColumns().contains(name) || name == IFieldAttributeTable::kActualMaxDataWidthColumnName;
}

// Booleans are stored as the texts "true" and "false"; a bound bool would be
// stored as 1 or 0, which reads as false after the next start.
void storeBooleansAsText(AVMap& attributes)
{
    for (auto it = attributes.begin(); it != attributes.end(); ++it) {
        if (it.value().userType() == QMetaType::Bool)
            it.value() = it.value().toBool() ? IFieldAttributeTable::kTrueStr : IFieldAttributeTable::kFalseStr;
    }
}

// Value equality with the given value converted to the stored value's type;
// a missing attribute is an invalid value.
bool attributeEquals(const QVariant& stored, const QVariant& wanted)
{
    if (!stored.isValid())
        return !wanted.isValid();
    QVariant converted = wanted;
    // Lets a caller's number or bool match stored text: against a stored "10" the int 10 becomes
    // "10" and is equal, and against "true" the bool true becomes "true". A value that cannot be
    // converted counts as different.
    if (!converted.convert(stored.userType()))
        return false;
    return converted == stored;
}

} // namespace

FieldAttributeTableModel::FieldAttributeTableModel(QObject* parent)
    : QObject(nullptr)
    , m_publisher(new DatabaseTableEventPublisher(this))
    , m_idIndex(nullptr)
{
    // The parent is not passed on to QObject, so it does not delete this model; whoever creates
    // the model has to end its life.
    Q_UNUSED(parent)
    m_publisher->setTableName(Database::kFieldAttributeTableName);
    m_idIndex = new IdIndexForAnimalFieldManager(this, this);
    // The ID index follows changes to the catalogue through these signals alone, so they are
    // connected before any write can raise one.
    bool ok = static_cast<bool>(connect(m_publisher, &DatabaseTableEventPublisher::rowUpdated, m_idIndex,
                                        &IdIndexForAnimalFieldManager::eh_fieldAttributeTableRowUpdated));
    QV_ASSERT(ok);
    ok = static_cast<bool>(connect(m_publisher, &DatabaseTableEventPublisher::rowInserted, m_idIndex,
                                   &IdIndexForAnimalFieldManager::eh_fieldAttributeTableRowInserted));
    QV_ASSERT(ok);
}

FieldAttributeTableModel::~FieldAttributeTableModel() = default;

void FieldAttributeTableModel::_primeCache()
{
    // m_reRead is raised only inside clearCache() and forces a read although the cache was already
    // primed.
    if (m_primed && !m_reRead)
        return;
    const QString statement =
        QStringLiteral("SELECT %1 FROM %2").arg(cachedColumns().join(QLatin1Char(',')), Database::kFieldAttributeTableName);
    bool ok = false;
    const QList<QList<QVariant> > rows = SqlUtils::execSql2DQuery(statement, &ok);
    if (!ok) {
        // A storage fault: the program goes on with the fields it knows; a
        // later clearCache() reads the table again.
        QLOG(Log::Error | Log::Db) << "FieldAttributeTableModel::_primeCache - cannot read the field catalogue";
    }
    const QStringList& columns = cachedColumns();
    for (const QList<QVariant>& row : rows) {
        AVMap attributes;
        // A row shorter than the column list leaves its last attributes out of the map, and they
        // then read as invalid values.
        for (int i = 0; i < columns.size() && i < row.size(); ++i)
            attributes.insert(columns.at(i), row.at(i));
        m_cache.insert(attributes.value(kFieldNameColumnName).toString(), attributes);
    }
    // getRowid() and the insert in _setAttributes() use binary search, so this list must stay
    // sorted by name.
    m_order = m_cache.keys().toVector();
    // Counts full rebuilds of the order; a field added later is put in its place without one.
    ++m_positionWalks;
    // Set after a failed read too, so that the getters do not repeat a failing query on every
    // call.
    m_primed = true;
    ++m_revision;
    ++m_widthRevision;
}

// Drops what is held and reads the table again at once. m_revision rises by two here, once for the
// emptied cache and once in _primeCache(), so its value shows that something changed but not how
// often.
void FieldAttributeTableModel::clearCache()
{
    m_reRead = true;
    m_cache.clear();
    m_order.clear();
    ++m_revision;
    ++m_widthRevision;
    _primeCache();
    m_reRead = false;
}

// Writes one field's row and brings the cache in line with it. The map given becomes the field's
// whole cache entry, so a caller that changes an existing field must pass its other attributes
// along, as setAttributes() and rewriteEach() do by starting from the cached map.
bool FieldAttributeTableModel::_setAttributes(const QString& fieldName, AVMap attributes)
{
    if (fieldName.isEmpty()) {
        QLOG(Log::Error | Log::Sql) << kSetAttributesMethod << "refused: no field name";
        return false;
    }
    _primeCache();
    // The name given wins over a different name inside the map, so the row and the cache key
    // cannot disagree.
    attributes.insert(kFieldNameColumnName, fieldName);
    storeBooleansAsText(attributes);
    const QList<QString> keys = attributes.keys();
    QStringList columns;
    // One unknown column refuses the whole write before any SQL runs, so a row is never written in
    // part.
    for (const QString& key : keys) {
        if (!isTableColumn(key)) {
            QLOG(Log::Error | Log::Sql) << kSetAttributesMethod << "refused: unknown column" << key << "for field"
                                        << fieldName;
            return false;
        }
        columns << SqlUtils::quotedIdentifier(key);
    }

    // values() and keys() of the map run in the same order, which is what pairs each bound value
    // with its column.
    QList<QVariant> values = attributes.values();
    QString statement;
    // The cache decides between update and insert. For two columns a and b the update reads SET
    // a=?,b=? WHERE name=?, the join supplying every "=?" but the last, and the field name is
    // bound as the third value for the WHERE.
    if (!m_cache.value(fieldName).isEmpty()) {
        statement = QStringLiteral("UPDATE %1 SET %2=? WHERE %3=?")
                        .arg(Database::kFieldAttributeTableName, columns.join(QStringLiteral("=?,")),
                             SqlUtils::quotedIdentifier(kFieldNameColumnName));
        values << fieldName;
    } else {
        // A row the program writes itself is no field made behind its back:
        // only those (a schema upgrade's, a PC tool's) start as new, for the
        // next start to place in the layouts. The other columns keep their
        // table defaults.
        if (!attributes.contains(kIsNewFieldFlagColumnName)) {
            columns << SqlUtils::quotedIdentifier(kIsNewFieldFlagColumnName);
            values << kFalseStr;
        }
        // Counted after the new-field flag may have been added: three given columns plus the flag
        // make four placeholders for four values.
        QStringList placeholders;
        for (int i = 0; i < columns.size(); ++i)
            placeholders << QStringLiteral("?");
        statement = QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                        .arg(Database::kFieldAttributeTableName, columns.join(QStringLiteral(", ")),
                             placeholders.join(QStringLiteral(", ")));
    }

    // Taken before the write: -1 marks a field that is new, which has no row to announce yet and
    // must be put into m_order afterwards.
    int position = getRowid(fieldName);
    if (position != -1)
        m_publisher->raiseRowAboutToUpdate(position, keys);
    // A new drug writes its fields' rows some thirty times: the statement of
    // each set of columns is prepared once and kept.
    QSqlQuery* query = PreparedStatements::get("FieldAttributeTableModel::_setAttributes", statement);
    bool written = query != nullptr;
    if (query) {
        // As parameterizedQuery binds them: an empty text as SQL NULL.
        for (int i = 0; i < values.size(); ++i)
            query->bindValue(i, values.at(i).toString().isEmpty() ? QVariant() : values.at(i));
        written = SqlUtils::execSqlCommand(*query);
        // Releases the statement's result, so that the kept statement holds nothing open and can
        // be bound again for the next field.
        query->finish();
    }
    // Cache, order and revisions are touched only after this point, so a failed write leaves
    // memory as it was.
    if (!written) {
        QLOG(Log::Error | Log::Sql) << kSetAttributesMethod << "failed to add field '" << fieldName << "'"
                                    << attributes;
        return false;
    }
    QLOG(Log::Debug | Log::Sql) << kSetAttributesMethod << "added field '" << fieldName << "'";
    // Inserting at the lower bound keeps the list sorted. Every later name moves up by one: adding
    // C to A, B, D moves D from position 2 to 3, so positions must not be kept across an insert.
    if (position == -1) {
        const auto place = std::lower_bound(m_order.begin(), m_order.end(), fieldName);
        if (place == m_order.end() || *place != fieldName)
            m_order.insert(place, fieldName);
    }
    // Has to compare before the cache entry is replaced below. The width is not read by
    // _primeCache(), so the first width written after a load counts as a change; later writes that
    // carry the same width along do not.
    const auto held = m_cache.constFind(fieldName);
    if (held != m_cache.cend()
        && held.value().value(kActualMaxDataWidthColumnName) != attributes.value(kActualMaxDataWidthColumnName))
        ++m_widthRevision;
    m_cache.insert(fieldName, attributes);
    ++m_revision;
    // Looked up again because a new field has a position only now. Listeners get rowUpdated for
    // new fields as well, without the announcement before it.
    position = getRowid(fieldName);
    if (position != -1)
        m_publisher->raiseRowUpdated(position, keys);
    return true;
}

bool FieldAttributeTableModel::_setAttributes(AVMap attributes)
{
    const QString fieldName = attributes.value(kFieldNameColumnName).toString();
    if (fieldName.isEmpty())
        return false;
    return _setAttributes(fieldName, attributes);
}

// Gives one text per field, empty where the attribute is missing. Without a change in between, the
// lists of two columns line up index by index.
QStringList FieldAttributeTableModel::getEntireAttributeColumn(const QString& column)
{
    _primeCache();
    QStringList texts;
    for (const AVMap& attributes : qAsConst(m_cache))
        texts << attributes.value(column).toString();
    return texts;
}

QStringList FieldAttributeTableModel::getEntireAttributeColumn(QString column, QString conditionColumn,
                                                              QVariant conditionValue)
{
    _primeCache();
    QStringList texts;
    for (const AVMap& attributes : qAsConst(m_cache)) {
        // An invalid condition value selects the fields that do not have the condition column at
        // all.
        if (attributeEquals(attributes.value(conditionColumn), conditionValue))
            texts << attributes.value(column).toString();
    }
    return texts;
}

// An unknown field, a missing attribute and an empty value all come back as an empty string; a
// caller that must tell them apart needs getAttributes().
QString FieldAttributeTableModel::getAttribute(const QString& fieldName, const QString& column)
{
    _primeCache();
    const QString result = m_cache.value(fieldName).value(column).toString();
    QLOG(Log::Debug | Log::Data) << "getAttribute(): field " << fieldName << ", col " << column << ", result: "
                                 << result;
    return result;
}

AVMap FieldAttributeTableModel::getAttributes(const QString& fieldName)
{
    _primeCache();
    return m_cache.value(fieldName);
}

// For a field not in the catalogue this creates a row from the name and this one value, so callers
// that only mean to change existing fields must check first, as disableOneTrait() does.
bool FieldAttributeTableModel::setAttribute(const QString& fieldName, const QString& column, const QVariant& value)
{
    qDebug() << "Setting attribute:" << fieldName << ":" << column << ":" << value.toString();
    AVMap attributes = getAttributes(fieldName);
    attributes.insert(column, value);
    return setAttributes(fieldName, attributes) && m_cache.contains(fieldName);
}

bool FieldAttributeTableModel::setAttributes(const QString& fieldName, AVMap attributes)
{
    const AVMap current = getAttributes(fieldName);
    AVMap merged = current;
    // An unknown field always counts as changed, so its row is written even when the map given is
    // empty.
    bool changes = current.isEmpty();
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
        // Compared by converted value: an int 10 set over a stored "10" is no change and costs no
        // statement.
        changes = changes || !attributeEquals(current.value(it.key()), it.value());
        merged.insert(it.key(), it.value());
    }
    // A settings document sets every attribute of every field it defines,
    // each with a statement of its own; most of them hold that value
    // already, and a write that changes nothing is left out.
    if (!changes)
        return true;
    return _setAttributes(fieldName, merged);
}

QString FieldAttributeTableModel::fieldNameLookup(qint64 rowId)
{
    _primeCache();
    // Positions shift as fields are added, so an id can be stale by the time
    // it is looked up; that is reported, not fatal.
    if (rowId < 0 || rowId >= m_order.size()) {
        QLOG(Log::Error | Log::Data) << "FieldAttributeTableModel::fieldNameLookup - no field at position" << rowId
                                     << "of" << m_order.size();
        return QString();
    }
    return m_order.at(static_cast<int>(rowId));
}

// The reverse of fieldNameLookup(). It does not load the cache itself, so before the first load it
// answers -1 for every name.
int FieldAttributeTableModel::getRowid(const QString& fieldName)
{
    const auto place = std::lower_bound(m_order.cbegin(), m_order.cend(), fieldName);
    // The lower bound is only the first name not less than the one sought, so it may be a
    // different field and has to be compared.
    if (place == m_order.cend() || *place != fieldName)
        return -1;
    return static_cast<int>(place - m_order.cbegin());
}

bool FieldAttributeTableModel::attributeIsTrue(const QString& fieldName, const QString& column)
{
    return getAttribute(fieldName, column) == kTrueStr;
}

// Only the exact text "true" counts; a missing attribute is taken as false.
QStringList FieldAttributeTableModel::namesWithTrueAttribute(const QString& column)
{
    _primeCache();
    QStringList names;
    for (const AVMap& attributes : qAsConst(m_cache)) {
        if (attributes.value(column).toString() == kTrueStr)
            names << attributes.value(kFieldNameColumnName).toString();
    }
    return names;
}

QStringList FieldAttributeTableModel::getRepeatFields()
{
    return namesWithTrueAttribute(kIsRepeatColumnName);
}

bool FieldAttributeTableModel::isRepeatField(const QString& fieldName)
{
    return attributeIsTrue(fieldName, kIsRepeatColumnName);
}

bool FieldAttributeTableModel::isAutoCalField(const QString& fieldName)
{
    return attributeIsTrue(fieldName, kIsAutoCalculationColumnName);
}

QStringList FieldAttributeTableModel::getAutoIncFields()
{
    return namesWithTrueAttribute(kIsAutoIncColumnName);
}

bool FieldAttributeTableModel::isAutoIncField(const QString& fieldName)
{
    return attributeIsTrue(fieldName, kIsAutoIncColumnName);
}

bool FieldAttributeTableModel::isMandatoryField(const QString& fieldName)
{
    // The stored flag is written by the field setup screens but not honoured:
    // the mandatory ID comes from the recording setup.
    Q_UNUSED(fieldName)
    return false;
}

QStringList FieldAttributeTableModel::getDuplicatesAllowedFields()
{
    return namesWithTrueAttribute(kDuplicatesAllowedColumnName);
}

bool FieldAttributeTableModel::isDuplicatesAllowedField(const QString& fieldName)
{
    return attributeIsTrue(fieldName, kDuplicatesAllowedColumnName);
}

bool FieldAttributeTableModel::clearAllAutoRepeatFields()
{
    // Loops over a list of names made beforehand, so the writes inside do not disturb it. The
    // first failure ends it, and the fields already cleared stay cleared.
    for (const QString& name : getRepeatFields()) {
        if (!setAttribute(name, kIsRepeatColumnName, kFalseStr))
            return false;
    }
    return true;
}

bool FieldAttributeTableModel::clearAllAutoIncFields()
{
    for (const QString& name : getAutoIncFields()) {
        if (!setAttribute(name, kIsAutoIncColumnName, kFalseStr))
            return false;
    }
    return true;
}

bool FieldAttributeTableModel::addField(const AVMap& attributes)
{
    if (attributes.isEmpty())
        return false;
    AVMap row = attributes;
    // Overrides whatever the caller set for these two flags. The deleted flag has to be an
    // explicit "false", because getAllOpenFields() does not list a field that lacks it.
    row.insert(kIsNewFieldFlagColumnName, kFalseStr);
    row.insert(kIsDeletedFlagColumnName, kFalseStr);
    const QString fieldName = row.value(kFieldNameColumnName).toString();
    if (fieldName.isEmpty())
        return false;
    if (!_setAttributes(row))
        return false;
    const int position = getRowid(fieldName);
    if (position != -1)
        m_publisher->raiseRowUpdated(position, row.keys());
    return true;
}

bool FieldAttributeTableModel::isNameType(const QString& fieldName)
{
    return kNameFieldList.contains(fieldName);
}

bool FieldAttributeTableModel::isEIDType(const QString& fieldName)
{
    return kEIDFieldList.contains(fieldName);
}

const QMap<QString, IFieldAttributeTable::LimitsType>& FieldAttributeTableModel::limitsTypes()
{
    static const QMap<QString, LimitsType> kTypes = {
        {QStringLiteral("generalType"), GeneralLimits},   {QStringLiteral("lovType"), LovLimits},
        {QStringLiteral("numericType"), NumericLimits},   {QStringLiteral("dateType"), DateLimits},
        {QStringLiteral("timeType"), TimeLimits},         {QStringLiteral("idType"), IdLimits},
        {QStringLiteral("prefixType"), IdPrefixLimits},   {QStringLiteral("eidType"), EidLimits},
        {QStringLiteral("notesType"), NotesLimits},       {QStringLiteral("nameType"), NameLimits},
        {QStringLiteral("fieldnameType"), FieldNameLimits}, {QStringLiteral("descType"), DescLimits},
        {QStringLiteral("cntType"), GroupCntLimits},      {QStringLiteral("indexType"), IndexLimits},
    };
    return kTypes;
}

IFieldAttributeTable::LimitsType FieldAttributeTableModel::limitsType(const QString& name)
{
    // An unknown name falls back to the general limits just as "generalType" does; only
    // isLimitsTypeName() tells the two apart.
    return limitsTypes().value(name, GeneralLimits);
}

bool FieldAttributeTableModel::isLimitsTypeName(const QString& name)
{
    return limitsTypes().contains(name);
}

int FieldAttributeTableModel::maxInputLength(LimitsType type)
{
    return getLimits(type).first;
}

int FieldAttributeTableModel::maxDisplayLength(LimitsType type)
{
    return getLimits(type).second;
}

IFieldAttributeTable::Limits FieldAttributeTableModel::getLimits(LimitsType type)
{
    // Indexed by the numeric value of LimitsType, so the entries must follow the order of that
    // enum, and a new type needs its entry at the matching place.
    static const Limits* const kLimits[] = {
        &kGeneralLimits, &kLovLimits,  &kNumericLimits,   &kDateLimits,   &kTimeLimits,     &kIdLimits,
        &kIdPrefixLimits, &kEidLimits, &kNotesLimits,     &kNameLimits,   &kFieldNameLimits, &kDescLimits,
        &kGroupCntLimits, &kIndexLimits,
    };
    const int index = static_cast<int>(type);
    // A value outside the array, such as -1 or 14, gets the general limits instead of reading past
    // the end.
    if (index < 0 || index >= static_cast<int>(std::size(kLimits)))
        return kGeneralLimits;
    return *kLimits[index];
}

void FieldAttributeTableModel::setLimits(const QString& fieldName, LimitsType type)
{
    // The pair is input length first, display length second. The two are written separately, so a
    // failure of one is logged and the other is still tried.
    const Limits limits = getLimits(type);
    if (!setAttribute(fieldName, kMaxNumOfDisplayCharsColumnName, limits.second))
        QLOG(Log::Error | Log::Data) << "setLimits(): failed to set " << "display limit for col " << fieldName;
    if (!setAttribute(fieldName, kMaxInputLengthColumnName, limits.first))
        QLOG(Log::Error | Log::Data) << "setLimits(): failed to set " << "input limit for col " << fieldName;
}

template <typename Test>
void FieldAttributeTableModel::rewriteEach(Test test, const QString& column, const QVariant& value)
{
    _primeCache();
    // The names are copied first because _setAttributes() changes m_cache during the loop. Each
    // match passes its full cached map, since that map becomes the new cache entry.
    const QStringList names = m_cache.keys();
    for (const QString& name : names) {
        AVMap attributes = m_cache.value(name);
        if (!test(attributes))
            continue;
        attributes.insert(column, value);
        _setAttributes(name, attributes);
    }
}

void FieldAttributeTableModel::updateDateFieldDisplayLength(int length)
{
    // Only the display length of date fields changes; their input length and the fields of time
    // type stay as they are.
    rewriteEach([](const AVMap& attributes) { return attributes.value(kFieldTypeColumnName).toString() == kDateFieldType; },
                kMaxNumOfDisplayCharsColumnName, length);
}

QStringList FieldAttributeTableModel::getAllNewFields()
{
    return namesWithTrueAttribute(kIsNewFieldFlagColumnName);
}

void FieldAttributeTableModel::clearAllIsNewFieldFlags()
{
    rewriteEach([](const AVMap&) { return true; }, kIsNewFieldFlagColumnName, kFalseStr);
}

QList<AVMap> FieldAttributeTableModel::getAllFields()
{
    _primeCache();
    return m_cache.values();
}

// Lists deleted fields too; getAllOpenFields() and getAllClosedFields() split them by the flag.
QStringList FieldAttributeTableModel::getAllFields(const QString& location)
{
    _primeCache();
    QStringList names;
    for (const AVMap& attributes : qAsConst(m_cache)) {
        if (attributes.value(kLocationColumnName).toString() == location)
            names << attributes.value(kFieldNameColumnName).toString();
    }
    return names;
}

QStringList FieldAttributeTableModel::getAllOpenFields(const QString& location, bool customOnly)
{
    _primeCache();
    QStringList names;
    for (const AVMap& attributes : qAsConst(m_cache)) {
        const QString name = attributes.value(kFieldNameColumnName).toString();
        // The flag must be the text "false". A field whose flag is missing or empty is therefore
        // neither open here nor closed in getAllClosedFields().
        if (attributes.value(kLocationColumnName).toString() == location
            && attributes.value(kIsDeletedFlagColumnName).toString() == kFalseStr
            && (!customOnly || fieldutils::isCustomFieldName(name)))
            names << name;
    }
    return names;
}

QStringList FieldAttributeTableModel::getAllClosedFields(const QString& location)
{
    _primeCache();
    QStringList names;
    for (const AVMap& attributes : qAsConst(m_cache)) {
        if (attributes.value(kLocationColumnName).toString() == location
            && attributes.value(kIsDeletedFlagColumnName).toString() == kTrueStr)
            names << attributes.value(kFieldNameColumnName).toString();
    }
    return names;
}

bool FieldAttributeTableModel::isDeletedField(const QString& fieldName)
{
    return attributeIsTrue(fieldName, kIsDeletedFlagColumnName);
}

QStringList FieldAttributeTableModel::blackListedFieldsForDeviceModel(IFeaturesModel* features)
{
    QStringList names;
    // Without a features model nothing is held back, so each field counts as available.
    if (!features)
        return names;
    if (!features->canCreateTreatments())
        names << fieldnames::kTreatments;
    // The user stamp and the modified mark mean nothing while nobody logs on.
    if (!features->securityEnabled())
        names << WeightTableModel::kModifiedCountColumnName << WeightTableModel::kUserColumnName;
    return names;
}

bool FieldAttributeTableModel::isFieldBlackListedForDeviceModel(QString fieldName, IFeaturesModel* features)
{
    return blackListedFieldsForDeviceModel(features).contains(fieldName);
}

bool FieldAttributeTableModel::disableOneTrait(const QString& fieldName)
{
    // A field that is not in the catalogue counts as disabled already. Going on would make
    // setAttribute() insert a row for it.
    if (getAttributes(fieldName).isEmpty())
        return true;
    if (setAttribute(fieldName, kIsDeletedFlagColumnName, kTrueStr))
        return true;
    QLOG(Log::Error | Log::Data) << "Failed to disable trait" << fieldName;
    return false;
}

DatabaseTableEventPublisher* FieldAttributeTableModel::publisher() const
{
    return m_publisher;
}
