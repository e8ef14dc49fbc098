// QUORVEL_TEST_TIMEZONES
#include "animals/fixtagfiltersource.h"
#include "database/animaltablemodel.h"
#include "drafting/direction.h"
#include "drafting/draftingmodel.h"
#include "drafting/draftcondition.h"
#include "drafting/draftrule.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/weightrecordinghistorymodel.h"
#include "database/weighttablemodel.h"
#include "database/databasetableeventpublisher.h"
#include "logging/telemetrylogger.h"
#include "misc/monotonictime.h"
#include "startup/initialise.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "database/abstracttablemodelwithrowsessionid.h"
#include "contextaction/actionobject.h"
#include "mvp/fixtag/fixtagpresenter.h"
#include "mvp/fixtag/fixtagwidget.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "platform/eeprom.h"
#include "security/isecuritymanager.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "platform/simulatedboard.h"
#include "startup/quorvelapp.h"
#include "statemachine/chartnames.h"
#include "statemachine/customevents.h"
#include "statemachine/isessionscreen.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/sessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "../serialport/serial_simend.h"
#include "programobjects.h"
#include "testboard.h"
#include "testsql.h"
#include "weighingwindow.h"
#include "weighscale/weighscalefacade.h"
#include "windowwidgets/mainwindow.h"
#include "database/ifieldattributetable.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QState>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {
constexpr int kChartSettleMs = 20000;
constexpr int kChartCellCode = 2;
// A ramp of this many readings keeps the weight moving for a while.
constexpr int kChartRampSteps = 40;

// How a row drives the chart before the end of the animal.
enum ChartSetup {
    ChartUnknownId,
    ChartAnimalOpen,
    ChartWeightRecorded,
    ChartRecordPending,
    ChartAwrStable,
    ChartRhReceived,
    ChartWaitingForRd,
};
// The weighing screen as the key listener and the guards ask for it, until
// that screen takes part itself.
class ChartWeighingScreen : public SM::ISessionScreen
{
public:
    bool isWeighingScreenActive() const override { return true; }
    QStringList fieldsShownOnDataEntryForm() const override { return {}; }
    bool isFieldBeingEdited() const override { return false; }
};

ChartWeighingScreen g_chartWeighingScreen;

// Waits until the condition holds and takes the first time it does. A
// passing state (a moving weight, a state the chart leaves once the weight
// settles) can be gone when QTRY asks once more after it held, and QTRY then
// waits for it to come back and fails.
bool reached(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}
} // namespace

Q_DECLARE_METATYPE(ChartSetup)

// The main chart in the program's own start-up, on a simulated board: the
// regions along an animal's road, the end of the animal from each
// configuration, offspring pairing and a refused insert.
class TestSessionChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void endOfAnimalResetsEveryRegion_data();
    void endOfAnimalResetsEveryRegion();
    void recordKeyAlongTheRoad();
    void pendingRecordEndsWithTheAnimal_data();
    void pendingRecordEndsWithTheAnimal();
    void idsKnownUnknownAndDuplicated();
    void automaticDrafterRecordsOnRd_data();
    void automaticDrafterRecordsOnRd();
    void automaticRecordingWithAndWithoutId();
    void stabilityTimeOutsideMotionWeighingOnly_data();
    void stabilityTimeOutsideMotionWeighingOnly();
    void offspringIsPairedWithTheDam();
    void refusedInsertKeepsTheAnimal();
    void recordOpenedAtTheRecordKeyAsWithTheAnimal_data();
    void recordOpenedAtTheRecordKeyAsWithTheAnimal();
    void sessionChangeClearsTheDamOnlyWithPermission();
    void recordWritesTheSessionResolutionOnlyWhenItChanged();
    void reportedWeightIsTheStoredOne_data();
    void reportedWeightIsTheStoredOne();
    void lateRecordKeyActsForWhatWasShown_data();
    void lateRecordKeyActsForWhatWasShown();

private:
    SM::ISessionStateMachine* machine() const { return SM::ISessionStateMachine::instance(); }
    SM::StateMachineSignaller* signaller() const { return machine()->getSignaller(); }
    RecordingSetupModel* recording() const { return Singleton<QuorvelApp>::instance().recordingSetupModel(); }
    WeighScaleFacade* facade() const { return Singleton<QuorvelApp>::instance().weighScaleFacade(); }
    bool inInitialStates() const;
    QString activeText() const { return machine()->getCurrentState(); }
    bool reachedState(const QString& name) const
    {
        return reached([this, &name] { return machine()->isInState(name); });
    }
    // Puts kg on the platform and waits for it to be stable.
    bool settle(double kg);
    qint64 addAnimal(const QString& eid);

    TestBoard m_board;
    TestSupport::WeighingWindow m_program;
};

void TestSessionChart::initTestCase()
{
    QVERIFY(m_board.isValid());
    QString reason;
    QVERIFY2(m_program.start(kChartCellCode, kChartSettleMs, &g_chartWeighingScreen, false, &reason),
             qPrintable(reason));
    QTRY_VERIFY2(inInitialStates(), qPrintable(activeText()));
}

void TestSessionChart::cleanupTestCase()
{
    m_program.stop();
}

void TestSessionChart::init()
{
    Singleton<QuorvelApp>::instance().draftingSetupModel()->setDraftingEnabled(false);
    // An RH of an earlier case leaves automatic drafting marked in progress.
    signaller()->setAutoDraftingInProcess(false);
    recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingManual);
    QVERIFY(settle(0));
    machine()->enqueueEventNormalPri(new QEvent(QEvent::Type(SM::EOA)));
    QTRY_VERIFY2(inInitialStates(), qPrintable(activeText()));
}

bool TestSessionChart::inInitialStates() const
{
    using namespace SM::ChartNames;
    for (const QString& name : {kNoCurrentAnimalRecord, kNoCurrentWeightRecord, kNoRecordPending, kUnstable,
                                kAutoDrafterIdle, kNoDam}) {
        if (!machine()->isInState(name))
            return false;
    }
    return machine()->getAnimalID() == -1 && machine()->getWeightID() == -1;
}

