/*
 * Runs the screen for the Wi-Fi link to a phone and cleans up after it. Layout places the page
 * with a single Finish key and turns Bluetooth off. Finish pops the screen; a pop and a burial
 * both lead to layoutStrategyPopped, which tells the presenter first, waits behind a popup if the
 * radio is not off, and then disables Wi-Fi.
 */
#include "layoutstrategy/smartphonewifilinklayoutstrategy.h"

#include "contextaction/abstractcontextaction.h"
#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "customwidgets/progressdialog.h"
#include "hardware/iwifimanager.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "logging/debuglogger.h"
#include "misc/screentitles.h"
#include "mvp/wifilink/smartphonewifilinkpresenter.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "windowwidgets/imainlayoutwindow.h"

#include <QCoreApplication>

SmartPhoneWifiLinkLayoutStrategy::SmartPhoneWifiLinkLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void SmartPhoneWifiLinkLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::SmartPhoneWifiLinkPage, IMainLayoutWindow::FullWidthFourKeyRows, true,
                              QVariant(QString()));
    QSharedPointer<AbstractContextAction> finish =
        popScreenAction(QCoreApplication::translate("Session_NewSession", "Finish", "Softkey"));
    finish->setMomentary(true);
    setSoftKeyActions({placeholderAction(), placeholderAction(), placeholderAction(), placeholderAction(), finish});
    setTopBarTitle(ScreenTitles::WiFiLinkScreenTitle());
    HomeScreenLayoutStrategy::turnOffBluetoothKeepingState();
}

AbstractLayoutStrategy* SmartPhoneWifiLinkLayoutStrategy::cloneStrategy()
{
    return new SmartPhoneWifiLinkLayoutStrategy(mainLayoutWindow(), nullptr);
}

// Covering the screen ends the link just as leaving it does, so the teardown can run twice for one
// object: once when buried and again when popped.
void SmartPhoneWifiLinkLayoutStrategy::layoutStrategyBuried(QSharedPointer<AbstractLayoutStrategy> next)
{
    Q_UNUSED(next)
    layoutStrategyPopped();
}

void SmartPhoneWifiLinkLayoutStrategy::layoutStrategyPopped()
{
    // A page left before its access point came up starts none while Wi-Fi
    // is shut down below.
    if (INamingService::isActive()) {
        if (auto* presenter = qobject_cast<SmartPhoneWiFiLinkPresenter*>(
                INamingService::instance()->resolve(QStringLiteral("SmartPhoneWiFiLinkPresenter"))))
            presenter->pageCleared();
    }
    // Without the application object there is no Wi-Fi manager to ask, and the rest is skipped.
    if (!Singleton<QuorvelApp>::exists())
        return;
    IWiFiManager* manager = Singleton<QuorvelApp>::instance().wifiManager();
    // No popup or wait when the radio is already off, as it may be on a second run after a burial.
    if (manager->wiFiMode() != IWiFiManager::WIFI_OFF) {
        // The popup lives only in this block, so it is destroyed before disableWiFi runs.
        ProgressDialog popup(QCoreApplication::translate("Popups", "Wi-Fi Send Data"),
                             QCoreApplication::translate("Popups", "Wi-Fi shutting down, please wait."));
        popup.show(HomeScreenLayoutStrategy::kWiFiPopupMinimumMs);
        HomeScreenLayoutStrategy::waitForWiFiRadio(manager);
    }
    // Called even when the mode already reads WIFI_OFF.
    HomeScreenLayoutStrategy::disableWiFi();
}
