/*
 * Checks how the battery monitor turns the fuel gauge's raw charge count, voltage and current into
 * percent, bars, warnings, a shutdown request and a log file. Inputs are files under one shared
 * board root and the EEPROM's battery record; they are written before the monitor is constructed,
 * because the constructor already takes a first reading. Later readings come from timer events
 * sent by tick(). Where external power or a full charger matters, a Battery object is started and
 * ticked before the monitor. As the board is kept for the whole run, init() restores the starting
 * state by hand.
 */
#include "hardware/am335x_mac_id.h"
#include "hardware/battery.h"
#include "hardware/batterymonitor.h"
#include "hardware/lcddisplay.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedcharger_sim.h"
#include "platform/simulatedfuelgauge_sim.h"
#include "testboard.h"

#include <QAbstractEventDispatcher>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimerEvent>
#include <QtTest>

#include <memory>

// The fuel gauge on the simulated board's register model, driven tick by tick.
class TestBatteryMonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void barHysteresis_data();
    void barHysteresis();
    void referenceOfThePoweredChip_data();
    void referenceOfThePoweredChip();
    void freshChipReadsAThirdOfTheBattery();
    void capacityFromTheEeprom_data();
    void capacityFromTheEeprom();
    void shutDownOnlyOnARealLowReading_data();
    void shutDownOnlyOnARealLowReading();
    void fullChargerForcesOneHundredPercent();
    void percentFollowsTheCharge();
    void batteryLogHasHeaderAndALinePerTick();
    void fullBatteryLogIsStartedAgain();
    // Qt Test runs the slots in the order they are declared, so this one is last. It removes the
    // memory device from the shared board and init() does not put it back: a test declared after
    // it would start without the device.
    void batteryLogReadsTheSerialNumberOnce();

private:
    void writeSim(const char* file, const QByteArray& text) const;
    static void tick(QObject& object, int timerId);

    std::unique_ptr<TestBoard> m_board;
};

void TestBatteryMonitor::initTestCase()
{
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
    // One board for all: the debug log stays where the logger opened it.
    m_board.reset(new TestBoard);
    QVERIFY(SimulatedBoard::prepare());
}

// Every test starts from a fresh chip on a unit with the 800x480 panel and a
// 10 Ah battery, on battery power, without a battery log.
void TestBatteryMonitor::init()
{
    // The board outlives the single test, so files written by the previous test or data row are
    // still there. A new input file used by a test has to be added to this list, or its value
    // leaks into the next test.
    for (const char* file : {SimulatedFuelGauge::kVoltageFile, SimulatedFuelGauge::kCurrentFile,
                             SimulatedFuelGauge::kPercentFile, SimulatedFuelGauge::kRamFile,
                             SimulatedCharger::kExternalPowerFile, SimulatedCharger::kChargerStateFile,
                             BatteryMonitor::logFileName})
        QFile::remove(m_board->path(QString::fromLatin1(file)));
    QVERIFY(m_board->writeFile(QString::fromLatin1(LcdDisplay::kCommandLinePath),
                               QByteArray("console=ttyS0 ") + LcdDisplay::kSmallPanelModel + "\n"));
    SimulatedFuelGauge::instance().reset();
    SimulatedCharger::instance().reset();
    // The monitor takes its capacity from this record when it is constructed, so the record must
    // be in place before a test creates one.
    Eeprom().setBatterySettings(QStringLiteral("BP100(10.0Ah)"), 10000);
}

void TestBatteryMonitor::cleanup()
{
    // The sources are set on the class, not on one monitor, and would otherwise still feed the log
    // lines of later tests.
    BatteryMonitor::setLogSources(nullptr, nullptr);
}

void TestBatteryMonitor::writeSim(const char* file, const QByteArray& text) const
{
    QVERIFY(m_board->writeFile(QString::fromLatin1(file), text));
}

// Takes the object and its timer id separately because it drives both the charger and the monitor.
// Both must have been started, or there is no valid id; the event is handled before sendEvent()
// returns.
void TestBatteryMonitor::tick(QObject& object, int timerId)
{
    QVERIFY(timerId > 0);
    QTimerEvent event(timerId);
    QCoreApplication::sendEvent(&object, &event);
}

