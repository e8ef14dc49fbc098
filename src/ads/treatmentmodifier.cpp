#include "ads/treatmentmodifier.h"

#include "ads/domdocprocessor.h"
#include "ads/drugsdomdocprocessor.h"
#include "ads/fieldvalidator.h"
#include "database/database.h"
#include "database/preparedstatements.h"
#include "database/sqlslicedwork.h"
#include "database/sqlutils.h"
#include "drugs/drug.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/drugdocumentwriter.h"
#include "drugs/idrugmanager.h"
#include "logging/debuglogger.h"

#include <QUrl>

#include <QSet>

namespace {
using TreatmentModColumn = DrugAttributeTableModel;

// Rows of the Drug Attribute Table whose column holds the value, deleted
// drugs included; the row of exceptId is not counted. -1 when the query fails.
qint64 treatmentCountRows(const QString& column, const QVariant& value, qint64 exceptId = -1)
{
    const QString statement = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND %3 <> ?;")
                                  .arg(Database::kDrugAttributeTableName, column, TreatmentModColumn::kDrugIdColumnName);
    // Kept prepared: a large document asks it once for each of its drugs.
    QSqlQuery* query = PreparedStatements::get("TreatmentModifier::treatmentCountRows", statement);
    if (!query)
        return SqlUtils::execSqlScalarInteger64Query(SqlUtils::parameterizedQuery(statement, value, exceptId));
    // As parameterizedQuery binds them: an empty text as SQL NULL.
    query->bindValue(0, value.toString().isEmpty() ? QVariant() : value);
    query->bindValue(1, exceptId);
    return SqlUtils::execSqlScalarInteger64Query(*query);
}

// The document's drug id when it names a stored drug row (a deleted drug's
// included).
bool treatmentStoredDrugId(const AVMap& map, qint64* id)
{
    const auto entry = map.constFind(TreatmentModColumn::kDrugIdColumnName);
    if (entry == map.cend())
        return false;
    bool ok = false;
    *id = entry.value().toString().toLongLong(&ok, 10);
    return ok && *id >= 0 && DrugsDomDocUpdateProcessor::drugRowExists(*id);
}

// The ids of the stored drugs (deleted ones left out) whose type is the
// second part of the path, percent-decoded; none unless the path has
// exactly two parts.
QList<qint64> treatmentDrugsOfPathType(IDrugManager* drugs, const QString& path)
{
    QList<qint64> ids;
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.size() != 2)
        return ids;
    const QString type = QUrl::fromPercentEncoding(segments.at(1).toUtf8());
    const QList<Drug> stored = drugs->allDrugs(true);
    for (const Drug& drug : stored) {
        if (drug.type() == type)
            ids.append(static_cast<qint64>(drug.drugId()));
    }
    return ids;
}
} // namespace

TreatmentModifier::TreatmentModifier(IDrugManager* drugManager)
    : m_drugManager(drugManager)
    , m_madeAtCpuMs(SqlSlicedWork::threadCpuMs())
{
    QV_ASSERT(m_drugManager);
}

QString TreatmentModifier::asXML()
{
    return QString();
}

void TreatmentModifier::attributesToDrug(const AVMap& map, Drug& drug)
{
    auto has = [&map](const QString& key, QVariant* value) {
        const auto entry = map.constFind(key);
        if (entry == map.cend())
            return false;
        *value = entry.value();
        return true;
    };
    QVariant value;
    if (has(TreatmentModColumn::kNameColumnName, &value))
        drug.setDrugName(value.toString());
    if (has(TreatmentModColumn::kTypeColumnName, &value))
        drug.setDrugType(value.toString());
    if (has(TreatmentModColumn::kDosageColumnName, &value))
        drug.setDosage(value.toString().toDouble());
    if (has(TreatmentModColumn::kUnitsColumnName, &value))
        drug.setUnitsAndProRata(value.toString());
    if (has(TreatmentModColumn::kDosageIncrementColumnName, &value))
        drug.setDosageIncrement(value.toString().toDouble());
    if (has(TreatmentModColumn::kDomesticSlaughterWithholdingDaysColumnName, &value))
        drug.setDomesticSlaughterWithholdingDays(value.toString().toInt());
    if (has(TreatmentModColumn::kExportSlaughterWithholdingDaysColumnName, &value))
        drug.setExportSlaughterWithholdingDays(value.toString().toInt());
}

