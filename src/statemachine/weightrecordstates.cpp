/*
 * Takes the current animal's weight row from opening to the end of the animal, as states of the
 * chart. NoCurrentWeightRecord buffers values while no row is open, WeightRecordOpen finds or
 * makes the row and saves the buffers into it, and WeightRecorded writes the weight, freezes the
 * machine and reports. The states share the session state machine, above all its weight ID, where
 * -1 means no open row. The transitions built here have no target: they save data or send events
 * without leaving a state. A weight recorded before its animal has a record is reported later,
 * through an action of WeightRecordOpen.
 */
#include "statemachine/weightrecordstates.h"

#include "database/animaltablemodel.h"
#include "database/sqlrefusal.h"
#include "database/storagespace.h"
#include "database/weighttablemodel.h"
#include "field/field.h"
#include "field/ifieldmanager.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "misc/cast.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "statemachine/actions.h"
#include "statemachine/customevents.h"
#include "statemachine/flagstates.h"
#include "statemachine/guards.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/recordkeyrefusal.h"
#include "statemachine/statemachinesignaller.h"
#include "statemachine/transition.h"

#include <QCoreApplication>
#include <QMultiMap>

namespace SM {

namespace {

const QString kWeightRegionDosagePrefix = QStringLiteral("ttf");
const QString kWeightRegionDosageSuffix = QStringLiteral("drugdosage");

ISessionStateMachine* weightRegionMachine()
{
    ISessionStateMachine* machine = ISessionStateMachine::instance();
    QV_ASSERT(machine);
    return machine;
}

qint64 weightRegionSession()
{
    // Without a session model the ID is -1, which goes to the weight table like any other ID.
    return CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
}

// A weight-table field that is not the group count.
AndedGuards weightRegionWeighingField()
{
    // Treatment fields pass too: the test is (treatment or weight table) and not group count. The
    // inner list is on the heap because the returned guards go on living in a transition after
    // this call.
    OredGuards* either = new OredGuards;
    (*either) || isTreatmentField || inTable(WeightTableModel::_instance);
    AndedGuards guards;
    guards[GuardPtr(either)][Not(isGroupCountField)];
    return guards;
}

// Counterpart of the weighing field guard: a group count passes here and fails there, so no entry
// satisfies both.
AndedGuards weightRegionGroupCountField()
{
    AndedGuards guards;
    guards[inTable(WeightTableModel::_instance)][isGroupCountField];
    return guards;
}

// Once an animal is written into the open weight row: the report of a weight
// recorded before the animal had a record goes out now.
void weightRegionReportHeldRecord(QEvent*)
{
    // The state is looked up by name because this action runs for WeightRecordOpen, which has no
    // pointer to it. With no report held the call returns at once.
    asserting_cast<WeightRecorded*>(INamingService::instance()->resolve(WeightRecorded::Name()))->reportHeldRecord();
}

} // namespace

// ---- NoCurrentWeightRecord ----

NoCurrentWeightRecord::NoCurrentWeightRecord(QState* parent)
    : StateBase(Name(), QState::ExclusiveStates, parent)
{
    // No row is open in this state, so its transitions only buffer. WeightRecordOpen::open saves
    // the buffered values once there is a row.
    AndedGuards repeat;
    repeat[inTable(WeightTableModel::_instance)][isRepeatField];
    Transition::create(QStringLiteral("NoCurrentWeightRecord: DataEntry [ weighing field ][ repeat field ] / set "
                                      "repeat value"),
                       this, nullptr, DataEntry, repeat, ActionList(bufferRepeatData));
    ActionList groupCount(bufferData);
    groupCount.add(bufferGroupCountData);
    Transition::create(QStringLiteral("NoCurrentWeightRecord: DataEntry [ weighing field ][ group count field ] / "
                                      "bufferGroupCount value"),
                       this, nullptr, DataEntry, weightRegionGroupCountField(), groupCount);
}

void NoCurrentWeightRecord::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    ISessionStateMachine* machine = weightRegionMachine();
    StateMachineSignaller* signaller = machine->getSignaller();
    QLOG(Log::Debug | Log::State) << "NoCurrentWeightRecord: entry / display repeat and auto inc data";
    signaller->emitFeaturesUpdated(machine->getAllRepeatData());
    signaller->emitFeaturesUpdated(machine->getAllAutoIncData());
    // The guard serves as a plain predicate here, hence the null event. The count is reset before
    // it is emitted, so the form gets the fresh value.
    if (isGroupWeighingFeatureEnabled(nullptr)) {
        QLOG(Log::Debug | Log::State) << "NoCurrentWeightRecord: entry [ group weighing ] / reset group count";
        machine->resetGroupCount();
        signaller->emitFeaturesUpdated(machine->getGroupCountData());
    }
}

