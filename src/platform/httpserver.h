#pragma once

#include "platform/httpconnection.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTimer>

namespace Pillow {

// The web API's HTTP/1.1 server: listens on the given address and port from
// construction on and signals every complete request of every connection.
// Runs on the thread that made it; connections live as its children.
// Outside clients cannot take the program's file descriptors: beyond the
// maximum number of open connections, or when accepting one would leave
// fewer than kReservedDescriptors descriptors free for the board's own files
// (keypad, ADC, serial ports, database), a connection is answered 503 and
// closed at once.
class HttpServer : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr int kDefaultMaxConnections = 32;
    static constexpr int kReservedDescriptors = 64;
    // After an accept that failed for want of resources, the time until the
    // next try (Qt stops accepting after such a failure).
    static constexpr int kAcceptRetryMs = 1000;

    HttpServer(const QHostAddress& address, quint16 port, QObject* parent);
    ~HttpServer() override;

    // Apply to connections accepted from then on.
    void setMaximumBodyBytes(qint64 bytes) { m_maxBodyBytes = bytes; }
    qint64 maximumBodyBytes() const { return m_maxBodyBytes; }
    void setIdleTimeoutMs(int milliseconds) { m_idleTimeoutMs = milliseconds; }
    int idleTimeoutMs() const { return m_idleTimeoutMs; }
    void setHeaderTimeoutMs(int milliseconds) { m_headerTimeoutMs = milliseconds; }
    int headerTimeoutMs() const { return m_headerTimeoutMs; }
    void setMaximumConnections(int connections) { m_maxConnections = connections; }
    int maximumConnections() const { return m_maxConnections; }
    // Connections accepted and not yet closed.
    int connectionCount() const { return m_connectionCount; }

signals:
    // A request waits for its reply; exactly one reply is to be written on
    // the connection.
    void requestReady(Pillow::HttpConnection* connection);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    // Why a new connection cannot be taken; nullptr when it can.
    const char* refusalReason(qintptr socketDescriptor) const;
    void eh_acceptError(QAbstractSocket::SocketError error);

    qint64 m_maxBodyBytes = HttpConnection::kDefaultMaxBodyBytes;
    int m_idleTimeoutMs = HttpConnection::kDefaultIdleTimeoutMs;
    int m_headerTimeoutMs = HttpConnection::kDefaultHeaderTimeoutMs;
    int m_maxConnections = kDefaultMaxConnections;
    int m_connectionCount = 0;
    // Refusals are logged when they start, not once per connection.
    bool m_refusing = false;
    QTimer m_acceptRetryTimer;
};

} // namespace Pillow
