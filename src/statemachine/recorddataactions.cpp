/*
 * Moves session data between the state machine's buffers and the animal, weight and treatment
 * records. The buffer functions take values from events or calculated fields and put them into the
 * machine's data, repeat, auto-increment or group-count buffers. The save functions choose a set
 * of values and hand it to SaveBufferedData, which sorts it by column name into the tables.
 * Buffering therefore has to come before the saves that read those buffers. An animal or weight id
 * of -1 means there is no such record. The live weight takes its own route, inside a transaction,
 * and reaches the buffers after the commit.
 */
#include "statemachine/recorddataactions.h"

#include "abstractfeature/abstractfeature.h"
#include "abstractfeature/abstractfeaturemapper.h"
#include "animals/fixtagfiltersource.h"
#include "animals/fixtagundosource.h"
#include "contextaction/reassigndamcontextaction.h"
#include "database/animaltablemodel.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/ifieldattributetable.h"
#include "database/sessiontablemodel.h"
#include "database/sqltransaction.h"
#include "database/weighttablemodel.h"
#include "drugs/drug.h"
#include "drugs/idrugmanager.h"
#include "drugs/treatment.h"
#include "drugs/treatmentmanager.h"
#include "drugs/treatmenttablemodel.h"
#include "field/field.h"
#include "field/fieldutils.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/layoutfield.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/liveweight/iliveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "statemachine/customevents.h"
#include "statemachine/extendedstate.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"

#include <QDateTime>

