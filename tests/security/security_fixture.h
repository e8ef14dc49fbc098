#pragma once

// A fresh "db" at the current schema (so with the built-in roles and users),
// the role and user tables over it and a users model. Password hashes are
// made at the cheapest Argon2id cost, so that a test spends microseconds on each.

#include "../database/tables_fixture.h"

#include "security/passwordhash.h"
#include "security/roletablemodel.h"
#include "security/usermodel.h"
#include "security/usertablemodel.h"

#include <memory>

class SecurityFixture : public TablesFixture
{
public:
    static constexpr PasswordHash::Cost kTestCost {8, 1, 1};

    SecurityFixture()
    {
        PasswordHash::setCost(kTestCost);
        roles = RoleTableModel::Initialise(nullptr, fieldManager(), Database::m_instance->m_roleTablePublisher);
        users = UserTableModel::Initialise(nullptr, fieldManager(), Database::m_instance->m_userTablePublisher);
        model = std::make_unique<UserModel>(users, roles);
    }

    ~SecurityFixture()
    {
        model.reset();
        delete users;
        delete roles;
    }

    // The stored password text of a user.
    static QString storedPassword(qint64 userId)
    {
        return TestDb::value(QStringLiteral("SELECT password FROM UserTable WHERE userid = ?"), {userId}).toString();
    }

    // A user saved with a clear-text password; its id, -1 on failure.
    qint64 addUser(const QString& name, qint64 roleId, const QString& password)
    {
        User user = model->newUser();
        user.setUserAccount(name, password);
        user.setRole(model->getRole(roleId));
        return model->saveUser(user) ? user.userId() : -1;
    }

    RoleTableModel* roles = nullptr;
    UserTableModel* users = nullptr;
    std::unique_ptr<UserModel> model;
};
