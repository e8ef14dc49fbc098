#pragma once

#include "statemachine/chartnames.h"
#include "statemachine/statebase.h"

namespace SM {

// The automatic drafter's conversation: no request open (RHReceived and
// WaitingForRD live with the other flag states).
class AutoDrafterIdle : public StateBase
{
public:
    static QString Name() { return ChartNames::kAutoDrafterIdle; }
    explicit AutoDrafterIdle(QState* parent);

protected:
    // Stops the no-ID timer and unfreezes the live weight.
    void onEntry(QEvent* event) override;
};

} // namespace SM