namespace SM {

namespace {

// Custom weight fields, recognised by their label.
const QString kRecordRawWeightAdcLabel = QStringLiteral("RawWeightAdc");
const QString kRecordWeighingTimeLabel = QStringLiteral("WeighingTime");
const QString kRecordRefWeightAdcLabel = QStringLiteral("RefWeightAdc");

// Asserts that the machine exists, so the actions below use the result without testing it
// themselves.
ISessionStateMachine* recordMachine()
{
    ISessionStateMachine* machine = ISessionStateMachine::instance();
    QV_ASSERT(machine);
    return machine;
}

StateMachineSignaller* recordSignaller()
{
    return recordMachine()->getSignaller();
}

QuorvelApp& recordApp()
{
    return Singleton<QuorvelApp>::instance();
}

// Gives -1 when there is no current-session model, so callers get an id in either case.
qint64 recordCurrentSessionId()
{
    return CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
}

// The label text of a field for the logs: its long label, else its name.
QString recordFieldLabel(const QString& name)
{
    const FieldPtr field = recordApp().fieldManager()->getField(name, false);
    return field ? field->longLabel() : name;
}

void recordLogSaved(const char* heading, const AVMap& values)
{
    // The level is tested before anything is built: with debug state logging off, no field label
    // is looked up.
    if (!Singleton<DebugLogger>::exists() || !Singleton<DebugLogger>::instance().isEnabled(Log::Debug | Log::State))
        return;
    QStringList items;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        items << recordFieldLabel(it.key()) + QLatin1Char(':') + it.value().toString();
    QLOG(Log::Debug | Log::State) << heading << items.join(QLatin1Char(' '));
}

// The values of the valid, enabled calculated features, by column.
AVMap recordAbstractFeatureValues()
{
    // Features that are invalid or disabled are left out instead of being added as null. A save
    // with overwrite then leaves their columns as they are stored.
    AVMap values;
    const QMap<QString, AbstractFeature*> features = AbstractFeatureMapper::instance()->features();
    for (auto it = features.cbegin(); it != features.cend(); ++it) {
        AbstractFeature* feature = it.value();
        if (feature && feature->isValueValid() && feature->isEnabled())
            values.insert(it.key(), feature->getValue());
    }
    return values;
}

// The custom weight fields whose label is the given one.
QStringList recordCustomWeightFieldsLabelled(const QString& label)
{
    // Several custom fields may share a label, so the result is a list, empty when none matches.
    // The comparison is exact, including case.
    IFieldAttributeTable* fat = recordApp().fieldAttributeTable();
    QStringList names;
    for (const QString& name : fieldutils::customFieldNames(FieldLocation::WeightTable)) {
        if (fat->getAttribute(name, IFieldAttributeTable::kLabelNameColumnName) == label)
            names << name;
    }
    return names;
}

// A null value stored as null, whatever the column.
bool recordHolds(const AVMap& existing, const QString& column)
{
    // A column missing from the map gives a null variant as well, so the empty map used for a
    // record that does not exist reads as holding nothing. A stored 0 counts as held.
    return !existing.value(column).isNull();
}

// Fills one per-drug field of a treatment of the current weight record,
// giving the drug first when the record has no treatment of it yet.
void recordSaveDrugField(const QString& key, const QVariant& value, qint64 animalId, qint64 weightId)
{
    // The caller passes its keys here without asking whether they name a drug field. A key that
    // resolves to no drug ends here.
    const Drug drug = recordApp().drugManager()->getDrug(fieldutils::fieldNameToDrugId(key));
    if (drug == Drug::null())
        return;
    // A treatment needs its weight record: without one the value stays in
    // the buffers until the record exists.
    if (weightId == -1) {
        QLOG(Log::Debug | Log::State) << "SaveBufferedData: no weight record yet for" << key;
        return;
    }
    TreatmentManager* treatments = recordApp().treatmentManager();
    Treatment treatment = treatments->getTreatment(weightId, drug);
    // The treatment is read back after it is applied, so the field below is set on the stored
    // treatment and not on the null one.
    if (treatment == Treatment::null()) {
        treatments->applyTreatment(drug, animalId, weightId, -1);
        treatment = treatments->getTreatment(weightId, drug);
    }
    const QString column = fieldutils::fieldNameToTreatmentFieldName(key);
    // This test comes after the treatment was applied: a key that names a drug but none of its
    // treatment fields still gives the drug.
    if (column.isEmpty())
        return;
    treatment.setDrug(drug);
    // One field changes and the others keep what was read from the treatment. The expiry is parsed
    // as ISO text and loses its time of day: 2031-05-01T10:30:00 is kept as 2031-05-01.
    if (column == TreatmentTableModel::kDrugBatchColumnName)
        treatment.setBatch(value.toString());
    else if (column == TreatmentTableModel::kDrugDosageColumnName)
        treatment.setDosage(value.toString());
    else if (column == TreatmentTableModel::kDrugExpiryColumnName)
        treatment.setExpiry(QDateTime::fromString(value.toString(), Qt::ISODate).date());
    if (!treatments->updateAppliedTreatment(treatment, false))
        QLOG(Log::Warning | Log::State) << "SaveBufferedData: treatment field not stored" << key;
}

} // namespace

// With overwrite false, a value goes to an animal or weight column just when the stored one is
// null. Drug fields do not follow this flag.
SaveBufferedData::SaveBufferedData(bool overwrite)
    : m_overwrite(overwrite)
{
}

// As a state machine action it ignores the event and saves the whole data buffer, so whatever
// should be stored must have been buffered by then.
void SaveBufferedData::operator()(QEvent*)
{
    (*this)(recordMachine()->getAllData());
}

// Sorts the values by column name and writes at most one update per row. Say overwrite is false,
// the animal id is 12 and the weight id is -1: a null column of animal 12 is filled, a filled one
// is kept, and weight columns are gathered but not written.
void SaveBufferedData::operator()(const AVMap& values)
{
    if (values.isEmpty())
        return;
    QLOG(Log::Debug | Log::State) << "SaveBufferedData( AVMap ):" << values << "overwrite" << m_overwrite;
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    WeightTableModel* weights = WeightTableModel::_instance;
    if (!animals || !weights) {
        QLOG(Log::Error | Log::State) << "SaveBufferedData::operator() - no record tables; nothing saved";
        return;
    }
    const qint64 animalId = recordMachine()->getAnimalID();
    const qint64 weightId = recordMachine()->getWeightID();
    // Without a record the map stays empty and recordHolds finds nothing in it. The id tests
    // before the two updates are what keep such values from being written.
    const AVMap existingAnimal = animalId != -1 ? animals->getAllDataOfAvailableColumns(animalId) : AVMap();
    const AVMap existingWeight = weightId != -1 ? weights->getAllDataOfAvailableColumns(weightId) : AVMap();
    AVMap newAnimal;
    AVMap newWeight;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString& key = it.key();
        // The animal id column is skipped so that buffered data cannot change which animal the row
        // stands for.
        if (animals->isValidColumnName(key) && key != WeightTableModel::kAnimalIdColumnName
            && (m_overwrite || !recordHolds(existingAnimal, key))) {
            newAnimal.insert(key, it.value());
        }
        // A separate test, not an else: a column name that both tables know is written to both
        // rows.
        if (weights->isValidColumnName(key) && key != WeightTableModel::kWeightIdColumnName
            && (m_overwrite || !recordHolds(existingWeight, key))) {
            newWeight.insert(key, it.value());
        }
        // Drug fields are stored at once, key by key, and before the animal and weight rows. The
        // overwrite flag plays no part, so a new batch, dosage or expiry replaces the stored one.
        recordSaveDrugField(key, it.value(), animalId, weightId);
    }
    // The signal follows a successful write, so listeners that read the row again find the new
    // values. A failure here is logged and does not stop the weight row below.
    if (!newAnimal.isEmpty() && animalId != -1) {
        QLOG(Log::Debug | Log::State) << "SaveBufferedData( AVMap ): saving newAnimalData: " << newAnimal;
        if (animals->updateAnimalRow(animalId, newAnimal))
            recordSignaller()->emitDataEnteredForAnimalTable(animalId);
        else
            QLOG(Log::Error | Log::State) << "SaveBufferedData::operator() - animal row not written" << animalId;
    }
    if (!newWeight.isEmpty() && weightId != -1) {
        QLOG(Log::Debug | Log::State) << "SaveBufferedData( AVMap ): saving newWeightData: " << newWeight;
        if (weights->updateWeightRow(weightId, newWeight))
            recordSignaller()->emitDataEnteredForWeightTable(weightId);
        else
            QLOG(Log::Error | Log::State) << "SaveBufferedData::operator() - weight row not written" << weightId;
    }
    QLOG(Log::Debug | Log::State) << "SaveBufferedData( AVMap ) DONE";
}

