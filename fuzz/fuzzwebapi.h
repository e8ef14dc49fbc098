#pragma once

// The program's web API for the fuzz targets that send it whole requests:
// its server and handler chain as the program makes them (listening on a
// loopback port nobody uses), and one request's way from the bytes of a
// connection through the access check and the chain to its reply.

#include "fuzzfixture.h"
#include "platform/httpconnection.h"
#include "platform/httpserver.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "singleton/singleton.h"
#include "webapi/adswebserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>

#include <cstring>

namespace FuzzWebApi {

// The longest wait for a reply: a request with readable credentials is
// checked on the access control's worker thread.
constexpr int kReplyWaitMs = 3000;

// A connected socket whose bytes are the request; it keeps what is written.
class Socket : public QTcpSocket
{
public:
    Socket()
    {
        setSocketState(QAbstractSocket::ConnectedState);
        setOpenMode(QIODevice::ReadWrite);
    }
    void arrive(const QByteArray& bytes)
    {
        m_incoming.append(bytes);
        emit readyRead();
    }
    const QByteArray& written() const { return m_written; }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_incoming.size() + QIODevice::bytesAvailable(); }
    qint64 bytesToWrite() const override { return 0; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const int n = int(qMin<qint64>(maxSize, m_incoming.size()));
        std::memcpy(data, m_incoming.constData(), size_t(n));
        m_incoming.remove(0, n);
        return n;
    }
    qint64 readLineData(char* data, qint64 maxSize) override { return readData(data, maxSize); }
    qint64 writeData(const char* data, qint64 size) override
    {
        m_written.append(data, int(size));
        return size;
    }

private:
    QByteArray m_incoming;
    QByteArray m_written;
};

inline ADSWebServer* server(QObject* program, const char* target)
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    ADSWebServer::Services services;
    services.securityManager = app.securityManager();
    services.wifiManager = app.wifiManager();
    services.powerSavings = app.powerSavings();
    auto* server = new ADSWebServer(program, QHostAddress::LocalHost, 0, services);
    if (!server->isListening())
        qFatal("%s: the web API does not listen", target);
    return server;
}

// A request target from any bytes: what a request line cannot hold
// (blanks, controls, bytes past ASCII, "#") goes percent-encoded, so the
// handlers see every byte once the server has decoded the path.
inline QByteArray target(const QByteArray& bytes)
{
    QByteArray result = bytes.startsWith('/') ? QByteArray() : QByteArray("/");
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f || c == '#')
            result += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        else
            result += c;
    }
    return result;
}

// Runs the raw request through the server's chain; the reply's bytes (empty
// when none came).
inline QByteArray run(ADSWebServer* server, const QByteArray& raw)
{
    auto* socket = new Socket;
    QPointer<Pillow::HttpConnection> connection =
        new Pillow::HttpConnection(socket, Pillow::HttpConnection::Limits(), nullptr);
    QObject::connect(connection.data(), &Pillow::HttpConnection::requestReady, server->server(),
                     &Pillow::HttpServer::requestReady);
    socket->arrive(raw);
    QElapsedTimer waited;
    waited.start();
    while (connection && socket->written().isEmpty() && waited.elapsed() < kReplyWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const QByteArray reply = connection ? socket->written() : QByteArray();
    delete connection.data();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return reply;
}

} // namespace FuzzWebApi
