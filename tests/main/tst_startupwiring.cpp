/*
 * Runs a table of rows against one in-process start-up, with a single test function that treats
 * them alike: arm the receiver, see that the effect is absent, send the stimulus, see the effect,
 * reset. initTestCase() starts the objects, brings the simulated scale to a stable load and then
 * fills the table through the add functions, which look up the models and remember values to put
 * back. connection_data() hands the table to Qt Test by index. The rows share the same live models
 * and run in table order, so what one row leaves behind is where the next one begins.
 */
#include "abstractfeature/abstractfeaturemapper.h"
#include "database/database.h"
#include "database/databasetableeventpublisher.h"
#include "database/ifieldattributetable.h"
#include "database/animaltablemodel.h"
#include "database/weightrecordinghistorymodel.h"
#include "database/weighttablemodel.h"
#include "drafting/draftingmodel.h"
#include "features/carcassweightmodel.h"
#include "features/gainfeatures.h"
#include "features/predictionfeatures.h"
#include "features/targetweightfeatures.h"
#include "features/weightgainmodel.h"
#include "field/ifieldmanager.h"
#include "fieldlayout/fieldlayoutsetupmodel.h"
#include "fieldlayout/fieldlist.h"
#include "fieldlayout/layoutfield.h"
#include "fieldsetup/fieldsettingsmodel.h"
#include "hardware/battery.h"
#include "hardware/bluetoothmanager.h"
#include "hardware/displaybacklight.h"
#include "hardware/ethernetgadget.h"
#include "hardware/iwifimanager.h"
#include "hardware/lightsensor.h"
#include "hardware/massstoragegadget.h"
#include "hardware/serialgadget.h"
#include "hardware/usbgadgetstatusmonitor.h"
#include "hardware/usbhostportmanager.h"
#include "misc/weightunits.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/features/groupweighingmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/logging/loggingmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/terminal/terminalmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/boardshell.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "powermanagement/powersavings.h"
#include "programobjects.h"
#include "startup/quorvelapp.h"
#include "serialport/electronicidportmodel.h"
#include "serialport/serialportmanager.h"
#include "statefulscp/statefulscphandler.h"
#include "statemachine/customevents.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/sessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "testboard.h"
#include "topbar/imessagemediator.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_cellcodestub.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// A charger plugged in is seen at the battery's next poll.
constexpr int kWiringBatteryPollBoundMs = 5000;
// The virtual cell settles on its zero and then on a load.
constexpr int kWiringLoadSettleMs = 20000;
// The virtual cell: 2000 kg at 2 mV/V.
constexpr int kWiringCellCode = 2;
// The animal on the platform for the target weight features.
constexpr double kWiringLoadKg = 300.0;

// Waits until no module tool of the board (its stand-in "modprobe" and
// "rmmod", which the gadgets start detached) is running.
void waitForModuleTools()
{
    // Taken once and copied into the check, which runs repeatedly while waiting.
    const QString tools = BoardShell::toolDirectory();
    // Looks through the command lines of the running processes. Entries of /proc that are not
    // processes have no cmdline and are skipped, as is a process that ended after the listing was
    // made.
    const auto running = [tools] {
        const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& pid : entries) {
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (!cmdline.open(QIODevice::ReadOnly))
                continue;
            // The kernel separates the arguments with NUL bytes. All of them are compared, not
            // just the first: a script run by an interpreter has its own path as a later argument,
            // as in "/bin/sh", then the tool's path, then the module.
            const QList<QByteArray> arguments = cmdline.readAll().split('\0');
            for (const QByteArray& argument : arguments) {
                const QString path = QString::fromLocal8Bit(argument);
                // The full path is compared, so a modprobe of the host machine itself does not
                // count.
                if (path == tools + QStringLiteral("/modprobe") || path == tools + QStringLiteral("/rmmod"))
                    return true;
            }
        }
        return false;
    };
    // The wait turns the event loop. When it runs out, it warns and lets the caller go on, so a
    // row that follows shows the trouble as its own failure.
    if (!QTest::qWaitFor([running] { return !running(); }, kWiringLoadSettleMs))
        QWARN("a module tool of the board is still running");
}

// Stands in for a USB gadget where the general setup switches the USB mode
// without starting or stopping the real ones.
class WiringIdleGadget : public ActiveObject
{
public:
    // Has no parent: it is a member of the test object, and a parent would try to delete it as
    // well.
    WiringIdleGadget()
        : ActiveObject(nullptr)
    {
    }
    // Starting and stopping do nothing, so a change of USB mode can be made with this object in a
    // gadget's place and leave kernel modules and ports untouched.
    void start() override {}
    void stop() override {}
};

// The main window's message bar, which the withholding-period warning posts
// to at the end of an animal.
class WiringMessageBar : public QObject, public IMessageMediator
{
public:
    int createPort() override { return 0; }
    // Accepts the message and drops it. The poster sees success, and no row looks at what was
    // posted.
    bool post(QSharedPointer<ITopBarMessage>) override { return true; }
    bool post(QSharedPointer<ITopBarMessage>, int) override { return true; }
    void remove(QSharedPointer<ITopBarMessage>) override {}
    QSharedPointer<ITopBarMessage> get() override { return {}; }
};

} // namespace

// The program's start-up, run once in this process on a fresh simulated
// board; each row sends one start-up connection's signal (from the real
// source where the board has one) and looks for what its receiver does with
// it. A row checks that its effect is absent before the stimulus, so it can
// only pass through its own connection; what a row changes it puts back.
class TestStartupWiring : public QObject
{
    Q_OBJECT

private slots:
    // Runs before connection_data() is asked for its rows, which is why the table can be filled
    // there from live objects.
    void initTestCase();
    void cleanupTestCase();
    void connection_data();
    void connection();

private:
    // One connection under test. The functions are stored when the row is added and run when its
    // turn comes, so a value that has to be fresh must be read inside them, not while adding.
    struct Row
    {
        // Shown by Qt Test as the row's tag, and usable on the command line to run that row alone.
        QString name;
        // Prepares the receiver and returns the check of its effect.
        std::function<std::function<bool()>()> arm;
        // Emits the source's signal, or makes the source emit it by changing its state.
        std::function<void()> stimulus;
        // May be empty when the effect itself leaves the receiver as the other rows need it;
        // connection() then skips it.
        std::function<void()> reset;
        // The effect comes through a poll, not at once.
        bool waits = false;
    };

    // The defaults describe the commonest case: nothing to put back, and an effect that is there
    // as soon as the stimulus returns.
    void addRow(const QString& name, std::function<std::function<bool()>()> arm, std::function<void()> stimulus,
                std::function<void()> reset = {}, bool waits = false)
    {
        m_rows.append(Row {name, std::move(arm), std::move(stimulus), std::move(reset), waits});
    }
    // The signal's count on the receiver, as the check of a row.
    template <typename Func>
    static std::function<bool()> emitted(const typename QtPrivate::FunctionPointer<Func>::Object* receiver, Func signal)
    {
        // The spy sits in a shared pointer because std::function needs a copyable callable and
        // QSignalSpy cannot be copied. Counting starts here, so a row must finish its own
        // preparation before it calls this, or its preparation would count as the effect.
        auto spy = std::make_shared<QSignalSpy>(receiver, signal);
        return [spy] { return spy->count() > 0; };
    }

    // Called in this order by initTestCase(), which makes it the order of the rows as well.
    void addBoardRows();
    void addSettingRows();
    void addFeatureRows();
    void addGadgetRows();
    void addPowerSavingRows();
    void addPublisherRows();
    void addTargetRows();

