/*
 * Offers a menu command that asks the application's WiFi manager to turn WiFi off.
 */
#include "contextaction/disablewificontextaction.h"

#include "contextaction/actionobject.h"
#include "hardware/iwifimanager.h"
#include "startup/quorvelapp.h"

#include <QCoreApplication>

DisableWiFiContextAction::DisableWiFiContextAction()
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "Disable WiFi", "Context Action"), this))
{
    connect(m_action, &QAction::triggered, this, &DisableWiFiContextAction::eh_disableWiFi);
}

void DisableWiFiContextAction::eh_disableWiFi()
{
    // instance() is called only when the application object exists; without it, or without a
    // manager, the trigger does nothing.
    IWiFiManager* manager = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().wifiManager() : nullptr;
    if (manager)
        manager->setWiFiMode(IWiFiManager::WIFI_OFF, QStringLiteral(__FILE__), QStringLiteral("eh_disableWiFi"));
}
