// The web server over loopback: the handler chain's order and stems, the
// replies of the handler base (501 naming the stem, OPTIONS, methods nobody
// takes), the not-found text, the heartbeat resource and the client table
// with its time-out, measured on a clock the test moves.

#include "namingservice/inamingservice.h"
#include "platform/httphandlerstack.h"
#include "webapi/adshandler.h"
#include "webapi/adswebserver.h"

#include "../screens/screens_wifidouble.h"
#include "testboard.h"
#include "webapi_client.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QtTest>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// An access point whose one known client is the loopback address.
class WebServerWiFi : public ScreensWiFiDouble
{
public:
    Client client(const QString& ipAddress) const override
    {
        Client found;
        // An empty knownAddress, as init() leaves it, matches no client; the server then falls
        // back to the bare address as the name.
        if (ipAddress == knownAddress) {
            found.ipAddress = ipAddress;
            found.vendor = vendor;
        }
        return found;
    }

    QString knownAddress;
    QString vendor;
};

// The server with its check for silent clients open to the test, which
// moves the clock and runs the check itself.
class CheckedWebServer : public ADSWebServer
{
public:
    using ADSWebServer::ADSWebServer;
    // Runs the check at once against the time in m_now, so a test need not wait for the server's
    // own timer.
    void checkClients() { timeoutClients(); }
};

// Counts the timer events that reach an object.
class TimerEventCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Counts and passes the event on: the base class returns false, so the watched object
        // still gets its timer event and behaves as it would without the filter.
        if (event->type() == QEvent::Timer)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Code and message of an error document.
QPair<QString, QString> webServerErrorOf(const QByteArray& body)
{
    QDomDocument document;
    // A body that is no XML comes back as the message beside a marker code, so a failed comparison
    // prints what the server really sent.
    if (!document.setContent(body))
        return {QStringLiteral("<not XML>"), QString::fromUtf8(body)};
    // The document is parsed without namespace processing, so the "ads:" prefix is part of the tag
    // name. A missing element reads as an empty text and not as an error.
    const QDomElement response = document.documentElement().firstChildElement(QStringLiteral("ads:response"));
    return {response.firstChildElement(QStringLiteral("ads:returnCode")).text(),
            response.firstChildElement(QStringLiteral("ads:returnMessage")).text()};
}

} // namespace

class TestADSWebServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void buildsTheChainInOrder();
    void isBoundInTheNamingService();
    void answersByChainAndStem_data();
    void answersByChainAndStem();
    void heartbeat_data();
    void heartbeat();
    void namesClients();
    void dropsSilentClients();
    void keepsClientsAcrossMidnight();
    void plansTheClientCheck_data();
    void plansTheClientCheck();
    void idleServerIsNotWoken();
    void answersOneRequestPerLoopTurn();
    void answersQueuedRequestsWhileOneTurnsTheLoop();
    void errorDocument_data();
    void errorDocument();
    void busyPortLeavesNoApi();

private:
    std::unique_ptr<TestBoard> m_board;
    // Parent of the naming service and the server; resetting it ends both, which gives every data
    // row a server with an empty client table.
    std::unique_ptr<QObject> m_parent;
    // A member and not a local of init(), because the server keeps using the pointer for as long
    // as the row runs.
    WebServerWiFi m_wifi;
    // Not owned here: it is deleted with m_parent and is valid from init() to cleanup().
    CheckedWebServer* m_server = nullptr;
    // The server's idea of the time. It moves when a test assigns it, not with real time.
    QTime m_now;
};

// One board for the whole run: the log stays where the logger opened it.
void TestADSWebServer::initTestCase()
{
    m_board = std::make_unique<TestBoard>();
    TestSupport::ensureLogger();
}

void TestADSWebServer::cleanupTestCase()
{
    m_board.reset();
}