// On the way down a bar is lost as soon as the percent is below 80, 50, 30 or 15. On the way up
// the threshold must be passed by two points: from 49, which shows two bars, 50 and 51 still show
// two and 52 shows three.
void TestBatteryMonitor::barHysteresis_data()
{
    QTest::addColumn<QList<int>>("percents");
    QTest::addColumn<QList<int>>("bars");
    QTest::addColumn<int>("warnings");

    using L = QList<int>;
    QTest::newRow("entered downward at each threshold")
        << L{100, 80, 79, 50, 49, 30, 29, 15, 14} << L{4, 4, 3, 3, 2, 2, 1, 1, 0} << 1;
    QTest::newRow("52 down to 49 and back: 52 shows three bars again")
        << L{52, 49, 50, 51, 52} << L{3, 2, 2, 2, 3} << 0;
    QTest::newRow("first reading below a threshold needs two points more") << L{79, 80, 81, 82} << L{3, 3, 3, 4} << 0;
    QTest::newRow("first reading below 15 warns at once") << L{10} << L{0} << 1;
    QTest::newRow("warns once on the way down") << L{20, 14, 10, 16, 14} << L{1, 0, 0, 0, 0} << 1;
    // The low warning is not armed again by a high reading alone. After 14 and 90 a direct drop to
    // 14 stays silent, while the next row, which passes through three, two and one bars on its way
    // down, warns a second time.
    QTest::newRow("a jump from four bars to none does not warn again") << L{14, 90, 14} << L{0, 4, 0} << 1;
    QTest::newRow("warns again after four bars and the steps down")
        << L{14, 90, 60, 40, 20, 14} << L{0, 4, 3, 2, 1, 0} << 2;
    QTest::newRow("17 climbs out of no bars") << L{14, 16, 17} << L{0, 0, 1} << 1;
}

void TestBatteryMonitor::barHysteresis()
{
    QFETCH(QList<int>, percents);
    QFETCH(QList<int>, bars);
    QFETCH(int, warnings);

    BatteryBarHysteresis hysteresis;
    QList<int> shown;
    int warned = 0;
    for (int percent : percents) {
        // Cleared for each reading, so that a warning from an earlier one is not counted twice.
        bool warn = false;
        shown << hysteresis.update(percent, &warn);
        warned += warn ? 1 : 0;
    }
    QCOMPARE(shown, bars);
    QCOMPARE(warned, warnings);
}

// The chip's RAM word tells the monitor from which charge its counter started. Three values are
// kept as they are: 0 for empty, 7462 for a third and 22388 for full. With another value the
// counter is reset and the reference becomes a third.
void TestBatteryMonitor::referenceOfThePoweredChip_data()
{
    QTest::addColumn<int>("ramWord");
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("resets");

    QTest::newRow("a third kept") << 7462 << 7462 << 0;
    QTest::newRow("empty kept") << 0 << 0 << 0;
    QTest::newRow("full code kept") << 22388 << 22388 << 0;
    QTest::newRow("lost power: restarts at a third") << 0xFFFF << 7462 << 1;
    // Lying between empty and full is not enough: 12345 is below 22388 and is still replaced.
    QTest::newRow("another value restarts at a third") << 12345 << 7462 << 1;
}

void TestBatteryMonitor::referenceOfThePoweredChip()
{
    QFETCH(int, ramWord);
    QFETCH(int, reference);
    QFETCH(int, resets);

    writeSim(SimulatedFuelGauge::kRamFile, QByteArray::number(ramWord));
    BatteryMonitor monitor(nullptr);
    QVERIFY(monitor.isOpen());
    QCOMPARE(monitor.referenceChargeCode(), reference);
    QCOMPARE(SimulatedFuelGauge::instance().accumulatorResets(), resets);
    // The chosen reference must be in the chip as well as in the monitor, so that the next start
    // finds it.
    QCOMPARE(SimulatedFuelGauge::instance().readWord(SimulatedFuelGauge::kRegisterRam), reference);
    QCOMPARE(SimulatedFuelGauge::instance().registerValue(SimulatedFuelGauge::kRegisterMode), quint8(0x10));
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("BatteryMonitor")), &monitor);
}

