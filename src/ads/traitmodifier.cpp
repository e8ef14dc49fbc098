/*
 * Carries out create, update and delete requests for data field definitions. Each request runs in
 * two phases: a DOM processor turns the body into attribute rows, which are then written through
 * the field attribute table inside one document transaction. Create and update also check the rows
 * against the known fields before that transaction starts. These two collect the fields they
 * handled in m_touchedFields, which writeOutSuccessResponse() reads afterwards to build the reply,
 * so the reply has to be asked for after the request and before the next one.
 */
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
#include "startup/quorvelapp.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
using TraitModAttr = IFieldAttributeTable;
using TraitModCode = DomDocProcessor::Result;

// Gives an empty string when the row has no field name, which deleteTraits() relies on to tell
// that nothing was named.
QString traitFieldName(const AVMap& row)
{
    return row.value(TraitModAttr::kFieldNameColumnName).toString();
}
} // namespace

TraitModifier::TraitModifier(IFieldManager* fieldManager, IFeaturesModel* featuresModel,
                             IFieldAttributeTable* fieldAttributeTable, IFieldLayoutSetupModel* layout)
    : m_fieldManager(fieldManager)
    , m_featuresModel(featuresModel)
    , m_fieldAttributeTable(fieldAttributeTable)
    , m_layout(layout)
{
    // The methods below use these four pointers without testing them again, so they have to be set
    // here and outlive this object.
    QV_ASSERT(m_fieldManager != nullptr);
    QV_ASSERT(m_featuresModel != nullptr);
    QV_ASSERT(m_fieldAttributeTable != nullptr);
    QV_ASSERT(m_layout != nullptr);
}

QString TraitModifier::asXML()
{
    // There is no document to export here; the reply to a request comes from
    // writeOutSuccessResponse().
    return QString();
}

bool TraitModifier::isPostableCustomName(const QString& name, FieldLocation location)
{
    // The pattern wants one of two prefixes and exactly four digits: "atf0012" fits, "atf012" and
    // "atf0012x" do not. The prefix test beside it ties the name to its location, so a name that
    // fits the pattern but carries the other table's prefix is refused.
    static const QRegularExpression kTraitPostableName(QStringLiteral("^(atf|wtf)\\d{4}$"));
    const QString prefix = fieldutils::customFieldNamePrefix(location);
    return (location == FieldLocation::AnimalTable || location == FieldLocation::WeightTable)
        && name.startsWith(prefix) && kTraitPostableName.match(name).hasMatch();
}

bool TraitModifier::satisfyTraitsInsertionCondition(int count)
{
    // The limit is shared by the animal and weight tables, and reaching it exactly is allowed.
    // With a maximum of 20 and 12 plus 6 open fields, a count of 2 passes (20 <= 20) and a count
    // of 3 does not. The count is the number of posted rows, whether they create a field or revive
    // one.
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
    int result = TraitModCode::kSuccess;
    const QDomElement body = document.firstChildElement(kBody);
    if (!body.isNull()) {
        result = processor.processDomNode(body, 1);
        // Handed over before the result is tested, so the caller also gets the rows read up to a
        // failure.
        rows = processor.rowList;
    }
    if (result != TraitModCode::kSuccess)
        return result;
    // The whole document is checked before the first write, so a bad last row is found while there
    // is still nothing to roll back.
    for (const AVMap& row : qAsConst(rows)) {
        if (!FieldValidator::validate(row))
            return TraitModCode::kInvalid;
        const auto label = row.constFind(TraitModAttr::kLabelNameColumnName);
        if (label == row.cend())
            continue;
        const FieldPtr labelled = m_fieldManager->getFieldByLabel(label.value().toString());
        // A label may belong to one field only. A row that names the very field holding the label
        // passes, which lets a field be revived under its own label; a row without a field name
        // compares as empty and is refused as soon as the label is taken.
        if (labelled && labelled->name() != traitFieldName(row))
            return TraitModCode::kCreateFailed;
    }
    return insertTraits(rows);
}

