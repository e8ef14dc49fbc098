/*
 * Drives the light sensor against a simulated I2C chip: the lux formula, the gain table,
 * smoothing, the diagnostic text, a board without the chip, and the timer. A test sets the light
 * through a file on the temporary board, calls takeReading and looks at the signal, which carries
 * the raw and the smoothed level. The naming service is made once before the first sensor, while
 * the board, log and chip state are set up anew for each test.
 */
#include "hardware/lightsensor.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedi2cchips_sim.h"
#include "testboard.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestLightSensor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void luxFromCounts_data();
    void luxFromCounts();
    void gainTable();
    void readsTheChipAndSmooths();
    void diagnosticText();
    void boardWithoutTheChip();
    void startAndStop();

private:
    // The simulated chip takes up the new value at the next reading, so the level can be changed
    // between two calls of takeReading on the same sensor.
    bool setLux(int lux) const
    {
        return m_board->writeFile(QString::fromLatin1(SimulatedI2cChips::kLightLuxFile), QByteArray::number(lux));
    }

    std::unique_ptr<TestBoard> m_board;
};

void TestLightSensor::initTestCase()
{
    // The sensor can be looked up by name after construction, so the service has to exist before
    // the first sensor is made.
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
}

void TestLightSensor::init()
{
    // The board comes first, so that the log file and the simulated files end up below its root.
    // With the full mask set, the failure messages that boardWithoutTheChip looks for pass the log
    // filter.
    m_board = std::make_unique<TestBoard>();
    Singleton<DebugLogger>::instance().openLogFile();
    Singleton<DebugLogger>::instance().setLogOn(0xFFFFFFFFu);
    QVERIFY(SimulatedBoard::prepare());
    SimulatedI2cChips::resetLightSensor();
}

void TestLightSensor::cleanup()
{
    m_board.reset();
}

void TestLightSensor::luxFromCounts_data()
{
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("infrared");
    QTest::addColumn<int>("lux");
    QTest::newRow("ratio 0.1") << 1000 << 100 << 495;
    QTest::newRow("no light") << 0 << 0 << 0;
    // With no visible count there is no ratio to form. The result is then neither cut at zero nor
    // treated like a ratio of 2.13 and above, which gives 0.
    QTest::newRow("no visible count, some infrared") << 0 << 10 << -13;
    QTest::newRow("ratio 0.26") << 1000 << 260 << 278;
    QTest::newRow("ratio 0.55") << 1000 << 550 << 156;
    QTest::newRow("ratio 1.09") << 1000 << 1090 << 65;
    QTest::newRow("ratio just below 2.13") << 1000 << 2129 << 0;
    QTest::newRow("ratio 2.13") << 1000 << 2130 << 0;
    QTest::newRow("ratio above 2.13") << 100 << 1000 << 0;
    QTest::newRow("bright, visible only") << 40000 << 0 << 25170;
}

void TestLightSensor::luxFromCounts()
{
    QFETCH(int, visible);
    QFETCH(int, infrared);
    QFETCH(int, lux);
    QCOMPARE(LightSensor::computeLux(visible, infrared, LightSensor::factorForSetting(LightSensor::kGainSetting)), lux);
}

void TestLightSensor::gainTable()
{
    const int gains[] = {1, 2, 64, 128, -1};
    // A factor is 1 / (gain x 1.025): gain 64 gives 1 / 65.6. Setting 4 lies past the table and
    // yields gain -1, and its factor follows the same rule.
    const double factors[] = {1 / 1.025, 1 / 2.05, 1 / 65.6, 1 / 131.2, -1 / 1.025};
    for (int setting = 0; setting <= 4; ++setting) {
        QCOMPARE(LightSensor::gainForSetting(setting), gains[setting]);
        QCOMPARE(LightSensor::factorForSetting(setting), factors[setting]);
    }
}

void TestLightSensor::readsTheChipAndSmooths()
{
    LightSensor sensor(nullptr);
    QVERIFY(sensor.isOpen());
    QSignalSpy levels(&sensor, &LightSensor::lightLevelChanged);
    const int raw[] = {300, 100, 400, 40, 40, 40};
    // The first two pass; then each is weighted against the mean of up to
    // the last four smoothed values: ((n - 1) x mean + raw) / n.
    const int smoothed[] = {300, 100, 300, 168, 172, 148};
    for (int i = 0; i < 6; ++i) {
        QVERIFY(setLux(raw[i]));
        sensor.takeReading();
        // The signal comes after every reading, also when the raw level stays at 40; listeners
        // cannot take it as a sign of change.
        QCOMPARE(levels.count(), i + 1);
        QCOMPARE(levels.at(i).at(0).toInt(), raw[i]);
        QCOMPARE(levels.at(i).at(1).toInt(), smoothed[i]);
    }
}

void TestLightSensor::diagnosticText()
{
    LightSensor sensor(nullptr);
    // Until a reading succeeds, the text shows -1 for counts and levels, so a dark room, with 0,
    // can be told from no reading.
    QCOMPARE(sensor.getLightLevel(), QStringLiteral("V=-1,IR=-1,RawLux=-1,F.Lux=-1,Gain=2,IR/V=0.00"));
    QVERIFY(setLux(300));
    sensor.takeReading();
    const int visible = SimulatedI2cChips::visibleCountForLux(300, LightSensor::kGainSetting);
    QCOMPARE(sensor.getLightLevel(), QStringLiteral("V=%1,IR=0,RawLux=300,F.Lux=300,Gain=2,IR/V=0.00").arg(visible));
}

void TestLightSensor::boardWithoutTheChip()
{
    // The chip must be marked absent before the sensor is made, because the constructor already
    // writes to it and closes the connection when that fails.
    QVERIFY(m_board->writeFile(QString::fromLatin1(SimulatedI2cChips::kAbsentChipsFile), "0x29"));
    LightSensor sensor(nullptr);
    QVERIFY(!sensor.isOpen());
    const QString log = TestSupport::logText();
    QCOMPARE(log.count("LightSensor::LightSensor failed to set Measurement mode, closing connection."), 1);
    QVERIFY(log.contains(QStringLiteral("LightSensor failed to write byte data=[0x3] to Register=[128], result=[%1]")
                             .arg(SimulatedI2cChips::kNoAnswer)));
    QSignalSpy levels(&sensor, &LightSensor::lightLevelChanged);
    // On a closed sensor a reading is a quiet no-op: no signal, and the text keeps its -1 values.
    sensor.takeReading();
    QCOMPARE(levels.count(), 0);
    QCOMPARE(sensor.getLightLevel(), QStringLiteral("V=-1,IR=-1,RawLux=-1,F.Lux=-1,Gain=2,IR/V=0.00"));
}

void TestLightSensor::startAndStop()
{
    LightSensor sensor(nullptr);
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("LightSensor")), &sensor);
    QSignalSpy levels(&sensor, &LightSensor::lightLevelChanged);
    sensor.start();
    // Started again on a wake-up: still one reading a second.
    sensor.start();
    // The wait ends at the first signal, so the count is taken right after it.
    QVERIFY(levels.wait(LightSensor::kPeriodMs + 500));
    QCOMPARE(levels.count(), 1);
    sensor.stop();
    // Waits longer than one period after the stop; a timer left over from the second start would
    // raise the count here.
    QTest::qWait(LightSensor::kPeriodMs + 200);
    QCOMPARE(levels.count(), 1);
}

QTEST_GUILESS_MAIN(TestLightSensor)
#include "tst_lightsensor.moc"
