#include "namingservice/inamingservice.h"
#include "statefulscp/restrequester.h"
#include "webapi/adswebserver.h"

#include "../webapi/resources_fixture.h"

#include "platform/httpconnection.h"
#include "platform/httphandler.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// Answers the paths the requester is tried on and remembers what came.
class ReqProbeHandler : public Pillow::HttpHandler
{
public:
    explicit ReqProbeHandler(QObject* parent)
        : Pillow::HttpHandler(parent)
    {
    }

    bool handleRequest(Pillow::HttpConnection* connection) override
    {
        const QByteArray path = connection->requestPath();
        lastMethod = connection->requestMethod();
        lastBody = connection->requestContent();
        lastSecret = connection->requestHeaderValue(HttpAccessControl::kSerialSecretHeader);
        if (path == "/xml") {
            // Once only: the request made in it is refused and never gets here.
            const std::function<void()> during = std::move(duringRequest);
            duringRequest = nullptr;
            if (during)
                during();
            connection->writeResponse(200, {"Content-Type: application/xml"},
                                      "<ads:body><ads:x>caf\xc3\xa9</ads:x></ads:body>");
            return true;
        }
        if (path == "/missing") {
            connection->writeResponse(404, {"Content-Type: application/xml"}, "<ads:body><ads:x>no</ads:x></ads:body>");
            return true;
        }
        if (path == "/text") {
            connection->writeResponse(200, {}, "this is <not xml");
            return true;
        }
        return false;
    }

    QByteArray lastMethod;
    QByteArray lastBody;
    QByteArray lastSecret;
    std::function<void()> duringRequest;
};

// What the callbacks of one request saw, in order.
struct ReqProbeOutcome
{
    QStringList calls;
    QDomDocument document;
};

RESTRequester::ReplyCallback reqProbeOnReply(ReqProbeOutcome* outcome)
{
    return [outcome](QDomDocument document) {
        outcome->calls << QStringLiteral("reply");
        outcome->document = document;
    };
}

RESTRequester::ErrorCallback reqProbeOnError(ReqProbeOutcome* outcome)
{
    return [outcome](QNetworkReply::NetworkError code) { outcome->calls << QString::number(int(code)); };
}

} // namespace

class TestRestRequester : public QObject
{
    Q_OBJECT

private slots:
    void createUrl();
    void requestOutcomes_data();
    void requestOutcomes();
    void reentrantRequestIsRefused();
    void deleteCarriesItsBody();
    void silentServerTimesOut();
    void ownWebApiOnly();
    void exitEndsTheWait_data();
    void exitEndsTheWait();
};

void TestRestRequester::createUrl()
{
    RESTRequester requester(nullptr, false);
    requester.setPort(9123);
    QCOMPARE(requester._createURL(QStringLiteral("/sessions?count=true")),
             QUrl(QStringLiteral("http://127.0.0.1:9123/sessions?count=true")));
    QCOMPARE(requester._createURL(QStringLiteral("sessions?count=true")),
             requester._createURL(QStringLiteral("/sessions?count=true")));
}

void TestRestRequester::requestOutcomes_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("refusedPort");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("text");

    QTest::newRow("xml reply") << "GET" << "/xml" << false << QStringList{"reply"} << QString::fromUtf8("caf\xc3\xa9");
    QTest::newRow("refused connection") << "GET" << "/xml" << true << QStringList{"1", "reply"} << QString();
    QTest::newRow("404 on a post") << "POST" << "/missing" << false << QStringList{"203", "reply"} << QString();
    QTest::newRow("body that is not xml") << "GET" << "/text" << false << QStringList{"299", "reply"} << QString();
}

void TestRestRequester::requestOutcomes()
{
    QFETCH(QString, method);
    QFETCH(QString, path);
    QFETCH(bool, refusedPort);
    QFETCH(QStringList, calls);
    QFETCH(QString, text);

    ResServer server;
    auto* probe = new ReqProbeHandler(server.chain());
    server.close();
    QVERIFY(server.isListening());
    quint16 port = server.port();
    if (refusedPort) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        port = closed.serverPort();
    }

    RESTRequester requester(nullptr, false);
    requester.setPort(port);
    ReqProbeOutcome outcome;
    if (method == QLatin1String("GET"))
        requester.get(path, reqProbeOnReply(&outcome), reqProbeOnError(&outcome));
    else
        requester.post(path, "<ads:body/>", reqProbeOnReply(&outcome), reqProbeOnError(&outcome));

    // Blocking: both callbacks ran before the call returned, and it is idle again.
    QCOMPARE(outcome.calls, calls);
    QVERIFY(!requester.isBusy());
    QVERIFY(!outcome.document.isNull());
    QCOMPARE(outcome.document.documentElement().firstChildElement(QStringLiteral("ads:x")).text(), text);
    if (!refusedPort)
        QCOMPARE(probe->lastSecret, HttpAccessControl::serialSecret());
}

