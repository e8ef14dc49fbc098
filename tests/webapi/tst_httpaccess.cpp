// Who may do what through the web API: security off and on against no,
// wrong, unprivileged and privileged HTTP Basic credentials for a read, a
// change, a delete and a master-only action, checked against real users in
// a real database; the per-address delay after failures; the serial
// secret, from loopback only; and nothing of the credentials in the log.

#include "platform/httphandlerstack.h"
#include "platform/httpserver.h"
#include "powermanagement/ipowersavings.h"
#include "security/isecuritymanager.h"
#include "webapi/adshandler.h"
#include "webapi/httpaccesscontrol.h"
#include "webapi/httpapplicationrestart.h"
#include "webapi/httpheartbeat.h"

#include "../security/security_fixture.h"
#include "testboard.h"
#include "webapi_client.h"

#include <QElapsedTimer>
#include <QtTest>

#include <limits>

namespace {

const QString kAccessBossPassword = QStringLiteral("Boss-pass-1");
const QString kAccessKeeperPassword = QStringLiteral("Keeper-pass-2");
const QString kAccessViewerPassword = QStringLiteral("Viewer-pass-3");
constexpr qint64 kAccessViewerRole = 7;
constexpr qint64 kAccessKeeperRole = 50;

// Security on or off over the fixture's users; the keypad's user is a
// fixed one that no web request may change.
class AccessSecurity : public ISecurityManager
{
public:
    explicit AccessSecurity(IUsersModel* users)
        : m_users(users)
        , m_keypadUser(Role(kAccessKeeperRole, 0))
    {
        m_keypadUser.setUserId(99);
        m_keypadUser.setUserName(QStringLiteral("AtTheKeypad"));
    }

    bool isSecurityEnabled() override { return enabled; }
    User currentUser() const override { return m_keypadUser; }
    IUsersModel* model() const override { return m_users; }
    bool logon(const QString&, const QString&) override
    {
        ++logons;
        return false;
    }
    void logOff() override { ++logons; }

    bool enabled = false;
    int logons = 0;

private:
    IUsersModel* m_users;
    User m_keypadUser;
};

// Remembers the exit asked for instead of leaving.
class AccessPowerSavings : public IPowerSavings
{
public:
    bool isScreenBlank() override { return false; }
    void reconfigure() override {}
    void eh_resetTimeout() override {}
    void forceIdle() override {}
    void forceScreenSave() override {}
    void forceScreenBlank() override {}
    void forceAwake() override {}
    void inhibitPowerSavings() override {}
    void suspend() override { exits.append(Suspend); }
    void reboot() override { exits.append(Reboot); }
    void restart() override { exits.append(Restart); }
    void factory_reset() override { exits.append(FactoryReset); }
    int screenOffMilliseconds() const override { return 0; }
    int screenBlankMilliseconds() const override { return 0; }

    QList<int> exits;
};

// A resource with the base's access rules that answers every method 200.
class AccessThings : public ADSHandler
{
public:
    using ADSHandler::ADSHandler;

    QString requestPathStem() const override { return QStringLiteral("/things"); }
    bool handleGetRequest(Pillow::HttpConnection* connection) override { return answer(connection); }
    bool handlePutRequest(Pillow::HttpConnection* connection) override { return answer(connection); }
    bool handlePostRequest(Pillow::HttpConnection* connection) override { return answer(connection); }
    bool handleDeleteRequest(Pillow::HttpConnection* connection) override { return answer(connection); }

private:
    bool answer(Pillow::HttpConnection* connection)
    {
        connection->writeResponse(200, {kCorsHeader}, "done");
        return true;
    }
};

QByteArray accessBasic(const QString& user, const QString& password)
{
    return "Authorization: Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
}

} // namespace

class TestHttpAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void accessTable_data();
    void accessTable();
    void leavesTheKeypadUserAlone();
    void delaysFailuresPerAddress();
    void serialSecretFromLoopbackOnly();
    void refusesWithoutAccessControl();
    void keepsCredentialsOutOfTheLog();
    void unknownNamesCostACheck_data();
    void unknownNamesCostACheck();

