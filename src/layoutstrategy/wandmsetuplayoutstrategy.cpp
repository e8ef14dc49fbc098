/*
 * Shows the weights-and-measures settings page, empties the soft keys and sets the title. Without
 * a window only the keys and title are set.
 */
#include "layoutstrategy/wandmsetuplayoutstrategy.h"

#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

WandMSetupLayoutStrategy::WandMSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void WandMSetupLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::WandMSetupPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    // An explicit empty list, so that this screen does not depend on keys set earlier.
    setSoftKeyActions({});
    setTopBarTitle(ScreenTitles::WeightsAndMeasuresSettingsScreenTitle());
}

AbstractLayoutStrategy* WandMSetupLayoutStrategy::cloneStrategy()
{
    return new WandMSetupLayoutStrategy(mainLayoutWindow(), nullptr);
}
