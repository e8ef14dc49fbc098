/*
 * Runs the security manager on a real user database, an EEPROM image in a file and settings
 * documents, and checks log-on and its delays, the import of accounts, the user stamped on weight
 * records and the protection of the last master. Before each test init makes a new database and
 * sets two known passwords; the test then calls makeManager, which writes the two EEPROM flags and
 * builds the manager on top of them. The manager gets plain pointers to the fixture's user model
 * and to m_features, so it has to be gone before cleanup releases those. Delays are tested on a
 * clock variable that the test moves itself, so nothing waits.
 */
#include "database/weighttablemodel.h"
#include "features/featuresmodel.h"
#include "logging/debuglogger.h"
#include "platform/eeprom.h"
#include "startup/quorvelapp.h"
#include "security/securitymanager.h"
#include "settings/favouritecontainer.h"

#include "security_fixture.h"
#include "testboard.h"
#include "testfavouriteclient.h"

#include <QElapsedTimer>
#include <QtTest>

#include <limits>

namespace {

// The simulated board's EEPROM with a model record and the security record
// "security=<feature>,<enabled>".
bool writeSecurityFlags(bool feature, bool enabled)
{
    // 0xFF is what erased EEPROM holds, so all bytes outside the two records read as never
    // written.
    QByteArray image(Eeprom::kDeviceSize, '\xFF');
    // Overwrites as many bytes as it puts in, so the image keeps its size and later offsets stay
    // right. The zero byte marks where the record ends amid the 0xFF filling.
    const auto put = [&image](int offset, const QByteArray& record) {
        const QByteArray terminated = record + '\0';
        image.replace(offset, terminated.size(), terminated);
    };
    put(Eeprom::kModelOffset, "model=LW7300,1");
    // For a feature that is present but not enabled this gives "security=1,0".
    put(Eeprom::kSecurityOffset, QByteArray("security=") + (feature ? "1" : "0") + "," + (enabled ? "1" : "0"));
    const QString file = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile device(file);
    return device.open(QIODevice::WriteOnly | QIODevice::Truncate) && device.write(image) == image.size();
}

const QString kMasterPassword = QStringLiteral("CorrectHorse1");
// Needs at least one lower-case letter: a log-on row enters it in capitals and expects a refusal.
const QString kPackerPassword = QStringLiteral("Shears-42");

// A settings document whose "Settings" element holds the given elements.
QByteArray settingsDocument(const QString& elements)
{
    return QStringLiteral("<Korvath-Quorvel-Settings>\n<Header/>\n<Settings>\n%1\n</Settings>\n"
                          "</Korvath-Quorvel-Settings>\n")
        .arg(elements)
        .toUtf8();
}

} // namespace

// The security manager over a real database and the board's EEPROM flags.
class TestSecurityManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void followsBothFlags_data();
    void followsBothFlags();
    void impersonatesLowestMasterId();
    void logsOnIgnoringNameCase_data();
    void logsOnIgnoringNameCase();
    void delaysGrowAfterThreeFailures_data();
    void delaysGrowAfterThreeFailures();
    void refusesAttemptsWhileDelayed();
    void unknownNamesCostACheck_data();
    void unknownNamesCostACheck();
    void mergesAccountsFromSettings();
    void refusesAccountsOfExistingNames_data();
    void refusesAccountsOfExistingNames();
    void favouriteBringsNoAccounts();
    void writesNoSettingsElement();
    void stampsWeightRecords_data();
    void stampsWeightRecords();
    void isTheLastSettingsClient();
    void keepsPasswordsOutOfTheLog();
    void keepsTheLastMasterAccount_data();
    void keepsTheLastMasterAccount();

private:
    // A manager on the flags, with the master's and Packer1's passwords set.
    std::unique_ptr<SecurityManager> makeManager(bool feature, bool enabled);
    // Restores a document of the given elements into the manager.
    bool restore(SecurityManager* manager, const QString& elements, bool isFavourite);
    QStringList userNames() const;
    // Nanoseconds of a failed attempt under the name; -1 when it logged on.
    static qint64 failureTime(SecurityManager* manager, qint64* now, const QString& name);

    // Empty until init. Qt Test calls cleanup after a failed test too, so no test inherits these
    // from the one before.
    std::unique_ptr<SecurityFixture> m_fixture;
    std::unique_ptr<Eeprom> m_eeprom;
    std::unique_ptr<FeaturesModel> m_features;
};

