// The users resource over loopback: the roles and users without passwords,
// and the password reset, which always needs a user holding ManageUsers and
// answers a new random password that is stored hashed and never logged; the
// master who resets his own while logged on at the unit stays its master.

#include "resources_fixture.h"

#include "../database/startup_fixture.h"

#include "features/featuresmodel.h"
#include "platform/eeprom.h"
#include "platform/simulatedboard.h"
#include "security/roletablemodel.h"
#include "security/securitymanager.h"
#include "security/usermodel.h"
#include "security/usertablemodel.h"
#include "webapi/httpusers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Sends HTTP requests to a handler for /users and checks both the reply and what the user model
// then holds. One database, user model and server are built once and shared by the tests, while
// init puts known passwords back, switches security off and moves the throttle clock before every
// data row. A test sets the security flag directly, sends its request with or without basic
// credentials, then reads the account back through the same model the server uses. The last test
// leaves that server alone and builds a real security manager with a second server over the shared
// user model.
const QString kUsersResMasterPassword = QStringLiteral("master-secret");
const QString kUsersResSupervisorPassword = QStringLiteral("supervisor-secret");
const QString kUsersResKeeperPassword = QStringLiteral("keeper-secret");
// The id also places the role in rank: the tests expect 60 to stand below Supervisor (50) and
// Master (0) and above User (100), so moving it past either neighbour changes what
// keepsTheRankRule should see.
constexpr qint64 kUsersResKeeperRole = 60;
constexpr qint64 kUsersResDayMs = 24LL * 60 * 60 * 1000;
// The access control's clock for failed checks: moved on a day whenever a
// test wants a clean count.
qint64 g_usersResNowMs = 0;

// Security switched by the test over the program's own users model.
class UsersResSecurity : public ISecurityManager
{
public:
    explicit UsersResSecurity(IUsersModel* model)
        : m_model(model)
    {
    }
    bool isSecurityEnabled() override { return enabled; }
    // Role id -1 with no permissions stands for nobody logged on at the unit, so a request gets no
    // rights from here and has to bring its own credentials.
    User currentUser() const override { return User(Role(-1, 0)); }
    QList<Role> availableRoles() const override { return m_model->availableRoles(); }
    QList<User> availableUsers() const override { return m_model->allUsers(); }
    IUsersModel* model() const override { return m_model; }

    // Public so that a test can flip it while the server is running; init sets it back to false.
    bool enabled = false;

private:
    // Not owned: the test class keeps the model and must destroy it after this object.
    IUsersModel* m_model;
};

// The board EEPROM with a model record and security offered and on, read
// into the process-wide cache.
bool usersResSecurityOn()
{
    // Bytes without a record stay 0xFF, which is how erased EEPROM reads.
    QByteArray image(Eeprom::kDeviceSize, '\xFF');
    // Writes a record with a closing zero byte over as many bytes as it needs: "security=1,1" is
    // 12 characters and replaces 13 bytes. Since length out equals length in, the image keeps its
    // size as long as the record fits behind its offset.
    const auto put = [&image](int offset, const QByteArray& record) {
        const QByteArray terminated = record + '\0';
        image.replace(offset, terminated.size(), terminated);
    };
    put(Eeprom::kModelOffset, "model=LW7300,1");
    put(Eeprom::kSecurityOffset, QByteArray("security=1,1"));
    const QString file = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    // Opening a file for writing does not create its directory, so the path has to exist first.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile device(file);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Truncate) || device.write(image) != image.size())
        return false;
    // The bytes may still be buffered until the close, so it has to come before the device is read
    // again.
    device.close();
    // Built for the effect of its constructor; the object itself is not used.
    const Eeprom reread;
    return true;
}

