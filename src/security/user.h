#pragma once

#include "security/role.h"

#include <QString>

// A user account: id (-1 none), log-on name, password and a copy of its role.
// The password is either clear text that saving hashes (what an editor or the
// web API sets) or a stored form kept as it is (a row read from the table, or
// a hash or older digest from a settings document).
class User
{
public:
    explicit User(const Role& role);

    qint64 userId() const { return m_userId; }
    QString userName() const { return m_userName; }
    QString password() const { return m_password; }
    Role role() const { return m_role; }

    // True when the password is a stored form rather than clear text.
    bool isPasswordStored() const { return m_passwordStored; }

    // Name and clear-text password.
    void setUserAccount(const QString& userName, const QString& password);
    void setUserName(const QString& userName) { m_userName = userName; }
    // Clear text: saving the user stores its hash.
    void setPassword(const QString& password)
    {
        m_password = password;
        m_passwordStored = false;
    }
    // A stored form, kept as it is when the user is saved.
    void setStoredPassword(const QString& stored)
    {
        m_password = stored;
        m_passwordStored = true;
    }
    void setUserId(qint64 userId) { m_userId = userId; }
    void setRole(const Role& role) { m_role = role; }
    bool isValid() const { return m_userId != -1; }

    // Two invalid users are equal; otherwise id, name, password text and role id.
    bool operator==(const User& other) const;
    bool operator!=(const User& other) const { return !(*this == other); }

private:
    qint64 m_userId = -1;
    QString m_userName;
    QString m_password;
    bool m_passwordStored = false;
    Role m_role;
};