void TestBatteryMonitor::freshChipReadsAThirdOfTheBattery()
{
    // A fresh board: the chip has just been powered and counted nothing.
    BatteryMonitor monitor(nullptr);
    QCOMPARE(monitor.capacityMAh(), 10000);
    // One mAh is about 2.2388 codes, so 10000 mAh give 22388. A third of that is 7462 with the
    // fraction dropped, which reads back as 3333 mAh and 33 percent.
    QCOMPARE(monitor.fullChargeStateCode(), 22388);
    QCOMPARE(monitor.chargeMAh(), 3333);
    QCOMPARE(monitor.chargeStatePercent(), 33);
    QCOMPARE(monitor.batteryLevel(), 2);
    // 3900 mV is the nearest step of 2.44 mV below.
    QCOMPARE(monitor.voltage(), 3899);
}

void TestBatteryMonitor::capacityFromTheEeprom_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QByteArray>("panel");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("fullCode");

    const QByteArray small = QByteArray(LcdDisplay::kSmallPanelModel);
    // The fraction of a code is dropped: 13500 mAh times 2.2388 is 30223.8 and gives 30223.
    QTest::newRow("13.5 Ah") << 13500 << small << 13500 << 30223;
    QTest::newRow("lowest accepted") << 5001 << small << 5001 << 11196;
    QTest::newRow("highest accepted") << 26999 << small << 26999 << 60445;
    // Both limits are themselves outside the accepted range. A stored but unusable capacity leads
    // to 10000 even on the 800x480 unit, whereas the same unit without a record gets 13500.
    QTest::newRow("27000 ignored") << 27000 << small << 10000 << 22388;
    QTest::newRow("5000 ignored") << 5000 << small << 10000 << 22388;
    QTest::newRow("none: the 800x480 unit's default") << 0 << small << 13500 << 30223;
    QTest::newRow("none: the 1024x600 unit's default") << 0 << QByteArray("lcdmodel=other") << 10000 << 22388;
}

void TestBatteryMonitor::capacityFromTheEeprom()
{
    QFETCH(int, stored);
    QFETCH(QByteArray, panel);
    QFETCH(int, capacity);
    QFETCH(int, fullCode);

    QVERIFY(m_board->writeFile(QString::fromLatin1(LcdDisplay::kCommandLinePath), "console=ttyS0 " + panel + "\n"));
    if (stored > 0)
        Eeprom().setBatterySettings(QStringLiteral("test"), stored);
    else
        QVERIFY(Eeprom().writeData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kBatteryOffset, QByteArray(), true));
    BatteryMonitor monitor(nullptr);
    QCOMPARE(monitor.capacityMAh(), capacity);
    QCOMPARE(monitor.fullChargeStateCode(), fullCode);
    // Without a record the monitor also writes its default back, so the EEPROM must now hold the
    // same capacity and the battery type that belongs to it.
    if (stored == 0) {
        QCOMPARE(Eeprom().getCapacityMAh(), capacity);
        QCOMPARE(Eeprom().getBatteryType(),
                 capacity == 13500 ? QStringLiteral("BP135(13.5Ah)") : QStringLiteral("BP100(10.0Ah)"));
    }
}

void TestBatteryMonitor::shutDownOnlyOnARealLowReading_data()
{
    QTest::addColumn<QByteArray>("millivolts");
    QTest::addColumn<bool>("externalPower");
    QTest::addColumn<int>("voltage");
    QTest::addColumn<int>("shutDowns");

    // The gauge reads in steps of 2.44 mV: 2698 and 2701 are the steps
    // either side of the limit.
    QTest::newRow("2698 mV on battery") << QByteArray("2698") << false << 2698 << 2;
    QTest::newRow("2701 mV on battery") << QByteArray("2701") << false << 2701 << 0;
    QTest::newRow("2698 mV on external power") << QByteArray("2698") << true << 2698 << 0;
    QTest::newRow("no conversion: 0 mV is no reading") << QByteArray("0") << false << 0 << 0;
    QTest::newRow("no conversion: no number") << QByteArray("") << false << 0 << 0;
}

