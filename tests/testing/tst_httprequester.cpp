/*
 * Runs HttpRequester over real loopback sockets, once against a small server inside the test and
 * once against a port where nothing listens. Both tests count the finished signal with a spy and
 * then read the outcome from the reply the requester holds. Client and server share one thread, so
 * nothing moves until a wait runs the event loop.
 */
#include "testboard.h"

#include "httprequester.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class TestHttpRequester : public QObject
{
    Q_OBJECT

private slots:
    void getFromLoopbackServer();
    void refusedConnectionFinishesTwice();

private:
    TestBoard m_board;
};

void TestHttpRequester::getFromLoopbackServer()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    connect(&server, &QTcpServer::newConnection, &server, [&server] {
        QTcpSocket* socket = server.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            // The length given, 5, is that of "hello".
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
            socket->disconnectFromHost();
        });
    });

    HttpRequester requester(nullptr);
    // There is no reply to hand out before the first request.
    QCOMPARE(requester.getNetWorkReply(), nullptr);
    QSignalSpy finished(&requester, &HttpRequester::finished);
    requester.startRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/status").arg(server.serverPort())));
    QVERIFY(finished.wait(5000));
    QNetworkReply* reply = requester.getNetWorkReply();
    QVERIFY(reply);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(reply->readAll(), QByteArray("hello"));
    QCOMPARE(finished.count(), 1);
}

void TestHttpRequester::refusedConnectionFinishesTwice()
{
    // Listening briefly gets a free port from the system; the server closes at the end of the
    // block, so connecting there is refused.
    quint16 port = 0;
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        port = server.serverPort();
    }
    HttpRequester requester(nullptr);
    QSignalSpy finished(&requester, &HttpRequester::finished);
    requester.startRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    // A refused connection is expected to emit finished twice, so the wait is for the second.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 5000);
    QCOMPARE(requester.getNetWorkReply()->error(), QNetworkReply::ConnectionRefusedError);
}

QTEST_GUILESS_MAIN(TestHttpRequester)
#include "tst_httprequester.moc"
