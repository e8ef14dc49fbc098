/*
 * Checks the backlight controller through the files of a simulated board: the kernel command line
 * selects the panel, the period file scales the output, the temperature file can cap it, and the
 * level is read back from the duty cycle file. Board, application and backlight are made anew for
 * each test and data row, and cleanup() resets the statics that would outlive them. A typical test
 * writes its inputs, calls makeBackLight(), picks a mode with setMode() and runs the timer slot by
 * hand with tick(). One test lets the real timer run, to check the pace.
 */
#include "hardware/displaybacklight.h"
#include "hardware/hardwarerevision.h"
#include "hardware/lightsensor.h"
#include "logging/debuglogger.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedi2cchips_sim.h"
#include "platform/simulatedthermal.h"
#include "productiontesting/factorytestmodescphandler.h"
#include "startup/quorvelapp.h"
#include "testboard.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// One percent is 400 ns, so a level of 70 is written as 28000.
constexpr int kBacklightTestPeriodNs = 40000;
// The lcdmodel entry is what tells the two panels apart. The tests expect 70 when on and 6 when
// off from this one, and 40 and 0 from the larger one, which is also capped by temperature.
const QByteArray kBacklightTestSmallPanel("console=ttyS0,115200n8 lcdmodel=KYO_TCG070WVLPEANN\n");
const QByteArray kBacklightTestLargePanel("console=ttyS0,115200n8 lcdmodel=WSVGA_1024X600\n");

} // namespace

class TestDisplayBackLight : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void levelByPanelModeAndTemperature_data();
    void levelByPanelModeAndTemperature();
    void dutyCycleIsLevelTimesPeriod();
    void wakeUpFollowsTheMode_data();
    void wakeUpFollowsTheMode();
    void factoryTestModeKeepsTheLevel();
    void nothingWithoutAPeriod_data();
    void nothingWithoutAPeriod();
    void lightOnTheBoardRampsTheDutyCycle();
    void smallLuxChangeKeepsTheTarget_data();
    void smallLuxChangeKeepsTheTarget();
    void stepsOnePointEvery200Ms();
    void hotBoardCapsASteadyAutomaticLevel();

private:
    DisplayBackLight* makeBackLight(const QByteArray& panel, int startLevel);
    void setMode(IGeneralSetupModel::BackLight mode);
    void tick(int times = 1);
    QByteArray dutyText() const;
    // Turns the duty cycle back into a percentage, rounded down: 28000 * 100 / 40000 = 70. It
    // holds only while the period is kBacklightTestPeriodNs. Text that is not a number counts as
    // 0, so tests that care about the exact content compare dutyText().
    int dutyLevel() const { return int(dutyText().trimmed().toLongLong() * 100 / kBacklightTestPeriodNs); }

    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<QObject> m_parent;
};

void TestDisplayBackLight::initTestCase()
{
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
}

void TestDisplayBackLight::init()
{
    m_board = std::make_unique<TestBoard>();
    QVERIFY(SimulatedBoard::prepare());
    // A static that outlives the board; without this, the value from an earlier test would carry
    // over to the new one.
    HardwareRevision::m_revisionNumber = -1;
    SimulatedI2cChips::resetLightSensor();
    m_parent = std::make_unique<QObject>();
    Singleton<QuorvelApp>::construct(m_parent.get());
}

void TestDisplayBackLight::cleanup()
{
    // The backlight has no parent, so it is deleted here, before the application whose model is
    // connected to it.
    delete DisplayBackLight::m_instance;
    QVERIFY(DisplayBackLight::m_instance == nullptr);
    // factoryTestModeKeepsTheLevel() may fail while the flag is set, and the tests after it would
    // then find their mode changes ignored.
    FactoryTestModeScpHandler::m_testModeEnabled = false;
    m_parent.reset();
    m_board.reset();
}