    TestBoard m_board;
    QObject* m_parent = nullptr;
    // Borrowed from the session state machine, and looked up before the rows are added because
    // some of them capture it.
    SM::StateMachineSignaller* m_signaller = nullptr;
    // Filled once by initTestCase() and not changed while rows run, so that an index from
    // connection_data() stays good.
    QVector<Row> m_rows;
    WiringIdleGadget m_idleGadget;
    // The naming service holds its address from initTestCase() to cleanupTestCase().
    WiringMessageBar m_messageBar;
};

// The order here matters: board settings before the start, the scale's zero before the load, and
// the rows last, when the objects they look up exist and hold the values to be remembered. A
// failed check makes Qt Test skip the rows.
void TestStartupWiring::initTestCase()
{
    QVERIFY(m_board.isValid());
    QVERIFY(m_board.finishFirstTimeWizard());
    QString reason;
    m_parent = TestSupport::startProgramObjects(false, &reason);
    QVERIFY2(m_parent, qPrintable(reason));
    SM::ISessionStateMachine* machine = SM::ISessionStateMachine::instance();
    QVERIFY(machine);
    m_signaller = machine->getSignaller();
    QVERIFY(m_signaller);
    // Bound before any row runs, because rows further down emit the end of an animal.
    INamingService::instance()->bind(&m_messageBar, IMessageMediator::Name());
    // The power savings time the user's activity only with automatic
    // power-off on.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setAutoPowerOff(true);
    // Called directly, so that this preparation does not depend on the connection from the general
    // setup, which an H1 row tests on its own.
    Singleton<QuorvelApp>::instance().powerSavings()->reconfigure();
    QVERIFY(Singleton<QuorvelApp>::instance().powerSavings()->idleTimeout() > 0);
    // The battery polls its charger as the running program's does.
    Battery* battery = m_parent->findChild<Battery*>();
    // Rows that follow the external power need this object to poll; a missing battery is reported
    // here rather than as a time-out there.
    QVERIFY(battery);
    battery->start();
    // A stable animal on the virtual load cell, for the features that take
    // the live weight.
    WeighScaleFacade* facade = Singleton<QuorvelApp>::instance().weighScaleFacade();
    // The converter is put at its zero count before the cell is attached, so the scale finds an
    // empty platform and takes its zero there.
    facade->setVirtualAdcValue(int(SimulatedAdcLoadCell::kZeroCounts), 0);
    facade->setVirtualLoadCell(kWiringCellCode, true);
    QTRY_VERIFY_WITH_TIMEOUT(WeighScalePortPrivate::CELLID_GoodLoadcellAttached && WeighScalePortPrivate::ZERO_Ready
                                 && !WeighScalePortPrivate::ZERO_ManualZeroInProgress && facade->weight() == 0.0,
                             kWiringLoadSettleMs);
    // 2000 kg at 2 mV/V makes 1000 kg for each mV/V, hence the division by 1000. For 300 kg that
    // gives 0.3 mV/V, which is 0.3 times the counts per mV/V on top of the zero counts.
    const double counts = SimulatedAdcLoadCell::kZeroCounts
        + kWiringLoadKg * SimulatedAdcLoadCell::kCountsPerMilliVoltPerVolt / 1000.0;
    // Rounded to the nearest count, since a plain cast would cut the fraction off. The load comes
    // only after the wait above, so it is measured from a finished zero.
    facade->setVirtualAdcValue(int(std::lround(counts)), 0);
    QTRY_VERIFY_WITH_TIMEOUT(LiveWeightModel::_instance->isStable() && LiveWeightModel::_instance->isValidWeight(),
                             kWiringLoadSettleMs);

    addBoardRows();
    addSettingRows();
    addFeatureRows();
    addGadgetRows();
    addPowerSavingRows();
    addPublisherRows();
    addTargetRows();
}

void TestStartupWiring::cleanupTestCase()
{
    // The rows' functions hold pointers to the models and shared state, so they go before the
    // models do.
    m_rows.clear();
    INamingService::instance()->unbind(&m_messageBar);
    // The history belongs to a static pointer, not to m_parent alone, and is released while the
    // other objects still exist.
    WeightRecordingHistoryModel::m_instance.reset();
    delete m_parent;
}

// Passes the index instead of the row, because a test data column needs a type known to Qt's
// meta-type system and Row is not registered.
void TestStartupWiring::connection_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_rows.size(); ++i)
        QTest::newRow(qPrintable(m_rows.at(i).name)) << i;
}

// The only test function for all rows. A row that fails does not stop the others, so its changes
// have to be undone even then.
void TestStartupWiring::connection()
{
    QFETCH(int, index);
    const Row& row = m_rows.at(index);
    // A failing check returns from the function at once; the guard still runs the reset. It is
    // made before arm(), so changes made while arming are undone too, even when the first check
    // fails.
    auto restore = qScopeGuard([&row] {
        if (row.reset)
            row.reset();
    });
    // Returned by arm() after the receiver has been prepared. It is declared after the guard, so a
    // signal spy inside it is gone before the reset runs.
    const std::function<bool()> effect = row.arm();
    // If the effect were already there, the row would pass without its connection doing anything.
    QVERIFY2(!effect(), "the effect is there before the stimulus");
    row.stimulus();
    // Without waits the check follows the stimulus with no turn of the event loop in between. An
    // effect that arrives by a queued call or a poll needs waits, which allows it 5000 ms.
    if (row.waits)
        QTRY_VERIFY_WITH_TIMEOUT(effect(), kWiringBatteryPollBoundMs);
    else
        QVERIFY(effect());
}

// ---- board devices, radios, ports, logging and the terminal