private:
    // Nanoseconds of a refused check of the name; -1 when it was let in.
    qint64 refusalTime(const QString& name);

    WebApiReply send(const QByteArray& method, const QByteArray& target, const QList<QByteArray>& headers = {});

    std::unique_ptr<SecurityFixture> m_fixture;
    std::unique_ptr<AccessSecurity> m_security;
    AccessPowerSavings m_power;
    std::unique_ptr<Pillow::HttpServer> m_server;
    HttpAccessControl* m_access = nullptr;
    qint64 m_nowMs = 1000000;
};

// One database and board for the whole run: the log stays where the logger
// opened it.
void TestHttpAccess::initTestCase()
{
    m_fixture = std::make_unique<SecurityFixture>();
    QVERIFY(m_fixture->isOpen());
    TestSupport::ensureLogger();
    Role viewer(kAccessViewerRole, Role::NoPermission);
    viewer.setDescription(QStringLiteral("Viewer"));
    QVERIFY(m_fixture->model->saveRole(viewer));
    QVERIFY(m_fixture->addUser(QStringLiteral("Boss"), 0, kAccessBossPassword) > 0);
    QVERIFY(m_fixture->addUser(QStringLiteral("Keeper"), kAccessKeeperRole, kAccessKeeperPassword) > 0);
    QVERIFY(m_fixture->addUser(QStringLiteral("Viewer"), kAccessViewerRole, kAccessViewerPassword) > 0);
}

void TestHttpAccess::cleanupTestCase()
{
    m_fixture.reset();
}

void TestHttpAccess::init()
{
    m_security = std::make_unique<AccessSecurity>(m_fixture->model.get());
    m_power.exits.clear();

    m_server = std::make_unique<Pillow::HttpServer>(QHostAddress(QHostAddress::LocalHost), 0, nullptr);
    QVERIFY(m_server->isListening());
    m_access = new HttpAccessControl(m_security.get(), m_server.get());
    m_access->setThrottleClock([this] { return m_nowMs; });
    auto* chain = new Pillow::HttpHandlerStack(m_server.get());
    new AccessThings(chain);
    new HttpApplicationRestart(&m_power, chain);
    new HttpHeartbeat(chain);
    connect(m_server.get(), &Pillow::HttpServer::requestReady, chain, &Pillow::HttpHandlerStack::handleRequest);
}

void TestHttpAccess::cleanup()
{
    m_server.reset();
    m_security.reset();
}

WebApiReply TestHttpAccess::send(const QByteArray& method, const QByteArray& target, const QList<QByteArray>& headers)
{
    WebApiClient client(m_server->serverPort());
    return client.request(method, target, headers);
}

void TestHttpAccess::accessTable_data()
{
    QTest::addColumn<bool>("security");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    // Statuses of a read, a change, a delete and a restart (master only).
    QTest::addColumn<QList<int>>("statuses");

    const QString none;
    for (const bool security : {false, true}) {
        const QByteArray prefix = security ? "on, " : "off, ";
        const QList<int> open{200, 200, 200, 202};
        const QList<int> refused{401, 401, 401, 401};
        QTest::newRow(prefix + "no credentials") << security << none << none << (security ? refused : open);
        QTest::newRow(prefix + "wrong password") << security << "Keeper" << "guess" << (security ? refused : open);
        QTest::newRow(prefix + "unknown user") << security << "Nobody" << "x" << (security ? refused : open);
        QTest::newRow(prefix + "user without permissions")
            << security << "Viewer" << kAccessViewerPassword
            << (security ? QList<int>{200, 403, 403, 403} : open);
        QTest::newRow(prefix + "privileged user, not master")
            << security << "keeper" << kAccessKeeperPassword << (security ? QList<int>{200, 200, 200, 403} : open);
        QTest::newRow(prefix + "master") << security << "Boss" << kAccessBossPassword << open;
    }
}

