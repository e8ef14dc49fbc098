#include "database/recordnumber.h"

#include "database/recorddate.h"
#include "logging/debuglogger.h"

#include <cmath>

namespace recordnumber {

bool isStorable(const QVariant& value, const char* caller)
{
    if (value.isNull())
        return true;
    // Text that is no number at all reads as 0 here: it is not this check's concern.
    if (std::isfinite(value.toDouble()))
        return true;
    QLOG(Log::Error | Log::Data) << caller << "- not a finite number, nothing written:" << value.toString();
    return false;
}

bool toStoredValue(FieldType type, const QVariant& value, const char* caller, QVariant* stored)
{
    *stored = value;
    switch (type) {
    case FieldType::Date: {
        bool ok = false;
        *stored = recorddate::toStoredDate(value, caller, &ok);
        return ok;
    }
    case FieldType::Numeric:
    case FieldType::NumericPositive:
        return isStorable(value, caller);
    default:
        return true;
    }
}

} // namespace recordnumber
