/*
 * Reads posted documents of animals or sessions into lists of column values, checks each record
 * against the database and answers with a result code; it does not write to the database itself.
 * processDomNode walks body, containers and records, and for a record calls getAttributesFromDom,
 * isFilteredBySpecifiedInternalID and appendNewRow in that order. What cannot be taken is noted by
 * refuse() during reading and turned into kInvalid afterwards. Adding, updating and deleting
 * differ in which answer of getRowId they count as success. For sessions, weightList holds the
 * weighed records of each rowList entry at the same position, and the two must stay in step.
 */
#include "ads/domdocprocessor.h"

#include "ads/adsdoctagmapper.h"
#include "ads/adsdocument.h"
#include "ads/dataexporter.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetable.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "field/factoryfieldlabels.h"
#include "field/field.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "startup/quorvelapp.h"

#include <QDateTime>
#include <QDomElement>
#include <QHash>
#include <QTime>

namespace {

// The tags under which the exporter writes the fields it recognises by their
// label, with those labels.
QString animalsLabelOfTag(const QString& tag)
{
    using D = DataExporter;
    // Built on the first call and kept. A tag missing here gives an empty label, and the animal
    // reader then refuses the element, so a new label tag of the exporter needs an entry here to
    // be read back.
    static const QHash<QString, QString> labels{
        {D::kRegionalIdTag, D::kRegionalId},     {D::kGUIDTag, D::kGUIDId},
        {D::kChangeIdTag, D::kChangeId},         {D::kGroupTag, D::kGroup},
        {D::kSexTag, D::kSex},                   {D::kColourTag, D::kColour},
        {D::kSireTag, D::kSire},                 {D::kDamTag, D::kDam},
        {D::kOriginalTagTag, D::kOriginalTag},   {D::kOriginalLocationIdTag, D::kOriginalLocationId},
        {D::kLocationFarmTag, D::kLocationFarm}, {D::kLocationPropertyTag, D::kLocationProperty},
        {D::kLocationAreaTag, D::kLocationArea}, {D::kDonorDamTag, D::kDonorDam},
        {D::kAnimalNoteTag, D::kAnimalNote},     {D::kStatusTag, D::kStatus},
    };
    return labels.value(tag);
}

// The elements of a session's record that the unit writes but does not read
// back: the record's date and time also stand in "ads:datestamp" and
// "ads:timestamp"; the draft direction and the treatments are the unit's own.
// The unit of the session's weights; for a session that does not exist yet,
// the unit in force, which it will be stamped with.
units::weight::WeightUnits recordsUnits(qint64 sessionId)
{
    // The stored session's own unit comes first. An id of -1, a missing session model or an
    // unknown session falls through to the regional setting, and kilograms serve when there is no
    // application object or settings model.
    if (sessionId >= 0 && SessionTableModel::_instance && SessionTableModel::_instance->hasSession(sessionId))
        return SessionTableModel::sessionWeightUnits(sessionId);
    if (Singleton<QuorvelApp>::exists() && Singleton<QuorvelApp>::instance().regionalSettingsModel())
        return Singleton<QuorvelApp>::instance().regionalSettingsModel()->weightUnits();
    return units::weight::Kilograms;
}

bool sessionsRecordElementLeftUnread(const QString& tag)
{
    // These are passed over in silence. Another tag that getWeightAttributes does not know refuses
    // the whole session.
    return tag == ADSDocument::kDateTime || tag == DataExporter::kDraftTag || tag == ADSDocument::kTreatment;
}

// The built-in fields of a record that a session document carries as
// name/value pairs and the unit reads back, as the exporter shows them.
bool sessionsBuiltInFieldRead(const QString& name)
{
    using W = WeightTableModel;
    // A built-in field outside this list is logged and skipped by getWeightAttributes, so a new
    // one needs a place here before its value is taken in.
    return name == W::kFleeceWeightColumnName || name == W::kVelvetWeightColumnName
        || name == W::kGroupCountColumnName || name == W::kAnimalNotesColumnName;
}

// The unit writes a session's start and end as date-times: the date goes
// into the date column, the time (in this unit's local time) into the time
// column unless the document gives that one on its own.
void sessionsSplitDateTime(AVMap& map, const QString& dateColumn, const QString& timeColumn)
{
    const auto date = map.find(dateColumn);
    // A plain date has no T and stays as it is, with no time made up for it.
    if (date == map.end() || !date.value().toString().contains(QLatin1Char('T')))
        return;
    QDateTime at = QDateTime::fromString(date.value().toString().trimmed(), Qt::ISODate);
    if (!at.isValid())
        return; // refused as a date when it is written
    // Text with a Z or an offset is converted; text with neither is taken as local already. On a
    // unit ten hours ahead of UTC, 2024-03-05T14:30:00Z becomes the date 2024-03-06 and the time
    // 00:30:00.
    if (at.timeSpec() != Qt::LocalTime)
        at = at.toLocalTime();
    date.value() = at.date().toString(Qt::ISODate);
    // A time column that is present wins, even when it is blank.
    if (!map.contains(timeColumn))
        map.insert(timeColumn, at.time().toString(QStringLiteral("HH:mm:ss")));
}

} // namespace

