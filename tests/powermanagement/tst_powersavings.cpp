/*
 * Runs PowerSavings against a settings model, a Battery and files of the simulated board, and
 * watches its timers and signals. The long time-outs are not waited for: runOut() restarts a timer
 * with 1 ms and lets its owner react. Operations that end the program cannot run inside the test,
 * so main() has a second role: started with the child option, the same executable performs one
 * operation and hands its exit code and running time back to the test. The board is shared by all
 * tests, while the model and the battery are made anew for each one.
 */
#include "hardware/activeobject.h"
#include "hardware/battery.h"
#include "hardware/lcddisplay.h"
#include "logging/debuglogger.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/boardpaths.h"
#include "platform/eeprom.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedcharger_sim.h"
#include "powermanagement/powersavings.h"
#include "testboard.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

// A USB disk that a PC never releases.
class PowerSavingsTestBusyGadget : public ActiveObject
{
public:
    explicit PowerSavingsTestBusyGadget(QObject* parent)
        : ActiveObject(parent)
    {
        // Bound under this name, the object is what a lookup of the USB disk in the naming service
        // finds.
        INamingService::instance()->bind(this, QStringLiteral("MassStorageGadget"));
    }
    ~PowerSavingsTestBusyGadget() override { INamingService::instance()->unbind(this); }
    // Stays connected for good, so a wait for the PC to let go can end only by its own time limit.
    bool connectionStatus() const override { return true; }
    void start() override {}
};

// The child process: one exit operation on a board root, with or without a
// PC holding the USB disk. Prints how long the event loop ran.
namespace PowerSavingsChild {
constexpr const char* kOption = "--power-savings-exit";

// Expects argv[2] to be the operation, argv[3] the board root and argv[4] "busy" or another word;
// main() has checked the count. The root is set before the logger, the settings and PowerSavings
// are made, so that they work on the parent's board. The result of the event loop becomes the exit
// code of the process.
int run(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString operation = QString::fromLatin1(argv[2]);
    BoardPaths::setRoot(QString::fromLocal8Bit(argv[3]));
    const bool busyGadget = qstrcmp(argv[4], "busy") == 0;
    Singleton<DebugLogger>::construct(nullptr);
    createT<INamingService>(&app);
    GeneralSetupModel setup(nullptr);
    PowerSavings powerSavings(&setup);
    std::unique_ptr<PowerSavingsTestBusyGadget> gadget;
    if (busyGadget)
        gadget.reset(new PowerSavingsTestBusyGadget(nullptr));
    // Runs from inside the event loop: a request to quit made before exec() would have no effect,
    // and the child would stay until the parent gave up. The operation is called by its name, so
    // it must be known to the meta-object system.
    QTimer::singleShot(0, &app, [&powerSavings, operation] {
        QMetaObject::invokeMethod(&powerSavings, operation.toLatin1().constData());
    });
    QElapsedTimer clock;
    clock.start();
    const int code = app.exec();
    // The parent takes the last line of the standard output as the time, so nothing may be printed
    // after it.
    std::printf("%lld\n", static_cast<long long>(clock.elapsed()));
    return code;
}
} // namespace PowerSavingsChild

// Lets the timer run out at once and waits until it has: its owner's handler,
// connected before this wait's, has run by then.
bool runOut(QTimer& timer)
{
    // Slots run in the order they were connected, which is why the spy is made here, after the
    // owner's own connection. start(1) also replaces the timer's interval and starts a stopped
    // timer, so intervals have to be checked before this call. Returns false if nothing fired
    // within 30 seconds.
    QSignalSpy fired(&timer, &QTimer::timeout);
    timer.start(1);
    return QTest::qWaitFor([&fired] { return !fired.isEmpty(); }, 30000);
}

} // namespace

