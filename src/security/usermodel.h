#pragma once

#include "security/iusersmodel.h"

#include <QString>

class IRoleDatabaseTable;
class IUserDatabaseTable;

// Turns the rows of the user and role tables into User and Role values and
// back, and keeps and checks passwords. Keeps no cache: every call reads or
// writes the tables. Passwords are stored as Argon2id hashes; a salted MD5
// digest left by an older database or document is checked once the old way
// and then replaced. A replaced or deleted password does not stay readable in
// the freed space of the database file, which is copied to memory sticks.
class UserModel : public IUsersModel
{
public:
    // Built-in value of the salt of older digests; the setting below, when
    // present, takes its place.
    static inline const QString k_key = QStringLiteral("5f0c2a9e47b13d86e1a7c4f9028b6d3e");
    static constexpr const char kLegacySaltSetting[] = "UserModel_legacySalt";

    UserModel(IUserDatabaseTable* users, IRoleDatabaseTable* roles);

    QList<User> allUsers() const override;
    User getUser(qint64 id) const override;
    User getUser(const QString& userName) const override;
    bool saveUser(const User& user) override;
    bool deleteUser(qint64 id) override;
    bool verifyPassword(const QString& clearText, const User& user) override;
    PasswordCheck preparePasswordCheck(const QString& clearText, const User& user) const override;
    bool finishPasswordCheck(const PasswordCheck& check) override;
    QList<Role> availableRoles() const override;
    Role getRole(qint64 roleID) const override;
    bool saveRole(const Role& role) override;
    User newUser() override;

    // The salt of older digests: the setting, or k_key without it.
    static QString legacySalt();

private:
    IUserDatabaseTable* m_userDatabaseTable;
    IRoleDatabaseTable* m_roleDatabaseTable;
};