void TestADSWebServer::init()
{
    m_parent = std::make_unique<QObject>();
    // Made before the server, which must be found in it under its name by
    // isBoundInTheNamingService().
    createT<INamingService>(m_parent.get());
    // m_wifi lives across rows, so the address set by namesClients() has to be taken back. The
    // vendor may stay, as it is read only when the address matches.
    m_wifi.knownAddress.clear();
    ADSWebServer::Services services;
    services.wifiManager = &m_wifi;
    // Port 0 lets the system pick a free port; the tests ask serverPort() for the one it chose.
    m_server = new CheckedWebServer(m_parent.get(), QHostAddress(QHostAddress::LocalHost), 0, services);
    QVERIFY(m_server->isListening());
    // Noon leaves room for the clock to move on without crossing midnight, which the client
    // time-out treats differently.
    m_now = QTime(12, 0);
    // The lambda reads m_now at every call, so a later assignment in a test takes effect at once.
    m_server->setClock([this] { return m_now; });
}

void TestADSWebServer::cleanup()
{
    m_parent.reset();
}

void TestADSWebServer::buildsTheChainInOrder()
{
    QStringList classes;
    QStringList stems;
    // QObject keeps children in the order they were added, so this list is also the order in which
    // a request is offered to the handlers.
    const QObjectList handlers = m_server->handlerChain()->children();
    for (QObject* handler : handlers) {
        classes.append(QString::fromLatin1(handler->metaObject()->className()));
        // Handlers that are no ADSHandler have no stem and are skipped, which is why 19 classes
        // yield 17 stems.
        if (auto* resource = qobject_cast<ADSHandler*>(handler))
            stems.append(resource->requestPathStem());
    }
    // Every row, in the table's order.
    // Demonstration mode and the events need the application's power
    // savings and the state machine, which this server is made without.
    QCOMPARE(classes, QStringList({"Pillow::HttpHandlerLog", "HttpSessions", "HttpTreatments", "HttpAnimals",
                                   "HttpTraits", "HttpSettings", "HttpApplicationVersion", "HttpApplicationRestart",
                                   "HttpFavouritesListing", "HttpMergeAnimals", "HttpMergeSessions",
                                   "HttpMergeTreatments", "HttpMergeTraits", "HttpFieldOrder", "HttpHeartbeat",
                                   "HttpTelemetry", "HttpUsers", "FakeWebRoot", "HttpHandler404"}));
    // The order matters for "/" in particular: every path begins with it, so it has to stand
    // behind the other stems or it would answer their requests with its own 501.
    QCOMPARE(stems, QStringList({"/sessions", "/treatments", "/animals", "/traits", "/settings", "/quorvel",
                                 "/restart", "/favourites", "/merge/animals", "/merge/sessions", "/merge/treatments",
                                 "/merge/traits", "/fieldorder", "/heartbeat", "/telemetry", "/users", "/"}));
}

void TestADSWebServer::isBoundInTheNamingService()
{
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("ADSWebServer")), m_server);
}

