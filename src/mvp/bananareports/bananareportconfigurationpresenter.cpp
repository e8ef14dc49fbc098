/*
 * Moves report choices between the configuration page and the settings model, in both directions.
 * initialiseView pushes field lists and stored choices into the view. Each change slot goes the
 * other way: it asks mayWrite, writes to the settings under one report's key, then calls
 * saveAndUpdateSoftkeys. The workers, caliber and length slots of a report share one helper,
 * because those three fields are stored together as a single ordered list. The view pointer is
 * used without a test and must not be null, while the fields, settings and current settings
 * pointers may be.
 */
#include "mvp/bananareports/bananareportconfigurationpresenter.h"

#include "database/weighttablemodel.h"
#include "field/ifieldmanager.h"
#include "layoutstrategy/bananareportslayoutstrategyhelpers.h"
#include "logging/debuglogger.h"
#include "mvp/bananareports/ibananareportconfigurationview.h"
#include "mvp/sessionstatistics/isessionstatisticssettingsmodel.h"
#include "mvp/sessionstatistics/sessionstatisticsview.h"
#include "namingservice/inamingservice.h"
#include "settings/icurrentsettings.h"
#include "windowwidgets/mainwindow.h"

namespace {
// Both stored lists hold workers, caliber and length in that order; initialiseView reads them by
// position, so the lists written by the slots must keep this size and order.
constexpr int kAdditionalFieldCount = 3;
// These keys go with each settings read and write here, so a choice is loaded from the same report
// it was stored under.
const QString& kRibbon = ISessionStatisticsSettingsModel::kRibbonReport;
const QString& kRejection = ISessionStatisticsSettingsModel::kRejectionReport;
const QString& kLots = ISessionStatisticsSettingsModel::kLotsReport;
} // namespace

