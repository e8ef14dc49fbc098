#include "contextaction/enablewificontextaction.h"

#include "contextaction/actionobject.h"
#include "hardware/iwifimanager.h"
#include "startup/quorvelapp.h"

EnableWiFiContextAction::EnableWiFiContextAction()
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_action(new ActionObject(QString(), this))
{
    connect(m_action, &QAction::triggered, this, &EnableWiFiContextAction::eh_enableWiFi);
}

void EnableWiFiContextAction::eh_enableWiFi()
{
    IWiFiManager* manager = Singleton<QuorvelApp>::exists() ? Singleton<QuorvelApp>::instance().wifiManager() : nullptr;
    if (!manager)
        return;
    const QString file = QStringLiteral(__FILE__);
    const QString function = QStringLiteral("eh_enableWiFi");
    if (manager->wiFiMode() != IWiFiManager::WIFI_OFF)
        manager->setWiFiMode(IWiFiManager::WIFI_OFF, file, function);
    manager->setWiFiMode(IWiFiManager::WIFI_ACCESS_POINT, file, function);
}
