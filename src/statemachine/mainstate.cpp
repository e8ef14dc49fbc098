/*
 * Builds the chart of a weighing session on construction: six regions, active at once, for the
 * animal ID, the weight record, a pending press, automatic recording, the automatic drafter and
 * the dam. One event can move several regions in the same step. They influence each other through
 * inState guards, which see the states as they were before the event, and through events sent by
 * actions, such as DelayedRecord. Qt picks a transition on a deeper state before one on its
 * ancestors, and many of the transitions depend on that.
 */
#include "statemachine/mainstate.h"

#include "database/animaltablemodel.h"
#include "database/weighttablemodel.h"
#include "statemachine/actions.h"
#include "statemachine/animalidstates.h"
#include "statemachine/autodrafterstates.h"
#include "statemachine/awrstates.h"
#include "statemachine/customevents.h"
#include "statemachine/flagstates.h"
#include "statemachine/guards.h"
#include "statemachine/offspringpairingstates.h"
#include "statemachine/sequentialstategroup.h"
#include "statemachine/transition.h"
#include "statemachine/weightrecordstates.h"

namespace SM {

namespace {

// A region's frame: the insulator keeps transitions on the wrapper from
// leaving the parallel state, so they re-enter this region only.
SequentialStateGroup* mainStateRegion(const QString& insulatorName, const QString& wrapperName, QState* parent)
{
    // A transition from the wrapper to its own child leaves the wrapper and enters it again below
    // the nearest exclusive ancestor. Without the insulator Qt would pass over the parallel state
    // in that search, and a single ID would restart all regions.
    auto* insulator = new SequentialStateGroup(insulatorName, parent);
    auto* wrapper = new SequentialStateGroup(wrapperName, insulator);
    insulator->setInitial(wrapper);
    return wrapper;
}

GuardPtr mainStateOr(GuardPtr first, GuardPtr second)
{
    // The || operators are overloaded and add both guards to this object, so the value of the
    // expression is not needed.
    auto* either = new OredGuards;
    (*either) || first || second;
    return GuardPtr(either);
}

// Gives a plain guard function the GuardPtr form that mainStateOr takes, for an alternative such
// as weightStable that is not built by Not or inState.
GuardPtr mainStateGuard(GuardFunction function)
{
    return GuardPtr(new SimpleGuard(function));
}

} // namespace

// Region 2 has to be built before regions 4 and 5, because those add further transitions to its
// wrapper and inner states.
MainState::MainState(QState* parent)
    : StateBase(Name(), QState::ParallelStates, parent)
{
    // Both pointers are read once, here, and the inTable guards are built from these values. The
    // table models therefore have to be in place before the chart is constructed.
    const IDatabaseTable* animals = AnimalTableModel::m_instance;
    const IDatabaseTable* weights = WeightTableModel::_instance;

    // What has to be forgotten between two animals: the form, the buffers, the draft override and
    // the latched damping flag. Used by the EOA transition, which resets the states themselves.
    ActionList endOfAnimal(clearForm);
    endOfAnimal.add(clearAllData).add(resetDraftOverride).add(resetDampingLatchedStateFlag);

    // ---- Region 1: animal ID ----
    SequentialStateGroup* animalWrapper =
        mainStateRegion(QStringLiteral("animalIDInsulatorState"), QStringLiteral("AnimalRecordWrapperState"), this);
    auto* noAnimal = new NoCurrentAnimalRecord(animalWrapper);
    auto* unknownId = new UnknownID(animalWrapper);
    auto* animalOpen = new AnimalRecordOpen(animalWrapper);
    auto* fixTag = new FixTagState(animalWrapper);
    animalWrapper->setInitial(noAnimal);

    // Without a target no state is left at this point; the regions restart only when the EOA sent
    // here is handled.
    Transition::create(QStringLiteral("SystemSettingChanged / send EOA"), this, nullptr, SystemSettingChanged,
                       ActionList(sendEOA));
    // This and the next two transitions split a known ID into cases that exclude each other: no
    // duplicates allowed, duplicates allowed with isSingleIDFromDuplicates true, and duplicates
    // allowed with it false. The first two select the animal; the third goes to fixTag without an
    // action, so nothing is selected yet.
    Transition::create(QStringLiteral("IDReceived( field, value )[ known( value ) ][ ! duplicatesAllowed ]"),
                       animalWrapper, animalOpen, ID, AndedGuards()[isKnownID][Not(isDuplicatesAllowedField)],
                       ActionList(selectAnimalRecord));
    Transition::create(QStringLiteral("IDReceived( field, value )[ known( value ) ][ duplicatesAllowed ][ "
                                      "singleIDFromDuplicates ]"),
                       animalWrapper, animalOpen, ID,
                       AndedGuards()[isKnownID][isDuplicatesAllowedField][isSingleIDFromDuplicates],
                       ActionList(selectAnimalRecord));
    Transition::create(QStringLiteral("IDReceived( field, value )[ known( value ) ][ duplicatesAllowed ][ "
                                      "!singleIDFromDuplicates ]"),
                       animalWrapper, fixTag, ID,
                       AndedGuards()[isKnownID][isDuplicatesAllowedField][Not(isSingleIDFromDuplicates)]);
    // Leaving fixTag depends on whether an animal record is open by the time the weighing screen
    // returns. If not, the target is the wrapper, whose initial state puts the region back to
    // noAnimal.
    Transition::create(QStringLiteral("FixTagComplete[ animalRecordOpen ]"), fixTag, animalOpen, WeighScreenActivated,
                       animalRecordOpen);
    Transition::create(QStringLiteral("FixTagComplete[ !animalRecordOpen ]"), fixTag, animalWrapper,
                       WeighScreenActivated, AndedGuards()[Not(animalRecordOpen)]);
    ActionList noteUnknown(updateForUnknownEID);
    noteUnknown.add(bufferData);
    // An unknown ID without record creation is only noted as long as no weight record is open.
    // With one open, the counterpart below goes straight to animalOpen with the same actions,
    // since the data already has a record to belong to.
    Transition::create(QStringLiteral("IDReceived [ unknown ][ ! IDEntryCreatesRecord ][ ! isInWeightRecordOpenState ]"),
                       noAnimal, unknownId, ID,
                       AndedGuards()[Not(isKnownID)][Not(equivalentToIDEntryCreatesRecord)]
                                    [Not(inState(ChartNames::kWeightRecordOpen))],
                       noteUnknown);
    ActionList closeAndShow(closeAnimalRecord);
    closeAndShow.add(display);
    // Only clearing the field that holds the unknown ID ends it; clearing another ID field leaves
    // the region in unknownId.
    Transition::create(QStringLiteral("IDCleared [ Same ID field] / closeAnimalRecord"), unknownId, noAnimal, IDCleared,
                       isSameIDField, closeAndShow);
    Transition::create(QStringLiteral("IDReceived [ unknown ][ ! IDEntryCreatesRecord ][ isInWeightRecordOpenState ]"),
                       noAnimal, animalOpen, ID,
                       AndedGuards()[Not(isKnownID)][Not(equivalentToIDEntryCreatesRecord)]
                                    [inState(ChartNames::kWeightRecordOpen)],
                       noteUnknown);
    // A second unknown ID in another field adds to the same animal. As this sits on unknownId, it
    // is chosen before the wrapper's record-creating transition, so setToUnknownAnimal does not
    // run for the second ID.
    Transition::create(QStringLiteral("IDReceived( field, value )[ Unknown ][ ! same field] / buffer data"), unknownId,
                       animalOpen, ID, AndedGuards()[Not(isKnownID)][Not(isSameIDField)], ActionList(bufferData));
    // Also chosen before the wrapper's transitions for known IDs: in a field that allows
    // duplicates, a known value is buffered for the unknown animal instead of selecting the animal
    // that already has it.
    Transition::create(QStringLiteral("IDReceived( field, value )[ Known ][ ! same field][ duplicatesAllowed ] / buffer "
                                      "data"),
                       unknownId, animalOpen, ID, AndedGuards()[isKnownID][Not(isSameIDField)][isDuplicatesAllowedField],
                       ActionList(bufferData));
    ActionList autoIncShow(bufferAutoIncFields);
    autoIncShow.add(displayAutoIncFields);
    // The reminder lets an animal start from auto-increment values alone, with no ID received. As
    // with unknown IDs, an open weight record decides between animalOpen here and unknownId in the
    // next transition. The values are buffered before they are displayed.
    Transition::create(QStringLiteral("NCAReminder[ auto inc mode ][ auto inc buffer value ][ isInWeightRecordOpenState "
                                      "] / copy auto inc value to VID buffer, display"),
                       noAnimal, animalOpen, NCAReminder,
                       AndedGuards()[isAutoIncMode][inState(ChartNames::kWeightRecordOpen)], autoIncShow);
    Transition::create(QStringLiteral("NCAReminder[ auto inc mode ][ auto inc buffer value ][ "
                                      "!isInWeightRecordOpenState ] / copy auto inc value to VID buffer, display"),
                       noAnimal, unknownId, NCAReminder,
                       AndedGuards()[isAutoIncMode][Not(inState(ChartNames::kWeightRecordOpen))], autoIncShow);
    Transition::create(QStringLiteral("WeightRecordOpened"), unknownId, animalOpen, WRO);
    // The weight region answers the same DataEntry: with unknownId active, noWeight moves to
    // weightOpen while this transition moves to animalOpen and buffers the value.
    Transition::create(QStringLiteral("AnimalDataEntered( data )[ Animal Field ] / buffer data"), unknownId, animalOpen,
                       DataEntry, AndedGuards()[inTable(animals)], ActionList(bufferData));
    // Source and target are both the main state, so every region is left and starts again in its
    // initial state. A pending press, a ready automatic record and a waiting drafter are all
    // dropped with the animal.
    Transition::create(QStringLiteral("EOA-MainState"), this, this, EOA, endOfAnimal);
    Transition::create(QStringLiteral("MainState: ReturnToZero / clearRecordKeyLockout"), this, nullptr, ReturnToZero,
                       ActionList(clearRecordKeyLockout));
    // The drafter region has its own RH transition, which wins there. The other regions have none
    // and pass RH up to this one, so the in-progress mark is set in the same step as the move to
    // rhReceived. RH1 works alike.
    Transition::create(QStringLiteral("MainState: [{RH} / startAutoDrafingInProgressTimer"), this, nullptr, RH,
                       ActionList(setAutoDrafingInProgress));
    Transition::create(QStringLiteral("MainState: [{RH1} / startAutoDrafingInProgressTimer"), this, nullptr, RH1,
                       ActionList(setAutoDrafingInProgress));
    // The record-creating path for an unknown ID: the buffers are set up for a new animal first,
    // and only then do the auto-increment values go in and onto the form.
    ActionList newAnimal(setToUnknownAnimal);
    newAnimal.add(bufferAutoIncFields).add(displayAutoIncFields);
    Transition::create(QStringLiteral("IDReceived( field, value )[ unknown( value )][ IDEntryCreatesRecord ]"),
                       animalWrapper, animalOpen, ID, AndedGuards()[Not(isKnownID)][equivalentToIDEntryCreatesRecord],
                       newAnimal);
    ActionList escape(resetDamping);
    escape.add(sendEOA);
    // Placed on the wrapper, ESC works in each state of this region. The states are reset by the
    // EOA, not by this transition, which has no target.
    Transition::create(QStringLiteral("ESC / reset damping, send EOA"), animalWrapper, nullptr, ESC, escape);
    Transition::create(QStringLiteral("ReWeigh / reset damping"), animalWrapper, nullptr, ReWeigh,
                       ActionList(resetDamping));
    // With weights and measures off, zeroing starts at any time; with it on, a ZERO while the
    // weight is unstable is ignored.
    Transition::create(QStringLiteral("StartZeroing [ !WeightsAndMeasuresMode || Stable ]"), animalWrapper, nullptr,
                       ZERO, AndedGuards()[mainStateOr(Not(isWeightsAndMeasuresOn), mainStateGuard(weightStable))],
                       ActionList(startZeroing));

    // ---- Region 2: weight record ----
    SequentialStateGroup* weightWrapper =
        mainStateRegion(QStringLiteral("weightIDInsulatorState"), QStringLiteral("WeightRecordWrapperState"), this);
    auto* noWeight = new NoCurrentWeightRecord(weightWrapper);
    auto* weightOpen = new WeightRecordOpen(weightWrapper);
    // The states are nested: weightRecorded lies in dataRecorded, and that in weightOpen. A
    // recorded weight therefore still counts as an open weight record for the
    // inState(kWeightRecordOpen) guards in region 1.
    auto* dataRecorded = new DataRecorded(weightOpen);
    auto* weightRecorded = new WeightRecorded(dataRecorded);
    weightWrapper->setInitial(noWeight);
    // Recording events are registered on the wrapper and again on these inner states. The deeper
    // source wins, and its move stays within weightOpen. The wrapper's version would leave
    // weightOpen and enter it anew, which is wanted only when no record is open.
    QState* weightOpenInner = weightOpen->getInner();
    QState* dataRecordedInner = dataRecorded->getInner();

    // The three ARO transitions from noWeight are alternatives with the same target and no
    // actions, so it does not matter if several of their guards hold at once.
    Transition::create(QStringLiteral("AnimalRecordOpened [ IDEntryCreatesRecord ][ isWeighingScreenActive ]"), noWeight,
                       weightOpen, ARO, AndedGuards()[equivalentToIDEntryCreatesRecord][isWeighingScreenActive]);
    Transition::create(QStringLiteral("AnimalRecordOpened [ UseExistingRecords ][ WeightRecordExists ]"), noWeight,
                       weightOpen, ARO, AndedGuards()[useExistingRecords][weightRecordExists]);
    Transition::create(QStringLiteral("DataEntry [ Animal data ][ !inState( NoCurrentAnimalRecordName ) ]"), noWeight,
                       weightOpen, DataEntry,
                       AndedGuards()[inTable(animals)][Not(inState(ChartNames::kNoCurrentAnimalRecord))]);
    Transition::create(QStringLiteral("ID [ Not( isKnownID ) ][ isBlankID ][ inState( AnimalRecordOpenName ) ]"),
                       noWeight, weightOpen, ID,
                       AndedGuards()[Not(isKnownID)][isBlankID][inState(ChartNames::kAnimalRecordOpen)]);
    // The guard sees the state before the event. A first unknown ID moves region 1 from noAnimal
    // to unknownId, but unknownId was not active yet, so no weight record opens. A second unknown
    // ID in another field finds it active and opens one, while region 1 goes on to animalOpen.
    Transition::create(QStringLiteral("ID [ Not( isKnownID ) ][ Not( isSameIDField ) ][ inState( UnknownIDName ) ]"),
                       noWeight, weightOpen, ID,
                       AndedGuards()[Not(isKnownID)][Not(isSameIDField)][inState(ChartNames::kUnknownID)]);
    Transition::create(QStringLiteral("AnimalRecordOpened [ WeighRecordExists][isMostRecentRecord ]"), noWeight,
                       weightOpen, ARO, weightRecordExistsAndIsMostRecent);

    // Without a loadbar there is no weight to record, so a press only reaches dataRecorded, and
    // only when there is an animal, known or not. The loadbar guard keeps this apart from
    // recordStable, which needs one connected.
    AndedGuards recordNoLoadbar;
    recordNoLoadbar[Not(loadbarConnected)][Not(isInOffSpringPairingMode)]
                   [mainStateOr(inState(ChartNames::kAnimalRecordOpen), inState(ChartNames::kUnknownID))];
    Transition::create(QStringLiteral("RECORD[ ! Loadbar Connected ][ !isInOffSpringPairingMode ][ inUnknownIDState || "
                                      "inAnimalRecordOpenState ] (weightRecordWrapperState-->dataRecorded)"),
                       weightWrapper, dataRecorded, RECORD, recordNoLoadbar);
    Transition::create(QStringLiteral("RECORD[ ! Loadbar Connected ][ !isInOffSpringPairingMode ][ inUnknownIDState || "
                                      "inAnimalRecordOpenState ] (weightRecordOpen-->dataRecorded)"),
                       weightOpenInner, dataRecorded, RECORD, recordNoLoadbar);

    // Besides a stable, valid weight, this keeps other recorders from being overtaken. In
    // manual-record drafting with the drafter busy, the press belongs to region 5; in
    // AWRReadyToRecord an automatic record is already due. weightRecorded starts in the lock-out
    // state, so a second press there matches none of the three transitions; once the lock-out is
    // over, the wrapper's transition can take a press again.
    AndedGuards recordStable;
    recordStable[loadbarConnected][weightStable][validWeight]
                [mainStateOr(Not(isDraftingManualRecord), inState(ChartNames::kAutoDrafterIdle))]
                [Not(isRecordKeyLockout)][Not(inState(ChartNames::kAWRReadyToRecord))]
                [Not(inState(ChartNames::kRecordLockOut))];
    Transition::create(QStringLiteral("RECORD [ Loadbar Connected ][ Stable ][ validWeight ][ "
                                      "Not(isDraftingManualRecord) || inState( AutoDrafterIdleName ) ][ "
                                      "Not(isRecordKeyLockout) ][ Not( inState( AWRReadyToRecord) ) ] "
                                      "(weightRecordWrapperState->weightRecorded)"),
                       weightWrapper, weightRecorded, RECORD, recordStable);
    Transition::create(QStringLiteral("RECORD [ Loadbar Connected] [ Stable ][ validWeight ][ "
                                      "Not(isDraftingManualRecord) || inState( AutoDrafterIdleName ) ][ Not( inState( "
                                      "AWRReadyToRecord) ) ] (weightRecordOpen->weightRecorded)"),
                       weightOpenInner, weightRecorded, RECORD, recordStable);
    Transition::create(QStringLiteral("RECORD [ Loadbar Connected ][ Stable ][ validWeight ][ "
                                      "Not(isDraftingManualRecord) || inState( AutoDrafterIdleName ) ][ Not( inState( "
                                      "AWRReadyToRecord) ) ] (dataRecorded->weightRecorded)"),
                       dataRecordedInner, weightRecorded, RECORD, recordStable);

    // Stability and a valid weight are not asked for again, because region 3 sends DelayedRecord
    // only after checking both. The drafter and the key lock-out may have changed while the press
    // was waiting, so they are checked here.
    AndedGuards delayed;
    delayed[mainStateOr(Not(isDraftingManualRecord), inState(ChartNames::kAutoDrafterIdle))][Not(isRecordKeyLockout)];
    Transition::create(QStringLiteral("DelayedRecord (weightRecordWrapperState->weightRecorded [ !DrafingPressRecordMode "
                                      "|| inState(AutoDrafterIdleName) ])"),
                       weightWrapper, weightRecorded, DelayedRecord, delayed);
    Transition::create(QStringLiteral("DelayedRecord (weightRecordOpen->weightRecorded) [ !DrafingPressRecordMode || "
                                      "inState(AutoDrafterIdleName) ])"),
                       weightOpenInner, weightRecorded, DelayedRecord, delayed);
    Transition::create(QStringLiteral("DelayedRecord (dataRecorded->weightRecorded) [ !DrafingPressRecordMode || "
                                      "inState(AutoDrafterIdleName) ])"),
                       dataRecordedInner, weightRecorded, DelayedRecord, delayed);

    // Treatment fields and fields of the weight table need a data record, but a group count does
    // not open one. These transitions do not store the value: they put the event back so that it
    // is handled with dataRecorded active. A state at that depth has to take it then, or the
    // wrapper's transition would match again and re-queue it without end.
    AndedGuards weighingField;
    weighingField[mainStateOr(mainStateGuard(isTreatmentField), inTable(weights))][Not(isGroupCountField)];
    Transition::create(QStringLiteral("(DataEntry) MainState->DataRecorded[ Weighing Field ] / defer "
                                      "(weightRecordWrapperState->dataRecorded)"),
                       weightWrapper, dataRecorded, DataEntry, weighingField, ActionList(&reQueue<DataEntryEvent>));
    Transition::create(QStringLiteral("(DataEntry) MainState->DataRecorded[ Weighing Field ] / defer "
                                      "(weightRecordOpen->dataRecorded)"),
                       weightOpenInner, dataRecorded, DataEntry, weighingField, ActionList(&reQueue<DataEntryEvent>));

    auto* peoaStart = new PEOAStart(weightRecorded);
    auto* peoaMove = new PEOAMove(weightRecorded);
    Transition::create(QStringLiteral("(Movement) peoaStart -> peoaMove"), peoaStart, peoaMove, Movement);
    auto* lockOut = new RecordLockOut(weightRecorded);
    // Each recording begins locked out. The timeout leads to peoaStart and movement to peoaMove;
    // movement during the lock-out skips peoaStart.
    weightRecorded->setInitialState(lockOut);
    Transition::create(QStringLiteral("(RecordLockOutTimeout) lockOut -> peoaStart"), lockOut, peoaStart,
                       RecordLockOutTimeout);
    Transition::create(QStringLiteral("(Movement) lockOut -> peoaMove"), lockOut, peoaMove, Movement);
    // Reweighing returns to dataRecorded from all three states. weightOpen is not left, so the
    // next weight goes to the record that is already open. The same event resets the damping in
    // region 1 and takes region 4 from ready back to stable.
    Transition::create(QStringLiteral("ReWeigh / (peoaStart->weightRecordOpen)"), peoaStart, dataRecorded, ReWeigh);
    Transition::create(QStringLiteral("ReWeigh / (peoaMove->weightRecordOpen)"), peoaMove, dataRecorded, ReWeigh);
    Transition::create(QStringLiteral("ReWeigh / (lockOut->weightRecordOpen)"), lockOut, dataRecorded, ReWeigh);

    // ---- Region 3: record pending ----
    SequentialStateGroup* pendingWrapper = mainStateRegion(QStringLiteral("RecordPendingInsulatorState"),
                                                           QStringLiteral("RecordPendingWrapperState"), this);
    auto* noPending = new NoRecordPending(pendingWrapper);
    pendingWrapper->setInitial(noPending);
    auto* pending = new RecordPending(pendingWrapper);
    // Remembers a press made while the weight still moves. With weights and measures on, such a
    // press is dropped. A stable press does not come here, because region 2 records it at once.
    Transition::create(QStringLiteral("NoRecordPending: RECORD [ LoadbarConnected ][ ! Stable ][ "
                                      "!WeightsAndMeasuresMode ][ validWeight ]"),
                       noPending, pending, RECORD,
                       AndedGuards()[loadbarConnected][Not(weightStable)][Not(isWeightsAndMeasuresOn)][validWeight]);
    // A STABILITY event that reports an unstable or invalid weight leaves the press pending. Once
    // both guards hold, the DelayedRecord sent here reaches weightRecorded in region 2 or, in
    // manual-record drafting with RH received, waitingForRd in region 5.
    Transition::create(QStringLiteral("RecordPending: Stable [ weightStable ][ validWeight ]/ send Delayed-Record"),
                       pending, noPending, STABILITY, AndedGuards()[weightStable][validWeight],
                       ActionList(new SendEvent(DelayedRecord)));
    // A press belongs to the animal on the platform: once it has left, or
    // another animal's ID has come, the press would record the next animal.
    Transition::create(QStringLiteral("RecordPending: ReturnToZero (recordPending > noRecordPending)"), pending,
                       noPending, ReturnToZero);
    // A repeated read of the current ID keeps the press. So does the first ID after a press made
    // with no animal current, because the guard is false then, and the weight is recorded for that
    // ID.
    Transition::create(QStringLiteral("RecordPending: IDReceived [ another animal's ID ] (recordPending > "
                                      "noRecordPending)"),
                       pending, noPending, ID, AndedGuards()[isAnotherAnimalsID]);

    // ---- Region 4: generation of automatic weight records ----
    SequentialStateGroup* awrWrapper = mainStateRegion(QStringLiteral("GenerationOfAWRRecordInsulatorState"),
                                                       QStringLiteral("GenerationOfAWRRecordWrapperState"), this);
    auto* unstable = new Unstable(awrWrapper);
    auto* stable = new Stable(awrWrapper);
    auto* ready = new AWRReadyToRecord(awrWrapper);
    awrWrapper->setInitial(unstable);

    Triggers waiting(ARO);
    waiting || UnknownAnimal || AWRNoIDTimeout || NoIDTimeout || STABILITY || WRO || AWRDataEntryReminder
        || RHReceivedReminder || ZERO || ReturnToZero || ChangeOfWeight || DataEntry || DraftDirection
        || WeighScreenActivated;
    // The work is done in the guard, which refreshes the waiting text and returns false. The
    // transition never fires, so events listed here still reach the other transitions that want
    // them.
    Transition::create(QStringLiteral("generationOfAWRRecordWrapperState: ARO, UnknownAnimal, AWRNoIDTimeout, "
                                      "StableChanged, WRO, AWRDataEntryReminder updateAWRWaitingList / (none)"),
                       this, nullptr, waiting, updateWaitingMessage);
    // The event is put back so that it is seen again with stable active. This cannot repeat
    // itself: the source is unstable, which has been left by then.
    Transition::create(QStringLiteral("AWR: StableChanged, [ isAWREnabled ][ weightStable ]"), unstable, stable,
                       STABILITY, AndedGuards()[isAWREnabled][weightStable], ActionList(&reQueue<QEvent>));
    // In motion weighing, stable outlasts a moving weight, and instability acts only on ready,
    // through the last STABILITY transition of this region. Outside motion weighing it is the
    // reverse: ready holds through movement until ReWeigh or ReturnToZero.
    Transition::create(QStringLiteral("AWR:Stable > Unstable"), stable, unstable, STABILITY,
                       AndedGuards()[Not(weightStable)][Not(isInMotionWeighingMode)]);
    // The conditions for an automatic record can be met in any order, so each event that may
    // supply the last one tests them all again. For example, an ARO after the stability timeout
    // succeeds where the timeout itself failed for want of an animal ID.
    Triggers readyTriggers(AWRStabilityTimeout);
    readyTriggers || AWRNoIDTimeout || AWRDataEntryReminder || WeighScreenActivated || ARO || UnknownAnimal;
    // The drafter has to be idle with no drafting under way, since it makes its own records. The
    // WeightRecorded guard prevents a second automatic record of a weight that has already been
    // taken.
    Transition::create(QStringLiteral("AWR: stability-timeout, AWRNoIDTimeout, AWRDataEntryReminder, "
                                      "WeighScreenActivated, ARO, UnknownAnimal [ in Autodrafter Idle state ][ "
                                      "unattendedWeighingSatisfied ][ validWeight ][ not in WeightRecorded state ][ "
                                      "isWeighingScreenActive ]"),
                       stable, ready, readyTriggers,
                       AndedGuards()[inState(ChartNames::kAutoDrafterIdle)][Not(isAutoDraftingInProgress)]
                                    [unattendedWeighingSatisfied][validWeight]
                                    [Not(inState(ChartNames::kWeightRecorded))][isWeighingScreenActive]);
    Transition::create(QStringLiteral("AWR: ReWeigh (awrReadyToRecord > stable)"), ready, stable, ReWeigh);
    Transition::create(QStringLiteral("AWR: ReturnToZero (awrReadyToRecord > unstable)"), ready, unstable,
                       ReturnToZero);
    Transition::create(QStringLiteral("AWR: StableChanged[ isInMotionWeighingMode ] (awrReadyToRecord > unstable)"),
                       ready, unstable, STABILITY, AndedGuards()[isInMotionWeighingMode][Not(weightStable)]);

    // Unlike RECORD, AWRecord asks only for the key lock-out, not for stability or a valid weight.
    // The sources are the three levels of region 2, chosen by depth as there.
    AndedGuards notLockedOut;
    notLockedOut[Not(isRecordKeyLockout)];
    Transition::create(QStringLiteral("AWRecord (weightRecordWrapperState->weightRecorded)"), weightWrapper,
                       weightRecorded, AWRecord, notLockedOut);
    Transition::create(QStringLiteral("AWRecord (weightRecordOpen->weightRecorded)"), weightOpenInner, weightRecorded,
                       AWRecord, notLockedOut);
    Transition::create(QStringLiteral("AWRecord (dataRecorded->weightRecorded)"), dataRecordedInner, weightRecorded,
                       AWRecord, notLockedOut);

    // ---- Region 5: automatic drafter ----
    SequentialStateGroup* drafterWrapper = mainStateRegion(QStringLiteral("AutoDrafterInsulatorState"),
                                                           QStringLiteral("AutoDrafterWrapperState"), this);
    auto* drafterIdle = new AutoDrafterIdle(drafterWrapper);
    auto* rhReceived = new RHReceived(drafterWrapper);
    auto* waitingForRd = new WaitingForRD(drafterWrapper);
    drafterWrapper->setInitial(drafterIdle);

    Transition::create(QStringLiteral("[(RR)]"), drafterWrapper, drafterIdle, RR);
    // A new RH restarts the drafter from whichever state it is in, including waitingForRd, and
    // damping begins afresh for the animal that has come.
    Transition::create(QStringLiteral("[(RH)] / Reset Damping"), drafterWrapper, rhReceived, RH,
                       ActionList(resetDamping));
    Transition::create(QStringLiteral("[(RH1)] / Reset Damping"), drafterWrapper, rhReceived, RH1,
                       ActionList(resetDamping));
    ActionList freezeBoth(new FreezeLiveWeight(true));
    freezeBoth.add(new Freeze(true));
    Triggers directionTriggers(ARO);
    directionTriggers || UnknownAnimal || NoIDTimeout || WeighScreenActivated || STABILITY || DraftDirection
        || RHReceivedReminder || ChangeOfWeight || AWRStabilityTimeout;
    // Automatic path to waitingForRd: whichever event completes the requirements triggers it,
    // without a key press. The live weight and the machine are frozen on the way, so later changes
    // do not alter what is being drafted.
    Transition::create(QStringLiteral("ARO, UnknownAnimal, NoIDTimeout, WeighScreenActivated, StableChanged, "
                                      "DraftDirection, DataEntry [ unattendedWeighingSatisfied ][ validWeight ][ "
                                      "isWeighingScreenActive ] / freeze weight"),
                       rhReceived, waitingForRd, directionTriggers,
                       AndedGuards()[unattendedWeighingSatisfied][Not(isDraftingManualRecord)][isWeighingScreenActive],
                       freezeBoth);
    Triggers recordTriggers(RECORD);
    recordTriggers || DelayedRecord;
    ActionList freezeBothAgain(new FreezeLiveWeight(true));
    freezeBothAgain.add(new Freeze(true));
    // The manual counterpart, told apart by isDraftingManualRecord. The press needs a valid draft
    // direction and only freezes the weight. recordStable holds region 2 back meanwhile, and the
    // record follows with ADRecord.
    Transition::create(QStringLiteral("RECORD || DelayedRecord [ weightStable ][ validWeight ][ validDraftDirection ][ "
                                      "isDraftingManualRecord ] / freeze weight"),
                       rhReceived, waitingForRd, recordTriggers,
                       AndedGuards()[weightStable][validWeight][validDraftDirection][isDraftingManualRecord],
                       freezeBothAgain);

    // ADRecord carries no guards, not even the key lock-out, so region 2 moves to weightRecorded
    // from any of its states.
    Transition::create(QStringLiteral("ADRecord (weightRecordWrapperState->weightRecorded)"), weightWrapper,
                       weightRecorded, ADRecord);
    Transition::create(QStringLiteral("ADRecord (weightRecordOpen->weightRecorded)"), weightOpenInner, weightRecorded,
                       ADRecord);
    Transition::create(QStringLiteral("ADRecord (dataRecorded->weightRecorded)"), dataRecordedInner, weightRecorded,
                       ADRecord);
    // Fallback for an RD that no deeper drafter state takes: it is answered with false, and the
    // drafter returns to idle.
    Transition::create(QStringLiteral("MainState: RD / respond error"), drafterWrapper, drafterIdle, RD,
                       ActionList(new SendRDResponse(false)));

    // ---- Region 6: offspring pairing ----
    SequentialStateGroup* pairingWrapper =
        mainStateRegion(QStringLiteral("offspringPairingRecordingInsulatorState"),
                        QStringLiteral("offspringPairingRecordingWrapperState"), this);
    auto* damIdle = new DamIdle(pairingWrapper);
    auto* noDam = new NoDam(pairingWrapper);
    auto* damSet = new DamSet(pairingWrapper);
    pairingWrapper->setInitial(damIdle);

    // Leaving damIdle only picks the state. The dam itself is set or cleared by the transitions
    // between noDam and damSet below, which carry the actions.
    Transition::create(QStringLiteral("ClearDam / (damIdle->noDam)"), damIdle, noDam, ClearDam);
    Transition::create(QStringLiteral("SetDam / (damIdle -> damSet)"), damIdle, damSet, SetDam);
    // The EOA sent last ends the current animal, so the new dam does not apply to data already
    // entered. It also puts this region back to damIdle.
    ActionList setDam(setDamID);
    setDam.add(clearExistingDam).add(sendEOA);
    Transition::create(QStringLiteral("SetDam (noDam -> damSet) / setDamID, clearExistingDam, EOA"), noDam, damSet,
                       SetDam, setDam);
    // sendEOA stands before the re-queue because EOA returns this region to damIdle. A ClearDam
    // handled after that leads from damIdle to noDam, so the cleared state survives the restart.
    ActionList clear(clearDam);
    clear.add(sendEOA).add(&reQueue<QEvent>);
    Transition::create(QStringLiteral("ClearDam/ clear dam, sendEOA, defer"), damSet, noDam, ClearDam, clear);
}

} // namespace SM
