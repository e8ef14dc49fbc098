/*
 * Places the port setup page for one device and passes it the stored label as page data, then sets
 * the keys and the title. The label has to be set before the layout runs, because the page
 * receives it only then.
 */
#include "layoutstrategy/bluetoothsetupscreenlayoutstrategy.h"

#include "layoutstrategy/softkeysets.h"
#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

BluetoothSetupScreenLayoutStrategy::BluetoothSetupScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void BluetoothSetupScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::BluetoothSetupPage, IMainLayoutWindow::LayoutArea, true,
                              QVariant(m_deviceLabel));
    // No scan key here: the fifth key stays empty.
    setSoftKeyActions(connectionSetupSoftkeys(0, featuresModelForKeys(), false, false));
    setTopBarTitle(ScreenTitles::BluetoothSetupScreenTitle());
}

AbstractLayoutStrategy* BluetoothSetupScreenLayoutStrategy::cloneStrategy()
{
    auto* clone = new BluetoothSetupScreenLayoutStrategy(mainLayoutWindow(), nullptr);
    // The constructor takes no label, so it is copied here. Without this the clone would open its
    // page with an empty one.
    clone->setDeviceLabel(m_deviceLabel);
    return clone;
}
