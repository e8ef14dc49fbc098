#pragma once

#include "weighscale/weighscaleprivate/vuda4utils.h"

// The animal-on-platform tracker: keeps a prefiltered copy of the reading
// history, decides whether an animal stands on the platform and finds the time
// at which it settled (the start time), which the estimators use as the start
// of their filter. Times are values of the owner's 16-bit sample clock t; the
// reading that arrived while the clock stood at c is in slot c mod 512.
namespace WeighScalePortPrivate {

struct AnimalOnPlatform {
    explicit AnimalOnPlatform(quint16 index = 0);
    // The prefiltered view points into the object itself.
    AnimalOnPlatform(const AnimalOnPlatform&) = delete;
    AnimalOnPlatform& operator=(const AnimalOnPlatform&) = delete;

    bool onPlatform = false;
    bool fallingRun = false; // the newest reading stayed below the window mean since fallingRunStart
    bool startFound = false; // startTime is valid
    bool logEnabled = true;
    quint16 fallingRunStart = 0;
    quint16 startTime = 0;      // the start as used for filtering
    quint16 foundStartTime = 0; // the start as last found; reported to the weighing time
    quint16 withholdCount = 0;  // readings during which no animal is reported
    quint32 startLevel = 0;     // prefiltered value at the start slot
    bool pendingStart = false;
    bool wasNearZero = false;
    quint16 nearZeroSince = 0;
    KaiserFilter prefilter;
    OldAdcReader prefiltered;
    quint32 prefilteredHistory[kVuda4HistoryLength] = {};
    quint32 configIndex = 0;
    bool prefilterEnabled = true;
    quint16 offsetCacheKey = 0;
    qint32 offsetCacheValue = 0;
    OldAdcReader raw; // the shared reading history

    void reset();
    // For the next 50 readings no animal is reported.
    void withholdOneSec();
    // Writes the prefiltered value of the newest reading.
    void doPrefilter(quint16 t);
    // Samples since the start time; 0 while no animal is on the platform.
    quint16 getDuration(quint16 t, quint16 n, unsigned long zero, bool nearZero, int retries);
    // The first peak of the prefiltered history from the given time.
    quint16 bestStartTime(quint16 t, quint16 from) const;
    // Moves the start time to the next peak; false when there is none yet.
    bool jumpToNextPeak(quint16 t, quint16 cutoff);
    // How far (<= 0) the filter window may reach back before the start.
    qint32 getStartTimeOffset(quint16 from, quint16 t, quint16 length);
    static qint32 _getStartTimeOffset(const quint32* values, quint16 mask, quint16 from, quint16 to, qint32 length);
    quint32 rectangularFilter(quint16 t, quint16 n) const;
    quint32 prefilteredRectangularFilter(quint16 t, quint16 n) const;

private:
    // Half the prefilter length: how far prefiltered values lag the readings.
    quint16 prefilterLag() const;
    quint16 prefilterLength() const;
};

} // namespace WeighScalePortPrivate