void TestBatteryMonitor::shutDownOnlyOnARealLowReading()
{
    QFETCH(QByteArray, millivolts);
    QFETCH(bool, externalPower);
    QFETCH(int, voltage);
    QFETCH(int, shutDowns);

    // The gauge counts whole steps: 1106 steps of 2.44 mV are 2698.64 and 1107 are 2701.08, read
    // as 2698 and 2701. That makes them the closest readings on the two sides of 2700.
    writeSim(SimulatedFuelGauge::kVoltageFile, millivolts);
    writeSim(SimulatedCharger::kExternalPowerFile, externalPower ? "1" : "0");
    Battery charger(nullptr);
    charger.start();
    // The charger learns of external power at a tick, not when it is constructed. Without this
    // tick the external power row would look like one on battery.
    tick(charger, charger.timerId());
    QCOMPARE(charger.externalPower(), externalPower);

    BatteryMonitor monitor(nullptr);
    QSignalSpy spy(&monitor, &BatteryMonitor::shutDown);
    monitor.start();
    tick(monitor, monitor.timerId());
    // The request is repeated at each tick while the voltage stays low, hence the two signals
    // expected for 2698 mV.
    tick(monitor, monitor.timerId());
    QCOMPARE(monitor.voltage(), voltage);
    QCOMPARE(spy.size(), shutDowns);
    if (shutDowns > 0) {
        // A real low reading also sets the charge reference to empty, one of the values kept at
        // the next start.
        QCOMPARE(monitor.referenceChargeCode(), 0);
        QVERIFY(TestSupport::logText().contains(QStringLiteral("Shutting down due to Vb < 2700 mv")));
    }
}

void TestBatteryMonitor::fullChargerForcesOneHundredPercent()
{
    writeSim(SimulatedCharger::kExternalPowerFile, "1");
    writeSim(SimulatedCharger::kChargerStateFile, "4");
    Battery charger(nullptr);
    charger.start();
    tick(charger, charger.timerId());

    BatteryMonitor monitor(nullptr);
    // The charger already reports full, yet the constructor still shows the fresh chip's third;
    // the jump to 100 comes with the first tick.
    QCOMPARE(monitor.chargeStatePercent(), 33);
    QSignalSpy spy(&monitor, &BatteryMonitor::chargeStatePercentChanged);
    monitor.start();
    tick(monitor, monitor.timerId());
    QCOMPARE(monitor.chargeStatePercent(), 100);
    QCOMPARE(monitor.referenceChargeCode(), monitor.fullChargeStateCode());
    QCOMPARE(SimulatedFuelGauge::instance().readWord(SimulatedFuelGauge::kRegisterRam), 22388);
    // Re-anchored, and announced again, on every tick.
    tick(monitor, monitor.timerId());
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 100);
    QCOMPARE(spy.at(1).at(0).toInt(), 100);
    // One reset comes from the constructor, which found a fresh chip, and one from each of the two
    // ticks.
    QCOMPARE(SimulatedFuelGauge::instance().accumulatorResets(), 3);
}

void TestBatteryMonitor::percentFollowsTheCharge()
{
    writeSim(SimulatedFuelGauge::kPercentFile, "52");
    BatteryMonitor monitor(nullptr);
    monitor.start();
    QCOMPARE(monitor.chargeStatePercent(), 52);
    QCOMPARE(monitor.batteryLevel(), 3);
    writeSim(SimulatedFuelGauge::kPercentFile, "49");
    tick(monitor, monitor.timerId());
    QCOMPARE(monitor.batteryLevel(), 2);
    // The percent follows the reading at once while the bars lag behind: 51 is above 50 but below
    // the 52 needed to get the third bar back.
    writeSim(SimulatedFuelGauge::kPercentFile, "51");
    tick(monitor, monitor.timerId());
    QCOMPARE(monitor.chargeStatePercent(), 51);
    QCOMPARE(monitor.batteryLevel(), 2);
}

