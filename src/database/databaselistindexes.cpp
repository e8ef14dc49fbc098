// What the record lists and the session statistics need of SQLite beyond the
// tables: an index that holds what they read of a session's records, one that
// holds a session's keys in order, and a page cache that keeps a large
// session's pages between two reads.
#include "database/database.h"

#include "database/preparedstatements.h"
#include "database/sqlitehandle.h"
#include "database/sqlutils.h"
#include "database/weighttablemodel.h"
#include "logging/debuglogger.h"

#include <sqlite3.h>

#include <atomic>

namespace {

const QString kSessionRecordsIndexName = QStringLiteral("sessionRecordsIdx");
const QString kSessionKeysIndexName = QStringLiteral("sessionKeysIdx");

// The session id through a cast: only a statement that names this expression
// reads the index. A plain "sessionid = ?" keeps its plan, and with it the
// order of weights that statements without an order rely on (see
// createListIndexes). The cast keeps the column's integer affinity, so a
// session id bound as text still matches.
QString sessionKeyOrderExpressionOf(const QString& column)
{
    return QStringLiteral("CAST(%1 AS INTEGER)").arg(column);
}

// 8 MiB (negative: KiB, not pages). The default 2 MiB holds less than the
// weight records of a 100000-record session (about 12 MiB of table pages),
// so every sort or search of its table read the pages from the file again.
// 8 MiB keeps the index entries and animals that a sort, search or statistic
// of such a session reads; on a unit with a few hundred MiB of memory it is a
// small part of the program's own size.
constexpr int kPageCacheKib = 8192;

// SQLite's own page cache, to which the layer below hands every call.
sqlite3_pcache_methods2 s_sqliteCache{};
// Set only around the connection's close at exit.
std::atomic<bool> s_leaveCachesToProcessEnd{false};

// Emptying a cache unlinks each of its pages and frees it. After any child
// process was started (QProcess forks) those pages are shared copy-on-write,
// and each write faults: on the full database about 2,700 faults, most of the
// program's exit. At exit the memory goes with the process anyway.
void layerTruncate(sqlite3_pcache* cache, unsigned limit)
{
    if (!s_leaveCachesToProcessEnd.load())
        s_sqliteCache.xTruncate(cache, limit);
}

void layerDestroy(sqlite3_pcache* cache)
{
    if (!s_leaveCachesToProcessEnd.load())
        s_sqliteCache.xDestroy(cache);
}

int layerInit(void*)
{
    return s_sqliteCache.xInit(s_sqliteCache.pArg);
}

void layerShutdown(void*)
{
    s_sqliteCache.xShutdown(s_sqliteCache.pArg);
}

sqlite3_pcache* layerCreate(int pageBytes, int extraBytes, int purgeable)
{
    return s_sqliteCache.xCreate(pageBytes, extraBytes, purgeable);
}

void layerCachesize(sqlite3_pcache* cache, int pages)
{
    s_sqliteCache.xCachesize(cache, pages);
}

int layerPagecount(sqlite3_pcache* cache)
{
    return s_sqliteCache.xPagecount(cache);
}

sqlite3_pcache_page* layerFetch(sqlite3_pcache* cache, unsigned key, int create)
{
    return s_sqliteCache.xFetch(cache, key, create);
}

void layerUnpin(sqlite3_pcache* cache, sqlite3_pcache_page* page, int discard)
{
    s_sqliteCache.xUnpin(cache, page, discard);
}

void layerRekey(sqlite3_pcache* cache, sqlite3_pcache_page* page, unsigned oldKey, unsigned newKey)
{
    s_sqliteCache.xRekey(cache, page, oldKey, newKey);
}

void layerShrink(sqlite3_pcache* cache)
{
    s_sqliteCache.xShrink(cache);
}

} // namespace

void Database::createListIndexes()
{
    // The columns every session list and statistic reads: a sort or search
    // by an animal column joins the animals through it, the draft counts
    // group it, a grouped statistic of the weight reads it, all without a
    // look-up of each record (the key comes with every index entry). It is
    // the one index of a plain session condition: a statement without an
    // order meets the session's records in the order of their weights.
    const QString statement = QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3, %4, %5, %6)")
                                  .arg(kSessionRecordsIndexName, kWeightTableName,
                                       WeightTableModel::kSessionIdColumnName, WeightTableModel::kWeightColumnName,
                                       WeightTableModel::kAnimalIdColumnName,
                                       WeightTableModel::kDraftDirectionColumnName);
    if (!SqlUtils::execSqlCommand(statement))
        QLOG(Log::Error | Log::Db) << "Database::createListIndexes - statement failed:" << statement;
    // A session's records by key: SQLite orders an index's entries of one
    // value by their keys. The history's pages, newest first, find their
    // rows here however the session's keys lie among the others'. The index
    // above is ordered by weight, so the next key of a session below another
    // was a pass over all of its entries, and the rest of its keys a sort of
    // them all.
    const QString keys =
        QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)")
            .arg(kSessionKeysIndexName, kWeightTableName,
                 sessionKeyOrderExpressionOf(WeightTableModel::kSessionIdColumnName));
    if (!SqlUtils::execSqlCommand(keys))
        QLOG(Log::Error | Log::Db) << "Database::createListIndexes - statement failed:" << keys;
}

QString Database::sessionKeyOrderExpression()
{
    // An index's expression names its columns bare; SQLite matches the
    // qualified name of a statement to it all the same.
    return sessionKeyOrderExpressionOf(
        QStringLiteral("%1.%2").arg(kWeightTableName, WeightTableModel::kSessionIdColumnName));
}

void Database::sizePageCache()
{
    const QString statement = QStringLiteral("PRAGMA cache_size = -%1").arg(kPageCacheKib);
    if (!SqlUtils::execSqlCommand(statement))
        QLOG(Log::Error | Log::Db) << "Database::sizePageCache - statement failed:" << statement;
}

bool Database::installPageCacheLayer()
{
    // Tried once: SQLite takes no configuration once it is in use.
    static bool s_tried = false;
    static bool s_installed = false;
    if (s_tried)
        return s_installed;
    s_tried = true;
    sqlite3_pcache_methods2 sqliteCache{};
    if (sqlite3_config(SQLITE_CONFIG_GETPCACHE2, &sqliteCache) != SQLITE_OK) {
        QLOG(Log::Warning | Log::Db) << "Database::installPageCacheLayer - SQLite is in use already";
        return false;
    }
    s_sqliteCache = sqliteCache;
    static const sqlite3_pcache_methods2 layer{1,
                                               nullptr,
                                               &layerInit,
                                               &layerShutdown,
                                               &layerCreate,
                                               &layerCachesize,
                                               &layerPagecount,
                                               &layerFetch,
                                               &layerUnpin,
                                               &layerRekey,
                                               &layerTruncate,
                                               &layerDestroy,
                                               &layerShrink};
    if (sqlite3_config(SQLITE_CONFIG_PCACHE2, &layer) != SQLITE_OK) {
        QLOG(Log::Warning | Log::Db) << "Database::installPageCacheLayer - SQLite is in use already";
        return false;
    }
    s_installed = true;
    return true;
}

void Database::closeAtExit(QSqlDatabase& db)
{
    const bool leave = !SqliteHandle::isInTransaction(db);
    s_leaveCachesToProcessEnd.store(leave);
    PreparedStatements::drop(db.connectionName());
    db.close();
    s_leaveCachesToProcessEnd.store(false);
}
