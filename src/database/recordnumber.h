#pragma once

#include "field/field.h"

#include <QVariant>

// The check of values written to the number and date fields of the record tables.
namespace recordnumber {

// False, logged with the caller's name, for a value that reads as an
// infinite or not-a-number value ("1e400", "nan", "inf"): such a write must
// store nothing. Any other value, text that is no number included, passes.
bool isStorable(const QVariant& value, const char* caller);

// The value as a column of the field's type stores it: a date becomes its
// stored Unix time, a number is checked as above. False (logged with the
// caller's name) when the write must store nothing.
bool toStoredValue(FieldType type, const QVariant& value, const char* caller, QVariant* stored);

} // namespace recordnumber