void TestBatteryMonitor::batteryLogHasHeaderAndALinePerTick()
{
    writeSim(SimulatedFuelGauge::kVoltageFile, "3700");
    writeSim(SimulatedFuelGauge::kCurrentFile, "-250");
    BatteryMonitor::setLogSources([] { return 80; }, [] { return 123.0; });
    BatteryMonitor monitor(nullptr);
    QSignalSpy power(&monitor, &BatteryMonitor::powerConsumptionChanged);
    monitor.start();
    const QList<QAbstractEventDispatcher::TimerInfo> timers =
        QAbstractEventDispatcher::instance()->registeredTimers(&monitor);
    QCOMPARE(timers.size(), 1);
    QCOMPARE(timers.at(0).interval, 5000);
    tick(monitor, monitor.timerId());
    tick(monitor, monitor.timerId());

    QFile log(m_board->path(QString::fromLatin1(BatteryMonitor::logFileName)));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One header and two readings: start() itself writes no line, and the header is not repeated.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("Time,%,mAh,mV,mA,BackLight%,RawLux,Serial#"));
    // 3700 mV becomes 3699 because 1516 steps of 2.44 mV are 3699.04. The serial number may be
    // empty in this pattern; batteryLogReadsTheSerialNumberOnce() checks that it is there.
    const QRegularExpression line(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,33,3333,3699,-250,80,123,[0-9A-F:]*$"));
    QVERIFY2(line.match(lines.at(1)).hasMatch(), qPrintable(lines.at(1)));
    QVERIFY2(line.match(lines.at(2)).hasMatch(), qPrintable(lines.at(2)));
    QCOMPARE(power.size(), 2);
    // Millivolts times milliamperes divided by a million gives watts, here about -0.925. The sign
    // of the current is kept.
    QCOMPARE(power.at(0).at(0).toDouble(), 3699.0 * -250.0 / 1000000.0);
}

// The serial number is the unit's fixed identity: the processor's memory is
// read for the first line, not at every tick.
void TestBatteryMonitor::batteryLogReadsTheSerialNumberOnce()
{
    BatteryMonitor monitor(nullptr);
    monitor.start();
    tick(monitor, monitor.timerId());
    // With the device gone a second read could not find the number, so an equal last field in both
    // lines shows that the first result was kept.
    QVERIFY(QFile::remove(m_board->path(QString::fromLatin1(AM335X_MAC_ID::kMemoryDevice))));
    tick(monitor, monitor.timerId());
    QFile log(m_board->path(QString::fromLatin1(BatteryMonitor::logFileName)));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    const QString serial = lines.at(1).section(QLatin1Char(','), -1);
    QVERIFY(!serial.isEmpty());
    QCOMPARE(lines.at(2).section(QLatin1Char(','), -1), serial);
}

void TestBatteryMonitor::fullBatteryLogIsStartedAgain()
{
    const QString path = m_board->path(QString::fromLatin1(BatteryMonitor::logFileName));
    // A file of exactly the limit already counts as full; it need not be larger.
    QVERIFY(m_board->writeFile(QString::fromLatin1(BatteryMonitor::logFileName),
                               QByteArray(int(BatteryMonitor::kMaxLogBytes), 'x')));
    BatteryMonitor monitor(nullptr);
    monitor.start();
    tick(monitor, monitor.timerId());
    // The tick that finds the log full deletes it and writes no line of its own. The new file,
    // beginning with the header again, appears at the following tick.
    QVERIFY(!QFile::exists(path));
    QVERIFY(TestSupport::logText().contains(QStringLiteral("Battery log is full!")));
    tick(monitor, monitor.timerId());
    QFile log(path);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readLine().startsWith("Time,%,mAh"));
}

QTEST_GUILESS_MAIN(TestBatteryMonitor)
#include "tst_batterymonitor.moc"
