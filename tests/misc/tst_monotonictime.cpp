/*
 * Checks the microsecond clock of MonotonicTime: its first reading comes from the wall clock,
 * later ones never go back within a thread, and it advances with real time. The first test races
 * several threads for the first reading of the process, so it depends on nothing having read the
 * clock earlier.
 */
#include "misc/monotonictime.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// No test board here: nothing may take a clock reading before the first test.
class TestMonotonicTime : public QObject
{
    Q_OBJECT

private slots:
    // Must stay the first slot: QtTest runs the slots in order of declaration, and a reading in an
    // earlier test would use up the first one.
    void firstReadingIsWallClockOfOneThread();
    void neverGoesBackwards();
    void advancesWithTime();
};

void TestMonotonicTime::firstReadingIsWallClockOfOneThread()
{
    constexpr int kThreads = 8;
    std::vector<qint64> readings(kThreads);
    std::atomic<int> ready {0};
    std::vector<std::thread> threads;
    const qint64 before = QDateTime::currentMSecsSinceEpoch() * 1000;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&readings, &ready, i] {
            ++ready;
            // Spins until all 8 threads are here, so that their calls come as close together as
            // possible.
            while (ready.load() < kThreads) {
            }
            readings[i] = MonotonicTime::getMicroSecondsSinceEpoch();
        });
    }
    for (std::thread& t : threads)
        t.join();
    const qint64 after = QDateTime::currentMSecsSinceEpoch() * 1000;

    // One thread made the first reading: the wall clock in whole milliseconds;
    // the others came after it.
    const qint64 first = *std::min_element(readings.begin(), readings.end());
    // A time in milliseconds times 1000 ends in three zeros, as 1700000000123 ms gives
    // 1700000000123000.
    QCOMPARE(first % 1000, 0);
    QVERIFY(first >= before && first <= after);
    // The other readings may be at most one second, 1000000 microseconds, behind the first.
    for (qint64 reading : readings)
        QVERIFY(reading - first < 1000000);
}

void TestMonotonicTime::neverGoesBackwards()
{
    auto run = [] {
        qint64 previous = MonotonicTime::getMicroSecondsSinceEpoch();
        for (int i = 0; i < 200000; ++i) {
            const qint64 now = MonotonicTime::getMicroSecondsSinceEpoch();
            // Equal readings are allowed, as two calls may fall in the same microsecond.
            if (now < previous)
                return false;
            previous = now;
        }
        return true;
    };
    std::atomic<int> failures {0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] { failures += run() ? 0 : 1; });
    for (std::thread& t : threads)
        t.join();
    QCOMPARE(failures.load(), 0);
}

void TestMonotonicTime::advancesWithTime()
{
    QElapsedTimer timer;
    timer.start();
    const qint64 start = MonotonicTime::getMicroSecondsSinceEpoch();
    MonotonicTime::msleep(200);
    const qint64 elapsed = MonotonicTime::getMicroSecondsSinceEpoch() - start;
    QVERIFY2(elapsed >= 200000, qPrintable(QString::number(elapsed)));
    // The timer starts before the first reading and is read after the last, so it spans both; 1000
    // microseconds are left for rounding.
    QVERIFY2(elapsed <= timer.nsecsElapsed() / 1000 + 1000, qPrintable(QString::number(elapsed)));
}

QTEST_GUILESS_MAIN(TestMonotonicTime)
#include "tst_monotonictime.moc"
