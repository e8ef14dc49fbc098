// The real program on a private simulated board serves the web API on port
// 9000 of every IPv4 address to a client of another process, and runs on
// without it when another program holds the port.
//
// Port 9000 of the machine may be another program's: each test runs again in
// a network namespace of its own (unshare -rn, with only a loopback), where
// the port is free whatever the machine runs. Where the machine allows no
// such namespace, the test runs on the machine's network and, when the port
// is taken there, says by whom and skips.

#include "testboard.h"
#include "webapi_client.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QtTest>

#include <cstring>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr quint16 kWebApiProgramPort = 9000;
constexpr int kWebApiProgramStartMs = 60000;
// Set in the copy of the test that runs in a network namespace of its own.
constexpr const char* kWebApiProgramPrivateNetwork = "QUORVEL_TEST_PRIVATE_NETWORK";

bool webApiProgramInPrivateNetwork()
{
    return qEnvironmentVariableIsSet(kWebApiProgramPrivateNetwork);
}

// A new network namespace has its loopback down.
bool webApiProgramLoopbackUp()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    ifreq request;
    std::memset(&request, 0, sizeof request);
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    if (up) {
        request.ifr_flags |= IFF_UP | IFF_RUNNING;
        up = ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    }
    ::close(fd);
    return up;
}

bool webApiProgramNamespacesAllowed()
{
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("-rn"), QStringLiteral("true")});
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// Who listens on TCP port `port` of this machine: "pid 123 (its command
// line)" for each process this user can see, from /proc.
QString webApiProgramPortHolder(quint16 port)
{
    QSet<QByteArray> inodes;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine();
        while (!file.atEnd()) {
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            // local address "ADDR:PORT" in hexadecimal, state 0A is LISTEN.
            if (fields.size() > 9 && fields.at(1).endsWith(':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0'))
                && fields.at(3) == "0A")
                inodes.insert("socket:[" + fields.at(9) + "]");
        }
    }
    QStringList holders;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (const QString& pid : pids) {
        const QString fdDir = QStringLiteral("/proc/%1/fd").arg(pid);
        const QStringList fds = QDir(fdDir).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& fd : fds) {
            if (!inodes.contains(QFile::symLinkTarget(fdDir + QLatin1Char('/') + fd).section(QLatin1Char('/'), -1).toLatin1()))
                continue;
            QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
            QByteArray command;
            if (commandLine.open(QIODevice::ReadOnly))
                command = commandLine.readAll().replace('\0', ' ').trimmed();
            holders << QStringLiteral("pid %1 (%2)").arg(pid, QString::fromLocal8Bit(command));
            break;
        }
    }
    if (holders.isEmpty())
        return inodes.isEmpty() ? QStringLiteral("a process this test cannot see (no listening socket in /proc/net)")
                                : QStringLiteral("a process this user cannot see");
    return holders.join(QStringLiteral(", "));
}

QByteArray webApiProgramLog(const TestBoard& board)
{
    QFile file(board.path(QStringLiteral("/tmp/logfiles/QuorvelQtApp.log")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestWebApiProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void answersOnPort9000();
    void runsOnWhenThePortIsTaken();

private:
    void start(const TestBoard& board);
    // Runs the test function again in a network namespace of its own and
    // returns true; false where it is that copy, or where the machine allows
    // no namespace: then portTaken says who holds port 9000, if anyone.
    bool ranInPrivateNetwork(const char* function, QString* portTaken);

    QString m_program;
    QProcess m_app;
};

void TestWebApiProgram::initTestCase()
{
    m_program = qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR") + QStringLiteral("/src/QuorvelQtApp");
    QVERIFY2(QFile::exists(m_program), qPrintable(m_program));
}

void TestWebApiProgram::cleanup()
{
    if (m_app.state() != QProcess::NotRunning) {
        m_app.kill();
        m_app.waitForFinished(5000);
    }
}

void TestWebApiProgram::start(const TestBoard& board)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_app.setProcessEnvironment(environment);
    m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_app.setWorkingDirectory(board.workDir());
    m_app.start(m_program, {QStringLiteral("--board-root"), board.root()});
    QVERIFY(m_app.waitForStarted(5000));
}

bool TestWebApiProgram::ranInPrivateNetwork(const char* function, QString* portTaken)
{
    if (webApiProgramInPrivateNetwork()) {
        [&] { QVERIFY2(webApiProgramLoopbackUp(), "the loopback of the private network does not come up"); }();
        return false;
    }
    if (!webApiProgramNamespacesAllowed()) {
        qInfo("this machine gives the test no network namespace of its own (unshare -rn): it uses the machine's");
        QTcpServer probe;
        if (!probe.listen(QHostAddress::AnyIPv4, kWebApiProgramPort)) {
            *portTaken = QStringLiteral("port 9000 of this machine is taken, by %1")
                             .arg(webApiProgramPortHolder(kWebApiProgramPort));
        }
        return false;
    }
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kWebApiProgramPrivateNetwork), QStringLiteral("1"));
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::ForwardedChannels);
    copy.start(QStringLiteral("unshare"), {QStringLiteral("-rn"), QCoreApplication::applicationFilePath(),
                                           QStringLiteral("webapiprogram"), QString::fromLatin1(function)});
    [&] {
        QVERIFY(copy.waitForStarted(10000));
        QVERIFY(copy.waitForFinished(3 * kWebApiProgramStartMs));
        QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0,
                 "the test failed in its own network namespace (its report is above)");
    }();
    return true;
}

void TestWebApiProgram::answersOnPort9000()
{
    QString portTaken;
    if (ranInPrivateNetwork("answersOnPort9000", &portTaken) || QTest::currentTestFailed())
        return;
    if (!portTaken.isEmpty())
        QSKIP(qPrintable(portTaken));
    TestBoard board;
    start(board);
    QElapsedTimer timer;
    timer.start();
    WebApiReply reply;
    while (timer.elapsed() < kWebApiProgramStartMs && m_app.state() == QProcess::Running) {
        WebApiClient client(kWebApiProgramPort);
        if (client.connectToServer()) {
            reply = client.request("GET", "/quorvel");
            if (reply.status != 0)
                break;
        }
        QTest::qWait(200);
    }
    QCOMPARE(reply.status, 200);
    QVERIFY(reply.body.contains("<version>4.8.2.12303</version>"));
    // Ours, not another program's: the board's log says where it listens.
    QVERIFY(webApiProgramLog(board).contains("ADSWebServer::ADSWebServer - web API on"));
    WebApiClient client(kWebApiProgramPort);
    QCOMPARE(client.request("POST", "/heartbeat?clientId=Test").status, 200);
    QCOMPARE(client.request("GET", "/nothing").status, 404);
    const WebApiReply animals = client.request("GET", "/animals");
    QCOMPARE(animals.status, 200);
    QVERIFY(animals.body.contains("<ads:body "));
}

void TestWebApiProgram::runsOnWhenThePortIsTaken()
{
    QString portTaken;
    if (ranInPrivateNetwork("runsOnWhenThePortIsTaken", &portTaken) || QTest::currentTestFailed())
        return;
    if (!portTaken.isEmpty())
        QSKIP(qPrintable(portTaken));
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::AnyIPv4, kWebApiProgramPort));
    TestBoard board;
    start(board);
    QVERIFY(QTest::qWaitFor([&] { return webApiProgramLog(board).contains("the web API is unavailable"); },
                            kWebApiProgramStartMs));
    QTest::qWait(500);
    QCOMPARE(m_app.state(), QProcess::Running);
}

QTEST_MAIN(TestWebApiProgram)
#include "tst_webapiprogram.moc"
