#pragma once

#include <QtGlobal>

// Auto-range limits: weights, in divisions of the base resolution, at which the
// displayed step becomes one resolution code coarser.
namespace WeighScalePortPrivate {

constexpr unsigned char eLowerResolutionCodeLimit = 8;
constexpr unsigned char eUpperResolutionCodeLimit = 30;
constexpr int AUTORES_NumberOfLimits = 6;

// The six limits of the code's 1-2-5 series; the code must lie from 9 to 26.
const quint16* AUTORES_Get(unsigned char BaseResolutionCode);

} // namespace WeighScalePortPrivate
