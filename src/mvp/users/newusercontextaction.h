#pragma once

#include "contextaction/abstractcontextaction.h"

// "New" of the users screen: opens the editor for a new account.
class NewUserContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    NewUserContextAction();

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    ActionObject* m_action;
};
