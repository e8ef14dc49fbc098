/*
 * Checks that SafeFileWriter either replaces a file's whole content or reports an error and leaves
 * everything as it was. The tests write into the board's work directory, then compare the target's
 * bytes and the list of files there. Failures are brought about by an impossible target and by a
 * file-size limit that stops the write halfway.
 */
#include "testboard.h"

#include "misc/safefilewriter.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>

class TestSafeFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesAndReplaces();
    void failureKeepsTheOldFile_data();
    void failureKeepsTheOldFile();
    void shortWriteKeepsTheOldFile();

private:
    QString path(const QString& name) const { return QDir(m_board.workDir()).absoluteFilePath(name); }
    QStringList filesInWorkDir() const { return QDir(m_board.workDir()).entryList(QDir::Files); }
    static QByteArray readBytes(const QString& path);

    TestBoard m_board;
};

QByteArray TestSafeFileWriter::readBytes(const QString& path)
{
    QFile file(path);
    // A file that can't be opened also reads as empty, so the test of empty content checks
    // separately that the file exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestSafeFileWriter::writesAndReplaces()
{
    const QString target = path(QStringLiteral("replace.txt"));
    QVERIFY(SafeFileWriter::write(target, QByteArrayLiteral("first content\n")));
    QCOMPARE(readBytes(target), QByteArrayLiteral("first content\n"));

    QVERIFY(SafeFileWriter::write(target, QByteArrayLiteral("2")));
    QCOMPARE(readBytes(target), QByteArrayLiteral("2"));

    QVERIFY(SafeFileWriter::write(target, QByteArray()));
    QVERIFY(QFile::exists(target));
    QCOMPARE(readBytes(target), QByteArray());
    QVERIFY(QFile::remove(target));
}

void TestSafeFileWriter::failureKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("directory does not exist") << "missing/file.txt";
    QTest::newRow("target is a directory") << "subdir";
}

void TestSafeFileWriter::failureKeepsTheOldFile()
{
    QFETCH(QString, name);
    QVERIFY(QDir(m_board.workDir()).mkpath(QStringLiteral("subdir")));
    // The same list after the failure shows that no extra file, such as a temporary one, was left
    // in the directory.
    const QStringList before = filesInWorkDir();

    QString error;
    QVERIFY(!SafeFileWriter::write(path(name), QByteArrayLiteral("new"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo(path(QStringLiteral("missing"))).exists());
    QVERIFY(QFileInfo(path(QStringLiteral("subdir"))).isDir());
    QCOMPARE(filesInWorkDir(), before);
}

void TestSafeFileWriter::shortWriteKeepsTheOldFile()
{
    const QString target = path(QStringLiteral("limited.txt"));
    const QByteArray old(64, 'o');
    QVERIFY(SafeFileWriter::write(target, old));
    const QStringList before = filesInWorkDir();

    // A file-size limit below the new content makes the write itself fail.
    rlimit previous{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &previous) == 0);
    // By default SIGXFSZ ends the process; when it is ignored, the write returns an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // 2 * 64 = 128 bytes: the old content fits, the 100000 new bytes don't. Only the soft limit is
    // lowered, so the previous one can be set again without privileges.
    limited.rlim_cur = static_cast<rlim_t>(2 * old.size());
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    QString error;
    const bool written = SafeFileWriter::write(target, QByteArray(100000, 'n'), &error);
    // Limit and handler are put back before the checks, because a failing QVERIFY leaves the
    // function at once.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readBytes(target), old);
    QCOMPARE(filesInWorkDir(), before);
    QVERIFY(QFile::remove(target));
}

QTEST_GUILESS_MAIN(TestSafeFileWriter)
#include "tst_safefilewriter.moc"
