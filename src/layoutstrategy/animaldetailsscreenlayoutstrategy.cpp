#include "layoutstrategy/animaldetailsscreenlayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

AnimalDetailsScreenLayoutStrategy::AnimalDetailsScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void AnimalDetailsScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::AnimalDetailsPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(animalSoftKeys(2));
    setTopBarTitle(ScreenTitles::AnimalDetailsScreenTitle());
}

AbstractLayoutStrategy* AnimalDetailsScreenLayoutStrategy::cloneStrategy()
{
    return new AnimalDetailsScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
