/*
 * Drives the automatic drafter from the far end of simulated serial lines and checks the exact
 * bytes it answers. One set of objects is built in initTestCase() and shared by all tests: a
 * virtual load cell feeds the weighing engine and the live weight model, while two ports carry
 * commands to the drafter. A test sends a command, emits the state machine's response signal where
 * the answer is deferred, then reads the line again. Because state is shared, init() resets the
 * drafter before each test or data row, and tests that need a certain load set it with
 * placeLoad().
 */
#include "drafting_fixture.h"

#include "../serialport/serial_simend.h"

#include "drafting/autodrafting.h"
#include "drafting/draftcondition.h"
#include "drafting/draftrule.h"
#include "drafting/draftingmodel.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/liveweight/liveweightfilter.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "platform/eeprom.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "platform/simulatedeeprom_sim.h"
#include "platform/simulatedserialports_sim.h"
#include "scp/scpmodel.h"
#include "serialport/serial.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_celltabl.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace draftingtest;

namespace {

// The cell used for normal weighing. noLoadCell() swaps in another code and has to return to this
// one for the tests after it.
constexpr int kAutoDraftTestCellCode = 2;
// Makes 1000 kg equal to 1 mV/V, so a 20 kg load adds 0.02 times kCountsPerMilliVoltPerVolt to the
// zero reading.
constexpr double kAutoDraftTestCountsPerKg = SimulatedAdcLoadCell::kCountsPerMilliVoltPerVolt / 1000.0;
// An upper limit, not a fixed delay: each wait ends as soon as its condition holds.
constexpr int kAutoDraftTestSettleMs = 15000;
const QString kAutoDraftTestPort = QStringLiteral("ttySP1");
const QString kAutoDraftTestOtherPort = QStringLiteral("ttySP0");
// Listening time for answers set off by an emitted signal, and for checking that a line stays
// silent.
constexpr int kAutoDraftTestReplyMs = 150;

} // namespace

// The automatic drafter's commands over a real pty, with the weight from the
// virtual load cell; the machine's answers are the signaller's response
// signals, emitted by the test as the chart will.
class TestAutoDrafting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void immediateReplies_data();
    void immediateReplies();
    void overrideByRI();
    void deferredDirection_data();
    void deferredDirection();
    void errorGoesToTheAskingPort();
    void rawWeight();
    void underloadIsNoWeight();
    void noLoadCell_data();
    void noLoadCell();

private:
    // Returns false on timeout instead of asserting itself, since a QVERIFY in a helper would
    // leave only the helper and let the test run on.
    bool placeLoad(double kg);
    // Gives null for a port name that initTestCase() did not add.
    SimEnd* far(const QString& name) const { return m_farEnds.value(name).get(); }

    std::unique_ptr<Fixture> m_fixture;
    std::unique_ptr<QObject> m_root;
    std::unique_ptr<SimulatedSerialPorts> m_lines;
    // Shared pointers because QMap copies its values, which a unique_ptr does not allow.
    QMap<QString, std::shared_ptr<SimEnd>> m_farEnds;
    // This object and the facade are deleted by hand in cleanupTestCase(); the model is only
    // borrowed from its static instance.
    StateMachine* m_machine = nullptr;
    WeighScaleFacade* m_facade = nullptr;
    LiveWeightModel* m_model = nullptr;
};

