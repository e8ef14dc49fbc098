#include "ads/traitmodifier.h"

#include "ads/adscataloguereload.h"
#include "ads/domdocprocessor.h"
#include "ads/fieldvalidator.h"
#include "ads/traitexporter.h"
#include "ads/traitsdomdocprocessor.h"
#include "database/database.h"
#include "database/ifieldattributetable.h"
#include "database/sqlutils.h"
#include "features/ifeaturesmodel.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "quorvelapp.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
using TraitAttr = IFieldAttributeTable;
using Code = DomDocProcessor::Result;

QString traitFieldName(const AVMap& row)
{
    return row.value(TraitAttr::kFieldNameColumnName).toString();
}
} // namespace

TraitModifier::TraitModifier(IFieldManager* fieldManager, IFeaturesModel* featuresModel,
                             IFieldAttributeTable* fieldAttributeTable, IFieldLayoutSetupModel* layout)
    : m_fieldManager(fieldManager)
    , m_featuresModel(featuresModel)
    , m_fieldAttributeTable(fieldAttributeTable)
    , m_layout(layout)
{
    QV_ASSERT(m_fieldManager != nullptr);
    QV_ASSERT(m_featuresModel != nullptr);
    QV_ASSERT(m_fieldAttributeTable != nullptr);
    QV_ASSERT(m_layout != nullptr);
}

QString TraitModifier::asXML()
{
    return QString();
}

bool TraitModifier::isPostableCustomName(const QString& name, FieldLocation location)
{
    static const QRegularExpression kTraitPostableName(QStringLiteral("^(atf|wtf)\\d{4}$"));
    const QString prefix = fieldutils::customFieldNamePrefix(location);
    return (location == FieldLocation::AnimalTable || location == FieldLocation::WeightTable)
        && name.startsWith(prefix) && kTraitPostableName.match(name).hasMatch();
}

bool TraitModifier::satisfyTraitsInsertionCondition(int count)
{
    const int open =
        m_fieldAttributeTable->getAllOpenFields(fieldutils::databaseTableNameFromFieldLocation(FieldLocation::AnimalTable), true)
            .size()
        + m_fieldAttributeTable->getAllOpenFields(fieldutils::databaseTableNameFromFieldLocation(FieldLocation::WeightTable), true)
              .size();
    return count + open <= m_featuresModel->getMaxCustomFields();
}

// --- Create ------------------------------------------------------------------

int TraitModifier::processPostRequest(const QString& path, const QDomDocument& document, QList<AVMap>& rows)
{
    TraitsDomDocProcessor processor(m_fieldManager);
    processor.setSpecifiedInternalID(path);
    rows.clear();
    int result = Code::kSuccess;
    const QDomElement body = document.firstChildElement(kBody);
    if (!body.isNull()) {
        result = processor.processDomNode(body, 1);
        rows = processor.rowList;
    }
    if (result != Code::kSuccess)
        return result;
    for (const AVMap& row : qAsConst(rows)) {
        if (!FieldValidator::validate(row))
            return Code::kInvalid;
        const auto label = row.constFind(TraitAttr::kLabelNameColumnName);
        if (label == row.cend())
            continue;
        const FieldPtr labelled = m_fieldManager->getFieldByLabel(label.value().toString());
        if (labelled && labelled->name() != traitFieldName(row))
            return Code::kCreateFailed;
    }
    return insertTraits(rows);
}

int TraitModifier::insertTraits(const QList<AVMap>& rows)
{
    if (!satisfyTraitsInsertionCondition(rows.size())) {
        QLOG(Log::Warning | Log::Scp) << "TraitModifier::insertTraits - the custom-field limit would be passed";
        return Code::kCapacityExceeded;
    }
    m_touchedFields.clear();
    const int result = AdsCatalogueReload::runDocumentTransaction(
        "TraitModifier::insertTraits", Code::kCreateFailed, [this, &rows]() {
            for (const AVMap& row : rows) {
                const int code = insertOneTrait(row);
                if (code != Code::kSuccess)
                    return code;
            }
            return int(Code::kSuccess);
        });
    if (result == Code::kSuccess)
        return result;
    m_touchedFields.clear();
    // The rollback has withdrawn what the document made; a trait that was
    // only revived is marked deleted as it was before.
    for (const AVMap& row : rows)
        m_fieldAttributeTable->disableOneTrait(traitFieldName(row));
    return Code::kCreateFailed;
}