// Sets the passwords of account 1 (Master) and account 3 (Packer1) through the model, which stores
// them hashed. The tests know no password of the other built-in accounts.
void TestSecurityManager::init()
{
    m_fixture = std::make_unique<SecurityFixture>();
    QVERIFY(m_fixture->isOpen());
    User master = m_fixture->model->getUser(1);
    master.setPassword(kMasterPassword);
    QVERIFY(m_fixture->model->saveUser(master));
    User packer = m_fixture->model->getUser(3);
    packer.setPassword(kPackerPassword);
    QVERIFY(m_fixture->model->saveUser(packer));
}

void TestSecurityManager::cleanup()
{
    // Released in the reverse order of their making: the features model holds a pointer to the
    // Eeprom.
    m_features.reset();
    m_eeprom.reset();
    m_fixture.reset();
}

// Returns null when the flags could not be written, so callers check the pointer first. A second
// call replaces the Eeprom and the features model, and a manager from an earlier call must not be
// used after it.
std::unique_ptr<SecurityManager> TestSecurityManager::makeManager(bool feature, bool enabled)
{
    if (!writeSecurityFlags(feature, enabled))
        return nullptr;
    // The old features model points to the Eeprom that the next line destroys, so it has to go
    // first.
    m_features.reset();
    m_eeprom = std::make_unique<Eeprom>();
    m_features = std::make_unique<FeaturesModel>(m_eeprom.get(), nullptr);
    return std::make_unique<SecurityManager>(m_fixture->model.get(), m_features.get());
}

// Writes the document over the one of an earlier call and hands the manager to the container as
// its only client. False can mean that the file could not be written as well as that the container
// failed.
bool TestSecurityManager::restore(SecurityManager* manager, const QString& elements, bool isFavourite)
{
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("accounts.kvfav"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(settingsDocument(elements)) < 0)
        return false;
    // The container opens the file by name, so the text has to be on disk by then.
    out.close();
    FavouriteContainer container(file);
    return container.restore({manager}, isFavourite);
}

// Gives each account as name and role id, "Packer1:100" for example, in the order of allUsers. The
// tests compare whole lists, so that order counts.
QStringList TestSecurityManager::userNames() const
{
    QStringList names;
    for (const User& user : m_fixture->model->allUsers())
        names << QStringLiteral("%1:%2").arg(user.userName()).arg(user.role().roleID());
    return names;
}

void TestSecurityManager::followsBothFlags_data()
{
    QTest::addColumn<bool>("feature");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("securityOn");

    QTest::newRow("both off") << false << false << false;
    // The enabled flag counts for nothing without the feature flag.
    QTest::newRow("enabled without the feature") << false << true << false;
    QTest::newRow("feature, not enabled") << true << false << false;
    QTest::newRow("both on") << true << true << true;
}

void TestSecurityManager::followsBothFlags()
{
    QFETCH(bool, feature);
    QFETCH(bool, enabled);
    QFETCH(bool, securityOn);
    const auto manager = makeManager(feature, enabled);
    QVERIFY(manager);
    QCOMPARE(manager->isSecurityFeatureEnabled(), feature);
    QCOMPARE(manager->isSecurityEnabled(), securityOn);
    // Security off: the master stands in; on: somebody must log on.
    QCOMPARE(manager->isLoggedOn(), !securityOn);
    // With nobody logged on, currentUser still returns a user, one with an empty name and a role
    // that is not the master's, so it can be asked without a check before it.
    QCOMPARE(manager->currentUser().userName(), securityOn ? QString() : QStringLiteral("Master"));
    QCOMPARE(manager->currentUser().role().isMasterRole(), !securityOn);
    QCOMPARE(manager->model(), static_cast<IUsersModel*>(m_fixture->model.get()));

    // Log-off leaves nobody, also with security off, until the master is
    // impersonated again.
    manager->logOff();
    QVERIFY(!manager->isLoggedOn());
    manager->impersonateMaster();
    QCOMPARE(manager->currentUser().userId(), qint64(1));
}