void TestAutoDrafting::initTestCase()
{
    // Qt must know the type by name before a queued signal can carry it, so this comes before the
    // engine starts.
    qRegisterMetaType<WeighScaleFacade::LiveWeightMessage>("WeighScaleFacade::LiveWeightMessage");
    m_fixture = std::make_unique<Fixture>();
    QVERIFY(m_fixture->isOpen());
    m_root = std::make_unique<QObject>();
    // The folder has to exist before the image can be written, and the image is in place before
    // WandMSetupModel is initialised.
    const QString eeprom = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    QVERIFY(QDir().mkpath(QFileInfo(eeprom).absolutePath()));
    QVERIFY(SimulatedEeprom::writeImage(eeprom, SimulatedEeprom::blankImage(QStringLiteral("LW7300,100001"))));
    QVERIFY(WandMSetupModel::Initialise(m_root.get()));

    m_machine = new StateMachine();
    DraftingModel::instance(m_root.get());
    AutoDrafting::Initialise(m_root.get());
    // Taken after Initialise(), which sets up the instance that the connections below need.
    AutoDrafting* drafter = AutoDrafting::m_instance;
    SM::StateMachineSignaller* signaller = &m_machine->signaller;
    // As start-up connects them.
    QVERIFY(connect(drafter, &AutoDrafting::scpRI, signaller, &SM::StateMachineSignaller::eh_RIO));
    // Three signals go from the drafter to the signaller as requests, and three responses come
    // back. The tests emit RHResponse and RDResponse themselves to play the machine's part;
    // without these connections a deferred command would never be answered.
    QVERIFY(connect(drafter, &AutoDrafting::scpRI0x, signaller, &SM::StateMachineSignaller::eh_RIOx));
    QVERIFY(connect(drafter, &AutoDrafting::draftingSetupCommandReceived, signaller,
                    &SM::StateMachineSignaller::eh_draftingSetupCommandReceived));
    QVERIFY(connect(signaller, &SM::StateMachineSignaller::RHResponse, drafter,
                    &AutoDrafting::eh_RHscpResponseAvailable));
    QVERIFY(connect(signaller, &SM::StateMachineSignaller::RDResponse, drafter,
                    &AutoDrafting::eh_RDscpResponseAvailable));
    QVERIFY(connect(signaller, &SM::StateMachineSignaller::RIOResponse, drafter,
                    &AutoDrafting::eh_RIscpResponseAvaiable));

    m_facade = m_fixture->app()->weighScaleFacade();
    // The engine is initialised and its modes are set before the model and the filter exist, and
    // it starts only once both are there to take its output.
    m_facade->initWeighScaleEngine();
    m_facade->eh_weightsAndMeasuresModeUpdatedFromQuorvel(0);
    m_facade->eh_weightsAndMeasuresHiResolutionModeUpdatedFromQuorvel(false);
    LiveWeightModel::Initialise(m_root.get());
    m_model = LiveWeightModel::_instance;
    QVERIFY(m_model);
    // Not stored anywhere; its lifetime is left to m_root, passed as its parent.
    new LiveWeightFilter(m_root.get(), m_facade, m_model);
    m_facade->startWeighScaleEngine();
    // The cell starts at its no-load reading, so the engine can find its zero before any load is
    // placed.
    m_facade->setVirtualAdcValue(int(SimulatedAdcLoadCell::kZeroCounts), 0);
    m_facade->setVirtualLoadCell(kAutoDraftTestCellCode, true);
    // Placing a load while zeroing is still going on could take that load into the zero, so wait
    // for the cell, the zero and the end of any manual zero.
    QTRY_VERIFY_WITH_TIMEOUT(WeighScalePortPrivate::CELLID_GoodLoadcellAttached && WeighScalePortPrivate::ZERO_Ready
                                 && !WeighScalePortPrivate::ZERO_ManualZeroInProgress,
                             kAutoDraftTestSettleMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_facade->isNoLoadcellAnimalInductionMode(), kAutoDraftTestSettleMs);

    // Each device is added before its Serial is made, since Serial is given the matching /dev
    // path. The SimEnd then opens the other side of the same line and acts as the remote drafter.
    m_lines = std::make_unique<SimulatedSerialPorts>();
    for (const QString& device : {kAutoDraftTestPort, kAutoDraftTestOtherPort}) {
        QVERIFY(m_lines->addDevice(device));
        auto* serial = new Serial(m_root.get(), QStringLiteral("/dev/") + device);
        QVERIFY(serial->scpModel());
        auto farEnd = std::make_shared<SimEnd>(SimulatedSerialPorts::simPath(device));
        QVERIFY(farEnd->isOpen());
        m_farEnds.insert(device, farEnd);
    }
}

