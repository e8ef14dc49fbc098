#pragma once

#include "contextaction/abstractcontextaction.h"

class ISecurityManager;

// Log-off: the security manager forgets the current user. The key that
// offers it carries the text the user sees.
class UserLogOffContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    explicit UserLogOffContextAction(ISecurityManager* securityManager);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    ISecurityManager* m_securityManager;
    ActionObject* m_action;
};