bool TestSessionChart::settle(double kg)
{
    facade()->setVirtualAdcValue(TestSupport::simulatedCellCounts(kg), 0);
    const bool settled = QTest::qWaitFor(
        [this, kg] {
            // An empty platform is not reported as a stable weight.
            if (kg == 0)
                return facade()->weight() == 0.0;
            return facade()->isStable() && qAbs(facade()->weight() - kg) < 1.0;
        },
        kChartSettleMs);
    if (!settled)
        qWarning("the platform did not settle on %g kg: the engine shows %g kg, %s, message %d; chart in %s", kg,
                 facade()->weight(), facade()->isStable() ? "stable" : "unstable",
                 LiveWeightModel::_instance->liveWeightMessage(), qPrintable(activeText()));
    return settled;
}

qint64 TestSessionChart::addAnimal(const QString& eid)
{
    TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (eid) VALUES (?)"), {eid});
    return TestSql::value(QStringLiteral("SELECT animalid FROM AnimalTable WHERE eid = ?"), {eid}).toLongLong();
}

void TestSessionChart::endOfAnimalResetsEveryRegion_data()
{
    QTest::addColumn<ChartSetup>("setup");
    QTest::addColumn<QString>("state");
    QTest::newRow("unknown ID") << ChartUnknownId << SM::ChartNames::kUnknownID;
    QTest::newRow("animal record open") << ChartAnimalOpen << SM::ChartNames::kAnimalRecordOpen;
    QTest::newRow("weight recorded, lock-out") << ChartWeightRecorded << SM::ChartNames::kRecordLockOut;
    QTest::newRow("record pending") << ChartRecordPending << SM::ChartNames::kRecordPending;
    QTest::newRow("automatic recording stable") << ChartAwrStable << SM::ChartNames::kStable;
    QTest::newRow("drafter RH received") << ChartRhReceived << SM::ChartNames::kRHReceived;
    QTest::newRow("drafter waiting for RD") << ChartWaitingForRd << SM::ChartNames::kWaitingForRD;
}

void TestSessionChart::endOfAnimalResetsEveryRegion()
{
    QFETCH(ChartSetup, setup);
    QFETCH(QString, state);
    static int animal = 0;
    const QString eid = QStringLiteral("98200000000%1").arg(4000 + ++animal);
    switch (setup) {
    case ChartUnknownId:
        signaller()->eh_EIDReceived(eid);
        break;
    case ChartAnimalOpen:
        addAnimal(eid);
        signaller()->eh_EIDReceived(eid);
        QTRY_VERIFY(machine()->isInState(SM::ChartNames::kAnimalRecordOpen));
        signaller()->eh_DataEntry(WeightTableModel::kAnimalNotesColumnName, QStringLiteral("note"));
        QTRY_VERIFY(machine()->isInState(SM::ChartNames::kWeightRecordOpen));
        break;
    case ChartWeightRecorded:
        addAnimal(eid);
        signaller()->eh_EIDReceived(eid);
        QVERIFY(settle(64));
        signaller()->eh_REC(false);
        break;
    case ChartRecordPending:
        QVERIFY(settle(10));
        facade()->setVirtualAdcValue(TestSupport::simulatedCellCounts(50), kChartRampSteps);
        QVERIFY(reached([this] { return !facade()->isStable(); }));
        signaller()->eh_REC(false);
        break;
    case ChartAwrStable:
        // Waits for an ID that does not come.
        recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingAutoWithId);
        QVERIFY(settle(20));
        break;
    case ChartRhReceived:
        signaller()->eh_RH();
        break;
    case ChartWaitingForRd:
        // With an animal on the platform the direction goes out once the
        // weight settles again after the RH.
        Singleton<QuorvelApp>::instance().draftingSetupModel()->setDraftingEnabled(true);
        QVERIFY(settle(30));
        signaller()->eh_RH();
        QVERIFY2(reachedState(SM::ChartNames::kRHReceived), qPrintable(activeText()));
        DraftingModel::instance()->setOverride(true, QStringLiteral("1"));
        QVERIFY(settle(35));
        break;
    }
    QVERIFY2(reachedState(state), qPrintable(activeText()));

    machine()->enqueueEventNormalPri(new QEvent(QEvent::Type(SM::EOA)));
    QTRY_VERIFY2(inInitialStates(), qPrintable(activeText()));
    QVERIFY(machine()->getAllData().isEmpty());
}

void TestSessionChart::recordKeyAlongTheRoad()
{
    const QString eid = QStringLiteral("982000000007001");
    const qint64 animal = addAnimal(eid);
    QSignalSpy recorded(signaller(), &SM::StateMachineSignaller::weightRecorded);
    signaller()->eh_EIDReceived(eid);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kAnimalRecordOpen));
    QCOMPARE(machine()->getAnimalID(), animal);

    // The record key on a stable weight records it at once; a second press
    // during the lock-out is swallowed. (The engine may report movement soon
    // after, and a press in the watch states would end the animal, so the
    // second press is queued while the weight is being recorded.)
    QVERIFY(settle(42));
    auto* swallow = qobject_cast<QAbstractTransition*>(
        INamingService::instance()->resolve(QStringLiteral("RECORD / do nothing...")));
    QVERIFY(swallow);
    QSignalSpy swallowed(swallow, &QAbstractTransition::triggered);
    QMetaObject::Connection again = connect(signaller(), &SM::StateMachineSignaller::weightRecorded, this, [this] {
        machine()->enqueueEventHiPri(new SM::RecordEvent(false));
    });
    QTest::keyClick(m_program.window(), Qt::Key_F1);
    QTRY_COMPARE(recorded.count(), 1);
    disconnect(again);
    QTRY_COMPARE(swallowed.count(), 1);
    const qint64 first = machine()->getWeightID();
    QVERIFY(first != -1);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT animalid FROM WeightTable WHERE weightid = ?"), {first}).toLongLong(),
             animal);
    QVERIFY(qAbs(TestSql::value(QStringLiteral("SELECT weight FROM WeightTable WHERE weightid = ?"), {first}).toDouble()
                 - 42.0)
            < 1.0);
    QTest::qWait(100);
    QCOMPARE(recorded.count(), 1);
    // The session keeps the resolution the weight was recorded with.
    QVERIFY(TestSql::value(QStringLiteral("SELECT sessionresolution FROM SessionTable WHERE sessionid = ?"),
                           {TestSql::value(QStringLiteral("SELECT sessionid FROM WeightTable WHERE weightid = ?"), {first})})
                .toDouble()
            > 0);

    // The next animal: the key on a moving weight waits for stability.
    signaller()->eh_EIDReceived(QStringLiteral("982000000007002"));
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kUnknownID));
    facade()->setVirtualAdcValue(TestSupport::simulatedCellCounts(58), kChartRampSteps);
    QVERIFY(reached([this] { return !facade()->isStable(); }));
    QTest::keyClick(m_program.window(), Qt::Key_F1);
    QVERIFY2(reachedState(SM::ChartNames::kRecordPending), qPrintable(activeText()));
    QTRY_COMPARE_WITH_TIMEOUT(recorded.count(), 2, kChartSettleMs);
    const qint64 second = machine()->getWeightID();
    QVERIFY(second != first);
    QVERIFY(qAbs(TestSql::value(QStringLiteral("SELECT weight FROM WeightTable WHERE weightid = ?"), {second})
                     .toDouble()
                 - 58.0)
            < 1.0);
    QVERIFY(machine()->isInState(SM::ChartNames::kNoRecordPending));

    // Escape ends the animal; the modified mark of its record is cleared.
    signaller()->eh_ESC();
    QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kNoCurrentAnimalRecord), qPrintable(activeText()));
    QCOMPARE(TestSql::value(QStringLiteral("SELECT modified FROM WeightTable WHERE weightid = ?"), {second}).toInt(), 0);
}

