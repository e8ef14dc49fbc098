#include "abstractfeature/fieldvaluemodel.h"
#include "database/database.h"
#include "database/sessiontablemodel.h"
#include "database/weightrecordinghistorymodel.h"
#include "database/weighttablemodel.h"
#include "startup/initialise.h"
#include "misc/weightunits.h"
#include "mvp/currentsession/currentsessionmodel.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "mvp/regionalsettings/regionalsettingsmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "platform/simulatedboard.h"
#include "startup/quorvelapp.h"
#include "programobjects.h"
#include "testboard.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {
constexpr int kLiveWeightStartSettleMs = 20000;
// The virtual cell: 2000 kg at 2 mV/V.
constexpr int kLiveWeightStartCellCode = 2;
} // namespace

// The program's start-up, run in this process on a fresh simulated board:
// the live weight from the running engine reaches the field values that the
// drafting rules read, the weight units of the regional settings reach the
// live weight, and the current session keeps the engine's resolution.
class TestLiveWeightStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void liveWeightReachesTheFieldValues();
    void regionalUnitsReachTheLiveWeight();

private:
    TestBoard m_board;
    QObject* m_parent = nullptr;
};

void TestLiveWeightStart::initTestCase()
{
    QVERIFY(m_board.isValid());
    QString reason;
    m_parent = TestSupport::startProgramObjects(false, &reason);
    QVERIFY2(m_parent, qPrintable(reason));
    QVERIFY(LiveWeightModel::_instance);
    QCOMPARE(ILiveWeightModel::instance(), LiveWeightModel::_instance);
    QVERIFY(INamingService::instance()->resolve(QStringLiteral("LiveWeightFilter")));
}

void TestLiveWeightStart::cleanupTestCase()
{
    // As the program ends: the shared history first, then the object graph.
    WeightRecordingHistoryModel::m_instance.reset();
    delete m_parent;
    QVERIFY(!ILiveWeightModel::instance());
}

void TestLiveWeightStart::liveWeightReachesTheFieldValues()
{
    WeighScaleFacade* facade = Singleton<QuorvelApp>::instance().weighScaleFacade();
    FieldValueModel* fieldValues = FieldValueModel::_instance;
    QVERIFY(fieldValues);
    facade->setVirtualAdcValue(int(SimulatedAdcLoadCell::kZeroCounts), 0);
    facade->setVirtualLoadCell(kLiveWeightStartCellCode, true);
    QTRY_VERIFY_WITH_TIMEOUT(WeighScalePortPrivate::CELLID_GoodLoadcellAttached && WeighScalePortPrivate::ZERO_Ready
                                 && !WeighScalePortPrivate::ZERO_ManualZeroInProgress && facade->weight() == 0.0,
                             kLiveWeightStartSettleMs);

    // 75 kg on the platform: the field value is the stable live weight.
    const double counts =
        SimulatedAdcLoadCell::kZeroCounts + 75.0 * SimulatedAdcLoadCell::kCountsPerMilliVoltPerVolt / 1000.0;
    facade->setVirtualAdcValue(int(std::lround(counts)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(fieldValues->getFieldValue(WeightTableModel::kWeightColumnName, -1, -1, -1),
                              QStringLiteral("75.0"), kLiveWeightStartSettleMs);
    QCOMPARE(LiveWeightModel::_instance->weight(), QStringLiteral("75.0"));

    // The cell's resolution is kept in the current session.
    const double resolution = Singleton<QuorvelApp>::instance().weighingSetupModel()->currentResolution();
    QVERIFY(resolution > 0);
    QCOMPARE(SessionTableModel::_instance
                 ->getOneField(CurrentSessionModel::_instance->currentSessionId(),
                               SessionTableModel::kSessionResolutionColumnName)
                 .toDouble(),
             resolution);
    facade->setVirtualAdcValue(int(SimulatedAdcLoadCell::kZeroCounts), 0);
}

void TestLiveWeightStart::regionalUnitsReachTheLiveWeight()
{
    QSignalSpy units(LiveWeightModel::_instance, &LiveWeightModel::weightUnitsChanged);
    RegionalSettingsModel* regional = Singleton<QuorvelApp>::instance().regionalSettingsModel();
    const units::weight::WeightUnits other =
        regional->weightUnits() == units::weight::Pounds ? units::weight::Kilograms : units::weight::Pounds;
    regional->setWeightUnits(other);
    QCOMPARE(units.count(), 1);
    QCOMPARE(units.at(0).at(0).toInt(), int(other));
    QCOMPARE(Singleton<QuorvelApp>::instance().weighingSetupModel()->weightUnits(), other);
}

QTEST_MAIN(TestLiveWeightStart)
#include "tst_liveweightstart.moc"
