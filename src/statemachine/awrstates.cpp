/*
 * Drives automatic weight recording from a stable weight to the request for a record. Entering
 * Stable starts the stability and no-EID waits, leaving it stops both, and AWRReadyToRecord posts
 * AWRecord when it is entered. The pending record-key press is handled beside this: leaving its
 * state for another reason than STABILITY reports the press as dropped.
 */
#include "statemachine/awrstates.h"

#include "logging/debuglogger.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "statemachine/actions.h"
#include "statemachine/customevents.h"
#include "statemachine/flagstates.h"
#include "statemachine/guards.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/recordkeyrefusal.h"
#include "statemachine/statemachinesignaller.h"
#include "statemachine/transition.h"

#include <cmath>
#include <limits>

namespace SM {

void RecordPending::onExit(QEvent* event)
{
    StateBase::onExit(event);
    // An exit without an event is not reported as a dropped press.
    if (event && event->type() != QEvent::Type(STABILITY))
        RecordKeyRefusal::pressDropped();
}

int noEidTimeoutToMs(double seconds)
{
    const double ms = seconds * 1000.0;
    // NaN needs its own test because its comparisons are false, and converting it to int would be
    // undefined. For example, 2.5 s gives 2500, -1 s gives 0, and 3000000 s would be 3000000000
    // ms, so it is capped at 2147483647.
    if (std::isnan(ms) || ms <= 0)
        return 0;
    if (ms >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(ms);
}

void AWRReadyToRecord::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    QLOG(Log::System | Log::State) << "AWRReadyToRecord::onEntry / sending AWRecord event";
    ISessionStateMachine::instance()->enqueueEventHiPri(new QEvent(QEvent::Type(AWRecord)));
}

Stable::Stable(QState* parent)
    : StateBase(Name(), QState::ExclusiveStates, parent)
{
    Transition::create(QStringLiteral("DataEntry / DataEntryReminder"), this, nullptr, DataEntry,
                       ActionList(new SendEvent(AWRDataEntryReminder)));
    Transition::create(QStringLiteral("AWR:Stable [ isInMotionWeighingMode ]/ AWRStabilityTimeout "), this, nullptr,
                       STABILITY, AndedGuards()[weightStable][isInMotionWeighingMode],
                       ActionList(new SendEvent(AWRStabilityTimeout)));
}

void Stable::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    ISessionStateMachine* machine = ISessionStateMachine::instance();
    StateMachineSignaller* signaller = machine->getSignaller();
    if (isInMotionWeighingMode(nullptr)) {
        QLOG(Log::Debug | Log::State) << "Stable: entry [ motion weighing ] / stability time-out now";
        // Motion weighing does not wait for the weight to settle, so the time-out handler is
        // called directly and no stability timer is started.
        signaller->eh_AWRTimeout();
    } else {
        QLOG(Log::Debug | Log::State) << "Stable: entry / start stability timer";
        signaller->startAWRStabilityTimer();
    }
    // The no-EID wait counts as over unless the set-up enables it below.
    m_awrIDTimedOut = true;
    const IRecordingSetupModel* recording = Singleton<QuorvelApp>::instance().recordingSetupModel();
    if (recording && recording->isNoEidTimeoutEnabledForAWR()) {
        m_awrIDTimedOut = false;
        // Once the weight is recorded, a new stable phase starts no further no-EID timer.
        if (!machine->inWeightRecordedState()) {
            const int ms = noEidTimeoutToMs(recording->noEidTimeout());
            QLOG(Log::Debug | Log::State) << "Stable: entry / start AWR no-EID timer" << ms;
            signaller->startAWRNoIdTimer(ms);
        }
    } else {
        QLOG(Log::Debug | Log::State) << "Stable: entry / no AWR no-EID timer: not enabled";
    }
}

void Stable::onExit(QEvent* event)
{
    StateBase::onExit(event);
    StateMachineSignaller* signaller = ISessionStateMachine::instance()->getSignaller();
    QLOG(Log::Debug | Log::State) << "Stable: exit / stop stability and AWR no-EID timers";
    // Both timers are stopped without checking which of them entry started.
    signaller->stopAWRStabilityTimer();
    signaller->stopAWRNoIdTimer();
    m_awrIDTimedOut = false;
}

} // namespace SM
