#include "layoutstrategy/bluetoothdiagnosticscreenlayoutstrategy.h"

#include "misc/screentitles.h"
#include "windowwidgets/imainlayoutwindow.h"

BluetoothDiagnosticScreenLayoutStrategy::BluetoothDiagnosticScreenLayoutStrategy(const QString& address,
                                                                                 IMainLayoutWindow* window,
                                                                                 QObject* parent)
    : AbstractLayoutStrategy(window, parent)
    , m_address(address)
{
}

void BluetoothDiagnosticScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::BluetoothDiagnosticPage, IMainLayoutWindow::LayoutArea, true,
                              QVariant(m_address));
    setSoftKeyActions({});
    setTopBarTitle(ScreenTitles::BluetoothDiagnosticsScreenTitle());
}

AbstractLayoutStrategy* BluetoothDiagnosticScreenLayoutStrategy::cloneStrategy()
{
    return new BluetoothDiagnosticScreenLayoutStrategy(m_address, mainLayoutWindow(), nullptr);
}
