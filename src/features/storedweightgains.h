#pragma once

#include <QtGlobal>

// The gains stored with weight records after a stored weight was edited or
// cleared: the record's own gains, previous weight and day counts are worked
// out again from its new weight, and so are those of the animal's later
// weighed records, one after the other, while their stored values change
// (a later record counts the edited weight as its previous or its first).
// Only the gain columns are written, so the sessions keep their date and
// time stamps; the animal being weighed keeps its own results.
class StoredWeightGains
{
public:
    // False when a record's gains could not be written (logged).
    static bool refreshAfterWeightEdit(qint64 weightId);

private:
    // Works the record's gains out and writes them; changed (when given)
    // tells whether any stored value differs from what was there.
    static bool refreshRecord(qint64 weightId, bool* changed);
};