// Gives one row per element with that tag, in document order, its attributes joined by '|'. A
// missing attribute shows as "-" and an empty one as empty text, so "Master|0|-" proves there was
// no password attribute at all. A body that does not parse yields a single marker row, which
// cannot be mistaken for an empty list.
QStringList usersResAttributes(const QByteArray& xml, const QString& tag, const QStringList& names)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return {QStringLiteral("<no document>")};
    QStringList rows;
    const QDomNodeList nodes = document.elementsByTagName(tag);
    for (int i = 0; i < nodes.size(); ++i) {
        QStringList values;
        for (const QString& name : names)
            values << nodes.at(i).toElement().attribute(name, QStringLiteral("-"));
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

class TestUsersResource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void listing_data();
    void listing();
    void access_data();
    void access();
    void keepsTheRankRule_data();
    void keepsTheRankRule();
    void reset_data();
    void reset();
    void eachResetANewPassword();
    void masterResetsHisOwnAtWork();

private:
    // Fetched from the model on every call, so a check made after a request sees what that request
    // stored.
    User user(const QString& name) const { return m_model->getUser(name); }
    bool passwordIs(const QString& name, const QString& password) const
    {
        return m_model->verifyPassword(password, user(name));
    }
    // Changes a local copy of the account; nothing reaches the model before saveUser, whose result
    // is passed on for the caller to verify.
    bool setPassword(const QString& name, const QString& password)
    {
        User account = user(name);
        account.setPassword(password);
        return m_model->saveUser(account);
    }

    std::unique_ptr<StartupFixture> m_fixture;
    std::unique_ptr<UserModel> m_model;
    std::unique_ptr<UsersResSecurity> m_security;
    std::unique_ptr<ResServer> m_server;
};

// Builds from the bottom up: the database first, then the role and user tables, the model over
// both, the security over the model, and the server last. Each step takes pointers made by the one
// before, so the order cannot be changed freely.
void TestUsersResource::initTestCase()
{
    m_fixture = std::make_unique<StartupFixture>();
    QVERIFY(m_fixture->isOpen());
    QVERIFY(SimulatedBoard::prepare());
    m_fixture->start();
    QuorvelApp* app = m_fixture->app();
    RoleTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_roleTablePublisher);
    UserTableModel::Initialise(nullptr, app->fieldManager(), Database::m_instance->m_userTablePublisher);
    // Takes the two table instances as they are at this moment, so both Initialise calls have to
    // come first.
    m_model = std::make_unique<UserModel>(UserTableModel::_instance, RoleTableModel::_instance);
    // A role that may manage users and nothing else, and a user holding it.
    Role keeperRole(kUsersResKeeperRole, Role::ManageUsers);
    keeperRole.setDescription(QStringLiteral("Keeper"));
    QVERIFY(m_model->saveRole(keeperRole));
    User keeper = m_model->newUser();
    QVERIFY(keeper.isValid());
    keeper.setUserName(QStringLiteral("Keeper"));
    keeper.setRole(keeperRole);
    keeper.setPassword(kUsersResKeeperPassword);
    QVERIFY(m_model->saveUser(keeper));
    m_security = std::make_unique<UsersResSecurity>(m_model.get());
    m_server = std::make_unique<ResServer>(m_security.get());
    // The lambda reads the global each time it is called, so a test that moves g_usersResNowMs
    // affects the running server at once.
    m_server->access().setThrottleClock([] { return g_usersResNowMs; });
    new HttpUsers(m_security.get(), m_server->chain());
    // Called once the handler is in the chain. Despite its name it does not stop the server, as
    // the next check shows.
    m_server->close();
    QVERIFY(m_server->isListening());
}

// Reverse order of building: the server points to the security, the security to the model, and the
// model to tables of the open database.
void TestUsersResource::cleanupTestCase()
{
    m_server.reset();
    m_security.reset();
    m_model.reset();
    m_fixture.reset();
}

// Runs before every data row, not just once per test function. Resets replace passwords, so the
// three accounts that log on need theirs restored; the packers are left as they are because no
// test logs on with a packer's real password.
void TestUsersResource::init()
{
    m_security->enabled = false;
    QVERIFY(setPassword(QStringLiteral("Master"), kUsersResMasterPassword));
    QVERIFY(setPassword(QStringLiteral("Supervisor"), kUsersResSupervisorPassword));
    QVERIFY(setPassword(QStringLiteral("Keeper"), kUsersResKeeperPassword));
    // Failed checks delay a client: every test starts with a clean count.
    g_usersResNowMs += kUsersResDayMs;
}

void TestUsersResource::listing_data()
{
    // The status expected for a request without credentials; with security on, the test goes on to
    // log on.
    QTest::addColumn<bool>("security");
    QTest::addColumn<int>("status");
    QTest::newRow("security off: open") << false << 200;
    QTest::newRow("security on: a user is needed") << true << 401;
}

