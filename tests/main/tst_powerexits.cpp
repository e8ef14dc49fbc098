// The real program on a simulated board, ended by its power screens with
// the exit codes the launcher acts on: "Standby" of the power-off menu (0),
// its "Shutdown" once confirmed (1), any key on the charging screen (2) and
// the charger pulled out while it is shown (0). The power key is held and
// let go through the board's power-key file, other keys through the
// keypad's key file.

#include "testboard.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {
// Generous: the program starts on a possibly busy machine.
constexpr int kPowerExitsStartMs = 90000;
constexpr int kPowerExitsStepMs = 30000;
const char kPowerExitsStartedLine[] = "Factory defaults saved to new settings_current.kvfav file";
const QByteArray kPowerExitsLoggerSettings = "<Korvath-Logger-Settings>\n"
                                             " <LogConfiguration enable_loc=\"false\" maxFileSize=\"20000000\">\n"
                                             "  <log_on_severities>DEBUG|INFO|WARNING|ERROR</log_on_severities>\n"
                                             "  <log_on_types>GUI</log_on_types>\n"
                                             "  <outputTo>LOGFILE</outputTo>\n"
                                             " </LogConfiguration>\n"
                                             "</Korvath-Logger-Settings>\n";

QByteArray powerExitsRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray powerExitsTelemetry(const TestBoard& board)
{
    QByteArray text;
    QDirIterator files(board.path(QStringLiteral("/mnt/nand/telemetry")), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        text += powerExitsRead(files.next());
    return text;
}

class PowerExitsProgram
{
public:
    explicit PowerExitsProgram(const TestBoard& board)
        : m_board(board)
    {
    }
    ~PowerExitsProgram()
    {
        if (m_app.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(m_app.processId()), SIGKILL);
            m_app.waitForFinished(5000);
        }
    }

    bool start()
    {
        const QString binaryDir = qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR");
        if (binaryDir.isEmpty()
            || !m_board.writeFile(QStringLiteral("/mnt/nand/debug_logger_settings.xml"), kPowerExitsLoggerSettings))
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_app.setProcessEnvironment(environment);
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_app.setWorkingDirectory(m_board.workDir());
        m_app.start(binaryDir + QStringLiteral("/src/QuorvelQtApp"), {QStringLiteral("--board-root"), m_board.root()});
        // Keys count once the first screen is up.
        return m_app.waitForStarted(5000) && waitForLog(kPowerExitsStartedLine, kPowerExitsStartMs)
               && QTest::qWaitFor([this] { return powerExitsTelemetry(m_board).contains("home screen loaded"); },
                                  kPowerExitsStartMs);
    }

    bool waitForLog(const QByteArray& text, int timeoutMs)
    {
        return QTest::qWaitFor([&] { return log().contains(text) || m_app.state() == QProcess::NotRunning; },
                               timeoutMs)
               && log().contains(text);
    }
    QByteArray log() const { return powerExitsRead(m_board.path(QStringLiteral("/tmp/logfiles/QuorvelQtApp.log"))); }

    // Keys of the keypad, taken by its next poll.
    bool keys(const QByteArray& names)
    {
        const QString file = m_board.path(QStringLiteral("/sim/keys"));
        return m_board.writeFile(QStringLiteral("/sim/keys"), names + '\n')
               && QTest::qWaitFor([&] { return powerExitsRead(file).trimmed().isEmpty(); }, kPowerExitsStepMs);
    }

    bool powerKey(bool down) { return m_board.writeFile(QStringLiteral("/sim/power_key"), down ? "1" : "0"); }

    // A short press: the key is down for at least one poll of the keypad,
    // which reads its key file and then the power key; the Shift key does
    // nothing on the home screen.
    bool shortPress() { return powerKey(true) && keys("Shift") && powerKey(false); }

    // A long press: held until the program has opened the power-off menu.
    bool longPress()
    {
        return powerKey(true) && waitForLog("MainWindow::eh_powerButtonLongPressed", kPowerExitsStepMs)
               && powerKey(false);
    }

    int waitForExit()
    {
        if (!m_app.waitForFinished(kPowerExitsStartMs) || m_app.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_app.exitCode();
    }

private:
    const TestBoard& m_board;
    QProcess m_app;
};

} // namespace

class TestPowerExits : public QObject
{
    Q_OBJECT

private slots:
    void exitCodes_data();
    void exitCodes();
};

void TestPowerExits::exitCodes_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("telemetry"); // recorded on the way; empty: not checked
    QTest::newRow("power-off menu, Standby") << "standby" << 0 << QByteArray("system suspend activated");
    QTest::newRow("power-off menu, Shutdown confirmed") << "shutdown" << 1
                                                        << QByteArray("system power down activated");
    QTest::newRow("charging screen, any key") << "charging key" << 2 << QByteArray("charging screen loaded");
    QTest::newRow("charging screen, charger pulled") << "charging unplugged" << 0
                                                     << QByteArray("charging screen loaded");
}

void TestPowerExits::exitCodes()
{
    QFETCH(QString, way);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, telemetry);

    TestBoard board;
    const bool mains = way.startsWith(QLatin1String("charging"));
    QVERIFY(board.writeFile(QStringLiteral("/sim/external_power"), mains ? "1" : "0"));
    PowerExitsProgram program(board);
    QVERIFY(program.start());

    if (way == QLatin1String("standby")) {
        QVERIFY(program.longPress());
        QVERIFY(program.keys("F5"));
    } else if (way == QLatin1String("shutdown")) {
        QVERIFY(program.longPress());
        // Shutdown asks first; its OK key confirms.
        QVERIFY(program.keys("F4"));
        QVERIFY(program.keys("F8"));
    } else {
        QVERIFY(program.shortPress());
        QVERIFY(program.waitForLog("going to charging screen", kPowerExitsStepMs));
        QTRY_VERIFY_WITH_TIMEOUT(powerExitsTelemetry(board).contains("charging screen loaded"), kPowerExitsStepMs);
        if (way == QLatin1String("charging key"))
            QVERIFY(program.keys("Down"));
        else
            QVERIFY(board.writeFile(QStringLiteral("/sim/external_power"), "0"));
    }
    QCOMPARE(program.waitForExit(), exitCode);
    if (!telemetry.isEmpty())
        QVERIFY2(powerExitsTelemetry(board).contains(telemetry), telemetry.constData());
}

QTEST_GUILESS_MAIN(TestPowerExits)
#include "tst_powerexits.moc"