// Serves both ID reads and data entry; an event of another type, or a null one, runs into the
// assertion. The values go into the repeat buffer too, where saveRepeatFields and
// saveDataEntryFields look for them.
void bufferData(QEvent* event)
{
    QLOG(Log::Debug | Log::State) << "bufferData";
    AVMap data;
    if (const auto* id = dynamic_cast<const IDReceived*>(event))
        data = id->getData();
    else if (const auto* entry = dynamic_cast<const DataEntryEvent*>(event))
        data = entry->getData();
    else
        DebugLogger::assertFail("false", __FILE__, __LINE__);
    recordMachine()->setData(data);
    recordMachine()->setRepeatData(data);
}

// Leaves the data buffer alone, so the entry is offered for repeating without becoming part of the
// current record's buffered data. The event must be a DataEntryEvent.
void bufferRepeatData(QEvent* event)
{
    QLOG(Log::Debug | Log::State) << "bufferRepeatData";
    recordMachine()->setRepeatData(asserting_cast<const DataEntryEvent*>(event)->getData());
}

void bufferGroupCountData(QEvent* event)
{
    QLOG(Log::Debug | Log::State) << "bufferGroupCountData";
    recordMachine()->setGroupCountData(asserting_cast<const DataEntryEvent*>(event)->getData());
    // Sends what the machine holds after the update, read back from the buffer, not the event's
    // own map.
    recordSignaller()->emitFeaturesUpdated(recordMachine()->getGroupCountData());
}

// Writes nothing to the tables: the values reach a record when the data buffer is saved later.
void bufferAutoIncFields(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "bufferAutoIncFields";
    recordMachine()->setData(recordMachine()->getAllAutoIncData());
}

// Shows the auto-increment values without copying them into the data buffer, unlike
// bufferAutoIncFields.
void displayAutoIncFields(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "displayAutoIncFields";
    recordSignaller()->emitFeaturesUpdated(recordMachine()->getAllAutoIncData());
}

void setAutoIncValue(QEvent* event)
{
    const auto* id = asserting_cast<const IDReceived*>(event);
    QLOG(Log::Debug | Log::State) << "setAutoIncValue" << id->getID();
    // The ID type doubles as the field name: it is the key of the buffered value and tells the
    // conversion which field the value must suit.
    const QString field = id->getIDType();
    recordMachine()->setAutoIncData(AVMap {{field, convertToLegalAutoIncValue(id->getID(), field)}});
}

void bufferAllAbsctractFeatures(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "bufferAllAbsctractFeatures";
    recordMachine()->setData(recordAbstractFeatureValues());
}

void saveAbstractFeatures(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "saveAbstractFeatures";
    // Goes straight to the records without passing through the data buffer. It overwrites because
    // an earlier result of the same calculation may already be stored.
    SaveBufferedData save(true);
    save(recordAbstractFeatureValues());
}