DomDocProcessor::~DomDocProcessor() = default;

const QStringList& DomDocProcessor::locationList()
{
    // Containers that are read directly under the body, at level 2. Another element there is
    // skipped without a log entry.
    static const QStringList names{ADSDocument::kSessions, ADSDocument::kAnimals, ADSDocument::kTraits,
                                   ADSDocument::kTreatments};
    return names;
}

const QStringList& DomDocProcessor::typeList()
{
    // Names that may stand in a container as records, at level 3. Which of them a processor can
    // really read is decided in its getAttributesFromDom.
    static const QStringList names{ADSDocument::kLOV,    ADSDocument::kNumeric, ADSDocument::kText,
                                   ADSDocument::kDateTrait, ADSDocument::kAnimal, ADSDocument::kSession,
                                   ADSDocument::kTreatment};
    return names;
}

// A body is accepted at level 1 only; the recursion passes 2 for containers and 3 for records, and
// a known name at another level gives kInvalid. The first result other than kSuccess ends the
// walk, and rows appended before it stay in rowList.
int DomDocProcessor::processDomNode(const QDomNode& node, int level)
{
    const QString name = node.isElement() ? node.toElement().tagName() : QString();
    if (name == ADSDocument::kBody) {
        if (level != 1)
            return kInvalid;
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (!child.isElement() || !locationList().contains(child.toElement().tagName()))
                continue;
            const int result = processDomNode(child, 2);
            if (result != kSuccess)
                return result;
        }
        return kSuccess;
    }
    if (locationList().contains(name)) {
        if (level != 2)
            return kInvalid;
        // Each child node is passed down, not just elements. Text, a comment or an unknown element
        // between the records ends at the log entry below and counts as success.
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
            const int result = processDomNode(child, 3);
            if (result != kSuccess)
                return result;
        }
        return kSuccess;
    }
    if (typeList().contains(name)) {
        if (level != 3)
            return kInvalid;
        // Reading comes before filtering because the filter needs the record's values. By then
        // reading may have noted a refused name and stored weighed records, so the filtered branch
        // has to undo both.
        AVMap map = getAttributesFromDom(node);
        if (isFilteredBySpecifiedInternalID(map)) {
            // Not written: nothing in it is refused.
            m_refusedName.clear();
            cleanUpIfFiltered(map);
            return kSuccess;
        }
        if (!m_refusedName.isEmpty()) {
            QLOG(Log::Warning | Log::Scp) << "DomDocProcessor::processDomNode - a record names what cannot be taken:"
                                          << m_refusedName;
            return kInvalid;
        }
        return appendNewRow(map);
    }
    QLOG(Log::Warning | Log::Scp) << "DomDocProcessor::processDomNode UNSUPPORTED DOM TAG:"
                                  << (name.isEmpty() ? node.nodeName() : name);
    return kSuccess;
}

void DomDocProcessor::refuse(const QString& name)
{
    // Only the first refused name is kept. An empty string means that nothing was refused, so an
    // empty name is noted as a question mark; stored as it is, it would let the record through.
    if (m_refusedName.isEmpty())
        m_refusedName = name.isEmpty() ? QStringLiteral("?") : name;
}

FieldPtr DomDocProcessor::fieldNamed(IFieldManager* fieldManager, const QString& name)
{
    // The order decides when names clash: a label of this database wins over a column name, and
    // the factory labels come last. The result is null when none of them fits, so callers have to
    // test it.
    FieldPtr field = fieldManager->getFieldByLabel(name);
    if (!field)
        field = fieldManager->getField(name, false);
    if (!field) {
        // A unit in another language labels its built-in fields in its own.
        const QString builtIn = factoryfieldlabels::fieldNameForLabel(name);
        if (!builtIn.isEmpty())
            field = fieldManager->getField(builtIn, false);
    }
    return field;
}

