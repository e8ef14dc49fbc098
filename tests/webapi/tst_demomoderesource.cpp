// The demonstration-mode resource: refusals that copy nothing, the example
// database of each model copied to "newdb", the real program's event loop
// ended with the reboot code, and the launcher starting the program on the
// example database afterwards.

#include "resources_fixture.h"

#include "features/ifeaturesmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedboard.h"
#include "powermanagement/ipowersavings.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "webapi/httpdemomode.h"
#include "testboard.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <csignal>

namespace {

constexpr int kDemoResProgramStartMs = 90000;

// The model code a test sets; everything else of the full model.
class DemoResFeatures : public IFeaturesModel
{
public:
    Model model() const override { return code; }
    const QString& modelName() const override { return m_name; }
    QString modelNamePrefix() const override { return QString(); }
    QString serialNumber() const override { return QString(); }
    int getMaxAnimalRecords() const override { return 100000; }
    int getMaxWeightRecords() const override { return 1000000; }
    int getMaxSessions() const override { return 1000; }
    int getMaxDraftingWays() const override { return 10; }
    int getMaxCustomFields() const override { return 100; }
    bool canDoComplexDraft() const override { return true; }
    bool weightOnlyDrafting() const override { return false; }
    bool canCreateDataFields() const override { return true; }
    bool canCreateFavourites() const override { return true; }
    bool canCreateTreatments() const override { return true; }
    bool hasAnimalSummary() const override { return true; }
    bool canDoRecalcDraft() const override { return true; }
    bool offspringPairingAvailable() const override { return true; }
    bool multipleWeighingType() const override { return true; }
    bool canGraphStatistics() const override { return true; }
    bool securityFeatureEnabled() const override { return false; }
    bool securityEnabled() const override { return false; }
    bool licUploaderEnabled() const override { return false; }
    bool farLoUploaderEnabled() const override { return false; }
    bool customUploaderEnabled() const override { return false; }
    QFlags<IEEPROM::Uploader> uploadersEnabled() const override { return {}; }
    QString minimumRequiredQuayletVersion() const override { return QString(); }

    Model code = MODEL_LW7300;

private:
    QString m_name = QStringLiteral("test");
};

// Counts the reboots asked for; ends nothing.
class DemoResPowerSavings : public IPowerSavings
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
    void suspend() override {}
    void reboot() override { ++reboots; }
    void restart() override {}
    void factory_reset() override {}
    int screenOffMilliseconds() const override { return 0; }
    int screenBlankMilliseconds() const override { return 0; }

    int reboots = 0;
};

QString demoResBuiltExamples()
{
    return qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR") + QStringLiteral("/src/model_demo");
}

QByteArray demoResRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDemoModeResource : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void examplesBuiltFromOurSchema();
    void examplesCarryTheFactoryLabels();
    void post_data();
    void post();
    void endsTheProgramAndTheLauncherStartsOnTheExample();

private:
    QString newdb() const { return m_board->path(QString::fromLatin1(HttpDemoMode::kNewDatabase)); }
    bool installExamples() const
    {
        for (const QString& name : QStringList{"lw71_demo", "lw72_demo", "lw73_demo"}) {
            const QByteArray bytes = demoResRead(demoResBuiltExamples() + QLatin1Char('/') + name);
            if (bytes.isEmpty() || !m_board->writeFile(QStringLiteral("/mnt/nand/model_demo/") + name, bytes))
                return false;
        }
        return true;
    }

    std::unique_ptr<TestBoard> m_board;
};

void TestDemoModeResource::init()
{
    m_board = std::make_unique<TestBoard>();
}

void TestDemoModeResource::cleanup()
{
    m_board.reset();
}

