/*
 * Remembers the four values of a cut so that the same connection can be made again. Both objects
 * are kept as plain pointers and must still be alive when reconnect() runs.
 */
#include "misc/disconnector.h"

#include "logging/debuglogger.h"

#include <QObject>

void Disconnector::disconnect(QObject* source, const char* signal, QObject* sink, const char* member)
{
    m_source = source;
    m_signal = signal;
    m_sink = sink;
    m_member = member;
    QV_ASSERT(m_source != nullptr && m_sink != nullptr && m_signal != nullptr && m_member != nullptr);
    m_result = QObject::disconnect(m_source, m_signal, m_sink, m_member);
}

void Disconnector::reconnect()
{
    if (!isSet()) {
        m_result = false;
        return;
    }
    m_result = static_cast<bool>(QObject::connect(m_source, m_signal, m_sink, m_member, Qt::AutoConnection));
}