// The record key pressed on a moving weight waits for the weight to settle,
// but only while that animal is on the platform: once the platform is empty
// or another animal's ID has come, no weight is recorded without a key.
void TestSessionChart::pendingRecordEndsWithTheAnimal_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("recordsTheFirst");
    QTest::newRow("the load leaves before it settles") << "leaves" << false;
    QTest::newRow("another animal's ID while the load moves") << "other ID" << false;
    QTest::newRow("the same ID read again") << "same ID" << true;
}

void TestSessionChart::pendingRecordEndsWithTheAnimal()
{
    QFETCH(QString, then);
    QFETCH(bool, recordsTheFirst);
    static int row = 0;
    ++row;
    const QString first = QStringLiteral("98200000002%1").arg(2 * row, 4, 10, QLatin1Char('0'));
    const QString second = QStringLiteral("98200000002%1").arg(2 * row + 1, 4, 10, QLatin1Char('0'));
    const auto weightRows = [] {
        return TestSql::value(QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE weight IS NOT NULL")).toInt();
    };
    const int rowsBefore = weightRows();
    QSignalSpy recorded(signaller(), &SM::StateMachineSignaller::weightRecorded);
    QSignalSpy returned(LiveWeightModel::_instance, &LiveWeightModel::returnToZero);

    signaller()->eh_EIDReceived(first);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kUnknownID));
    facade()->setVirtualAdcValue(TestSupport::simulatedCellCounts(420), kChartRampSteps);
    QVERIFY(reached([this] { return facade()->weight() > 0 && !facade()->isStable(); }));
    QTest::keyClick(m_program.window(), Qt::Key_F1);
    QVERIFY2(reachedState(SM::ChartNames::kRecordPending), qPrintable(activeText()));

    if (then == QLatin1String("leaves")) {
        facade()->setVirtualAdcValue(TestSupport::simulatedCellCounts(0), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!returned.isEmpty(), kChartSettleMs);
        QTRY_VERIFY2_WITH_TIMEOUT(machine()->isInState(SM::ChartNames::kNoRecordPending), qPrintable(activeText()),
                                  kChartSettleMs);
        signaller()->eh_EIDReceived(second);
        QVERIFY(settle(380));
    } else if (then == QLatin1String("other ID")) {
        signaller()->eh_EIDReceived(second);
        QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kNoRecordPending), qPrintable(activeText()));
        QVERIFY(settle(380));
    } else {
        signaller()->eh_EIDReceived(first);
        QVERIFY(settle(420));
    }

    if (recordsTheFirst) {
        QTRY_COMPARE_WITH_TIMEOUT(recorded.count(), 1, kChartSettleMs);
        QCOMPARE(recorded.first().first().value<AVMap>().value(QStringLiteral("eid")).toString(), first);
        const QVariant weight =
            TestSql::value(QStringLiteral("SELECT w.weight FROM WeightTable w JOIN AnimalTable a ON a.animalid = "
                                          "w.animalid WHERE a.eid = ?"),
                           {first});
        QVERIFY(qAbs(weight.toDouble() - 420.0) < 1.0);
        return;
    }
    // The settled weight is left for a key press.
    QTest::qWait(500);
    QCOMPARE(recorded.count(), 0);
    QCOMPARE(weightRows(), rowsBefore);
    QVERIFY2(machine()->isInState(SM::ChartNames::kNoRecordPending), qPrintable(activeText()));
}

void TestSessionChart::idsKnownUnknownAndDuplicated()
{
    const QString known = QStringLiteral("982000000008001");
    const qint64 animal = addAnimal(known);
    QSignalSpy unknown(signaller(), &SM::StateMachineSignaller::unknownAnimal);

    // Unknown: held, no animal row until a weight record needs one.
    const QString stranger = QStringLiteral("982000000008002");
    signaller()->eh_EIDReceived(stranger);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kUnknownID));
    QCOMPARE(unknown.count(), 1);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM AnimalTable WHERE eid = ?"), {stranger}).toInt(), 0);

    // Known: that animal is selected.
    signaller()->eh_EIDReceived(known);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kAnimalRecordOpen));
    QCOMPARE(machine()->getAnimalID(), animal);

    // Duplicated in a field that allows duplicates: the fix-tag list is
    // filtered to them; back on the weighing screen without a choice the
    // region starts again.
    IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable();
    QVERIFY(fat->setAttribute(QStringLiteral("eid"), IFieldAttributeTable::kDuplicatesAllowedColumnName,
                              QStringLiteral("true")));
    machine()->enqueueEventNormalPri(new QEvent(QEvent::Type(SM::EOA)));
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kNoCurrentAnimalRecord));
    QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (eid) VALUES (?)"), {known}));
    signaller()->eh_EIDReceived(known);
    QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kFixTagState), qPrintable(activeText()));
    QCOMPARE(Singleton<QuorvelApp>::instance().fixTagFilterSource()->getValue().toString(), known);
    // The fix-tag screen opened by itself, listing exactly the two animals.
    FixTagWidget* fixTag = nullptr;
    QTRY_VERIFY((fixTag = m_program.window()->findChild<FixTagWidget*>()) != nullptr);
    QTRY_COMPARE(fixTag->presenter()->sourceModel()->rowCount(), 2);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM AnimalTable WHERE eid = ?"), {known}).toInt(), 2);
    m_program.window()->popSavedLayoutStrategy(1);
    QTRY_VERIFY(!m_program.window()->findChild<FixTagWidget*>());
    emit m_program.window()->weighScreenActivated(true);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kNoCurrentAnimalRecord));
    QVERIFY(fat->setAttribute(QStringLiteral("eid"), IFieldAttributeTable::kDuplicatesAllowedColumnName,
                              QStringLiteral("false")));
}

