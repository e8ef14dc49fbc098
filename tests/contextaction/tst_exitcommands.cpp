// The commands that end the program for the launcher: standby, reboot,
// restart, factory reset and the database repair, each run in a child
// process on a board of its own, ending it with the launcher's exit code and
// leaving the telemetry record (and the repair marker) behind.

#include "contextaction/actionobject.h"
#include "contextaction/contextactionutils.h"
#include "contextaction/dbfixescontextaction.h"
#include "contextaction/restartcontextaction.h"
#include "database/database.h"
#include "logging/debuglogger.h"
#include "logging/telemetrylogger.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "startup/quorvelapp.h"
#include "testboard.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

#include <cstring>

namespace {

// The repair marker the next start-up reads.
constexpr const char* kExitCommandsMarker = "/mnt/nand/db_fix";

namespace ExitCommandsChild {
// First argument of the child. main() compares it to decide whether this process runs the tests or
// a single command.
constexpr const char* kOption = "--exit-command";

// argv: program, option, command, board root, sessions to store first.
int run(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString command = QString::fromLatin1(argv[2]);
    const QString root = QString::fromLocal8Bit(argv[3]);
    const int sessions = QByteArray(argv[4]).toInt();
    // Set before the logger, the database and the application are made, so that the paths they
    // take from the board lie under the test's own root.
    BoardPaths::setRoot(root);
    QDir().mkpath(root + QStringLiteral("/mnt/nand"));
    // From here on a relative file name also resolves inside the board's directory.
    QDir::setCurrent(root + QStringLiteral("/mnt/nand"));
    Singleton<DebugLogger>::construct(nullptr);
    createT<INamingService>(&app);
    {
        // Opens the default connection, which the queries below use without naming it. The block
        // ends the local handle only; the connection stays registered.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(Database::kFileName);
        // The child's own failures end with 100 and 101, apart from the launcher's codes 0 to 3
        // and the 99 for a command that does not end the program.
        if (!db.open())
            return 100;
    }
    Database::Initialise(&app);
    // Start-up made a session of its own.
    QSqlQuery(QStringLiteral("DELETE FROM SessionTable")).exec();
    // Gives the ids 1 to sessions; for 0 the loop does not run and the table stays empty.
    for (int i = 1; i <= sessions; ++i) {
        QSqlQuery insert;
        insert.prepare(QStringLiteral("INSERT INTO SessionTable (sessionid) VALUES (?)"));
        insert.addBindValue(i);
        if (!insert.exec())
            return 101;
    }
    Singleton<TelemetryLogger>::construct(&app);
    // Switched on before the command is triggered, since the parent looks for the command's record
    // in the log files.
    Singleton<TelemetryLogger>::instance().setEnabled(true);
    Singleton<QuorvelApp>::construct(&app);

    QSharedPointer<AbstractContextAction> action;
    // Any name not listed here, "dbfix" among them, falls through to the database fixes.
    if (command == QLatin1String("standby"))
        action.reset(new RestartContextAction(IPowerSavings::Suspend));
    else if (command == QLatin1String("reboot"))
        action.reset(new RestartContextAction(IPowerSavings::Reboot));
    else if (command == QLatin1String("restart"))
        action.reset(new RestartContextAction(IPowerSavings::Restart));
    else if (command == QLatin1String("factory"))
        action = factoryResetAction();
    else
        action.reset(new DbFixesContextAction());
    // The key press itself; who may press it is the permission filter's business.
    QTimer::singleShot(0, &app, [action] { action->actionImpl()->trigger(); });
    // A command that does not end the program: the child says so.
    QTimer::singleShot(5000, &app, [] { QCoreApplication::exit(99); });
    // Both timers fire only once this loop runs. That is needed because an exit() before exec()
    // has no effect. The first lambda holds the shared pointer and so keeps the command alive
    // until it is triggered.
    return app.exec();
}
} // namespace ExitCommandsChild

// Every telemetry line written under the board.
QString exitCommandsTelemetry(const TestBoard& board)
{
    // The texts of all log files are joined in whatever order the directory gives them, which is
    // enough for a search within one line. A file that cannot be opened is skipped, and no file at
    // all gives an empty string.
    QString text;
    QDirIterator files(board.path(QString::fromLatin1(TelemetryLogger::kTelemetryDirectory)), {QStringLiteral("*.log")},
                       QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

} // namespace

class TestExitCommands : public QObject
{
    Q_OBJECT

private slots:
    void endTheProgram_data();
    void endTheProgram();
    void texts();
    void repairMarkerNotWrittenNoRestart();

private:
    int runChild(const TestBoard& board, const QString& command, int sessions);
};

// Runs this same executable again with four arguments, which together with the program name make
// the five that main() asks for. Returns the child's exit code, or -1 when it did not start,
// crashed or took over 20 seconds. That limit leaves room for the child's own five.
int TestExitCommands::runChild(const TestBoard& board, const QString& command, int sessions)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(ExitCommandsChild::kOption), command,
                                                          board.root(), QString::number(sessions)});
    if (!child.waitForFinished(20000) || child.exitStatus() != QProcess::NormalExit)
        return -1;
    return child.exitCode();
}

