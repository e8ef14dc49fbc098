/*
 * Checks how often the engine clock wakes and how many 7 ms ticks each wake runs. A replaceable
 * time source and direct calls of wake() let the test choose the moments itself.
 */
#include "weighscale/engineclock.h"
#include "weighscale/weighscalefacade.h"

#include <QtTest>

class TestEngineClock : public QObject
{
    Q_OBJECT
private slots:
    void wakesOncePerWakePeriod();
    void runsTheTicksThatCameDue_data();
    void runsTheTicksThatCameDue();
};

void TestEngineClock::wakesOncePerWakePeriod()
{
    EngineClock clock(WeighScaleFacade::kEngineTickMilliSeconds, EngineClock::kWeighingTicksPerWake, [] {}, nullptr);
    clock.start();
    QVERIFY(clock.isActive());
    QCOMPARE(clock.wakeIntervalMs(), 21);
}

// Each wake at the given time (ms after start) runs the given number of
// 7 ms ticks.
void TestEngineClock::runsTheTicksThatCameDue_data()
{
    QTest::addColumn<QList<int>>("wakesMs");
    QTest::addColumn<QList<int>>("ticks");
    QTest::newRow("on time") << QList<int>{21, 42, 63} << QList<int>{3, 3, 3};
    // 20 ms holds 2 whole ticks; 43 ms holds 6, so 4 more are due; 63 ms holds 9, so 3 more.
    QTest::newRow("early and late") << QList<int>{20, 43, 63} << QList<int>{2, 4, 3};
    QTest::newRow("before the first tick") << QList<int>{6, 7} << QList<int>{0, 1};
    QTest::newRow("twice at one time") << QList<int>{21, 21} << QList<int>{3, 0};
    // 142 ticks are due at 1000 ms but 6 run, and the next wake does not make up the rest.
    QTest::newRow("a stall keeps two wakes") << QList<int>{1000, 1021} << QList<int>{6, 3};
}

void TestEngineClock::runsTheTicksThatCameDue()
{
    QFETCH(QList<int>, wakesMs);
    QFETCH(QList<int>, ticks);
    qint64 now = 5000;
    int run = 0;
    EngineClock clock(WeighScaleFacade::kEngineTickMilliSeconds, EngineClock::kWeighingTicksPerWake,
                      [&run] { ++run; }, nullptr);
    // Set before start(), so that 5000 is the starting time.
    clock.setClock([&now] { return now; });
    clock.start();
    for (int i = 0; i < wakesMs.size(); ++i) {
        // Counts each wake on its own.
        run = 0;
        now = 5000 + wakesMs.at(i);
        clock.wake();
        QCOMPARE(run, ticks.at(i));
    }
}

QTEST_MAIN(TestEngineClock)
#include "tst_engineclock.moc"
