/*
 * Answers an automatic drafter's events in three states and controls the live weight and the no-ID
 * timer while doing so. The constructors register transitions that name no target state, so what
 * they do lies in their action lists. RHReceived clears old settings and may start the timer;
 * WaitingForRD freezes the live weight, stops the timer and sends the response; AutoDrafterIdle
 * makes sure that neither the freeze nor the timer remains. A new RH during an exchange ends the
 * animal and is posted again.
 */
#include "statemachine/autodrafterstates.h"

#include "drafting/draftingmodel.h"
#include "logging/debuglogger.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "statemachine/actions.h"
#include "statemachine/awrstates.h"
#include "statemachine/customevents.h"
#include "statemachine/flagstates.h"
#include "statemachine/guards.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "statemachine/transition.h"

namespace SM {

namespace {

StateMachineSignaller* drafterSignaller()
{
    return ISessionStateMachine::instance()->getSignaller();
}

} // namespace

AutoDrafterIdle::AutoDrafterIdle(QState* parent)
    : StateBase(Name(), QState::ExclusiveStates, parent)
{
    // An RD that arrives while no request is open is still answered, with false.
    Transition::create(QStringLiteral("AutoDrafterIdle: ([RD)] / RD-ack-false"), this, nullptr, RD,
                       ActionList(new SendRDResponse(false)));
}

void AutoDrafterIdle::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    QLOG(Log::Debug | Log::State) << "AutoDrafterIdle: entry / stop no-ID timer, unfreeze live weight";
    drafterSignaller()->stopIDTimer();
    // FreezeLiveWeight is an action object, so it is built with its setting and then called at
    // once. Its call operator ignores the event.
    FreezeLiveWeight(false)(event);
}

RHReceived::RHReceived(QState* parent)
    : StateBase(Name(), QState::ExclusiveStates, parent)
{
    Transition::create(QStringLiteral("RHReceived: DataEntry / RHReceivedReminder"), this, nullptr, DataEntry,
                       ActionList(new SendEvent(RHReceivedReminder)));
    // The list order is needed: EOA has to be queued before the repeated RH, so that the new
    // request is handled after the current animal has ended.
    ActionList endAndDefer(sendEOA);
    endAndDefer.add(&reQueue<QEvent>);
    Transition::create(QStringLiteral("RHReceived: [RH] / sendEOA, defer"), this, nullptr, RH, endAndDefer);
    // RH1 is consumed here without any action, so it does not reach a transition of an enclosing
    // state.
    Transition::create(QStringLiteral("RHReceived: [RH1] / do nothing"), this, nullptr, RH1);
    // The drafter is told of the error first, and then the animal is ended.
    ActionList refuse(sendRHResponseErrorCode);
    refuse.add(sendEOA);
    Triggers nearZero(STABILITY);
    // The overloaded operator adds both events to nearZero, so this line is not an idle
    // expression. Without it the refusal would react to STABILITY alone.
    nearZero || ReturnToZero || ChangeOfWeight;
    Transition::create(QStringLiteral("RHReceived: StableChanged, [ weightStable ] / send {RH} response error code"),
                       this, nullptr, nearZero, AndedGuards()[weightStableNearZero][weightNearZeroOrNegative],
                       refuse);
    Transition::create(QStringLiteral("RECORD: [ isRecordKeyTerminateDataEntry ][ isDraftingManualRecord ] / defer"),
                       this, nullptr, RECORD, AndedGuards()[isRecordKeyTerminateDataEntry][isDraftingManualRecord],
                       ActionList(&reQueue<QEvent>));
    Transition::create(QStringLiteral("RHReceived: StableChanged [ noIDTimedout ]/ emitNoEidTimeoutForDrafting "), this,
                       nullptr, STABILITY, noIDTimedout, ActionList(emitNoEidTimeoutForDrafting));
}

void RHReceived::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    ISessionStateMachine* machine = ISessionStateMachine::instance();
    // True means that there is no wait for an ID. Only the branch that starts the timer sets it to
    // false.
    m_idTimedOut = true;
    QLOG(Log::Debug | Log::State) << "RHReceived: entry / reset draft override, unfreeze";
    // A direction forced earlier must not steer the animal of this request.
    DraftingModel::instance()->setOverride(false, QString());
    machine->setFreeze(false);
    const RecordingSetupModel* recording = Singleton<QuorvelApp>::instance().recordingSetupModel();
    if (recording && recording->isNoEidTimeoutEnabledForAWR() && isDraftingWithID(event)) {
        const int ms = noEidTimeoutToMs(recording->noEidTimeout());
        QLOG(Log::Debug | Log::State) << "RHReceived: entry / start no-ID timer" << ms;
        machine->getSignaller()->stopIDTimer();
        // The flag is lowered before the timer starts, so an expiry reported from then on is not
        // overwritten. The delay can be 0 ms.
        m_idTimedOut = false;
        machine->getSignaller()->startIDTimer(ms);
    }
    updateWaitingMessage(event);
    // With a load bar, the reminder is not sent on entry but follows a DataEntry event through the
    // transition made in the constructor.
    if (loadbarConnected(event))
        return;
    QLOG(Log::Debug | Log::State) << "RHReceived: entry [ no load bar ] / send RHReceivedReminder";
    SendEvent{RHReceivedReminder}(event);
}

WaitingForRD::WaitingForRD(QState* parent)
    : StateBase(Name(), QState::ExclusiveStates, parent)
{
    Transition::create(QStringLiteral("WaitingForRD: [(RD)] / send ADRecord"), this, nullptr, RD,
                       ActionList(new SendEvent(ADRecord)));
    ActionList endAndDefer(sendEOA);
    endAndDefer.add(&reQueue<QEvent>);
    Transition::create(QStringLiteral("WaitingForRD: [RH] / sendEOA, defer"), this, nullptr, RH, endAndDefer);
    // The action only posts EOA. The live weight is released by onExit once the state is left, and
    // the same holds for RR below.
    Transition::create(QStringLiteral("WaitingForRD: returnToZero / sendEOA, unfreeze liveweight"), this, nullptr,
                       ReturnToZero, ActionList(sendEOA));
    Transition::create(QStringLiteral("WaitingForRD: [RR] / sendEOA, unfreeze liveweight"), this, nullptr, RR,
                       ActionList(sendEOA));
    // Only the first RH1 passes the guard, because setReceivedRH1 then raises the flag. Later ones
    // do not match until entry or exit lowers it.
    Transition::create(QStringLiteral("First {RH1} / do nothing..."), this, nullptr, RH1,
                       AndedGuards()[Not(SM::receivedRH1)], ActionList(setReceivedRH1));
    // A direction changed by hand during the wait sends the response again, with the value the
    // drafting model holds by then.
    Transition::create(QStringLiteral("Manual override Draft direction / sendRHResponse"), this, nullptr,
                       DraftDirection, ActionList(sendRHResponse));
}

void WaitingForRD::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    QLOG(Log::Debug | Log::State) << "WaitingForRD: entry / freeze live weight, stop no-ID timer, send RH response";
    FreezeLiveWeight(true)(event);
    drafterSignaller()->stopIDTimer();
    sendRHResponse(event);
    // The flag is lowered on entry and on exit, so each visit starts with no RH1 received.
    m_receivedRH1 = false;
}

void WaitingForRD::onExit(QEvent* event)
{
    StateBase::onExit(event);
    QLOG(Log::Debug | Log::State) << "WaitingForRD: exit / unfreeze live weight";
    // Releasing the weight here covers every way out of the state, whichever event caused it.
    FreezeLiveWeight(false)(event);
    m_receivedRH1 = false;
}

} // namespace SM
