#pragma once

#include "layoutstrategy/softkeysets.h"

#include <QString>

class IFieldManager;
class ISessionStatisticsSettingsModel;

// What the banana report screens share: whether a report's settings are
// complete, who may change them, and their soft keys.
namespace BananaReportsLayoutStrategyHelpers {
// True only when every name the report needs is a user-defined field that
// still exists (the rejection report groups first by the cause pseudo field,
// and every data field is the weight). Fields are looked up in the given
// manager, or the application's when none is given.
bool bananaReportConfigured(const ISessionStatisticsSettingsModel* settings, const QString& report,
                            const IFieldManager* fields = nullptr);
// Security off, or the logged-on user's role may configure the reports.
bool bananaReportConfigurationAllowed();
SoftKeyList bananaReportSoftkeys(SOFTKEY_ID highlight, ISessionStatisticsSettingsModel* settings);
} // namespace BananaReportsLayoutStrategyHelpers
