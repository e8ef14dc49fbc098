#pragma once

#include "security/role.h"

#include <QString>

// Builds Role values step by step in one chained expression.
class RoleFactory
{
public:
    RoleFactory();

    // Starts again from the empty role Role(-1, 0).
    RoleFactory& newRole();
    RoleFactory& withRoleID(qint64 roleID);
    RoleFactory& withDescription(const QString& description);
    // Adds the bit to the set built so far.
    RoleFactory& withPermission(Role::Permission permission);
    Role build() const { return m_role; }

private:
    Role m_role;
};