void TestHttpAccess::accessTable()
{
    QFETCH(bool, security);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QList<int>, statuses);
    m_security->enabled = security;
    const QList<QByteArray> headers = user.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{accessBasic(user, password)};
    const QList<QPair<QByteArray, QByteArray>> requests{
        {"GET", "/things/1"}, {"PUT", "/things/1"}, {"DELETE", "/things/1"}, {"POST", "/restart"}};
    QList<int> got;
    for (const auto& request : requests) {
        const WebApiReply reply = send(request.first, request.second, headers);
        got.append(reply.status);
        if (reply.status == 401) {
            QCOMPARE(reply.header("WWW-Authenticate"), QByteArray("Basic realm=\"Quorvel\""));
            QVERIFY(reply.body.contains("<ads:returnCode>1011</ads:returnCode>"));
        } else if (reply.status == 403) {
            QVERIFY(reply.body.contains("<ads:returnCode>1012</ads:returnCode>"));
            QVERIFY(reply.header("WWW-Authenticate").isEmpty());
        }
        // Separate failures may not add up to a delay within this row.
        m_nowMs += LogonThrottle::kMaxDelayMs;
    }
    QCOMPARE(got, statuses);
    // Open resources and the pre-flight need nobody.
    QCOMPARE(send("POST", "/heartbeat?clientId=t").status, 200);
    QCOMPARE(send("OPTIONS", "/things").status, 200);
    // A refused restart schedules nothing; an accepted one restarts.
    if (statuses.last() == 202)
        QTRY_COMPARE(m_power.exits, QList<int>{IPowerSavings::Restart});
    else
        QVERIFY(m_power.exits.isEmpty());
}

void TestHttpAccess::leavesTheKeypadUserAlone()
{
    m_security->enabled = true;
    const User before = m_security->currentUser();
    QCOMPARE(send("PUT", "/things/1", {accessBasic("Keeper", kAccessKeeperPassword)}).status, 200);
    QCOMPARE(send("PUT", "/things/1", {accessBasic("Keeper", "wrong")}).status, 401);
    QCOMPARE(m_security->logons, 0);
    QCOMPARE(m_security->currentUser(), before);
}

void TestHttpAccess::delaysFailuresPerAddress()
{
    m_security->enabled = true;
    const QByteArray right = accessBasic("Keeper", kAccessKeeperPassword);
    // Missing credentials are a browser's first step, not a failure.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(send("GET", "/things").status, 401);
    QCOMPARE(send("GET", "/things", {right}).status, 200);
    for (int i = 0; i < LogonThrottle::kFreeFailures; ++i)
        QCOMPARE(send("GET", "/things", {accessBasic("Keeper", "wrong")}).status, 401);
    // Now even the right password is refused unchecked until the delay ends.
    const WebApiReply held = send("GET", "/things", {right});
    QCOMPARE(held.status, 401);
    QCOMPARE(held.header("Retry-After"), QByteArray("1"));
    QVERIFY(m_access->retryAfterMs(QHostAddress(QHostAddress::LocalHost)) > 0);
    // Another address has a count of its own.
    QCOMPARE(m_access->check(HttpAccessRule::anyUser(), right.mid(15), QByteArray(),
                             QHostAddress(QStringLiteral("192.168.1.5"))),
             HttpAccessControl::Verdict::Allowed);
    m_nowMs += LogonThrottle::kFirstDelayMs;
    QCOMPARE(send("GET", "/things", {right}).status, 200);
    QCOMPARE(m_access->retryAfterMs(QHostAddress(QHostAddress::LocalHost)), 0);
}

void TestHttpAccess::serialSecretFromLoopbackOnly()
{
    m_security->enabled = true;
    const QByteArray secret = HttpAccessControl::serialSecret();
    QCOMPARE(secret.size(), 64);
    QCOMPARE(HttpAccessControl::serialSecret(), secret);
    // Master-only actions too.
    QCOMPARE(send("DELETE", "/things/1", {HttpAccessControl::serialSecretHeaderLine()}).status, 200);
    QCOMPARE(send("POST", "/restart", {HttpAccessControl::serialSecretHeaderLine()}).status, 202);
    QCOMPARE(send("DELETE", "/things/1", {"X-Quorvel-Serial-Secret: " + QByteArray(64, '0')}).status, 401);
    // The right secret from another address is a failure.
    QCOMPARE(m_access->check(HttpAccessRule::anyUser(), QByteArray(), secret,
                             QHostAddress(QStringLiteral("192.168.1.5"))),
             HttpAccessControl::Verdict::Unauthenticated);
    QCOMPARE(m_access->check(HttpAccessRule::anyUser(), QByteArray(), secret, QHostAddress(QHostAddress::LocalHost)),
             HttpAccessControl::Verdict::Allowed);
    QVERIFY(!TestSupport::logText().contains(QString::fromLatin1(secret)));
}

