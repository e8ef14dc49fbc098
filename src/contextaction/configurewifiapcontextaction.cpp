/*
 * Ties one menu entry to one network: the name given at construction is kept and handed to the
 * configuration screen when the entry is triggered.
 */
#include "contextaction/configurewifiapcontextaction.h"

#include "contextaction/actionobject.h"
#include "contextaction/contextactionscreens.h"
#include "contextaction/contextactionutils.h"
#include "windowwidgets/mainwindow.h"

#include <QCoreApplication>

ConfigureWiFiAPContextAction::ConfigureWiFiAPContextAction(const QString& ssid, IWiFiManager* manager)
    : AbstractContextAction(OtherOptionCategory, Role::ChangeSetup)
    , m_action(new ActionObject(QCoreApplication::translate("Settings_Connections", "Configuration...", "menu list"),
                                this))
    , m_manager(manager)
    , m_ssid(ssid)
{
    connect(m_action, &QAction::triggered, this, &ConfigureWiFiAPContextAction::eh_triggered);
}

void ConfigureWiFiAPContextAction::eh_triggered()
{
    // The window is looked up at each trigger instead of being held, so a trigger without a main
    // window is ignored.
    if (MainWindow* window = contextActionMainWindow())
        window->pushNewLayoutStrategy(ContextActionScreens::wifiAccessPointConfigureScreen(window, m_ssid));
}
