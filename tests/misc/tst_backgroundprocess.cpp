/*
 * Runs real shell commands through BackgroundProcess and checks that states, exit codes, output,
 * errors and signals come out in QProcess's own terms. Each _data function fills a table, and the
 * test of the same name runs once for each of its rows. Signal spies are connected before start(),
 * so nothing emitted early is missed. The tests then either spin the event loop with QTRY_COMPARE
 * or block in waitForFinished(), since the end of a process has to be noticed both ways. The last
 * test measures what a start costs the calling program in page faults.
 */
#include "testpagefaults.h"
#include "misc/backgroundprocess.h"
#include "misc/firstscreenhold.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

// Lets the enumeration travel in a QVariant, which addColumn and QFETCH need for the "channels"
// column.
Q_DECLARE_METATYPE(QProcess::ProcessChannelMode)

class TestBackgroundProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void outputAndExitCode_data();
    void outputAndExitCode();
    void niceValue_data();
    void niceValue();
    void programThatDoesNotExist_data();
    void programThatDoesNotExist();
    void killedEndsAsCrash();
    void waitForFinishedReportsTheEnd();
    void startLeavesTheProgramsMemoryAlone();
};

void TestBackgroundProcess::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariants and looks their types up by name, so both
    // enumerations have to be registered before the first spy is made.
    qRegisterMetaType<QProcess::ExitStatus>("QProcess::ExitStatus");
    qRegisterMetaType<QProcess::ProcessError>("QProcess::ProcessError");
}

void TestBackgroundProcess::outputAndExitCode_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QProcess::ProcessChannelMode>("channels");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("errorOutput");
    QTest::addColumn<int>("exitCode");
    // A code other than zero is still a NormalExit; only death by a signal counts as a crash.
    QTest::newRow("separate channels")
        << "echo out; echo err >&2; exit 3" << QProcess::SeparateChannels << QByteArray("out\n") << QByteArray("err\n")
        << 3;
    // Both streams share one channel here, so the text has to keep the order in which it was
    // written, and the error buffer stays empty.
    QTest::newRow("merged channels") << "echo out; echo err >&2" << QProcess::MergedChannels
                                     << QByteArray("out\nerr\n") << QByteArray() << 0;
    // More than a pipe holds: read as it comes, or the child would wait.
    QTest::newRow("more than a pipe holds")
        << "head -c 300000 /dev/zero | tr '\\0' x" << QProcess::SeparateChannels << QByteArray(300000, 'x')
        << QByteArray() << 0;
    // cat ends only at the end of its input. If the child's standard input were left open, "end"
    // would never be printed and the wait for finished would time out.
    QTest::newRow("input is empty") << "cat; echo end" << QProcess::SeparateChannels << QByteArray("end\n")
                                    << QByteArray() << 0;
}

void TestBackgroundProcess::outputAndExitCode()
{
    QFETCH(QString, command);
    QFETCH(QProcess::ProcessChannelMode, channels);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, errorOutput);
    QFETCH(int, exitCode);
    BackgroundProcess process(nullptr, false);
    process.setProcessChannelMode(channels);
    QSignalSpy finished(&process, SIGNAL(finished(int, QProcess::ExitStatus)));
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    // The state is already Running when start() returns, before the event loop has had a turn.
    QCOMPARE(process.state(), QProcess::Running);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), exitCode);
    QCOMPARE(finished.at(0).at(1).value<QProcess::ExitStatus>(), QProcess::NormalExit);
    QCOMPARE(process.state(), QProcess::NotRunning);
    QCOMPARE(process.exitCode(), exitCode);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Output is read only after the end: what the child wrote has to stay buffered past finished.
    QCOMPARE(process.readAllStandardOutput(), output);
    QCOMPARE(process.readAllStandardError(), errorOutput);
}

void TestBackgroundProcess::niceValue_data()
{
    QTest::addColumn<bool>("lowered");
    QTest::newRow("lowered") << true;
    QTest::newRow("at the program's priority") << false;
}

void TestBackgroundProcess::niceValue()
{
    QFETCH(bool, lowered);
    BackgroundProcess process(nullptr, lowered);
    // The value of the child's own child: what it starts runs lowered too.
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("nice")});
    QVERIFY(process.waitForFinished(30000));
    const int own = ::getpriority(PRIO_PROCESS, 0);
    // 19 is the highest nice value Linux allows, so the sum is capped: a test run that is itself
    // at 19 expects 19 in both rows.
    const int expected = lowered ? qMin(own + FirstScreenHold::kBackgroundNice, 19) : own;
    QCOMPARE(process.readAllStandardOutput().trimmed().toInt(), expected);
}

