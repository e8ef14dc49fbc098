/*
 * Places the Bluetooth settings page and hands it a flag telling whether to start a device scan,
 * worked out from the screen the user came from. The soft keys are then built from the Bluetooth
 * state at that moment, and the title is set last.
 */
#include "layoutstrategy/bluetoothsettingscreenlayoutstrategy.h"

#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/softkeysets.h"
#include "logging/debuglogger.h"
#include "hardware/ibluetoothmanager.h"
#include "misc/screentitles.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/imainlayoutwindow.h"

namespace {
// Screens opened from the Bluetooth settings: coming back from one of them
// starts no new device scan.
const char* const kBluetoothSettingNoScanFrom[] = {"BluetoothSetupScreenLayoutStrategy",
                                                   "BluetoothDiagnosticScreenLayoutStrategy",
                                                   "HelpBrowserScreenLayoutStrategy"};
} // namespace

BluetoothSettingScreenLayoutStrategy::BluetoothSettingScreenLayoutStrategy(IMainLayoutWindow* window,
                                                                           QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

bool BluetoothSettingScreenLayoutStrategy::scanOnEntry(const AbstractLayoutStrategy* previous)
{
    // With no previous screen the user cannot be coming back from anywhere, so the entry counts as
    // a fresh one.
    if (!previous)
        return true;
    // inherits() compares class names as text and also matches base classes. Renaming a listed
    // screen class without changing its string compiles, but coming back from that screen then
    // starts a scan.
    for (const char* name : kBluetoothSettingNoScanFrom) {
        if (previous->inherits(name))
            return false;
    }
    return true;
}

void BluetoothSettingScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    HomeScreenLayoutStrategy::turnOffWifi();
    const bool scan = scanOnEntry(previous.data());
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::BluetoothSettingPage, IMainLayoutWindow::LayoutArea, true, QVariant(scan));
    // The fifth key searches for devices only while Bluetooth is on.
    const bool bluetoothEnabled = Singleton<QuorvelApp>::exists()
                                  && Singleton<QuorvelApp>::instance().bluetoothForScreens()->bluetoothEnabled();
    // The state is read once per run. While the application singleton does not exist, Bluetooth
    // counts as off.
    setSoftKeyActions(connectionSetupSoftkeys(0, featuresModelForKeys(), bluetoothEnabled, false));
    setTopBarTitle(ScreenTitles::BluetoothSettingScreenTitle());
}

AbstractLayoutStrategy* BluetoothSettingScreenLayoutStrategy::cloneStrategy()
{
    return new BluetoothSettingScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}