void TestStartupWiring::addBoardRows()
{
    // Objects are looked up and present values remembered while the rows are being added, before
    // any row has changed them.
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    PowerSavings* powerSavings = app.powerSavings();
    Battery* battery = m_parent->findChild<Battery*>();
    TestBoard* board = &m_board;

    // The only row that waits. The stimulus changes a file on the board, and nothing happens until
    // the battery's next poll reads it.
    addRow(
        QStringLiteral("B1 battery external power restarts the power savings' idle timer"),
        [powerSavings] {
            // Stopped by hand, so a running timer afterwards must have been started by the
            // stimulus.
            powerSavings->idleTimer().stop();
            return [powerSavings] { return powerSavings->idleTimer().isActive(); };
        },
        [board] { QVERIFY(board->writeFile(QStringLiteral("/sim/external_power"), "1\n")); },
        [board, battery] {
            // Taking the power away is also seen by a poll. The reset waits for it, so that the
            // change cannot come through during a later row that has stopped the idle timer and
            // expects it to stay stopped until its own stimulus.
            QVERIFY(board->writeFile(QStringLiteral("/sim/external_power"), "0\n"));
            QTRY_VERIFY_WITH_TIMEOUT(!battery->externalPower(), kWiringBatteryPollBoundMs);
        },
        true);

    auto* lightSensor = qobject_cast<LightSensor*>(INamingService::instance()->resolve(QStringLiteral("LightSensor")));
    DisplayBackLight* backLight = DisplayBackLight::m_instance;
    // The two arguments differ, 4000 and 4321, so a receiver that kept the wrong one would fail.
    // The reset calls the slot with -1 for both, which takes the tested level away again.
    addRow(
        QStringLiteral("B2 light sensor level reaches the backlight"),
        [backLight] { return [backLight] { return backLight->latestLux() == 4321; }; },
        [lightSensor] { emit lightSensor->lightLevelChanged(4000, 4321); },
        [backLight] { backLight->eh_lightLevelChanged(-1, -1); });

    BluetoothManager* bluetooth = app.bluetoothManager();
    IWiFiManager* wifi = app.wifiManager();
    // Read now, because the row below changes the setting before its stimulus.
    const bool bluetoothWas = bluetooth->bluetoothEnabled();
    // Needs two states that differ: the one remembered as the user's choice and the one in force.
    // The Wi-Fi signal must then bring the first back.
    addRow(
        QStringLiteral("B3 Wi-Fi off gives Bluetooth back its remembered state"),
        [bluetooth] {
            // On by the user's choice, then off for the Wi-Fi.
            bluetooth->setBluetoothEnabledByUser(true);
            // Has to come after the user's choice. The plain setter turns Bluetooth off without
            // being taken as a new choice, so the remembered state stays on.
            bluetooth->setBluetoothEnabled(false);
            return [bluetooth] { return bluetooth->bluetoothEnabled(); };
        },
        [wifi] { emit wifi->wifiTurnedOff(); },
        [bluetooth, bluetoothWas] { bluetooth->setBluetoothEnabledByUser(bluetoothWas); });

    ElectronicIDPortModel* eids = ElectronicIDPortModel::instance();
    LoggingModel* logging = LoggingModel::instance();
    const QString eid = QStringLiteral("982000123456789");
    // The model is asked for the EID itself, so the row shows that the text arrives unchanged. The
    // reset sends an empty EID through the same slot.
    addRow(
        QStringLiteral("C1 an EID reaches the logging model"),
        [logging, eid] { return [logging, eid] { return logging->pendingEid() == eid; }; },
        [eids, eid] { emit eids->eidReceived(eid); },
        [logging] { logging->eh_EidReceived(QString()); });

    // The manager's own signals are emitted, so no data has to pass through a port.
    SerialPortManager* ports = app.serialPortManager();
    auto* terminal = qobject_cast<TerminalModel*>(INamingService::instance()->resolve(QStringLiteral("TerminalModel")));
    // The marker in front of the text tells the direction, "<: " for received and ">: " for sent.
    // With different texts as well, the row for sent data cannot pass on what this one left in the
    // terminal.
    addRow(
        QStringLiteral("C2 received serial data reaches the terminal"),
        [terminal] {
            // The terminal is made active first, so that the text it is sent is shown.
            terminal->setTerminalActive(true);
            return [terminal] { return terminal->terminalText().contains(QStringLiteral("<: wiring-rx")); };
        },
        [ports] { emit ports->rawDataRx("wiring-rx", QString()); });
    // The counterpart for the other direction, with its own signal and its own text.
    addRow(
        QStringLiteral("C2 sent serial data reaches the terminal"),
        [terminal] {
            terminal->setTerminalActive(true);
            return [terminal] { return terminal->terminalText().contains(QStringLiteral(">: wiring-tx")); };
        },
        [ports] { emit ports->rawDataTx("wiring-tx", QString()); });
}

// ---- weight units, backlight mode and the weighing setup's reports

void TestStartupWiring::addSettingRows()
{
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    WeighingSetupModel* setup = app.weighingSetupModel();
    RegionalSettingsModel* regional = app.regionalSettingsModel();
    WeighScaleFacade* facade = app.weighScaleFacade();
    LiveWeightModel* liveWeight = LiveWeightModel::_instance;
    GeneralSetupModel* general = app.generalSetupModel();
    DisplayBackLight* backLight = DisplayBackLight::m_instance;

    // The other unit than the one held.
    const auto otherUnits = [](int units) {
        // Gives pounds for kilograms and kilograms for anything else, so the result differs from
        // either unit it is given.
        return units == units::weight::Kilograms ? int(units::weight::Pounds) : int(units::weight::Kilograms);
    };
    // The wanted unit is worked out when the row is armed, from what the receiver holds then. It
    // therefore does not matter which unit an earlier row left. The stimulus works it out again,
    // before anything has changed, and gets the same answer.
    addRow(
        QStringLiteral("C3 weighing setup units reach the live weight"),
        [liveWeight, otherUnits] {
            const int wanted = otherUnits(liveWeight->weightUnits());
            return [liveWeight, wanted] { return liveWeight->weightUnits() == wanted; };
        },
        [setup, liveWeight, otherUnits] { emit setup->weightUnitsUpdated(otherUnits(liveWeight->weightUnits())); },
        [setup, liveWeight] { liveWeight->eh_liveWeightUnitsChanged(int(setup->weightUnits())); });
    // The same signal as in the row before, but looked for in the engine's own variable. The setup
    // itself does not change, so the reset can hand its unit back to the engine.
    addRow(
        QStringLiteral("C3 weighing setup units reach the weighing engine"),
        [otherUnits] {
            const int wanted = otherUnits(WeighScalePortPrivate::MAINSCR_LiveWeightUnits);
            return [wanted] { return WeighScalePortPrivate::MAINSCR_LiveWeightUnits == wanted; };
        },
        [setup, otherUnits] { emit setup->weightUnitsUpdated(otherUnits(WeighScalePortPrivate::MAINSCR_LiveWeightUnits)); },
        [setup, facade] { facade->eh_weightUnitsUpdatedFromQuorvel(int(setup->weightUnits())); });
    // This row changes the setup's own unit, so the earlier one has to be kept aside; the two rows
    // above could ask the setup for it.
    const int unitsWere = int(setup->weightUnits());
    // Here the setup is the receiver. What it holds is compared after the cast to int, the type in
    // which the signals carry the unit.
    addRow(
        QStringLiteral("C3 regional units reach the weighing setup"),
        [setup, otherUnits] {
            const int wanted = otherUnits(int(setup->weightUnits()));
            return [setup, wanted] { return int(setup->weightUnits()) == wanted; };
        },
        [setup, regional, otherUnits] { emit regional->weightUnitsUpdated(otherUnits(int(setup->weightUnits()))); },
        [setup, unitsWere] { setup->setWeightUnits(static_cast<units::weight::WeightUnits>(unitsWere)); });

    const IGeneralSetupModel::BackLight modeWas = general->backLight();
    // Forced means switched off by order. The mode is first set to on and the slot called by hand,
    // so the backlight starts unforced whatever the user's setting was.
    addRow(
        QStringLiteral("C4 backlight mode off switches the backlight off"),
        [backLight, general] {
            // The slot is called directly after this, so the preparation holds even where the
            // connection under test is missing.
            general->setBackLight(IGeneralSetupModel::BACK_LIGHT_ON);
            backLight->eh_backLightModeChanged();
            return [backLight] { return backLight->isForced(); };
        },
        [general] { general->setBackLight(IGeneralSetupModel::BACK_LIGHT_OFF); },
        [backLight, general, modeWas] {
            // The same pair of steps again, now with the remembered mode, so the backlight follows
            // the setting once more.
            general->setBackLight(modeWas);
            backLight->eh_backLightModeChanged();
        });

    const int stepsWere = setup->resolutionSteps();
    // The steps are the second of the four arguments. The others are zero, so a receiver reading
    // the wrong one would not arrive at 3.
    addRow(
        QStringLiteral("D2 load-cell resolution report reaches the weighing setup"),
        [setup] { return [setup] { return setup->resolutionSteps() == 3; }; },
        [facade] { emit facade->loadcellResolutionChanged(0, 3, 0, 0); },
        [setup, stepsWere] { setup->eh_loadcellResolutionChanged(0, stepsWere, 0, 0); });
    // Kept because both the preparation and the effect change the resolution.
    const WeighingSetupModel::ResolutionFineMode resolutionWas = setup->resolution();
    // The preparation picks the one-step mode because the effect is the two-step mode; with both
    // the same, the first check would fail.
    addRow(
        QStringLiteral("D2 connected cell code reaches the weighing setup"),
        [setup] {
            setup->setResolution(WeighingSetupModel::RESOLUTION_FINE_STEPS_1);
            return [setup] { return setup->resolution() == WeighingSetupModel::RESOLUTION_FINE_STEPS_2; };
        },
        [facade] { emit facade->connectedCellCodeChanged(true); },
        [setup, resolutionWas] { setup->setResolution(resolutionWas); });
    const WeighingSetupModel::Tolerance toleranceWas = setup->tolerance();
    // The tolerance travels as the third of seven arguments, narrowed to quint8 for the signal.
    // The setup starts from a different tolerance, so the change can be seen.
    addRow(
        QStringLiteral("D2 damping report reaches the weighing setup"),
        [setup] {
            setup->setTolerance(WeighingSetupModel::TOLERANCE_P1D);
            return [setup] { return setup->tolerance() == WeighingSetupModel::TOLERANCE_1D; };
        },
        [facade] {
            // Emitted on the facade itself; the engine's own damping stays as it is.
            emit facade->dampingSetupChanged(0, 0, quint8(WeighingSetupModel::TOLERANCE_1D), 0, 0, 0, 0.0f);
        },
        [setup, toleranceWas] { setup->setTolerance(toleranceWas); });
}

