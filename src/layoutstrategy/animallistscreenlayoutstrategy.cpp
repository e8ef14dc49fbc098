#include "layoutstrategy/animallistscreenlayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

AnimalListScreenLayoutStrategy::AnimalListScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void AnimalListScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::AnimalListPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(animalSoftKeys(3));
    setTopBarTitle(ScreenTitles::AnimalListAllSessionsScreenTitle());
}

AbstractLayoutStrategy* AnimalListScreenLayoutStrategy::cloneStrategy()
{
    return new AnimalListScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
