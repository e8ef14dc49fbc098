/*
 * Turns queued ADC readings into filtered weight samples, and restarts the stability and latch
 * state when the load crosses the zero level or a setting asks for it. DAMP_Task drains the queue
 * through takeReading, which feeds the noise measure, the weighing-time tracker and the decimating
 * prefilter; once storeSample has put a sample in LargeBuffer, later runs let the active filters
 * catch up one step at a time. All of this shares the plain globals below, without locks.
 * DAMP_System has to choose the type before DAMP_FilterLengthMode builds the filter bank, because
 * type 0 matches no filter.
 */
#include "weighscale/weighscaleprivate/wsp_damp3private.h"

#include "logging/debuglogger.h"
#include "weighscale/weighscaleprivate/adcreadingqueue.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampingtimeanalyser.h"
#include "weighscale/weighscaleprivate/vuda4animalonplatform.h"
#include "weighscale/weighscaleprivate/vuda4estimator.h"
#include "weighscale/weighscaleprivate/vuda4utils.h"
#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_convert.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_mulacc.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace WeighScalePortPrivate {

quint32 DAMP_LiveOutputCounts = 0;
quint32 DAMP_LatchedOutputCounts = 0;
quint8 DAMP_LiveStableFlag = 0;
quint8 DAMP_LatchedStableFlag = 0;
quint16 DAMP_LiveUncertainty = 0;
qint16 DAMP_LiveNumberOfPoints = 0;
quint16 DAMP_Movement = 0;
quint16 DAMP_Tolerance = 0;
quint32 DAMP_VarianceNoiseMeasure = 0;