// Time-outs, screen states and exit paths of the power savings, with the
// charger on the simulated board.
class TestPowerSavings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void timeouts_data();
    void timeouts();
    void backLightTimeoutIsLogged();
    void idleTimeoutPowersOffOnBatteryOnly_data();
    void idleTimeoutPowersOffOnBatteryOnly();
    void screenBlanksInAutoModeOnBatteryOnly_data();
    void screenBlanksInAutoModeOnBatteryOnly();
    void chargingBacklightDims_data();
    void chargingBacklightDims();
    void forcedStatesAndInhibit();
    void exitOperationsEndTheChild_data();
    void exitOperationsEndTheChild();
    void factoryResetSwitchesTheSerialConsoleOff();

private:
    void setCharger(bool external, int state);
    void setPanel(bool small) const;

    // Declared before the model and the battery, and so destroyed after them.
    std::unique_ptr<TestBoard> m_board;
    std::unique_ptr<GeneralSetupModel> m_setup;
    std::unique_ptr<Battery> m_battery;
};

void TestPowerSavings::initTestCase()
{
    // A second naming service is not made when one is already active.
    if (!INamingService::isActive())
        createT<INamingService>(QCoreApplication::instance());
    m_board.reset(new TestBoard);
    QVERIFY(SimulatedBoard::prepare());
}

void TestPowerSavings::init()
{
    m_setup.reset(new GeneralSetupModel(nullptr));
    m_battery.reset(new Battery(nullptr));
    // Must come before setCharger(), which needs the id of the battery's running timer.
    m_battery->start();
    // The charger and panel files stay on the shared board from one test to the next, so each test
    // is put back to battery power, state 0 and the small panel.
    setCharger(false, 0);
    setPanel(true);
}

void TestPowerSavings::cleanup()
{
    m_battery.reset();
    m_setup.reset();
}

// Writes both charger files, then hands the battery a timer event with its own timer id.
// sendEvent() delivers at once, so the battery has taken the new values when this returns, and no
// test has to wait for the next tick.
void TestPowerSavings::setCharger(bool external, int state)
{
    QVERIFY(m_board->writeFile(QString::fromLatin1(SimulatedCharger::kExternalPowerFile), external ? "1" : "0"));
    QVERIFY(m_board->writeFile(QString::fromLatin1(SimulatedCharger::kChargerStateFile), QByteArray::number(state)));
    QTimerEvent event(m_battery->timerId());
    QCoreApplication::sendEvent(m_battery.get(), &event);
    QCOMPARE(m_battery->externalPower(), external);
}

// The panel is told from the kernel command line: the small one is named there after the console
// option, and without that name the other panel is meant. Tests that need another panel call this
// before they make PowerSavings.
void TestPowerSavings::setPanel(bool small) const
{
    QVERIFY(m_board->writeFile(QString::fromLatin1(LcdDisplay::kCommandLinePath),
                               small ? QByteArray("console=ttyS0 ") + LcdDisplay::kSmallPanelModel + "\n"
                                     : QByteArray("console=ttyS0\n")));
}

// The settings, then the first activity (reconfigure) and a second one: the
// timers that run and how often the screen is woken.
void TestPowerSavings::timeouts_data()
{
    // Minutes become milliseconds in backlightMs: 3 * 60000 = 180000. The idle time-out stays at
    // one hour whatever the minutes are. The first row keeps 3 minutes on purpose, to show that
    // nothing runs while automatic power-off is off.
    QTest::addColumn<bool>("autoPowerOff");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("idleMs");
    QTest::addColumn<int>("backlightMs");
    QTest::addColumn<bool>("chargingTimer");
    QTest::addColumn<int>("awakeFirst");
    QTest::addColumn<int>("awakeSecond");

    QTest::newRow("automatic power-off off: nothing runs") << false << 3 << 0 << 0 << false << 0 << 0;
    QTest::newRow("3 minutes") << true << 3 << 3600000 << 180000 << true << 2 << 0;
    QTest::newRow("5 minutes") << true << 5 << 3600000 << 300000 << true << 2 << 0;
    QTest::newRow("10 minutes") << true << 10 << 3600000 << 600000 << true << 2 << 0;
    QTest::newRow("30 minutes") << true << 30 << 3600000 << 1800000 << true << 2 << 0;
    // With 0 minutes there is no back-light timer, and the second activity then gives an awake
    // signal too, unlike in the rows where that timer runs.
    QTest::newRow("back-light time-out off: every activity wakes") << true << 0 << 3600000 << 0 << true << 2 << 1;
}