// The build makes one example per model from the program's schema, each a
// database with sessions of weighed animals.
void TestDemoModeResource::examplesBuiltFromOurSchema()
{
    for (const QString& name : QStringList{"lw71_demo", "lw72_demo", "lw73_demo"}) {
        const QString path = demoResBuiltExamples() + QLatin1Char('/') + name;
        QVERIFY2(QFile::exists(path), qPrintable(path));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("demores"));
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("SELECT (SELECT count(*) FROM SessionTable), (SELECT count(*) FROM "
                                              "WeightTable), (SELECT value FROM SettingTable WHERE key = "
                                              "'Database_SchemaVersion'), (SELECT min(sessioncount) FROM SessionTable)")));
            QVERIFY(query.next());
            QVERIFY2(query.value(0).toInt() >= 3, qPrintable(name));
            QVERIFY(query.value(1).toInt() >= 60);
            QVERIFY(!query.value(2).toString().isEmpty());
            // Each session carries its statistics.
            QVERIFY(query.value(3).toInt() > 0);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("demores"));
    }
}

void TestDemoModeResource::examplesCarryTheFactoryLabels()
{
    for (const QString& name : QStringList{"lw71_demo", "lw72_demo", "lw73_demo"}) {
        QStringList labels;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("demolabels"));
            db.setDatabaseName(demoResBuiltExamples() + QLatin1Char('/') + name);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("SELECT fieldname || '=' || ifnull(labelname, '') FROM "
                                              "FieldAttributeTable WHERE fieldname IN ('vid', 'eid', "
                                              "'dailyweightgain', 'weight') ORDER BY fieldname")));
            while (query.next())
                labels << query.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("demolabels"));
        QCOMPARE(labels, (QStringList{"dailyweightgain=ADG", "eid=EID", "vid=VID", "weight=Weight"}));
    }
}

void TestDemoModeResource::post_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("newdbThere");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("copied");
    const QByteArray confirm = "Confirmation must be yes to enter demo mode.";
    const int lw73 = IFeaturesModel::MODEL_LW7300;
    QTest::newRow("no parameters") << QByteArray() << lw73 << false << 400 << confirm << QString();
    QTest::newRow("Yes in capitals") << QByteArray("?confirmation=Yes") << lw73 << false << 400 << confirm << QString();
    QTest::newRow("the last one counts: no")
        << QByteArray("?confirmation=yes&confirmation=no") << lw73 << false << 400 << confirm << QString();
    QTest::newRow("the last one counts: yes")
        << QByteArray("?confirmation=no&confirmation=yes") << lw73 << false << 200
        << QByteArray("Indicator will now reboot.") << QStringLiteral("lw73_demo");
    QTest::newRow("LW7100") << QByteArray("?confirmation=yes") << int(IFeaturesModel::MODEL_LW7100) << false << 200
                            << QByteArray("Indicator will now reboot.") << QStringLiteral("lw71_demo");
    QTest::newRow("LW7200") << QByteArray("?confirmation=yes") << int(IFeaturesModel::MODEL_LW7200) << false << 200
                            << QByteArray("Indicator will now reboot.") << QStringLiteral("lw72_demo");
    QTest::newRow("unknown model") << QByteArray("?confirmation=yes") << int(IFeaturesModel::MODEL_UNKNOWN) << false
                                   << 400 << QByteArray("Unknown indicator model.") << QString();
    QTest::newRow("newdb left behind") << QByteArray("?confirmation=yes") << lw73 << true << 400
                                       << QByteArray("Unable to copy example database") << QString();
}