void TestAutoDrafting::cleanupTestCase()
{
    // Teardown runs from users to what they use: far ends, then everything under m_root, then the
    // facade that the filter points to, then the simulated lines, the machine and finally the
    // database fixture.
    m_farEnds.clear();
    m_root.reset();
    delete m_facade;
    m_lines.reset();
    delete m_machine;
    m_fixture.reset();
    ScpModel::acknowledgeEnabled = false;
    ScpModel::exceptionMessagesEnabled = false;
}

void TestAutoDrafting::init()
{
    // These switches are static and shared by all ports. Acknowledgements and error replies must
    // be on for "^" and "(13)" to appear, and carriage returns off for replies to match byte for
    // byte.
    ScpModel::acknowledgeEnabled = true;
    ScpModel::exceptionMessagesEnabled = true;
    ScpModel::carriageReturnEnabled = false;
    // Clears what an earlier test may have left: a pending RH, a direction override from
    // overrideByRI(), and the in-progress flag that SSWR sets.
    AutoDrafting::m_instance->resetRHScpCommand();
    DraftingModel::instance()->setOverride(false, QString());
    m_machine->signaller.setAutoDraftingInProcess(false);
    // A command on each line clears any deferred reply still owed.
    for (const auto& farEnd : qAsConst(m_farEnds)) {
        // RR answers with the single byte "^". The read after it discards anything else on the
        // line, so a late reply cannot be taken for the next test's answer.
        farEnd->exchange("{RR}", 1);
        farEnd->readFor(0);
    }
}

bool TestAutoDrafting::placeLoad(double kg)
{
    // Load is added on top of the zero reading and rounded to whole counts, as the virtual
    // converter takes an integer.
    m_facade->setVirtualAdcValue(int(std::lround(SimulatedAdcLoadCell::kZeroCounts + kg * kAutoDraftTestCountsPerKg)),
                                 0);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kAutoDraftTestSettleMs) {
        // An empty scale counts as settled when the engine reads exactly zero and the model has
        // stopped offering a valid weight.
        if (kg == 0.0 && m_facade->weight() == 0.0 && !m_model->isValidWeight())
            return true;
        // Stable and valid could still describe the previous load, so the weight must also be
        // within half a resolution step of the target. With a step of 0.5 kg, 20 kg is accepted
        // from 19.75 to 20.25.
        if (kg > 0 && m_model->isStable() && m_model->isValidWeight()
            && std::fabs(m_facade->weight() - kg) <= m_facade->resolution() / 2)
            return true;
        // Waits with the event loop running; a plain sleep would hold back the signals and timers
        // that update the model.
        QTest::qWait(20);
    }
    return false;
}

void TestAutoDrafting::immediateReplies_data()
{
    // Numbers in round brackets are hexadecimal error codes, so "(14)" is error 20 and "(13)" is
    // error 19. An empty reply means that the command must produce nothing yet.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("RR") << QByteArray("{RR}") << QByteArray("^");
    QTest::newRow("RR with a parameter") << QByteArray("{RR5}") << QByteArray("(13)");
    QTest::newRow("RH 2") << QByteArray("{RH2}") << QByteArray("(F9)");
    QTest::newRow("RH is deferred") << QByteArray("{RH}") << QByteArray();
    QTest::newRow("RH 1 is deferred") << QByteArray("{RH1}") << QByteArray();
    QTest::newRow("RD before RH") << QByteArray("{RD}") << QByteArray("(14)");
    QTest::newRow("RD with a parameter") << QByteArray("{RD1}") << QByteArray("(13)");
    QTest::newRow("RW with a parameter") << QByteArray("{RW1}") << QByteArray("(13)");
    QTest::newRow("RAW with a parameter") << QByteArray("{RAW1}") << QByteArray("(13)");
    QTest::newRow("RI without a parameter") << QByteArray("{RI}") << QByteArray("(12)");
    QTest::newRow("RI 1") << QByteArray("{RI1}") << QByteArray("(10)");
    // A direction of one digit is accepted, as overrideByRI() shows with "{RI0,4}"; two digits are
    // refused.
    QTest::newRow("RI two digits") << QByteArray("{RI0,45}") << QByteArray("(10)");
    QTest::newRow("SSWR") << QByteArray("{SSWR}") << QByteArray("(FD)");
    QTest::newRow("SSWR with a parameter") << QByteArray("{SSWR7}") << QByteArray("(FD)");
}