// ---- WeightRecordOpen ----

WeightRecordOpen::WeightRecordOpen(QState* parent)
    : NestedState(Name(), QState::ExclusiveStates, parent)
{
    // The order matters: the animal must be in the weight row before the held report is tried,
    // because reportHeldRecord compares the row's animal with the current one. The other way
    // round, the report would stay held.
    ActionList associate(updateAnimalIDInWeightRecord);
    associate.add(updateAnimalIDInTreatmentRecord).add(weightRegionReportHeldRecord);
    Transition::create(QStringLiteral("AnimalRecordOpened / save association from WeightRecord to AnimalRecord"), this,
                       nullptr, ARO, associate);

    ActionList groupCount(bufferData);
    groupCount.add(bufferGroupCountData);
    Transition::create(QStringLiteral("AnimalRecordOpened: DataEntry [ weighing field ][ group count field ] / "
                                      "bufferGroupCount value"),
                       this, nullptr, DataEntry, weightRegionGroupCountField(), groupCount);

    // Without a load bar no stable weight will come to bring the calculated features along, so
    // each entry saves them with the field.
    ActionList saveAll(saveDataEntryFields);
    saveAll.add(saveAbstractFeatures);
    Transition::create(QStringLiteral("DataEntered( field ) [!loadbarConnected] / save saveDataEntryFields + Abstract "
                                      "Features"),
                       this, nullptr, DataEntry, AndedGuards()[Not(loadbarConnected)], saveAll);

    Transition::create(QStringLiteral("DraftDirection changed [!loadbarConnected] / save Abstract Features"), this,
                       nullptr, DraftDirection, AndedGuards()[Not(loadbarConnected)], ActionList(saveAbstractFeatures));

    // The animal is ended before the record is asked for again, so sendEOA has to stay ahead of
    // sendREC.
    ActionList endAndRecord(sendEOA);
    endAndRecord.add(sendREC);
    Transition::create(QStringLiteral("RECORD [ Not( loadbarConnected ) ][ isInOffSpringPairingMode ]/ send EOA, "
                                      "defer"),
                       this, nullptr, RECORD, AndedGuards()[Not(loadbarConnected)][isInOffSpringPairingMode],
                       endAndRecord);
}

void WeightRecordOpen::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    // The result is not needed: after a refusal the state is entered all the same, with weight ID
    // -1, and WeightRecorded::onEntry calls open once more.
    open(event);
}

