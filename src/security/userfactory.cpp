/*
 * Fills one held user step by step; each step returns the factory itself, so calls chain until
 * build() copies the result out.
 */
#include "security/userfactory.h"

#include "security/passwordhash.h"

UserFactory::UserFactory()
    : m_user(Role(-1, 0))
{
}

UserFactory& UserFactory::newUser()
{
    // Without this reset, fields set for the previous user would carry over.
    m_user = User(Role(-1, 0));
    return *this;
}

UserFactory& UserFactory::withID(qint64 id)
{
    m_user.setUserId(id);
    return *this;
}

UserFactory& UserFactory::withUserName(const QString& userName)
{
    m_user.setUserName(userName);
    return *this;
}

UserFactory& UserFactory::withRole(const Role& role)
{
    m_user.setRole(role);
    return *this;
}

UserFactory& UserFactory::withPassword(const QString& clearText)
{
    m_user.setStoredPassword(PasswordHash::hash(clearText));
    return *this;
}
