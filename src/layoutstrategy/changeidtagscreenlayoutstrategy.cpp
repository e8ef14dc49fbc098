/*
 * Places the tag page in the TopFifth area with an empty string as page data; without a main
 * window the layout run does nothing.
 */
#include "layoutstrategy/changeidtagscreenlayoutstrategy.h"

#include "windowwidgets/imainlayoutwindow.h"

ChangeIdTagScreenLayoutStrategy::ChangeIdTagScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void ChangeIdTagScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::ChangeIdTagPage, IMainLayoutWindow::TopFifth, true, QVariant(QString()));
}

AbstractLayoutStrategy* ChangeIdTagScreenLayoutStrategy::cloneStrategy()
{
    // The clone shares the window but has no QObject parent to delete it.
    return new ChangeIdTagScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
