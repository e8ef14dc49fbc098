#include "ads/domdocprocessor.h"

#include "ads/adsdoctagmapper.h"
#include "ads/adsdocument.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetable.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"

#include <QDomElement>

DomDocProcessor::~DomDocProcessor() = default;

const QStringList& DomDocProcessor::locationList()
{
    static const QStringList names{ADSDocument::kSessions, ADSDocument::kAnimals, ADSDocument::kTraits,
                                   ADSDocument::kTreatments};
    return names;
}

const QStringList& DomDocProcessor::typeList()
{
    static const QStringList names{ADSDocument::kLOV,    ADSDocument::kNumeric, ADSDocument::kText,
                                   ADSDocument::kDateTrait, ADSDocument::kAnimal, ADSDocument::kSession,
                                   ADSDocument::kTreatment};
    return names;
}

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
        AVMap map = getAttributesFromDom(node);
        if (isFilteredBySpecifiedInternalID(map)) {
            cleanUpIfFiltered(map);
            return kSuccess;
        }
        return appendNewRow(map);
    }
    QLOG(Log::Warning | Log::Scp) << "DomDocProcessor::processDomNode UNSUPPORTED DOM TAG:"
                                  << (name.isEmpty() ? node.nodeName() : name);
    return kSuccess;
}

bool DomDocProcessor::setSpecifiedInternalID(const QString&)
{
    return true;
}

void DomDocProcessor::cleanUpIfFiltered(const AVMap&) {}

int DomDocProcessor::appendNewRow(const AVMap& map)
{
    if (map.isEmpty())
        return kInvalid;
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
    if (!m_idColumnNames.contains(AnimalTableModel::kAnimalIdColumnName))
        m_idColumnNames.append(AnimalTableModel::kAnimalIdColumnName);
    m_animalTable = std::make_unique<DatabaseTable>(Database::kAnimalTableName, m_fieldManager, nullptr);
}

AnimalsDomDocProcessor::~AnimalsDomDocProcessor() = default;

AVMap AnimalsDomDocProcessor::getAttributesFromDom(const QDomNode& node)
{
    AVMap map;
    const QDomElement record = node.toElement();
    if (record.tagName() != ADSDocument::kAnimal)
        return map;
    const ADSDocTagNameTableColumnNameMapper mapper(Database::kAnimalTableName);
    for (QDomElement child = record.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        const QString column = mapper.tag2column(tag);
        if (!column.isEmpty()) {
            map.insert(column, child.text());
        } else if (tag == ADSDocument::kCustomLifeTimeData) {
            const QDomElement nameElement = child.firstChildElement(ADSDocument::kName);
            const QDomElement valueElement = child.firstChildElement(ADSDocument::kValue);
            if (nameElement.isNull() || valueElement.isNull())
                continue;
            const QString fieldName = nameElement.text();
            FieldPtr field = m_fieldManager->getFieldByLabel(fieldName);
            if (!field)
                field = m_fieldManager->getField(fieldName, false);
            if (field && field->location() == FieldLocation::AnimalTable)
                map.insert(field->name(), valueElement.text());
            else
                QLOG(Log::Warning | Log::Scp) << "AnimalsDomDocProcessor::getAttributesFromDom Unsupported fieldName:"
                                              << fieldName;
        } else {
            QLOG(Log::Warning | Log::Scp) << "AnimalsDomDocProcessor::getAttributesFromDom Unsupported tagName:" << tag;
        }
    }
    return map;
}

qint64 AnimalsDomDocProcessor::getRowId(const AVMap& map)
{
    return findStoredAnimal(map, true);
}

qint64 AnimalsDomDocProcessor::findStoredAnimal(const AVMap& map, bool checkDocument)
{
    // "animalid" first, then "eid", then the other ID columns in field order;
    // the order sticks for later records.
    const QString& eid = AnimalTableModel::kEIDColumnName;
    const QString& animalId = AnimalTableModel::kAnimalIdColumnName;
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
        if (checkDocument) {
            for (const AVMap& earlier : qAsConst(rowList)) {
                const auto other = earlier.constFind(column);
                if (other != earlier.cend() && other.value() == entry.value())
                    return -2;
            }
        }
    }
    return -1;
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
    copy.remove(AnimalTableModel::kAnimalIdColumnName);
    const qint64 id = getRowId(copy);
    rowList.append(copy);
    if (id == -1) {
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

qint64 AnimalsDomDocDeleteProcessor::getRowId(const AVMap& map)
{
    return findStoredAnimal(map, false);
}

int AnimalsDomDocDeleteProcessor::appendNewRow(const AVMap& map)
{
    if (map.isEmpty())
        return kInvalid;
    const qint64 id = getRowId(map);
    rowList.append(map);
    return id == -1 ? kRecordMissing : kSuccess;
}
