#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>

#include <memory>

class QIODevice;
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
// requests and paths that decode to a NUL 400, and a request that has not
// arrived whole in time 408; each of these closes the connection. A reply
// that the client does not take in time is dropped with its connection. A
// connection that has been silent for the idle time-out while no request is
// being answered is closed.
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
    // A request, header and body, arrives whole and a reply leaves whole
    // within the transfer time plus one second for each minimum rate's bytes
    // moved meanwhile: a client that keeps to the rate may send or take the
    // largest body (4 MiB in some 4 minutes), one that trickles a byte now
    // and then is cut off after the transfer time. The idle time restarts
    // with every byte, so it alone would let a trickle keep a connection,
    // and the memory of a reply nobody reads, for ever.
    static constexpr int kDefaultTransferTimeoutMs = 10000;
    static constexpr qint64 kDefaultMinimumBytesPerSecond = 16 * 1024;
    // While this much of the replies is not yet taken by the client (still
    // with the socket, or sent and not acknowledged), no further request of
    // the connection is answered: a client that pipelines requests and never
    // reads gets one reply's memory, not one for each request. What the
    // kernel's send buffer took is not taken: it may hold megabytes.
    static constexpr qint64 kMaxUnsentBytes = 64 * 1024;
    // While a request waits for the client to take the replies before it,
    // the time between looks at what the client has acknowledged (TCP tells
    // nobody when that changes).
    static constexpr int kAcknowledgeCheckMs = 50;
    // Requests of one connection parsed and waiting for their turn: with
    // this many waiting, nothing more is read until a reply makes room. The
    // socket keeps at most kReadBufferBytes unread meanwhile, so TCP holds
    // the client back: a client that goes on pipelining requests while one
    // is answered (the server answers each on a later turn of the event
    // loop) cannot fill the unit's memory.
    static constexpr int kMaxQueuedRequests = 16;
    // A body given in pieces goes to the socket this much at a time.
    static constexpr qint64 kBodySliceBytes = 64 * 1024;
    static constexpr qint64 kReadBufferBytes = 4 * kMaxHeaderBytes;

    struct Limits
    {
        qint64 maxBodyBytes = kDefaultMaxBodyBytes;
        int idleTimeoutMs = kDefaultIdleTimeoutMs;
        int transferTimeoutMs = kDefaultTransferTimeoutMs;
        qint64 minimumBytesPerSecond = kDefaultMinimumBytesPerSecond;
    };

    // Takes ownership of the connected socket.
    HttpConnection(QTcpSocket* socket, const Limits& limits, QObject* parent);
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
    // True while a request is being answered or its reply is not yet with
    // the kernel.
    bool isAnswering() const;
    // Bytes of the replies that the client has not acknowledged yet: those
    // still with the socket and those in the kernel's send queue.
    qint64 unacknowledgedBytes() const;
    // What the connection stands to lose if the server closes it: Answering
    // while a request is answered (isAnswering()); Receiving while a request
    // is arriving and its last bytes came within stalledAfterMs; Idle
    // otherwise (between requests, before the first, or stalled in one).
    enum class Standing { Idle, Receiving, Answering };
    Standing standing(int stalledAfterMs) const;
    // Time since the client's last bytes were read, the last reply was
    // written or the connection was made, whichever came last.
    qint64 quietMs() const { return m_lastActivity.elapsed(); }
    // Closes the connection at once; whatever is unsent is dropped.
    void drop();
    // Complete requests parsed and not yet handed out.
    int queuedRequests() const { return m_pending.size(); }

    // Writes the reply of the request being answered. Header lines holding a
    // line break are dropped (logged); Content-Length and Connection are the
    // connection's own. A HEAD request gets the headers only.
    void writeResponse(int statusCode, const HttpHeaderLines& headers, const QByteArray& content);
    // The same with the text sent as UTF-8.
    void writeResponseString(int statusCode, const HttpHeaderLines& headers, const QString& content);
    // The same with the content in pieces, sent one after the other: they
    // go to the socket kBodySliceBytes at a time as it takes them, one slice
    // a turn of the event loop, so that no turn copies a large body whole.
    // The next request of the connection is answered once the last piece is
    // with the socket.
    void writeResponse(int statusCode, const HttpHeaderLines& headers, const QList<QByteArray>& pieces);
    // The same with the content read from the device (open, length bytes
    // from its position) as the socket takes it, a slice a turn: a file is
    // sent without being held whole. The connection takes the device; a
    // device that ends early or fails drops the connection.
    void writeResponse(int statusCode, const HttpHeaderLines& headers, std::unique_ptr<QIODevice> body,
                       qint64 length);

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
    // A transfer that must keep to the minimum rate after the transfer time.
    class TransferClock
    {
    public:
        TransferClock(int graceMs, qint64 minimumBytesPerSecond)
            : m_graceMs(graceMs)
            , m_minimumBytesPerSecond(qMax<qint64>(1, minimumBytesPerSecond))
        {
        }
        void start() { m_started.start(); }
        void stop() { m_started.invalidate(); }
        bool isRunning() const { return m_started.isValid(); }
        int graceMs() const { return m_graceMs; }
        qint64 elapsedMs() const { return m_started.elapsed(); }
        // Time left until the transfer is late, having moved these bytes.
        qint64 remainingMs(qint64 bytesMoved) const
        {
            return m_graceMs + bytesMoved * 1000 / m_minimumBytesPerSecond - m_started.elapsed();
        }

    private:
        int m_graceMs;
        qint64 m_minimumBytesPerSecond;
        QElapsedTimer m_started;
    };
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
    void eh_requestTimeout();
    void eh_replyTimeout();
    void eh_bytesWritten(qint64 bytes);
    void eh_acknowledgeCheck();
    void eh_disconnected();
    void watchRequest(bool newRequest);
    void processNext();
    void writeErrorAndClose(int statusCode);
    void queueRequest(Request request);
    // The status line and headers of the reply, for a content of that length;
    // keepAlive tells whether the connection stays open after it.
    QByteArray replyHead(int statusCode, const HttpHeaderLines& headers, qint64 contentLength, bool* keepAlive,
                         bool* withBody) const;
    // Gives the socket the next slices of the body in pieces or from its device.
    void feedBody();
    bool hasBodyToFeed() const { return !m_bodyPieces.isEmpty() || m_bodyDevice; }
    // The reply is with the socket: the next request may be answered.
    void completeReply(bool keepAlive);
    // Bytes the kernel holds for the client, sent or not, unacknowledged.
    qint64 kernelQueuedBytes() const;
    // Bytes from the client that the kernel holds and the socket has not read.
    qint64 kernelUnreadBytes() const;
    // Ends the reply clock once the client has acknowledged every reply;
    // true then.
    bool stopReplyClockWhenTaken();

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
    QElapsedTimer m_lastActivity;
    // From a request's first byte to its last.
    QTimer m_requestTimer;
    TransferClock m_requestClock;
    // From a reply's first byte queued until the client has acknowledged
    // all of it.
    QTimer m_replyTimer;
    TransferClock m_replyClock;
    // Bytes the kernel took since the reply clock started.
    qint64 m_replyBytesSent = 0;
    // Runs while requests wait for the client to take the replies before.
    QTimer m_acknowledgeTimer;
    // The pieces of a body not yet with the socket, the first from offset.
    QList<QByteArray> m_bodyPieces;
    int m_bodyOffset = 0;
    // The device a body is read from, and its bytes not yet read.
    std::unique_ptr<QIODevice> m_bodyDevice;
    qint64 m_bodyDeviceLeft = 0;
    bool m_bodyKeepAlive = false;
};

} // namespace Pillow