// ---- the calculated features

void TestStartupWiring::addFeatureRows()
{
    // The features feed each other: a live weight signal can reach one directly and again through
    // the weight gains. Where that could hide a missing connection, the rows block the other path.
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    LiveWeightModel* liveWeight = LiveWeightModel::_instance;
    WeighScaleFacade* facade = app.weighScaleFacade();
    FieldSettingsModel* fieldSettings = app.fieldSettingsModel();
    CarcassWeightModel* carcass = CarcassWeightModel::instance();
    WeightGainModel* gains = WeightGainModel::instance();
    DraftingModel* drafting = DraftingModel::instance();
    DraftingSetupModel* draftingSetup = app.draftingSetupModel();
    // The text a feature gives when it has no value; the rows use it both to clear a feature and
    // to see that it was cleared.
    const QString invalid = AbstractFeature::kInvalidValue;

    // Looks for the announcement rather than a value, because this row gives the feature no weight
    // to calculate from.
    addRow(
        QStringLiteral("D1 carcass percentage change recalculates the carcass weight"),
        [carcass] {
            // Clears the feature before the spy is made, so that an announcement of the clearing
            // is not counted.
            carcass->eh_loadbarConnectStatusChanged(false);
            return emitted(carcass, &AbstractFeature::valueChanged);
        },
        [fieldSettings] { emit fieldSettings->carcassWeightPercentChanged(); });
    // Begins with the value cleared through the feature's own slot. Any valid value afterwards
    // counts, since the result depends on the percentage in the settings.
    addRow(
        QStringLiteral("D1 stable live weight gives the carcass weight"),
        [carcass, invalid] {
            carcass->eh_loadbarConnectStatusChanged(false);
            return [carcass, invalid] { return carcass->getValue() != invalid; };
        },
        [liveWeight] { emit liveWeight->stableChanged(200.0, true); },
        [carcass] { carcass->eh_loadbarConnectStatusChanged(false); });
    // The reverse of the row before: a value is first calculated from 200 kg by a direct call,
    // then the disconnection has to clear it. That is also the state the other rows want, so there
    // is no reset.
    addRow(
        QStringLiteral("D1 load bar disconnected clears the carcass weight"),
        [carcass, invalid] {
            carcass->eh_calculateCarcassWeight(200.0, true);
            return [carcass, invalid] { return carcass->getValue() == invalid; };
        },
        [facade, liveWeight] {
            // The live weight passes a disconnection on as an unstable zero:
            // only the facade's own connection may reach the feature here.
            const QSignalBlocker quiet(liveWeight);
            // The blocker above lives until the end of the stimulus, so the live weight's signals
            // are held back for the whole of this emit.
            emit facade->loadcellConnectedStatusChanged(false);
        });

    // A group of animals on the platform: a new count shows the live
    // weight's average per head, which only group weighing with a count
    // entered and a valid weight gives.
    GroupWeighingModel* group = GroupWeighingModel::instance();
    IFieldLayoutSetupModel* layouts = app.fieldManager()->layouts();
    // Shared by the arming step, which fills it, and the reset, which writes it back.
    auto formWas = std::make_shared<FieldList>();
    // The form, the count and a settled weight have to be in place before the spy starts, since
    // each may make the live weight announce something by itself.
    addRow(
        QStringLiteral("D1 group count change shows the live weight per head"),
        [group, layouts, formWas, liveWeight] {
            // The row before told the program that the load bar was gone, so the weight may have
            // to settle again. A time-out warns and goes on.
            if (!QTest::qWaitFor([liveWeight] { return liveWeight->isStable() && liveWeight->isValidWeight(); },
                                 kWiringLoadSettleMs))
                QWARN("the live weight did not settle again");
            *formWas = layouts->fieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, -1);
            // Changes are made to a copy; the original stays as it was for the reset.
            FieldList form = *formWas;
            // Showing the count column on the data entry form is what turns group weighing on.
            form.field(WeightTableModel::kGroupCountColumnName, true)->setVisible(true);
            layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, form, -1);
            // Three animals at 300 kg in total come to 100 kg per head. The row counts the
            // announcement and does not check that number.
            group->eh_DataEntry(WeightTableModel::kGroupCountColumnName, QStringLiteral("3"));
            return emitted(liveWeight, &LiveWeightModel::groupWeightChangedForDisplay);
        },
        [group] { emit group->groupCountChanged(); },
        [group, layouts, formWas] {
            // A count of one ends the group before the column goes back to what it was on the
            // form.
            group->eh_DataEntry(WeightTableModel::kGroupCountColumnName, QStringLiteral("1"));
            layouts->setFieldLayout(FieldLayoutSetupModel::kDataEntryFormFieldLayout, *formWas, -1);
        });

    // The gain results that the weight gain model hands to a feature each.
    const auto gainRow = [this](const QString& name, GainFeature* feature, std::function<void()> stimulus,
                                const QString& expected) {
        // Makes one row for one gain feature. The rows made with it expect numbers that all
        // differ, so a feature fed from another row's signal would not arrive at its own.
        addRow(
            name,
            [feature, expected] {
                // Cleared first, because a value left from an earlier recalculation could equal
                // the expected one and fail the first check.
                feature->setValue(AbstractFeature::kInvalidValue);
                // Numbers as the feature shows them.
                return [feature, expected] {
                    // Compared as numbers, so that "12.5" and "12.50" are equal and the feature is
                    // free in how many decimals it shows.
                    return feature->isValueValid() && feature->getValue().toDouble() == expected.toDouble();
                };
            },
            std::move(stimulus), [feature] { feature->setValue(AbstractFeature::kInvalidValue); });
    };
    // The signal is emitted by hand with a result of its own, so no weighing history is needed for
    // the gains.
    gainRow(QStringLiteral("D1 recent daily gain reaches its feature"), DailyGainModel::instance(),
            [gains] { emit gains->recentDailyWeightGainChanged(QStringLiteral("1.25")); }, QStringLiteral("1.25"));
    // The overall gain is a weight, the two daily gains are weights per day; each has its own
    // signal and its own feature.
    gainRow(QStringLiteral("D1 overall gain reaches its feature"), OverallGainModel::instance(),
            [gains] { emit gains->overallWeightGainChanged(QStringLiteral("31.5")); }, QStringLiteral("31.5"));
    gainRow(QStringLiteral("D1 overall daily gain reaches its feature"), OverallDailyGainModel::instance(),
            [gains] { emit gains->overallDailyWeightGainChanged(QStringLiteral("0.75")); }, QStringLiteral("0.75"));

    // The session stays the same; the announcement alone must make the gains speak.
    addRow(
        QStringLiteral("D1 current session change reaches the weight gains"),
        [gains] { return emitted(gains, &AbstractFeature::valueChanged); },
        [] { emit CurrentSessionModel::_instance->currentSessionIdChanged(); });
    // The stability wanted is the opposite of the one held, so the row works from either state.
    // The stimulus reads the held state again before it emits.
    addRow(
        QStringLiteral("D1 live weight stability reaches the weight gains"),
        [gains] {
            const bool wanted = !gains->isWeightStable();
            return [gains, wanted] { return gains->isWeightStable() == wanted; };
        },
        [gains, liveWeight] { emit liveWeight->stableChanged(0.0, !gains->isWeightStable()); },
        [gains] { gains->eh_weightStableChanged(0.0, false); });
    // Looks for the gains' own announcement, because a weight that is not stable gives them no new
    // result to compare.
    addRow(
        QStringLiteral("D1 live weight change reaches the weight gains"),
        [gains] { return emitted(gains, &AbstractFeature::valueChanged); },
        [liveWeight] { emit liveWeight->weightChanged(0.0, false); });

    const auto draftingRow = [this, drafting, invalid](const QString& name, std::function<void()> stimulus,
                                                       std::function<void()> reset = {}) {
        // Makes one row for one way of clearing the direction.
        addRow(
            name,
            [drafting, invalid] {
                // A marker that stands for "not touched since". Once the feature recalculates
                // without a direction to give, the marker is replaced by the invalid value.
                drafting->setValue(QStringLiteral("wiring"));
                return [drafting, invalid] { return drafting->getValue() == invalid; };
            },
            std::move(stimulus),
            [drafting, invalid, reset] {
                // The row's own reset runs first, since putting a setting back may recalculate the
                // direction; the value is cleared after that.
                if (reset)
                    reset();
                drafting->setValue(invalid);
            });
    };
    // Stability and weight changes are separate signals with separate connections, so this row and
    // the next test one each.
    draftingRow(QStringLiteral("D1 unstable live weight clears the drafting direction"),
                [liveWeight] { emit liveWeight->stableChanged(0.0, false); });
    draftingRow(QStringLiteral("D1 moving live weight clears the drafting direction"),
                [liveWeight] { emit liveWeight->weightChanged(0.0, false); });
    // Remembered because the row below ends with drafting switched off.
    const bool draftingWas = draftingSetup->isDraftingEnabled();
    // Two calls, so that at least one of them changes the setting, whether drafting was on or off
    // before. The second leaves it off, which is the state the check relies on.
    draftingRow(
        QStringLiteral("D1 drafting criteria change recalculates the drafting direction"),
        [draftingSetup] {
            // Drafting switched on and off again: the direction is
            // recalculated as disabled.
            draftingSetup->setDraftingEnabled(true);
            draftingSetup->setDraftingEnabled(false);
        },
        [draftingSetup, draftingWas] { draftingSetup->setDraftingEnabled(draftingWas); });

    // This signal carries a whole number, unlike the texts above; the feature's text is turned
    // into a number for the comparison.
    gainRow(QStringLiteral("D1 gain days reach their feature"), GainDays::instance(),
            [gains] { emit gains->weightGainDaysChanged(17); }, QStringLiteral("17"));
    // The value arrives as a double, and the feature chooses how to write it. The comparison by
    // number allows for that.
    gainRow(QStringLiteral("D1 previous weight reaches its feature"), PrevWeightModel::instance(),
            [gains] { emit gains->previousWeightChanged(321.5); }, QStringLiteral("321.5"));
    gainRow(QStringLiteral("D1 previous weight gain reaches its feature"), PrevWeightGainModel::instance(),
            [gains] { emit gains->previousWeightGainChanged(12.5); }, QStringLiteral("12.5"));
    gainRow(QStringLiteral("D1 previous daily weight gain reaches its feature"), PrevDailyWeightGainModel::instance(),
            [gains] { emit gains->previousDailyWeightGainChanged(0.5); }, QStringLiteral("0.5"));
    // The last of the eight gain rows, again with a number that none of the others uses.
    gainRow(QStringLiteral("D1 total days reach their feature"), TotalDaysModel::instance(),
            [gains] { emit gains->totalDaysChanged(42); }, QStringLiteral("42"));

    // The predictions announce every recalculation; the weight gains stay
    // quiet, so that only the live weight's own connection reaches them.
    // The predictions announce every new value; each row starts from
    // another weight and gain than its stimulus brings. The weight gains stay
    // quiet, so that only the live weight's own connection reaches them.
    const auto predictionRows = [this, gains, liveWeight](const QString& feature, PredictionFeature* prediction) {
        // Two rows for one prediction, one for each of its inputs. Each leaves the other input
        // alone during the stimulus.
        addRow(
            QStringLiteral("D1 stable live weight recalculates the %1").arg(feature),
            [prediction] {
                // The gain is set to what it will stay at and the weight to 10 kg, so the step to
                // 250 kg must give a new value. Both are set before the spy begins to count.
                prediction->eh_overallDailyWeightGainChanged(QStringLiteral("0.5"));
                prediction->eh_weightChanged(10.0, true);
                return emitted(prediction, &AbstractFeature::valueChanged);
            },
            [gains, liveWeight] {
                // A stable weight also reaches the weight gains, which could pass a new daily gain
                // on to the prediction. With their signals blocked, that second path is closed.
                const QSignalBlocker quiet(gains);
                emit liveWeight->stableChanged(250.0, true);
            });
        // Here the weight stays at 10 kg and the gain goes from 0.25 to 0.5.
        addRow(
            QStringLiteral("D1 overall daily gain recalculates the %1").arg(feature),
            [prediction] {
                prediction->eh_weightChanged(10.0, true);
                prediction->eh_overallDailyWeightGainChanged(QStringLiteral("0.25"));
                return emitted(prediction, &AbstractFeature::valueChanged);
            },
            [gains] { emit gains->overallDailyWeightGainChanged(QStringLiteral("0.5")); });
    };
    // Both predictions have the same base type and inputs, so the same pair of rows serves them.
    predictionRows(QStringLiteral("days to target weight"), DaysToTargetWeightModel::instance());
    predictionRows(QStringLiteral("weight on date"), WeightOnDateModel::instance());

    // Every registered feature with a value recalculates the drafting
    // direction (the direction itself excepted).
    AbstractFeatureMapper* mapper = AbstractFeatureMapper::instance();
    // Filled by the stimulus and read by the check: the names of the features that reached the
    // drafting direction and of those that did not.
    auto checked = std::make_shared<QStringList>();
    auto missed = std::make_shared<QStringList>();
    // One row for all features: the stimulus walks through them and judges each by itself. It
    // passes if at least one was tried and none was missed, so an empty mapper fails.
    addRow(
        QStringLiteral("D3 every feature's value change recalculates the drafting direction"),
        [checked, missed] {
            // Emptied when armed, so that no verdict of an earlier run is counted.
            checked->clear();
            missed->clear();
            return [checked, missed] { return !checked->isEmpty() && missed->isEmpty(); };
        },
        [mapper, drafting, invalid, checked, missed] {
            // Works on its own copy of the map, which a change in the mapper during the walk would
            // not disturb.
            const QMap<QString, AbstractFeature*> features = mapper->features();
            for (auto it = features.cbegin(); it != features.cend(); ++it) {
                AbstractFeature* feature = it.value();
                if (feature == drafting)
                    continue;
                // Kept for putting back, including the case where the feature had no value.
                const QString before = feature->getValue();
                // A feature without a value gets "7" for the test.
                if (!feature->isValueValid())
                    feature->setValue(QStringLiteral("7"));
                // Some features may not accept the number. They are passed over and appear in
                // neither list.
                if (!feature->isValueValid())
                    continue;
                // Set after the feature has its value, because that change may already have
                // recalculated the direction. From here on, only the emit below can remove the
                // marker.
                drafting->setValue(QStringLiteral("wiring"));
                emit feature->valueChanged();
                (drafting->getValue() == invalid ? checked : missed)->append(it.key());
                // Comes after the verdict, since putting the value back can recalculate the
                // direction once more.
                feature->setValue(before);
            }
            // The check gives a bare yes or no, so the names are written to the test's output
            // here.
            if (!missed->isEmpty())
                qWarning("not reaching the drafting direction: %s", qPrintable(missed->join(QLatin1Char(' '))));
        },
        [drafting, invalid] { drafting->setValue(invalid); });
}

