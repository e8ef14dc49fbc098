/*
 * Lets a presenter read and set the weights-and-measures choices in the model's own enumerations,
 * without knowing the widgets behind them.
 */
#pragma once

#include "mvp/wandmsetup/wandmsetupmodel.h"

// What the weights-and-measures setup presenter asks of its page.
class IWandMSetupView
{
public:
    // Virtual, so that deleting a page through this interface runs the page's own destructor.
    virtual ~IWandMSetupView() = default;

    virtual WandMSetupModel::WeightsAndMeasuresMode getMode() const = 0;
    virtual void setMode(WandMSetupModel::WeightsAndMeasuresMode mode) = 0;
    virtual void blockAllWnMSignals(bool block) = 0;
    virtual WandMSetupModel::ZeroTrackStepLimit getZeroTrack() const = 0;
    virtual void setZeroTrack(WandMSetupModel::ZeroTrackStepLimit limit) = 0;
    virtual bool getPowerUpZero() const = 0;
    virtual void setPowerUpZero(bool on) = 0;
    virtual bool getHighResolutionMode() const = 0;
    virtual void setHighResolutionMode(bool on) = 0;
};
