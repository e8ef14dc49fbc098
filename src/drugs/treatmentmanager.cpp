/*
 * Keeps treatments that are not yet stored in a pending list, writes them to the treatment table
 * once they have a weight record and a dose (or are forced), and searches both places on look-up.
 * applyTreatment() starts a pending entry, updateAppliedTreatment() turns it into a row or
 * rewrites an existing row, and eh_EOA() drops what is still pending. Separately, the eh_ slots
 * calculate doses from the live weight and emit them through featuresUpdated(), where a value
 * entered by hand replaces the calculated one. That calculation is put off while the drug
 * catalogue is writing a document.
 */
#include "drugs/treatmentmanager.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/sqlutils.h"
#include "drugs/drugmanager.h"
#include "drugs/treatmenttablemodel.h"
#include "field/field.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "platform/systemclock.h"
#include "startup/quorvelapp.h"

#include <QDateTime>

#include <cmath>

namespace {

using TrtColumns = TreatmentTableModel;

TreatmentTableModel& treatmentTable()
{
    return Singleton<TreatmentTableModel>::instance();
}

// Unix time of the local midnight that starts the date, as stored.
QVariant treatmentDateValue(const QDate& date)
{
    // An invalid date becomes a null of integer type, so the column is emptied instead of
    // receiving a made-up time.
    if (!date.isValid())
        return QVariant(QVariant::LongLong);
    return QVariant::fromValue(qint64(quint32(date.startOfDay().toSecsSinceEpoch())));
}

// Reverses treatmentDateValue(): the seconds are read as unsigned 32-bit and turned back into a
// local date, so both directions must use the same time zone.
QDate treatmentDateFromValue(const QVariant& value)
{
    return QDateTime::fromSecsSinceEpoch(qint64(quint32(value.toLongLong()))).date();
}

// The whole text must read as a number above zero: "2.5" is a dose, while an empty text, "0" and
// "5 ml" are not.
bool treatmentHasDose(const QString& dosage)
{
    bool ok = false;
    const double dose = dosage.toDouble(&ok);
    return ok && dose > 0;
}

// Rounds to the nearest whole number in single precision, a half up.
double treatmentRoundHalfUp(double value)
{
    const float q = static_cast<float>(value);
    // For zero and above, adding a half and truncating is enough: 2.5 gives 3 and 2.4 gives 2.
    if (q >= 0.0f)
        return std::trunc(q + 0.5f);
    // Truncation goes towards zero, so a negative value is measured from a whole number below it.
    // For -2.5, m is -3, the remainder plus a half is 1, and the result is -2; for -2.6 the
    // remainder truncates to 0 and the result is -3.
    const float m = std::trunc(q - 1.0f);
    return m + std::trunc(q - m + 0.5f);
}

} // namespace

// The drug manager must already exist, because its signals are connected here. The connections are
// chained with &&, so the first one that fails stops the rest and trips the assertion.
TreatmentManager::TreatmentManager(QObject* parent)
    : QObject(parent)
{
    DrugManager* drugs = QuorvelApp::instance()._drugManager();
    const bool ok = connect(drugs, &DrugManager::drugUpdated, this, &TreatmentManager::eh_drugUpdated)
        && connect(drugs, &DrugManager::documentApplied, this, &TreatmentManager::eh_documentApplied)
        && connect(drugs, &DrugManager::slicedDocumentEnded, this, &TreatmentManager::eh_slicedDocumentEnded);
    QV_ASSERT(ok);
}

TreatmentManager::~TreatmentManager() = default;

// A pending treatment has no row id yet, so the weight record and drug together identify it. The
// first match wins; -1 means none.
int TreatmentManager::pendingIndex(qint64 weightId, long long drugId) const
{
    for (int i = 0; i < m_pending.size(); ++i) {
        if (m_pending.at(i).weighRecordID() == weightId && m_pending.at(i).drug().drugId() == drugId)
            return i;
    }
    return -1;
}

