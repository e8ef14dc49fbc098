#pragma once

#include <QString>

// How weights are recorded: the recording mode and the kind of weight. So far
// the values the field layouts read; the rest of the recording setup joins
// with its own subsystem.
class IRecordingSetupModel
{
public:
    enum WeightRecording {
        WeightRecordingManual = 0,
        WeightRecordingAutoNoId = 1,
        WeightRecordingAutoWithId = 2,
        WeightRecordingAutoWithIdTimeout = 3,
        WeightRecordingOffspringPairing = 4,
        WeightRecordingAutoWithMandatoryId = 5,
    };

    enum WeightRecordingType {
        LiveWeight = 0,
        FleeceWeight = 1,
        VelvetWeight = 2,
    };

    virtual ~IRecordingSetupModel() = default;

    virtual WeightRecording weightRecording() const = 0;
    virtual WeightRecordingType weightRecordingType() const = 0;
    // "fleeceweight" for fleece, "velvetweight" for velvet, else "weight".
    virtual QString weightRecordingFieldName() const = 0;
    virtual void setWeightRecording(WeightRecording mode) = 0;
    virtual void setWeightRecordingType(WeightRecordingType type) = 0;
};
