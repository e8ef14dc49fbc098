/*
 * Runs the built executable as a child process and judges it from outside, by its exit code, its
 * log file and the files left on the board. A test first prepares the board (a directory in place
 * of the database, a garbage file, a changed schema, a held lock), then launches the program
 * through start() or startIn() and waits for it to end or for a log line to appear. The expected
 * codes are 0 for a clean end, 3 for a corrupt database, 4 for one that cannot be used and 64 for
 * a usage error. Board preparation has to be finished, and this process's own database connection
 * closed, before the launch, except where a test holds a lock on purpose.
 */
#include "testboard.h"
#include "testsql.h"

#include "database/database.h"
#include "database/databaseschema.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>

namespace {
// How long the program is given to start, log or end: generous, for a busy
// machine.
constexpr int kAppWaitMs = 90000;

// Written by start-up once the database is set up and the settings document
// has been made (a fresh board has none).
const char kStartedLine[] = "Factory defaults saved to new settings_current.kvfav file";
// Start of the log line for a database that opened but cannot be worked on; the quoted reason
// follows it. A database that cannot even be opened is logged with a different text.
const char kStoppedForDatabase[] = "main - the database cannot be used, stopping:";

// A logger configuration that ends the program on every CRITICAL line.
const char kAbortOnCriticalSettings[] = "<Korvath-Logger-Settings>\n"
                                      " <LogConfiguration enable_loc=\"false\" maxFileSize=\"1000000\">\n"
                                      "  <log_on_severities>WARNING|ERROR</log_on_severities>\n"
                                      "  <abortOn>CRITICAL</abortOn>\n"
                                      "  <outputTo>STDERR|LOGFILE</outputTo>\n"
                                      " </LogConfiguration>\n"
                                      "</Korvath-Logger-Settings>\n";
} // namespace

// Starts the real program on a private board and checks its exit codes and files.
class TestQuorvelQtApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unopenableDatabaseEndsWithFour();
    void previousAbortIsReported();
    void terminationSignalShutsDownCleanly();
    void favouriteUpdateEndsWithoutEventLoop();
    void unusableSchemaStopsWithFour_data();
    void unusableSchemaStopsWithFour();
    void lockedDatabaseIsNotTakenForCorrupt();
    void lockReleasedInTimeIsWaitedFor();
    void exitCodeIgnoresAbortSet_data();
    void exitCodeIgnoresAbortSet();
    void usageErrorHasItsOwnCode_data();
    void usageErrorHasItsOwnCode();
    void freshBoardRootGetsLogAndFolders();
    void newerSchemaVersionIsUsedAndReported();

private:
    void start(QProcess& process, const TestBoard& board, const QStringList& arguments = {}) const;
    void startIn(QProcess& process, const QString& root, const QStringList& arguments) const;
    // Ends a program that has not ended by itself.
    static void stop(QProcess& process);
    static QByteArray readFile(const QString& path);
    static QByteArray logOf(const TestBoard& board);
    // Installs the current schema into the board's "db" from this process,
    // then runs the statements on it.
    static bool installDatabase(const TestBoard& board, const QStringList& statements);

    // Path of the executable, set once in initTestCase() and read by startIn().
    QString m_program;
};

void TestQuorvelQtApp::initTestCase()
{
    // The build directory comes from the environment. If it is unset or holds no executable, the
    // failure here makes Qt Test skip the test functions, so they don't each fail on a launch.
    const QString binaryDir = qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR");
    QVERIFY2(!binaryDir.isEmpty(), "QUORVEL_TEST_BINARY_DIR is not set");
    m_program = binaryDir + QStringLiteral("/src/QuorvelQtApp");
    QVERIFY2(QFile::exists(m_program), qPrintable(m_program));
}

void TestQuorvelQtApp::start(QProcess& process, const TestBoard& board, const QStringList& arguments) const
{
    // The program's error output goes straight to the test's own, so nothing can be read from the
    // QProcess afterwards. A test that examines stderr has to call startIn() instead.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The board root comes first, then the test's own arguments, e.g. --board-root <root>
    // -updatefavs.
    startIn(process, board.workDir(), QStringList {QStringLiteral("--board-root"), board.root()} + arguments);
}

