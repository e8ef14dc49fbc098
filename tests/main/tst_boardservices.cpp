// The simulated board's bus daemon and stand-in BlueZ come with the board, as
// the unit's system has them: the launcher starts them before the program,
// the program finds them up and starts none of its own, and they end with the
// launcher.

#include "session_program.h"

#include <QtTest>

namespace {
// The processes of the board's services: the command lines, naming the
// board's root, that hold the text.
QStringList boardServicesRunning(const TestBoard& board, const QByteArray& text)
{
    QStringList found;
    const QByteArray root = board.root().toLocal8Bit();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!pid.at(0).isDigit() || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = cmdline.readAll().replace('\0', ' ');
        if (line.contains(root) && line.contains(text))
            found << QString::fromLocal8Bit(line);
    }
    return found;
}
} // namespace

class TestBoardServices : public QObject
{
    Q_OBJECT

private slots:
    void comeWithTheBoard();
};

void TestBoardServices::comeWithTheBoard()
{
    const QString launcher = qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR") + QStringLiteral("/scripts/launcher.sh");
    QVERIFY2(QFile::exists(launcher), qPrintable(launcher));
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("dbus-daemon is missing (Debian package dbus)");
        QSKIP("dbus-daemon is missing (Debian package dbus)");
    }
    TestBoard board;
    QVERIFY(board.finishFirstTimeWizard());
    SessionProgram app(board);
    QVERIFY(app.exists());
    app.useLauncher(launcher);
    app.addLogTypes("BT");
    QVERIFY(app.start());
    QVERIFY(app.waitForLog(QStringLiteral("BluetoothTools::startServices - the board's bus daemon and BlueZ run already"),
                           kSessionProgramScreenMs));
    QVERIFY(app.waitForLog(QStringLiteral("changeStatus\\(\\): \"BT_STARTING_UP\" ==> \"BT_ON\""),
                           kSessionProgramScreenMs));
    const QStringList bluez = boardServicesRunning(board, "quorvel-sim-bluez");
    QCOMPARE(bluez.size(), 1);
    QVERIFY2(bluez.first().contains(QLatin1String("--with-bus")), qPrintable(bluez.first()));
    QCOMPARE(boardServicesRunning(board, "dbus-daemon").size(), 1);

    QCOMPARE(app.stop(), 0);
    QTRY_VERIFY(boardServicesRunning(board, "quorvel-sim-bluez").isEmpty());
    QTRY_VERIFY(boardServicesRunning(board, "dbus-daemon").isEmpty());
}

QTEST_GUILESS_MAIN(TestBoardServices)
#include "tst_boardservices.moc"
