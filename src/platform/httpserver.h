#pragma once

#include "platform/httpconnection.h"

#include <QHostAddress>
#include <QTcpServer>

namespace Pillow {

// The web API's HTTP/1.1 server: listens on the given address and port from
// construction on and signals every complete request of every connection.
// Runs on the thread that made it; connections live as its children.
class HttpServer : public QTcpServer
{
    Q_OBJECT

public:
    HttpServer(const QHostAddress& address, quint16 port, QObject* parent);
    ~HttpServer() override;

    // Applies to connections accepted from then on.
    void setMaximumBodyBytes(qint64 bytes) { m_maxBodyBytes = bytes; }
    qint64 maximumBodyBytes() const { return m_maxBodyBytes; }
    void setIdleTimeoutMs(int milliseconds) { m_idleTimeoutMs = milliseconds; }
    int idleTimeoutMs() const { return m_idleTimeoutMs; }

signals:
    // A request waits for its reply; exactly one reply is to be written on
    // the connection.
    void requestReady(Pillow::HttpConnection* connection);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    qint64 m_maxBodyBytes = HttpConnection::kDefaultMaxBodyBytes;
    int m_idleTimeoutMs = HttpConnection::kDefaultIdleTimeoutMs;
};

} // namespace Pillow
