/*
 * Runs the Vuda4 damping inside the whole engine and watches which system becomes current, which
 * one reports noise and which parameter values are in force. A choice made in the weighing setup
 * is expected to show in the Vuda4 model and, through the facade's slots, in the engine's
 * parameter set. initTestCase builds the application once and makes the signal connections, so the
 * tests all work on the same live objects. Qt Test runs the slots in the order of their
 * declaration and calls init before each data row. As init resets only set 0, the chosen system,
 * the resolution and the model's values carry over from one test to the next.
 */
#include "mvp/weighingsetup/vuda4weighingsetupmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "startup/quorvelapp.h"
#include "testboard.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/dampdamp4v4private.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/vuda4utils.h"
#include "weighscale/weighscaleprivate/wsp_damp3.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"
#include "weighscale/weighscaleprivate/adcreadingqueue.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"

#include <QSignalSpy>
#include <QtTest>

using namespace WeighScalePortPrivate;

namespace {

// The fields of a parameter set that the default sets carry, in one line.
QString integrationSetText(const Vuda4Config& set)
{
    // One text for the whole set lets a single QCOMPARE check it and print both sides when they
    // differ. A double is written with six significant digits by default, so values that differ
    // only beyond those give the same text. Each arg() fills the lowest marker still open, so the
    // calls must stay in the order of the numbers.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13")
        .arg(set.cutoffWaveLength)
        .arg(double(set.uncertaintyFactor))
        .arg(set.maxSkippedPeakCounter)
        .arg(double(set.halfWaveFactor))
        .arg(double(set.peakSkipThreshold))
        .arg(set.isSlidingFilter)
        .arg(double(set.slidingWindowLength))
        .arg(double(set.prefilterBeta))
        .arg(set.prefilterLength)
        .arg(set.directlyMeasuredUncertaintyLength)
        .arg(double(set.directlyMeasuredUncertaintyFactor))
        .arg(double(set.gapSizeMultiplier))
        .arg(set.moveStartTimeBackwardsFlag);
}

int integrationNoiseReports = 0;
// The engine's callback is a plain function pointer that can carry no state, so the count has to
// be kept outside the function.
void integrationCountNoise(qint32)
{
    ++integrationNoiseReports;
}

} // namespace

// The Vuda4 damping inside the engine: the factory, the facade's parameter
// slots and default sets, and the weighing setup that chooses them.
class TestVuda4Integration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void dampingTypeChoosesTheCurrentSystem_data();
    void dampingTypeChoosesTheCurrentSystem();
    void onlyTheCurrentSystemReportsNoise();
    void parameterSlotsReachTheirSet();
    void defaultSetsFollowTypeAndResolution_data();
    void defaultSetsFollowTypeAndResolution();
    void otherSystemsKeepTheSet();
    void engineBaseValuesReachTheVuda4Setup();

private:
    // Declared before m_root, so the board is set up first and torn down last.
    TestBoard m_board;
    QObject m_root;
    // This pointer and the two below stay null until initTestCase has run; the class does not
    // delete them.
    QuorvelApp* m_app = nullptr;
    WeighScaleFacade* m_facade = nullptr;
    Vuda4WeighingSetupModel* m_vuda4 = nullptr;
};

