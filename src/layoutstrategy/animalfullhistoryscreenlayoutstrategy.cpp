#include "layoutstrategy/animalfullhistoryscreenlayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

AnimalFullHistoryScreenLayoutStrategy::AnimalFullHistoryScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void AnimalFullHistoryScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::AnimalFullHistoryPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(animalSoftKeys(1));
    setTopBarTitle(ScreenTitles::AnimalFullHistoryScreenTitle());
}

AbstractLayoutStrategy* AnimalFullHistoryScreenLayoutStrategy::cloneStrategy()
{
    return new AnimalFullHistoryScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