void TestAutoDrafting::immediateReplies()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    // The second argument is the number of reply bytes expected, for example 4 for "(13)" and 0
    // for a deferred command.
    QCOMPARE(far(kAutoDraftTestPort)->exchange(request, reply.size()), reply);
    // SSWR answers with an error code and still marks drafting as in progress, so the reply alone
    // does not show its effect.
    if (request.startsWith("{SSWR"))
        QVERIFY(m_machine->signaller.isAutoDraftingInProgress());
    // Silence could also mean that the command was ignored; the pending flag proves that RH was
    // taken and is waiting for the machine.
    if (request.startsWith("{RH") && reply.isEmpty())
        QVERIFY(AutoDrafting::m_instance->isRHPending());
}

void TestAutoDrafting::overrideByRI()
{
    DraftingSetupModel* setup = m_fixture->app()->draftingSetupModel();
    // With arrows in use, code 4 from the line is held as direction "-4" and has to be turned back
    // into "[4]" when read. init() has no step that undoes this setting.
    setup->setUsesArrows(true);
    QCOMPARE(far(kAutoDraftTestPort)->exchange("{RI0,4}", 1), QByteArray("^"));
    QCOMPARE(DraftingModel::instance()->direction(), QStringLiteral("-4"));
    // Reading it back gives the drafter's code, inside the command.
    QCOMPARE(far(kAutoDraftTestPort)->exchange("{RI0}", 3), QByteArray("[4]"));
    // No direction: no reply at all.
    DraftingModel::instance()->setOverride(true, DraftingModel::kUnknownDirectionString);
    QCOMPARE(far(kAutoDraftTestPort)->exchange("{RI0}", 0), QByteArray());
}

// A "RH", the machine's direction when the animal is ready, then "RD" and
// the record answer.
void TestAutoDrafting::deferredDirection_data()
{
    // With a usable weight the direction is sent and RD is then accepted. In the last two rows no
    // direction goes out, so a following RD is refused at once with "(14)". "port moved on" sends
    // another command on the same line, which cancels the waiting RH.
    QTest::addColumn<double>("load");
    QTest::addColumn<bool>("otherCommandBetween");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QByteArray>("directionReply");
    QTest::addColumn<QByteArray>("rdReply");
    QTest::newRow("weighed and recorded") << 20.0 << false << true << QByteArray("[2]") << QByteArray("^");
    QTest::newRow("weighed, record refused") << 20.0 << false << false << QByteArray("[2]") << QByteArray("(14)");
    QTest::newRow("no usable weight") << 0.0 << false << true << QByteArray("(14)") << QByteArray("(14)");
    QTest::newRow("port moved on") << 20.0 << true << true << QByteArray() << QByteArray("(14)");
}

