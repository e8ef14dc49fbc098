#pragma once

#include <QtGlobal>

// The conversion step: damped output counts to a weight and its report.
namespace WeighScalePortPrivate {

constexpr quint8 CONVERT_TaskPriority = 15;
constexpr quint8 CONVERT_LatchedTaskPriority = 6;

// One conversion pass; the damping systems schedule it when they publish.
void CONVERT_Task();

qint32 GrossAtoDCounts();
quint64 WeighingTime();

extern qint32 CONVERT_GrossAtoDCounts;
extern quint64 CONVERT_WeighingTime;

} // namespace WeighScalePortPrivate
