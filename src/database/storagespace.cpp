/*
 * Measures the free room in the database's directory on a timer and reduces it to a low or not-low
 * state, whose changes go out as lowChanged. The timed check also looks after the reserve file:
 * once released, it is written again through restoreReserve() when enough room has come back. The
 * static members judge a failed write from its QSqlError together with a fresh reading of the free
 * space, not from the figure the last check stored.
 */
#include "database/storagespace.h"

#include "database/database.h"
#include "database/databaselending.h"
#include "database/sqlrefusal.h"
#include "logging/debuglogger.h"
#include "misc/safefilewriter.h"
#include "platform/flashspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

#include <sqlite3.h>

StorageSpace* StorageSpace::s_instance = nullptr;

StorageSpace* StorageSpace::instance()
{
    return s_instance;
}

// The constructor already runs check(), so the first reading happens while instance() is still
// null and before anyone can connect to lowChanged. Code that starts listening afterwards has to
// ask isLow() for the initial state.
void StorageSpace::Initialise(QObject* parent)
{
    QV_ASSERT(s_instance == nullptr);
    s_instance = new StorageSpace(QFileInfo(Database::kFileName).absolutePath(), parent);
}

StorageSpace::StorageSpace(const QString& directory, QObject* parent)
    : QObject(parent)
    , m_directory(directory)
    , m_checkTimer(this)
{
    connect(&m_checkTimer, &QTimer::timeout, this, &StorageSpace::check);
    m_checkTimer.start(kCheckPeriodMs);
    check();
}

StorageSpace::~StorageSpace()
{
    // Only the registered instance clears the pointer; the constructor is public, so another
    // object may exist beside it.
    if (s_instance == this)
        s_instance = nullptr;
}

QString StorageSpace::reserveFilePath() const
{
    return QDir(m_directory).filePath(QString::fromLatin1(kReserveFileName));
}

bool StorageSpace::hasReserve() const
{
    // A missing file has size 0, and one cut short stays under the 2 MiB, so both count as no
    // reserve.
    return QFileInfo(reserveFilePath()).size() >= kReserveBytes;
}

void StorageSpace::releaseReserve()
{
    if (!QFile::exists(reserveFilePath()))
        return;
    if (!QFile::remove(reserveFilePath()))
        QLOG(Log::Error | Log::Db) << "StorageSpace::releaseReserve - cannot remove" << reserveFilePath();
    else
        QLOG(Log::System | Log::Db) << "StorageSpace::releaseReserve - the reserve's room is free";
}

bool StorageSpace::restoreReserve()
{
    if (hasReserve())
        return true;
    const qint64 free = FlashSpace::availableBytes(m_directory);
    // 2 MiB for the file plus 1 MiB beside it: under 3 MiB free nothing is written. An unreadable
    // figure (-1) ends here too.
    if (free < kReserveBytes + kJournalRoomBytes) {
        QLOG(Log::Warning | Log::Db) << "StorageSpace::restoreReserve - no room for the reserve:" << free
                                     << "bytes free";
        return false;
    }
    QString error;
    if (!SafeFileWriter::write(reserveFilePath(), QByteArray(int(kReserveBytes), '\0'), &error)) {
        QLOG(Log::Error | Log::Db) << "StorageSpace::restoreReserve - cannot write" << reserveFilePath() << error;
        return false;
    }
    QLOG(Log::System | Log::Db) << "StorageSpace::restoreReserve - reserve of" << kReserveBytes << "bytes made";
    return true;
}

void StorageSpace::check()
{
    m_freeBytes = FlashSpace::availableBytes(m_directory);
    // A reserve just made has used up room, hence the second reading: 6 MiB free becomes about 4
    // MiB, which is below the 5 MiB margin and counts as low.
    if (m_freeBytes >= kReserveBytes + kJournalRoomBytes && !hasReserve() && restoreReserve())
        m_freeBytes = FlashSpace::availableBytes(m_directory);
    // An unreadable figure warns of nothing.
    const bool low = m_freeBytes >= 0 && m_freeBytes < kLowSpaceMarginBytes;
    if (low == m_low)
        return;
    // Stored before the signal, so that a slot asking isLow() gets the new state.
    m_low = low;
    QLOG(Log::System | Log::Db) << "StorageSpace::check - the NAND's free space" << m_freeBytes
                                << (low ? "is below the margin" : "is above the margin again");
    emit lowChanged(low);
}

bool StorageSpace::isStorageFull(const QSqlError& error)
{
    if (SqlRefusal::primaryCode(error) == SQLITE_FULL)
        return true;
    // A full NAND also shows as a journal that cannot be made or written.
    const StorageSpace* space = instance();
    // Without an instance the directory is unknown; -1 then leaves the decision to SQLite's code
    // alone.
    const qint64 free = space ? FlashSpace::availableBytes(space->m_directory) : -1;
    // The bound is the 1 MiB of journal room, not the 5 MiB low-space margin: a write can fail for
    // another reason while the NAND is merely low.
    return free >= 0 && free < kJournalRoomBytes;
}

QString StorageSpace::refusalReason(const QSqlError& error)
{
    // Asked first, so that a change refused because of lending keeps its own text even when the
    // NAND is nearly full.
    if (DatabaseLending::isRefusal(error))
        return error.databaseText();
    if (isStorageFull(error))
        return QCoreApplication::translate("Storage", "the storage is full", "Reason");
    const QString words = error.databaseText().trimmed();
    if (words.isEmpty())
        return QCoreApplication::translate("Storage", "the database refused the change", "Reason");
    return QCoreApplication::translate("Storage", "the database refused the change (%1)", "Reason").arg(words);
}