namespace Damp3 {

quint8 DampSystem = 0;
quint8 FilterLengthSetup = 0;
qint16 MinimumFilterLength = 0;
qint16 ShortestDisplayFilter = 0;
qint8 UncertaintyMeasurementSamples = 0;
quint16 ToleranceSetup = 0;
// Ten display divisions in ADC counts; TwoDivisions is a fifth of it, rounded down, so the two
// must change together.
quint16 TenDivisions = 0;
quint16 TwoDivisions = 0;
quint8 LatchSetup = 0;
quint8 ActualLatchSetup = 0;
quint8 TriggerSetup = 0;
qint16 TriggerDelay = 0;
quint16 ZeroTransitionLevel = 0;
quint16 TransitionUncertaintyThreshold = 0;

// Only the first nActiveFilters entries belong to the present bank; entries beyond that may still
// hold filters of an earlier, larger one.
tFilter ActiveFilters[MAXACTIVEFILTERS] = {};
qint16 nActiveFilters = 0;
quint16 LargeBuffer[kLargeBufferLength] = {};
quint32 LargeBufferForVuda4[kLargeBufferLength] = {};
// Counts stored samples and names the slot the next one will take, so the newest sample is at
// CurrentTime - 1. CurrentTimeForVuda4 does the same for single readings. Both wrap at 16 bits, so
// ages must be taken as 16-bit differences.
quint16 CurrentTime = 0;
quint16 CurrentTimeForVuda4 = 0;
// The window functions return their result through these two values, and the next window
// overwrites them; use them before another filter is processed.
quint32 WindowOutputCounts = 0;
quint16 WindowUncertainty = 0;

quint16 TransitionTime = 0;
quint8 TransitionTimeIsValid = 0;
quint16 TransitionLocatorMinimum = 0;
quint16 TransitionLocatorMaximum = 0;
quint16 WalkOverHighLevel = 0;
quint16 WalkOverEndTransitionTime = 0;
quint16 DisplayFilterLength = 0;
quint16 DisplayFilterType = 0;
quint8 ShortestFilterClear = 0;
quint8 LatchedStateFlag = 0;
quint8 StableHoldOff = 0;
quint8 NearZeroOrNegativeFlag = 0;
quint8 Triggered = 0;

namespace {

constexpr quint32 kWindowOutputLimit = 0x00100000u;
constexpr int kNoiseReadings = 100;
constexpr int kDecimation = 5;
constexpr quint8 kDefaultFilterLengthSetup = 7;
constexpr quint8 kType1MinimumFilterLengthSetup = 4;
constexpr qint16 kShortestDisplayFilterLimit = 5;
constexpr qint16 kLongFilterLength = 25;
constexpr qint16 kTransitionValidSamples = 15999;
constexpr quint16 kNearZeroSamplesType1 = 3;
constexpr qint16 kMaxTriggerDelay = 99;
constexpr qint8 kMaxUncertaintySamples = 20;
constexpr qint8 kMinUncertaintySamples = 3;
constexpr qint8 kDefaultUncertaintySamples = 5;

// Window lengths in samples, indexed by the filter length setting: 4 gives 9, 7 gives 25, 12 gives
// 99. Each nonzero length needs a Kaiser descriptor, or type 10 would find no filter for it.
const qint16 Lengths[] = {0, 1, 3, 5, 9, 13, 19, 25, 31, 39, 49, 69, 99};
constexpr quint8 kNumberOfLengths = sizeof(Lengths) / sizeof(Lengths[0]);

quint32 SumOfPrefilterCoefficients = 0;
quint16 PrefilterRing[kPrefilterLength] = {};
quint8 PrefilterIndex = 0;
quint8 DivideBy5Counter = 0;
quint8 New10HzDataFlag = 0;
quint8 NextFilterToProcess = 0;
quint16 ZeroTimer = 0;

quint32 NoiseCount = 0;
quint64 NoiseSum = 0;
quint64 NoiseSumOfSquares = 0;

// The weighing time while Damp3 is current: the animal-on-platform tracker
// over the reading history, and an estimator for its near-zero test only.
AnimalOnPlatform Damp3AnimalTracker(0);
Vuda4Estimator Damp3Estimator(0);
constexpr quint16 kDamp3TrackerMeanReadings = 50;
constexpr quint32 kDamp3NearZeroTwoDivisions = 3;
constexpr int kDamp3TrackerRetries = 1;

// Stages of a run, timed by the damping-time analyser.
const QString kDamp3StageAdcReading = QStringLiteral("adc reading time");
const QString kDamp3StageNoise = QStringLiteral("CalculateNoise time");
const QString kDamp3StageBeforeAop = QStringLiteral("before aop time");
const QString kDamp3StageAop = QStringLiteral("aop time");
const QString kDamp3StagePrefilter = QStringLiteral("prefilter time");
const QString kDamp3StageDamping = QStringLiteral("damping time");
const QString kDamp3StageRest = QStringLiteral("rest time");

// Must list the same lengths as the rectangular descriptors. Type 5 relies on it to choose one
// shape per length: 49 takes the rectangle, 25 the Kaiser window.
bool isRectangularLength(qint16 length)
{
    return length == 1 || length == 3 || length == 5 || length == 9 || length == 49;
}

// Whether the damping type uses the descriptor.
bool isActiveFor(const tFilterDescriptor* descriptor)
{
    const qint16 length = qint16(descriptor->Length);
    const bool kaiser = descriptor->Shape == eShapeCoefficients;
    const bool rectangular = descriptor->Shape == eShapeRectangular;
    // With a minimum length of 25 and a shortest display length of 5, type 3 takes the Kaiser
    // windows 5, 9, 13, 19 and 25, while type 2 goes on up to 99. Type 1 adds the 9-point
    // rectangle to the set of type 2.
    switch (DampSystem) {
    case 1:
        return (rectangular && length == 9) || (kaiser && length >= ShortestDisplayFilter);
    case 2:
    case 4:
    case 9:
        return kaiser && length >= ShortestDisplayFilter;
    case 3:
        return kaiser && length >= ShortestDisplayFilter && length <= MinimumFilterLength;
    case 5:
        if (length != MinimumFilterLength)
            return false;
        return isRectangularLength(length) ? rectangular : kaiser;
    case 6:
        return descriptor->Shape == eShapeInMotion;
    case 10:
        return kaiser && length == MinimumFilterLength;
    default:
        return false;
    }
}

// Works on blocks of 100 readings; a block is evaluated when the first reading of the next one
// arrives, which is why the count restarts at 1 and not 0. The result is the sum of squared
// deviations, not divided by the count: 50 readings of 1000 and 50 of 1002 give 100200200 -
// 100200100 = 100. The callback runs only when the figure has changed.
void CalculateNoise(quint16 reading)
{
    if (NoiseCount >= kNoiseReadings) {
        const quint32 variance = quint32(NoiseSumOfSquares - NoiseSum * NoiseSum / kNoiseReadings);
        if (variance != DAMP_VarianceNoiseMeasure) {
            DAMP_VarianceNoiseMeasure = variance;
            if (callbacks.adcNoiseMeasurement && DAMP_OwnsNoiseReport(DampDecorator::kDamp3Index))
                callbacks.adcNoiseMeasurement(qint32(variance));
        }
        NoiseSum = 0;
        NoiseSumOfSquares = 0;
        NoiseCount = 1;
    } else {
        ++NoiseCount;
    }
    NoiseSum += reading;
    NoiseSumOfSquares += quint64(reading) * reading;
}

// The sample of five readings: the 11-point prefilter over the newest readings.
quint16 prefilteredSample()
{
    // PrefilterIndex has already moved past the newest reading and so points at the oldest. Adding
    // half the divisor rounds to nearest, and a constant input comes out unchanged. The divisor is
    // zero until InitializeFilters has run.
    const quint64 acc = MULACC_Engine(kPrefilterLength, PrefilterCoefficients_dividedBy5, PrefilterIndex,
                                      PrefilterRing, kPrefilterLength);
    return quint16((acc + SumOfPrefilterCoefficients / 2) / SumOfPrefilterCoefficients);
}

// Restarts the filter pass at the first filter, then looks for a crossing of the zero level.
// CurrentTime is advanced first, so a transition found here is dated just after the sample that
// revealed it.
void storeSample(quint16 sample)
{
    New10HzDataFlag = 1;
    NextFilterToProcess = 0;
    LargeBuffer[CurrentTime % kLargeBufferLength] = sample;
    ++CurrentTime;
    // The signed 16-bit difference survives a clock wrap but turns negative from 32768 on, so the
    // transition is dropped at an age of 16000 samples, well before an old one could look like a
    // future one.
    if (qint16(quint16(CurrentTime - TransitionTime)) > kTransitionValidSamples)
        TransitionTimeIsValid = 0;
    // The flag makes each crossing start one transition, not one per sample. A single sample above
    // the level clears ZeroTimer, so type 1 needs three low samples in a row; the other types
    // switch on the first.
    if (sample > ZeroTransitionLevel) {
        if (NearZeroOrNegativeFlag) {
            NearZeroOrNegativeFlag = 0;
            Transition(CurrentTime);
        }
        ZeroTimer = 0;
    } else if (!NearZeroOrNegativeFlag) {
        ++ZeroTimer;
        // Cattle damping waits for three samples at or below the level.
        if (ZeroTimer >= kNearZeroSamplesType1 || DampSystem != 1) {
            NearZeroOrNegativeFlag = 1;
            Transition(CurrentTime);
            Triggered = 0;
        }
    }
}

void bindDamp3Tracker()
{
    Damp3AnimalTracker.raw.init(kLargeBufferLength, LargeBufferForVuda4);
    Damp3AnimalTracker.logEnabled = false;
}

// The start of the animal now on the platform, for the weighing time.
void trackWeighingTime()
{
    // Covers readings that arrive before DAMP_System has bound the tracker to its buffer.
    if (!Damp3AnimalTracker.raw.data)
        bindDamp3Tracker();
    const quint16 t = CurrentTimeForVuda4;
    const quint32 mean = Vuda4Utils::rectangularFilter(
        LargeBufferForVuda4, kLargeBufferLength,
        Vuda4Utils::getStartIndex(t, kDamp3TrackerMeanReadings, kLargeBufferLength), kDamp3TrackerMeanReadings, 1);
    Damp3Estimator.nearZeroStep = quint32(TwoDivisions) * kDamp3NearZeroTwoDivisions;
    Damp3Estimator.platform = &Damp3AnimalTracker;
    Damp3AnimalTracker.prefilterEnabled = false;
    Damp3AnimalTracker.doPrefilter(t);
    const bool nearZero = Damp3Estimator.getNearZeroORNegativeFlag(mean, t);
    // The window follows the estimator's present configuration but never exceeds 50 readings. The
    // near-zero call comes first, and configIndex is read after it.
    const quint16 window = std::min<quint16>(
        kDamp3TrackerMeanReadings, Vuda4Utils::getConfigByIndex(quint16(Damp3Estimator.configIndex)).cutoffWaveLength);
    const quint16 duration = Damp3AnimalTracker.getDuration(t, window, Damp3Estimator.zeroTransitionLevel, nearZero,
                                                            kDamp3TrackerRetries);
    // A zero duration leaves the previous start time in place; a duration without a found start
    // stores 0.
    if (duration > 0)
        wtCalculatorDamp3.setStartTime(Damp3AnimalTracker.startFound ? Damp3AnimalTracker.foundStartTime : 0);
}

// Takes one reading; true when it completed a new sample.
bool takeReading(quint16 reading, DampingTimeAnalyser* analyser)
{
    CalculateNoise(reading);
    analyser->addElapsedTime(kDamp3StageNoise);
    // Scaled to output counts, unlike LargeBuffer, which keeps unscaled readings. The tracker
    // therefore sees each reading in the unit of its zero level.
    LargeBufferForVuda4[CurrentTimeForVuda4 % kLargeBufferLength] = quint32(reading) * kOutputCountsPerReading;
    ++CurrentTimeForVuda4;
    Vuda4Utils::validateVuda4Configs();
    analyser->addElapsedTime(kDamp3StageBeforeAop);
    trackWeighingTime();
    analyser->addElapsedTime(kDamp3StageAop);
    // The in-motion type skips the prefilter and decimation, so its sample clock runs at the full
    // reading rate.
    if (DampSystem == 6) {
        storeSample(reading);
        return true;
    }
    PrefilterRing[PrefilterIndex] = reading;
    PrefilterIndex = quint8((PrefilterIndex + 1) % kPrefilterLength);
    // Four readings of five end here, with the ring updated but no sample stored.
    if (++DivideBy5Counter < kDecimation)
        return false;
    DivideBy5Counter = 0;
    storeSample(prefilteredSample());
    return true;
}

void processNextFilter()
{
    if (NextFilterToProcess < nActiveFilters) {
        tFilter& filter = ActiveFilters[NextFilterToProcess];
        WSP_ASSERT(filter.Signature == FILTER_SIGNATURE, "ActiveFilters[NextFilterToProcess].Signature==FILTER_SIGNATURE");
        WSP_ASSERT(filter.pDescriptor->pfProcess != nullptr,
                   "ActiveFilters[NextFilterToProcess].pDescriptor->pfProcess != NULL");
        // A filter that returns false keeps its turn and gets another step on the next run.
        if (filter.pDescriptor->pfProcess(&filter))
            ++NextFilterToProcess;
    }
    // Also true at once for an empty bank, so the task still ends.
    if (NextFilterToProcess >= nActiveFilters) {
        SCHEDULE_DeleteTask(DAMP_Task, DAMP_TaskPriority);
        New10HzDataFlag = 0;
    }
}

} // namespace

// Several calls before the conversion runs lead to a single pass.
void publish()
{
    SCHEDULE_TaskIfNotAlready(CONVERT_Task, CONVERT_TaskPriority);
}

// Starts a new weighing segment at the given sample time. The output counts stay as they are and
// only their stability is withdrawn; type 9 keeps its latched state too. Nothing is published
// here, so a caller that needs the conversion to notice must do that itself, as DAMP_Reset does.
void Transition(quint16 time)
{
    DAMP_LiveStableFlag = 0;
    if (DampSystem != 9) {
        LatchedStateFlag = 0;
        DAMP_LatchedStableFlag = 0;
    }
    TransitionTime = time;
    TransitionTimeIsValid = 1;
    DAMP_LiveUncertainty = kUncertaintyUnknown;
    DisplayFilterLength = 0;
    // The extremes start inverted, maximum at the bottom and minimum at the top, which marks the
    // range as empty.
    TransitionLocatorMaximum = 0;
    TransitionLocatorMinimum = 0xFFFF;
    WalkOverHighLevel = 0;
    ShortestFilterClear = 0;
    wtCalculatorDamp3.clearTimeStamps();
}

// Rebuilds the bank from the type and the length setting, then resets. Setting 0 means the default
// 7, a length of 25; type 1 also replaces 1 to 3 by it. The setting itself is not rewritten, only
// the local copy.
void InitializeFilters()
{
    SumOfPrefilterCoefficients = 0;
    for (const quint16 coefficient : PrefilterCoefficients_dividedBy5)
        SumOfPrefilterCoefficients += coefficient;

    quint8 setup = FilterLengthSetup;
    if (DampSystem == 1) {
        if (setup < kType1MinimumFilterLengthSetup)
            setup = kDefaultFilterLengthSetup;
    } else {
        WSP_ASSERT(setup < kNumberOfLengths, "FilterLengthSetup<sizeof(Lengths)/sizeof(INT16_KV)");
        if (setup == 0)
            setup = kDefaultFilterLengthSetup;
    }
    MinimumFilterLength = Lengths[setup < kNumberOfLengths ? setup : kDefaultFilterLengthSetup];
    ShortestDisplayFilter = qMin(MinimumFilterLength, kShortestDisplayFilterLimit);

    nActiveFilters = 0;
    for (const tFilterDescriptor* pDescriptor : FilterDescriptorList) {
        WSP_ASSERT(pDescriptor->Signature == FILTER_DESCRIPTOR_SIGNATURE,
                   "pDescriptor->Signature==FILTER_DESCRIPTOR_SIGNATURE");
        if (!isActiveFor(pDescriptor))
            continue;
        WSP_ASSERT(nActiveFilters < MAXACTIVEFILTERS, "nActiveFilters<13");
        pDescriptor->pfConstruct(&ActiveFilters[nActiveFilters], pDescriptor);
        ++nActiveFilters;
    }
    // Lengths up to 19 get threshold 4, those from 25 up get 1.
    TransitionUncertaintyThreshold = MinimumFilterLength < kLongFilterLength ? 4 : 1;
    if (nActiveFilters == 0)
        WSP_FAIL(WSP_FALSE_TEXT);
    DAMP_Reset();
}

void CommonConstructFilter(tFilter* filter, const tFilterDescriptor* descriptor)
{
    filter->pDescriptor = descriptor;
    filter->Signature = FILTER_SIGNATURE;
}

void DefaultConstructFilter(tFilter* filter, const tFilterDescriptor* descriptor)
{
    CommonConstructFilter(filter, descriptor);
    WSP_ASSERT(descriptor->pfCalculateWindow, "pDescriptor->pfCalculateWindow");
    // The filter starts at the present sample and does not work through older ones.
    filter->HeadTime = CurrentTime;
    // The zeros count as earlier outputs, so the first windows look highly uncertain: an output of
    // 20000 after a zero adds 20000. This fades once enough real outputs have filled the history.
    std::fill(std::begin(filter->History), std::end(filter->History), 0u);
    filter->SumOfCoefficients = 0;
    for (quint16 i = 0; i < descriptor->Length; ++i)
        filter->SumOfCoefficients += descriptor->pCoefficients[i];
}

void RectangularConstructFilter(tFilter* filter, const tFilterDescriptor* descriptor)
{
    CommonConstructFilter(filter, descriptor);
    WSP_ASSERT(descriptor->pfCalculateWindow, "pDescriptor->pfCalculateWindow");
    filter->HeadTime = CurrentTime;
    std::fill(std::begin(filter->History), std::end(filter->History), 0u);
    // Equal weights of one add up to the length.
    filter->SumOfCoefficients = descriptor->Length;
}

quint32 DAMP3_UnsignedDivisionWithRounding(quint64 a, quint32 b)
{
    // The divisor is limited to 24 bits and must not be zero; otherwise the failure is reported
    // and 0 returned. Halves round up: 7 / 2 becomes (7 + 1) / 2 = 4.
    if (b < 1 || b > 0xFFFFFFu) {
        WSP_FAIL(WSP_FALSE_TEXT);
        return 0;
    }
    const quint64 result = (a + b / 2) / b;
    WSP_ASSERT(result < (1ULL << 32), "result<(1ULL<<32)");
    return quint32(result);
}

// Gives the weighted mean in output counts and, as uncertainty, the path travelled by this
// filter's recent outputs. Each call adds to History, so calling it twice for one window would add
// a false zero step.
void CalculateWindowWithCoefficients(tFilter* pFilter, quint16 start)
{
    WSP_ASSERT(pFilter->Signature == FILTER_SIGNATURE, "pFilter->Signature==FILTER_SIGNATURE");
    const tFilterDescriptor* pDescriptor = pFilter->pDescriptor;
    WSP_ASSERT(pDescriptor->Signature == FILTER_DESCRIPTOR_SIGNATURE,
               "pDescriptor->Signature==FILTER_DESCRIPTOR_SIGNATURE");
    const quint64 Sumx = MULACC_Engine(pDescriptor->Length, pDescriptor->pCoefficients, start, LargeBuffer,
                                       kLargeBufferLength);
    WSP_ASSERT((Sumx / pFilter->SumOfCoefficients) < kWindowOutputLimit,
               "(Sumx / pFilter->SumOfCoefficients)<0x00100000L");
    // Scaling before the division keeps the fraction of a reading that averaging gains. A
    // full-scale input gives 65535 x 16 = 1048560, just under the limit of 1048576.
    WindowOutputCounts = DAMP3_UnsignedDivisionWithRounding(Sumx * kOutputCountsPerReading, pFilter->SumOfCoefficients);
    WSP_ASSERT(WindowOutputCounts < kWindowOutputLimit, "WindowOutputCounts<0x00100000L");

    pFilter->History[pFilter->HistoryIndex] = WindowOutputCounts;
    pFilter->HistoryIndex = quint8((pFilter->HistoryIndex + 1) % kHistoryLength);

    // Corrects the setting itself: values from 20 up become 20, while those below 3, negative ones
    // included, become 5 and not 3.
    if (UncertaintyMeasurementSamples >= kMaxUncertaintySamples)
        UncertaintyMeasurementSamples = kMaxUncertaintySamples;
    else if (UncertaintyMeasurementSamples < kMinUncertaintySamples)
        UncertaintyMeasurementSamples = kDefaultUncertaintySamples;
    const int n = UncertaintyMeasurementSamples;

    quint32 uncertainty = 0;
    int newer = (pFilter->HistoryIndex + kHistoryLength - 1) % kHistoryLength;
    // Adds the n - 1 absolute steps between n outputs, so movement up and back counts twice.
    // Outputs 1000, 1010, 1005, 1005, 1008 give 10 + 5 + 0 + 3 = 18.
    for (int k = 1; k < n; ++k) {
        const int older = (newer + kHistoryLength - 1) % kHistoryLength;
        const qint64 difference = qint64(pFilter->History[newer]) - qint64(pFilter->History[older]);
        uncertainty += quint32(difference < 0 ? -difference : difference);
        if (uncertainty >= 0xFFFF) {
            uncertainty = 0xFFFF;
            break;
        }
        newer = older;
    }
    WindowUncertainty = quint16(uncertainty);
}

// Plain mean, with the uncertainty taken from the spread inside the window and not from earlier
// outputs. It is on another scale than the Kaiser figure, so the two do not compare directly.
void CalculateWindowRectangular(tFilter* pFilter, quint16 start)
{
    WSP_ASSERT(pFilter->Signature == FILTER_SIGNATURE, "pFilter->Signature==FILTER_SIGNATURE");
    const quint16 length = pFilter->pDescriptor->Length;
    if (length == 0) {
        WindowOutputCounts = 0;
        WindowUncertainty = kUncertaintyUnknown;
        return;
    }
    quint32 Sumx = 0;
    quint16 minimum = 0xFFFF;
    for (quint16 i = 0; i < length; ++i) {
        const quint16 sample = LargeBuffer[(start + i) % kLargeBufferLength];
        Sumx += sample;
        minimum = qMin(minimum, sample);
    }
    quint32 sumOfDifferences = 0;
    quint32 sumOfSquares = 0;
    bool overflow = false;
    for (quint16 i = 0; i < length; ++i) {
        // Taking off the minimum leaves the variance unchanged but keeps the squares small enough
        // for 32 bits in a quiet window; a wide spread sets the overflow flag instead.
        const quint32 d = LargeBuffer[(start + i) % kLargeBufferLength] - minimum;
        sumOfDifferences += d;
        const quint32 square = d * d;
        if (sumOfSquares > 0xFFFFFFFFu - square)
            overflow = true;
        sumOfSquares += square;
    }
    WSP_ASSERT(Sumx < 0x40000000u, "Sumx<0x40000000L");
    WindowOutputCounts = Sumx * kOutputCountsPerReading / length;
    WSP_ASSERT(WindowOutputCounts < kWindowOutputLimit, "WindowOutputCounts<0x00100000L");
    if (length > 1 && !overflow) {
        const float d = float(sumOfDifferences);
        // Variance of the mean. Samples 100, 102, 104 give differences 0, 2, 4, so (20 - 36 / 3) /
        // 2 / 3 = 1.33; its root times 128 is 147.8, stored as 148. Equal samples give 1, never 0.
        const float v = ((float(sumOfSquares) - d * d / length) / (length - 1)) / length;
        // Float rounding can push a tiny variance below zero, where the square root would not be a
        // number.
        if (v < 0)
            WindowUncertainty = 1;
        else
            WindowUncertainty = quint16(qMin<float>(std::floor(std::sqrt(v) * 128.0f) + 1.0f, float(kUncertaintyUnknown)));
    } else {
        WindowUncertainty = kUncertaintyUnknown;
    }
}

} // namespace Damp3