// Starts a treatment in memory only; no row is made here. The caller gets a copy, so later edits
// reach the pending list only when that copy is passed to updateAppliedTreatment().
Treatment TreatmentManager::applyTreatment(Drug drug, qint64 animalId, qint64 weightId, qint64 sessionId)
{
    // A session id of -1 asks for the current session; it stays -1 when there is no session model.
    if (sessionId == -1)
        sessionId = CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
    Treatment treatment;
    treatment.setWeightID(weightId);
    treatment.setSessionID(sessionId);
    treatment.setAnimalID(animalId);
    treatment.setDrug(drug);
    // Withholding dates are fixed now, counted from today: with 10 days, a treatment applied on 1
    // March is withheld until 11 March. A drug without a withholding period leaves the date
    // invalid, which is stored as null.
    const QDate today = SystemClock::now().date();
    if (drug.hasDomesticSlaughterWithholdingDays())
        treatment.m_domesticWithholdingDate = today.addDays(drug.domesticSlaughterWithholdingDays());
    if (drug.hasExportSlaughterWithholdingDays())
        treatment.m_exportWithholdingDate = today.addDays(drug.exportSlaughterWithholdingDays());
    if (m_defaultBatches.contains(drug.drugId()))
        treatment.setBatch(m_defaultBatches.value(drug.drugId()));
    m_pending.append(treatment);
    return treatment;
}

// Treatment id -1 marks a treatment without a row. Such a treatment is inserted first and then
// takes the same update path as a stored one. The argument is changed in place: after an insert it
// carries the new row id, so passing it again updates that row and does not add another.
bool TreatmentManager::updateAppliedTreatment(Treatment& treatment, bool force)
{
    const bool hasDose = treatmentHasDose(treatment.dosage());
    const int pending = pendingIndex(treatment.weighRecordID(), treatment.drug().drugId());
    if (treatment.treatmentID() == -1) {
        // Having no dose yet is not a failure: the edited copy replaces the pending entry and the
        // result is true. With force, the row is made even without a dose.
        if (!hasDose && !force) {
            if (pending >= 0)
                m_pending[pending] = treatment;
            return true;
        }
        // Without a weight record there is nothing to store it with yet.
        if (treatment.weighRecordID() <= 0) {
            QLOG(Log::Warning | Log::Db) << "TreatmentManager::updateAppliedTreatment - no weight record, kept pending";
            if (pending >= 0)
                m_pending[pending] = treatment;
            return false;
        }
        const qint64 id = treatmentTable().addRecord();
        if (id < 0) {
            QLOG(Log::Error | Log::Db) << "TreatmentManager::updateAppliedTreatment - row not inserted, kept pending";
            if (pending >= 0)
                m_pending[pending] = treatment;
            return false;
        }
        // The pending entry is dropped only once the row exists, so a failed insert above leaves
        // the treatment in the list for another try.
        if (pending >= 0)
            m_pending.removeAt(pending);
        treatment.m_treatmentId = id;
    }

    // An invalid expiry is written as the kNoExpiryDate mark, whereas invalid withholding dates
    // are written as null; _avmapToTreatment() has to recognise that mark when reading.
    const AVMap row{
        {TrtColumns::kWeightIdColumnName, treatment.weighRecordID()},
        {TrtColumns::kAnimalIdColumnName, treatment.animalID()},
        {TrtColumns::kSessionIdColumnName, treatment.sessionID()},
        {TrtColumns::kDrugIdColumnName, qint64(treatment.drug().drugId())},
        {TrtColumns::kDrugBatchColumnName, treatment.batch()},
        {TrtColumns::kDrugDosageColumnName, treatment.dosage()},
        {TrtColumns::kDrugExpiryColumnName,
         treatment.expiryDate().isValid() ? treatmentDateValue(treatment.expiryDate())
                                          : QVariant::fromValue(qint64(TrtColumns::kNoExpiryDate))},
        {TrtColumns::kDomesticSlaughterWithholdingDateColumnName,
         treatmentDateValue(treatment.domesticSlaughterWithholdingDate())},
        {TrtColumns::kExportSlaughterWithholdingDateColumnName,
         treatmentDateValue(treatment.exportSlaughterWithholdingDate())}};

    // Only a treatment that already had a row gets here without a weight record, since a new one
    // was turned back above. Its row is deleted, as it belongs to no weighing.
    if (treatment.weighRecordID() <= 0) {
        treatmentTable().deleteRecord(treatment.treatmentID());
        return true;
    }
    const bool written = treatmentTable().updateRow(treatment.treatmentID(), row);
    // Announces the animal's slaughter dates after the row is written, so that listeners get the
    // values as they stand after the update.
    updateFeature(treatment.animalID());
    return written;
}

