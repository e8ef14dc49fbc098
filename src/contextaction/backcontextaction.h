#pragma once

#include "contextaction/abstractcontextaction.h"

// The "Back" entry; nothing is connected to it, so choosing it does nothing
// of itself.
class BackContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    BackContextAction();

    ActionObject* actionImpl() const override { return m_action; }

private:
    ActionObject* m_action;
};
