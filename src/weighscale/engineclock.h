#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// The weighing engine's clock. An engine tick is due every tick period of
// monotonic time, but the GUI thread is woken only once per wake period (a
// few ticks) and then runs every tick that came due since the last wake, in
// order. The converter delivers a reading about every 20 ms, so a wake per
// reading does the same work as three 7 ms wakes, two of which found nothing
// new, at a third of the event loop's cost. A late wake runs the ticks it
// missed, up to two wake periods; older ones are dropped, as a late timer
// drops its missed expiries.
class EngineClock : public QObject
{
    Q_OBJECT
public:
    // Monotonic milliseconds.
    using Clock = std::function<qint64()>;
    using Tick = std::function<void()>;

    // The weighing engine's: three 7 ms ticks per wake, about one converter
    // reading.
    static constexpr int kWeighingTicksPerWake = 3;

    EngineClock(int tickMs, int ticksPerWake, Tick tick, QObject* parent);

    // For tests: a clock of their own.
    void setClock(const Clock& clock) { m_clock = clock; }

    void start();
    bool isActive() const { return m_timer.isActive(); }
    int wakeIntervalMs() const { return m_timer.interval(); }
    // Ticks run since start().
    qint64 ticksRun() const { return m_ticksRun; }

public slots:
    // Runs the ticks due now.
    void wake();

private:
    const int m_tickMs;
    const int m_ticksPerWake;
    Tick m_tick;
    Clock m_clock;
    QTimer m_timer;
    qint64 m_startMs = 0;
    // Ticks accounted for since start(): run, or dropped after a stall.
    qint64 m_ticksDone = 0;
    qint64 m_ticksRun = 0;
};
