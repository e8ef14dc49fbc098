#include "layoutstrategy/bananalotsreportlayoutstrategy.h"

#include "layoutstrategy/bananareportslayoutstrategyhelpers.h"
#include "misc/screentitles.h"
#include "mvp/sessionstatistics/isessionstatisticssettingsmodel.h"
#include "windowwidgets/imainlayoutwindow.h"

BananaLotsReportLayoutStrategy::BananaLotsReportLayoutStrategy(IMainLayoutWindow* window, QObject* parent, ISessionStatisticsSettingsModel* settings)
    : AbstractLayoutStrategy(window, parent)
    , m_settings(settings)
{
}

void BananaLotsReportLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::BananaReportPage, IMainLayoutWindow::LayoutArea, true, QVariant(ISessionStatisticsSettingsModel::kLotsReport));
    setSoftKeyActions(BananaReportsLayoutStrategyHelpers::bananaReportSoftkeys(2, m_settings));
    setTopBarTitle(ScreenTitles::BananaLotsReportScreenTitle());
}

AbstractLayoutStrategy* BananaLotsReportLayoutStrategy::cloneStrategy()
{
    return new BananaLotsReportLayoutStrategy(mainLayoutWindow(), nullptr, m_settings);
}