// The drafter on a wired line, through the command engine, AutoDrafting and
// the chart: the replies are what the drafter reads on its end of the line.
void TestSessionChart::automaticDrafterRecordsOnRd_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("eid");
    QTest::newRow("known EID") << true << QStringLiteral("982000000009001");
    // The animal is made from the held ID once the weight record opens: the
    // acknowledgement waits until the record is the animal's.
    QTest::newRow("unknown EID") << false << QStringLiteral("982000000009002");
}

void TestSessionChart::automaticDrafterRecordsOnRd()
{
    QFETCH(bool, known);
    QFETCH(QString, eid);
    // Drafting by weight: light animals to direction 2.
    DraftingSetupModel* setup = Singleton<QuorvelApp>::instance().draftingSetupModel();
    setup->setDraftingEnabled(true);
    QList<DraftRule>& rules = setup->draftingRules().rules();
    const QList<DraftRule> rulesBefore = rules;
    DraftRule light = setup->draftingRules().newDraftRule();
    light.fromDraftValue(QStringLiteral("2"));
    light.conditions().first().setField(QStringLiteral("weight"));
    light.conditions().first().setOperatorText(QStringLiteral("(Less than)"));
    light.conditions().first().setValue(QStringLiteral("300"));
    rules = {light};
    QVERIFY(setup->isDraftByWeightCriteria());
    SimEnd drafter(m_board.path(QStringLiteral("/sim/ttySP1")));
    QVERIFY(drafter.isOpen());
    QSignalSpy recorded(signaller(), &SM::StateMachineSignaller::weightRecorded);
    QSignalSpy rdReplies(signaller(), &SM::StateMachineSignaller::RDResponse);

    // Error replies are off until the client turns them on, so a refused
    // command is answered with silence; a drafter turns them on first.
    QCOMPARE(drafter.exchange("{RD}", 0), QByteArray());
    QCOMPARE(drafter.exchange("{ZE1}", 0), QByteArray());
    QCOMPARE(drafter.exchange("{RD}", 4), QByteArray("(14)"));
    QVERIFY(machine()->isInState(SM::ChartNames::kAutoDrafterIdle));

    // RH while the animal is still moving: no answer until the weight is
    // stable, then the direction.
    if (known)
        addAnimal(eid);
    signaller()->eh_EIDReceived(eid);
    QTRY_VERIFY(machine()->isInState(known ? SM::ChartNames::kAnimalRecordOpen : SM::ChartNames::kUnknownID));
    QVERIFY(settle(20));
    facade()->setVirtualAdcValue(TestSupport::simulatedCellCounts(36), kChartRampSteps);
    QVERIFY(reached([this] { return !facade()->isStable(); }));
    QCOMPARE(drafter.exchange("{RH}", 0), QByteArray());
    QVERIFY2(reachedState(SM::ChartNames::kRHReceived), qPrintable(activeText()));
    const QByteArray early = drafter.readFor(100);
    QVERIFY2(early.isEmpty() || facade()->isStable(), early.constData());
    const QByteArray reply = early + drafter.readAtLeast(3 - early.size(), kChartSettleMs);
    QVERIFY(facade()->isStable());
    const QString code = Direction::mapStringToAutoDrafterString(DraftingModel::instance()->getValue());
    QVERIFY(!code.isEmpty());
    QCOMPARE(reply, "[" + code.toLatin1() + "]");
    QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kWaitingForRD), qPrintable(activeText()));

    // RD records the weight with its direction and is acknowledged (whatever
    // the acknowledgement switch), and the acknowledgement is out before the
    // weight is announced.
    int rdRepliesAtRecord = -1;
    const QMetaObject::Connection order = connect(signaller(), &SM::StateMachineSignaller::weightRecorded, this,
                                                  [&] { rdRepliesAtRecord = rdReplies.count(); });
    // What the store holds when the acknowledgement goes out.
    QString ownerAtReply;
    const QMetaObject::Connection owner = connect(signaller(), &SM::StateMachineSignaller::RDResponse, this, [&] {
        ownerAtReply = TestSql::value(QStringLiteral("SELECT a.eid FROM WeightTable w JOIN AnimalTable a "
                                                     "ON a.animalid = w.animalid WHERE w.weightid = ?"),
                                      {machine()->getWeightID()})
                           .toString();
    });
    QCOMPARE(drafter.exchange("{RD}", 1), QByteArray("^"));
    QTRY_COMPARE(recorded.count(), 1);
    disconnect(order);
    disconnect(owner);
    QCOMPARE(rdRepliesAtRecord, 1);
    QCOMPARE(ownerAtReply, eid);
    const qint64 weightId = machine()->getWeightID();
    QVERIFY(qAbs(TestSql::value(QStringLiteral("SELECT weight FROM WeightTable WHERE weightid = ?"), {weightId})
                     .toDouble()
                 - 36.0)
            < 1.0);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT draftdirection FROM WeightTable WHERE weightid = ?"), {weightId})
                 .toString(),
             DraftingModel::instance()->getValue());
    // The exchange is over: a second RD is refused.
    QCOMPARE(drafter.exchange("{RD}", 4), QByteArray("(14)"));
    QCOMPARE(recorded.count(), 1);

    QCOMPARE(drafter.exchange("{ZE0}", 0), QByteArray());
    rules = rulesBefore;
}

