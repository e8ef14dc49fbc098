/*
 * Turns values of the general settings into texts for display, and back-light time-outs into
 * minutes. Most texts pass through one helper that looks them up in the translations when called,
 * so they follow the current language; the battery names are fixed. The functions keep no state
 * and do not depend on one another.
 */
#include "mvp/generalsetup/generalsetupenumutils.h"

#include <QCoreApplication>

namespace {
// The text arrives in a variable, which Qt's lupdate cannot collect. Each caller therefore marks
// its literal with QT_TRANSLATE_NOOP, in the same context as the one used here.
QString generalDropdownText(const char* text)
{
    return QCoreApplication::translate("Settings_General", text, "Dropdown");
}
} // namespace

QString GeneralSetupEnumUtils::backLightEnumToStr(IGeneralSetupModel::BackLight value)
{
    switch (value) {
    case IGeneralSetupModel::BACK_LIGHT_OFF: return generalDropdownText(QT_TRANSLATE_NOOP("Settings_General", "Off"));
    case IGeneralSetupModel::BACK_LIGHT_ON: return generalDropdownText(QT_TRANSLATE_NOOP("Settings_General", "On"));
    case IGeneralSetupModel::BACK_LIGHT_AUTO: return generalDropdownText(QT_TRANSLATE_NOOP("Settings_General", "Auto"));
    }
    // Reached only by a value outside the enumeration, such as a bad cast. The switch has no
    // default, so compilers that check this can warn when a new enumerator has no text.
    return QString();
}

QString GeneralSetupEnumUtils::backLightTimeoutEnumToStr(IGeneralSetupModel::BackLightTimeout value)
{
    switch (value) {
    case IGeneralSetupModel::BACK_LIGHT_TIMEOUT_OFF: return generalDropdownText(QT_TRANSLATE_NOOP("Settings_General", "Off"));
    case IGeneralSetupModel::BACK_LIGHT_TIMEOUT_3_MIN: return generalDropdownText(QT_TRANSLATE_NOOP("Settings_General", "3 Minutes"));
    case IGeneralSetupModel::BACK_LIGHT_TIMEOUT_5_MIN: return generalDropdownText(QT_TRANSLATE_NOOP("Settings_General", "5 Minutes"));
    case IGeneralSetupModel::BACK_LIGHT_TIMEOUT_10_MIN: return generalDropdownText(QT_TRANSLATE_NOOP("Settings_General", "10 Minutes"));
    case IGeneralSetupModel::BACK_LIGHT_TIMEOUT_30_MIN: return generalDropdownText(QT_TRANSLATE_NOOP("Settings_General", "30 Minutes"));
    }
    return QString();
}

QString GeneralSetupEnumUtils::soundEnumToStr(IGeneralSetupModel::Sound value)
{
    switch (value) {
    case IGeneralSetupModel::SOUND_OFF: return generalDropdownText(QT_TRANSLATE_NOOP("Settings_General", "Off"));
    case IGeneralSetupModel::SOUND_LOW: return generalDropdownText(QT_TRANSLATE_NOOP("Settings_General", "Low"));
    // The whole literal, with its trailing space, is the key by which a translation is found, so
    // it must match the translation files exactly.
    case IGeneralSetupModel::SOUND_MID: return generalDropdownText(QT_TRANSLATE_NOOP("Settings_General", "Medium "));
    case IGeneralSetupModel::SOUND_HIGH: return generalDropdownText(QT_TRANSLATE_NOOP("Settings_General", "High"));
    }
    return QString();
}

QString GeneralSetupEnumUtils::usbModeEnumToStr(IGeneralSetupModel::USBMode value)
{
    switch (value) {
    case IGeneralSetupModel::USB_MassStorage: return generalDropdownText(QT_TRANSLATE_NOOP("Settings_General", "Mass Storage"));
    case IGeneralSetupModel::USB_Ethernet: return generalDropdownText(QT_TRANSLATE_NOOP("Settings_General", "Ethernet"));
    case IGeneralSetupModel::USB_Serial: return generalDropdownText(QT_TRANSLATE_NOOP("Settings_General", "Legacy Serial"));
    }
    return QString();
}

// The model sends this number with its time-out signal, so listeners get 10 for the ten-minute
// setting and must take 0 as no time-out.
int GeneralSetupEnumUtils::backLightTimeoutEnumToMinutes(IGeneralSetupModel::BackLightTimeout value)
{
    switch (value) {
    case IGeneralSetupModel::BACK_LIGHT_TIMEOUT_3_MIN: return 3;
    case IGeneralSetupModel::BACK_LIGHT_TIMEOUT_5_MIN: return 5;
    case IGeneralSetupModel::BACK_LIGHT_TIMEOUT_10_MIN: return 10;
    case IGeneralSetupModel::BACK_LIGHT_TIMEOUT_30_MIN: return 30;
    case IGeneralSetupModel::BACK_LIGHT_TIMEOUT_OFF: break;
    }
    return 0;
}

QString GeneralSetupEnumUtils::batteryModelEnumToStr(IGeneralSetupModel::BatteryModel value)
{
    // Type names and capacities are the same in each language, so they are not translated.
    return value == IGeneralSetupModel::BATTERY_BP135 ? QStringLiteral("BP135(13.5Ah)")
                                                       : QStringLiteral("BP100(10.0Ah)");
}
