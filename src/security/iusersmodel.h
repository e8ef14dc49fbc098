#pragma once

#include "security/passwordcheck.h"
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
    // Writes name, role and password of an existing row. A clear-text
    // password is hashed first, whatever it looks like; a stored one (the
    // user's own row, or a settings document's hash or older digest) is
    // written as it is. The old value is overwritten in the file, not left in
    // freed space. False when the row does not exist or the write failed.
    virtual bool saveUser(const User& user) = 0;
    // Removes the row, overwriting it in the file.
    virtual bool deleteUser(qint64 id) = 0;
    // True when the clear text is the user's password; an invalid user (a
    // name that is not known) costs the same and gives false. A matching
    // older digest is replaced by an Argon2id hash in the table. Runs the
    // hash on the calling thread: see preparePasswordCheck.
    virtual bool verifyPassword(const QString& clearText, const User& user) = 0;
    // The same check in parts: prepared here, run by the caller on any
    // thread, finished here; finishing gives the check's answer.
    virtual PasswordCheck preparePasswordCheck(const QString& clearText, const User& user) const = 0;
    virtual bool finishPasswordCheck(const PasswordCheck& check) = 0;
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
