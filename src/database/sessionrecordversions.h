#pragma once

#include <QByteArray>
#include <QHash>
#include <QtGlobal>

// How often each session's weight records have been written since the
// connection was opened, for the web API's entity tags. A counter per
// session is raised by triggers at every insert, update and deletion of a
// weight record (in both sessions when a record moves between them) and at
// the deletion of the session itself. The counters live in the connection's
// temporary database: a record write costs no further write to the file (on
// the unit a tenth of a PC core and a NAND), reading one is a look-up by
// key however many records the session holds, and a rolled-back write takes
// its count back with it. Each tag carries a number drawn when the counters
// were made, so a tag given out before the program started never matches
// one given out after.
class SessionRecordVersions
{
public:
    SessionRecordVersions() = delete;

    // Creates the counters and their triggers on the default connection
    // where they are missing (the triggers go with the weight table when it
    // is dropped and made again). False, logged, when a statement failed.
    static bool install();
    // The entity tag of the session's records as they are now, quoted as
    // HTTP writes it; empty (logged) when the counter cannot be read.
    static QByteArray entityTag(qint64 sessionId);
    // The highest weight record id ever given, -1 when it cannot be read.
    // Record ids only grow: a record with a higher id was written later.
    static qint64 lastRecordId();
    // The count of record inserts and updates since the counters were made
    // (-1 when it cannot be read), and the count at a record's last one (0:
    // not written since then). A record whose stamp is above a read's count
    // was written after that read; a rolled-back write takes its count back.
    static qint64 writeStamp();
    static qint64 recordStamp(qint64 weightId);
    // A statement that, bound to a weight record's id, reads one row with
    // the record's stamp (0: not written since the counters were made)
    // while the record is stored, and none once it is gone: a caller that
    // asks about many records prepares it once.
    static QString storedRecordStampStatement();
    // The stamps of the session's records written since the counters were
    // made, in one look-up (a record not in it has stamp 0). False (logged)
    // when they cannot be read.
    static bool recordStamps(qint64 sessionId, QHash<qint64, qint64>* stamps);
};
