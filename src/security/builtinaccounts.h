#pragma once

#include <QString>
#include <QtGlobal>

// The roles and users that a new database starts with: the roles Master,
// Supervisor and User and the users Master, Supervisor and Packer1 to
// Packer3. Their stored passwords are random digests that no typed password
// gives, so nobody logs on with them until a password is set on the users
// screen; with security off the master user still stands in.
class BuiltInAccounts
{
public:
    static constexpr quint32 kMasterPermissions = 65535;
    static constexpr quint32 kSupervisorPermissions = 124;
    static constexpr quint32 kUserPermissions = 48;

    BuiltInAccounts() = delete;

    // Writes the roles and users into the empty tables of a new database;
    // false when a statement failed (the caller's transaction is then undone).
    static bool install();
    // 32 random lower-case hexadecimal digits.
    static QString randomDigest();
};