void saveAutoCalculationFields(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "saveAutoCalculationFields";
    AVMap values;
    // This map supplies just the field names. The values are taken from the data buffer, so a
    // calculated result must be there before this action runs.
    const AVMap autoCalculated = recordMachine()->getAllAutoCalculationData();
    for (auto it = autoCalculated.cbegin(); it != autoCalculated.cend(); ++it)
        values.insert(it.key(), recordMachine()->getData(it.key()));
    SaveBufferedData save(true);
    save(values);
}

// Completes a drug entry from the repeat buffer before saving. If the entry carries just a dosage
// of 5 and the repeat buffer holds batch B7 for that drug, both are buffered and stored.
void saveDataEntryFields(QEvent* event)
{
    QLOG(Log::Debug | Log::State) << "saveDataEntryFields";
    AVMap data = asserting_cast<const DataEntryEvent*>(event)->getData();
    IDrugManager* drugs = recordApp().drugManager();
    // The keys are copied first because the loop inserts into data while it runs.
    const QStringList entered = data.keys();
    for (const QString& key : entered) {
        const Drug drug = drugs->getDrug(fieldutils::fieldNameToDrugId(key));
        if (drug == Drug::null())
            continue;
        // The drug's other fields come from the repeat buffer; what the entry
        // itself carries stays.
        for (const FieldPtr& field : {drug.dosageField(), drug.batchField(), drug.expiryField()}) {
            if (!field || data.contains(field->name()))
                continue;
            const QVariant repeat = recordMachine()->getRepeatData(field->name());
            // An invalid variant means the repeat buffer has nothing for the field; inserting it
            // would blank the stored value.
            if (repeat.isValid())
                data.insert(field->name(), repeat);
        }
    }
    // Both buffers receive the completed entry, including the fields added above, so the next
    // repeat starts from the full drug data.
    recordMachine()->setData(data);
    recordMachine()->setRepeatData(data);
    SaveBufferedData save(true);
    save(data);
}

// A repeat field is saved when it is visible on the data entry form, has a buffered repeat value
// and, unless repeats overwrite, finds its place in the record empty. With overwriting off, a
// repeat of A fills a null column but leaves a stored B alone.
void saveRepeatFields(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "saveRepeatFields";
    QuorvelApp& app = recordApp();
    const QStringList repeatFields = app.fieldAttributeTable()->getRepeatFields();
    const AVMap repeats = recordMachine()->getAllRepeatData();
    IFieldLayoutSetupModel* layouts = app.fieldManager()->layouts();
    if (!layouts)
        return;
    FieldList form = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
    const bool overwrites = app.recordingSetupModel()->repeatValueOverwrites();
    const qint64 animalId = recordMachine()->getAnimalID();
    qint64 weightId = recordMachine()->getWeightID();
    AnimalTableModel* animals = AnimalTableModel::m_instance;
    WeightTableModel* weights = WeightTableModel::_instance;
    AVMap existingAnimal;
    AVMap existingWeight;
    AVMap save;
    for (const QString& name : repeatFields) {
        // A field that is absent from the form or hidden on it is not repeated, since the operator
        // would not see it being filled.
        const QSharedPointer<LayoutField> entry = form.field(name, false);
        if (!entry || !entry->visible())
            continue;
        // Only a value the repeat buffer holds is repeated: an empty entry
        // would blank the record or give a drug that nobody entered.
        const QVariant value = repeats.value(name);
        if (value.isNull())
            continue;
        // No look at the stored data is needed here. Missing animal or weight records are dealt
        // with by SaveBufferedData.
        if (overwrites) {
            save.insert(name, value);
        } else if (animals && animals->isValidColumnName(name)) {
            if (animalId == -1)
                continue;
            // The row is read when the first field needs it and then reused for the others, which
            // spares a read per field.
            if (existingAnimal.isEmpty())
                existingAnimal = animals->getAllDataOfAvailableColumns(animalId);
            if (!recordHolds(existingAnimal, name))
                save.insert(name, value);
        } else if (weights && weights->isValidColumnName(name)) {
            if (weightId == -1)
                continue;
            if (existingWeight.isEmpty())
                existingWeight = weights->getAllDataOfAvailableColumns(weightId);
            if (!recordHolds(existingWeight, name))
                save.insert(name, value);
        } else if ((Singleton<TreatmentTableModel>::exists()
                    && Singleton<TreatmentTableModel>::instance().isValidColumnName(name))
                   || isTreatmentField(name)) {
            const Drug drug = app.drugManager()->getDrug(fieldutils::fieldNameToDrugId(name));
            // The whole treatment is tested, not the single field: once the record has a treatment
            // of this drug, none of its fields is repeated. Nothing is written until the loop
            // ends, so a drug's batch does not keep its dosage and expiry from being collected
            // too.
            if (app.treatmentManager()->getTreatmentAsAVMap(weightId, drug).isEmpty())
                save.insert(name, value);
        }
    }
    recordLogSaved("saving repeats = ", save);
    // Stored values were already respected while collecting, so the saver may overwrite.
    SaveBufferedData saver(true);
    saver(save);
}

