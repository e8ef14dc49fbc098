/*
 * Writes a field definition as one "DataField" element and reads it back into the same public
 * members. Free text such as labels passes through escape on the way out and unescape on the way
 * in, so both directions must change together. The field type decides which extra attributes are
 * written and read, so load has to settle the type before it reaches them. Lists are kept in child
 * elements, which load reads last.
 */
#include "settings/datafieldserializer.h"

#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "field/fieldutils.h"
#include "logging/debuglogger.h"

namespace {
// A fixed numeric format, so a date written under one language setting can be read under another.
const QString kIsoDate = QStringLiteral("yyyy-MM-dd");
// The version text comes from the document and may be of any length, so only its start goes into
// the log.
constexpr int kUnreadableVersionLoggedChars = 32;

QString escaped(QString text)
{
    return FavouriteClient::escape(text);
}

QString unescaped(QString text)
{
    return FavouriteClient::unescape(text);
}

QString dataFieldBoolText(bool value)
{
    return value ? IFieldAttributeTable::kTrueStr : IFieldAttributeTable::kFalseStr;
}

// A null date becomes an empty text, which QDate::fromString turns back into a null date on
// loading.
QString dateText(const QDate& date)
{
    return date.isNull() ? QString() : date.toString(kIsoDate);
}

// Older documents stored the record time fields as general fields.
bool isTimeStampName(const QString& name)
{
    return name == SessionTableModel::kSessionStartTimeColumnName || name == SessionTableModel::kSessionEndTimeColumnName
        || name == WeightTableModel::kTimeStampColumnName;
}
} // namespace

DataFieldSerializer::~DataFieldSerializer() = default;

bool DataFieldSerializer::save(QDomNode parent, QDomDocument document, bool isFavourite)
{
    QDomElement element = document.createElement(kDataField);
    element.setAttribute(kVersion, kCurrentVersion);
    element.setAttribute(kLabel, escaped(m_label));
    element.setAttribute(kDescription, escaped(m_description));
    element.setAttribute(kFieldType, Field::fieldTypeToFATString(m_fieldType));
    element.setAttribute(kIsID, dataFieldBoolText(m_isID));
    // Unknown has no table name, so it is written as an empty attribute; load turns an empty
    // location back into Unknown.
    element.setAttribute(kLocation,
                         m_location == FieldLocation::Unknown ? QString()
                                                              : fieldutils::databaseTableNameFromFieldLocation(m_location));
    element.setAttribute(kIsRepeat, dataFieldBoolText(m_isRepeat));
    if (m_fieldType == FieldType::Historic) {
        element.setAttribute(kBaseField, escaped(m_baseField));
        element.setAttribute(kBaseFieldSource, escaped(m_baseFieldSource));
        element.setAttribute(kFromDate, escaped(dateText(m_fromDate)));
        element.setAttribute(kToDate, escaped(dateText(m_toDate)));
    }
    if (m_fieldType == FieldType::Relational) {
        element.setAttribute(kBaseField, escaped(m_baseField));
        // Kept so that a sire field does not come back as a dam field.
        if (!m_relationship.isEmpty())
            element.setAttribute(kRelationship, escaped(m_relationship));
    }
    // The attribute is left out altogether, so load gives such a definition an empty m_name.
    if (!(isFavourite && fieldutils::isCustomFieldName(m_name)))
        element.setAttribute(kName, m_name);
    if (m_fieldType == FieldType::List) {
        QDomElement values = document.createElement(kListOfValues);
        store(values, m_listOfValues, document);
        element.appendChild(values);
    }
    parent.appendChild(element);
    return true;
}

// On false the object should be dropped: an unreadable version leaves it unchanged, but a
// relational definition without a base field is refused after most members have already been
// overwritten.
bool DataFieldSerializer::load(FavouriteContainer*, QDomNode node, bool)
{
    const QDomElement element = node.toElement();
    bool isNumber = false;
    // A missing version counts as a readable 0. "abc" or a number too large for an int clears
    // isNumber and is refused before any member changes.
    const int version = element.attribute(kVersion, QStringLiteral("0")).toInt(&isNumber, 10);
    // A version that is no number (or too large for one) names no format
    // this reader knows: the definition is not guessed at.
    if (!isNumber) {
        QLOG(Log::System) << "DataFieldSerializer::load - unreadable version, definition ignored:"
                          << element.attribute(kVersion).left(kUnreadableVersionLoggedChars);
        return false;
    }

    if (node.isElement()) {
        // The name is stored without escaping in both directions, unlike the label and the
        // description.
        m_name = element.attribute(kName);
        m_label = unescaped(element.attribute(kLabel));
        m_description = unescaped(element.attribute(kDescription));
        m_fieldType = Field::FATStringToFieldType(element.attribute(kFieldType));
        // Only version 0 needs this correction, and it must follow the line that reads the type,
        // which would otherwise overwrite it. From version 1 on the stored type is taken as it is.
        if (version == 0 && isTimeStampName(m_name))
            m_fieldType = FieldType::Time;
        m_isID = element.attribute(kIsID) == IFieldAttributeTable::kTrueStr;
        m_isRepeat = element.attribute(kIsRepeat) == IFieldAttributeTable::kTrueStr;
        const QString location = element.attribute(kLocation);
        m_location = location.isEmpty() ? FieldLocation::Unknown : fieldutils::fieldLocationFromDatabaseTableName(location);
        if (m_fieldType == FieldType::Historic) {
            fromString(element.attribute(kBaseField), m_baseField);
            // A document without this attribute gets "Last" as its source.
            fromString(element.attribute(kBaseFieldSource, kDefaultBaseFieldSource), m_baseFieldSource);
            m_fromDate = QDate::fromString(unescaped(element.attribute(kFromDate)), kIsoDate);
            m_toDate = QDate::fromString(unescaped(element.attribute(kToDate)), kIsoDate);
        }
        if (m_fieldType == FieldType::Relational) {
            m_baseField = unescaped(element.attribute(kBaseField));
            m_relationship = unescaped(element.attribute(kRelationship));
            // A relational field is defined by the field it refers to, so it is refused without
            // one. The return also skips the child lists.
            if (m_baseField.isEmpty()) {
                QLOG(Log::System) << "DataFieldSerializer::load(FavouriteContainer*, QDomNode, bool)"
                                  << " Ignore this node due to baseFieldName is blank:" << element;
                return false;
            }
        }
    }
    loadChildren(node);
    return true;
}

// Picks the children by element name and ignores the others. The port index list is read here, but
// save does not write it.
void DataFieldSerializer::loadChildren(const QDomNode& node)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.nodeName() == kListOfValues) {
            restore(child.toElement(), m_listOfValues);
        } else if (child.nodeName() == kSerialInputPortIndexList) {
            for (QDomNode value = child.firstChild(); !value.isNull(); value = value.nextSibling()) {
                // Values keep their document order, and a text that is not a number is added as 0.
                if (value.nodeName() == kValue)
                    m_serialInputPortIndexList.append(unescaped(value.toElement().text()).toInt());
            }
        }
    }
}
