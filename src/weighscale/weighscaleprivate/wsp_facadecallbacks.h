#pragma once

#include <QtGlobal>

// The facade's callback table: fifteen plain function pointers, null until the
// facade fills them at engine start. An engine routine that reports calls its
// slot only when it is set.
namespace WeighScalePortPrivate {

struct tFacadeCallbacks {
    void (*weightChanged)(double value, double resolution, bool isStable, quint32 capacityFineQDivisions,
                          double baseResolution, bool isAutoRange, bool isWeightsAndMeasures);         // 0
    void (*liveWeightMessageChanged)(int message);                                                   // 1
    void (*loadcellResolutionChanged)(int startResolutionCode, int steps, int fineModeValid, int fineSteps); // 2
    void (*animalMovementDetected)();                                                                // 3
    void (*spanCalSettingsChanged)(quint32 capacityCounts, int capacityResolution, quint32 testWeightCounts,
                                   int testWeightResolution, int resolutionIndex, bool isLiveTestWeight,
                                   int cellCode);                                                    // 4
    void (*loadcellMeasurementChanged)(double mVpV);                                                 // 5
    void (*loadcellDataChanged)(quint32 platformAllowanceCounts, int platformAllowanceResolutionCode,
                                qint32 sensitivitymVpV, qint32 divisions, bool autoResolution, bool fineModeValid,
                                bool spanCalibrated, bool modified, int microVoltsPerDivision,
                                int adcCountsPerDivision);                                           // 6
    void (*dampingSetupChanged)(quint8 dampSystem, quint8 filterLength, quint8 tolerance, quint8 latching,
                                quint8 uncertaintyTime, ushort cutoffWaveLength, float uncertFactor); // 7
    void (*rawCellCodeChanged)(bool isShow);                                                         // 8
    void (*adcNoiseMeasurement)(qint32 noise);                                                       // 9
    void (*weightsAndMeasuresWarning)(int msg);                                                      // 10
    void (*nearZeroStableChanged)(bool stable);                                                      // 11
    void (*connectedCellCodeChanged)(bool fineModeValid);                                            // 12
    void (*refGrossAtoDCountsChanged)(long counts);                                                  // 13
    void (*setTareInitialised)();                                                                    // 14
};

extern tFacadeCallbacks callbacks;

} // namespace WeighScalePortPrivate
