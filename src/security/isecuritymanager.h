#pragma once

#include "security/user.h"

#include <QObject>

// Security as the rest of the program sees it: whether log-on is in force
// and who is logged on. So far the operations the record tables use; log-on,
// users and roles join with the security manager itself.
class ISecurityManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ISecurityManager() override = default;

    // True when user log-on and permissions are in force.
    virtual bool isSecurityEnabled() = 0;
    // A copy of the logged-on user; an invalid user (role -1) when none.
    virtual User currentUser() const = 0;
};
