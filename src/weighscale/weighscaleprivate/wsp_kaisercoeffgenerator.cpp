#include "weighscale/weighscaleprivate/wsp_kaisercoeffgenerator.h"

#include "weighscale/weighscaleprivate/wsp_assert.h"

#include <cmath>
#include <limits>

namespace WeighScalePortPrivate {

namespace {

// The series stops after the first term below this share of the sum.
constexpr double kBesselSeriesTolerance = 1e-7;
// Fixed-point Bessel series: 27 fraction bits; below this argument the
// products of the series stay inside 64 bits.
constexpr int kBesselFractionBits = 27;
constexpr float kBesselFixedPointLimit = 10.0f;
constexpr float kBesselHalfArgumentScale = 67108864.0f; // 2^26: x / 2 with 27 fraction bits
constexpr float kBesselFixedPointToFloat = 7.450581e-09f; // 2^-27
// 2^-23 is above the series tolerance: a term above sum >> 23 never ends it.
constexpr int kBesselSureTermShift = 23;
static_assert(1.0 / double(1 << kBesselSureTermShift) > kBesselSeriesTolerance, "sure-term bound");
constexpr double kKaiserPeak = 65535.0;
constexpr double kKaiserRounding = 0.5;

} // namespace

float BesselOrderZero(float x)
{
    float term = 1.0f;
    float sum = 1.0f;
    for (int k = 1;; ++k) {
        const float factor = x / 2.0f / float(k);
        term *= factor * factor;
        sum += term;
        if (double(term) < double(sum) * kBesselSeriesTolerance)
            break;
    }
    return sum;
}

namespace {

// The fixed-point series of x / 2 with 27 fraction bits.
template <typename Half>
float besselFixedPointSeries(Half half)
{
    quint64 term = quint64(1) << kBesselFractionBits;
    quint64 sum = term;
    for (Half k = 1;; ++k) {
        const quint64 q = half / k;
        term = (((term * q) >> kBesselFractionBits) * q) >> kBesselFractionBits;
        sum += term;
        // A term above sum / 2^23 is above sum x 1e-7 too (both below 2^53,
        // so exact as doubles): the series goes on without the comparison
        // in floating point, which decides only near the end.
        if (term > (sum >> kBesselSureTermShift))
            continue;
        if (!(double(term) >= double(sum) * kBesselSeriesTolerance))
            break;
    }
    return float(sum) * kBesselFixedPointToFloat;
}

} // namespace

float BesselOrderZeroOpt(float x)
{
    if (!(x < kBesselFixedPointLimit))
        return BesselOrderZero(x);
    const quint64 h = quint64(x * kBesselHalfArgumentScale);
    // Below the limit h stays under 2^30: its quotients are 32-bit divisions
    // (a library call on the unit's processor in 64 bits).
    if (h <= std::numeric_limits<quint32>::max())
        return besselFixedPointSeries(quint32(h));
    return besselFixedPointSeries(h);
}

void CalculateKaiserCoefficients(quint16 n, float beta, quint16* coefficients)
{
    WSP_ASSERT(n >= 2, "n >= 2");
    const int m = n - 1;
    double scale = 0.0;
    for (int i = 0; i <= m / 2; ++i) {
        const int d = (m % 2) + 2 * i;
        const float ratio = float(d) / float(m);
        const float value = BesselOrderZeroOpt(beta * std::sqrt(1.0f - ratio * ratio));
        if (i == 0)
            scale = kKaiserPeak / double(value);
        const quint16 coefficient = quint16(scale * double(value) + kKaiserRounding);
        coefficients[(m - d) / 2] = coefficient;
        coefficients[(m + d) / 2] = coefficient;
    }
}

} // namespace WeighScalePortPrivate