// The counterpart of saveRepeatFields: repeat fields are left out here, and the caller decides
// whether stored values may be replaced.
void saveNonRepeatFields(bool overwrite)
{
    QLOG(Log::Debug | Log::State) << "saveNonRepeatFields" << overwrite;
    IFieldAttributeTable* fat = recordApp().fieldAttributeTable();
    AVMap save;
    const AVMap data = recordMachine()->getAllData();
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        if (!fat->isRepeatField(it.key()))
            save.insert(it.key(), it.value());
    }
    recordLogSaved("saving non-repeats = ", save);
    SaveBufferedData saver(overwrite);
    saver(save);
}

void saveRelationalFields(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "saveRelationalFields";
    ISessionStateMachine* machine = recordMachine();
    IFieldManager* fields = recordApp().fieldManager();
    // An animal cannot be its own dam. The same test ends the action when neither is known, as
    // both ids are then -1.
    if (!fields || machine->getDamID() == machine->getAnimalID())
        return;
    ReassignDamContextAction pairing(machine->getAnimalID(), machine->getDamID(), recordCurrentSessionId(), fields);
    pairing.eh_actionTriggered();
    // DamSet runs this action on transitions without a target state, so its onEntry does not
    // announce the dam again; the signal has to come from here.
    recordSignaller()->emitDamIsSet(machine->getDamID(), machine->getDamWeightRecordID());
}

// Ends the current record for the machine. With both ids at -1, SaveBufferedData writes no row
// until new ids are set.
void clearAllData(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "clearAllData";
    ISessionStateMachine* machine = recordMachine();
    machine->clearData();
    machine->setAnimalID(-1);
    machine->setWeightID(-1);
    // The fix-tag sources are emptied with the record, so nothing they hold carries over to the
    // next animal.
    recordApp().fixTagUndoSource()->clear();
    recordApp().fixTagFilterSource()->clear();
}

// Maps one reading to weight table columns. Custom fields are found by label, so with two fields
// labelled RawWeightAdc and a count of 48210, both receive the text 48210.
AVMap weightRecordValues(const LiveWeightReading& reading)
{
    AVMap values{{recordApp().recordingSetupModel()->weightRecordingFieldName(), reading.text}};
    for (const QString& name : recordCustomWeightFieldsLabelled(kRecordRawWeightAdcLabel))
        values.insert(name, QString::number(reading.grossAtoDCounts));
    for (const QString& name : recordCustomWeightFieldsLabelled(kRecordWeighingTimeLabel))
        values.insert(name, QString::number(reading.weighingTime));
    return values;
}

