/*
 * Accepts TLS connections, gathers the bytes of each socket until a whole HTTP request is there,
 * takes it apart, stores it and answers with the next scripted status. incomingConnection sets up
 * the socket and its signals, eh_readyRead does the gathering and parsing, and answer closes the
 * connection. The script is indexed by the number of requests stored so far, over all connections
 * together.
 */
#include "telemetryuploader_httpsserver.h"

#include <QSslSocket>

namespace {
const QByteArray kHeaderEnd("\r\n\r\n");

QMap<QByteArray, QByteArray> parseHeaders(const QList<QByteArray>& lines)
{
    // Names go to lower case so that lookups need not care about the client's spelling:
    // "Content-Length: 12" is stored as "content-length" with "12". Lines without a name before a
    // colon are skipped, and of a repeated header the last value stays.
    QMap<QByteArray, QByteArray> headers;
    for (const QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return headers;
}

// The value of a parameter such as name="id" in a header value.
QByteArray parameter(const QByteArray& value, const QByteArray& name)
{
    const QByteArray key = name + "=\"";
    const int start = value.indexOf(key);
    if (start < 0)
        return QByteArray();
    // For name="id" the key is the six characters up to and including the opening quote, so the
    // value starts six further on and runs to the next quote.
    const int from = start + key.size();
    return value.mid(from, value.indexOf('"', from) - from);
}
} // namespace

TestHttpsServer::TestHttpsServer(const QSslCertificate& certificate, const QSslKey& key, QObject* parent)
    : QTcpServer(parent)
    , m_certificate(certificate)
    , m_key(key)
{
}

// Replaces the base class's handling, so no socket is queued as a pending connection; the server's
// users work with requests() and the signal instead.
void TestHttpsServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        // Nothing is connected to the socket yet, so it can be deleted at once.
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { eh_readyRead(socket); });
    // Counts how often the signal comes, not the single errors in its list.
    connect(socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
            [this] { ++m_handshakeErrors; });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        // Buffers are keyed by socket address. A leftover entry could be picked up by a later
        // socket allocated at the same address. The socket itself goes by deleteLater, because
        // this runs inside one of its own signals.
        m_buffers.remove(socket);
        socket->deleteLater();
    });
    // Comes after certificate, key and connections are set, as the handshake needs the first two.
    socket->startServerEncryption();
}

void TestHttpsServer::eh_readyRead(QSslSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    // A request may arrive in several pieces, so bytes are collected per socket and the method
    // returns until the headers, and then the body, are complete.
    buffer += socket->readAll();
    const int headerEnd = buffer.indexOf(kHeaderEnd);
    if (headerEnd < 0)
        return;
    QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    // Trimming removes the carriage return that splitting at the line feed leaves behind.
    for (QByteArray& line : lines)
        line = line.trimmed();
    const QList<QByteArray> requestLine = lines.takeFirst().split(' ');
    Request request;
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    request.headers = parseHeaders(lines);
    // Without a Content-Length header this is 0, and the request counts as complete with an empty
    // body.
    const int length = request.headers.value("content-length").toInt();
    if (buffer.size() < headerEnd + kHeaderEnd.size() + length)
        return;
    request.body = buffer.mid(headerEnd + kHeaderEnd.size(), length);
    buffer.clear();
    request.parts = parseMultipart(request.headers.value("content-type"), request.body);

    // Taken before the request is added, so the first request gets the first status. With the
    // script {500}, the first request is answered 500 and the second 200.
    const int index = m_requests.size();
    m_requests << request;
    // The request is stored before the signal, so a receiver finds it in requests(); the answer
    // has not been sent yet at that moment.
    emit requestReceived();
    const int status = index < m_statuses.size() ? m_statuses.at(index) : 200;
    // Without an answer the connection stays open, which leaves the client to run into its own
    // timeout.
    if (status != kNoAnswer)
        answer(socket, status);
}

void TestHttpsServer::answer(QSslSocket* socket, int status)
{
    const QByteArray reply = "HTTP/1.1 " + QByteArray::number(status)
                             + " Test\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    socket->write(reply);
    // Closes only after the pending reply bytes are written.
    socket->disconnectFromHost();
}

QList<TestHttpsServer::Part> TestHttpsServer::parseMultipart(const QByteArray& contentType, const QByteArray& body)
{
    QList<Part> parts;
    QByteArray boundary = contentType.mid(contentType.indexOf("boundary=") + 9).trimmed();
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    if (!contentType.startsWith("multipart/form-data") || boundary.isEmpty())
        return parts;
    const QByteArray delimiter = "--" + boundary;
    int position = body.indexOf(delimiter);
    while (position >= 0) {
        const int start = position + delimiter.size();
        if (body.mid(start, 2) == "--")
            break; // closing delimiter
        // The line break before a delimiter belongs to the delimiter and not to the part's body. A
        // last part with no delimiter after it is dropped.
        const int next = body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        // With boundary b and the body "--b", CRLF, "H: 1", two CRLFs, "hi", CRLF, "--b--": start
        // is 3 and next is 15, so the chunk is the 10 bytes from 5. Its header ends at 4, and the
        // body from 8 is "hi".
        const QByteArray chunk = body.mid(start + 2, next - start - 2); // after the CRLF of the delimiter line
        const int headerEnd = chunk.indexOf(kHeaderEnd);
        Part part;
        QList<QByteArray> lines = chunk.left(headerEnd).split('\n');
        for (QByteArray& line : lines)
            line = line.trimmed();
        part.headers = parseHeaders(lines);
        const QByteArray disposition = part.headers.value("content-disposition");
        part.name = parameter(disposition, "name");
        part.fileName = parameter(disposition, "filename");
        part.body = chunk.mid(headerEnd + kHeaderEnd.size());
        parts << part;
        // Skips the line break, so the position is on the delimiter again, 17 in the example
        // above.
        position = next + 2;
    }
    return parts;
}