void TestBackgroundProcess::programThatDoesNotExist_data()
{
    QTest::addColumn<QString>("program");
    // The three rows fail at different points: a path that leads nowhere, a bare name that has to
    // be searched for in PATH, and a file that lacks execute permission.
    QTest::newRow("path") << "/nonexistent/quorvel-no-such-tool";
    QTest::newRow("name on no directory of the path") << "quorvel-no-such-tool-xyz";
    QTest::newRow("not executable") << "/etc/hostname";
}

void TestBackgroundProcess::programThatDoesNotExist()
{
    QFETCH(QString, program);
    BackgroundProcess process(nullptr, true);
    QSignalSpy errors(&process, SIGNAL(errorOccurred(QProcess::ProcessError)));
    QSignalSpy finished(&process, SIGNAL(finished(int, QProcess::ExitStatus)));
    process.start(program, QStringList());
    // Told from the event loop, once the caller has its handle.
    QCOMPARE(errors.count(), 0);
    QCOMPARE(process.state(), QProcess::NotRunning);
    QVERIFY(!process.waitForStarted(1000));
    // Exactly one error is expected, although waitForStarted() has been called in the meantime.
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<QProcess::ProcessError>(), QProcess::FailedToStart);
    QCOMPARE(process.error(), QProcess::FailedToStart);
    QVERIFY(!process.errorString().isEmpty());
    QVERIFY(!process.waitForFinished(1000));
    // Gives a queued finished signal the chance to arrive before the count is checked: a program
    // that never started must not report an end.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 0);
}

void TestBackgroundProcess::killedEndsAsCrash()
{
    BackgroundProcess process(nullptr, true);
    QSignalSpy errors(&process, SIGNAL(errorOccurred(QProcess::ProcessError)));
    QSignalSpy finished(&process, SIGNAL(finished(int, QProcess::ExitStatus)));
    process.start(QStringLiteral("sleep"), {QStringLiteral("120")});
    QCOMPARE(process.state(), QProcess::Running);
    // Taken while the child runs, because the number is needed after its end for the check on the
    // reaping.
    const qint64 pid = process.processId();
    QVERIFY(pid > 0);
    process.kill();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).value<QProcess::ExitStatus>(), QProcess::CrashExit);
    // Compared without a further wait, so errorOccurred has to have been emitted by the time
    // finished is seen.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<QProcess::ProcessError>(), QProcess::Crashed);
    // After a crash the exit code holds the number of the signal, 9 for SIGKILL.
    QCOMPARE(process.exitCode(), int(SIGKILL));
    // Reaped: no such child any more.
    QCOMPARE(::kill(pid_t(pid), 0), -1);
}

void TestBackgroundProcess::waitForFinishedReportsTheEnd()
{
    BackgroundProcess process(nullptr, false);
    QSignalSpy finished(&process, SIGNAL(finished(int, QProcess::ExitStatus)));
    process.start(QStringLiteral("sleep"), {QStringLiteral("120")});
    // Running out of time only ends the wait: the child is left running and the error becomes
    // Timedout.
    QVERIFY(!process.waitForFinished(100));
    QCOMPARE(process.error(), QProcess::Timedout);
    QCOMPARE(process.state(), QProcess::Running);
    process.kill();
    // The end is told before the wait returns.
    QVERIFY(process.waitForFinished(30000));
    // No event loop has run since the wait, so the signal must have been emitted from inside
    // waitForFinished().
    QCOMPARE(finished.count(), 1);
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    // The same object is started a second time. Exit status and exit code have to be those of the
    // new run, while the spy counts on from the first.
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo again; exit 5")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(finished.count(), 2);
    QCOMPARE(process.exitCode(), 5);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.readAllStandardOutput(), QByteArray("again\n"));
}

// A forked child leaves every page of the program copy-on-write, so that
// each page the program writes next costs a fault, even once the child has
// run its program.
void TestBackgroundProcess::startLeavesTheProgramsMemoryAlone()
{
    constexpr int kPages = 2048;
    QByteArray memory = writtenPages(kPages);
    BackgroundProcess process(nullptr, true);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("true")});
    QVERIFY(process.waitForFinished(30000));
    const long faults = faultsRewriting(memory);
    // The limit is 2048 / 8 = 256 faults. Pages left copy-on-write would cost up to one fault
    // each, about 2048, so the margin absorbs unrelated faults without hiding a fork.
    QVERIFY2(faults < kPages / 8, qPrintable(QStringLiteral("%1 faults for %2 pages").arg(faults).arg(kPages)));
}

// Creates a QCoreApplication, so the event loop is there but no display is needed.
QTEST_GUILESS_MAIN(TestBackgroundProcess)
#include "tst_backgroundprocess.moc"
