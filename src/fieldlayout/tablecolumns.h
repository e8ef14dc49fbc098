#pragma once

#include <QString>

// Column names as the database has them, for the statements whose text must
// name a column: a name that is not a column of the table is refused.
namespace tablecolumns {

// True when table is one of the program's tables and column one of its
// columns (exact match).
bool isColumnOf(const QString& table, const QString& column);

} // namespace tablecolumns