void TestSecurityManager::impersonatesLowestMasterId()
{
    // Takes away the built-in master, whose id 1 would be the lowest.
    QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM UserTable WHERE userid = 1")));
    // Nine goes in before Seven, so a choice by order of insertion would give Nine; by id it is 7.
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO UserTable (userid, roleid, username, password) VALUES "
                                        "(9, 0, 'Nine', ?), (7, 0, 'Seven', ?)"),
                         {QStringLiteral("0123456789abcdef0123456789abcdef"),
                          QStringLiteral("fedcba9876543210fedcba9876543210")}));
    // With security off the manager takes the master while it is being made; the test does not ask
    // for it.
    const auto manager = makeManager(false, false);
    QVERIFY(manager);
    QCOMPARE(manager->currentUser().userName(), QStringLiteral("Seven"));
    QCOMPARE(manager->currentUser().userId(), qint64(7));

    // Without any master the current user stays as it was.
    QVERIFY(manager->logon(QStringLiteral("Packer1"), kPackerPassword));
    QVERIFY(TestDb::exec(QStringLiteral("DELETE FROM UserTable WHERE roleid = 0")));
    manager->impersonateMaster();
    QCOMPARE(manager->currentUser().userName(), QStringLiteral("Packer1"));
    // A new manager has no earlier user to keep, so it starts with nobody although security is
    // off.
    const auto nobody = makeManager(false, false);
    QVERIFY(!nobody->isLoggedOn());
}

void TestSecurityManager::logsOnIgnoringNameCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("loggedOn");

    QTest::newRow("exact") << "Packer1" << kPackerPassword << "Packer1";
    QTest::newRow("name in capitals") << "PACKER1" << kPackerPassword << "Packer1";
    // Only the name is compared without regard to case, never the password.
    QTest::newRow("password in other case") << "Packer1" << kPackerPassword.toUpper() << "";
    QTest::newRow("another user's password") << "Packer1" << kMasterPassword << "";
    QTest::newRow("empty password") << "Packer1" << "" << "";
    QTest::newRow("unknown user") << "Packer9" << kPackerPassword << "";
    QTest::newRow("no name") << "" << "" << "";
}

void TestSecurityManager::logsOnIgnoringNameCase()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, loggedOn);
    const auto manager = makeManager(true, true);
    QVERIFY(manager);
    QVERIFY(!manager->isLoggedOn());
    // Somebody has to be logged on before the row's attempt; otherwise an empty current user would
    // prove no log-off. The small letters try the name rule as well.
    QVERIFY(manager->logon(QStringLiteral("master"), kMasterPassword));
    QCOMPARE(manager->currentUser().userName(), QStringLiteral("Master"));

    // A failed attempt logs off whoever was logged on.
    QCOMPARE(manager->logon(name, password), !loggedOn.isEmpty());
    QCOMPARE(manager->isLoggedOn(), !loggedOn.isEmpty());
    // The current user carries the stored spelling: "PACKER1" logs on as "Packer1".
    QCOMPARE(manager->currentUser().userName(), loggedOn);
    if (!loggedOn.isEmpty())
        QCOMPARE(manager->currentUser().role().roleID(), qint64(100));
}

// The third failure in a row costs 1000 ms and each further one doubles that: four give 2000, five
// 4000, eight 32000. Nine would give 64000 and are cut to 60000.
void TestSecurityManager::delaysGrowAfterThreeFailures_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<qint64>("delayMs");

    QTest::newRow("one") << 1 << qint64(0);
    QTest::newRow("two") << 2 << qint64(0);
    QTest::newRow("three") << 3 << qint64(1000);
    QTest::newRow("four") << 4 << qint64(2000);
    QTest::newRow("five") << 5 << qint64(4000);
    QTest::newRow("eight") << 8 << qint64(32000);
    QTest::newRow("nine, at the ceiling") << 9 << qint64(60000);
    // Far beyond the ceiling the delay stays at 60000 ms; 37 plain doublings would have made it
    // thousands of years.
    QTest::newRow("forty") << 40 << qint64(60000);
}

void TestSecurityManager::delaysGrowAfterThreeFailures()
{
    QFETCH(int, failures);
    QFETCH(qint64, delayMs);
    qint64 now = 5000;
    // The throttle asks this function for the time and the function reads now by reference, so
    // time passes only when the test adds to it.
    LogonThrottle throttle([&now] { return now; });
    for (int i = 0; i < failures; ++i) {
        // Each attempt waits out the delay before it, as a user must.
        now += throttle.remainingDelayMs();
        throttle.recordFailure();
    }
    QCOMPARE(throttle.remainingDelayMs(), delayMs);
    QCOMPARE(throttle.isRefusing(), delayMs > 0);
    // Moves the clock to exactly the end of the delay, the first moment at which an attempt is
    // taken again.
    now += delayMs;
    QVERIFY(!throttle.isRefusing());
    // After a success the next failure counts as the first in a row, even in the row with forty
    // before it.
    throttle.recordSuccess();
    throttle.recordFailure();
    QCOMPARE(throttle.remainingDelayMs(), qint64(0));
}