bool TreatmentManager::moveTreatmentsOfRecords(const QHash<qint64, qint64>& newWeightIds, const QString& movedTable,
                                               qint64 sessionId)
{
    // Works on its own copy of the treatment. newWeightIds must cover each old id in the moved
    // table: value() gives 0 for a missing one, and updateAppliedTreatment() deletes a stored
    // treatment whose weight id is 0.
    auto follow = [&](Treatment treatment) {
        treatment.setWeightID(newWeightIds.value(treatment.weighRecordID()));
        treatment.setSessionID(sessionId);
        if (updateAppliedTreatment(treatment, false))
            return true;
        QLOG(Log::Warning | Log::Db) << "TreatmentManager::moveTreatmentsOfRecords - not moved: drugID="
                                     << treatment.drug().drugId() << "weightID=" << treatment.weighRecordID();
        return false;
    };
    // A stored row without a dose is withdrawn when written again: those go
    // the single way first, so that the statement below moves only the rest.
    const QList<QVariant> doseless = SqlUtils::execSqlSingleColQuery(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (SELECT oldid FROM %4) AND COALESCE(CAST(%5 AS REAL), 0) <= 0")
            .arg(TrtColumns::kTreatmentIdColumnName, Database::kTreatmentTableName, TrtColumns::kWeightIdColumnName,
                 movedTable, TrtColumns::kDrugDosageColumnName));
    for (const QVariant& id : doseless) {
        Treatment treatment = _getTreatment(id.toLongLong());
        if (!follow(treatment))
            return false;
    }
    // The dosed rows keep their withholding dates, so no animal's earliest
    // slaughter dates change: nothing is announced for them (the features
    // announced are those of the animal being weighed, not of the moved).
    if (!treatmentTable().moveToRecords(movedTable, sessionId, nullptr)) {
        QLOG(Log::Warning | Log::Db) << "TreatmentManager::moveTreatmentsOfRecords - stored treatments not moved";
        return false;
    }
    // Loops over a copy, because updateAppliedTreatment() may remove entries from m_pending.
    // Pending treatments of other weight records are passed over. The first failure ends the move,
    // and nothing here puts back what was moved before it.
    const QList<Treatment> pending = m_pending;
    for (const Treatment& treatment : pending) {
        if (newWeightIds.contains(treatment.weighRecordID()) && !follow(treatment))
            return false;
    }
    return true;
}

bool TreatmentManager::removeTreatment(Treatment& treatment)
{
    // Pending entries are matched by value, so equal duplicates go together. The auto-calculate
    // flag does not count in the comparison.
    if (m_pending.contains(treatment)) {
        m_pending.removeAll(treatment);
        return true;
    }
    return treatmentTable().deleteRecord(treatment.treatmentID());
}

