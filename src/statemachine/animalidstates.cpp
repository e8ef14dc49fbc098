/*
 * Builds the transitions of the animal-ID states and does the work of entering and leaving them.
 * The constructors attach guarded, targetless transitions that react to IDs and data entry while a
 * state stays active. The entry methods work on the session state machine, which holds the animal
 * ID, the buffered values and the repeat and auto-increment data, and report to the screens
 * through its signaller. Values buffered while no record is open are written when AnimalRecordOpen
 * is entered, which also creates the row if none is selected.
 */
#include "statemachine/animalidstates.h"

#include "contextaction/fixtagcontextaction.h"
#include "database/animaltablemodel.h"
#include "database/sessiontablemodel.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"
#include "misc/cast.h"
#include "namingservice/inamingservice.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "startup/quorvelapp.h"
#include "statemachine/actions.h"
#include "statemachine/customevents.h"
#include "statemachine/guards.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "statemachine/transition.h"

namespace SM {

namespace {

// For code that runs while the chart is active: a missing machine is an assertion failure, not a
// case the callers handle.
ISessionStateMachine* animalIdMachine()
{
    ISessionStateMachine* machine = ISessionStateMachine::instance();
    QV_ASSERT(machine);
    return machine;
}

// Gives -1 when there is no session model, the value used in this file for "none".
qint64 animalIdCurrentSession()
{
    return CurrentSessionModel::_instance ? CurrentSessionModel::_instance->currentSessionId() : -1;
}

} // namespace

// ---- NoCurrentAnimalRecord ----

NoCurrentAnimalRecord::NoCurrentAnimalRecord(QState* parent)
    : StateBase(Name(), QState::ExclusiveStates, parent)
{
    // The pointer is read once, when the state is built, and handed to the guards, so the animal
    // table model has to exist before the chart is made.
    const IDatabaseTable* animals = AnimalTableModel::m_instance;
    AndedGuards repeat;
    repeat[inTable(animals)][isRepeatField];
    Transition::create(QStringLiteral("NoCurrentAnimalRecord: DataEntered [ animal field ][ repeat fields ] / set "
                                      "repeat value"),
                       this, nullptr, DataEntry, repeat, ActionList(bufferRepeatData));

    AndedGuards autoInc;
    // Applies to an ID that no animal has, received in the field that is being counted. The new
    // value is set first, so that the buffering and display after it work with that value; the
    // reminder goes last.
    autoInc[Not(isKnownID)][sameAsAutoIncField];
    ActionList autoIncActions(setAutoIncValue);
    autoIncActions.add(bufferAutoIncFields).add(displayAutoIncFields).add(new SendEvent(NCAReminder));
    Transition::create(QStringLiteral("NoCurrentAnimalRecord: IDReceived( field )[ unknown ][ same as auto inc field "
                                      "] / set auto inc value, copy to buffer, display, send Reminder"),
                       this, nullptr, ID, autoInc, autoIncActions);

    AndedGuards other;
    // isRepeatField is negated here and required in the first transition, so an entry for an
    // animal field matches one of the two and not both. Fields outside the animal table match
    // neither.
    other[Not(isRepeatField)][inTable(animals)];
    Transition::create(QStringLiteral("NoCurrentAnimalRecord:: DataEntered( data )[ !repeat field ][ animal field ] / "
                                      "buffer data"),
                       this, nullptr, DataEntry, other, ActionList(bufferData));
}

void NoCurrentAnimalRecord::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    ISessionStateMachine* machine = asserting_cast<ISessionStateMachine*>(
        INamingService::instance()->resolve(ISessionStateMachine::Name()));
    StateMachineSignaller* signaller = machine->getSignaller();
    QLOG(Log::Debug | Log::State) << "NoCurrentAnimalRecord entry[repeat]/display repeat data";
    signaller->emitFeaturesUpdated(machine->getAllRepeatData());
    QLOG(Log::Debug | Log::State) << "NoCurrentAnimalRecord entry[auto inc]/display auto inc data";
    signaller->emitFeaturesUpdated(machine->getAllAutoIncData());
    machine->setFreeze(false);
    // The guard is called directly as a function; it gets a null event because the question is
    // about the mode, not about what caused the entry.
    if (isAutoIncMode(nullptr)) {
        QLOG(Log::Debug | Log::State) << "NoCurrentAnimalRecord entry / send NCAReminder";
        SendEvent{NCAReminder}(nullptr);
    }
    updateAnimalIdState(nullptr);
}

