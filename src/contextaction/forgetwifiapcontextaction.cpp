#include "contextaction/forgetwifiapcontextaction.h"

#include "contextaction/actionobject.h"
#include "hardware/iwifimanager.h"

ForgetWiFiAPContextAction::ForgetWiFiAPContextAction(const QString& ssid, IWiFiManager* manager)
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    // Shown in English in every language.
    , m_action(new ActionObject(QStringLiteral("Forget"), this))
    , m_manager(manager)
    , m_ssid(ssid)
{
    connect(m_action, &QAction::triggered, this, &ForgetWiFiAPContextAction::eh_triggered);
}

void ForgetWiFiAPContextAction::eh_triggered()
{
    if (!m_manager)
        return;
    IWiFiManager::AccessPoint record = m_manager->accessPoint(m_ssid);
    m_manager->forgetAP(record);
}
