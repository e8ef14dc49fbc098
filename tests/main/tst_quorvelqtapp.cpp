#include "testboard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>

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

private:
    void start(QProcess& process, const TestBoard& board, const QStringList& arguments = {}) const;
    static QByteArray readFile(const QString& path);

    QString m_program;
};

void TestQuorvelQtApp::initTestCase()
{
    const QString binaryDir = qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR");
    QVERIFY2(!binaryDir.isEmpty(), "QUORVEL_TEST_BINARY_DIR is not set");
    m_program = binaryDir + QStringLiteral("/src/QuorvelQtApp");
    QVERIFY2(QFile::exists(m_program), qPrintable(m_program));
}

void TestQuorvelQtApp::start(QProcess& process, const TestBoard& board, const QStringList& arguments) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(board.workDir());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(m_program, QStringList {QStringLiteral("--board-root"), board.root()} + arguments);
    QVERIFY(process.waitForStarted(5000));
}

QByteArray TestQuorvelQtApp::readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestQuorvelQtApp::unopenableDatabaseEndsWithFour()
{
    TestBoard board;
    QVERIFY(QDir().mkpath(board.path("/mnt/nand/db"))); // a directory cannot be opened as a database
    QProcess app;
    start(app, board);
    QVERIFY(app.waitForFinished(20000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 4);

    const QByteArray log = readFile(board.path("/tmp/logfiles/QuorvelQtApp.log"));
    QVERIFY2(log.contains("QuorvelQtApp,rev=4.8.2.12303,2025-12-01"), log.constData());
    QVERIFY2(log.contains("QuorvelQtApp,branch=master"), log.constData());
    QVERIFY(QFile::exists(board.path("/mnt/nand/debug_logger_settings.xml")));
    QVERIFY(!QFile::exists(board.path("/mnt/nand/terminated.marker")));
}

void TestQuorvelQtApp::previousAbortIsReported()
{
    TestBoard board;
    QFile marker(board.path("/mnt/nand/terminated.marker"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.write("[ASSERT] ok (main.cpp:12)");
    marker.close();
    QVERIFY(QDir().mkpath(board.path("/mnt/nand/db"))); // ends the run early, with 4
    QProcess app;
    start(app, board);
    QVERIFY(app.waitForFinished(20000));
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
    QTRY_VERIFY_WITH_TIMEOUT(readFile(logPath).contains("QuorvelQtApp,branch="), 20000);
    QVERIFY(QFile::exists(board.path("/mnt/nand/terminated.marker")));
    ::kill(static_cast<pid_t>(app.processId()), SIGTERM);
    QVERIFY(app.waitForFinished(20000));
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
    QVERIFY(app.waitForFinished(20000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    const QByteArray log = readFile(board.path("/tmp/logfiles/QuorvelQtApp.log"));
    QVERIFY2(log.contains("Favourite update enabled"), log.constData());
    QVERIFY2(log.contains("Updating favourites"), log.constData());
    // The favourite-update exit leaves the empty marker behind.
    QVERIFY(QFile::exists(board.path("/mnt/nand/terminated.marker")));
    QCOMPARE(readFile(board.path("/mnt/nand/terminated.marker")), QByteArray());
}

QTEST_GUILESS_MAIN(TestQuorvelQtApp)
#include "tst_quorvelqtapp.moc"
