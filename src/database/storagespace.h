#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QSqlError;

// The room left on the NAND that holds the database. A full NAND refuses
// every change, a deletion too (its journal needs room), so a reserve file
// beside the database holds back enough room for a session's deletion: it is
// released before a deletion and made again once the NAND has room for it
// and for the journals of ordinary writes. The free space is read at
// start-up, after a refused write, after a deletion and once a minute, never
// faster: the reading is a statvfs call.
class StorageSpace : public QObject
{
    Q_OBJECT

public:
    // Below this much free room (the reserve not counted) the NAND is low.
    static constexpr qint64 kLowSpaceMarginBytes = 5 * 1024 * 1024;
    // What the reserve file holds back: a deletion commits in slices whose
    // journal stays well below it.
    static constexpr qint64 kReserveBytes = 2 * 1024 * 1024;
    // Room left beside a reserve made again, for the journals of the writes
    // that follow.
    static constexpr qint64 kJournalRoomBytes = 1024 * 1024;
    static constexpr int kCheckPeriodMs = 60000;
    static constexpr const char* kReserveFileName = "db.reserve";

    // The one instance; null until Initialise().
    static StorageSpace* instance();
    // Makes the one instance for the database's directory and reads the
    // free space; a second call is a programming error.
    static void Initialise(QObject* parent);

    // directory: where the database and the reserve file are.
    StorageSpace(const QString& directory, QObject* parent);
    ~StorageSpace() override;

    // The free bytes at the last reading; -1 when they could not be read.
    qint64 freeBytes() const { return m_freeBytes; }
    bool isLow() const { return m_low; }
    QString reserveFilePath() const;
    bool hasReserve() const;

    // Removes the reserve file, whose room is then free for a deletion.
    void releaseReserve();
    // Makes the reserve file when the NAND has room for it and the journal
    // room beside it; true when it exists afterwards.
    bool restoreReserve();

    // Whether a refused write was refused for want of room: SQLite's "full"
    // result, or the NAND below its margin at the time.
    static bool isStorageFull(const QSqlError& error);
    // The reason of a refused write as the user reads it: why the database
    // is lent (DatabaseLending), "the storage is full", or the database's
    // own words.
    static QString refusalReason(const QSqlError& error);

public slots:
    // Reads the free space again; makes a missing reserve when there is room.
    void check();

signals:
    void lowChanged(bool low);

private:
    static StorageSpace* s_instance;
    QString m_directory;
    qint64 m_freeBytes = -1;
    bool m_low = false;
    QTimer m_checkTimer;
};
