#include "layoutstrategy/advancedweighingsetuplayoutstrategy.h"

#include "contextaction/contextactionutils.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

AdvancedWeighingSetupLayoutStrategy::AdvancedWeighingSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void AdvancedWeighingSetupLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::AdvancedWeighingSetupPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions({placeholderAction(), placeholderAction(), placeholderAction(), placeholderAction(),
                       placeholderAction()});
    setTopBarTitle(ScreenTitles::AdvancedWeighingSetupScreenTitle());
}

AbstractLayoutStrategy* AdvancedWeighingSetupLayoutStrategy::cloneStrategy()
{
    return new AdvancedWeighingSetupLayoutStrategy(mainLayoutWindow(), nullptr);
}
