/*
 * Places the page for choosing recorded and shown fields in the normal layout area, then sets the
 * title. No soft keys are set from here.
 */
#include "layoutstrategy/datafieldshowhidesetuplayoutstratagy.h"

#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

DataFieldShowHideSetupLayoutStratagy::DataFieldShowHideSetupLayoutStratagy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void DataFieldShowHideSetupLayoutStratagy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::DataFieldShowHideSetupPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    // Runs whether or not a window was there to take the page.
    setTopBarTitle(ScreenTitles::DataFieldShowHideSetupScreenTitle());
}

AbstractLayoutStrategy* DataFieldShowHideSetupLayoutStratagy::cloneStrategy()
{
    return new DataFieldShowHideSetupLayoutStratagy(mainLayoutWindow(), nullptr);
}
