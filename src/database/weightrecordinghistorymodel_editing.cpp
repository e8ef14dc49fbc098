// Editing the session data table: a cell goes to the weight record, its
// animal (an ID may move the record to another animal or create one) or its
// session; an animal field written for the whole session; the days on forage
// of every record computed again.

#include "database/weightrecordinghistorymodel.h"

#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/recorddate.h"
#include "database/sessiontablemodel.h"
#include "database/sqlslicedwork.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "drugs/drugattributetablemodel.h"
#include "drugs/idrugmanager.h"
#include "drugs/treatmentmanager.h"
#include "drugs/treatmenttablemodel.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/ifieldlayoutsetupmodel.h"
#include "fieldlayout/tablecolumns.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "mvp/features/daysonforagemodel.h"
#include "startup/quorvelapp.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Animals written by one statement of a mass update.
constexpr int kMassUpdateAnimalsPerStatement = 2000;
// Record ids one statement of the read before such a job walks.
constexpr qint64 kSessionReadIdsPerStatement = 4096;

bool weightHistoryIsKeyColumn(const QString& name)
{
    return name == WeightTableModel::kWeightIdColumnName || name == SessionTableModel::kSessionIdColumnName
        || name == AnimalTableModel::kAnimalIdColumnName;
}

// The per-drug items a user types into a treatment cell; the withholding
// dates are worked out from the drug.
bool weightHistoryIsEnteredTreatmentItem(const QString& fieldName)
{
    if (fieldutils::fieldNameToDrugId(fieldName) < 0)
        return false;
    const QString item = fieldutils::fieldNameToTreatmentFieldName(fieldName);
    return item == TreatmentTableModel::kDrugBatchColumnName || item == TreatmentTableModel::kDrugDosageColumnName
        || item == TreatmentTableModel::kDrugExpiryColumnName;
}

bool weightHistoryHasDose(const QString& dosage)
{
    bool isNumber = false;
    const double dose = dosage.toDouble(&isNumber);
    return isNumber && dose > 0;
}

SM::StateMachineSignaller* weightHistorySignaller()
{
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    return machine ? machine->getSignaller() : nullptr;
}

} // namespace

bool WeightRecordingHistoryModel::isWritableField(const FieldPtr& field) const
{
    if (!field || field->dbColumn().isEmpty() || weightHistoryIsKeyColumn(field->name()))
        return false;
    // Treatment cells are written through the treatment manager.
    switch (field->location()) {
    case FieldLocation::WeightTable:
    case FieldLocation::AnimalTable:
    case FieldLocation::SessionTable: return true;
    case FieldLocation::TreatmentTable: return weightHistoryIsEnteredTreatmentItem(field->name());
    default: return false;
    }
}

bool WeightRecordingHistoryModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() >= columnCount() || index.row() >= m_rowCount)
        return false;
    const FieldPtr field = fieldAtIndex(index);
    if (!field)
        return false;
    if (weightHistoryIsKeyColumn(field->name())) {
        QLOG(Log::Debug | Log::Data) << "WeightRecordingHistoryModel::setData - does not allow primary key changing";
        return false;
    }
    // The rights are checked on every write, not only by the views.
    if (!isWritableField(field) || !hasEditRight(field)) {
        QLOG(Log::Warning | Log::Data) << "WeightRecordingHistoryModel::setData - field not editable" << field->name();
        return false;
    }
    WeightTableModel* weights = WeightTableModel::_instance;
    if (!weights)
        return false;
    const qint64 weightId = m_primaryKeys.at(index.row());
    const QString column = field->dbColumn();
    switch (field->location()) {
    case FieldLocation::WeightTable: return weights->updateWeightRow(weightId, column, value);
    case FieldLocation::SessionTable:
        return SessionTableModel::_instance
            && SessionTableModel::_instance->updateSessionRow(weights->sessionIdInWeightTable(weightId), column, value);
    case FieldLocation::AnimalTable: {
        if (!AnimalTableModel::m_instance)
            return false;
        if (field->isIDType())
            return setAnimalIdField(weightId, field, value);
        const qint64 animalId = weights->animalIdInWeightTable(weightId);
        // A record of no animal has no animal values to write.
        if (animalId < 0)
            return false;
        return AnimalTableModel::m_instance->updateAnimalRow(animalId, column, value);
    }
    case FieldLocation::TreatmentTable:
        // The treatment join is read again for this row when it is next shown.
        removeCachedRow(index.row());
        return setTreatmentField(weightId, field, value);
    default: break;
    }
    return false;
}

