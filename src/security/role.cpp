/*
 * Tests permission masks against a role's bits, which the master role bypasses.
 */
#include "security/role.h"

Role::Role(qint64 roleID, quint64 permissionCode)
    : m_roleID(roleID)
{
    setPermissionCode(permissionCode);
}

void Role::setPermissionCode(quint64 code)
{
    m_permissions = static_cast<quint32>(code & 0xffffffffu);
}

bool Role::hasPermission(quint32 permission) const
{
    if (isMasterRole())
        return true;
    // Holding 3, a request for 6 leaves 4 and fails; a request for 0 passes.
    return (permission & ~m_permissions) == 0;
}
