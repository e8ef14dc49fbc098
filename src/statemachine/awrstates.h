#pragma once

#include "statemachine/chartnames.h"
#include "statemachine/statebase.h"

namespace SM {

// The record-pending region: a record-key press on an unstable weight waits
// here for stability. The states are resting states the chart's rows and the
// guards name.
class NoRecordPending : public StateBase
{
public:
    static QString Name() { return ChartNames::kNoRecordPending; }
    explicit NoRecordPending(QState* parent)
        : StateBase(Name(), QState::ExclusiveStates, parent)
    {
    }
};

class RecordPending : public StateBase
{
public:
    static QString Name() { return ChartNames::kRecordPending; }
    explicit RecordPending(QState* parent)
        : StateBase(Name(), QState::ExclusiveStates, parent)
    {
    }

protected:
    // Left on anything but a stable weight (the animal left, another came,
    // the animal ended): the press records nothing, and the user is told.
    void onExit(QEvent* event) override;
};

// Automatic weight recording: the weight is not stable (Stable lives with the
// other flag states).
class Unstable : public StateBase
{
public:
    static QString Name() { return ChartNames::kUnstable; }
    explicit Unstable(QState* parent)
        : StateBase(Name(), QState::ExclusiveStates, parent)
    {
    }
};

// Everything automatic recording waited for is there: asks for the record.
class AWRReadyToRecord : public StateBase
{
public:
    static QString Name() { return ChartNames::kAWRReadyToRecord; }
    explicit AWRReadyToRecord(QState* parent)
        : StateBase(Name(), QState::ExclusiveStates, parent)
    {
    }

protected:
    void onEntry(QEvent* event) override;
};

// Seconds of a no-EID time-out as a timer's milliseconds: truncated towards
// zero; negative or not a number gives 0, too long for a timer the longest.
int noEidTimeoutToMs(double seconds);

} // namespace SM
