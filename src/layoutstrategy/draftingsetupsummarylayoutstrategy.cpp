/*
 * Places the drafting summary page in the TopFourKeyRows area with an empty string as page data,
 * and does nothing without a main window.
 */
#include "layoutstrategy/draftingsetupsummarylayoutstrategy.h"

#include "windowwidgets/imainlayoutwindow.h"

DraftingSetupSummaryLayoutStrategy::DraftingSetupSummaryLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void DraftingSetupSummaryLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::DraftingSetupSummaryPage, IMainLayoutWindow::TopFourKeyRows, true, QVariant(QString()));
}

AbstractLayoutStrategy* DraftingSetupSummaryLayoutStrategy::cloneStrategy()
{
    // Nothing but the window is handed on, as this class adds no state of its own.
    return new DraftingSetupSummaryLayoutStrategy(mainLayoutWindow(), nullptr);
}