void TestDemoModeResource::post()
{
    QFETCH(QByteArray, query);
    QFETCH(int, model);
    QFETCH(bool, newdbThere);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, copied);
    QVERIFY(installExamples());
    QVERIFY(m_board->writeFile(QStringLiteral("/mnt/nand/db"), "the unit's own"));
    if (newdbThere)
        QVERIFY(m_board->writeFile(QString::fromLatin1(HttpDemoMode::kNewDatabase), "left behind"));
    DemoResFeatures features;
    features.code = IFeaturesModel::Model(model);
    DemoResPowerSavings power;
    ResServer server;
    new HttpDemoMode(server.chain(), &power, &features);
    server.close();
    const ResReply reply = resRequest(server.port(), "POST", "/demomode" + query);
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.ownHeaders(), QList<QByteArray>{"Access-Control-Allow-Origin: *"});
    QCOMPARE(reply.body, body);
    QCOMPARE(demoResRead(m_board->path(QStringLiteral("/mnt/nand/db"))), QByteArray("the unit's own"));
    if (copied.isEmpty()) {
        QCOMPARE(demoResRead(newdb()), newdbThere ? QByteArray("left behind") : QByteArray());
        QTest::qWait(600);
        QCOMPARE(power.reboots, 0);
        return;
    }
    QCOMPARE(demoResRead(newdb()), demoResRead(demoResBuiltExamples() + QLatin1Char('/') + copied));
    QTRY_COMPARE(power.reboots, 1);
}

// The program's own power savings end its event loop with the reboot code;
// the launcher then installs "newdb" and the program starts on it (it repairs
// the example's sessions, whose statistics it computes at its first start).
void TestDemoModeResource::endsTheProgramAndTheLauncherStartsOnTheExample()
{
    QVERIFY(installExamples());
    QVERIFY(SimulatedBoard::prepare());
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
    auto parent = std::make_unique<QObject>();
    QuorvelApp* app = Singleton<QuorvelApp>::construct(parent.get());
    const QString example = HttpDemoMode::exampleFileName(app->featureModel()->model());
    QVERIFY2(!example.isEmpty(), "the simulated board names a model");
    int exitCode = -1;
    {
        ResServer server;
        QVERIFY(HttpDemoMode::createInChain(server.chain(), app->powerSavings()));
        server.close();
        ResReply reply;
        QTimer::singleShot(0, &server.access(), [&reply, &server] {
            reply = resRequest(server.port(), "POST", "/demomode?confirmation=yes");
        });
        exitCode = QCoreApplication::exec();
        QCOMPARE(reply.status, 200);
    }
    QCOMPARE(exitCode, int(IPowerSavings::Reboot));
    parent.reset();
    const QByteArray exampleBytes = demoResRead(demoResBuiltExamples() + QLatin1Char('/') + example);
    QCOMPARE(demoResRead(newdb()), exampleBytes);

    const QString program = qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR") + QStringLiteral("/src/QuorvelQtApp");
    const QString launcher = qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR") + QStringLiteral("/scripts/launcher.sh");
    QVERIFY(QFile::exists(program) && QFile::exists(launcher));
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral("bash"), {launcher, program, m_board->root()});
    QVERIFY(run.waitForStarted(5000));
    // The example's sessions come without statistics: the program's start-up
    // computes them, so clean sessions show that it runs on the example.
    const QString db = m_board->path(QStringLiteral("/mnt/nand/db"));
    const auto cleanDemoSessions = [&db] {
        int count = -1;
        {
            QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("demorescheck"));
            check.setDatabaseName(db);
            check.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000"));
            QSqlQuery query(check);
            if (check.open()
                && query.exec(QStringLiteral("SELECT count(*) FROM SessionTable WHERE sessionname LIKE 'Demo_%' AND "
                                             "sessiondirty = 'false' AND sessioncount > 0"))
                && query.next())
                count = query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("demorescheck"));
        return count;
    };
    const bool started = QTest::qWaitFor([&] { return cleanDemoSessions() >= 3 || run.state() != QProcess::Running; },
                                         kDemoResProgramStartMs);
    ::kill(static_cast<pid_t>(run.processId()), SIGTERM);
    QVERIFY(run.waitForFinished(30000));
    const QByteArray output = run.readAll();
    QVERIFY2(started && cleanDemoSessions() >= 3, output.constData());
    QVERIFY2(output.contains("run: new database installed"), output.constData());
    QCOMPARE(run.exitCode(), 0);
    QVERIFY(!QFile::exists(newdb()));
}

QTEST_GUILESS_MAIN(TestDemoModeResource)
#include "tst_demomoderesource.moc"
