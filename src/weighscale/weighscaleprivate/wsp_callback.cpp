#include "weighscale/weighscaleprivate/wsp_callback.h"

#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_heapstub.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"

namespace WeighScalePortPrivate {

quint16 CallbackTableHandle = 0;
bool CALLBACK_InsufficientMemoryToRegisterCallbackFunction = false;

namespace {

constexpr quint16 kHandleUnavailable = 0xFFFE;
constexpr quint16 kHandleUnavailable2 = 0xFFFF;
constexpr short kRecordSize = sizeof(tCallbackEntry);
constexpr unsigned short kRetryDelayMilliSeconds = 1000;

bool handleUnavailable()
{
    return CallbackTableHandle == kHandleUnavailable || CallbackTableHandle == kHandleUnavailable2;
}

// Creates the array with one head record per event; false when the heap has none.
bool createTable()
{
    CallbackTableHandle = HEAP_NewTemporaryFromMacro(etCallbackEntry, kRecordSize, CALLBACK_eNumberOfEvents);
    if (handleUnavailable())
        return false;
    WSP_ASSERT(CallbackTableHandle >= eDyanmicallyAssignedHandlesStart
                   && CallbackTableHandle < eDyanmicallyAssignedHandlesEnd,
               "CallbackTableHandle>=eDyanmicallyAssignedHandlesStart && "
               "CallbackTableHandle<eDyanmicallyAssignedHandlesEnd");
    return true;
}

tCallbackEntry* entry(unsigned long index)
{
    return static_cast<tCallbackEntry*>(
        HEAP_AssertSafeAccessFromMacro(CallbackTableHandle, etCallbackEntry, kRecordSize, index));
}

void fill(tCallbackEntry* pEntry, short event, tTask task, qint16 next, quint8 priority, quint8 schedule)
{
    pEntry->Signature = CALLBACK_EntrySignature;
    pEntry->EventId = quint8(event);
    pEntry->task = task;
    pEntry->NextCallbackEntry = next;
    pEntry->priority = priority;
    pEntry->schedule = schedule;
}

void checkLink(const tCallbackEntry* pCallbackEntry, short Event, long& CorruptionCheck)
{
    WSP_ASSERT(pCallbackEntry->NextCallbackEntry >= CALLBACK_eNumberOfEvents,
               "pCallbackEntry->NextCallbackEntry >= CALLBACK_eNumberOfEvents");
    WSP_ASSERT(CorruptionCheck-- > 0, "CorruptionCheck-- > 0");
    const tCallbackEntry* pNext = entry(pCallbackEntry->NextCallbackEntry);
    WSP_ASSERT(pNext->Signature == CALLBACK_EntrySignature, "pCallbackEntry->Signature == 0x5A");
    WSP_ASSERT(pNext->EventId == Event, "pCallbackEntry->EventId == Event");
}

// Does nothing: only gives the start-up retry timer something to run.
void Task() {}

void callbackInitialize()
{
    if (CALLBACK_InsufficientMemoryToRegisterCallbackFunction)
        TIMER_RunTaskAfterDelay(Task, kRetryDelayMilliSeconds, CALLBACK_DefaultPriority);
}

const int kCallbackInitializeDescriptor =
    QuorvelCreateTaskDec(TASKDESC_Signature, &callbackInitialize, eTaskEventInitialize,
                         eTaskTypeCall, 15, 0, "callback", 755);

} // namespace

void CALLBACK_RegisterTaskWithPriority(short Event, tTask task, unsigned char schedule, unsigned char priority)
{
    WSP_ASSERT(Event < CALLBACK_eNumberOfEvents, "Event < CALLBACK_eNumberOfEvents");
    if (handleUnavailable()) {
        CALLBACK_InsufficientMemoryToRegisterCallbackFunction = true;
        return;
    }
    if (CallbackTableHandle == 0 && !createTable()) {
        CALLBACK_InsufficientMemoryToRegisterCallbackFunction = true;
        return;
    }
    WSP_ASSERT(HEAP_AssertExistsFromMacro(CallbackTableHandle, etCallbackEntry, kRecordSize),
               "HEAP_AssertExistsFromMacro(CallbackTableHandle, etCallbackEntry, sizeof(tCallbackEntry))");

    tCallbackEntry* head = entry(quint16(Event));
    if (head->Signature != CALLBACK_EntrySignature) {
        fill(head, Event, task, 0, priority, schedule);
        return;
    }

    const unsigned long appended = HEAP_AssertGetSizeFromMacro(CallbackTableHandle, etCallbackEntry, kRecordSize);
    if (!HEAP_AssertInsertRecordsFromMacro(CallbackTableHandle, etCallbackEntry, kRecordSize, appended, 1)) {
        CALLBACK_InsufficientMemoryToRegisterCallbackFunction = true;
        return;
    }
    long CorruptionCheck = long(appended) + 1;
    tCallbackEntry* pCallbackEntry = head;
    for (;;) {
        if (pCallbackEntry->priority > priority) {
            // The new callback takes this record; the one it displaces moves to the end.
            *entry(appended) = *pCallbackEntry;
            fill(pCallbackEntry, Event, task, qint16(appended), priority, schedule);
            return;
        }
        if (pCallbackEntry->NextCallbackEntry == 0) {
            pCallbackEntry->NextCallbackEntry = qint16(appended);
            fill(entry(appended), Event, task, 0, priority, schedule);
            return;
        }
        checkLink(pCallbackEntry, Event, CorruptionCheck);
        pCallbackEntry = entry(pCallbackEntry->NextCallbackEntry);
    }
}

void CALLBACK_RegisterTask(short event, tTask task, unsigned char schedule)
{
    CALLBACK_RegisterTaskWithPriority(event, task, schedule, CALLBACK_DefaultPriority);
}

void CALLBACK_EventOccurrance(short Event)
{
    if (CallbackTableHandle == 0)
        createTable();
    if (handleUnavailable() || !HEAP_AssertExistsFromMacro(CallbackTableHandle, etCallbackEntry, kRecordSize)) {
        WSP_FAIL(WSP_FALSE_TEXT);
        return;
    }
    WSP_ASSERT(Event < CALLBACK_eNumberOfEvents, "Event < CALLBACK_eNumberOfEvents");
    if (entry(quint16(Event))->Signature != CALLBACK_EntrySignature)
        return;

    long CorruptionCheck = long(HEAP_AssertGetSizeFromMacro(CallbackTableHandle, etCallbackEntry, kRecordSize));
    unsigned long iCallbackEntry = quint16(Event);
    for (;;) {
        const tCallbackEntry* pCallbackEntry = entry(iCallbackEntry);
        WSP_ASSERT(pCallbackEntry->EventId == Event, "pCallbackEntry->EventId == Event");
        if (pCallbackEntry->task) {
            if (pCallbackEntry->schedule) {
                SCHEDULE_TaskIfNotAlready(pCallbackEntry->task, pCallbackEntry->priority);
            } else {
                const unsigned long iDoubleCheckCallbackEntry = iCallbackEntry;
                pCallbackEntry->task();
                WSP_ASSERT(iCallbackEntry == iDoubleCheckCallbackEntry, "iCallbackEntry == iDoubleCheckCallbackEntry");
            }
        }
        // A callback may have registered more callbacks: read the entry again.
        pCallbackEntry = entry(iCallbackEntry);
        if (pCallbackEntry->NextCallbackEntry == 0)
            return;
        checkLink(pCallbackEntry, Event, CorruptionCheck);
        iCallbackEntry = quint16(pCallbackEntry->NextCallbackEntry);
    }
}

} // namespace WeighScalePortPrivate
