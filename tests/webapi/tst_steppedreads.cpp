// QUORVEL_TEST_TIMEZONES
// The large reads of the sessions and animals resources over loopback: each
// is built in steps with the event loop turning between them, and answers
// the bytes of the document built in one piece.

#include "resources_fixture.h"

#include "../ads/ads_fixture.h"

#include "ads/animalexporter.h"
#include "ads/animallifedataexporter.h"
#include "webapi/httpanimals.h"
#include "webapi/httpsessions.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// What follows the header (whose creation time is the clock's).
QByteArray stepReadAfterHeader(const QByteArray& xml)
{
    // The result starts at the closing tag itself. Without that tag it is empty, so two documents
    // lacking a header would compare equal; the caller therefore checks first that the expected
    // part is not empty.
    const int end = xml.indexOf("</ads:header>");
    return end < 0 ? QByteArray() : xml.mid(end);
}

// count new animals ("S00001" on), each weighed once in the session.
bool stepReadAddWeighedAnimals(int count, qint64 session)
{
    // The weighings are inserted only if the animals were. Weight is 50 plus the animal's id, so
    // it differs from animal to animal and a record put under the wrong animal changes the bytes.
    return AdsTest::Unit::exec(
               QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO AnimalTable (eid) SELECT printf('S%05d', i) FROM n")
                   .arg(count))
        && AdsTest::Unit::exec(QStringLiteral("INSERT INTO WeightTable (sessionid, animalid, datestamp, timestamp, "
                                              "weight) SELECT %1, animalid, 1714550400, '08:10:00', 50 + animalid "
                                              "FROM AnimalTable WHERE eid LIKE 'S%'")
                                   .arg(session));
}

// count new sessions, one a day.
bool stepReadAddSessions(int count)
{
    // Name and start date both follow from i: the second session is "Day 002" and starts at
    // 1700000000 + 2 * 86400 = 1700172800.
    return AdsTest::Unit::exec(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO SessionTable (sessionname, sessionstartdate, sessionstarttime, sessiondirty) "
                       "SELECT printf('Day %03d', i), 1700000000 + i * 86400, '08:00:00', 'false' FROM n")
            .arg(count));
}

} // namespace

// Each row and test gets a new database and server. Server, resources and test share one thread,
// so reads advance only while the test lets the event loop turn, and their progress can be read
// directly between turns.
class TestSteppedReads : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void builtInStepsWithTheSameBytes_data();
    void builtInStepsWithTheSameBytes();
    void clientGoneDropsItsAnimalsRead();
    void animalsReadsBeyondTheLimitWait();

private:
    ResReply request(const QByteArray& target) { return resRequest(m_server->port(), "GET", target, QByteArray()); }

    std::unique_ptr<AdsTest::Unit> m_unit;
    std::unique_ptr<ResServer> m_server;
    // Plain pointers that are set anew by init() and not deleted here. They are valid only while
    // m_server exists and serve to read the progress counters.
    HttpSessions* m_sessions = nullptr;
    HttpAnimals* m_animals = nullptr;
    // Holds one record of each of its animals.
    qint64 m_session = -1;
};

void TestSteppedReads::init()
{
    m_unit = std::make_unique<AdsTest::Unit>();
    QVERIFY(m_unit->isOpen());
    m_server = std::make_unique<ResServer>();
    m_sessions = new HttpSessions(m_server->chain());
    m_animals = new HttpAnimals(m_server->chain());
    m_server->close();
    QVERIFY(m_server->isListening());
    m_session = m_unit->addSession(QStringLiteral("Weighed"), QDate(2024, 5, 1), QStringLiteral("08:00:00"));
    QVERIFY(m_session > 0);
}

void TestSteppedReads::cleanup()
{
    // The server goes first, as its resources read from the database that m_unit holds.
    m_server.reset();
    m_unit.reset();
}

