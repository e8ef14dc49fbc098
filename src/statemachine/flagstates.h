#pragma once

#include "statemachine/chartnames.h"
#include "statemachine/statebase.h"

namespace SM {

class Transition;

// The chart's states whose flags guards read and the signaller's timers set;
// their entry and exit work belongs to the regions that hold them.

// Automatic weight recording on a stable weight: whether the wait for an ID
// is over.
class Stable : public StateBase
{
public:
    static QString Name() { return ChartNames::kStable; }
    explicit Stable(QState* parent);
    bool awrIDTimedOut() const { return m_awrIDTimedOut; }
    void setAwrIDTimedOut(bool timedOut) { m_awrIDTimedOut = timedOut; }

protected:
    // Times the stability and, when the setup asks for it, the wait for an ID.
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;

private:
    bool m_awrIDTimedOut = false;
};

// An automatic drafter's RH is served: whether the wait for an ID is over.
class RHReceived : public StateBase
{
public:
    static QString Name() { return ChartNames::kRHReceived; }
    explicit RHReceived(QState* parent);
    bool hadIDTimeout() const { return m_idTimedOut; }
    void setIDTimedOut(bool timedOut) { m_idTimedOut = timedOut; }

protected:
    void onEntry(QEvent* event) override;

private:
    bool m_idTimedOut = true;
};

// Waiting for the automatic drafter's RD: whether an RH1 has arrived.
class WaitingForRD : public StateBase
{
public:
    static QString Name() { return ChartNames::kWaitingForRD; }
    explicit WaitingForRD(QState* parent);
    bool receivedRH1() const { return m_receivedRH1; }
    void setReceivedRH1Flag(bool received) { m_receivedRH1 = received; }

protected:
    // Freezes the live weight and answers the drafter's RH with the direction.
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;

private:
    bool m_receivedRH1 = false;
};

// The record key is locked out after a recording until its timer runs out.
class RecordLockOut : public StateBase
{
public:
    static QString Name() { return ChartNames::kRecordLockOut; }
    // How long the record key is locked out after a recording.
    static constexpr int REC_KEY_LOCK_OUT_TIME = 1000;
    explicit RecordLockOut(QState* parent);
    ~RecordLockOut() override;
    bool recordKeyEnabled() const { return m_recordKeyEnabled; }
    void setRecordKeyEnable(bool enabled);

protected:
    // Disables the record key and starts the lock-out timer.
    void onEntry(QEvent* event) override;

private:
    bool m_recordKeyEnabled = true;
    Transition* m_swallowRecord = nullptr;
};

} // namespace SM
