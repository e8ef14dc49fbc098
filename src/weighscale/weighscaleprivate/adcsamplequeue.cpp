/*
 * Implements a bounded queue in which append and tryCount give up at once on a busy lock, while
 * dequeue waits for it.
 */
#include "weighscale/weighscaleprivate/adcsamplequeue.h"

#include "weighscale/weighscaleprivate/wsp_assert.h"

namespace WeighScalePortPrivate {

AdcSampleQueue::AdcSampleQueue(int capacity)
    : m_capacity(capacity > 0 ? capacity : kDefaultCapacity)
{
}

void AdcSampleQueue::dropOldest(QList<int>& list) const
{
    // A loop, because parked samples join in one go: 100 held, 3 parked and 1 new make 104, so 4
    // are dropped.
    while (list.size() > m_capacity)
        list.removeFirst();
}

bool AdcSampleQueue::append(int sample)
{
    if (!m_mutex.tryLock()) {
        m_pending.append(sample);
        dropOldest(m_pending);
        return false;
    }
    m_samples.append(m_pending);
    m_pending.clear();
    m_samples.append(sample);
    dropOldest(m_samples);
    m_mutex.unlock();
    return true;
}

int AdcSampleQueue::tryCount()
{
    if (!m_mutex.tryLock())
        return -1;
    const int count = m_samples.size();
    m_mutex.unlock();
    return count;
}

int AdcSampleQueue::dequeue()
{
    QMutexLocker locker(&m_mutex);
    WSP_ASSERT(!m_samples.isEmpty(), "!isEmpty()");
    return m_samples.takeFirst();
}

} // namespace WeighScalePortPrivate
