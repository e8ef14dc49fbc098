// The real program on a private simulated board serves the web API on port
// 9000 of every IPv4 address to a client of another process, and runs on
// without it when another program holds the port.

#include "testboard.h"
#include "webapi_client.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QtTest>

namespace {
constexpr quint16 kWebApiProgramPort = 9000;
constexpr int kWebApiProgramStartMs = 60000;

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

void TestWebApiProgram::answersOnPort9000()
{
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::AnyIPv4, kWebApiProgramPort))
            QSKIP("port 9000 is in use by another program on this machine");
    }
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
    QTcpServer holder;
    if (!holder.listen(QHostAddress::AnyIPv4, kWebApiProgramPort))
        QSKIP("port 9000 is in use by another program on this machine");
    TestBoard board;
    start(board);
    QVERIFY(QTest::qWaitFor([&] { return webApiProgramLog(board).contains("the web API is unavailable"); },
                            kWebApiProgramStartMs));
    QTest::qWait(500);
    QCOMPARE(m_app.state(), QProcess::Running);
}

QTEST_MAIN(TestWebApiProgram)
#include "tst_webapiprogram.moc"
