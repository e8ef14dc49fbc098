// The real program on a simulated board: Bluetooth switched off and on again
// by the production command on a wired port is the choice the program keeps.
// Ended with SIGTERM, it saves Bluetooth on, and the next start switches it
// on; a bound Bluetooth serial line answers the serial commands.

#include "session_program.h"

namespace {

constexpr int kBtChoiceStatusMs = 30000;

QByteArray btChoiceSettings(const TestBoard& board)
{
    QFile file(board.workDir() + QStringLiteral("/settings_current.kvfav"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestBluetoothChoice : public QObject
{
    Q_OBJECT

private slots:
    void portChoiceSurvivesTheRestart();
    void boundLineAnswersCommands();
};

void TestBluetoothChoice::portChoiceSurvivesTheRestart()
{
    TestBoard board;
    SessionProgram program(board);
    if (!program.exists())
        QSKIP("the program is not built");
    QVERIFY(program.start());
    SimEnd* line = program.line();
    QVERIFY(line->write("{ZA1}{KVBTEN0}"));
    QCOMPARE(line->readAtLeast(2, 10000), QByteArray("^^"));
    QVERIFY(program.waitForLog(QStringLiteral("changeStatus\\(\\):.*BT_WAITING_OFF.*BT_OFF"), kBtChoiceStatusMs));
    QCOMPARE(line->exchange("{KVBTEN1}", 1), QByteArray("^"));
    QCOMPARE(program.stop(), 0);
    // The end of the program brings back the choice, and saves it.
    const QByteArray log = program.runLog();
    QVERIFY2(log.contains("end of eh_wifiTurnedOff : Now BT is 1, Shadow is 1"), log.right(3000).constData());
    QVERIFY2(btChoiceSettings(board).contains("<bluetoothOnOffSetting>true</bluetoothOnOffSetting>"),
             btChoiceSettings(board).left(600).constData());

    // The next start switches Bluetooth on, and keeps it so.
    QVERIFY(program.start());
    QVERIFY(program.waitForLog(QStringLiteral("changeStatus\\(\\):.*==>.*BT_ON"), kBtChoiceStatusMs));
    QCOMPARE(program.stop(), 0);
    QVERIFY(!program.runLog().contains("BT_OFF"));
    QVERIFY(btChoiceSettings(board).contains("<bluetoothOnOffSetting>true</bluetoothOnOffSetting>"));
}

// As the README has it: a binding line in "sim/bluetooth/rfcomm0" binds the
// line, whose device file appears; the far end "sim/rfcomm0" then talks to
// the program's command engine. The line goes with its binding.
void TestBluetoothChoice::boundLineAnswersCommands()
{
    TestBoard board;
    SessionProgram program(board);
    if (!program.exists())
        QSKIP("the program is not built");
    QVERIFY(program.start());
    QVERIFY(board.writeFile(QStringLiteral("/sim/bluetooth/rfcomm0"),
                            "00:11:22:33:44:55 channel 1 connected [tty-attached]\n"));
    const QString device = board.path(QStringLiteral("/dev/rfcomm0"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(device), 5000);
    QVERIFY(program.waitForLog(QStringLiteral("_connectPort.*/dev/rfcomm0"), kBtChoiceStatusMs));
    SimEnd far(board.path(QStringLiteral("/sim/rfcomm0")));
    QVERIFY(far.isOpen());
    QCOMPARE(far.exchange("{VW~28}", 9), QByteArray("[2.1e~51]"));
    QCOMPARE(far.exchange("{VW}", 6), QByteArray("[2.1e]"));
    QVERIFY(QFile::remove(board.path(QStringLiteral("/sim/bluetooth/rfcomm0"))));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(device) && !QFileInfo(device).isSymLink(), 5000);
    QCOMPARE(program.stop(), 0);
}

QTEST_MAIN(TestBluetoothChoice)
#include "tst_bluetoothchoice.moc"
