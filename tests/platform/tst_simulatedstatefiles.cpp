/*
 * Reads one state file through SimulatedStateFiles::read() and checks the bytes, the reported
 * existence and how far the diskReads() counter has moved. QtTest calls init() and cleanup()
 * around each test function and each data row, so every case starts with its own board and a /sim
 * folder.
 */
#include "platform/boardpaths.h"
#include "platform/simulatedstatefiles_sim.h"
#include "testboard.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

// The chip models' state files are read from the disk only when they
// changed: a missing file is looked for once however often it is asked for,
// and a file written, replaced or removed is seen at the very next read.
class TestSimulatedStateFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missingFileLookedForOnce();
    void changesSeenAtTheNextRead_data();
    void changesSeenAtTheNextRead();

private:
    QString path() const { return BoardPaths::path(QStringLiteral("/sim/light_lux")); }

    std::unique_ptr<TestBoard> m_board;
};

void TestSimulatedStateFiles::init()
{
    m_board = std::make_unique<TestBoard>();
    QVERIFY(m_board->isValid());
    QVERIFY(QDir().mkpath(BoardPaths::path(QStringLiteral("/sim"))));
}

void TestSimulatedStateFiles::cleanup()
{
    m_board.reset();
}

void TestSimulatedStateFiles::missingFileLookedForOnce()
{
    // The counter is not set back between tests, so only its growth from here on is compared.
    const int before = SimulatedStateFiles::diskReads();
    for (int i = 0; i < 5; ++i) {
        // Starts as the opposite of the expected answer: a read() that left the flag untouched
        // would fail the next check.
        bool exists = true;
        QVERIFY(SimulatedStateFiles::read(path(), &exists).isEmpty());
        QVERIFY(!exists);
    }
    QCOMPARE(SimulatedStateFiles::diskReads() - before, 1);
    // Once made, it is read (once) and its contents given.
    QVERIFY(m_board->writeFile(QStringLiteral("/sim/light_lux"), "250\n"));
    bool exists = false;
    QCOMPARE(SimulatedStateFiles::read(path(), &exists), QByteArray("250\n"));
    QVERIFY(exists);
    QCOMPARE(SimulatedStateFiles::read(path()), QByteArray("250\n"));
    // Two in all: one look for the missing file and one read after it was made. The repeated read
    // just above adds nothing.
    QCOMPARE(SimulatedStateFiles::diskReads() - before, 2);
}

void TestSimulatedStateFiles::changesSeenAtTheNextRead_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("exists");
    QTest::newRow("written in place") << QStringLiteral("write") << QByteArray("7") << true;
    QTest::newRow("replaced by a rename") << QStringLiteral("rename") << QByteArray("8") << true;
    QTest::newRow("removed") << QStringLiteral("remove") << QByteArray() << false;
}

void TestSimulatedStateFiles::changesSeenAtTheNextRead()
{
    QFETCH(QString, change);
    QFETCH(QByteArray, expected);
    QFETCH(bool, exists);
    QVERIFY(m_board->writeFile(QStringLiteral("/sim/light_lux"), "1"));
    QCOMPARE(SimulatedStateFiles::read(path()), QByteArray("1"));
    if (change == QLatin1String("write")) {
        // The file object's scope ends before the read below, which closes it and flushes the "7".
        // Old and new contents are both one byte long, so the size alone cannot reveal the change.
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("7");
    } else if (change == QLatin1String("rename")) {
        // Written under another name and closed first, so the rename puts a complete file in
        // place. The plain rename() replaces an existing target, which QFile::rename() refuses to
        // do.
        QFile file(path() + QStringLiteral(".new"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("8");
        file.close();
        QVERIFY(::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path()).constData()) == 0);
    } else {
        QVERIFY(QFile::remove(path()));
    }
    bool found = !exists;
    QCOMPARE(SimulatedStateFiles::read(path(), &found), expected);
    QCOMPARE(found, exists);
}

QTEST_GUILESS_MAIN(TestSimulatedStateFiles)
#include "tst_simulatedstatefiles.moc"
