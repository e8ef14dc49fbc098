/*
 * Places the drafting wizard's page in the normal layout area; the previous screen plays no part,
 * so the wizard is laid out alike wherever it is opened from.
 */
#include "layoutstrategy/draftingsetupwizardlayoutstrategy.h"

#include "windowwidgets/imainlayoutwindow.h"

DraftingSetupWizardLayoutStrategy::DraftingSetupWizardLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void DraftingSetupWizardLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::DraftingSetupWizardPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
}

AbstractLayoutStrategy* DraftingSetupWizardLayoutStrategy::cloneStrategy()
{
    // A parentless copy on the same window.
    return new DraftingSetupWizardLayoutStrategy(mainLayoutWindow(), nullptr);
}
