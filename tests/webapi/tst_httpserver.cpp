// The HTTP server kit over real loopback sockets: keep-alive, pipelining in
// order, percent-decoding of path and query, the header and body limits and
// the idle time-out, and the handler stack's order.

#include "platform/httpconnection.h"
#include "platform/httphandlerstack.h"
#include "platform/httpserver.h"

#include "testboard.h"
#include "webapi_client.h"

#include <QElapsedTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Answers every request with what it saw: method, path, the "q" parameter
// and the body, one per line.
class KitEchoHandler : public Pillow::HttpHandler
{
public:
    using Pillow::HttpHandler::HttpHandler;

    bool handleRequest(Pillow::HttpConnection* connection) override
    {
        ++handled;
        const QByteArray text = connection->requestMethod() + '\n' + connection->requestPath() + '\n'
                                + connection->requestParamValue(QStringLiteral("q")).toUtf8() + '\n'
                                + connection->requestContent();
        connection->writeResponse(200, {"X-Kit: echo"}, text);
        return true;
    }

    int handled = 0;
};

// Answers "/big" with kBytes of text and "/mid" with kMidBytes, which the
// kernel's send buffer on loopback takes whole; declines the rest.
class KitBigReplyHandler : public Pillow::HttpHandler
{
public:
    using Pillow::HttpHandler::HttpHandler;
    static constexpr int kBytes = 8 * 1024 * 1024;
    static constexpr int kMidBytes = 1024 * 1024;

    bool handleRequest(Pillow::HttpConnection* connection) override
    {
        if (connection->requestPath() == "/mid") {
            ++handledMid;
            connection->writeResponse(200, {}, QByteArray(kMidBytes, 'm'));
            return true;
        }
        if (connection->requestPath() != "/big")
            return false;
        ++handled;
        connection->writeResponse(200, {}, QByteArray(kBytes, 'b'));
        return true;
    }

    int handled = 0;
    int handledMid = 0;
};

// Answers "/pieces" with a body in pieces, one of them empty, and keeps the
// most the socket held unsent from the reply on; declines the rest.
class KitPiecesHandler : public Pillow::HttpHandler
{
public:
    using Pillow::HttpHandler::HttpHandler;

    static QList<QByteArray> pieces()
    {
        return {QByteArray(300 * 1024, 'a'), QByteArray(), QByteArray(200 * 1024, 'c'), QByteArray("end")};
    }

    bool handleRequest(Pillow::HttpConnection* connection) override
    {
        if (connection->requestPath() != "/pieces")
            return false;
        auto* socket = connection->findChild<QTcpSocket*>();
        if (!socket)
            return false;
        QObject::connect(socket, &QTcpSocket::bytesWritten, connection,
                         [this, socket] { mostUnsent = qMax(mostUnsent, socket->bytesToWrite()); });
        connection->writeResponse(200, {}, pieces());
        mostUnsent = qMax(mostUnsent, socket->bytesToWrite());
        return true;
    }

    qint64 mostUnsent = 0;
};

// Declines requests, remembering that it saw them.
class KitDecliningHandler : public Pillow::HttpHandler
{
public:
    using Pillow::HttpHandler::HttpHandler;

    bool handleRequest(Pillow::HttpConnection* connection) override
    {
        Q_UNUSED(connection)
        ++seen;
        return false;
    }

    int seen = 0;
};

// The lowest free descriptor: every one below it is open.
int kitLowestFreeDescriptor()
{
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe >= 0)
        ::close(probe);
    return probe;
}

// Lowers the soft limit of open descriptors for one test; restores it after.
class KitDescriptorLimit
{
public:
    KitDescriptorLimit() { ::getrlimit(RLIMIT_NOFILE, &m_saved); }
    ~KitDescriptorLimit() { restore(); }
    bool set(rlim_t soft)
    {
        struct rlimit limit = m_saved;
        limit.rlim_cur = soft;
        return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
    }
    void restore() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }

private:
    struct rlimit m_saved {};
};

} // namespace

class TestHttpServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void keepsTheConnectionAlive();
    void answersPipelinedRequestsInOrder();
    void sendsPiecesAsTheSocketTakesThem_data();
    void sendsPiecesAsTheSocketTakesThem();
    void boundsRequestsQueuedWhileOneIsAnswered();
    void decodesPathAndQuery_data();
    void decodesPathAndQuery();
    void refusesOversizedHeaders_data();
    void refusesOversizedHeaders();
    void refusesOversizedBodiesUnread();
    void capsBodiesAtWhatTheUnitHolds();
    void refusesNulInPath_data();
    void refusesNulInPath();
    void boundsTheTimeOfARequest_data();
    void boundsTheTimeOfARequest();
    void dropsRepliesThatAreNotTaken();
    void holdsOneReplyForAClientThatNeverReads();
    void capsOpenConnections();
    void keepsRoomForOtherAddresses();
    void servesANewAddressBesideTwoThatHoldEverything();
    void servesANewAddressBesideManyThatHoldOneEach();
    void takesBackWhatLosesLeast_data();
    void takesBackWhatLosesLeast();
    void keepsDescriptorsForTheBoard();
    void acceptsAgainAfterRunningOutOfDescriptors();
    void closesIdleConnections();
    void closesAfterConnectionClose();
    void stackOffersInCreationOrder();
    void busyPortIsReported();

