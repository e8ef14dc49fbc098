#pragma once

#include "weighscale/weighscaleprivate/wsp_assert.h"

#include <QtGlobal>

namespace WeighScalePortPrivate {

// First-in first-out queue of ADC readings for one damping system, a fixed
// ring: the decorator fills it on a tick and the system's task empties it in
// the same scheduler pass, so it never holds more than one tick's intake.
class AdcReadingQueue
{
public:
    static constexpr int kCapacity = 1024;

    bool isEmpty() const { return m_count == 0; }
    int size() const { return m_count; }
    void clear()
    {
        m_head = 0;
        m_count = 0;
    }
    void enqueue(quint16 reading)
    {
        WSP_ASSERT(m_count < kCapacity, "m_count < kCapacity");
        m_readings[(m_head + m_count) % kCapacity] = reading;
        ++m_count;
    }
    quint16 dequeue()
    {
        WSP_ASSERT(m_count > 0, "!isEmpty()");
        const quint16 reading = m_readings[m_head];
        m_head = (m_head + 1) % kCapacity;
        --m_count;
        return reading;
    }

private:
    quint16 m_readings[kCapacity] = {};
    int m_head = 0;
    int m_count = 0;
};

extern AdcReadingQueue adcQueueForDamp3;
extern AdcReadingQueue adcQueueForVuda4;

} // namespace WeighScalePortPrivate
