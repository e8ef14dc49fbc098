// Starts the real program on a simulated board whose fuel gauge reads a given
// battery voltage and ends it with SIGTERM: a real reading of 2999 mV or less
// turns the exit code into 1 (complete power-down); a gauge that completes no
// conversion reads 0 mV, which is no reading and changes nothing.

#include "testboard.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {
constexpr int kBatteryRuleStartMs = 60000;
// The shutdown after SIGTERM, generous for a busy machine.
constexpr int kBatteryRuleEndMs = 60000;
const char kBatteryRuleStartedLine[] = "Factory defaults saved to new settings_current.kvfav file";

QByteArray batteryRuleReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestBatteryRule : public QObject
{
    Q_OBJECT

private slots:
    void exitCodeFollowsTheBattery_data();
    void exitCodeFollowsTheBattery();
};

void TestBatteryRule::exitCodeFollowsTheBattery_data()
{
    QTest::addColumn<QByteArray>("millivolts");
    QTest::addColumn<int>("exitCode");

    // The gauge reads in steps of 2.44 mV: 2990 reads 2989, 3010 reads 3010.
    QTest::newRow("low battery: power down") << QByteArray("2990") << 1;
    QTest::newRow("enough battery") << QByteArray("3010") << 0;
    QTest::newRow("no conversion: no reading") << QByteArray("0") << 0;
}

void TestBatteryRule::exitCodeFollowsTheBattery()
{
    QFETCH(QByteArray, millivolts);
    QFETCH(int, exitCode);

    const QString binaryDir = qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR");
    QVERIFY2(!binaryDir.isEmpty(), "QUORVEL_TEST_BINARY_DIR is not set");
    TestBoard board;
    QVERIFY(board.writeFile(QStringLiteral("/sim/battery_mv"), millivolts));

    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.setWorkingDirectory(board.workDir());
    app.start(binaryDir + QStringLiteral("/src/QuorvelQtApp"), {QStringLiteral("--board-root"), board.root()});
    QVERIFY(app.waitForStarted(5000));
    const QString logPath = board.path(QStringLiteral("/tmp/logfiles/QuorvelQtApp.log"));
    QTRY_VERIFY_WITH_TIMEOUT(batteryRuleReadFile(logPath).contains(kBatteryRuleStartedLine), kBatteryRuleStartMs);
    if (exitCode == 0 && millivolts.toInt() > 0) {
        // The monitor runs from start-up: its log gets a line every 5 seconds.
        const QString batteryLog = board.path(QStringLiteral("/tmp/logfiles/battery.log"));
        QTRY_VERIFY_WITH_TIMEOUT(batteryRuleReadFile(batteryLog).count('\n') >= 2, 15000);
        const QList<QByteArray> lines = batteryRuleReadFile(batteryLog).split('\n');
        QCOMPARE(lines.at(0), QByteArray("Time,%,mAh,mV,mA,BackLight%,RawLux,Serial#"));
        QVERIFY2(lines.at(1).contains(",3010,"), lines.at(1).constData());
    }
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    QVERIFY(app.waitForFinished(kBatteryRuleEndMs));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), exitCode);
    // The gauge's start-up log line says the battery is monitored.
    QVERIFY(batteryRuleReadFile(logPath).contains("eh_batteryTypeChanged"));
}

QTEST_GUILESS_MAIN(TestBatteryRule)
#include "tst_batteryrule.moc"
