#pragma once

#include "mvp/weighingsetup/weighingsetupmodel.h"

#include <QString>

// What the weighing setup presenter asks of its page.
class IWeighingSetupView
{
public:
    virtual ~IWeighingSetupView() = default;

    virtual WeighingSetupModel::DampSystem getDampSystem() const = 0;
    virtual void setDampSystem(WeighingSetupModel::DampSystem value) = 0;
    virtual WeighingSetupModel::WeighTime getWeighTime() const = 0;
    // Only while the damping system lets the user choose a weigh time.
    virtual void setWeighTime(WeighingSetupModel::WeighTime value) = 0;
    virtual void showWeighTime(bool show) = 0;
    virtual WeighingSetupModel::ResolutionFineMode getResolution() const = 0;
    // Refills the resolution entries from the model and selects one.
    virtual void setResolution(WeighingSetupModel::ResolutionFineMode value) = 0;
    virtual WeighingSetupModel::LoadBarType getLoadBarType() const = 0;
    virtual void setLoadBarType(WeighingSetupModel::LoadBarType value) = 0;
    virtual bool getPowerUpZero() const = 0;
    virtual void setPowerUpZero(bool on) = 0;
    virtual WeighingSetupModel::AutoZeroTrack getAutoZeroTrack() const = 0;
    virtual void setAutoZeroTrack(WeighingSetupModel::AutoZeroTrack value) = 0;
    virtual bool getReverseWeighing() const = 0;
    virtual void setReverseWeighing(bool on) = 0;
    // Locks and hides what trade mode protects.
    virtual void weightsAndMeasuresControl() = 0;
    virtual QString getTare() const = 0;
    virtual void setTare(const QString& text) = 0;
    // The text of the selected resolution entry; empty with none.
    virtual QString currentResolutionText() const = 0;
};