void TestPowerSavings::timeouts()
{
    QFETCH(bool, autoPowerOff);
    QFETCH(int, minutes);
    QFETCH(int, idleMs);
    QFETCH(int, backlightMs);
    QFETCH(bool, chargingTimer);
    QFETCH(int, awakeFirst);
    QFETCH(int, awakeSecond);

    PowerSavings powerSavings(m_setup.get());
    // Nothing runs before the first activity.
    QVERIFY(!powerSavings.idleTimer().isActive());
    QVERIFY(!powerSavings.backlightTimer().isActive());
    QVERIFY(!powerSavings.chargingBacklightTimer().isActive());
    m_setup->setAutoPowerOff(autoPowerOff);
    powerSavings.eh_backLightTimeoutChanged(minutes);

    // Made after the settings are applied, so awakeFirst counts the signals of reconfigure()
    // alone.
    QSignalSpy awake(&powerSavings, &PowerSavings::awake);
    powerSavings.reconfigure();
    QCOMPARE(powerSavings.idleTimeout(), idleMs);
    QCOMPARE(powerSavings.idleTimer().isActive(), idleMs > 0);
    if (idleMs > 0)
        QCOMPARE(powerSavings.idleTimer().interval(), idleMs);
    QCOMPARE(powerSavings.backlightTimer().isActive(), backlightMs > 0);
    if (backlightMs > 0)
        QCOMPARE(powerSavings.backlightTimer().interval(), backlightMs);
    QCOMPARE(powerSavings.chargingBacklightTimer().isActive(), chargingTimer);
    if (chargingTimer)
        QCOMPARE(powerSavings.chargingBacklightTimer().interval(), 300000);
    QCOMPARE(awake.size(), awakeFirst);
    // Emptied so that awakeSecond counts only what eh_resetTimeout() sends.
    awake.clear();
    powerSavings.eh_resetTimeout();
    QCOMPARE(awake.size(), awakeSecond);
    QCOMPARE(powerSavings.screenOffMilliseconds(), 30000);
    QCOMPARE(powerSavings.screenBlankMilliseconds(), 5000);
}

void TestPowerSavings::backLightTimeoutIsLogged()
{
    PowerSavings powerSavings(m_setup.get());
    // The argument is in minutes, the stored time-out in milliseconds and the log line in seconds:
    // 3 gives 180000 and "180 s". The timer has the new interval without a call of reconfigure().
    powerSavings.eh_backLightTimeoutChanged(3);
    QCOMPARE(powerSavings.backlightTimeout(), 180000);
    QCOMPARE(powerSavings.backlightTimer().interval(), 180000);
    QVERIFY(TestSupport::logText().contains(QStringLiteral("eh_backLightTimeoutChanged m_backlightTimeout= 180 s")));
}

void TestPowerSavings::idleTimeoutPowersOffOnBatteryOnly_data()
{
    QTest::addColumn<bool>("external");
    QTest::addColumn<int>("idles");
    QTest::newRow("on battery") << false << 1;
    QTest::newRow("on the charger") << true << 0;
}

void TestPowerSavings::idleTimeoutPowersOffOnBatteryOnly()
{
    QFETCH(bool, external);
    QFETCH(int, idles);
    setCharger(external, 0);
    PowerSavings powerSavings(m_setup.get());
    powerSavings.reconfigure();
    QSignalSpy idle(&powerSavings, &PowerSavings::idle);
    // Replaces the one-hour wait. On the charger the timer runs out just the same, and the missing
    // signal shows that the power source was looked at when it did.
    QVERIFY(runOut(powerSavings.idleTimer()));
    QCOMPARE(idle.size(), idles);
}

