#pragma once

#include <QtGlobal>

// Kaiser window coefficients as 16-bit integers scaled so that the middle
// value is 65535; the window filters of both damping systems use them.
namespace WeighScalePortPrivate {

// The modified Bessel function of the first kind and order zero, I0(x), by its
// power series in single precision: the reference form of the next function.
float BesselOrderZero(float x);
// I0(x) in 64-bit fixed point for x below 10, in single precision otherwise.
float BesselOrderZeroOpt(float x);
// Writes n coefficients of the window with shape beta; n must be at least 2.
void CalculateKaiserCoefficients(quint16 n, float beta, quint16* coefficients);

} // namespace WeighScalePortPrivate
