#pragma once

#include <QMetaType>
#include <QString>

class QObject;

// How and when weights are recorded: the recording mode, the kind of weight,
// whether an automatic recording waits for an ID and how long, and the
// switches of the recording logic.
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
    // Mode 3, or the no-ID time-out switch.
    virtual bool isNoEidTimeoutEnabledForAWR() const = 0;
    // Seconds an automatic recording waits for an ID.
    virtual double noEidTimeout() const = 0;
    // Modes 2, 3 and 5.
    virtual bool isIdRequiredForAWR() const = 0;
    virtual bool idEntryCreatesFileRecord() const = 0;
    virtual bool useExistingRecords() const = 0;
    virtual bool repeatValueOverwrites() const = 0;
    // "fleeceweight" for fleece, "velvetweight" for velvet, else "weight".
    virtual QString weightRecordingFieldName() const = 0;
    virtual void setWeightRecording(WeightRecording mode) = 0;
    virtual void setWeightRecordingType(WeightRecordingType type) = 0;
    virtual void setNoEidTimeoutValue(double seconds) = 0;
    virtual void setNoEidTimeoutEnabled(bool on) = 0;
    virtual void setIdEntryCreatesFileRecord(bool on) = 0;
    // The ID field that must hold a value in mode 5; empty for none.
    virtual QString getMandatoryIDFieldValue() const = 0;
    virtual void setMandatoryIDFieldValue(QString name) = 0;
    virtual void setUseExistingRecords(bool on) = 0;
    virtual void setRepeatValueOverwrites(bool on) = 0;
    // The model, for connecting to its signals.
    virtual QObject* asQObject() = 0;

    // The words of the settings document; an unknown value gives an empty
    // text, an unknown word false and the value unchanged.
    static QString toString(WeightRecording mode);
    static bool fromString(QString text, WeightRecording& mode);
    static QString toString(WeightRecordingType type);
    static bool fromString(QString text, WeightRecordingType& type);
};

Q_DECLARE_METATYPE(IRecordingSetupModel::WeightRecording)
Q_DECLARE_METATYPE(IRecordingSetupModel::WeightRecordingType)