private:
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<Pillow::HttpServer> m_server;
    Pillow::HttpHandlerStack* m_stack = nullptr;
    KitDecliningHandler* m_declining = nullptr;
    KitPiecesHandler* m_pieces = nullptr;
    KitBigReplyHandler* m_big = nullptr;
    KitEchoHandler* m_echo = nullptr;
};

// One board for the whole run: the log stays where the logger opened it.
void TestHttpServer::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    TestSupport::ensureLogger();
}

void TestHttpServer::cleanupTestCase()
{
    m_board.reset();
}

void TestHttpServer::init()
{
    m_server = std::make_unique<Pillow::HttpServer>(QHostAddress(QHostAddress::LocalHost), 0, nullptr);
    QVERIFY(m_server->isListening());
    m_stack = new Pillow::HttpHandlerStack(m_server.get());
    m_declining = new KitDecliningHandler(m_stack);
    m_big = new KitBigReplyHandler(m_stack);
    m_pieces = new KitPiecesHandler(m_stack);
    m_echo = new KitEchoHandler(m_stack);
    connect(m_server.get(), &Pillow::HttpServer::requestReady, m_stack, &Pillow::HttpHandlerStack::handleRequest);
}

void TestHttpServer::cleanup()
{
    m_server.reset();
}

void TestHttpServer::keepsTheConnectionAlive()
{
    WebApiClient client(m_server->serverPort());
    QVERIFY(client.connectToServer());
    for (int i = 0; i < 3; ++i) {
        const WebApiReply reply = client.request("GET", "/item/" + QByteArray::number(i));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, "GET\n/item/" + QByteArray::number(i) + "\n\n");
        QVERIFY(reply.header("Connection").isEmpty());
        QCOMPARE(client.socket().state(), QAbstractSocket::ConnectedState);
    }
    // A POST body arrives whole; HEAD gets the headers only.
    const WebApiReply posted = client.request("POST", "/p", {}, "a body");
    QCOMPARE(posted.body, QByteArray("POST\n/p\n\na body"));
    const WebApiReply head = client.request("HEAD", "/h");
    QCOMPARE(head.status, 200);
    QVERIFY(head.body.isEmpty());
    QCOMPARE(client.request("GET", "/after").body, QByteArray("GET\n/after\n\n"));
    QCOMPARE(m_echo->handled, 6);
}

void TestHttpServer::answersPipelinedRequestsInOrder()
{
    WebApiClient client(m_server->serverPort());
    QVERIFY(client.connectToServer());
    QByteArray burst;
    for (int i = 0; i < 5; ++i)
        burst += WebApiClient::requestBytes("POST", "/n/" + QByteArray::number(i), {}, QByteArray::number(i * 11));
    // Split inside a request line: the parser keeps its state across reads.
    client.send(burst.left(37));
    QTest::qWait(50);
    client.send(burst.mid(37));
    for (int i = 0; i < 5; ++i) {
        const WebApiReply reply = client.readReply();
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, "POST\n/n/" + QByteArray::number(i) + "\n\n" + QByteArray::number(i * 11));
    }
}

// A body in pieces leaves a slice at a time: the socket never holds much
// more than one unsent, the client gets the pieces joined with their whole
// length, and the request pipelined behind it is answered after it.
void TestHttpServer::sendsPiecesAsTheSocketTakesThem_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::newRow("GET") << QByteArray("GET");
    QTest::newRow("HEAD") << QByteArray("HEAD");
}

void TestHttpServer::sendsPiecesAsTheSocketTakesThem()
{
    QFETCH(QByteArray, method);
    QByteArray whole;
    for (const QByteArray& piece : KitPiecesHandler::pieces())
        whole += piece;
    WebApiClient client(m_server->serverPort());
    QVERIFY(client.connectToServer());
    client.send(WebApiClient::requestBytes(method, "/pieces") + WebApiClient::requestBytes("GET", "/after"));
    const WebApiReply reply = client.readReply(method == "HEAD");
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.header("Content-Length"), QByteArray::number(whole.size()));
    QCOMPARE(reply.body, method == "HEAD" ? QByteArray() : whole);
    QCOMPARE(client.readReply().body, QByteArray("GET\n/after\n\n"));
    QVERIFY2(m_pieces->mostUnsent < 2 * Pillow::HttpConnection::kBodySliceBytes,
             qPrintable(QString::number(m_pieces->mostUnsent)));
}

