/*
 * Runs the charger driver against simulated registers and checks the state it derives from them:
 * external power, charging, fully charged, temperatures and the charge current setting. Inputs are
 * written as files under the board's root or set on the simulated charger, then a hand-made timer
 * event makes the driver read them. The test bodies run no event loop, so time passes by tick()
 * alone. The simulated charger and the board temperature source outlive a single test and are
 * therefore put back around each one.
 */
#include "hardware/battery.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedcharger_sim.h"
#include "testboard.h"

#include <QSignalSpy>
#include <QTimerEvent>
#include <QtTest>

#include <memory>

namespace {
// Each step: external power (0/1) and the charger state, one tick apart.
using BatteryTestSteps = QList<QPair<int, int>>;

// The driver takes its temperature source as a function pointer, so the value lives in a variable
// that a test can change between two ticks.
int s_batteryTestBoardCelsius = 25;
int batteryTestBoardTemperature()
{
    return s_batteryTestBoardCelsius;
}
} // namespace

// The charger on the simulated board's register model, driven tick by tick.
class TestBattery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpSetsTheChargerAndRegisters();
    void fullyChargedFlag_data();
    void fullyChargedFlag();
    void externalPowerIsAnnouncedOnChangeOnly();
    void ntcTemperature();
    void boardTemperatureGuard();
    void statusTexts();

private:
    void setPower(bool external, int state) const;
    void tick(Battery& battery) const;

    std::unique_ptr<TestBoard> m_board;
};

void TestBattery::initTestCase()
{
    // The start-up test looks the driver up by name, which needs a naming service; one that is
    // already active is kept.
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
}

void TestBattery::init()
{
    // The new board is constructed before reset() would delete an old one. This works because
    // cleanup() has already destroyed the previous board, so two never exist at once.
    m_board.reset(new TestBoard);
    QVERIFY(SimulatedBoard::prepare());
    SimulatedCharger::instance().reset();
    Battery::setBoardTemperatureSource(nullptr);
}

void TestBattery::cleanup()
{
    Battery::setBoardTemperatureSource(nullptr);
    m_board.reset();
}

void TestBattery::setPower(bool external, int state) const
{
    QVERIFY(m_board->writeFile(QString::fromLatin1(SimulatedCharger::kExternalPowerFile), external ? "1\n" : "0\n"));
    QVERIFY(m_board->writeFile(QString::fromLatin1(SimulatedCharger::kChargerStateFile), QByteArray::number(state)));
}

// Needs start() first, as the event must carry the id of the driver's own timer. sendEvent()
// returns after the driver has handled the event, so the results can be checked at once. A failed
// QVERIFY in this helper marks the test as failed but leaves only the helper.
void TestBattery::tick(Battery& battery) const
{
    QVERIFY(battery.timerId() > 0);
    QTimerEvent event(battery.timerId());
    QCoreApplication::sendEvent(&battery, &event);
}

void TestBattery::startUpSetsTheChargerAndRegisters()
{
    Battery battery(nullptr);
    QVERIFY(battery.isOpen());
    // The constructor alone has set both registers; start() has not been called yet.
    QCOMPARE(SimulatedCharger::instance().registerValue(Battery::kRegisterChargeControl), quint8(0x98));
    QCOMPARE(SimulatedCharger::instance().registerValue(Battery::kRegisterControl), quint8(0x80));
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("Battery")), &battery);
    // Nothing is read before the first tick.
    QVERIFY(!battery.externalPower());
    battery.start();
    const QList<QAbstractEventDispatcher::TimerInfo> timers =
        QAbstractEventDispatcher::instance()->registeredTimers(&battery);
    QCOMPARE(timers.size(), 1);
    QCOMPARE(timers.at(0).interval, 1000);
}

// States 1 to 3 count as charging. State 4 sets the full flag only with external power; the flag
// then survives state 0 but is cleared by state 2 or by unplugging. With {1, 4}, {1, 0} it stays
// true, with {1, 4}, {1, 2} it ends false.
void TestBattery::fullyChargedFlag_data()
{
    QTest::addColumn<BatteryTestSteps>("steps");
    QTest::addColumn<bool>("fullyCharged");
    QTest::addColumn<bool>("charging");

    using Steps = BatteryTestSteps;
    QTest::newRow("plugged in, full") << Steps{{1, 4}} << true << false;
    QTest::newRow("full, then idle keeps it") << Steps{{1, 4}, {1, 0}} << true << false;
    QTest::newRow("full, then constant current clears it") << Steps{{1, 4}, {1, 2}} << false << true;
    QTest::newRow("full, then unplugged") << Steps{{1, 4}, {0, 4}} << false << false;
    QTest::newRow("plugged in while charging") << Steps{{0, 2}, {1, 2}} << false << true;
    QTest::newRow("plugged in when the charger already says full") << Steps{{0, 4}, {1, 4}} << true << false;
    QTest::newRow("on battery, full is not kept") << Steps{{0, 4}} << false << false;
    QTest::newRow("state 5 is not charging") << Steps{{1, 5}} << false << false;
    QTest::newRow("low battery voltage is charging") << Steps{{1, 1}} << false << true;
    QTest::newRow("constant voltage is charging") << Steps{{1, 3}} << false << true;
}