// Writes the files first and creates the backlight afterwards, so it finds panel, period and duty
// cycle in place. startLevel is a percentage: 30 is stored as 12000. The caller does not own the
// result; cleanup() deletes it through m_instance.
DisplayBackLight* TestDisplayBackLight::makeBackLight(const QByteArray& panel, int startLevel)
{
    m_board->writeFile(QStringLiteral("/proc/cmdline"), panel);
    m_board->writeFile(QString::fromLatin1(DisplayBackLight::kPeriodFile), QByteArray::number(kBacklightTestPeriodNs));
    m_board->writeFile(QString::fromLatin1(DisplayBackLight::kDutyCycleFile),
                       QByteArray::number(startLevel * kBacklightTestPeriodNs / 100) + '\n');
    DisplayBackLight* backLight = DisplayBackLight::Initialise(nullptr);
    QObject::connect(Singleton<QuorvelApp>::instance().generalSetupModel(),
                     &GeneralSetupModel::backLightChangedForHardware, backLight,
                     &DisplayBackLight::eh_backLightModeChanged);
    return backLight;
}

void TestDisplayBackLight::setMode(IGeneralSetupModel::BackLight mode)
{
    Singleton<QuorvelApp>::instance().generalSetupModel()->setBackLight(mode);
    // Called directly as well, so the mode takes effect even if the model sends no signal for it.
    // The slot may therefore run twice for one setMode(), which must not change the outcome.
    DisplayBackLight::m_instance->eh_backLightModeChanged();
}

// Runs the timer slot directly, so a test can advance many steps without waiting. The slot is
// found by its name at run time: renaming it still compiles, but invokeMethod() then returns false
// and the check fails. A failed QVERIFY leaves only this helper, not the calling test.
void TestDisplayBackLight::tick(int times)
{
    for (int i = 0; i < times; ++i)
        QVERIFY(QMetaObject::invokeMethod(DisplayBackLight::m_instance, "eh_timerTick", Qt::DirectConnection));
}

