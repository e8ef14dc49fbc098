#include "layoutstrategy/bananareportslayoutstrategyhelpers.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/greyoutplaceholdercontextaction.h"
#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "layoutstrategy/bananalotsreportlayoutstrategy.h"
#include "layoutstrategy/bananarejectionreportlayoutstrategy.h"
#include "layoutstrategy/bananareportconfigurationlayoutstrategy.h"
#include "layoutstrategy/bananaribbonreportlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "mvp/sessionstatistics/isessionstatisticssettingsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticsview.h"
#include "startup/quorvelapp.h"
#include "security/isecuritymanager.h"
#include "security/user.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
constexpr int kBananaReportAdditionalFields = 3;
constexpr quint32 kBananaReportConfigPermission = 4;
} // namespace

bool BananaReportsLayoutStrategyHelpers::bananaReportConfigured(const ISessionStatisticsSettingsModel* settings,
                                                                const QString& report, const IFieldManager* fields)
{
    if (!settings)
        return false;
    if (!fields && Singleton<QuorvelApp>::exists())
        fields = Singleton<QuorvelApp>::instance().fieldManager();
    if (!fields)
        return false;
    QStringList userDefined;
    for (const FieldPtr& field : fields->getFields([](const FieldPtr& f) { return f->isUserDefined(); }))
        userDefined << field->dbColumn();
    const auto isUserField = [&userDefined](const QString& name) {
        return !name.isEmpty() && userDefined.contains(name);
    };
    const QString& weight = WeightTableModel::kWeightColumnName;
    if (report == ISessionStatisticsSettingsModel::kRibbonReport
        || report == ISessionStatisticsSettingsModel::kLotsReport) {
        const QStringList extra = settings->additionalFields(report);
        return isUserField(settings->groupBy1(report)) && settings->dataField(report) == weight
               && extra.size() == kBananaReportAdditionalFields
               && std::all_of(extra.cbegin(), extra.cend(), isUserField);
    }
    const QString data = settings->dataField(report);
    return settings->groupBy1(report) == sessionstatisticsview::kBananaCauseGrouping
           && isUserField(settings->groupBy2(report)) && (data.isEmpty() || data == weight);
}

bool BananaReportsLayoutStrategyHelpers::bananaReportConfigurationAllowed()
{
    ISecurityManager* security =
        Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().securityManager() : nullptr;
    return !security || !security->isSecurityEnabled()
           || security->currentUser().role().hasPermission(kBananaReportConfigPermission);
}

SoftKeyList BananaReportsLayoutStrategyHelpers::bananaReportSoftkeys(SOFTKEY_ID highlight,
                                                                     ISessionStatisticsSettingsModel* settings)
{
    const auto key = [settings](const QString& report, const char* text, AbstractLayoutStrategy* prototype) {
        if (bananaReportConfigured(settings, report))
            return changeScreenAction(QCoreApplication::translate("HomeScreen", text, "Softkey"), QString(), prototype);
        delete prototype;
        return QSharedPointer<AbstractContextAction>(QSharedPointer<GreyoutPlaceholderContextAction>::create(
            QCoreApplication::translate("HomeScreen", text, "Softkey")));
    };
    SoftKeyList keys{key(ISessionStatisticsSettingsModel::kRibbonReport, QT_TRANSLATE_NOOP("HomeScreen", "Ribbons"),
                         new BananaRibbonReportLayoutStrategy(nullptr, nullptr, settings)),
                     key(ISessionStatisticsSettingsModel::kRejectionReport, QT_TRANSLATE_NOOP("HomeScreen", "Rejects"),
                         new BananaRejectionReportLayoutStrategy(nullptr, nullptr, settings)),
                     key(ISessionStatisticsSettingsModel::kLotsReport, QT_TRANSLATE_NOOP("HomeScreen", "Lots"),
                         new BananaLotsReportLayoutStrategy(nullptr, nullptr, settings)),
                     placeholderAction(),
                     changeScreenAction(QCoreApplication::translate("HomeScreen", "Config", "Softkey"), QString(),
                                        new BananaReportConfigurationLayoutStrategy(nullptr, nullptr, settings))};
    if (ActionObject* object = keys.at(4)->action())
        object->setEnabled(bananaReportConfigurationAllowed());
    if (highlight != kNoSoftKeyHighlight) {
        if (highlight < 0 || keys.count() < highlight + 1)
            DebugLogger::assertFail("result.count( ) >= indexOfKeyToHighlight", __FILE__, __LINE__);
        if (ActionObject* object = keys.at(highlight)->action())
            object->setColorHighlight(ActionObject::PrimaryColorHighlight);
    }
    return keys;
}