void TestSessionChart::automaticRecordingWithAndWithoutId()
{
    QSignalSpy recorded(signaller(), &SM::StateMachineSignaller::weightRecorded);

    // Without an ID: stable for the stability time, recorded without a key.
    recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingAutoNoId);
    QVERIFY(settle(45));
    QTRY_COMPARE(recorded.count(), 1);
    QVERIFY(machine()->isInState(SM::ChartNames::kAWRReadyToRecord));
    QVERIFY(qAbs(TestSql::value(QStringLiteral("SELECT weight FROM WeightTable WHERE weightid = ?"),
                                {machine()->getWeightID()})
                     .toDouble()
                 - 45.0)
            < 1.0);
    QVERIFY(settle(0));
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kNoCurrentWeightRecord));

    // With an ID and the no-EID time-out: no ID comes, the time-out records.
    recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingAutoWithIdTimeout);
    recording()->setNoEidTimeoutEnabled(true);
    recording()->setNoEidTimeoutValue(0.8);
    QTRY_VERIFY(inInitialStates());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(settle(47));
    QTRY_COMPARE_WITH_TIMEOUT(recorded.count(), 2, kChartSettleMs);
    QVERIFY2(clock.elapsed() >= 800, qPrintable(QString::number(clock.elapsed())));
    recording()->setNoEidTimeoutEnabled(false);
}

void TestSessionChart::stabilityTimeOutsideMotionWeighingOnly_data()
{
    QTest::addColumn<int>("damping");
    QTest::addColumn<bool>("waitsForStabilityTime");
    QTest::newRow("cattle damping: stability time") << int(WeighingSetupModel::DAMP3_CATTLE) << true;
    QTest::newRow("motion weighing: none") << int(WeighingSetupModel::IN_MOTION) << false;
}

// Automatic recording waits for the stability time after a stable reading,
// except in motion weighing, where a stable reading records at once.
void TestSessionChart::stabilityTimeOutsideMotionWeighingOnly()
{
    QFETCH(int, damping);
    QFETCH(bool, waitsForStabilityTime);
    WeighingSetupModel* weighing = Singleton<QuorvelApp>::instance().weighingSetupModel();
    const WeighingSetupModel::DampSystem dampingBefore = weighing->dampSystem();
    weighing->setDampSystem(WeighingSetupModel::DampSystem(damping));
    auto* stabilityTimer = signaller()->findChild<QTimer*>(QStringLiteral("awrStabilityTimer"));
    QVERIFY(stabilityTimer);
    auto* stable = qobject_cast<QState*>(INamingService::instance()->resolve(SM::ChartNames::kStable));
    QVERIFY(stable);
    int entries = 0;
    bool timerRunningOnEntry = false;
    const QMetaObject::Connection watch = connect(stable, &QState::entered, this, [&] {
        ++entries;
        timerRunningOnEntry = stabilityTimer->isActive();
    });
    QSignalSpy recorded(signaller(), &SM::StateMachineSignaller::weightRecorded);

    recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingAutoNoId);
    QVERIFY(settle(44));
    QTRY_COMPARE_WITH_TIMEOUT(recorded.count(), 1, kChartSettleMs);
    disconnect(watch);
    QVERIFY(entries >= 1);
    QCOMPARE(timerRunningOnEntry, waitsForStabilityTime);
    QVERIFY(qAbs(TestSql::value(QStringLiteral("SELECT weight FROM WeightTable WHERE weightid = ?"),
                                {machine()->getWeightID()})
                     .toDouble()
                 - 44.0)
            < 1.0);

    weighing->setDampSystem(dampingBefore);
    QVERIFY(settle(0));
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kNoCurrentWeightRecord));
}

void TestSessionChart::offspringIsPairedWithTheDam()
{
    recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingOffspringPairing);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kNoDam));
    const QString damEid = QStringLiteral("982000000005001");
    const qint64 dam = addAnimal(damEid);
    QSignalSpy damSet(signaller(), &SM::StateMachineSignaller::damIsSet);
    signaller()->eh_setAsDam(dam);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kDamSet));
    QCOMPARE(machine()->getDamID(), dam);
    QTRY_VERIFY(!damSet.isEmpty());
    QCOMPARE(damSet.last().at(0).toLongLong(), dam);

    // The next animal opened is her offspring.
    const QString calfEid = QStringLiteral("982000000005002");
    signaller()->eh_EIDReceived(calfEid);
    QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kAnimalRecordOpen), qPrintable(activeText()));
    QTRY_COMPARE(TestSql::value(QStringLiteral("SELECT dameid FROM AnimalTable WHERE eid = ?"), {calfEid}).toString(),
                 damEid);
    QTRY_VERIFY(machine()->getWeightID() != -1);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT parentalstatus FROM WeightTable WHERE weightid = ?"),
                            {machine()->getWeightID()})
                 .toString(),
             WeightTableModel::kParentalStatus_Offspring());

    signaller()->eh_clearDam();
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kNoDam));
    QCOMPARE(machine()->getDamID(), qint64(-1));
}

// A weight record the database refuses to open (a full NAND): the record
// key says why and records nothing, the animal stays on the platform, and
// once the database takes rows again the next press records it.
void TestSessionChart::refusedInsertKeepsTheAnimal()
{
    const QString eid = QStringLiteral("982000000006001");
    const qint64 animal = addAnimal(eid);
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER chartRefuseWeight BEFORE INSERT ON WeightTable BEGIN SELECT "
                                         "RAISE(ABORT, 'refused by test'); END")));
    const int before = TestSql::value(QStringLiteral("SELECT COUNT(*) FROM WeightTable")).toInt();
    signaller()->eh_EIDReceived(eid);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kAnimalRecordOpen));
    QVERIFY(settle(55));
    QSignalSpy recorded(signaller(), &SM::StateMachineSignaller::weightRecorded);
    QSignalSpy notRecorded(signaller(), &SM::StateMachineSignaller::weightNotRecorded);
    signaller()->eh_REC(false);
    QTRY_COMPARE(notRecorded.count(), 1);
    QVERIFY2(notRecorded.at(0).at(0).toString().contains(QStringLiteral("refused by test")),
             qPrintable(notRecorded.at(0).at(0).toString()));
    QCOMPARE(recorded.count(), 0);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM WeightTable")).toInt(), before);
    QVERIFY2(machine()->isInState(SM::ChartNames::kAnimalRecordOpen), qPrintable(activeText()));
    QCOMPARE(machine()->getAnimalID(), animal);

    // Once the database takes rows again the animal records, with its
    // telemetry record.
    QVERIFY(TestSql::exec(QStringLiteral("DROP TRIGGER chartRefuseWeight")));
    QVERIFY(TelemetryLogger::exists());
    TelemetryLogger::instance().setEnabled(true);
    const auto weightRecordsSent = [] {
        QFile telemetry(TelemetryLogger::instance().currentFilePath());
        return telemetry.open(QIODevice::ReadOnly) ? telemetry.readAll().count("\"weight recorded\"") : 0;
    };
    const int sentBefore = weightRecordsSent();
    QTRY_VERIFY(!machine()->isRecordKeyLockout());
    signaller()->eh_REC(false);
    QTRY_COMPARE(recorded.count(), 1);
    const QVariant weight = TestSql::value(QStringLiteral("SELECT weight FROM WeightTable WHERE animalid = ?"), {animal});
    QVERIFY(weight.isValid());
    QVERIFY(qAbs(weight.toDouble() - 55.0) < 1.0);
    QCOMPARE(weightRecordsSent(), sentBefore + 1);
    QVERIFY(settle(0));
    QTRY_VERIFY2(inInitialStates(), qPrintable(activeText()));
}

