// The cloud upload's deployment values: the built-in ones, replaced by those
// of "cloud_settings.json" in the working directory, and the services made
// without values of their own taking the file's.

#include "logging/telemetryuploadersettings.h"
#include "mvp/farlo/cloudservicesettings.h"
#include "mvp/farlo/farloservice.h"
#include "mvp/farlo/licuploadservice.h"

#include "testboard.h"

#include <QtTest>

namespace {
// The values in the order of the setters, for comparing all at once.
QStringList cloudValuesOf(const CloudServiceSettings& settings)
{
    return {settings.apiBase(),  settings.tokenEndpoint(), settings.accountSite(),      settings.licEndpoint(),
            settings.clientId(), settings.passphrase(),    settings.telemetryEndpoint()};
}

QStringList cloudBuiltIn()
{
    return cloudValuesOf(CloudServiceSettings());
}
} // namespace

class TestCloudServiceSettings : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_board = std::make_unique<TestBoard>(); }
    void cleanup() { m_board.reset(); }

    void readsTheFile_data();
    void readsTheFile();
    void servicesTakeTheFilesValues();
    void telemetryAddress_data();
    void telemetryAddress();

private:
    std::unique_ptr<TestBoard> m_board;
};

void TestCloudServiceSettings::readsTheFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("values");

    const QStringList builtIn = cloudBuiltIn();
    QStringList some = builtIn;
    some[0] = QStringLiteral("https://api.test.example");
    some[4] = QStringLiteral("client-7");
    const QStringList every {"https://a.example",       "https://a.example/token", "https://site.example",
                             "https://lic.example/csv", "client-9",                "Pasture1234",
                             "https://t.example:8443/in"};
    QStringList telemetry = builtIn;
    telemetry[6] = QStringLiteral("https://t.example/upload");

    QTest::newRow("no file") << QByteArray() << builtIn;
    QTest::newRow("some values")
        << QByteArray("{\"apiBase\": \"https://api.test.example\", \"clientId\": \" client-7 \"}") << some;
    QTest::newRow("every value")
        << QByteArray("{\"apiBase\": \"https://a.example\", \"tokenEndpoint\": \"https://a.example/token\","
                      " \"accountSite\": \"https://site.example\", \"licEndpoint\": \"https://lic.example/csv\","
                      " \"clientId\": \"client-9\", \"passphrase\": \"Pasture1234\","
                      " \"telemetryEndpoint\": \"https://t.example:8443/in\"}")
        << every;
    // Basic credentials go with every telemetry post.
    QTest::newRow("telemetry over HTTPS") << QByteArray("{\"telemetryEndpoint\": \"https://t.example/upload\"}")
                                          << telemetry;
    QTest::newRow("telemetry over plain HTTP is not taken")
        << QByteArray("{\"telemetryEndpoint\": \"http://t.example/upload\"}") << builtIn;
    QTest::newRow("blank values keep the built-in ones") << QByteArray("{\"apiBase\": \"  \", \"clientId\": \"\"}")
                                                         << builtIn;
    QTest::newRow("values that are no text are skipped")
        << QByteArray("{\"apiBase\": 5, \"tokenEndpoint\": null, \"clientId\": \"client-7\","
                      " \"accountSite\": [\"x\"], \"apiBase \": \"https://api.test.example\"}")
        << QStringList {builtIn[0], builtIn[1], builtIn[2], builtIn[3], QStringLiteral("client-7"), builtIn[5],
                        builtIn[6]};
    QTest::newRow("unknown keys") << QByteArray("{\"apibase\": \"https://x.example\", \"host\": \"x\"}") << builtIn;
    QTest::newRow("not JSON") << QByteArray("apiBase=https://x.example\n") << builtIn;
    QTest::newRow("cut short") << QByteArray("{\"apiBase\": \"https://x.example\"") << builtIn;
    QTest::newRow("not an object") << QByteArray("[\"https://x.example\"]") << builtIn;
    QTest::newRow("empty file") << QByteArray("") << builtIn;
    QTest::newRow("larger than read") << "{\"apiBase\": \"https://x.example\", \"pad\": \""
            + QByteArray(int(CloudServiceSettings::kMaxFileBytes), 'x') + "\"}"
                                      << builtIn;
}

void TestCloudServiceSettings::readsTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, values);
    if (!file.isNull())
        QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/cloud_settings.json"), file));
    QCOMPARE(CloudServiceSettings::fileName(), m_board->workDir() + QStringLiteral("/cloud_settings.json"));
    QCOMPARE(cloudValuesOf(CloudServiceSettings::load()), values);
}

void TestCloudServiceSettings::servicesTakeTheFilesValues()
{
    const FarloService before(QStringLiteral("LW71"));
    QCOMPARE(before.defaultFarmsURL(), QLatin1String(CloudServiceSettings::kDefaultApiBase) + QLatin1String("/users/me/farms"));
    QCOMPARE(before.clientId(), QLatin1String(CloudServiceSettings::kDefaultClientId));
    QCOMPARE(LICUploadService().defaultUploadURL(), QLatin1String(CloudServiceSettings::kDefaultLicEndpoint));

    QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/cloud_settings.json"),
                               "{\"apiBase\": \"https://api.test.example\", \"tokenEndpoint\": \"https://t.example/token\","
                               " \"clientId\": \"client-7\", \"licEndpoint\": \"https://lic.example/csv\"}"));
    const FarloService farlo(QStringLiteral("LW71"));
    QCOMPARE(farlo.defaultFarmsURL(), QStringLiteral("https://api.test.example/users/me/farms"));
    QCOMPARE(farlo.defaultUploadURL(), QStringLiteral("https://api.test.example/farms/%1/sessions/import"));
    QCOMPARE(farlo.defaultAccountValidateURL(), QStringLiteral("https://t.example/token"));
    QCOMPARE(farlo.clientId(), QStringLiteral("client-7"));
    QCOMPARE(farlo.accountCreationURL(), QLatin1String(CloudServiceSettings::kDefaultAccountSite));
    QCOMPARE(LICUploadService().defaultUploadURL(), QStringLiteral("https://lic.example/csv"));
    // Values given to a service are its own.
    CloudServiceSettings given;
    given.setApiBase(QStringLiteral("https://given.example"));
    QCOMPARE(FarloService(QStringLiteral("LW71"), given).defaultUsersURL(), QStringLiteral("https://given.example/users/me"));
}

// The telemetry uploader's address from the deployment's: the built-in one is
// the uploader's own; only an HTTPS address with a host replaces it.
void TestCloudServiceSettings::telemetryAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("uploadUrl");
    const QString builtIn = TelemetryUploaderSettings().uploadUrl().toString();
    QTest::newRow("built-in") << QString::fromLatin1(CloudServiceSettings::kDefaultTelemetryEndpoint) << builtIn;
    QTest::newRow("port and path") << "https://127.0.0.1:8443/telemetry" << "https://127.0.0.1:8443/telemetry";
    QTest::newRow("no path") << "https://t.example" << "https://t.example/upload";
    QTest::newRow("plain HTTP") << "http://t.example/upload" << builtIn;
    QTest::newRow("no host") << "https:///upload" << builtIn;
}

void TestCloudServiceSettings::telemetryAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, uploadUrl);
    TelemetryUploaderSettings settings;
    settings.setUploadUrl(QUrl(address));
    QCOMPARE(settings.uploadUrl().toString(), uploadUrl);
}

QTEST_GUILESS_MAIN(TestCloudServiceSettings)
#include "tst_cloudservicesettings.moc"
