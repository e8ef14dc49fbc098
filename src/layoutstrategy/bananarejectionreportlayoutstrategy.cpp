#include "layoutstrategy/bananarejectionreportlayoutstrategy.h"

#include "layoutstrategy/bananareportslayoutstrategyhelpers.h"
#include "misc/screentitles.h"
#include "mvp/sessionstatistics/isessionstatisticssettingsmodel.h"
#include "windowwidgets/imainlayoutwindow.h"

BananaRejectionReportLayoutStrategy::BananaRejectionReportLayoutStrategy(IMainLayoutWindow* window, QObject* parent, ISessionStatisticsSettingsModel* settings)
    : AbstractLayoutStrategy(window, parent)
    , m_settings(settings)
{
}

void BananaRejectionReportLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::BananaReportPage, IMainLayoutWindow::LayoutArea, true, QVariant(ISessionStatisticsSettingsModel::kRejectionReport));
    setSoftKeyActions(BananaReportsLayoutStrategyHelpers::bananaReportSoftkeys(1, m_settings));
    setTopBarTitle(ScreenTitles::BananaRejectionsReportScreenTitle());
}

AbstractLayoutStrategy* BananaRejectionReportLayoutStrategy::cloneStrategy()
{
    return new BananaRejectionReportLayoutStrategy(mainLayoutWindow(), nullptr, m_settings);
}
