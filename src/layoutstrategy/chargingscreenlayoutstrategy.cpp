/*
 * Places the charging page over the full-width layout area and blanks the title bar.
 */
#include "layoutstrategy/chargingscreenlayoutstrategy.h"

#include "windowwidgets/imainlayoutwindow.h"

ChargingScreenLayoutStrategy::ChargingScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void ChargingScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::ChargingPage, IMainLayoutWindow::FullWidthLayoutArea, true, QVariant(QString()));
    // This stands outside the window check, so the title is cleared even when there was no window
    // to place the page in.
    setTopBarTitle(QString());
}

AbstractLayoutStrategy* ChargingScreenLayoutStrategy::cloneStrategy()
{
    return new ChargingScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