bool DomDocProcessor::setSpecifiedInternalID(const QString&)
{
    return true;
}

void DomDocProcessor::cleanUpIfFiltered(const AVMap&) {}

// From getRowId, -1 means that there is no such record yet, the one good answer when adding, and
// -2 that an earlier row of this document has the same identifier. The row is appended whatever
// the answer, so the returned code alone tells whether it was accepted.
int DomDocProcessor::appendNewRow(const AVMap& map)
{
    if (map.isEmpty())
        return kInvalid;
    // Looked up before the append: afterwards the row would be in rowList and could match itself.
    const qint64 id = getRowId(map);
    rowList.append(map);
    if (id == -2)
        return kRepeatedIdentifier;
    return id == -1 ? kSuccess : kRecordExists;
}

bool DomDocProcessor::isFilteredBySpecifiedInternalID(AVMap&)
{
    return false;
}

AnimalsDomDocProcessor::AnimalsDomDocProcessor(IFieldManager* fieldManager)
    : m_fieldManager(fieldManager)
{
    QV_ASSERT(m_fieldManager);
    const QList<FieldPtr> fields = m_fieldManager->getFields(FieldLocation::AnimalTable);
    for (const FieldPtr& field : fields) {
        if (field && field->isIDType() && !m_idColumnNames.contains(field->name()))
            m_idColumnNames.append(field->name());
    }
    // The row id column has to be listed even if its field is not of an ID type, since
    // findStoredAnimal looks only at the columns in this list.
    if (!m_idColumnNames.contains(AnimalTableModel::kAnimalIdColumnName))
        m_idColumnNames.append(AnimalTableModel::kAnimalIdColumnName);
    m_animalTable = std::make_unique<DatabaseTable>(Database::kAnimalTableName, m_fieldManager, nullptr);
}

AnimalsDomDocProcessor::~AnimalsDomDocProcessor() = default;

AVMap AnimalsDomDocProcessor::getAttributesFromDom(const QDomNode& node)
{
    AVMap map;
    const QDomElement record = node.toElement();
    // A record of another type gives an empty map, to which appendNewRow answers kInvalid.
    if (record.tagName() != ADSDocument::kAnimal)
        return map;
    // Runs once for each animal, before its elements are read, if a callback is set.
    if (m_afterEachAnimal)
        m_afterEachAnimal();
    const ADSDocTagNameTableColumnNameMapper mapper(Database::kAnimalTableName);
    // An element is tried as a fixed column, then as a name/value pair, then as the tag of a
    // recognised label. When two elements lead to the same column, the later one replaces the
    // earlier.
    for (QDomElement child = record.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        const QString column = mapper.tag2column(tag);
        if (!column.isEmpty()) {
            map.insert(column, child.text());
        } else if (tag == ADSDocument::kCustomLifeTimeData) {
            const QDomElement nameElement = child.firstChildElement(ADSDocument::kName);
            const QDomElement valueElement = child.firstChildElement(ADSDocument::kValue);
            // A pair lacking its name or value element is skipped, not refused. A value element
            // that is present but empty gives a blank value.
            if (nameElement.isNull() || valueElement.isNull())
                continue;
            const QString fieldName = nameElement.text();
            const FieldPtr field = fieldNamed(m_fieldManager, fieldName);
            // A field of another table must not reach the animal's row. After a refusal the rest
            // of the record is still read, and processDomNode then turns it down as a whole.
            if (field && field->location() == FieldLocation::AnimalTable) {
                map.insert(field->name(), valueElement.text());
            } else {
                QLOG(Log::Warning | Log::Scp) << "AnimalsDomDocProcessor::getAttributesFromDom Unsupported fieldName:"
                                              << fieldName;
                refuse(fieldName);
            }
        } else if (const QString label = animalsLabelOfTag(tag); !label.isEmpty()) {
            // Written under the tag of the field's label: read back the same way.
            const FieldPtr field = fieldNamed(m_fieldManager, label);
            if (field && field->location() == FieldLocation::AnimalTable)
                map.insert(field->name(), child.text());
            else
                refuse(tag);
        } else {
            QLOG(Log::Warning | Log::Scp) << "AnimalsDomDocProcessor::getAttributesFromDom Unsupported tagName:" << tag;
            refuse(tag);
        }
    }
    return map;
}

