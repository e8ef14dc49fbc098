/*
 * Tells whether a count, a file size or a table is still below its limit. tableBelowLimit first
 * looks at the span of rowids, which bounds the number of rows, and calls countRows only when that
 * does not settle it.
 */
#include "database/recordcapacity.h"

#include "database/sqlutils.h"

#include <QList>
#include <QVariant>

namespace recordcapacity {

bool belowLimit(qint64 count, qint64 limit)
{
    return count < limit;
}

bool fileBelowLimit(qint64 databaseFileSize)
{
    return databaseFileSize < kMaxDatabaseFileSize;
}

bool tableBelowLimit(const QString& table, qint64 limit, const std::function<qint64()>& countRows)
{
    bool ok = false;
    const QList<QVariant> span = SqlUtils::execSqlSingleRowQuery(
        QStringLiteral("SELECT (SELECT MIN(rowid) FROM %1), (SELECT MAX(rowid) FROM %1)").arg(table), &ok);
    if (ok && span.size() == 2 && limit > 0) {
        if (span.at(0).isNull())
            return true;
        // The difference as unsigned: exact for any two 64-bit ids.
        const quint64 width = static_cast<quint64>(span.at(1).toLongLong()) - static_cast<quint64>(span.at(0).toLongLong());
        // Ids 5 to 14 give width 9, so at most 10 rows: below a limit of 11 at once, while for 10
        // the rows are counted.
        if (width < static_cast<quint64>(limit) - 1)
            return true;
    }
    return belowLimit(countRows(), limit);
}

} // namespace recordcapacity