int TreatmentModifier::processPostRequest(const QString&, const QDomDocument& document, QList<AVMap>& records)
{
    DrugsDomDocProcessor processor;
    const int result = _processXML(document, &processor);
    if (result != DomDocProcessor::kSuccess)
        return result;
    records = processor.rowList;
    return insertTreatment(records);
}

int TreatmentModifier::insertTreatment(const QList<AVMap>& records)
{
    QList<QString> names;
    for (const AVMap& map : records) {
        const auto name = map.constFind(TreatmentModColumn::kNameColumnName);
        if (name != map.cend())
            names << name.value().toString();
    }
    const int checked = checkNames(names);
    if (checked != DomDocProcessor::kSuccess)
        return checked;
    return writeInSlices("TreatmentModifier::insertTreatment", DomDocProcessor::kCreateFailed, records,
                         [this](const AVMap& map) {
                             Drug drug = m_drugManager->newDrug();
                             if (drug == Drug::null())
                                 return int(DomDocProcessor::kCreateFailed);
                             attributesToDrug(map, drug);
                             // Any stored drug of that name, deleted ones
                             // included, but not the new drug's own row under
                             // its first name: one the unit made meanwhile.
                             if (treatmentCountRows(TreatmentModColumn::kNameColumnName, drug.name(), drug.drugId())
                                 != 0)
                                 return int(DomDocProcessor::kRecordExists);
                             if (!m_drugManager->saveDrug(drug))
                                 return int(DomDocProcessor::kCreateFailed);
                             return int(DomDocProcessor::kSuccess);
                         });
}

bool TreatmentModifier::nameTaken(const QString& name, QSet<QString>* given)
{
    // An empty name binds as NULL and is never found.
    if (name.isEmpty())
        return false;
    if (given->contains(name) || treatmentCountRows(TreatmentModColumn::kNameColumnName, name) != 0)
        return true;
    given->insert(name);
    return false;
}

int TreatmentModifier::checkNames(const QList<QString>& names)
{
    QSet<QString> given;
    for (const QString& name : names) {
        if (nameTaken(name, &given))
            return DomDocProcessor::kRecordExists;
    }
    return DomDocProcessor::kSuccess;
}

int TreatmentModifier::writeInSlices(const char* method, int failureCode, const QList<AVMap>& records,
                                     const std::function<int(const AVMap&)>& writeDrug)
{
    m_drugsInDocument = records.size();
    DrugDocumentWriter writer(m_drugManager, method);
    writer.setTurnBegunCpuMs(m_madeAtCpuMs);
    if (!m_postedDigest.isEmpty())
        writer.setMark(DocumentWriteMark(m_postedDigest, m_postedRequest, records.size()));
    const int code = writer.write(records.size(), failureCode, [&](int index) { return writeDrug(records.at(index)); });
    m_drugsWritten = writer.drugsWritten();
    return code;
}

int TreatmentModifier::processUpdateRequest(const QString& path, const QDomDocument& document, QList<AVMap>& records)
{
    DrugsDomDocUpdateProcessor processor;
    processor.setSpecifiedInternalID(path);
    const int result = _processXML(document, &processor);
    if (result != DomDocProcessor::kSuccess)
        return result;
    records = processor.rowList;
    return updateTreatment(records);
}

int TreatmentModifier::checkUpdates(const QList<AVMap>& records) const
{
    // The new names in the order of the document, as the writes would
    // refuse them.
    QSet<QString> renamed;
    for (const AVMap& map : records) {
        qint64 id = -1;
        if (!treatmentStoredDrugId(map, &id))
            return DomDocProcessor::kRecordMissing;
        const Drug drug = m_drugManager->getDrug(static_cast<long long>(id));
        if (drug == Drug::null())
            return DomDocProcessor::kRecordMissing;
        const auto given = map.constFind(TreatmentModColumn::kNameColumnName);
        QString name = m_overwrite ? QString() : drug.name();
        if (given != map.cend())
            name = given.value().toString();
        if (name != drug.name() && nameTaken(name, &renamed))
            return DomDocProcessor::kRecordExists;
    }
    return DomDocProcessor::kSuccess;
}