BananaReportConfigurationPresenter::BananaReportConfigurationPresenter(
    IBananaReportConfigurationView* view, IFieldManager* fields, IFieldAttributeTable* attributes,
    IFeaturesModel* features, ISessionStatisticsSettingsModel* settings, ICurrentSettings* currentSettings,
    QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_fields(fields)
    , m_attributes(attributes)
    , m_features(features)
    , m_settings(settings)
    , m_currentSettings(currentSettings)
{
}

// Without a field manager the lists are filled with nothing, and without settings the lists are
// filled but no choice is set.
void BananaReportConfigurationPresenter::initialiseView()
{
    const QList<FieldPtr> fields =
        m_fields ? m_fields->getFields([](const FieldPtr& field) { return field->isUserDefined(); })
                 : QList<FieldPtr>();
    // The lists go in before the choices below, so a view that looks a name up among its entries
    // can already find it.
    m_view->ribbonReport_setRibbonAvailableFields(fields);
    m_view->ribbonReport_setWorkersAvailableFields(fields);
    m_view->ribbonReport_setCaliberAvailableFields(fields);
    m_view->ribbonReport_setLengthAvailableFields(fields);
    m_view->rejectionsReport_setCauseAvailableFields(fields);
    m_view->lotsReport_setLotsAvailableFields(fields);
    m_view->lotsReport_setWorkersAvailableFields(fields);
    m_view->lotsReport_setCaliberAvailableFields(fields);
    m_view->lotsReport_setLengthAvailableFields(fields);
    if (!m_settings)
        return;

    m_view->ribbonReport_setRibbonField(m_settings->groupBy1(kRibbon));
    const QStringList ribbonExtra = m_settings->additionalFields(kRibbon);
    // A list of any other length is ignored as a whole: with two stored names, none of the three
    // choices is set, and at(2) is never reached out of range.
    if (ribbonExtra.size() == kAdditionalFieldCount) {
        m_view->ribbonReport_setWorkersField(ribbonExtra.at(0));
        m_view->ribbonReport_setCaliberField(ribbonExtra.at(1));
        m_view->ribbonReport_setLengthField(ribbonExtra.at(2));
    }
    // The cause is the second grouping, since eh_rejectionReport_causeChanged fills the first with
    // a fixed value.
    m_view->rejectionsReport_setCauseField(m_settings->groupBy2(kRejection));
    m_view->lotsReport_setLotsField(m_settings->groupBy1(kLots));
    const QStringList lotsExtra = m_settings->additionalFields(kLots);
    if (lotsExtra.size() == kAdditionalFieldCount) {
        m_view->lotsReport_setWorkersField(lotsExtra.at(0));
        m_view->lotsReport_setCaliberField(lotsExtra.at(1));
        m_view->lotsReport_setLengthField(lotsExtra.at(2));
    }
}

void BananaReportConfigurationPresenter::updateSoftkeys()
{
    const auto keys = BananaReportsLayoutStrategyHelpers::bananaReportSoftkeys(4, m_settings);
    // The naming service is tested before instance() is used, so without it the keys are built but
    // not shown.
    if (!INamingService::isActive())
        return;
    // The cast gives null when nothing fitting is registered under the name, and the keys are then
    // dropped quietly.
    if (auto* window = qobject_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow"))))
        window->setSoftKeyActions(keys, true);
}

// Each writing slot calls this first, which also lets it use m_settings without a null test of its
// own.
bool BananaReportConfigurationPresenter::mayWrite(const char* method) const
{
    // Missing settings refuse the write without a log entry; only a refused permission is logged.
    if (!m_settings)
        return false;
    if (BananaReportsLayoutStrategyHelpers::bananaReportConfigurationAllowed())
        return true;
    QLOG(Log::Warning | Log::Gui) << QStringLiteral("BananaReportConfigurationPresenter::%1 - the user may not configure the reports")
                                         .arg(QLatin1String(method));
    return false;
}

// Call this after the settings have been changed, because the keys are rebuilt from m_settings.
// Without a current settings object the save is skipped, but the keys still follow the change.
void BananaReportConfigurationPresenter::saveAndUpdateSoftkeys()
{
    if (m_currentSettings)
        m_currentSettings->saveCurrentSettings();
    updateSoftkeys();
}

void BananaReportConfigurationPresenter::eh_ribbonReport_ribbonChanged(const QString& name)
{
    if (!mayWrite("eh_ribbonReport_ribbonChanged"))
        return;
    // The grouping and the weight data field are written together, so choosing a ribbon field also
    // sets what the report adds to it.
    m_settings->setGroupBy1(name, kRibbon);
    m_settings->setDataField(WeightTableModel::kWeightColumnName, kRibbon);
    saveAndUpdateSoftkeys();
}

void BananaReportConfigurationPresenter::ribbonAdditionalChanged()
{
    if (!mayWrite("ribbonAdditionalChanged"))
        return;
    // All three fields are read back from the view, since the setting is replaced as a whole. The
    // view must therefore already return the new value when a change slot runs; if only the
    // caliber changed, the other two are written again unchanged.
    m_settings->setAdditionalFields(
        {m_view->ribbonReport_workersField(), m_view->ribbonReport_caliberField(), m_view->ribbonReport_lengthField()},
        kRibbon);
    saveAndUpdateSoftkeys();
}

void BananaReportConfigurationPresenter::eh_ribbonReport_workersChanged(const QString& name)
{
    Q_UNUSED(name)
    ribbonAdditionalChanged();
}

void BananaReportConfigurationPresenter::eh_ribbonReport_caliberChanged(const QString& name)
{
    Q_UNUSED(name)
    ribbonAdditionalChanged();
}

void BananaReportConfigurationPresenter::eh_ribbonReport_lengthChanged(const QString& name)
{
    Q_UNUSED(name)
    ribbonAdditionalChanged();
}

void BananaReportConfigurationPresenter::eh_rejectionReport_causeChanged(const QString& name)
{
    if (!mayWrite("eh_rejectionReport_causeChanged"))
        return;
    // The chosen name is the second level under the fixed cause grouping, and the data field is
    // emptied, unlike the ribbon and lots reports, which use the weight column.
    m_settings->setGroupBy1(sessionstatisticsview::kBananaCauseGrouping, kRejection);
    m_settings->setGroupBy2(name, kRejection);
    m_settings->setDataField(QString(), kRejection);
    saveAndUpdateSoftkeys();
}

void BananaReportConfigurationPresenter::eh_lotsReport_lotChanged(const QString& name)
{
    if (!mayWrite("eh_lotsReport_lotChanged"))
        return;
    m_settings->setGroupBy1(name, kLots);
    m_settings->setDataField(WeightTableModel::kWeightColumnName, kLots);
    saveAndUpdateSoftkeys();
}

void BananaReportConfigurationPresenter::lotsAdditionalChanged()
{
    if (!mayWrite("lotsAdditionalChanged"))
        return;
    // The order must match the at(0), at(1) and at(2) reads in initialiseView, or the choices
    // would come back in each other's places.
    m_settings->setAdditionalFields(
        {m_view->lotsReport_workersField(), m_view->lotsReport_caliberField(), m_view->lotsReport_lengthField()},
        kLots);
    saveAndUpdateSoftkeys();
}

void BananaReportConfigurationPresenter::eh_lotsReport_workersChanged(const QString& name)
{
    Q_UNUSED(name)
    lotsAdditionalChanged();
}

void BananaReportConfigurationPresenter::eh_lotsReport_caliberChanged(const QString& name)
{
    Q_UNUSED(name)
    lotsAdditionalChanged();
}

void BananaReportConfigurationPresenter::eh_lotsReport_lengthChanged(const QString& name)
{
    Q_UNUSED(name)
    lotsAdditionalChanged();
}
