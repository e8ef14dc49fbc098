/*
 * Shows the configuration page for one network, whose ssid is fixed at construction and handed to
 * the page as its placement argument.
 */
#include "layoutstrategy/wifiaccesspointconfigurelayoutstrategy.h"

#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

WiFiAccessPointConfigureLayoutStrategy::WiFiAccessPointConfigureLayoutStrategy(IMainLayoutWindow* window,
                                                                               const QString& ssid, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
    , m_ssid(ssid)
{
}

void WiFiAccessPointConfigureLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    // With no window the page is skipped, but the title is still set.
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::WiFiAccessPointConfigurePage, IMainLayoutWindow::LayoutArea, true,
                              QVariant(m_ssid));
    setTopBarTitle(ScreenTitles::WiFiConfigureAccessPointScreenTitle());
}

AbstractLayoutStrategy* WiFiAccessPointConfigureLayoutStrategy::cloneStrategy()
{
    // The ssid has to go along, or the copy would open the page for no particular network. With a
    // null parent, the caller owns the copy.
    return new WiFiAccessPointConfigureLayoutStrategy(mainLayoutWindow(), m_ssid, nullptr);
}
