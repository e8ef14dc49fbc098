/*
 * Steps filters through the samples and turns their windows into the live and latched outputs.
 * ProcessAFilter fills a Step and passes it through locateTransition, selectDisplayFilter,
 * takeDisplay, latch and releaseLatch; the order matters because later stages read what earlier
 * ones set. InMotionFilterProcess takes another path: it follows the mean of eight samples,
 * searches for the start and end of a stem and hands that range to CalculateResult. Both paths
 * write the DAMP_ outputs, and two timer tasks later change the stable flag that goes with them.
 */
#include "weighscale/weighscaleprivate/wsp_damp3private.h"

#include "logging/debuglogger.h"
#include "weighscale/weighscaleprivate/vuda4utils.h"
#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_convert.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <cmath>

// Damp3's decisions after each new sample: where the last change of load was,
// which filter's window is the live weight, whether it is stable, latching
// and release; and the in-motion capture of an animal walking over.
namespace WeighScalePortPrivate {
namespace Damp3 {

namespace {

// One below kUncertaintyUnknown, so the unknown value can't pass as settled.
constexpr quint16 kUncertaintySettledLimit = 0xFFFD;
constexpr quint8 kLatchNeverReleased = 8;
constexpr qint16 kKaiserLongDisplayLength = 32;
constexpr qint16 kNearZeroShortKaiserLength = 31;
constexpr quint8 kLiveOutputDividerSteps = 5;
// One less than the length of LargeBuffer; beyond this distance the slot of the transition sample
// holds a newer sample.
constexpr quint16 kLocatorWindowSamples = 511;
constexpr unsigned short kStableHoldOffMilliSeconds = 300; // 15 engine ticks
// The in-motion result stays lit for 340 engine ticks.
constexpr unsigned short kInMotionStableMilliSeconds = 340 * TIMER_NominalTickMilliSeconds;

// In-motion filter.
constexpr quint16 kRegularOutputInterval = 14;
constexpr quint16 kRegularOutputSamples = 25;
constexpr int kMeanSamples = 8;
constexpr int kStartSearchSamples = 150;
constexpr quint8 kStartSearchHoldOff = 25;
// Kept below the 512 samples of LargeBuffer, so that the start of a long stem can still be read.
constexpr quint16 kStandLimitSamples = 500;
constexpr quint16 kStandStartAdvance = 50;
constexpr quint16 kEarlyCheckMinimum = 108;
constexpr quint16 kEarlyCheckInterval = 32;
constexpr qint16 kLagGuardSamples = 350;
constexpr quint16 kLagGuardAdvance = 50;

quint8 LiveOutputDivider = 0;

quint16 RegularOutputTimer = 0;
quint32 MinimumMean = 0;
quint32 MaximumMean = 0;
// Rise above zero, in output counts, below which the load counts as leaving; three quarters of the
// highest mean's rise.
qint32 DropoffThreshold = 0;
quint16 StartTime = 0;
quint8 StartTimeFound = 0;
quint8 OnTransitionFound = 0;
quint8 StemRecordedEarly = 0;
quint8 BlockTimeValid = 0;
quint16 BlockTime = 0;
quint8 StartTimeSearchHoldOffTimer = 0;

// Signed distance from b to a that stays right across the 16-bit wrap as long as the two are less
// than 32768 apart: diff(3, 65534) is 5.
qint16 diff(quint16 a, quint16 b)
{
    return qint16(quint16(a - b));
}

bool isKaiser(const tFilterDescriptor* descriptor)
{
    return descriptor->Shape == eShapeCoefficients;
}

// One decision step: what the filter does with its new window.
struct Step {
    tFilter* filter;
    const tFilterDescriptor* descriptor;
    qint16 length;
    quint16 start;
    quint16 newest; // time of the newest sample of the window
    quint16 uncertainty;
    quint32 level; // window mean in ADC units
    bool afterTransition; // P
    bool take = false;
    bool publish = false;
    bool walk = false;
};

// Advances the transition while the samples keep falling (or rising).
void searchTransition(Step& step, bool down)
{
    const auto beyond = [down](quint16 sample, quint32 level) { return down ? sample > level : sample < level; };
    const auto further = [down](quint16 next, quint16 current) { return down ? next < current : next > current; };
    while (beyond(sampleAt(TransitionTime), step.level) && diff(quint16(TransitionTime + 1), CurrentTime) < 0)
        ++TransitionTime;
    quint16 extreme = sampleAt(TransitionTime);
    while (diff(quint16(TransitionTime + 1), CurrentTime) < 0 && further(sampleAt(quint16(TransitionTime + 1)), extreme)) {
        ++TransitionTime;
        extreme = sampleAt(TransitionTime);
    }
    if (down)
        TransitionLocatorMinimum = extreme;
    else
        TransitionLocatorMaximum = extreme;
    // The transition may have moved into this window, so the flag set in ProcessAFilter has to be
    // worked out again.
    step.afterTransition = diff(TransitionTime, step.start) <= 0;
    // For type 9 a further rise means the load is still coming on, so the capture made so far is
    // given up.
    if (!down && DampSystem == 9)
        LatchedStateFlag = 0;
}

void locateTransition(Step& step)
{
    if (diff(CurrentTime, TransitionTime) > qint16(kLocatorWindowSamples) || NearZeroOrNegativeFlag)
        return;
    if (!(DampSystem >= 1 && DampSystem <= 4) && DampSystem != 9)
        return;
    // Just one filter length moves the transition, and only without a trigger; the other filters
    // use the time it found.
    if (TriggerSetup != 0 || step.length != MinimumFilterLength)
        return;

    if (step.afterTransition) {
        bool searchDown = false;
        const quint16 t2 = quint16(step.start - UncertaintyMeasurementSamples);
        // The uncertainty is divided by 16 to compare it in ADC units. With a threshold of 2 and
        // TwoDivisions of 40 the limit is 80, so an uncertainty of 1295 is settled and 1296 is
        // not.
        const bool settled = step.uncertainty <= kUncertaintySettledLimit
                             && quint32(step.uncertainty / 16) <= quint32(TransitionUncertaintyThreshold) * TwoDivisions;
        // An unsettled window lying well behind the known transition points to a new change of
        // load. The search restarts UncertaintyMeasurementSamples before the window.
        if (diff(t2, TransitionTime) > 0 && !settled) {
            TransitionTime = t2;
            TransitionLocatorMinimum = sampleAt(t2);
            if (step.level < sampleAt(t2)) {
                // No mean can exceed 0xFFFF, so the upward search below is skipped after a fall.
                TransitionLocatorMaximum = 0xFFFF; // the load fell
                searchDown = true;
            } else {
                // With a maximum of 0 any positive mean starts the upward search below, and with a
                // minimum of 0 no later mean starts a downward one.
                TransitionLocatorMaximum = 0; // the load rose
                TransitionLocatorMinimum = 0;
            }
        } else if (step.level < TransitionLocatorMinimum) {
            TransitionLocatorMinimum = sampleAt(TransitionTime);
            searchDown = true;
        }
        if (searchDown)
            searchTransition(step, true);
        if (step.level > TransitionLocatorMaximum)
            searchTransition(step, false);
    } else {
        // Zero keeps a window that still contains samples from before the transition out of the
        // WalkOverHighLevel maximum.
        step.level = 0;
    }

    if (DampSystem == 9) {
        WalkOverHighLevel = quint16(qMax<quint32>(WalkOverHighLevel, step.level));
        const quint16 newestSample = sampleAt(step.newest);
        // A newest sample that still climbs to or above the highest window mean puts the end of
        // the walk-on at that sample. selectWalkOver compares its windows with this time.
        if (newestSample > sampleAt(quint16(step.newest - 1)) && newestSample >= WalkOverHighLevel) {
            LatchedStateFlag = 0;
            WalkOverEndTransitionTime = step.newest;
        }
    }
}

// A filter that newly takes the display is published at once, and the divider then counts from
// zero for its following windows.
void takeWithDividerReset(Step& step)
{
    step.take = true;
    LiveOutputDivider = 0;
    step.publish = true;
}

// Steps 2 to 4 of the Kaiser display hand-over (types 1, 2, 4 and 9 near zero);
// true when one of them decided.
bool kaiserShortAndCurrent(Step& step)
{
    // The longer filters may take over only once the shortest display window starts at least
    // UncertaintyMeasurementSamples after the transition.
    if (step.length == ShortestDisplayFilter && !ShortestFilterClear) {
        if (diff(quint16(step.start - UncertaintyMeasurementSamples), TransitionTime) >= 0 || !TransitionTimeIsValid)
            ShortestFilterClear = 1;
    }
    if (DisplayFilterLength == 0 && step.length == ShortestDisplayFilter) {
        takeWithDividerReset(step);
        return true;
    }
    if (quint16(step.length) == DisplayFilterLength && DisplayFilterType == eShapeCoefficients) {
        step.take = true;
        ++LiveOutputDivider;
        // The filter on display updates the live value with each window but publishes less often:
        // after five windows or length / 8, whichever is less. Length 31 publishes every third
        // window, length 64 every fifth.
        if (LiveOutputDivider >= kLiveOutputDividerSteps || LiveOutputDivider >= step.length / 8) {
            step.publish = true;
            LiveOutputDivider = 0;
        }
        return true;
    }
    return false;
}

void selectKaiserHandOver(Step& step)
{
    // Movement is taken from the length 9 window whether or not that window goes on display.
    if (step.length == 9)
        DAMP_Movement = step.uncertainty;
    if (kaiserShortAndCurrent(step))
        return;
    // A hand-over needs a window wholly after the transition that is no less certain than the
    // value on display. Near zero, lengths of 32 and more are kept out.
    if (step.afterTransition
        && (quint16(step.length) > DisplayFilterLength || step.length >= MinimumFilterLength)
        && step.uncertainty <= DAMP_LiveUncertainty && ShortestFilterClear
        && (!NearZeroOrNegativeFlag || step.length < kKaiserLongDisplayLength)) {
        takeWithDividerReset(step);
    }
}

void selectRectangle9(Step& step)
{
    if (!step.afterTransition)
        return;
    const bool isDisplay = DisplayFilterLength == 9 && DisplayFilterType == eShapeRectangular;
    bool take;
    // Near zero or without a latch, the rectangle keeps the display it has, or takes it when it is
    // within tolerance and the present value is not better than tolerance. With a latch in use it
    // may take the display only before latching and within tolerance.
    if (NearZeroOrNegativeFlag || ActualLatchSetup == 0)
        take = isDisplay || (step.uncertainty < DAMP_Tolerance && DAMP_Tolerance <= DAMP_LiveUncertainty);
    else
        take = !(LatchedStateFlag || step.uncertainty > DAMP_Tolerance);
    if (take)
        takeWithDividerReset(step);
}

void selectWalkOver(Step& step)
{
    if (NearZeroOrNegativeFlag) {
        step.walk = false;
        if (kaiserShortAndCurrent(step))
            return;
        if (step.afterTransition && quint16(step.length) > DisplayFilterLength
            && step.uncertainty < DAMP_LiveUncertainty && ShortestFilterClear
            && step.length < kKaiserLongDisplayLength) {
            takeWithDividerReset(step);
        }
        return;
    }
    // True while the window ends no later than the last climbing sample; latchWalkOver captures a
    // weight only from such windows.
    step.walk = diff(step.newest, WalkOverEndTransitionTime) <= 0;
    if (DisplayFilterLength == 0 && step.length == ShortestDisplayFilter) {
        // takeDisplay keeps the smallest uncertainty for type 9, so it has to be reset here or the
        // value of the previous load would stay.
        DAMP_LiveUncertainty = kUncertaintyUnknown;
        step.take = true;
    } else if (quint16(step.length) == DisplayFilterLength) {
        step.take = true;
    } else if (step.walk && step.afterTransition && quint16(step.length) > DisplayFilterLength) {
        step.take = true;
    }
    step.publish = step.take;
}

void selectDisplayFilter(Step& step)
{
    const bool kaiser = isKaiser(step.descriptor);
    switch (DampSystem) {
    case 1:
        if (kaiser)
            selectKaiserHandOver(step);
        else if (step.descriptor->Shape == eShapeRectangular && step.length == 9)
            selectRectangle9(step);
        break;
    case 2:
    case 4:
        if (kaiser)
            selectKaiserHandOver(step);
        break;
    case 3:
        // Type 3 goes by length alone: a window after the transition takes the display if it is at
        // least as long as the present one, whatever its uncertainty.
        step.take = quint16(step.length) == DisplayFilterLength
                    || (DisplayFilterLength == 0 && step.length == ShortestDisplayFilter)
                    || (step.afterTransition && quint16(step.length) >= DisplayFilterLength);
        // Published even when this window was not taken.
        step.publish = true;
        break;
    case 5:
    case 10:
        step.take = true;
        step.publish = true;
        DAMP_Movement = step.uncertainty;
        break;
    case 9:
        selectWalkOver(step);
        break;
    default:
        break;
    }
}

void takeDisplay(const Step& step)
{
    DisplayFilterLength = quint16(step.length);
    DisplayFilterType = step.descriptor->Shape;
    DAMP_LiveOutputCounts = WindowOutputCounts;
    DAMP_LiveNumberOfPoints = step.length;
    // For a loaded type 9 scale, stability rests on the window's position and length; the
    // tolerance plays no part.
    if (DampSystem == 9 && !NearZeroOrNegativeFlag) {
        DAMP_LiveUncertainty = qMin(DAMP_LiveUncertainty, step.uncertainty);
        DAMP_LiveStableFlag = (step.afterTransition && step.length >= MinimumFilterLength) ? 1 : 0;
        return;
    }
    DAMP_LiveUncertainty = step.uncertainty;
    bool stable = step.uncertainty <= DAMP_Tolerance && step.afterTransition;
    // A Kaiser window shorter than MinimumFilterLength can be shown but not called stable, except
    // for length 31 near zero.
    if (isKaiser(step.descriptor) && step.length < MinimumFilterLength
        && !(step.length == kNearZeroShortKaiserLength && NearZeroOrNegativeFlag))
        stable = false;
    DAMP_LiveStableFlag = stable ? 1 : 0;
}

// The latched weight is converted before the remaining filter steps run.
void announceLatch()
{
    SCHEDULE_TaskIfNotAlready(CONVERT_Task, CONVERT_LatchedTaskPriority);
    SCHEDULE_DeleteTask(CONVERT_Task, CONVERT_TaskPriority);
    SCHEDULE_TaskIfNotAlready(LCDDRVR_ScheduledOutput, CONVERT_LatchedTaskPriority);
    RECORD_ScheduleAwr();
}

void followLive()
{
    DAMP_LatchedStableFlag = DAMP_LiveStableFlag;
    DAMP_LatchedOutputCounts = DAMP_LiveOutputCounts;
}

void latchTypes1To4(const Step& step)
{
    // Near zero, or with the latch switched off, the latched output mirrors the live one. Type 3
    // latches even when the latch setup is 0.
    if (NearZeroOrNegativeFlag || (ActualLatchSetup == 0 && DampSystem != 3)) {
        followLive();
        return;
    }
    // From here on the latched counts stay frozen until LatchedStateFlag is cleared.
    if (LatchedStateFlag)
        return;
    // Until the latch closes, the latched counts follow the live ones and are marked unstable.
    DAMP_LatchedStableFlag = 0;
    DAMP_LatchedOutputCounts = DAMP_LiveOutputCounts;
    const bool ready = DampSystem == 3 ? (step.length >= MinimumFilterLength && step.afterTransition)
                                       : DAMP_LiveStableFlag != 0;
    // StableHoldOff blocks a new latch after a release until StableLightOffTimerTask has run, so
    // the stable light goes off visibly between two weights.
    if (!ready || (TriggerSetup != 0 && !Triggered) || StableHoldOff)
        return;
    QLOG(Log::Debug | Log::Scale) << "Damp3StableTime:" << CurrentTimeForVuda4 << "StableOutput:"
                                  << Vuda4Utils::convertAdcToWeight(long(WindowOutputCounts), long(ZEROData.CurrentZero))
                                  << "FilterLength:" << step.length << "Shape:" << step.descriptor->Shape
                                  << "CurrentZero:" << ZEROData.CurrentZero;
    LatchedStateFlag = 1;
    DAMP_LatchedStableFlag = 1;
    announceLatch();
}

void latchWalkOver(const Step& step)
{
    if (!NearZeroOrNegativeFlag) {
        // Each stable walk window renews the captured counts, but only the first is announced. A
        // result still marked stable is not overwritten.
        if (DAMP_LiveStableFlag && step.walk && !DAMP_LatchedStableFlag) {
            DAMP_LatchedOutputCounts = DAMP_LiveOutputCounts;
            const bool first = !LatchedStateFlag;
            LatchedStateFlag = 1;
            if (first)
                announceLatch();
        }
        return;
    }
    // Back at zero: the captured weight is shown and kept.
    if (LatchedStateFlag) {
        DAMP_LatchedStableFlag = 1;
        LatchedStateFlag = 0;
        // Clearing LatchedStateFlag makes this happen once per capture, and the stable flag keeps
        // later zero windows from replacing the counts.
        announceLatch();
    } else if (!DAMP_LatchedStableFlag) {
        DAMP_LatchedOutputCounts = DAMP_LiveOutputCounts;
    }
}

void latch(const Step& step)
{
    if (DampSystem >= 1 && DampSystem <= 4)
        latchTypes1To4(step);
    else if (DampSystem == 9)
        latchWalkOver(step);
    else
        followLive();
}

// Whether the distance from the latched weight releases the latch.
bool releaseLimitExceeded(quint32 distance, quint32 uncertainty)
{
    const quint32 t2 = TwoDivisions;
    // With TwoDivisions 40 and uncertainty 4, the latch releases above 14 in case 1, above 24 or
    // 28 in case 2, then above 56, 112, 224 and 448 in cases 3 to 6. Case 7 uses the limit of case
    // 3 but ignores windows that are not within tolerance.
    switch (ActualLatchSetup) {
    case 1:
        return distance > uncertainty + t2 / 4;
    case 2:
        return distance > t2 / 2 + (CELLID_WeightsAndMeasuresMode ? uncertainty : 2 * uncertainty);
    case 3:
        return distance > t2 + 4 * uncertainty;
    case 4:
        return distance > 2 * t2 + 8 * uncertainty;
    case 5:
        return distance > 4 * t2 + 16 * uncertainty;
    case 6:
        return distance > 8 * t2 + 32 * uncertainty;
    case 7:
        return uncertainty < DAMP_Tolerance && distance > t2 + 4 * uncertainty;
    default:
        return false;
    }
}

void releaseLatch(const Step& step)
{
    if (!(DampSystem == 1 || DampSystem == 2 || DampSystem == 4))
        return;
    if (ActualLatchSetup == 0 || !LatchedStateFlag || step.length < MinimumFilterLength || !step.afterTransition)
        return;
    // Subtracted in 64 bits, because the unsigned counts would wrap when the load has grown.
    const qint64 difference = qint64(DAMP_LatchedOutputCounts) - qint64(WindowOutputCounts);
    const quint32 distance = quint32(difference < 0 ? -difference : difference);
    // This has to come before the check against kLatchNeverReleased: in this mode a setup of 8
    // also becomes 2 and can release. The change stays in ActualLatchSetup.
    if (CELLID_WeightsAndMeasuresMode != 0 && ActualLatchSetup >= 3)
        ActualLatchSetup = 2;
    if (ActualLatchSetup >= kLatchNeverReleased || !releaseLimitExceeded(distance, step.uncertainty))
        return;
    if (DAMP_LatchedStableFlag) {
        StableHoldOff = 1;
        TIMER_RunTaskAfterDelayOrResetDelay(StableLightOffTimerTask, kStableHoldOffMilliSeconds, DAMP_TaskPriority);
    }
    // The start of the window that showed the change is passed on as the time of the new
    // transition.
    Transition(step.start);
}

// --- in-motion filter ---

quint32 sumOfSamples(quint16 first, int count)
{
    quint32 sum = 0;
    for (int i = 0; i < count; ++i)
        sum += sampleAt(quint16(first + i));
    return sum;
}

// Twice the sum of eight samples: their mean in output counts.
quint32 meanOfEight(quint16 first)
{
    return 2 * sumOfSamples(first, kMeanSamples);
}

// Signed, since a reading below the current zero gives a negative result.
qint32 aboveZero(quint32 outputCounts)
{
    return qint32(outputCounts) - ZEROData.CurrentZero;
}

// A stem edge: at least as high as its neighbour, at least the drop-off level
// above zero and at least the mean of the three samples beyond it.
bool isStemEdge(quint16 time, int direction)
{
    const quint32 sample = sampleAt(time);
    const quint16 neighbour = quint16(time + direction);
    const quint32 beyond = sampleAt(neighbour) + sampleAt(quint16(time + 2 * direction)) + sampleAt(quint16(time + 3 * direction));
    // With direction +1 the samples 100, 99, 101, 100 pass the shape tests, as 100 >= 99 and 300
    // >= 300. A sample on a rising ramp fails because its neighbour is higher.
    return sample >= sampleAt(neighbour) && aboveZero(sample * kOutputCountsPerReading) >= DropoffThreshold
           && 3 * sample >= beyond;
}

// Walks back from h - 9 until the mean of eight falls to the drop-off level, then forward from
// there to the first stem edge. If no edge is found, StartTimeFound stays clear and a later step
// searches again.
void searchStart(quint16 h)
{
    quint16 j = quint16(h - kMeanSamples - 1);
    for (int searched = 0;; ++searched) {
        // Reaching the end of an earlier stem or a skipped stretch ends the search without a found
        // start.
        if (BlockTimeValid && j == BlockTime) {
            StartTime = j;
            return;
        }
        if (aboveZero(meanOfEight(j)) <= DropoffThreshold)
            break;
        // After 150 means above the level the start is set at h - 158 without an edge.
        // OnTransitionFound is not set here, and animalLeaving reports nothing without it. The
        // hold-off delays the next search if a higher mean clears the start.
        if (searched + 1 >= kStartSearchSamples) {
            StartTime = j;
            StartTimeFound = 1;
            StartTimeSearchHoldOffTimer = kStartSearchHoldOff;
            return;
        }
        --j;
    }
    const quint16 last = quint16(h - kMeanSamples);
    for (quint16 k = j; diff(k, last) < 0; ++k) {
        if (isStemEdge(k, +1)) {
            StartTime = k;
            StartTimeFound = 1;
            OnTransitionFound = 1;
            return;
        }
    }
}

void startInMotionStableDisplay()
{
    TIMER_RunTaskAfterDelayOrResetDelay(InMotionStableTimer, kInMotionStableMilliSeconds, DAMP_TaskPriority);
    DAMP_LatchedStableFlag = 1;
}

// The animal stands: check the stem so far every 32 samples.
// False when the step has to end at once.
bool animalOnPlatform(quint16 h)
{
    // At 501 samples the start moves up by 50, leaving 451, so the range stays within LargeBuffer.
    if (diff(h, StartTime) > qint16(kStandLimitSamples) && !StemRecordedEarly) {
        StartTime = quint16(StartTime + kStandStartAdvance);
        if (diff(StartTime, h) > 0) {
            StartTime = h;
            return false;
        }
    }
    const quint16 onPlatform = quint16(h - StartTime);
    // The first multiple of 32 above 108 is 128, so the checks come at 128, 160, 192 and so on.
    if (onPlatform > kEarlyCheckMinimum && onPlatform % kEarlyCheckInterval == 0 && !StemRecordedEarly) {
        CalculateResult(StartTime, quint16(h - 1));
        // CalculateResult has just set this flag. A stable result counts as the weight of this
        // stem, and StemRecordedEarly keeps animalLeaving from reporting it again.
        if (DAMP_LiveStableFlag) {
            StemRecordedEarly = 1;
            BlockTime = quint16(h - 1);
            BlockTimeValid = 1;
            StartTimeFound = 0;
            OnTransitionFound = 0;
            StartTimeSearchHoldOffTimer = 0;
            startInMotionStableDisplay();
        }
    }
    return true;
}

// The animal leaves: report the stem from its start to its end.
void animalLeaving(quint16 h, quint32 mean)
{
    quint16 end = quint16(h - 1);
    if (OnTransitionFound && !StemRecordedEarly) {
        end = StartTime;
        // Looks back from the newest sample for the last stem edge. If there is none, end stays at
        // StartTime and no result is given.
        for (quint16 k = quint16(h - 1); diff(k, StartTime) > 0; --k) {
            if (isStemEdge(k, -1)) {
                end = k;
                break;
            }
        }
        if (end != StartTime) {
            CalculateResult(StartTime, end);
            startInMotionStableDisplay();
        }
    }
    BlockTime = end;
    BlockTimeValid = 1;
    OnTransitionFound = 0;
    StartTimeFound = 0;
    StemRecordedEarly = 0;
    DropoffThreshold = 0;
    StartTimeSearchHoldOffTimer = 0;
    // The next lower mean then falls below this minimum, which makes inMotionStep restart its
    // maximum and threshold.
    MinimumMean = mean;
}

void inMotionStep(quint16 h)
{
    // Times repeat after 65536 samples, so an old block time is dropped when the clock comes round
    // to it.
    if (BlockTime == CurrentTime)
        BlockTimeValid = 0;
    const quint32 mean = meanOfEight(quint16(h - kMeanSamples));
    const qint32 rise = aboveZero(mean);
    if (mean < MinimumMean) {
        MinimumMean = mean;
        MaximumMean = mean;
        DropoffThreshold = 0;
    } else if (mean > MaximumMean && rise > qint32(TenDivisions)) {
        // A new highest mean raises the threshold, for example to 3000 for a rise of 4000. The
        // start found with the lower threshold no longer holds and is searched again.
        MaximumMean = mean;
        DropoffThreshold = rise * 3 / 4;
        StartTimeFound = 0;
    }
    if (StartTimeSearchHoldOffTimer)
        --StartTimeSearchHoldOffTimer;
    if (rise > qint32(TenDivisions) && !StartTimeFound && StartTimeSearchHoldOffTimer == 0)
        searchStart(h);
    if (rise >= DropoffThreshold) {
        if (StartTimeFound)
            animalOnPlatform(h);
    } else {
        animalLeaving(h, mean);
    }
}

} // namespace

// Takes in at most one sample per call. It returns true when the filter has caught up with
// CurrentTime and false while samples remain. With HeadTime 100 and length 9, the window runs from
// 92 to 100.
bool ProcessAFilter(tFilter* pFilter)
{
    if (diff(CurrentTime, pFilter->HeadTime) < 1)
        return true;
    WSP_ASSERT(pFilter->Signature == FILTER_SIGNATURE, "pFilter->Signature==FILTER_SIGNATURE");
    ++pFilter->HeadTime;
    Step step;
    step.filter = pFilter;
    step.descriptor = pFilter->pDescriptor;
    step.length = qint16(step.descriptor->Length);
    step.start = quint16(pFilter->HeadTime - step.descriptor->Length);
    step.newest = quint16(pFilter->HeadTime - 1);
    // The window function gets a buffer index, while step.start stays a time for the comparisons
    // with TransitionTime.
    step.descriptor->pfCalculateWindow(pFilter, quint16(step.start % kLargeBufferLength));
    step.uncertainty = WindowUncertainty;
    step.level = WindowOutputCounts / kOutputCountsPerReading;
    step.afterTransition = diff(step.start, TransitionTime) >= 0 || !TransitionTimeIsValid;

    locateTransition(step);
    selectDisplayFilter(step);
    if (step.take)
        takeDisplay(step);
    if (step.publish)
        publish();
    latch(step);
    releaseLatch(step);
    return diff(CurrentTime, pFilter->HeadTime) < 1;
}

bool InMotionFilterProcess(tFilter* pFilter)
{
    quint16 h = pFilter->HeadTime;
    // Every fifteenth call gives a plain mean of 25 samples, but not while a stem result is marked
    // stable, as it would overwrite that weight.
    if (++RegularOutputTimer > kRegularOutputInterval) {
        RegularOutputTimer = 0;
        if (!DAMP_LatchedStableFlag)
            CalculateResult(quint16(h - kRegularOutputSamples - 1), quint16(h - 1));
    }
    if (ZERO_Ready)
        inMotionStep(h);
    // A filter more than 350 samples behind skips 50 to catch up before its data leave the buffer.
    // The block time keeps a start search from running back over the gap, and the unfinished stem
    // is given up.
    if (diff(CurrentTime, h) > kLagGuardSamples) {
        h = quint16(h + kLagGuardAdvance);
        BlockTime = h;
        BlockTimeValid = 1;
        StartTimeFound = 0;
        OnTransitionFound = 0;
        StartTimeSearchHoldOffTimer = 0;
    }
    pFilter->HeadTime = quint16(h + 1);
    return h == CurrentTime || CurrentTime == 0xFFFF;
}

// Averages the samples from first up to but not including end; equal times mean an empty range.
// The result goes to the live and the latched outputs alike. With fewer than two samples the
// uncertainty stays unknown.
void CalculateResult(quint16 first, quint16 end)
{
    const quint16 n = quint16(end - first);
    quint16 uncertainty = kUncertaintyUnknown;
    if (n == 0) {
        DAMP_LiveOutputCounts = 0;
    } else {
        quint64 sum = 0;
        quint64 sumOfSquares = 0;
        for (quint16 i = 0; i < n; ++i) {
            const quint64 sample = sampleAt(quint16(first + i));
            sum += sample;
            sumOfSquares += sample * sample;
        }
        DAMP_LiveOutputCounts = quint32(sum * kOutputCountsPerReading / n);
        if (n > 1) {
            const float s = float(sum);
            // v is the variance of the mean. For 100, 102, 100, 102 the output is 1616 counts, v
            // is 4 / 3 / 4 = 0.333 and the uncertainty is floor(0.577 * 64) = 36. Float rounding
            // can push v just below zero, which is read as 0.
            const float v = ((float(sumOfSquares) - s * s / n) / (n - 1)) / n;
            uncertainty = v < 0 ? 0 : quint16(qMin<float>(std::floor(std::sqrt(v) * 64.0f), float(kUncertaintyUnknown)));
        }
    }
    DAMP_LiveUncertainty = uncertainty;
    DAMP_LiveNumberOfPoints = qint16(n);
    DAMP_LiveStableFlag = uncertainty < DAMP_Tolerance ? 1 : 0;
    publish();
    DAMP_LatchedOutputCounts = DAMP_LiveOutputCounts;
}

} // namespace Damp3

// Ends the hold-off started by releaseLatch, after which latchTypes1To4 may latch again.
void StableLightOffTimerTask()
{
    using namespace Damp3;
    StableHoldOff = 0;
    if (LatchedStateFlag)
        DAMP_LatchedStableFlag = 1;
    publish();
}

// Ends the display of a stem result; clearing the flag also lets InMotionFilterProcess resume its
// regular outputs.
void InMotionStableTimer()
{
    using namespace Damp3;
    if (DAMP_LatchedStableFlag) {
        DAMP_LatchedStableFlag = 0;
        publish();
    }
}

} // namespace WeighScalePortPrivate
