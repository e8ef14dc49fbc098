// What the record lists and the session statistics need of SQLite beyond the
// tables: an index that holds what they read of a session's records, and a
// page cache that keeps a large session's pages between two reads.
#include "database/database.h"

#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"

#include <sqlite3.h>

#include <sys/mman.h>

namespace {

const QString kSessionRecordsIndexName = QStringLiteral("sessionRecordsIdx");

// 8 MiB (negative: KiB, not pages). The default 2 MiB holds less than the
// weight records of a 100000-record session (about 12 MiB of table pages),
// so every sort or search of its table read the pages from the file again.
// 8 MiB keeps the index entries and animals that a sort, search or statistic
// of such a session reads; on a unit with a few hundred MiB of memory it is a
// small part of the program's own size.
constexpr int kPageCacheKib = 8192;
// The pool's slots: the pages of the cache above (4 KiB pages) and a few of
// other connections and temporary tables; pages beyond them come from the
// heap as without a pool.
constexpr int kPoolPageBytes = 4096;
constexpr int kPoolSlots = kPageCacheKib * 1024 / kPoolPageBytes + 64;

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

bool Database::preparePageCachePool()
{
    static bool s_prepared = false;
    if (s_prepared)
        return true;
    int header = 0;
    if (sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &header) != SQLITE_OK)
        return false;
    const int slotBytes = (kPoolPageBytes + header + 7) & ~7;
    const size_t poolBytes = size_t(slotBytes) * kPoolSlots;
    // Mapped, so that only the pages SQLite uses take memory, and left out
    // of every child process: a fork (each QProcess start) would otherwise
    // share the cache's pages copy-on-write, and freeing the cache at the
    // close would then fault on each of its pages, most of the exit's time.
    void* pool = ::mmap(nullptr, poolBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pool == MAP_FAILED) {
        QLOG(Log::Error | Log::Db) << "Database::preparePageCachePool - no memory for the pool";
        return false;
    }
    if (::madvise(pool, poolBytes, MADV_DONTFORK) != 0)
        QLOG(Log::Warning | Log::Db) << "Database::preparePageCachePool - the pool is shared with child processes";
    // Refused once SQLite is in use (a second connection's opening): the
    // cache then stays on the heap.
    if (sqlite3_config(SQLITE_CONFIG_PAGECACHE, pool, slotBytes, kPoolSlots) != SQLITE_OK) {
        ::munmap(pool, poolBytes);
        QLOG(Log::Warning | Log::Db) << "Database::preparePageCachePool - SQLite is already in use, no pool";
        return false;
    }
    s_prepared = true;
    return true;
}

void Database::sizePageCache()
{
    const QString statement = QStringLiteral("PRAGMA cache_size = -%1").arg(kPageCacheKib);
    if (!SqlUtils::execSqlCommand(statement))
        QLOG(Log::Error | Log::Db) << "Database::sizePageCache - statement failed:" << statement;
}