int TraitModifier::insertOneTrait(const AVMap& row)
{
    const QString locationText = row.value(TraitAttr::kLocationColumnName).toString();
    const FieldLocation location =
        locationText.isEmpty() ? FieldLocation::Unknown : fieldutils::fieldLocationFromDatabaseTableName(locationText);
    if (location == FieldLocation::Unknown) {
        QLOG(Log::Warning | Log::Scp) << "TraitModifier::insertTraits - no table for the trait" << traitFieldName(row);
        return Code::kCreateFailed;
    }
    // An element of no trait kind gives no type: such a field could never be shown.
    if (row.value(TraitAttr::kFieldTypeColumnName).toString().isEmpty()) {
        QLOG(Log::Warning | Log::Scp) << "TraitModifier::insertTraits - no field type for the trait"
                                      << traitFieldName(row);
        return Code::kCreateFailed;
    }
    AVMap copy = row;
    copy.insert(TraitAttr::kIsDeletedFlagColumnName, TraitAttr::kFalseStr);
    const QString name = traitFieldName(row);

    if (row.contains(TraitAttr::kFieldNameColumnName)) {
        if (const FieldPtr existing = m_fieldManager->getField(name, false)) {
            // Revived with the posted attributes, in its own table only.
            if (existing->location() != location || m_touchedFields.contains(existing)) {
                QLOG(Log::Warning | Log::Scp) << "TraitModifier::insertTraits - refused to revive" << name;
                return Code::kCreateFailed;
            }
            if (!m_fieldAttributeTable->setAttributes(name, copy))
                return Code::kCreateFailed;
            m_touchedFields.append(existing);
            return Code::kSuccess;
        }
    }
    // Only a free custom name of the location becomes the column; otherwise
    // the field manager names it.
    if (!isPostableCustomName(name, location))
        copy.remove(TraitAttr::kFieldNameColumnName);
    const FieldPtr field = m_fieldManager->addAttributedField(location, copy);
    if (!field || m_touchedFields.contains(field)) {
        QLOG(Log::Warning | Log::Scp) << "TraitModifier::insertTraits - no field made for"
                                      << row.value(TraitAttr::kLabelNameColumnName).toString();
        return Code::kCreateFailed;
    }
    appendToLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, field);
    appendToLayout(FieldLayoutSetupModel::kDataTableFieldLayout, field);
    m_touchedFields.append(field);
    return Code::kSuccess;
}

bool TraitModifier::appendToLayout(const QString& key, const FieldPtr& field)
{
    FieldList list = m_layout->fieldLayout(key, -1);
    list.append(QSharedPointer<LayoutField>::create(field, m_fieldAttributeTable, m_fieldManager));
    m_layout->setFieldLayout(key, list, -1);
    return true;
}

// --- Update ------------------------------------------------------------------

int TraitModifier::processPutRequest(const QString& path, const QDomDocument& document, QList<AVMap>& rows)
{
    return processMergeRequest(path, document, rows);
}

int TraitModifier::processMergeRequest(const QString& path, const QDomDocument& document, QList<AVMap>& rows)
{
    m_touchedFields.clear();
    rows.clear();
    TraitsDomDocUpdateProcessor processor(m_fieldManager);
    processor.setSpecifiedInternalID(path);
    const QDomElement body = document.firstChildElement(kBody);
    if (body.isNull())
        return Code::kInvalid;
    int result = processor.processDomNode(body, 1);
    rows = processor.rowList;
    if (result != Code::kSuccess)
        return result;
    for (const AVMap& row : qAsConst(rows)) {
        if (!FieldValidator::validate(row)) {
            result = Code::kInvalid;
            break;
        }
    }
    for (const AVMap& row : qAsConst(rows)) {
        const FieldPtr field = m_fieldManager->getField(traitFieldName(row), false);
        if (!field)
            return Code::kUpdateFailed;
        const auto label = row.constFind(TraitAttr::kLabelNameColumnName);
        if (label != row.cend() && label.value().toString() != field->longLabel()) {
            const FieldPtr other = m_fieldManager->getFieldByLabel(label.value().toString());
            if (other && other->name() != field->name())
                return Code::kUpdateFailed;
        }
        const auto location = row.constFind(TraitAttr::kLocationColumnName);
        if (location != row.cend()
            && location.value().toString() != fieldutils::databaseTableNameFromFieldLocation(field->location()))
            return Code::kUpdateFailed;
        m_touchedFields.append(field);
    }
    return result == Code::kSuccess ? updateTraits(rows) : result;
}

