#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// The stored form of record dates: the Unix time (seconds) of local midnight
// at the start of the date, shared by the animal, weight and session tables.
namespace recorddate {

// Unix time of the start of the local day (the first valid moment when
// midnight falls into a daylight-saving gap). The date must be valid.
qint64 localMidnight(const QDate& date);

// An ISO 8601 date ("2023-04-05") or date-time ("2023-04-05T10:30") read in
// local time, as the local midnight of its date; ok tells whether the text
// was either.
qint64 localMidnightFromIsoText(const QString& text, bool* ok);

// The value of a Date column as written: an integer (already a Unix time)
// and an empty text stay as they are, a QDate or an ISO text becomes its
// local midnight. Any other text is no date: ok becomes false (logged with
// the caller's name) and the write must store nothing.
QVariant toStoredDate(const QVariant& value, const char* caller, bool* ok);

// The stored Unix time as its local date; the value unchanged when it is
// empty or not a number.
QVariant fromStoredDate(const QVariant& value);

} // namespace recorddate