// The built-in roles and users of a new database (and the test's keeper),
// in ascending ids; no password or digest anywhere.
void TestUsersResource::listing()
{
    QFETCH(bool, security);
    QFETCH(int, status);
    m_security->enabled = security;
    ResReply reply = resRequest(m_server->port(), "GET", "/users");
    QCOMPARE(reply.status, status);
    if (security) {
        reply = resRequest(m_server->port(), "GET", "/users", QByteArray(),
                           {resBasic(QStringLiteral("Packer1"), QStringLiteral("wrong"))});
        QCOMPARE(reply.status, 401);
        // The wrong password just sent counts as a failed check, and without this step the
        // supervisor's request could be held back by it.
        g_usersResNowMs += kUsersResDayMs;
        // The lower-case name must still find the account. Reading the list needs a valid user but
        // not ManageUsers, which the supervisor lacks.
        reply = resRequest(m_server->port(), "GET", "/users", QByteArray(),
                           {resBasic(QStringLiteral("supervisor"), kUsersResSupervisorPassword)});
        QCOMPARE(reply.status, 200);
    }
    QCOMPARE(reply.ownHeaders(), QList<QByteArray>());
    QVERIFY(!reply.body.startsWith("<?xml"));
    QDomDocument document;
    QVERIFY(document.setContent(reply.body));
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("SecurityManager"));
    QCOMPARE(document.documentElement().firstChildElement().tagName(), QStringLiteral("Roles"));
    QCOMPARE(document.documentElement().lastChildElement().tagName(), QStringLiteral("Users"));
    // The permission is a sum of bits. ManageUsers is 1, as the keeper's row shows; the
    // supervisor's 124 is 64+32+16+8+4 and does not include it, while the master's 65535 has all
    // 16 bits set.
    QCOMPARE(usersResAttributes(reply.body, QStringLiteral("Role"), {"roleID", "permission", "description"}),
             (QStringList{"0|65535|Master", "50|124|Supervisor", "60|1|Keeper", "100|48|User"}));
    QCOMPARE(usersResAttributes(reply.body, QStringLiteral("User"), {"userName", "roleID", "password"}),
             (QStringList{"Master|0|-", "Supervisor|50|-", "Packer1|100|-", "Packer2|100|-", "Packer3|100|-",
                          "Keeper|60|-"}));
}

void TestUsersResource::access_data()
{
    QTest::addColumn<bool>("security");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");
    // Ten rows, five callers with security off and on, and the expected status is the same in both
    // halves. An unknown caller gets 401, a known one without the permission 403.
    for (bool security : {false, true}) {
        const char* state = security ? "on" : "off";
        QTest::addRow("security %s, no credentials", state) << security << QString() << QString() << 401;
        QTest::addRow("security %s, wrong password", state)
            << security << QStringLiteral("Master") << QStringLiteral("guess") << 401;
        QTest::addRow("security %s, user without ManageUsers", state)
            << security << QStringLiteral("Supervisor") << kUsersResSupervisorPassword << 403;
        QTest::addRow("security %s, role with ManageUsers", state)
            << security << QStringLiteral("keeper") << kUsersResKeeperPassword << 200;
        QTest::addRow("security %s, master", state)
            << security << QStringLiteral("Master") << kUsersResMasterPassword << 200;
    }
}

// A reset is refused without a user holding ManageUsers, whether security is
// on or not; a refused reset changes no password.
void TestUsersResource::access()
{
    QFETCH(bool, security);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, status);
    m_security->enabled = security;
    const QString storedBefore = this->user(QStringLiteral("Packer1")).password();
    QList<QByteArray> headers;
    // With no user in the row the request carries no authorization header at all, which is a
    // different case from empty credentials.
    if (!user.isEmpty())
        headers << resBasic(user, password);
    const ResReply reply =
        resRequest(m_server->port(), "POST", "/users?userName=Packer1&resetPassword=true", QByteArray(), headers);
    QCOMPARE(reply.status, status);
    // A 401 has to name the scheme, or a client would not know which credentials to offer.
    if (status == 401)
        QVERIFY(reply.header("WWW-Authenticate").startsWith("Basic"));
    if (status != 200) {
        QVERIFY(!reply.body.contains("password="));
        QCOMPARE(this->user(QStringLiteral("Packer1")).password(), storedBefore);
        return;
    }
    const QStringList users = usersResAttributes(reply.body, QStringLiteral("User"), {"userName", "password"});
    QCOMPARE(users.size(), 1);
    // Takes everything after the first '|', so "Packer1|abcdefgh" gives "abcdefgh", and checks
    // that the answered password really opens the account.
    QVERIFY(passwordIs(QStringLiteral("Packer1"), users.first().section(QLatin1Char('|'), 1)));
}

