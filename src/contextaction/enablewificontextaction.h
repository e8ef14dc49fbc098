#pragma once

#include "contextaction/abstractcontextaction.h"

// Brings up the indicator's own access point for the phone link, always
// through off, also from station mode. Never shown, so it has no text.
class EnableWiFiContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    EnableWiFiContextAction();

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_enableWiFi();

private:
    ActionObject* m_action;
};
