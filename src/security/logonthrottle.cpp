/*
 * Keeps the run of failures as one clock time before which attempts are refused, and compares it
 * with the clock whenever asked. A failure that earns a delay sets that time anew, counted from
 * now.
 */
#include "security/logonthrottle.h"

#include "misc/monotonictime.h"

#include <algorithm>

namespace {
constexpr qint64 kLogonThrottleMicrosPerMilli = 1000;
// Past this many doublings the delay is at its ceiling anyway.
constexpr int kLogonThrottleMaxShift = 16;
} // namespace

LogonThrottle::LogonThrottle()
    : LogonThrottle([] { return MonotonicTime::getMicroSecondsSinceEpoch() / kLogonThrottleMicrosPerMilli; })
{
}

LogonThrottle::LogonThrottle(Clock clock)
    : m_clock(std::move(clock))
{
}

LogonThrottle::LogonThrottle(int freeFailures)
    : LogonThrottle()
{
    m_freeFailures = std::max(1, freeFailures);
}

qint64 LogonThrottle::remainingDelayMs() const
{
    return std::max<qint64>(0, m_refusedUntilMs - m_clock());
}

void LogonThrottle::recordFailure()
{
    ++m_failures;
    if (m_failures < m_freeFailures)
        return;
    // With three free failures, the third gives shift 0 and 1000 ms, the sixth 8000 ms, and the
    // ninth 64000 ms, cut to 60000.
    const int shift = std::min(m_failures - m_freeFailures, kLogonThrottleMaxShift);
    const qint64 delay = std::min(kFirstDelayMs << shift, kMaxDelayMs);
    m_refusedUntilMs = m_clock() + delay;
}

void LogonThrottle::recordSuccess()
{
    m_failures = 0;
    m_refusedUntilMs = 0;
}
