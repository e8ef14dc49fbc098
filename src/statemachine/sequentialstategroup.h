#pragma once

#include "statemachine/statebase.h"

namespace SM {

// A named group of states of which exactly one is active.
class SequentialStateGroup : public StateBase
{
public:
    SequentialStateGroup(const QString& name, QState* parent);

    // The state must be a child of the group, not the group itself.
    void setInitial(StateBase* state);
};

} // namespace SM