void DAMP_System(quint8 type)
{
    using namespace Damp3;
    DampSystem = type;
    QLOG(Log::Info | Log::Scale) << "Set Damp System:" << type;
    // While no length is set, only the type is stored and DAMP_FilterLengthMode builds the bank
    // later.
    if (FilterLengthSetup != 0)
        InitializeFilters();
    bindDamp3Tracker();
}

void DAMP_FilterLengthMode(quint8 setting)
{
    using namespace Damp3;
    FilterLengthSetup = setting;
    InitializeFilters();
}

void DAMP_UncertaintyTimeMode(qint8 samples)
{
    using namespace Damp3;
    UncertaintyMeasurementSamples = samples;
}

void DAMP_ToleranceMode(quint8) {}

void DAMP_SetTolerance(quint16 tolerance)
{
    using namespace Damp3;
    ToleranceSetup = tolerance;
    // The tolerance is in tenths of a division: 5 with ten divisions of 400 counts gives 5 x 400 /
    // 100 = 20 counts, half a division.
    DAMP_Tolerance = quint16(quint32(tolerance) * TenDivisions / 100);
}

void DAMP_SetTenDisplayDivisionAdcCounts(quint16 counts)
{
    using namespace Damp3;
    if (counts == TenDivisions)
        return;
    TenDivisions = counts;
    TwoDivisions = counts / 5;
    DAMP_Tolerance = quint16(quint32(counts) * ToleranceSetup / 100);
}

