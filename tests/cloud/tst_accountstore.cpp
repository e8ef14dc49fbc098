// The cloud account store: setters and lookups, the settings element it
// writes and reads (versions 0 and 1), and its secrets at rest.

#include "mvp/accounts/accountsettingsmanager.h"
#include "mvp/farlo/cloudservicesettings.h"

#include "testboard.h"

#include <QtTest>

namespace {
// The account most tests use. It sorts after "LIC", which the expected name lists rely on.
const QString kStoreAccount = QStringLiteral("Pellucar Livestock");

// Saves into a fresh document and returns it. Whatever the store writes stands below a Settings
// root, so callers step down once to reach the store's element and once more for the account.
QDomDocument storeSaved(AccountSettingsManager& store, bool favourite = false)
{
    QDomDocument document;
    QDomElement settings = document.createElement(QStringLiteral("Settings"));
    document.appendChild(settings);
    store.save(settings, document, favourite);
    return document;
}

QDomElement storeElement(const QString& xml)
{
    QDomDocument document;
    document.setContent(xml);
    return document.documentElement();
}
}

// Each test builds its own stores, so no account carries over from one to the next and the tests
// can run in any order.
class TestAccountStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::ensureLogger(); }

    // Setters on an unknown name return false and must not create the account as a side effect;
    // lookups answer with empty values or a default FarmData.
    void unknownAccount()
    {
        AccountSettingsManager store;
        QVERIFY(!store.setUserName(kStoreAccount, QStringLiteral("ann")));
        QVERIFY(!store.setPassword(kStoreAccount, QStringLiteral("secret")));
        QVERIFY(!store.setAccessToken(kStoreAccount, QStringLiteral("token")));
        QVERIFY(store.accountNames().isEmpty());
        QVERIFY(store.password(kStoreAccount).isEmpty());
        QVERIFY(!store.removeAccount(kStoreAccount));
        QCOMPARE(store.getFarmData(kStoreAccount, QStringLiteral("North")), FarmData());
    }

    void createKeepsExisting()
    {
        AccountSettingsManager store;
        QVERIFY(store.createNewAccount(QStringLiteral("LIC")));
        QVERIFY(store.createNewAccount(kStoreAccount));
        // The user name is needed for the check below, since password() returns nothing for an
        // account without one.
        store.setUserName(kStoreAccount, QStringLiteral("ann"));
        store.setPassword(kStoreAccount, QStringLiteral("pw1"));
        store.setAccessToken(kStoreAccount, QStringLiteral("at"));
        // A second creation under the same name is refused and must leave the stored secrets
        // alone, not reset the account.
        QVERIFY(!store.createNewAccount(kStoreAccount));
        QCOMPARE(store.password(kStoreAccount), QStringLiteral("pw1"));
        QCOMPARE(store.accessToken(kStoreAccount), QStringLiteral("at"));
        QCOMPARE(store.accountNames(), (QList<QString> {QStringLiteral("LIC"), kStoreAccount}));
        QVERIFY(store.removeAccount(QStringLiteral("LIC")));
        QCOMPARE(store.accountNames(), QList<QString> {kStoreAccount});
    }

    // Rows for the farm ID being filled into the stored address when URL() is called.
    void urlMarker_data()
    {
        QTest::addColumn<QString>("urlTemplate");
        QTest::addColumn<QString>("farmId");
        QTest::addColumn<QString>("expected");
        const QString base = QStringLiteral("https://api.example/farms/%1/sessions/import");
        QTest::newRow("farm 42") << base << "42" << "https://api.example/farms/42/sessions/import";
        // An empty ID still uses up the marker, which leaves two slashes in a row.
        QTest::newRow("no farm") << base << "" << "https://api.example/farms//sessions/import";
        QTest::newRow("no marker") << "https://lic.example/v0/csv" << "42" << "https://lic.example/v0/csv";
        // Only the lowest-numbered marker takes the ID, as with QString::arg(): with 7, a/%2/%1
        // becomes a/%2/7.
        QTest::newRow("lowest marker only") << "a/%2/%1" << "7" << "a/%2/7";
    }

    void urlMarker()
    {
        QFETCH(QString, urlTemplate);
        QFETCH(QString, farmId);
        QFETCH(QString, expected);
        AccountSettingsManager store;
        store.createNewAccount(kStoreAccount);
        store.setURL(kStoreAccount, urlTemplate);
        store.setFarmID(kStoreAccount, farmId);
        QCOMPARE(store.URL(kStoreAccount), expected);
    }

    void farms()
    {
        AccountSettingsManager store;
        store.createNewAccount(kStoreAccount);
        // Names that differ only in case, and a name that appears twice, are all kept in the given
        // order. Looking up North gives 17: the match is case-sensitive, which rules out 18, and
        // the first hit wins over 19.
        const QList<FarmData> list {{QStringLiteral("North"), QStringLiteral("17")},
                                    {QStringLiteral("north"), QStringLiteral("18")},
                                    {QStringLiteral("North"), QStringLiteral("19")}};
        QVERIFY(store.setAvailableFarms(kStoreAccount, list));
        QCOMPARE(store.availableFarms(kStoreAccount), list);
        QCOMPARE(store.getFarmData(kStoreAccount, QStringLiteral("North")).id, QStringLiteral("17"));
        QCOMPARE(store.getFarmData(kStoreAccount, QStringLiteral("Nowhere")), FarmData());
    }

    void passwords()
    {
        AccountSettingsManager store;
        store.createNewAccount(kStoreAccount);
        // The setter accepts a password before there is a user name; it is held back only on
        // reading and appears once the name is set.
        QVERIFY(store.setPassword(kStoreAccount, QStringLiteral("pw1")));
        // No user name: no password is handed out.
        QVERIFY(store.password(kStoreAccount).isEmpty());
        store.setUserName(kStoreAccount, QStringLiteral("ann"));
        QCOMPARE(store.password(kStoreAccount), QStringLiteral("pw1"));

        // Steps from Settings to the store's element to its first account, and keeps the sealed
        // text for comparison.
        const QString firstStored = storeSaved(store).documentElement().firstChildElement().firstChildElement()
                                        .attribute(QStringLiteral("password"));
        // Setting the same password again must keep the stored text unchanged. As encrypt() gives
        // a different result on each call, sealing it anew would show up here as a difference.
        QVERIFY(store.setPassword(kStoreAccount, QStringLiteral("pw1")));
        QCOMPARE(storeSaved(store).documentElement().firstChildElement().firstChildElement()
                     .attribute(QStringLiteral("password")),
                 firstStored);
        QVERIFY(store.setPassword(kStoreAccount, QStringLiteral("pw2")));
        QCOMPARE(store.password(kStoreAccount), QStringLiteral("pw2"));
        // An empty password removes the stored one.
        QVERIFY(store.setPassword(kStoreAccount, QString()));
        QVERIFY(store.password(kStoreAccount).isEmpty());
    }

    // Works on the static helpers alone, without a store. The non-ASCII sample also shows that the
    // text encoding survives the round trip.
    void encryption()
    {
        const QString passphrase = QStringLiteral("Paddock4827");
        bool ok = false;
        const QString a = AccountSettingsManager::encrypt(QStringLiteral("pässwörd"), passphrase, &ok);
        QVERIFY(ok);
        const QString b = AccountSettingsManager::encrypt(QStringLiteral("pässwörd"), passphrase);
        // The same text under the same passphrase must seal differently each time, so two sealed
        // texts can never be compared to find out whether their secrets are equal.
        QVERIFY(a != b);
        // The result carries no armour line and no trailing newline, so it can sit in an XML
        // attribute.
        QVERIFY(!a.contains(QLatin1String("BEGIN")) && !a.endsWith(QLatin1Char('\n')));
        QCOMPARE(AccountSettingsManager::decrypt(a, passphrase), QStringLiteral("pässwörd"));
        // Another passphrase and older plain texts read back as stored.
        QCOMPARE(AccountSettingsManager::decrypt(a, QStringLiteral("Another1234")), a);
        // decrypt() returns its input when it cannot open it, so its result alone does not tell
        // success from failure. The store is stricter about sealed texts, as
        // damagedSecretsReadEmpty() shows.
        QCOMPARE(AccountSettingsManager::decrypt(QStringLiteral("plain"), passphrase), QStringLiteral("plain"));
    }

    // Fills every field, saves, and loads into a second store, to separate what is kept in the
    // document from what lives in memory only.
    void saveAndReload()
    {
        AccountSettingsManager store;
        store.createNewAccount(kStoreAccount);
        store.setUserName(kStoreAccount, QStringLiteral("ann"));
        store.setPassword(kStoreAccount, QStringLiteral("Secret-Pw"));
        store.setAccessToken(kStoreAccount, QStringLiteral("Access-Tok"));
        store.setRefreshToken(kStoreAccount, QStringLiteral("Refresh-Tok"));
        store.setURL(kStoreAccount, QStringLiteral("https://a/farms/%1/import"));
        store.setAccountValidateURL(kStoreAccount, QStringLiteral("https://a/oauth2/token"));
        store.setFarmsURL(kStoreAccount, QStringLiteral("https://a/users/me/farms"));
        store.setUsersURL(kStoreAccount, QStringLiteral("https://a/users/me"));
        store.setFarmName(kStoreAccount, QStringLiteral("North"));
        store.setFarmID(kStoreAccount, QStringLiteral("17"));
        store.setDefaultFarm(kStoreAccount, QStringLiteral("North"));
        store.setDefaultFarmID(kStoreAccount, QStringLiteral("17"));
        store.setTestReachableURL(kStoreAccount, QStringLiteral("https://a/timeZones"));
        store.setAvailableFarms(kStoreAccount, {{QStringLiteral("North"), QStringLiteral("17")}});

        const QDomDocument document = storeSaved(store);
        const QString text = document.toString();
        // Searches the whole document text, so a secret written in clear in any attribute is
        // caught.
        for (const char* secret : {"Secret-Pw", "Access-Tok", "Refresh-Tok"})
            QVERIFY2(!text.contains(QLatin1String(secret)), secret);
        const QDomElement root = document.documentElement().firstChildElement();
        QCOMPARE(root.tagName(), QStringLiteral("AccountManager"));
        QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("1"));
        // The address is saved as a template with its marker, not with farm 17 filled in;
        // otherwise the reloaded account would be tied to that farm.
        QCOMPARE(root.firstChildElement().attribute(QStringLiteral("URL")), QStringLiteral("https://a/farms/%1/import"));

        AccountSettingsManager reloaded;
        // load() is given the store's own element, not the Settings element around it.
        QVERIFY(reloaded.load(nullptr, root, false));
        QCOMPARE(reloaded.userName(kStoreAccount), QStringLiteral("ann"));
        QCOMPARE(reloaded.password(kStoreAccount), QStringLiteral("Secret-Pw"));
        QCOMPARE(reloaded.accessToken(kStoreAccount), QStringLiteral("Access-Tok"));
        QCOMPARE(reloaded.refreshToken(kStoreAccount), QStringLiteral("Refresh-Tok"));
        // The farm ID is not saved, so the marker is filled with nothing and /farms/%1/import
        // reads as /farms//import.
        QCOMPARE(reloaded.URL(kStoreAccount), QStringLiteral("https://a/farms//import"));
        QCOMPARE(reloaded.acccountValidateURL(kStoreAccount), QStringLiteral("https://a/oauth2/token"));
        QCOMPARE(reloaded.farmsURL(kStoreAccount), QStringLiteral("https://a/users/me/farms"));
        QCOMPARE(reloaded.usersURL(kStoreAccount), QStringLiteral("https://a/users/me"));
        // None of these is written, so they have to be set again after every load. The same goes
        // for the list of available farms.
        for (const QString& memoryOnly :
             {reloaded.farmName(kStoreAccount), reloaded.farmID(kStoreAccount), reloaded.defaultFarmName(kStoreAccount),
              reloaded.defaultFarmID(kStoreAccount), reloaded.testReachableURL(kStoreAccount)})
            QVERIFY(memoryOnly.isEmpty());
        QVERIFY(reloaded.availableFarms(kStoreAccount).isEmpty());
        // A reloaded account's password stays until the user gives a new one.
        QVERIFY(reloaded.setPassword(kStoreAccount, QStringLiteral("Secret-Pw")));
        QCOMPARE(reloaded.password(kStoreAccount), QStringLiteral("Secret-Pw"));
    }

    // A version 1 document may still hold secrets in clear, and these must be read as they stand.
    void olderPlainTokensRead()
    {
        AccountSettingsManager store;
        QVERIFY(store.load(nullptr,
                           storeElement(QStringLiteral("<AccountManager version=\"1\"><Account name=\"LIC\" user=\"u\" "
                                                       "password=\"plainpw\" accessToken=\"plaintok\"/></AccountManager>")),
                           false));
        QCOMPARE(store.password(QStringLiteral("LIC")), QStringLiteral("plainpw"));
        QCOMPARE(store.accessToken(QStringLiteral("LIC")), QStringLiteral("plaintok"));
    }

    void damagedSecretsReadEmpty_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        // The store seals and opens its secrets under this passphrase here; with another one, the
        // "whole" row could not read back its text.
        const QString passphrase = QString::fromLatin1(CloudServiceSettings::kDefaultPassphrase);
        bool ok = false;
        const QString sealed = AccountSettingsManager::encrypt(QStringLiteral("Stored-Secret-7"), passphrase, &ok);
        QVERIFY(ok);
        QString changed = sealed;
        // An asterisk is not in the Base64 alphabet, so decoding has to notice it. The length
        // stays the same.
        changed[10] = QLatin1Char('*');
        QTest::newRow("a character outside Base64") << changed << QString();
        // 24 Base64 characters decode to only 18 bytes. Too short to open, the text must still be
        // recognised as a damaged secret and not passed through as one stored in clear.
        QTest::newRow("cut before its header") << sealed.left(24) << QString();
        // The start is intact here and only the last six characters are gone, so the fault shows
        // no earlier than at the cipher text.
        QTest::newRow("cut in its cipher text") << sealed.left(sealed.size() - 6) << QString();
        QTest::newRow("another unit's")
            << AccountSettingsManager::encrypt(QStringLiteral("Stored-Secret-7"), QStringLiteral("Other-Unit-55"))
            << QString();
        // The two rows that must give the secret back: one sealed and undamaged, one never sealed.
        QTest::newRow("whole") << sealed << "Stored-Secret-7";
        QTest::newRow("older, in clear") << "Stored-Secret-7" << "Stored-Secret-7";
    }

    // A stored secret that does not open reads empty, so that the wizard
    // asks for it, whether it was sealed under another unit's key or damaged;
    // only a secret an older unit stored in clear reads through.
    void damagedSecretsReadEmpty()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        // The element is built by hand, because the setters would seal the value again and the
        // damaged text would never reach load().
        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("AccountManager"));
        root.setAttribute(QStringLiteral("version"), QStringLiteral("1"));
        QDomElement account = document.createElement(QStringLiteral("Account"));
        account.setAttribute(QStringLiteral("name"), kStoreAccount);
        account.setAttribute(QStringLiteral("user"), QStringLiteral("ann"));
        // The same text serves as password and as token, so both ways of reading a secret are
        // checked. The user name above is needed for password() to answer at all.
        account.setAttribute(QStringLiteral("password"), stored);
        account.setAttribute(QStringLiteral("accessToken"), stored);
        root.appendChild(account);
        document.appendChild(root);
        AccountSettingsManager store;
        QVERIFY(store.load(nullptr, root, false));
        QCOMPARE(store.password(kStoreAccount), expected);
        QCOMPARE(store.accessToken(kStoreAccount), expected);
    }

    void readers_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("validateUrl");
        QTest::addColumn<QString>("farmsUrl");
        QTest::addColumn<QString>("farmName");

        // %1 takes the version attribute, %2 the upload address and %3 the validation address. The
        // three-argument arg() fills them in one pass, so a marker inside an inserted address is
        // left alone.
        const QString legacy = QStringLiteral("<AccountManager%1><Account name=\"Old\" user=\"u\" password=\"p\" "
                                              "farmName=\"North\" URL=\"%2\" defaultAccountValidateURL=\"%3\"/>"
                                              "</AccountManager>");
        // A missing version attribute counts as version 0. The two known old addresses are
        // replaced by their successors on loading.
        QTest::newRow("version 0 migrates")
            << legacy.arg(QString(), AccountSettingsManager::legacyUploadUrl(), AccountSettingsManager::legacyValidateUrl())
            << true << QStringList {"Old"} << AccountSettingsManager::migratedUploadUrl()
            << AccountSettingsManager::migratedValidateUrl() << "" << "North";
        // Addresses other than the known old ones are kept as they are, even in version 0.
        QTest::newRow("version 0 other address")
            << legacy.arg(QStringLiteral(" version=\"0\""), "https://x/up", "https://x/check") << true
            << QStringList {"Old"} << "https://x/up" << "https://x/check" << "" << "North";
        // An unknown version makes load() return false and adds no account, so this row expects no
        // names.
        QTest::newRow("version 2 refused") << legacy.arg(QStringLiteral(" version=\"2\""), "u", "v") << false
                                           << QStringList {} << "" << "" << "" << "";
        // This account name gets a default farms address when the document gives none. The farm
        // name is ignored in version 1, and both the foreign element and the account without a
        // name are skipped.
        QTest::newRow("version 1 Farlo default farms")
            << "<AccountManager version=\"1\"><Account name=\"Farlo\" user=\"u\" farmName=\"North\"/>"
               "<Other name=\"X\"/><Account user=\"nameless\"/></AccountManager>"
            << true << QStringList {"Farlo"} << "" << "" << AccountSettingsManager::legacyFarmsUrl() << "";
        QTest::newRow("version 1 other name")
            << "<AccountManager version=\"1\"><Account name=\"Farlo2\" URL=\"https://x/%1\"/></AccountManager>" << true
            << QStringList {"Farlo2"} << "https://x/" << "" << "" << "";
    }

    void readers()
    {
        QFETCH(QString, xml);
        QFETCH(bool, result);
        QFETCH(QStringList, names);
        QFETCH(QString, url);
        QFETCH(QString, validateUrl);
        QFETCH(QString, farmsUrl);
        QFETCH(QString, farmName);

        AccountSettingsManager store;
        // An account made before loading must survive both an accepted and a refused document,
        // since load() adds to the store and does not replace it.
        store.createNewAccount(QStringLiteral("Held"));
        QCOMPARE(store.load(nullptr, storeElement(xml), false), result);
        names.append(QStringLiteral("Held"));
        // Only the expected list is sorted, so accountNames() itself has to return the names in
        // order.
        names.sort();
        QCOMPARE(QStringList(store.accountNames()), names);
        // Only "Held" is there after a refused document, so there is no loaded account to look at.
        if (names.size() < 2)
            return;
        // Takes the name that came from the document: for Held and Old it is the last, for a name
        // sorting before Held the first.
        const QString name = names.first() == QLatin1String("Held") ? names.last() : names.first();
        QCOMPARE(store.URL(name), url);
        QCOMPARE(store.acccountValidateURL(name), validateUrl);
        QCOMPARE(store.farmsURL(name), farmsUrl);
        QCOMPARE(store.farmName(name), farmName);
        // The farm name of an older document lives in memory only.
        QVERIFY(!storeSaved(store).toString().contains(QLatin1String("farmName")));
    }

    // With the favourite flag set, save() writes nothing and load() reports success without taking
    // anything in, so accounts and their secrets stay out of favourites.
    void favouritesUntouched()
    {
        AccountSettingsManager store;
        store.createNewAccount(kStoreAccount);
        store.setPassword(kStoreAccount, QStringLiteral("pw"));
        const QDomDocument document = storeSaved(store, true);
        QVERIFY(document.documentElement().firstChild().isNull());
        QVERIFY(store.load(nullptr,
                           storeElement(QStringLiteral("<AccountManager version=\"1\"><Account name=\"Fav\"/></AccountManager>")),
                           true));
        QCOMPARE(store.accountNames(), QList<QString> {kStoreAccount});
    }
};

// Starts the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAccountStore)
#include "tst_accountstore.moc"
