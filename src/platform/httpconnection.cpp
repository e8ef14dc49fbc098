#include "platform/httpconnection.h"

#include "logging/debuglogger.h"

#include <QIODevice>
#include <QTcpSocket>

#include <http_parser.h>

#include <sys/ioctl.h>
#ifdef __linux__
#include <linux/sockios.h>
#endif

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <limits>

namespace Pillow {

namespace {
constexpr int kHttpStatusBadRequest = 400;
constexpr int kHttpStatusRequestTimeout = 408;
constexpr int kHttpStatusPayloadTooLarge = 413;
constexpr int kHttpStatusHeadersTooLarge = 431;
// Bytes of ": " and the line end that the parser does not hand out.
constexpr int kHttpHeaderLineOverhead = 4;
// After a request with a body of this size or more, the heap's free memory
// goes back to the system: the parsed document of a large body leaves
// megabytes of freed small blocks that the allocator would otherwise keep.
constexpr qint64 kHttpReleaseMemoryAfterBodyBytes = 256 * 1024;

void httpConnectionReleaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool httpConnectionHasLineBreak(const QByteArray& line)
{
    return line.contains('\r') || line.contains('\n');
}
} // namespace

// Feeds the bytes of a connection to http-parser and collects the requests.
class HttpConnection::Parser
{
public:
    Parser(qint64 maxBodyBytes)
        : m_maxBodyBytes(maxBodyBytes)
    {
        http_parser_init(&m_parser, HTTP_REQUEST);
        m_parser.data = this;
        http_parser_settings_init(&m_settings);
        m_settings.on_message_begin = &Parser::onMessageBegin;
        m_settings.on_url = &Parser::onUrl;
        m_settings.on_header_field = &Parser::onHeaderField;
        m_settings.on_header_value = &Parser::onHeaderValue;
        m_settings.on_headers_complete = &Parser::onHeadersComplete;
        m_settings.on_body = &Parser::onBody;
        m_settings.on_message_complete = &Parser::onMessageComplete;
    }

    // True from the first byte of a request until its last.
    bool isInRequest() const { return m_inRequest; }
    // Requests begun so far; with isInRequest, tells a new request from the
    // rest of the one before.
    quint64 requestsBegun() const { return m_requestsBegun; }
    // Bytes of the request line, headers and body of the request being read.
    qint64 requestBytes() const { return m_headerBytes + m_request.body.size(); }

    // Parses the bytes; the complete requests are appended to done. On a
    // refused request the last entry of done carries its error status and
    // false is returned.
    bool feed(const QByteArray& data, QList<Request>* done)
    {
        m_done = done;
        const size_t parsed = http_parser_execute(&m_parser, &m_settings, data.constData(), size_t(data.size()));
        m_done = nullptr;
        if (m_refusal != 0 || HTTP_PARSER_ERRNO(&m_parser) != HPE_OK || parsed != size_t(data.size())) {
            Request refused;
            refused.errorStatus = m_refusal != 0 ? m_refusal : kHttpStatusBadRequest;
            if (m_refusal == 0) {
                QLOG(Log::Warning | Log::Sys)
                    << "HttpConnection::feed - request refused:"
                    << http_errno_description(HTTP_PARSER_ERRNO(&m_parser));
            }
            done->append(refused);
            return false;
        }
        return true;
    }

private:
    static Parser* self(http_parser* parser) { return static_cast<Parser*>(parser->data); }

    bool countHeaderBytes(qint64 bytes)
    {
        m_headerBytes += bytes;
        if (m_headerBytes <= kMaxHeaderBytes)
            return true;
        m_refusal = kHttpStatusHeadersTooLarge;
        QLOG(Log::Warning | Log::Sys) << "HttpConnection::feed - headers larger than" << kMaxHeaderBytes
                                      << "bytes refused";
        return false;
    }

    static int onMessageBegin(http_parser* parser)
    {
        Parser* p = self(parser);
        p->m_request = Request();
        p->m_url.clear();
        p->m_headerBytes = 0;
        p->m_lastWasValue = false;
        p->m_inRequest = true;
        ++p->m_requestsBegun;
        return 0;
    }

    static int onUrl(http_parser* parser, const char* at, size_t length)
    {
        Parser* p = self(parser);
        p->m_url.append(at, int(length));
        return p->countHeaderBytes(qint64(length)) ? 0 : 1;
    }

