/*
 * Shows the USB setup page with the shared connection keys and its title.
 */
#include "layoutstrategy/usbsetupscreenlayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

USBSetupScreenLayoutStrategy::USBSetupScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void USBSetupScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::USBSetupPage, IMainLayoutWindow::LayoutArea, true, QVariant(QString()));
    // 2 is the position of the USB key. With both scan flags false the fifth place holds a
    // placeholder, and the feature model decides whether WiFi appears.
    setSoftKeyActions(connectionSetupSoftkeys(2, featuresModelForKeys(), false, false));
    setTopBarTitle(ScreenTitles::USBSetupScreenTitle());
}

AbstractLayoutStrategy* USBSetupScreenLayoutStrategy::cloneStrategy()
{
    return new USBSetupScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
