/*
 * Declares a menu command whose action is handed out without any condition, whatever the current
 * WiFi state.
 */
#pragma once

#include "contextaction/abstractcontextaction.h"

// "Disable WiFi": switches the radio off.
class DisableWiFiContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    DisableWiFiContextAction();

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_disableWiFi();

private:
    ActionObject* m_action;
};
