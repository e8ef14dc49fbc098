/*
 * Shows the service status page and ends the service visit when it is popped. Layout places the
 * page, keys and title and leaves a telemetry record. The pop handler works with the log-in
 * strategy: it clears the shared flag, then pops again, and the log-in's layout returns early when
 * it sees this screen as the previous one.
 */
#include "layoutstrategy/servicescreenlayoutstrategy.h"

#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "layoutstrategy/softkeysets.h"
#include "logging/telemetrylogger.h"
#include "misc/cast.h"
#include "misc/screentitles.h"
#include "namingservice/inamingservice.h"
#include "windowwidgets/imainlayoutwindow.h"
#include "windowwidgets/mainwindow.h"

ServiceScreenLayoutStrategy::ServiceScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void ServiceScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::ServicePage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(ServicePageSoftkeys(0));
    setTopBarTitle(ScreenTitles::ServiceScreenTitle());
    // Runs on each layout, so coming back to this screen records it again; without a logger the
    // step is skipped.
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"), QStringLiteral("service screen loaded"));
}

AbstractLayoutStrategy* ServiceScreenLayoutStrategy::cloneStrategy()
{
    return new ServiceScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}

void ServiceScreenLayoutStrategy::layoutStrategyPopped()
{
    // The entry beneath (the log-in, or the service page the Status key was
    // pressed on) goes too, so the next visit asks for the code again.
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
    auto* window = asserting_cast<MainWindow*>(INamingService::instance()->resolve(QStringLiteral("MainWindow")));
    window->popSavedLayoutStrategy(1);
}
