/*
 * Keeps a table, keyed by column name or display label, that decides how a database value is named
 * in a document, and writes rows by it. The default mappings come first; populateColumnMappings
 * then ties the label entries to the columns of the exported fields, and only after that can
 * rowToXML write those entries. Derived writers build their statements with fieldSelectItem and
 * run them through runStatement, which marks the writer when one fails. Mappings, column lists and
 * that mark live as long as the writer, so a second export starts with what the first one left.
 */
#include "ads/dataexporter.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "field/fieldutils.h"
#include "logging/debuglogger.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

DataExporter::~DataExporter() = default;

// Mappings added earlier are lost here, so a writer's own ones must be added after this call. An
// entry installed later replaces an earlier one with the same key.
void DataExporter::_setupDefaultMappings(bool weightMappings, bool animalMappings)
{
    resetColumnMappings();
    if (animalMappings) {
        using A = AnimalTableModel;
        mapInternalFieldNameToXMLTag(A::kAnimalIdColumnName, kInternalIdentifier);
        mapInternalFieldNameToXMLTag(A::kEIDColumnName, kEid);
        mapInternalFieldNameToXMLTag(A::kDOBColumnName, kDOBTag);
        mapInternalFieldNameToXMLTag(A::kBreedColumnName, kBreedTag);
        // These entries have a column but no tag, so nothing is written for them until a field
        // claims them in populateColumnMappings.
        mapInternalFieldNameToShow(A::kVIDColumnName);
        mapInternalFieldNameToShow(A::kDamEIDColumnName);
        mapInternalFieldNameToShow(A::kDamVIDColumnName);
        mapInternalFieldNameToShow(A::kDOFStartDateColumnName);
        // These entries are keyed by label and have no column yet. Without a field labelled Sex,
        // for example, that entry stays unclaimed and rowToXML passes over it.
        mapDisplayLabelToXMLTag(kRegionalId, kRegionalIdTag);
        mapDisplayLabelToXMLTag(kGUIDId, kGUIDTag);
        mapDisplayLabelToXMLTag(kChangeId, kChangeIdTag);
        mapDisplayLabelToXMLTag(kGroup, kGroupTag);
        mapDisplayLabelToXMLTag(kSex, kSexTag);
        mapDisplayLabelToXMLTag(kColour, kColourTag);
        mapDisplayLabelToXMLTag(kSire, kSireTag);
        mapDisplayLabelToXMLTag(kDam, kDamTag);
        mapDisplayLabelToXMLTag(kOriginalTag, kOriginalTagTag);
        mapDisplayLabelToXMLTag(kOriginalLocationId, kOriginalLocationIdTag);
        mapDisplayLabelToXMLTag(kLocationFarm, kLocationFarmTag);
        mapDisplayLabelToXMLTag(kLocationProperty, kLocationPropertyTag);
        mapDisplayLabelToXMLTag(kLocationArea, kLocationAreaTag);
        mapDisplayLabelToXMLTag(kDonorDam, kDonorDamTag);
        mapDisplayLabelToXMLTag(kAnimalNote, kAnimalNoteTag);
        mapDisplayLabelToXMLTag(kStatus, kStatusTag);
    }
    if (weightMappings) {
        using W = WeightTableModel;
        mapInternalFieldNameToXMLTag(W::kWeightColumnName, kWeight);
        mapInternalFieldNameToXMLTag(W::kDraftDirectionColumnName, kDraftTag);
        mapInternalFieldNameToXMLTag(W::kDateStampColumnName, kDateStampTag);
        setInternalFieldVisibilty(W::kDateStampColumnName, false);
        mapInternalFieldNameToXMLTag(W::kTimeStampColumnName, kTimeStampTag);
        setInternalFieldVisibilty(W::kTimeStampColumnName, false);
        mapInternalFieldNameToShow(W::kFleeceWeightColumnName);
        mapInternalFieldNameToShow(W::kVelvetWeightColumnName);
        mapInternalFieldNameToShow(W::kGroupCountColumnName);
        mapInternalFieldNameToShow(W::kAnimalNotesColumnName);
        mapDisplayLabelToXMLTag(kConditionScore, kConditionScoreTag);
    }
}

void DataExporter::resetColumnMappings()
{
    m_columnMappings.clear();
}

void DataExporter::mapInternalFieldNameToXMLTag(const QString& column, const QString& tag)
{
    m_columnMappings.insert(column, ColumnMapping {column, tag, {}, true});
}