// ---- UnknownID ----

UnknownID::UnknownID(QState* parent)
    : StateBase(Name(), QState::ExclusiveStates, parent)
{
    AndedGuards autoInc;
    // The same guards as in NoCurrentAnimalRecord, but the list ends with an unknown-animal signal
    // instead of the reminder.
    autoInc[Not(isKnownID)][sameAsAutoIncField];
    ActionList autoIncActions(setAutoIncValue);
    autoIncActions.add(bufferAutoIncFields)
        .add(displayAutoIncFields)
        .add(emitUnknownAnimalSignalIfStateMachineHasEmtpyIDName);
    Transition::create(QStringLiteral("UnknownID: IDReceived( field )[ unknown ][ same as auto inc field ] / set auto "
                                      "inc value, display"),
                       this, nullptr, ID, autoInc, autoIncActions);

    AndedGuards sameField;
    // Another unknown ID in the same field, such as a corrected scan, is buffered and shown
    // without leaving the state, so onEntry does not run again and the signal has to be sent from
    // here.
    sameField[Not(isKnownID)][isSameIDField];
    ActionList sameFieldActions(bufferData);
    sameFieldActions.add(display).add(emitUnknownAnimalSignal);
    Transition::create(QStringLiteral("UnknownID: IDReceived( field )[ unknown ][ same field ] / copy to buffer, "
                                      "display"),
                       this, nullptr, ID, sameField, sameFieldActions);

    Transition::create(QStringLiteral("UnknownID: IDEntryStarted( field )[ same field ] / "
                                      "emitPreIdLookupOfAnotherAnimalSignal"),
                       this, nullptr, IDEntryStarted, isSameIDField,
                       ActionList(emitPreIdLookupOfAnotherAnimalSignal));
}

void UnknownID::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    ISessionStateMachine* machine = animalIdMachine();
    StateMachineSignaller* signaller = machine->getSignaller();
    QLOG(Log::Debug | Log::State) << "UnknownID: entry / send UnknownAnimal ";
    // The event is queued rather than handled on the spot, so the rest of this entry, including
    // the ID field name set below, is done before the chart reacts to it.
    machine->enqueueEventHiPri(new QEvent(QEvent::Type(UnknownAnimal)));
    QLOG(Log::Debug | Log::State) << "UnknownID entry/ Set ID Field Name";
    // Needs the event that caused the entry, as does the signal after it; the state update below
    // takes none.
    setStateMachineIDName(event);
    emitUnknownAnimalSignal(event);
    updateAnimalIdState(nullptr);
    QLOG(Log::Debug | Log::State) << "UnknownID entry[repeat]/display repeat data";
    signaller->emitFeaturesUpdated(machine->getAllRepeatData());
    QLOG(Log::Debug | Log::State) << "UnknownID entry[auto inc]/display auto inc data";
    signaller->emitFeaturesUpdated(machine->getAllAutoIncData());
}

// ---- AnimalRecordOpen ----