int TraitModifier::updateTraits(const QList<AVMap>& rows)
{
    return AdsCatalogueReload::runDocumentTransaction(
        "TraitModifier::updateTraits", Code::kUpdateFailed, [this, &rows]() {
            for (const AVMap& row : rows) {
                const FieldPtr field = m_fieldManager->getField(traitFieldName(row), false);
                if (!field)
                    return int(Code::kUpdateFailed);
                AVMap attributes;
                if (field->isUserDefined()) {
                    attributes = row;
                } else {
                    // A built-in field changes only its list of values and,
                    // when it identifies no animal, its type.
                    if (field->type() == FieldType::List && row.contains(TraitAttr::kListOfValuesColumnName))
                        attributes.insert(TraitAttr::kListOfValuesColumnName, row.value(TraitAttr::kListOfValuesColumnName));
                    if (!field->isIDType() && row.contains(TraitAttr::kFieldTypeColumnName))
                        attributes.insert(TraitAttr::kFieldTypeColumnName, row.value(TraitAttr::kFieldTypeColumnName));
                }
                // An element of no trait kind carries no type to apply.
                if (attributes.value(TraitAttr::kFieldTypeColumnName).toString().isEmpty())
                    attributes.remove(TraitAttr::kFieldTypeColumnName);
                if (attributes.isEmpty())
                    continue;
                if (!m_fieldAttributeTable->setAttributes(field->name(), attributes))
                    return int(Code::kUpdateFailed);
                if (!m_touchedFields.contains(field))
                    m_touchedFields.append(field);
            }
            return int(Code::kSuccess);
        });
}

// --- Delete ------------------------------------------------------------------

int TraitModifier::processDeleteRequest(const QString& path, const QDomDocument& document, QList<AVMap>& rows)
{
    rows.clear();
    int result = Code::kSuccess;
    const QDomElement body = document.firstChildElement(kBody);
    if (body.isNull()) {
        const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (segments.size() != 2)
            return Code::kInvalid;
        const QString label = QUrl::fromPercentEncoding(segments.at(1).toUtf8());
        const QString statement = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?;")
                                      .arg(Database::kFieldAttributeTableName, TraitAttr::kLabelNameColumnName);
        if (SqlUtils::execSqlScalarIntegerQuery(SqlUtils::parameterizedQuery(statement, label)) < 1)
            return Code::kRecordMissing;
        rows.append(AVMap{{TraitAttr::kLabelNameColumnName, label}});
    } else {
        TraitsDomDocUpdateProcessor processor(m_fieldManager);
        result = processor.processDomNode(body, 1);
        rows = processor.rowList;
    }
    return result == Code::kSuccess ? deleteTraits(rows) : result;
}

int TraitModifier::deleteTraits(const QList<AVMap>& rows)
{
    return AdsCatalogueReload::runDocumentTransaction(
        "TraitModifier::deleteTraits", Code::kDeleteFailed, [this, &rows]() {
            for (const AVMap& row : rows) {
                QString name;
                const auto label = row.constFind(TraitAttr::kLabelNameColumnName);
                if (label != row.cend()) {
                    const FieldPtr field = m_fieldManager->getFieldByLabel(label.value().toString());
                    name = field ? field->name() : QString();
                    if (row.contains(TraitAttr::kFieldNameColumnName) && traitFieldName(row) != name)
                        return int(Code::kInvalid);
                } else {
                    name = traitFieldName(row);
                }
                if (name.isEmpty())
                    return int(Code::kRecordMissing);
                // Built-in fields are never deleted; the column and its
                // values stay for a later revival.
                if (!fieldutils::isCustomFieldName(name) || !m_fieldAttributeTable->disableOneTrait(name))
                    return int(Code::kDeleteFailed);
            }
            return int(Code::kSuccess);
        });
}

// --- Reply -------------------------------------------------------------------

QString TraitModifier::writeOutSuccessResponse(const QString& tag, int)
{
    TraitExporter exporter(QuorvelApp::instance().regionalSettingsModel(), m_fieldManager);
    QDomDocument document = newDocument();
    QDomElement body = _createBodyElement(document);
    body.appendChild(_createHeaderElement(document));
    QDomElement reply = document.createElement(tag);
    body.appendChild(reply);
    document.appendChild(body);
    for (const FieldPtr& field : qAsConst(m_touchedFields)) {
        QDomElement trait = exporter.fieldToDom(document, field);
        if (trait.isNull())
            continue;
        QDomElement response = document.createElement(kResponse);
        appendTextElement(document, response, kSuccess, QStringLiteral("true"));
        trait.appendChild(response);
        reply.appendChild(trait);
    }
    return finishDocument(document);
}
