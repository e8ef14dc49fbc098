/*
 * Maps posted drug definitions to column maps and decides whether each one matches a stored drug.
 * Creation matches by name, while updates match by "drugid", which is normally read from the
 * element's reference attribute. The update class also turns round the append result, since for it
 * a stored drug is the expected case. The type from the request path must be set before records
 * are filtered, because an empty type lets each record through.
 */
#include "ads/drugsdomdocprocessor.h"

#include "ads/adsdoctagmapper.h"
#include "ads/adsdocument.h"
#include "database/database.h"
#include "database/preparedstatements.h"
#include "database/sqlutils.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/idrugmanager.h"
#include "logging/debuglogger.h"
#include "startup/quorvelapp.h"

#include <QDomElement>
#include <QDomNamedNodeMap>

namespace {
using DrugProcColumn = DrugAttributeTableModel;

// The map's "drugid" as an integer; false when it is absent or not one.
bool drugIdOfMap(const AVMap& map, qint64* id)
{
    const auto entry = map.constFind(DrugProcColumn::kDrugIdColumnName);
    if (entry == map.cend())
        return false;
    // toLongLong gives 0 for text that is not a number, so "12a" returns false with *id at 0.
    // Callers must test the result before using the id.
    bool ok = false;
    *id = entry.value().toString().toLongLong(&ok, 10);
    return ok;
}
} // namespace

DrugsDomDocProcessor::DrugsDomDocProcessor()
    : m_drugManager(QuorvelApp::instance().drugManager())
{
    QV_ASSERT(m_drugManager);
}

DrugsDomDocProcessor::~DrugsDomDocProcessor() = default;

AVMap DrugsDomDocProcessor::getAttributesFromDom(const QDomNode& node)
{
    AVMap map;
    const QDomElement record = node.toElement();
    if (record.tagName() != ADSDocument::kTreatment)
        return map;
    const QString reference = record.attribute(ADSDocument::kReference);
    if (!reference.isEmpty()) {
        bool ok = false;
        const qint64 id = reference.toLongLong(&ok, 10);
        // A reference that is not a decimal number leaves the column out; unless a child element
        // supplies it, the update class's getRowId then gives -1.
        if (ok)
            map.insert(DrugProcColumn::kDrugIdColumnName, id);
    }
    const QDomNamedNodeMap attributes = record.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QString name = attributes.item(i).nodeName();
        if (name != ADSDocument::kReference && !name.startsWith(QLatin1String("xmlns")))
            QLOG(Log::Warning | Log::Scp) << "DrugsDomDocProcessor::getAttributesFromDom Unsupported attribute:"
                                          << name;
    }
    const ADSDocTagNameTableColumnNameMapper mapper(Database::kDrugAttributeTableName);
    // An unmapped tag is logged and skipped, not refused. Child texts go in after the reference,
    // so a tag mapped to the same column would replace its value.
    for (QDomElement child = record.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString column = mapper.tag2column(child.tagName());
        if (column.isEmpty())
            QLOG(Log::Warning | Log::Scp) << "DrugsDomDocProcessor::getAttributesFromDom Unsupported tag name:"
                                          << child.tagName();
        else
            map.insert(column, child.text());
    }
    return map;
}

qint64 DrugsDomDocProcessor::getRowId(const AVMap& map)
{
    const auto name = map.constFind(DrugProcColumn::kNameColumnName);
    if (name == map.cend())
        return -1;
    const Drug drug = m_drugManager->getDrug(name.value().toString());
    if (drug == Drug::null() || drug.isDeleted())
        return -1;
    return drug.drugId();
}

bool DrugsDomDocUpdateProcessor::drugRowExists(qint64 drugId)
{
    const QString statement = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?;")
                                  .arg(Database::kDrugAttributeTableName, DrugProcColumn::kDrugIdColumnName);
    // Kept prepared: a large document asks it once for each of its drugs.
    QSqlQuery* query = PreparedStatements::get("DrugsDomDocUpdateProcessor::drugRowExists", statement);
    // Without a kept statement, the same count runs as a one-off query.
    if (!query)
        return SqlUtils::execSqlScalarInteger64Query(SqlUtils::parameterizedQuery(statement, drugId)) >= 1;
    query->bindValue(0, drugId);
    return SqlUtils::execSqlScalarInteger64Query(*query) >= 1;
}

QString DrugsDomDocUpdateProcessor::getDrugTypeFromURL(const QString& path)
{
    // "/merge/treatments/X" splits into three parts and "/treatments/X" into two, both giving X.
    // "/merge/treatments" also has two parts, so the merge test keeps "treatments" from being
    // taken as a type.
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const bool merge = segments.value(0) == QLatin1String("merge");
    if (merge && segments.size() == 3)
        return segments.at(2);
    if (!merge && segments.size() == 2)
        return segments.at(1);
    return QString();
}

bool DrugsDomDocUpdateProcessor::setSpecifiedInternalID(const QString& path)
{
    m_specifiedInternalID = getDrugTypeFromURL(path);
    return true;
}

qint64 DrugsDomDocUpdateProcessor::getRowId(const AVMap& map)
{
    qint64 id = -1;
    // The catalogue hands out a drug of defaults for an id without a row.
    if (!drugIdOfMap(map, &id) || id < 0 || !drugRowExists(id))
        return -1;
    const Drug drug = m_drugManager->getDrug(static_cast<long long>(id));
    return drug == Drug::null() || drug.isDeleted() ? -1 : id;
}

int DrugsDomDocUpdateProcessor::appendNewRow(const AVMap& map)
{
    // A record that could be appended as new has no stored drug, so it becomes 7; one that already
    // exists becomes 0. Other codes pass through unchanged.
    const int result = DrugsDomDocProcessor::appendNewRow(map);
    if (result == kSuccess)
        return kRecordMissing;
    if (result == kRecordExists)
        return kSuccess;
    return result;
}

bool DrugsDomDocUpdateProcessor::isFilteredBySpecifiedInternalID(AVMap& map)
{
    if (m_specifiedInternalID.isEmpty())
        return false;
    qint64 id = -1;
    // With a type in force, a record without a readable id is skipped, not reported.
    if (!drugIdOfMap(map, &id))
        return true;
    // An id without a row is compared through the null drug, so the type of a default drug never
    // decides the match.
    const Drug drug = id >= 0 && drugRowExists(id) ? m_drugManager->getDrug(static_cast<long long>(id)) : Drug::null();
    return drug.type() != m_specifiedInternalID;
}
