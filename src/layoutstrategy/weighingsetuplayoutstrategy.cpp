/*
 * Fills the layout area with the weighing setup page, then sets the soft keys and the title, which
 * are set even when there is no main window to place the page on.
 */
#include "layoutstrategy/weighingsetuplayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

WeighingSetupLayoutStrategy::WeighingSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void WeighingSetupLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::WeighingSetupPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(WeighingSetupPageSoftkeys());
    setTopBarTitle(ScreenTitles::WeighingSetupScreenTitle());
}

AbstractLayoutStrategy* WeighingSetupLayoutStrategy::cloneStrategy()
{
    // The copy shares the window but has no parent, so its caller must take ownership.
    return new WeighingSetupLayoutStrategy(mainLayoutWindow(), nullptr);
}
