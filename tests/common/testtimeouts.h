#pragma once

// The QTRY_ macros without a time-out of their own wait up to kTryMs, not
// QtTest's 5 s: CI runs on two shared cores that may be busy, where a step
// that takes a second here (a shell script, a process start, a database
// upgrade) can take several times longer. A bound that is met costs nothing;
// it only makes a real failure slower to report. Tests that mean a bound give
// it with the _WITH_TIMEOUT forms.
//
// Part of the tests' precompiled header, after QtTest; it includes QtTest's
// macros itself, so it also works where it is included first.

#include <QtTest/qtestcase.h>

namespace QuorvelTestTimeouts {
constexpr int kTryMs = 30000;
} // namespace QuorvelTestTimeouts

#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), QuorvelTestTimeouts::kTryMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression)                                                                 \
    QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), QuorvelTestTimeouts::kTryMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, QuorvelTestTimeouts::kTryMs)
