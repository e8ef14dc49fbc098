// The real program's web API with every connection held: one idle keep-alive
// connection from each of as many loopback addresses as the server takes,
// each address coming back whenever it loses its connection. A new address
// is still served every time, and the unit's own serial command that the
// web API answers (the session list) still answers. Beside a crowd that
// comes back at once, a client that takes a moment to send its request (a
// phone on Wi-Fi) is served too, also when every place holds a request still
// arriving and more addresses wait for one.

#include "session_program.h"

#include "../webapi/webapi_client.h"

#include "platform/httpserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kCrowdRounds = 10;
// A hostile address asks again within the server's idle time.
constexpr qint64 kCrowdRefreshMs = 10000;
// Passes over the crowd until every address holds its connection again.
constexpr int kCrowdRefillPasses = 5;

// One address of the crowd and its keep-alive connection.
struct CrowdMember
{
    QHostAddress address;
    std::unique_ptr<WebApiClient> client;
    QElapsedTimer lastRequest;
};

// Loopback addresses, by default as many as the server takes, each holding
// one connection that sends the greeting (nothing, or half a request line)
// and no more (or, trickling, one byte more of its header twice in every
// stall time), and connecting again the moment the unit closes it; after a
// refusal (an answer, then the close) a few milliseconds later, which spares
// the machine tens of thousands of connections and changes nothing for the
// server. On a thread of its own, so that it comes back while the test waits
// on its client.
class ReconnectingCrowd
{
public:
    ReconnectingCrowd(quint16 port, const QByteArray& greeting, int members, bool trickles)
        : m_port(port)
        , m_greeting(greeting)
        , m_members(members)
        , m_trickles(trickles)
        , m_thread([this] { run(); })
    {
    }
    ~ReconnectingCrowd()
    {
        m_stop = true;
        m_thread.join();
    }
    // Connections the crowd made, the first of each address included.
    int connections() const { return m_connections; }
    // Whether the first addresses, as many as the server takes, have held
    // their connections for a while; the addresses beyond those come from
    // then on.
    bool isSettled() const { return m_settled; }

private:
    static constexpr int kSettledMs = 300;
    static constexpr int kAfterRefusalMs = 5;
    static constexpr int kTrickleMs = Pillow::HttpServer::kStalledAfterMs / 2;

    int connect(int member) const
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in local {};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(0x7F000100u + quint32(member) + 1); // 127.0.1.n
        sockaddr_in server {};
        server.sin_family = AF_INET;
        server.sin_port = htons(m_port);
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0
            || ::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof(server)) != 0) {
            if (fd >= 0)
                ::close(fd);
            return -1;
        }
        if (!m_greeting.isEmpty())
            (void)::send(fd, m_greeting.constData(), size_t(m_greeting.size()), MSG_NOSIGNAL);
        return fd;
    }

    void run()
    {
        std::vector<pollfd> members(std::size_t(m_members), pollfd{-1, POLLIN, 0});
        std::vector<bool> answered(members.size(), false);
        std::vector<qint64> notBeforeMs(members.size(), 0);
        std::vector<qint64> trickleAtMs(members.size(), 0);
        QElapsedTimer clock;
        clock.start();
        const std::size_t places = std::min<std::size_t>(members.size(), Pillow::HttpServer::kDefaultMaxConnections);
        qint64 changedMs = 0;
        while (!m_stop) {
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (members[i].fd >= 0 || clock.elapsed() < notBeforeMs[i] || (i >= places && !m_settled))
                    continue;
                members[i].fd = connect(int(i));
                answered[i] = false;
                trickleAtMs[i] = clock.elapsed() + kTrickleMs;
                ++m_connections;
                if (i < places)
                    changedMs = clock.elapsed();
            }
            for (std::size_t i = 0; m_trickles && i < members.size(); ++i) {
                if (members[i].fd < 0 || clock.elapsed() < trickleAtMs[i])
                    continue;
                (void)::send(members[i].fd, "a", 1, MSG_NOSIGNAL);
                trickleAtMs[i] = clock.elapsed() + kTrickleMs;
            }
            std::vector<pollfd> ready = members;
            if (::poll(ready.data(), ready.size(), kAfterRefusalMs) > 0) {
                for (std::size_t i = 0; i < ready.size(); ++i) {
                    if (ready[i].revents == 0)
                        continue;
                    char discard[4096];
                    if (::recv(ready[i].fd, discard, sizeof(discard), MSG_DONTWAIT) > 0) {
                        answered[i] = true;
                        continue;
                    }
                    ::close(members[i].fd);
                    members[i].fd = -1;
                    notBeforeMs[i] = answered[i] ? clock.elapsed() + kAfterRefusalMs : 0;
                }
            }
            if (!m_settled)
                m_settled = clock.elapsed() - changedMs >= kSettledMs;
        }
        for (const pollfd& member : members) {
            if (member.fd >= 0)
                ::close(member.fd);
        }
    }

    const quint16 m_port;
    const QByteArray m_greeting;
    const int m_members;
    const bool m_trickles;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_settled{false};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};

