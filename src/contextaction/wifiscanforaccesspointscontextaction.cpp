#include "contextaction/wifiscanforaccesspointscontextaction.h"

#include "contextaction/actionobject.h"
#include "hardware/iwifimanager.h"
#include "logging/debuglogger.h"

#include <QCoreApplication>

WiFiScanForAccessPointsContextAction::WiFiScanForAccessPointsContextAction(IWiFiManager* manager)
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_manager(manager)
    , m_action(new ActionObject(QCoreApplication::translate("Settings_Connections", "WiFi Scan"), this))
{
    QV_ASSERT(m_manager);
    connect(m_action, &QAction::triggered, this, &WiFiScanForAccessPointsContextAction::eh_triggered);
    connect(&m_timer, &QTimer::timeout, this, &WiFiScanForAccessPointsContextAction::eh_updateButtonState);
    m_timer.start(kWiFiScanButtonStateIntervalMs);
    setMomentary(true);
}

ActionObject* WiFiScanForAccessPointsContextAction::actionImpl() const
{
    eh_updateButtonState();
    return m_action;
}

void WiFiScanForAccessPointsContextAction::eh_updateButtonState() const
{
    m_action->setEnabled(m_manager && m_manager->wiFiMode() == IWiFiManager::WIFI_STATION);
}

void WiFiScanForAccessPointsContextAction::eh_triggered()
{
    if (m_manager)
        m_manager->scanForAccessPoints();
}
