#include "layoutstrategy/lcdtestingscreenlayoutstrategy.h"

#include "windowwidgets/imainlayoutwindow.h"

LcdTestingScreenLayoutStrategy::LcdTestingScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void LcdTestingScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::LcdTestingPage, IMainLayoutWindow::LayoutArea, true, QVariant());
    setSoftKeyActions({});
    setTopBarTitle(QStringLiteral("LCD Testing"));
}

AbstractLayoutStrategy* LcdTestingScreenLayoutStrategy::cloneStrategy()
{
    return new LcdTestingScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
