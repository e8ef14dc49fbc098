#pragma once

#include "logging/debuglogger.h"

// The engine's invariant checks: the logged text is the checked expression as
// the engine has always written it, which is not always the C++ condition.
#define WSP_ASSERT(cond, text)                                      \
    do {                                                            \
        if (Q_UNLIKELY(!(cond)))                                    \
            DebugLogger::assertFail(text, __FILE__, __LINE__);      \
    } while (false)

#define WSP_FAIL(text) DebugLogger::assertFail(text, __FILE__, __LINE__)

// The engine's spelling of an unconditional failure.
#define WSP_FALSE_TEXT "(!(1==1))"
