#include "layoutstrategy/loggingscreenlayoutstrategy.h"

#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "layoutstrategy/softkeysets.h"
#include "logging/telemetrylogger.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

LoggingScreenLayoutStrategy::LoggingScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void LoggingScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (!ServiceLoginScreenLayoutStrategy::serviceScreenOpen(this))
        return;
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::LoggingPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(ServicePageSoftkeys(1));
    setTopBarTitle(ScreenTitles::LoggingSetupScreenTitle());
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"), QStringLiteral("logging setup page loaded"));
}

AbstractLayoutStrategy* LoggingScreenLayoutStrategy::cloneStrategy()
{
    return new LoggingScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}

void LoggingScreenLayoutStrategy::layoutStrategyPopped()
{
    ServiceLoginScreenLayoutStrategy::forgetCodeUnlessInServiceArea();
}
