#pragma once

#include "contextaction/abstractcontextaction.h"
#include "powermanagement/ipowersavings.h"

// "Standby", "Reboot" and "Restart" of the power-off menu: the power savings
// end the program with the code, which the launcher acts on.
class RestartContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit RestartContextAction(IPowerSavings::ApplicationTerminationCodes code);

    ActionObject* actionImpl() const override { return m_action; }
    IPowerSavings::ApplicationTerminationCodes code() const { return m_code; }

private slots:
    void eh_actionTriggered();

private:
    ActionObject* m_action;
    IPowerSavings::ApplicationTerminationCodes m_code;
};
