#include "scripttests.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Makes the parent directories, replaces the file's content with text and returns false as soon as
// a step fails.
bool runScriptWrite(const QString& path, const QByteArray& text, bool executable = false)
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly)
        || file.write(text) != text.size())
        return false;
    file.close();
    // setPermissions replaces the whole set, leaving read, write and execute for the owner. That
    // is enough for the launcher's -x test, which the same user runs.
    return !executable
        || file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
} // namespace

// The run command in a checkout of its own whose installer, build and
// launcher are stand-ins: which program it hands the launcher, wherever
// QUORVEL_BUILD_DIR puts the build.
class TestRunScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsTheBuiltProgram_data();
    void startsTheBuiltProgram();

private:
    QString m_script;
};

void TestRunScript::initTestCase()
{
    m_script = scriptTestsSourceFile(QStringLiteral("scripts/run.sh"));
    QVERIFY2(!m_script.isEmpty(), "the script is not in the checkout of QUORVEL_TEST_SOURCE_DIR");
}

void TestRunScript::startsTheBuiltProgram_data()
{
    // %1: the test's directory, of which checkout/ is the checkout.
    QTest::addColumn<QString>("buildDir");
    QTest::addColumn<QString>("builtIn");
    // An empty buildDir leaves the variable unset.
    QTest::newRow("default") << QString() << "%1/checkout/build";
    // A relative value counts from the checkout, although the command is started in the directory
    // above it.
    QTest::newRow("relative") << "out" << "%1/checkout/out";
    QTest::newRow("absolute, outside the checkout") << "%1/elsewhere" << "%1/elsewhere";
    QTest::newRow("absolute, inside the checkout") << "%1/checkout/b2" << "%1/checkout/b2";
}

void TestRunScript::startsTheBuiltProgram()
{
    QFETCH(QString, buildDir);
    QFETCH(QString, builtIn);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString checkout = dir.filePath(QStringLiteral("checkout"));
    // With /tmp/t as the test's directory, "%1/checkout/out" becomes /tmp/t/checkout/out.
    const QString built = builtIn.arg(dir.path());
    QVERIFY(QDir().mkpath(checkout + QStringLiteral("/scripts")));
    // A copy is run because the script works on the checkout it lies in: started from the source
    // tree it would use the real installer and build.
    QVERIFY(QFile::copy(m_script, checkout + QStringLiteral("/scripts/run.sh")));
    QVERIFY(runScriptWrite(checkout + QStringLiteral("/scripts/install-deps.sh"), "exit 0\n"));
    QVERIFY(runScriptWrite(checkout + QStringLiteral("/scripts/build.sh"), "exit 0\n"));
    // The launcher notes the program it was given when it can run it.
    QVERIFY(runScriptWrite(checkout + QStringLiteral("/scripts/launcher.sh"),
                           "[ -x \"$1\" ] || { echo \"not a program: $1\" >&2; exit 9; }\n"
                           "echo \"$1\" > \"$2/launched\"\n"));
    QVERIFY(runScriptWrite(checkout + QStringLiteral("/resources/helpmanual/index.html"), "<html/>"));
    QVERIFY(runScriptWrite(built + QStringLiteral("/translations/quorvel_en.qm"), "qm"));
    QVERIFY(runScriptWrite(built + QStringLiteral("/src/model_demo/db"), "db"));
    QVERIFY(runScriptWrite(built + QStringLiteral("/src/QuorvelQtApp"), "#!/bin/sh\n", true));

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A value inherited from the shell that runs the tests would otherwise decide the "default"
    // row.
    environment.remove(QStringLiteral("QUORVEL_BUILD_DIR"));
    if (!buildDir.isEmpty())
        environment.insert(QStringLiteral("QUORVEL_BUILD_DIR"), buildDir.arg(dir.path()));
    const QString board = dir.filePath(QStringLiteral("board"));
    environment.insert(QStringLiteral("QUORVEL_BOARD_ROOT"), board);
    environment.remove(QStringLiteral("QUORVEL_PANEL"));
    run.setProcessEnvironment(environment);
    // Started from elsewhere: the command finds its checkout itself.
    run.setWorkingDirectory(dir.path());
    run.start(QStringLiteral("bash"), {checkout + QStringLiteral("/scripts/run.sh")});
    // Also false when bash could not be started, not just after 30 seconds.
    QVERIFY(run.waitForFinished(30000));
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, run.readAllStandardError().constData());
    QFile launched(board + QStringLiteral("/launched"));
    QVERIFY(launched.open(QIODevice::ReadOnly));
    // trimmed takes off the line end that echo adds.
    QCOMPARE(QString::fromLocal8Bit(launched.readAll().trimmed()), built + QStringLiteral("/src/QuorvelQtApp"));
    // With what it needs beside it in the program's directory.
    QVERIFY(QFile::exists(board + QStringLiteral("/mnt/nand/quorvel_en.qm")));
    QVERIFY(QFile::exists(board + QStringLiteral("/mnt/nand/model_demo/db")));
    QVERIFY(QFile::exists(board + QStringLiteral("/mnt/nand/helpmanual/index.html")));
}

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"
