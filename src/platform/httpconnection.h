#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>

#include <memory>

class QTcpSocket;

namespace Pillow {

// Raw header lines of a reply, each "Name: value" without the line end.
using HttpHeaderLines = QList<QByteArray>;

// One client connection of the HTTP server: parses the requests that arrive
// on the socket (HTTP/1.1 with keep-alive and pipelining), hands them out one
// at a time in arrival order through requestReady and writes exactly one
// reply for each. Between requestReady and the reply the request's path,
// method, query, headers and body can be read. Oversized headers are
// answered 431 and oversized bodies 413 (without reading them), broken
// requests and paths that decode to a NUL 400, and a request whose header has
// not arrived whole within the header time 408; each of these closes the
// connection. A connection that has been silent for the idle time-out while
// no request is being answered is closed.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    // Request line and header lines together may not pass this.
    static constexpr int kMaxHeaderBytes = 16 * 1024;
    // The unit parses a posted document into a DOM tree, on the GUI thread:
    // 4 MiB of animal data (some 14,000 weight records) make a tree of about
    // 50 MB, and the node bound of outside documents (BoundedXmlGuard) keeps
    // any other 4 MiB under some 64 MB, which the unit holds beside the
    // program. A larger document goes in parts.
    static constexpr qint64 kDefaultMaxBodyBytes = 4LL * 1024 * 1024;
    static constexpr int kDefaultIdleTimeoutMs = 30000;
    // From the first byte of a request to the end of its header. The idle
    // time restarts with every byte, so it alone would let a header that
    // trickles in keep the connection for ever.
    static constexpr int kDefaultHeaderTimeoutMs = 10000;
    // Requests of one connection parsed and waiting for their turn: with
    // this many waiting, nothing more is read until a reply makes room. The
    // socket keeps at most kReadBufferBytes unread meanwhile, so TCP holds
    // the client back: a client that goes on pipelining requests while one
    // is answered (the server answers each on a later turn of the event
    // loop) cannot fill the unit's memory.
    static constexpr int kMaxQueuedRequests = 16;
    static constexpr qint64 kReadBufferBytes = 4 * kMaxHeaderBytes;

    // Takes ownership of the connected socket.
    HttpConnection(QTcpSocket* socket, qint64 maxBodyBytes, int idleTimeoutMs, int headerTimeoutMs,
                   QObject* parent);
    ~HttpConnection() override;

    // The request being answered (empty between requests).
    QByteArray requestMethod() const;
    // The path without the query, percent-decoded (bytes, normally UTF-8).
    QByteArray requestPath() const;
    // The query as it came, still percent-encoded, without the "?".
    QByteArray requestQueryString() const;
    // The decoded value of the first query parameter of that name ("+" is a
    // blank); empty when absent.
    QString requestParamValue(const QString& name) const;
    // The value of the first header of that name (letter case ignored);
    // empty when absent.
    QByteArray requestHeaderValue(const QByteArray& name) const;
    QByteArray requestContent() const;
    QHostAddress remoteAddress() const;
    // True while a request has been handed out and not yet answered.
    bool isAwaitingResponse() const;
    // Complete requests parsed and not yet handed out.
    int queuedRequests() const { return m_pending.size(); }

    // Writes the reply of the request being answered. Header lines holding a
    // line break are dropped (logged); Content-Length and Connection are the
    // connection's own. A HEAD request gets the headers only.
    void writeResponse(int statusCode, const HttpHeaderLines& headers, const QByteArray& content);
    // The same with the text sent as UTF-8.
    void writeResponseString(int statusCode, const HttpHeaderLines& headers, const QString& content);

    // The reason phrase of a status code ("Not Found"); "Unknown" for others.
    static QByteArray reasonPhrase(int statusCode);

signals:
    // A complete request waits for its reply.
    void requestReady(Pillow::HttpConnection* connection);
    // The reply of a request has been written.
    void requestCompleted(Pillow::HttpConnection* connection);
    // The socket has closed; the connection deletes itself afterwards.
    void closed(Pillow::HttpConnection* connection);

private:
    class Parser;
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray query;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        bool keepAlive = false;
        bool http10 = false;
        // A reply the connection gives itself (400, 408, 413, 431); 0 for none.
        int errorStatus = 0;
    };

    void eh_readyRead();
    void eh_idleTimeout();
    void eh_headerTimeout();
    void eh_disconnected();
    void processNext();
    void writeErrorAndClose(int statusCode);
    void queueRequest(Request request);

    QTcpSocket* m_socket;
    std::unique_ptr<Parser> m_parser;
    QHostAddress m_remoteAddress;
    QList<Request> m_pending;
    Request m_current;
    bool m_awaiting = false;
    // After a refused request nothing more is read.
    bool m_stopped = false;
    bool m_closing = false;
    QTimer m_idleTimer;
    QTimer m_headerTimer;
};

} // namespace Pillow