void TestSecurityManager::refusesAttemptsWhileDelayed()
{
    const auto manager = makeManager(true, true);
    QVERIFY(manager);
    qint64 now = 0;
    // Replaces the clock of the manager's own throttle, so that logon is refused or checked by the
    // test's time.
    manager->logonThrottle().setClock([&now] { return now; });
    // Uses up the free failures. The last of them starts the first delay, 1000 ms from time 0.
    for (int i = 0; i < LogonThrottle::kFreeFailures; ++i)
        QVERIFY(!manager->logon(QStringLiteral("Master"), QStringLiteral("guess%1").arg(i)));

    // The right password is refused, unchecked, until the delay is over;
    // refused attempts do not lengthen it.
    now += 999;
    // At 999 ms one millisecond is left, and the right password does not help.
    QVERIFY(!manager->logon(QStringLiteral("Master"), kMasterPassword));
    QVERIFY(!manager->isLoggedOn());
    // Still 3 and not 4: a refused attempt is not counted as a failure.
    QCOMPARE(manager->logonThrottle().failuresInARow(), 3);
    // At 1000 ms the delay is over and the same password is accepted.
    now += 1;
    QVERIFY(manager->logon(QStringLiteral("Master"), kMasterPassword));
    QCOMPARE(manager->logonThrottle().failuresInARow(), 0);

    // A success starts the count again: two failures cost nothing.
    QVERIFY(!manager->logon(QStringLiteral("Master"), QStringLiteral("x")));
    QVERIFY(!manager->logon(QStringLiteral("Master"), QStringLiteral("y")));
    QVERIFY(manager->logon(QStringLiteral("Master"), kMasterPassword));
}

qint64 TestSecurityManager::failureTime(SecurityManager* manager, qint64* now, const QString& name)
{
    // Past any delay: the attempt is checked.
    *now += LogonThrottle::kMaxDelayMs;
    // Measures real time, while the throttle goes by the test's clock.
    QElapsedTimer timer;
    timer.start();
    // The clock moves on with every call, so every guess is a different text.
    if (manager->logon(name, QStringLiteral("WrongGuess-%1").arg(*now)))
        return -1;
    return timer.nsecsElapsed();
}

void TestSecurityManager::unknownNamesCostACheck_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("unknown name") << "Nobody";
    QTest::newRow("name of no character") << "";
    // The built-in users hold random digests of the older kind.
    QTest::newRow("older digest") << "Packer2";
}

// How long a refusal takes must not tell whether the name exists: the
// shortest of a few attempts (load only ever lengthens one), taken in turns
// with those of a known name whose hash is checked, is of the same order as
// theirs; a refusal without a hash would be a small fraction of it.
void TestSecurityManager::unknownNamesCostACheck()
{
    QFETCH(QString, name);
    // A cost that dwarfs looking the name up.
    PasswordHash::setCost({16384, 1, 1});
    // A hash keeps the cost it was made with, and init made Packer1's at the fixture's 8 KiB.
    // Saving the password again gives a hash at 16384 KiB, the cost to compare with. The fixture
    // of the next test sets the cheap cost again.
    User packer = m_fixture->model->getUser(3);
    packer.setPassword(kPackerPassword);
    QVERIFY(m_fixture->model->saveUser(packer));
    const auto manager = makeManager(true, true);
    QVERIFY(manager);
    qint64 now = 0;
    manager->logonThrottle().setClock([&now] { return now; });

    constexpr int kRounds = 5;
    // The probe passes when it takes at least a quarter of the known name's time: against 8000 us
    // it needs 2000 us.
    constexpr int kShareOfACheck = 4;
    // Starts at the largest value, so that the first measurement replaces it.
    qint64 known = std::numeric_limits<qint64>::max();
    qint64 probe = known;
    for (int i = 0; i < kRounds; ++i) {
        const qint64 knownTime = failureTime(manager.get(), &now, QStringLiteral("Packer1"));
        const qint64 probeTime = failureTime(manager.get(), &now, name);
        // Also stops on the -1 of an attempt that logged on, which qMin would otherwise keep as
        // the shortest time.
        QVERIFY(knownTime > 0 && probeTime > 0);
        known = qMin(known, knownTime);
        probe = qMin(probe, probeTime);
    }
    QVERIFY2(probe * kShareOfACheck >= known, qPrintable(QStringLiteral("%1 us against %2 us for a known name")
                                                             .arg(probe / 1000)
                                                             .arg(known / 1000)));
}