qint64 AnimalsDomDocProcessor::getRowId(const AVMap& map)
{
    return findStoredAnimal(map, true);
}

// Returns the stored animal's row id, -2 when checkDocument is set and an earlier row has the same
// identifier, or -1. The first column that matches decides, and the identifiers after it are not
// looked up.
qint64 AnimalsDomDocProcessor::findStoredAnimal(const AVMap& map, bool checkDocument)
{
    // "animalid" first, then "eid", then the other ID columns in field order;
    // the order sticks for later records.
    const QString& eid = AnimalTableModel::kEIDColumnName;
    const QString& animalId = AnimalTableModel::kAnimalIdColumnName;
    // The eid moves to the front first and the animal id after it, so the animal id ends up ahead:
    // x, eid, animalid becomes eid, x, animalid and then animalid, eid, x. A column missing from
    // the record is not moved.
    if (map.contains(eid) && m_idColumnNames.contains(eid))
        m_idColumnNames.move(m_idColumnNames.indexOf(eid), 0);
    if (map.contains(animalId) && m_idColumnNames.contains(animalId))
        m_idColumnNames.move(m_idColumnNames.indexOf(animalId), 0);
    for (const QString& column : qAsConst(m_idColumnNames)) {
        const auto entry = map.constFind(column);
        if (entry == map.cend())
            continue;
        const qint64 id = m_animalTable->getPrimaryKeyCaseInsensitive(column, entry.value());
        if (id >= 0)
            return id;
        // For each column the database is asked before the document, so a stored animal gives its
        // id here, not -2, even if an earlier row named it too.
        if (checkDocument && isInDocument(column, entry.value()))
            return -2;
    }
    return -1;
}

// m_documentIdsRows counts the rows already in the index, so a row is indexed once however many
// look-ups follow. This relies on rowList growing only at its end: a row removed or changed after
// it was indexed would leave its old identifiers behind.
bool AnimalsDomDocProcessor::isInDocument(const QString& column, const QVariant& value)
{
    // The rows appended since the last look-up join the index first.
    for (; m_documentIdsRows < rowList.size(); ++m_documentIdsRows) {
        const AVMap& row = rowList.at(m_documentIdsRows);
        for (const QString& name : qAsConst(m_idColumnNames)) {
            const auto id = row.constFind(name);
            // Case is folded here and in the look-up below, in keeping with the case-insensitive
            // search of the database: ab12 and AB12 are one identifier.
            if (id != row.cend())
                m_documentIds[name].insert(id.value().toString().toCaseFolded());
        }
    }
    const auto ids = m_documentIds.constFind(column);
    return ids != m_documentIds.cend() && ids.value().contains(value.toString().toCaseFolded());
}

AnimalsDomDocUpdateProcessor::AnimalsDomDocUpdateProcessor(IFieldManager* fieldManager)
    : AnimalsDomDocProcessor(fieldManager)
{
}

int AnimalsDomDocUpdateProcessor::appendNewRow(const AVMap& map)
{
    if (map.isEmpty())
        return kInvalid;
    // An update finds its animal only through the other identifier columns.
    AVMap copy = map;
    // The animal id leaves the stored row as well as the look-up, so what stands in rowList does
    // not carry it.
    copy.remove(AnimalTableModel::kAnimalIdColumnName);
    const qint64 id = getRowId(copy);
    rowList.append(copy);
    if (id == -1) {
        // The full map is searched here, the animal id included. A record with an unknown eid, or
        // with nothing but an animal id, gives kRecordMissing; one without any identifier column
        // gives kNoIdentifier.
        for (const QString& column : qAsConst(m_idColumnNames)) {
            if (map.contains(column))
                return kRecordMissing;
        }
        return kNoIdentifier;
    }
    return kSuccess;
}

AnimalsDomDocDeleteProcessor::AnimalsDomDocDeleteProcessor(IFieldManager* fieldManager)
    : AnimalsDomDocProcessor(fieldManager)
{
}

// Without the document check the answer is a stored animal's id or -1, and -2 cannot occur.
qint64 AnimalsDomDocDeleteProcessor::getRowId(const AVMap& map)
{
    return findStoredAnimal(map, false);
}

