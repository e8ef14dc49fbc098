/*
 * Checks the lines the stop watch logs for the time between two named reports, and the file size
 * at which it stops appending; both tests read the log back from the test board's path.
 */
#include "testboard.h"

#include "misc/stopwatch.h"

#include <QFile>
#include <QtTest>

class TestStopWatch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reportWritesSplitLines();
    void stopsGrowingAtLimit();

private:
    QByteArray log() const;

    TestBoard m_board;
};

void TestStopWatch::init()
{
    QFile::remove(m_board.path("/tmp/stopwatch.log"));
    // The map is reached through a static call and outlives a test, so a name left in it could
    // turn an expected 0 into a measured time.
    StopWatch::stopWatchMap().clear();
}

QByteArray TestStopWatch::log() const
{
    QFile file(m_board.path("/tmp/stopwatch.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestStopWatch::reportWritesSplitLines()
{
    StopWatch::report(QStringLiteral("b"), QStringLiteral("a")); // a never reported
    StopWatch::report(QStringLiteral("a"), QStringLiteral("a"));
    QTest::qWait(30);
    StopWatch::report(QStringLiteral("c"), QStringLiteral("a"));
    // Each line ends in a newline, so three lines split into four parts, the last empty.
    const QList<QByteArray> lines = log().split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QByteArray("a,b,0"));
    QCOMPARE(lines[1], QByteArray("a,a,0"));
    QVERIFY(lines[2].startsWith("a,c,"));
    bool ok = false;
    const int elapsed = lines[2].mid(4).toInt(&ok);
    QVERIFY(ok);
    QVERIFY2(elapsed >= 25 && elapsed < 1000, lines[2].constData());
    QVERIFY(lines[3].isEmpty());
    QCOMPARE(StopWatch::stopWatchMap().size(), 3);
}

void TestStopWatch::stopsGrowingAtLimit()
{
    QVERIFY(m_board.writeFile("/tmp/stopwatch.log", QByteArray(StopWatch::kMaxLogFileSize, 'x')));
    QVERIFY(StopWatch::saveLogFile(QStringLiteral("a"), QStringLiteral("b"), 1)); // at the limit: still written
    QVERIFY(!StopWatch::saveLogFile(QStringLiteral("a"), QStringLiteral("b"), 2));
    // Only the first call added to the file: "a,b,1" and its newline are 6 bytes.
    QCOMPARE(log().size(), StopWatch::kMaxLogFileSize + 6);
}

QTEST_GUILESS_MAIN(TestStopWatch)
#include "tst_stopwatch.moc"
