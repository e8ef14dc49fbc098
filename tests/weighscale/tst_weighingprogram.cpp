#include "../serialport/serial_simend.h"
#include "testboard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>

namespace {

// DEBUG and SCALE (and the serial commands) into the log file.
const QByteArray kWeighingProgramLoggerSettings =
    "<Korvath-Logger-Settings>\n"
    " <LogConfiguration enable_loc=\"false\" maxFileSize=\"20000000\">\n"
    "  <log_on_severities>DEBUG|INFO|WARNING|ERROR</log_on_severities>\n"
    "  <log_on_types>SCALE|SCP</log_on_types>\n"
    "  <outputTo>LOGFILE</outputTo>\n"
    " </LogConfiguration>\n"
    "</Korvath-Logger-Settings>\n";

constexpr int kWeighingProgramTimeoutMs = 30000;

} // namespace

// The running program on a fresh simulated board: it zeroes at power-up and
// reports a stable zero; the virtual load cell on a wired port brings a known
// load, which the weight report carries and marks stable; an input without
// coding resistors is reported as no load bar; the factory calibration of the
// EEPROM is in force and the settings are kept in the current settings file.
class TestWeighingProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void weighsOnAFreshBoard();

private:
    QByteArray log() const;
    bool waitForLog(const QRegularExpression& pattern, int timeoutMs = kWeighingProgramTimeoutMs);

    TestBoard m_board;
    QString m_program;
};

void TestWeighingProgram::initTestCase()
{
    QVERIFY(m_board.isValid());
    const QString binaryDir = qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR");
    QVERIFY2(!binaryDir.isEmpty(), "QUORVEL_TEST_BINARY_DIR is not set");
    m_program = binaryDir + QStringLiteral("/src/QuorvelQtApp");
    QVERIFY2(QFile::exists(m_program), qPrintable(m_program));
}

QByteArray TestWeighingProgram::log() const
{
    QByteArray text;
    for (const char* name : {"/tmp/logfiles/QuorvelQtApp.old.log", "/tmp/logfiles/QuorvelQtApp.log"}) {
        QFile file(m_board.path(QString::fromLatin1(name)));
        if (file.open(QIODevice::ReadOnly))
            text += file.readAll();
    }
    return text;
}

bool TestWeighingProgram::waitForLog(const QRegularExpression& pattern, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (pattern.match(QString::fromLatin1(log())).hasMatch())
            return true;
        QTest::qWait(50);
    }
    return false;
}

void TestWeighingProgram::weighsOnAFreshBoard()
{
    QVERIFY(m_board.writeFile(QStringLiteral("/mnt/nand/debug_logger_settings.xml"), kWeighingProgramLoggerSettings));
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(environment);
    app.setWorkingDirectory(m_board.workDir());
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(m_program, {QStringLiteral("--board-root"), m_board.root()});
    QVERIFY(app.waitForStarted(5000));

    // Power-up: the simulated cell (code 2) is identified, zeroed, and a
    // stable zero reported.
    QVERIFY2(waitForLog(QRegularExpression(QStringLiteral("checkCalibrationStatus\\(\\) changed: 7"))), log().right(3000));
    QVERIFY2(waitForLog(QRegularExpression(QStringLiteral("ZERO power-up zero taken at"))), log().right(3000));
    QVERIFY2(waitForLog(QRegularExpression(QStringLiteral("weightChangedPrivateCallback 0 "))), log().right(3000));
    QVERIFY2(waitForLog(QRegularExpression(QStringLiteral("nearZeroStableChangedPrivateCallback\\(\\) stable: true"))),
             log().right(3000));

    SimEnd port(m_board.path(QStringLiteral("/sim/ttySP1")));
    QVERIFY(port.isOpen());
    // The virtual cell of the same code: no load, then 1000 kg (7536 + 16777 readings).
    QVERIFY(port.exchange("{KVCE02}", 2).contains("[]"));
    QVERIFY(port.exchange("{KVVA1D70}", 2).contains("[]"));
    QTest::qWait(1500);
    QVERIFY(port.exchange("{KVVA5EF9}", 2).contains("[]"));
    const QRegularExpression stableReport(QStringLiteral("weightChangedPrivateCallback (\\d+(\\.\\d+)?)\\s+stable=\\s+true"));
    QVERIFY2(waitForLog(QRegularExpression(QStringLiteral("weightChangedPrivateCallback 1\\d\\d\\d(\\.\\d+)?\\s+stable=\\s+true"))),
             log().right(4000));
    QString lastStable;
    QRegularExpressionMatchIterator reports = stableReport.globalMatch(QString::fromLatin1(log()));
    while (reports.hasNext())
        lastStable = reports.next().captured(1);
    // Within one displayed division (5 kg at 1000 kg with auto range).
    QVERIFY2(qAbs(lastStable.toDouble() - 1000.0) <= 5.0, qPrintable(lastStable));

    // The RAM cell table on the wired port: printed, answered with an empty reply.
    QVERIFY(port.exchange("{KVRAMCELL}", 2).contains("[]"));
    QByteArray printed;
    QTRY_VERIFY_WITH_TIMEOUT((printed += app.readAllStandardOutput()).contains("RAM Cell Table [9]"), 5000);
    QVERIFY(printed.contains("                    Cell Code= 0xEE\n"));

    // No coding resistors: no load bar.
    QVERIFY(port.exchange("{KVCE99}", 2).contains("[]"));
    QVERIFY2(waitForLog(QRegularExpression(QStringLiteral("liveWeightMessageChangedPrivateCallback\\(\\) message:  1"))),
             log().right(3000));

    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    QVERIFY(app.waitForFinished(kWeighingProgramTimeoutMs));
    QCOMPARE(app.exitCode(), 0);
    QFile settings(m_board.path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray text = settings.readAll();
    QVERIFY(text.contains("<WeighingSetupModel>"));
    QVERIFY(text.contains("<Zero_mVpV>120576</Zero_mVpV>"));
    QVERIFY(text.contains("<Two_mVpV>536864</Two_mVpV>"));
}

QTEST_GUILESS_MAIN(TestWeighingProgram)
#include "tst_weighingprogram.moc"
