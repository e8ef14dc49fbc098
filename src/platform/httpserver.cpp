#include "platform/httpserver.h"

#include "logging/debuglogger.h"

#include <QTcpSocket>

namespace Pillow {

HttpServer::HttpServer(const QHostAddress& address, quint16 port, QObject* parent)
    : QTcpServer(parent)
{
    if (!listen(address, port)) {
        QLOG(Log::Error | Log::Sys) << "HttpServer::HttpServer - cannot listen on" << address.toString() << port
                                    << ":" << errorString();
    }
}

HttpServer::~HttpServer() = default;

void HttpServer::incomingConnection(qintptr socketDescriptor)
{
    auto* socket = new QTcpSocket();
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        QLOG(Log::Error | Log::Sys) << "HttpServer::incomingConnection - socket not taken:" << socket->errorString();
        delete socket;
        return;
    }
    auto* connection = new HttpConnection(socket, m_maxBodyBytes, m_idleTimeoutMs, this);
    connect(connection, &HttpConnection::requestReady, this, &HttpServer::requestReady);
}

} // namespace Pillow
