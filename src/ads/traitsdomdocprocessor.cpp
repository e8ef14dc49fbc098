#include "ads/traitsdomdocprocessor.h"

#include "ads/adsdoctagmapper.h"
#include "ads/adsdocument.h"
#include "ads/traitexporter.h"
#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"

#include <QDomElement>
#include <QDomNamedNodeMap>

namespace {
using TraitProcAttr = IFieldAttributeTable;

// The field type text of each trait element.
QString traitFieldTypeOfElement(const QString& tag)
{
    if (tag == ADSDocument::kLOV)
        return TraitProcAttr::kListOfValueType;
    if (tag == ADSDocument::kNumeric)
        return TraitProcAttr::kNumericFieldType;
    if (tag == ADSDocument::kDateTrait)
        return TraitProcAttr::kDateFieldType;
    if (tag == ADSDocument::kText)
        return TraitProcAttr::kGeneralFieldType;
    return QString();
}

// Attributes that the trait exporter writes; only "use" and "isID" are read.
bool traitIsKnownAttribute(const QString& name)
{
    return name == TraitExporter::kUse || name == TraitExporter::kIsID || name == TraitExporter::kEnabled
        || name == TraitExporter::kDeleted || name == TraitExporter::kDuplicatesAllowed
        || name == AdsTraitElement::kMappedTo || name.startsWith(QLatin1String("xmlns"));
}
} // namespace

TraitsDomDocProcessor::TraitsDomDocProcessor(IFieldManager* fieldManager)
    : m_fieldManager(fieldManager)
{
    QV_ASSERT(m_fieldManager);
}

TraitsDomDocProcessor::~TraitsDomDocProcessor() = default;

QString TraitsDomDocProcessor::getLabelnameFromUrl(const QString& path)
{
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const bool merge = segments.value(0) == QLatin1String("merge");
    if (merge && segments.size() == 3)
        return segments.at(2);
    if (!merge && segments.size() == 2)
        return segments.at(1);
    return QString();
}

bool TraitsDomDocProcessor::setSpecifiedInternalID(const QString& path)
{
    m_specifiedInternalID = getLabelnameFromUrl(path);
    return true;
}

AVMap TraitsDomDocProcessor::getAttributesFromDom(const QDomNode& node)
{
    AVMap map;
    const QDomElement record = node.toElement();
    const QString tag = record.tagName();
    const QString fieldType = traitFieldTypeOfElement(tag);
    if (fieldType.isEmpty())
        QLOG(Log::Warning | Log::Scp) << "TraitsDomDocProcessor::getAttributesFromDom Unsupported Type:" << tag;
    map.insert(TraitProcAttr::kFieldTypeColumnName, fieldType);

    const ADSDocTagNameTableColumnNameMapper mapper(Database::kFieldAttributeTableName);
    QStringList values;
    for (QDomElement child = record.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString childTag = child.tagName();
        const QString column = mapper.tag2column(childTag);
        if (column.isEmpty())
            QLOG(Log::Warning | Log::Scp) << "TraitsDomDocProcessor::getAttributesFromDom Unsupported tagName:"
                                          << childTag;
        else if (childTag == ADSDocument::kValue)
            values.append(child.text());
        else
            map.insert(column, child.text());
    }
    if (!values.isEmpty())
        map.insert(TraitProcAttr::kListOfValuesColumnName, values.join(QLatin1Char(',')));

    if (record.hasAttribute(TraitExporter::kIsID)) {
        const QString isID = record.attribute(TraitExporter::kIsID).toLower();
        const bool on = isID == QLatin1String("1") || isID == QLatin1String("true");
        map.insert(TraitProcAttr::kIsIDColumnName, on ? TraitProcAttr::kTrueStr : TraitProcAttr::kFalseStr);
    }
    const QString use = record.attribute(TraitExporter::kUse);
    if (use == TraitExporter::kSessionData)
        map.insert(TraitProcAttr::kLocationColumnName, fieldutils::databaseTableNameFromFieldLocation(FieldLocation::WeightTable));
    else if (use == TraitExporter::kLifeData)
        map.insert(TraitProcAttr::kLocationColumnName, fieldutils::databaseTableNameFromFieldLocation(FieldLocation::AnimalTable));

    const QDomNamedNodeMap attributes = record.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QString name = attributes.item(i).nodeName();
        if (!traitIsKnownAttribute(name))
            QLOG(Log::Warning | Log::Scp) << "TraitsDomDocProcessor::getAttributesFromDom Unsupported attribute:"
                                          << name;
    }
    return map;
}