// The reverse of adding: an animal that is found is the success. Unlike an update, the record may
// also name its animal by the animal id, since the map is looked up whole.
int AnimalsDomDocDeleteProcessor::appendNewRow(const AVMap& map)
{
    if (map.isEmpty())
        return kInvalid;
    const qint64 id = getRowId(map);
    rowList.append(map);
    return id == -1 ? kRecordMissing : kSuccess;
}

SessionsDomDocProcessor::SessionsDomDocProcessor()
    : m_fieldManager(QuorvelApp::instance().fieldManager())
{
    QV_ASSERT(m_fieldManager);
}

SessionsDomDocProcessor::~SessionsDomDocProcessor() = default;

// Reads the session's own elements into the map and the animals inside it into a list of weighed
// records. That list goes to weightList even when it is empty or the record is no session, because
// cleanUpIfFiltered and filterAnimals count on the last entry being this record's.
AVMap SessionsDomDocProcessor::getAttributesFromDom(const QDomNode& node)
{
    AVMap map;
    QList<AVMap> weights;
    const QDomElement record = node.toElement();
    // Kept for the filter, which runs next and is given only the map, not the node.
    m_outsideSessions = node.parentNode().toElement().tagName() != ADSDocument::kSessions;
    if (record.tagName() == ADSDocument::kSession) {
        const ADSDocTagNameTableColumnNameMapper mapper(Database::kSessionTableName);
        for (QDomElement child = record.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            const QString tag = child.tagName();
            if (tag == ADSDocument::kAnimals) {
                // The unit must be known before the records are read, since their units elements
                // are checked against it. The map holds only what stood ahead of the animals, so a
                // session id that follows them has no part in the choice.
                m_recordUnits = RegionalSettingsModel::toString(recordsUnits(recordsSessionId(map)));
                for (QDomElement animal = child.firstChildElement(ADSDocument::kAnimal); !animal.isNull();
                     animal = animal.nextSiblingElement(ADSDocument::kAnimal)) {
                    weights.append(getWeightAttributes(animal));
                    if (m_afterEachRecord)
                        m_afterEachRecord();
                }
                continue;
            }
            const QString column = mapper.tag2column(tag);
            if (!column.isEmpty()) {
                map.insert(column, child.text());
            } else {
                QLOG(Log::Warning | Log::Scp) << "SessionsDomDocProcessor::getAttributesFromDom Unsupported tagName:"
                                              << tag;
                refuse(tag);
            }
        }
    }
    // A start left blank is none given: a new session takes one from its
    // records, a stored one keeps its own. Written blank, it would take the
    // stored session's start away, and its weighed records out of every
    // gain.
    for (const QString& column :
         {SessionTableModel::kSessionStartDateColumnName, SessionTableModel::kSessionStartTimeColumnName}) {
        const auto given = map.find(column);
        if (given != map.end() && given.value().toString().trimmed().isEmpty())
            map.erase(given);
    }
    // This has to follow the removal of blanks: a blank start time left in the map would count as
    // given and keep out the time of the start's date-time.
    sessionsSplitDateTime(map, SessionTableModel::kSessionStartDateColumnName,
                          SessionTableModel::kSessionStartTimeColumnName);
    // The end columns are not cleared of blanks; a blank end date has no T to split and stays in
    // the map as given.
    sessionsSplitDateTime(map, SessionTableModel::kSessionEndDateColumnName,
                          SessionTableModel::kSessionEndTimeColumnName);
    weightList.append(weights);
    return map;
}