void TestHttpAccess::refusesWithoutAccessControl()
{
    delete m_access;
    m_access = nullptr;
    QCOMPARE(send("GET", "/things").status, 500);
    // Open resources still answer.
    QCOMPARE(send("POST", "/heartbeat?clientId=t").status, 200);
}

void TestHttpAccess::keepsCredentialsOutOfTheLog()
{
    m_security->enabled = true;
    send("GET", "/things?token=" + QByteArray("Query-Secret"), {accessBasic("Keeper", kAccessKeeperPassword)});
    send("GET", "/things", {accessBasic("Keeper", QStringLiteral("Typed-Wrong-Pass"))});
    const QString log = TestSupport::logText();
    QVERIFY(log.contains(QStringLiteral("wrong credentials from")));
    for (const QString& secret : {kAccessKeeperPassword, QStringLiteral("Typed-Wrong-Pass"),
                                  QStringLiteral("Query-Secret"),
                                  QString::fromLatin1(accessBasic("Keeper", kAccessKeeperPassword).mid(21))})
        QVERIFY2(!log.contains(secret), qPrintable(secret));
}

qint64 TestHttpAccess::refusalTime(const QString& name)
{
    // Past any delay: the attempt is checked.
    m_nowMs += LogonThrottle::kMaxDelayMs;
    const QByteArray credentials = accessBasic(name, QStringLiteral("WrongGuess-%1").arg(m_nowMs)).mid(15);
    QElapsedTimer timer;
    timer.start();
    if (m_access->check(HttpAccessRule::anyUser(), credentials, QByteArray(), QHostAddress(QHostAddress::LocalHost))
        != HttpAccessControl::Verdict::Unauthenticated)
        return -1;
    return timer.nsecsElapsed();
}

void TestHttpAccess::unknownNamesCostACheck_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("unknown name") << "Nobody";
    // The built-in users hold random digests of the older kind.
    QTest::newRow("older digest") << "Packer2";
}

// A refusal takes as long whether the name exists or not: the shortest of a
// few attempts (load only ever lengthens one), taken in turns with those of a
// known name whose hash is checked, is of the same order as theirs; a
// refusal without a hash would be a small fraction of it.
void TestHttpAccess::unknownNamesCostACheck()
{
    QFETCH(QString, name);
    m_security->enabled = true;
    // A cost that dwarfs looking the name up; the password as before.
    PasswordHash::setCost({16384, 1, 1});
    User keeper = m_fixture->model->getUser(QStringLiteral("Keeper"));
    keeper.setPassword(kAccessKeeperPassword);
    QVERIFY(m_fixture->model->saveUser(keeper));
    constexpr int kRounds = 5;
    constexpr int kShareOfACheck = 4;
    qint64 known = std::numeric_limits<qint64>::max();
    qint64 probe = known;
    for (int i = 0; i < kRounds; ++i) {
        const qint64 knownTime = refusalTime(QStringLiteral("Keeper"));
        const qint64 probeTime = refusalTime(name);
        if (knownTime < 0 || probeTime < 0)
            break;
        known = qMin(known, knownTime);
        probe = qMin(probe, probeTime);
    }
    PasswordHash::setCost(SecurityFixture::kTestCost);
    QVERIFY(m_fixture->model->saveUser(keeper));
    QVERIFY(known > 0 && probe > 0 && known != std::numeric_limits<qint64>::max());
    QVERIFY2(probe * kShareOfACheck >= known, qPrintable(QStringLiteral("%1 us against %2 us for a known name")
                                                             .arg(probe / 1000)
                                                             .arg(known / 1000)));
}

QTEST_MAIN(TestHttpAccess)
#include "tst_httpaccess.moc"
