/*
 * Places the factory calibration page with its keys and title, but only once the service login
 * check has let this screen through. When the screen is popped, the login code is asked to be
 * forgotten.
 */
#include "layoutstrategy/factorycalibrationscreenlayoutstrategy.h"

#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

FactoryCalibrationScreenLayoutStrategy::FactoryCalibrationScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void FactoryCalibrationScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (!ServiceLoginScreenLayoutStrategy::serviceScreenOpen(this))
        return;
    // Reached only after the check above returned true. Anything added to this layout belongs
    // below that check, otherwise it would also run when the screen is refused.
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::FactoryCalibrationPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(optionsOnlySoftKeys());
    setTopBarTitle(ScreenTitles::FactoryCalibrationSetupScreenTitle());
}

AbstractLayoutStrategy* FactoryCalibrationScreenLayoutStrategy::cloneStrategy()
{
    return new FactoryCalibrationScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}

void FactoryCalibrationScreenLayoutStrategy::layoutStrategyPopped()
{
    ServiceLoginScreenLayoutStrategy::forgetCodeUnlessInServiceArea();
}