void DAMP_SetTenDisplayDivisionAdcCountAndTenToleranceDivisions(quint16 tolerance, quint16 counts)
{
    using namespace Damp3;
    if (tolerance == ToleranceSetup && counts == TenDivisions)
        return;
    ToleranceSetup = tolerance;
    TenDivisions = counts;
    TwoDivisions = counts / 5;
    DAMP_Tolerance = quint16(quint32(tolerance) * counts / 100);
}

void DAMP_WeightsAndMeasuresMode(quint8)
{
    using namespace Damp3;
    DAMP_Reset();
    DAMP_Tolerance = quint16(quint32(ToleranceSetup) * TenDivisions / 100);
}

void DAMP_LatchMode(quint8 mode)
{
    using namespace Damp3;
    LatchSetup = mode;
    // A trigger forces latch mode 8. The requested mode stays in LatchSetup and returns when
    // DAMP_TriggerMode switches the trigger off.
    ActualLatchSetup = TriggerSetup ? 8 : mode;
}

void DAMP_TriggerMode(quint8 mode, qint16 delay)
{
    using namespace Damp3;
    WSP_ASSERT(delay >= -kMaxTriggerDelay && delay <= kMaxTriggerDelay, "FALSE");
    TriggerSetup = mode;
    // The delay counts only in modes 2 and 3; the others store 0.
    if (mode == 2 || mode == 3) {
        TriggerDelay = delay;
        ActualLatchSetup = 8;
    } else {
        TriggerDelay = 0;
        ActualLatchSetup = mode == 0 ? LatchSetup : 8;
    }
}

