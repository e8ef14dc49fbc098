// What the record lists and the session statistics need of SQLite beyond the
// tables: an index that holds what they read of a session's records, and a
// page cache that keeps a large session's pages between two reads.
#include "database/database.h"

#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"

namespace {

const QString kSessionRecordsIndexName = QStringLiteral("sessionRecordsIdx");

// 8 MiB (negative: KiB, not pages). The default 2 MiB holds less than the
// weight records of a 100000-record session (about 12 MiB of table pages),
// so every sort or search of its table read the pages from the file again.
// 8 MiB keeps the index entries and animals that a sort, search or statistic
// of such a session reads; on a unit with a few hundred MiB of memory it is a
// small part of the program's own size.
constexpr int kPageCacheKib = 8192;

} // namespace

void Database::createListIndexes()
{
    // The columns every session list and statistic reads: a sort or search
    // by an animal column joins the animals through it, the draft counts
    // group it, a grouped statistic of the weight reads it, all without a
    // look-up of each record (the key comes with every index entry). It
    // leads with the session-id index's own columns: a statement without an
    // order that SQLite answers from either index meets the records in the
    // same order of weights.
    const QString statement = QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3, %4, %5, %6)")
                                  .arg(kSessionRecordsIndexName, kWeightTableName,
                                       WeightTableModel::kSessionIdColumnName, WeightTableModel::kWeightColumnName,
                                       WeightTableModel::kAnimalIdColumnName,
                                       WeightTableModel::kDraftDirectionColumnName);
    if (!SqlUtils::execSqlCommand(statement))
        QLOG(Log::Error | Log::Db) << "Database::createListIndexes - statement failed:" << statement;
}

void Database::sizePageCache()
{
    const QString statement = QStringLiteral("PRAGMA cache_size = -%1").arg(kPageCacheKib);
    if (!SqlUtils::execSqlCommand(statement))
        QLOG(Log::Error | Log::Db) << "Database::sizePageCache - statement failed:" << statement;
}