// Stores the live weight, its timestamps and, when it changed, the session's resolution as one
// unit. True means the commit succeeded; on false the buffers are unchanged and no data-entered
// signal was sent.
bool updateWeightInWeightRecord()
{
    QLOG(Log::Debug | Log::State) << "updateWeightInWeightRecord";
    QuorvelApp& app = recordApp();
    ISessionStateMachine* machine = recordMachine();
    ILiveWeightModel* live = ILiveWeightModel::instance();
    WeightTableModel* weights = WeightTableModel::_instance;
    const qint64 weightId = machine->getWeightID();
    if (!live || !weights || weightId == -1) {
        QLOG(Log::Error | Log::State) << "updateWeightInWeightRecord - no live weight, weight table or weight record"
                                      << weightId;
        return false;
    }
    // A late press's reading, the one shown when it was pressed.
    const LiveWeightReading reading = live->readingForRecord();
    const QString& weight = reading.text;
    const QString column = app.recordingSetupModel()->weightRecordingFieldName();
    // Text, counts and weighing time come from the single reading above, so the stored weight
    // matches its raw values.
    const AVMap values = weightRecordValues(reading);
    // A resolution of 0 or less is not stored. If the session holds 0.5 and the scale still uses
    // 0.5, the session row is left alone; a change to 1.0 is written along with the weight.
    // Without a session table a positive resolution counts as changed but cannot be written, and
    // the weight is then not stored either.
    const double resolution = app.weighingSetupModel()->currentResolution();
    const qint64 sessionId = recordCurrentSessionId();
    SessionTableModel* sessions = SessionTableModel::_instance;
    // The session keeps its resolution from record to record: rewriting an
    // unchanged value cost a synchronous write and a session-row update
    // to every listener on each record.
    const bool resolutionChanged = resolution > 0
        && (!sessions
            || sessions->getOneField(sessionId, SessionTableModel::kSessionResolutionColumnName).toDouble()
                != resolution);

    // A weight is stored with everything that belongs to it or not at all:
    // a weight reported as not written must not be in the record.
    SqlTransaction transaction;
    // This call also sets the record's date and time stamps, which is why the rollback branch
    // announces those two columns as well.
    const bool weightWritten = weights->updateWeightRowAndDateTimestamps(weightId, values);
    if (!weightWritten)
        QLOG(Log::Error | Log::State) << "updateWeightInWeightRecord - the weight was not written" << weightId << values;
    bool resolutionWritten = false;
    if (weightWritten && resolutionChanged) {
        resolutionWritten = sessions
            && sessions->updateSessionRow(sessionId, SessionTableModel::kSessionResolutionColumnName, resolution);
        if (!resolutionWritten)
            QLOG(Log::Error | Log::State) << "updateWeightInWeightRecord - session resolution not written" << sessionId;
    }
    // The order of the terms matters: the commit is attempted after the needed writes have
    // succeeded. A failed commit takes the same path as a failed write.
    const bool stored = weightWritten && (resolutionWritten || !resolutionChanged) && transaction.commit();
    if (!stored) {
        // The rollback comes before the announcements below, so listeners that read again see the
        // restored rows.
        transaction.rollback();
        QLOG(Log::Error | Log::State) << "updateWeightInWeightRecord - nothing of the weight stored" << weightId;
        // Listeners were told of writes that the rollback took back: they
        // read those rows again.
        if (Database::m_instance && weightWritten) {
            AVMap announced = values;
            // The stamps are not among the values, so their names are added by hand. Just the keys
            // are sent on, and the null variants serve as fillers.
            announced.insert(WeightTableModel::kDateStampColumnName, QVariant());
            announced.insert(WeightTableModel::kTimeStampColumnName, QVariant());
            DatabaseTableEventPublisher* publisher = Database::m_instance->m_weightTablePublisher;
            // The two events are raised as a pair, like those of an ordinary update, though the
            // table is not written again.
            publisher->raiseRowAboutToUpdate(weightId, announced.keys());
            publisher->raiseRowUpdated(weightId, announced.keys());
        }
        // Needed when the session write succeeded and the commit then failed. If that write itself
        // failed, there is no session change to take back.
        if (Database::m_instance && resolutionWritten) {
            const QList<QString> announced{SessionTableModel::kSessionResolutionColumnName};
            DatabaseTableEventPublisher* publisher = Database::m_instance->m_sessionTablePublisher;
            publisher->raiseRowAboutToUpdate(sessionId, announced);
            publisher->raiseRowUpdated(sessionId, announced);
        }
        return false;
    }
    // The record's audit: a trade unit's weights are those its cell weighed.
    QLOG(Log::System | Log::State).noquote()
        << QStringLiteral("updateWeightInWeightRecord - record %1 weighed %2 in %3 on the %4 load cell")
               .arg(weightId)
               .arg(weight, column,
                    app.weighScaleFacade()->isVirtualLoadCell() ? QStringLiteral("virtual") : QStringLiteral("own"));
    // Signals and buffers wait until the commit is through, so no view shows a weight that was
    // rolled back.
    recordSignaller()->emitDataEnteredForWeightTable(weightId);
    // The weight field alone enters the data buffer; the custom count and time fields are in the
    // record but not here.
    machine->setData(column, weight);
    if (sessions)
        machine->setData(SessionTableModel::kSessionNameColumnName, sessions->getSessionName(sessionId));
    // Sent after the weight and session name are buffered, so listeners get both in one update.
    recordSignaller()->emitFeaturesUpdated(machine->getAllData());
    recordSignaller()->emitSessionResolutionUpdated();
    return true;
}