void TestRestRequester::reentrantRequestIsRefused()
{
    ResServer server;
    auto* probe = new ReqProbeHandler(server.chain());
    server.close();
    RESTRequester requester(nullptr, false);
    requester.setPort(server.port());

    // The server answers inside the first request's wait: a second request
    // then is refused at once, and one from the first one's callback too.
    ReqProbeOutcome inner;
    ReqProbeOutcome fromCallback;
    probe->duringRequest = [&] {
        requester.get(QStringLiteral("/xml"), reqProbeOnReply(&inner), reqProbeOnError(&inner));
    };
    ReqProbeOutcome outer;
    requester.get(
        QStringLiteral("/xml"),
        [&](QDomDocument document) {
            outer.calls << QStringLiteral("reply");
            outer.document = document;
            requester.get(QStringLiteral("/xml"), reqProbeOnReply(&fromCallback), reqProbeOnError(&fromCallback));
        },
        reqProbeOnError(&outer));

    QCOMPARE(inner.calls, QStringList{QStringLiteral("205")});
    QCOMPARE(fromCallback.calls, QStringList{QStringLiteral("205")});
    QCOMPARE(outer.calls, QStringList{QStringLiteral("reply")});
    QVERIFY(!outer.document.documentElement().firstChildElement(QStringLiteral("ads:x")).isNull());

    // Idle again: the next request goes through.
    ReqProbeOutcome next;
    requester.get(QStringLiteral("/xml"), reqProbeOnReply(&next), reqProbeOnError(&next));
    QCOMPARE(next.calls, QStringList{QStringLiteral("reply")});
}

void TestRestRequester::deleteCarriesItsBody()
{
    ResServer server;
    auto* probe = new ReqProbeHandler(server.chain());
    server.close();
    RESTRequester requester(nullptr, false);
    requester.setPort(server.port());
    ReqProbeOutcome outcome;
    requester.del(QStringLiteral("/xml"), "<ads:body><ads:animals/></ads:body>", reqProbeOnReply(&outcome),
                  reqProbeOnError(&outcome));
    QCOMPARE(probe->lastMethod, QByteArray("DELETE"));
    QCOMPARE(probe->lastBody, QByteArray("<ads:body><ads:animals/></ads:body>"));
    requester.del(QStringLiteral("/xml"), QByteArray(), reqProbeOnReply(&outcome), reqProbeOnError(&outcome));
    QCOMPARE(probe->lastBody, QByteArray());
}

// A server that takes the connection and never answers: the request gives
// up at its time-out with the failure reply of a network error, and the
// requester takes the next request.
void TestRestRequester::silentServerTimesOut()
{
    constexpr int kTimeoutMs = 300;
    constexpr int kGiveUpMs = 20000;
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    QList<QTcpSocket*> accepted;
    connect(&silent, &QTcpServer::newConnection, &silent, [&] {
        while (QTcpSocket* socket = silent.nextPendingConnection())
            accepted << socket;
    });
    // Should the requester wait on, the server closes its connections at
    // last, so that the test fails instead of hanging.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, &silent, [&] {
        for (QTcpSocket* socket : qAsConst(accepted))
            socket->abort();
        silent.close();
    });
    giveUp.start(kGiveUpMs);

    RESTRequester requester(nullptr, false);
    requester.setPort(silent.serverPort());
    requester.setTimeoutMs(kTimeoutMs);
    ReqProbeOutcome outcome;
    requester.get(QStringLiteral("/sessions"), reqProbeOnReply(&outcome), reqProbeOnError(&outcome));
    QCOMPARE(outcome.calls, (QStringList{QString::number(int(QNetworkReply::TimeoutError)), QStringLiteral("reply")}));
    QVERIFY(!requester.isBusy());
    QVERIFY(!outcome.document.isNull());
    QVERIFY(outcome.document.documentElement().isNull());
    QVERIFY(giveUp.isActive());
    QVERIFY(!accepted.isEmpty());

    // The next request goes through to a server that answers.
    giveUp.stop();
    ResServer server;
    new ReqProbeHandler(server.chain());
    server.close();
    requester.setPort(server.port());
    ReqProbeOutcome next;
    requester.get(QStringLiteral("/xml"), reqProbeOnReply(&next), reqProbeOnError(&next));
    QCOMPARE(next.calls, QStringList{QStringLiteral("reply")});
}

