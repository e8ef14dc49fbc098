#pragma once

#include <QString>
#include <QtGlobal>

// A user role: an id (0 the master role, -1 none), a set of permission bits
// and a display name.
class Role
{
public:
    enum Permission : quint32 {
        NoPermission = 0,
        ManageUsers = 1,
        ChangePasswords = 2,
        ChangeSetup = 4,
        DeleteData = 8,
        AddData = 16,
        EditData = 32,
        EditProtectedData = 64,
    };

    // Keeps the low 32 bits of the code.
    Role(qint64 roleID, quint64 permissionCode);

    qint64 roleID() const { return m_roleID; }
    void setRoleID(qint64 roleID) { m_roleID = roleID; }
    quint32 permissions() const { return m_permissions; }
    void addPermission(Permission permission) { m_permissions |= permission; }
    void setPermissionCode(quint64 code);
    // The master role passes every test; any other role needs every bit asked.
    bool hasPermission(quint32 permission) const;
    QString description() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    bool isMasterRole() const { return m_roleID == 0; }
    // The accounts' rank: a smaller id ranks higher, the master role
    // highest. Nobody acts on an account, or hands out a role, that ranks
    // above his own.
    bool ranksAbove(const Role& other) const { return m_roleID < other.m_roleID; }

private:
    qint64 m_roleID;
    quint32 m_permissions = 0;
    QString m_description;
};
