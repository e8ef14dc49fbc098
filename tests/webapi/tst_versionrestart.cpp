// The version and restart resources in a child process that runs the web
// server on the application object, as the program does: the version
// document's elements in order, and "/restart" ending the process with the
// launcher's exit codes half a second after its 202, or refusing bad
// parameters and running on.

#include "database/database.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "powermanagement/powersavings.h"
#include "startup/quorvelapp.h"
#include "webapi/adswebserver.h"
#include "webapi/httpapplicationversion.h"

#include "testboard.h"
#include "webapi_client.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstring>

namespace {

namespace VersionRestartChild {
// Given as argv[1], this makes the test binary act as the server child. main() looks for it and
// startChild() passes it.
constexpr const char* kOption = "--web-api-child";
// Exit code of a child that nobody ended.
constexpr int kStillRunning = 99;
// The child ends itself after 15 s with code 99, so none is left serving for long if the test
// process dies before cleanup(). No data row expects 99, so such an end cannot pass for a restart.
constexpr int kChildLifeMs = 15000;

// argv: program, option, board root. Prints the port, then serves.
int run(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[2]);
    BoardPaths::setRoot(root);
    // The directory has to exist first: setCurrent() fails on a missing one, and relative paths
    // would then resolve wherever the parent was started.
    QDir().mkpath(root + QStringLiteral("/mnt/nand"));
    QDir::setCurrent(root + QStringLiteral("/mnt/nand"));
    Singleton<DebugLogger>::construct(nullptr);
    createT<INamingService>(&app);
    {
        // Without a connection name this becomes the default connection. The block drops only the
        // local handle; the connection stays registered and open for the code started below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(Database::kFileName);
        if (!db.open())
            return 100;
    }
    Database::Initialise(&app);
    Singleton<QuorvelApp>::construct(&app);
    QuorvelApp& quorvel = Singleton<QuorvelApp>::instance();
    ADSWebServer::Services services;
    // No user tables here: security counts as off.
    services.powerSavings = quorvel.powerSavings();
    // Port 0 lets the system choose a free port, so parallel runs do not collide. The parent can
    // learn the number only from the line printed below.
    auto* server = new ADSWebServer(&app, QHostAddress(QHostAddress::LocalHost), 0, services);
    // Codes 100 and 101 end the child before it prints a port; the parent then gets port 0 and
    // init() fails.
    if (!server->isListening())
        return 101;
    std::printf("port %d\n", int(server->serverPort()));
    // Standard output is a pipe here and therefore block-buffered. Without the flush the line
    // would stay in the buffer while the event loop runs, and the parent would wait for it.
    std::fflush(stdout);
    QTimer::singleShot(kChildLifeMs, &app, [] { QCoreApplication::exit(kStillRunning); });
    // The code given to QCoreApplication::exit() comes back here and passes through main() to the
    // parent, which compares it with the row's exitCode.
    return app.exec();
}
} // namespace VersionRestartChild

// The child's port from its first line of output; 0 when none came.
quint16 versionRestartPort(QProcess& child)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        // Lines already buffered are taken first, because waitForReadyRead() reports only new
        // data. Its 200 ms slices let the state check below notice a dead child early. Other
        // output is skipped; "port 40123" gives 40123.
        if (child.canReadLine() || child.waitForReadyRead(200)) {
            const QByteArray line = child.readLine().trimmed();
            if (line.startsWith("port "))
                return quint16(line.mid(5).toUInt());
        }
        if (child.state() == QProcess::NotRunning)
            return 0;
    }
    return 0;
}

} // namespace

// Each data row gets a new board and a new child, since a successful restart ends the child. The
// one QProcess is reused, so cleanup() has to leave it in the NotRunning state.
class TestVersionRestart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void versionDocument();
    void restartEndsTheProgram_data();
    void restartEndsTheProgram();

private:
    // Starts the child and waits for its port; false when none was reported.
    bool startChild();

    std::unique_ptr<TestBoard> m_board;
    QProcess m_child;
    quint16 m_port = 0;
};

void TestVersionRestart::init()
{
    m_board = std::make_unique<TestBoard>();
    QVERIFY(startChild());
}

void TestVersionRestart::cleanup()
{
    // The child works inside the board's directory, so it is stopped before the board is released.
    // Waiting after kill() matters too: start() does nothing on a process that is still running.
    if (m_child.state() != QProcess::NotRunning) {
        m_child.kill();
        m_child.waitForFinished(5000);
    }
    m_board.reset();
}

bool TestVersionRestart::startChild()
{
    // Only the error channel is forwarded to the test's own output; standard output stays readable
    // for the port line.
    m_child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_child.start(QCoreApplication::applicationFilePath(),
                  {QLatin1String(VersionRestartChild::kOption), m_board->root()});
    m_port = versionRestartPort(m_child);
    return m_port != 0;
}

