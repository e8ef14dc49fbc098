// The real program under the board's launcher, ended by its power screens
// with the exit codes the launcher acts on: "Standby" of the power-off menu
// (0, the launcher powers off), its "Shutdown" once confirmed (1, the
// launcher reboots), any key on the charging screen (2, the launcher
// restarts) and the charger pulled out while it is shown (0). The power key
// is held and let go through the board's power-key file, other keys through
// the keypad's key file.

#include "session_program.h"

#include <QtTest>

namespace {
// The end of every change of screen in the program's log.
const QByteArray kPowerExitsScreenChanged = "MainWindow::performCurrLayoutStrategyAndUpdateSoftKeyMenuAndTopMessage()";

bool powerExitsPowerKey(const TestBoard& board, bool down)
{
    return board.writeFile(QStringLiteral("/sim/power_key"), down ? "1" : "0");
}

// Waits until the program has changed its screen more often than before.
bool powerExitsScreenChangedSince(const SessionProgram& app, int before)
{
    return QTest::qWaitFor([&] { return app.countInRunLog(kPowerExitsScreenChanged) > before; },
                           kSessionProgramScreenMs);
}

// A long press: held until the program has opened the power-off menu.
bool powerExitsLongPress(const TestBoard& board, SessionProgram& app)
{
    const int screens = app.countInRunLog(kPowerExitsScreenChanged);
    const int opened = app.countInRunLog("MainWindow::eh_powerButtonLongPressed");
    if (!powerExitsPowerKey(board, true))
        return false;
    const bool shown =
        QTest::qWaitFor([&] { return app.countInRunLog("MainWindow::eh_powerButtonLongPressed") > opened; },
                        kSessionProgramScreenMs)
        && powerExitsScreenChangedSince(app, screens);
    // The keypad hands on one more long press when it finds the key let go,
    // after the keys of the same poll: a key pressed before that poll would
    // reach the power-off menu's successor and the menu would open over it.
    // Shift does nothing on the menu; the poll that hands it on reads the
    // power key afterwards.
    return powerExitsPowerKey(board, false) && shown && app.pressKeys("Shift");
}

// A short press: the key is down for at least one poll of the keypad, which
// hands on the keys of its key file and then reads the power key; Shift does
// nothing on the home screen.
bool powerExitsShortPress(const TestBoard& board, SessionProgram& app)
{
    return powerExitsPowerKey(board, true) && app.pressKeys("Shift") && powerExitsPowerKey(board, false);
}

// Waits until the launcher says the program ended with the code and what it
// does about it.
bool powerExitsLauncherSaid(SessionProgram& app, int exitCode, const QByteArray& action)
{
    const QByteArray ended = "run: QuorvelQtApp exited with code " + QByteArray::number(exitCode) + '\n';
    return QTest::qWaitFor(
        [&] {
            const QByteArray output = app.launcherOutput();
            const int at = output.indexOf(ended);
            return at >= 0 && output.indexOf("run: " + action, at) > at;
        },
        kSessionProgramStartMs);
}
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
    QTest::addColumn<QByteArray>("launcherAction");
    QTest::addColumn<QByteArray>("telemetry"); // recorded on the way
    QTest::newRow("power-off menu, Standby")
        << "standby" << 0 << QByteArray("power off") << QByteArray("system suspend activated");
    QTest::newRow("power-off menu, Shutdown confirmed")
        << "shutdown" << 1 << QByteArray("reboot") << QByteArray("system power down activated");
    QTest::newRow("charging screen, any key")
        << "charging key" << 2 << QByteArray("restart") << QByteArray("charging screen loaded");
    QTest::newRow("charging screen, charger pulled")
        << "charging unplugged" << 0 << QByteArray("power off") << QByteArray("charging screen loaded");
}

void TestPowerExits::exitCodes()
{
    QFETCH(QString, way);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, launcherAction);
    QFETCH(QByteArray, telemetry);

    const QString launcher = qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR") + QStringLiteral("/scripts/launcher.sh");
    QVERIFY2(QFile::exists(launcher), qPrintable(launcher));
    TestBoard board;
    QVERIFY(board.finishFirstTimeWizard());
    const bool mains = way.startsWith(QLatin1String("charging"));
    QVERIFY(board.writeFile(QStringLiteral("/sim/external_power"), mains ? "1" : "0"));
    QVERIFY(powerExitsPowerKey(board, false));
    SessionProgram app(board);
    QVERIFY(app.exists());
    app.useLauncher(launcher);
    app.addLogTypes("GUI|WIN");
    QVERIFY(app.start());
    // Keys go to the home screen once it is shown.
    QVERIFY(QTest::qWaitFor([&app] { return app.telemetryCount("home screen loaded") > 0; }, kSessionProgramScreenMs));

    if (way == QLatin1String("standby")) {
        QVERIFY(powerExitsLongPress(board, app));
        QVERIFY(app.pressKeys("F5"));
    } else if (way == QLatin1String("shutdown")) {
        QVERIFY(powerExitsLongPress(board, app));
        // Shutdown asks first; the confirmation's OK key confirms.
        const int screens = app.countInRunLog(kPowerExitsScreenChanged);
        QVERIFY(app.pressKeys("F4"));
        QVERIFY(powerExitsScreenChangedSince(app, screens));
        QVERIFY(app.pressKeys("F8"));
    } else {
        // On battery a short press closes the program: it waits until the
        // charger has been read.
        QVERIFY(app.waitForLog(QStringLiteral("Battery::updateExternalPower - external power: true"),
                               kSessionProgramScreenMs));
        QVERIFY(powerExitsShortPress(board, app));
        QVERIFY(QTest::qWaitFor([&app] { return app.telemetryCount("charging screen loaded") > 0; },
                                kSessionProgramScreenMs));
        if (way == QLatin1String("charging key"))
            QVERIFY(app.pressKeys("Down"));
        else
            QVERIFY(board.writeFile(QStringLiteral("/sim/external_power"), "0"));
    }
    QVERIFY2(powerExitsLauncherSaid(app, exitCode, launcherAction), app.launcherOutput().constData());
    QVERIFY2(app.telemetryCount(telemetry) > 0, telemetry.constData());
    if (exitCode == 0) {
        // Powered off: the launcher ends too.
        QCOMPARE(app.waitForExit(kSessionProgramStartMs), 0);
        return;
    }
    // The launcher starts the program again; a TERM ends both in order.
    QVERIFY(QTest::qWaitFor([&app] { return app.telemetryCount("home screen loaded") > 1; }, kSessionProgramStartMs));
    QCOMPARE(app.stop(), 0);
    QVERIFY2(app.launcherOutput().contains("run: QuorvelQtApp exited with code 0\nrun: power off"),
             app.launcherOutput().constData());
}

QTEST_GUILESS_MAIN(TestPowerExits)
#include "tst_powerexits.moc"
