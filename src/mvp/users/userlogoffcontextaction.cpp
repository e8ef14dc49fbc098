/*
 * Logs the current user off when triggered, by a single call to the security manager.
 */
#include "mvp/users/userlogoffcontextaction.h"

#include "contextaction/actionobject.h"
#include "logging/debuglogger.h"
#include "security/isecuritymanager.h"

UserLogOffContextAction::UserLogOffContextAction(ISecurityManager* securityManager)
    : AbstractContextAction(OtherOptionCategory, Role::NoPermission)
    , m_securityManager(securityManager)
    , m_action(new ActionObject(QString(), this))
{
    // A manager is a precondition: eh_actionTriggered uses the pointer without checking it.
    QV_ASSERT(securityManager);
    connect(m_action, &QAction::triggered, this, &UserLogOffContextAction::eh_actionTriggered);
}

void UserLogOffContextAction::eh_actionTriggered()
{
    m_securityManager->logOff();
}
