/*
 * Checks the conversion from ADC counts to whole degrees Celsius and the path from a simulated
 * board temperature through the ADC channel back to degrees. Counts fall as the temperature rises,
 * and results are held between -20 and 100. The simulation's inverse conversion is run against the
 * real one over that range, so the two tables have to be changed together.
 */
#include "hardware/hardwarerevision.h"
#include "hardware/thermistor.h"
#include "platform/simulatedboard.h"
#include "platform/simulatediiochannels_sim.h"
#include "platform/simulatedthermal.h"
#include "testboard.h"

#include <QFile>
#include <QtTest>

class TestThermistor : public QObject
{
    Q_OBJECT

private slots:
    void countsToDegrees_data();
    void countsToDegrees();
    void simulatedCountsReadBackEveryDegree();
    void boardTemperature_data();
    void boardTemperature();
};

void TestThermistor::countsToDegrees_data()
{
    QTest::addColumn<int>("counts");
    QTest::addColumn<int>("celsius");
    QTest::newRow("2668: 20") << 2668 << 20;
    QTest::newRow("2000: 39") << 2000 << 39;
    QTest::newRow("3373 on a table entry: -10") << 3373 << -10;
    QTest::newRow("3490: -20") << 3490 << -20;
    QTest::newRow("4095: -20") << 4095 << -20;
    // One count inside the cold limit of 3490, the result already rounds to -20, so there is no
    // jump at the edge. Counts 482 and 481 show the same at the hot end.
    QTest::newRow("3489: -20") << 3489 << -20;
    QTest::newRow("482: 100") << 482 << 100;
    QTest::newRow("481: 100") << 481 << 100;
    // A failed read arrives as -1, lies below the lowest count and so reads as 100 degrees.
    // Callers see a failure as the hottest value, not as an error.
    QTest::newRow("failed read -1: 100") << -1 << 100;
    QTest::newRow("1609: 50") << 1609 << 50;
    QTest::newRow("rounds up: 2310 is 30.4") << 2310 << 30;
    QTest::newRow("rounds up: 2130 is 35.4") << 2130 << 35;
    // The result goes to the nearest degree, halves upwards: 2130 counts are 35.4 and give 35,
    // while five counts fewer are 35.5 and give 36.
    QTest::newRow("rounds up: 2125 is 35.5") << 2125 << 36;
}

void TestThermistor::countsToDegrees()
{
    QFETCH(int, counts);
    QFETCH(int, celsius);
    QCOMPARE(Thermistor::convertAdcCountsToTemperatureCelsius(counts), celsius);
}

void TestThermistor::simulatedCountsReadBackEveryDegree()
{
    for (int celsius = -20; celsius <= 100; ++celsius)
        QCOMPARE(Thermistor::convertAdcCountsToTemperatureCelsius(SimulatedThermal::thermistorCountForCelsius(celsius)),
                 celsius);
}

void TestThermistor::boardTemperature_data()
{
    QTest::addColumn<QByteArray>("state"); // null: no simulated temperature, no channel file
    QTest::addColumn<int>("celsius");
    QTest::newRow("board default") << QByteArray("") << 25;
    QTest::newRow("50 degrees") << QByteArray("50\n") << 50;
    QTest::newRow("61.4 degrees") << QByteArray("61.4") << 61;
    QTest::newRow("cold") << QByteArray("-35") << -20;
    QTest::newRow("channel unreadable") << QByteArray() << 100;
}

void TestThermistor::boardTemperature()
{
    QFETCH(QByteArray, state);
    QFETCH(int, celsius);
    TestBoard board;
    // The revision number is static and would carry over from an earlier row, so it is set back
    // before the board is prepared.
    HardwareRevision::m_revisionNumber = -1;
    QVERIFY(SimulatedBoard::prepare());
    const QString stateFile = QString::fromLatin1(SimulatedThermal::kTemperatureFile);
    // Null has to be tested first, because a null array is also empty and would otherwise pass for
    // the board's default temperature.
    if (state.isNull()) {
        QVERIFY(QFile::remove(board.path(stateFile)));
        // Without the channel file the read fails, and the conversion turns that into 100.
        QVERIFY(QFile::remove(SimulatedIioChannels::channelFile(Thermistor::kAdcChannel)));
    } else if (!state.isEmpty()) {
        QVERIFY(board.writeFile(stateFile, state));
    }
    QCOMPARE(Thermistor::internalTemperature(), celsius);
}

QTEST_GUILESS_MAIN(TestThermistor)
#include "tst_thermistor.moc"