void TestADSWebServer::answersByChainAndStem_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<QByteArray>>("headers");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");

    const QList<QByteArray> cors{"Access-Control-Allow-Origin: *"};
    // Compared as a list, so the order of the header lines counts as well as their text.
    const QList<QByteArray> preflight{"Access-Control-Allow-Origin: *",
                                      "Access-Control-Allow-Methods: GET,PUT,POST,DELETE,OPTIONS",
                                      "Access-Control-Allow-Headers: Origin, Content-Type, Accept"};
    QTest::newRow("GET of an unknown path: 404 text")
        << QByteArray("GET") << QByteArray("/nothing") << 404 << cors << QString()
        << "The requested resource '/nothing' does not exist on this server";
    // The query is cut off and the escape decoded before the path is quoted: "/no%20thing?x=1" is
    // reported as "/no thing".
    QTest::newRow("404 names the decoded path")
        << QByteArray("GET") << QByteArray("/no%20thing?x=1") << 404 << cors << QString()
        << "The requested resource '/no thing' does not exist on this server";
    // No specific stem matches, so the request reaches the "/" resource, which names its own stem
    // and not the path asked for.
    QTest::newRow("DELETE of an unknown path: 501 naming /")
        << QByteArray("DELETE") << QByteArray("/nothing") << 501 << cors << "1004"
        << "DELETE Request for / not implemented";
    QTest::newRow("PUT of an unknown path") << QByteArray("PUT") << QByteArray("/nothing") << 501 << cors << "1004"
                                            << "PUT Request for / not implemented";
    QTest::newRow("POST of an unknown path") << QByteArray("POST") << QByteArray("/a/b") << 501 << cors << "1004"
                                             << "POST Request for / not implemented";
    // "/heartbeat/x" begins with the stem "/heartbeat", so that resource answers for it, and the
    // extra part does not appear in the text.
    QTest::newRow("GET of a POST-only resource names its stem")
        << QByteArray("GET") << QByteArray("/heartbeat/x") << 501 << cors << "1004"
        << "GET Request for /heartbeat not implemented";
    QTest::newRow("POST of the version") << QByteArray("POST") << QByteArray("/quorvel") << 501 << cors << "1004"
                                         << "POST Request for /quorvel not implemented";
    QTest::newRow("GET of the restart") << QByteArray("GET") << QByteArray("/restart") << 501 << cors << "1004"
                                        << "GET Request for /restart not implemented";
    // The stem matches here, but the resource lets the path pass. The result is the 404 text of
    // the chain's end and not a 501 from "/animals".
    QTest::newRow("an animal path of three parts goes on down the chain")
        << QByteArray("GET") << QByteArray("/animals/eid/1/2") << 404 << cors << QString()
        << "The requested resource '/animals/eid/1/2' does not exist on this server";
    QTest::newRow("GET of the animal merges") << QByteArray("GET") << QByteArray("/merge/animals") << 501 << cors
                                              << "1004" << "GET Request for /merge/animals not implemented";
    // An empty code together with an empty text means that the reply must have no body at all.
    QTest::newRow("OPTIONS of a resource") << QByteArray("OPTIONS") << QByteArray("/heartbeat") << 200 << preflight
                                           << QString() << QString();
    QTest::newRow("OPTIONS of any path") << QByteArray("OPTIONS") << QByteArray("/nothing/at/all") << 200
                                         << preflight << QString() << QString();
    // A method outside the five of the preflight list gets no 501, even on a stem that exists: it
    // runs through the whole chain to the 404.
    QTest::newRow("PATCH is declined by every resource")
        << QByteArray("PATCH") << QByteArray("/heartbeat") << 404 << cors << QString()
        << "The requested resource '/heartbeat' does not exist on this server";
    // "/Heartbeat" misses the stem "/heartbeat" and falls through to "/", hence the 501 that names
    // "/".
    QTest::newRow("stems are case-sensitive") << QByteArray("POST") << QByteArray("/Heartbeat?clientId=a") << 501
                                              << cors << "1004" << "POST Request for / not implemented";
}

void TestADSWebServer::answersByChainAndStem()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QList<QByteArray>, headers);
    QFETCH(QString, code);
    QFETCH(QString, text);
    WebApiClient client(m_server->serverPort());
    const WebApiReply reply = client.request(method, target);
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.resourceHeaders(), headers);
    // The code column selects the kind of body: with a code it is an error document, without one
    // it is plain text compared whole.
    if (!code.isEmpty())
        QCOMPARE(webServerErrorOf(reply.body), qMakePair(code, text));
    else
        QCOMPARE(QString::fromUtf8(reply.body), text);
}

