/*
 * Works out from a ring of readings whether a load has settled and since when. For each reading
 * doPrefilter() has to run before getDuration(), which compares the prefiltered window with its
 * oldest value and then starts, keeps or drops a start time. jumpToNextPeak() can later move that
 * start to a later swing, and getStartTimeOffset() tells how far a filter may reach back before
 * it. Times are 16-bit and wrap; slots stay continuous across the wrap because 65536 is a multiple
 * of the 512-slot ring.
 */
#include "weighscale/weighscaleprivate/vuda4animalonplatform.h"

#include "logging/debuglogger.h"
#include "weighscale/weighscaleprivate/wsp_assert.h"

#include <algorithm>

namespace WeighScalePortPrivate {

namespace {

// Masking replaces the modulo only while the history length is a power of two.
constexpr quint16 kAopRingMask = kVuda4HistoryLength - 1;
constexpr quint16 kAopWithholdReadings = 50; // one second of readings
// A load that keeps falling for longer than this has left (or is leaving).
constexpr quint16 kAopFallingRunLimit = 45;
// A load may grow by up to 10 % over the 500 samples after the filter window
// before it counts as a new, heavier animal.
constexpr double kAopGrowthAllowance = 0.1;
constexpr double kAopGrowthSamples = 500.0;
constexpr double kAopMaxGrowthFactor = 1.1;
constexpr double kAopLimitCeiling = 4294967295.0;
// Prefilters of this length or shorter do not re-evaluate a found start.
constexpr quint16 kAopShortPrefilter = 2;
// Offsets are searched only while the window leaves this much of the ring.
constexpr quint16 kAopOffsetSpanLimit = 510;
constexpr quint16 kAopOffsetMeanScale = 16;

quint16 aopSlot(quint16 time)
{
    return quint16(time & kAopRingMask);
}

} // namespace

AnimalOnPlatform::AnimalOnPlatform(quint16 index)
    : configIndex(index)
{
    prefilter.cutoffWaveLength = 1;
    prefiltered.init(kVuda4HistoryLength, prefilteredHistory);
}

quint16 AnimalOnPlatform::prefilterLength() const
{
    return Vuda4Utils::getConfigByIndex(quint16(configIndex)).prefilterLength;
}

// A filtered value stands in the slot of its newest reading but describes the middle of its
// window. With length 9, slot 200 covers readings 192 to 200, centred on 196, so the lag is 4.
// Length 1 or a disabled prefilter gives 0.
quint16 AnimalOnPlatform::prefilterLag() const
{
    const quint16 length = prefilterLength();
    return prefilterEnabled && length > 0 ? quint16((length - 1) / 2) : 0;
}

// Leaves withholdCount and the near-zero clock alone, so a reset does not cut a withheld second
// short.
void AnimalOnPlatform::reset()
{
    onPlatform = false;
    fallingRun = false;
    startFound = false;
}

void AnimalOnPlatform::withholdOneSec()
{
    withholdCount = kAopWithholdReadings;
}

// The clock t is already one past the newest reading, hence slot t - 1. The inner quint16 casts
// matter just after a wrap: t = 3 with length 9 gives 65530, which is slot 506 of 512, where a
// plain int would give a negative index.
void AnimalOnPlatform::doPrefilter(quint16 t)
{
    WSP_ASSERT(raw.size >= 2 && raw.data != nullptr, "ok");
    prefiltered.init(kVuda4HistoryLength, prefilteredHistory);
    if (!prefilterEnabled) {
        prefilteredHistory[aopSlot(quint16(t - 1))] = raw.data[quint16(t - 1) % raw.size];
        return;
    }
    const Vuda4Config& config = Vuda4Utils::getConfigByIndex(quint16(configIndex));
    prefilter.fixedBeta = true;
    prefilter.fixedBetaValue = config.prefilterBeta;
    const quint16 length = config.prefilterLength;
    if (length >= 1 && length <= kVuda4MaxFilterLength)
        prefilter.refreshDynamicKaiserCoefficients(length);
    prefilteredHistory[aopSlot(quint16(t - 1))] =
        prefilter.doFilter(raw.data, raw.size, quint16(quint16(t - length) % raw.size), length);
}

// Makes one pass per call, plus another when a start was just found or dropped and retries allow
// it. The extra pass after a find puts the new start through the growth and falling tests before
// it is reported. The one after a restart looks for a new start in the same window, with retries
// set to 0 so that the loop ends.
quint16 AnimalOnPlatform::getDuration(quint16 t, quint16 n, unsigned long zero, bool nearZero, int retries)
{
    WSP_ASSERT(n <= kVuda4HistoryLength, "ok");
    const quint16 lag = prefilterLag();
    const quint16 from = quint16(t - n);
    for (;;) {
        const quint32 g = rectangularFilter(t, n);
        const quint32 h = prefilteredRectangularFilter(t, n);
        const quint32 p = prefilteredHistory[aopSlot(from)];
        // The count is taken before it is decreased, so that a withheld
        // second is 50 readings, not 49.
        const bool withheld = withholdCount > 0;
        // Drops by one per call even though this is a loop: a withheld pass returns 0 below and
        // never reaches a retry. A load can still settle meanwhile, and its pending start is then
        // searched when the count has run out.
        if (withheld)
            --withholdCount;

        if (nearZero) {
            onPlatform = false;
            fallingRun = false;
            startFound = false;
            // Only the first near-zero reading of a run stamps the clock, and the settled test
            // below measures from that stamp.
            if (!wasNearZero)
                nearZeroSince = t;
            wasNearZero = true;
            return 0;
        }
        wasNearZero = false;
        // Away from zero for a window's length, and the window no longer rises.
        const bool settled = quint16(t - nearZeroSince) >= n && h <= p;
        if (settled && !onPlatform) {
            onPlatform = true;
            pendingStart = true;
        }
        if (withheld || !onPlatform)
            return 0;

        bool fallingEnded = false;
        const quint32 newest = raw.data[quint16(t - 1) % raw.size];
        if (g > newest) {
            if (!fallingRun) {
                fallingRun = true;
                fallingRunStart = quint16(t - 1);
            }
            // A run begins with a difference of 1, so with one call per reading it is the 46th
            // falling reading in a row that ends it.
            if (quint16(t - fallingRunStart) > kAopFallingRunLimit) {
                fallingRunStart = quint16(t - 1);
                fallingRun = false;
                fallingEnded = true;
            }
        } else {
            fallingRun = false;
            fallingRunStart = quint16(t - 1);
        }

        enum class Next { Find, Restart, Duration } next = Next::Duration;
        bool heavier = false;
        if (startFound) {
            // startTime was moved back by the lag, so taking the lag off again counts from the
            // filtered peak. Signed, because the result can be below zero.
            const int since = int(quint16(t - startTime)) - lag;
            if (since >= n) {
                const double growth = std::min(1.0 + (since - n) * kAopGrowthAllowance / kAopGrowthSamples,
                                               kAopMaxGrowthFactor);
                // The difference wraps as the unsigned counts always have; a
                // start below zero therefore allows any growth.
                const double limitValue = double(quint32(startLevel - quint32(zero))) * growth;
                const quint32 limit = quint32(std::min(limitValue, kAopLimitCeiling));
                heavier = limit != 0 && h > zero && h - zero > limit;
            }
        }
        // A pending start wins over both reasons to restart, since the search replaces the old
        // start anyway.
        if (heavier)
            next = pendingStart ? Next::Find : Next::Restart;
        else if (pendingStart)
            next = Next::Find;
        else if (fallingEnded)
            next = Next::Restart;

        if (next == Next::Duration)
            return quint16(t - startTime);

        if (next == Next::Find) {
            startFound = true;
            startTime = bestStartTime(t, from);
            // A start 512 or more samples old has had its slot overwritten, so its level is taken
            // as 0.
            startLevel = quint16(t - startTime) >= kVuda4HistoryLength ? 0 : prefilteredHistory[aopSlot(startTime)];
            pendingStart = false;
            if (!prefilterEnabled) {
                foundStartTime = startTime;
                return quint16(t - startTime);
            }
            // Moves the start from the filtered peak to the reading it stands for: a peak at 100
            // with a lag of 4 gives 96.
            startTime = quint16(startTime - lag);
            foundStartTime = startTime;
            if (retries == 0 || prefilterLength() <= kAopShortPrefilter)
                return quint16(t - startTime);
            --retries;
            continue;
        }

        // Restart: the animal has gone (or a heavier one came); look again at once.
        onPlatform = false;
        if (retries == 0)
            return 0;
        retries = 0;
    }
}

// Climbs while the next value is not lower, so a plateau is walked to its end: 5, 7, 7, 6 returns
// the time of the second 7. The slot of t ends the climb, as it holds no value of the current
// window yet.
quint16 AnimalOnPlatform::bestStartTime(quint16 t, quint16 from) const
{
    quint16 time = from;
    if (aopSlot(time) == aopSlot(t))
        return time;
    for (;;) {
        const quint16 next = quint16(time + 1);
        if (aopSlot(next) == aopSlot(t) || prefilteredHistory[aopSlot(next)] < prefilteredHistory[aopSlot(time)])
            return time;
        time = next;
    }
}

// With mean 10 and 12, 11, 9, 8, 11, 13, 12 after the old peak, it passes 12 and 11, then 9 and 8,
// and climbs to 13. When the data runs out it returns false with startTime unchanged, so the call
// can be repeated later. foundStartTime keeps the original start.
bool AnimalOnPlatform::jumpToNextPeak(quint16 t, quint16 cutoff)
{
    if (!onPlatform || !startFound)
        return false;
    const quint32 mean =
        Vuda4Utils::cutoffWaveLengthRectangularFilter(raw, aopSlot(quint16(t - cutoff)), cutoff);
    quint16 i = quint16(startTime + prefilterLag() + 1);
    if (i == t)
        return false;
    const auto value = [this](quint16 time) { return prefilteredHistory[aopSlot(time)]; };
    // Over the rest of the current swing above the mean, the swing below it,
    // then up to the top of the next one.
    while (value(i) >= mean) {
        if (++i == t)
            return false;
    }
    while (value(i) <= mean) {
        if (++i == t)
            return false;
    }
    while (value(quint16(i + 1)) >= value(i)) {
        if (++i == t)
            return false;
    }
    startTime = quint16(i - prefilterLag());
    return true;
}

qint32 AnimalOnPlatform::getStartTimeOffset(quint16 from, quint16 t, quint16 length)
{
    const quint16 span = aopSlot(quint16(t - from));
    if (span >= kAopOffsetSpanLimit)
        return 0;
    qint32 offset;
    // The key is the start alone: the first answer for a start is kept until another start is
    // asked for, even if t or length has changed.
    if (from == offsetCacheKey) {
        offset = offsetCacheValue;
    } else {
        const quint16 lag = prefilterLag();
        offsetCacheKey = from;
        offset = _getStartTimeOffset(prefilteredHistory, kAopRingMask, quint16(from + lag), t, qint32(length) - lag);
        offsetCacheValue = offset;
        if (offset != 0 && logEnabled)
            QLOG(Log::Debug | Log::Scale) << "offset:" << offset << "@ startindex:" << from << "CurrentTime:" << t;
    }
    // The window together with its extension must stay within the ring: an offset of -12 is used
    // up to a span of 497, from 498 on the result is 0.
    return span < kAopOffsetSpanLimit - qAbs(offset) ? offset : 0;
}

// Averages length values from the start, then walks back from the slot before it while the values
// lie above that mean. Three such values give -3. A window longer than the data between from and
// to gives 0.
qint32 AnimalOnPlatform::_getStartTimeOffset(const quint32* values, quint16 mask, quint16 from, quint16 to,
                                             qint32 length)
{
    const quint32 ringSize = quint32(mask) + 1;
    if ((ringSize & (ringSize - 1)) != 0 || length < 0)
        return 0;
    const quint16 a = quint16(from & mask);
    const quint16 b = quint16(to & mask);
    if (quint32(length) > ((quint32(b) - a) & mask))
        return 0;
    // The mean is kept in sixteenths so that its fraction counts: a mean of 100.5 is 1608, which
    // 101 (1616) exceeds and 100 (1600) does not.
    const quint64 mean16 =
        Vuda4Utils::rectangularFilter(values, quint16(ringSize > 0xFFFF ? 0xFFFF : ringSize), a, quint16(length),
                                      kAopOffsetMeanScale);
    qint32 passed = 0;
    quint16 slot = quint16((a - 1) & mask);
    while (slot != b && quint64(values[slot]) * kAopOffsetMeanScale > mean16) {
        ++passed;
        slot = quint16((slot - 1) & mask);
    }
    return -passed;
}

// A window that is empty or longer than the history gives 0. This also covers a history of size 0,
// so the modulo never divides by zero.
quint32 AnimalOnPlatform::rectangularFilter(quint16 t, quint16 n) const
{
    if (n == 0 || n > raw.size)
        return 0;
    return Vuda4Utils::rectangularFilter(raw.data, raw.size, quint16(quint16(t - n) % raw.size), n, 1);
}

quint32 AnimalOnPlatform::prefilteredRectangularFilter(quint16 t, quint16 n) const
{
    if (n == 0 || n > prefiltered.size)
        return 0;
    return Vuda4Utils::rectangularFilter(prefiltered.data, prefiltered.size,
                                         quint16(quint16(t - n) % prefiltered.size), n, 1);
}

} // namespace WeighScalePortPrivate
