#pragma once

#include "weighscale/weighscaleprivate/wsp_types.h"

// Software timers counted in engine ticks (one per 7 ms clock tick). Delays and
// periods are given in milliseconds of a nominal 20 ms tick.
namespace WeighScalePortPrivate {

constexpr int TIMER_NumberOfTimers = 100;
constexpr quint16 TIMER_NominalTickMilliSeconds = 20;

// (milliseconds + 19) / 20: 300 ms nominal is 15 engine ticks.
constexpr quint16 TIMER_MilliSecondsToTicks(quint16 milliseconds)
{
    return quint16((quint32(milliseconds) + TIMER_NominalTickMilliSeconds - 1) / TIMER_NominalTickMilliSeconds);
}

void TIMER_Initialize();
quint16 TIMER_Ticks();
void IMIA0();
void TIMER_TickTask();
void TIMER_RunTaskAfterDelay(tTask task, unsigned short milliseconds, unsigned char priority);
void TIMER_RunTaskAfterDelayOrResetDelay(tTask task, unsigned short milliseconds, unsigned char priority);
void TIMER_RunTaskPeriodically(tTask task, unsigned short milliseconds, unsigned char priority, bool catchUp);
void TIMER_Cancel(tTask task);
void TIMER_ScheduleSignalThatTaskHasRun(qint16 timer);

// Microseconds of the monotonic clock since the start of the second of the first call.
quint64 LinuxTime_MicroSeconds();

} // namespace WeighScalePortPrivate
