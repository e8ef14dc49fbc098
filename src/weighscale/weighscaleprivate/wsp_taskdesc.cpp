/*
 * Runs the start-up work that modules have declared in the descriptor table. For one event, a
 * first pass hands the scheduled, delayed and periodic entries to the scheduler and timers and
 * finds the lowest call order. Further passes then call the direct entries, one order at a time,
 * until none is left. The special initialise event is run from inside the initialise event,
 * through an entry of its own.
 */
#include "weighscale/weighscaleprivate/wsp_taskdesc.h"

#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"

namespace WeighScalePortPrivate {

namespace {

// Doubles as the end mark, so call entries can use orders 0 to 254.
constexpr quint8 kNoPriority = 0xFF;
constexpr quint16 kNonVolatileSignatureValid = 0x5577;

// Part of the engine's non-volatile data, which starts at 0 on every run here.
quint16 NonVolatileSignature = 0;

// Acts on the timed and scheduled entries of the event; answers the smallest
// call order of its call entries (kNoPriority when there is none).
quint8 startNonCallEntries(tTaskEvent event)
{
    quint8 smallest = kNoPriority;
    for (int i = 0; i < MAX_TASK_DESC && taskdesc[i].task; ++i) {
        const tTaskDescriptor* pTaskDescriptor = &taskdesc[i];
        if (pTaskDescriptor->event != event)
            continue;
        WSP_ASSERT(pTaskDescriptor->Signature == TASKDESC_Signature, "pTaskDescriptor->Signature==0x5715");
        switch (pTaskDescriptor->type) {
        case eTaskTypeCall:
            if (pTaskDescriptor->priority < smallest)
                smallest = pTaskDescriptor->priority;
            break;
        case eTaskTypeSchedule:
            // Scheduling, like starting a timer below, happens before the first call entry of the
            // same event runs.
            SCHEDULE_TaskIfNotAlready(pTaskDescriptor->task, pTaskDescriptor->priority);
            break;
        case eTaskTypeDelayed:
            TIMER_RunTaskAfterDelay(pTaskDescriptor->task, pTaskDescriptor->period, pTaskDescriptor->priority);
            break;
        case eTaskTypePeriodic:
            TIMER_RunTaskPeriodically(pTaskDescriptor->task, pTaskDescriptor->period, pTaskDescriptor->priority, false);
            break;
        case eTaskTypePeriodicCatchup:
            TIMER_RunTaskPeriodically(pTaskDescriptor->task, pTaskDescriptor->period, pTaskDescriptor->priority, true);
            break;
        default:
            WSP_FAIL(WSP_FALSE_TEXT);
        }
    }
    return smallest;
}

// Calls the call entries of one order in table order; answers the next order.
quint8 callEntriesOfOrder(tTaskEvent event, quint8 order)
{
    // Looks for the smallest order above the current one, so orders may have gaps: with 10, 11 and
    // 40 in use, the pass for 10 answers 11 and the pass for 40 answers kNoPriority.
    quint8 next = kNoPriority;
    for (int i = 0; i < MAX_TASK_DESC && taskdesc[i].task; ++i) {
        const tTaskDescriptor& entry = taskdesc[i];
        if (entry.event != event || entry.type != eTaskTypeCall)
            continue;
        if (entry.priority == order)
            entry.task();
        else if (entry.priority > order && entry.priority < next)
            next = entry.priority;
    }
    return next;
}

void CallSpecialInitializeTasks()
{
    if (NonVolatileSignature == kNonVolatileSignatureValid)
        return;
    // Runs a complete round of passes while the initialise round stands at order 11. This nesting
    // works because each round keeps its position in local variables. The signature is set
    // afterwards, so a second call returns at once.
    TASKDESC_ExecuteSpecialInitializeFunctions();
    NonVolatileSignature = kNonVolatileSignatureValid;
}

const int kSpecialInitializeDescriptor = QuorvelCreateTaskDec(
    TASKDESC_Signature, &CallSpecialInitializeTasks, eTaskEventInitialize, eTaskTypeCall, 11, 0, "taskdesc", 279);

} // namespace

void TASKDESC_CallAllTasksForEvent(tTaskEvent event)
{
    quint8 order = startNonCallEntries(event);
    while (order != kNoPriority)
        order = callEntriesOfOrder(event, order);
}

void TASKDESC_ExecuteSpecialInitializeFunctions()
{
    TASKDESC_CallAllTasksForEvent(eTaskEventSpecialInitialize);
}

} // namespace WeighScalePortPrivate