void TestSecurityManager::mergesAccountsFromSettings()
{
    const auto manager = makeManager(false, false);
    QVERIFY(manager);
    // Older digests are salted with UserModel::k_key. Made with another salt, this one would not
    // match at the log-on below.
    const QString digest = PasswordHash::legacyDigest(QStringLiteral("ewe"), UserModel::k_key);
    const QString hash = PasswordHash::hash(QStringLiteral("lamb"));
    // As long as a digest but not hexadecimal, so it has to be taken as clear text and hashed.
    const QString longPassword = QStringLiteral("thirty-two characters long text!");
    // Role 75 is new and role 50 exists already; the role without an id and the element of another
    // name are passed over. Legacy can have role 75 because the same document brings it. NoRole
    // names no role and Ghost one that does not exist, so neither becomes an account.
    const QString elements =
        QStringLiteral("<SecurityManager>\n"
                       " <Roles>\n"
                       "  <Role roleID=\"75\" permission=\"48\" description=\"Shearer\"/>\n"
                       "  <Role roleID=\"50\" permission=\"60\" description=\"Boss\"/>\n"
                       "  <Role permission=\"1\" description=\"No id\"/>\n"
                       "  <Other roleID=\"0\" permission=\"0\" description=\"Not a role\"/>\n"
                       " </Roles>\n"
                       " <Users>\n"
                       "  <User userName=\"Supervisor\" password=\"fleece\" roleID=\"50\"/>\n"
                       "  <User userName=\"Legacy\" password=\"%1\" roleID=\"75\"/>\n"
                       "  <User userName=\"Hashed\" password=\"%2\" roleID=\"100\"/>\n"
                       "  <User userName=\"Long\" password=\"%3\" roleID=\"100\"/>\n"
                       "  <User userName=\"NoRole\" password=\"x\"/>\n"
                       "  <User userName=\"Ghost\" password=\"x\" roleID=\"300\"/>\n"
                       " </Users>\n"
                       "</SecurityManager>")
            .arg(digest, hash, longPassword);
    QVERIFY(restore(manager.get(), elements, false));

    QStringList roles;
    for (const Role& role : manager->availableRoles())
        roles << QStringLiteral("%1:%2:%3").arg(role.roleID()).arg(role.description()).arg(role.permissions());
    // Role 50 takes the document's description and permission, unlike an existing user, who is
    // left as he was.
    QCOMPARE(roles, (QStringList{"0:Master:65535", "50:Boss:60", "75:Shearer:48", "100:User:48"}));
    // The document's "Supervisor" is refused: the unit has an account of that name.
    QCOMPARE(userNames(), (QStringList{"Master:0", "Supervisor:50", "Packer1:100", "Packer2:100", "Packer3:100",
                                       "Legacy:75", "Hashed:100", "Long:100"}));

    // Clear text arrives hashed, stored forms as they were.
    QCOMPARE(SecurityFixture::storedPassword(6), digest);
    // The built-in accounts hold the ids 1 to 5, so Legacy, Hashed and Long get 6, 7 and 8 in the
    // order of the document. Refused users take up no id.
    QCOMPARE(SecurityFixture::storedPassword(7), hash);
    QVERIFY(PasswordHash::isArgon2Hash(SecurityFixture::storedPassword(8)));
    QVERIFY(manager->logon(QStringLiteral("long"), longPassword));
    QVERIFY(manager->logon(QStringLiteral("Legacy"), QStringLiteral("ewe")));
    // The log-on above matched the older digest and put an Argon2id hash of the same password in
    // its place.
    QVERIFY(PasswordHash::isArgon2Hash(SecurityFixture::storedPassword(6)));
    // The current user carries the new hash too, not the digest that was read before the check.
    QCOMPARE(manager->currentUser().password(), SecurityFixture::storedPassword(6));
    QVERIFY(manager->logon(QStringLiteral("Hashed"), QStringLiteral("lamb")));
    // The password in the document does not open the unit's own Supervisor account.
    QVERIFY(!manager->logon(QStringLiteral("Supervisor"), QStringLiteral("fleece")));
}