void TestSteppedReads::builtInStepsWithTheSameBytes_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("sessions");
    QTest::addColumn<int>("animals");
    // The loop turns at least so often while the read is built.
    QTest::addColumn<int>("turns");

    // Six steps' worth of sessions must take at least six turns, which holds only if the loop
    // turns between steps.
    QTest::newRow("list of sessions") << QByteArray("/sessions") << 6 * AnimalExporter::kSessionsPerStep << 0
                                      << 6;
    // The record range includes both ends, so 0 to 99 is 100 animals. The integer division rounds
    // the required turns down.
    QTest::newRow("page of animals") << QByteArray("/animals?fromRecords=0&toRecords=99") << 0 << 100
                                     << 100 / HttpAnimals::kReadRowsPerStep;
    // Reading with history must take twice the turns per animal. Multiplying before dividing keeps
    // the rounding to a single one at the end.
    QTest::newRow("animals with their history") << QByteArray("/animals?history=true") << 0 << 60
                                                << 2 * 60 / HttpAnimals::kReadRowsPerStep;
    QTest::newRow("a session's animals") << QByteArray("/animals?sessionId=%S") << 0 << 60
                                         << 60 / HttpAnimals::kReadRowsPerStep;
}

void TestSteppedReads::builtInStepsWithTheSameBytes()
{
    QFETCH(QByteArray, target);
    QFETCH(int, sessions);
    QFETCH(int, animals);
    QFETCH(int, turns);
    QVERIFY(stepReadAddSessions(sessions));
    QVERIFY(stepReadAddWeighedAnimals(animals, m_session));
    // The data rows are made before init() adds the session, so its id can only be filled in here.
    // Targets without the placeholder stay as they are.
    target.replace("%S", QByteArray::number(m_session));

    // The document as the resource configures it, built in one piece.
    std::unique_ptr<AnimalExporter> whole;
    // These settings must match what the resource sets for the same target, or the bytes differ
    // although the stepping is right. A new row with another parameter needs its setting here too.
    if (target.startsWith("/sessions")) {
        whole = std::make_unique<AnimalExporter>(-1);
        whole->setOutputAnimalInformation(false);
        whole->setPaginationSection(AnimalExporter::SessionsSection);
    } else {
        whole = std::make_unique<AnimalLifeDataExporter>();
        whole->setPaginationSection(AnimalExporter::AnimalsSection);
        whole->setDisplayAnimalHistory(target.contains("history=true"));
        // The range is fixed, not parsed from the target, so a row with other record numbers would
        // need this changed.
        if (target.contains("toRecords"))
            whole->setRecords(0, 99);
        if (target.contains("sessionId"))
            whole->setSessionId(m_session);
    }
    const QByteArray expected = whole->asXML().toUtf8();
    QVERIFY(!whole->m_maxRecordCountExceeded);

    int turnsWhileBuilding = 0;
    QTimer turn;
    // A zero interval fires once for each turn of the event loop, which makes the timer a turn
    // counter.
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, this, [&] {
        // Turns spent connecting or receiving the reply are left out; only those with a read in
        // progress count.
        if (m_sessions->exportsInProgress() + m_animals->readsInProgress() > 0)
            ++turnsWhileBuilding;
    });
    turn.start();
    const ResReply reply = request(target);
    turn.stop();
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.ownHeaders(), (QList<QByteArray>{ADSHandler::kCorsHeader, ADSHandler::kXmlContentHeader}));
    QVERIFY(!stepReadAfterHeader(expected).isEmpty());
    // Compares whole documents, headers included, so only the content of the header may differ,
    // not its length.
    QCOMPARE(reply.body.size(), expected.size());
    QCOMPARE(stepReadAfterHeader(reply.body), stepReadAfterHeader(expected));
    QCOMPARE(m_sessions->exportsInProgress() + m_animals->readsInProgress(), 0);
    // A lower bound, because other events can add turns to those between steps.
    QVERIFY2(turnsWhileBuilding >= turns, qPrintable(QString::number(turnsWhileBuilding)));
}