int TraitModifier::insertTraits(const QList<AVMap>& rows)
{
    if (!satisfyTraitsInsertionCondition(rows.size())) {
        QLOG(Log::Warning | Log::Scp) << "TraitModifier::insertTraits - the custom-field limit would be passed";
        return TraitModCode::kCapacityExceeded;
    }
    // Starts empty because insertOneTrait() uses the list to recognise a field that an earlier row
    // of the same document has already handled.
    m_touchedFields.clear();
    const int result = AdsCatalogueReload::runDocumentTransaction(
        "TraitModifier::insertTraits", TraitModCode::kCreateFailed, [this, &rows]() {
            for (const AVMap& row : rows) {
                const int code = insertOneTrait(row);
                // The first code other than success ends the loop, and the remaining rows are not
                // tried.
                if (code != TraitModCode::kSuccess)
                    return code;
            }
            return int(TraitModCode::kSuccess);
        });
    if (result == TraitModCode::kSuccess)
        return result;
    // The reply must not list fields whose creation was rolled back.
    m_touchedFields.clear();
    // The rollback has withdrawn what the document made; a trait that was
    // only revived is marked deleted as it was before.
    for (const AVMap& row : rows)
        m_fieldAttributeTable->disableOneTrait(traitFieldName(row));
    // The caller gets this one code whatever the failing row returned; only the capacity check
    // above reports a code of its own.
    return TraitModCode::kCreateFailed;
}

int TraitModifier::insertOneTrait(const AVMap& row)
{
    // A row takes one of two routes: a field name that is already known updates that field and
    // clears its deleted flag, anything else makes a new field. Both need a location and a type,
    // so these are tested first. The location text is a database table name, and an empty one
    // counts as unknown without being looked up.
    const QString locationText = row.value(TraitModAttr::kLocationColumnName).toString();
    const FieldLocation location =
        locationText.isEmpty() ? FieldLocation::Unknown : fieldutils::fieldLocationFromDatabaseTableName(locationText);
    if (location == FieldLocation::Unknown) {
        QLOG(Log::Warning | Log::Scp) << "TraitModifier::insertTraits - no table for the trait" << traitFieldName(row);
        return TraitModCode::kCreateFailed;
    }
    // An element of no trait kind gives no type: such a field could never be shown.
    if (row.value(TraitModAttr::kFieldTypeColumnName).toString().isEmpty()) {
        QLOG(Log::Warning | Log::Scp) << "TraitModifier::insertTraits - no field type for the trait"
                                      << traitFieldName(row);
        return TraitModCode::kCreateFailed;
    }
    AVMap copy = row;
    // Overrides whatever the row says about deletion; on an existing field this is what revives
    // it.
    copy.insert(TraitModAttr::kIsDeletedFlagColumnName, TraitModAttr::kFalseStr);
    const QString name = traitFieldName(row);

    if (row.contains(TraitModAttr::kFieldNameColumnName)) {
        if (const FieldPtr existing = m_fieldManager->getField(name, false)) {
            // Revived with the posted attributes, in its own table only.
            if (existing->location() != location || m_touchedFields.contains(existing)) {
                QLOG(Log::Warning | Log::Scp) << "TraitModifier::insertTraits - refused to revive" << name;
                return TraitModCode::kCreateFailed;
            }
            if (!m_fieldAttributeTable->setAttributes(name, copy))
                return TraitModCode::kCreateFailed;
            // Noted so that a second row for the same field is refused above instead of
            // overwriting the first.
            m_touchedFields.append(existing);
            return TraitModCode::kSuccess;
        }
    }
    // Only a free custom name of the location becomes the column; otherwise
    // the field manager names it.
    if (!isPostableCustomName(name, location))
        copy.remove(TraitModAttr::kFieldNameColumnName);
    const FieldPtr field = m_fieldManager->addAttributedField(location, copy);
    if (!field || m_touchedFields.contains(field)) {
        QLOG(Log::Warning | Log::Scp) << "TraitModifier::insertTraits - no field made for"
                                      << row.value(TraitModAttr::kLabelNameColumnName).toString();
        return TraitModCode::kCreateFailed;
    }
    // Only a new field is added to the entry form and the data table. A revived one has returned
    // earlier, and its layouts are left as they are.
    appendToLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, field);
    appendToLayout(FieldLayoutSetupModel::kDataTableFieldLayout, field);
    m_touchedFields.append(field);
    return TraitModCode::kSuccess;
}