// Exit codes 0 to 3 stand for standby, reboot, restart and factory reset. The database fixes end
// with 2 like a restart, and their rows have no telemetry text to look for.
void TestExitCommands::endTheProgram_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("sessions");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("telemetry"); // the record's action
    QTest::addColumn<QString>("marker");    // the repair marker; "-" none
    QTest::newRow("standby") << "standby" << 0 << 0 << "system suspend activated" << "-";
    QTest::newRow("reboot") << "reboot" << 0 << 1 << "system power down activated" << "-";
    QTest::newRow("restart") << "restart" << 0 << 2 << "system restart activated" << "-";
    QTest::newRow("factory reset") << "factory" << 0 << 3 << "performing factory reset" << "-";
    // The marker holds the number of sessions as text, so 12 sessions leave "12". With none there
    // must be no marker at all, yet the program still ends with 2.
    QTest::newRow("database fixes, 12 sessions") << "dbfix" << 12 << 2 << "" << "12";
    QTest::newRow("database fixes, no session") << "dbfix" << 0 << 2 << "" << "-";
}

void TestExitCommands::endTheProgram()
{
    QFETCH(QString, command);
    QFETCH(int, sessions);
    QFETCH(int, exitCode);
    QFETCH(QString, telemetry);
    QFETCH(QString, marker);
    TestBoard board;
    QVERIFY(board.isValid());
    // A marker left from before is replaced or removed.
    QVERIFY(board.writeFile(QString::fromLatin1(kExitCommandsMarker), "7"));
    QCOMPARE(runChild(board, command, sessions), exitCode);
    if (!telemetry.isEmpty())
        QVERIFY2(exitCommandsTelemetry(board).contains(telemetry), qPrintable(exitCommandsTelemetry(board)));
    QFile file(board.path(QString::fromLatin1(kExitCommandsMarker)));
    // The marker belongs to the database fixes, so the other commands are done after exit code and
    // telemetry.
    if (command != QLatin1String("dbfix"))
        return;
    if (marker == QLatin1String("-")) {
        QVERIFY(!file.exists());
    } else {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(file.readAll()), marker);
    }
}

void TestExitCommands::texts()
{
    // The command is a temporary that lives to the end of the full expression, so its action is
    // still there when the text is read.
    QCOMPARE(RestartContextAction(IPowerSavings::Suspend).actionImpl()->text(), QStringLiteral("Standby"));
    QCOMPARE(RestartContextAction(IPowerSavings::Reboot).actionImpl()->text(), QStringLiteral("Reboot"));
    QCOMPARE(RestartContextAction(IPowerSavings::Restart).actionImpl()->text(), QStringLiteral("Restart"));
    // A factory reset made directly has no label. The command offered to the user comes from
    // factoryResetAction(), which also asks for the right to change the setup.
    QCOMPARE(RestartContextAction(IPowerSavings::FactoryReset).actionImpl()->text(), QString());
    const QSharedPointer<AbstractContextAction> reset = factoryResetAction();
    QCOMPARE(reset->permission(), Role::ChangeSetup);
    QVERIFY(reset->isMomentary());
    QCOMPARE(DbFixesContextAction().actionImpl()->text(), QStringLiteral("Start database fixes.."));
}

void TestExitCommands::repairMarkerNotWrittenNoRestart()
{
    TestBoard board;
    // A directory where the marker goes: it cannot be written.
    QVERIFY(QDir().mkpath(board.path(QString::fromLatin1(kExitCommandsMarker))));
    // Three sessions mean a marker is due, so the failed write is what stops the restart. The 99
    // comes from the child's five-second timer and shows that the program went on running.
    QCOMPARE(runChild(board, QStringLiteral("dbfix"), 3), 99);
}

int main(int argc, char** argv)
{
    // Comes before the application object below, because run() makes its own and a process may
    // have only one. The count is checked first, so argv[1] to argv[4] exist when they are read.
    if (argc >= 5 && std::strcmp(argv[1], ExitCommandsChild::kOption) == 0)
        return ExitCommandsChild::run(argc, argv);
    QCoreApplication app(argc, argv);
    TestExitCommands test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exitcommands.moc"