bool WeightRecordingHistoryModel::setTreatmentField(qint64 weightId, const FieldPtr& field, const QVariant& value)
{
    WeightTableModel* weights = WeightTableModel::_instance;
    const qint64 drugId = fieldutils::fieldNameToDrugId(field->name());
    if (!Singleton<QuorvelApp>::exists() || !Singleton<DrugAttributeTableModel>::exists()
        || !Singleton<TreatmentTableModel>::exists()) {
        QLOG(Log::Warning | Log::Data) << "WeightRecordingHistoryModel::setTreatmentField - no treatment tables";
        return false;
    }
    // A drug id without a catalogue row names no drug.
    if (drugId < 0 || Singleton<DrugAttributeTableModel>::instance().getAllFieldsExceptForeignKeys(drugId).isEmpty()) {
        QLOG(Log::Warning | Log::Data) << "WeightRecordingHistoryModel::setTreatmentField - unknown drug"
                                       << field->name();
        return false;
    }
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    const Drug drug = app.drugManager()->getDrug(static_cast<long long>(drugId));
    TreatmentManager* treatments = app.treatmentManager();

    const QString text = value.toString();
    const QString item = fieldutils::fieldNameToTreatmentFieldName(field->name());
    QDate expiry;
    if (item == TreatmentTableModel::kDrugExpiryColumnName && !text.isEmpty()) {
        expiry = QDateTime::fromString(text, Qt::ISODate).date();
        if (!expiry.isValid())
            expiry = QDate::fromString(text, Qt::ISODate);
        if (!expiry.isValid()) {
            QLOG(Log::Warning | Log::Data) << "WeightRecordingHistoryModel::setTreatmentField - not a date" << text;
            return false;
        }
    }

    Treatment treatment = treatments->getTreatment(weightId, drug);
    // A dose started on the weighing screen for this record and not yet
    // stored is carried on, not given a second time.
    const bool wasPending = treatment.treatmentID() < 0 && treatment.weighRecordID() == weightId;
    const bool isNew = treatment.treatmentID() < 0 && !wasPending;
    Treatment created;
    if (isNew) {
        // The record may belong to a session other than the current one:
        // its treatment belongs to the record's own session.
        treatment = treatments->applyTreatment(drug, weights->animalIdInWeightTable(weightId), weightId,
                                               weights->sessionIdInWeightTable(weightId));
        created = treatment;
    }
    if (item == TreatmentTableModel::kDrugBatchColumnName)
        treatment.setBatch(text);
    else if (item == TreatmentTableModel::kDrugDosageColumnName)
        treatment.setDosage(text);
    else if (item == TreatmentTableModel::kDrugExpiryColumnName)
        treatment.setExpiry(expiry);

    if (treatment.treatmentID() < 0 && !weightHistoryHasDose(treatment.dosage())) {
        if (wasPending)
            return treatments->updateAppliedTreatment(treatment, false);
        // A treatment is a row only with a dose: a batch or expiry typed for
        // a drug not given with this record stores nothing, and says so.
        treatments->removeTreatment(created);
        return false;
    }
    if (!treatments->updateAppliedTreatment(treatment, true)) {
        QLOG(Log::Warning | Log::System) << "WeightRecordingHistoryModel::setData() Failed to update Treatment"
                                         << value;
        // Nothing new is left behind, neither pending nor as an empty row.
        if (isNew)
            treatments->removeTreatment(treatment);
        return false;
    }
    return true;
}

bool WeightRecordingHistoryModel::setAnimalIdField(qint64 weightId, const FieldPtr& field, const QVariant& value)
{
    // An ID is never cleared from the table.
    if (value.toString().isEmpty())
        return false;
    WeightTableModel* weights = WeightTableModel::_instance;
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    const QString column = field->dbColumn();
    const qint64 animalId = weights->animalIdInWeightTable(weightId);
    const qint64 holder = animals->getPrimaryKeyCaseInsensitive(column, value);
    if (holder != -1) {
        // The ID names an animal already: the record moves to it.
        weights->updateWeightRow(weightId, WeightTableModel::kAnimalIdColumnName, holder);
        return false;
    }
    if (animalId >= 0)
        return animals->updateAnimalRow(animalId, column, value);
    const qint64 newAnimal = animals->addAnimalRecord();
    if (newAnimal < 0)
        return false;
    if (!animals->updateAnimalRow(newAnimal, column, value))
        return false;
    return weights->updateWeightRow(weightId, WeightTableModel::kAnimalIdColumnName, newAnimal);
}