    static int onHeaderField(http_parser* parser, const char* at, size_t length)
    {
        Parser* p = self(parser);
        if (p->m_lastWasValue || p->m_request.headers.isEmpty()) {
            p->m_request.headers.append({QByteArray(), QByteArray()});
            if (!p->countHeaderBytes(kHttpHeaderLineOverhead))
                return 1;
        }
        p->m_lastWasValue = false;
        p->m_request.headers.last().first.append(at, int(length));
        return p->countHeaderBytes(qint64(length)) ? 0 : 1;
    }

    static int onHeaderValue(http_parser* parser, const char* at, size_t length)
    {
        Parser* p = self(parser);
        p->m_lastWasValue = true;
        if (p->m_request.headers.isEmpty())
            return 1;
        p->m_request.headers.last().second.append(at, int(length));
        return p->countHeaderBytes(qint64(length)) ? 0 : 1;
    }

    static int onHeadersComplete(http_parser* parser)
    {
        Parser* p = self(parser);
        // A declared body over the limit is refused before any of it is read.
        if (parser->content_length != std::numeric_limits<uint64_t>::max()
            && parser->content_length > quint64(p->m_maxBodyBytes)) {
            p->refuseBody();
            return -1;
        }
        http_parser_url url;
        http_parser_url_init(&url);
        if (http_parser_parse_url(p->m_url.constData(), size_t(p->m_url.size()), 0, &url) != 0
            || !(url.field_set & (1 << UF_PATH))) {
            QLOG(Log::Warning | Log::Sys) << "HttpConnection::feed - unusable request target refused";
            p->m_refusal = kHttpStatusBadRequest;
            return -1;
        }
        const auto part = [&](http_parser_url_fields field) {
            if (!(url.field_set & (1 << field)))
                return QByteArray();
            return p->m_url.mid(url.field_data[field].off, url.field_data[field].len);
        };
        p->m_request.path = QByteArray::fromPercentEncoding(part(UF_PATH));
        // Text APIs end a name at a NUL: "/a.kvfav%00.txt" would name "/a.kvfav"
        // to a handler that checked the whole path.
        if (p->m_request.path.contains('\0')) {
            QLOG(Log::Warning | Log::Sys) << "HttpConnection::feed - path with a NUL refused";
            p->m_refusal = kHttpStatusBadRequest;
            return -1;
        }
        p->m_request.query = part(UF_QUERY);
        p->m_request.method = http_method_str(static_cast<http_method>(parser->method));
        p->m_request.http10 = parser->http_major == 1 && parser->http_minor == 0;
        return 0;
    }

    static int onBody(http_parser* parser, const char* at, size_t length)
    {
        Parser* p = self(parser);
        // A chunked body has no declared length: it is cut off here.
        if (p->m_request.body.size() + qint64(length) > p->m_maxBodyBytes) {
            p->refuseBody();
            return 1;
        }
        p->m_request.body.append(at, int(length));
        return 0;
    }

    static int onMessageComplete(http_parser* parser)
    {
        Parser* p = self(parser);
        p->m_request.keepAlive = http_should_keep_alive(parser) != 0;
        p->m_done->append(p->m_request);
        p->m_request = Request();
        p->m_headerBytes = 0;
        p->m_inRequest = false;
        return 0;
    }

    void refuseBody()
    {
        m_refusal = kHttpStatusPayloadTooLarge;
        QLOG(Log::Warning | Log::Sys) << "HttpConnection::feed - body larger than" << m_maxBodyBytes
                                      << "bytes refused";
    }

