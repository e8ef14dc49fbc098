/*
 * Turns timer wakes into engine ticks by comparing the monotonic time since start() with the ticks
 * already accounted for.
 */
#include "weighscale/engineclock.h"

#include "misc/monotonictime.h"

#include <algorithm>
#include <utility>

EngineClock::EngineClock(int tickMs, int ticksPerWake, Tick tick, QObject* parent)
    : QObject(parent)
    , m_tickMs(std::max(1, tickMs))
    , m_ticksPerWake(std::max(1, ticksPerWake))
    , m_tick(std::move(tick))
    , m_clock(&MonotonicTime::getMilliSecondsSinceEpoch)
{
    m_timer.setInterval(m_tickMs * m_ticksPerWake);
    connect(&m_timer, &QTimer::timeout, this, &EngineClock::wake);
}

void EngineClock::start()
{
    m_startMs = m_clock();
    m_ticksDone = 0;
    m_ticksRun = 0;
    m_timer.start();
}

void EngineClock::wake()
{
    const qint64 due = (m_clock() - m_startMs) / m_tickMs;
    const qint64 behind = due - m_ticksDone;
    if (behind <= 0)
        return;
    // With 7 ms ticks, three per wake, a first wake after 100 ms finds 14 due, runs 2 * 3 = 6 and
    // drops 8, since m_ticksDone still moves to 14.
    const qint64 run = std::min<qint64>(behind, 2 * m_ticksPerWake);
    m_ticksDone = due;
    for (qint64 i = 0; i < run; ++i) {
        ++m_ticksRun;
        m_tick();
    }
}
