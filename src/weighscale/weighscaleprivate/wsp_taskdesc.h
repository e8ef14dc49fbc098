#pragma once

#include "weighscale/weighscaleprivate/wsp_types.h"

// The task descriptor table: what each engine module needs done at start-up,
// declared from the module's static initialiser before main runs.
namespace WeighScalePortPrivate {

enum tTaskEvent : qint32 {
    eTaskEventInitialize = 0,
    eTaskEventSpecialInitialize = 1,
};

enum tTaskType : qint32 {
    eTaskTypeCall = 0,
    eTaskTypeSchedule = 1,
    eTaskTypeDelayed = 2,
    eTaskTypePeriodic = 3,
    eTaskTypePeriodicCatchup = 4,
};

constexpr quint16 TASKDESC_Signature = 0x5715;
constexpr int MAX_TASK_DESC = 1000;

struct tTaskDescriptor {
    quint16 Signature;
    tTask task;
    tTaskEvent event;
    tTaskType type;
    quint8 priority;
    quint16 period;
    const char* sourceName;
    quint16 line;
};

// Filled by QuorvelCreateTaskDec (port layer); the first entry without a task ends it.
extern tTaskDescriptor taskdesc[MAX_TASK_DESC];
extern int nTaskDescriptors;

void TASKDESC_CallAllTasksForEvent(tTaskEvent event);
void TASKDESC_ExecuteSpecialInitializeFunctions();

} // namespace WeighScalePortPrivate
