#pragma once

// An HTTPS server on loopback for the uploader and the upload screen: the
// test certificate's authority can be made the process's trusted one, each
// request is answered by
// the handler (or stalled), and every request and every connection that the
// client dropped are recorded.

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QtTest>

#include <functional>
#include <memory>

struct CloudTestRequest
{
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
};

struct CloudTestReply
{
    int status = 200;
    QByteArray body;
    bool stall = false;
    // When positive, the body goes out one byte at a time, this far apart.
    int trickleMs = 0;
};

class CloudTestServer : public QTcpServer
{
public:
    // Where the test certificate and its key are; found before a test board
    // changes the working directory.
    static inline QString certificatePath;
    static inline QString keyPath;

    // False when the test certificate cannot be read. A server that is not
    // trusted process-wide leaves the default TLS configuration alone, so
    // that a client must be told to trust it.
    bool start(bool trustedProcessWide = true)
    {
        QFile certificate(certificatePath);
        QFile key(keyPath);
        if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
            return false;
        m_certificate = QSslCertificate(&certificate, QSsl::Pem);
        m_key = QSslKey(&key, QSsl::Rsa, QSsl::Pem);
        if (m_certificate.isNull() || m_key.isNull())
            return false;
        if (trustedProcessWide) {
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.setCaCertificates({m_certificate});
            QSslConfiguration::setDefaultConfiguration(configuration);
        }
        return listen(QHostAddress::LocalHost, 0);
    }

    QString address(const QString& path) const
    {
        return QStringLiteral("https://localhost:%1%2").arg(serverPort()).arg(path);
    }

    std::function<CloudTestReply(const CloudTestRequest&)> handler;
    QList<CloudTestRequest> requests;
    int stalledDropped = 0;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        auto* buffer = new QByteArray;
        auto* stalled = new bool(false);
        connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer, stalled] {
            readSome(socket, *buffer, *stalled);
        });
        connect(socket, &QSslSocket::disconnected, this, [this, socket, buffer, stalled] {
            if (*stalled)
                ++stalledDropped;
            delete buffer;
            delete stalled;
            socket->deleteLater();
        });
        socket->startServerEncryption();
    }

private:
    void readSome(QSslSocket* socket, QByteArray& buffer, bool& stalled)
    {
        buffer += socket->readAll();
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> first = lines.takeFirst().trimmed().split(' ');
        CloudTestRequest request;
        request.method = first.value(0);
        request.path = first.value(1);
        for (const QByteArray& line : lines) {
            const int colon = line.indexOf(':');
            if (colon > 0)
                request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        const int length = request.headers.value("content-length").toInt();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.clear();
        requests << request;
        const CloudTestReply reply = handler ? handler(request) : CloudTestReply();
        if (reply.stall) {
            stalled = true;
            return;
        }
        const QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Test\r\nContent-Length: "
                                + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        if (reply.trickleMs > 0) {
            socket->write(head);
            auto* trickle = new QTimer(socket);
            auto sent = std::make_shared<int>(0);
            connect(trickle, &QTimer::timeout, socket, [socket, trickle, sent, body = reply.body] {
                socket->write(body.mid((*sent)++, 1));
                if (*sent >= body.size()) {
                    trickle->stop();
                    socket->disconnectFromHost();
                }
            });
            trickle->start(reply.trickleMs);
            return;
        }
        socket->write(head + reply.body);
        socket->disconnectFromHost();
    }

    QSslCertificate m_certificate;
    QSslKey m_key;
};