void TestSecurityManager::refusesAccountsOfExistingNames_data()
{
    // The document's users, and the accounts there are afterwards.
    QTest::addColumn<QString>("users");
    QTest::addColumn<QStringList>("expected");
    // The built-in accounts and Åsa, whom the test adds before it restores the document.
    const QStringList unit {"Master:0", "Supervisor:50", "Packer1:100", "Packer2:100", "Packer3:100", "Åsa:100"};
    QTest::newRow("same name") << "<User userName=\"Packer1\" password=\"Doc-Pw-1\" roleID=\"0\"/>" << unit;
    QTest::newRow("other case") << "<User userName=\"PACKER1\" password=\"Doc-Pw-1\" roleID=\"0\"/>" << unit;
    // A comparison that folds only ASCII letters would take ÅSA for a new name.
    QTest::newRow("other case beyond ASCII")
        << "<User userName=\"ÅSA\" password=\"Doc-Pw-1\" roleID=\"0\"/>" << unit;
    // The second user meets the account that the first has just made, so Shearer keeps role 100
    // and does not get role 0.
    QTest::newRow("twice in the document")
        << "<User userName=\"Shearer\" password=\"Doc-Pw-1\" roleID=\"100\"/>"
           "<User userName=\"shearer\" password=\"Doc-Pw-2\" roleID=\"0\"/>"
        << unit + QStringList {"Shearer:100"};
}

// A document's account whose name the unit already has (in any case) is
// refused with a log line: the unit's account keeps its role and password,
// and the log-on list holds each name once.
void TestSecurityManager::refusesAccountsOfExistingNames()
{
    QFETCH(QString, users);
    QFETCH(QStringList, expected);
    QVERIFY(m_fixture->addUser(QStringLiteral("Åsa"), 100, kPackerPassword) > 0);
    const auto manager = makeManager(true, true);
    QVERIFY(manager);
    Singleton<DebugLogger>::instance().openLogFile();
    // Only text after this point is searched, so a message from an earlier row cannot pass for
    // this one's.
    const int logStart = TestSupport::logText().size();
    QVERIFY(restore(manager.get(), QStringLiteral("<SecurityManager><Users>%1</Users></SecurityManager>").arg(users),
                    false));
    QCOMPARE(userNames(), expected);
    QVERIFY(TestSupport::logText().mid(logStart).contains(QStringLiteral("an account of that name exists")));
    QStringList listed;
    for (const User& user : manager->availableUsers())
        listed << user.userName().toCaseFolded();
    // The set drops repeated names: "Shearer" and "shearer" fold to one entry, and the sizes would
    // then be 1 and 2.
    QCOMPARE(QSet<QString>(listed.cbegin(), listed.cend()).size(), listed.size());
    for (const QString& name : {QStringLiteral("Packer1"), QStringLiteral("Åsa")}) {
        QVERIFY(manager->logon(name, kPackerPassword));
        QCOMPARE(manager->currentUser().role().roleID(), qint64(100));
        // Each round has one failure after a success, so the throttle never gets to a delay that
        // would refuse the next log-on.
        QVERIFY(!manager->logon(name, QStringLiteral("Doc-Pw-1")));
    }
}

void TestSecurityManager::favouriteBringsNoAccounts()
{
    const auto manager = makeManager(false, false);
    QVERIFY(manager);
    const QStringList before = userNames();
    // The document is read without an error: for a favourite the accounts are passed over, and
    // restore still reports success.
    QVERIFY(restore(manager.get(),
                    QStringLiteral("<SecurityManager><Roles><Role roleID=\"0\" permission=\"0\" description=\"X\"/>"
                                   "</Roles><Users><User userName=\"Intruder\" password=\"x\" roleID=\"0\"/>"
                                   "</Users></SecurityManager>"),
                    true));
    QCOMPARE(userNames(), before);
    // Role 0 is tried as well, since settings that are no favourite do change an existing role.
    QCOMPARE(manager->getRole(0).description(), QStringLiteral("Master"));
}

void TestSecurityManager::writesNoSettingsElement()
{
    const auto manager = makeManager(true, true);
    QVERIFY(manager);
    QVERIFY(manager->logon(QStringLiteral("Master"), kMasterPassword));
    // A second client gives the file some content, so that a missing SecurityManager element is
    // not just the sign of an empty file.
    TestFavouriteClient other;
    for (bool isFavourite : {false, true}) {
        FavouriteContainer container(QDir::current().absoluteFilePath(QStringLiteral("written.kvfav")));
        QVERIFY(container.save({&other, manager.get()}, isFavourite));
        QFile file(container.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("<TestClient"));
        QVERIFY(!text.contains("SecurityManager"));
        // Each Argon2id hash starts with this text, so one written under any other element would
        // be found too.
        QVERIFY(!text.contains("$argon2id$"));
    }
}