void TestSessionChart::recordOpenedAtTheRecordKeyAsWithTheAnimal_data()
{
    QTest::addColumn<bool>("refusedFirst");
    QTest::newRow("opened with the animal") << false;
    QTest::newRow("refused then, opened at the record key") << true;
}

// A weight record the database refused when the animal came (a full NAND)
// is opened at the record key as it would have been with the animal: an
// offspring's record carries its mark, and the chart hears of the opening.
void TestSessionChart::recordOpenedAtTheRecordKeyAsWithTheAnimal()
{
    QFETCH(bool, refusedFirst);
    static int row = 0;
    ++row;
    recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingOffspringPairing);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kNoDam));
    const qint64 dam = addAnimal(QStringLiteral("98200000002%1").arg(8000 + 2 * row));
    const QString calfEid = QStringLiteral("98200000002%1").arg(8001 + 2 * row);
    const qint64 calf = addAnimal(calfEid);
    signaller()->eh_setAsDam(dam);
    QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kDamSet), qPrintable(activeText()));
    if (refusedFirst) {
        QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER chartRefuseOpening BEFORE INSERT ON WeightTable BEGIN "
                                             "SELECT RAISE(ABORT, 'refused by test'); END")));
    }
    const SM::SessionStateMachine* chart = SM::SessionStateMachine::_instance;
    const int openingsBefore = chart->offeredEventCount(SM::WRO);
    QSignalSpy opened(signaller(), &SM::StateMachineSignaller::weightRecordOpened);
    QSignalSpy recorded(signaller(), &SM::StateMachineSignaller::weightRecorded);
    signaller()->eh_EIDReceived(calfEid);
    QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kAnimalRecordOpen), qPrintable(activeText()));
    QCOMPARE(machine()->getAnimalID(), calf);
    if (refusedFirst) {
        QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kWeightRecordOpen), qPrintable(activeText()));
        QCOMPARE(machine()->getWeightID(), qint64(-1));
        QCOMPARE(opened.count(), 0);
        QVERIFY(TestSql::exec(QStringLiteral("DROP TRIGGER chartRefuseOpening")));
    }
    QVERIFY(settle(61));
    signaller()->eh_REC(false);
    QTRY_COMPARE(recorded.count(), 1);

    const qint64 weightId = machine()->getWeightID();
    QVERIFY(weightId != -1);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT animalid FROM WeightTable WHERE weightid = ?"), {weightId})
                 .toLongLong(),
             calf);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT parentalstatus FROM WeightTable WHERE weightid = ?"), {weightId})
                 .toString(),
             WeightTableModel::kParentalStatus_Offspring());
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().toLongLong(), weightId);
    QCOMPARE(chart->offeredEventCount(SM::WRO) - openingsBefore, 1);

    QVERIFY(settle(0));
    signaller()->eh_clearDam();
    QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kNoDam), qPrintable(activeText()));
}

// Changing the current session unsets the dam of offspring pairing through
// the unset-dam command: a user without its permission leaves the dam set.
void TestSessionChart::sessionChangeClearsTheDamOnlyWithPermission()
{
    recording()->setWeightRecording(IRecordingSetupModel::WeightRecordingOffspringPairing);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kNoDam));
    const qint64 dam = addAnimal(QStringLiteral("982000000019001"));
    signaller()->eh_setAsDam(dam);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kDamSet));
    QCOMPARE(machine()->getDamID(), dam);

    CurrentSessionModel* sessions = CurrentSessionModel::_instance;
    const qint64 first = sessions->currentSessionId();
    const qint64 second = SessionTableModel::_instance->addSessionRecord(QStringLiteral("Chart dam session"));
    QVERIFY(second > 0);

    // Security on and nobody logged on: no permission to unset a dam.
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
    Eeprom eeprom;
    eeprom.setSecurityFeatureEnabled(true);
    eeprom.setSecurityEnabled(true);
    security->logOff();
    QVERIFY(security->isSecurityEnabled());
    sessions->setCurrentSessionId(second);
    QCOMPARE(sessions->currentSessionId(), second);
    QTest::qWait(300);
    QVERIFY2(machine()->isInState(SM::ChartNames::kDamSet), qPrintable(activeText()));
    QCOMPARE(machine()->getDamID(), dam);

    // With security off the same change unsets the dam.
    eeprom.setSecurityEnabled(false);
    eeprom.setSecurityFeatureEnabled(false);
    security->impersonateMaster();
    sessions->setCurrentSessionId(first);
    QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kNoDam), qPrintable(activeText()));
    QCOMPARE(machine()->getDamID(), qint64(-1));
}