// The serial secret goes to this program's own web API only: while another
// program holds its port, or the requester points at another port than the
// web API's, nothing is sent.
void TestRestRequester::ownWebApiOnly()
{
    QObject parent;
    createT<INamingService>(&parent);

    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost, 0));
    auto* refused = new ADSWebServer(&parent, QHostAddress::LocalHost, other.serverPort(), ADSWebServer::Services());
    QVERIFY(!refused->isListening());
    RESTRequester requester(nullptr, false);
    requester.setPort(other.serverPort());
    ReqProbeOutcome outcome;
    requester.get(QStringLiteral("/sessions"), reqProbeOnReply(&outcome), reqProbeOnError(&outcome));
    QCOMPARE(outcome.calls, QStringList{QString::number(int(QNetworkReply::ConnectionRefusedError))});
    QVERIFY(!requester.isBusy());
    delete refused;

    auto* own = new ADSWebServer(&parent, QHostAddress::LocalHost, 0, ADSWebServer::Services());
    QVERIFY(own->isListening());
    ReqProbeOutcome elsewhere;
    requester.get(QStringLiteral("/sessions"), reqProbeOnReply(&elsewhere), reqProbeOnError(&elsewhere));
    QCOMPARE(elsewhere.calls, QStringList{QString::number(int(QNetworkReply::ConnectionRefusedError))});
    QVERIFY(!other.waitForNewConnection(200));

    requester.setPort(own->serverPort());
    ReqProbeOutcome reached;
    requester.get(QStringLiteral("/no-such-resource"), reqProbeOnReply(&reached), reqProbeOnError(&reached));
    // The web API's own answer.
    QCOMPARE(reached.calls.value(0), QString::number(int(QNetworkReply::ContentNotFoundError)));
}

void TestRestRequester::exitEndsTheWait_data()
{
    QTest::addColumn<bool>("exitFirst");
    QTest::newRow("exit while the request waits") << false;
    QTest::newRow("request sent after the exit") << true;
}

// The application exits (as on a termination signal) while a request waits
// for a server that never answers: the wait ends at once with a cancelled
// request instead of spinning until the time-out or for ever.
void TestRestRequester::exitEndsTheWait()
{
    QFETCH(bool, exitFirst);
    constexpr int kTimeoutMs = 30000;
    constexpr int kExitAfterMs = 100;
    constexpr int kWatchdogMs = 10000;
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    RESTRequester requester(nullptr, false);
    requester.setPort(silent.serverPort());
    requester.setTimeoutMs(kTimeoutMs);

    // A wait that spins with the event loop stopped cannot be ended from
    // it: a watchdog thread fails the test instead of letting it hang.
    std::mutex mutex;
    std::condition_variable ended;
    bool returned = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!ended.wait_for(lock, std::chrono::milliseconds(kWatchdogMs), [&] { return returned; }))
            qFatal("the request still waits after the application's exit");
    });

    ReqProbeOutcome outcome;
    QElapsedTimer clock;
    const auto request = [&] {
        clock.start();
        requester.get(QStringLiteral("/events?fromEvent=0"), reqProbeOnReply(&outcome), reqProbeOnError(&outcome));
        {
            const std::lock_guard<std::mutex> lock(mutex);
            returned = true;
        }
        ended.notify_one();
    };
    QTimer::singleShot(0, &silent, [&] {
        if (exitFirst) {
            QCoreApplication::exit(0);
            request();
            return;
        }
        QTimer::singleShot(kExitAfterMs, &silent, [] { QCoreApplication::exit(0); });
        request();
    });
    QCoreApplication::exec();
    watchdog.join();

    QCOMPARE(outcome.calls,
             (QStringList{QString::number(int(QNetworkReply::OperationCanceledError)), QStringLiteral("reply")}));
    QVERIFY(clock.elapsed() < kTimeoutMs);
    QVERIFY(!requester.isBusy());

    // With the loop running again the next request goes through.
    ResServer server;
    new ReqProbeHandler(server.chain());
    server.close();
    requester.setPort(server.port());
    ReqProbeOutcome next;
    requester.get(QStringLiteral("/xml"), reqProbeOnReply(&next), reqProbeOnError(&next));
    QCOMPARE(next.calls, QStringList{QStringLiteral("reply")});
}

QTEST_GUILESS_MAIN(TestRestRequester)
#include "tst_restrequester.moc"
