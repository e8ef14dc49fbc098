#include "weighscale/weighscaleprivate/vuda4utils.h"

#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_kaisercoeffgenerator.h"
#include "weighscale/weighscaleprivate/wsp_mulacc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <vector>

namespace WeighScalePortPrivate {

namespace {

constexpr float kVuda4KaiserPeak = 65535.0f;
constexpr float kVuda4BetaEpsilon = 1e-5f;
// Filters of this many points or fewer are plain means.
constexpr quint16 kVuda4ShortestKaiserWindow = 2;
// Ratio of filter length to cutoff wave length, in fiftieths: at 50 the window
// is as long as the cutoff wave length.
constexpr float kVuda4RatioScale = 50.0f;
constexpr float kVuda4PlainMeanRejection = 4.6f;

// Beta of the window by ratio (filter length x 50 / cutoff wave length).
const float kVuda4BetaRatios[] = {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 62, 64, 66, 68,
                                  70, 72, 74, 76, 78, 80, 85, 90, 95, 100, 110, 120, 130, 141, 153};
const float kVuda4Betas[] = {0.0f,  0.62f, 0.88f, 1.08f, 1.25f, 1.41f, 1.55f, 1.68f, 1.81f, 1.92f,
                             2.04f, 2.25f, 2.45f, 2.64f, 2.83f, 3.01f, 3.18f, 3.35f, 3.51f, 3.68f,
                             3.84f, 4.23f, 4.61f, 4.98f, 5.35f, 6.07f, 6.78f, 7.47f, 8.22f, 9.03f};
static_assert(std::size(kVuda4BetaRatios) == std::size(kVuda4Betas), "beta table");

// Noise rejection of the window by the same ratio.
const float kVuda4RejectionRatios[] = {50,  52,  57,  61,  64,  66,  70,  72,  73,  75,  76,  77,  78,  79,  80,  81,
                                       82,  83,  84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,
                                       98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113,
                                       114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129,
                                       130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 153};
const float kVuda4Rejections[] = {
    4.6f,   5.2f,   7.2f,   9.3f,   11.2f,  12.6f,  16.2f,  18.3f,  19.3f,  21.8f,  23.1f,  24.7f,  26.2f,
    27.8f,  29.5f,  31.3f,  33.0f,  35.0f,  37.2f,  39.5f,  41.7f,  44.3f,  47.1f,  49.7f,  52.8f,  55.7f,
    59.2f,  62.5f,  66.5f,  70.2f,  74.7f,  78.9f,  84.0f,  88.7f,  93.7f,  99.8f,  105.5f, 111.4f, 117.8f,
    125.5f, 132.6f, 140.2f, 148.3f, 156.8f, 165.9f, 176.9f, 187.2f, 198.0f, 209.6f, 221.9f, 234.9f, 248.7f,
    263.4f, 279.0f, 295.5f, 313.2f, 331.9f, 351.8f, 372.9f, 395.4f, 419.4f, 444.9f, 472.0f, 500.9f, 527.1f,
    559.5f, 594.1f, 630.9f, 670.1f, 711.9f, 749.9f, 797.0f, 847.1f, 900.6f, 957.7f, 1009.6f, 2084.0f};
static_assert(std::size(kVuda4RejectionRatios) == std::size(kVuda4Rejections), "rejection table");

// Every window computed, by length and beta, shared by every Vuda4 filter. A
// filter's window grows by one reading each sample after the load changes,
// through the same lengths and betas every time (the beta follows from the
// length and the parameter set's cutoff wave length), and the base and
// compared estimators of a set grow the same windows: each is computed once.
// A full cache starts again empty; every window of one cutoff wave length
// takes about 256 KiB. GUI thread only, like every filter.
constexpr size_t kVuda4WindowCacheBytes = 2 * 1024 * 1024;
struct Vuda4CachedWindow {
    quint32 sum = 0;
    std::vector<quint16> coefficients;
};
std::unordered_map<quint64, Vuda4CachedWindow> vuda4WindowCache;
size_t vuda4WindowCacheBytes = 0;

quint64 vuda4WindowKey(quint16 n, float beta)
{
    // Equal betas share a window, as they always did (0.0 and -0.0 alike).
    const float normalised = beta == 0.0f ? 0.0f : beta;
    quint32 bits = 0;
    std::memcpy(&bits, &normalised, sizeof bits);
    return (quint64(bits) << 16) | n;
}

// Kaiser coefficients of n points and the given beta, from the cache when
// they were computed before; returns their sum.
quint32 vuda4KaiserWindow(quint16 n, float beta, quint16* coefficients)
{
    const quint64 key = vuda4WindowKey(n, beta);
    const auto found = vuda4WindowCache.find(key);
    if (found != vuda4WindowCache.end()) {
        std::copy(found->second.coefficients.cbegin(), found->second.coefficients.cend(), coefficients);
        return found->second.sum;
    }
    CalculateKaiserCoefficients(n, beta, coefficients);
    const size_t bytes = n * sizeof(quint16);
    if (vuda4WindowCacheBytes + bytes > kVuda4WindowCacheBytes) {
        vuda4WindowCache.clear();
        vuda4WindowCacheBytes = 0;
    }
    Vuda4CachedWindow& window = vuda4WindowCache[key];
    window.coefficients.assign(coefficients, coefficients + n);
    window.sum = 0;
    for (quint16 i = 0; i < n; ++i)
        window.sum += coefficients[i];
    vuda4WindowCacheBytes += bytes;
    return window.sum;
}

float vuda4LengthRatio(quint16 length, quint16 cutoff)
{
    if (cutoff == 0)
        return std::numeric_limits<float>::infinity();
    return float(length) * kVuda4RatioScale / float(cutoff);
}

} // namespace

bool OldAdcReader::init(quint16 ringSize, quint32* ringData)
{
    if (ringSize == 0 || ringData == nullptr)
        return false;
    size = ringSize;
    data = ringData;
    return true;
}

quint32 OldAdcReader::oldReading(quint16 t, quint16 k, bool* ok) const
{
    if (k >= size || data == nullptr) {
        if (ok)
            *ok = false;
        return 0;
    }
    if (ok)
        *ok = true;
    const quint16 slot = quint16(t % size);
    return data[slot >= k ? slot - k : slot + size - k];
}

bool KaiserFilter::refreshDynamicKaiserCoefficients(quint16 n, bool deferred)
{
    if (n < 1 || n > kVuda4MaxFilterLength)
        return false;
    float b;
    if (fixedBeta) {
        b = fixedBetaValue;
    } else {
        b = Vuda4Utils::lengthtobeta(n, cutoffWaveLength);
        rejection = Vuda4Utils::lengthtorejection(n, cutoffWaveLength);
    }
    if (n == length && std::fabs(beta - b) < kVuda4BetaEpsilon) {
        if (!deferred)
            computeDeferredCoefficients();
        return true;
    }
    length = n;
    beta = b;
    coefficientsDeferred = true;
    if (!deferred)
        computeDeferredCoefficients();
    return true;
}

void KaiserFilter::computeDeferredCoefficients()
{
    if (!coefficientsDeferred)
        return;
    coefficientsDeferred = false;
    if (length > kVuda4ShortestKaiserWindow) {
        coefficientSum = vuda4KaiserWindow(length, beta, coefficients);
    } else {
        std::fill(coefficients, coefficients + length, quint16(1));
        coefficientSum = length;
    }
}

quint32 KaiserFilter::doFilter(const quint32* ringData, quint16 size, quint16 start, quint16 n)
{
    if (n < 1 || n > kVuda4MaxFilterLength || !refreshDynamicKaiserCoefficients(n))
        return 0;
    const quint64 acc = MULACC_Engine_Int32(length, coefficients, start, ringData, size);
    return quint32((acc + coefficientSum / 2) / coefficientSum);
}

bool KaiserFilter::exportKaiserCoef(float* out, quint16 max) const
{
    if (length > max)
        return false;
    for (quint16 i = 0; i < length; ++i)
        out[i] = float(coefficients[i]) / kVuda4KaiserPeak;
    return true;
}

DampIVStatus* DampIVStatus::status = nullptr;

DampIVStatus& DampIVStatus::record()
{
    static DampIVStatus shared;
    if (!status)
        status = &shared;
    return *status;
}

quint16 Vuda4Utils::getStartIndex(quint16 t, quint16 n, quint16 size)
{
    WSP_ASSERT((size & (size - 1)) == 0, "(arraySize & (arraySize - 1)) == 0");
    return quint16(quint16(t - n) & (size - 1));
}

quint16 Vuda4Utils::getIndexByTime(quint16 t)
{
    return quint16(t % kVuda4HistoryLength);
}

quint32 Vuda4Utils::rectangularFilter(const quint32* values, quint16 size, quint16 start, quint16 n, quint16 scale)
{
    if (start >= size || n > size || n == 0)
        return 0;
    // The sum is kept in 64 bits: a heavy load over a long window scaled by 16
    // passes 2^31.
    // The window in at most two runs, up to the ring's end and on from its
    // start: plain loops, the same sum.
    const quint16 first = std::min<quint16>(n, quint16(size - start));
    quint64 sum = 0;
    for (quint16 i = 0; i < first; ++i)
        sum += values[start + i];
    for (quint16 i = 0; i < n - first; ++i)
        sum += values[i];
    return quint32((quint64(scale) * sum + n / 2) / n);
}

quint32 Vuda4Utils::oneSecRectangularFilter(const OldAdcReader& reader, quint16 start)
{
    const quint16 n = quint16(samplingFrequency);
    const quint16 slot = quint16(start % kVuda4HistoryLength);
    if (reader.size < n || slot >= reader.size)
        return 0;
    return rectangularFilter(reader.data, reader.size, slot, n, 1);
}

quint32 Vuda4Utils::cutoffWaveLengthRectangularFilter(const OldAdcReader& reader, quint16 start, quint16 n)
{
    if (n == 0 || n > reader.size)
        return 0;
    return rectangularFilter(reader.data, reader.size, quint16(start % kVuda4HistoryLength), n, 1);
}

float Vuda4Utils::standardDeviation(const quint32* values, quint16 size, quint16 start, quint16 n)
{
    if (n > size || start >= size)
        return -1.0f;
    if (n < 2)
        return 0.0f;
    // The sums of the differences from the smallest entry, taken in one pass:
    // the entries' own sums less what the smallest entry contributes, exact
    // in 64 bits (entries are below 2^32 and windows at most 512 long, so the
    // true sums of the differences fit; the wrapping of the intermediate
    // products cancels).
    quint32 minimum = std::numeric_limits<quint32>::max();
    quint64 total = 0;
    quint64 squares = 0;
    const auto take = [&](const quint32* run, quint16 count) {
        for (quint16 i = 0; i < count; ++i) {
            const quint64 v = run[i];
            minimum = std::min(minimum, run[i]);
            total += v;
            squares += v * v;
        }
    };
    // Up to the ring's end and on from its start.
    const quint16 first = std::min<quint16>(n, quint16(size - start));
    take(values + start, first);
    take(values, quint16(n - first));
    const quint64 m = minimum;
    const quint64 s = total - quint64(n) * m;
    const quint64 q = squares - 2 * m * total + quint64(n) * m * m;
    const float sum = float(s);
    const float v = (float(q) - sum * sum / float(n)) / float(n);
    return v < 0.0f ? 0.0f : std::sqrt(v);
}

float Vuda4Utils::interpolate(float x, const float* xs, const float* ys, quint16 count)
{
    if (x <= xs[0])
        return ys[0];
    if (x >= xs[count - 1])
        return ys[count - 1];
    const quint16 k = quint16(std::lower_bound(xs, xs + count, x) - xs);
    return ys[k - 1] + (x - xs[k - 1]) / (xs[k] - xs[k - 1]) * (ys[k] - ys[k - 1]);
}

float Vuda4Utils::lengthtobeta(quint16 length, quint16 cutoff)
{
    const float r = vuda4LengthRatio(length, cutoff);
    const float beta = r <= kVuda4RatioScale
                           ? 0.0f
                           : interpolate(r, kVuda4BetaRatios, kVuda4Betas, quint16(std::size(kVuda4BetaRatios)));
    DampIVStatus::record().beta = beta;
    return beta;
}

float Vuda4Utils::lengthtorejection(quint16 length, quint16 cutoff)
{
    const float r = vuda4LengthRatio(length, cutoff);
    const float rejection = r <= kVuda4RatioScale ? kVuda4PlainMeanRejection
                                                  : interpolate(r, kVuda4RejectionRatios, kVuda4Rejections,
                                                                quint16(std::size(kVuda4RejectionRatios)));
    DampIVStatus::record().rejection = rejection;
    return rejection;
}

} // namespace WeighScalePortPrivate