void DAMP_SetZeroTransitionLevel(unsigned long level)
{
    using namespace Damp3;
    // The estimator compares output counts, storeSample compares readings: a level of 1600 becomes
    // 100 for the samples.
    Damp3Estimator.zeroTransitionLevel = quint32(level);
    ZeroTransitionLevel = quint16(level / kOutputCountsPerReading);
}

// Starts a new segment but keeps the stored samples, the filters and both clocks. The flags are
// cleared before the conversion is scheduled.
void DAMP_Reset()
{
    using namespace Damp3;
    Transition(CurrentTime);
    publish();
    Damp3AnimalTracker.reset();
}

void DAMP_ExternalTrigger(quint8 on)
{
    using namespace Damp3;
    if (on && TriggerSetup) {
        // The reset dates the transition at the present sample, so the delay has to be added
        // afterwards. A delay of -10 moves it ten samples into the past, +10 into the future.
        DAMP_Reset();
        Triggered = 1;
        TransitionTime = quint16(TransitionTime + TriggerDelay);
    } else {
        Triggered = 0;
    }
}

void DAMP_ResetLatchedStateFlag()
{
    using namespace Damp3;
    // Cleared here because Transition leaves it alone for type 9.
    LatchedStateFlag = 0;
    StableHoldOff = 1;
    TIMER_RunTaskAfterDelayOrResetDelay(StableLightOffTimerTask, 300, DAMP_TaskPriority);
    // Dated three samples back, so the newest stored samples already lie after the transition.
    Transition(quint16(CurrentTime - 3));
}

