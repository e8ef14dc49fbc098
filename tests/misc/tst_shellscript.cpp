#include "testboard.h"
#include "testpagefaults.h"

#include "misc/backgroundprocess.h"
#include "misc/firstscreenhold.h"
#include "misc/groupedprocess.h"
#include "misc/shellscript.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

class TestShellScript : public QObject
{
    Q_OBJECT

private slots:
    void execute_data();
    void execute();
    void timeOutKillsTheCommand();
    void executeLeavesTheProgramsMemoryAlone();
    void spawned_data();
    void spawned();
    void detachedOutlivesItsShell();
    void childKilledOnceExitBegins();
    void commandsOfTheChildKilledOnceExitBegins_data();
    void commandsOfTheChildKilledOnceExitBegins();
    void overrunCommandKilledWithWhatItStarted_data();
    void overrunCommandKilledWithWhatItStarted();

private:
    TestBoard m_board;
};

void TestShellScript::execute_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("success") << "true" << 0;
    QTest::newRow("exit code 3") << "exit 3" << 3;
    QTest::newRow("command line with a pipe") << "echo abc | grep -q abc" << 0;
    QTest::newRow("unknown command") << "quorvel-no-such-command-xyz" << 127;
    QTest::newRow("output is not read") << "yes | head -c 200000" << 0;
}

void TestShellScript::execute()
{
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    QCOMPARE(ShellScript::execute(command, 5000), exitCode);
}

void TestShellScript::timeOutKillsTheCommand()
{
    QElapsedTimer timer;
    timer.start();
    // A command far longer than the time-out: ending well before it shows the
    // kill, however slow a busy machine is at it.
    QCOMPARE(ShellScript::execute(QStringLiteral("sleep 120"), 1000), -1);
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed >= 900 && elapsed < 60000, qPrintable(QString::number(elapsed)));
}

// A forked child would leave every page of the program copy-on-write, so
// that each page the program writes next costs a fault, even once the child
// has run its command.
void TestShellScript::executeLeavesTheProgramsMemoryAlone()
{
    constexpr int kPages = 2048;
    QByteArray memory = writtenPages(kPages);
    QCOMPARE(ShellScript::execute(QStringLiteral("true"), 5000), 0);
    const long faults = faultsRewriting(memory);
    QVERIFY2(faults < kPages / 8, qPrintable(QStringLiteral("%1 faults for %2 pages").arg(faults).arg(kPages)));
}

void TestShellScript::spawned_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("endedInTime");
    QTest::addColumn<bool>("marked");
    // The marker file is the shell's "$1".
    QTest::newRow("ends in time, its argument reaches it") << "touch \"$1\"" << 30000 << true << true;
    QTest::newRow("runs past its time: killed") << "sleep 120; touch \"$1\"" << 200 << false << false;
}

void TestShellScript::spawned()
{
    QFETCH(QString, command);
    QFETCH(int, timeoutMs);
    QFETCH(bool, endedInTime);
    QFETCH(bool, marked);
    const QString marker = m_board.path(QStringLiteral("/tmp/spawned"));
    QFile::remove(marker);
    QElapsedTimer timer;
    timer.start();
    const qint64 pid = ShellScript::spawn(command, {marker});
    QVERIFY(pid > 0);
    QCOMPARE(ShellScript::waitSpawned(pid, timeoutMs), endedInTime);
    QVERIFY(timer.elapsed() < 60000);
    QCOMPARE(QFile::exists(marker), marked);
    // Reaped: no such child any more.
    QCOMPARE(::kill(pid_t(pid), 0), -1);
}

void TestShellScript::detachedOutlivesItsShell()
{
    const QString marker = m_board.path(QStringLiteral("/tmp/detached"));
    QFile::remove(marker);
    QElapsedTimer timer;
    timer.start();
    // Returns while the command still runs, which then finishes on its own.
    QVERIFY(ShellScript::spawnDetached(QStringLiteral("sleep 3; touch '%1'").arg(marker)));
    QVERIFY(!QFile::exists(marker));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 60000);
}

void TestShellScript::childKilledOnceExitBegins()
{
    QObject owner;
    bool ended = false;
    BackgroundProcess* child = ShellScript::startChild(&owner, QStringLiteral("sleep"), {QStringLiteral("120")}, 120000,
                                                       QProcess::SeparateChannels,
                                                       [&ended](BackgroundProcess*) { ended = true; });
    QVERIFY(child->waitForStarted());
    FirstScreenHold::exitBegins();
    QTRY_COMPARE(child->state(), QProcess::NotRunning);
    QCOMPARE(child->exitStatus(), QProcess::CrashExit);
    // Its end reaches nothing: the exit goes on without it.
    QCoreApplication::processEvents();
    QVERIFY(!ended);
    FirstScreenHold::hold();
    FirstScreenHold::release();
}

