#pragma once

#include <QVariant>

// The check of values written to the number fields of the record tables.
namespace recordnumber {

// False, logged with the caller's name, for a value that reads as an
// infinite or not-a-number value ("1e400", "nan", "inf"): such a write must
// store nothing. Any other value, text that is no number included, passes.
bool isStorable(const QVariant& value, const char* caller);

} // namespace recordnumber
