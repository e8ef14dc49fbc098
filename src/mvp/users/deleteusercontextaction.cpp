/*
 * Deletes one account when its menu item is triggered. The User given at construction supplies the
 * id, and a refusal by the security manager goes to the log.
 */
#include "mvp/users/deleteusercontextaction.h"

#include "contextaction/actionobject.h"
#include "logging/debuglogger.h"
#include "security/isecuritymanager.h"

#include <QCoreApplication>

DeleteUserContextAction::DeleteUserContextAction(ISecurityManager* securityManager, const User& user)
    : AbstractContextAction(FieldNameOptionCategory, Role::NoPermission)
    , m_securityManager(securityManager)
    , m_user(user)
    , m_action(new ActionObject(QCoreApplication::translate("Menu", "Delete", "Item"), this))
{
    connect(m_action, &QAction::triggered, this, &DeleteUserContextAction::eh_actionTriggered);
}

void DeleteUserContextAction::eh_actionTriggered()
{
    // Without a security manager the trigger does nothing and logs nothing.
    if (!m_securityManager)
        return;
    if (!m_securityManager->deleteUser(m_user.userId()))
        QLOG(Log::Error | Log::Sys) << "DeleteUserContextAction::eh_actionTriggered - account" << m_user.userId()
                                    << "not deleted";
}
