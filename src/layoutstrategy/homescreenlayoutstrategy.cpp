#include "layoutstrategy/homescreenlayoutstrategy.h"

#include "contextaction/actionobject.h"
#include "contextaction/disablewificontextaction.h"
#include "customwidgets/progressdialog.h"
#include "favourites/favourites.h"
#include "hardware/bluetoothmanager.h"
#include "hardware/iwifimanager.h"
#include "logging/debuglogger.h"
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "mementos/basepagemementocaretaker.h"
#include "misc/screentitles.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "topbar/messagebarpresenter.h"
#include "windowwidgets/imainlayoutwindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIcon>

HomeScreenLayoutStrategy::HomeScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent)
    : AbstractLayoutStrategy(window, parent)
{
}

void HomeScreenLayoutStrategy::runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous)
{
    Q_UNUSED(previous)
    turnOffWifi();
    // The service code is asked again after a visit home.
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
    // Favourites loaded during the visit are forgotten.
    if (Singleton<QuorvelApp>::exists()) {
        if (Favourites* favourites = Singleton<QuorvelApp>::instance().favouritesModel()) {
            while (!favourites->popFromLoadStack().isEmpty()) {
            }
        }
    }
    if (INamingService::isActive()) {
        if (auto* caretaker = qobject_cast<BasePageMementoCaretaker*>(
                INamingService::instance()->resolve(QStringLiteral("BasePageMementoCaretaker"))))
            caretaker->clearAllMementoes();
    }
    if (IMainLayoutWindow* window = mainLayoutWindow())
        window->placeBasePage(BasePage::HomePage, IMainLayoutWindow::Nowhere, true, QVariant(QString()));
    if (INamingService::isActive()) {
        if (auto* presenter = qobject_cast<MessageBarPresenter*>(
                INamingService::instance()->resolve(QStringLiteral("MessageBarPresenter"))))
            presenter->setSimpleTitle(ScreenTitles::HomeScreenTitle(), MessageBarPresenter::Centre,
                                      QIcon(QString::fromLatin1(kHomeIcon)));
    }
}

AbstractLayoutStrategy* HomeScreenLayoutStrategy::cloneStrategy()
{
    return new HomeScreenLayoutStrategy(mainLayoutWindow(), nullptr);
}

bool HomeScreenLayoutStrategy::waitForWiFiRadio(IWiFiManager* manager)
{
    // A radio that is switching reports off until it has settled; one in
    // either mode can be turned off at once.
    QElapsedTimer clock;
    clock.start();
    const auto settled = [manager] { return manager->wiFiMode() != IWiFiManager::WIFI_OFF; };
    while (!settled() && clock.elapsed() < kWiFiSettleTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (settled())
        return true;
    QLOG(Log::System | Log::Hw) << "Timeout waiting for WiFi to be turned on, so it can be turned off!";
    return false;
}

void HomeScreenLayoutStrategy::turnOffBluetoothKeepingState()
{
    if (!Singleton<QuorvelApp>::exists())
        return;
    IBluetoothManager* bluetooth = Singleton<QuorvelApp>::instance().bluetoothManager();
    if (!bluetooth)
        return;
    bluetooth->setBluetoothEnabledShadow(bluetooth->bluetoothEnabled());
    bluetooth->setBluetoothEnabled(false);
}

void HomeScreenLayoutStrategy::turnOffWifi()
{
    if (!Singleton<QuorvelApp>::exists())
        return;
    IWiFiManager* manager = Singleton<QuorvelApp>::instance().existingWiFiManager();
    if (!manager || manager->wiFiMode() == IWiFiManager::WIFI_OFF)
        return;
    {
        ProgressDialog popup(QCoreApplication::translate("Popups", "Wi-Fi"),
                             QCoreApplication::translate("Popups", "Wi-Fi shutting down, please wait."));
        popup.show(kWiFiPopupMinimumMs);
        waitForWiFiRadio(manager);
    }
    disableWiFi();
}

void HomeScreenLayoutStrategy::disableWiFi()
{
    DisableWiFiContextAction disable;
    if (ActionObject* object = disable.action())
        object->activate(QAction::Trigger);
}
