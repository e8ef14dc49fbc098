#pragma once

#include "field/field.h"

#include <QString>

// The one owner of all data fields. Only the look-up the database core needs
// so far; the rest joins when the field manager is built.
class IFieldManager
{
public:
    virtual ~IFieldManager() = default;

    // The field of that name; when none exists, a new one is made and
    // registered if create is true, otherwise null is returned.
    virtual FieldPtr getField(const QString& name, bool create) = 0;
};
