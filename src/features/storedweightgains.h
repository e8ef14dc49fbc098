#pragma once

#include <QSet>
#include <QtGlobal>

// The gains stored with weight records: a record's own gains, previous
// weight and day counts are worked out from its weight and the animal's
// earlier weighings. Only the gain columns are written, so the sessions keep
// their date and time stamps; the animal being weighed keeps its own
// results.
//
// WeightRecordWriter calls it for every animal whose weighed records a
// change touched, inside the change's transaction; nothing else writes the
// gain columns of stored records.
class StoredWeightGains
{
public:
    // Works out again the gains of the animal's weighed records, and of the
    // records named in alsoRecords, earliest first (by their session's
    // start, then their own time and id): each counts the weights of the
    // other sessions started before it, and their gains, as they are by
    // then. Only values that differ are written. False (logged) when the
    // records could not be read or a record's gains not written.
    static bool refreshAnimal(qint64 animalId, const QSet<qint64>& alsoRecords);

private:
    // Works the record's gains out and writes them; changed (when given)
    // tells whether any stored value differs from what was there.
    static bool refreshRecord(qint64 weightId, bool* changed);
};