bool TraitModifier::appendToLayout(const QString& key, const FieldPtr& field)
{
    // The layout is read, extended at its end and stored again as a whole, so the order of the
    // existing entries is kept. The id -1 stands for no particular session.
    FieldList list = m_layout->fieldLayout(key, -1);
    list.append(QSharedPointer<LayoutField>::create(field, m_fieldAttributeTable, m_fieldManager));
    m_layout->setFieldLayout(key, list, -1);
    return true;
}

// --- Update ------------------------------------------------------------------

int TraitModifier::processPutRequest(const QString& path, const QDomDocument& document, QList<AVMap>& rows)
{
    // A put is treated as a merge: attributes the document does not mention are not reset.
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
        return TraitModCode::kInvalid;
    int result = processor.processDomNode(body, 1);
    rows = processor.rowList;
    if (result != TraitModCode::kSuccess)
        return result;
    for (const AVMap& row : qAsConst(rows)) {
        if (!FieldValidator::validate(row)) {
            result = TraitModCode::kInvalid;
            break;
        }
    }
    for (const AVMap& row : qAsConst(rows)) {
        // An update does not create fields, so one unknown name refuses the whole document before
        // anything is written.
        const FieldPtr field = m_fieldManager->getField(traitFieldName(row), false);
        if (!field)
            return TraitModCode::kUpdateFailed;
        const auto label = row.constFind(TraitModAttr::kLabelNameColumnName);
        // Repeating the present label needs no lookup. A changed one is refused when another field
        // holds it: if "Coat" is to become "Colour" and a different field is already labelled
        // "Colour", the update fails.
        if (label != row.cend() && label.value().toString() != field->longLabel()) {
            const FieldPtr other = m_fieldManager->getFieldByLabel(label.value().toString());
            if (other && other->name() != field->name())
                return TraitModCode::kUpdateFailed;
        }
        // A row may repeat the field's own table but not name another: an update does not move a
        // field between tables.
        const auto location = row.constFind(TraitModAttr::kLocationColumnName);
        if (location != row.cend()
            && location.value().toString() != fieldutils::databaseTableNameFromFieldLocation(field->location()))
            return TraitModCode::kUpdateFailed;
        // Noted already here, so a field for which updateTraits() finds nothing to write is still
        // part of the reply.
        m_touchedFields.append(field);
    }
    return result == TraitModCode::kSuccess ? updateTraits(rows) : result;
}

int TraitModifier::updateTraits(const QList<AVMap>& rows)
{
    return AdsCatalogueReload::runDocumentTransaction(
        "TraitModifier::updateTraits", TraitModCode::kUpdateFailed, [this, &rows]() {
            for (const AVMap& row : rows) {
                // Looked up afresh for each row; a field that cannot be found fails the
                // transaction as a whole.
                const FieldPtr field = m_fieldManager->getField(traitFieldName(row), false);
                if (!field)
                    return int(TraitModCode::kUpdateFailed);
                AVMap attributes;
                // A user-defined field takes the row as posted, while for a built-in one a new set
                // is put together from the few attributes it may change.
                if (field->isUserDefined()) {
                    attributes = row;
                } else {
                    // A built-in field changes only its list of values and,
                    // when it identifies no animal, its type.
                    if (field->type() == FieldType::List && row.contains(TraitModAttr::kListOfValuesColumnName))
                        attributes.insert(TraitModAttr::kListOfValuesColumnName, row.value(TraitModAttr::kListOfValuesColumnName));
                    if (!field->isIDType() && row.contains(TraitModAttr::kFieldTypeColumnName))
                        attributes.insert(TraitModAttr::kFieldTypeColumnName, row.value(TraitModAttr::kFieldTypeColumnName));
                }
                // An element of no trait kind carries no type to apply.
                if (attributes.value(TraitModAttr::kFieldTypeColumnName).toString().isEmpty())
                    attributes.remove(TraitModAttr::kFieldTypeColumnName);
                // Posting only a new label for a built-in field ends here: nothing is written, and
                // the row still counts as handled, not as a failure.
                if (attributes.isEmpty())
                    continue;
                if (!m_fieldAttributeTable->setAttributes(field->name(), attributes))
                    return int(TraitModCode::kUpdateFailed);
                // processMergeRequest() has normally added the field before, and a second entry
                // would give it a second trait in the reply.
                if (!m_touchedFields.contains(field))
                    m_touchedFields.append(field);
            }
            return int(TraitModCode::kSuccess);
        });
}

