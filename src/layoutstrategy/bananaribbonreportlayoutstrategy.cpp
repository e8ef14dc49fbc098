#include "layoutstrategy/bananaribbonreportlayoutstrategy.h"

#include "layoutstrategy/bananareportslayoutstrategyhelpers.h"
#include "misc/screentitles.h"
#include "mvp/sessionstatistics/isessionstatisticssettingsmodel.h"
#include "windowwidgets/imainlayoutwindow.h"

BananaRibbonReportLayoutStrategy::BananaRibbonReportLayoutStrategy(IMainLayoutWindow* window, QObject* parent, ISessionStatisticsSettingsModel* settings)
    : AbstractLayoutStrategy(window, parent)
    , m_settings(settings)
{
}

void BananaRibbonReportLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::BananaReportPage, IMainLayoutWindow::LayoutArea, true, QVariant(ISessionStatisticsSettingsModel::kRibbonReport));
    setSoftKeyActions(BananaReportsLayoutStrategyHelpers::bananaReportSoftkeys(0, m_settings));
    setTopBarTitle(ScreenTitles::BananaRibbonReportScreenTitle());
}

AbstractLayoutStrategy* BananaRibbonReportLayoutStrategy::cloneStrategy()
{
    return new BananaRibbonReportLayoutStrategy(mainLayoutWindow(), nullptr, m_settings);
}
