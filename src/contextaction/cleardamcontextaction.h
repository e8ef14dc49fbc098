#pragma once

#include "contextaction/abstractcontextaction.h"

// "Unset Dam": ends offspring pairing with the current dam.
class ClearDamContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    ClearDamContextAction();

    ActionObject* actionImpl() const override { return m_action; }

public slots:
    void eh_actionTriggered();

private:
    ActionObject* m_action;
};