void TestADSWebServer::heartbeat_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("name");

    QTest::newRow("names the client") << QByteArray("/heartbeat?clientId=Tablet") << 200 << QString() << QString()
                                      << "Tablet";
    QTest::newRow("decoded name") << QByteArray("/heartbeat?clientId=Shed%20PC") << 200 << QString() << QString()
                                  << "Shed PC";
    QTest::newRow("trailing slash dropped") << QByteArray("/heartbeat/?clientId=T") << 200 << QString() << QString()
                                            << "T";
    // The stem is compared as a plain prefix, not by path part, so "/heartbeatX" is still a
    // heartbeat and its clientId is accepted.
    QTest::newRow("stem is a prefix") << QByteArray("/heartbeatX?clientId=X") << 200 << QString() << QString()
                                      << "X";
    // A refused heartbeat still counts as contact: the client enters the table, but under its
    // address because no name was given.
    QTest::newRow("no clientId") << QByteArray("/heartbeat") << 400 << "1001" << "clientId is empty"
                                 << "127.0.0.1";
    QTest::newRow("empty clientId") << QByteArray("/heartbeat?clientId=") << 400 << "1001" << "clientId is empty"
                                    << "127.0.0.1";
    QTest::newRow("extra path part") << QByteArray("/heartbeat/extra?clientId=T") << 400 << "3000"
                                     << "Invalid URL" << "127.0.0.1";
}

void TestADSWebServer::heartbeat()
{
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QString, name);
    QSignalSpy handling(m_server, &ADSWebServer::handlingRequest);
    QSignalSpy handled(m_server, &ADSWebServer::requestHandled);
    WebApiClient client(m_server->serverPort());
    const WebApiReply reply = client.request("POST", target);
    QCOMPARE(reply.status, status);
    // Heartbeat replies carry no header lines of their own.
    QCOMPARE(reply.resourceHeaders(), QList<QByteArray>());
    if (code.isEmpty())
        QVERIFY(reply.body.isEmpty());
    else
        QCOMPARE(webServerErrorOf(reply.body), qMakePair(code, message));
    QCOMPARE(handling.count(), 1);
    // The first signal comes before the heartbeat has been read, so it can carry no more than the
    // address; the name appears in requestHandled, after the answer.
    QCOMPARE(handling.at(0).at(0).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(handled.at(0).at(0).toString(), name);
    // The table is keyed by address, and its name must agree with the one just signalled.
    QCOMPARE(m_server->clients().value(QStringLiteral("127.0.0.1")).name, name);
}

void TestADSWebServer::namesClients()
{
    // Set before the first request, because the name is already wanted when that request is
    // announced.
    m_wifi.knownAddress = QStringLiteral("127.0.0.1");
    m_wifi.vendor = QStringLiteral("Acme");
    QSignalSpy handling(m_server, &ADSWebServer::handlingRequest);
    QSignalSpy handled(m_server, &ADSWebServer::requestHandled);
    WebApiClient client(m_server->serverPort());
    QCOMPARE(client.request("GET", "/nothing").status, 404);
    // With no heartbeat yet, the name is built from the vendor: "Acme" becomes "Acme device".
    QCOMPARE(handling.at(0).at(0).toString(), QStringLiteral("Acme device"));
    QCOMPARE(handled.at(0).at(0).toString(), QStringLiteral("Acme device"));
    // A heartbeat's name wins over the vendor while the client keeps talking.
    QCOMPARE(client.request("POST", "/heartbeat?clientId=Phone").status, 200);
    QCOMPARE(client.request("GET", "/nothing").status, 404);
    // The last signal belongs to the third request. It says "Phone" before any answer is given, so
    // the name comes from the table and not from this request.
    QCOMPARE(handling.last().at(0).toString(), QStringLiteral("Phone"));
}

