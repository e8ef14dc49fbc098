#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {
// Stands in for the program: records where and with what it was started and
// ends with the next exit code of the list, one a line.
const char kStandInProgram[] = "#!/bin/sh\n"
                               "echo \"$PWD $*\" >> \"$LAUNCHER_TEST_STATE/starts\"\n"
                               "n=$(wc -l < \"$LAUNCHER_TEST_STATE/starts\")\n"
                               "code=$(sed -n \"${n}p\" \"$LAUNCHER_TEST_STATE/codes\")\n"
                               "exit \"${code:-0}\"\n";
} // namespace

// The simulated board's launcher, run on a stand-in program: which exit
// codes start the program again, which stop the launcher, and what a factory
// reset removes.
class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void actsOnExitCodes_data();
    void actsOnExitCodes();
    void factoryResetRemovesTheData();
    void newDatabaseInstalledBeforeTheStart();
    void unfinishedReturnedDatabaseRemoved();
    void stoppedProgramDyingOfSignalEndsTheLauncher();

private:
    // Runs the launcher until it stops; returns its exit code, -1 when it did not stop.
    int launch(const QTemporaryDir& dir, const QList<int>& codes) const;
    static QStringList starts(const QTemporaryDir& dir);

    QString m_launcher;
};

void TestLauncher::initTestCase()
{
    const QString sourceDir = qEnvironmentVariable("QUORVEL_TEST_SOURCE_DIR");
    QVERIFY2(!sourceDir.isEmpty(), "QUORVEL_TEST_SOURCE_DIR is not set");
    m_launcher = sourceDir + QStringLiteral("/scripts/launcher.sh");
    QVERIFY2(QFile::exists(m_launcher), qPrintable(m_launcher));
}

int TestLauncher::launch(const QTemporaryDir& dir, const QList<int>& codes) const
{
    QFile program(dir.filePath("program"));
    if (!program.open(QIODevice::WriteOnly) || program.write(kStandInProgram) < 0)
        return -1;
    program.close();
    program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile list(dir.filePath("codes"));
    if (!list.open(QIODevice::WriteOnly))
        return -1;
    for (int code : codes)
        list.write(QByteArray::number(code) + '\n');
    list.close();

    QProcess launcher;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LAUNCHER_TEST_STATE"), dir.path());
    launcher.setProcessEnvironment(environment);
    launcher.start(QStringLiteral("bash"), {m_launcher, program.fileName(), dir.filePath("board"), "-x"});
    if (!launcher.waitForFinished(20000)) {
        launcher.kill();
        launcher.waitForFinished();
        return -1;
    }
    return launcher.exitStatus() == QProcess::NormalExit ? launcher.exitCode() : -1;
}