// Static, since WeightRecorded calls it too; it works only on the machine and the weight table. A
// weight ID that is already set is kept, and no row is added. On success the buffers are saved,
// WRO is queued and the stored data is shown.
bool WeightRecordOpen::open(QEvent* event)
{
    ISessionStateMachine* machine = weightRegionMachine();
    StateMachineSignaller* signaller = machine->getSignaller();
    WeightTableModel* weights = WeightTableModel::_instance;
    QV_ASSERT(weights);

    const qint64 existing = weights->weightRecordForAnimalInSession(machine->getAnimalID(), weightRegionSession());
    // Suppose the animal already has row 40 in this session. With existing records in use, the
    // weight ID becomes 40 and no row is added; otherwise row 40 is passed over and, with the
    // weight ID still -1, a second row is made.
    if (existing != -1 && useExistingRecords(nullptr)) {
        QLOG(Log::Debug | Log::State) << "WeightRecordOpen: entry [ use existing records ] / select" << existing;
        machine->setWeightID(existing);
        signaller->emitOverwrittenRecord();
    }
    if (machine->getWeightID() == -1) {
        QLOG(Log::Debug | Log::State) << "WeightRecordOpen: entry / create weight record";
        machine->setWeightID(weights->addWeightRecordWithoutWeight(machine->getAnimalID(), weightRegionSession()));
    }
    if (machine->getWeightID() == -1) {
        // The database refused the row (a full NAND): the animal stays on the
        // form, and the record key that follows opens the record then, or is
        // refused with the reason (the weight has no record to go into).
        QLOG(Log::Error | Log::State) << "WeightRecordOpen::open - no weight record could be opened for animal"
                                      << machine->getAnimalID();
        // Nothing has been saved or announced yet, so a later call can still do the whole job.
        return false;
    }

    // Must come before saveRepeatFields below, so that a dosage cleared here is not saved from the
    // repeat buffer. It applies only when a data entry opened the record.
    if (event && event->type() == QEvent::Type(DataEntry)) {
        const AVMap entered = asserting_cast<const DataEntryEvent*>(event)->getData();
        // QMap::firstKey needs a non-empty map. Only the first key of the entry is looked at.
        const QString key = entered.isEmpty() ? QString() : entered.firstKey();
        // Letter case is ignored: a key such as TTF1DrugDosage matches, TTF1Drug does not.
        if (key.startsWith(kWeightRegionDosagePrefix, Qt::CaseInsensitive)
            && key.endsWith(kWeightRegionDosageSuffix, Qt::CaseInsensitive)) {
            bool isNumber = false;
            const double dosage = entered.value(key).toString().toDouble(&isNumber);
            // "2.5" keeps the repeat value, while "0", "-1" and "abc" clear it. Written as
            // !(dosage > 0), the test also catches NaN, which Qt parses from "nan" as a valid
            // number and which dosage <= 0 would let through.
            if (!isNumber || !(dosage > 0)) {
                QLOG(Log::Debug | Log::State) << "WeightRecordOpen: entry [ no dosage ] / clear repeat value of" << key;
                machine->setRepeatData(key, QString());
            }
        }
    }

    QLOG(Log::Debug | Log::State) << "WeightRecordOpen: entry / save buffered data";
    // The buffers are saved only now that the machine has a weight ID.
    saveRepeatFields(nullptr);
    saveNonRepeatFields(false);
    // An animal entered as its own dam is not offspring: dam 7 with animal 7 leaves the row alone,
    // dam 7 with animal 9 marks it. An animal without a record yet (-1) is marked too when a dam
    // is set.
    if (machine->getDamID() != -1 && machine->getDamID() != machine->getAnimalID()) {
        QLOG(Log::Debug | Log::State) << "WeightRecordOpen: entry [ dam set ] / mark offspring";
        weights->updateOneField(machine->getWeightID(), WeightTableModel::kParentalStatusColumnName,
                                WeightTableModel::kParentalStatus_Offspring());
    }
    // With a load bar the features wait: DataRecorded buffers them when the weight turns stable,
    // and WeightRecorded saves them.
    if (!loadbarConnected(nullptr))
        saveAbstractFeatures(nullptr);
    QLOG(Log::Debug | Log::State) << "WeightRecordOpen: entry / send WeightRecordOpened";
    // Queued, so the rest of this method runs before the chart handles WRO. For an ID held without
    // an animal record, this event gets the animal made.
    machine->enqueueEventHiPri(new QEvent(QEvent::Type(WRO)));

    // What the record already holds goes back on the form: no weight, and of
    // the fields only data fields and the recalculated direction.
    AVMap stored = weights->getAllDataOfAvailableColumns(machine->getWeightID());
    IFieldManager* fields = Singleton<QuorvelApp>::instance().fieldManager();
    // The iterator moves only in the last line of the body, because erase already returns the
    // entry after the removed one.
    for (auto it = stored.begin(); it != stored.end();) {
        bool drop = it.key() == WeightTableModel::kWeightColumnName;
        if (!drop && fields) {
            const FieldPtr field = fields->getField(it.key(), true);
            // A key without a field object is kept, and so is a field of category 1. Without a
            // field manager only the weight is dropped.
            drop = field && field->category() != 1
                   && it.key() != WeightTableModel::kRecalcDraftDirectionColumnName;
        }
        it = drop ? stored.erase(it) : std::next(it);
    }
    // The machine gets the data before the signals go out, so a listener that asks the machine
    // finds the same values.
    if (!stored.isEmpty())
        machine->setData(stored);
    signaller->emitWeightRecordOpened(machine->getWeightID());
    if (!stored.isEmpty())
        signaller->emitFeaturesUpdated(stored);
    return true;
}