AnimalRecordOpen::AnimalRecordOpen(QState* parent)
    : StateBase(Name(), QState::ExclusiveStates, parent)
{
    // The guard tests just that the ID is unknown; whether the open record already has a value in
    // that field is not tested here. The known IDs are divided among the next three transitions,
    // and an ID of the current animal matches none of the four.
    Transition::create(QStringLiteral("IDReceived [ unknown ][ blank ] / save"), this, nullptr, ID,
                       AndedGuards()[Not(isKnownID)], ActionList(processUnknownID));

    AndedGuards otherAnimal;
    otherAnimal[isKnownID][Not(isCurrentAnimalID)][Not(isBlankID)];
    // The order matters: the current animal is ended first and the ID is then queued again, to be
    // handled after this record has been left. With animal 12 open, a scan of animal 30's tag ends
    // 12 and is then received afresh.
    ActionList endAndDefer(sendEOA);
    endAndDefer.add(&reQueue<IDReceived>);
    Transition::create(QStringLiteral("IDReceived [ known ][ !currentRecord ] [ !blank ] / send EOA, defer"), this,
                       nullptr, ID, otherAnimal, endAndDefer);

    AndedGuards duplicate;
    // The field is blank in the open record, so the ID may be meant for this animal although
    // another one carries it. This transition and the next differ in whether the field allows
    // duplicates: one reports the clash, the other stores the value.
    duplicate[isKnownID][Not(isCurrentAnimalID)][isBlankID][Not(isDuplicatesAllowedField)];
    Transition::create(QStringLiteral("IDReceived [ known ][ !currentRecord ] [ blank ][ !duplicatesAllowed ] / emit "
                                      "duplicate ID signal"),
                       this, nullptr, ID, duplicate,
                       ActionList(emitDuplicateIdSignalAndClearDuplicateIdOnDataEntryForm));

    AndedGuards duplicateAllowed;
    duplicateAllowed[isKnownID][Not(isCurrentAnimalID)][isBlankID][isDuplicatesAllowedField];
    Transition::create(QStringLiteral("IDReceived [ known ][ !currentRecord ] [ blank ][ duplicatesAllowed ] / save"),
                       this, nullptr, ID, duplicateAllowed, ActionList(processUnknownID));

    AndedGuards animalField;
    animalField[inTable(AnimalTableModel::m_instance)];
    Transition::create(QStringLiteral("DataEntered [ Animal Field ] / save"), this, nullptr, DataEntry, animalField,
                       ActionList(saveDataEntryFields));

    // The open animal is ended before the lookup of another is announced. The guard leaves out a
    // blank current ID, since typing there does not have to mean a different animal.
    ActionList lookup(sendPreEOA);
    lookup.add(sendEOA).add(emitPreIdLookupOfAnotherAnimalSignal);
    Transition::create(QStringLiteral("AnimalRecordOpenName: IDEntryStarted[ !blank ] / sendPreEOA, clearForm, "
                                      "resetDampingLatchedStateFlag, emitPreIdLookupSignalOfAnotherAnimal"),
                       this, nullptr, IDEntryStarted, AndedGuards()[Not(currentIDIsBlank)], lookup);
}

