/*
 * Gives StateBase the exclusive child mode, so entering the group enters one child, by default the
 * one setInitial names.
 */
#include "statemachine/sequentialstategroup.h"

#include "logging/debuglogger.h"

namespace SM {

SequentialStateGroup::SequentialStateGroup(const QString& name, QState* parent)
    : StateBase(name, QState::ExclusiveStates, parent)
{
}

void SequentialStateGroup::setInitial(StateBase* state)
{
    QV_ASSERT(state);
    QV_ASSERT(state != this);
    setInitialState(state);
}

} // namespace SM
