/*
 * Each step changes the one held role and returns the factory, so calls chain; what was set
 * carries over into later builds until newRole().
 */
#include "security/rolefactory.h"

RoleFactory::RoleFactory()
    : m_role(-1, 0)
{
}

RoleFactory& RoleFactory::newRole()
{
    m_role = Role(-1, 0);
    return *this;
}

RoleFactory& RoleFactory::withRoleID(qint64 roleID)
{
    m_role.setRoleID(roleID);
    return *this;
}

RoleFactory& RoleFactory::withDescription(const QString& description)
{
    m_role.setDescription(description);
    return *this;
}

RoleFactory& RoleFactory::withPermission(Role::Permission permission)
{
    m_role.addPermission(permission);
    return *this;
}