void TestADSWebServer::dropsSilentClients()
{
    QSignalSpy dropped(m_server, &ADSWebServer::clientDisconnected);
    WebApiClient client(m_server->serverPort());
    QCOMPARE(client.request("POST", "/heartbeat?clientId=Tablet").status, 200);
    // Contact was at 12:00:00. A client may be silent for 10 whole seconds and goes at the 11th,
    // so the check is due in 11000 ms.
    QCOMPARE(m_server->plannedClientCheckMs(), 11000);
    m_now = m_now.addSecs(10);
    m_server->checkClients();
    QCOMPARE(dropped.count(), 0);
    QVERIFY(m_server->clients().contains(QStringLiteral("127.0.0.1")));
    // At 12:00:10 the silence is 10 seconds, still within the limit, and 1000 ms remain.
    QCOMPARE(m_server->plannedClientCheckMs(), 1000);
    // The planned check, and nothing else, drops the client once its time has come.
    m_now = m_now.addMSecs(950);
    // At 12:00:10.950 the whole seconds still count 10, so the client stays. The call also plans
    // the check anew, 50 ms ahead, which keeps the real wait below short.
    m_server->checkClients();
    QCOMPARE(m_server->plannedClientCheckMs(), 50);
    m_now = m_now.addMSecs(50);
    // checkClients() is not called here: the wait turns the event loop until the server's own
    // timer fires and finds 12:00:11 on the clock. The 5000 ms are the limit of the wait, not its
    // length.
    QVERIFY(dropped.wait(5000));
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.at(0).at(0).toString(), QStringLiteral("Tablet"));
    QVERIFY(m_server->clients().isEmpty());
    // -1 stands for no check planned, as it must be with an empty table.
    QCOMPARE(m_server->plannedClientCheckMs(), -1);
    // Talking again, it is named afresh.
    QSignalSpy handling(m_server, &ADSWebServer::handlingRequest);
    // The same client talks again, but the name "Tablet" went with its table entry, so the next
    // signal shows the address.
    QCOMPARE(client.request("GET", "/nothing").status, 404);
    QCOMPARE(handling.at(0).at(0).toString(), QStringLiteral("127.0.0.1"));
}

void TestADSWebServer::keepsClientsAcrossMidnight()
{
    QSignalSpy dropped(m_server, &ADSWebServer::clientDisconnected);
    m_now = QTime(23, 59, 58);
    WebApiClient client(m_server->serverPort());
    QCOMPARE(client.request("POST", "/heartbeat?clientId=Night").status, 200);
    // The clock has no date, so 00:00:30 lies before the contact at 23:59:58 and the silence comes
    // out negative. That is never above the limit, so the client is kept.
    m_now = QTime(0, 0, 30);
    m_server->checkClients();
    QCOMPARE(dropped.count(), 0);
    QVERIFY(m_server->clients().contains(QStringLiteral("127.0.0.1")));
    // Talking again after midnight, it ages as any other.
    QCOMPARE(client.request("GET", "/nothing").status, 404);
    // The request before this renewed the contact at 00:00:30; 11 seconds later the client is over
    // the limit again and is dropped.
    m_now = QTime(0, 0, 41);
    m_server->checkClients();
    QCOMPARE(dropped.count(), 1);
}

void TestADSWebServer::plansTheClientCheck_data()
{
    QTest::addColumn<QTime>("contact");
    QTest::addColumn<int>("planned");

    QTest::newRow("at a whole second: eleven seconds") << QTime(12, 0, 0) << 11000;
    // The drop falls on the whole second 12:00:11, so the 900 ms already gone are taken off: 11000
    // - 900 = 10100.
    QTest::newRow("late in a second: the second counts whole") << QTime(12, 0, 0, 900) << 10100;
    // Second 48 plus 11 gives 23:59:59.000, the last whole second of the day. From 23:59:48.999
    // that is 10001 ms away.
    QTest::newRow("the last contact that can be dropped before midnight") << QTime(23, 59, 48, 999) << 10001;
    // Second 49 plus 11 would be midnight, where the clock starts again at zero and the silence
    // turns negative, so a check would find nothing to drop.
    QTest::newRow("a contact whose drop would fall after midnight: none") << QTime(23, 59, 49) << -1;
    QTest::newRow("just before midnight: none") << QTime(23, 59, 59, 999) << -1;
}