void DataExporter::mapDisplayLabelToXMLTag(const QString& label, const QString& tag)
{
    m_columnMappings.insert(label, ColumnMapping {QString(), tag, {}, true});
}

void DataExporter::mapInternalFieldNameToShow(const QString& column)
{
    m_columnMappings.insert(column, ColumnMapping {column, QString(), {}, true});
}

// A field that claims this entry gets a column but no tag, and nameValueToXML drops an empty name.
// Without the entry, a custom field would get one of its own and be written.
void DataExporter::mapInternalFieldNameToNotShow(const QString& column)
{
    m_columnMappings.insert(column, ColumnMapping {QString(), QString(), {}, false});
}

// An unknown key is ignored, not added. The flag is read when a field claims an entry, so it must
// be set before populateColumnMappings.
void DataExporter::setInternalFieldVisibilty(const QString& key, bool visible)
{
    const auto it = m_columnMappings.find(key);
    if (it != m_columnMappings.end())
        it->visible = visible;
}

void DataExporter::populateColumnMappings(FieldInformationMap fields, FieldLocation location)
{
    for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
        const QString& column = field.key();
        const FieldInformation& info = field.value();
        // The label is tried before the column name. A field labelled Sex with the column c1
        // claims the Sex entry, whose column becomes c1 and whose tag stays ads:sex.
        const QStringList candidates {info.label, column};
        for (const QString& candidate : candidates) {
            const auto entry = m_columnMappings.find(candidate);
            if (entry != m_columnMappings.end()) {
                // Claimed already, by an earlier field with the same label or an earlier call: the
                // first claim stands, and this field tries its next name.
                if (!entry->sourceNames.isEmpty())
                    continue;
                entry->fieldName = column;
                // A built-in column has no label of its own in a new
                // database; without a name its values would be dropped.
                if (entry->xmlTag.isEmpty() && entry->visible)
                    entry->xmlTag = info.label.isEmpty() ? column : info.label;
                entry->sourceNames = candidates;
                break;
            }
            if (fieldutils::isCustomFieldName(candidate, location) || fieldutils::isCalculatedField(candidate))
                m_columnMappings.insert(column, ColumnMapping {column, info.label, {}, true});
        }
    }
}

void DataExporter::setColumnOrder(QStringList keys)
{
    m_columnOrder = keys;
}

// A label entry counts as mapped even before a field claims it. value() is used so that asking
// does not add a key.
bool DataExporter::isMapped(const QString& key) const
{
    return !m_columnMappings.value(key).xmlTag.isEmpty();
}

QString DataExporter::fieldMappedTo(const QString& key) const
{
    return m_columnMappings.value(key).xmlTag;
}

void DataExporter::rowToXML(QMap<QString, QVariant> row, QDomDocument document, QDomElement parent,
                            const QString& pairElementName)
{
    // Keys written in the first loop leave this list so that the second loop does not write them
    // again. Keys the first loop skips stay on it and come to nothing, for want of a tag or a
    // column.
    QStringList remaining = m_columnMappings.keys();
    for (const QString& key : qAsConst(m_columnOrder)) {
        const ColumnMapping mapping = m_columnMappings.value(key);
        if (mapping.xmlTag.isEmpty() || mapping.fieldName.isEmpty())
            continue;
        nameValueToXML(mapping.xmlTag, valueText(row.value(mapping.fieldName)), document, parent, pairElementName);
        remaining.removeOne(key);
    }
    for (const QString& key : qAsConst(remaining)) {
        const ColumnMapping& mapping = m_columnMappings[key];
        if (!mapping.fieldName.isEmpty())
            nameValueToXML(mapping.xmlTag, valueText(row.value(mapping.fieldName)), document, parent,
                           pairElementName);
    }
}

void DataExporter::nameValueToXML(const QString& name, const QString& value, QDomDocument document,
                                  QDomElement parent, const QString& pairElementName)
{
    if (name.isEmpty() || value.isEmpty())
        return;
    // A label that merely starts with the prefix but is no element name (a
    // user's "ads:my field") still goes into a pair: the document must stay
    // well-formed.
    if (name.startsWith(kTagPrefix) && isTagName(name)) {
        appendTextElement(document, parent, name, value);
        return;
    }
    // A label Breed 2 with the value Angus becomes one pair element with a name child and a value
    // child.
    QDomElement pair = document.createElement(pairElementName);
    appendTextElement(document, pair, kName, name);
    appendTextElement(document, pair, kValue, value);
    parent.appendChild(pair);
}

