#pragma once

#include <QtGlobal>

// The capacity rule of the record tables: a new record (or session) is
// refused once its table holds the device's limit, or once the database file
// has reached its size limit.
namespace recordcapacity {

// Files of this many bytes or more refuse new records.
constexpr qint64 kMaxDatabaseFileSize = 100000000;

// True when the count is below the limit.
bool belowLimit(qint64 count, qint64 limit);
// True when the file is below its limit; an unreadable size (-1) passes.
bool fileBelowLimit(qint64 databaseFileSize);

} // namespace recordcapacity
