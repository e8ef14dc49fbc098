#include "database/databaselending.h"

#include "database/database.h"
#include "database/sqlitehandle.h"
#include "database/sqlrefusal.h"
#include "features/sessiongainsworkout.h"
#include "logging/debuglogger.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

#include <sqlite3.h>

#include <cstring>

namespace {
// SQLite's header: the change counter, raised by every transaction that
// changed the file, is four bytes big-endian at this offset.
constexpr int kLendingChangeCounterOffset = 24;
constexpr int kLendingHeaderBytes = kLendingChangeCounterOffset + 4;

// Pragmas that set a value kept in the file, rewrite it, or open its schema
// to plain writes.
bool lendingPragmaWrites(const char* name, const char* value)
{
    static const char* const kStored[] = {"user_version", "application_id", "schema_version", "page_size",
                                          "auto_vacuum",  "journal_mode",   "writable_schema"};
    static const char* const kRewriting[] = {"incremental_vacuum", "wal_checkpoint"};
    if (!name)
        return false;
    // Back to the rollback journal the program keeps (a long job may keep the
    // journal file between its commits): only the journal file goes, the
    // database file is not touched, and refused it would leave the journal
    // kept for the rest of the run.
    if (value && sqlite3_stricmp(name, "journal_mode") == 0 && sqlite3_stricmp(value, "delete") == 0)
        return false;
    for (const char* stored : kStored) {
        if (value && sqlite3_stricmp(name, stored) == 0)
            return true;
    }
    for (const char* rewriting : kRewriting) {
        if (sqlite3_stricmp(name, rewriting) == 0)
            return true;
    }
    return false;
}
} // namespace

bool DatabaseLending::s_lent = false;
bool DatabaseLending::s_temporaryTriggerChecked = false;
QString DatabaseLending::s_reason;
DatabaseLending::FileState DatabaseLending::s_lentState;

void DatabaseLending::setAuthorizer(bool refusing)
{
    sqlite3* handle = SqliteHandle::of(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    if (!handle) {
        if (refusing)
            QLOG(Log::Error | Log::Db) << "DatabaseLending::guardConnection - no open connection to guard";
        return;
    }
    // Setting an authorizer makes SQLite prepare its statements again, so
    // the statements kept prepared meet it too.
    sqlite3_set_authorizer(handle, refusing ? &DatabaseLending::authorize : nullptr, nullptr);
}

void DatabaseLending::begin(const QString& reason)
{
    s_reason = reason;
    s_lent = true;
    guardConnection();
    s_lentState = fileState();
    QLOG(Log::System | Log::Db) << "DatabaseLending::begin - writes refused:" << reason;
}

void DatabaseLending::end()
{
    if (!s_lent)
        return;
    s_lent = false;
    s_reason.clear();
    s_lentState = FileState();
    setAuthorizer(false);
    QLOG(Log::System | Log::Db) << "DatabaseLending::end - writes taken again";
    // The background work that may not write a lent database goes on.
    SessionGainsWorkOut::resume();
}

QString DatabaseLending::reason()
{
    return s_reason;
}

void DatabaseLending::guardConnection()
{
    if (s_lent)
        setAuthorizer(true);
}

bool DatabaseLending::isRefusal(const QSqlError& error)
{
    return SqlRefusal::primaryCode(error) == SQLITE_AUTH;
}

int DatabaseLending::authorize(void*, int action, const char* first, const char* second, const char* schema,
                               const char*)
{
    if (!s_lent)
        return SQLITE_OK;
    // A temporary trigger on a table of the file is checked as an insert
    // into the file's schema too, right after its own check, though it is
    // kept in the temporary schema only.
    const bool ofTemporaryTrigger = s_temporaryTriggerChecked;
    s_temporaryTriggerChecked = action == SQLITE_CREATE_TEMP_TRIGGER;
    if (ofTemporaryTrigger && action == SQLITE_INSERT && first && std::strcmp(first, "sqlite_master") == 0)
        return SQLITE_OK;
    bool writes = false;
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_REINDEX:
    case SQLITE_ANALYZE:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_VTABLE:
        writes = true;
        break;
    case SQLITE_ALTER_TABLE:
        // Its first argument is the schema's name.
        schema = first;
        writes = true;
        break;
    case SQLITE_PRAGMA:
        writes = lendingPragmaWrites(first, second);
        break;
    default:
        break;
    }
    // The temporary schema lives in memory, not in the file.
    if (!writes || (schema && std::strcmp(schema, "temp") == 0))
        return SQLITE_OK;
    const QString what = QString::fromUtf8(first ? first : "");
    QLOG(Log::Warning | Log::Db) << "DatabaseLending::authorize - a write of" << what << "refused:" << s_reason;
    SqlRefusal::note(QSqlError(QStringLiteral("DatabaseLending"), s_reason, QSqlError::StatementError,
                               QString::number(SQLITE_AUTH)));
    return SQLITE_DENY;
}

DatabaseLending::FileState DatabaseLending::fileState()
{
    FileState state;
    const QFileInfo info(Database::kFileName);
    QFile file(Database::kFileName);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return state;
    const QByteArray header = file.read(kLendingHeaderBytes);
    if (header.size() < kLendingHeaderBytes)
        return state;
    const auto* counter = reinterpret_cast<const uchar*>(header.constData() + kLendingChangeCounterOffset);
    state.changeCounter = quint32(counter[0]) << 24 | quint32(counter[1]) << 16 | quint32(counter[2]) << 8
        | quint32(counter[3]);
    state.size = info.size();
    state.modified = info.lastModified();
    state.readable = true;
    return state;
}

bool DatabaseLending::fileChangedSinceLent(QString* how)
{
    // Without a lending there is no state to vouch for the file.
    if (!s_lent) {
        *how = QStringLiteral("the database was not lent");
        return true;
    }
    const FileState now = fileState();
    if (!s_lentState.readable || !now.readable) {
        *how = QStringLiteral("the database file cannot be read");
        return true;
    }
    if (now.changeCounter != s_lentState.changeCounter) {
        *how = QStringLiteral("SQLite's change counter went from %1 to %2")
                   .arg(s_lentState.changeCounter)
                   .arg(now.changeCounter);
        return true;
    }
    if (now.size != s_lentState.size || now.modified != s_lentState.modified) {
        *how = QStringLiteral("the file's size or time changed (%1 bytes at %2, now %3 at %4)")
                   .arg(s_lentState.size)
                   .arg(s_lentState.modified.toString(Qt::ISODateWithMs))
                   .arg(now.size)
                   .arg(now.modified.toString(Qt::ISODateWithMs));
        return true;
    }
    return false;
}
