#pragma once

#include <QtGlobal>

// The zero of the scale, in output counts of the damping (ADC readings x 16).
namespace WeighScalePortPrivate {

struct tZeroData {
    qint32 CurrentZero;
    qint32 InitialZero;
    qint32 Tare;
};
extern tZeroData ZEROData;

// The scale has a valid zero.
extern bool ZERO_Ready;

} // namespace WeighScalePortPrivate