Treatment TreatmentManager::getTreatment(qint64& weightId, const Drug& drug)
{
    // A pending treatment hides a stored one for the same weight record and drug, so that the
    // caller sees the latest unsaved edits.
    const int pending = pendingIndex(weightId, drug.drugId());
    if (pending >= 0)
        return m_pending.at(pending);
    const qint64 id = treatmentTable().treatmentIdForWeightIDAndDrugID(weightId, drug.drugId());
    Treatment treatment = _getTreatment(id);
    // Without this check, the lines below would give an empty result a weight record and a drug,
    // and it would no longer compare equal to Treatment::null().
    if (treatment == Treatment::null())
        return treatment;
    treatment.m_treatmentId = id;
    treatment.setWeightID(weightId);
    treatment.setDrug(drug);
    return treatment;
}

// Reads the stored row only, ignoring pending treatments; the map is empty when there is no row.
AVMap TreatmentManager::getTreatmentAsAVMap(qint64& weightId, const Drug& drug)
{
    const qint64 id = treatmentTable().treatmentIdForWeightIDAndDrugID(weightId, drug.drugId());
    return id == -1 ? AVMap() : treatmentTable().getAllFieldsExceptForeignKeys(id);
}

QList<Treatment> TreatmentManager::allTreatmentsSavedToDatabase(qint64 weightId)
{
    QList<Treatment> treatments;
    for (qint64 id : treatmentTable().treatmentIdsForWeightID(weightId))
        treatments.append(_getTreatment(id));
    return treatments;
}

// Stored treatments come first, in the order the table gives their ids, followed by the pending
// ones.
QList<Treatment> TreatmentManager::allTreatments(qint64 weightId)
{
    QList<Treatment> treatments = allTreatmentsSavedToDatabase(weightId);
    for (const Treatment& treatment : qAsConst(m_pending)) {
        if (treatment.weighRecordID() == weightId)
            treatments.append(treatment);
    }
    return treatments;
}

QList<Treatment> TreatmentManager::allTreatments(Drug drug)
{
    QList<Treatment> treatments;
    for (qint64 id : treatmentTable().treatmentIdsForDrugID(drug.drugId()))
        treatments.append(_getTreatment(id));
    for (const Treatment& treatment : qAsConst(m_pending)) {
        if (treatment.drug().drugId() == drug.drugId())
            treatments.append(treatment);
    }
    return treatments;
}

// Looks at stored rows alone: a treatment still pending in the session does not count.
bool TreatmentManager::treatmentAppliedInSession(Drug drug, qint64 sessionId)
{
    return treatmentTable().drugIdsForSessionID(sessionId).contains(drug.drugId());
}

Treatment TreatmentManager::_getTreatment(qint64 treatmentId)
{
    if (treatmentId == -1)
        return Treatment::null();
    return _avmapToTreatment(treatmentTable().getFields(treatmentId));
}