void TestAutoDrafting::deferredDirection()
{
    QFETCH(double, load);
    QFETCH(bool, otherCommandBetween);
    QFETCH(bool, recorded);
    QFETCH(QByteArray, directionReply);
    QFETCH(QByteArray, rdReply);
    QVERIFY(placeLoad(load));
    SimEnd* line = far(kAutoDraftTestPort);
    QCOMPARE(line->exchange("{RH}", 0), QByteArray());
    if (otherCommandBetween)
        QCOMPARE(line->exchange("{RW1}", 4), QByteArray("(13)"));
    // Plays the machine reporting direction 2. The same signal is sent in every row; only the load
    // and the command in between decide what reaches the line.
    emit m_machine->signaller.RHResponse(QStringLiteral("2"));
    QCOMPARE(line->readFor(kAutoDraftTestReplyMs), directionReply);
    // RD becomes valid only after a direction was really sent, not after an error or a dropped
    // reply.
    QCOMPARE(AutoDrafting::m_instance->isRDExpected(), directionReply == "[2]");
    if (directionReply != "[2]") {
        QCOMPARE(line->exchange("{RD}", rdReply.size()), rdReply);
        return;
    }
    // RD is deferred like RH: nothing is sent until the machine says whether the record was
    // stored, then "^" for true or "(14)" for false.
    QCOMPARE(line->exchange("{RD}", 0), QByteArray());
    emit m_machine->signaller.RDResponse(recorded);
    QCOMPARE(line->readFor(kAutoDraftTestReplyMs), rdReply);
    QVERIFY(!AutoDrafting::m_instance->isRDExpected());
    QVERIFY(placeLoad(0));
}

void TestAutoDrafting::errorGoesToTheAskingPort()
{
    // Needed because the "port moved on" row returns early with 20 kg still on the scale. With no
    // load the machine's direction turns into an error, which is the reply being routed here.
    QVERIFY(placeLoad(0));
    QCOMPARE(far(kAutoDraftTestPort)->exchange("{RH}", 0), QByteArray());
    // Another port's command makes that port the current command port.
    QCOMPARE(far(kAutoDraftTestOtherPort)->exchange("{RW1}", 4), QByteArray("(13)"));
    // The error must go to the port that sent RH, although the other port was the last to send a
    // command. Unlike a second command on the same line, one from another port does not cancel the
    // request.
    emit m_machine->signaller.RHResponse(QStringLiteral("2"));
    QCOMPARE(far(kAutoDraftTestPort)->readFor(kAutoDraftTestReplyMs), QByteArray("(14)"));
    QCOMPARE(far(kAutoDraftTestOtherPort)->readFor(kAutoDraftTestReplyMs), QByteArray());
}

void TestAutoDrafting::rawWeight()
{
    QVERIFY(placeLoad(20.0));
    // Six bytes fit a weight such as "[20.0]"; the content is compared with the model's own text,
    // so both must use the same format.
    const QByteArray stable = far(kAutoDraftTestPort)->exchange("{RW}", 6);
    QCOMPARE(stable, "[" + m_model->weight().toLatin1() + "]");
    // Three bytes are the shortest bracketed number; the length of the raw weight is not fixed
    // here.
    const QByteArray raw = far(kAutoDraftTestPort)->exchange("{RAW}", 3);
    QVERIFY2(raw.startsWith('[') && raw.endsWith(']'), raw.constData());
    // The brackets are cut off before parsing: "[20.13]" has 7 characters, so mid(1, 5) gives
    // "20.13". Text that is not a number parses as 0 and fails the 0.5 kg limit.
    QVERIFY2(std::fabs(raw.mid(1, raw.size() - 2).toDouble() - 20.0) < 0.5, raw.constData());
    QVERIFY(placeLoad(0));
}

// A cell reading nothing at all: the engine reports underload and no weight;
// the last weight the panel had is not an answer.
void TestAutoDrafting::underloadIsNoWeight()
{
    // A good weight comes first so that the model has an old value it could wrongly repeat.
    QVERIFY(placeLoad(20.0));
    // Zero counts is not an empty scale, which reads kZeroCounts; it lies below the zero reading
    // and so counts as underload.
    m_facade->setVirtualAdcValue(0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_model->isUnderloaded(), kAutoDraftTestSettleMs);
    QCOMPARE(far(kAutoDraftTestPort)->exchange("{RW}", 3), QByteArray("[U]"));
    QVERIFY(placeLoad(0));
    // An empty scale alone is not enough: the underload message must also have given way to a
    // valid one before the next test.
    QTRY_COMPARE_WITH_TIMEOUT(m_model->liveWeightMessage(), int(WeighScaleFacade::WeightValid),
                              kAutoDraftTestSettleMs);
}