// The server answers a request on a later turn of the event loop while the
// client may go on pipelining: what waits is bounded by the queue and the
// socket's read buffer, the rest stays with TCP, and every request is
// answered in order once replies make room.
void TestHttpServer::boundsRequestsQueuedWhileOneIsAnswered()
{
    Pillow::HttpServer server(QHostAddress(QHostAddress::LocalHost), 0, nullptr);
    QVERIFY(server.isListening());
    QPointer<Pillow::HttpConnection> first;
    bool answerAtOnce = false;
    connect(&server, &Pillow::HttpServer::requestReady, this, [&](Pillow::HttpConnection* connection) {
        if (!answerAtOnce) {
            first = connection;
            return;
        }
        connection->writeResponse(200, {}, connection->requestPath());
    });
    constexpr int kRequests = 300;
    const QByteArray padding = "X-Padding: " + QByteArray(1000, 'p');
    QByteArray burst;
    for (int i = 0; i < kRequests; ++i)
        burst += WebApiClient::requestBytes("GET", "/n/" + QByteArray::number(i), {padding});
    const int requestBytes = burst.size() / kRequests;
    WebApiClient client(server.serverPort());
    QVERIFY(client.connectToServer());
    client.send(burst);
    QTRY_VERIFY(first);
    QTRY_VERIFY(first->queuedRequests() >= Pillow::HttpConnection::kMaxQueuedRequests);
    // Time for the server to read more, as it did before the bound.
    QTest::qWait(300);
    QVERIFY2(first->queuedRequests() <= Pillow::HttpConnection::kReadBufferBytes / requestBytes + 1,
             qPrintable(QString::number(first->queuedRequests())));

    answerAtOnce = true;
    first->writeResponse(200, {}, first->requestPath());
    for (int i = 0; i < kRequests; ++i) {
        const WebApiReply reply = client.readReply();
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, "/n/" + QByteArray::number(i));
    }
}

void TestHttpServer::decodesPathAndQuery_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("q");

    QTest::newRow("plain") << QByteArray("/a/b?q=1") << QByteArray("/a/b") << QStringLiteral("1");
    QTest::newRow("encoded blank and slash") << QByteArray("/a%20b%2Fc?q=x%2Fy") << QByteArray("/a b/c")
                                             << QStringLiteral("x/y");
    QTest::newRow("plus is a blank in the query only") << QByteArray("/a+b?q=a+b") << QByteArray("/a+b")
                                                       << QStringLiteral("a b");
    QTest::newRow("UTF-8") << QByteArray("/k%C3%A4se?q=%C3%A9t%C3%A9") << QByteArray("/k\xc3\xa4se")
                           << QStringLiteral("\u00e9t\u00e9");
    QTest::newRow("dots stay for the handlers") << QByteArray("/%2e%2e/x") << QByteArray("/../x") << QString();
    QTest::newRow("first of two, other names ignored") << QByteArray("/p?qq=0&q=1&q=2") << QByteArray("/p")
                                                       << QStringLiteral("1");
    QTest::newRow("empty value") << QByteArray("/p?q=") << QByteArray("/p") << QString();
    QTest::newRow("encoded name") << QByteArray("/p?%71=named") << QByteArray("/p") << QStringLiteral("named");
}

void TestHttpServer::decodesPathAndQuery()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, path);
    QFETCH(QString, q);
    WebApiClient client(m_server->serverPort());
    const WebApiReply reply = client.request("GET", target);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body, "GET\n" + path + '\n' + q.toUtf8() + '\n');
}

void TestHttpServer::refusesOversizedHeaders_data()
{
    QTest::addColumn<int>("headerBytes");
    QTest::addColumn<int>("status");

    // The request line and "Host: localhost" take about 40 bytes of the 16 KiB.
    QTest::newRow("well below") << 15000 << 200;
    QTest::newRow("one header over 16 KiB") << 16500 << 431;
    QTest::newRow("far over") << 70000 << 431;
}

void TestHttpServer::refusesOversizedHeaders()
{
    QFETCH(int, headerBytes);
    QFETCH(int, status);
    WebApiClient client(m_server->serverPort());
    const WebApiReply reply = client.request("GET", "/big", {"X-Big: " + QByteArray(headerBytes, 'h')});
    QCOMPARE(reply.status, status);
    if (status != 200) {
        QCOMPARE(reply.header("Connection"), QByteArray("close"));
        QVERIFY(client.waitClosed());
        QCOMPARE(m_echo->handled, 0);
    }
}