// ---- the USB device gadgets and the weight-recording history

void TestStartupWiring::addGadgetRows()
{
    // The gadgets are looked up under the parent of the start-up's objects, so the signals come
    // from the instances that start-up connected.
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    GeneralSetupModel* general = app.generalSetupModel();
    SerialPortManager* ports = app.serialPortManager();
    auto* monitor = m_parent->findChild<UsbGadgetStatusMonitor*>();
    auto* massStorage = m_parent->findChild<MassStorageGadget*>();
    auto* ethernet = m_parent->findChild<EthernetGadget*>();
    auto* serial = m_parent->findChild<SerialGadget*>();
    // Takes the place of all three gadgets when a row below changes the USB mode.
    ActiveObject* idle = &m_idleGadget;
    // The mode that the resets go back to, read before any of these rows changes it.
    const IGeneralSetupModel::USBMode modeWas = general->usbMode();
    // The mode switched with the real gadgets left alone.
    const auto setMode = [general, idle](IGeneralSetupModel::USBMode mode) {
        general->setUSBMode(mode, idle, idle, idle);
    };
    const QString gadgetPort = SerialPortManager::kSerialGadgetPortName;

    // The port is opened by a direct call to the slot, so that there is something to close. The
    // effect leaves it closed, which needs no reset.
    addRow(
        QStringLiteral("F1 serial gadget disconnect closes its port"),
        [ports, gadgetPort] {
            ports->eh_connectACMPort();
            return [ports, gadgetPort] { return !ports->portObject(gadgetPort); };
        },
        [serial] { emit serial->disconnectACMPort(); });
    // The same in the other direction: closed by hand, opened by the signal, and closed again
    // afterwards.
    addRow(
        QStringLiteral("F1 serial gadget connect opens its port"),
        [ports, gadgetPort] {
            ports->eh_disconnectACMPort();
            return [ports, gadgetPort] { return ports->portObject(gadgetPort) != nullptr; };
        },
        [serial] { emit serial->connectACMPort(); },
        [ports] { ports->eh_disconnectACMPort(); });
    // The mode is set to the watched gadget's own before the spy starts, so that nothing the
    // switch announces is counted.
    addRow(
        QStringLiteral("F1 USB link status reaches the Ethernet gadget"),
        [ethernet, setMode] {
            setMode(IGeneralSetupModel::USB_Ethernet);
            return emitted(ethernet, &EthernetGadget::connectionStatusChanged);
        },
        [monitor] { emit monitor->connectionStatusChanged(true); },
        [setMode, modeWas] { setMode(modeWas); });
    // The monitor's signal is the same as in the row before; the mode and the watched gadget
    // differ.
    addRow(
        QStringLiteral("F1 USB link status reaches the serial gadget"),
        [serial, setMode] {
            setMode(IGeneralSetupModel::USB_Serial);
            return emitted(serial, &SerialGadget::connectionStatusChanged);
        },
        [monitor] { emit monitor->connectionStatusChanged(true); },
        [setMode, modeWas] { setMode(modeWas); });
    // A gadget disconnected brings back the user's own USB mode.
    const auto restoresMode = [this, general, setMode, modeWas](const QString& name, std::function<void()> stimulus) {
        // Makes one row for one gadget. The effect is that the mode in force and the user's own
        // mode are equal again.
        addRow(
            name,
            [general, setMode] {
                // Picks a mode that differs from the user's own: Ethernet if that is serial,
                // serial in every other case. Without a difference there would be nothing to
                // restore.
                setMode(general->customUsbMode() == IGeneralSetupModel::USB_Serial ? IGeneralSetupModel::USB_Ethernet
                                                                                   : IGeneralSetupModel::USB_Serial);
                return [general] { return general->usbMode() == general->customUsbMode(); };
            },
            std::move(stimulus), [setMode, modeWas] { setMode(modeWas); });
    };
    // The three rows send the same news from three objects, so a connection missing from one
    // gadget fails its own row.
    restoresMode(QStringLiteral("F1 mass storage disconnected restores the USB mode"),
                 [massStorage] { emit massStorage->connectionStatusChanged(false); });
    restoresMode(QStringLiteral("F1 Ethernet gadget disconnected restores the USB mode"),
                 [ethernet] { emit ethernet->connectionStatusChanged(false); });
    restoresMode(QStringLiteral("F1 serial gadget disconnected restores the USB mode"),
                 [serial] { emit serial->connectionStatusChanged(false); });

    PowerSavings* powerSavings = app.powerSavings();
    // Held in milliseconds, while the slot used for the reset takes minutes.
    const int timeoutWas = powerSavings->backlightTimeout();
    // The signal carries minutes and the receiver keeps milliseconds, so 7 has to arrive as 7
    // times the milliseconds of a minute.
    addRow(
        QStringLiteral("F1 backlight time-out reaches the power savings"),
        [powerSavings] {
            return [powerSavings] { return powerSavings->backlightTimeout() == 7 * PowerSavings::kMillisecondsPerMinute; };
        },
        [general] { emit general->backLightTimeoutChanged(7); },
        [powerSavings, timeoutWas] {
            // Converted back to minutes for the slot. The division is between whole numbers, so a
            // time-out with a part of a minute would lose it.
            powerSavings->eh_backLightTimeoutChanged(timeoutWas / PowerSavings::kMillisecondsPerMinute);
        });

    // Adding 1000 gives a session number that differs from the current one without a second
    // session having to exist. The signal must bring the history back to the current number.
    addRow(
        QStringLiteral("F2 current session change reaches the weight-recording history"),
        [] {
            // Showing a session that is not the current one.
            WeightRecordingHistoryModel::m_instance->setSessionIdOfThisModel(
                CurrentSessionModel::_instance->currentSessionId() + 1000);
            return [] {
                return WeightRecordingHistoryModel::m_instance->sessionIdOfThisModel()
                    == CurrentSessionModel::_instance->currentSessionId();
            };
        },
        [] { emit CurrentSessionModel::_instance->currentSessionIdChanged(); },
        [] {
            WeightRecordingHistoryModel::m_instance->setSessionIdOfThisModel(
                CurrentSessionModel::_instance->currentSessionId());
        });
}