void TestQuorvelQtApp::startIn(QProcess& process, const QString& workDir, const QStringList& arguments) const
{
    // Starts from the inherited environment so that search paths and the like stay valid. The
    // offscreen platform replaces any inherited value and lets the GUI program run without a
    // display. Environment and working directory take effect only if set before process.start().
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workDir);
    process.start(m_program, arguments);
    QVERIFY(process.waitForStarted(5000));
}

void TestQuorvelQtApp::stop(QProcess& process)
{
    // kill() makes the exit status CrashExit, so callers store the result of waitForFinished()
    // before they come here and judge that. For a program that has already ended this does nothing
    // and its exit code stays readable.
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(5000);
}

QByteArray TestQuorvelQtApp::readFile(const QString& path)
{
    QFile file(path);
    // A missing file reads as empty, which lets the tests poll a log the program has not created
    // yet. Where missing and empty must be told apart, QFile::exists() is checked as well.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray TestQuorvelQtApp::logOf(const TestBoard& board)
{
    return readFile(board.path("/tmp/logfiles/QuorvelQtApp.log"));
}

bool TestQuorvelQtApp::installDatabase(const TestBoard& board, const QStringList& statements)
{
    bool ok = TestSql::openConnection(board.path("/mnt/nand/db"));
    if (ok)
        DatabaseSchema::installOrUpgrade(&ok);
    // The first failure stops the rest: once ok is false, no further statement is run, and the
    // caller gets false.
    for (const QString& statement : statements)
        ok = ok && TestSql::exec(statement);
    // Closed on failure too, and before the program is launched, so that this process keeps no
    // connection to the file the program is about to open.
    TestSql::closeConnection();
    return ok;
}

void TestQuorvelQtApp::unopenableDatabaseEndsWithFour()
{
    TestBoard board;
    QVERIFY(QDir().mkpath(board.path("/mnt/nand/db"))); // a directory cannot be opened as a database
    QProcess app;
    start(app, board);
    QVERIFY(app.waitForFinished(kAppWaitMs));
    // An exit code means something only after a normal exit, so the status is compared first.
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 4);

    const QByteArray log = readFile(board.path("/tmp/logfiles/QuorvelQtApp.log"));
    QVERIFY2(log.contains("QuorvelQtApp,rev=4.8.2.12303,2025-12-01"), log.constData());
    QVERIFY2(log.contains("QuorvelQtApp,branch=master"), log.constData());
    // The logger configuration is written even on a run that stops at the database, while the
    // marker of a running program is gone again: ending with 4 is an orderly end, not an abort.
    QVERIFY(QFile::exists(board.path("/mnt/nand/debug_logger_settings.xml")));
    QVERIFY(!QFile::exists(board.path("/mnt/nand/terminated.marker")));
}