// A client that closes its connection while its animals are being read ends
// the read; the next read is answered.
void TestSteppedReads::clientGoneDropsItsAnimalsRead()
{
    // Far more rows than one step reads, so that the read is still unfinished when the client goes
    // away.
    QVERIFY(stepReadAddWeighedAnimals(50 * HttpAnimals::kReadRowsPerStep, m_session));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_server->port());
    QVERIFY(QTest::qWaitFor([&socket] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000));
    socket.write("GET /animals?fromRecords=0&toRecords=499 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QElapsedTimer waited;
    waited.start();
    // Turns the loop by hand to stop as soon as the read has begun; a longer wait could let it
    // finish. After ten seconds the check below fails instead of hanging.
    while (m_animals->readsInProgress() == 0 && waited.elapsed() < 10000)
        QCoreApplication::processEvents();
    QCOMPARE(m_animals->readsInProgress(), 1);
    socket.abort();
    // The server learns of the closed connection only through the event loop, so the count is
    // polled, not compared at once.
    QTRY_COMPARE(m_animals->readsInProgress(), 0);

    const ResReply reply = request("/animals?fromRecords=0&toRecords=1");
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body.count("<ads:animal>"), 2);
}

// Reads of animals asked for at once are built at most
// HttpAnimals::kReadsBuiltAtOnce at a time, the others waiting; each is
// answered whole.
void TestSteppedReads::animalsReadsBeyondTheLimitWait()
{
    constexpr int kAnimals = 20 * HttpAnimals::kReadRowsPerStep;
    // Two clients more than may be built at once, so at least two must wait.
    constexpr int kClients = HttpAnimals::kReadsBuiltAtOnce + 2;
    QVERIFY(stepReadAddWeighedAnimals(kAnimals, m_session));
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket& socket = *clients.back();
        socket.connectToHost(QHostAddress::LocalHost, m_server->port());
        // Waiting here turns the loop, so earlier clients' reads may already be under way. Each
        // read spans 20 steps so that they still overlap.
        QVERIFY(QTest::qWaitFor([&socket] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000));
        socket.write(QByteArray("GET /animals?fromRecords=0&toRecords=") + QByteArray::number(kAnimals - 1)
                     + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    }
    int mostBuilt = 0;
    int mostAsked = 0;
    QElapsedTimer waited;
    waited.start();
    // The requests ask for "Connection: close", so a socket becomes unconnected once the server
    // has finished its reply.
    const auto allClosed = [&clients] {
        for (const auto& socket : clients) {
            if (socket->state() != QAbstractSocket::UnconnectedState)
                return false;
        }
        return true;
    };
    while (!allClosed() && waited.elapsed() < 20000) {
        QCoreApplication::processEvents();
        // Sampled after each pass of the loop, since both counts are back to zero by the end.
        mostBuilt = qMax(mostBuilt, m_animals->readsBuilt());
        mostAsked = qMax(mostAsked, m_animals->readsInProgress());
    }
    QVERIFY(allClosed());
    // readsInProgress() includes the waiting reads and so reaches the number of clients, while
    // readsBuilt() must stop at the limit. Testing for equality also shows that the limit is used
    // in full.
    QCOMPARE(mostAsked, kClients);
    QCOMPARE(mostBuilt, HttpAnimals::kReadsBuiltAtOnce);
    QCOMPARE(m_animals->readsInProgress(), 0);
    for (const auto& socket : clients) {
        // What a socket received stays readable after it has disconnected.
        const QByteArray reply = socket->readAll();
        QVERIFY2(reply.startsWith("HTTP/1.1 200 "), reply.left(200).constData());
        QCOMPARE(reply.count("<ads:animal>"), kAnimals);
    }
}

QTEST_MAIN(TestSteppedReads)
#include "tst_steppedreads.moc"