void TestVuda4Integration::initTestCase()
{
    QVERIFY(m_board.isValid());
    // The application comes first because the facade and both models are fetched from it. A failed
    // check in initTestCase makes Qt Test skip all the tests, so they can use the pointers without
    // checking them.
    m_app = Singleton<QuorvelApp>::construct(&m_root);
    m_facade = m_app->weighScaleFacade();
    m_facade->initWeighScaleEngine();
    m_vuda4 = m_app->vuda4WeighingSetupModel();
    // As start-up connects them: every parameter to its set.
    using V = Vuda4WeighingSetupModel;
    using F = WeighScaleFacade;
    // The slots ending in ByIndex take the number of the set along with the value. A parameter
    // left out of this list would change in the model while the engine's set kept its old value.
    connect(m_vuda4, &V::cutoffWaveLengthUpdated, m_facade, &F::eh_cutoffWaveLengthUpdatedByIndexFromQuorvel);
    connect(m_vuda4, &V::uncertFactorUpdated, m_facade, &F::eh_uncertaintyFactorUpdatedByIndexFromQuorvel);
    connect(m_vuda4, &V::directlyMeasuredUncertLengthUpdated, m_facade,
            &F::eh_directlyMeasuredUncertaintyLengthUpdatedByIndexFromQuorvel);
    connect(m_vuda4, &V::directlyMeasuredUncertFactorUpdated, m_facade,
            &F::eh_directlyMeasuredUncertaintyFactorUpdatedByIndexFromQuorvel);
    connect(m_vuda4, &V::maxSkippedPeakCounterUpdated, m_facade,
            &F::eh_maxSkippedPeakCounterUpdatedByIndexFromQuorvel);
    connect(m_vuda4, &V::halfWaveFactorUpdated, m_facade, &F::eh_halfWaveFactorUpdatedByIndexFromQuorvel);
    connect(m_vuda4, &V::peakSkipThresholdUpdated, m_facade, &F::eh_peakSkipThresholdUpdatedByIndexFromQuorvel);
    connect(m_vuda4, &V::isSlidingFilterUpdated, m_facade, &F::eh_isSlidingFilterUpdatedByIndexFromQuorvel);
    connect(m_vuda4, &V::slidingWindowLengthUpdated, m_facade, &F::eh_slidingWindowLengthUpdatedByIndexFromQuorvel);
    connect(m_vuda4, &V::prefilterBetaUpdated, m_facade, &F::eh_prefilterBetaUpdatedByIndexFromQuorvel);
    connect(m_vuda4, &V::prefilterLengthUpdated, m_facade, &F::eh_prefilterLengthUpdatedByIndexFromQuorvel);
    connect(m_vuda4, &V::gapSizeMultiplierUpdated, m_facade, &F::eh_gapSizeMultiplierUpdatedByIndexFromQuorvel);
    connect(m_vuda4, &V::moveStartTimeBackwardsFlagUpdated, m_facade,
            &F::eh_moveStartTimeBackwardsFlagUpdatedByIndexFromQuorvel);
    WeighingSetupModel* setup = m_app->weighingSetupModel();
    // These two connections run in opposite directions: the chosen system goes down to the engine,
    // and the base values the engine reports come back up to the setup.
    connect(setup, &WeighingSetupModel::dampSystemUpdated, m_facade, &F::eh_dampSystemUpdatedFromQuorvel);
    connect(m_facade, &F::dampingSetupChanged, setup, &WeighingSetupModel::eh_dampingSetupChanged);
}

void TestVuda4Integration::init()
{
    // getConfigByIndex returns a reference, so this overwrites the live set in place. Nothing is
    // signalled: the Vuda4 model and the running setup record keep what the last test left in
    // them.
    Vuda4Utils::getConfigByIndex(0) = Vuda4Utils::kStartConfig;
}

void TestVuda4Integration::dampingTypeChoosesTheCurrentSystem_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("current");
    // Only types 7 and 8 select Vuda4. The range runs to 10 so that the numbers on both sides of
    // these two are seen to select Damp3.
    for (int type = 1; type <= 10; ++type)
        QTest::addRow("type %d", type) << type
                                       << int(type == 7 || type == 8 ? DampDecorator::kVuda4Index
                                                                     : DampDecorator::kDamp3Index);
}