// ---- the power savings

void TestStartupWiring::addPowerSavingRows()
{
    // These rows emit the power savings' own signals, so no time has to pass for the screen to
    // blank, dim or wake.
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    PowerSavings* powerSavings = app.powerSavings();
    GeneralSetupModel* general = app.generalSetupModel();
    DisplayBackLight* backLight = DisplayBackLight::m_instance;
    auto* lightSensor = qobject_cast<LightSensor*>(INamingService::instance()->resolve(QStringLiteral("LightSensor")));
    auto* stickWatcher = m_parent->findChild<UsbHostPortManager*>();
    LiveWeightModel* liveWeight = LiveWeightModel::_instance;
    SM::StateMachineSignaller* signaller = m_signaller;
    auto* massStorage = m_parent->findChild<MassStorageGadget*>();

    // The mass storage gadget runs in its own USB mode with its kernel module
    // listed alone on the board: the Ethernet gadget's, which earlier rows
    // may have loaded, would keep it off. A module tool of those rows still
    // running would change the list: it is written, and put back, only once
    // none of them runs.
    const TestBoard* board = &m_board;
    ActiveObject* idle = &m_idleGadget;
    const IGeneralSetupModel::USBMode modeWas = general->usbMode();
    const QString modules = QStringLiteral("/sim/modules");
    const QString module = QString::fromLatin1(MassStorageGadget::kModuleName);
    // Written when the gadget is started and read when it is stopped, so the two functions below
    // must be used as a pair.
    auto modulesWas = std::make_shared<QByteArray>();
    // Used as preparation by the two rows that need the gadget at work. The steps depend on each
    // other: the tools must be finished before the list is read, and the list must be in place
    // before the gadget starts.
    const auto runMassStorage = [board, general, massStorage, idle, modules, module, modulesWas] {
        waitForModuleTools();
        QFile list(board->path(modules));
        *modulesWas = list.open(QIODevice::ReadOnly) ? list.readAll() : QByteArray();
        board->writeFile(modules, module.toLatin1() + '\n');
        // The real gadget is passed here, with idle objects in place of the other two, so it is
        // the one that the mode change starts.
        general->setUSBMode(IGeneralSetupModel::USB_MassStorage, massStorage, idle, idle);
        // Its module loads while the event loop runs on.
        if (!QTest::qWaitFor([massStorage] { return massStorage->timerId() > 0; }, ActiveObject::kModuleToolBoundMs))
            QWARN("the mass storage gadget did not start");
    };
    // The reverse order: the gadget is stopped first, then its module tools are waited for, and
    // the list is written last. Written earlier, it could still be changed by a tool at work.
    const auto stopMassStorage = [board, general, massStorage, idle, modeWas, modules, modulesWas] {
        general->setUSBMode(modeWas, massStorage, idle, idle);
        waitForModuleTools();
        board->writeFile(modules, *modulesWas);
    };

    // Makes one row for a signal that must switch the backlight off. It begins and ends with the
    // backlight forced on by a direct call.
    const auto forcesOff = [this, backLight](const QString& name, std::function<void()> stimulus) {
        addRow(
            name,
            [backLight] {
                backLight->eh_forceBackLightOn();
                return [backLight] { return backLight->isForced(); };
            },
            std::move(stimulus), [backLight] { backLight->eh_forceBackLightOn(); });
    };
    forcesOff(QStringLiteral("H1 screen blank switches the backlight off"),
              [powerSavings] { emit powerSavings->screenblank(); });
    // The sensor's timer shows its state: an id while it measures, zero once it is stopped.
    addRow(
        QStringLiteral("H1 screen save stops the light sensor"),
        [lightSensor] {
            lightSensor->start();
            return [lightSensor] { return lightSensor->timerId() == 0; };
        },
        [powerSavings] { emit powerSavings->screensave(); },
        [lightSensor] { lightSensor->stop(); });
    // The check asks for exactly -1, the mark of a paused gadget. A running one has an id above
    // zero.
    addRow(
        QStringLiteral("H1 screen save pauses the mass storage gadget"),
        [runMassStorage, massStorage] {
            // Waits for the gadget's timer, so that there is polling to pause.
            runMassStorage();
            return [massStorage] { return massStorage->timerId() == -1; };
        },
        [powerSavings] { emit powerSavings->screensave(); }, stopMassStorage);
    // The same signal again, with another receiver. Resuming first makes sure that the watcher
    // polls before the stimulus.
    addRow(
        QStringLiteral("H1 screen save pauses the memory stick watcher"),
        [stickWatcher] {
            stickWatcher->resume();
            return [stickWatcher] { return !stickWatcher->isPolling(); };
        },
        [powerSavings] { emit powerSavings->screensave(); }, [stickWatcher] { stickWatcher->resume(); });
    // Dimming has a signal of its own beside screen blanking, with the same effect on the
    // backlight.
    forcesOff(QStringLiteral("H1 dimming switches the backlight off"),
              [powerSavings] { emit powerSavings->dimBacklight(); });
    // The counterpart of the rows above: the backlight is forced off first and must be released.
    addRow(
        QStringLiteral("H1 awake switches the backlight on"),
        [backLight] {
            backLight->eh_forceBackLightOff();
            return [backLight] { return !backLight->isForced(); };
        },
        [powerSavings] { emit powerSavings->awake(); }, [backLight] { backLight->eh_forceBackLightOn(); });
    // Stopped first, so that a timer id can only come from the start that the signal brings.
    addRow(
        QStringLiteral("H1 awake starts the light sensor"),
        [lightSensor] {
            lightSensor->stop();
            return [lightSensor] { return lightSensor->timerId() != 0; };
        },
        [powerSavings] { emit powerSavings->awake(); }, [lightSensor] { lightSensor->stop(); });
    // The gadget has to be running before it can be paused: the preparation starts it, pauses it,
    // and then looks for a timer id above zero.
    addRow(
        QStringLiteral("H1 awake resumes the mass storage gadget"),
        [runMassStorage, massStorage] {
            runMassStorage();
            massStorage->pause();
            return [massStorage] { return massStorage->timerId() > 0; };
        },
        [powerSavings] { emit powerSavings->awake(); }, stopMassStorage);
    // Leaves the watcher polling, as the reset of the row for pausing does, so nothing has to be
    // put back.
    addRow(
        QStringLiteral("H1 awake resumes the memory stick watcher"),
        [stickWatcher] {
            stickWatcher->pause();
            return [stickWatcher] { return stickWatcher->isPolling(); };
        },
        [powerSavings] { emit powerSavings->awake(); });
    // An idle time-out of zero means that activity is no longer timed. The reset brings it back at
    // once by a direct call, because the rows below need an idle timer that can start.
    addRow(
        QStringLiteral("H1 automatic power-off off reconfigures the power savings"),
        [powerSavings] { return [powerSavings] { return powerSavings->idleTimeout() == 0; }; },
        [general] { general->setAutoPowerOff(false); },
        [general, powerSavings] {
            general->setAutoPowerOff(true);
            powerSavings->reconfigure();
        });

    // Makes one row for one kind of activity. A timer stopped by hand and found running afterwards
    // was restarted by the signal.
    const auto restartsIdle = [this, powerSavings](const QString& name, std::function<void()> stimulus) {
        addRow(
            name,
            [powerSavings] {
                powerSavings->idleTimer().stop();
                return [powerSavings] { return powerSavings->idleTimer().isActive(); };
            },
            std::move(stimulus), [powerSavings] { powerSavings->reconfigure(); });
    };
    // The signals are emitted without a real animal or record behind them; the timer's restart is
    // all that is looked for.
    restartsIdle(QStringLiteral("H1 end of animal restarts the idle timer"),
                 [signaller] { emit signaller->endOfAnimal(-1); });
    restartsIdle(QStringLiteral("H1 animal ID state change restarts the idle timer"),
                 [signaller] { emit signaller->animalIDStateChanged(); });
    restartsIdle(QStringLiteral("H1 opened weight record restarts the idle timer"),
                 [signaller] { emit signaller->weightRecordOpened(-1); });
    // An empty map is enough, since the idle timer does not depend on what was recorded.
    restartsIdle(QStringLiteral("H1 recorded weight restarts the idle timer"),
                 [signaller] { emit signaller->weightRecorded(AVMap()); });
    // Activity on the scale counts as use too, and comes from the live weight instead of the
    // signaller.
    restartsIdle(QStringLiteral("H1 live weight change restarts the idle timer"),
                 [liveWeight] { emit liveWeight->weightChanged(0.0, false); });

    // The signaller's slot only offers the machine an event: counted there.
    auto* machine = dynamic_cast<SM::SessionStateMachine*>(SM::ISessionStateMachine::instance());
    // The count is taken when the row is armed, because earlier rows may have offered the same
    // event. One more than before is enough.
    addRow(
        QStringLiteral("H1 mass storage status change reaches the state machine as a system setting change"),
        [machine] {
            const int before = machine->offeredEventCount(SM::SystemSettingChanged);
            return [machine, before] { return machine->offeredEventCount(SM::SystemSettingChanged) > before; };
        },
        [massStorage] { emit massStorage->connectionStatusChanged(false); });
}

