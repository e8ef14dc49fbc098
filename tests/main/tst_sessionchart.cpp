// QUORVEL_TEST_TIMEZONES
#include "database/animaltablemodel.h"
#include "drafting/draftingmodel.h"
#include "database/database.h"
#include "database/weightrecordinghistorymodel.h"
#include "database/weighttablemodel.h"
#include "logging/telemetrylogger.h"
#include "misc/initialise.h"
#include "mvp/draftingsetup/draftingsetupmodel.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "namingsevice/inamingservice.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "platform/simulatedboard.h"
#include "quorvelapp.h"
#include "statemachine/chartnames.h"
#include "statemachine/customevents.h"
#include "statemachine/isessionstatemachine.h"
#include "statemachine/statemachinesignaller.h"
#include "testboard.h"
#include "testsql.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {
constexpr int kChartSettleMs = 20000;
constexpr int kChartCellCode = 2;
// A ramp of this many readings keeps the weight moving for a while.
constexpr int kChartRampSteps = 40;

int chartCounts(double kg)
{
    return int(std::lround(SimulatedAdcLoadCell::kZeroCounts
                           + kg * SimulatedAdcLoadCell::kCountsPerMilliVoltPerVolt / 1000.0));
}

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
    void offspringIsPairedWithTheDam();
    void refusedInsertEndsTheAnimalOnly();

private:
    SM::ISessionStateMachine* machine() const { return SM::ISessionStateMachine::instance(); }
    SM::StateMachineSignaller* signaller() const { return machine()->getSignaller(); }
    RecordingSetupModel* recording() const { return Singleton<QuorvelApp>::instance().recordingSetupModel(); }
    WeighScaleFacade* facade() const { return Singleton<QuorvelApp>::instance().weighScaleFacade(); }
    bool inInitialStates() const;
    QString activeText() const { return machine()->getCurrentState(); }
    // Puts kg on the platform and waits for it to be stable.
    bool settle(double kg);
    qint64 addAnimal(const QString& eid);

    TestBoard m_board;
    QObject* m_parent = nullptr;
};

void TestSessionChart::initTestCase()
{
    QVERIFY(m_board.isValid());
    QVERIFY(SimulatedBoard::prepare());
    createT<INamingService>(QCoreApplication::instance());
    QString reason;
    QVERIFY2(Database::openConnection(&reason), qPrintable(reason));
    QCOMPARE(Database::examineFile(&reason), Database::FileState::Usable);
    m_parent = new QObject;
    Singleton<TelemetryLogger>::construct(m_parent);
    QVERIFY(Initialise::everything(m_parent, false));
    facade()->setVirtualAdcValue(chartCounts(0), 0);
    facade()->setVirtualLoadCell(kChartCellCode, true);
    QTRY_VERIFY_WITH_TIMEOUT(WeighScalePortPrivate::CELLID_GoodLoadcellAttached && WeighScalePortPrivate::ZERO_Ready
                                 && !WeighScalePortPrivate::ZERO_ManualZeroInProgress && facade()->weight() == 0.0,
                             kChartSettleMs);
    machine()->start();
    QTRY_VERIFY(machine()->isRunning());
    QTRY_VERIFY2(inInitialStates(), qPrintable(activeText()));
}

void TestSessionChart::cleanupTestCase()
{
    WeightRecordingHistoryModel::m_instance.reset();
    delete m_parent;
}

void TestSessionChart::init()
{
    Singleton<QuorvelApp>::instance().draftingSetupModel()->setDraftingEnabled(false);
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
    facade()->setVirtualAdcValue(chartCounts(kg), 0);
    return QTest::qWaitFor(
        [this, kg] {
            // An empty platform is not reported as a stable weight.
            if (kg == 0)
                return facade()->weight() == 0.0;
            return facade()->isStable() && qAbs(facade()->weight() - kg) < 1.0;
        },
        kChartSettleMs);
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
        facade()->setVirtualAdcValue(chartCounts(50), kChartRampSteps);
        QTRY_VERIFY(!facade()->isStable());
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
        QTRY_VERIFY(machine()->isInState(SM::ChartNames::kRHReceived));
        DraftingModel::instance()->setOverride(true, QStringLiteral("1"));
        QVERIFY(settle(35));
        break;
    }
    QTRY_VERIFY2(machine()->isInState(state), qPrintable(activeText()));

    machine()->enqueueEventNormalPri(new QEvent(QEvent::Type(SM::EOA)));
    QTRY_VERIFY2(inInitialStates(), qPrintable(activeText()));
    QVERIFY(machine()->getAllData().isEmpty());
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

void TestSessionChart::refusedInsertEndsTheAnimalOnly()
{
    const QString eid = QStringLiteral("982000000006001");
    addAnimal(eid);
    QVERIFY(TestSql::exec(QStringLiteral("CREATE TRIGGER chartRefuseWeight BEFORE INSERT ON WeightTable BEGIN SELECT "
                                         "RAISE(ABORT, 'refused by test'); END")));
    const int before = TestSql::value(QStringLiteral("SELECT COUNT(*) FROM WeightTable")).toInt();
    signaller()->eh_EIDReceived(eid);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kAnimalRecordOpen));
    QVERIFY(settle(55));
    QSignalSpy recorded(signaller(), &SM::StateMachineSignaller::weightRecorded);
    signaller()->eh_REC(false);
    QTRY_VERIFY2(inInitialStates(), qPrintable(activeText()));
    QCOMPARE(recorded.count(), 0);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT COUNT(*) FROM WeightTable")).toInt(), before);

    // Once the database takes rows again the next animal records, with its
    // telemetry record.
    QVERIFY(TestSql::exec(QStringLiteral("DROP TRIGGER chartRefuseWeight")));
    QVERIFY(TelemetryLogger::exists());
    TelemetryLogger::instance().setEnabled(true);
    const auto weightRecordsSent = [] {
        QFile telemetry(TelemetryLogger::instance().currentFilePath());
        return telemetry.open(QIODevice::ReadOnly) ? telemetry.readAll().count("\"weight recorded\"") : 0;
    };
    const int sentBefore = weightRecordsSent();
    signaller()->eh_EIDReceived(QStringLiteral("982000000006002"));
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kUnknownID));
    signaller()->eh_REC(false);
    QTRY_COMPARE(recorded.count(), 1);
    QTRY_VERIFY(machine()->isInState(SM::ChartNames::kRecordLockOut));
    const qint64 weightId = machine()->getWeightID();
    QVERIFY(qAbs(TestSql::value(QStringLiteral("SELECT weight FROM WeightTable WHERE weightid = ?"), {weightId})
                     .toDouble()
                 - 55.0)
            < 1.0);
    QCOMPARE(TestSql::value(QStringLiteral("SELECT a.eid FROM WeightTable w JOIN AnimalTable a ON a.animalid = "
                                           "w.animalid WHERE w.weightid = ?"),
                            {weightId})
                 .toString(),
             QStringLiteral("982000000006002"));
    QCOMPARE(weightRecordsSent(), sentBefore + 1);
}

QTEST_MAIN(TestSessionChart)
#include "tst_sessionchart.moc"