void TestVuda4Integration::dampingTypeChoosesTheCurrentSystem()
{
    QFETCH(int, type);
    QFETCH(int, current);
    DampDecorator* decorator = DampFactory::GetDamp();
    QCOMPARE(decorator->systemCount(), 2);
    // The factory hands out the decorator around both systems, so a cast to the Vuda4 damping has
    // to give null.
    QVERIFY(dynamic_cast<DampVuda4V4*>(DampFactory::GetDamp()) == nullptr);
    // The slot is called directly, without the setup model, so this row tests the type number
    // alone and loads no default set through the setup.
    m_facade->eh_dampSystemUpdatedFromQuorvel(quint8(type));
    QCOMPARE(int(decorator->currentSys()), current);
    // The reported outputs are the current system's own.
    Vuda4V4::DAMP_LiveOutputCounts = 123456;
    // The marker written into Vuda4's own output must come through the decorator just when Vuda4
    // is current: true for types 7 and 8, false for the other eight.
    QCOMPARE(decorator->GetLiveOutputCounts() == 123456, current == DampDecorator::kVuda4Index);
    Vuda4V4::DAMP_LiveOutputCounts = 0;
    // One displayed weight for Damp3, one for each Vuda4 parameter set.
    QCOMPARE(int(decorator->getDisplayedWeight().size()), 1 + int(Vuda4Utils::configCount()));
    // With this single set the list checked above holds 1 + 1 = 2 weights.
    QCOMPARE(m_facade->vuda4ConfigCount(), quint16(1));
}

void TestVuda4Integration::onlyTheCurrentSystemReportsNoise()
{
    QCOMPARE(int(DampFactory::GetDamp()->systemCount()), 2);
    // Kept so that the engine's own callback can be put back after the loop.
    auto* saved = callbacks.adcNoiseMeasurement;
    callbacks.adcNoiseMeasurement = integrationCountNoise;
    // Relies on Damp3 being current here; the last row of the test before, type 10, leaves it so.
    QVERIFY(DAMP_OwnsNoiseReport(DampDecorator::kDamp3Index));
    QVERIFY(!DAMP_OwnsNoiseReport(DampDecorator::kVuda4Index));
    m_facade->eh_dampSystemUpdatedFromQuorvel(7);
    QVERIFY(DAMP_OwnsNoiseReport(DampDecorator::kVuda4Index));
    QVERIFY(!DAMP_OwnsNoiseReport(DampDecorator::kDamp3Index));
    // 300 readings that alternate, to both systems: one report per hundred,
    // not two.
    integrationNoiseReports = 0;
    // The step between neighbouring readings grows by one each hundred: 7000 and 7001 at first,
    // then 7000 and 7002, then 7000 and 7003. For i = 101 the value is 7000 + 1 x (1 + 1) = 7002.
    for (int i = 0; i < 300; ++i) {
        AdcReadingQueue* queues[] = {&adcQueueForDamp3, &adcQueueForVuda4};
        for (AdcReadingQueue* queue : queues)
            queue->enqueue(quint16(7000 + (i % 2) * (1 + i / 100)));
        // Both damping tasks, as the decorator schedules them, without the
        // converter's own readings.
        DAMP_ScheduleDampTask();
        // Both tasks are scheduled and the scheduler is started once for each pair of readings, so
        // the two systems advance side by side through the same data.
        SCHEDULE_RepeatingTaskIfNotAlready(DAMP_TaskVuda4V4, DAMP_Vuda4TaskPriority);
        SCHEDULE_Start();
    }
    QCOMPARE(integrationNoiseReports, 2);
    callbacks.adcNoiseMeasurement = saved;
    m_facade->eh_dampSystemUpdatedFromQuorvel(1);
}

