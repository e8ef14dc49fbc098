#include "testboard.h"

#include "misc/shellscript.h"

#include <QElapsedTimer>
#include <QtTest>

class TestShellScript : public QObject
{
    Q_OBJECT

private slots:
    void execute_data();
    void execute();
    void timeOutKillsTheCommand();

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

QTEST_GUILESS_MAIN(TestShellScript)
#include "tst_shellscript.moc"
