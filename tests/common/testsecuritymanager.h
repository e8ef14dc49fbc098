#pragma once

#include "security/isecuritymanager.h"

// Security as a test sets it: log-on on or off and the role (permission
// bits, or the master role) of the logged-on user.
class TestSecurityManager : public ISecurityManager
{
public:
    bool isSecurityEnabled() override { return enabled; }
    User currentUser() const override
    {
        User user(Role(roleId, permissions));
        user.setUserId(7);
        user.setUserName(QStringLiteral("Tester"));
        return user;
    }

    bool enabled = false;
    qint64 roleId = 100;
    quint32 permissions = 0;
};
