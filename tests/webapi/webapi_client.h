#pragma once

// A plain HTTP/1.1 client over a real loopback socket for the web API tests:
// it writes raw request bytes and reads replies by their Content-Length while
// the test's event loop runs (the server lives on the same thread).

#include <QHostAddress>
#include <QList>
#include <QTcpSocket>
#include <QtTest>

struct WebApiReply
{
    int status = 0;
    QList<QByteArray> headerLines;
    QByteArray body;

    QByteArray header(const QByteArray& name) const
    {
        for (const QByteArray& line : headerLines) {
            const int colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed();
        }
        return QByteArray();
    }
    // The header lines other than the connection's own (length, connection).
    QList<QByteArray> resourceHeaders() const
    {
        QList<QByteArray> lines;
        for (const QByteArray& line : headerLines) {
            if (!line.startsWith("Content-Length:") && !line.startsWith("Connection:"))
                lines.append(line);
        }
        return lines;
    }
};

class WebApiClient
{
public:
    // Generous: the server may share a busy machine; a wait only runs this
    // long when its answer never comes.
    static constexpr int kWebApiClientWaitMs = 30000;

    explicit WebApiClient(quint16 port, const QHostAddress& address = QHostAddress(QHostAddress::LocalHost))
        : m_port(port)
        , m_address(address)
    {
    }

    bool connectToServer()
    {
        m_socket.connectToHost(m_address, m_port);
        return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; },
                               kWebApiClientWaitMs);
    }

    void send(const QByteArray& raw)
    {
        m_socket.write(raw);
        m_socket.flush();
    }

    static QByteArray requestBytes(const QByteArray& method, const QByteArray& target,
                                   const QList<QByteArray>& headers = {}, const QByteArray& body = {})
    {
        QByteArray raw = method + ' ' + target + " HTTP/1.1\r\nHost: localhost\r\n";
        for (const QByteArray& header : headers)
            raw += header + "\r\n";
        if (!body.isEmpty() || method == "POST" || method == "PUT")
            raw += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        return raw + "\r\n" + body;
    }

    // One request on this connection and its reply; status 0 when none came.
    WebApiReply request(const QByteArray& method, const QByteArray& target, const QList<QByteArray>& headers = {},
                        const QByteArray& body = {})
    {
        if (m_socket.state() != QAbstractSocket::ConnectedState && !connectToServer())
            return WebApiReply();
        send(requestBytes(method, target, headers, body));
        return readReply(method == "HEAD");
    }

    // A request whose body (when there is one) is an XML document.
    WebApiReply xmlRequest(const QByteArray& method, const QByteArray& target, const QByteArray& body = {},
                           QList<QByteArray> headers = {})
    {
        if (!body.isEmpty())
            headers << "Content-Type: application/xml";
        return request(method, target, headers, body);
    }

    // The next reply; status 0 when none came in time.
    WebApiReply readReply(bool headOnly = false, int timeoutMs = kWebApiClientWaitMs)
    {
        WebApiReply reply;
        static_cast<void>(QTest::qWaitFor([&] { return takeReply(&reply, headOnly); }, timeoutMs));
        return reply;
    }

    // True once the server has closed the connection.
    bool waitClosed(int timeoutMs = kWebApiClientWaitMs)
    {
        return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; }, timeoutMs);
    }

    QTcpSocket& socket() { return m_socket; }
    QByteArray pending() const { return m_buffer; }

private:
    bool takeReply(WebApiReply* reply, bool headOnly)
    {
        m_buffer += m_socket.readAll();
        const int end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        QList<QByteArray> lines = m_buffer.left(end).split('\n');
        for (QByteArray& line : lines)
            line = line.trimmed();
        const QList<QByteArray> statusLine = lines.takeFirst().split(' ');
        WebApiReply parsed;
        parsed.status = statusLine.value(1).toInt();
        parsed.headerLines = lines;
        const int length = headOnly ? 0 : parsed.header("Content-Length").toInt();
        if (m_buffer.size() < end + 4 + length)
            return false;
        parsed.body = m_buffer.mid(end + 4, length);
        m_buffer.remove(0, end + 4 + length);
        *reply = parsed;
        return true;
    }

    quint16 m_port;
    QHostAddress m_address;
    QTcpSocket m_socket;
    QByteArray m_buffer;
};