void TestVuda4Integration::parameterSlotsReachTheirSet()
{
    // Set 2 does not exist: only the spare set hears of it.
    m_facade->eh_cutoffWaveLengthUpdatedByIndexFromQuorvel(2, 77);
    m_facade->eh_halfWaveFactorUpdatedByIndexFromQuorvel(2, 3.5f);
    // With one set in the list, index 2 lies past its end, so set 0 must still hold what init gave
    // it.
    QCOMPARE(integrationSetText(Vuda4Utils::getConfigByIndex(0)), integrationSetText(Vuda4Utils::kStartConfig));
    QCOMPARE(Vuda4Utils::getConfigByIndex(2).cutoffWaveLength, quint16(77));
    // Set 0: the cutoff and the uncertainty factor also reach the running
    // Vuda4's setup record; the other parameters only the set.
    m_facade->eh_cutoffWaveLengthUpdatedByIndexFromQuorvel(0, 64);
    // This slot takes no index, yet its value is expected in set 0 as well as in the setup record.
    m_facade->eh_uncertaintyFactorUpdatedFromQuorvel(0.75f);
    m_facade->eh_halfWaveFactorUpdatedByIndexFromQuorvel(0, 1.25f);
    m_facade->eh_prefilterLengthUpdatedByIndexFromQuorvel(0, 7);
    m_facade->eh_isSlidingFilterUpdatedByIndexFromQuorvel(0, true);
    // A reference, not a copy, so the last check below still reads the live set after the refused
    // call.
    const Vuda4Config& set = Vuda4Utils::getConfigByIndex(0);
    QCOMPARE(set.cutoffWaveLength, quint16(64));
    QCOMPARE(set.uncertaintyFactor, 0.75f);
    QCOMPARE(set.halfWaveFactor, 1.25f);
    QCOMPARE(set.prefilterLength, quint16(7));
    QVERIFY(set.isSlidingFilter);
    QCOMPARE(DAMPSETU.CutoffWaveLength, quint16(64));
    QCOMPARE(DAMPSETU.UncertaintyFactor, 0.75f);
    // No fifth default set: nothing changes.
    QVERIFY(!m_facade->useDefaultVuda4Confg(static_cast<WeighScaleFacade::Vuda4ConfigIndex>(4)));
    QCOMPARE(set.cutoffWaveLength, quint16(64));
}

void TestVuda4Integration::defaultSetsFollowTypeAndResolution_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("startCode");
    QTest::addColumn<int>("set");
    // Code 18 is 0.1, 19 0.2, 20 0.5 (exactly 0.5 counts as coarse), 21 1.
    QTest::newRow("sheep 0.1") << 8 << 18 << 0;
    QTest::newRow("sheep 0.2") << 8 << 19 << 0;
    QTest::newRow("sheep 0.5") << 8 << 20 << 1;
    QTest::newRow("sheep 1") << 8 << 21 << 1;
    // The set number is 0 for sheep or 2 for cattle, plus 1 from a division of 0.5 upwards: cattle
    // at 0.2 gives 2, cattle at 0.5 gives 3.
    QTest::newRow("cattle 0.2") << 7 << 19 << 2;
    QTest::newRow("cattle 0.5") << 7 << 20 << 3;
    QTest::newRow("cattle 1") << 7 << 21 << 3;
}

void TestVuda4Integration::defaultSetsFollowTypeAndResolution()
{
    QFETCH(int, type);
    QFETCH(int, startCode);
    QFETCH(int, set);
    WeighingSetupModel* setup = m_app->weighingSetupModel();
    // Starting from Damp3 makes the later choice of a Vuda4 type a real change. The resolution is
    // settled in between, because the default set depends on it.
    setup->setDampSystem(WeighingSetupModel::DAMP3_CATTLE);
    setup->eh_loadcellResolutionChanged(startCode, 4, 1, 0);
    setup->setResolution(WeighingSetupModel::RESOLUTION_FINE_STEPS_0);
    setup->setDampSystem(static_cast<WeighingSetupModel::DampSystem>(type));
    const QString expected = integrationSetText(Vuda4Utils::_defaultVuda4Configs[set]);
    QCOMPARE(integrationSetText(Vuda4Utils::getConfigByIndex(0)), expected);
    // The model must show the same values as the engine's set, or the setup would display numbers
    // that are not in force.
    QCOMPARE(m_vuda4->cutoffWaveLength(), Vuda4Utils::_defaultVuda4Configs[set].cutoffWaveLength);
    QCOMPARE(m_vuda4->gapSizeMultiplier(), Vuda4Utils::_defaultVuda4Configs[set].gapSizeMultiplier);
    QCOMPARE(int(DampFactory::GetDamp()->currentSys()), int(DampDecorator::kVuda4Index));
    // A finer step of the same cell picks the fine set of the same animal.
    if (startCode == 20) {
        setup->eh_loadcellResolutionChanged(19, 4, 1, 0);
        setup->setResolution(WeighingSetupModel::RESOLUTION_FINE_STEPS_1); // 0.5 again: no change of set
        QCOMPARE(integrationSetText(Vuda4Utils::getConfigByIndex(0)), expected);
        setup->setResolution(WeighingSetupModel::RESOLUTION_FINE_STEPS_0); // 0.2
        // Only the two rows with code 20 come here, with set 1 or 3, so set - 1 is the fine set of
        // the same animal: 3 becomes 2 for cattle and 1 becomes 0 for sheep.
        QCOMPARE(integrationSetText(Vuda4Utils::getConfigByIndex(0)),
                 integrationSetText(Vuda4Utils::_defaultVuda4Configs[set - 1]));
    }
    // Back to Damp3, so that the tests that follow do not start with a Vuda4 type selected.
    setup->setDampSystem(WeighingSetupModel::DAMP3_CATTLE);
}