void TestVersionRestart::versionDocument()
{
    WebApiClient client(m_port);
    const WebApiReply reply = client.request("GET", "/quorvel");
    QCOMPARE(reply.status, 200);
    // Content-Length and Connection are left out by resourceHeaders(), so the rest can be compared
    // exactly, order included.
    QCOMPARE(reply.resourceHeaders(),
             QList<QByteArray>({"Access-Control-Allow-Origin: *", "Content-Type: application/xml"}));
    QVERIFY(reply.body.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?><quorvel>"));
    QDomDocument document;
    QVERIFY(document.setContent(reply.body));
    // The list keeps order and duplicates, which the map would hide by keeping only the last text
    // of a repeated name.
    QStringList names;
    QMap<QString, QString> texts;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        names.append(child.tagName());
        texts.insert(child.tagName(), child.text());
    }
    QCOMPARE(names, QStringList({"version", "buildDate", "svnRevision", "lastChanged", "model", "serialNumber",
                                 "eidRegularExpression", "maxDbSize", "maxAnimalRecords", "maxWeightRecords",
                                 "maxSessions", "maxCustomFields", "minimumRequiredQuayletVersion",
                                 "minimumRequiredZyphVersion", "Database_SchemaVersion"}));
    QCOMPARE(texts.value("version"), QStringLiteral("4.8.2.12303"));
    QCOMPARE(texts.value("buildDate"), QStringLiteral("2025-12-01 04:18:10"));
    QCOMPARE(texts.value("svnRevision"), QStringLiteral("12303"));
    QCOMPARE(texts.value("lastChanged"), QStringLiteral("2025-12-01 16:52:57 +0000"));
    QCOMPARE(texts.value("maxDbSize"), QStringLiteral("100000000"));
    QVERIFY(!texts.value("minimumRequiredQuayletVersion").isEmpty());
    QCOMPARE(texts.value("minimumRequiredZyphVersion"), texts.value("minimumRequiredQuayletVersion"));
    // toInt() gives 0 for a missing or non-numeric text, so this one check rejects both.
    QVERIFY(texts.value("Database_SchemaVersion").toInt() > 0);
    // The version is open to everybody, also while it runs on.
    QCOMPARE(m_child.state(), QProcess::Running);
}

void TestVersionRestart::restartEndsTheProgram_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // Expected codes are 2 for a restart, 1 for a reboot and 0 for a suspend. The -1 is never
    // compared; those rows take the branch for refused requests.
    QTest::addColumn<int>("exitCode"); // -1: runs on

    QTest::newRow("restart") << QByteArray("/restart") << 202 << QString() << 2;
    QTest::newRow("both false: restart") << QByteArray("/restart?reboot=no&suspend=0") << 202 << QString() << 2;
    QTest::newRow("reboot") << QByteArray("/restart?reboot=TRUE") << 202 << QString() << 1;
    QTest::newRow("suspend") << QByteArray("/restart?suspend=Yes") << 202 << QString() << 0;
    QTest::newRow("both") << QByteArray("/restart?reboot=1&suspend=true") << 400
                          << "Only suspend or reboot can be specified, not both." << -1;
    QTest::newRow("reboot is looked at first") << QByteArray("/restart?reboot=on&suspend=maybe") << 400
                                               << "reboot is invalid" << -1;
    // "2" is refused, although 1 and 0 are accepted as truth values in the rows above.
    QTest::newRow("bad suspend") << QByteArray("/restart?suspend=2") << 400 << "suspend is invalid" << -1;
}

void TestVersionRestart::restartEndsTheProgram()
{
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(int, exitCode);
    WebApiClient client(m_port);
    QElapsedTimer answered;
    const WebApiReply reply = client.request("POST", target);
    // The clock starts when the reply has arrived, a little after the server began its 500 ms. A
    // reply 30 ms late leaves about 470 ms to measure, hence the lower bound of 400 below.
    answered.start();
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.resourceHeaders(),
             QList<QByteArray>({"Access-Control-Allow-Origin: *", "Content-Type: application/xml"}));
    if (status == 202) {
        QVERIFY(reply.body.endsWith("<quorvel>\n <restart_delay>500</restart_delay>\n</quorvel>\n"));
        QVERIFY(m_child.waitForFinished(10000));
        // Not before the half second.
        QVERIFY(answered.elapsed() >= 400);
        // An exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(m_child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_child.exitCode(), exitCode);
    } else {
        QVERIFY(reply.body.contains(("<ads:returnMessage>" + message + "</ads:returnMessage>").toUtf8()));
        // Nothing is scheduled: the program runs on and answers.
        QVERIFY(!m_child.waitForFinished(1000));
        // The refusal wait above lasts twice the restart delay, so a wrongly scheduled exit would
        // have shown. request() reconnects if the server has closed the connection meanwhile.
        QCOMPARE(client.request("GET", "/quorvel").status, 200);
    }
}

int main(int argc, char** argv)
{
    // The option is caught before QtTest parses the arguments, which would reject it, and before a
    // QCoreApplication exists, because run() creates its own. Three arguments are required since
    // run() reads argv[2].
    if (argc >= 3 && std::strcmp(argv[1], VersionRestartChild::kOption) == 0)
        return VersionRestartChild::run(argc, argv);
    QCoreApplication app(argc, argv);
    TestVersionRestart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_versionrestart.moc"
