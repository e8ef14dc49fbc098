/*
 * Declares a command that carries its network's name from construction to the trigger, where the
 * screen is made.
 */
#pragma once

#include "contextaction/abstractcontextaction.h"

class IWiFiManager;

// "Configuration...": opens the configuration screen of one listed network.
class ConfigureWiFiAPContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    ConfigureWiFiAPContextAction(const QString& ssid, IWiFiManager* manager);

    ActionObject* actionImpl() const override { return m_action; }

public slots:
    void eh_triggered();

private:
    ActionObject* m_action;
    IWiFiManager* m_manager;
    // A copy, so later changes to the caller's string do not reach the entry.
    QString m_ssid;
};