void TestVuda4Integration::otherSystemsKeepTheSet()
{
    WeighingSetupModel* setup = m_app->weighingSetupModel();
    setup->setDampSystem(WeighingSetupModel::DAMP3_SHEEP);
    setup->eh_loadcellResolutionChanged(21, 4, 1, 0);
    setup->setResolution(WeighingSetupModel::RESOLUTION_FINE_STEPS_1);
    // Had a default set been loaded, the text would differ: the start set has a cutoff of 100, the
    // four defaults have 28, 28, 96 and 99.
    QCOMPARE(integrationSetText(Vuda4Utils::getConfigByIndex(0)), integrationSetText(Vuda4Utils::kStartConfig));
    setup->setResolution(WeighingSetupModel::RESOLUTION_FINE_STEPS_0);
    setup->setDampSystem(WeighingSetupModel::DAMP3_CATTLE);
}

void TestVuda4Integration::engineBaseValuesReachTheVuda4Setup()
{
    WeighingSetupModel* setup = m_app->weighingSetupModel();
    setup->setDampSystem(WeighingSetupModel::VUDA4_SHEEP);
    // Created after the system is chosen, so signals sent while the default set loads are not
    // counted.
    QSignalSpy cutoff(m_vuda4, &Vuda4WeighingSetupModel::cutoffWaveLengthUpdated);
    // The engine reports a new base cutoff: the Vuda4 setup takes it for set 0.
    setup->eh_dampingSetupChanged(8, 3, quint8(setup->tolerance()), 4, 25, 33, m_vuda4->uncertFactor());
    // Both sheep sets have a cutoff of 28, so 33 is a real change and must be signalled exactly
    // once. Tolerance and uncertainty factor were passed with their present values.
    QCOMPARE(m_vuda4->cutoffWaveLength(), ushort(33));
    QCOMPARE(cutoff.count(), 1);
    // The value gets here through the connection made in initTestCase, from the model's signal to
    // the facade's slot.
    QCOMPARE(Vuda4Utils::getConfigByIndex(0).cutoffWaveLength, quint16(33));
    // Not for a Damp3 system.
    setup->setDampSystem(WeighingSetupModel::DAMP3_CATTLE);
    // Drops whatever the change of system may have signalled, so that the count covers only the
    // next call.
    cutoff.clear();
    setup->eh_dampingSetupChanged(1, 6, quint8(setup->tolerance()), 4, 10, 44, 0.9f);
    QCOMPARE(cutoff.count(), 0);
    QCOMPARE(m_vuda4->cutoffWaveLength(), ushort(33));
}

QTEST_GUILESS_MAIN(TestVuda4Integration)
#include "tst_vuda4integration.moc"