QByteArray TestDisplayBackLight::dutyText() const
{
    // Opened anew for each call, to see the latest content.
    QFile file(m_board->path(QString::fromLatin1(DisplayBackLight::kDutyCycleFile)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

void TestDisplayBackLight::levelByPanelModeAndTemperature_data()
{
    QTest::addColumn<bool>("smallPanel");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("celsius");
    QTest::addColumn<int>("level");
    const int on = IGeneralSetupModel::BACK_LIGHT_ON;
    const int off = IGeneralSetupModel::BACK_LIGHT_OFF;
    QTest::newRow("800x480 on: 70") << true << on << QByteArray("25") << 70;
    QTest::newRow("800x480 on, hot: no cap") << true << on << QByteArray("75") << 70;
    QTest::newRow("800x480 off: 6") << true << off << QByteArray("25") << 6;
    QTest::newRow("1024x600 on: 40") << false << on << QByteArray("25") << 40;
    QTest::newRow("1024x600 on at 39: 40") << false << on << QByteArray("39") << 40;
    QTest::newRow("1024x600 on at 40: 40") << false << on << QByteArray("40") << 40;
    // Between 40 and 60 degrees the rows fit a fall of 1.5 points a degree: 40 - 10 * 1.5 = 25 at
    // 50 degrees and 40 - 20 * 1.5 = 10 at 60. Above 60 the panel goes dark.
    QTest::newRow("1024x600 on at 50: 25") << false << on << QByteArray("50") << 25;
    QTest::newRow("1024x600 on at 60: 10") << false << on << QByteArray("60") << 10;
    QTest::newRow("1024x600 on at 61: 0") << false << on << QByteArray("61") << 0;
    QTest::newRow("1024x600 off: 0") << false << off << QByteArray("25") << 0;
}

void TestDisplayBackLight::levelByPanelModeAndTemperature()
{
    QFETCH(bool, smallPanel);
    QFETCH(int, mode);
    QFETCH(QByteArray, celsius);
    QFETCH(int, level);
    QVERIFY(m_board->writeFile(QString::fromLatin1(SimulatedThermal::kTemperatureFile), celsius));
    // The start level of 30 differs from the result in each row, so the right level cannot be
    // there by chance and a change has to be signalled.
    DisplayBackLight* backLight = makeBackLight(smallPanel ? kBacklightTestSmallPanel : kBacklightTestLargePanel, 30);
    QSignalSpy changed(backLight, &DisplayBackLight::backlightLevelChanged);
    setMode(IGeneralSetupModel::BackLight(mode));
    QCOMPARE(dutyLevel(), level);
    QCOMPARE(backLight->getActualBackLightLevel(), level);
    // One signal, although the slot may have run twice: setting the same level again is not
    // reported as a change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), level);
}

void TestDisplayBackLight::dutyCycleIsLevelTimesPeriod()
{
    DisplayBackLight* backLight = makeBackLight(kBacklightTestLargePanel, 0);
    QCOMPARE(backLight->getBacklightFrequency(), 1000000000 / kBacklightTestPeriodNs);
    setMode(IGeneralSetupModel::BACK_LIGHT_ON);
    // 40 % of 40000. The exact text is compared, so a line end after the number would fail.
    QCOMPARE(dutyText(), QByteArray("16000"));
    // The production level is taken as it is, beyond the 40 that this panel gets in the "on" mode.
    backLight->setProductionTestingBackLightLevel(100);
    QCOMPARE(dutyText(), QByteArray("40000"));
}

void TestDisplayBackLight::wakeUpFollowsTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("asleep");
    QTest::addColumn<int>("awake");
    QTest::newRow("on: full brightness again") << int(IGeneralSetupModel::BACK_LIGHT_ON) << 6 << 70;
    QTest::newRow("off: stays off") << int(IGeneralSetupModel::BACK_LIGHT_OFF) << 6 << 6;
    // Waking goes from 6 to 50 in one step, where the timer would need 44 ticks of one point.
    QTest::newRow("automatic: the target at once") << int(IGeneralSetupModel::BACK_LIGHT_AUTO) << 6 << 50;
}

void TestDisplayBackLight::wakeUpFollowsTheMode()
{
    QFETCH(int, mode);
    QFETCH(int, asleep);
    QFETCH(int, awake);
    DisplayBackLight* backLight = makeBackLight(kBacklightTestSmallPanel, 20);
    // The target follows the second argument: 100 leads to 50, and the 5000 in the first has no
    // effect on it.
    backLight->eh_lightLevelChanged(5000, 100);
    setMode(IGeneralSetupModel::BackLight(mode));
    backLight->eh_forceBackLightOff();
    QCOMPARE(dutyLevel(), asleep);
    QVERIFY(backLight->isForced());
    // The timer leaves a forced backlight alone.
    tick(3);
    QCOMPARE(dutyLevel(), asleep);
    backLight->eh_forceBackLightOn();
    QCOMPARE(dutyLevel(), awake);
}

void TestDisplayBackLight::factoryTestModeKeepsTheLevel()
{
    DisplayBackLight* backLight = makeBackLight(kBacklightTestSmallPanel, 20);
    FactoryTestModeScpHandler::m_testModeEnabled = true;
    // In factory test mode this call still sets the level, while the mode changes and the on/off
    // call below must leave 55 alone.
    backLight->setProductionTestingBackLightLevel(55);
    QCOMPARE(dutyLevel(), 55);
    setMode(IGeneralSetupModel::BACK_LIGHT_ON);
    QCOMPARE(dutyLevel(), 55);
    setMode(IGeneralSetupModel::BACK_LIGHT_OFF);
    QCOMPARE(dutyLevel(), 55);
    backLight->setDisplayBackLightOnOrOff(true);
    QCOMPARE(dutyLevel(), 55);
    FactoryTestModeScpHandler::m_testModeEnabled = false;
    // With the flag cleared, the mode decides again and replaces this 33 by 70.
    backLight->setProductionTestingBackLightLevel(33);
    setMode(IGeneralSetupModel::BACK_LIGHT_ON);
    QCOMPARE(dutyLevel(), 70);
}

void TestDisplayBackLight::nothingWithoutAPeriod_data()
{
    QTest::addColumn<QByteArray>("period"); // null: no file
    QTest::newRow("no period file") << QByteArray();
    QTest::newRow("period 0") << QByteArray("0\n");
    QTest::newRow("period not a number") << QByteArray("disabled\n");
}

void TestDisplayBackLight::nothingWithoutAPeriod()
{
    QFETCH(QByteArray, period);
    const QString periodFile = m_board->path(QString::fromLatin1(DisplayBackLight::kPeriodFile));
    QVERIFY(m_board->writeFile(QStringLiteral("/proc/cmdline"), kBacklightTestSmallPanel));
    // A marker: the same text at the end, line end included, shows that none of the calls wrote to
    // the file.
    QVERIFY(m_board->writeFile(QString::fromLatin1(DisplayBackLight::kDutyCycleFile), "1234\n"));
    // The null row needs the file to be absent, so the removal has to succeed. An empty array that
    // is not null would be written as an empty file instead.
    if (period.isNull())
        QVERIFY(QFile::remove(periodFile));
    else
        QVERIFY(m_board->writeFile(QString::fromLatin1(DisplayBackLight::kPeriodFile), period));
    // makeBackLight() cannot be used here because it writes a valid period.
    DisplayBackLight* backLight = DisplayBackLight::Initialise(nullptr);
    QCOMPARE(backLight->getBacklightFrequency(), -1);
    QCOMPARE(backLight->getActualBackLightLevel(), -1);
    QCOMPARE(backLight->currentLevel(), -1);
    backLight->eh_forceBackLightOff();
    backLight->setProductionTestingBackLightLevel(50);
    setMode(IGeneralSetupModel::BACK_LIGHT_AUTO);
    tick(5);
    QCOMPARE(dutyText(), QByteArray("1234\n"));

    // Once the platform has set the period, the backlight works.
    QVERIFY(m_board->writeFile(QString::fromLatin1(DisplayBackLight::kPeriodFile), "40000\n"));
    // The same object is used, so it must look at the period again after having found none at
    // creation. 50 % of 40000 is 20000.
    backLight->setProductionTestingBackLightLevel(50);
    QCOMPARE(dutyText(), QByteArray("20000"));
}

void TestDisplayBackLight::lightOnTheBoardRampsTheDutyCycle()
{
    DisplayBackLight* backLight = makeBackLight(kBacklightTestSmallPanel, 20);
    // Lives on the stack and is gone, with its connection, before cleanup() deletes the backlight.
    LightSensor sensor(nullptr);
    QObject::connect(&sensor, &LightSensor::lightLevelChanged, backLight, &DisplayBackLight::eh_lightLevelChanged);
    setMode(IGeneralSetupModel::BACK_LIGHT_AUTO);
    const QString luxFile = QString::fromLatin1(SimulatedI2cChips::kLightLuxFile);

    QVERIFY(m_board->writeFile(luxFile, "30\n"));
    sensor.takeReading();
    tick(); // the first tick evaluates the target: 20 below 50 lux
    QCOMPARE(backLight->targetLevel(), 20);
    QCOMPARE(dutyLevel(), 20);

    QVERIFY(m_board->writeFile(luxFile, "300\n"));
    sensor.takeReading();
    // The target moves at the next evaluation, 26 ticks after the first.
    tick(DisplayBackLight::kReevaluateTicks);
    // The new reading alone changes nothing; these ticks only use up the waiting time, and the
    // next one evaluates.
    QCOMPARE(backLight->targetLevel(), 20);
    QCOMPARE(dutyLevel(), 20);
    tick();
    QCOMPARE(backLight->targetLevel(), 70);
    // The tick that moved the target left the level at 20, so the next 50 ticks add a point each,
    // from 21 up to 70.
    for (int step = 1; step <= 50; ++step) {
        tick();
        QCOMPARE(dutyLevel(), 20 + step);
    }
    // Further ticks must not overshoot the target.
    tick(3);
    QCOMPARE(dutyLevel(), 70);
}

void TestDisplayBackLight::smallLuxChangeKeepsTheTarget_data()
{
    QTest::addColumn<int>("firstLux");
    QTest::addColumn<int>("secondLux");
    QTest::addColumn<int>("target");
    QTest::newRow("100 to 115: kept") << 100 << 115 << 50;
    // The change is taken relative to the first reading: 40 / 220 is 18 % and is ignored, 44 / 220
    // is exactly 20 % and counts. A drop counts in the same way, as the next row but one shows.
    QTest::newRow("220 to 260, 18 %: kept") << 220 << 260 << 50;
    QTest::newRow("220 to 264, 20 %: moves") << 220 << 264 << 70;
    QTest::newRow("220 to 30: moves") << 220 << 30 << 20;
}

void TestDisplayBackLight::smallLuxChangeKeepsTheTarget()
{
    QFETCH(int, firstLux);
    QFETCH(int, secondLux);
    QFETCH(int, target);
    DisplayBackLight* backLight = makeBackLight(kBacklightTestSmallPanel, 20);
    setMode(IGeneralSetupModel::BACK_LIGHT_AUTO);
    backLight->eh_lightLevelChanged(0, firstLux);
    tick();
    QCOMPARE(backLight->targetLevel(), 50);
    backLight->eh_lightLevelChanged(0, secondLux);
    // One tick more than the waiting time, so that the second reading has been evaluated even
    // where the target is kept.
    tick(DisplayBackLight::kReevaluateTicks + 1);
    QCOMPARE(backLight->targetLevel(), target);
}

void TestDisplayBackLight::stepsOnePointEvery200Ms()
{
    DisplayBackLight* backLight = makeBackLight(kBacklightTestSmallPanel, 20);
    backLight->eh_lightLevelChanged(300, 300);
    setMode(IGeneralSetupModel::BACK_LIGHT_AUTO);
    // With a reading already there, switching to automatic sets the target without a tick, but the
    // level stays at 20 and has to climb.
    QCOMPARE(backLight->targetLevel(), 70);
    QCOMPARE(dutyLevel(), 20);
    QElapsedTimer clock;
    clock.start();
    // This wait runs the event loop, so here the backlight's own timer makes the steps.
    QTRY_VERIFY_WITH_TIMEOUT(dutyLevel() >= 25, 5000);
    // Five points take at least four more periods after the first.
    QVERIFY2(clock.elapsed() >= 4 * DisplayBackLight::kStepMs, qPrintable(QString::number(clock.elapsed())));
    // Upper limit on the pace: with 200 ms a step, 900 ms allow at most 20 + 4 + 1 = 25. The extra
    // point covers a first step that comes soon after the clock starts.
    QVERIFY(dutyLevel() <= 20 + clock.elapsed() / DisplayBackLight::kStepMs + 1);
}

// The level had reached its target and stood still: nothing was written, so
// nothing looked at the temperature, and the 1024x600 panel stayed lit on a
// board above 60 degrees.
void TestDisplayBackLight::hotBoardCapsASteadyAutomaticLevel()
{
    const QString temperature = QString::fromLatin1(SimulatedThermal::kTemperatureFile);
    QVERIFY(m_board->writeFile(temperature, "25"));
    // Starts at 40, which is also the target for 100 lux on this panel, so the level has no step
    // to make before the board gets hot.
    DisplayBackLight* backLight = makeBackLight(kBacklightTestLargePanel, 40);
    backLight->eh_lightLevelChanged(100, 100);
    setMode(IGeneralSetupModel::BACK_LIGHT_AUTO);
    tick();
    QCOMPARE(backLight->targetLevel(), 40);
    QCOMPARE(dutyLevel(), 40);

    QVERIFY(m_board->writeFile(temperature, "61"));
    // Neither light nor mode changes, so the cap has to come from the regular evaluation.
    tick(DisplayBackLight::kReevaluateTicks + 1);
    QCOMPARE(dutyLevel(), 0);
    // Cooled down: back a point a tick once the cap allows it.
    QVERIFY(m_board->writeFile(temperature, "25"));
    tick(5);
    // Five ticks give five points from 0, so the climb does not wait for another full evaluation
    // interval.
    QCOMPARE(dutyLevel(), 5);
}

// Needs only a QCoreApplication: the result is read from files and no window is shown.
QTEST_GUILESS_MAIN(TestDisplayBackLight)
#include "tst_displaybacklight.moc"