int TreatmentModifier::updateTreatment(const QList<AVMap>& records)
{
    const int checked = checkUpdates(records);
    if (checked != DomDocProcessor::kSuccess)
        return checked;
    return writeInSlices(
        "TreatmentModifier::updateTreatment", DomDocProcessor::kUpdateFailed, records, [this](const AVMap& map) {
            // The checks again: the unit may have changed the catalogue
            // between slices. A drug it deleted meanwhile stays deleted.
            qint64 id = -1;
            if (!treatmentStoredDrugId(map, &id))
                return int(DomDocProcessor::kRecordMissing);
            Drug drug = m_drugManager->getDrug(static_cast<long long>(id));
            if (drug == Drug::null() || drug.isDeleted())
                return int(DomDocProcessor::kRecordMissing);
            const QString oldName = drug.name();
            if (m_overwrite) {
                drug.setDrugName(QString());
                drug.setDrugType(QString());
                drug.setUnits(QString());
                drug.setDescription(QString());
                drug.setDosage(0);
                drug.setProRata(true);
                drug.setDomesticSlaughterWithholdingDays(0);
                drug.setExportSlaughterWithholdingDays(0);
                drug.setIsDeleted(false);
            }
            attributesToDrug(map, drug);
            // An empty name binds as NULL and is never found.
            if (drug.name() != oldName && treatmentCountRows(TreatmentModColumn::kNameColumnName, drug.name()) > 0)
                return int(DomDocProcessor::kRecordExists);
            if (!m_drugManager->saveDrug(drug))
                return int(DomDocProcessor::kUpdateFailed);
            return int(DomDocProcessor::kSuccess);
        });
}

int TreatmentModifier::drugsToWrite(const QString& path, const QDomDocument& document) const
{
    const QDomElement body = document.firstChildElement(kBody);
    if (!body.isNull())
        return body.elementsByTagName(kTreatment).count();
    return treatmentDrugsOfPathType(m_drugManager, path).size();
}

int TreatmentModifier::processDeleteRequest(const QString& path, const QDomDocument& document, QList<AVMap>& records)
{
    int result = DomDocProcessor::kSuccess;
    const QDomElement body = document.firstChildElement(kBody);
    if (body.isNull()) {
        if (path.split(QLatin1Char('/'), Qt::SkipEmptyParts).size() != 2)
            return DomDocProcessor::kInvalid;
        for (const qint64 id : treatmentDrugsOfPathType(m_drugManager, path))
            records.append(AVMap{{TreatmentModColumn::kDrugIdColumnName, id}});
    } else {
        DrugsDomDocUpdateProcessor processor;
        processor.setSpecifiedInternalID(path);
        result = processor.processDomNode(body, 1);
        if (result == DomDocProcessor::kSuccess) {
            records = processor.rowList;
            for (const AVMap& map : qAsConst(records)) {
                if (!FieldValidator::validate(map)) {
                    result = DomDocProcessor::kInvalid;
                    break;
                }
            }
        }
    }
    return result == DomDocProcessor::kSuccess ? deleteTreatment(records) : result;
}

int TreatmentModifier::deleteTreatment(const QList<AVMap>& records)
{
    for (const AVMap& map : records) {
        qint64 id = -1;
        if (!treatmentStoredDrugId(map, &id))
            return DomDocProcessor::kRecordMissing;
    }
    return writeInSlices(
        "TreatmentModifier::deleteTreatment", DomDocProcessor::kDeleteFailed, records, [this](const AVMap& map) {
            qint64 id = -1;
            if (!treatmentStoredDrugId(map, &id))
                return int(DomDocProcessor::kRecordMissing);
            // The row stays: the name stays taken and treatment records
            // keep their reference.
            Drug drug = m_drugManager->getDrug(static_cast<long long>(id));
            m_drugManager->markDrugAsDeleted(&drug, true);
            return int(DomDocProcessor::kSuccess);
        });
}
