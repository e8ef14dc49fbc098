#pragma once

class QObject;

// Cuts one signal-slot connection (SIGNAL()/SLOT() signatures) and makes it
// again on request. The signature texts must outlive the object.
class Disconnector
{
public:
    Disconnector() = default;

    // Stores the four values and disconnects; result() tells whether Qt found
    // the connection. All four must be given.
    void disconnect(QObject* source, const char* signal, QObject* sink, const char* member);
    // Connects the stored signal to the stored slot (automatic connection),
    // whether or not the disconnect found one: twice makes two connections.
    void reconnect();

    bool result() const { return m_result; }
    // Whether disconnect() has stored a connection to restore.
    bool isSet() const { return m_source && m_sink && m_signal && m_member; }

private:
    bool m_result = false;
    QObject* m_source = nullptr;
    QObject* m_sink = nullptr;
    const char* m_signal = nullptr;
    const char* m_member = nullptr;
};