    http_parser m_parser;
    http_parser_settings m_settings;
    qint64 m_maxBodyBytes;
    Request m_request;
    QByteArray m_url;
    qint64 m_headerBytes = 0;
    bool m_lastWasValue = false;
    bool m_inRequest = false;
    quint64 m_requestsBegun = 0;
    int m_refusal = 0;
    QList<Request>* m_done = nullptr;
};

HttpConnection::HttpConnection(QTcpSocket* socket, const Limits& limits, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_parser(std::make_unique<Parser>(limits.maxBodyBytes))
    , m_remoteAddress(socket->peerAddress())
    , m_requestClock(limits.transferTimeoutMs, limits.minimumBytesPerSecond)
    , m_replyClock(limits.transferTimeoutMs, limits.minimumBytesPerSecond)
{
    m_socket->setParent(this);
    m_socket->setReadBufferSize(kReadBufferBytes);
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(limits.idleTimeoutMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &HttpConnection::eh_idleTimeout);
    m_requestTimer.setSingleShot(true);
    connect(&m_requestTimer, &QTimer::timeout, this, &HttpConnection::eh_requestTimeout);
    m_replyTimer.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, &HttpConnection::eh_replyTimeout);
    m_acknowledgeTimer.setSingleShot(true);
    m_acknowledgeTimer.setInterval(kAcknowledgeCheckMs);
    connect(&m_acknowledgeTimer, &QTimer::timeout, this, &HttpConnection::eh_acknowledgeCheck);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::eh_readyRead);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &HttpConnection::eh_bytesWritten);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::eh_disconnected);
    m_idleTimer.start();
    m_lastActivity.start();
    // Bytes that arrived before the connection existed.
    if (m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &HttpConnection::eh_readyRead, Qt::QueuedConnection);
}

HttpConnection::~HttpConnection()
{
    // The socket goes with this object; its last signals find nobody here.
    m_socket->disconnect(this);
}

QByteArray HttpConnection::requestMethod() const
{
    return m_current.method;
}

QByteArray HttpConnection::requestPath() const
{
    return m_current.path;
}

QByteArray HttpConnection::requestQueryString() const
{
    return m_current.query;
}

QString HttpConnection::requestParamValue(const QString& name) const
{
    const QList<QByteArray> pairs = m_current.query.split('&');
    for (const QByteArray& pair : pairs) {
        const int equals = pair.indexOf('=');
        QByteArray key = equals < 0 ? pair : pair.left(equals);
        QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        key.replace('+', ' ');
        value.replace('+', ' ');
        if (QString::fromUtf8(QByteArray::fromPercentEncoding(key)) == name)
            return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
    }
    return QString();
}

QByteArray HttpConnection::requestHeaderValue(const QByteArray& name) const
{
    for (const auto& header : m_current.headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second.trimmed();
    }
    return QByteArray();
}

QByteArray HttpConnection::requestContent() const
{
    return m_current.body;
}

QHostAddress HttpConnection::remoteAddress() const
{
    return m_remoteAddress;
}

bool HttpConnection::isAwaitingResponse() const
{
    return m_awaiting;
}

bool HttpConnection::isAnswering() const
{
    return m_awaiting || hasBodyToFeed() || m_socket->bytesToWrite() > 0;
}

HttpConnection::Standing HttpConnection::standing(int stalledAfterMs) const
{
    if (isAnswering())
        return Standing::Answering;
    if (m_stopped || m_closing)
        return Standing::Idle;
    // Bytes not read yet are the server's delay, not the client's: they
    // arrived since the last read.
    if (m_socket->bytesAvailable() > 0 || kernelUnreadBytes() > 0)
        return Standing::Receiving;
    return m_parser->isInRequest() && quietMs() < stalledAfterMs ? Standing::Receiving : Standing::Idle;
}

qint64 HttpConnection::kernelUnreadBytes() const
{
    const qintptr descriptor = m_socket->socketDescriptor();
    int unread = 0;
    if (descriptor >= 0 && ::ioctl(int(descriptor), FIONREAD, &unread) == 0 && unread > 0)
        return unread;
    return 0;
}

qint64 HttpConnection::kernelQueuedBytes() const
{
#ifdef SIOCOUTQ
    const qintptr descriptor = m_socket->socketDescriptor();
    int queued = 0;
    if (descriptor >= 0 && ::ioctl(int(descriptor), SIOCOUTQ, &queued) == 0 && queued > 0)
        return queued;
#endif
    return 0;
}

qint64 HttpConnection::unacknowledgedBytes() const
{
    return m_socket->bytesToWrite() + kernelQueuedBytes();
}

void HttpConnection::drop()
{
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        return;
    m_closing = true;
    m_pending.clear();
    m_bodyPieces.clear();
    m_bodyDevice.reset();
    m_socket->abort();
}

void HttpConnection::writeResponseString(int statusCode, const HttpHeaderLines& headers, const QString& content)
{
    writeResponse(statusCode, headers, content.toUtf8());
}

