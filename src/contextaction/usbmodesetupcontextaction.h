#pragma once

#include "contextaction/abstractcontextaction.h"

// "More advanced settings...": opens the advanced USB setup screen.
class USBModeSetupContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    USBModeSetupContextAction();

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    ActionObject* m_action;
};
