#pragma once

#include "statemachine/chartnames.h"
#include "statemachine/statebase.h"

namespace SM {

// The session state machine's one top-level state: six parallel regions
// (animal ID, weight record, record pending, automatic weight recording,
// automatic drafter, offspring pairing), each framed by an insulator and a
// wrapper, with every transition between their states. One EOA leaves and
// re-enters all of them.
class MainState : public StateBase
{
public:
    static QString Name() { return ChartNames::kMainState; }
    explicit MainState(QState* parent);
};

} // namespace SM
