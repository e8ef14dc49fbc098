#pragma once

#include "database/idatabasetable.h"

#include <QSet>
#include <QString>

// Checks that the values of a record map read from a posted document can be
// stored in their columns. Columns are known by name whatever the table;
// columns of no set take any value.
class FieldValidator
{
public:
    // True when every value converts to its column's type: an integer, a
    // finite decimal number (not "NaN" or "inf"), a time of day as
    // "HH:mm:ss"; an empty "weight" or time is accepted. Does not change the
    // map and logs nothing.
    static bool validate(const AVMap& map);

    static const QSet<QString>& _integerFieldNames();
    static const QSet<QString>& _floatFieldNames();
    static const QSet<QString>& _timeFieldNames();
    static const QSet<QString>& _emptyIsAcceptable();
};
