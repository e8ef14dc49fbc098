#include "layoutstrategy/bananareportconfigurationlayoutstrategy.h"

#include "layoutstrategy/bananareportslayoutstrategyhelpers.h"
#include "misc/screentitles.h"
#include "mvp/sessionstatistics/isessionstatisticssettingsmodel.h"
#include "windowwidgets/imainlayoutwindow.h"

BananaReportConfigurationLayoutStrategy::BananaReportConfigurationLayoutStrategy(IMainLayoutWindow* window, QObject* parent, ISessionStatisticsSettingsModel* settings)
    : AbstractLayoutStrategy(window, parent)
    , m_settings(settings)
{
}

void BananaReportConfigurationLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::BananaReportConfigurationPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(BananaReportsLayoutStrategyHelpers::bananaReportSoftkeys(4, m_settings));
    setTopBarTitle(ScreenTitles::BananaReportConfigurationScreenTitle());
}

AbstractLayoutStrategy* BananaReportConfigurationLayoutStrategy::cloneStrategy()
{
    return new BananaReportConfigurationLayoutStrategy(mainLayoutWindow(), nullptr, m_settings);
}