void TestHttpServer::refusesOversizedBodiesUnread()
{
    m_server->setMaximumBodyBytes(1000);
    WebApiClient small(m_server->serverPort());
    QCOMPARE(small.request("POST", "/ok", {}, QByteArray(1000, 'b')).status, 200);

    // Only the headers are sent: the refusal comes without the body.
    WebApiClient declared(m_server->serverPort());
    QVERIFY(declared.connectToServer());
    declared.send("POST /big HTTP/1.1\r\nHost: localhost\r\nContent-Length: 1001\r\n\r\n");
    const WebApiReply refused = declared.readReply();
    QCOMPARE(refused.status, 413);
    QVERIFY(declared.waitClosed());

    // A chunked body is cut off where it passes the limit.
    WebApiClient chunked(m_server->serverPort());
    QVERIFY(chunked.connectToServer());
    chunked.send("POST /chunked HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n\r\n");
    chunked.send("3e8\r\n" + QByteArray(1000, 'c') + "\r\n");
    chunked.send("1\r\nc\r\n");
    QCOMPARE(chunked.readReply().status, 413);
    QCOMPARE(m_echo->handled, 1);
}

// The default cap is what the unit can parse (4 MiB): a body past it is
// refused before it is read; one at the cap arrives whole.
void TestHttpServer::capsBodiesAtWhatTheUnitHolds()
{
    constexpr int kUnitBodyBytes = 4 * 1024 * 1024;
    WebApiClient declared(m_server->serverPort());
    QVERIFY(declared.connectToServer());
    declared.send("POST /big HTTP/1.1\r\nHost: localhost\r\nContent-Length: "
                  + QByteArray::number(kUnitBodyBytes + 1) + "\r\n\r\n");
    QCOMPARE(declared.readReply().status, 413);
    QVERIFY(declared.waitClosed());

    WebApiClient atCap(m_server->serverPort());
    const WebApiReply reply = atCap.request("POST", "/cap", {}, QByteArray(kUnitBodyBytes, 'b'));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body.size(), kUnitBodyBytes + int(qstrlen("POST\n/cap\n\n")));
    QCOMPARE(m_echo->handled, 1);
}

void TestHttpServer::refusesNulInPath_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::newRow("NUL before an extension") << QByteArray("/f/Mine.kvfav%00.txt") << 400;
    QTest::newRow("NUL at the end") << QByteArray("/f/Mine.kvfav%00") << 400;
    QTest::newRow("NUL first") << QByteArray("/%00") << 400;
    QTest::newRow("encoded percent, no NUL") << QByteArray("/f/a%2500b") << 200;
    QTest::newRow("NUL in the query is the handler's") << QByteArray("/f/a?q=%00") << 200;
}

// A decoded path is handed on whole or not at all: text functions would end
// it at the NUL.
void TestHttpServer::refusesNulInPath()
{
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    WebApiClient client(m_server->serverPort());
    const WebApiReply reply = client.request("GET", target);
    QCOMPARE(reply.status, status);
    QCOMPARE(m_echo->handled, status == 200 ? 1 : 0);
    if (status != 200)
        QVERIFY(client.waitClosed());
}

void TestHttpServer::boundsTheTimeOfARequest_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<int>("expected");
    // The idle time restarts with every byte: a header line or a body byte
    // every now and then kept a connection for ever.
    QTest::newRow("header trickles") << QByteArray("GET /slow HTTP/1.1\r\n") << QByteArray("X-Line: x\r\n") << 408;
    QTest::newRow("body trickles") << QByteArray("POST /slow HTTP/1.1\r\nContent-Length: 100000\r\n\r\n")
                                   << QByteArray("b") << 408;
    // A body that keeps to the minimum rate may take longer than the
    // transfer time.
    QTest::newRow("body keeps the rate") << QByteArray("POST /fast HTTP/1.1\r\nContent-Length: 100000\r\n\r\n")
                                         << QByteArray(2000, 'b') << 200;
}

void TestHttpServer::boundsTheTimeOfARequest()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, piece);
    QFETCH(int, expected);
    constexpr int kTransferMs = 300;
    constexpr int kPauseMs = 20;
    constexpr int kMaxPieces = 1000; // 20 s at the least, far past the bound
    m_server->setIdleTimeoutMs(60000);
    m_server->setTransferTimeoutMs(kTransferMs);
    // 2000 bytes every 20 ms is five times the rate.
    m_server->setMinimumBytesPerSecond(20000);

    WebApiClient client(m_server->serverPort());
    QVERIFY(client.connectToServer());
    client.send(start);
    int pieces = 0;
    WebApiReply reply;
    while (reply.status == 0 && pieces++ < kMaxPieces && client.socket().state() == QAbstractSocket::ConnectedState) {
        client.send(piece);
        reply = client.readReply(false, kPauseMs);
    }
    QCOMPARE(reply.status, expected);
    QCOMPARE(m_echo->handled, expected == 200 ? 1 : 0);
    if (expected != 200) {
        QVERIFY(client.waitClosed());
        return;
    }
    QVERIFY(pieces * kPauseMs > kTransferMs);

    // Silence before a request and between requests is the idle time's.
    WebApiClient patient(m_server->serverPort());
    QVERIFY(patient.connectToServer());
    QTest::qWait(2 * kTransferMs);
    QCOMPARE(patient.request("GET", "/first").status, 200);
    QTest::qWait(2 * kTransferMs);
    QCOMPARE(patient.request("GET", "/second").status, 200);
}

