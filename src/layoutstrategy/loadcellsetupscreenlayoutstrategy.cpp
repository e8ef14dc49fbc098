#include "layoutstrategy/loadcellsetupscreenlayoutstrategy.h"

#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "layoutstrategy/softkeysets.h"
#include "logging/telemetrylogger.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

LoadCellSetupScreenLayoutStrategy::LoadCellSetupScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void LoadCellSetupScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (!ServiceLoginScreenLayoutStrategy::serviceScreenOpen(this))
        return;
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::LoadCellSetupPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(ServicePageSoftkeys(3));
    setTopBarTitle(ScreenTitles::LoadCellSetupScreenTitle());
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"), QStringLiteral("load cell setup screen loaded"));
}

AbstractLayoutStrategy* LoadCellSetupScreenLayoutStrategy::cloneStrategy()
{
    return new LoadCellSetupScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}

void LoadCellSetupScreenLayoutStrategy::layoutStrategyPopped()
{
    ServiceLoginScreenLayoutStrategy::forgetCodeUnlessInServiceArea();
}