// ---- deleted rows restart the serial data-transfer commands

void TestStartupWiring::addPublisherRows()
{
    // The tables' publishers announce changes to their rows. The rows below use the announcement
    // alone; nothing is deleted from the database.
    Database* database = Database::m_instance;
    // Most publishers hang on the database object; the one for field attributes is asked of its
    // table.
    const QList<QPair<QString, DatabaseTableEventPublisher*>> publishers {
        {QStringLiteral("session"), database->m_sessionTablePublisher},
        {QStringLiteral("animal"), database->m_animalTablePublisher},
        {QStringLiteral("field attribute"),
         Singleton<QuorvelApp>::instance().fieldAttributeTable()->publisher()},
        {QStringLiteral("field layout"), database->m_fieldLayoutTablePublisher},
        {QStringLiteral("treatment"), database->m_treatmentTablePublisher},
        {QStringLiteral("drug attribute"), database->m_drugAttributeTablePublisher},
    };
    for (const auto& entry : publishers) {
        DatabaseTableEventPublisher* publisher = entry.second;
        addRow(
            QStringLiteral("H2 a deleted %1 row restarts the serial transfer commands").arg(entry.first),
            [] {
                // The session list page chosen, as a PC program does.
                QString reply;
                // Moves the handler away from the page for session data, which is the page a
                // restart goes back to. If it did not move, the first check of the row would fail.
                StatefulSCPHandler::FGHandler(QStringLiteral("FD"), reply);
                return [] {
                    return StatefulSCPHandler::instance()->dataPage() == StatefulSCPHandler::FGState::SessionData;
                };
            },
            [publisher] { emit publisher->rowDeleted(1); });
    }
}

