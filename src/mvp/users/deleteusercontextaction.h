/*
 * Declares a menu action that keeps its User by value, so the caller's object need not outlive the
 * constructor; the security manager is kept as a plain pointer.
 */
#pragma once

#include "contextaction/abstractcontextaction.h"
#include "security/user.h"

class ISecurityManager;

// Removes one account, once its deletion has been confirmed.
class DeleteUserContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    DeleteUserContextAction(ISecurityManager* securityManager, const User& user);

    ActionObject* actionImpl() const override { return m_action; }

private slots:
    void eh_actionTriggered();

private:
    ISecurityManager* m_securityManager;
    User m_user;
    ActionObject* m_action;
};
