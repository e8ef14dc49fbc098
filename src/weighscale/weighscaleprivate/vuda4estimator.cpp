/*
 * Turns the ring of raw scale readings into one weight per reading and decides when that weight
 * counts as stable. doDamp drives each step: it tries the flat-wave detector, falls back to a
 * one-second mean while the window is shorter than the cutoff wave length, and otherwise runs the
 * Kaiser filter with its two uncertainty checks and the half-wave correction. A slow swing or a
 * large remaining one changes the cutoff or the start time and sends doDamp round again for the
 * same reading. The results stay in members that later calls rely on, so the owner must set the
 * lengths, tolerance and zero levels, and bind the platform, before calling it.
 */
#include "weighscale/weighscaleprivate/vuda4estimator.h"

#include "logging/debuglogger.h"
#include "weighscale/weighscaleprivate/vuda4animalonplatform.h"
#include "weighscale/weighscaleprivate/wsp_assert.h"

#include <algorithm>
#include <cmath>

namespace WeighScalePortPrivate {

namespace {

// Masking with length - 1 equals a modulo only while kVuda4HistoryLength is a power of two.
constexpr quint16 kEstimatorRingMask = kVuda4HistoryLength - 1;
constexpr quint16 kEstimatorOneSecond = 50; // readings
// Two ADC steps: a signal that moves less than this over the flat window is
// taken as settled at once.
constexpr quint32 kEstimatorFlatWaveLimit = 32;
constexpr quint16 kEstimatorFlatWindow = 20;
constexpr quint32 kEstimatorFlatMinimumStart = 100000000;
constexpr quint32 kEstimatorRectangularUncertaintyFactor = 8;
constexpr float kEstimatorUncertaintyLimit = 65534.0f;
constexpr quint32 kEstimatorOutputStepScale = 16;
constexpr int kEstimatorOutputStepShift = 4;
constexpr quint16 kEstimatorMovementUnknown = 0xFFFF;
constexpr quint16 kEstimatorMaxMovementSamples = 63;
constexpr quint16 kEstimatorMovementDivisor = 8;
constexpr quint16 kEstimatorMaxCutoffGrowth = 3;
constexpr quint16 kEstimatorReferenceLogLength = 511;
constexpr double kEstimatorPi = 3.14159265358979323846;

quint16 estimatorSlot(quint16 time)
{
    return quint16(time & kEstimatorRingMask);
}

quint16 estimatorClampUncertainty(float value)
{
    // The negated test also catches NaN, whose conversion to an integer would be undefined.
    if (!(value >= 0.0f))
        return 0;
    if (value > kEstimatorUncertaintyLimit)
        return kVuda4UncertaintyUnknown;
    return quint16(value);
}

} // namespace

Vuda4Estimator::Vuda4Estimator(quint32 index)
    : status(&DampIVStatus::record())
    , configIndex(index)
{
}

const Vuda4Config& Vuda4Estimator::config() const
{
    return Vuda4Utils::getConfigByIndex(quint16(configIndex));
}

bool Vuda4Estimator::getNearZeroORNegativeFlag(unsigned long m, quint16)
{
    // A mean exactly on the limit still counts as near zero: with a level of 1000 and a step of
    // 20, 1060 is near zero and 1061 is not. The flag is kept because doDamp reads it when the
    // window is short, so it has to be refreshed before that call.
    nearZero = !(m > zeroTransitionLevel + 3ul * nearZeroStep);
    return nearZero;
}

quint16 Vuda4Estimator::getMovement(quint16 t, quint16 samples) const
{
    // At most 63 outputs keeps the walk inside the 64-entry history, so no entry is compared with
    // one that has already been overwritten.
    if (samples > kEstimatorMaxMovementSamples)
        return kEstimatorMovementUnknown;
    if (samples < 2)
        return 0;
    quint64 sum = 0;
    // N outputs give N - 1 steps. The outputs 100, 108, 100, 108, 100 sum to 32 and yield 4.
    for (quint16 k = 0; k + 1 < samples; ++k) {
        const quint32 newer = outputHistory[quint16(t - k) % kOutputHistoryLength];
        const quint32 older = outputHistory[quint16(t - k - 1) % kOutputHistoryLength];
        sum += newer > older ? newer - older : older - newer;
    }
    return quint16(std::min<quint64>(sum / kEstimatorMovementDivisor, kEstimatorMovementUnknown));
}

void Vuda4Estimator::refreshSettings()
{
    const Vuda4Config& set = config();
    WSP_ASSERT(set.cutoffWaveLength > 0, "wavelen > 0");
    if (set.isSlidingFilter)
        slidingWindowSamples = quint16(std::ceil(set.slidingWindowLength * Vuda4Utils::samplingFrequency));
}

quint16 Vuda4Estimator::getWeighingTime() const
{
    if (!stable)
        return 0;
    const quint16 start = platform && platform->startFound ? platform->foundStartTime : 0;
    // The 16-bit subtraction stays right when the time counter wraps: a start of 65500 and a
    // stable time of 100 give 136.
    return quint16(stableTime - start);
}

// The time t is one past the newest reading, so a window of n samples covers t - n to t - 1. The
// method may call itself with the same t. That ends because each extension strictly raises the
// cutoff up to a cap, and each peak skip uses up one unit of skipBudget.
bool Vuda4Estimator::doDamp(quint16 t)
{
    if (!platform)
        return false;
    AnimalOnPlatform* trk = platform;
    const OldAdcReader& raw = trk->raw;
    const Vuda4Config& set = config();
    DampIVStatus& st = *status;
    // Paths that leave through finish also record the output that getMovement later reads; a plain
    // false return leaves that history slot untouched.
    const auto finish = [this, t]() {
        outputHistory[t % kOutputHistoryLength] = output;
        return true;
    };

    const quint32 oneSecondMean = Vuda4Utils::oneSecRectangularFilter(raw, estimatorSlot(quint16(t - kEstimatorOneSecond)));
    output = oneSecondMean;
    uncertainty = 0.0f;
    // Judged on the length as it stands on entry, before a sliding filter replaces it with its own
    // fixed window.
    enoughPoints = filterLength >= cutoffWaveLength;
    if (set.isSlidingFilter)
        filterLength = std::max(slidingWindowSamples, cutoffWaveLength);

    if (processedByFlatWaveDetector(raw, t))
        return finish();

    // The flat-wave detector may have put the newest raw reading into output even though it
    // declined, which is why this branch assigns the mean again.
    if (!enoughPoints) {
        // Too few samples for the Kaiser filter: the one-second mean, stable
        // only near zero.
        output = oneSecondMean;
        float u = calculateRectangularUncertainty(raw, t);
        kaiserHistory.clear();
        // Halving doubles the permitted noise near zero: with a tolerance of 10, an uncertainty of
        // 16 becomes 8 and passes. Away from zero this branch can only withdraw stability, not
        // grant it.
        if (nearZero)
            u /= 2.0f;
        uncertainty = u;
        st.uncertainty = quint32(u);
        if (nearZero)
            stable = u < tolerance;
        else if (u >= tolerance)
            stable = false;
        if (stable)
            latchedOutput = output;
        return finish();
    }

    filterLength = std::min<quint16>(filterLength, quint16(raw.size - 1));
    if (filterLength == 0 || filterLength > kVuda4MaxFilterLength)
        return false;
    // The window of the whole length is computed only when it is used: by the
    // filter when the start stays, for the half-wave weight of a candidate.
    if (!filter.refreshDynamicKaiserCoefficients(filterLength, true))
        return false;
    // Copied now because doFilter may refresh the filter for a different length below and
    // overwrite its rejection.
    const float rejection = filter.rejection;
    // Only the length and beta are noted here, before doFilter can change them; the coefficients
    // themselves are worked out if this reading becomes a candidate.
    if (filterLength != kaiserCoefficientCount) {
        if (filter.length >= 1 && filter.length <= kVuda4MaxFilterLength) {
            kaiserCoefficientsDeferred = true;
            deferredKaiserLength = filter.length;
            deferredKaiserBeta = filter.beta;
        }
        kaiserCoefficientCount = filterLength;
    }

    qint32 offset = 0;
    if (set.moveStartTimeBackwardsFlag) {
        const qint32 o = trk->getStartTimeOffset(estimatorSlot(quint16(t - filterLength)), t, cutoffWaveLength);
        // An offset that would stretch the window to the whole ring or beyond is dropped and the
        // plain start is kept.
        if (qint32(filterLength) - o < qint32(kVuda4HistoryLength))
            offset = o;
    }
    st.startTimeOffset = qint16(offset);

    // The window reaches |offset| samples further back than the start.
    const quint16 n = quint16(qint32(filterLength) - offset);
    // A negative offset lengthens the window: a length of 100 with an offset of -12 filters 112
    // samples beginning at t - 112.
    const quint32 k = filter.doFilter(raw.data, raw.size, estimatorSlot(quint16(t - n)), n);
    // The history takes the filter result before the half-wave correction, and must receive it
    // before directlyMeasuredUncertainty compares the latest steps.
    kaiserHistory.push_back(k);
    output = k;
    st.stableWeight = float(k);

    uncertainty = calculateKaiserUncertainty(raw, t, rejection, filterLength);
    st.uncertainty = quint32(uncertainty);
    dmUncertainty = directlyMeasuredUncertainty();

    // Both comparisons are strict, so a tolerance of 0 can never produce a candidate.
    const bool candidate = uncertainty < tolerance && dmUncertainty < tolerance;
    float hw = 0.0f;
    if (candidate) {
        // Both coefficient tables must match filterLength before getHalfSinWeight multiplies them
        // together.
        computeDeferredKaiserCoefficients();
        updateHalfSinCoefficients(filterLength);
        hw = getHalfSinWeight(raw, t, filterLength);
        const float swing = hw * set.halfWaveFactor;
        // The result is held at 0 because a negative float cannot be converted to an unsigned
        // count. With a filter result of 10000, a half-wave weight of 12 and a factor of 2, the
        // output is 9976.
        output = swing > float(k) ? 0 : quint32(float(k) - swing);
        st.halfWaveWeight = hw;
        st.stableWeight = float(output);
        if (referenceLength < filterLength) {
            referenceWeight = output;
            referenceLength = filterLength;
            if (filterLength == kEstimatorReferenceLogLength)
                QLOG(Log::Debug | Log::Scale) << "Ref Weight Done. Current Time:" << t;
        }
    }

    // A sliding filter judges every reading afresh: nothing stays latched, and latchedOutput
    // simply follows the output.
    if (set.isSlidingFilter) {
        stable = candidate;
        latched = false;
        latchedOutput = output;
        return finish();
    }

    bool trySkip;
    if (!candidate) {
        stable = false;
        return finish();
    }
    if (!stable) {
        // A slower swing than the cutoff wave length: lengthen it and start over.
        if (extendCutoffWaveLength(t, k))
            return doDamp(t);
        trySkip = skipBudget > 0;
    } else {
        // Stability with budget left can come from the flat-wave detector or the near-zero mean,
        // neither of which clears skipBudget; the swing is then still checked.
        if (skipBudget <= 0)
            return finish();
        trySkip = true;
    }

    // With a tolerance of 20 and a threshold of 0.5 the limit is 10, so a half-wave weight of 12
    // or -12 asks for a skip. If no jump is possible, the reading ends with the stable flag as it
    // was.
    if (trySkip && !(float(tolerance) * set.peakSkipThreshold >= std::fabs(hw))) {
        // Still swinging too much: start the filter at the next peak.
        if (!trk->onPlatform || !trk->startFound || !trk->jumpToNextPeak(t, cutoffWaveLength))
            return finish();
        --skipBudget;
        // The length is taken again from the tracker's start time after the jump. The old filter
        // outputs and any cutoff growth belonged to the previous window, so they are dropped too.
        filterLength = quint16(t - trk->startTime);
        kaiserHistory.clear();
        cutoffWaveLength = set.cutoffWaveLength;
        filter.cutoffWaveLength = set.cutoffWaveLength;
        latched = false;
        return doDamp(t);
    }

    if (stable)
        return finish();
    stable = true;
    // Stability that was lost and regained keeps the first latched weight and stable time.
    if (latched)
        return finish();
    latched = true;
    latchedOutput = output;
    // Once a weight is latched here, later readings may no longer move the start to another peak.
    skipBudget = 0;
    stableTime = t;
    st.startTime = trk->startFound ? trk->foundStartTime : 0;
    st.stableTime = t;
    if (trk->logEnabled)
        logStable();
    return finish();
}

void Vuda4Estimator::logStable() const
{
    const DampIVStatus& st = *status;
    QLOG(Log::Debug | Log::Scale) << "startTime:" << st.startTime << "currenttime:" << st.stableTime
                                  << "stableWeight:" << st.stableWeight << "weighingTime:" << getWeighingTime()
                                  << "Uncertainty:" << st.uncertainty << "beta:" << st.beta
                                  << "rejection:" << st.rejection << "stdDev:" << st.stdDev
                                  << "tolerance:" << tolerance << "cutoffWaveLength:" << filter.cutoffWaveLength
                                  << "filterLength:" << filterLength << "halfwaveWeight:" << st.halfWaveWeight
                                  << "dm_uncertainty:" << dmUncertainty << "configIndex:" << configIndex
                                  << "stableDMUlength:" << kaiserHistory.size()
                                  << "starttimeoffset:" << st.startTimeOffset;
}

bool Vuda4Estimator::processedByFlatWaveDetector(const OldAdcReader& reader, quint16 t)
{
    flatWindow = kEstimatorFlatWindow;
    const quint32 peakToPeak = diffBetweenMaxAndMinInRecent1s(reader, t);
    flatWave = peakToPeak <= kEstimatorFlatWaveLimit;
    // With fewer samples than the flat window, the comparison would reach back to readings from
    // before the start.
    if (!flatWave || filterLength < flatWindow)
        return false;
    const quint32 newest = reader.data[quint16(t - 1) % reader.size];
    output = newest;
    // Never near zero: an empty platform is as flat as a standing animal.
    if (quint64(newest) <= quint64(zeroCounts) + 3ull * nearZeroStep)
        return false;
    if (!stable) {
        stable = true;
        // Only the first flat reading is latched; later ones still update output but leave
        // latchedOutput and stableTime alone.
        if (!latched) {
            latched = true;
            latchedOutput = newest;
            stableTime = t;
            if (platform && platform->logEnabled)
                QLOG(Log::Debug | Log::Scale) << "Being stable because the wave in recent"
                                              << flatWindow / double(Vuda4Utils::samplingFrequency)
                                              << "seconds is extremely flat." << "CurrentTime:" << t;
        }
    }
    return true;
}

quint32 Vuda4Estimator::diffBetweenMaxAndMinInRecent1s(const OldAdcReader& reader, quint16 t) const
{
    if (flatWindow == 0 || reader.data == nullptr)
        return 0;
    quint32 maximum = 0;
    quint32 minimum = kEstimatorFlatMinimumStart;
    // Looks at flatWindow readings, which the detector sets to 20, going back from the newest at t
    // - 1.
    for (quint16 k = 1; k <= flatWindow; ++k) {
        const quint32 value = reader.data[quint16(t - k) % reader.size];
        maximum = std::max(maximum, value);
        minimum = std::min(minimum, value);
    }
    return maximum > minimum ? maximum - minimum : 0;
}

quint16 Vuda4Estimator::calculateRectangularUncertainty(const OldAdcReader& reader, quint16 t)
{
    const quint16 start = estimatorSlot(quint16(t - kEstimatorOneSecond));
    if (reader.size < kEstimatorOneSecond || start >= reader.size) {
        status->stdDev = 0.0f;
        return 0;
    }
    // The deviation is cut to whole counts before scaling, so 3.9 becomes 3 and gives an
    // uncertainty of 24.
    const quint32 s = quint32(Vuda4Utils::standardDeviation(reader.data, reader.size, start, kEstimatorOneSecond));
    status->stdDev = float(s);
    return quint16(std::min<quint32>(kEstimatorRectangularUncertaintyFactor * s, kVuda4UncertaintyUnknown));
}

quint16 Vuda4Estimator::calculateKaiserUncertainty(const OldAdcReader& reader, quint16 t, float rejection, quint16 n)
{
    const quint16 start = estimatorSlot(quint16(t - n));
    float s;
    if (n > reader.size || start >= reader.size)
        s = -1.0f;
    else if (n < 2)
        s = 0.0f;
    else
        s = Vuda4Utils::standardDeviation(reader.data, reader.size, start, n);
    status->stdDev = s;
    // A longer window has a higher rejection and so a lower uncertainty for the same noise: a
    // deviation of 30 with a factor of 6 and a rejection of 18 gives 10.
    return estimatorClampUncertainty(s * config().uncertaintyFactor / rejection);
}

// Scales the average step between recent filter outputs up to the full history length, so a
// history that is still filling is judged like a full one. Fewer than three outputs count as
// unknown.
quint16 Vuda4Estimator::directlyMeasuredUncertainty()
{
    const Vuda4Config& set = config();
    if (kaiserHistory.size() <= 2)
        return kVuda4UncertaintyUnknown;
    const size_t length = set.directlyMeasuredUncertaintyLength;
    while (kaiserHistory.size() > length)
        kaiserHistory.pop_front();
    // With a length of 0 or 1 the criterion is switched off.
    const size_t q = kaiserHistory.size();
    if (q < 2)
        return 0;
    quint32 steps = 0;
    for (size_t i = 1; i < q; ++i) {
        const quint32 a = kaiserHistory[i];
        const quint32 b = kaiserHistory[i - 1];
        steps += a > b ? a - b : b - a;
    }
    const quint32 s = kEstimatorOutputStepScale * steps;
    // With a length of 5, a factor of 1 and outputs 100, 104, 102, the steps sum to 6. That gives
    // 96 after scaling, 384 here, 192 after dividing by the two steps, and 12 after the shift:
    // four times the average step of 3.
    const quint32 u = quint32(length - 1) * s;
    const float scaled = float(u) * set.directlyMeasuredUncertaintyFactor / float(q - 1);
    if (!(scaled >= 0.0f))
        return 0;
    const quint64 shifted = quint64(std::min(scaled, 4294967295.0f)) >> kEstimatorOutputStepShift;
    return quint16(std::min<quint64>(shifted, kVuda4UncertaintyUnknown));
}

bool Vuda4Estimator::updateHalfSinCoefficients(int n)
{
    if (n > kVuda4MaxFilterLength)
        return false;
    // The table depends on n alone, so it is reused until the length changes.
    if (n == halfSinCount)
        return true;
    // A single point would make the angle below divide by zero.
    if (n == 1) {
        halfSinCoefficients[0] = 0.0f;
    } else if (n > 1) {
        // sin((i / (n - 1) + 0.5) pi) is cos(i pi / (n - 1)): the cosines of
        // successive multiples of one angle by their recurrence, in double
        // precision, in place of a sine per weight on every new length.
        const double step = std::cos(kEstimatorPi / double(n - 1));
        double older = 1.0;
        double newer = step;
        halfSinCoefficients[0] = 1.0f;
        halfSinCoefficients[1] = float(step);
        for (int i = 2; i < n; ++i) {
            const double next = 2.0 * step * newer - older;
            older = newer;
            newer = next;
            halfSinCoefficients[i] = float(next);
        }
        // Pins the last weight to its exact value, free of the recurrence's rounding.
        halfSinCoefficients[n - 1] = -1.0f;
    }
    halfSinCount = quint16(std::max(n, 0));
    return true;
}

void Vuda4Estimator::computeDeferredKaiserCoefficients()
{
    if (!kaiserCoefficientsDeferred)
        return;
    kaiserCoefficientsDeferred = false;
    // The exact float comparison works because the noted beta was copied from this same filter.
    if (filter.length == deferredKaiserLength && filter.beta == deferredKaiserBeta) {
        filter.computeDeferredCoefficients();
        filter.exportKaiserCoef(kaiserCoefficients, kVuda4MaxFilterLength);
        return;
    }
    // The filter has moved on to a window reaching further back.
    KaiserFilter window;
    // A temporary filter rebuilds the noted window, leaving the live filter's coefficients for the
    // longer window intact.
    window.length = deferredKaiserLength;
    window.beta = deferredKaiserBeta;
    window.coefficientsDeferred = true;
    window.computeDeferredCoefficients();
    window.exportKaiserCoef(kaiserCoefficients, kVuda4MaxFilterLength);
}

// Averages the readings weighted by the Kaiser window and a cosine falling from 1 at the oldest
// sample to -1 at the newest. A constant load nearly cancels out, while a falling signal gives a
// positive result: 110, 105, 100, 95, 90 with Kaiser weights of 1 gives about 5.4.
float Vuda4Estimator::getHalfSinWeight(const OldAdcReader& reader, quint16 t, int n) const
{
    if (n <= 0)
        return 0.0f;
    double sum = 0.0;
    quint16 slot = estimatorSlot(quint16(t - n));
    for (int i = 0; i < n; ++i) {
        sum += double(float(reader.data[slot]) * kaiserCoefficients[i] * halfSinCoefficients[i]);
        slot = estimatorSlot(quint16(slot + 1));
    }
    return float(sum / n);
}

// Estimates the swing from the longest stretch on one side of the filtered level. With a set
// cutoff of 50 and a multiplier of 2, a gap of 40 asks for 80, and a gap of 90 asks for 180 but is
// capped at 150.
bool Vuda4Estimator::extendCutoffWaveLength(quint16 t, unsigned long level)
{
    const quint16 gap = getMaxGapSize(t, filterLength, level);
    const quint16 setCutoff = config().cutoffWaveLength;
    const float product = std::floor(float(gap) * config().gapSizeMultiplier);
    const quint16 wanted16 = product <= 0.0f ? 0 : quint16(std::min(product, 65535.0f));
    const quint16 wanted =
        quint16(std::min<quint32>(std::max(wanted16, setCutoff), quint32(kEstimatorMaxCutoffGrowth) * setCutoff));
    // The cutoff only grows here; a return of true tells doDamp to start the reading over.
    if (cutoffWaveLength >= wanted)
        return false;
    if (platform && platform->logEnabled)
        QLOG(Log::Debug | Log::Scale) << "CoWL change to" << wanted << "from" << cutoffWaveLength << "currenttime:" << t
                                      << "windowlength:" << filterLength << "maxgapsize:" << gap;
    cutoffWaveLength = wanted;
    // The filter derives beta and rejection from its own copy of the cutoff, so both copies must
    // change together.
    filter.cutoffWaveLength = wanted;
    kaiserHistory.clear();
    return true;
}

quint16 Vuda4Estimator::getMaxGapSize(quint16 t, quint16 n, unsigned long level) const
{
    const OldAdcReader* reader = platform ? &platform->raw : nullptr;
    if (n == 0 || !reader || !reader->data)
        return 1;
    quint16 longest = 1;
    quint16 run = 0;
    bool above = true;
    quint16 slot = estimatorSlot(quint16(t - n));
    for (quint16 i = 0; i < n; ++i) {
        const unsigned long value = reader->data[slot];
        // A reading equal to the level extends the current run on either side. At level 100, the
        // readings 101, 100, 99, 98 form two runs of 2.
        const bool continues = run > 0 && (above ? value >= level : value <= level);
        if (continues) {
            ++run;
        } else {
            above = value >= level;
            run = 1;
        }
        longest = std::max(longest, run);
        slot = estimatorSlot(quint16(slot + 1));
    }
    return longest;
}

} // namespace WeighScalePortPrivate
