#pragma once

#include <QtGlobal>

#include <functional>

// Counts failed log-on attempts in a row and, from the third on, refuses
// attempts for a growing time (1 s, doubling with each further failure, at
// most 60 s). It only answers questions: nothing waits, so the event loop
// keeps running. A success starts the count again.
class LogonThrottle
{
public:
    static constexpr int kFreeFailures = 3;
    static constexpr qint64 kFirstDelayMs = 1000;
    static constexpr qint64 kMaxDelayMs = 60000;

    // The clock gives milliseconds that never go backwards; the default is
    // the monotonic clock.
    using Clock = std::function<qint64()>;

    LogonThrottle();
    explicit LogonThrottle(Clock clock);
    // Delays from the given failure on (1: after the first wrong attempt).
    explicit LogonThrottle(int freeFailures);

    // Milliseconds until the next attempt is judged; 0 when it may be now.
    qint64 remainingDelayMs() const;
    bool isRefusing() const { return remainingDelayMs() > 0; }
    int failuresInARow() const { return m_failures; }

    void recordFailure();
    void recordSuccess();

    // For tests: time that a test moves on itself.
    void setClock(Clock clock) { m_clock = std::move(clock); }

private:
    Clock m_clock;
    int m_freeFailures = kFreeFailures;
    int m_failures = 0;
    qint64 m_refusedUntilMs = 0;
};
