// The program's own start with a database it cannot use: the exit codes the
// launcher acts on.

#include "testboard.h"

#include <QProcess>
#include <QtTest>

class TestDatabaseStartup : public QObject
{
    Q_OBJECT

private slots:
    void exitCode_data();
    void exitCode();
};

void TestDatabaseStartup::exitCode_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("logged");

    QTest::newRow("not an SQLite file: factory reset") << "corrupt" << 3 << "The database is corrupted.";
    QTest::newRow("cannot be opened: failure") << "directory" << 4 << "database cannot be opened";
}

void TestDatabaseStartup::exitCode()
{
    QFETCH(QString, kind);
    QFETCH(int, expected);
    QFETCH(QString, logged);

    const QByteArray binaryDir = qgetenv("QUORVEL_TEST_BINARY_DIR");
    if (binaryDir.isEmpty())
        QSKIP("QUORVEL_TEST_BINARY_DIR is not set");
    const QString program = QString::fromLocal8Bit(binaryDir) + QStringLiteral("/src/QuorvelQtApp");
    QVERIFY2(QFileInfo::exists(program), qPrintable(program));

    TestBoard board;
    const QByteArray garbage = QByteArray("Not a database, only some text. ").repeated(100);
    if (kind == QLatin1String("corrupt")) {
        QVERIFY(board.writeFile(QStringLiteral("/mnt/nand/db"), garbage));
    } else {
        QVERIFY(QDir().mkpath(board.path(QStringLiteral("/mnt/nand/db"))));
    }

    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("--board-root"), board.root()});
    process.setWorkingDirectory(board.workDir());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start();
    QVERIFY(process.waitForStarted());
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        QFAIL("the program did not end");
    }
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == expected, qPrintable(errors));
    QVERIFY2(errors.contains(logged), qPrintable(errors));
    // Nothing was written into the file that could not be used.
    if (kind == QLatin1String("corrupt"))
        QCOMPARE(QFileInfo(board.path(QStringLiteral("/mnt/nand/db"))).size(), qint64(garbage.size()));
}

QTEST_GUILESS_MAIN(TestDatabaseStartup)
#include "tst_databasestartup.moc"