void WeightRecordOpen::onExit(QEvent* event)
{
    StateBase::onExit(event);
    QLOG(Log::Debug | Log::State) << "WeightRecordOpen: exit / close weight record.";
    // Qt leaves inner states first, so WeightRecorded::onExit still sees the row's ID. Without
    // this reset the next entry would keep the old row instead of making one for the next animal.
    weightRegionMachine()->setWeightID(-1);
}

// ---- DataRecorded ----

DataRecorded::DataRecorded(QState* parent)
    : NestedState(Name(), QState::ExclusiveStates, parent)
{
    // The order of creation matters: Qt tries a state's transitions in turn and takes the first
    // that passes. In offspring pairing mode a weight field therefore saves the calculated
    // features even with a load bar, where the weighing field transition further down would save
    // the field alone.
    ActionList saveAll(saveDataEntryFields);
    saveAll.add(saveAbstractFeatures);
    Transition::create(QStringLiteral("DataEntered( field )[ Weight Field ][Offspring Pairing Mode] / save Abstract "
                                      "Features"),
                       this, nullptr, DataEntry, AndedGuards()[isWeightField][isInOffSpringPairingMode], saveAll);
    Transition::create(QStringLiteral("DataEntered( field ) [!loadbarConnected] / save Abstract Features"), this,
                       nullptr, DataEntry, AndedGuards()[Not(loadbarConnected)], saveAll);
    Transition::create(QStringLiteral("DataEntered( field )[ Weighing Field ] / save field"), this, nullptr, DataEntry,
                       weightRegionWeighingField(), ActionList(saveDataEntryFields));
    ActionList groupCount(bufferData);
    groupCount.add(bufferGroupCountData);
    Transition::create(QStringLiteral("DataEntered( field )[ isGroupCountField ] / bufferGroupCountData "), this,
                       nullptr, DataEntry, weightRegionGroupCountField(), groupCount);
    // The features are only buffered here, as the weight can still change; WeightRecorded saves
    // them with the written weight.
    Transition::create(QStringLiteral("StableChanged [ weightStable ] / bufferAllAbsctractFeatures"), this, nullptr,
                       STABILITY, weightStable, ActionList(bufferAllAbsctractFeatures));
    // With a load bar the guard fails, and RECORD is left to other transitions.
    ActionList endAndRecord(sendEOA);
    endAndRecord.add(sendREC);
    Transition::create(QStringLiteral("RECORD [ Not( loadbarConnected ) ]/ send EOA, defer"), this, nullptr, RECORD,
                       AndedGuards()[Not(loadbarConnected)], endAndRecord);
    // Both zero events end the animal, whether or not a load bar is connected.
    Transition::create(QStringLiteral("ZERO / sendEOA"), this, nullptr, ZERO, ActionList(sendEOA));
    Transition::create(QStringLiteral("ReturnToZero / send EOA"), this, nullptr, ReturnToZero, ActionList(sendEOA));
}

// ---- WeightRecorded ----

WeightRecorded::WeightRecorded(QState* parent)
    : NestedState(Name(), QState::ExclusiveStates, parent)
{
    // Here a group count is saved as well as buffered, because the entry that writes the weight
    // has already run.
    ActionList groupCount(bufferData);
    groupCount.add(bufferGroupCountData).add(saveDataEntryFields);
    Transition::create(QStringLiteral("WeightRecorded: DataEntry [ weighing field ][ group count field ] / "
                                      "bufferGroupCount value"),
                       this, nullptr, DataEntry, weightRegionGroupCountField(), groupCount);
    // The same press is queued again after the end of the animal, so it can serve the next
    // weighing. While RecordLockOut is active its own RECORD transition goes first, being on an
    // inner state, and this one does not fire.
    ActionList endAndDefer(sendEOA);
    endAndDefer.add(toggleStability).add(&reQueue<QEvent>);
    Transition::create(QStringLiteral("RECORD / toggleStability send EOA, defer"), this, nullptr, RECORD,
                       AndedGuards()[Not(inState(ChartNames::kAWRReadyToRecord))], endAndDefer);
    Transition::create(QStringLiteral("RecordRefGrossAtoDCounts / update refGrossAtoDCounts"), this, nullptr,
                       RecordRefGrossAtoDCounts,
                       ActionList(static_cast<ActionFunction>(&updateRefGrossAtoDCountsInWeightRecord)));
    // An ID entry begun after the weight is recorded belongs to another animal, so the actions
    // that end this one stand before the lookup.
    ActionList lookup(sendPreEOA);
    lookup.add(sendEOA).add(emitPreIdLookupOfAnotherAnimalSignal);
    Transition::create(QStringLiteral("DataRecorded: IDEntryStarted / sendPreEOA, send EOA, "
                                      "resetDampingLatchedStateFlag, emitPreIdLookupSignalOfAnotherAnimal"),
                       this, nullptr, IDEntryStarted, lookup);
    Transition::create(QStringLiteral("PreID / sendEOA"), this, nullptr, PreID, ActionList(sendEOA));
}

