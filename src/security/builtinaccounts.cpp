/*
 * Fills a new database with the built-in roles and then the users that refer to them, giving each
 * user a random digest as stored password. install() walks two fixed lists and stops at the first
 * failure, so a false result can leave earlier rows for the caller's transaction to undo.
 * randomDigest() draws from the system generator through Botan and reports failure as an empty
 * string.
 */
#include "security/builtinaccounts.h"

#include "database/database.h"
#include "database/sqlutils.h"
#include "logging/debuglogger.h"
#include "security/role.h"
#include "security/roletablemodel.h"
#include "security/usertablemodel.h"

#include <QByteArray>
#include <QList>

#include <botan/system_rng.h>

#include <cstdint>
#include <exception>

namespace {

// toHex() writes two digits per byte, so 16 bytes become a text of 32.
constexpr int kBuiltInDigestBytes = 16;

struct BuiltInRole
{
    qint64 id;
    const char* description;
    quint32 permissions;
};

struct BuiltInUser
{
    qint64 id;
    // Must be the id of an entry in the role list; 100, for example, puts the Packer users in the
    // role User.
    qint64 roleId;
    const char* name;
};

} // namespace

QString BuiltInAccounts::randomDigest()
{
    QByteArray bytes(kBuiltInDigestBytes, '\0');
    try {
        Botan::system_rng().randomize(reinterpret_cast<std::uint8_t*>(bytes.data()),
                                      static_cast<std::size_t>(bytes.size()));
    } catch (const std::exception& e) {
        QLOG(Log::Error | Log::Sys) << "BuiltInAccounts::randomDigest - no random bytes:" << e.what();
        // Leaving here keeps the zero-filled buffer from being returned as a digest.
        return QString();
    }
    return QString::fromLatin1(bytes.toHex());
}

bool BuiltInAccounts::install()
{
    static const BuiltInRole roles[] = {
        {0, "Master", kMasterPermissions},
        {50, "Supervisor", kSupervisorPermissions},
        {100, "User", kUserPermissions},
    };
    static const BuiltInUser users[] = {
        {1, 0, "Master"}, {2, 50, "Supervisor"}, {3, 100, "Packer1"}, {4, 100, "Packer2"}, {5, 100, "Packer3"},
    };

    const QString roleStatement = QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?)")
                                      .arg(Database::kRoleTableName, RoleTableModel::kRoleIdColumnName,
                                           RoleTableModel::kDescriptionColumnName,
                                           RoleTableModel::kPermissionsColumnName);
    // Roles go in first, so the role a user row names is already there.
    for (const BuiltInRole& role : roles) {
        if (!SqlUtils::execSqlCommand(SqlUtils::parameterizedQuery(roleStatement, role.id, role.description,
                                                                   static_cast<qint64>(role.permissions)))) {
            QLOG(Log::Error | Log::Db) << "BuiltInAccounts::install - role not written" << role.description;
            return false;
        }
    }

    const QString userStatement = QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5) VALUES (?, ?, ?, ?)")
                                      .arg(Database::kUserTableName, UserTableModel::kUserIdColumnName,
                                           UserTableModel::kRoleIdColumnName, UserTableModel::kUserNameColumnName,
                                           UserTableModel::kPasswordColumnName);
    for (const BuiltInUser& user : users) {
        const QString digest = randomDigest();
        // The digest is tested first, and || then skips the insert, so no account is written with
        // an empty password.
        if (digest.isEmpty()
            || !SqlUtils::execSqlCommand(
                SqlUtils::parameterizedQuery(userStatement, user.id, user.roleId, user.name, digest))) {
            QLOG(Log::Error | Log::Db) << "BuiltInAccounts::install - user not written" << user.name;
            return false;
        }
    }
    return true;
}