// Each record keeps the session's resolution; an unchanged one is not written
// again (no session-row update), a changed one is.
void TestSessionChart::recordWritesTheSessionResolutionOnlyWhenItChanged()
{
    const qint64 session = CurrentSessionModel::_instance->currentSessionId();
    const double resolution = Singleton<QuorvelApp>::instance().weighingSetupModel()->currentResolution();
    QVERIFY(resolution > 0);
    // True once the animal's weight was recorded and the platform emptied.
    const auto recordOne = [this](const QString& eid) {
        addAnimal(eid);
        signaller()->eh_EIDReceived(eid);
        if (!QTest::qWaitFor([this] { return machine()->isInState(SM::ChartNames::kAnimalRecordOpen); }, kChartSettleMs)
            || !settle(47))
            return false;
        QSignalSpy recorded(signaller(), &SM::StateMachineSignaller::weightRecorded);
        signaller()->eh_REC(false);
        const bool done = QTest::qWaitFor([&recorded] { return recorded.count() == 1; }, kChartSettleMs);
        return settle(0) && done && QTest::qWaitFor([this] { return inInitialStates(); }, kChartSettleMs);
    };
    const auto stored = [session] {
        return TestSql::value(QStringLiteral("SELECT sessionresolution FROM SessionTable WHERE sessionid = ?"), {session})
            .toDouble();
    };
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionresolution = ? WHERE sessionid = ?"),
                          {resolution, session}));
    QSignalSpy sessionRows(Database::m_instance->m_sessionTablePublisher, &DatabaseTableEventPublisher::rowUpdated);
    const auto resolutionWrites = [&sessionRows] {
        int writes = 0;
        for (const QList<QVariant>& update : qAsConst(sessionRows))
            writes += update.at(1).value<QList<QString>>().contains(SessionTableModel::kSessionResolutionColumnName);
        return writes;
    };
    QVERIFY2(recordOne(QStringLiteral("982000000018001")), qPrintable(activeText()));
    QCOMPARE(resolutionWrites(), 0);
    QCOMPARE(stored(), resolution);

    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionresolution = ? WHERE sessionid = ?"),
                          {resolution * 10, session}));
    QVERIFY2(recordOne(QStringLiteral("982000000018002")), qPrintable(activeText()));
    QCOMPARE(stored(), resolution);
    QVERIFY(resolutionWrites() >= 1);
}

void TestSessionChart::reportedWeightIsTheStoredOne_data()
{
    QTest::addColumn<bool>("refuseResolution");
    QTest::newRow("everything stored") << false;
    QTest::newRow("session resolution refused") << true;
}

// A recorded weight is reported (the recorded signal, a telemetry record)
// exactly when it is stored: a write that belongs to it and fails leaves
// neither.
void TestSessionChart::reportedWeightIsTheStoredOne()
{
    QFETCH(bool, refuseResolution);
    const qint64 session = CurrentSessionModel::_instance->currentSessionId();
    const double resolution = Singleton<QuorvelApp>::instance().weighingSetupModel()->currentResolution();
    QVERIFY(resolution > 0);
    // A changed resolution is written with the weight.
    QVERIFY(TestSql::exec(QStringLiteral("UPDATE SessionTable SET sessionresolution = ? WHERE sessionid = ?"),
                          {resolution * 10, session}));
    if (refuseResolution) {
        QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER chartRefuseResolution BEFORE UPDATE OF sessionresolution "
                                             "ON SessionTable BEGIN SELECT RAISE(ABORT, 'refused by test'); END")));
    }
    QVERIFY(TelemetryLogger::exists());
    TelemetryLogger::instance().setEnabled(true);
    const auto weightRecordsSent = [] {
        QFile telemetry(TelemetryLogger::instance().currentFilePath());
        return telemetry.open(QIODevice::ReadOnly) ? telemetry.readAll().count("\"weight recorded\"") : 0;
    };
    const int sentBefore = weightRecordsSent();
    const QString eid = refuseResolution ? QStringLiteral("982000000020002") : QStringLiteral("982000000020001");
    addAnimal(eid);
    QSignalSpy recorded(signaller(), &SM::StateMachineSignaller::weightRecorded);
    QSignalSpy notRecorded(signaller(), &SM::StateMachineSignaller::weightNotRecorded);
    signaller()->eh_EIDReceived(eid);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kAnimalRecordOpen));
    QVERIFY(settle(49));
    signaller()->eh_REC(false);
    if (refuseResolution) {
        // Refused: said so, and the animal's record stays open for another
        // record key.
        QTRY_COMPARE(notRecorded.count(), 1);
        QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kDataRecorded)
                         && !machine()->isInState(SM::ChartNames::kWeightRecorded),
                     qPrintable(activeText()));
    } else {
        QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kWeightRecorded), qPrintable(activeText()));
        QCOMPARE(notRecorded.count(), 0);
    }
    const qint64 weightId = machine()->getWeightID();
    QVERIFY(weightId != -1);
    if (refuseResolution)
        QVERIFY(TestSql::exec(QStringLiteral("DROP TRIGGER chartRefuseResolution")));

    const QVariant weight = TestSql::value(QStringLiteral("SELECT weight FROM WeightTable WHERE weightid = ?"), {weightId});
    QCOMPARE(recorded.count(), refuseResolution ? 0 : 1);
    QCOMPARE(weightRecordsSent(), sentBefore + recorded.count());
    QCOMPARE(weight.isNull(), refuseResolution);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT sessionresolution FROM SessionTable WHERE sessionid = ?"), {session})
                 .toDouble(),
             refuseResolution ? resolution * 10 : resolution);
    if (!refuseResolution)
        QVERIFY(qAbs(weight.toDouble() - 49.0) < 1.0);
}

