#pragma once

#include "layoutstrategy/softkeysets.h"

#include <QString>

class ISessionStatisticsSettingsModel;

// What the banana report screens share: whether a report's settings are
// complete, and their soft keys.
namespace BananaReportsLayoutStrategyHelpers {
bool bananaReportConfigured(const ISessionStatisticsSettingsModel* settings, const QString& report);
SoftKeyList bananaReportSoftkeys(SOFTKEY_ID highlight, ISessionStatisticsSettingsModel* settings);
} // namespace BananaReportsLayoutStrategyHelpers