void TestUsersResource::keepsTheRankRule_data()
{
    QTest::addColumn<bool>("security");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("status");
    QTest::newRow("the master") << true << QStringLiteral("Master") << 403;
    QTest::newRow("the master, security off") << false << QStringLiteral("Master") << 403;
    QTest::newRow("a role that ranks above") << true << QStringLiteral("Supervisor") << 403;
    // Ranks are equal here (60 and 60), yet the reset is allowed because it is his own account.
    QTest::newRow("his own") << true << QStringLiteral("Keeper") << 200;
    QTest::newRow("a role that ranks below") << true << QStringLiteral("Packer2") << 200;
}

// The keeper's role holds ManageUsers and ranks below the master's and the
// supervisor's: as on the screens, he resets no password of theirs.
void TestUsersResource::keepsTheRankRule()
{
    QFETCH(bool, security);
    QFETCH(QString, target);
    QFETCH(int, status);
    m_security->enabled = security;
    const QString storedBefore = user(target).password();
    const ResReply reply = resRequest(m_server->port(), "POST",
                                      "/users?resetPassword=true&userName=" + target.toUtf8(), QByteArray(),
                                      {resBasic(QStringLiteral("Keeper"), kUsersResKeeperPassword)});
    QCOMPARE(reply.status, status);
    // Checks both directions in one line: on 403 the stored password must be unchanged, and on 200
    // it must differ, so a reset that answers success without storing anything fails too.
    QCOMPARE(user(target).password() == storedBefore, status != 200);
    QCOMPARE(reply.body.contains("password="), status == 200);
}

void TestUsersResource::reset_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // The expected "userName|roleID" of the account, empty where the request is refused.
    QTest::addColumn<QString>("answered");
    // The answer must carry the stored spelling "Master", not the "master" of the query.
    QTest::newRow("name in lower case, YES") << QByteArray("userName=master&resetPassword=YES") << 200 << QString()
                                             << QStringLiteral("Master|0");
    QTest::newRow("1 for true") << QByteArray("userName=Packer3&resetPassword=1") << 200 << QString()
                                << QStringLiteral("Packer3|100");
    // Both parameters are wrong, and the shorter message shows that the boolean word is judged
    // before the user is looked up.
    QTest::newRow("no boolean word, no such user") << QByteArray("userName=nobody&resetPassword=maybe") << 400
                                                   << QStringLiteral("resetPassword is invalid") << QString();
    // A valid boolean that asks for no reset, so it gets the longer message, the same as a missing
    // parameter or an unknown user.
    QTest::newRow("false") << QByteArray("userName=Supervisor&resetPassword=false") << 400
                           << QStringLiteral("resetPassword is invalid or user does not exist") << QString();
    QTest::newRow("no parameters") << QByteArray() << 400
                                   << QStringLiteral("resetPassword is invalid or user does not exist") << QString();
    QTest::newRow("no such user") << QByteArray("userName=nobody&resetPassword=yes") << 400
                                  << QStringLiteral("resetPassword is invalid or user does not exist") << QString();
    QTest::newRow("empty name") << QByteArray("userName=&resetPassword=yes") << 400
                                << QStringLiteral("resetPassword is invalid or user does not exist") << QString();
}