// A session document of about the bytes given, as a phone sends one.
QByteArray crowdSessionDocument(int bytes)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"utf-8\"?><ads:body xmlns:ads=\"urn:quorvel:ads:1\">"
                            "<ads:header/><ads:sessions><ads:session sessionType=\"standard\"><ads:name>Uploaded"
                            "</ads:name></ads:session>";
    const QByteArray tail = "</ads:sessions></ads:body>";
    return head + QByteArray(qMax(0, bytes - head.size() - tail.size()), '\n') + tail;
}

} // namespace

class TestCrowdedWebApi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newAddressAndOwnCommandsServedBesideAFullCrowd();
    void slowClientsServedBesideACrowdThatComesBackAtOnce_data();
    void slowClientsServedBesideACrowdThatComesBackAtOnce();

private:
    // Opens a connection again for every member that lost its own, and asks
    // on those that have been quiet for a while; true once every member
    // holds a connection that was answered 200.
    bool refillCrowd();

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<SessionProgram> m_app;
    quint16 m_webPort = 0;
    std::vector<CrowdMember> m_crowd;
};

void TestCrowdedWebApi::initTestCase()
{
    const QString board = sessionProgramOwnBoard(m_board, m_webPort, m_app);
    QVERIFY2(board.isEmpty(), qPrintable(board));
    QVERIFY(m_app->start());
    QVERIFY(QTest::qWaitFor(
        [this] {
            WebApiClient probe(m_webPort);
            return probe.request("GET", "/quorvel").status == 200;
        },
        kSessionProgramStartMs));
}

void TestCrowdedWebApi::cleanupTestCase()
{
    m_crowd.clear();
    if (m_app)
        m_app->kill();
}

bool TestCrowdedWebApi::refillCrowd()
{
    for (int pass = 0; pass < kCrowdRefillPasses; ++pass) {
        bool full = true;
        for (CrowdMember& member : m_crowd) {
            const bool lost = !member.client || member.client->socket().state() != QAbstractSocket::ConnectedState;
            if (!lost && member.lastRequest.isValid() && member.lastRequest.elapsed() < kCrowdRefreshMs)
                continue;
            if (lost) {
                member.client = std::make_unique<WebApiClient>(m_webPort);
                if (!member.client->socket().bind(member.address))
                    return false;
            }
            member.lastRequest.start();
            full = member.client->request("GET", "/generate_204").status == 204 && full;
        }
        // A connection taken by a member of the crowd may be another's.
        QTest::qWait(50);
        for (const CrowdMember& member : m_crowd)
            full = full && member.client->socket().state() == QAbstractSocket::ConnectedState;
        if (full)
            return true;
    }
    return false;
}

void TestCrowdedWebApi::newAddressAndOwnCommandsServedBesideAFullCrowd()
{
    for (int host = 1; host <= Pillow::HttpServer::kDefaultMaxConnections; ++host)
        m_crowd.push_back({QHostAddress(QStringLiteral("127.0.1.%1").arg(host)), nullptr, QElapsedTimer()});
    int served = 0;
    for (int round = 0; round < kCrowdRounds; ++round) {
        QVERIFY2(refillCrowd(), qPrintable(QStringLiteral("round %1").arg(round)));
        WebApiClient newcomer(m_webPort);
        QVERIFY(newcomer.socket().bind(QHostAddress(QStringLiteral("127.0.2.1"))));
        if (newcomer.request("GET", "/quorvel").status == 200)
            ++served;
    }
    QCOMPARE(served, kCrowdRounds);

    // The session list comes from the web API, asked from the unit itself.
    QVERIFY(refillCrowd());
    const QByteArray reply = m_app->line()->command("{FL}");
    QVERIFY2(reply.startsWith('[') && reply.endsWith(']'), reply.constData());
}