WeightRecordingHistoryModel::SessionRecords WeightRecordingHistoryModel::readSessionRecords(SqlSlicedWork& slices)
{
    SessionRecords session;
    const QString table = Database::kWeightTableName;
    const QString key = WeightTableModel::kWeightIdColumnName;
    const QString sessionColumn = WeightTableModel::kSessionIdColumnName;
    QSqlQuery bounds(QSqlDatabase::database());
    bounds.setForwardOnly(true);
    // The bounds come from the session index alone, without the records.
    bool boundsRead =
        bounds.prepare(QStringLiteral("SELECT MIN(%1), MAX(%1) FROM %2 WHERE %3 = ?").arg(key, table, sessionColumn));
    if (boundsRead) {
        bounds.addBindValue(m_sessionIdOfThisModel);
        boundsRead = bounds.exec() && bounds.next();
    }
    if (!boundsRead) {
        QLOG(Log::Error | Log::Sql) << "WeightRecordingHistoryModel::readSessionRecords - no bounds:"
                                    << bounds.lastError().text();
        session.ok = false;
        return session;
    }
    if (bounds.value(0).isNull())
        return session;
    const qint64 lowest = bounds.value(0).toLongLong();
    const qint64 highest = bounds.value(1).toLongLong();
    bounds.finish();

    // Each statement walks one window of record ids down the table itself:
    // the session index holds the records in weight order, and ordering a
    // whole session through it took the loop away for seconds.
    QSqlQuery window(QSqlDatabase::database());
    window.setForwardOnly(true);
    if (!window.prepare(QStringLiteral("SELECT %1, %2 FROM %3 NOT INDEXED WHERE %4 = ? AND %1 BETWEEN ? AND ? "
                                       "ORDER BY %1 DESC")
                            .arg(key, WeightTableModel::kAnimalIdColumnName, table, sessionColumn))) {
        QLOG(Log::Error | Log::Sql) << "WeightRecordingHistoryModel::readSessionRecords - not prepared:"
                                    << window.lastError().text();
        session.ok = false;
        return session;
    }
    for (qint64 high = highest; high >= lowest; high -= kSessionReadIdsPerStatement) {
        slices.begin();
        window.addBindValue(m_sessionIdOfThisModel);
        window.addBindValue(std::max(lowest, high - kSessionReadIdsPerStatement + 1));
        window.addBindValue(high);
        if (!window.exec()) {
            QLOG(Log::Error | Log::Sql) << "WeightRecordingHistoryModel::readSessionRecords - failed:"
                                        << window.lastError().text();
            session.ok = false;
            return session;
        }
        while (window.next()) {
            bool isNumber = false;
            const QVariant animal = window.value(1);
            const qint64 animalId = animal.toLongLong(&isNumber);
            const qint64 weightId = window.value(0).toLongLong();
            const bool hasAnimal = isNumber && !animal.isNull();
            session.records.append({weightId, hasAnimal ? animalId : -1});
            // Newest first: an animal's first record is its latest of the
            // session, the one a calculated value of the animal belongs to.
            if (hasAnimal && !session.latest.contains(animalId))
                session.latest.insert(animalId, weightId);
        }
        window.finish();
        turnLoopBetweenSlices(slices);
    }
    return session;
}

