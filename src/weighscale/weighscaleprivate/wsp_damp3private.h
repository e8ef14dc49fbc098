/*
 * Declares the state and functions that join two halves of one damping module: a filter bank that
 * computes windows over a ring of samples, and decision logic that chooses among those windows. A
 * descriptor holds what is fixed for a filter (shape, length, function pointers), while a tFilter
 * holds its running position. A window function leaves its result in WindowOutputCounts and
 * WindowUncertainty, so that result has to be used before the next window is computed. Times are
 * 16-bit sample counts that wrap.
 */
#pragma once

#include "weighscale/weighscaleprivate/wsp_damp3.h"

// Module state of Damp3, shared by its filter bank and its decision logic.
namespace WeighScalePortPrivate {
namespace Damp3 {

constexpr quint16 FILTER_DESCRIPTOR_SIGNATURE = 0x471B;
constexpr quint16 FILTER_SIGNATURE = 0x475A;
constexpr int MAXACTIVEFILTERS = 13;
constexpr int kHistoryLength = 20;
constexpr int kLargeBufferLength = 512;
constexpr int kPrefilterLength = 11;
constexpr int kNumberOfDescriptors = 18;
// The uncertainty of a window that has not settled.
constexpr quint16 kUncertaintyUnknown = 0xFFFE;
// Output counts are ADC readings scaled by 16.
constexpr quint16 kOutputCountsPerReading = 16;

enum tShape : quint8 {
    eShapeCoefficients = 0,
    eShapeRectangular = 1,
    eShapeInMotion = 16,
};

struct tFilter;
struct tFilterDescriptor;

struct tFilterDescriptor {
    quint16 Signature;
    quint8 Shape;
    void (*pfConstruct)(tFilter* filter, const tFilterDescriptor* descriptor);
    bool (*pfProcess)(tFilter* filter);
    quint16 Length;
    const quint16* pCoefficients;
    // start is an index into the sample buffer, already reduced modulo its length, and not a time.
    void (*pfCalculateWindow)(tFilter* filter, quint16 start);
};

struct tFilter {
    quint16 Signature;
    const tFilterDescriptor* pDescriptor;
    quint32 SumOfCoefficients;
    // Time of the next sample to take in. After ProcessAFilter has advanced it, the window covers
    // HeadTime - Length to HeadTime - 1.
    quint16 HeadTime;
    quint8 HistoryIndex;
    quint32 History[kHistoryLength];
};

extern const tFilterDescriptor* const FilterDescriptorList[kNumberOfDescriptors];
extern const quint16 PrefilterCoefficients_dividedBy5[kPrefilterLength];

// Settings.
extern quint8 DampSystem;
extern quint8 FilterLengthSetup;
extern qint16 MinimumFilterLength;
extern qint16 ShortestDisplayFilter;
extern qint8 UncertaintyMeasurementSamples;
extern quint16 ToleranceSetup;
extern quint16 TenDivisions;
extern quint16 TwoDivisions;
extern quint8 LatchSetup;
extern quint8 ActualLatchSetup;
extern quint8 TriggerSetup;
extern qint16 TriggerDelay;
extern quint16 ZeroTransitionLevel; // ADC units
extern quint16 TransitionUncertaintyThreshold;

// Filter bank and sample history.
extern tFilter ActiveFilters[MAXACTIVEFILTERS];
extern qint16 nActiveFilters;
extern quint16 LargeBuffer[kLargeBufferLength];
extern quint32 LargeBufferForVuda4[kLargeBufferLength];
extern quint16 CurrentTime;
extern quint16 CurrentTimeForVuda4;
extern quint32 WindowOutputCounts;
extern quint16 WindowUncertainty;

// Transition and latch state.
extern quint16 TransitionTime;
extern quint8 TransitionTimeIsValid;
// A window mean below the minimum or above the maximum makes the transition search go on. A
// minimum of 0 or a maximum of 0xFFFF switches that direction off.
extern quint16 TransitionLocatorMinimum;
extern quint16 TransitionLocatorMaximum;
extern quint16 WalkOverHighLevel;
extern quint16 WalkOverEndTransitionTime;
// 0 means that no filter is on display yet, which lets the shortest display filter take over.
extern quint16 DisplayFilterLength;
extern quint16 DisplayFilterType;
extern quint8 ShortestFilterClear;
extern quint8 LatchedStateFlag;
extern quint8 StableHoldOff;
extern quint8 NearZeroOrNegativeFlag;
extern quint8 Triggered;

// The buffer length 512 divides 65536, so reading runs on across the wrap of the time: 65535 reads
// slot 511 and 0 reads slot 0. Times 512 apart share a slot.
inline quint16 sampleAt(quint16 time)
{
    return LargeBuffer[time % kLargeBufferLength];
}

// Schedules the conversion of the new output (publishing it).
void publish();
void Transition(quint16 time);
void InitializeFilters();

// Filter construction and windows (filter bank).
void CommonConstructFilter(tFilter* filter, const tFilterDescriptor* descriptor);
void DefaultConstructFilter(tFilter* filter, const tFilterDescriptor* descriptor);
void RectangularConstructFilter(tFilter* filter, const tFilterDescriptor* descriptor);
void CalculateWindowWithCoefficients(tFilter* filter, quint16 start);
void CalculateWindowRectangular(tFilter* filter, quint16 start);
quint32 DAMP3_UnsignedDivisionWithRounding(quint64 a, quint32 b);

// Decision logic.
bool ProcessAFilter(tFilter* filter);
bool InMotionFilterProcess(tFilter* filter);
void CalculateResult(quint16 first, quint16 end);

} // namespace Damp3
} // namespace WeighScalePortPrivate