// In the result the animal column holds a row id, or -1 when the animal was not found or the
// identifiers disagree. It is missing when the record names no animal.
AVMap SessionsDomDocProcessor::getWeightAttributes(const QDomNode& node)
{
    AVMap map;
    const ADSDocTagNameTableColumnNameMapper mapper(Database::kWeightTableName);
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    // Inside a session the record element stands for the weighed animal: the
    // sessions document carries the animal's row id here, never the weight
    // record's own id. Read as the weight id, a document read and put back
    // would overwrite or collide with unrelated weight records.
    bool hasInternalId = false;
    qint64 byInternalId = -1;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        const QString column = mapper.tag2column(tag);
        if (tag == ADSDocument::kInternalIdentifier) {
            bool ok = false;
            // The text must be a whole decimal number, not negative, and the row id of a stored
            // animal; anything else counts as an animal not found. hasInternalId is set either
            // way, so that the animal column gets a value in the end.
            const qint64 id = child.text().trimmed().toLongLong(&ok, 10);
            hasInternalId = true;
            byInternalId = ok && id >= 0
                                   && SqlUtils::isExistingInTable(Database::kAnimalTableName,
                                                                  AnimalTableModel::kAnimalIdColumnName, id)
                               ? id
                               : -1;
        } else if (tag == ADSDocument::kAnimalId) {
            const QDomElement customId = child.firstChildElement(ADSDocument::kCustomId);
            const QDomElement eid = child.firstChildElement(ADSDocument::kEid);
            if (customId.isNull() && eid.isNull())
                continue;
            const qint64 byEid = (!eid.isNull() && animals) ? animals->lookupByEid(eid.text()) : -1;
            qint64 id = byEid;
            if (!customId.isNull()) {
                const QString name = customId.firstChildElement(ADSDocument::kName).text();
                const QString value = customId.firstChildElement(ADSDocument::kValue).text();
                const FieldPtr field = m_fieldManager->getFieldByLabel(name);
                if (field && field->isIDType() && !value.isEmpty() && animals) {
                    // With 7 from the EID, a custom ID that gives 7 or nothing leaves 7, and one
                    // that gives 9 contradicts it, for -1. With nothing from the EID, the 9 is
                    // taken.
                    const qint64 byCustom = animals->getPrimaryKeyCaseInsensitive(field->name(), value);
                    if (byEid == byCustom || byCustom < 0)
                        id = byEid;
                    else if (byEid < 0)
                        id = byCustom;
                    else
                        id = -1; // two different animals
                }
            }
            map.insert(column, id < 0 ? qint64(-1) : id);
        } else if (!column.isEmpty()) {
            const QString text = child.text();
            if (column == WeightTableModel::kTimeStampColumnName) {
                // A time that does not read stays as written, so that the
                // validator refuses the record instead of storing no time.
                const QString time = _convertTimeToISO(text);
                // The text 02:15:00 pm is stored as 14:15:00, while 2:15 does not read and is kept
                // as it stands. Blank text gives a blank time.
                map.insert(column, time.isEmpty() && !text.trimmed().isEmpty() ? text : time);
            } else {
                map.insert(column, text);
            }
        } else if (tag == ADSDocument::kCustomSessionData) {
            const QDomElement nameElement = child.firstChildElement(ADSDocument::kName);
            const QDomElement valueElement = child.firstChildElement(ADSDocument::kValue);
            if (nameElement.isNull() || valueElement.isNull())
                continue;
            const QString fieldName = nameElement.text();
            const FieldPtr field = fieldNamed(m_fieldManager, fieldName);
            if (field && field->location() == FieldLocation::WeightTable) {
                // The field is known and belongs to this table, so even one that is not read back
                // does not refuse the record.
                if (fieldutils::isCustomFieldName(field->name(), FieldLocation::WeightTable)
                    || sessionsBuiltInFieldRead(field->name()))
                    map.insert(field->name(), valueElement.text());
                else // worked out by the unit (gains, draft directions): not read back
                    QLOG(Log::Debug | Log::Scp)
                        << "SessionsDomDocProcessor::getWeightAttributes not read back:" << fieldName;
            } else {
                QLOG(Log::Warning | Log::Scp) << "SessionsDomDocProcessor::getWeightAttributes Unsupported fieldName:"
                                              << fieldName;
                refuse(fieldName);
            }
        } else if (tag == ADSDocument::kUnits) {
            // The unit the record's weights are in, as the unit sends it.
            // Weights of another unit than the session's are not taken: the
            // session keeps one unit, and weights are never relabelled.
            const QString units = child.text().trimmed();
            // The comparison is exact after trimming, so an empty units element is refused as
            // well. Without a unit set for the session there is nothing to compare and the check
            // is passed over.
            if (!m_recordUnits.isEmpty() && units != m_recordUnits) {
                QLOG(Log::Warning | Log::Scp) << "SessionsDomDocProcessor::getWeightAttributes weights in" << units
                                              << "for a session weighed in" << m_recordUnits;
                refuse(QStringLiteral("%1 %2 (the session's weights are in %3)").arg(tag, units, m_recordUnits));
            }
        } else if (tag == ADSDocument::kConditionScore) {
            // A blank score adds nothing to the map, unlike a blank in the mapped columns above,
            // which is kept.
            if (child.text().isEmpty())
                continue;
            const FieldPtr field = m_fieldManager->getFieldByLabel(QStringLiteral("C.Score"));
            if (field)
                map.insert(field->name(), child.text());
        } else if (!sessionsRecordElementLeftUnread(tag)) {
            QLOG(Log::Warning | Log::Scp) << "SessionsDomDocProcessor::getWeightAttributes Unsupported tagName:" << tag;
            refuse(tag);
        }
    }
    // Settled after the loop because the two kinds of identifier can come in either order. With 12
    // from the internal id, no other answer or -1 gives 12, and 15 gives -1. With -1 from the
    // internal id, the 15 stays.
    if (hasInternalId) {
        // Settled as an EID and a custom ID are: one source that found no
        // animal defers to the other, two different animals give -1.
        const QString animalColumn = WeightTableModel::kAnimalIdColumnName;
        const auto settled = map.constFind(animalColumn);
        if (settled == map.cend()) {
            map.insert(animalColumn, byInternalId);
        } else {
            const qint64 byAnimalId = settled.value().toLongLong();
            if (byAnimalId < 0)
                map.insert(animalColumn, byInternalId);
            else if (byInternalId >= 0 && byInternalId != byAnimalId)
                map.insert(animalColumn, qint64(-1));
        }
    }
    return map;
}