void TestSecurityManager::stampsWeightRecords_data()
{
    QTest::addColumn<bool>("securityOn");
    QTest::addColumn<QString>("logOnAs");
    QTest::addColumn<QVariant>("stamp");

    QTest::newRow("security off") << false << "" << QVariant(QStringLiteral("Master"));
    QTest::newRow("security on, logged on") << true << "packer1" << QVariant(QStringLiteral("Packer1"));
    // Nobody logged on means a null stamp, not an empty text.
    QTest::newRow("security on, nobody") << true << "" << QVariant();
    QTest::newRow("security on, failed attempt") << true << "nobody" << QVariant();
}

void TestSecurityManager::stampsWeightRecords()
{
    QFETCH(bool, securityOn);
    QFETCH(QString, logOnAs);
    QFETCH(QVariant, stamp);
    const auto manager = makeManager(securityOn, securityOn);
    QVERIFY(manager);
    // The result is not checked because the last row is meant to fail here.
    if (!logOnAs.isEmpty())
        manager->logon(logOnAs, kPackerPassword);
    QVERIFY(TestDb::exec(QStringLiteral("INSERT INTO SessionTable (sessionid) VALUES (1)")));
    WeightTableModel* table =
        WeightTableModel::Initialise(nullptr, m_fixture->fieldManager(), m_fixture->fat(),
                                     m_fixture->weightPublisher(), manager.get(), &m_fixture->features);
    const qint64 id = table->addWeightRecordWithoutWeight(-1, 1);
    // Deleted before the checks, since a failed one returns from the test at once, and while the
    // manager it was given still exists.
    delete table;
    QVERIFY(id >= 0);
    const QVariant stored =
        TestDb::value(QStringLiteral("SELECT userstamp FROM WeightTable WHERE weightid = ?"), {id});
    // Null is compared apart from the text, because a null value and an empty one both turn into
    // "".
    QCOMPARE(stored.isNull(), stamp.isNull());
    QCOMPARE(stored.toString(), stamp.toString());
}

void TestSecurityManager::isTheLastSettingsClient()
{
    QObject parent;
    QuorvelApp* app = Singleton<QuorvelApp>::construct(&parent);
    ISecurityManager* manager = app->securityManager();
    QCOMPARE(static_cast<ISecurityManager*>(app->_securityManager()), manager);
    QVERIFY(app->userModel());
    // The app's own user model finds the built-in master by a name in capitals.
    QCOMPARE(app->userModel()->getUser(QStringLiteral("MASTER")).userId(), qint64(1));
    const QList<FavouriteClient*> clients = app->favouriteClients();
    // The position is part of the rule: a client added to the list behind the manager makes this
    // fail.
    QCOMPARE(clients.last(), static_cast<FavouriteClient*>(app->_securityManager()));
    QCOMPARE(clients.last()->rootNode(), QStringLiteral("SecurityManager"));
}

