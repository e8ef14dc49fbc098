#pragma once

#include "weighscale/weighscaleprivate/wsp_types.h"

// Numbered engine events: modules register callbacks that are called at once
// or scheduled as tasks, in priority order, when another module raises the event.
namespace WeighScalePortPrivate {

constexpr short CALLBACK_eNumberOfEvents = 35;
constexpr quint8 CALLBACK_DefaultPriority = 22;
constexpr quint8 CALLBACK_EntrySignature = 0x5A;

struct tCallbackEntry {
    quint8 Signature;
    quint8 EventId;
    tTask task;
    qint16 NextCallbackEntry; // 0 at the end; a used link is 35 or more
    quint8 priority;
    quint8 schedule;
};

void CALLBACK_RegisterTaskWithPriority(short event, tTask task, unsigned char schedule, unsigned char priority);
void CALLBACK_RegisterTask(short event, tTask task, unsigned char schedule);
void CALLBACK_EventOccurrance(short event);

extern quint16 CallbackTableHandle;
extern bool CALLBACK_InsufficientMemoryToRegisterCallbackFunction;

} // namespace WeighScalePortPrivate