QByteArray HttpConnection::replyHead(int statusCode, const HttpHeaderLines& headers, qint64 contentLength,
                                     bool* keepAlive, bool* withBody) const
{
    *keepAlive = m_current.keepAlive && !m_closing && m_current.errorStatus == 0;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(statusCode) + ' ' + reasonPhrase(statusCode) + "\r\n";
    for (const QByteArray& line : headers) {
        if (httpConnectionHasLineBreak(line)) {
            QLOG(Log::Error | Log::Sys) << "HttpConnection::writeResponse - header line with a line break dropped";
            continue;
        }
        reply += line + "\r\n";
    }
    // No body and no length for 1xx, 204 and 304.
    const bool mayHaveBody = statusCode >= 200 && statusCode != 204 && statusCode != 304;
    if (mayHaveBody)
        reply += "Content-Length: " + QByteArray::number(contentLength) + "\r\n";
    if (!*keepAlive)
        reply += "Connection: close\r\n";
    else if (m_current.http10)
        reply += "Connection: keep-alive\r\n";
    reply += "\r\n";
    *withBody = mayHaveBody && m_current.method != "HEAD";
    return reply;
}

void HttpConnection::writeResponse(int statusCode, const HttpHeaderLines& headers, const QByteArray& content)
{
    if (!m_awaiting) {
        QLOG(Log::Error | Log::Sys) << "HttpConnection::writeResponse - no request waits for a reply; status"
                                    << statusCode << "dropped";
        return;
    }
    m_awaiting = false;
    bool keepAlive = false;
    bool withBody = false;
    QByteArray reply = replyHead(statusCode, headers, content.size(), &keepAlive, &withBody);
    if (withBody)
        reply += content;
    m_socket->write(reply);
    completeReply(keepAlive);
}

void HttpConnection::writeResponse(int statusCode, const HttpHeaderLines& headers, const QList<QByteArray>& pieces)
{
    if (!m_awaiting) {
        QLOG(Log::Error | Log::Sys) << "HttpConnection::writeResponse - no request waits for a reply; status"
                                    << statusCode << "dropped";
        return;
    }
    m_awaiting = false;
    qint64 length = 0;
    for (const QByteArray& piece : pieces)
        length += piece.size();
    bool withBody = false;
    m_socket->write(replyHead(statusCode, headers, length, &m_bodyKeepAlive, &withBody));
    if (withBody) {
        for (const QByteArray& piece : pieces) {
            if (!piece.isEmpty())
                m_bodyPieces.append(piece);
        }
    }
    m_bodyOffset = 0;
    feedBody();
}

void HttpConnection::writeResponse(int statusCode, const HttpHeaderLines& headers, std::unique_ptr<QIODevice> body,
                                   qint64 length)
{
    if (!m_awaiting) {
        QLOG(Log::Error | Log::Sys) << "HttpConnection::writeResponse - no request waits for a reply; status"
                                    << statusCode << "dropped";
        return;
    }
    m_awaiting = false;
    bool withBody = false;
    m_socket->write(replyHead(statusCode, headers, qMax<qint64>(0, length), &m_bodyKeepAlive, &withBody));
    m_bodyOffset = 0;
    if (withBody && body && length > 0) {
        m_bodyDevice = std::move(body);
        m_bodyDeviceLeft = length;
    }
    feedBody();
}

void HttpConnection::feedBody()
{
    while (!m_bodyPieces.isEmpty() && m_socket->bytesToWrite() < kBodySliceBytes) {
        const QByteArray& piece = m_bodyPieces.constFirst();
        const qint64 slice = qMin<qint64>(kBodySliceBytes, piece.size() - m_bodyOffset);
        m_socket->write(piece.constData() + m_bodyOffset, slice);
        m_bodyOffset += int(slice);
        if (m_bodyOffset >= piece.size()) {
            m_bodyPieces.removeFirst();
            m_bodyOffset = 0;
        }
    }
    while (m_bodyPieces.isEmpty() && m_bodyDevice && m_socket->bytesToWrite() < kBodySliceBytes) {
        const QByteArray slice = m_bodyDevice->read(qMin(kBodySliceBytes, m_bodyDeviceLeft));
        if (slice.isEmpty()) {
            // The length is in the head already: the reply cannot end well.
            QLOG(Log::Error | Log::Sys) << "HttpConnection::feedBody - the body's device ended" << m_bodyDeviceLeft
                                        << "bytes early; closing";
            drop();
            return;
        }
        m_socket->write(slice);
        m_bodyDeviceLeft -= slice.size();
        if (m_bodyDeviceLeft <= 0)
            m_bodyDevice.reset();
    }
    if (!hasBodyToFeed())
        completeReply(m_bodyKeepAlive);
    else if (!m_replyClock.isRunning()) {
        // The slow-client clock runs from the head on.
        m_replyClock.start();
        m_replyBytesSent = 0;
        m_replyTimer.start(m_replyClock.graceMs());
    }
}