// Columns missing from the map leave the defaults in place, so a partial row gives a treatment
// with ids of -1 for whatever was not read. An empty map gives one equal to Treatment::null(),
// which getTreatment() tests for.
Treatment TreatmentManager::_avmapToTreatment(const AVMap& values)
{
    Treatment treatment;
    if (values.contains(TrtColumns::kAnimalIdColumnName))
        treatment.setAnimalID(values.value(TrtColumns::kAnimalIdColumnName).toLongLong());
    if (values.contains(TrtColumns::kSessionIdColumnName))
        treatment.setSessionID(values.value(TrtColumns::kSessionIdColumnName).toLongLong());
    if (values.contains(TrtColumns::kWeightIdColumnName))
        treatment.setWeightID(values.value(TrtColumns::kWeightIdColumnName).toLongLong());
    if (values.contains(TrtColumns::kTreatmentIdColumnName))
        treatment.m_treatmentId = values.value(TrtColumns::kTreatmentIdColumnName).toLongLong();
    // The row holds only the drug's id; the drug itself comes from the catalogue, with its present
    // settings and not those at the time of the dose.
    if (values.contains(TrtColumns::kDrugIdColumnName))
        treatment.setDrug(QuorvelApp::instance().drugManager()->getDrug(
            static_cast<long long>(values.value(TrtColumns::kDrugIdColumnName).toLongLong())));
    if (values.contains(TrtColumns::kDrugBatchColumnName))
        treatment.setBatch(values.value(TrtColumns::kDrugBatchColumnName).toString());
    if (values.contains(TrtColumns::kDrugDosageColumnName))
        treatment.setDosage(values.value(TrtColumns::kDrugDosageColumnName).toString());
    // The stored "no expiry" mark is no date: read as one, the next write
    // of the treatment would store it as a real expiry in 2106.
    const QVariant expiry = values.value(TrtColumns::kDrugExpiryColumnName);
    // An absent column is covered too: value() then returns an invalid QVariant, which counts as
    // null.
    if (!expiry.isNull() && expiry.toLongLong() != qint64(TrtColumns::kNoExpiryDate))
        treatment.setExpiry(treatmentDateFromValue(expiry));
    if (values.contains(TrtColumns::kDomesticSlaughterWithholdingDateColumnName))
        treatment.m_domesticWithholdingDate =
            treatmentDateFromValue(values.value(TrtColumns::kDomesticSlaughterWithholdingDateColumnName));
    if (values.contains(TrtColumns::kExportSlaughterWithholdingDateColumnName))
        treatment.m_exportWithholdingDate =
            treatmentDateFromValue(values.value(TrtColumns::kExportSlaughterWithholdingDateColumnName));
    return treatment;
}

// Gives the column back to automatic calculation. The override is removed before the signal, so a
// slot that recalculates at once no longer finds the old value.
void TreatmentManager::enableFeature(const QString& column)
{
    m_overriddenFields.remove(column);
    emit featureAvailabilityChanged(AVMap{{column, true}});
}

// Keeps the entered value, which eh_calculateDosage() then emits in place of a calculated dose.
// The signal lists all columns overridden so far, not just the new one.
void TreatmentManager::disableFeature(const QString& column, const QString& value)
{
    m_overriddenFields.insert(column, QVariant(value));
    AVMap availability;
    for (auto it = m_overriddenFields.cbegin(); it != m_overriddenFields.cend(); ++it)
        availability.insert(it.key(), false);
    emit featureAvailabilityChanged(availability);
}

// Reads the animal's earliest slaughter dates again and announces them. The signal goes out even
// when there is no animal table or neither column is available, with an empty map.
void TreatmentManager::updateFeature(qint64 animalId)
{
    AVMap dates;
    if (AnimalTableModel::m_instance) {
        const AVMap row = AnimalTableModel::m_instance->getAllDataOfAvailableColumns(animalId);
        for (const QString& column : {AnimalTableModel::kEarliestDomesticSlaughterDateColumnName,
                                      AnimalTableModel::kEarliestExportSlaughterDateColumnName}) {
            if (row.contains(column))
                dates.insert(column, row.value(column));
        }
    }
    emit featuresUpdated(dates);
}

bool TreatmentManager::hasDefaultValues(Drug drug) const
{
    return m_defaultBatches.contains(drug.drugId());
}

QString TreatmentManager::defaultTreatmentBatch(Drug drug) const
{
    return m_defaultBatches.value(drug.drugId());
}

// Replaces the drug's earlier default batch. applyTreatment() copies it into treatments started
// from now on; those already pending keep the batch they have.
void TreatmentManager::setDefaultTreatmentBatch(const QString& batch, Drug drug)
{
    m_defaultBatches.insert(drug.drugId(), batch);
}

void TreatmentManager::removeDefaultValues(Drug drug)
{
    m_defaultBatches.remove(drug.drugId());
}

QString TreatmentManager::dosageText(const Drug& drug, double weight)
{
    // A pro rata drug's dosage is multiplied by the weight; otherwise the dosage is the whole
    // dose.
    const double base = drug.isProRata() ? weight : 1.0;
    const double increment = drug.dosageIncrement();
    // The dose is rounded to a whole number of increments. With a weight of 52, a pro rata dosage
    // of 0.1 and an increment of 0.5, 5.2 is 10.4 steps, rounded to 10, giving a dose of 5. The
    // increment also decides how many decimals are shown.
    const double steps = treatmentRoundHalfUp(base * drug.dosage() / increment);
    return QString::number(steps * increment, 'f', LiveWeightModel::determineDecimalPlaces(increment));
}

