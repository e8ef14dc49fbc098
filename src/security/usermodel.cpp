/*
 * Translates between table rows and User or Role values, and splits a password check into three
 * steps. Preparation reads the salt and the cost, run() does the comparison, and finishing may
 * write a new hash to the user's row. verifyPassword() chains the three in place; a caller that
 * takes them apart must call run() before finishPasswordCheck(). Both table pointers are borrowed
 * and have to outlive the model.
 */
#include "security/usermodel.h"

#include "logging/debuglogger.h"
#include "security/iroledatabasetable.h"
#include "security/iuserdatabasetable.h"
#include "security/passwordhash.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"
#include "settings/settings.h"

UserModel::UserModel(IUserDatabaseTable* users, IRoleDatabaseTable* roles)
    : m_userDatabaseTable(users)
    , m_roleDatabaseTable(roles)
{
    QV_ASSERT(m_userDatabaseTable != nullptr);
    QV_ASSERT(m_roleDatabaseTable != nullptr);
}

QString UserModel::legacySalt()
{
    const QString stored = Settings().getSetting(QString::fromLatin1(kLegacySaltSetting)).toString();
    return stored.isEmpty() ? k_key : stored;
}

QList<User> UserModel::allUsers() const
{
    QList<User> users;
    const QList<qint64> ids = m_userDatabaseTable->primaryKeys();
    for (qint64 id : ids)
        users.append(getUser(id));
    return users;
}

User UserModel::getUser(qint64 id) const
{
    const Role role = getRole(m_userDatabaseTable->roleIdOfUser(id));
    const AVMap row = m_userDatabaseTable->getFields(id);
    User user(role);
    user.setUserName(row.value(UserTableModel::kUserNameColumnName).toString());
    // Marked as a stored form, so that reading a user and saving it again writes the same text
    // instead of hashing the hash.
    user.setStoredPassword(row.value(UserTableModel::kPasswordColumnName).toString());
    user.setUserId(id);
    return user;
}

User UserModel::getUser(const QString& userName) const
{
    const QList<qint64> ids = m_userDatabaseTable->lookupByUserName(userName);
    if (ids.isEmpty())
        return User(Role(-1, 0));
    // If several rows match, the first id wins; UserTableModel sorts them by user id, so that is
    // the lowest one.
    return getUser(ids.first());
}

bool UserModel::saveUser(const User& user)
{
    const qint64 id = user.userId();
    // updateOneRow succeeds on a missing row without changing anything.
    if (id < 0 || !m_userDatabaseTable->getOneField(id, UserTableModel::kUserIdColumnName).isValid()) {
        QLOG(Log::Warning | Log::Sys) << "UserModel::saveUser - no user row" << id;
        return false;
    }
    // Text that only looks like a hash or a digest is still what the user
    // typed: kept raw it would never match.
    QString password = user.password();
    if (!user.isPasswordStored()) {
        password = PasswordHash::hash(password);
        // An empty result means that no hash was made: the save stops before the write, and the
        // row keeps its former password.
        if (password.isEmpty())
            return false;
    }
    AVMap row;
    row.insert(UserTableModel::kUserIdColumnName, id);
    row.insert(UserTableModel::kUserNameColumnName, user.userName());
    row.insert(UserTableModel::kPasswordColumnName, password);
    row.insert(UserTableModel::kRoleIdColumnName, user.role().roleID());
    // This write can drop a password, so it goes through overwriteRow(), which has the freed space
    // erased, and not through a plain updateOneRow().
    return m_userDatabaseTable->overwriteRow(id, row);
}

bool UserModel::deleteUser(qint64 id)
{
    return m_userDatabaseTable->deleteRecord(id);
}

bool UserModel::verifyPassword(const QString& clearText, const User& user)
{
    // All three steps run on the calling thread, which is held until run() returns.
    PasswordCheck check = preparePasswordCheck(clearText, user);
    check.run();
    return finishPasswordCheck(check);
}

PasswordCheck UserModel::preparePasswordCheck(const QString& clearText, const User& user) const
{
    // The salt is a setting: read here, where the database is.
    const QString salt = PasswordHash::isLegacyDigest(user.password()) ? legacySalt() : QString();
    return PasswordCheck(clearText, user, salt, PasswordHash::cost());
}

bool UserModel::finishPasswordCheck(const PasswordCheck& check)
{
    QV_ASSERT(check.isDone());
    // A mismatch ends here, so a wrong password never causes a write.
    if (!check.matches())
        return false;
    const User& user = check.user();
    if (!PasswordHash::isLegacyDigest(user.password()))
        return true;
    // The older digest is weak: the password is kept from now on as a hash.
    // The row is changed only while it still holds the digest that matched.
    if (check.replacement().isEmpty()
        || !m_userDatabaseTable->replacePassword(user.userId(), user.password(), check.replacement())) {
        QLOG(Log::Error | Log::Sys) << "UserModel::verifyPassword - older digest of" << user.userName()
                                    << "not replaced";
    } else {
        QLOG(Log::Info | Log::Sys) << "UserModel::verifyPassword - older digest of" << user.userName()
                                   << "replaced by a hash";
    }
    // A failed replacement still counts as a match, because the clear text was right. The row then
    // keeps what it holds, and if that is still the older digest, the next successful check tries
    // the replacement again.
    return true;
}

QList<Role> UserModel::availableRoles() const
{
    QList<Role> roles;
    const QList<qint64> ids = m_roleDatabaseTable->primaryKeys();
    for (qint64 id : ids)
        roles.append(getRole(id));
    return roles;
}

Role UserModel::getRole(qint64 roleID) const
{
    const AVMap row = m_roleDatabaseTable->getFields(roleID);
    Role role(roleID, row.value(RoleTableModel::kPermissionsColumnName).toULongLong());
    role.setDescription(row.value(RoleTableModel::kDescriptionColumnName).toString());
    return role;
}

bool UserModel::saveRole(const Role& role)
{
    const qint64 id = role.roleID();
    // A role not yet in the table first gets a row under its own id, since an update alone would
    // find nothing to change.
    if (!m_roleDatabaseTable->getOneField(id, RoleTableModel::kRoleIdColumnName).isValid()
        && !m_roleDatabaseTable->addRecord(id)) {
        return false;
    }
    AVMap row;
    row.insert(RoleTableModel::kRoleIdColumnName, id);
    // The column takes a signed number. The cast keeps all 64 bits, so a mask with only bit 63 set
    // is written as -9223372036854775808.
    row.insert(RoleTableModel::kPermissionsColumnName, static_cast<qint64>(role.permissions()));
    row.insert(RoleTableModel::kDescriptionColumnName, role.description());
    return m_roleDatabaseTable->updateOneRow(id, row);
}

User UserModel::newUser()
{
    User user(Role(-1, 0));
    // The empty row exists from here on, and saveUser() needs its id to fill it. When
    // UserTableModel cannot insert, the id is -1: the user stays invalid and saveUser() refuses
    // it.
    user.setUserId(m_userDatabaseTable->addRecord());
    return user;
}