// Sets both clocks and the filters' head times to 1 together; a filter left at its old time would
// no longer match the sample clock. The reset comes last so that the transition takes the new
// time.
void DAMP_ResetClock()
{
    using namespace Damp3;
    DivideBy5Counter = 0;
    CurrentTimeForVuda4 = 1;
    CurrentTime = 1;
    WSP_ASSERT(nActiveFilters < MAXACTIVEFILTERS, "nActiveFilters<MAXACTIVEFILTERS");
    for (qint16 i = 0; i < nActiveFilters; ++i)
        ActiveFilters[i].HeadTime = 1;
    DAMP_Reset();
}

quint16 DAMP3_ZeroCurrentTime()
{
    using namespace Damp3;
    DAMP_ResetClock();
    // The value returned is 1, the restarted reading clock.
    return CurrentTimeForVuda4;
}

quint16 DAMP3_GetCurrentTime()
{
    using namespace Damp3;
    return CurrentTimeForVuda4;
}

quint16 DAMP_ClockTime()
{
    using namespace Damp3;
    return CurrentTime;
}

std::vector<float> DAMP3_DisplayedWeight()
{
    using namespace Damp3;
    // Shows 0 unless a latched, stable weight above the zero level exists; a live weight that is
    // still settling is not shown.
    if (NearZeroOrNegativeFlag || !DAMP_LatchedStableFlag)
        return {0.0f};
    return {Vuda4Utils::convertAdcToWeight(long(DAMP_LatchedOutputCounts), long(ZEROData.CurrentZero))};
}

