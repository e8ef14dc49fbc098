#pragma once

#include "database/idatabasetable.h"
#include "statemachine/chartnames.h"
#include "statemachine/statebase.h"

namespace SM {

// The weight-record region: the current animal's WeightTable row in the
// current session, from opening it to the end of the animal. The chart builds
// the nesting WeightRecordOpen > DataRecorded > WeightRecorded > (lock-out and
// the two pre-end-of-animal watch states).

class NoCurrentWeightRecord : public StateBase
{
public:
    static QString Name() { return ChartNames::kNoCurrentWeightRecord; }
    explicit NoCurrentWeightRecord(QState* parent);

protected:
    void onEntry(QEvent* event) override;
};

// Opens the record on entry (the existing one of this session when the setup
// says so, otherwise a new row without a weight) and releases it on exit.
class WeightRecordOpen : public NestedState
{
public:
    static QString Name() { return ChartNames::kWeightRecordOpen; }
    explicit WeightRecordOpen(QState* parent);

    // Opens the current animal's record as the entry does, with everything
    // that goes with it (the buffered data saved, the offspring mark, the
    // calculated features without a load bar, the WRO event, the stored
    // data back on the form). False when the database refused the row.
    static bool open(QEvent* event);

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;
};

// Data (or a record without a load bar) is in the open record.
class DataRecorded : public NestedState
{
public:
    static QString Name() { return ChartNames::kDataRecorded; }
    explicit DataRecorded(QState* parent);
};

// Entry writes the live weight into the record and reports it. A weight
// recorded while the animal's ID is held without an animal record lands in a
// row of no animal; its report waits until the animal's record exists and
// the row belongs to it, so that nothing sent names an animal the store does
// not hold yet.
class WeightRecorded : public NestedState
{
public:
    static QString Name() { return ChartNames::kWeightRecorded; }
    explicit WeightRecorded(QState* parent);

    // Sends the held report once the open weight row belongs to the current
    // animal; does nothing when no report is held or the row has no animal.
    void reportHeldRecord();

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;

private:
    void report(const AVMap& recorded);

    bool m_holding = false;
    bool m_heldFromDrafter = false;
    AVMap m_heldRecord;
};

// The lock-out is over: motion weighing ends the animal on a change of weight.
class PEOAStart : public StateBase
{
public:
    static QString Name() { return ChartNames::kPEOAStart; }
    explicit PEOAStart(QState* parent);

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;
};

// The animal moved after its weight was recorded.
class PEOAMove : public StateBase
{
public:
    static QString Name() { return ChartNames::kPEOAMove; }
    explicit PEOAMove(QState* parent);
};

} // namespace SM