void TestCrowdedWebApi::slowClientsServedBesideACrowdThatComesBackAtOnce_data()
{
    QTest::addColumn<QByteArray>("greeting");
    QTest::addColumn<int>("uploadBytes");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<int>("members");
    QTest::addColumn<bool>("trickles");
    const int places = Pillow::HttpServer::kDefaultMaxConnections;
    // A client that sends its request 200 ms after connecting.
    QTest::newRow("late request, silent crowd") << QByteArray() << 0 << 10 << places << false;
    QTest::newRow("late request, crowd of half request lines")
        << QByteArray("GET /quorvel HT") << 0 << 10 << places << false;
    // Every place held by a request still arriving, a byte at a time and in
    // step, and addresses beyond them that take a place whenever their pause
    // allows.
    QTest::newRow("late request, crowd trickling headers from more addresses than places")
        << QByteArray("GET /quorvel HTTP/1.1\r\nX-Pad: ") << 0 << 10 << places * 2 << true;
    // 200 KB sent over one second.
    QTest::newRow("slow upload, silent crowd") << QByteArray() << 200 * 1024 << 3 << places << false;
    QTest::newRow("slow upload, crowd of half request lines")
        << QByteArray("GET /quorvel HT") << 200 * 1024 << 3 << places << false;
    QTest::newRow("slow upload, crowd trickling headers from more addresses than places")
        << QByteArray("GET /quorvel HTTP/1.1\r\nX-Pad: ") << 200 * 1024 << 10 << places * 2 << true;
}

// The server closed an idle connection for each newcomer, a connection still
// receiving its request counted as idle, and every address that lost one
// came straight back for another: one newcomer set off a chain through every
// place that cut whoever had not finished sending, the newcomer itself
// within a tenth of a second. A connection that had not yet sent a byte
// counted as idle too, the first cut when every other place was receiving;
// and of connections receiving, the one quiet the longest went first: an
// upload sent in pieces before requests trickled a byte at a time.
void TestCrowdedWebApi::slowClientsServedBesideACrowdThatComesBackAtOnce()
{
    QFETCH(QByteArray, greeting);
    QFETCH(int, uploadBytes);
    QFETCH(int, rounds);
    QFETCH(int, members);
    QFETCH(bool, trickles);
    m_crowd.clear();
    const ReconnectingCrowd crowd(m_webPort, greeting, members, trickles);
    QVERIFY(QTest::qWaitFor([&] { return crowd.isSettled(); }, kSessionProgramStartMs));
    // The half request lines have stopped arriving (unless they trickle).
    QTest::qWait(Pillow::HttpServer::kStalledAfterMs + 100);
    const QByteArray document = crowdSessionDocument(uploadBytes);
    constexpr int kPieces = 10;
    int served = 0;
    for (int round = 0; round < rounds; ++round) {
        // A newcomer each time: the server may not yet have seen the last
        // one's connection end.
        WebApiClient client(m_webPort);
        QVERIFY(client.socket().bind(QHostAddress(QStringLiteral("127.0.2.%1").arg(round + 1))));
        QVERIFY(client.connectToServer());
        // On the connection made: one closed meanwhile is not made again.
        const QByteArray request = uploadBytes == 0 ? WebApiClient::requestBytes("GET", "/quorvel")
                                                    : WebApiClient::requestBytes("POST", "/sessions", {}, document);
        const int pieces = uploadBytes == 0 ? 1 : kPieces;
        const int piece = request.size() / pieces + 1;
        for (int sent = 0; sent < request.size() && client.socket().state() == QAbstractSocket::ConnectedState;
             sent += piece) {
            QTest::qWait(uploadBytes == 0 ? 200 : 1000 / kPieces);
            client.send(request.mid(sent, piece));
        }
        // The answer, or the close without one.
        WebApiReply reply;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                reply = client.readReply(false, 0);
                return reply.status != 0 || client.socket().state() != QAbstractSocket::ConnectedState;
            },
            WebApiClient::kWebApiClientWaitMs));
        if (reply.status == 0)
            reply = client.readReply(false, 0);
        if (reply.status == 200)
            ++served;
        else
            fprintf(stderr, "round %d: status %d\n", round, reply.status);
    }
    fprintf(stderr, "%d of %d served; the crowd connected %d times\n", served, rounds, crowd.connections());
    QCOMPARE(served, rounds);
}

QTEST_GUILESS_MAIN(TestCrowdedWebApi)
#include "tst_crowdedwebapi.moc"
