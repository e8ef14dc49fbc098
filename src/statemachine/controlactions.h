#pragma once

#include "statemachine/actionlist.h"
#include "statemachine/customevents.h"

class QEvent;

namespace SM {

// Post events back into the machine, freeze or release the displayed weight,
// drive the weighing engine, work the record key's lock-out and answer an
// automatic drafter's RH and RD.

// Posts a plain event of the type at high priority; the triggering event is
// not used.
class SendEvent : public IAction
{
public:
    explicit SendEvent(StateMachineEventType type);
    void operator()(QEvent* event) override;

private:
    StateMachineEventType m_type;
};

// The machine's freeze flag: calculated features stop following the weight.
class Freeze : public IAction
{
public:
    explicit Freeze(bool freeze);
    void operator()(QEvent* event) override;

private:
    bool m_freeze;
};

// Freezes or releases the displayed live weight.
class FreezeLiveWeight : public IAction
{
public:
    explicit FreezeLiveWeight(bool freeze);
    void operator()(QEvent* event) override;

private:
    bool m_freeze;
};

// Answers the automatic drafter's RD.
class SendRDResponse : public IAction
{
public:
    explicit SendRDResponse(bool response);
    void operator()(QEvent* event) override;

private:
    bool m_response;
};

// Posts EOA, then emits endOfAnimal with the current animal id.
void sendEOA(QEvent* event);
void sendREC(QEvent* event);
void sendPreEOA(QEvent* event);
void startZeroing(QEvent* event);
void resetDamping(QEvent* event);
void resetDampingLatchedStateFlag(QEvent* event);
// Outside trade mode: a forced unstable period and a STABILITY event.
void toggleStability(QEvent* event);
void startRecordKeyTimer(QEvent* event);
void SetRecordKeyDisable(QEvent* event);
void clearRecordKeyLockout(QEvent* event);
void setAutoDrafingInProgress(QEvent* event);
void resetDraftOverride(QEvent* event);
// The current draft direction in the drafter's form.
void sendRHResponse(QEvent* event);
void sendRHResponseErrorCode(QEvent* event);
void setReceivedRH1(QEvent* event);
void emitNoEidTimeoutForDrafting(QEvent* event);

// Posts the event again at high priority: QEvent as a plain event of the
// same type, IDReceived and DataEntryEvent as copies with their data.
template <typename EventClass>
void reQueue(QEvent* event);
template <>
void reQueue<QEvent>(QEvent* event);
template <>
void reQueue<IDReceived>(QEvent* event);
template <>
void reQueue<DataEntryEvent>(QEvent* event);

} // namespace SM