bool DataExporter::runStatement(QSqlQuery& query, const Statement& statement, const char* caller)
{
    query = QSqlQuery(QSqlDatabase::database());
    // Has to be set before the statement is prepared and run; the rows can then be read only once,
    // from first to last.
    query.setForwardOnly(true);
    // A statement without text counts as failed and is not prepared. A failed prepare skips the
    // binding and the execution.
    bool ok = !statement.text.isEmpty() && query.prepare(statement.text);
    if (ok) {
        for (const QVariant& value : statement.values)
            query.addBindValue(value);
        ok = query.exec();
    }
    SqlUtils::explainQuery(query);
    if (!ok) {
        // Stays set for the life of the writer: a later success does not clear it.
        m_statementFailed = true;
        QLOG(Log::Error | Log::Scp) << caller << "statement failed:" << statement.text << "-"
                                    << query.lastError().text();
    }
    return ok;
}

// The column list is read once for each table and kept, so a column added later is not seen by
// this writer. An unknown table gives an empty list and therefore false. The comparison is
// case-sensitive.
bool DataExporter::isTableColumn(const QString& table, const QString& column)
{
    auto it = m_tableColumns.find(table);
    if (it == m_tableColumns.end()) {
        QStringList columns;
        const QSqlRecord record = QSqlDatabase::database().record(table);
        columns.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            columns.append(record.fieldName(i));
        it = m_tableColumns.insert(table, columns);
    }
    return it->contains(column);
}

QString DataExporter::fieldSelectItem(const QString& key, const FieldInformation& info,
                                      const QStringList& allowedTables, const char* caller)
{
    // Table and key become part of the statement's text, where they cannot be bound as values, so
    // both are checked against known names first.
    if (!allowedTables.contains(info.location) || !isTableColumn(info.location, key)) {
        QLOG(Log::Warning | Log::Scp) << caller << "left out the field" << key << "of" << info.location
                                      << ": not a column of the statement's tables";
        return QString();
    }
    const QString item = SqlUtils::quotedIdentifier(info.location) + QLatin1Char('.') + SqlUtils::quotedIdentifier(key);
    // The column holds Unix seconds and is read as a local day: 1700000000 gives 2023-11-14 in UTC
    // and 2023-11-15 two hours east of it.
    if (info.fieldType == IFieldAttributeTable::kDateFieldType)
        return QStringLiteral("date(%1, 'unixepoch', 'localtime')").arg(item);
    return item;
}

// NULL becomes empty text, which nameValueToXML leaves out, while a stored 0 becomes the text 0
// and is written.
QString DataExporter::valueText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    return value.toString();
}

// The query must stand on a row. A NULL or unreadable date or time comes out invalid, a NULL
// animal count as 0.
DataExporter::SessionData DataExporter::sessionDataOf(const QSqlQuery& query)
{
    SessionData data;
    data.id = query.value(0).toLongLong();
    data.name = query.value(1).toString();
    data.startDate = QDate::fromString(query.value(2).toString(), Qt::ISODate);
    data.startTime = QTime::fromString(query.value(3).toString(), Qt::ISODate);
    data.endDate = QDate::fromString(query.value(4).toString(), Qt::ISODate);
    data.endTime = QTime::fromString(query.value(5).toString(), Qt::ISODate);
    data.animalCount = query.value(6).toInt();
    return data;
}

QString DataExporter::sessionListColumns()
{
    using S = SessionTableModel;
    const QString dateTemplate = QStringLiteral("date(%1, 'unixepoch', 'localtime')");
    // These seven items must stay in step with the positions 0 to 6 in sessionDataOf. Only the id
    // carries its table's name, so a joined table must not bring in a second column with one of
    // the other names.
    return QStringList {Database::kSessionTableName + QLatin1Char('.') + S::kSessionIdColumnName,
                        S::kSessionNameColumnName,
                        dateTemplate.arg(S::kSessionStartDateColumnName),
                        S::kSessionStartTimeColumnName,
                        dateTemplate.arg(S::kSessionEndDateColumnName),
                        S::kSessionEndTimeColumnName,
                        S::kSessionCountColumnName}
        .join(QStringLiteral(",\n"));
}
