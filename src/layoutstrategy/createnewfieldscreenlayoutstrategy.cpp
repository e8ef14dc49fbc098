/*
 * Places the field wizard's page in the normal layout area and leaves the rest of the screen to
 * that page, so a run without a main window has no effect.
 */
#include "layoutstrategy/createnewfieldscreenlayoutstrategy.h"

#include "windowwidgets/imainlayoutwindow.h"

CreateNewFieldScreenLayoutStrategy::CreateNewFieldScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void CreateNewFieldScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::CreateNewFieldPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
}

AbstractLayoutStrategy* CreateNewFieldScreenLayoutStrategy::cloneStrategy()
{
    // Created without a parent, so the receiver has to manage its lifetime.
    return new CreateNewFieldScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
