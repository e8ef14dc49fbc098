/*
 * Queues tasks in one linked list per priority, built from a shared array of blocks, and calls
 * them highest priority first, in order of arrival within a priority. SCHEDULE_Start makes a pass
 * that ends at the idle block. A running task may call SCHEDULE_Yield, which makes a nested pass
 * for higher priorities only. SCHEDULE_Initialize has to run first, because the free list is empty
 * until it links the blocks. List changes in ScheduleTask, Dispatch and the delete function are
 * made with interrupts disabled.
 */
#include "weighscale/weighscaleprivate/wsp_schedule.h"

#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"

namespace WeighScalePortPrivate {

qint16 SCHEDULE_MostTasksReadyAtOnce = 0;
tTask SCHEDULE_pCurrentTask = nullptr;

namespace {

constexpr quint8 kNoBlock = 0xFF;
constexpr quint8 kPrioritiesEnd = PRIORITY_SCHEDULE_NumberOfPriorities;
constexpr quint32 kYieldQuietMicroSeconds = 200;

// A block is linked by index into either the free list or one priority's list, never both. A timer
// of -1 means none is attached; RepeatCount is the number of runs still to follow the next one.
struct tTaskControlBlock {
    quint8 next;
    tTask task;
    qint16 timer;
    quint16 RepeatCount;
};

tTaskControlBlock aTaskControlBlocks[SCHEDULE_NumberOfTaskControlBlocks];
// The extra last entry never holds kNoBlock, so the scan in Dispatch stops there without reading
// past the array.
quint8 PriorityHeads[PRIORITY_SCHEDULE_NumberOfPriorities + 1];
quint8 PriorityTails[PRIORITY_SCHEDULE_NumberOfPriorities];
quint8 ScheduleFreeList = kNoBlock;
quint8 HighestPriorityWaiting = kPrioritiesEnd;
// Counts the blocks in use, the idle task's included; its highest value is kept in
// SCHEDULE_MostTasksReadyAtOnce, which SCHEDULE_Initialize does not reset.
qint16 nTasksReadyAtOnce = 0;
quint8 CurrentRunPriority = kPrioritiesEnd;
tTask pDisabledTask = nullptr;
quint32 LastTimeDispatcherRan = 0;

// Never called: its block at priority 32 marks the end of a pass.
void IdleTask() {}

// Index of the first block of the task waiting at the priority, or kNoBlock.
quint8 findWaiting(tTask task, quint8 priority)
{
    for (quint8 b = PriorityHeads[priority]; b != kNoBlock; b = aTaskControlBlocks[b].next) {
        if (aTaskControlBlocks[b].task == task)
            return b;
    }
    return kNoBlock;
}

// Appends a fresh block for the task to the ready list of the priority.
quint8 ScheduleTask(tTask task, quint8 priority)
{
    if (priority >= PRIORITY_SCHEDULE_NumberOfPriorities) {
        WSP_FAIL("Priority < PRIORITY_SCHEDULE_NumberOfPriorities");
        return kNoBlock;
    }
    DisableInterrupts();
    const quint8 b = ScheduleFreeList;
    // With all 60 blocks in use the task is not queued and the caller gets kNoBlock, which must
    // not be used as an index.
    if (b == kNoBlock) {
        EnableInterrupts();
        WSP_FAIL(WSP_FALSE_TEXT);
        return kNoBlock;
    }
    tTaskControlBlock& block = aTaskControlBlocks[b];
    ScheduleFreeList = block.next;
    block.task = task;
    block.next = kNoBlock;
    block.timer = -1;
    block.RepeatCount = 0;
    if (PriorityHeads[priority] == kNoBlock)
        PriorityHeads[priority] = b;
    else
        aTaskControlBlocks[PriorityTails[priority]].next = b;
    PriorityTails[priority] = b;
    if (priority < HighestPriorityWaiting)
        HighestPriorityWaiting = priority;
    ++nTasksReadyAtOnce;
    if (nTasksReadyAtOnce > SCHEDULE_MostTasksReadyAtOnce)
        SCHEDULE_MostTasksReadyAtOnce = nTasksReadyAtOnce;
    EnableInterrupts();
    return b;
}

void freeBlock(quint8 b)
{
    aTaskControlBlocks[b].task = nullptr;
    aTaskControlBlocks[b].next = ScheduleFreeList;
    ScheduleFreeList = b;
    --nTasksReadyAtOnce;
}

void Dispatch(quint8 runPriority)
{
    for (;;) {
        if (SERIAL0_ReceiveReady() || SERIAL1_ReceiveReady() || SERIAL2_ReceiveReady())
            SCHEDULE_TaskIfNotAlready(SERIAL_Task, 1);

        // The mark is reset before the scan and only lowered after it, so a task queued by an
        // interrupt meanwhile is not missed. If the scan stops at 7 while one arrives at 3, the
        // mark stays 3 and the next round starts there.
        quint8 w = HighestPriorityWaiting;
        HighestPriorityWaiting = kPrioritiesEnd;
        while (PriorityHeads[w] == kNoBlock && w < runPriority)
            ++w;
        if (HighestPriorityWaiting > w)
            HighestPriorityWaiting = w;
        CurrentRunPriority = w;
        if (w == runPriority) {
            CurrentRunPriority = runPriority;
            return;
        }

        const quint8 b = PriorityHeads[w];
        if (b >= SCHEDULE_NumberOfTaskControlBlocks) {
            WSP_FAIL(WSP_FALSE_TEXT);
            continue;
        }
        DisableInterrupts();
        tTaskControlBlock& block = aTaskControlBlocks[b];
        // The task, timer and count are copied first, because freeBlock clears the task and the
        // block may be reused before the call below.
        SCHEDULE_pCurrentTask = block.task;
        const qint16 timer = block.timer;
        const quint16 repeatCount = block.RepeatCount;
        if (repeatCount != 0) {
            if (repeatCount != SCHEDULE_RepeatForever)
                block.RepeatCount = repeatCount - 1;
            // The timer is signalled once, on the run it was attached for.
            block.timer = -1;
            // A repeating block moves behind the others of its priority, so they take turns; a
            // block alone in its list stays where it is.
            if (block.next != kNoBlock) {
                PriorityHeads[w] = block.next;
                aTaskControlBlocks[PriorityTails[w]].next = b;
                block.next = kNoBlock;
                PriorityTails[w] = b;
            }
        } else {
            // The block is unlinked before its task is called, so a task can schedule itself again
            // from within its own run.
            PriorityHeads[w] = block.next;
            freeBlock(b);
        }
        EnableInterrupts();

        if (SCHEDULE_pCurrentTask == nullptr) {
            WSP_FAIL("SCHEDULE_pCurrentTask != __null");
            continue;
        }
        if (SCHEDULE_pCurrentTask == pDisabledTask)
            continue;
        if (timer != -1)
            TIMER_ScheduleSignalThatTaskHasRun(timer);
        LastTimeDispatcherRan = static_cast<quint32>(SYSTIME_GetTime());
        if (SCHEDULE_pCurrentTask == IdleTask)
            return;
        SCHEDULE_pCurrentTask();
    }
}

} // namespace

void SCHEDULE_Initialize()
{
    for (int i = 0; i < SCHEDULE_NumberOfTaskControlBlocks; ++i) {
        aTaskControlBlocks[i].next = (i + 1 < SCHEDULE_NumberOfTaskControlBlocks) ? quint8(i + 1) : kNoBlock;
        aTaskControlBlocks[i].task = nullptr;
        aTaskControlBlocks[i].timer = -1;
        aTaskControlBlocks[i].RepeatCount = 0;
    }
    ScheduleFreeList = 0;
    for (int p = 0; p < PRIORITY_SCHEDULE_NumberOfPriorities; ++p) {
        PriorityHeads[p] = kNoBlock;
        PriorityTails[p] = kNoBlock;
    }
    // Any value other than kNoBlock serves as the end mark.
    PriorityHeads[kPrioritiesEnd] = 0;
    HighestPriorityWaiting = kPrioritiesEnd;
    CurrentRunPriority = kPrioritiesEnd;
    nTasksReadyAtOnce = 0;
    pDisabledTask = nullptr;
    if (findWaiting(IdleTask, PRIORITY_SCHEDULE_Idle) == kNoBlock) {
        const quint8 b = ScheduleTask(IdleTask, PRIORITY_SCHEDULE_Idle);
        aTaskControlBlocks[b].RepeatCount = SCHEDULE_RepeatForever;
    }
}

void SCHEDULE_Task(tTask task, quint8 priority)
{
    ScheduleTask(task, priority);
}

bool SCHEDULE_TaskIfNotAlready(tTask task, quint8 priority)
{
    if (priority < PRIORITY_SCHEDULE_NumberOfPriorities && findWaiting(task, priority) != kNoBlock)
        return false;
    return ScheduleTask(task, priority) != kNoBlock;
}

// The first call queues one run and each further call while it waits adds one. Three calls leave
// RepeatCount at 2, and Dispatch runs the task at 2, 1 and 0 before the block is gone.
void SCHEDULE_TaskMultipleTimes(tTask task, quint8 priority)
{
    const quint8 b = priority < PRIORITY_SCHEDULE_NumberOfPriorities ? findWaiting(task, priority) : kNoBlock;
    if (b == kNoBlock) {
        ScheduleTask(task, priority);
        return;
    }
    ++aTaskControlBlocks[b].RepeatCount;
    WSP_ASSERT(aTaskControlBlocks[b].RepeatCount != SCHEDULE_RepeatForever,
               "aTaskControlBlocks[Index].RepeatCount != 0xffff");
}

void SCHEDULE_RepeatingTaskIfNotAlready(tTask task, quint8 priority)
{
    if (priority < PRIORITY_SCHEDULE_NumberOfPriorities && findWaiting(task, priority) != kNoBlock)
        return;
    const quint8 b = ScheduleTask(task, priority);
    if (b != kNoBlock)
        aTaskControlBlocks[b].RepeatCount = SCHEDULE_RepeatForever;
}

// Attaches the timer to a block already waiting, replacing an earlier timer, or else to a new one.
void SCHEDULE_PeriodicTask(tTask task, quint8 priority, qint16 timer)
{
    quint8 b = priority < PRIORITY_SCHEDULE_NumberOfPriorities ? findWaiting(task, priority) : kNoBlock;
    if (b == kNoBlock)
        b = ScheduleTask(task, priority);
    if (b != kNoBlock)
        aTaskControlBlocks[b].timer = timer;
}

void SCHEDULE_DeleteTask(tTask task, quint8 priority)
{
    SCHEDULE_DeleteTaskWithCheckNotCatchupTimer(task, priority, 1);
}

// Removes only the first matching block; further blocks of the same task stay queued.
// HighestPriorityWaiting may then point at an empty list, which Dispatch skips.
void SCHEDULE_DeleteTaskWithCheckNotCatchupTimer(tTask task, quint8 priority, unsigned char /*check*/)
{
    if (priority > PRIORITY_SCHEDULE_Idle) {
        WSP_FAIL(WSP_FALSE_TEXT);
        return;
    }
    DisableInterrupts();
    quint8 previous = kNoBlock;
    for (quint8 b = PriorityHeads[priority]; b != kNoBlock; previous = b, b = aTaskControlBlocks[b].next) {
        if (aTaskControlBlocks[b].task != task)
            continue;
        const quint8 next = aTaskControlBlocks[b].next;
        if (previous == kNoBlock)
            PriorityHeads[priority] = next;
        else
            aTaskControlBlocks[previous].next = next;
        // If the removed block was the only one, previous is kNoBlock and the list is empty again.
        if (PriorityTails[priority] == b)
            PriorityTails[priority] = previous;
        freeBlock(b);
        break;
    }
    EnableInterrupts();
}

// Dispatch still takes this task's blocks from the list but neither calls it nor signals its
// timer. One task at a time can be disabled, until SCHEDULE_Initialize.
void SCHEDULE_DisableLastProcess()
{
    pDisabledTask = SCHEDULE_pCurrentTask;
}

void SCHEDULE_Start()
{
    Dispatch(kPrioritiesEnd);
}

void SCHEDULE_Yield()
{
    const quint32 now = static_cast<quint32>(SYSTIME_GetTime());
    // The unsigned difference stays right when the clock wraps: from 4294967196 to 150 it is 250,
    // enough to go on.
    if (quint32(now - LastTimeDispatcherRan) <= kYieldQuietMicroSeconds)
        return;
    const quint8 running = CurrentRunPriority;
    Dispatch(running);
    CurrentRunPriority = running;
}

} // namespace WeighScalePortPrivate
