#pragma once

#include "mvp/weighingsetup/weighingsetupmodel.h"

#include <QString>
#include <QStringList>

// Display texts of the weighing setup's values, translated for the setup screen.
class WeighingSetupEnumUtils
{
public:
    static QString dampSystemEnumToStr(WeighingSetupModel::DampSystem value);
    static QString weighTimeEnumToStr(WeighingSetupModel::WeighTime value);
    static QString autoZeroTrackEnumToStr(WeighingSetupModel::AutoZeroTrack value);
    static QString loadBarTypeEnumToStr(WeighingSetupModel::LoadBarType value);
    static QString toleranceEnumToStr(WeighingSetupModel::Tolerance value);
    // The resolution list of the application's weighing setup.
    static QStringList getResolutionStrList();
};
