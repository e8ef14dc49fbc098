// Credentials of web API requests checked off the GUI thread, through the
// program's own server: the answers reach the resources, wrong guesses count
// however many arrive at once, and keys pressed during a burst of log-ons are
// taken as promptly as without it.

#include "features/featuresmodel.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "platform/httpserver.h"
#include "security/isecuritymanager.h"
#include "security/securitymanager.h"
#include "webapi/adswebserver.h"
#include "webapi/httpaccesscontrol.h"

#include "../security/security_fixture.h"
#include "testboard.h"
#include "webapi_client.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMutex>
#include <QQueue>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QVector>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>

namespace {

const QString kWorkerPassword = QStringLiteral("Paddock-gate-7");
// The log-on checks of one test run one after another, each made slow on
// purpose: on a busy machine a check has taken 14 s.
constexpr int kWorkerWaitMs = 240000;

// Security on over the fixture's users.
class WorkerSecurity : public ISecurityManager
{
public:
    explicit WorkerSecurity(IUsersModel* users)
        : m_users(users)
    {
    }

    bool isSecurityEnabled() override { return true; }
    User currentUser() const override { return User(Role(-1, 0)); }
    IUsersModel* model() const override { return m_users; }

private:
    IUsersModel* m_users;
};

QByteArray workerBasic(const QString& user, const QString& password)
{
    return "Authorization: Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
}

qint64 workerNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Takes the key presses posted to it and keeps how long each waited for the
// event loop.
class KeyTaker : public QObject
{
public:
    void posted(qint64 atMs)
    {
        QMutexLocker locker(&m_mutex);
        m_posted.enqueue(atMs);
    }
    int taken() const { return m_waitsMs.size(); }
    // The wait that the given share (per cent) of the keys did not pass.
    qint64 waitMs(int percent) const
    {
        QVector<qint64> sorted = m_waitsMs;
        std::sort(sorted.begin(), sorted.end());
        return sorted.isEmpty() ? 0 : sorted.at(qMin(sorted.size() - 1, sorted.size() * percent / 100));
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::event(event);
        qint64 postedAt = 0;
        {
            QMutexLocker locker(&m_mutex);
            postedAt = m_posted.isEmpty() ? workerNowMs() : m_posted.dequeue();
        }
        m_waitsMs.append(workerNowMs() - postedAt);
        return true;
    }

private:
    QMutex m_mutex;
    QQueue<qint64> m_posted;
    QVector<qint64> m_waitsMs;
};

// The board EEPROM with a model record and both security flags set.
bool workerSecurityOn()
{
    QByteArray image(Eeprom::kDeviceSize, '\xFF');
    const auto put = [&image](int offset, const QByteArray& record) {
        const QByteArray terminated = record + '\0';
        image.replace(offset, terminated.size(), terminated);
    };
    put(Eeprom::kModelOffset, "model=LW7300,1");
    put(Eeprom::kSecurityOffset, "security=1,1");
    const QString file = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile device(file);
    return device.open(QIODevice::WriteOnly | QIODevice::Truncate) && device.write(image) == image.size();
}

// The status of one request from the given local address, waited for on the
// calling thread (not the GUI thread); 0 when no reply came.
int workerBlockingStatus(const QHostAddress& from, quint16 port, const QByteArray& authorization)
{
    QTcpSocket socket;
    if (!socket.bind(from))
        return 0;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    if (!socket.waitForConnected(kWorkerWaitMs))
        return 0;
    socket.write("GET /users HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n" + authorization + "\r\n\r\n");
    QByteArray reply;
    while (!reply.contains("\r\n") && socket.waitForReadyRead(kWorkerWaitMs))
        reply += socket.readAll();
    return reply.split(' ').value(1).toInt();
}

} // namespace

class TestHttpAccessWorker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void answersReachTheResources_data();
    void answersReachTheResources();
    void guessesAtOnceStillCount();
    void keysStayPromptDuringLogons();
    void burstLeavesTheKeypadLogonAlone();

private:
    WebApiReply send(const QByteArray& method, const QByteArray& target, const QList<QByteArray>& headers,
                     const QHostAddress& from = QHostAddress(QHostAddress::LocalHost));
    int logLines(const QString& text) const;

    std::unique_ptr<SecurityFixture> m_fixture;
    std::unique_ptr<WorkerSecurity> m_security;
    std::unique_ptr<QObject> m_parent;
    ADSWebServer* m_server = nullptr;
    qint64 m_nowMs = 1000000;
    int m_logOffset = 0;
};

