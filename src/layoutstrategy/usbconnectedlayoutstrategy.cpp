/*
 * Shows the USB-connected page in the full-width area, with an empty key list and a translated
 * title.
 */
#include "layoutstrategy/usbconnectedlayoutstrategy.h"

#include "windowwidgets/imainlayoutwindow.h"

#include <QCoreApplication>

UsbConnectedLayoutStrategy::UsbConnectedLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void UsbConnectedLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::UsbConnectedPage, IMainLayoutWindow::FullWidthLayoutArea, true, QVariant(QString()));
    // Set explicitly although it is empty, so that this screen does not depend on keys set
    // earlier.
    setSoftKeyActions({});
    setTopBarTitle(QCoreApplication::translate("USBConnected", "USB device is connected", "Label"));
}

AbstractLayoutStrategy* UsbConnectedLayoutStrategy::cloneStrategy()
{
    return new UsbConnectedLayoutStrategy(mainLayoutWindow(), nullptr);
}
