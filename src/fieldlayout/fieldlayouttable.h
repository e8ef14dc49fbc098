#pragma once

#include <QString>

// The field layouts of "FieldLayoutTable", one row per field of a named layout.
// Holds the column names of its table so far; the operations join when the
// class itself is built.
class FieldLayoutTable
{
public:
    static inline const QString kSessionIdColumnName = QStringLiteral("sessionid");
    static inline const QString kColumnNameColumnName = QStringLiteral("columnname");
    static inline const QString kLayoutKeyColumnName = QStringLiteral("layoutkey");
    static inline const QString kIsVisibleColumnName = QStringLiteral("isvisible");
    static inline const QString kFieldOrderColumnName = QStringLiteral("fieldorder");
};
