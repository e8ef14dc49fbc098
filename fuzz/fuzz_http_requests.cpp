// libFuzzer target: bytes a web API client sends, in the pieces a socket hands
// over (see fuzzchunks.h), through the server kit's connection: request line,
// headers, fixed and chunked bodies, pipelined requests. Every request handed
// out is read as a handler reads it and answered; when the first byte's top
// bit is set, the first request is answered only after every byte has
// arrived (a handler that takes its time while the client goes on sending).
// The body limit is small here so that the refusals are reached.

#include "fuzzchunks.h"
#include "platform/httpconnection.h"
#include "fuzzfixture.h"
#include "fuzzwebapi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTcpSocket>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {
constexpr qint64 kFuzzHttpMaxBodyBytes = 1024;

// A connected socket whose bytes come from the fuzz input.
using FuzzHttpSocket = FuzzWebApi::Socket;

void fuzzHttpRead(Pillow::HttpConnection* connection)
{
    (void)connection->requestMethod();
    (void)connection->requestPath();
    (void)connection->requestQueryString();
    (void)connection->requestParamValue(QStringLiteral("id"));
    (void)connection->requestParamValue(QStringLiteral("from"));
    (void)connection->requestHeaderValue("Content-Type");
    (void)connection->requestHeaderValue("authorization");
    (void)connection->requestContent();
}

Pillow::HttpConnection::Limits fuzzHttpLimits()
{
    Pillow::HttpConnection::Limits limits;
    limits.maxBodyBytes = kFuzzHttpMaxBodyBytes;
    return limits;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzFixture::application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    bool deferFirst = data[0] & 0x80;
    auto* socket = new FuzzHttpSocket;
    QPointer<Pillow::HttpConnection> connection =
        new Pillow::HttpConnection(socket, fuzzHttpLimits(), nullptr);
    QPointer<Pillow::HttpConnection> deferred;
    QObject::connect(connection, &Pillow::HttpConnection::requestReady, [&](Pillow::HttpConnection* c) {
        fuzzHttpRead(c);
        if (deferFirst) {
            deferFirst = false;
            deferred = c;
            return;
        }
        c->writeResponse(200, {"Content-Type: text/plain"}, c->requestContent().left(16));
    });
    for (const QByteArray& chunk : FuzzChunks::split(data, size)) {
        if (!connection)
            break;
        socket->arrive(chunk);
    }
    if (deferred && deferred->isAwaitingResponse())
        deferred->writeResponse(204, {}, QByteArray());
    // The pipelined requests are handed out from the event loop.
    for (int round = 0; round < 1000 && connection; ++round)
        QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete connection.data();
    return 0;
}
