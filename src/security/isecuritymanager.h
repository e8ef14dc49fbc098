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

signals:
    // Nobody is logged on any more; what the last user left on the screens
    // is to be forgotten.
    void loggedOff();
};
