#pragma once

#include "logging/debuglogger.h"

// Checked downcast for naming-service look-ups: a null or mistyped object is a
// programming error.
template <typename To, typename From>
To asserting_cast(From* from)
{
    To to = dynamic_cast<To>(from);
    if (!to)
        DebugLogger::assertFail("to", __FILE__, __LINE__);
    return to;
}
