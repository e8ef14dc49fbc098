#pragma once

#include <QString>

// The user roles of "RoleTable" with their permission bits.
// Holds the column names of its table so far; the operations join when the
// class itself is built.
class RoleTableModel
{
public:
    static inline const QString kRoleIdColumnName = QStringLiteral("roleid");
    static inline const QString kDescriptionColumnName = QStringLiteral("roledescription");
    static inline const QString kPermissionsColumnName = QStringLiteral("rolepermissions");
};