// A client that asks for a large reply and never reads it held the reply's
// memory and its connection for ever, and every request it pipelined
// behind got a reply of its own in memory.
void TestHttpServer::dropsRepliesThatAreNotTaken()
{
    m_server->setIdleTimeoutMs(60000);
    m_server->setTransferTimeoutMs(300);
    m_server->setMinimumBytesPerSecond(64 * 1024 * 1024);

    QTcpSocket stalled;
    // Little room on the client's side: the reply stays with the server.
    QVERIFY(stalled.bind(QHostAddress(QHostAddress::LocalHost)));
    stalled.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    stalled.setReadBufferSize(4096);
    stalled.connectToHost(QHostAddress(QHostAddress::LocalHost), m_server->serverPort());
    QVERIFY(stalled.waitForConnected(WebApiClient::kWebApiClientWaitMs));
    QByteArray burst;
    for (int i = 0; i < 8; ++i)
        burst += WebApiClient::requestBytes("GET", "/big");
    stalled.write(burst);
    QTRY_COMPARE_WITH_TIMEOUT(m_big->handled, 1, WebApiClient::kWebApiClientWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->connectionCount(), 0, WebApiClient::kWebApiClientWaitMs);
    // The requests behind the unsent reply were never answered.
    QCOMPARE(m_big->handled, 1);

    // A client that reads gets its reply whole, at a rate any machine keeps.
    m_server->setMinimumBytesPerSecond(1024 * 1024);
    WebApiClient reader(m_server->serverPort());
    const WebApiReply reply = reader.request("GET", "/big");
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body.size(), KitBigReplyHandler::kBytes);
}

// The kernel's send buffer took a reply that fits it whole from a client
// that never reads: that counted as taken, so the request pipelined behind
// it was answered too, and the buffer's megabyte earned minutes at the
// minimum rate. Only what the client acknowledges is taken now.
void TestHttpServer::holdsOneReplyForAClientThatNeverReads()
{
    m_server->setIdleTimeoutMs(60000);
    m_server->setTransferTimeoutMs(300);
    // The megabyte would earn 256 s at this rate; what a 4 KiB window lets
    // the client acknowledge earns a few.
    m_server->setMinimumBytesPerSecond(4096);

    QTcpSocket silent;
    QVERIFY(silent.bind(QHostAddress(QHostAddress::LocalHost)));
    silent.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    silent.setReadBufferSize(4096);
    silent.connectToHost(QHostAddress(QHostAddress::LocalHost), m_server->serverPort());
    QVERIFY(silent.waitForConnected(WebApiClient::kWebApiClientWaitMs));
    silent.write(WebApiClient::requestBytes("GET", "/mid") + WebApiClient::requestBytes("GET", "/after"));
    QTRY_COMPARE_WITH_TIMEOUT(m_big->handledMid, 1, WebApiClient::kWebApiClientWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->connectionCount(), 0, WebApiClient::kWebApiClientWaitMs);
    QCOMPARE(m_echo->handled, 0);

    // A client that reads gets both replies, in order.
    WebApiClient reader(m_server->serverPort());
    QVERIFY(reader.connectToServer());
    reader.send(WebApiClient::requestBytes("GET", "/mid") + WebApiClient::requestBytes("GET", "/after"));
    QCOMPARE(reader.readReply().body, QByteArray(KitBigReplyHandler::kMidBytes, 'm'));
    QCOMPARE(reader.readReply().body, QByteArray("GET\n/after\n\n"));
}

// Beyond the maximum a connection is answered 503 and closed at once; a
// closed connection frees its place.
void TestHttpServer::capsOpenConnections()
{
    m_server->setMaximumConnections(4);
    // One address may hold only half; an address that holds none would take
    // an idle connection's place, so the refused one holds one already.
    const QList<int> hosts{1, 1, 2, 3};
    const auto fromAddress = [](WebApiClient& client, int host) {
        return client.socket().bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(host)));
    };
    std::vector<std::unique_ptr<WebApiClient>> held;
    for (int host : hosts) {
        held.push_back(std::make_unique<WebApiClient>(m_server->serverPort()));
        QVERIFY(fromAddress(*held.back(), host));
        QVERIFY(held.back()->connectToServer());
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_server->connectionCount(), 4, 5000);
    QCOMPARE(held.front()->request("GET", "/held").status, 200);

    WebApiClient refused(m_server->serverPort());
    QVERIFY(fromAddress(refused, hosts.last()));
    QVERIFY(refused.connectToServer());
    const WebApiReply busy = refused.readReply();
    QCOMPARE(busy.status, 503);
    QCOMPARE(busy.header("Connection"), QByteArray("close"));
    QVERIFY(refused.waitClosed());
    QCOMPARE(m_server->connectionCount(), 4);

    held.back()->socket().disconnectFromHost();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->connectionCount(), 3, 5000);
    WebApiClient next(m_server->serverPort());
    QVERIFY(fromAddress(next, 4));
    QCOMPARE(next.request("GET", "/next").status, 200);
    QCOMPARE(m_echo->handled, 2);
}