// Without a load cell animals are only identified: a direction that does not
// depend on the weight is sent without one; drafting by weight has nothing to
// go on, so every request ends in error 20.
void TestAutoDrafting::noLoadCell_data()
{
    QTest::addColumn<bool>("byWeight");
    QTest::addColumn<QByteArray>("directionReply");
    QTest::newRow("drafting by weight") << true << QByteArray("(14)");
    QTest::newRow("drafting by other criteria") << false << QByteArray("[2]");
}

void TestAutoDrafting::noLoadCell()
{
    QFETCH(bool, byWeight);
    QFETCH(QByteArray, directionReply);
    DraftingSetupModel* setup = m_fixture->app()->draftingSetupModel();
    // A reference to the live rule list, so clearing it or adding to it changes the setup
    // directly.
    QList<DraftRule>& rules = setup->draftingRules().rules();
    rules.clear();
    if (byWeight) {
        // The rule is filled in before it is added, because the list stores a copy. Its first
        // condition is edited in place through the reference, giving "weight less than 300,
        // direction 2".
        DraftRule rule = setup->draftingRules().newDraftRule();
        rule.fromDraftValue(QStringLiteral("2"));
        DraftCondition& condition = rule.conditions().first();
        condition.setField(kWeight);
        condition.setOperatorText(QStringLiteral("(Less than)"));
        condition.setValue(QStringLiteral("300"));
        rules << rule;
    }
    // Confirms that the setup draws the by-weight decision from the rules, as the expected reply
    // depends on it.
    QCOMPARE(setup->isDraftByWeightCriteria(), byWeight);

    // The cell that answers with the code of no cell at all.
    m_facade->setVirtualLoadCell(WeighScalePortPrivate::CELLTABL_DefaultCellCode, true);
    QTRY_VERIFY_WITH_TIMEOUT(m_facade->isNoLoadcellAnimalInductionMode(), kAutoDraftTestSettleMs);
    QVERIFY(!m_model->isValidWeight());
    SimEnd* line = far(kAutoDraftTestPort);
    // Both forms of RH must behave the same. Without weight rules the direction goes out as "[2]"
    // and RD is then expected; with them the reply is "(14)" and it is not.
    for (const QByteArray& request : {QByteArray("{RH}"), QByteArray("{RH1}")}) {
        QCOMPARE(line->exchange(request, 0), QByteArray());
        emit m_machine->signaller.RHResponse(QStringLiteral("2"));
        QCOMPARE(line->readFor(kAutoDraftTestReplyMs), directionReply);
        QCOMPARE(AutoDrafting::m_instance->isRDExpected(), !byWeight);
        QCOMPARE(AutoDrafting::m_instance->isRHPending(), false);
        // The line must still take ordinary commands, and this one separates the two requests.
        QCOMPARE(line->exchange("{RR}", 1), QByteArray("^"));
    }

    // Puts back the shared state: no rules, the normal cell, and a finished zero, since the engine
    // has to settle again after the cell changes.
    rules.clear();
    m_facade->setVirtualLoadCell(kAutoDraftTestCellCode, true);
    QTRY_VERIFY_WITH_TIMEOUT(!m_facade->isNoLoadcellAnimalInductionMode(), kAutoDraftTestSettleMs);
    QTRY_VERIFY_WITH_TIMEOUT(WeighScalePortPrivate::ZERO_Ready && !WeighScalePortPrivate::ZERO_ManualZeroInProgress,
                             kAutoDraftTestSettleMs);
}

// Runs with a core application only: the tests need an event loop for the ports and timers, but no
// display. The moc file is included below because the Q_OBJECT class is declared in this source
// file.
QTEST_GUILESS_MAIN(TestAutoDrafting)
#include "tst_autodrafting.moc"