// ---- the target weight features follow the settings, the live weight and
// the open animal's row

void TestStartupWiring::addTargetRows()
{
    // Makes a row for each pairing of three features with five stimuli, fifteen in all.
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    FieldSettingsModel* fieldSettings = app.fieldSettingsModel();
    LiveWeightModel* liveWeight = LiveWeightModel::_instance;
    DatabaseTableEventPublisher* animals = Database::m_instance->m_animalTablePublisher;
    // A two-year-old animal of the default breed.
    const qint64 animal = AnimalTableModel::m_instance->addAnimalRecord();
    QVERIFY(animal >= 0);
    // Reckoned from today, so the animal is two years old on whatever day the test runs. The date
    // is written in ISO form for the table.
    const QString born = QDate::currentDate().addYears(-2).toString(Qt::ISODate);
    QVERIFY(AnimalTableModel::m_instance->updateAnimalRow(animal, AnimalTableModel::kDOBColumnName, born));
    const auto matureWeight = [fieldSettings](double weight) {
        // Works on a copy of the whole map and replaces one entry, so the weights of the other
        // breeds are kept.
        QMap<QString, QVariant> weights = fieldSettings->targetWeightBreedWeights();
        weights.insert(TargetFeature::kDefaultBreed, weight);
        // Holds back the settings' change signal. Announced, the new weight would recalculate the
        // features before the stimulus is sent.
        const QSignalBlocker quiet(fieldSettings);
        fieldSettings->setTargetWeightBreedWeights(weights);
    };
    // Gives the default breed a weight before the first row runs, the same one that the resets
    // return to.
    matureWeight(500.0);

    const QList<QPair<QString, TargetFeature*>> features {
        {QStringLiteral("target weight"), TargetWeightFeature::instance()},
        {QStringLiteral("target weight difference"), TargetWeightDifferenceFeature::instance()},
        {QStringLiteral("target weight percentage"), TargetWeightPercentageFeature::instance()},
    };
    // The live weight stimuli repeat the 300 kg that is already on the platform. The mature weight
    // is then the only input that differs, and a new result shows that the feature read it again.
    const QList<QPair<QString, std::function<void()>>> stimuli {
        {QStringLiteral("breed weights"), [fieldSettings] { emit fieldSettings->targetWeightBreedWeightsChanged(); }},
        {QStringLiteral("age percentages"), [fieldSettings] { emit fieldSettings->targetWeightPercentagesChanged(); }},
        {QStringLiteral("stable live weight"),
         [liveWeight] { emit liveWeight->stableChanged(kWiringLoadKg, true); }},
        {QStringLiteral("live weight"), [liveWeight] { emit liveWeight->weightChanged(kWiringLoadKg, true); }},
        {QStringLiteral("animal row update"),
         [animals, animal] { emit animals->rowUpdated(animal, {AnimalTableModel::kBreedColumnName}); }},
    };
    for (const auto& feature : features) {
        // Copied out of the list entry, because the functions of the row outlive the list.
        TargetFeature* target = feature.second;
        for (const auto& stimulus : stimuli) {
            // The value for the open animal, then the mature weight changed
            // unannounced: only a recalculation shows the new one.
            auto before = std::make_shared<QString>();
            // The open animal's value is first worked out at a mature weight of 500. The weight
            // then becomes 800 in silence, so the feature still shows the old value until the
            // stimulus makes it calculate again.
            addRow(
                QStringLiteral("D1 %1 change recalculates the %2").arg(stimulus.first, feature.first),
                [target, animal, matureWeight, before, liveWeight] {
                    // Earlier rows can leave the engine settling again, which
                    // shows at the next turn of the event loop; the difference
                    // and the percentage need the animal's stable weight.
                    if (!QTest::qWaitFor(
                            [liveWeight] { return liveWeight->isStable() && liveWeight->isValidWeight(); },
                            kWiringLoadSettleMs))
                        QWARN("the live weight did not settle again");
                    // Set again for each row, in case the one before stopped short of its reset.
                    matureWeight(500.0);
                    // Opened by a direct call to the feature, so the row does not depend on how an
                    // opened animal is announced.
                    target->eh_animalRecordOpened(animal);
                    *before = target->getValue();
                    matureWeight(800.0);
                    // An empty earlier value is refused, because then any first value would pass
                    // as a change. The new one must also be valid, so clearing the feature does
                    // not count as recalculating it.
                    return [target, before] {
                        return target->isValueValid() && !before->isEmpty() && target->getValue() != *before;
                    };
                },
                stimulus.second,
                [target, matureWeight] {
                    // Puts the weight back before the feature lets go of the animal, so the next
                    // row starts from 500 with no animal open in this feature.
                    matureWeight(500.0);
                    target->reset();
                });
        }
    }
}

QTEST_MAIN(TestStartupWiring)
#include "tst_startupwiring.moc"
