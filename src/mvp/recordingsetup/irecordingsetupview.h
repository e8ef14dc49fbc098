#pragma once

#include "mvp/recordingsetup/irecordingsetupmodel.h"

#include <QString>

// What the recording setup presenter needs of the basic recording page.
class IRecordingSetupView
{
public:
    virtual ~IRecordingSetupView() = default;

    virtual IRecordingSetupModel::WeightRecordingType getWeightRecordingType() = 0;
    virtual void setWeightRecordingType(IRecordingSetupModel::WeightRecordingType type) = 0;
    virtual IRecordingSetupModel::WeightRecording getWeightRecording() = 0;
    virtual void setWeightRecording(IRecordingSetupModel::WeightRecording mode) = 0;
    virtual bool getNoEidTimeoutEnabled() = 0;
    virtual void setNoEidTimeoutEnabled(bool on) = 0;
    virtual QString getNoIdTimeoutValue() const = 0;
    virtual void setNoIdTimeoutValue(QString text) = 0;
    virtual void setNoIdTimeoutOptionEditable(bool on) = 0;
    virtual QString getMandatoryIDFieldValue() const = 0;
    virtual void setMandatoryIDFieldValue(QString name) = 0;
    virtual void showIdOptionWidget(bool show) = 0;
    virtual void showRecordingSettings(bool show) = 0;
    virtual void showHideOffspringWidget() = 0;
};

// What the advanced recording presenter needs of the advanced page.
class IRecordingSetupAdvancedView
{
public:
    virtual ~IRecordingSetupAdvancedView() = default;

    virtual void enableRecordIdImmediately(bool on) = 0;
    virtual bool getRecordIdImmediately() const = 0;
    virtual void setRecordIdImmediately(bool on) = 0;
    virtual void setAllowDuplicates(bool on) = 0;
    virtual bool allowDuplicates() = 0;
    virtual void setRepeatValueOverwrites(bool on) = 0;
    virtual bool repeatValueOverwrites() = 0;
};
