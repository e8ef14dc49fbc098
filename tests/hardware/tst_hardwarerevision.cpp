/*
 * Feeds simulated readings of the revision channel to HardwareRevision and checks the revision
 * number it derives and then keeps.
 */
#include "hardware/hardwarerevision.h"
#include "platform/simulatediiochannels_sim.h"
#include "testboard.h"

#include <QFile>
#include <QtTest>

class TestHardwareRevision : public QObject
{
    Q_OBJECT

private slots:
    // -1 stands for not yet measured; without this reset, each later row would get the first row's
    // cached number.
    void init() { HardwareRevision::m_revisionNumber = -1; }

    void revisionFromTheDivider_data();
    void revisionFromTheDivider();
    void measuredOnceThenCached();
};

void TestHardwareRevision::revisionFromTheDivider_data()
{
    QTest::addColumn<int>("count"); // -1: no channel file
    QTest::addColumn<int>("revision");
    // The rows sit on both sides of each limit: 1720 to 1989 gives 3, 1990 to 2309 gives 4, and
    // readings outside these, or a failed one, give 5.
    QTest::newRow("1719") << 1719 << 5;
    QTest::newRow("1720") << 1720 << 3;
    QTest::newRow("1989") << 1989 << 3;
    QTest::newRow("1990") << 1990 << 4;
    QTest::newRow("2309") << 2309 << 4;
    QTest::newRow("2310") << 2310 << 5;
    QTest::newRow("0") << 0 << 5;
    QTest::newRow("failed read") << -1 << 5;
}

void TestHardwareRevision::revisionFromTheDivider()
{
    QFETCH(int, count);
    QFETCH(int, revision);
    TestBoard board;
    if (count >= 0)
        QVERIFY(SimulatedIioChannels::setReading(HardwareRevision::kRevisionChannel, count));
    QCOMPARE(HardwareRevision::revisionNumber(), revision);
    QVERIFY(HardwareRevision::hasThermistorOnAIN3());
}

void TestHardwareRevision::measuredOnceThenCached()
{
    TestBoard board;
    QVERIFY(SimulatedIioChannels::setReading(HardwareRevision::kRevisionChannel, 2000));
    QCOMPARE(HardwareRevision::revisionNumber(), 4);
    // With the channel gone a new measurement would give 5, so a second 4 can only come from the
    // cache.
    QVERIFY(QFile::remove(SimulatedIioChannels::channelFile(HardwareRevision::kRevisionChannel)));
    QCOMPARE(HardwareRevision::revisionNumber(), 4);
}

QTEST_GUILESS_MAIN(TestHardwareRevision)
#include "tst_hardwarerevision.moc"
