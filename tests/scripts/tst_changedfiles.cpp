/*
 * Runs the lister script under bash in a small git repository built afresh for each data row, then
 * compares the paths it prints with the row's list. The script's path, found once in initTestCase,
 * is the source of the copy placed in that repository. The row decides how src/z.cpp is deleted
 * and which base the script gets through QUORVEL_CHANGE_BASE.
 */
#include "scripttests.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Runs git in the repository; true when it succeeded.
bool changedGit(const QString& repository, const QStringList& arguments)
{
    QProcess git;
    git.setWorkingDirectory(repository);
    git.setProcessChannelMode(QProcess::MergedChannels);
    // The identity and the signing switch go on the command line, so a commit works on a machine
    // with no git user set or with signing turned on.
    git.start(QStringLiteral("git"), QStringList{"-c", "user.name=Test", "-c", "user.email=test@example.invalid",
                                                 "-c", "commit.gpgsign=false"}
                                         + arguments);
    return git.waitForFinished(30000) && git.exitStatus() == QProcess::NormalExit && git.exitCode() == 0;
}

bool changedWrite(const QString& path, const QByteArray& text)
{
    // Opening for writing truncates, so the second call for src/a.cpp replaces its text. The file
    // closes on return, before git or the script reads it.
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(text) == text.size();
}
} // namespace

// The lister of the files changed since a base, in a repository of its own:
// every path that still exists, and a zero exit whatever path the list ends on.
class TestChangedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsTheChangedFilesThatExist_data();
    void listsTheChangedFilesThatExist();

private:
    QString m_script;
};

void TestChangedFiles::initTestCase()
{
    m_script = scriptTestsSourceFile(QStringLiteral("scripts/changed-files.sh"));
    QVERIFY2(!m_script.isEmpty(), "the script is not in the checkout of QUORVEL_TEST_SOURCE_DIR");
    if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty()) {
        // A skip in initTestCase skips the test functions too. With CI set to true a missing git
        // is a failure instead, so such a run cannot pass untested.
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("git is not installed");
        QSKIP("git is not installed");
    }
}

void TestChangedFiles::listsTheChangedFilesThatExist_data()
{
    // The repository's base commit holds src/a.cpp, src/m.cpp and src/z.cpp;
    // a.cpp is changed after it, and z.cpp, which sorts last, deleted.
    QTest::addColumn<bool>("committed"); // the deletion, else left in the worktree
    QTest::addColumn<bool>("knownBase");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("deleted in a commit") << true << true << QStringList{"src/a.cpp"};
    QTest::newRow("deleted in the worktree") << false << true << QStringList{"src/a.cpp"};
    // Every tracked file: git still tracks the deleted one.
    QTest::newRow("base not in the checkout")
        << false << false << QStringList{"scripts/changed-files.sh", "src/a.cpp", "src/m.cpp"};
}

void TestChangedFiles::listsTheChangedFilesThatExist()
{
    QFETCH(bool, committed);
    QFETCH(bool, knownBase);
    QFETCH(QStringList, listed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    QVERIFY(QDir().mkpath(root + QStringLiteral("/scripts")));
    // Copied before git add, so the script is tracked and belongs in the full listing expected for
    // the unknown base.
    QVERIFY(QFile::copy(m_script, root + QStringLiteral("/scripts/changed-files.sh")));
    for (const char* name : {"a", "m", "z"})
        QVERIFY(changedWrite(root + QStringLiteral("/src/%1.cpp").arg(QLatin1String(name)), "int x;\n"));
    QVERIFY(changedGit(root, {"init", "-q"}));
    QVERIFY(changedGit(root, {"add", "-A"}));
    QVERIFY(changedGit(root, {"commit", "-q", "-m", "base"}));
    QVERIFY(changedWrite(root + QStringLiteral("/src/a.cpp"), "int y;\n"));
    QVERIFY(changedGit(root, {"commit", "-q", "-a", "-m", "change"}));
    if (committed)
        QVERIFY(changedGit(root, {"rm", "-q", "src/z.cpp"}) && changedGit(root, {"commit", "-q", "-m", "removal"}));
    else
        QVERIFY(QFile::remove(root + QStringLiteral("/src/z.cpp")));

    QProcess lister;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HEAD~n must land on the base commit: with the removal committed the history is base, change,
    // removal, so HEAD~2; otherwise it is base, change, so HEAD~1. The other value is a
    // well-formed hash that names no commit of this repository.
    environment.insert(QStringLiteral("QUORVEL_CHANGE_BASE"),
                       knownBase ? QStringLiteral("HEAD~%1").arg(committed ? 2 : 1)
                                 : QStringLiteral("0123456789abcdef0123456789abcdef01234567"));
    lister.setProcessEnvironment(environment);
    lister.start(QStringLiteral("bash"), {root + QStringLiteral("/scripts/changed-files.sh")});
    QVERIFY(lister.waitForFinished(30000));
    QCOMPARE(lister.exitStatus(), QProcess::NormalExit);
    QVERIFY2(lister.exitCode() == 0, lister.readAllStandardError().constData());
    QStringList paths = QString::fromLocal8Bit(lister.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Drops the root and the slash after it, so root/src/a.cpp becomes src/a.cpp. The comparison
    // that follows also holds the script to the order of the list.
    for (QString& path : paths)
        path.remove(0, root.size() + 1);
    QCOMPARE(paths, listed);
}

QTEST_GUILESS_MAIN(TestChangedFiles)
#include "tst_changedfiles.moc"
