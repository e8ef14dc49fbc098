#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

class QSslSocket;

// A small HTTPS server on loopback for upload tests: answers each request
// with the next status of a script (or never, for -1) and keeps what came in,
// with the multipart form data taken apart.
class TestHttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr int kNoAnswer = -1;

    struct Part
    {
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray name;
        QByteArray fileName;
        QByteArray body;
    };
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QList<Part> parts;
    };

    TestHttpsServer(const QSslCertificate& certificate, const QSslKey& key, QObject* parent = nullptr);

    // Statuses for the requests in arrival order; past the end, 200.
    void setStatuses(const QList<int>& statuses) { m_statuses = statuses; }
    QList<Request> requests() const { return m_requests; }
    int handshakeErrors() const { return m_handshakeErrors; }

    static QList<Part> parseMultipart(const QByteArray& contentType, const QByteArray& body);

signals:
    void requestReceived();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void eh_readyRead(QSslSocket* socket);
    void answer(QSslSocket* socket, int status);

    QSslCertificate m_certificate;
    QSslKey m_key;
    QList<int> m_statuses;
    QList<Request> m_requests;
    QHash<QSslSocket*, QByteArray> m_buffers;
    int m_handshakeErrors = 0;
};