void HttpConnection::completeReply(bool keepAlive)
{
    if (!m_replyClock.isRunning()) {
        m_replyClock.start();
        m_replyBytesSent = 0;
        m_replyTimer.start(m_replyClock.graceMs());
    }
    m_current = Request();
    emit requestCompleted(this);
    m_idleTimer.start();
    m_lastActivity.start();
    if (!keepAlive) {
        m_closing = true;
        m_pending.clear();
        m_socket->disconnectFromHost();
        return;
    }
    // The next pipelined request is handed out from the event loop, never
    // from inside the handler that answered this one; so are the bytes left
    // unread while the queue was full.
    if (!m_pending.isEmpty())
        QMetaObject::invokeMethod(this, &HttpConnection::processNext, Qt::QueuedConnection);
    if (m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &HttpConnection::eh_readyRead, Qt::QueuedConnection);
}

QByteArray HttpConnection::reasonPhrase(int statusCode)
{
    switch (statusCode) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 412: return "Precondition Failed";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 507: return "Insufficient Storage";
    default: return "Unknown";
    }
}

void HttpConnection::eh_readyRead()
{
    // Enough requests wait: the rest stays in the socket until a reply.
    if (m_pending.size() >= kMaxQueuedRequests)
        return;
    const QByteArray data = m_socket->readAll();
    if (m_stopped || m_closing || data.isEmpty())
        return;
    m_idleTimer.start();
    m_lastActivity.start();
    QList<Request> done;
    const quint64 begunBefore = m_parser->requestsBegun();
    if (!m_parser->feed(data, &done))
        m_stopped = true;
    watchRequest(m_parser->requestsBegun() != begunBefore);
    for (Request& request : done)
        m_pending.append(std::move(request));
    processNext();
}

// The transfer time runs from a request's first byte; a later byte of the
// same request does not start it again, it only adds the minimum rate's time.
void HttpConnection::watchRequest(bool newRequest)
{
    if (m_stopped || m_closing || !m_parser->isInRequest()) {
        m_requestTimer.stop();
        m_requestClock.stop();
        return;
    }
    if (newRequest || !m_requestClock.isRunning()) {
        m_requestClock.start();
        m_requestTimer.start(m_requestClock.graceMs());
    }
}

