/*
 * Turns queued ADC readings into a live weight and a latched weight. DoDamping schedules the task,
 * which takes readings from adcQueueForVuda4, stores them in LargeBuffer, looks for the animal's
 * start and, when a damping step is due, runs damp, latch and refreshDisplay in that order. The
 * base estimator dampiv feeds the live and latched outputs, while one estimator per parameter set
 * runs beside it for getDisplayedWeight. The state lives in namespace variables that all
 * DampVuda4V4 objects share, and the constructor must run before the task because it binds the
 * trackers to LargeBuffer.
 */
#include "weighscale/weighscaleprivate/dampdamp4v4private.h"

#include "logging/debuglogger.h"
#include "weighscale/weighscaleprivate/adcreadingqueue.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampingtimeanalyser.h"
#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_convert.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <algorithm>
#include <cmath>

namespace WeighScalePortPrivate {
namespace Vuda4V4 {

quint16 ToleranceSetup = 0;
quint16 DAMP_Tolerance = 0;
quint16 TenDivisions = 0;
quint8 LatchSetup = 0;
// The mode latch() works with: the trigger latch while a trigger mode is set, otherwise
// LatchSetup, which keeps the chosen mode so that it can come back.
quint8 ActualLatchSetup = 0;
quint8 TriggerSetup = 0;
qint8 MovementMeasurementSamples = 0;
// One fifth of TenDivisions, so it has to be recomputed wherever that changes; the near-zero step
// and the release limits are built on it.
quint16 TwoDivisions = 0;

quint32 DAMP_LiveOutputCounts = 0;
quint32 DAMP_LatchedOutputCounts = 0;
quint8 DAMP_LiveStableFlag = 0;
quint8 DAMP_LatchedStableFlag = 0;
quint16 DAMP_LiveUncertainty = 0;
qint16 DAMP_LiveNumberOfPoints = 0;
quint16 DAMP_Movement = 0;
quint16 CurrentTime = 0;
// While this is 1, latch() makes no new latch; StableLightOffTimerTask clears it when the delay
// has passed.
quint8 StableHoldOff = 0;
quint8 LatchedStateFlag = 0;
quint8 NearZeroOrNegativeFlag = 0;
quint8 Triggered = 0;
quint32 DAMP_VarianceNoiseMeasure = 0;
quint8 LiveOutputDivider = 0;

// One history shared by the trackers and addressed by CurrentTime modulo its length.
quint32 LargeBuffer[kVuda4HistoryLength] = {};
AnimalOnPlatform animalOnPlatform(0);
AnimalOnPlatform aopForStartTime(0);
Vuda4Estimator dampiv(0);
// Entry k here, entry k of comparedDampivList_aop and parameter set k belong together, so the two
// lists have to grow in step.
std::deque<Vuda4Estimator> comparedDampivList;
std::deque<AnimalOnPlatform> comparedDampivList_aop;

namespace {

constexpr quint16 kVuda4TenthsPerTolerance = 100;
constexpr quint16 kVuda4DivisionsPerTwo = 5; // ten divisions / 5 = two divisions
constexpr quint8 kVuda4TriggerLatch = 8;
constexpr qint16 kVuda4MaxTriggerDelay = 99;
constexpr unsigned short kVuda4StableHoldOffMilliSeconds = 300; // 15 engine ticks
constexpr quint32 kVuda4NoiseReadings = 100;
constexpr quint16 kVuda4ConfigLogTime = 50;
constexpr quint16 kVuda4OneSecond = 50;
constexpr int kVuda4DurationRetries = 2;
constexpr quint32 kVuda4NearZeroSteps = 3;
constexpr quint16 kVuda4UnstableRefreshReadings = 5;
constexpr qint16 kVuda4PointsPerDisplayStep = 40;
constexpr quint8 kVuda4MaxDisplayDivider = 4;

// Stage names of the damping-time figures.
const QString kVuda4StageAdcReading = QStringLiteral("adc reading time");
const QString kVuda4StageBeforeAop = QStringLiteral("before aop time");
const QString kVuda4StageAop = QStringLiteral("aop time");
const QString kVuda4StageBeforeDamping = QStringLiteral("before damping time");
const QString kVuda4StageDamping = QStringLiteral("damping time");

quint32 NoiseCount = 0;
quint64 NoiseSum = 0;
// Needs 64 bits: 100 readings of 65535 give about 4.29e11, far above the 32-bit limit.
quint64 NoiseSumOfSquares = 0;

// The start of the animal for the weighing time, kept here until the
// conversion module's calculator is linked.
quint16 OwnAnimalStartTime = 0;
quint16 vuda4OwnStartTime()
{
    return OwnAnimalStartTime;
}
void vuda4SetOwnStartTime(quint16 time)
{
    OwnAnimalStartTime = time;
}
void vuda4NoTimeStamps() {}
Vuda4WeighingTimeLink WeighingTimeLink = {vuda4OwnStartTime, vuda4SetOwnStartTime, vuda4NoTimeStamps};

// A tolerance of 25 with ten divisions of 80 counts gives 25 * 80 / 100 = 20 counts. The product
// is formed in 32 bits, where even 65535 * 65535 fits. The result is 0 until both values are set.
quint16 toleranceCounts(quint16 tolerance, quint16 tenDivisions)
{
    return quint16(quint32(tolerance) * tenDivisions / kVuda4TenthsPerTolerance);
}

quint32 currentZero()
{
    return quint32(ZEROData.CurrentZero);
}

// A conversion already waiting is left alone, so several calls in a row lead to one run.
void publish()
{
    SCHEDULE_TaskIfNotAlready(CONVERT_Task, CONVERT_TaskPriority);
}

void CalculateNoise(quint16 reading)
{
    if (NoiseCount == kVuda4NoiseReadings) {
        // This is the sum of squared deviations, 100 times the variance of the block. Fifty
        // readings of 10 and fifty of 12 have a sum of 1100 and a sum of squares of 12200, so the
        // result is 12200 - 12100 = 100, for a variance of 1.
        const quint32 variance = quint32(NoiseSumOfSquares - NoiseSum * NoiseSum / kVuda4NoiseReadings);
        if (variance != DAMP_VarianceNoiseMeasure) {
            DAMP_VarianceNoiseMeasure = variance;
            if (callbacks.adcNoiseMeasurement && DAMP_OwnsNoiseReport(DampDecorator::kVuda4Index))
                callbacks.adcNoiseMeasurement(qint32(variance));
        }
        NoiseSum = 0;
        NoiseSumOfSquares = 0;
        // The reading that closes a block is also the first of the next one, so the count restarts
        // at 1 and the sums below take it in.
        NoiseCount = 1;
    } else {
        ++NoiseCount;
    }
    NoiseSum += reading;
    NoiseSumOfSquares += quint64(reading) * reading;
}

void clearEstimatorFlags(Vuda4Estimator& estimator)
{
    estimator.stable = false;
    estimator.latched = false;
}

// A new animal: the estimator starts with the set's budget and cutoff.
void reload(Vuda4Estimator& estimator)
{
    const Vuda4Config& set = Vuda4Utils::getConfigByIndex(quint16(estimator.configIndex));
    estimator.skipBudget = set.maxSkippedPeakCounter;
    estimator.cutoffWaveLength = set.cutoffWaveLength;
    // The estimator and its filter each keep a cutoff, and the two must match.
    estimator.filter.cutoffWaveLength = set.cutoffWaveLength;
}

quint16 detectorWindow(const Vuda4Estimator& estimator)
{
    // Reads the set and not the estimator's own cutoff, which reload() sets at a new animal, so a
    // changed setting reaches the detector at the next reading. The cap is samplingFrequency: if
    // that is 50, a cutoff of 80 gives 50 and one of 30 stays 30.
    const quint16 cutoff = Vuda4Utils::getConfigByIndex(quint16(estimator.configIndex)).cutoffWaveLength;
    return quint16(std::min<float>(cutoff, Vuda4Utils::samplingFrequency));
}

// Steps 8 to 12 of a run: near zero, the animal's start and every filter length.
void trackAnimals(quint16 t, quint32 mean, quint32 zero)
{
    // With ten divisions of 80 counts, TwoDivisions is 16 and the step is 48 counts.
    const quint32 nearZeroStep = kVuda4NearZeroSteps * TwoDivisions;
    dampiv.nearZeroStep = nearZeroStep;
    dampiv.zeroCounts = zero;
    dampiv.platform = &animalOnPlatform;
    const bool nearZero = dampiv.getNearZeroORNegativeFlag(mean, t);
    if (nearZero) {
        clearEstimatorFlags(dampiv);
        for (Vuda4Estimator& estimator : comparedDampivList)
            clearEstimatorFlags(estimator);
    }

    // The start without prefilter decides when a new animal has arrived.
    const quint16 window = detectorWindow(dampiv);
    aopForStartTime.prefilterEnabled = false;
    aopForStartTime.doPrefilter(t);
    const quint16 duration = aopForStartTime.getDuration(t, window, zero, nearZero, kVuda4DurationRetries);
    const quint16 start = aopForStartTime.startFound ? aopForStartTime.foundStartTime : 0;
    // The start is compared with the stored one so that an animal counts as new once: setStartTime
    // records it below, and the next reading with the same start no longer passes.
    const bool newAnimal = duration > 0 && start != WeighingTimeLink.startTime();
    if (newAnimal) {
        WeighingTimeLink.setStartTime(start);
        QLOG(Log::Debug | Log::Scale) << "animal start time without prefilter:" << start;
    }

    animalOnPlatform.doPrefilter(t);
    // This tracker supplies the filter length, while aopForStartTime above settles whether the
    // animal is new.
    dampiv.filterLength = animalOnPlatform.getDuration(t, window, zero, nearZero, kVuda4DurationRetries);
    if (newAnimal)
        reload(dampiv);
    // The animal has gone but its reference remains. Clearing it after the log keeps this branch
    // from running again at the next reading.
    if (dampiv.filterLength == 0 && dampiv.referenceLength != 0) {
        QLOG(Log::Debug | Log::Scale) << "ReferenceFilterLength:" << dampiv.referenceLength << "CurrentZero:" << zero
                                      << "RefWeight:"
                                      << Vuda4Utils::convertAdcToWeight(long(dampiv.referenceWeight), long(zero));
        dampiv.referenceWeight = 0;
        dampiv.referenceLength = 0;
    }

    for (size_t k = 0; k < comparedDampivList.size(); ++k) {
        Vuda4Estimator& estimator = comparedDampivList[k];
        AnimalOnPlatform& tracker = comparedDampivList_aop[k];
        estimator.nearZeroStep = nearZeroStep;
        estimator.zeroCounts = zero;
        // SetZeroTransitionLevel writes to dampiv alone, so the level is passed on from there.
        estimator.zeroTransitionLevel = dampiv.zeroTransitionLevel;
        estimator.getNearZeroORNegativeFlag(mean, t);
        tracker.doPrefilter(t);
        // Each set has its own window, but near zero is the base estimator's verdict, so that the
        // sets agree on when the platform is empty.
        estimator.filterLength = tracker.getDuration(t, detectorWindow(estimator), zero, nearZero, kVuda4DurationRetries);
        if (newAnimal)
            reload(estimator);
    }
}

// Steps 14 and 15: the base estimator drives the outputs; the compared ones run beside it.
void damp(quint16 t)
{
    dampiv.tolerance = DAMP_Tolerance;
    // When doDamp returns false, the outputs keep their last values and latch() works with those.
    if (dampiv.doDamp(t)) {
        DAMP_LiveStableFlag = dampiv.stable ? 1 : 0;
        // An unstable live weight refreshes every fifth reading.
        if (dampiv.stable || t % kVuda4UnstableRefreshReadings == 0) {
            DAMP_LiveOutputCounts = dampiv.output;
            DAMP_Movement = dampiv.getMovement(t, quint16(qint16(MovementMeasurementSamples)));
        }
        NearZeroOrNegativeFlag = dampiv.nearZero ? 1 : 0;
        DAMP_LiveNumberOfPoints = qint16(dampiv.filterLength);
        DAMP_LatchedOutputCounts = dampiv.latchedOutput;
        DAMP_LiveUncertainty = quint16(dampiv.uncertainty);
        // This completes a release: releaseLatch() clears dampiv.latched but leaves
        // LatchedStateFlag set, and the next successful doDamp that does not latch again drops the
        // flag here, ahead of latch() in the same run.
        if (LatchedStateFlag && !dampiv.latched) {
            QLOG(Log::Debug | Log::Scale) << "unlatch by vuda4 internally";
            LatchedStateFlag = 0;
        }
    }
    for (size_t k = 0; k < comparedDampivList.size(); ++k) {
        Vuda4Estimator& estimator = comparedDampivList[k];
        estimator.tolerance = DAMP_Tolerance;
        estimator.refreshSettings();
        estimator.doDamp(t);
        // Both estimators use set 0, which is why their latched weights are compared.
        if (k == 0 && dampiv.latched && estimator.latched && dampiv.latchedOutput != estimator.latchedOutput)
            QLOG(Log::Warning | Log::Scale) << "Output of base damp is different with exp damp 0.";
    }
}

// How far the held weight may drift from the live weight before the latch is
// released; false when the latch mode never releases here.
bool releaseLimit(quint8 latchMode, quint32 u, quint32 t2, quint32* limit)
{
    // Here u is the live uncertainty and t2 is two divisions, in counts. With u = 5 and t2 = 16,
    // mode 1 allows 5 + 4 = 9, mode 2 allows 8 + 5 = 13 in weights-and-measures mode and 18
    // outside it, and mode 3 allows 16 + 20 = 36. Modes 4, 5 and 6 each double the limit before
    // them.
    switch (latchMode) {
    case 1:
        *limit = u + t2 / 4;
        return true;
    case 2:
        *limit = t2 / 2 + (CELLID_WeightsAndMeasuresMode != 0 ? u : 2 * u);
        return true;
    case 3:
        *limit = t2 + 4 * u;
        return true;
    case 4:
        *limit = 2 * t2 + 8 * u;
        return true;
    case 5:
        *limit = 4 * t2 + 16 * u;
        return true;
    case 6:
        *limit = 8 * t2 + 32 * u;
        return true;
    // The limit of mode 3, but applied just while the uncertainty is below the tolerance.
    case 7:
        *limit = t2 + 4 * u;
        return u < DAMP_Tolerance;
    // The trigger latch, mode 8, ends up here: drift does not release it.
    default:
        return false;
    }
}

void releaseLatch()
{
    if (!StableHoldOff)
        setStableHoldOffAndRunStableLightOffTimerTaskAfterDelay();
    QLOG(Log::Debug | Log::Scale) << "Display error is too large. Reset the stable light.";
    clearEstimatorFlags(dampiv);
    aopForStartTime.reset();
    animalOnPlatform.reset();
    for (size_t k = 0; k < comparedDampivList.size(); ++k) {
        clearEstimatorFlags(comparedDampivList[k]);
        comparedDampivList_aop[k].reset();
    }
    DAMP_LiveUncertainty = kVuda4UncertaintyUnknown;
}

// Step 16: hold the first stable weight of an animal until it drifts too far.
void latch()
{
    const quint32 live = DAMP_LiveOutputCounts;
    // Tested before the latch mode, so that even a trigger latch ends when the platform empties.
    if (NearZeroOrNegativeFlag) {
        LatchedStateFlag = 0;
        WeighingTimeLink.clearTimeStamps();
        DAMP_LatchedOutputCounts = live;
        DAMP_LatchedStableFlag = DAMP_LiveStableFlag;
        return;
    }
    if (ActualLatchSetup == 0) {
        DAMP_LatchedOutputCounts = live;
        DAMP_LatchedStableFlag = DAMP_LiveStableFlag;
        return;
    }
    if (!LatchedStateFlag) {
        DAMP_LatchedStableFlag = 0;
        DAMP_LatchedOutputCounts = live;
        // A trigger mode also waits for Triggered, and the hold-off blocks a new latch for a while
        // after a reset or release. The live weight was copied to the latched output just above,
        // so that is the value held from here on.
        if (DAMP_LiveStableFlag && (TriggerSetup == 0 || Triggered) && !StableHoldOff) {
            LatchedStateFlag = 1;
            DAMP_LatchedStableFlag = 1;
            // The newly held weight is converted at the latched priority, and a run still waiting
            // at the normal priority is then taken out.
            SCHEDULE_TaskIfNotAlready(CONVERT_Task, CONVERT_LatchedTaskPriority);
            SCHEDULE_DeleteTask(CONVERT_Task, CONVERT_TaskPriority);
            SCHEDULE_TaskIfNotAlready(LCDDRVR_ScheduledOutput, CONVERT_LatchedTaskPriority);
            RECORD_ScheduleAwr();
        }
        return;
    }
    // Both values are unsigned, so the smaller is taken from the larger. Held 1000 and live 1040
    // give 40, which is over the 36 worked out for mode 3 in releaseLimit, so the latch is
    // released.
    const quint32 drift = DAMP_LatchedOutputCounts > live ? DAMP_LatchedOutputCounts - live
                                                          : live - DAMP_LatchedOutputCounts;
    quint32 limit = 0;
    if (!releaseLimit(ActualLatchSetup, DAMP_LiveUncertainty, TwoDivisions, &limit))
        return;
    if (drift > limit && DAMP_LatchedStableFlag)
        releaseLatch();
}

// Step 17: the conversion follows every reading while the filter is short,
// every 2nd to 5th as it grows.
void refreshDisplay()
{
    const qint16 points = DAMP_LiveNumberOfPoints;
    if (points > 0) {
        ++LiveOutputDivider;
        // 120 points give 120 / 40 = 3, so counts 1 and 2 return and the 3rd publishes. 400 points
        // give 10, but the second test ends the wait at the 5th. Below 80 points the quotient is
        // at most 1 and every call publishes.
        if (LiveOutputDivider < points / kVuda4PointsPerDisplayStep && LiveOutputDivider <= kVuda4MaxDisplayDivider)
            return;
    }
    LiveOutputDivider = 0;
    publish();
}

void runTask()
{
    DampingTimeAnalyser* analyser = DampingTimeAnalyser::instance();
    analyser->start();
    for (;;) {
        // The task repeats until it finds the queue empty and then removes itself; DoDamping
        // schedules it again.
        if (adcQueueForVuda4.isEmpty()) {
            SCHEDULE_DeleteTask(DAMP_TaskVuda4V4, DAMP_Vuda4TaskPriority);
            return;
        }
        const quint16 reading = adcQueueForVuda4.dequeue();
        analyser->addElapsedTime(kVuda4StageAdcReading);
        CalculateNoise(reading);
        LargeBuffer[CurrentTime % kVuda4HistoryLength] = quint32(reading) << Vuda4Utils::gain;
        // Advanced after the write, so t is one past the newest reading, which was stored under t
        // - 1.
        ++CurrentTime;
        const quint16 t = CurrentTime;
        if (t == kVuda4ConfigLogTime)
            Vuda4Utils::logCurrentConfigs();
        // Done at each reading, because the facade's slots can change a set between runs.
        Vuda4Utils::validateVuda4Configs();
        analyser->addElapsedTime(kVuda4StageBeforeAop);
        const quint32 mean = Vuda4Utils::rectangularFilter(
            LargeBuffer, kVuda4HistoryLength, Vuda4Utils::getStartIndex(t, kVuda4OneSecond, kVuda4HistoryLength),
            kVuda4OneSecond, 1);
        const quint32 zero = currentZero();
        trackAnimals(t, mean, zero);
        analyser->addElapsedTime(kVuda4StageAop);
        // Readings between damping steps are stored and tracked but not damped. If
        // algorithmFrequency were 10 and samplingFrequency 50, the remainder would be 0 at t = 5,
        // 10, 15, so one reading in five would go on.
        if (std::fmod(float(Vuda4Utils::algorithmFrequency) * float(t), Vuda4Utils::samplingFrequency) != 0.0f)
            continue;
        analyser->addElapsedTime(kVuda4StageBeforeDamping);
        damp(t);
        analyser->addElapsedTime(kVuda4StageDamping);
        latch();
        refreshDisplay();
        // One damping step per run: the task stays scheduled, and readings still queued wait for
        // its next run.
        return;
    }
}

} // namespace

void DAMP_Reset()
{
    AnimalOnPlatform* trackers[] = {&animalOnPlatform, &aopForStartTime};
    for (AnimalOnPlatform* tracker : trackers) {
        tracker->reset();
        tracker->withholdOneSec();
    }
    for (AnimalOnPlatform& tracker : comparedDampivList_aop) {
        tracker.reset();
        tracker.withholdOneSec();
    }
    LatchedStateFlag = 0;
    // A hold-off already running is not started again, so repeated resets do not push its end
    // further away.
    if (!StableHoldOff)
        setStableHoldOffAndRunStableLightOffTimerTaskAfterDelay();
    DAMP_LatchedStableFlag = 0;
    publish();
}

void DAMP_TriggerMode(quint8 mode, qint16 delay)
{
    WSP_ASSERT(delay >= -kVuda4MaxTriggerDelay && delay <= kVuda4MaxTriggerDelay, "FALSE");
    TriggerSetup = mode;
    // Reads LatchSetup when the trigger is off, so ReInitialise has to set that before it calls
    // this.
    ActualLatchSetup = mode != 0 ? kVuda4TriggerLatch : LatchSetup;
}

void setStableHoldOffAndRunStableLightOffTimerTaskAfterDelay()
{
    StableHoldOff = 1;
    TIMER_RunTaskAfterDelay(StableLightOffTimerTask, kVuda4StableHoldOffMilliSeconds, DAMP_Vuda4TaskPriority);
}

void StableLightOffTimerTask()
{
    StableHoldOff = 0;
    // A latch that is still set when the hold-off ends gets its stable flag back. After DAMP_Reset
    // LatchedStateFlag is 0, so the flag waits for a new latch.
    if (LatchedStateFlag)
        DAMP_LatchedStableFlag = 1;
    publish();
}

} // namespace Vuda4V4

void VUDA4_SetWeighingTimeLink(const Vuda4WeighingTimeLink& link)
{
    // A null entry falls back to the local function, so the callers need no null checks. startTime
    // and setStartTime have to be replaced as a pair: if one writes a time that the other does not
    // read, trackAnimals keeps seeing a new animal.
    Vuda4V4::WeighingTimeLink.startTime = link.startTime ? link.startTime : Vuda4V4::vuda4OwnStartTime;
    Vuda4V4::WeighingTimeLink.setStartTime = link.setStartTime ? link.setStartTime : Vuda4V4::vuda4SetOwnStartTime;
    Vuda4V4::WeighingTimeLink.clearTimeStamps = link.clearTimeStamps ? link.clearTimeStamps : Vuda4V4::vuda4NoTimeStamps;
}

void DAMP_TaskVuda4V4()
{
    Vuda4V4::runTask();
}

void updateVuda4v4Parameters(const tDampSetupData* setup)
{
    // Both values must pass or neither is stored: a cutoff of 40 with a factor of 0 leaves set 0
    // as it was. A NaN factor fails the comparison too.
    if (setup->CutoffWaveLength != 0 && setup->UncertaintyFactor > 0.0f) {
        Vuda4Config& set = Vuda4Utils::getConfigByIndex(0);
        set.cutoffWaveLength = setup->CutoffWaveLength;
        set.uncertaintyFactor = setup->UncertaintyFactor;
        QLOG(Log::Debug | Log::Scale) << "cutoff wavelen:" << setup->CutoffWaveLength << ", uncertainty factor:"
                                      << setup->UncertaintyFactor;
    } else {
        QLOG(Log::Warning | Log::Scale) << "updateVuda4v4Parameters - Illegally trying to set CoWL:"
                                        << setup->CutoffWaveLength << "and UF:" << setup->UncertaintyFactor;
    }
}

DampVuda4V4::DampVuda4V4(const tDampSetupData* setup)
{
    ReInitialise(setup);
    Vuda4V4::animalOnPlatform.raw.init(kVuda4HistoryLength, Vuda4V4::LargeBuffer);
    Vuda4V4::aopForStartTime.raw.init(kVuda4HistoryLength, Vuda4V4::LargeBuffer);
    Vuda4V4::aopForStartTime.logEnabled = false;
    WSP_ASSERT(Vuda4V4::comparedDampivList.size() == Vuda4V4::comparedDampivList_aop.size(),
               "comparedDampivList.size() == comparedDampivList_aop.size()");
    // One estimator and tracker per parameter set present now; sets cannot be
    // added afterwards.
    for (quint16 k = quint16(Vuda4V4::comparedDampivList.size()); k < Vuda4Utils::configCount(); ++k) {
        Vuda4V4::comparedDampivList_aop.emplace_back(k);
        AnimalOnPlatform& tracker = Vuda4V4::comparedDampivList_aop.back();
        tracker.logEnabled = false;
        tracker.raw.init(kVuda4HistoryLength, Vuda4V4::LargeBuffer);
        Vuda4V4::comparedDampivList.emplace_back(k);
    }
    Vuda4Utils::closeConfigList();
    // The addresses stay valid because a std::deque does not move its elements when it grows at
    // the end.
    for (size_t k = 0; k < Vuda4V4::comparedDampivList.size(); ++k)
        Vuda4V4::comparedDampivList[k].platform = &Vuda4V4::comparedDampivList_aop[k];
}

DampVuda4V4::~DampVuda4V4() = default;

void DampVuda4V4::ReInitialise(const tDampSetupData* setup)
{
    Vuda4V4::Triggered = 0;
    Vuda4V4::CurrentTime = 1;
    Vuda4V4::DAMP_LiveOutputCounts = 0;
    Vuda4V4::DAMP_LatchedOutputCounts = 0;
    Vuda4V4::DAMP_LiveStableFlag = 0;
    Vuda4V4::DAMP_LatchedStableFlag = 0;
    Vuda4V4::DAMP_LiveUncertainty = 0;
    Vuda4V4::DAMP_LiveNumberOfPoints = 0;
    Vuda4V4::DAMP_Movement = 0;
    Vuda4V4::LatchedStateFlag = 0;
    Vuda4V4::NearZeroOrNegativeFlag = 0;
    Vuda4V4::StableHoldOff = 0;
    Vuda4V4::LatchSetup = 0;
    Vuda4V4::ActualLatchSetup = 0;
    Vuda4V4::TriggerSetup = 0;
    Vuda4V4::ToleranceSetup = 0;
    Vuda4V4::DAMP_Tolerance = 0;
    Vuda4V4::TenDivisions = 0;
    Vuda4V4::TwoDivisions = 0;

    updateVuda4v4Parameters(setup);

    Vuda4V4::MovementMeasurementSamples = setup->UncertaintyTimeMode;
    Vuda4V4::ToleranceSetup = DAMPSETU_ConvertDampToleranceSettingToTolerance(setup->ToleranceMode);
    Vuda4V4::LatchSetup = setup->LatchMode;
    Vuda4V4::ActualLatchSetup = setup->LatchMode;
    // TenDivisions was set to 0 above, so the tolerance is 0 until one of the ten-division setters
    // supplies the counts.
    Vuda4V4::DAMP_Tolerance = Vuda4V4::toleranceCounts(Vuda4V4::ToleranceSetup, Vuda4V4::TenDivisions);
    Vuda4V4::DAMP_TriggerMode(setup->TriggerMode, setup->TriggerLevel);
}

void DampVuda4V4::DoDamping()
{
    // Does no damping itself: the readings are worked off when the scheduler runs the task, so the
    // getters still return the earlier results right after this call.
    SCHEDULE_RepeatingTaskIfNotAlready(DAMP_TaskVuda4V4, DAMP_Vuda4TaskPriority);
}

void DampVuda4V4::SetDampSystem(quint8) {}

// The tolerance mode takes effect through the setup given to ReInitialise; a later change comes as
// a value through SetTolerance.
void DampVuda4V4::SetToleranceMode(quint8) {}

void DampVuda4V4::SetTolerance(quint16 tolerance)
{
    Vuda4V4::ToleranceSetup = tolerance;
    Vuda4V4::DAMP_Tolerance = Vuda4V4::toleranceCounts(tolerance, Vuda4V4::TenDivisions);
}

void DampVuda4V4::SetLatchMode(quint8 mode)
{
    Vuda4V4::LatchSetup = mode;
    Vuda4V4::ActualLatchSetup = Vuda4V4::TriggerSetup != 0 ? Vuda4V4::kVuda4TriggerLatch : mode;
}

void DampVuda4V4::SetFilterLengthMode(quint8) {}

void DampVuda4V4::SetUncertaintyTimeMode(qint8 samples)
{
    Vuda4V4::MovementMeasurementSamples = samples;
}

void DampVuda4V4::SetTenDisplayDivisionAdcCountAndTenToleranceDivisions(quint16 tolerance, quint16 tenDivisionCounts)
{
    // Repeated calls with the same values end here. After a change TwoDivisions has to follow as
    // well: 80 counts give 80 / 5 = 16.
    if (tolerance == Vuda4V4::ToleranceSetup && tenDivisionCounts == Vuda4V4::TenDivisions)
        return;
    Vuda4V4::ToleranceSetup = tolerance;
    Vuda4V4::TenDivisions = tenDivisionCounts;
    Vuda4V4::DAMP_Tolerance = Vuda4V4::toleranceCounts(tolerance, tenDivisionCounts);
    Vuda4V4::TwoDivisions = quint16(tenDivisionCounts / Vuda4V4::kVuda4DivisionsPerTwo);
}

// The mode itself is not kept here, since releaseLimit reads CELLID_WeightsAndMeasuresMode; the
// call restarts the weighing so that no weight latched under the earlier mode stays held.
void DampVuda4V4::SetWeightsAndMeasuresMode(quint8)
{
    Vuda4V4::DAMP_Reset();
    Vuda4V4::DAMP_Tolerance = Vuda4V4::toleranceCounts(Vuda4V4::ToleranceSetup, Vuda4V4::TenDivisions);
}

void DampVuda4V4::SetTenDisplayDivisionAdcCounts(quint16 counts)
{
    if (counts == Vuda4V4::TenDivisions)
        return;
    Vuda4V4::TenDivisions = counts;
    Vuda4V4::TwoDivisions = quint16(counts / Vuda4V4::kVuda4DivisionsPerTwo);
    Vuda4V4::DAMP_Tolerance = Vuda4V4::toleranceCounts(Vuda4V4::ToleranceSetup, counts);
}

void DampVuda4V4::SetTriggerMode(quint8 mode, qint16 delay)
{
    Vuda4V4::DAMP_TriggerMode(mode, delay);
}

// Reaches the compared estimators at the next reading, when trackAnimals copies it from dampiv.
void DampVuda4V4::SetZeroTransitionLevel(unsigned long level)
{
    Vuda4V4::dampiv.zeroTransitionLevel = quint32(level);
}

void DampVuda4V4::Reset()
{
    Vuda4V4::DAMP_Reset();
}

void DampVuda4V4::ExternalTrigger(quint8 on)
{
    if (on != 0 && Vuda4V4::TriggerSetup != 0) {
        // The reset drops any held weight and makes sure a hold-off is running, so the new trigger
        // can latch a weight once that has ended.
        Vuda4V4::DAMP_Reset();
        Vuda4V4::Triggered = 1;
    } else {
        Vuda4V4::Triggered = 0;
    }
}

// Gives up the latch but, unlike DAMP_Reset, leaves the trackers alone, so the animal on the
// platform keeps its start and filter length.
void DampVuda4V4::ResetLatchedStateFlag()
{
    Vuda4V4::LatchedStateFlag = 0;
    if (!Vuda4V4::StableHoldOff)
        Vuda4V4::setStableHoldOffAndRunStableLightOffTimerTaskAfterDelay();
    Vuda4V4::DAMP_LatchedStableFlag = 0;
}

long DampVuda4V4::GetLiveOutputCounts() const
{
    return long(Vuda4V4::DAMP_LiveOutputCounts);
}

long DampVuda4V4::GetLatchedOutputCounts() const
{
    return long(Vuda4V4::DAMP_LatchedOutputCounts);
}

bool DampVuda4V4::GetLiveStableFlag() const
{
    return Vuda4V4::DAMP_LiveStableFlag != 0;
}

bool DampVuda4V4::GetLatchedStableFlag() const
{
    return Vuda4V4::DAMP_LatchedStableFlag != 0;
}

quint16 DampVuda4V4::GetLiveUncertainty() const
{
    return Vuda4V4::DAMP_LiveUncertainty;
}

qint16 DampVuda4V4::GetLiveNumberOfPoints() const
{
    return Vuda4V4::DAMP_LiveNumberOfPoints;
}

quint16 DampVuda4V4::GetMovement() const
{
    return Vuda4V4::DAMP_Movement;
}

quint16 DampVuda4V4::GetCurrentTime() const
{
    return Vuda4V4::CurrentTime;
}

void DampVuda4V4::ZeroCurrentTime() const
{
    // Restarts at 1, the same value as in ReInitialise.
    Vuda4V4::CurrentTime = 1;
}

std::vector<float> DampVuda4V4::getDisplayedWeight() const
{
    const quint16 sets = Vuda4Utils::configCount();
    // Without this check the loop could index past the estimators; callers get an empty list
    // instead.
    if (sets == 0 || Vuda4V4::comparedDampivList.size() < sets)
        return {};
    std::vector<float> weights;
    weights.reserve(sets);
    // One look at the cell's scale for all the sets.
    const float countsPerKilogram = Vuda4Utils::countsPerKilogram();
    for (quint16 k = 0; k < sets; ++k) {
        const Vuda4Estimator& estimator = Vuda4V4::comparedDampivList[k];
        float weight = Vuda4Utils::convertAdcToWeight(long(estimator.latchedOutput), long(Vuda4V4::currentZero()),
                                                      countsPerKilogram);
        // A weight counts as ready when the platform is not near zero, the estimator has latched,
        // and it has either enough points or a flat wave. A sliding-filter set skips this test
        // below and shows its latched output as it stands.
        const bool withheld = Vuda4V4::NearZeroOrNegativeFlag || (!estimator.enoughPoints && !estimator.flatWave)
                              || !estimator.latched;
        if (!Vuda4Utils::getConfigByIndex(k).isSlidingFilter && withheld)
            weight = 0.0f;
        weights.push_back(weight);
    }
    return weights;
}

} // namespace WeighScalePortPrivate
