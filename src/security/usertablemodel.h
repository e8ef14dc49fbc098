#pragma once

#include <QString>

// The users of "UserTable".
// Holds the column names of its table so far; the operations join when the
// class itself is built.
class UserTableModel
{
public:
    static inline const QString kUserIdColumnName = QStringLiteral("userid");
    static inline const QString kRoleIdColumnName = QStringLiteral("roleid");
    static inline const QString kUserNameColumnName = QStringLiteral("username");
    static inline const QString kPasswordColumnName = QStringLiteral("password");
};
