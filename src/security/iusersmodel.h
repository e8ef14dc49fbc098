#pragma once

#include "security/role.h"
#include "security/user.h"

#include <QList>
#include <QString>

// Users and roles as values, read from and written to their tables on every
// call; the one way the rest of the program reaches the stored accounts.
class IUsersModel
{
public:
    virtual ~IUsersModel() = default;

    // Every user, ascending user id.
    virtual QList<User> allUsers() const = 0;
    // The user of the row; always carries the asked id (empty name and role
    // -1 when there is no such row).
    virtual User getUser(qint64 id) const = 0;
    // The user with the lowest id whose name equals the text ignoring letter
    // case; an invalid user when there is none.
    virtual User getUser(const QString& userName) const = 0;
    // Writes name, role and password of an existing row. A password that is
    // not a stored form (an Argon2id hash or an older digest) is clear text
    // and is hashed first. False when the row does not exist or the write failed.
    virtual bool saveUser(const User& user) = 0;
    virtual bool deleteUser(qint64 id) = 0;
    // True when the clear text is the user's password. A matching older
    // digest is replaced by an Argon2id hash in the table.
    virtual bool verifyPassword(const QString& clearText, const User& user) = 0;
    // Every role, ascending role id.
    virtual QList<Role> availableRoles() const = 0;
    // The role of the row; the id without permissions or description when
    // there is no such row.
    virtual Role getRole(qint64 roleID) const = 0;
    // Inserts the role or overwrites the one with the same id.
    virtual bool saveRole(const Role& role) = 0;
    // A new, empty row; the user carries its id (-1 when no row was added).
    virtual User newUser() = 0;
};
