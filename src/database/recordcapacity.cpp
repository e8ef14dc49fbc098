#include "database/recordcapacity.h"

namespace recordcapacity {

bool belowLimit(qint64 count, qint64 limit)
{
    return count < limit;
}

bool fileBelowLimit(qint64 databaseFileSize)
{
    return databaseFileSize < kMaxDatabaseFileSize;
}

} // namespace recordcapacity
