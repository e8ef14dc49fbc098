// The real program's web API with every connection held: one idle keep-alive
// connection from each of as many loopback addresses as the server takes,
// each address coming back whenever it loses its connection. A new address
// is still served every time, and the unit's own serial command that the
// web API answers (the session list) still answers.

#include "session_program.h"

#include "../webapi/webapi_client.h"

#include "platform/httpserver.h"


#include <memory>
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

} // namespace

class TestCrowdedWebApi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newAddressAndOwnCommandsServedBesideAFullCrowd();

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
    m_board = std::make_unique<TestBoard>();
    QVERIFY(m_board->isValid());
    // Its own web API port: another test's program may hold the unit's.
    m_webPort = sessionProgramSetUpBoard(*m_board);
    QVERIFY(m_webPort != 0);
    m_app = std::make_unique<SessionProgram>(*m_board);
    QVERIFY2(m_app->exists(), qPrintable(m_app->program()));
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

QTEST_GUILESS_MAIN(TestCrowdedWebApi)
#include "tst_crowdedwebapi.moc"