void TestSecurityManager::keepsPasswordsOutOfTheLog()
{
    DebugLogger& logger = Singleton<DebugLogger>::instance();
    // The log file of this test's board, with every statement written.
    logger.openLogFile();
    // The logger is shared by the whole process, so its setting is kept here and put back after
    // the block.
    const quint32 savedWord = logger.logOn();
    logger.setLogOn(0xffffffffu);
    const QString wrong = QStringLiteral("WrongGuess-913");
    const QString documentPassword = QStringLiteral("DocSecret-774");
    const QString newPassword = QStringLiteral("NewSecret-552");
    const QString digest = PasswordHash::legacyDigest(QStringLiteral("OldSecret-331"), UserModel::k_key);
    {
        // The manager lives in this block only, so whatever is logged while it is destroyed is in
        // the text searched below.
        const auto manager = makeManager(true, true);
        QVERIFY(manager);
        QVERIFY(manager->logon(QStringLiteral("Master"), kMasterPassword));
        QVERIFY(!manager->logon(QStringLiteral("Master"), wrong));
        // Takes a clear-text password through the model alone, without the manager.
        QVERIFY(m_fixture->addUser(QStringLiteral("Shearer"), 100, newPassword) > 0);
        // Brings in one password in clear and one as an older digest, the two forms that a
        // document's import handles differently.
        QVERIFY(restore(manager.get(),
                        QStringLiteral("<SecurityManager><Users>"
                                       "<User userName=\"Docker\" password=\"%1\" roleID=\"100\"/>"
                                       "<User userName=\"Elder\" password=\"%2\" roleID=\"100\"/>"
                                       "</Users></SecurityManager>")
                            .arg(documentPassword, digest),
                        false));
        // Puts a hash in the place of the digest, so the old password, the digest and the new hash
        // are all at work in one log-on. The single failure before it causes no delay.
        QVERIFY(manager->logon(QStringLiteral("Elder"), QStringLiteral("OldSecret-331")));
    }
    logger.setLogOn(savedWord);

    const QString log = TestSupport::logText();
    // The log is the one written: it holds the failed attempt's user name.
    QVERIFY(log.contains(QStringLiteral("SecurityManager::logon - failed for")));
    // Table names in the logged statements are quoted (and the quotes escaped).
    QVERIFY(log.contains(QRegularExpression(QStringLiteral("UPDATE \\\\?\"?UserTable"))));
    QStringList secrets {kMasterPassword, kPackerPassword, wrong, documentPassword, newPassword,
                         QStringLiteral("OldSecret-331"), digest};
    // Adds what the database holds now, including hashes that the test never saw.
    secrets << TestDb::column(QStringLiteral("SELECT password FROM UserTable"));
    for (const QString& secret : qAsConst(secrets)) {
        // Each text contains the empty string, so an empty secret would fail the next check
        // without having leaked.
        QVERIFY(!secret.isEmpty());
        QVERIFY2(!log.contains(secret), qPrintable(secret));
        // Nor any long part of a hash (its salt or its output).
        const QStringList parts = secret.split(QLatin1Char('$'), Qt::SkipEmptyParts);
        // Splitting "$argon2id$v=19$m=8,t=1,p=1$salt$output" at the dollar signs gives five parts.
        // The first three are shorter than 16 characters and are left out, as they are no secret.
        for (const QString& part : parts) {
            if (part.size() >= 16)
                QVERIFY2(!log.contains(part), qPrintable(part));
        }
    }
}

void TestSecurityManager::keepsTheLastMasterAccount_data()
{
    QTest::addColumn<bool>("securityOn");
    QTest::addColumn<bool>("secondMaster");
    QTest::addColumn<bool>("kept");
    // The account is kept only when security is on and there is no second master; each of the
    // other rows lifts one of the two conditions.
    QTest::newRow("security on, one master") << true << false << true;
    QTest::newRow("security on, two masters") << true << true << false;
    QTest::newRow("security off, one master") << false << false << false;
}

// While security is on, the only account of the master role is neither
// demoted nor deleted, by whoever asks; its password still changes, and the
// master at work is read again when it does.
void TestSecurityManager::keepsTheLastMasterAccount()
{
    QFETCH(bool, securityOn);
    QFETCH(bool, secondMaster);
    QFETCH(bool, kept);
    if (secondMaster)
        QVERIFY(m_fixture->addUser(QStringLiteral("Boss"), 0, QStringLiteral("Boss-Pass-9")) > 0);
    const auto manager = makeManager(true, securityOn);
    QVERIFY(manager);
    // With security off the manager has already taken the master, so Master is the current user in
    // every row.
    if (securityOn)
        QVERIFY(manager->logon(QStringLiteral("Master"), kMasterPassword));

    User master = m_fixture->model->getUser(1);
    QCOMPARE(manager->isLastMasterAccount(master), kept);
    master.setPassword(QStringLiteral("Another-Master-2"));
    // Saving is refused for the loss of the role, not for the account as such, so a new password
    // goes through in every row.
    QVERIFY(manager->saveUser(master));
    QCOMPARE(manager->currentUser().password(), SecurityFixture::storedPassword(1));
    QVERIFY(manager->isCurrentAccount(m_fixture->model->getUser(1)));

    master.setRole(m_fixture->model->getRole(50));
    // A refused save leaves role 50 in this local copy, so the next line reads the account from
    // the model again.
    QCOMPARE(manager->saveUser(master), !kept);
    QCOMPARE(m_fixture->model->getUser(1).role().isMasterRole(), kept);
    // In the rows that allow it, the account goes even though it is the current user's own.
    QCOMPARE(manager->deleteUser(1), !kept);
    // For an id that is gone getUser returns a user whose role id is -1, so this tells whether the
    // account still exists.
    QCOMPARE(m_fixture->model->getUser(1).role().roleID() != -1, kept);
    // Anybody else goes.
    QVERIFY(manager->deleteUser(3));
}

QTEST_GUILESS_MAIN(TestSecurityManager)
#include "tst_securitymanager.moc"