// Form of the function that serves as a state machine action. An action returns nothing, so a
// failure is logged instead.
void updateWeightInWeightRecord(QEvent*)
{
    if (!updateWeightInWeightRecord())
        QLOG(Log::Error | Log::State) << "updateWeightInWeightRecord(QEvent*) - the weight was not recorded";
}

bool updateRefGrossAtoDCountsInWeightRecord()
{
    QLOG(Log::Debug | Log::State) << "updateRefGrossAtoDCountsInWeightRecord";
    ILiveWeightModel* live = ILiveWeightModel::instance();
    AVMap values;
    // Without a live model the 0 is just a filler: the return below tests live first and writes
    // nothing.
    for (const QString& name : recordCustomWeightFieldsLabelled(kRecordRefWeightAdcLabel))
        values.insert(name, QString::number(live ? live->refGrossAtoDCounts() : 0));
    // With no field labelled for the reference counts there is nothing to store, and that counts
    // as success even without a live weight or a table.
    if (values.isEmpty())
        return true;
    WeightTableModel* weights = WeightTableModel::_instance;
    return live && weights && weights->updateWeightRow(recordMachine()->getWeightID(), values);
}

void updateRefGrossAtoDCountsInWeightRecord(QEvent*)
{
    if (!updateRefGrossAtoDCountsInWeightRecord()) {
        QLOG(Log::Error | Log::State)
            << "updateRefGrossAtoDCountsInWeightRecord(QEvent*) - reference counts not written";
    }
}

void updateAnimalIDInWeightRecord(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "updateAnimalIDInWeightRecord";
    const qint64 animalId = recordMachine()->getAnimalID();
    const qint64 weightId = recordMachine()->getWeightID();
    WeightTableModel* weights = WeightTableModel::_instance;
    // On failure the function leaves before the signal, so listeners do not refresh for a link
    // that was not stored.
    if (!weights || !weights->updateWeightRow(weightId, WeightTableModel::kAnimalIdColumnName, animalId)) {
        QLOG(Log::Error | Log::State) << "updateAnimalIDInWeightRecord - animal id not written" << animalId
                                      << weightId;
        return;
    }
    recordSignaller()->emitDataEnteredForAnimalTable(animalId);
}

// Treatments carry an animal id of their own, so changing the one in the weight record does not
// reach them.
void updateAnimalIDInTreatmentRecord(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "updateAnimalIDInTreatmentRecord";
    const qint64 animalId = recordMachine()->getAnimalID();
    TreatmentManager* treatments = recordApp().treatmentManager();
    const QList<Treatment> given = treatments->allTreatments(recordMachine()->getWeightID());
    // The loop works on a copy of the treatment and hands it back through the manager. One failed
    // update is logged and the rest still run; the signal is sent in either case.
    for (Treatment treatment : given) {
        treatment.setAnimalID(animalId);
        if (!treatments->updateAppliedTreatment(treatment, false)) {
            QLOG(Log::System | Log::State) << "Failed updateAnimalIDInTreatmentRecord: drugID="
                                           << treatment.drug().drugId() << "animalID=" << animalId;
        }
    }
    recordSignaller()->emitDataEnteredForAnimalTable(animalId);
}

// Takes over a received ID and fills gaps in the current records. If the animal's column already
// holds 12 and 15 is read, the row keeps 12 while the buffers hold 15.
void updateIDsInAnimalRecord(QEvent* event, bool alsoAutoInc)
{
    const auto* id = asserting_cast<const IDReceived*>(event);
    QLOG(Log::Debug | Log::State) << "updateIDsInAnimalRecord" << id->getID();
    ISessionStateMachine* machine = recordMachine();
    const AVMap data = id->getData();
    machine->setData(data);
    machine->setRepeatData(data);
    // Feeds the auto-increment buffer too, when the caller wants later values to follow from this
    // ID.
    if (alsoAutoInc)
        machine->setAutoIncData(data);
    SaveBufferedData save(false);
    // The whole buffer is saved, not just the new IDs, so values buffered earlier reach the record
    // too. They must be merged by setData above before this call.
    save(machine->getAllData());
}

} // namespace SM
