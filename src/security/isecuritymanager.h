#pragma once

#include "security/role.h"
#include "security/user.h"

#include <QList>
#include <QObject>
#include <QString>

class IUsersModel;

// Security as the rest of the program sees it: whether log-on is in force,
// who is logged on, log-on and log-off, and the stored users and roles.
// Only the first two operations must be given; the others default to a unit
// without users (nobody logs on, nothing is listed), so that a small stand-in
// needs no more.
class ISecurityManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ISecurityManager() override = default;

    // True when the unit offers user management at all.
    virtual bool isSecurityFeatureEnabled() const { return false; }
    // True when user log-on and permissions are in force.
    virtual bool isSecurityEnabled() = 0;
    // A copy of the logged-on user; an invalid user (role -1) when none.
    virtual User currentUser() const = 0;
    // Whether the current user is valid; an impersonated master counts.
    virtual bool isLoggedOn() const { return currentUser().isValid(); }
    // Makes the first user of the master role current, when there is one.
    virtual void impersonateMaster() {}
    virtual QList<Role> availableRoles() const { return {}; }
    virtual QList<User> availableUsers() const { return {}; }
    virtual Role getRole(qint64 roleID) const { return Role(roleID, 0); }
    virtual User getUser(qint64 userID) const
    {
        Q_UNUSED(userID)
        return User(Role(-1, 0));
    }
    // True when an account of the master role has a password set on this
    // unit; the built-in accounts' stored digests match nothing and do not
    // count. Security is switched on only then.
    virtual bool masterPasswordSet() const { return false; }
    // The users model, for callers that save or delete users; may be null.
    virtual IUsersModel* model() const { return nullptr; }

    // Whether the user is the account the current user works under: the
    // same account id, whatever its copy holds of name or password.
    bool isCurrentAccount(const User& user) const
    {
        const User current = currentUser();
        return current.isValid() && current.userId() == user.userId();
    }
    // True while security is on and the stored account is the only one of
    // the master role: deleted or given another role, it would leave nobody
    // who can reach user management or switch security off.
    bool isLastMasterAccount(const User& user);
    // Every change of an account goes through these two. Saving writes the
    // account through the users model and, when it is the current user's,
    // reads the current user again; deleting removes its row. Both refuse
    // (false, logged) to take the last master account away while security is
    // on, and answer false without a users model.
    bool saveUser(const User& user);
    bool deleteUser(qint64 userId);

public slots:
    // Logs the user on; true when somebody is logged on afterwards. A failed
    // attempt logs off whoever was logged on.
    virtual bool logon(const QString& userName, const QString& password)
    {
        Q_UNUSED(userName)
        Q_UNUSED(password)
        return false;
    }
    // Nobody is logged on afterwards.
    virtual void logOff() {}

protected:
    // Reads the current user again after its stored account changed;
    // nothing where no current user is kept.
    virtual void reloadCurrentUser() {}

signals:
    // Nobody is logged on any more; what the last user left on the screens
    // is to be forgotten.
    void loggedOff();
};