// Reads two digits each at the positions 0, 3 and 6 and returns them as HH:mm:ss, or an empty
// string when they do not read as a time. Removing the dots makes p.m. the same as pm. The
// characters between the numbers are not checked.
QString SessionsDomDocProcessor::_convertTimeToISO(const QString& text)
{
    const QString lower = QString(text).remove(QLatin1Char('.')).toLower();
    bool hourOk = false;
    bool minuteOk = false;
    bool secondOk = false;
    int hour = lower.mid(0, 2).toInt(&hourOk);
    const int minute = lower.mid(3, 2).toInt(&minuteOk);
    const int second = lower.mid(6, 2).toInt(&secondOk);
    // Two digits each: "3:15:00" does not read as a time.
    const auto twoDigits = [&lower](int at) { return lower.size() >= at + 2 && lower.at(at).isDigit() && lower.at(at + 1).isDigit(); };
    // toInt() alone would accept a sign, as in +5, so both characters must be digits. That also
    // rules out negative numbers, which leaves only the upper limits to test.
    if (!hourOk || !minuteOk || !secondOk || !twoDigits(0) || !twoDigits(3) || !twoDigits(6) || hour > 23
        || minute > 59 || second > 59)
        return QString();
    // Here 02:15:00 pm becomes 14:15:00, 12:05:00 pm stays as it is and 12:05:00 am becomes
    // 00:05:00. An hour already past twelve, as in 15:00:00 pm, is not raised again.
    if (lower.contains(QLatin1String("pm")) && hour < 12)
        hour += 12;
    else if (lower.contains(QLatin1String("am")) && hour == 12)
        hour = 0; // twelve in the morning is midnight
    return QTime(hour, minute, second).toString(QStringLiteral("HH:mm:ss"));
}

// Returns the id only if that session is stored. An absent or unreadable id, -1 and an unknown
// session all give -1, which adding takes as a new session and updating as a missing one.
qint64 SessionsDomDocProcessor::getRowId(const AVMap& map)
{
    const auto entry = map.constFind(SessionTableModel::kSessionIdColumnName);
    if (entry == map.cend())
        return -1;
    bool ok = false;
    const qint64 id = entry.value().toString().toLongLong(&ok);
    if (!ok) {
        QLOG(Log::Warning | Log::Scp) << "SessionsDomDocProcessor::getRowId SessionId" << entry.value().toString()
                                      << "cannot be converted into an interger.";
        return -1;
    }
    if (id == -1)
        return -1;
    // Table and column names cannot be bound, so these constants go into the text, while the id
    // from the document is bound.
    const QString statement = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?;")
                                  .arg(Database::kSessionTableName, SessionTableModel::kSessionIdColumnName);
    const qint64 count = SqlUtils::execSqlScalarInteger64Query(SqlUtils::parameterizedQuery(statement, {id}));
    return count >= 1 ? id : -1;
}

// Reads the id without asking whether the session exists, as recordsUnits checks that itself. An
// absent or unreadable id gives -1.
qint64 SessionsDomDocProcessor::recordsSessionId(const AVMap& map) const
{
    bool ok = false;
    const qint64 id = map.value(SessionTableModel::kSessionIdColumnName).toLongLong(&ok);
    return ok ? id : -1;
}