bool WeightRecordingHistoryModel::massAnimalFieldUpdateForThisSession(const QString& fieldName, const QVariant& value)
{
    const FieldPtr field = m_fieldManager->getField(fieldName, false);
    const bool animalColumn = field && field->location() == FieldLocation::AnimalTable
        && tablecolumns::isColumnOf(Database::kAnimalTableName, field->dbColumn());
    // One value for every animal would give an ID that must stay unique to
    // many animals.
    const bool uniqueId = field && field->isIDType() && !field->duplicatesAllowed();
    if (m_sessionIdOfThisModel < 0 || !animalColumn || uniqueId || !hasEditRight(field)
        || !AnimalTableModel::m_instance || !WeightTableModel::_instance) {
        QLOG(Log::Warning | Log::Data) << "WeightRecordingHistoryModel::massAnimalFieldUpdateForThisSession -"
                                       << "refused for" << fieldName;
        return false;
    }
    // A text that is no date stores nothing rather than NULL over every value.
    bool dateOk = true;
    const QVariant stored = field->type() == FieldType::Date
        ? recorddate::toStoredDate(value, "WeightRecordingHistoryModel::massAnimalFieldUpdateForThisSession", &dateOk)
        : value;
    if (!dateOk)
        return false;
    const QString column = field->dbColumn();
    DatabaseTableEventPublisher* animalPublisher = Database::m_instance->m_animalTablePublisher;
    DatabaseTableEventPublisher* weightPublisher = Database::m_instance->m_weightTablePublisher;
    // Both passes over the records, and the read before them, run in slices
    // with the event loop turning in between, the writes of each slice in
    // one transaction.
    SqlSlicedWork slices(QStringLiteral("WeightRecordingHistoryModel::massAnimalFieldUpdateForThisSession"));
    const SessionRecords session = readSessionRecords(slices);
    if (!session.ok) {
        QLOG(Log::Error | Log::Data) << "WeightRecordingHistoryModel::massAnimalFieldUpdateForThisSession -"
                                     << "the session's records were not read, nothing written";
        return false;
    }
    const QVector<QPair<qint64, qint64>>& records = session.records;
    const QHash<qint64, qint64>& latest = session.latest;

    m_fieldManager->setMassUpdateRunning(true);
    if (Singleton<TelemetryLogger>::exists()) {
        TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
        telemetry.addData(QStringLiteral("field_name"), fieldName);
        telemetry.addData(QStringLiteral("num_records"), records.size());
        telemetry.record(QStringLiteral("mass update"), QStringLiteral("Performing mass update"));
    }
    const QMetaObject::Connection dof = connect(DaysOnForageModel::instance(), &AbstractFeature::valueChanged, this,
                                                &WeightRecordingHistoryModel::eh_dofValueChanged);
    const QList<QString> changed{column};
    const QList<QString> dofColumn{WeightTableModel::kDOFColumnName};

    for (const auto& record : records) {
        slices.begin();
        m_currentAnimalId = record.second;
        m_currentWeightId = latest.value(m_currentAnimalId, -1);
        if (m_currentAnimalId >= 0) {
            animalPublisher->raiseRowAboutToUpdate(m_currentAnimalId, changed);
            weightPublisher->raiseRowAboutToUpdate(m_currentWeightId, dofColumn);
        }
        emit massUpdateProgress();
        turnLoopBetweenSlices(slices);
    }
    slices.commit();

    // The session's animals are written range by range of their ids, one
    // set-based statement a range, so that the loop turns between ranges.
    QVector<qint64> animalIds;
    animalIds.reserve(latest.size());
    for (auto it = latest.cbegin(); it != latest.cend(); ++it)
        animalIds.append(it.key());
    std::sort(animalIds.begin(), animalIds.end());
    const QString statement =
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE %1.%4 BETWEEN ? AND ? "
                       "AND EXISTS(SELECT * FROM %3 WHERE %1.%4 = %3.%5 AND %3.%6=?)")
            .arg(Database::kAnimalTableName, column, Database::kWeightTableName,
                 AnimalTableModel::kAnimalIdColumnName, WeightTableModel::kAnimalIdColumnName,
                 WeightTableModel::kSessionIdColumnName);
    bool ok = true;
    for (int first = 0; first < animalIds.size(); first += kMassUpdateAnimalsPerStatement) {
        slices.begin();
        const int last = std::min(first + kMassUpdateAnimalsPerStatement, int(animalIds.size())) - 1;
        const QList<QVariant> values{stored, animalIds.at(first), animalIds.at(last), m_sessionIdOfThisModel};
        ok = SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, values)) && ok;
        turnLoopBetweenSlices(slices);
    }
    slices.commit();
    ok = ok && slices.allCommitted();

    m_fieldManager->layouts()->adjustAllLayouts(-1, m_fieldManager->getField(fieldName, true), value);

    SM::StateMachineSignaller* signaller = weightHistorySignaller();
    if (!signaller) {
        QLOG(Log::Warning | Log::Data) << "WeightRecordingHistoryModel::massAnimalFieldUpdateForThisSession -"
                                       << "no state machine, calculated values not renewed";
    }
    for (const auto& record : records) {
        slices.begin();
        m_currentAnimalId = record.second;
        m_currentWeightId = latest.value(m_currentAnimalId, -1);
        if (m_currentAnimalId >= 0) {
            if (signaller)
                signaller->emitDataEnteredForAnimalTable(m_currentAnimalId);
            animalPublisher->raiseRowUpdated(m_currentAnimalId, changed);
            weightPublisher->raiseRowUpdated(m_currentWeightId, dofColumn);
        }
        emit massUpdateProgress();
        turnLoopBetweenSlices(slices);
    }
    slices.commit();
    m_currentAnimalId = -1;
    m_currentWeightId = -1;

    disconnect(dof);
    m_fieldManager->setMassUpdateRunning(false);
    return ok;
}