void TreatmentManager::eh_calculateDosage(double weight, bool stable)
{
    IDrugManager* drugs = QuorvelApp::instance().drugManager();
    ILiveWeightModel* liveWeight = ILiveWeightModel::instance();
    // Doses are calculated only from a stable, valid weight. Otherwise each column gets
    // kNoDoseText, which replaces a dose left from an earlier weight.
    const bool weighed = stable && liveWeight && liveWeight->isValidWeight();
    AVMap doses;
    for (const Drug& drug : drugs->visibleDrugs()) {
        // Only drugs with a positive dosage, automatic calculation switched on and a dosage field
        // take part; the others are left out of the signal, so their columns are not touched.
        if (drug.dosage() <= 0 || !drugs->drugAutoCalculation(drug) || !drug.dosageField())
            continue;
        const QString column = drug.dosageField()->name();
        QString value = weighed ? dosageText(drug, weight) : kNoDoseText;
        // An entered value wins whether or not the weight is stable.
        if (m_overriddenFields.contains(column))
            value = m_overriddenFields.value(column).toString();
        doses.insert(column, value);
    }
    emit featuresUpdated(doses);
}

void TreatmentManager::eh_drugUpdated()
{
    // Each drug of a document would dose the whole catalogue again.
    if (QuorvelApp::instance()._drugManager()->inDocument()) {
        m_dosesOutdated = true;
        return;
    }
    // Recalculates from the weight as it is now; without a live weight model, the doses are
    // announced as not weighed.
    ILiveWeightModel* liveWeight = ILiveWeightModel::instance();
    if (liveWeight)
        eh_calculateDosage(liveWeight->weightAsDouble(), liveWeight->isStable());
    else
        eh_calculateDosage(0.0, false);
}

void TreatmentManager::eh_documentApplied()
{
    // Each slice of a long document would dose the whole catalogue again,
    // in the slice's turn: the doses wait for its end.
    if (!m_dosesOutdated || QuorvelApp::instance()._drugManager()->inSlicedDocument())
        return;
    // Cleared before the call, because eh_drugUpdated() sets it again if a document is still open.
    m_dosesOutdated = false;
    eh_drugUpdated();
}

// The queued call checks the conditions again when it runs, so if another sliced document has
// begun by then, the doses wait for that one to end.
void TreatmentManager::eh_slicedDocumentEnded()
{
    // In a turn of its own: the document's last turn saves the settings and
    // makes the data table's columns again.
    if (m_dosesOutdated)
        QMetaObject::invokeMethod(this, &TreatmentManager::eh_documentApplied, Qt::QueuedConnection);
}

// Only treatment table fields that can be calculated are of interest here. Entered text overrides
// the calculation for its column; clearing the text lifts the override.
void TreatmentManager::eh_dataEntry(const QString& column, const QString& value)
{
    if (fieldutils::fieldLocation(column) != FieldLocation::TreatmentTable)
        return;
    const FieldPtr field = QuorvelApp::instance().fieldManager()->getField(column, true);
    if (!field || !field->canAutoCalculate())
        return;
    if (value.isEmpty())
        enableFeature(column);
    else
        disableFeature(column, value);
}

void TreatmentManager::eh_EOA()
{
    // The keys are copied first, because enableFeature() removes entries from the map being
    // walked.
    const QStringList columns = m_overriddenFields.keys();
    for (const QString& column : columns)
        enableFeature(column);
    // Treatments not stored by now are lost, so any that must be kept have to go through
    // updateAppliedTreatment() before this slot runs.
    m_pending.clear();
}