// Looks for a refusal first, then writes the weight, then either backs out or finishes. Backing
// out releases the key lock-out, tells the user the reason and queues ReWeigh. Finishing saves the
// calculated values, freezes the machine and either reports the record or holds the report until
// the animal has a record.
void WeightRecorded::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    QLOG(Log::System | Log::State) << "WeightRecorded::onEntry / RecordWeight";
    ISessionStateMachine* machine = weightRegionMachine();
    StateMachineSignaller* signaller = machine->getSignaller();
    // A drafter's record gets one response: false when the weight is refused, true once it is
    // reported, or false from onExit if a held report never went out.
    const bool fromDrafter = event && event->type() == QEvent::Type(ADRecord);

    QLOG(Log::Debug | Log::State) << "WeightRecorded: entry / record key lock-out";
    // Set before the write and taken back in the refusal branch, where the key has to work again.
    machine->setRecordKeyLockout(true);
    QLOG(Log::Debug | Log::State) << "WeightRecorded: entry / write the weight";
    // Forgets earlier refusals, so that SqlRefusal::last() below speaks of this attempt.
    SqlRefusal::clear();
    // A session holds weights of one unit: after a unit change whose new
    // session could not be made, the old session takes no weight of the new.
    QString refusal =
        CurrentSessionModel::_instance ? CurrentSessionModel::_instance->weightUnitsRefusal() : QString();
    // A weight without an animal record yet (an ID held, or none) goes into
    // a row whose animal is made afterwards: at the animal capacity that
    // animal would be refused, and the weight would stay without it. Nothing
    // is written then.
    if (refusal.isEmpty() && machine->getAnimalID() == -1 && AnimalTableModel::m_instance
        && AnimalTableModel::m_instance->isFull())
        refusal = QCoreApplication::translate("WeighScreen", "the animal list is full", "Reason");
    // The tests run left to right: a known refusal keeps a row from being opened, and an open row
    // is not opened twice.
    if (refusal.isEmpty() && machine->getWeightID() == -1 && WeightRecordOpen::open(event)) {
        // The record could not be opened before (a full NAND): it is opened
        // now, as it would have been then, for the weight to go into.
        QLOG(Log::System | Log::State) << "WeightRecorded::onEntry - record" << machine->getWeightID()
                                       << "opened for animal" << machine->getAnimalID();
    }
    // With a refusal already known no write is tried. If the write itself fails, refusal is still
    // empty and the reason is taken from the database's last refusal.
    const bool written = refusal.isEmpty() && updateWeightInWeightRecord();
    // Each record is a write: the NAND's room is read again (a statvfs).
    if (StorageSpace* space = StorageSpace::instance())
        space->check();
    if (!written) {
        // The record stays open without a weight; nothing may report one,
        // neither the recorded bar nor its beep. The user is told why, and
        // the animal goes back to being weighed, as the re-weigh key does,
        // so that the record key can try again.
        const QString reason =
            refusal.isEmpty() ? StorageSpace::refusalReason(SqlRefusal::last()) : refusal;
        QLOG(Log::Error | Log::State) << "WeightRecorded::onEntry - the weight could not be written to record"
                                      << machine->getWeightID() << "-" << reason;
        if (fromDrafter)
            SendRDResponse(false)(event);
        machine->setRecordKeyLockout(false);
        signaller->emitWeightNotRecorded(reason);
        // Queued, so the state is left only after this entry ends. The return skips the freeze and
        // the hold, and onExit then finds nothing held.
        machine->enqueueEventHiPri(new QEvent(QEvent::Type(ReWeigh)));
        return;
    }
    QLOG(Log::Debug | Log::State) << "WeightRecorded: entry / weight written, raise the recorded status";
    signaller->emitWeightRecordingStatus(true, machine->getAllData(), false);
    signaller->emitDataEnteredForWeightTable(machine->getWeightID());
    QLOG(Log::Debug | Log::State) << "WeightRecorded: entry / save calculated fields";
    // Calculated values follow the weight they are saved with, and come before the freeze.
    saveAutoCalculationFields(nullptr);
    saveAbstractFeatures(nullptr);
    QLOG(Log::Debug | Log::State) << "WeightRecorded: entry / freeze";
    machine->setFreeze(true);
    // An ID held without an animal record: the row has no animal yet. The
    // animal record is made from the held ID by the weight record's own
    // opening event, already queued, and its opening writes the animal into
    // this row. Until then the row would not be found under the ID that the
    // report carries, and an acknowledgement or a sent line must not claim
    // more than the store holds.
    m_holding = machine->getAnimalID() == -1 && machine->isInState(ChartNames::kUnknownID);
    // Holding needs both an animal ID of -1 and the unknown ID state, so a weight with no ID at
    // all is reported at once. The drafter flag is kept because the event is no longer at hand
    // when the held report goes out.
    m_heldFromDrafter = m_holding && fromDrafter;
    if (fromDrafter && !m_holding)
        SendRDResponse(true)(event);
    signaller->emitAwaitingForAWR(QList<QString>());
    updateAnimalIdState(nullptr);

    // Both buffers whole: a column in both occurs twice, the repeat value last.
    QMultiMap<QString, QVariant> both(machine->getAllData());
    const AVMap repeat = machine->getAllRepeatData();
    // QMultiMap::insert adds beside an equal key instead of replacing it: 5 in the data and 7 in
    // the repeat data under one key give two entries, where a QMap would keep only the 7.
    for (auto it = repeat.cbegin(); it != repeat.cend(); ++it)
        both.insert(it.key(), it.value());
    const AVMap recorded = both;
    if (m_holding) {
        QLOG(Log::Debug | Log::State) << "WeightRecorded: entry [ no animal record yet ] / hold the report";
        // A copy from the moment of recording: the later report sends this and does not read the
        // machine's buffers again.
        m_heldRecord = recorded;
        return;
    }
    report(recorded);
}