void WeightRecordingHistoryModel::updateCalculatedFields()
{
    if (m_sessionIdOfThisModel < 0 || !WeightTableModel::_instance || !Database::m_instance)
        return;
    DatabaseTableEventPublisher* weightPublisher = Database::m_instance->m_weightTablePublisher;
    SM::StateMachineSignaller* signaller = weightHistorySignaller();
    if (!signaller) {
        QLOG(Log::Warning | Log::Data) << "WeightRecordingHistoryModel::updateCalculatedFields - no state machine,"
                                       << "calculated values not renewed";
    }
    const QMetaObject::Connection dof = connect(DaysOnForageModel::instance(), &AbstractFeature::valueChanged, this,
                                                &WeightRecordingHistoryModel::eh_dofValueChanged);
    const QList<QString> dofColumn{WeightTableModel::kDOFColumnName};
    SqlSlicedWork slices(QStringLiteral("WeightRecordingHistoryModel::updateCalculatedFields"));
    const SessionRecords session = readSessionRecords(slices);
    const QVector<QPair<qint64, qint64>>& records = session.records;
    const QHash<qint64, qint64>& latest = session.latest;
    for (const auto& record : records) {
        slices.begin();
        m_currentAnimalId = record.second;
        m_currentWeightId = latest.value(m_currentAnimalId, -1);
        if (m_currentAnimalId >= 0) {
            weightPublisher->raiseRowAboutToUpdate(m_currentWeightId, dofColumn);
            if (signaller)
                signaller->emitDataEnteredForAnimalTable(m_currentAnimalId);
            weightPublisher->raiseRowUpdated(m_currentWeightId, dofColumn);
        }
        emit updateCalculatedFieldsProgress();
        turnLoopBetweenSlices(slices);
    }
    slices.commit();
    m_currentAnimalId = -1;
    m_currentWeightId = -1;
    disconnect(dof);
}

void WeightRecordingHistoryModel::turnLoopBetweenSlices(SqlSlicedWork& slices)
{
    if (!slices.isSliceUsedUp())
        return;
    slices.commit();
    // A value the days-on-forage feature computes for a record being
    // weighed meanwhile is not one of this job's: it is not written here.
    const qint64 animalId = m_currentAnimalId;
    const qint64 weightId = m_currentWeightId;
    m_currentAnimalId = -1;
    m_currentWeightId = -1;
    slices.turnLoop();
    m_currentAnimalId = animalId;
    m_currentWeightId = weightId;
}

void WeightRecordingHistoryModel::eh_dofValueChanged()
{
    if (noteChangeWhileAway())
        return;
    if (m_currentWeightId < 0)
        return;
    const QString value = DaysOnForageModel::instance()->getValue();
    const QString statement = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                  .arg(Database::kWeightTableName, WeightTableModel::kDOFColumnName,
                                       WeightTableModel::kWeightIdColumnName);
    if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(statement, value, m_currentWeightId))) {
        QLOG(Log::System | Log::Data) << "Error updating DOF value for animal ID: " << m_currentAnimalId
                                      << ", weight ID:" << m_currentWeightId;
    }
}