void TestHttpAccessWorker::init()
{
    m_fixture = std::make_unique<SecurityFixture>();
    QVERIFY(m_fixture->isOpen());
    TestSupport::ensureLogger();
    Singleton<DebugLogger>::instance().openLogFile();
    m_logOffset = TestSupport::logText().size();
    QVERIFY(m_fixture->addUser(QStringLiteral("Keeper"), 50, kWorkerPassword) > 0);
    m_security = std::make_unique<WorkerSecurity>(m_fixture->model.get());
    m_parent = std::make_unique<QObject>();
    createT<INamingService>(m_parent.get());
    ADSWebServer::Services services;
    services.securityManager = m_security.get();
    m_server = new ADSWebServer(m_parent.get(), QHostAddress(QHostAddress::LocalHost), 0, services);
    QVERIFY(m_server->isListening());
    m_server->accessControl()->setThrottleClock([this] { return m_nowMs; });
}

void TestHttpAccessWorker::cleanup()
{
    PasswordHash::setCost(SecurityFixture::kTestCost);
    m_parent.reset();
    m_security.reset();
    m_fixture.reset();
}

WebApiReply TestHttpAccessWorker::send(const QByteArray& method, const QByteArray& target,
                                       const QList<QByteArray>& headers, const QHostAddress& from)
{
    WebApiClient client(m_server->serverPort());
    client.socket().bind(from);
    return client.request(method, target, headers);
}

int TestHttpAccessWorker::logLines(const QString& text) const
{
    return TestSupport::logText().mid(m_logOffset).count(text);
}

void TestHttpAccessWorker::answersReachTheResources_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("failures");

    const QByteArray get = "GET";
    QTest::newRow("right password") << "keeper" << kWorkerPassword << get << QByteArray("/users") << 200 << 0;
    QTest::newRow("wrong password") << "Keeper" << "guess" << get << QByteArray("/users") << 401 << 1;
    QTest::newRow("unknown user") << "Nobody" << kWorkerPassword << get << QByteArray("/users") << 401 << 1;
    QTest::newRow("unreadable credentials") << "" << "" << get << QByteArray("/users") << 401 << 1;
    QTest::newRow("older digest") << "Packer1" << "ewe" << get << QByteArray("/users") << 200 << 0;
    QTest::newRow("wrong guess at an open resource")
        << "Keeper" << "guess" << QByteArray("POST") << QByteArray("/heartbeat?clientId=t") << 200 << 1;
}

void TestHttpAccessWorker::answersReachTheResources()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(int, failures);
    const QString digest = PasswordHash::legacyDigest(QStringLiteral("ewe"), UserModel::k_key);
    QVERIFY(TestDb::exec(QStringLiteral("UPDATE UserTable SET password = ? WHERE userid = 3"), {digest}));
    const QByteArray credentials = user.isEmpty() ? QByteArray("Authorization: Basic @@@") : workerBasic(user, password);

    QCOMPARE(send(method, target, {credentials}).status, status);
    QCOMPARE(m_server->accessControl()->retryAfterMs(QHostAddress(QHostAddress::LocalHost)), qint64(0));
    QCOMPARE(logLines(QStringLiteral("wrong credentials from \"127.0.0.1\"")), failures);
    if (user == QLatin1String("Packer1"))
        QVERIFY(PasswordHash::isArgon2Hash(SecurityFixture::storedPassword(3)));
    // The same credentials again: answered alike, a success from memory.
    QCOMPARE(send(method, target, {credentials}).status, status);
    QCOMPARE(logLines(QStringLiteral("wrong credentials from \"127.0.0.1\"")), 2 * failures);
}