qint64 TraitsDomDocProcessor::getRowId(const AVMap& map)
{
    const QString name = map.value(TraitProcAttr::kFieldNameColumnName).toString();
    if (name.isEmpty())
        return -1;
    const FieldPtr field = m_fieldManager->getField(name, false);
    return field && !field->deleted() ? 1 : -1;
}

int TraitsDomDocProcessor::appendNewRow(const AVMap& map)
{
    if (map.isEmpty())
        return kInvalid;
    AVMap copy = map;
    if (!copy.contains(TraitProcAttr::kFieldNameColumnName)) {
        if (!copy.contains(TraitProcAttr::kLabelNameColumnName))
            return kInvalid;
        // A trait named by its label alone is the field of that label, a
        // deleted one included.
        if (const FieldPtr field = m_fieldManager->getFieldByLabel(copy.value(TraitProcAttr::kLabelNameColumnName).toString()))
            copy.insert(TraitProcAttr::kFieldNameColumnName, field->name());
    }
    const qint64 id = getRowId(copy);
    rowList.append(copy);
    return id != -1 ? kRecordExists : kSuccess;
}

bool TraitsDomDocProcessor::isFilteredBySpecifiedInternalID(AVMap& map)
{
    if (m_specifiedInternalID.isEmpty())
        return false;
    const auto label = map.constFind(TraitProcAttr::kLabelNameColumnName);
    if (label != map.cend())
        return label.value().toString() != m_specifiedInternalID;
    map.insert(TraitProcAttr::kLabelNameColumnName, m_specifiedInternalID);
    return false;
}

TraitsDomDocUpdateProcessor::TraitsDomDocUpdateProcessor(IFieldManager* fieldManager)
    : TraitsDomDocProcessor(fieldManager)
{
}

bool TraitsDomDocUpdateProcessor::setSpecifiedInternalID(const QString& path)
{
    const QString label = getLabelnameFromUrl(path);
    const FieldPtr field = label.isEmpty() ? FieldPtr() : m_fieldManager->getFieldByLabel(label);
    m_specifiedInternalID = field ? field->name() : QString();
    return !field.isNull();
}

int TraitsDomDocUpdateProcessor::appendNewRow(const AVMap& map)
{
    const int result = TraitsDomDocProcessor::appendNewRow(map);
    if (result == kSuccess)
        return kRecordMissing;
    if (result == kRecordExists)
        return kSuccess;
    return result;
}

bool TraitsDomDocUpdateProcessor::isFilteredBySpecifiedInternalID(AVMap& map)
{
    if (m_specifiedInternalID.isEmpty())
        return false;
    const auto name = map.constFind(TraitProcAttr::kFieldNameColumnName);
    if (name != map.cend())
        return name.value().toString() != m_specifiedInternalID;
    const auto label = map.constFind(TraitProcAttr::kLabelNameColumnName);
    if (label != map.cend()) {
        // A changed label applies to the trait that the path names.
        const FieldPtr labelled = m_fieldManager->getFieldByLabel(label.value().toString());
        if (labelled && labelled->name() != m_specifiedInternalID)
            return true;
    }
    map.insert(TraitProcAttr::kFieldNameColumnName, m_specifiedInternalID);
    return false;
}