// The check is planned for the moment the client can first be dropped,
// never while a request is answered, and not at all before the first one.
void TestADSWebServer::plansTheClientCheck()
{
    QFETCH(QTime, contact);
    QFETCH(int, planned);
    QCOMPARE(m_server->plannedClientCheckMs(), -1);
    QList<int> plannedWhileHandling;
    // Looks at the plan from inside the request, the one moment a test cannot reach between two
    // calls of the client.
    connect(m_server, &ADSWebServer::handlingRequest, this,
            [this, &plannedWhileHandling] { plannedWhileHandling << m_server->plannedClientCheckMs(); });
    m_now = contact;
    WebApiClient client(m_server->serverPort());
    QCOMPARE(client.request("GET", "/nothing").status, 404);
    QCOMPARE(m_server->plannedClientCheckMs(), planned);
    // The second request matters for the rows with a plan: the check planned after the first must
    // be withdrawn while this one is answered, so both entries read -1.
    QCOMPARE(client.request("GET", "/nothing").status, 404);
    QCOMPARE(plannedWhileHandling, QList<int>({-1, -1}));
}

// A client that cannot be dropped before it talks again, or an empty
// table, leaves nothing to check: the server is not woken.
void TestADSWebServer::idleServerIsNotWoken()
{
    // 11 seconds after 23:59:58 lies beyond midnight, so this contact leaves no check planned
    // although the table holds a client.
    m_now = QTime(23, 59, 58);
    WebApiClient client(m_server->serverPort());
    QCOMPARE(client.request("POST", "/heartbeat?clientId=Night").status, 200);
    TimerEventCounter timers;
    // Installed after the reply has arrived, so timers used while answering do not count.
    m_server->installEventFilter(&timers);
    // A QTimer receives its timer events itself, not its parent, so the server's own timers are
    // watched beside the server. Timers deeper down, such as those of a connection, are left out.
    const QList<QTimer*> own = m_server->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    for (QTimer* timer : own)
        timer->installEventFilter(&timers);
    QTest::qWait(100);
    QCOMPARE(timers.count, 0);
}

// Requests that arrive together are answered one per turn of the event
// loop: a notifier that became ready while the first was answered (a serial
// port, say) is served before the second.
void TestADSWebServer::answersOneRequestPerLoopTurn()
{
    // Stands in for a device: a byte written to pair[1] makes pair[0] readable and so wakes the
    // notifier.
    int pair[2];
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pair), 0);
    QSocketNotifier notifier(pair[0], QSocketNotifier::Read);
    bool served = false;
    connect(&notifier, &QSocketNotifier::activated, this, [&served, &pair] {
        char byte = 0;
        // Reads until nothing is left, because the notifier would fire again for every unread
        // byte. The socket does not block, so the last read fails and ends the loop.
        while (::read(pair[0], &byte, 1) > 0) {
        }
        served = true;
    });
    WebApiClient first(m_server->serverPort());
    WebApiClient second(m_server->serverPort());
    // Both connections accepted and kept open.
    QCOMPARE(first.request("GET", "/nothing").status, 404);
    // These first exchanges are done before the handler below is connected, so they leave no entry
    // in servedBefore.
    QCOMPARE(second.request("GET", "/nothing").status, 404);

    QList<bool> servedBefore;
    connect(m_server, &ADSWebServer::handlingRequest, this, [&servedBefore, &served, &pair] {
        // Notes whether the notifier has run since the previous request, then clears the flag and
        // makes the notifier ready again. The first entry is false, as nothing was written before
        // it; the second is true only if the loop turned between the two requests.
        servedBefore << served;
        served = false;
        const char byte = 1;
        QCOMPARE(::write(pair[1], &byte, 1), ssize_t(1));
    });
    first.send(WebApiClient::requestBytes("GET", "/nothing"));
    second.send(WebApiClient::requestBytes("GET", "/nothing"));
    QCOMPARE(first.readReply().status, 404);
    QCOMPARE(second.readReply().status, 404);
    // Checked before at(1) is used, which needs two entries.
    QCOMPARE(servedBefore.size(), 2);
    QVERIFY2(servedBefore.at(1), "the notifier waited for the second request");
    ::close(pair[0]);
    ::close(pair[1]);
}

