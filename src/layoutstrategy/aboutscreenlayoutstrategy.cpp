#include "layoutstrategy/aboutscreenlayoutstrategy.h"

#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

AboutScreenLayoutStrategy::AboutScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void AboutScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::AboutPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions({});
    setTopBarTitle(ScreenTitles::AboutSetupScreenTitle());
}

AbstractLayoutStrategy* AboutScreenLayoutStrategy::cloneStrategy()
{
    return new AboutScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
