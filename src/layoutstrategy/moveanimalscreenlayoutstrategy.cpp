#include "layoutstrategy/moveanimalscreenlayoutstrategy.h"

#include "windowwidgets/imainlayoutwindow.h"

MoveAnimalScreenLayoutStrategy::MoveAnimalScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void MoveAnimalScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::MoveAnimalPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
}

AbstractLayoutStrategy* MoveAnimalScreenLayoutStrategy::cloneStrategy()
{
    return new MoveAnimalScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