// Requests that arrive together are checked one after another, each failure
// counted before the next check: parallel requests buy no extra guesses.
void TestHttpAccessWorker::guessesAtOnceStillCount()
{
    constexpr int kGuesses = 6;
    std::vector<std::unique_ptr<WebApiClient>> clients;
    for (int i = 0; i < kGuesses; ++i) {
        clients.push_back(std::make_unique<WebApiClient>(m_server->serverPort()));
        QVERIFY(clients.back()->connectToServer());
    }
    for (int i = 0; i < kGuesses; ++i)
        clients[i]->send(WebApiClient::requestBytes("GET", "/users", {workerBasic("Keeper", QStringLiteral("guess%1").arg(i))}));
    // A right password from another address still gets in meanwhile.
    QCOMPARE(send("GET", "/users", {workerBasic("Keeper", kWorkerPassword)}, QHostAddress(QStringLiteral("127.0.0.7")))
                 .status,
             200);
    for (int i = 0; i < kGuesses; ++i)
        QCOMPARE(clients[i]->readReply(false, kWorkerWaitMs).status, 401);
    QCOMPARE(logLines(QStringLiteral("wrong credentials from \"127.0.0.1\"")), LogonThrottle::kFreeFailures);
    QCOMPARE(logLines(QStringLiteral("credentials from \"127.0.0.1\" refused unchecked")),
             kGuesses - LogonThrottle::kFreeFailures);
    QVERIFY(m_server->accessControl()->retryAfterMs(QHostAddress(QHostAddress::LocalHost)) > 0);
}

// Wrong log-ons from several addresses at once, each check far longer than
// a key may wait: keys posted meanwhile, as the keypad's driver posts them,
// are taken within 100 ms (but for the odd one a loaded machine schedules
// late), none waits for a check, and every log-on is answered.
void TestHttpAccessWorker::keysStayPromptDuringLogons()
{
    constexpr qint64 kCheckMs = 400;
    constexpr qint64 kKeyWaitMs = 100;
    constexpr int kAddresses = 4;
    constexpr int kGuessesPerAddress = 2;
    constexpr int kKeyEveryMs = 20;

    // A cost at which one check takes at least kCheckMs on this machine.
    PasswordHash::Cost cost {65536, 1, 1};
    PasswordHash::setCost(cost);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!PasswordHash::hash(QStringLiteral("probe")).isEmpty());
    const qint64 onePassMs = qMax<qint64>(1, timer.elapsed());
    cost.iterations = std::size_t(qBound<qint64>(1, (kCheckMs + onePassMs - 1) / onePassMs, 16));
    PasswordHash::setCost(cost);
    User keeper = m_fixture->model->getUser(QStringLiteral("Keeper"));
    keeper.setPassword(kWorkerPassword);
    QVERIFY(m_fixture->model->saveUser(keeper));

    KeyTaker taker;
    std::atomic<bool> pressing {true};
    std::unique_ptr<QThread> keypad(QThread::create([&] {
        while (pressing) {
            taker.posted(workerNowMs());
            QCoreApplication::postEvent(&taker, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
            QThread::msleep(kKeyEveryMs);
        }
    }));

    const quint16 port = m_server->serverPort();
    std::vector<std::unique_ptr<QThread>> clients;
    QList<int> statuses[kAddresses + 1];
    for (int a = 0; a < kAddresses; ++a) {
        const QHostAddress from(QStringLiteral("127.0.0.%1").arg(20 + a));
        QList<int>* seen = &statuses[a];
        clients.emplace_back(QThread::create([from, port, seen] {
            for (int i = 0; i < kGuessesPerAddress; ++i)
                seen->append(workerBlockingStatus(from, port, workerBasic("Keeper", QStringLiteral("guess%1").arg(i))));
        }));
    }
    QList<int>* right = &statuses[kAddresses];
    clients.emplace_back(QThread::create([port, right] {
        right->append(workerBlockingStatus(QHostAddress(QStringLiteral("127.0.0.30")), port,
                                           workerBasic("Keeper", kWorkerPassword)));
    }));

    // A comparison that fails ends the test with the threads still running.
    const auto joinThreads = qScopeGuard([&] {
        pressing = false;
        keypad->wait();
        for (auto& client : clients)
            client->wait();
    });

    // The program's own kind of event loop, until every client has its answers.
    QEventLoop loop;
    int running = int(clients.size());
    for (auto& client : clients)
        connect(client.get(), &QThread::finished, &loop, [&] {
            if (--running == 0)
                loop.quit();
        });
    QTimer::singleShot(kWorkerWaitMs, &loop, &QEventLoop::quit);
    keypad->start();
    for (auto& client : clients)
        client->start();
    loop.exec();
    pressing = false;
    keypad->wait();
    QCoreApplication::sendPostedEvents(&taker, QEvent::KeyPress);
    QCOMPARE(running, 0);

    for (int a = 0; a < kAddresses; ++a)
        QCOMPARE(statuses[a], QVector<int>(kGuessesPerAddress, 401).toList());
    QCOMPARE(statuses[kAddresses], QList<int>{200});
    const QString waits = QStringLiteral("%1 keys: 95 per cent within %2 ms, all within %3 ms; a check takes about %4 ms")
                              .arg(taker.taken())
                              .arg(taker.waitMs(95))
                              .arg(taker.waitMs(100))
                              .arg(onePassMs * qint64(cost.iterations));
    QVERIFY2(taker.taken() > 0, qPrintable(waits));
    QVERIFY2(taker.waitMs(95) < kKeyWaitMs, qPrintable(waits));
    QVERIFY2(taker.waitMs(100) < kCheckMs / 2, qPrintable(waits));
}

