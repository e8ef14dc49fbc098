// The no-EID time-out of the setup, in seconds, as the timers take it.

#include "statemachine/awrstates.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Feeds seconds as a double to noEidTimeoutToMs and expects whole milliseconds within the range
// from zero to the largest int, whatever the input.
class TestNoEidTimeout : public QObject
{
    Q_OBJECT

private slots:
    void secondsToTimerMs_data();
    void secondsToTimerMs();
};

void TestNoEidTimeout::secondsToTimerMs_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("ms");
    QTest::newRow("2.5 s") << 2.5 << 2500;
    QTest::newRow("truncated towards zero") << 0.0004 << 0;
    // 1.0019 s is 1001.9 ms; rounding would give 1002.
    QTest::newRow("just under a millisecond more") << 1.0019 << 1001;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("negative runs as zero") << -3.0 << 0;
    // Comparisons with NaN are false, so a plain range check would not catch it.
    QTest::newRow("not a number runs as zero") << std::nan("") << 0;
    // 1e12 s is 1e15 ms, far more than an int holds.
    QTest::newRow("too long for a timer is capped") << 1e12 << std::numeric_limits<int>::max();
    QTest::newRow("infinite is capped") << std::numeric_limits<double>::infinity() << std::numeric_limits<int>::max();
}

void TestNoEidTimeout::secondsToTimerMs()
{
    QFETCH(double, seconds);
    QFETCH(int, ms);
    QCOMPARE(SM::noEidTimeoutToMs(seconds), ms);
}

QTEST_GUILESS_MAIN(TestNoEidTimeout)
#include "tst_noeidtimeout.moc"
