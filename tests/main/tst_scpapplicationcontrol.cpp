// The application-control commands and the jump to the weighing screen on the
// running program, sent on the far end of its RS-232 port: "KGMS" opens the
// weighing screen once, "ZX" and "ZZ" with any text after the name do
// nothing, and alone end the program with the launcher's restart (2) and
// reboot (1) codes.

#include "session_program.h"

#include "logging/telemetrylogger.h"

#include <QDirIterator>

namespace {

constexpr int kAppControlExitMs = 20000;

// How often the weighing screen was built, from the telemetry store.
int appControlWeighScreenLoads(const TestBoard& board)
{
    int count = 0;
    QDirIterator it(board.path(QString::fromLatin1(TelemetryLogger::kTelemetryDirectory)), QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            count += file.readAll().count("weigh screen loaded");
    }
    return count;
}

} // namespace

class TestScpApplicationControl : public QObject
{
    Q_OBJECT

private slots:
    void endsTheProgram_data();
    void endsTheProgram();
};

void TestScpApplicationControl::endsTheProgram_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("restart") << QByteArray("ZX") << 2;
    QTest::newRow("reboot") << QByteArray("ZZ") << 1;
}

void TestScpApplicationControl::endsTheProgram()
{
    QFETCH(QByteArray, command);
    QFETCH(int, exitCode);
    TestBoard board;
    QVERIFY(board.finishFirstTimeWizard());
    SessionProgram program(board);
    if (!program.exists())
        QSKIP("the program is not built");
    QVERIFY(program.start());
    SimEnd* line = program.line();
    // Acknowledgements and error replies on; both switches acknowledge.
    QVERIFY(line->write("{ZA1}{ZE1}"));
    QCOMPARE(line->readAtLeast(2, 10000), QByteArray("^^"));

    // The program starts on the home screen.
    QCOMPARE(appControlWeighScreenLoads(board), 0);
    QCOMPARE(line->exchange("{KGMS}", 1), QByteArray("^"));
    QTRY_COMPARE_WITH_TIMEOUT(appControlWeighScreenLoads(board), 1, 15000);
    QCOMPARE(line->exchange("{KPESCAPE}", 1), QByteArray("^"));
    QTest::qWait(500);
    QCOMPARE(appControlWeighScreenLoads(board), 1);

    QCOMPARE(line->exchange("{" + command + "now}", 1), QByteArray("^"));
    QTest::qWait(500);
    QVERIFY(program.isRunning());
    QVERIFY(line->write("{" + command + "}"));
    QCOMPARE(program.waitForExit(kAppControlExitMs), exitCode);
}

QTEST_MAIN(TestScpApplicationControl)
#include "tst_scpapplicationcontrol.moc"
