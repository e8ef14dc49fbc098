#include "layoutstrategy/modifytreatmentsscreenlayoutstrategy.h"

#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

ModifyTreatmentsScreenLayoutStrategy::ModifyTreatmentsScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void ModifyTreatmentsScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::ModifyTreatmentsSetupPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setTopBarTitle(ScreenTitles::TreatmentsSetupScreenTitle());
}

AbstractLayoutStrategy* ModifyTreatmentsScreenLayoutStrategy::cloneStrategy()
{
    return new ModifyTreatmentsScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
