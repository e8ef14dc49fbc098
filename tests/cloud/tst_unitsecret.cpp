// The unit's own secret and the cloud account secrets stored under it: made
// once, kept owner-only beside the database and nowhere in the settings
// document; a copy of the document opens on no other unit; secrets of an
// older document (under the passphrase every unit shared) still open and
// move to the unit's own; the program's account store uses it.

#include "logging/debuglogger.h"
#include "mvp/accounts/accountsettingsmanager.h"
#include "mvp/farlo/cloudservicesettings.h"
#include "startup/quorvelapp.h"
#include "security/unitsecret.h"

#include "testboard.h"

#include <QtTest>

#include <sys/stat.h>

namespace {
const QString kSecretAccount = QStringLiteral("Pellucar Livestock");
const QString kSecretPassword = QStringLiteral("Stick-Secret-81");
const QString kSecretToken = QStringLiteral("Access-Token-62");

int secretFileMode()
{
    struct stat info {};
    if (::stat(QFile::encodeName(UnitSecret::fileName()).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 0777);
}

// The settings element of a store, as the current-settings document (and a
// copy of it on a stick) holds it.
QString secretSettingsText(AccountSettingsManager& store)
{
    QDomDocument document;
    QDomElement settings = document.createElement(QStringLiteral("Settings"));
    document.appendChild(settings);
    store.save(settings, document, false);
    return document.toString();
}

QDomElement secretElementOf(const QString& text)
{
    QDomDocument document;
    document.setContent(text);
    return document.documentElement().firstChildElement();
}

QString secretStoredPassword(const QString& text)
{
    return secretElementOf(text).firstChildElement().attribute(QStringLiteral("password"));
}

// A store as the program makes it on the unit whose working directory is current.
std::unique_ptr<AccountSettingsManager> secretUnitStore()
{
    auto store = std::make_unique<AccountSettingsManager>();
    store->setPassphrase(UnitSecret::passphrase());
    return store;
}
} // namespace

class TestUnitSecret : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_board = std::make_unique<TestBoard>();
        Singleton<DebugLogger>::instance().openLogFile();
    }
    void cleanup() { m_board.reset(); }

    void madeOnceAndKeptOwnerOnly();
    void unusableFileIsReplaced_data();
    void unusableFileIsReplaced();
    void stickCopyOpensOnNoOtherUnit();
    void olderSecretsMoveToTheUnitsOwn();
    void theProgramStoresUnderTheUnitsSecret();

private:
    std::unique_ptr<TestBoard> m_board;
};

