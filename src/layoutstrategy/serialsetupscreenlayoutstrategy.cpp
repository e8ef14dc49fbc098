/*
 * Lays out the serial setup page by placing it when there is a window, then setting the connection
 * keys, which depend on the features model, and the title.
 */
#include "layoutstrategy/serialsetupscreenlayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

SerialSetupScreenLayoutStrategy::SerialSetupScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void SerialSetupScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::SerialSetupPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    setSoftKeyActions(connectionSetupSoftkeys(1, featuresModelForKeys(), false, false));
    setTopBarTitle(ScreenTitles::SerialSetupScreenTitle());
}

AbstractLayoutStrategy* SerialSetupScreenLayoutStrategy::cloneStrategy()
{
    // The clone has no QObject parent, so its lifetime is up to the caller.
    return new SerialSetupScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
