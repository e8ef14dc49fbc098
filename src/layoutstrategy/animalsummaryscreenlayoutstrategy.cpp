#include "layoutstrategy/animalsummaryscreenlayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

AnimalSummaryScreenLayoutStrategy::AnimalSummaryScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void AnimalSummaryScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::AnimalSummaryPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(animalSoftKeys(0));
    setTopBarTitle(ScreenTitles::AnimalSummaryScreenTitle());
}

AbstractLayoutStrategy* AnimalSummaryScreenLayoutStrategy::cloneStrategy()
{
    return new AnimalSummaryScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
