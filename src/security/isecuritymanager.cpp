/*
 * Saves and deletes accounts through the users model, refusing a change that would leave no
 * account of the master role while security is on. Both operations share one check against the
 * stored accounts.
 */
#include "security/isecuritymanager.h"

#include "logging/debuglogger.h"
#include "security/iusersmodel.h"

bool ISecurityManager::isLastMasterAccount(const User& user)
{
    IUsersModel* users = model();
    if (!users || !user.isValid() || !isSecurityEnabled())
        return false;
    // The stored role counts, since saveUser() passes a copy that already carries the new role.
    if (!users->getUser(user.userId()).role().isMasterRole())
        return false;
    const QList<User> all = users->allUsers();
    for (const User& other : all) {
        if (other.userId() != user.userId() && other.role().isMasterRole())
            return false;
    }
    return true;
}

bool ISecurityManager::saveUser(const User& user)
{
    IUsersModel* users = model();
    if (!users)
        return false;
    // Asked only when the new role is not master, so the last master can still change name or
    // password.
    if (!user.role().isMasterRole() && isLastMasterAccount(user)) {
        QLOG(Log::Warning | Log::Sys) << "ISecurityManager::saveUser - refused: account" << user.userId()
                                      << "is the last of the master role";
        return false;
    }
    if (!users->saveUser(user))
        return false;
    // Follows the write, so that the reload finds the new values.
    if (isCurrentAccount(user))
        reloadCurrentUser();
    return true;
}

bool ISecurityManager::deleteUser(qint64 userId)
{
    IUsersModel* users = model();
    if (!users)
        return false;
    if (isLastMasterAccount(users->getUser(userId))) {
        QLOG(Log::Warning | Log::Sys) << "ISecurityManager::deleteUser - refused: account" << userId
                                      << "is the last of the master role";
        return false;
    }
    return users->deleteUser(userId);
}
