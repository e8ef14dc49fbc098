#pragma once

#include "security/user.h"

#include <QString>

// Builds User values step by step in one chained expression. A password
// given here is stored only as its hash, never as the clear text.
class UserFactory
{
public:
    UserFactory();

    // Starts again from the invalid user User(Role(-1, 0)).
    UserFactory& newUser();
    UserFactory& withID(qint64 id);
    UserFactory& withUserName(const QString& userName);
    UserFactory& withRole(const Role& role);
    // Stores the Argon2id hash of the clear text.
    UserFactory& withPassword(const QString& clearText);
    User build() const { return m_user; }

private:
    User m_user;
};
