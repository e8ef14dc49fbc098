#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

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
// True when the table holds fewer rows than the limit. Every row has its own
// row id, so the rows number at most the ids from the lowest to the highest:
// a span below the limit proves room from two index look-ups, without
// counting the whole table before each new row. A span at or over the limit
// (a full table, or ids spread by deletions) is decided by countRows. No
// count is kept between calls, so other writers are always seen.
bool tableBelowLimit(const QString& table, qint64 limit, const std::function<qint64()>& countRows);

} // namespace recordcapacity
