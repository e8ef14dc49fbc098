/*
 * Shows the span calibration page, then sets an Options key and the title. Without a window the
 * page is skipped, but the keys and title are still set.
 */
#include "layoutstrategy/spancalscreenlayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

SpanCalScreenLayoutStrategy::SpanCalScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void SpanCalScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::SpanCalPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(optionsOnlySoftKeys());
    setTopBarTitle(ScreenTitles::SpanCalibrationSetupScreenTitle());
}

AbstractLayoutStrategy* SpanCalScreenLayoutStrategy::cloneStrategy()
{
    // The copy is tied to the window in use now and has no parent.
    return new SpanCalScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