void TestQuorvelQtApp::previousAbortIsReported()
{
    TestBoard board;
    QFile marker(board.path("/mnt/nand/terminated.marker"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    // Stands for what an aborted run leaves behind. The program has to quote this text in its log
    // and then remove the marker, even though this run itself ends with 4.
    marker.write("[ASSERT] ok (main.cpp:12)");
    marker.close();
    QVERIFY(QDir().mkpath(board.path("/mnt/nand/db"))); // ends the run early, with 4
    QProcess app;
    start(app, board);
    QVERIFY(app.waitForFinished(kAppWaitMs));
    QCOMPARE(app.exitCode(), 4);

    const QByteArray log = readFile(board.path("/tmp/logfiles/QuorvelQtApp.log"));
    QVERIFY2(log.contains("the previous run aborted: \"[ASSERT] ok (main.cpp:12)\""), log.constData());
    QVERIFY(!QFile::exists(board.path("/mnt/nand/terminated.marker")));
}

void TestQuorvelQtApp::terminationSignalShutsDownCleanly()
{
    TestBoard board;
    QProcess app;
    start(app, board);
    // The branch line comes after the signal handling is in place.
    const QString logPath = board.path("/tmp/logfiles/QuorvelQtApp.log");
    QTRY_VERIFY_WITH_TIMEOUT(readFile(logPath).contains("QuorvelQtApp,branch="), kAppWaitMs);
    // The marker exists while the program runs. Without this check, its absence at the end would
    // not show that the shutdown removed it.
    QVERIFY(QFile::exists(board.path("/mnt/nand/terminated.marker")));
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    QVERIFY(app.waitForFinished(kAppWaitMs));
    // A process killed by an unhandled SIGTERM would be reported as CrashExit, so this shows that
    // the signal was handled.
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    QVERIFY(QFile::exists(board.path("/mnt/nand/db")));
    QVERIFY(!QFile::exists(board.path("/mnt/nand/terminated.marker")));
}

void TestQuorvelQtApp::favouriteUpdateEndsWithoutEventLoop()
{
    TestBoard board;
    QProcess app;
    start(app, board, {QStringLiteral("-updatefavs")});
    // No signal is sent here: the program has to end by itself after the update.
    QVERIFY(app.waitForFinished(kAppWaitMs));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    const QByteArray log = readFile(board.path("/tmp/logfiles/QuorvelQtApp.log"));
    QVERIFY2(log.contains("Favourite update enabled"), log.constData());
    QVERIFY2(log.contains("Updating favourites"), log.constData());
    // The favourite-update exit leaves the empty marker behind.
    QVERIFY(QFile::exists(board.path("/mnt/nand/terminated.marker")));
    QCOMPARE(readFile(board.path("/mnt/nand/terminated.marker")), QByteArray());
}

void TestQuorvelQtApp::unusableSchemaStopsWithFour_data()
{
    // With "installed" true, the statements alter a complete schema made by installDatabase().
    // With false they run on a new, empty file, so the program has to attempt the installation
    // itself.
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QByteArray>("reason");
    // A table of the schema without SettingTable: the installation trips over it.
    QTest::newRow("installation fails") << QStringList {QStringLiteral("CREATE TABLE RoleTable (roleid INTEGER)")}
                                        << false << QByteArray("the schema could not be installed");
    // Step 51 trips over the column the installation made: the file stays
    // at version 50, which this program cannot work on.
    QTest::newRow("an upgrade step fails")
        << QStringList {QStringLiteral("UPDATE SettingTable SET value = '50' WHERE key = 'Database_SchemaVersion'")}
        << true
        << QByteArray("the database has schema version 50, this program expects version 54; an upgrade step failed");
    // The log puts the reason in quotes and escapes the quotes inside it, so the expected bytes
    // contain a backslash before each quote around abc.
    QTest::newRow("stored version not a number")
        << QStringList {QStringLiteral("UPDATE SettingTable SET value = 'abc' WHERE key = 'Database_SchemaVersion'")}
        << true << QByteArray("the stored schema version \\\"abc\\\" is not a version number");
    // No current session, and no session can be written.
    QTest::newRow("start-up checks fail")
        << QStringList {QStringLiteral("CREATE TRIGGER refuseSessions BEFORE INSERT ON SessionTable "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")}
        << true << QByteArray("the start-up checks failed");
}

void TestQuorvelQtApp::unusableSchemaStopsWithFour()
{
    QFETCH(QStringList, statements);
    QFETCH(bool, installed);
    QFETCH(QByteArray, reason);
    TestBoard board;
    if (installed) {
        QVERIFY(installDatabase(board, statements));
    } else {
        QVERIFY(TestSql::openConnection(board.path("/mnt/nand/db")));
        for (const QString& statement : statements)
            QVERIFY(TestSql::exec(statement));
        TestSql::closeConnection();
    }
    QProcess app;
    start(app, board);
    // The result is stored before stop(), and the checks follow it: a failing check returns from
    // the test, which would otherwise leave a program that ran on still running.
    const bool finished = app.waitForFinished(kAppWaitMs);
    stop(app);
    QVERIFY2(finished, "the program ran on without a usable database");
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 4);
    const QByteArray log = logOf(board);
    // Only the opening quote is part of the search, so a reason may be just the beginning of the
    // logged text, e.g. stopping: "the start-up checks failed.
    QVERIFY2(log.contains(kStoppedForDatabase + QByteArray(" \"") + reason), log.constData());
    QVERIFY(!log.contains(kStartedLine));
}

void TestQuorvelQtApp::lockedDatabaseIsNotTakenForCorrupt()
{
    TestBoard board;
    QVERIFY(installDatabase(board, {}));
    // Read before the lock is taken and compared after it is released. On POSIX systems, closing
    // any descriptor of a file drops the process's fcntl locks on it, so reading the file in
    // between could release the holder's lock.
    const QByteArray before = readFile(board.path("/mnt/nand/db"));
    {
        // The inner block destroys the handle before removeDatabase(), which Qt requires for a
        // connection to be removed properly. The name is free again for the next test that uses
        // it.
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(board.path("/mnt/nand/db"));
        QVERIFY(holder.open());
        QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE"));
        QProcess app;
        start(app, board);
        // The program may first wait out its whole busy time-out for the lock, so that time is
        // added to the usual limit.
        const bool finished = app.waitForFinished(Database::kBusyTimeoutMs + kAppWaitMs);
        stop(app);
        QVERIFY(finished);
        QCOMPARE(app.exitCode(), 4);
        QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
        holder.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    const QByteArray log = logOf(board);
    // SQLite result 5 is SQLITE_BUSY: the file is in use, not damaged. The unchanged bytes below
    // show that the program neither repaired nor replaced it.
    QVERIFY2(log.contains("main - the database cannot be opened: \"SQLite result 5"), log.constData());
    QVERIFY2(!log.contains("corrupt"), log.constData());
    QCOMPARE(readFile(board.path("/mnt/nand/db")), before);
}

void TestQuorvelQtApp::lockReleasedInTimeIsWaitedFor()
{
    TestBoard board;
    QVERIFY(installDatabase(board, {}));
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(board.path("/mnt/nand/db"));
    QVERIFY(holder.open());
    QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    QProcess app;
    start(app, board);
    // Released once the program is past its first log lines, well within the time-out.
    QTRY_VERIFY_WITH_TIMEOUT(logOf(board).contains("Db size:"), kAppWaitMs);
    // Holds the lock for another second after the log line, so that the program has time to run
    // into it.
    QTest::qWait(1000);
    QVERIFY(QSqlQuery(holder).exec(QStringLiteral("ROLLBACK")));
    holder.close();
    // The handle lives as long as the function here, so it is emptied before the connection is
    // removed.
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));

    // The second condition ends the polling at once if the program gives up, instead of using the
    // full time limit; the log check below then shows why.
    QTRY_VERIFY_WITH_TIMEOUT(logOf(board).contains(kStartedLine) || app.state() == QProcess::NotRunning, kAppWaitMs);
    const QByteArray log = logOf(board);
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    const bool finished = app.waitForFinished(kAppWaitMs);
    stop(app);
    QVERIFY2(log.contains(kStartedLine), log.constData());
    QVERIFY(finished);
    QCOMPARE(app.exitCode(), 0);
}

void TestQuorvelQtApp::exitCodeIgnoresAbortSet_data()
{
    QTest::addColumn<bool>("corrupt");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("cannot be opened") << false << 4;
    QTest::newRow("corrupt") << true << 3;
}

void TestQuorvelQtApp::exitCodeIgnoresAbortSet()
{
    QFETCH(bool, corrupt);
    QFETCH(int, exitCode);
    TestBoard board;
    QVERIFY(board.writeFile("/mnt/nand/debug_logger_settings.xml", kAbortOnCriticalSettings));
    // The corrupt case is 35 bytes repeated 200 times, 7000 bytes of text where SQLite expects its
    // file header. It answers with result 26, SQLITE_NOTADB, and the program ends with 3 instead
    // of 4.
    if (corrupt)
        QVERIFY(board.writeFile("/mnt/nand/db", QByteArray("This is not an SQLite file at all. ").repeated(200)));
    else
        QVERIFY(QDir().mkpath(board.path("/mnt/nand/db"))); // a directory cannot be opened as a database
    QProcess app;
    start(app, board);
    QVERIFY(app.waitForFinished(kAppWaitMs));
    // An abort on a CRITICAL line would end the process by a signal and show as CrashExit here.
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), exitCode);
    const QByteArray log = logOf(board);
    QVERIFY2(log.contains(corrupt ? "main - the database is corrupt: \"SQLite result 26"
                                  : "main - the database cannot be opened:"),
             log.constData());
    // The configuration was in force, and no line of this path aborted.
    QVERIFY(readFile(board.path("/mnt/nand/debug_logger_settings.xml")).contains("<abortOn>CRITICAL</abortOn>"));
    QVERIFY(!log.contains("Aborting on log severity"));
}

