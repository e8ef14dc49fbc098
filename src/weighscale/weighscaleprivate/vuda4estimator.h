#pragma once

#include "weighscale/weighscaleprivate/vuda4utils.h"

#include <deque>

// The Vuda4 stable-weight estimator: per reading, a Kaiser filter over the
// samples since the animal's start gives the weight, a half-wave term removes
// the remaining swing, and the weight is stable once two uncertainty estimates
// are below the tolerance. Readings and outputs are in output counts.
namespace WeighScalePortPrivate {

struct AnimalOnPlatform;

struct Vuda4Estimator {
    static constexpr quint16 kOutputHistoryLength = 64;

    explicit Vuda4Estimator(quint32 index = 0);

    quint16 filterLength = 0; // samples in the current filter (set by the owner)
    quint16 tolerance = 0;    // output counts (set by the owner)
    quint16 slidingWindowSamples = 0;
    quint16 stableTime = 0;
    quint32 zeroCounts = 0; // current zero (set by the owner)
    quint32 zeroTransitionLevel = 0;
    quint32 nearZeroStep = 0; // 3 x two-division counts (set by the owner)
    qint32 skipBudget = 0;    // peaks that may still be skipped for this animal
    bool nearZero = true;
    bool stable = false;
    bool enoughPoints = false;
    bool latched = false;
    bool flatWave = false;
    float uncertainty = 0.0f;
    float dmUncertainty = 0.0f;
    quint16 flatWindow = 50;
    std::deque<quint32> kaiserHistory;
    float halfSinCoefficients[kVuda4MaxFilterLength] = {};
    float kaiserCoefficients[kVuda4MaxFilterLength] = {};
    quint16 halfSinCount = 0;
    quint16 kaiserCoefficientCount = 0;
    // The window kaiserCoefficients holds once computed: those of the filter
    // when the length last changed, computed when a half-wave weight needs them.
    bool kaiserCoefficientsDeferred = false;
    quint16 deferredKaiserLength = 0;
    float deferredKaiserBeta = 0.0f;
    quint32 output = 0;
    quint32 latchedOutput = 0; // the first stable output of the animal
    quint32 outputHistory[kOutputHistoryLength] = {};
    quint32 referenceWeight = 0; // output at the longest filter reached so far
    quint16 referenceLength = 0;
    AnimalOnPlatform* platform = nullptr; // bound tracker, not owned
    DampIVStatus* status = nullptr;
    KaiserFilter filter;
    quint32 configIndex = 0;
    quint16 cutoffWaveLength = 50; // working value; may grow above the set's

    // Near zero or negative: the one-second mean m is at or below the level.
    bool getNearZeroORNegativeFlag(unsigned long m, quint16 t);
    // Sum of the output steps over the last samples outputs / 8.
    quint16 getMovement(quint16 t, quint16 samples) const;
    void refreshSettings();
    // Samples from the animal's start to the stable weight; 0 unless stable.
    quint16 getWeighingTime() const;

    // One step for the newest reading; false when no filter can be formed.
    bool doDamp(quint16 t);
    bool processedByFlatWaveDetector(const OldAdcReader& reader, quint16 t);
    quint32 diffBetweenMaxAndMinInRecent1s(const OldAdcReader& reader, quint16 t) const;
    quint16 calculateRectangularUncertainty(const OldAdcReader& reader, quint16 t);
    quint16 calculateKaiserUncertainty(const OldAdcReader& reader, quint16 t, float rejection, quint16 n);
    quint16 directlyMeasuredUncertainty();
    bool updateHalfSinCoefficients(int n);
    float getHalfSinWeight(const OldAdcReader& reader, quint16 t, int n) const;
    // kaiserCoefficients of the window noted when the length changed.
    void computeDeferredKaiserCoefficients();
    bool extendCutoffWaveLength(quint16 t, unsigned long level);
    quint16 getMaxGapSize(quint16 t, quint16 n, unsigned long level) const;

private:
    const Vuda4Config& config() const;
    void logStable() const;
};

} // namespace WeighScalePortPrivate