void HttpConnection::processNext()
{
    if (m_awaiting || m_closing || hasBodyToFeed() || m_pending.isEmpty()
        || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    // The client takes the replies it has first; what the kernel took is
    // not taken until the client acknowledges it.
    if (unacknowledgedBytes() > kMaxUnsentBytes) {
        if (m_socket->bytesToWrite() == 0)
            m_acknowledgeTimer.start();
        return;
    }
    m_acknowledgeTimer.stop();
    // A reply taken whole ends its clock: the next reply's time starts anew.
    stopReplyClockWhenTaken();
    m_current = m_pending.takeFirst();
    m_awaiting = true;
    if (m_current.errorStatus != 0) {
        writeErrorAndClose(m_current.errorStatus);
        return;
    }
    const qint64 bodyBytes = m_current.body.size();
    emit requestReady(this);
    // A handler answers within requestReady and drops its parsed document on
    // return; the body went with the reply.
    if (bodyBytes >= kHttpReleaseMemoryAfterBodyBytes && !m_awaiting)
        httpConnectionReleaseFreedMemory();
}

void HttpConnection::writeErrorAndClose(int statusCode)
{
    m_closing = true;
    writeResponse(statusCode, {}, reasonPhrase(statusCode));
}

void HttpConnection::eh_idleTimeout()
{
    // A request that is being answered keeps its connection.
    if (m_awaiting || hasBodyToFeed()) {
        m_idleTimer.start();
        return;
    }
    // So does one whose reply is still being sent or whose next request
    // arrived while the loop was busy with other clients: closing it now
    // would cut the reply or reset the client mid-request.
    if (m_socket->bytesToWrite() > 0) {
        m_idleTimer.start();
        return;
    }
    if (m_socket->bytesAvailable() > 0) {
        m_idleTimer.start();
        eh_readyRead();
        return;
    }
    QLOG(Log::Debug | Log::Sys) << "HttpConnection::eh_idleTimeout - closing idle connection of"
                                << m_remoteAddress.toString();
    m_closing = true;
    m_pending.clear();
    m_socket->disconnectFromHost();
}

void HttpConnection::eh_requestTimeout()
{
    if (m_stopped || m_closing || !m_requestClock.isRunning())
        return;
    // Bytes left unread while the requests before them fill the queue wait
    // for the server, not for the client: the time starts again.
    if (m_pending.size() >= kMaxQueuedRequests) {
        m_requestClock.start();
        m_requestTimer.start(m_requestClock.graceMs());
        return;
    }
    // The bytes that arrived meanwhile buy their time.
    const qint64 remaining = m_requestClock.remainingMs(m_parser->requestBytes());
    if (remaining > 0) {
        m_requestTimer.start(int(qMin<qint64>(remaining, m_requestClock.graceMs())));
        return;
    }
    QLOG(Log::Warning | Log::Sys) << "HttpConnection::eh_requestTimeout - request of" << m_remoteAddress.toString()
                                  << "not complete in time:" << m_parser->requestBytes() << "bytes in"
                                  << m_requestClock.elapsedMs() << "ms";
    m_requestClock.stop();
    // Nothing more is read; a request being answered gets its reply first.
    m_stopped = true;
    Request refused;
    refused.errorStatus = kHttpStatusRequestTimeout;
    m_pending.append(refused);
    processNext();
}

bool HttpConnection::stopReplyClockWhenTaken()
{
    if (hasBodyToFeed() || m_socket->bytesToWrite() > 0 || kernelQueuedBytes() > 0)
        return false;
    m_replyTimer.stop();
    m_replyClock.stop();
    return true;
}

void HttpConnection::eh_bytesWritten(qint64 bytes)
{
    m_replyBytesSent += bytes;
    if (hasBodyToFeed())
        feedBody();
    if (m_socket->bytesToWrite() > 0)
        return;
    // The kernel has it all; the clock runs on until the client has it too
    // (the reply's time-out looks).
    stopReplyClockWhenTaken();
    // Requests held back while the replies before them were unsent.
    if (!m_pending.isEmpty())
        QMetaObject::invokeMethod(this, &HttpConnection::processNext, Qt::QueuedConnection);
}

void HttpConnection::eh_acknowledgeCheck()
{
    processNext();
}

void HttpConnection::eh_replyTimeout()
{
    if (!m_replyClock.isRunning() || stopReplyClockWhenTaken())
        return;
    // Only what the client acknowledged earns time: the kernel's send buffer
    // takes megabytes from a client that never reads.
    const qint64 acknowledged = qMax<qint64>(0, m_replyBytesSent - kernelQueuedBytes());
    const qint64 remaining = m_replyClock.remainingMs(acknowledged);
    if (remaining > 0) {
        m_replyTimer.start(int(qMin<qint64>(remaining, m_replyClock.graceMs())));
        return;
    }
    // The unsent reply is memory the unit holds for a client that does not
    // read it; it goes with the connection.
    const qint64 unsent = m_socket->bytesToWrite();
    QLOG(Log::Warning | Log::Sys) << "HttpConnection::eh_replyTimeout - reply to" << m_remoteAddress.toString()
                                  << "not taken in time:" << unsent << "bytes unsent and" << kernelQueuedBytes()
                                  << "unacknowledged after" << acknowledged << "acknowledged; closing";
    m_replyClock.stop();
    drop();
    // The dropped reply leaves megabytes of free heap that the allocator
    // would otherwise keep.
    if (unsent >= kHttpReleaseMemoryAfterBodyBytes)
        httpConnectionReleaseFreedMemory();
}

void HttpConnection::eh_disconnected()
{
    m_idleTimer.stop();
    m_requestTimer.stop();
    m_replyTimer.stop();
    m_acknowledgeTimer.stop();
    m_closing = true;
    m_pending.clear();
    m_bodyPieces.clear();
    m_bodyDevice.reset();
    emit closed(this);
    deleteLater();
}

} // namespace Pillow