// The path's id goes first. It is not in the map yet at this point, because
// isFilteredBySpecifiedInternalID puts it there only after the records have been read.
qint64 SessionsDomDocUpdateProcessor::recordsSessionId(const AVMap& map) const
{
    bool ok = false;
    const qint64 id = m_specifiedSessionId.toLongLong(&ok);
    return ok ? id : SessionsDomDocProcessor::recordsSessionId(map);
}

// Has to run before the document is processed, since the session id steers the choice of unit and
// both ids steer the filter.
bool SessionsDomDocUpdateProcessor::setSpecifiedInternalID(const QString& path)
{
    m_specifiedSessionId = getSessionidFromURL(path);
    m_specifiedAnimalId = getAnimalidFromURL(path);
    return true;
}

QString SessionsDomDocUpdateProcessor::getSessionidFromURL(const QString& path)
{
    // Empty parts are dropped, so a leading slash does not shift the positions. In sessions/12 the
    // id is at index 1, in merge/sessions/12 at index 2; a path that is too short gives an empty
    // string.
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const int at = segments.value(0) == QLatin1String("merge") ? 2 : 1;
    return segments.value(at);
}

QString SessionsDomDocUpdateProcessor::getAnimalidFromURL(const QString& path)
{
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The number of parts must match exactly. A path such as sessions/12/animals/eid/900 has five,
    // with the kind at index 3 and the value at index 4; a leading merge moves both up by one. The
    // parts between the first and the kind are not checked here.
    const int expected = segments.value(0) == QLatin1String("merge") ? 6 : 5;
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    if (segments.size() != expected || !animals)
        return QString();
    const QString kind = segments.at(expected - 2);
    const QString value = segments.at(expected - 1);
    qint64 id = -1;
    if (kind == QLatin1String("eid"))
        id = animals->lookupByEid(value);
    else if (kind == QLatin1String("vid"))
        id = animals->lookupByVid(value);
    return id >= 0 ? QString::number(id) : QString();
}

// A record outside the sessions container, such as an animal's life data in the same document, is
// passed over as a success, and so is anything refused in it.
bool SessionsDomDocProcessor::isFilteredBySpecifiedInternalID(AVMap&)
{
    return m_outsideSessions;
}

void SessionsDomDocProcessor::cleanUpIfFiltered(const AVMap&)
{
    // getAttributesFromDom has just appended this record's list, so the last entry is the one to
    // drop. Left in place, it would shift the later lists against rowList.
    QV_ASSERT(!weightList.isEmpty());
    weightList.removeLast();
}

bool SessionsDomDocUpdateProcessor::isFilteredBySpecifiedInternalID(AVMap& map)
{
    // Before the path fills in a missing session id: an animal's life data
    // must not become that session.
    if (SessionsDomDocProcessor::isFilteredBySpecifiedInternalID(map))
        return true;
    // Without a session id in the path the document's sessions are all taken, with all their
    // animals.
    if (m_specifiedSessionId.isEmpty())
        return false;
    const auto entry = map.constFind(SessionTableModel::kSessionIdColumnName);
    // The ids are compared as text, so 012 and 12 count as different sessions.
    if (entry != map.cend() && entry.value().toString() != m_specifiedSessionId)
        return true;
    // The session takes the path's id, so that getRowId can find it when appendNewRow runs.
    if (entry == map.cend())
        map.insert(SessionTableModel::kSessionIdColumnName, m_specifiedSessionId);
    filterAnimals();
    return false;
}

// Narrows the session just read to the path's animal. A record without an animal, or with -1 for
// it, matches no row id and drops out.
void SessionsDomDocUpdateProcessor::filterAnimals()
{
    if (m_specifiedAnimalId.isEmpty())
        return;
    QV_ASSERT(!weightList.isEmpty());
    QList<AVMap> kept;
    for (const AVMap& weight : qAsConst(weightList.last())) {
        if (weight.value(WeightTableModel::kAnimalIdColumnName).toString() == m_specifiedAnimalId)
            kept.append(weight);
    }
    // The list may end up empty but keeps its place in weightList, so that its position still
    // matches the session's row.
    weightList.last() = kept;
}

// An update needs a stored session, so -1 is the failure here, the reverse of adding. The row is
// appended even then, in step with its list in weightList.
int SessionsDomDocUpdateProcessor::appendNewRow(const AVMap& map)
{
    if (map.isEmpty())
        return kInvalid;
    const qint64 id = getRowId(map);
    rowList.append(map);
    return id == -1 ? kRecordMissing : kSuccess;
}
