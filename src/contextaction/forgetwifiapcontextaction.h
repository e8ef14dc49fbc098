#pragma once

#include "contextaction/abstractcontextaction.h"

class IWiFiManager;

// "Forget": removes one network from the configured ones.
class ForgetWiFiAPContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    ForgetWiFiAPContextAction(const QString& ssid, IWiFiManager* manager);

    ActionObject* actionImpl() const override { return m_action; }

public slots:
    void eh_triggered();

private:
    ActionObject* m_action;
    IWiFiManager* m_manager;
    QString m_ssid;
};