// Both the direct and the held path end here, so a record is announced in the same way either way.
void WeightRecorded::report(const AVMap& recorded)
{
    QLOG(Log::Debug | Log::State) << "WeightRecorded: emit weightRecorded";
    weightRegionMachine()->getSignaller()->emitWeightRecorded(recorded);
    // Telemetry is optional; without a logger only the signal goes out.
    if (TelemetryLogger::exists()) {
        TelemetryLogger::instance().addData(recorded);
        TelemetryLogger::instance().record(QStringLiteral("weighing"), QStringLiteral("weight recorded"));
    }
}

void WeightRecorded::reportHeldRecord()
{
    // Runs on every ARO event in WeightRecordOpen, so mostly there may be nothing to send.
    if (!m_holding)
        return;
    ISessionStateMachine* machine = weightRegionMachine();
    const qint64 animalId = machine->getAnimalID();
    const QVariant owner = WeightTableModel::_instance
        ? WeightTableModel::_instance->getWeightData(machine->getWeightID(), WeightTableModel::kAnimalIdColumnName)
        : QVariant();
    // The table itself must name the current animal. With animal 12 current, an owner of 12 sends
    // the report, while no owner or owner 9 keeps it held. The null test is needed because a null
    // QVariant would convert to 0.
    if (animalId == -1 || owner.isNull() || owner.toLongLong() != animalId) {
        QLOG(Log::Debug | Log::State) << "WeightRecorded: the weight row has no animal yet; report still held";
        return;
    }
    // Cleared before anything is sent, so that neither a repeated call nor onExit can answer a
    // second time.
    m_holding = false;
    if (m_heldFromDrafter)
        SendRDResponse(true)(nullptr);
    const AVMap recorded = m_heldRecord;
    // Emptied before the report goes out; the local copy carries the data through.
    m_heldRecord.clear();
    report(recorded);
}

