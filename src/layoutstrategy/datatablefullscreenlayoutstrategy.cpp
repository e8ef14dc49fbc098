/*
 * Places the full-screen animal table in the normal layout area, then gives it the session soft
 * keys and its title.
 */
#include "layoutstrategy/datatablefullscreenlayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

DataTableFullScreenLayoutStrategy::DataTableFullScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void DataTableFullScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::DataTableFullScreenPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    // The keys come from the shared sessionSoftKeys() set rather than a list of its own, so a
    // change to that set also reaches this screen.
    setSoftKeyActions(sessionSoftKeys(2));
    setTopBarTitle(ScreenTitles::SessionAnimalsScreenTitle());
}

AbstractLayoutStrategy* DataTableFullScreenLayoutStrategy::cloneStrategy()
{
    return new DataTableFullScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
