/*
 * Runs the normal state machine and, after an event, samples a registry timer if the lock-out
 * state is active. The two selection hooks only pass the event on to observers.
 */
#include "timeprofiler/timingprofiledstatemachine.h"

#include "namingservice/inamingservice.h"
#include "timeprofiler/timeprofiler.h"

#include <QAbstractState>

TimingProfiledStateMachine::TimingProfiledStateMachine(QObject* parent)
    : QStateMachine(parent)
{
}

void TimingProfiledStateMachine::setSelectionObservers(SelectionObserver begins, SelectionObserver ends)
{
    // Either observer may be empty; the hooks below check before calling, so passing empty ones
    // switches them off.
    m_selectionBegins = std::move(begins);
    m_selectionEnds = std::move(ends);
}

void TimingProfiledStateMachine::beginSelectTransitions(QEvent* event)
{
    if (m_selectionBegins)
        m_selectionBegins(event);
}

void TimingProfiledStateMachine::endSelectTransitions(QEvent* event)
{
    if (m_selectionEnds)
        m_selectionEnds(event);
}

bool TimingProfiledStateMachine::event(QEvent* event)
{
    // The base goes first, so the check below sees the active states as they are after its
    // handling.
    const bool handled = QStateMachine::event(event);
    TimeProfiler* profiler = TimeProfiler::getProfiler(TimeProfiler::kFromRecKeyToEndOfStateMachineProfilerName);
    if (isInRecordLockOut())
        profiler->finishTiming();
    return handled;
}

bool TimingProfiledStateMachine::isInRecordLockOut() const
{
    // The session's states register in the service locator under their names;
    // the machine is locked out while the state bound as "RecordLockOut" is active.
    if (!INamingService::isActive())
        return false;
    auto* state = qobject_cast<QAbstractState*>(
        INamingService::instance()->resolve(QString::fromLatin1(kRecordLockOutStateName)));
    // The cast gives null when the name is unbound or not a state, which counts as not locked out.
    return state && configuration().contains(state);
}