void TestPowerSavings::screenBlanksInAutoModeOnBatteryOnly_data()
{
    // The mode travels as an int and is cast back in the test, so the enum needs no registration
    // as a meta type.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("external");
    QTest::addColumn<bool>("blank");
    QTest::newRow("auto on battery") << int(IGeneralSetupModel::BACK_LIGHT_AUTO) << false << true;
    QTest::newRow("auto on the charger") << int(IGeneralSetupModel::BACK_LIGHT_AUTO) << true << false;
    QTest::newRow("on") << int(IGeneralSetupModel::BACK_LIGHT_ON) << false << false;
    QTest::newRow("off") << int(IGeneralSetupModel::BACK_LIGHT_OFF) << false << false;
}

void TestPowerSavings::screenBlanksInAutoModeOnBatteryOnly()
{
    QFETCH(int, mode);
    QFETCH(bool, external);
    QFETCH(bool, blank);
    m_setup->setBackLight(static_cast<IGeneralSetupModel::BackLight>(mode));
    setCharger(external, 0);
    PowerSavings powerSavings(m_setup.get());
    powerSavings.reconfigure();
    // Connected after reconfigure(), so what that call sends is not counted.
    QSignalSpy screenblank(&powerSavings, &PowerSavings::screenblank);
    QVERIFY(runOut(powerSavings.backlightTimer()));
    QCOMPARE(screenblank.size(), blank ? 1 : 0);
    QCOMPARE(powerSavings.isScreenBlank(), blank);
    // Activity wakes it again.
    QSignalSpy awake(&powerSavings, &PowerSavings::awake);
    powerSavings.eh_resetTimeout();
    QVERIFY(!powerSavings.isScreenBlank());
    // One signal is expected in all four rows, also in those where the screen was never blanked:
    // the back-light timer has run out in each of them.
    QCOMPARE(awake.size(), 1);
}

// Dimming needs three things together: the small panel, external power and charger state 2 or 3.
// The first two rows meet them, and each later row breaks just one: state 4, no external power,
// the larger panel.
void TestPowerSavings::chargingBacklightDims_data()
{
    QTest::addColumn<bool>("smallPanel");
    QTest::addColumn<bool>("external");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("dims");
    QTest::newRow("800x480, charging") << true << true << 2 << true;
    QTest::newRow("800x480, constant voltage") << true << true << 3 << true;
    QTest::newRow("800x480, full") << true << true << 4 << false;
    QTest::newRow("800x480, on battery") << true << false << 2 << false;
    QTest::newRow("1024x600, charging") << false << true << 2 << false;
}

void TestPowerSavings::chargingBacklightDims()
{
    QFETCH(bool, smallPanel);
    QFETCH(bool, external);
    QFETCH(int, state);
    QFETCH(bool, dims);
    // Panel and charger are set before PowerSavings is made, so it meets the row's conditions from
    // its start.
    setPanel(smallPanel);
    setCharger(external, state);
    PowerSavings powerSavings(m_setup.get());
    powerSavings.reconfigure();
    QSignalSpy dim(&powerSavings, &PowerSavings::dimBacklight);
    QVERIFY(runOut(powerSavings.chargingBacklightTimer()));
    QCOMPARE(dim.size(), dims ? 1 : 0);
}

void TestPowerSavings::forcedStatesAndInhibit()
{
    PowerSavings powerSavings(m_setup.get());
    powerSavings.reconfigure();
    QSignalSpy blank(&powerSavings, &PowerSavings::screenblank);
    QSignalSpy save(&powerSavings, &PowerSavings::screensave);
    QSignalSpy idle(&powerSavings, &PowerSavings::idle);
    QSignalSpy awake(&powerSavings, &PowerSavings::awake);
    powerSavings.forceScreenBlank();
    powerSavings.forceScreenSave();
    powerSavings.forceIdle();
    powerSavings.forceAwake();
    // Still blank after forceAwake(): the forced call sends its signal but does not clear this
    // state.
    QVERIFY(powerSavings.isScreenBlank());
    // Only the sum is checked: four forced calls, four signals.
    QCOMPARE(blank.size() + save.size() + idle.size() + awake.size(), 4);

    // Stops the idle and back-light timers but leaves the charging one running. The next activity
    // starts the two again, so the inhibition lasts only until then.
    powerSavings.inhibitPowerSavings();
    QVERIFY(!powerSavings.idleTimer().isActive());
    QVERIFY(!powerSavings.backlightTimer().isActive());
    QVERIFY(powerSavings.chargingBacklightTimer().isActive());
    powerSavings.eh_resetTimeout();
    QVERIFY(powerSavings.idleTimer().isActive());
    QVERIFY(powerSavings.backlightTimer().isActive());
}

