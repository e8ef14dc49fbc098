/*
 * Shows the terminal page with the service family's keys and a title, then records the visit.
 * Without a window only the placing of the page is skipped.
 */
#include "layoutstrategy/terminalscreenlayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "logging/telemetrylogger.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

TerminalScreenLayoutStrategy::TerminalScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void TerminalScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::TerminalPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    // 2 is the position of the Terminal key in ServicePageSoftkeys.
    setSoftKeyActions(ServicePageSoftkeys(2));
    setTopBarTitle(ScreenTitles::TerminalScreenTitle());
    // Telemetry is optional here: without a logger object the visit simply goes unrecorded.
    if (Singleton<TelemetryLogger>::exists())
        Singleton<TelemetryLogger>::instance().record(QStringLiteral("navigate"), QStringLiteral("terminal screen loaded"));
}

AbstractLayoutStrategy* TerminalScreenLayoutStrategy::cloneStrategy()
{
    return new TerminalScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