// A burst of wrong log-ons from many addresses at once: each address is
// checked until its free failures are used and refused unchecked after,
// its delay grows with each further failure, a request that needs no
// log-on is answered meanwhile, and the keypad's log-on, counted apart, is
// neither delayed nor locked, during the burst or after it.
void TestHttpAccessWorker::burstLeavesTheKeypadLogonAlone()
{
    constexpr int kAddresses = 6;
    constexpr int kGuesses = 5;
    QVERIFY(workerSecurityOn());
    Eeprom eeprom;
    FeaturesModel features(&eeprom, nullptr);
    SecurityManager keypad(m_fixture->model.get(), &features);
    QVERIFY(keypad.isSecurityEnabled());
    QVERIFY(!keypad.isLoggedOn());
    ADSWebServer::Services services;
    services.securityManager = &keypad;
    auto* server = new ADSWebServer(m_parent.get(), QHostAddress(QHostAddress::LocalHost), 0, services);
    QVERIFY(server->isListening());
    HttpAccessControl* access = server->accessControl();
    access->setThrottleClock([this] { return m_nowMs; });
    const auto address = [](int index) { return QHostAddress(QStringLiteral("127.0.0.%1").arg(20 + index)); };

    std::vector<std::unique_ptr<WebApiClient>> clients;
    for (int a = 0; a < kAddresses; ++a) {
        for (int i = 0; i < kGuesses; ++i) {
            clients.push_back(std::make_unique<WebApiClient>(server->serverPort()));
            QVERIFY(clients.back()->socket().bind(address(a)));
            QVERIFY(clients.back()->connectToServer());
        }
    }
    for (std::size_t c = 0; c < clients.size(); ++c)
        clients[c]->send(WebApiClient::requestBytes(
            "GET", "/users", {workerBasic("Keeper", QStringLiteral("guess%1").arg(c))}));
    // The keypad logs on and off while the guesses wait.
    QVERIFY(keypad.logon(QStringLiteral("Keeper"), kWorkerPassword));
    keypad.logOff();
    // A request that needs no log-on is answered in the middle of the burst.
    WebApiClient open(server->serverPort());
    QVERIFY(open.socket().bind(QHostAddress(QStringLiteral("127.0.0.40"))));
    QCOMPARE(open.request("POST", "/heartbeat?clientId=burst").status, 200);
    for (auto& client : clients)
        QCOMPARE(client->readReply(false, kWorkerWaitMs).status, 401);

    for (int a = 0; a < kAddresses; ++a) {
        const QString from = address(a).toString();
        QCOMPARE(logLines(QStringLiteral("wrong credentials from \"%1\"").arg(from)), LogonThrottle::kFreeFailures);
        QCOMPARE(logLines(QStringLiteral("credentials from \"%1\" refused unchecked").arg(from)),
                 kGuesses - LogonThrottle::kFreeFailures);
        QCOMPARE(access->retryAfterMs(address(a)), LogonThrottle::kFirstDelayMs);
    }
    // Each further failure of an address doubles its delay.
    qint64 delay = LogonThrottle::kFirstDelayMs;
    for (int step = 0; step < 2; ++step) {
        m_nowMs += delay;
        QCOMPARE(access->check(HttpAccessRule::anyUser(), workerBasic("Keeper", QStringLiteral("again")).mid(15),
                               QByteArray(), address(0)),
                 HttpAccessControl::Verdict::Unauthenticated);
        delay *= 2;
        QCOMPARE(access->retryAfterMs(address(0)), delay);
    }

    // The keypad counted none of it.
    QCOMPARE(keypad.logonThrottle().failuresInARow(), 0);
    QVERIFY(!keypad.logonThrottle().isRefusing());
    QVERIFY(keypad.logon(QStringLiteral("Keeper"), kWorkerPassword));
    QCOMPARE(keypad.currentUser().userName(), QStringLiteral("Keeper"));
}

QTEST_MAIN(TestHttpAccessWorker)
#include "tst_httpaccessworker.moc"