void TestUsersResource::reset()
{
    QFETCH(QByteArray, query);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QString, answered);
    // Remembered so that the check at the end looks only at text logged from here on.
    const QString logBefore = TestSupport::logText();
    const ResReply reply = resRequest(m_server->port(), "POST", "/users?" + query, QByteArray(),
                                      {resBasic(QStringLiteral("Master"), kUsersResMasterPassword)});
    QCOMPARE(reply.status, status);
    if (status != 200) {
        QCOMPARE(reply.ownHeaders(), QList<QByteArray>());
        QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnCode")), QStringLiteral("1001"));
        QCOMPARE(resElementText(reply.body, QStringLiteral("ads:returnMessage")), message);
        // The "false" row names the supervisor, so his password still working shows that nothing
        // was reset.
        QVERIFY(passwordIs(QStringLiteral("Supervisor"), kUsersResSupervisorPassword));
        return;
    }
    // The body carries a password in clear text, so no cache may keep it.
    QCOMPARE(reply.ownHeaders(), QList<QByteArray>{"Cache-Control: no-store"});
    QDomDocument document;
    QVERIFY(document.setContent(reply.body));
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("SecurityManager"));
    const QStringList rows = usersResAttributes(reply.body, QStringLiteral("User"), {"userName", "roleID", "password"});
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().section(QLatin1Char('|'), 0, 1), answered);
    // Field 2 onwards: "Master|0|abcdefgh" gives "abcdefgh".
    const QString password = rows.first().section(QLatin1Char('|'), 2);
    QVERIFY2(QRegularExpression(QStringLiteral("^[a-z]{8}$")).match(password).hasMatch(), qPrintable(password));
    // Uses the stored name, since the query may have spelled it in another case.
    const QString name = answered.section(QLatin1Char('|'), 0, 0);
    QVERIFY(passwordIs(name, password));
    // Stored hashed, and nowhere in the log.
    QVERIFY(!user(name).password().contains(password));
    QVERIFY(!TestSupport::logText().mid(logBefore.size()).contains(password));
}

// The target is Packer2 and not the caller, so the master's credentials stay good for all five
// requests. The set drops duplicates, and a reply without a user row adds an empty string, so
// repeated or missing passwords leave fewer than five. With 26^8, about 209 thousand million,
// possible passwords, a chance repeat is negligible if they are drawn evenly.
void TestUsersResource::eachResetANewPassword()
{
    QSet<QString> passwords;
    for (int i = 0; i < 5; ++i) {
        const ResReply reply = resRequest(m_server->port(), "POST", "/users?userName=Packer2&resetPassword=yes",
                                          QByteArray(), {resBasic(QStringLiteral("Master"), kUsersResMasterPassword)});
        QCOMPARE(reply.status, 200);
        passwords.insert(usersResAttributes(reply.body, QStringLiteral("User"), {"password"}).value(0));
    }
    QCOMPARE(passwords.size(), 5);
}

// Security on and the master logged on at the unit: his own reset through
// the web API leaves the unit working under his account as it is now, and
// the only master account undeletable.
void TestUsersResource::masterResetsHisOwnAtWork()
{
    // Has to come before the features model and security manager are built, since they take their
    // settings from the EEPROM contents.
    QVERIFY(usersResSecurityOn());
    Eeprom eeprom;
    FeaturesModel features(&eeprom, nullptr);
    // Works on the same user model as the shared server, so user() below reads the very account
    // this unit resets.
    SecurityManager unit(m_model.get(), &features);
    QVERIFY(unit.isSecurityEnabled());
    QVERIFY(unit.logon(QStringLiteral("Master"), kUsersResMasterPassword));
    // A second server on its own port, as the shared one is tied to the switched security. It is
    // declared after the unit and so destroyed before it.
    ResServer server(&unit);
    server.access().setThrottleClock([] { return g_usersResNowMs; });
    new HttpUsers(&unit, server.chain());
    server.close();

    const ResReply reply = resRequest(server.port(), "POST", "/users?userName=Master&resetPassword=true", QByteArray(),
                                      {resBasic(QStringLiteral("Master"), kUsersResMasterPassword)});
    QCOMPARE(reply.status, 200);
    const User master = user(QStringLiteral("Master"));
    // The unit holds its own idea of the current user, which has to follow the new stored
    // password; with the old one it would no longer match the account.
    QCOMPARE(unit.currentUser().password(), master.password());
    QVERIFY(unit.isCurrentAccount(master));
    // Deletion must still be refused after the reset, which depends on the unit recognising the
    // account as it is now stored.
    QVERIFY(!unit.deleteUser(master.userId()));
    QVERIFY(user(QStringLiteral("Master")).role().isMasterRole());
}

// A core application is enough: the sockets need an event loop but no display.
QTEST_GUILESS_MAIN(TestUsersResource)
#include "tst_usersresource.moc"