void TestSessionChart::lateRecordKeyActsForWhatWasShown_data()
{
    // What happens between the press and the moment it is acted on.
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("eid");
    // Whether the weight shown moves on after the press (a late press).
    QTest::addColumn<bool>("late");
    // Whether the press records the weight shown at it; else it is refused.
    QTest::addColumn<bool>("records");
    QTest::newRow("the weight moved") << QStringLiteral("weight") << QStringLiteral("982000000021001") << true << true;
    QTest::newRow("another animal's tag came")
        << QStringLiteral("tag") << QStringLiteral("982000000021002") << false << false;
    // Another ID waits in the machine's queue when the press is acted on: it
    // is taken first, so the press is withdrawn, late or not.
    QTest::newRow("another ID queued before the press")
        << QStringLiteral("queued") << QStringLiteral("982000000021004") << true << false;
    QTest::newRow("another ID queued before an early press")
        << QStringLiteral("queued") << QStringLiteral("982000000021005") << false << false;
    // A tag read after the press was acted on is the next animal's: the
    // press, ahead of it, records the animal shown.
    QTest::newRow("a tag after the press was acted on")
        << QStringLiteral("tag after") << QStringLiteral("982000000021006") << true << true;
    // Its animal record stays open: the animal is still the one shown.
    QTest::newRow("the platform emptied") << QStringLiteral("empty") << QStringLiteral("982000000021003") << true << true;
    // The fix-tag screen's "Use" sets the animal: a press made before it is
    // refused, one made after it records the animal chosen.
    QTest::newRow("fix-tag Use after an early press")
        << QStringLiteral("use after") << QStringLiteral("982000000021007") << false << false;
    QTest::newRow("fix-tag Use before a late press")
        << QStringLiteral("use before") << QStringLiteral("982000000021008") << true << true;
}

// The record key acted on late (the loop was held) acts for what the screen
// showed when it was pressed: the weight shown then for the same animal;
// never another animal, or none, for a press made for the earlier one.
void TestSessionChart::lateRecordKeyActsForWhatWasShown()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, eid);
    QFETCH(bool, late);
    QFETCH(bool, records);
    const bool fixTagRoute = meanwhile.startsWith(QLatin1String("use"));
    const QString weighed = QStringLiteral("SELECT COUNT(*) FROM WeightTable WHERE weight IS NOT NULL");
    const int weighedBefore = TestSql::value(weighed).toInt();
    QSignalSpy recorded(signaller(), &SM::StateMachineSignaller::weightRecorded);
    QSignalSpy refused(signaller(), &SM::StateMachineSignaller::recordKeyRefused);
    qint64 animal = addAnimal(eid);
    qint64 pressedAt = -1;
    if (!fixTagRoute) {
        signaller()->eh_EIDReceived(eid);
        QTRY_VERIFY(machine()->isInState(SM::ChartNames::kAnimalRecordOpen));
        QCOMPARE(machine()->getAnimalID(), animal);
        QVERIFY(settle(297));
        pressedAt = MonotonicTime::getMilliSecondsSinceEpoch();
        QTest::qWait(20);
    } else {
        // Two animals share the tag: the fix-tag screen asks which one it is.
        IFieldAttributeTable* fat = Singleton<QuorvelApp>::instance().fieldAttributeTable();
        QVERIFY(fat->setAttribute(QStringLiteral("eid"), IFieldAttributeTable::kDuplicatesAllowedColumnName,
                                  QStringLiteral("true")));
        const auto single = qScopeGuard([fat] {
            fat->setAttribute(QStringLiteral("eid"), IFieldAttributeTable::kDuplicatesAllowedColumnName,
                              QStringLiteral("false"));
        });
        QVERIFY(TestSql::exec(QStringLiteral("INSERT INTO AnimalTable (eid) VALUES (?)"), {eid}));
        QVERIFY(settle(297));
        signaller()->eh_EIDReceived(eid);
        QTRY_VERIFY2(machine()->isInState(SM::ChartNames::kFixTagState), qPrintable(activeText()));
        FixTagWidget* fixTag = nullptr;
        QTRY_VERIFY((fixTag = m_program.window()->findChild<FixTagWidget*>()) != nullptr);
        QTRY_COMPARE(fixTag->presenter()->sourceModel()->rowCount(), 2);
        fixTag->setTableCurrentIndex(1, -1);
        animal = fixTag->presenter()->animalIdOfCurrentRow();
        QVERIFY(animal != -1);
        if (meanwhile == QLatin1String("use after")) {
            pressedAt = MonotonicTime::getMilliSecondsSinceEpoch();
            QTest::qWait(20);
        }
        FixTagUseRecordContextAction use(fixTag->presenter());
        QVERIFY(use.actionImpl() && use.actionImpl()->isEnabled());
        use.actionImpl()->trigger();
        QCOMPARE(use.chosenAnimalId(), animal);
        QCOMPARE(machine()->getAnimalID(), animal);
        if (meanwhile == QLatin1String("use before")) {
            QTest::qWait(20);
            pressedAt = MonotonicTime::getMilliSecondsSinceEpoch();
        }
        // Back on the weighing screen; the machine has not handled it yet.
        emit m_program.window()->weighScreenActivated(true);
    }

    if (late) {
        QVERIFY(settle(150));
    } else if (meanwhile == QLatin1String("tag")) {
        signaller()->eh_EIDReceived(QStringLiteral("982000000021099"));
        QTRY_VERIFY2(machine()->getAnimalID() != animal, qPrintable(activeText()));
    }
    if (meanwhile == QLatin1String("empty"))
        QVERIFY(settle(0));
    if (meanwhile == QLatin1String("queued"))
        machine()->enqueueEventNormalPri(new SM::IDReceived(AnimalTableModel::kEIDColumnName, "982000000021098"));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    press.setTimestamp(ulong(pressedAt));
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : m_program.window(), &press);
    if (meanwhile == QLatin1String("tag after"))
        signaller()->eh_EIDReceived(QStringLiteral("982000000021097"));

    if (records) {
        QTRY_COMPARE(recorded.count(), 1);
        const QVariant weight = TestSql::value(
            QStringLiteral("SELECT weight FROM WeightTable WHERE animalid = ? AND weight IS NOT NULL"), {animal});
        QVERIFY2(qAbs(weight.toDouble() - 297) < 1.0, qPrintable(weight.toString()));
        QCOMPARE(TestSql::value(weighed).toInt(), weighedBefore + 1);
        QCOMPARE(refused.count(), 0);
        // The live weight answers the current reading again.
        QVERIFY(qAbs(LiveWeightModel::_instance->weightAsDouble() - facade()->weight()) < 0.01);
        QVERIFY(!LiveWeightModel::_instance->isReadingHeld());
        return;
    }
    QTRY_COMPARE(refused.count(), 1);
    QCOMPARE(refused.first().first().toString(), QStringLiteral("the animal changed after the key was pressed"));
    QTest::qWait(200);
    QCOMPARE(recorded.count(), 0);
    QCOMPARE(TestSql::value(weighed).toInt(), weighedBefore);
}

QTEST_MAIN(TestSessionChart)
#include "tst_sessionchart.moc"