void DAMP_ScheduleDampTask()
{
    // The task deletes itself when it runs out of work, so it has to be scheduled again after new
    // readings are queued.
    SCHEDULE_RepeatingTaskIfNotAlready(DAMP_Task, DAMP_TaskPriority);
}

void DAMP_DeleteTask()
{
    SCHEDULE_DeleteTask(DAMP_Task, DAMP_TaskPriority);
}

void DAMP_Task()
{
    using namespace Damp3;
    // Every queued reading first, one new sample per run; then one filter step
    // per run until every filter has caught up, then the task removes itself.
    DampingTimeAnalyser* analyser = DampingTimeAnalyser::instance();
    analyser->start();
    bool tookReading = false;
    bool newSample = false;
    while (!newSample && !adcQueueForDamp3.isEmpty()) {
        const quint16 reading = adcQueueForDamp3.dequeue();
        tookReading = true;
        analyser->addElapsedTime(kDamp3StageAdcReading);
        newSample = takeReading(reading, analyser);
    }
    // Readings take precedence over filtering: a run that completed a sample stops here, and
    // filters advance once the queue holds too few readings for another.
    if (newSample) {
        analyser->addElapsedTime(kDamp3StagePrefilter);
    } else if (New10HzDataFlag) {
        processNextFilter();
        analyser->addElapsedTime(kDamp3StageDamping);
    } else {
        SCHEDULE_DeleteTask(DAMP_Task, DAMP_TaskPriority);
    }
    if (tookReading)
        analyser->addElapsedTime(kDamp3StageRest);
}

} // namespace WeighScalePortPrivate