// --- Delete ------------------------------------------------------------------

int TraitModifier::processDeleteRequest(const QString& path, const QDomDocument& document, QList<AVMap>& rows)
{
    rows.clear();
    int result = TraitModCode::kSuccess;
    const QDomElement body = document.firstChildElement(kBody);
    if (body.isNull()) {
        // Without a body the path names the trait by its label. "/traits/Coat%20colour" splits
        // into two segments, the empty one before the slash being skipped, and gives "Coat
        // colour". Decoding comes after the split, so a label containing an encoded slash stays in
        // one segment.
        const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (segments.size() != 2)
            return TraitModCode::kInvalid;
        const QString label = QUrl::fromPercentEncoding(segments.at(1).toUtf8());
        const QString statement = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?;")
                                      .arg(Database::kFieldAttributeTableName, TraitModAttr::kLabelNameColumnName);
        // The label is bound as a parameter, not put into the statement text, so quotes in it do
        // no harm to the query. A label with no row is reported as missing, not as a failed
        // deletion.
        if (SqlUtils::execSqlScalarIntegerQuery(SqlUtils::parameterizedQuery(statement, label)) < 1)
            return TraitModCode::kRecordMissing;
        // The row carries the label alone; deleteTraits() finds the field name from it.
        rows.append(AVMap{{TraitModAttr::kLabelNameColumnName, label}});
    } else {
        TraitsDomDocUpdateProcessor processor(m_fieldManager);
        result = processor.processDomNode(body, 1);
        rows = processor.rowList;
    }
    return result == TraitModCode::kSuccess ? deleteTraits(rows) : result;
}

int TraitModifier::deleteTraits(const QList<AVMap>& rows)
{
    return AdsCatalogueReload::runDocumentTransaction(
        "TraitModifier::deleteTraits", TraitModCode::kDeleteFailed, [this, &rows]() {
            for (const AVMap& row : rows) {
                QString name;
                const auto label = row.constFind(TraitModAttr::kLabelNameColumnName);
                // The label decides when there is one, and a field name given with it has to
                // agree. An unknown label leaves the name empty: with a field name in the row that
                // is a mismatch and gives kInvalid, without one it ends as kRecordMissing below.
                if (label != row.cend()) {
                    const FieldPtr field = m_fieldManager->getFieldByLabel(label.value().toString());
                    name = field ? field->name() : QString();
                    if (row.contains(TraitModAttr::kFieldNameColumnName) && traitFieldName(row) != name)
                        return int(TraitModCode::kInvalid);
                } else {
                    name = traitFieldName(row);
                }
                if (name.isEmpty())
                    return int(TraitModCode::kRecordMissing);
                // Built-in fields are never deleted; the column and its
                // values stay for a later revival.
                if (!fieldutils::isCustomFieldName(name) || !m_fieldAttributeTable->disableOneTrait(name))
                    return int(TraitModCode::kDeleteFailed);
            }
            return int(TraitModCode::kSuccess);
        });
}

// --- Reply -------------------------------------------------------------------

QString TraitModifier::writeOutSuccessResponse(const QString& tag, int)
{
    // No session is set on this exporter, so its layout is empty and the traits in the reply are
    // marked enabled.
    TraitExporter exporter(QuorvelApp::instance().regionalSettingsModel(), m_fieldManager);
    QDomDocument document = newDocument();
    QDomElement body = _createBodyElement(document);
    body.appendChild(_createHeaderElement(document));
    QDomElement reply = document.createElement(tag);
    body.appendChild(reply);
    document.appendChild(body);
    for (const FieldPtr& field : qAsConst(m_touchedFields)) {
        QDomElement trait = exporter.fieldToDom(document, field);
        // A field whose type has no trait form is left out of the reply.
        if (trait.isNull())
            continue;
        // The success mark goes inside each trait, next to its definition, so the sender can match
        // it to what was posted.
        QDomElement response = document.createElement(kResponse);
        appendTextElement(document, response, kSuccess, QStringLiteral("true"));
        trait.appendChild(response);
        reply.appendChild(trait);
    }
    return finishDocument(document);
}
