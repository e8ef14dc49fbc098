#include "weighscale/weighscaleprivate/wsp_kaisercoeffgenerator.h"

#include "weighscale/weighscaleprivate/wsp_assert.h"

#include <algorithm>
#include <array>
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

constexpr int kVuda4WindowPairs = 2;

// The fixed-point half argument of x, when x takes the fixed-point series.
bool besselHalfArgument(float x, quint32* half)
{
    if (!(x < kBesselFixedPointLimit))
        return false;
    const quint64 h = quint64(x * kBesselHalfArgumentScale);
    if (h > std::numeric_limits<quint32>::max())
        return false;
    *half = quint32(h);
    return true;
}

// BesselOrderZeroOpt of two arguments, each series ending at its own term.
void besselOrderZeroOptPair(float x, float y, float* first, float* second)
{
    quint32 hx = 0;
    quint32 hy = 0;
    if (!besselHalfArgument(x, &hx) || !besselHalfArgument(y, &hy)) {
        *first = BesselOrderZeroOpt(x);
        *second = BesselOrderZeroOpt(y);
        return;
    }
    quint64 tx = quint64(1) << kBesselFractionBits;
    quint64 sx = tx;
    quint64 ty = tx;
    quint64 sy = tx;
    bool runX = true;
    bool runY = true;
    for (quint32 k = 1; runX || runY; ++k) {
        if (runX) {
            const quint64 q = hx / k;
            tx = (((tx * q) >> kBesselFractionBits) * q) >> kBesselFractionBits;
            sx += tx;
            runX = tx > (sx >> kBesselSureTermShift) || double(tx) >= double(sx) * kBesselSeriesTolerance;
        }
        if (runY) {
            const quint64 q = hy / k;
            ty = (((ty * q) >> kBesselFractionBits) * q) >> kBesselFractionBits;
            sy += ty;
            runY = ty > (sy >> kBesselSureTermShift) || double(ty) >= double(sy) * kBesselSeriesTolerance;
        }
    }
    *first = float(sx) * kBesselFixedPointToFloat;
    *second = float(sy) * kBesselFixedPointToFloat;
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
    const int last = m / 2;
    const auto argument = [m, beta](int i) {
        const int d = (m % 2) + 2 * i;
        const float ratio = float(d) / float(m);
        return beta * std::sqrt(1.0f - ratio * ratio);
    };
    // The values two by two: their series are independent, and the processor
    // works on both at once.
    std::array<float, kVuda4WindowPairs> values{};
    double scale = 0.0;
    for (int i = 0; i <= last; i += kVuda4WindowPairs) {
        const int count = std::min(kVuda4WindowPairs, last - i + 1);
        if (count == kVuda4WindowPairs) {
            besselOrderZeroOptPair(argument(i), argument(i + 1), &values[0], &values[1]);
        } else {
            values[0] = BesselOrderZeroOpt(argument(i));
        }
        for (int j = 0; j < count; ++j) {
            const int d = (m % 2) + 2 * (i + j);
            const float value = values[size_t(j)];
            if (i + j == 0)
                scale = kKaiserPeak / double(value);
            const quint16 coefficient = quint16(scale * double(value) + kKaiserRounding);
            coefficients[(m - d) / 2] = coefficient;
            coefficients[(m + d) / 2] = coefficient;
        }
    }
}

} // namespace WeighScalePortPrivate
