#pragma once

#include <QList>
#include <QMutex>

namespace WeighScalePortPrivate {

// The ADC reader thread's queue of samples for the GUI thread. The reader never
// waits for the lock: while the GUI thread holds it, samples are parked in a
// side list that only the reader touches and moved across, in order, on its
// next append. Bounded: once it holds its capacity the oldest samples are
// dropped (while weighing is paused nothing drains it).
class AdcSampleQueue
{
public:
    static constexpr int kDefaultCapacity = 100; // 2 s at 50 samples a second

    explicit AdcSampleQueue(int capacity = kDefaultCapacity);

    // Reader thread. True when the sample reached the shared list, false when
    // it was parked because the lock was busy.
    bool append(int sample);
    // GUI thread, never waits: the number of samples, or -1 when the lock is busy.
    int tryCount();
    // GUI thread: removes and returns the oldest sample; the queue must not be empty.
    int dequeue();
    // The lock the GUI thread takes; a holder can be simulated through it.
    QMutex& mutex() { return m_mutex; }

private:
    void dropOldest(QList<int>& list) const;

    const int m_capacity;
    QMutex m_mutex;
    QList<int> m_samples; // guarded by m_mutex
    QList<int> m_pending; // reader thread only
};

} // namespace WeighScalePortPrivate