void TestQuorvelQtApp::usageErrorHasItsOwnCode_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("board root without a value") << QStringList {QStringLiteral("--board-root")}
                                                << QByteArray("QuorvelQtApp: --board-root needs a directory");
    QTest::newRow("board root empty") << QStringList {QStringLiteral("--board-root=")}
                                      << QByteArray("QuorvelQtApp: --board-root needs a directory");
    QTest::newRow("no board root") << QStringList {QStringLiteral("-updatefavs")}
                                   << QByteArray("QuorvelQtApp: the simulated board needs --board-root DIR");
}

void TestQuorvelQtApp::usageErrorHasItsOwnCode()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    QTemporaryDir dir;
    QProcess app;
    // start() would add a valid --board-root and forward stderr, so these arguments go through
    // startIn(), with the error output left readable.
    startIn(app, dir.path(), arguments);
    QVERIFY(app.waitForFinished(kAppWaitMs));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 64);
    const QByteArray error = app.readAllStandardError();
    QVERIFY2(error.contains(message), error.constData());
    QVERIFY2(error.contains("usage: QuorvelQtApp --board-root DIR"), error.constData());
    // Nothing was started: no database in the working directory.
    QVERIFY(!QFile::exists(dir.filePath("db")));
}

void TestQuorvelQtApp::freshBoardRootGetsLogAndFolders()
{
    // A bare temporary directory rather than a TestBoard, so the folders checked at the end have
    // to come from the program.
    QTemporaryDir root;
    QTemporaryDir workDir; // the working directory lies outside the root here
    QVERIFY(QDir().mkpath(workDir.filePath("db"))); // ends the run early, with 4
    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startIn(app, workDir.path(), {QStringLiteral("--board-root"), root.path()});
    QVERIFY(app.waitForFinished(kAppWaitMs));
    QCOMPARE(app.exitCode(), 4);
    const QByteArray log = readFile(root.filePath("tmp/logfiles/QuorvelQtApp.log"));
    QVERIFY2(log.contains("QuorvelQtApp,branch=master"), log.constData());
    for (const char* folder : {"mnt/nand", "tmp", "dev"})
        QVERIFY2(QFileInfo(root.filePath(QLatin1String(folder))).isDir(), folder);
}