// One client that opens all it can leaves half the connections to the
// others: the phone and the PC still get in.
void TestHttpServer::keepsRoomForOtherAddresses()
{
    m_server->setMaximumConnections(4);
    const QHostAddress other(QStringLiteral("127.0.0.2"));
    std::vector<std::unique_ptr<WebApiClient>> greedy;
    for (int i = 0; i < 2; ++i) {
        greedy.push_back(std::make_unique<WebApiClient>(m_server->serverPort()));
        QCOMPARE(greedy.back()->request("GET", "/mine").status, 200);
    }
    WebApiClient third(m_server->serverPort());
    QVERIFY(third.connectToServer());
    QCOMPARE(third.readReply().status, 503);

    WebApiClient phone(m_server->serverPort());
    QVERIFY(phone.socket().bind(other));
    QCOMPARE(phone.request("GET", "/phone").status, 200);
    QCOMPARE(phone.socket().localAddress(), other);

    // A closed connection gives its address its place back.
    greedy.back()->socket().disconnectFromHost();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->connectionCount(), 2, 5000);
    WebApiClient again(m_server->serverPort());
    QCOMPARE(again.request("GET", "/again").status, 200);
}

// Two addresses that each hold half of the connections with requests that
// never end left every other client 503: an address that holds none now
// takes the oldest connection of one of them, and each of them still gets
// no more than it held.
void TestHttpServer::servesANewAddressBesideTwoThatHoldEverything()
{
    m_server->setMaximumConnections(8);
    m_server->setIdleTimeoutMs(60000);
    m_server->setTransferTimeoutMs(60000);
    const auto fromAddress = [this](const char* address) {
        auto client = std::make_unique<WebApiClient>(m_server->serverPort());
        if (!client->socket().bind(QHostAddress(QLatin1String(address))))
            client.reset();
        return client;
    };
    std::vector<std::unique_ptr<WebApiClient>> hostile;
    for (const char* address : {"127.0.0.3", "127.0.0.4"}) {
        for (int i = 0; i < m_server->maximumConnectionsPerAddress(); ++i) {
            hostile.push_back(fromAddress(address));
            QVERIFY(hostile.back());
            QVERIFY(hostile.back()->connectToServer());
            hostile.back()->send("POST /slow HTTP/1.1\r\nHost: localhost\r\nContent-Length: 100000\r\n\r\nslow");
            QTRY_COMPARE_WITH_TIMEOUT(m_server->connectionCount(), int(hostile.size()), 5000);
        }
    }
    QCOMPARE(m_server->connectionCount(), m_server->maximumConnections());
    // Their requests have stopped arriving.
    QTest::qWait(Pillow::HttpServer::kStalledAfterMs + 100);

    auto phone = fromAddress("127.0.0.2");
    QVERIFY(phone);
    QCOMPARE(phone->request("GET", "/phone").status, 200);
    QCOMPARE(phone->request("GET", "/phone/again").status, 200);
    // The oldest connection of the first address made the room.
    QVERIFY(hostile.front()->waitClosed());
    QCOMPARE(m_server->connectionCount(), m_server->maximumConnections());
    for (std::size_t i = 1; i < hostile.size(); ++i)
        QCOMPARE(hostile.at(i)->socket().state(), QAbstractSocket::ConnectedState);

    // Neither of them gets it back: one is at its half, the other would hold
    // no fewer than the first.
    for (const char* address : {"127.0.0.3", "127.0.0.4"}) {
        auto again = fromAddress(address);
        QVERIFY(again);
        QVERIFY(again->connectToServer());
        QCOMPARE(again->readReply().status, 503);
    }
    // A fourth address gets in as well.
    auto pc = fromAddress("127.0.0.5");
    QVERIFY(pc);
    QCOMPARE(pc->request("GET", "/pc").status, 200);
    QCOMPARE(phone->socket().state(), QAbstractSocket::ConnectedState);
    QCOMPARE(m_echo->handled, 3);
}

