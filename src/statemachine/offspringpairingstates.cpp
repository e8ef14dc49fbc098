/*
 * Publishes whether a dam is held and pairs animal records with her. DamIdle checks the machine's
 * dam id on entry and posts SetDam or ClearDam, which decides the state that follows. NoDam and
 * DamSet both announce themselves through the signaller's emitDamIsSet, so listeners follow one
 * signal for both cases. While DamSet is active, ARO events lead to saveRelationalFields directly
 * or after a confirmation.
 */
#include "statemachine/offspringpairingstates.h"

#include "logging/debuglogger.h"
#include "statemachine/actions.h"
#include "statemachine/customevents.h"
#include "statemachine/guards.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "statemachine/transition.h"

namespace SM {

DamIdle::DamIdle(QState* parent)
    : StateBase(Name(), QState::ExclusiveStates, parent)
{
}

void DamIdle::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    // A dam id of -1 means that no dam is held.
    if (ISessionStateMachine::instance()->getDamID() == -1) {
        QLOG(Log::Debug | Log::State) << "DamIdle entry / send ClearDam";
        SendEvent{ClearDam}(nullptr);
    } else {
        QLOG(Log::Debug | Log::State) << "DamIdle entry / send SetDam";
        SendEvent{SetDam}(nullptr);
    }
}

NoDam::NoDam(QState* parent)
    : StateBase(Name(), QState::ExclusiveStates, parent)
{
}

void NoDam::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    ISessionStateMachine::instance()->getSignaller()->emitDamIsSet(-1, -1);
}

DamSet::DamSet(QState* parent)
    : StateBase(Name(), QState::ExclusiveStates, parent)
{
    // The two ARO transitions test isDamEmpty with opposite signs, so one event cannot pass both.
    // This one just asks; the pairing is written when ReassignDamConfirmation arrives.
    Transition::create(QStringLiteral("DamSet: ARO [ ! Dam is empty ][ isDamDifferent ][ ! isDamSameAsCurrentAnimal ] "
                                      "/ send ReassignDamConfirmation"),
                       this, nullptr, ARO, AndedGuards()[Not(isDamEmpty)][isDamDifferent][Not(isDamSameAsCurrentAnimal)],
                       ActionList(sendReassignDamConfirmation));
    Transition::create(QStringLiteral("DamSet: ARO [ Dam is empty ][On weigh screen] / assign Dam"), this, nullptr, ARO,
                       AndedGuards()[isDamEmpty][isWeighingScreenActive], ActionList(saveRelationalFields));
    Transition::create(QStringLiteral("DamSet: ReassignDamConfirmation / reassign Dam"), this, nullptr,
                       ReassignDamConfirmation, ActionList(saveRelationalFields));
}

void DamSet::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    ISessionStateMachine* machine = ISessionStateMachine::instance();
    QLOG(Log::Debug | Log::State) << "DamSet: entry / emit DamIsSet Signal";
    machine->getSignaller()->emitDamIsSet(machine->getDamID(), machine->getDamWeightRecordID());
}

} // namespace SM