void TestBattery::fullyChargedFlag()
{
    QFETCH(BatteryTestSteps, steps);
    QFETCH(bool, fullyCharged);
    QFETCH(bool, charging);

    Battery battery(nullptr);
    battery.start();
    for (const QPair<int, int>& step : steps) {
        setPower(step.first == 1, step.second);
        tick(battery);
    }
    QCOMPARE(battery.externalPower(), steps.last().first == 1);
    QCOMPARE(int(battery.chargingStatus()), steps.last().second);
    QCOMPARE(battery.fullyCharged(), fullyCharged);
    QCOMPARE(battery.charging(), charging);
}

void TestBattery::externalPowerIsAnnouncedOnChangeOnly()
{
    Battery battery(nullptr);
    QSignalSpy power(&battery, &Battery::externalPowerChanged);
    QSignalSpy state(&battery, &Battery::chargerStatusChanged);
    battery.start();
    setPower(true, 2);
    tick(battery);
    // Nothing has changed since the tick before, so neither spy may count this one. The expected
    // two power signals come from the first and the third tick.
    tick(battery);
    setPower(false, 2);
    tick(battery);
    QCOMPARE(power.size(), 2);
    QCOMPARE(power.at(0).at(0).toBool(), true);
    QCOMPARE(power.at(1).at(0).toBool(), false);
    QCOMPARE(state.size(), 1);
    QCOMPARE(state.at(0).at(0).toInt(), 2);
}

void TestBattery::ntcTemperature()
{
    // A higher code means a colder sensor: code 0 gives 86.1 degrees and code 127 gives -19.7.
    QCOMPARE(Battery::ntcTemperatureForCode(0), 86.1);
    QCOMPARE(Battery::ntcTemperatureForCode(127), -19.7);
    QCOMPARE(Battery::ntcTemperatureForCode(SimulatedCharger::kNtcCode), 25.5);
    QCOMPARE(Battery::ntcTemperatureForCode(104), -0.1);

    Battery battery(nullptr);
    QSignalSpy spy(&battery, &Battery::ntcTemperatureChanged);
    battery.start();
    tick(battery);
    tick(battery);
    QCOMPARE(battery.ntcTemperature(), 25.5);
    QCOMPARE(spy.size(), 1);
}

void TestBattery::boardTemperatureGuard()
{
    Battery::setBoardTemperatureSource(&batteryTestBoardTemperature);
    s_batteryTestBoardCelsius = 61;
    Battery battery(nullptr);
    battery.start();
    tick(battery);
    QCOMPARE(SimulatedCharger::instance().registerValue(Battery::kRegisterChargeControl), quint8(0x08));

    // Back in range, the full charge current returns at the next twelfth tick only.
    s_batteryTestBoardCelsius = 60;
    // The guard acted on the very first tick and next acts kTemperatureGuardTicks later. One tick
    // less than that still shows the reduced setting 0x08, although 60 degrees is already allowed;
    // 61 was not.
    for (int i = 1; i < Battery::kTemperatureGuardTicks; ++i)
        tick(battery);
    QCOMPARE(SimulatedCharger::instance().registerValue(Battery::kRegisterChargeControl), quint8(0x08));
    tick(battery);
    QCOMPARE(SimulatedCharger::instance().registerValue(Battery::kRegisterChargeControl), quint8(0x98));

    s_batteryTestBoardCelsius = -11;
    // A full period of ticks contains one guard check wherever it starts, so the cold limit is
    // certain to be noticed.
    for (int i = 0; i < Battery::kTemperatureGuardTicks; ++i)
        tick(battery);
    QCOMPARE(SimulatedCharger::instance().registerValue(Battery::kRegisterChargeControl), quint8(0x08));
}

void TestBattery::statusTexts()
{
    QCOMPARE(Battery::chargingStatusEnumToStringr(Battery::NotCharging), QStringLiteral("Not Charging"));
    QCOMPARE(Battery::chargingStatusEnumToStringr(Battery::NtcHotFault),
             QStringLiteral("NTC Hot Fault, Charging Paused"));
    QCOMPARE(Battery::chargingStatusEnumToStringr(Battery::UnknownStatus), QStringLiteral("Unknown"));
    // A number without a text of its own also falls back to "Unknown".
    QCOMPARE(Battery::chargingStatusEnumToStringr(static_cast<Battery::ChargingStatus>(8)), QStringLiteral("Unknown"));
}

QTEST_GUILESS_MAIN(TestBattery)
#include "tst_battery.moc"