// Addresses that each held one idle connection held every place, and none
// of them held more than a newcomer: every other client got 503. An address
// that holds none now takes the oldest idle connection of any address, and
// the unit's own address is let in beside them.
void TestHttpServer::servesANewAddressBesideManyThatHoldOneEach()
{
    m_server->setMaximumConnections(8);
    m_server->setIdleTimeoutMs(60000);
    const auto fromAddress = [this](const QString& address) {
        auto client = std::make_unique<WebApiClient>(m_server->serverPort());
        if (!client->socket().bind(QHostAddress(address)))
            client.reset();
        return client;
    };
    std::vector<std::unique_ptr<WebApiClient>> held;
    for (int host = 1; host <= m_server->maximumConnections(); ++host) {
        held.push_back(fromAddress(QStringLiteral("127.0.1.%1").arg(host)));
        QVERIFY(held.back());
        QCOMPARE(held.back()->request("GET", "/held").status, 200);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_server->connectionCount(), m_server->maximumConnections(), 5000);

    // Each new address closes the oldest idle connection of another one.
    std::vector<std::unique_ptr<WebApiClient>> newcomers;
    for (int host = 1; host <= 3; ++host) {
        newcomers.push_back(fromAddress(QStringLiteral("127.0.2.%1").arg(host)));
        QVERIFY(newcomers.back());
        QCOMPARE(newcomers.back()->request("GET", "/new").status, 200);
        QVERIFY(held.at(std::size_t(host - 1))->waitClosed());
        QCOMPARE(m_server->connectionCount(), m_server->maximumConnections());
    }
    for (std::size_t i = 3; i < held.size(); ++i)
        QCOMPARE(held.at(i)->socket().state(), QAbstractSocket::ConnectedState);
    // An address that holds one already gets no second this way.
    auto second = fromAddress(QStringLiteral("127.0.2.1"));
    QVERIFY(second);
    QVERIFY(second->connectToServer());
    QCOMPARE(second->readReply().status, 503);

    // The unit's own address takes nobody's place, and gets in beyond the
    // maximum and beyond half of it.
    m_server->setOwnAddress(QHostAddress(QHostAddress::LocalHost));
    std::vector<std::unique_ptr<WebApiClient>> own;
    for (int i = 0; i <= m_server->maximumConnectionsPerAddress(); ++i) {
        own.push_back(std::make_unique<WebApiClient>(m_server->serverPort()));
        QCOMPARE(own.back()->request("GET", "/own").status, 200);
    }
    QCOMPARE(m_server->connectionCount(), m_server->maximumConnections() + int(own.size()));
    for (const auto& newcomer : newcomers)
        QCOMPARE(newcomer->socket().state(), QAbstractSocket::ConnectedState);
    for (std::size_t i = 3; i < held.size(); ++i)
        QCOMPARE(held.at(i)->socket().state(), QAbstractSocket::ConnectedState);
}

void TestHttpServer::takesBackWhatLosesLeast_data()
{
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<bool>("senderLoses");
    // A request still arriving keeps its connection beside one idle between
    // requests, though it has been quiet the longer.
    QTest::newRow("sending") << 300 << false;
    // One that stopped arriving is as idle, and has been quiet the longer.
    QTest::newRow("stalled") << Pillow::HttpServer::kStalledAfterMs + 300 << true;
}

// With every place held, a newcomer took the oldest connection not being
// answered, a client in the middle of sending its request included.
void TestHttpServer::takesBackWhatLosesLeast()
{
    QFETCH(int, pauseMs);
    QFETCH(bool, senderLoses);
    m_server->setMaximumConnections(2);
    const auto fromAddress = [this](const char* address) {
        auto client = std::make_unique<WebApiClient>(m_server->serverPort());
        if (!client->socket().bind(QHostAddress(QLatin1String(address))))
            client.reset();
        return client;
    };
    auto sender = fromAddress("127.0.0.2");
    QVERIFY(sender && sender->connectToServer());
    sender->send("POST /upload HTTP/1.1\r\nHost: localhost\r\nContent-Length: 4\r\n\r\nab");
    QTRY_COMPARE_WITH_TIMEOUT(m_server->connectionCount(), 1, 5000);
    QTest::qWait(pauseMs);
    auto idle = fromAddress("127.0.0.3");
    QVERIFY(idle);
    QCOMPARE(idle->request("GET", "/idle").status, 200);

    auto newcomer = fromAddress("127.0.0.4");
    QVERIFY(newcomer);
    QCOMPARE(newcomer->request("GET", "/new").status, 200);
    WebApiClient& lost = senderLoses ? *sender : *idle;
    WebApiClient& kept = senderLoses ? *idle : *sender;
    QVERIFY(lost.waitClosed());
    QCOMPARE(kept.socket().state(), QAbstractSocket::ConnectedState);
    if (!senderLoses) {
        sender->send("cd");
        QCOMPARE(sender->readReply().body, QByteArray("POST\n/upload\n\nabcd"));
    }
}

