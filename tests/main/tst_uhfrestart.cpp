#include "session_program.h"

#include <QtTest>

// The advanced setup's UHF reader switch, pressed at the keypad of the real
// program: the new reader set is stored and the program ends with the
// restart code, so that the launcher starts it again with that set.
class TestUhfRestart : public QObject
{
    Q_OBJECT

private slots:
    void uhfSwitchEndsWithTheRestartCode();
};

void TestUhfRestart::uhfSwitchEndsWithTheRestartCode()
{
    TestBoard board;
    QVERIFY(board.finishFirstTimeWizard());
    SessionProgram app(board);
    QVERIFY(app.exists());
    QVERIFY(app.start());
    // Keys go to the home screen once it is shown.
    QVERIFY(QTest::qWaitFor([&app] { return app.telemetryCount("home screen loaded") > 0; }, kSessionProgramScreenMs));
    const QByteArray settingsBefore = [&board] {
        QFile file(board.path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!settingsBefore.isEmpty());
    QVERIFY(!settingsBefore.contains("TslUhf"));

    // Settings, Service, the code, Login; the options menu's advanced setup;
    // down to the last row, the UHF switch, and switched.
    QVERIFY(app.pressFor("F7 F8 F8 F4", "service login screen loaded"));
    QVERIFY(app.pressKeys("2 0 1 3"));
    QVERIFY(app.pressFor("F8", "service screen loaded"));
    QVERIFY(app.pressKeys("F8"));
    QVERIFY(app.pressFor("Enter", "advanced setup screen loaded"));
    QVERIFY(app.pressKeys("Down Down Down Down Down Down Down Down Enter"));

    QCOMPARE(app.waitForExit(kSessionProgramStartMs), 2);
    QVERIFY(app.log().contains("ending the program with exit code 2"));
    QFile settings(board.path(QStringLiteral("/mnt/nand/settings_current.kvfav")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    // The reader is in the stored device set, which the next run reads.
    QVERIFY(settings.readAll().contains("TslUhf"));
}

QTEST_GUILESS_MAIN(TestUhfRestart)
#include "tst_uhfrestart.moc"
