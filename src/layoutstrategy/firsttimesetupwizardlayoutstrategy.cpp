/*
 * Places the first-start wizard's page in the normal layout area with an empty string as page
 * data, and takes no other step here.
 */
#include "layoutstrategy/firsttimesetupwizardlayoutstrategy.h"

#include "windowwidgets/imainlayoutwindow.h"

FirstTimeSetupWizardLayoutStrategy::FirstTimeSetupWizardLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void FirstTimeSetupWizardLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::FirstTimeSetupWizardPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
}

AbstractLayoutStrategy* FirstTimeSetupWizardLayoutStrategy::cloneStrategy()
{
    // The copy starts out as a fresh strategy; it holds no progress through the wizard.
    return new FirstTimeSetupWizardLayoutStrategy(mainLayoutWindow(), nullptr);
}
