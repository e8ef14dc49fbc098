#pragma once

#include "security/role.h"

#include <QString>

// A user account: id (-1 none), log-on name, stored password digest and a
// copy of its role.
class User
{
public:
    explicit User(const Role& role);

    qint64 userId() const { return m_userId; }
    QString userName() const { return m_userName; }
    QString password() const { return m_password; }
    Role role() const { return m_role; }

    void setUserAccount(const QString& userName, const QString& password);
    void setUserName(const QString& userName) { m_userName = userName; }
    void setPassword(const QString& password) { m_password = password; }
    void setUserId(qint64 userId) { m_userId = userId; }
    void setRole(const Role& role) { m_role = role; }
    bool isValid() const { return m_userId != -1; }

    // Two invalid users are equal; otherwise id, name, password and role id.
    bool operator==(const User& other) const;
    bool operator!=(const User& other) const { return !(*this == other); }

private:
    qint64 m_userId = -1;
    QString m_userName;
    QString m_password;
    Role m_role;
};
