#pragma once

#include "weighscale/weighscaleprivate/wsp_types.h"

// The engine's cooperative scheduler: 33 priorities (0 highest, 32 idle), a
// fixed pool of task control blocks, one pass per engine tick.
namespace WeighScalePortPrivate {

constexpr quint8 PRIORITY_SCHEDULE_NumberOfPriorities = 33;
constexpr quint8 PRIORITY_SCHEDULE_Idle = 32;
constexpr int SCHEDULE_NumberOfTaskControlBlocks = 60;
constexpr quint16 SCHEDULE_RepeatForever = 0xFFFF;

void SCHEDULE_Initialize();
void SCHEDULE_Task(tTask task, quint8 priority);
bool SCHEDULE_TaskIfNotAlready(tTask task, quint8 priority);
void SCHEDULE_TaskMultipleTimes(tTask task, quint8 priority);
void SCHEDULE_RepeatingTaskIfNotAlready(tTask task, quint8 priority);
void SCHEDULE_PeriodicTask(tTask task, quint8 priority, qint16 timer);
void SCHEDULE_DeleteTask(tTask task, quint8 priority);
void SCHEDULE_DeleteTaskWithCheckNotCatchupTimer(tTask task, quint8 priority, unsigned char check);
void SCHEDULE_DisableLastProcess();
void SCHEDULE_Start();
void SCHEDULE_Yield();

extern qint16 SCHEDULE_MostTasksReadyAtOnce;
extern tTask SCHEDULE_pCurrentTask;

} // namespace WeighScalePortPrivate