void WeightRecorded::onExit(QEvent* event)
{
    StateBase::onExit(event);
    ISessionStateMachine* machine = weightRegionMachine();
    if (m_holding) {
        // The animal record was never made (refused by the store, or the
        // held ID was withdrawn): the weight stays in a row of no animal, and
        // nothing reports it as the animal's.
        QLOG(Log::Error | Log::State) << "WeightRecorded::onExit - weight record" << machine->getWeightID()
                                      << "has no animal; its weight is not reported";
        // The drafter is told no although the weight is stored, because no animal owns the row.
        if (m_heldFromDrafter)
            SendRDResponse(false)(nullptr);
        m_holding = false;
        m_heldRecord.clear();
    }
    QLOG(Log::Debug | Log::State) << "WeightRecorded: exit / recording over, clear modified mark, unfreeze";
    machine->getSignaller()->emitWeightRecordingStatus(false, machine->getAllData(), false);
    // The ID is still -1 when the record could not be opened; there is no row to mark then.
    if (WeightTableModel::_instance && machine->getWeightID() != -1)
        WeightTableModel::_instance->setModified(machine->getWeightID(), false);
    // Undoes the freeze of onEntry, and also runs after a refused entry that never froze.
    machine->setFreeze(false);
}

// ---- RecordLockOut ----

RecordLockOut::RecordLockOut(QState* parent)
    : StateBase(Name(), QState::ExclusiveStates, parent)
{
    // The press is swallowed, and told as refused.
    m_swallowRecord = Transition::create(QStringLiteral("RECORD / do nothing..."), this, nullptr, RECORD);
    // Registered so that RecordKeyRefusal can recognise this transition when eventTest reports it
    // as taking a press.
    RecordKeyRefusal::addSwallowingTransition(m_swallowRecord);
    // Motion weighing does not wait for the lock-out to end: a change of weight ends the animal
    // here as well.
    Transition::create(QStringLiteral("ChangeOfWeight / send EOA [isInMotionWeighingMode]"), this, nullptr,
                       ChangeOfWeight, isInMotionWeighingMode, ActionList(sendEOA));
}

RecordLockOut::~RecordLockOut()
{
    // The destructor body runs before QObject deletes the child transitions, so the pointer is
    // still valid. Left registered, it would dangle.
    RecordKeyRefusal::removeSwallowingTransition(m_swallowRecord);
}

// Stores the flag only; it neither touches the timer nor leaves the state.
void RecordLockOut::setRecordKeyEnable(bool enabled)
{
    QLOG(Log::Debug | Log::State) << "RecordLockOut::setRecordKeyEnable():" << (enabled ? "true" : "false");
    m_recordKeyEnabled = enabled;
}

void RecordLockOut::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    QLOG(Log::Debug | Log::State) << "RecordLockOut: entry / disable record key, start lock-out timer";
    // Both actions are called as plain functions, without an event; the key is disabled before its
    // timer starts.
    SetRecordKeyDisable(nullptr);
    startRecordKeyTimer(nullptr);
}

// ---- PEOAStart, PEOAMove ----

PEOAStart::PEOAStart(QState* parent)
    : StateBase(Name(), QState::ExclusiveStates, parent)
{
    Transition::create(QStringLiteral("ChangeOfWeight: [ isInMotionWeighingMode ] / send EOA"), this, nullptr,
                       ChangeOfWeight, isInMotionWeighingMode, ActionList(sendEOA));
}

void PEOAStart::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    QLOG(Log::Debug | Log::State) << "PEOAStart: entry / in PEOAStart";
    // The flag tells the rest of the machine that this state is active. Entry and exit set it as a
    // pair, so it must not be skipped on either side.
    asserting_cast<ISessionStateMachine*>(INamingService::instance()->resolve(ISessionStateMachine::Name()))
        ->setIsInPEOAStartState(true);
}

void PEOAStart::onExit(QEvent* event)
{
    StateBase::onExit(event);
    QLOG(Log::Debug | Log::State) << "PEOAStart: exit / out of PEOAStart";
    asserting_cast<ISessionStateMachine*>(INamingService::instance()->resolve(ISessionStateMachine::Name()))
        ->setIsInPEOAStartState(false);
}

PEOAMove::PEOAMove(QState* parent)
    : StateBase(Name(), QState::ExclusiveStates, parent)
{
    // No motion weighing guard here: a change of weight ends the animal in any mode, provided that
    // no animal record is open. The state is tested when the event arrives, not when the chart is
    // built.
    Transition::create(QStringLiteral("ChangeOfWeight [!AnimalRecordOpen] / send EOA"), this, nullptr, ChangeOfWeight,
                       AndedGuards()[Not(inState(ChartNames::kAnimalRecordOpen))], ActionList(sendEOA));
}

} // namespace SM
