#include "statemachine/controlactions.h"

#include "logging/debuglogger.h"

namespace SM {

SendEvent::SendEvent(StateMachineEventType type)
    : m_type(type)
{
}

void SendEvent::operator()(QEvent*)
{
}

Freeze::Freeze(bool freeze)
    : m_freeze(freeze)
{
}

void Freeze::operator()(QEvent*)
{
}

FreezeLiveWeight::FreezeLiveWeight(bool freeze)
    : m_freeze(freeze)
{
}

void FreezeLiveWeight::operator()(QEvent*)
{
}

SendRDResponse::SendRDResponse(bool response)
    : m_response(response)
{
}

void SendRDResponse::operator()(QEvent*)
{
}

template <>
void reQueue<QEvent>(QEvent*)
{
}

template <>
void reQueue<IDReceived>(QEvent*)
{
}

template <>
void reQueue<DataEntryEvent>(QEvent*)
{
}

void sendEOA(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "sendEOA: not yet";
}

void sendREC(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "sendREC: not yet";
}

void sendPreEOA(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "sendPreEOA: not yet";
}

void startZeroing(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "startZeroing: not yet";
}

void resetDamping(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "resetDamping: not yet";
}

void resetDampingLatchedStateFlag(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "resetDampingLatchedStateFlag: not yet";
}

void toggleStability(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "toggleStability: not yet";
}

void startRecordKeyTimer(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "startRecordKeyTimer: not yet";
}

void SetRecordKeyDisable(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "SetRecordKeyDisable: not yet";
}

void clearRecordKeyLockout(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "clearRecordKeyLockout: not yet";
}

void setAutoDrafingInProgress(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "setAutoDrafingInProgress: not yet";
}

void resetDraftOverride(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "resetDraftOverride: not yet";
}

void sendRHResponse(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "sendRHResponse: not yet";
}

void sendRHResponseErrorCode(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "sendRHResponseErrorCode: not yet";
}

void setReceivedRH1(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "setReceivedRH1: not yet";
}

void emitNoEidTimeoutForDrafting(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "emitNoEidTimeoutForDrafting: not yet";
}

void reQueue(QEvent*)
{
    QLOG(Log::Debug | Log::State) << "reQueue: not yet";
}

} // namespace SM