void TestUnitSecret::madeOnceAndKeptOwnerOnly()
{
    QCOMPARE(UnitSecret::fileName(), m_board->workDir() + QStringLiteral("/unit_secret.key"));
    QCOMPARE(secretFileMode(), -1);
    const QString secret = UnitSecret::passphrase();
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(secret).hasMatch());
    QCOMPARE(secretFileMode(), 0600);
    QCOMPARE(UnitSecret::passphrase(), secret);
    // A copy or an editor that widened the mode: narrowed again, same secret.
    QVERIFY(QFile::setPermissions(UnitSecret::fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                              | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QCOMPARE(UnitSecret::passphrase(), secret);
    QCOMPARE(secretFileMode(), 0600);
    QVERIFY(!QFile::exists(UnitSecret::fileName() + QStringLiteral(".new")));
    QVERIFY(!TestSupport::logText().contains(secret));
}

void TestUnitSecret::unusableFileIsReplaced_data()
{
    QTest::addColumn<QByteArray>("contents");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("too short") << QByteArray(63, 'a');
    QTest::newRow("too long") << QByteArray(65, 'a');
    QTest::newRow("not hexadecimal") << QByteArray(64, 'g');
    QTest::newRow("upper-case digits") << QByteArray(64, 'A');
}

void TestUnitSecret::unusableFileIsReplaced()
{
    QFETCH(QByteArray, contents);
    QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/unit_secret.key"), contents));
    const QString secret = UnitSecret::passphrase();
    QCOMPARE(secret.size(), 2 * UnitSecret::kSecretBytes);
    QVERIFY(secret.toLatin1() != contents);
    QCOMPARE(UnitSecret::passphrase(), secret);
    QCOMPARE(secretFileMode(), 0600);
}

void TestUnitSecret::stickCopyOpensOnNoOtherUnit()
{
    const QString ownSecret = UnitSecret::passphrase();
    QString stickCopy;
    {
        auto store = secretUnitStore();
        QVERIFY(store->createNewAccount(kSecretAccount));
        store->setUserName(kSecretAccount, QStringLiteral("ann"));
        QVERIFY(store->setPassword(kSecretAccount, kSecretPassword));
        QVERIFY(store->setAccessToken(kSecretAccount, kSecretToken));
        stickCopy = secretSettingsText(*store);
    }
    for (const QString& secret : {kSecretPassword, kSecretToken, ownSecret})
        QVERIFY2(!stickCopy.contains(secret), qPrintable(secret));
    // Not under the passphrase every unit shared.
    const QString stored = secretStoredPassword(stickCopy);
    QCOMPARE(AccountSettingsManager::decrypt(stored, QLatin1String(CloudServiceSettings::kDefaultPassphrase)), stored);

    {
        // Another unit: a board of its own, with a secret of its own.
        TestBoard other;
        auto store = secretUnitStore();
        QVERIFY(UnitSecret::passphrase() != ownSecret);
        QVERIFY(store->load(nullptr, secretElementOf(stickCopy), false));
        // Nothing to hand to a server, not even the sealed text: the user
        // is asked for the password again.
        QCOMPARE(store->password(kSecretAccount), QString());
        QCOMPARE(store->accessToken(kSecretAccount), QString());
    }
    // The unit itself reads its copy back.
    auto store = secretUnitStore();
    QVERIFY(store->load(nullptr, secretElementOf(stickCopy), false));
    QCOMPARE(store->password(kSecretAccount), kSecretPassword);
    QCOMPARE(store->accessToken(kSecretAccount), kSecretToken);
}

void TestUnitSecret::olderSecretsMoveToTheUnitsOwn()
{
    const QString shared = QLatin1String(CloudServiceSettings::kDefaultPassphrase);
    bool ok = false;
    const QString olderPassword = AccountSettingsManager::encrypt(kSecretPassword, shared, &ok);
    QVERIFY(ok);
    const QString olderToken = AccountSettingsManager::encrypt(kSecretToken, shared, &ok);
    QVERIFY(ok);
    const QString older = QStringLiteral("<Settings><AccountManager version=\"1\"><Account name=\"%1\" user=\"ann\" "
                                         "password=\"%2\" accessToken=\"%3\"/></AccountManager></Settings>")
                              .arg(kSecretAccount, olderPassword, olderToken);

    auto store = secretUnitStore();
    QVERIFY(store->load(nullptr, secretElementOf(older), false));
    QCOMPARE(store->password(kSecretAccount), kSecretPassword);
    QCOMPARE(store->accessToken(kSecretAccount), kSecretToken);
    const QString saved = secretSettingsText(*store);
    const QString stored = secretStoredPassword(saved);
    QCOMPARE(AccountSettingsManager::decrypt(stored, UnitSecret::passphrase()), kSecretPassword);
    QCOMPARE(AccountSettingsManager::decrypt(stored, shared), stored);
    QVERIFY(!saved.contains(olderToken));
}

void TestUnitSecret::theProgramStoresUnderTheUnitsSecret()
{
    QObject parent;
    QuorvelApp* app = Singleton<QuorvelApp>::construct(&parent);
    AccountSettingsManager* store = app->accountSettingsManager();
    QVERIFY(store->createNewAccount(kSecretAccount));
    store->setUserName(kSecretAccount, QStringLiteral("ann"));
    QVERIFY(store->setPassword(kSecretAccount, kSecretPassword));
    const QString stored = secretStoredPassword(secretSettingsText(*store));
    QCOMPARE(secretFileMode(), 0600);
    QCOMPARE(AccountSettingsManager::decrypt(stored, UnitSecret::passphrase()), kSecretPassword);
    QCOMPARE(AccountSettingsManager::decrypt(stored, QLatin1String(CloudServiceSettings::kDefaultPassphrase)), stored);
}

QTEST_GUILESS_MAIN(TestUnitSecret)
#include "tst_unitsecret.moc"
