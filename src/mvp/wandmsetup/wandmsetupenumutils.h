#pragma once

#include "mvp/wandmsetup/wandmsetupmodel.h"

#include <QString>

// Display texts of the weights-and-measures setup's enumerations; a null text
// for a value the setup does not offer.
class WAndMSetupEnumUtils
{
public:
    static QString weightsAndMeasuresModeEnumToStr(WandMSetupModel::WeightsAndMeasuresMode value);
    static QString zeroTrackStepLimitEnumToStr(WandMSetupModel::ZeroTrackStepLimit value);
};
