#pragma once

#include "misc/disconnector.h"

// Holds one cut connection and restores it when destroyed. The owner calls
// disconnect() right after making it; one never disconnected restores nothing.
class ScopedDisconnector
{
public:
    ScopedDisconnector() = default;
    ~ScopedDisconnector();
    ScopedDisconnector(const ScopedDisconnector&) = delete;
    ScopedDisconnector& operator=(const ScopedDisconnector&) = delete;

    void disconnect(QObject* source, const char* signal, QObject* sink, const char* member)
    {
        m_disconnector.disconnect(source, signal, sink, member);
    }
    Disconnector& disconnector() { return m_disconnector; }

private:
    Disconnector m_disconnector;
};
