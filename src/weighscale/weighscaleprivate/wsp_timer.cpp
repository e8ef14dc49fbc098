/*
 * Runs tasks after a delay or periodically, using a fixed pool of timers linked by index into
 * lists. IMIA0 counts a tick and schedules TIMER_TickTask, which lets LaggingTime catch up with
 * RealTime and hands the tasks of due timers to the scheduler. A one-shot timer then returns to
 * the free list and a catch-up timer goes straight back to the running list. Other periodic timers
 * wait aside until the scheduler reports through TIMER_ScheduleSignalThatTaskHasRun that their
 * task has run. TIMER_Initialize must come first, since it fills the free list.
 */
#include "weighscale/weighscaleprivate/wsp_timer.h"

#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"

#include <time.h>

namespace WeighScalePortPrivate {

namespace {

constexpr quint8 LIST_TERMINATION = 0xFF;
constexpr quint8 kTimerTaskPriority = 0;

// A timer is in one list at a time, because next is its only link. A period of 0 marks a one-shot;
// DueTime and period are in ticks.
struct tTimer {
    quint8 next;
    tTask task;
    quint8 priority;
    quint16 DueTime;
    qint16 period;
    quint8 catchUp;
};

tTimer Timers[TIMER_NumberOfTimers];
quint8 RunningList = LIST_TERMINATION;
quint8 TimerFreeList = LIST_TERMINATION;
// Periodic timers without catch-up whose task is scheduled but has not yet reported back.
quint8 NonCatchupTimersScheduledList = LIST_TERMINATION;
quint16 RealTime = 0;
quint16 LaggingTime = 0;
bool PreventReentry = false;

bool earlier(quint16 a, quint16 b)
{
    // The signed difference keeps the order across the 16-bit wrap: 65530 against 5 gives -11, so
    // 65530 is earlier. It holds while the two times lie less than 32768 ticks apart.
    return qint16(quint16(a - b)) < 0;
}

// Inserts by due time, after timers due at the same time.
void insertRunning(quint8 t)
{
    quint8 previous = LIST_TERMINATION;
    quint8 current = RunningList;
    while (current != LIST_TERMINATION && !earlier(Timers[t].DueTime, Timers[current].DueTime)) {
        previous = current;
        current = Timers[current].next;
    }
    Timers[t].next = current;
    if (previous == LIST_TERMINATION)
        RunningList = t;
    else
        Timers[previous].next = t;
}

// Unlinks the first timer of a list that matches; LIST_TERMINATION when none.
template <typename Match>
quint8 unlinkFirst(quint8& head, Match matches)
{
    // The predecessor is carried along because the list is linked one way; without one, the
    // caller's head itself is moved on.
    quint8 previous = LIST_TERMINATION;
    for (quint8 t = head; t != LIST_TERMINATION; previous = t, t = Timers[t].next) {
        if (!matches(t))
            continue;
        if (previous == LIST_TERMINATION)
            head = Timers[t].next;
        else
            Timers[previous].next = Timers[t].next;
        Timers[t].next = LIST_TERMINATION;
        return t;
    }
    return LIST_TERMINATION;
}

// Unlinks the first timer of the task from a list; LIST_TERMINATION when none.
quint8 unlinkTask(quint8& head, tTask task)
{
    return unlinkFirst(head, [task](quint8 t) { return Timers[t].task == task; });
}

bool unlinkIndex(quint8& head, quint8 index)
{
    return unlinkFirst(head, [index](quint8 t) { return t == index; }) != LIST_TERMINATION;
}

bool hasTimer(quint8 head, tTask task)
{
    for (quint8 t = head; t != LIST_TERMINATION; t = Timers[t].next) {
        if (Timers[t].task == task)
            return true;
    }
    return false;
}

void freeTimer(quint8 t)
{
    Timers[t].task = nullptr;
    Timers[t].next = TimerFreeList;
    TimerFreeList = t;
}

quint8 takeFreeTimer()
{
    const quint8 t = TimerFreeList;
    // An empty pool fails here, before LIST_TERMINATION could serve as an index.
    WSP_ASSERT(t != LIST_TERMINATION, "TimerFreeList!=0xFF");
    TimerFreeList = Timers[t].next;
    Timers[t].next = LIST_TERMINATION;
    return t;
}

void dumpTimerList()
{
    QLOG(Log::System | Log::Scale) << "Dump timer list:";
    for (quint8 t = RunningList; t != LIST_TERMINATION; t = Timers[t].next) {
        QLOG(Log::System | Log::Scale) << "RunningList:" << t << "Priority=" << Timers[t].priority
                                       << "Period=" << Timers[t].period << "Catchup=" << Timers[t].catchUp
                                       << "DueTime=" << Timers[t].DueTime;
    }
}

void startTimer(quint8 t, tTask task, quint8 priority, qint16 periodTicks, quint16 delayTicks, bool catchUp)
{
    Timers[t].task = task;
    Timers[t].priority = priority;
    Timers[t].period = periodTicks;
    Timers[t].catchUp = catchUp ? 1 : 0;
    Timers[t].DueTime = quint16(RealTime + delayTicks);
    insertRunning(t);
}

} // namespace

void TIMER_Initialize()
{
    for (int i = 0; i < TIMER_NumberOfTimers; ++i) {
        Timers[i].next = (i + 1 < TIMER_NumberOfTimers) ? quint8(i + 1) : LIST_TERMINATION;
        Timers[i].task = nullptr;
    }
    TimerFreeList = 0;
    RunningList = LIST_TERMINATION;
    NonCatchupTimersScheduledList = LIST_TERMINATION;
    // RealTime runs on across a new initialisation; levelling the two leaves no old ticks to work
    // through.
    LaggingTime = RealTime;
}

quint16 TIMER_Ticks()
{
    return RealTime;
}

void IMIA0()
{
    // A nested call returns without counting a tick.
    if (PreventReentry)
        return;
    PreventReentry = true;
    EnableInterrupts();
    SCHEDULE_TaskIfNotAlready(TIMER_TickTask, kTimerTaskPriority);
    PreventReentry = false;
    ++RealTime;
}

void TIMER_TickTask()
{
    for (;;) {
        const quint8 h = RunningList;
        // The head is compared for equality, so LaggingTime must stop at each tick. With
        // LaggingTime 10, RealTime 12 and a timer due at 11, it steps to 11, handles the timer,
        // steps to 12 and returns. Timers due at the same tick are taken one after another, as the
        // head is read anew each round.
        while (h == LIST_TERMINATION || Timers[h].DueTime != LaggingTime) {
            if (LaggingTime == RealTime)
                return;
            ++LaggingTime;
        }
        RunningList = Timers[h].next;
        Timers[h].next = LIST_TERMINATION;
        if (Timers[h].period == 0) {
            SCHEDULE_TaskIfNotAlready(Timers[h].task, Timers[h].priority);
            freeTimer(h);
        } else if (Timers[h].catchUp) {
            SCHEDULE_TaskMultipleTimes(Timers[h].task, Timers[h].priority);
            // Counted from the old due time, so lateness does not add up: due at 100 with a period
            // of 10 and handled at 103, the timer is next due at 110.
            Timers[h].DueTime = quint16(Timers[h].DueTime + Timers[h].period);
            insertRunning(h);
        } else {
            // The timer's index goes along so that the scheduler can name the timer once the task
            // has run.
            SCHEDULE_PeriodicTask(Timers[h].task, Timers[h].priority, qint16(h));
            Timers[h].next = NonCatchupTimersScheduledList;
            NonCatchupTimersScheduledList = h;
        }
    }
}

void TIMER_ScheduleSignalThatTaskHasRun(qint16 timer)
{
    if (!(timer >= 0 && timer < TIMER_NumberOfTimers)) {
        WSP_FAIL("iTimer>=0 && iTimer<100");
        return;
    }
    const quint8 t = quint8(timer);
    if (Timers[t].catchUp) {
        WSP_FAIL(WSP_FALSE_TEXT);
        return;
    }
    if (!unlinkIndex(NonCatchupTimersScheduledList, t)) {
        WSP_FAIL("iListTimer!=LIST_TERMINATION");
        return;
    }
    // Counted from now, not from the old due time: with a period of 10, a task reported at tick
    // 103 is next due at 113.
    Timers[t].DueTime = quint16(RealTime + Timers[t].period);
    insertRunning(t);
}

void TIMER_RunTaskAfterDelay(tTask task, unsigned short milliseconds, unsigned char priority)
{
    // The running timers are logged before takeFreeTimer fails on the empty pool.
    if (TimerFreeList == LIST_TERMINATION)
        dumpTimerList();
    const quint8 t = takeFreeTimer();
    startTimer(t, task, priority, 0, TIMER_MilliSecondsToTicks(milliseconds), false);
}

void TIMER_RunTaskAfterDelayOrResetDelay(tTask task, unsigned short milliseconds, unsigned char priority)
{
    // A running timer of the task is reused and its old due time dropped. startTimer also writes
    // period 0, so a periodic timer found here becomes a one-shot.
    quint8 t = unlinkTask(RunningList, task);
    if (t == LIST_TERMINATION) {
        // An expiry that has not run yet is cancelled too.
        SCHEDULE_DeleteTask(task, priority);
        t = takeFreeTimer();
    }
    startTimer(t, task, priority, 0, TIMER_MilliSecondsToTicks(milliseconds), false);
}

void TIMER_RunTaskPeriodically(tTask task, unsigned short milliseconds, unsigned char priority, bool catchUp)
{
    // Refused while the task has a timer in either list, and a pending one-shot counts too.
    if (hasTimer(RunningList, task) || hasTimer(NonCatchupTimersScheduledList, task)) {
        WSP_FAIL("FALSE");
        return;
    }
    const quint8 t = takeFreeTimer();
    const quint16 ticks = TIMER_MilliSecondsToTicks(milliseconds);
    // The period is also the first delay, so the first run comes one full period after the start.
    startTimer(t, task, priority, qint16(ticks), ticks, catchUp);
}

void TIMER_Cancel(tTask task)
{
    quint8 t = unlinkTask(RunningList, task);
    if (t != LIST_TERMINATION) {
        freeTimer(t);
        return;
    }
    t = unlinkTask(NonCatchupTimersScheduledList, task);
    if (t != LIST_TERMINATION) {
        // Here the task is already scheduled, so freeing the timer is not enough: the waiting run
        // is deleted as well, under the priority it was scheduled with.
        const quint8 priority = Timers[t].priority;
        freeTimer(t);
        SCHEDULE_DeleteTaskWithCheckNotCatchupTimer(task, priority, 0);
    }
}

quint64 LinuxTime_MicroSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Fixed at the first call. Only whole seconds are subtracted, so the count starts below one
    // second rather than at 0: a first call at 500.25 s gives 250000, and one at 501 s gives
    // 1000000.
    static const qint64 firstSeconds = now.tv_sec;
    return quint64(now.tv_sec - firstSeconds) * 1000000u + quint64(now.tv_nsec / 1000);
}

} // namespace WeighScalePortPrivate