// A request queued behind one that turns the loop while it is answered (a
// document written in slices) is answered in those turns, as one that
// arrives during them is, not after the whole document.
void TestADSWebServer::answersQueuedRequestsWhileOneTurnsTheLoop()
{
    // Turns of the loop the first request takes at most: many more than the
    // one the queued request needs.
    constexpr int kTurns = 100;
    WebApiClient first(m_server->serverPort());
    WebApiClient second(m_server->serverPort());
    QCOMPARE(first.request("GET", "/nothing").status, 404);
    QCOMPARE(second.request("GET", "/nothing").status, 404);

    bool turning = false;
    int answeredWhileTurning = 0;
    connect(m_server, &ADSWebServer::requestHandled, this, [&turning, &answeredWhileTurning] {
        // Counts requests that finish while the first is still held in its handler, which can only
        // be the queued one.
        if (turning)
            ++answeredWhileTurning;
    });
    connect(m_server, &ADSWebServer::handlingRequest, this, [&turning, &answeredWhileTurning] {
        // The second request raises the same signal from inside the loop below. Without this
        // return it would start turning the loop itself instead of being answered.
        if (turning)
            return;
        turning = true;
        // Stops as soon as the queued request is answered. If that never happens, the loop gives
        // up after kTurns and the count of 0 fails the test instead of hanging it.
        for (int turn = 0; turn < kTurns && answeredWhileTurning == 0; ++turn)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Cleared before the first request finishes, so its own requestHandled is not counted and
        // the total stays 1.
        turning = false;
    });
    // Both are in before the server reads either: they are queued together.
    first.send(WebApiClient::requestBytes("GET", "/nothing"));
    second.send(WebApiClient::requestBytes("GET", "/nothing"));
    QCOMPARE(first.readReply().status, 404);
    QCOMPARE(second.readReply().status, 404);
    QCOMPARE(answeredWhileTurning, 1);
}

void TestADSWebServer::errorDocument_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("children");

    QTest::newRow("both") << "1001" << "x is invalid"
                          << QStringList({"ads:success", "ads:returnCode", "ads:returnMessage"});
    // An empty code leaves its element out altogether; an element without text would make this row
    // fail.
    QTest::newRow("no code") << QString() << "m" << QStringList({"ads:success", "ads:returnMessage"});
    QTest::newRow("no message") << "1004" << QString() << QStringList({"ads:success", "ads:returnCode"});
}

void TestADSWebServer::errorDocument()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(QStringList, children);
    const QString text = ADSHandler::createErrorXML(code, message);
    // The root tag is left open in the comparison because its attributes follow.
    QVERIFY(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body")));
    QDomDocument document;
    QVERIFY(document.setContent(text));
    const QDomElement body = document.documentElement();
    QCOMPARE(body.firstChildElement().tagName(), QStringLiteral("ads:header"));
    // The closing Z marks the time as UTC.
    QVERIFY(body.firstChildElement().firstChildElement(QStringLiteral("ads:dateTimeCreated")).text().endsWith('Z'));
    const QDomElement response = body.firstChildElement(QStringLiteral("ads:response"));
    QStringList found;
    // Gathers the tags in document order, so the comparison covers which elements exist, how many
    // there are and their sequence.
    for (QDomElement child = response.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        found.append(child.tagName());
    QCOMPARE(found, children);
    QCOMPARE(response.firstChildElement(QStringLiteral("ads:success")).text(), QStringLiteral("false"));
}

void TestADSWebServer::busyPortLeavesNoApi()
{
    // Asks for the port that m_server already holds, so listening must fail.
    ADSWebServer second(nullptr, QHostAddress(QHostAddress::LocalHost), m_server->serverPort(),
                        ADSWebServer::Services());
    QVERIFY(!second.isListening());
    // No chain is built when the port cannot be had, so callers must expect a null handlerChain().
    QVERIFY(!second.handlerChain());
    // The failure is told through the log, which initTestCase() set up for the whole run.
    QVERIFY(TestSupport::logText().contains(QStringLiteral("the web API is unavailable")));
    // The first server still answers.
    WebApiClient client(m_server->serverPort());
    QCOMPARE(client.request("GET", "/nothing").status, 404);
}

QTEST_MAIN(TestADSWebServer)
#include "tst_adswebserver.moc"