// Connections never take the last descriptors: the keypad's interrupt line,
// the ADC and the serial ports open theirs while clients flood the server.
void TestHttpServer::keepsDescriptorsForTheBoard()
{
    constexpr int kRoom = 20; // descriptors for connections under the limit
    constexpr int kMaxClients = 100;
    m_server->setMaximumConnections(1000);
    KitDescriptorLimit limit;
    const int lowest = kitLowestFreeDescriptor();
    QVERIFY(lowest > 0);
    QVERIFY(limit.set(rlim_t(lowest + Pillow::HttpServer::kReservedDescriptors + kRoom)));

    // Each connection held costs two descriptors here: the client's and the server's.
    std::vector<std::unique_ptr<WebApiClient>> clients;
    int status = 0;
    while (status != 503 && int(clients.size()) < kMaxClients) {
        clients.push_back(std::make_unique<WebApiClient>(m_server->serverPort()));
        if (!clients.back()->connectToServer())
            break;
        status = clients.back()->request("GET", "/flood").status;
    }
    QCOMPARE(status, 503);
    QVERIFY2(int(clients.size()) * 2 <= kRoom + 2, qPrintable(QString::number(clients.size())));

    // What the server left is there for the board's files.
    std::vector<int> opened;
    for (int i = 0; i < Pillow::HttpServer::kReservedDescriptors - 4; ++i) {
        const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            break;
        opened.push_back(descriptor);
    }
    const int free = int(opened.size());
    for (int descriptor : opened)
        ::close(descriptor);
    QCOMPARE(free, Pillow::HttpServer::kReservedDescriptors - 4);
}

// Qt stops accepting after an accept that found no descriptor; the server
// takes connections again once descriptors are free.
void TestHttpServer::acceptsAgainAfterRunningOutOfDescriptors()
{
    QSignalSpy failed(m_server.get(), &QTcpServer::acceptError);
    WebApiClient client(m_server->serverPort());
    KitDescriptorLimit limit;
    // The client's socket exists before the limit falls; the server's
    // accept then finds none.
    client.socket().connectToHost(QHostAddress(QHostAddress::LocalHost), m_server->serverPort());
    const int lowest = kitLowestFreeDescriptor();
    QVERIFY(lowest > 0);
    QVERIFY(limit.set(rlim_t(lowest)));
    QVERIFY(failed.wait(5000));
    limit.restore();
    QTRY_COMPARE_WITH_TIMEOUT(client.socket().state(), QAbstractSocket::ConnectedState, 5000);
    const WebApiReply reply = client.request("GET", "/again");
    QCOMPARE(reply.status, 200);
}

void TestHttpServer::closesIdleConnections()
{
    constexpr int kIdleMs = 300;
    m_server->setIdleTimeoutMs(kIdleMs);
    // The server's idle time starts after this clock.
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    WebApiClient idle(m_server->serverPort());
    QCOMPARE(idle.request("GET", "/once").status, 200);
    QTest::qWait(kIdleMs / 2);
    // Still open halfway through the idle time, unless a busy machine has
    // used it all up by now (a timer may fire 5 % early).
    if (sinceRequest.elapsed() < kIdleMs * 9 / 10)
        QCOMPARE(idle.socket().state(), QAbstractSocket::ConnectedState);
    QVERIFY(idle.waitClosed());

    // Half a request does not keep a connection open either.
    WebApiClient slow(m_server->serverPort());
    QVERIFY(slow.connectToServer());
    slow.send("GET /slow HTTP/1.1\r\nHost: loc");
    QVERIFY(slow.waitClosed());
    QCOMPARE(m_echo->handled, 1);
}

void TestHttpServer::closesAfterConnectionClose()
{
    WebApiClient client(m_server->serverPort());
    const WebApiReply reply = client.request("GET", "/last", {"Connection: close"});
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.header("Connection"), QByteArray("close"));
    QVERIFY(client.waitClosed());

    // HTTP/1.0 without keep-alive closes as well; garbage gets 400.
    WebApiClient old(m_server->serverPort());
    QVERIFY(old.connectToServer());
    old.send("GET /old HTTP/1.0\r\n\r\n");
    QCOMPARE(old.readReply().status, 200);
    QVERIFY(old.waitClosed());
    WebApiClient broken(m_server->serverPort());
    QVERIFY(broken.connectToServer());
    broken.send("NOT HTTP AT ALL\r\n\r\n");
    QCOMPARE(broken.readReply().status, 400);
    QVERIFY(broken.waitClosed());
}

void TestHttpServer::stackOffersInCreationOrder()
{
    WebApiClient client(m_server->serverPort());
    QCOMPARE(client.request("GET", "/x").status, 200);
    QCOMPARE(m_declining->seen, 1);
    QCOMPARE(m_echo->handled, 1);
    // A handler made later never sees what an earlier one answered.
    auto* late = new KitDecliningHandler(m_stack);
    QCOMPARE(client.request("GET", "/y").status, 200);
    QCOMPARE(late->seen, 0);
    QCOMPARE(m_declining->seen, 2);
}

void TestHttpServer::busyPortIsReported()
{
    Pillow::HttpServer second(QHostAddress(QHostAddress::LocalHost), m_server->serverPort(), nullptr);
    QVERIFY(!second.isListening());
    QVERIFY(TestSupport::logText().contains(QStringLiteral("HttpServer::HttpServer - cannot listen")));
}

QTEST_MAIN(TestHttpServer)
#include "tst_httpserver.moc"
