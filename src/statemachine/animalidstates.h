#pragma once

#include "statemachine/chartnames.h"
#include "statemachine/statebase.h"

namespace SM {

// The animal-ID region: which animal record is current. Each state is made
// with the region's wrapper as parent and creates its own targetless
// transitions; the chart adds the transitions between them.

// No animal record is current: shows the repeat and auto-increment values.
class NoCurrentAnimalRecord : public StateBase
{
public:
    static QString Name() { return ChartNames::kNoCurrentAnimalRecord; }
    explicit NoCurrentAnimalRecord(QState* parent);

protected:
    void onEntry(QEvent* event) override;
};

// An ID that names no animal is held in the buffers; no record exists yet.
class UnknownID : public StateBase
{
public:
    static QString Name() { return ChartNames::kUnknownID; }
    explicit UnknownID(QState* parent);

protected:
    void onEntry(QEvent* event) override;
};

// An animal record is current: created on entry when none is selected, closed
// on exit.
class AnimalRecordOpen : public StateBase
{
public:
    static QString Name() { return ChartNames::kAnimalRecordOpen; }
    explicit AnimalRecordOpen(QState* parent);

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;
};

// Several animals carry the received ID: the fix-tag list is filtered to them
// until the user picks one and the weighing screen comes back.
class FixTagState : public StateBase
{
public:
    static QString Name() { return ChartNames::kFixTagState; }
    explicit FixTagState(QState* parent);

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;
};

} // namespace SM