namespace {

// True while the process runs: not ended, nor ended and waiting to be reaped.
bool processRuns(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const int afterName = text.lastIndexOf(')');
    return afterName > 0 && text.mid(afterName + 2, 1) != "Z";
}

} // namespace

void TestShellScript::commandsOfTheChildKilledOnceExitBegins_data()
{
    QTest::addColumn<QString>("command");
    // %1: the file the command's own pid is written to.
    QTest::newRow("command in the background") << "sleep 120 & echo $! > '%1'; wait";
    QTest::newRow("command the shell waits for") << "sh -c 'echo $$ > \"$0\"; exec sleep 120' '%1'; true";
    QTest::newRow("command of a pipeline") << "sh -c 'echo $$ > \"$0\"; exec sleep 120' '%1' | cat";
}

void TestShellScript::commandsOfTheChildKilledOnceExitBegins()
{
    QFETCH(QString, command);
    const QString pidFile = m_board.path(QStringLiteral("/tmp/command.pid"));
    QFile::remove(pidFile);
    QObject owner;
    BackgroundProcess* child = ShellScript::startChild(
        &owner, QStringLiteral("/bin/sh"), ShellScript::shellArguments(command.arg(pidFile), QStringList()), 120000,
        QProcess::SeparateChannels, [](BackgroundProcess*) {});
    QVERIFY(child->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pidFile).size() > 0, 60000);
    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    bool ok = false;
    const pid_t commandPid = pid_t(file.readAll().trimmed().toInt(&ok));
    QVERIFY2(ok && commandPid > 0, "the command's pid was not written");
    QVERIFY(processRuns(commandPid));
    FirstScreenHold::exitBegins();
    QTRY_COMPARE(child->state(), QProcess::NotRunning);
    // What the shell started ends with it rather than going on beside the exit.
    QTRY_VERIFY_WITH_TIMEOUT(!processRuns(commandPid), 30000);
    FirstScreenHold::hold();
    FirstScreenHold::release();
}

void TestShellScript::overrunCommandKilledWithWhatItStarted_data()
{
    // Each way the program runs a command with a bound: the command leaves a
    // child of its own, which outlives a kill of the shell alone.
    QTest::addColumn<QString>("runner");
    QTest::newRow("execute") << "execute";
    QTest::newRow("output") << "output";
    QTest::newRow("spawned and waited for") << "spawned";
    QTest::newRow("child with a deadline") << "child";
    QTest::newRow("grouped QProcess") << "grouped";
}

void TestShellScript::overrunCommandKilledWithWhatItStarted()
{
    QFETCH(QString, runner);
    // Time enough for the shell to start its child on a busy machine.
    constexpr int kBoundMs = 3000;
    const QString pidFile = m_board.path(QStringLiteral("/tmp/left.pid"));
    QFile::remove(pidFile);
    const QString command = QStringLiteral("sleep 120 & echo $! > '%1'; wait").arg(pidFile);
    if (runner == QLatin1String("execute")) {
        QCOMPARE(ShellScript::execute(command, kBoundMs), -1);
    } else if (runner == QLatin1String("output")) {
        ShellScript::output(command, kBoundMs);
    } else if (runner == QLatin1String("spawned")) {
        QVERIFY(!ShellScript::waitSpawned(ShellScript::spawn(command, {}), kBoundMs));
    } else if (runner == QLatin1String("child")) {
        QObject owner;
        bool ended = false;
        ShellScript::startChild(&owner, QString::fromLatin1(ShellScript::kShell),
                                ShellScript::shellArguments(command, {}), kBoundMs, QProcess::SeparateChannels,
                                [&ended](BackgroundProcess*) { ended = true; });
        QTRY_VERIFY(ended);
    } else {
        GroupedProcess process;
        process.start(QString::fromLatin1(ShellScript::kShell), {QStringLiteral("-c"), command});
        QVERIFY(!process.waitForFinished(kBoundMs));
        process.kill();
        QVERIFY(process.waitForFinished(30000));
    }
    QFile file(pidFile);
    QVERIFY2(file.open(QIODevice::ReadOnly), "the command did not start its child in time");
    bool ok = false;
    const pid_t left = pid_t(file.readAll().trimmed().toInt(&ok));
    QVERIFY(ok && left > 0);
    const auto endLeft = qScopeGuard([left] {
        if (processRuns(left))
            ::kill(left, SIGKILL);
    });
    QTRY_VERIFY_WITH_TIMEOUT(!processRuns(left), 30000);
}

QTEST_GUILESS_MAIN(TestShellScript)
#include "tst_shellscript.moc"