void AnimalRecordOpen::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    ISessionStateMachine* machine = animalIdMachine();
    StateMachineSignaller* signaller = machine->getSignaller();
    // An ID of -1 means that no record is selected. When an existing animal was chosen beforehand,
    // its row is used and none is created.
    if (machine->getAnimalID() == -1) {
        QLOG(Log::Debug | Log::State) << "AnimalRecordOpen: entry[ !Animal Record Selected ] / Create Animal Record";
        createAnimalRecord(event);
    }
    if (machine->getAnimalID() == -1) {
        // The database refused the new row (limit, full storage, locked or
        // refused insert): the animal cannot be recorded. The whole chart
        // goes back to no current animal instead of going on without one.
        QLOG(Log::Error | Log::State) << "AnimalRecordOpen::onEntry - no animal record could be opened, ending the "
                                         "animal";
        sendEOA(nullptr);
        // Leaves before the opened event, the saves and the label, all of which need a valid
        // animal ID.
        return;
    }

    QLOG(Log::Debug | Log::State) << "AnimalRecordOpen: entry/send AnimalRecordOpened";
    machine->enqueueEventHiPri(new QEvent(QEvent::Type(ARO)));
    signaller->emitAnimalRecordOpened(machine->getAnimalID());

    QLOG(Log::Debug | Log::State)
        << "AnimalRecordOpen: entry[repeat fields][RepeatFieldOverwritesExistingData || FieldBlank]/save buffered data";
    // The buffers are written before the incoming data is put into the machine and before the row
    // is read back below, so the values shown include what was just saved.
    saveRepeatFields(nullptr);
    QLOG(Log::Debug | Log::State)
        << "AnimalRecordOpen: entry [ non-repeat fields ][ blank ] / save buffered data to database";
    saveNonRepeatFields(false);
    QLOG(Log::Debug | Log::State) << "AnimalRecordOpen: entry/display all fields from Animal record";
    updateAnimalIdState(nullptr);

    // The state can also be entered by other events or by none, so the type is checked before the
    // cast.
    if (event && event->type() == QEvent::Type(ID)) {
        const auto* received = asserting_cast<const IDReceived*>(event);
        QLOG(Log::Debug | Log::State) << "AnimalRecordOpen: buffer incoming data.";
        machine->setData(received->getData());
        const qint64 session = animalIdCurrentSession();
        // A weight record for this animal in the current session means it has been recorded there
        // already, and the user is told so.
        if (WeightTableModel::_instance
            && WeightTableModel::_instance->weightRecordForAnimalInSession(machine->getAnimalID(), session) != -1)
            signaller->emitAnimalExistsInCurrentSession(received->getIDType(), received->getID());
        QLOG(Log::Debug | Log::State) << "AnimalRecordOpen::onEntry emitting update for ID=" << received->getID();
        // The session name is not a column of the animal row, so it is added to the map under its
        // own key before the screens are updated.
        AVMap values = AnimalTableModel::m_instance->getAllDataOfAvailableColumns(machine->getAnimalID());
        if (SessionTableModel::_instance)
            values.insert(SessionTableModel::kSessionNameColumnName,
                          SessionTableModel::_instance->getSessionName(session));
        signaller->emitFeaturesUpdated(values);
    }

    QLOG(Log::Debug | Log::State) << "AnimalRecordOpen: entry [auto inc mode ] / increment auto_inc_value skipping "
                                     "existing.";
    // A copy, so that incrementing values in the machine does not disturb the loop.
    const AVMap autoInc = machine->getAllAutoIncData();
    for (auto it = autoInc.cbegin(); it != autoInc.cend(); ++it) {
        const QVariant used = machine->getData(it.key());
        // A counter moves on when its value was really used: at 105, a record with 105 advances
        // it, while one with a typed 77 leaves it at 105. Comparing as text lets the number 105
        // match the string "105".
        if (used.isValid() && used.toString() == it.value().toString())
            machine->incrementAutoIncData(it.key());
    }
    printAnimalLabel(nullptr);
}

void AnimalRecordOpen::onExit(QEvent* event)
{
    StateBase::onExit(event);
    QLOG(Log::Debug | Log::State) << "AnimalRecordOpen: exit / close animal record";
    // Also runs when onEntry ended early without a record, because the state is still left in the
    // normal way.
    closeAnimalRecord(nullptr);
}

// ---- FixTagState ----

FixTagState::FixTagState(QState* parent)
    : StateBase(Name(), QState::ExclusiveStates, parent)
{
}

void FixTagState::onEntry(QEvent* event)
{
    QLOG(Log::Debug | Log::State) << "fixTagScreenToSelectAnimal";
    const auto* received = asserting_cast<const IDReceived*>(event);
    // The received ID is what the list is filtered by, so without it there is nothing to open.
    if (!received)
        return;
    // The ID type has to name a column of the animal table. If it does not, the assertion is
    // reported and the screen stays closed, although the state has been entered.
    if (!AnimalTableModel::m_instance->isValidColumnName(received->getIDType())) {
        DebugLogger::assertFail("AnimalTableModel::instance( )->isValidColumnName( event->getIDType( ))", __FILE__,
                                __LINE__);
        return;
    }
    // The screen opens for any user: the operator must settle which animal
    // this is before weighing on.
    FixTagContextAction open(received->getIDType(), received->getID());
    // Triggered directly, as if the user had chosen the action; the action object lives no longer
    // than this call.
    open.eh_actionTriggered();
}

void FixTagState::onExit(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "Leaving fixTagScreenToSelectAnimal";
}

} // namespace SM
