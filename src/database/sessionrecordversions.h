#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The versions of the weight records and of each session's records, kept by
// the database itself, for the web API's entity tags and for the documents
// it sends: a clock in the file is raised by triggers at every insert and
// deletion of a weight record and at every change of one of its own values
// (the values the unit works out from the weights, and the modified mark,
// are not the record's own: working out gains changes no version). Each
// record keeps the clock's count at its last insert or change, each session
// the count at the last write of one of its records (in both sessions when
// a record moves between them) or at its own creation. A rolled-back write
// takes its count back with it; a restart keeps every count, and a write by
// another program on the file is counted too. Each tag carries a number
// drawn when the file's clock was made, so that a tag of another database
// (one replaced over USB, a new one) never matches.
//
// The documents the web API sends of a session are remembered with the
// clock's count and the highest record id when they were read, by their
// creation time, across restarts.
class SessionRecordVersions
{
public:
    SessionRecordVersions() = delete;

    // The tables of the versions and the remembered documents, where they
    // are missing (a new database, the upgrade to the schema that has them).
    // False, logged, when a statement failed.
    static bool createTables();
    // Makes the triggers that keep the versions where they are missing, and
    // the one of a change again when the record table's columns differ from
    // those it names (at start-up, and after a column was added). False,
    // logged, when a statement failed.
    static bool install();
    // The entity tag of the session's records as they are now, quoted as
    // HTTP writes it; empty (logged) when the count cannot be read.
    static QByteArray entityTag(qint64 sessionId);
    // The highest weight record id ever given, -1 when it cannot be read.
    // Record ids only grow: a record with a higher id was written later.
    static qint64 lastRecordId();
    // The clock's count now (-1 when it cannot be read), and at a record's
    // last insert or change (0: not written since the clock was made). A
    // record whose count is above a read's was written after that read.
    static qint64 writeStamp();
    static qint64 recordStamp(qint64 weightId);
    // A statement that, bound to a weight record's id, reads one row with
    // the record's count while the record is stored, and none once it is
    // gone: a caller that asks about many records prepares it once.
    static QString storedRecordStampStatement();
    // The counts of the session's records written since the clock was made,
    // in one look-up (a record not in it has count 0). False (logged) when
    // they cannot be read.
    static bool recordStamps(qint64 sessionId, QHash<qint64, qint64>* stamps);

    // A document of the session records sent, made at dateTimeCreated (its
    // ads:dateTimeCreated), read with the clock's count and the highest
    // record id given: remembered in the file, at most kDocumentsRemembered
    // of them (the oldest go first). Two documents made within the same
    // second count as the earlier of them. A document of part of the records
    // (a page, the counts, the list) stands for no read: its second then
    // places no document, whichever came first, since one put back might be
    // the part and would take out what it leaves out. False (logged) when it
    // could not be written: the document then cannot be placed.
    static constexpr int kDocumentsRemembered = 512;
    static bool rememberDocument(const QString& dateTimeCreated, qint64 lastRecordId, qint64 writeStamp,
                                 bool wholeSession = true);
    // The count and highest record id a document sent was read with; false
    // when the unit sent no document made at that time (or it is forgotten),
    // or the second's documents include a part.
    static bool documentRead(const QString& dateTimeCreated, qint64* lastRecordId, qint64* writeStamp);

    // The record table's columns that are the record's own, as the change
    // trigger names them: every column but the worked-out ones, the id and
    // the modified mark.
    static QStringList ownColumns(const QStringList& columns);
};
