#include "layoutstrategy/generalsetuplayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

GeneralSetupLayoutStrategy::GeneralSetupLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void GeneralSetupLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::GeneralSetupPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(GeneralSetupPageSoftkeys());
    setTopBarTitle(ScreenTitles::GeneralSetupScreenTitle());
}

AbstractLayoutStrategy* GeneralSetupLayoutStrategy::cloneStrategy()
{
    return new GeneralSetupLayoutStrategy(mainLayoutWindow(), nullptr);
}
