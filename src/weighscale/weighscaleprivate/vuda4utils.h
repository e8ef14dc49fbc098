#pragma once

#include <QtGlobal>

#include <deque>

// The building blocks of the Vuda4 damping: views of the 512-entry reading
// rings, the Kaiser filter whose window grows with the number of samples, the
// shared diagnostic record, the parameter sets and the weight conversion.
// Readings in the rings are output counts (ADC readings x 16).
namespace WeighScalePortPrivate {

constexpr quint16 kVuda4HistoryLength = 512;
constexpr quint16 kVuda4MaxFilterLength = 512;
constexpr quint16 kVuda4UncertaintyUnknown = 0xFFFE;

// A view of a ring of unsigned 32-bit entries.
struct OldAdcReader {
    quint16 size = 0;
    quint32* data = nullptr;

    // False, and no change, for an empty ring.
    bool init(quint16 ringSize, quint32* ringData);
    // The entry k slots before slot t mod size; 0 with ok false when k >= size.
    quint32 oldReading(quint16 t, quint16 k, bool* ok = nullptr) const;
};

// A Kaiser FIR filter of 1 to 512 points whose beta and noise rejection follow
// from the ratio of its length to the cutoff wave length (or a fixed beta).
struct KaiserFilter {
    quint16 cutoffWaveLength = 0;
    float rejection = 0.0f;
    quint16 length = 0; // valid coefficients; 0 = none yet
    float beta = 0.0f;
    quint16 coefficients[kVuda4MaxFilterLength] = {};
    quint32 coefficientSum = 0;
    bool fixedBeta = false;
    float fixedBetaValue = 0.0f;

    bool coefficientsDeferred = false; // length and beta set, coefficients not yet computed

    // Makes the coefficients current for n points; false for n outside 1 to 512.
    // Deferred, it settles length, beta and rejection and leaves the
    // coefficients to the first use (doFilter or computeDeferredCoefficients).
    bool refreshDynamicKaiserCoefficients(quint16 n, bool deferred = false);
    // The coefficients of the current length and beta, when deferred.
    void computeDeferredCoefficients();
    // The rounded weighted mean of n entries from slot start, wrapping at size;
    // 0 when no window of n points can be formed.
    quint32 doFilter(const quint32* ringData, quint16 size, quint16 start, quint16 n);
    // out[i] = coefficient i / 65535; false when the filter has more than max.
    bool exportKaiserCoef(float* out, quint16 max) const;
};

// The values of the latest computation of each kind, shared by every Vuda4
// filter and estimator, for the stable-weight log.
struct DampIVStatus {
    quint32 startTime = 0;
    quint32 stableTime = 0;
    float stableWeight = 0.0f;
    quint32 uncertainty = 0;
    float beta = 0.0f;
    float rejection = 0.0f;
    float stdDev = 0.0f;
    float halfWaveWeight = 0.0f;
    qint16 startTimeOffset = 0;

    static DampIVStatus* status;
    // The shared record, created on first use.
    static DampIVStatus& record();
};

// One Vuda4 parameter set; the field names are also the keys of the Vuda4
// setup model.
struct Vuda4Config {
    quint16 maxSkippedPeakCounter = 0;
    float halfWaveFactor = 0.0f;
    float peakSkipThreshold = 0.0f;
    float uncertaintyFactor = 0.0f;
    quint16 cutoffWaveLength = 0;
    quint16 directlyMeasuredUncertaintyLength = 0;
    float directlyMeasuredUncertaintyFactor = 0.0f;
    bool isSlidingFilter = false;
    float slidingWindowLength = 0.0f; // seconds
    quint16 prefilterLength = 0;
    float prefilterBeta = 0.0f;
    float gapSizeMultiplier = 0.0f;
    bool moveStartTimeBackwardsFlag = false;
};

// What the weight conversion needs of the connected load cell (the record of
// the span-calibration cell code) and of the factory calibration.
struct Vuda4CellScale {
    quint8 cellCode = 0;
    int nominalResolutionCode = 0; // the cell's division in kilograms, as a resolution code
    float sensitivitymVpV = 0.0f;
    quint32 fullScaleDivisions = 0;
    quint32 zeroCounts = 0;                // factory calibration: counts at 0 mV/V
    quint32 twoMilliVoltPerVoltCounts = 0; // factory calibration: counts of 2 mV/V above zero
};
// Fills the record; false while no cell data are available.
using Vuda4CellScaleSource = bool (*)(Vuda4CellScale* scale);

// Ring helpers, the beta and rejection tables, the parameter sets and the
// conversion of output counts to kilograms.
class Vuda4Utils
{
public:
    static constexpr float samplingFrequency = 50.0f; // readings per second
    static constexpr quint16 algorithmFrequency = 50; // damping steps per second
    static constexpr quint32 gain = 4;                // readings enter the history shifted left by this
    static constexpr int kNumberOfDefaultConfigs = 4;

    // Slot of the oldest of the n newest entries at time t; size a power of two.
    static quint16 getStartIndex(quint16 t, quint16 n, quint16 size);
    static quint16 getIndexByTime(quint16 t);
    // (scale x sum + n / 2) / n over n entries from start, wrapping at size; 0
    // when the window does not fit the ring.
    static quint32 rectangularFilter(const quint32* values, quint16 size, quint16 start, quint16 n, quint16 scale);
    static quint32 oneSecRectangularFilter(const OldAdcReader& reader, quint16 start);
    static quint32 cutoffWaveLengthRectangularFilter(const OldAdcReader& reader, quint16 start, quint16 n);
    // Population standard deviation; -1 when the window does not fit, 0 for n < 2.
    static float standardDeviation(const quint32* values, quint16 size, quint16 start, quint16 n);
    static float interpolate(float x, const float* xs, const float* ys, quint16 count);
    static float lengthtobeta(quint16 length, quint16 cutoff);
    static float lengthtorejection(quint16 length, quint16 cutoff);

    // Current parameter set index, or the spare empty set for an index past the
    // list; the reference stays valid while no set is added.
    static Vuda4Config& getConfigByIndex(quint16 index);
    static quint16 configCount();
    // Appends a current set; refused once the Vuda4 system has been built,
    // since its estimators exist only for the sets present then.
    static bool addConfig(const Vuda4Config& config);
    // Called when the Vuda4 system builds its estimators.
    static void closeConfigList();
    static const Vuda4Config _defaultVuda4Configs[kNumberOfDefaultConfigs];
    // The start set every program run begins with.
    static const Vuda4Config kStartConfig;
    // Default set for damping type 7 or 8 and a display division size.
    static quint16 defaultConfigIndex(quint8 dampType, double divisionSize);

    // Repairs illegal values of every current set, with a warning each; true.
    static bool validateVuda4Configs();
    static void logCurrentConfigs();

    // Output counts above zero in kilograms of the connected cell; 0 while no
    // cell data are available or the cell's division is not a valid code.
    static float convertAdcToWeight(long counts, long zero);
    // The same with the scale taken once for several weights.
    static float convertAdcToWeight(long counts, long zero, float countsPerKilogram);
    // Output counts per kilogram of the connected cell; 0 when there is no
    // usable scale (no cell data, a division that is not a valid code).
    static float countsPerKilogram();
    static void setCellScaleSource(Vuda4CellScaleSource source);

private:
    static std::deque<Vuda4Config> _vuda4Configs;
    static Vuda4Config s_emptyConfig;
    static bool s_configListClosed;
    static quint8 s_lastCellCode;
    static Vuda4CellScaleSource s_cellScaleSource;
};

} // namespace WeighScalePortPrivate