void TestPowerSavings::exitOperationsEndTheChild_data()
{
    // The exit code names the operation: 0 suspend, 1 reboot, 2 restart, 3 factory reset. A busy
    // disk delays the end but must not change the code.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("busyGadget");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("suspend") << QStringLiteral("suspend") << false << 0;
    QTest::newRow("reboot") << QStringLiteral("reboot") << false << 1;
    QTest::newRow("restart") << QStringLiteral("restart") << false << 2;
    QTest::newRow("factory reset") << QStringLiteral("factory_reset") << false << 3;
    QTest::newRow("suspend while a PC holds the disk") << QStringLiteral("suspend") << true << 0;
    QTest::newRow("restart while a PC holds the disk") << QStringLiteral("restart") << true << 2;
}

void TestPowerSavings::exitOperationsEndTheChild()
{
    QFETCH(QString, operation);
    QFETCH(bool, busyGadget);
    QFETCH(int, exitCode);

    QProcess child;
    // Keeps text from the error channel out of the output that is parsed below.
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(PowerSavingsChild::kOption), operation, m_board->root(),
                 busyGadget ? QStringLiteral("busy") : QStringLiteral("none")});
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), exitCode);
    bool ok = false;
    // Takes the last line because other output may come before it: "text\n1012\n" gives 1012. If
    // that line is no number, ok stays false and the test fails instead of going on with 0.
    const qint64 ranMs = child.readAllStandardOutput().trimmed().split('\n').last().toLongLong(&ok);
    QVERIFY(ok);
    // The wait for the USB disk ends after about a second.
    if (busyGadget) {
        // The two ranges do not overlap (under 900 ms, or 1000 to 2999 ms), so a wait for the disk
        // that was skipped, or made without need, is noticed.
        QVERIFY2(ranMs >= 1000 && ranMs < 3000, qPrintable(QString::number(ranMs)));
    } else {
        QVERIFY2(ranMs < 900, qPrintable(QString::number(ranMs)));
    }
}

void TestPowerSavings::factoryResetSwitchesTheSerialConsoleOff()
{
    // Switched on first, so that the "off" found later can only come from the child.
    QVERIFY(Eeprom().setSerialTerminalEnabled(true));
    QVERIFY(Eeprom().readSerialTerminalEnabled());

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(PowerSavingsChild::kOption), QStringLiteral("factory_reset"), m_board->root(),
                 QStringLiteral("none")});
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitCode(), 3);
    QVERIFY(!Eeprom().readSerialTerminalEnabled());
    // Reads the raw record as well as the decoded flag, which fixes the stored form: "term=0", not
    // an erased record.
    QCOMPARE(Eeprom().readData(Eeprom::kBus, Eeprom::kAddress, Eeprom::kSerialTerminalOffset, Eeprom::kRecordLength),
             QByteArray("term=0"));

    // Only the console record changes: the model is still there.
    QVERIFY(!Eeprom().readModel().isEmpty());
}

int main(int argc, char** argv)
{
    // Decided before an application object exists, because run() makes its own and a process may
    // hold only one at a time. The count of five ensures that argv[2] to argv[4] are there.
    if (argc == 5 && qstrcmp(argv[1], PowerSavingsChild::kOption) == 0)
        return PowerSavingsChild::run(argc, argv);
    QCoreApplication app(argc, argv);
    TestPowerSavings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_powersavings.moc"
