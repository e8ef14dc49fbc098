#pragma once

#include "mvp/generalsetup/igeneralsetupmodel.h"

#include <QString>

// Display texts of the general settings' enumerations.
class GeneralSetupEnumUtils
{
public:
    static QString backLightEnumToStr(IGeneralSetupModel::BackLight value);
    static QString backLightTimeoutEnumToStr(IGeneralSetupModel::BackLightTimeout value);
    static QString soundEnumToStr(IGeneralSetupModel::Sound value);
    static QString usbModeEnumToStr(IGeneralSetupModel::USBMode value);
    // 3, 5, 10 or 30; 0 for off and anything else.
    static int backLightTimeoutEnumToMinutes(IGeneralSetupModel::BackLightTimeout value);
    // "BP135(13.5Ah)" for the BP135, "BP100(10.0Ah)" for anything else.
    static QString batteryModelEnumToStr(IGeneralSetupModel::BatteryModel value);
};
