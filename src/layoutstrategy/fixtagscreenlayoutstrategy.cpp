#include "layoutstrategy/fixtagscreenlayoutstrategy.h"

#include "windowwidgets/imainlayoutwindow.h"

FixTagScreenLayoutStrategy::FixTagScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void FixTagScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::FixTagPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
}

AbstractLayoutStrategy* FixTagScreenLayoutStrategy::cloneStrategy()
{
    return new FixTagScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
