/*
 * Brings up the Wi-Fi link page at a location outside the layout area and sets the title to match.
 */
#include "layoutstrategy/wifilinklayoutstrategy.h"

#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

WiFiLinkLayoutStrategy::WiFiLinkLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void WiFiLinkLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    // The screen that came before has no influence on this one.
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::WiFiLinkPage, IMainLayoutWindow::Nowhere, true, QVariant(QString()));
    setTopBarTitle(ScreenTitles::WiFiLinkScreenTitle());
}

AbstractLayoutStrategy* WiFiLinkLayoutStrategy::cloneStrategy()
{
    // No Qt parent will delete this object, so the caller must.
    return new WiFiLinkLayoutStrategy(mainLayoutWindow(), nullptr);
}