QStringList TestLauncher::starts(const QTemporaryDir& dir)
{
    QFile file(dir.filePath("starts"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestLauncher::actsOnExitCodes_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("startCount");
    QTest::addColumn<int>("launcherCode");
    QTest::newRow("power off stops") << QList<int>{0, 0} << 1 << 0;
    QTest::newRow("database failure stops") << QList<int>{4, 0} << 1 << 4;
    QTest::newRow("usage error stops") << QList<int>{64, 0} << 1 << 64;
    QTest::newRow("restart and reboot start again") << QList<int>{2, 1, 2, 0} << 4 << 0;
    QTest::newRow("three quick aborts stop") << QList<int>{255, 255, 255, 0} << 3 << 255;
    QTest::newRow("signal deaths count as aborts") << QList<int>{139, 255, 134, 0} << 3 << 134;
    QTest::newRow("a restart starts the count again") << QList<int>{255, 255, 2, 255, 255, 0} << 6 << 0;
}

void TestLauncher::actsOnExitCodes()
{
    QFETCH(QList<int>, codes);
    QFETCH(int, startCount);
    QFETCH(int, launcherCode);
    QTemporaryDir dir;
    QCOMPARE(launch(dir, codes), launcherCode);
    const QStringList started = starts(dir);
    QCOMPARE(started.size(), startCount);
    // In the board's program directory, with the board root and the arguments.
    const QString root = dir.filePath("board");
    QCOMPARE(started.first(), QStringLiteral("%1/mnt/nand --board-root %1 -x").arg(root));
}

void TestLauncher::factoryResetRemovesTheData()
{
    QTemporaryDir dir;
    const QStringList data = {"db", "db-journal", "settings_current.kvfav"};
    QVERIFY(QDir().mkpath(dir.filePath("board/mnt/nand")));
    for (const QString& name : data + QStringList{"debug_logger_settings.xml"}) {
        QFile file(dir.filePath("board/mnt/nand/" + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(launch(dir, {3, 0}), 0);
    QCOMPARE(starts(dir).size(), 2);
    for (const QString& name : data)
        QVERIFY2(!QFile::exists(dir.filePath("board/mnt/nand/" + name)), qPrintable(name));
    QVERIFY(QFile::exists(dir.filePath("board/mnt/nand/debug_logger_settings.xml")));
}

// A "newdb" beside the program (left by demonstration mode before its
// reboot) becomes the database before the next start; the old journal goes.
void TestLauncher::newDatabaseInstalledBeforeTheStart()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("board/mnt/nand")));
    const auto writeFile = [&dir](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath("board/mnt/nand/" + name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(writeFile("db", "old"));
    QVERIFY(writeFile("db-journal", "journal"));
    QVERIFY(writeFile("newdb", "example"));
    QCOMPARE(launch(dir, {0}), 0);
    QFile db(dir.filePath("board/mnt/nand/db"));
    QVERIFY(db.open(QIODevice::ReadOnly));
    QCOMPARE(db.readAll(), QByteArray("example"));
    QVERIFY(!QFile::exists(dir.filePath("board/mnt/nand/newdb")));
    QVERIFY(!QFile::exists(dir.filePath("board/mnt/nand/db-journal")));
}

// A database the USB disk gave back that a power cut caught while it was
// being given the unit's accounts is gone before the start; the database
// stays the unit's.
void TestLauncher::unfinishedReturnedDatabaseRemoved()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("board/mnt/nand")));
    const QStringList leftovers = {"returneddb", "returneddb-journal", "returneddb.part"};
    for (const QString& name : leftovers + QStringList{"db"}) {
        QFile file(dir.filePath("board/mnt/nand/" + name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(name.toLatin1()) > 0);
    }
    QCOMPARE(launch(dir, {0}), 0);
    for (const QString& name : leftovers)
        QVERIFY2(!QFile::exists(dir.filePath("board/mnt/nand/" + name)), qPrintable(name));
    QFile db(dir.filePath("board/mnt/nand/db"));
    QVERIFY(db.open(QIODevice::ReadOnly));
    QCOMPARE(db.readAll(), QByteArray("db"));
}

// A TERM to the launcher is handed to the program; a program that then dies
// of a signal of its own (an abort in its shutdown) still ends the launcher,
// with that signal's status, instead of leaving it waiting for ever.
void TestLauncher::stoppedProgramDyingOfSignalEndsTheLauncher()
{
    QTemporaryDir dir;
    QFile program(dir.filePath("program"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/bash\n"
                  "trap 'sleep 0.2; kill -ABRT $$' TERM\n"
                  "touch \"$LAUNCHER_TEST_STATE/started\"\n"
                  "while true; do sleep 0.05; done\n");
    program.close();
    program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess launcher;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LAUNCHER_TEST_STATE"), dir.path());
    launcher.setProcessEnvironment(environment);
    launcher.start(QStringLiteral("bash"), {m_launcher, program.fileName(), dir.filePath("board")});
    QVERIFY(launcher.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("started")), 20000);
    launcher.terminate();
    const bool ended = launcher.waitForFinished(10000);
    if (!ended) {
        launcher.kill();
        launcher.waitForFinished();
    }
    QVERIFY2(ended, "the launcher kept waiting for a program that had died");
    QCOMPARE(launcher.exitCode(), 128 + SIGABRT);
}

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
