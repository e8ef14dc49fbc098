/*
 * Compares accounts by value and sets a name together with a clear-text password, which also
 * clears the stored-form mark left by setStoredPassword().
 */
#include "security/user.h"

User::User(const Role& role)
    : m_role(role)
{
}

void User::setUserAccount(const QString& userName, const QString& password)
{
    m_userName = userName;
    setPassword(password);
}

bool User::operator==(const User& other) const
{
    if (m_userId == -1 && other.m_userId == -1)
        return true;
    return m_userId == other.m_userId && m_userName == other.m_userName && m_password == other.m_password
        && m_role.roleID() == other.m_role.roleID();
}
