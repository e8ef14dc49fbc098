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
    git.start(QStringLiteral("git"), QStringList{"-c", "user.name=Test", "-c", "user.email=test@example.invalid",
                                                 "-c", "commit.gpgsign=false"}
                                         + arguments);
    return git.waitForFinished(30000) && git.exitStatus() == QProcess::NormalExit && git.exitCode() == 0;
}

bool changedWrite(const QString& path, const QByteArray& text)
{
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
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL("git is not installed");
        QSKIP("git is not installed");
    }
}

void TestChangedFiles::listsTheChangedFilesThatExist_data()
{
    // The repository's base commit holds src/a.cpp, src/m.cpp, src/z.cpp and
    // tests/build/tst_x.cpp (or the changed file's own name for a.cpp); a.cpp
    // is changed after it, and z.cpp, which sorts last, deleted.
    QTest::addColumn<bool>("committed"); // the deletion, else left in the worktree
    QTest::addColumn<bool>("knownBase");
    QTest::addColumn<bool>("repository"); // else the checkout's git directory is gone
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QStringList>("listed");
    const QString a = QStringLiteral("src/a.cpp");
    QTest::newRow("deleted in a commit") << true << true << true << a << QStringList{a};
    QTest::newRow("deleted in the worktree") << false << true << true << a << QStringList{a};
    // Which git would quote.
    const QString outside = QStringLiteral("src/\u00e4.cpp");
    QTest::newRow("a name outside ASCII") << false << true << true << outside << QStringList{outside};
    // Every tracked file: git still tracks the deleted one.
    const QStringList every{"scripts/changed-files.sh", "src/a.cpp", "src/m.cpp", "tests/build/tst_x.cpp"};
    QTest::newRow("base not in the checkout") << false << false << true << a << every;
    // Every file, but none of the build directory beside the sources.
    QTest::newRow("not a git checkout") << false << false << false << a << every;
}

void TestChangedFiles::listsTheChangedFilesThatExist()
{
    QFETCH(bool, committed);
    QFETCH(bool, knownBase);
    QFETCH(bool, repository);
    QFETCH(QString, changed);
    QFETCH(QStringList, listed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    QVERIFY(QDir().mkpath(root + QStringLiteral("/scripts")));
    QVERIFY(QFile::copy(m_script, root + QStringLiteral("/scripts/changed-files.sh")));
    for (const QString& name : {changed, QStringLiteral("src/m.cpp"), QStringLiteral("src/z.cpp")})
        QVERIFY(changedWrite(root + QLatin1Char('/') + name, "int x;\n"));
    QVERIFY(changedWrite(root + QStringLiteral("/tests/build/tst_x.cpp"), "int x;\n"));
    QVERIFY(changedGit(root, {"init", "-q"}));
    QVERIFY(changedGit(root, {"add", "-A"}));
    QVERIFY(changedGit(root, {"commit", "-q", "-m", "base"}));
    QVERIFY(changedWrite(root + QLatin1Char('/') + changed, "int y;\n"));
    QVERIFY(changedGit(root, {"commit", "-q", "-a", "-m", "change"}));
    if (committed)
        QVERIFY(changedGit(root, {"rm", "-q", "src/z.cpp"}) && changedGit(root, {"commit", "-q", "-m", "removal"}));
    else
        QVERIFY(QFile::remove(root + QStringLiteral("/src/z.cpp")));
    if (!repository) {
        QVERIFY(QDir(root + QStringLiteral("/.git")).removeRecursively());
        QVERIFY(changedWrite(root + QStringLiteral("/build/src/a.cpp.o"), "object"));
    }

    QProcess lister;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORVEL_CHANGE_BASE"),
                       knownBase ? QStringLiteral("HEAD~%1").arg(committed ? 2 : 1)
                                 : QStringLiteral("0123456789abcdef0123456789abcdef01234567"));
    lister.setProcessEnvironment(environment);
    lister.start(QStringLiteral("bash"), {root + QStringLiteral("/scripts/changed-files.sh")});
    QVERIFY(lister.waitForFinished(30000));
    QCOMPARE(lister.exitStatus(), QProcess::NormalExit);
    QVERIFY2(lister.exitCode() == 0, lister.readAllStandardError().constData());
    QStringList paths = QString::fromLocal8Bit(lister.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (QString& path : paths)
        path.remove(0, root.size() + 1);
    QCOMPARE(paths, listed);
}

QTEST_GUILESS_MAIN(TestChangedFiles)
#include "tst_changedfiles.moc"
