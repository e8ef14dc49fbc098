#include "mvp/wandmsetup/wandmsetupenumutils.h"

#include <QCoreApplication>

namespace {
QString wandMDropdownText(const char* text)
{
    return QCoreApplication::translate("Settings_WeightsAndMeasures", text, "Dropdown");
}
} // namespace

QString WAndMSetupEnumUtils::weightsAndMeasuresModeEnumToStr(WandMSetupModel::WeightsAndMeasuresMode value)
{
    switch (value) {
    case WandMSetupModel::WandMModeOff: return wandMDropdownText("Off");
    case WandMSetupModel::WandMModeOIMLIII: return wandMDropdownText("OIML III");
    }
    return QString();
}

QString WAndMSetupEnumUtils::zeroTrackStepLimitEnumToStr(WandMSetupModel::ZeroTrackStepLimit value)
{
    switch (value) {
    case WandMSetupModel::ZeroTrackOff: return wandMDropdownText("Off");
    case WandMSetupModel::ZeroTrackOn: return wandMDropdownText("On");
    }
    return QString();
}