void TestQuorvelQtApp::newerSchemaVersionIsUsedAndReported()
{
    // A file a later program has written is used as it is.
    TestBoard board;
    // Installs the current schema, version 54, and then raises only the stored number to 55. The
    // tables are therefore ones the program can work with, and start-up has to go through to the
    // end.
    QVERIFY(installDatabase(board, {QStringLiteral("UPDATE SettingTable SET value = '55' WHERE key = '%1'")
                                        .arg(QLatin1String(Settings::kSchemaVersion))}));
    QProcess app;
    start(app, board);
    QTRY_VERIFY_WITH_TIMEOUT(logOf(board).contains(kStartedLine) || app.state() == QProcess::NotRunning, kAppWaitMs);
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    const bool finished = app.waitForFinished(kAppWaitMs);
    stop(app);
    QVERIFY(finished);
    QCOMPARE(app.exitCode(), 0);
    const QByteArray log = logOf(board);
    // Exactly one report is expected, so a second check of the version during start-up must not
    // repeat it.
    QCOMPARE(log.count("[SYSTEM] DatabaseSchema::installOrUpgrade - the database has schema version 55, newer than "
                       "this program's version 54; it is used as it is"),
             1);
    QVERIFY2(log.contains(kStartedLine), log.constData());
}

// The tests need an event loop for QTRY_VERIFY_WITH_TIMEOUT and qWait() but no windows of their
// own, since the GUI runs in the child process.
QTEST_GUILESS_MAIN(TestQuorvelQtApp)
#include "tst_quorvelqtapp.moc"
