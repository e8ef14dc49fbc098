#pragma once

#include "database/idatabasetable.h"
#include "features/weightgainmodel.h"

#include <QSet>
#include <QStringList>
#include <QString>
#include <QtGlobal>

// The gains stored with weight records: a record's own gains, previous
// weight and day counts are worked out from its weight and the animal's
// earlier weighings. Only the gain columns are written, so the sessions keep
// their date and time stamps; the animal being weighed keeps its own
// results.
//
// WeightRecordWriter calls it for every animal whose weighed records a
// change touched, inside the change's transaction, and SessionGainsWorkOut
// for the animals of a session whose start changed, in slices of their own;
// nothing else writes the gain columns of stored records.
class StoredWeightGains
{
public:
    // A record's place in the order the gains count records: its session's
    // start, its own time, its id.
    struct Place
    {
        qint64 sessionStart = 0;
        QString time;
        qint64 weightId = 0;
        bool operator<(const Place& other) const
        {
            if (sessionStart != other.sessionStart)
                return sessionStart < other.sessionStart;
            if (time != other.time)
                return time < other.time;
            return weightId < other.weightId;
        }
    };

    // Works out again, by the gain rule (WeightGainRule), the values of the
    // animal's weighed records, and of the records named in alsoRecords,
    // earliest first (by their session's start, then their own time and
    // id): each counts the weights of the sessions started before its own,
    // and their gains as they are by then. Only values that differ are
    // written. False (logged) when the records could not be read or a
    // record's gains not written. A record placed before first keeps its
    // values: it counts no weight of first's session or a later one.
    // The cost: one read of the animal's records, then for each record a
    // pass over them (the earlier weighings), all in memory.
    // announce: each record's new gains are announced on the record table's
    // publisher (the unit's own changes; a document's writes are announced
    // once for the whole document).
    // lookups (when given) keeps its statements for the next animals of the
    // same change.
    static bool refreshAnimal(qint64 animalId, const QSet<qint64>& alsoRecords, const Place& first, bool announce,
                              WeightGainModel::Lookups* lookups = nullptr);

    // Prepares ahead the statements refreshAnimal() runs, so that the first
    // change after a start runs them as later ones do. False (logged) when
    // one could not be prepared.
    static bool prepareStatements();

    // How many records' gains were worked out since the program started: a
    // change's cost grows with it, so tests bound it with this count.
    static int recordsWorkedOut() { return s_recordsWorkedOut; }

private:
    // The read of an animal's records.
    static const QString& animalRecordsText();
    // The record's own columns read with the animal's records.
    static const QStringList& recordColumns();
    // Writes the record's values the gain rule gave, where they differ from
    // its stored row (recordColumns()).
    static bool refreshRecord(qint64 weightId, const AVMap& stored, const QMap<QString, QVariant>& values,
                              bool announce, WeightGainModel::Lookups& lookups);

    static int s_recordsWorkedOut;
};
