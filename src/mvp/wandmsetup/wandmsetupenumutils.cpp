/*
 * Turns the setup's enumeration values into translated dropdown texts through one shared lookup.
 */
#include "mvp/wandmsetup/wandmsetupenumutils.h"

#include <QCoreApplication>

namespace {
// The context must match the one in the callers' QT_TRANSLATE_NOOP marks, or the text stays
// untranslated.
QString wandMDropdownText(const char* text)
{
    return QCoreApplication::translate("Settings_WeightsAndMeasures", text, "Dropdown");
}
} // namespace

QString WAndMSetupEnumUtils::weightsAndMeasuresModeEnumToStr(WandMSetupModel::WeightsAndMeasuresMode value)
{
    // There is no default case, so a compiler that checks switches can point out a new enumerator
    // without a text.
    switch (value) {
    case WandMSetupModel::WandMModeOff: return wandMDropdownText(QT_TRANSLATE_NOOP("Settings_WeightsAndMeasures", "Off"));
    case WandMSetupModel::WandMModeOIMLIII: return wandMDropdownText(QT_TRANSLATE_NOOP("Settings_WeightsAndMeasures", "OIML III"));
    }
    return QString();
}

QString WAndMSetupEnumUtils::zeroTrackStepLimitEnumToStr(WandMSetupModel::ZeroTrackStepLimit value)
{
    switch (value) {
    case WandMSetupModel::ZeroTrackOff: return wandMDropdownText(QT_TRANSLATE_NOOP("Settings_WeightsAndMeasures", "Off"));
    case WandMSetupModel::ZeroTrackOn: return wandMDropdownText(QT_TRANSLATE_NOOP("Settings_WeightsAndMeasures", "On"));
    }
    return QString();
}
