#include "abstractfeature/abstractfeature.h"
#include "abstractfeature/abstractfeaturemapper.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/liveweight/liveweightfilter.h"
#include "mvp/liveweight/liveweightmodel.h"
#include "misc/monotonictime.h"
#include "mvp/wandmsetup/wandmsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "platform/simulatedeeprom_sim.h"
#include "startup/quorvelapp.h"
#include "statemachine/customevents.h"
#include "testboard.h"
#include "teststatemachine.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// The virtual cell of these tests: 2000 kg at 2 mV/V.
constexpr int kLiveWeightTestCellCode = 2;
constexpr double kLiveWeightTestCountsPerKg = SimulatedAdcLoadCell::kCountsPerMilliVoltPerVolt / 1000.0;
constexpr int kLiveWeightTestSettleMs = 15000;

// A session state machine that is in the one state a test names.
class LiveWeightTestMachine : public TestStateMachine
{
public:
    bool isInState(const QString& name) const override { return name == activeState; }
    bool isInPEOAStartState() const override { return peoaStart; }
    QString activeState;
    bool peoaStart = false;
};

// The group count feature as the weighing screen's form would keep it.
class LiveWeightTestGroupCount : public AbstractFeature
{
public:
    using AbstractFeature::AbstractFeature;
    QString getFeatureName() const override { return QStringLiteral("groupcount"); }
    bool isUserEditable() const override { return true; }
    QString getValue() const override { return value; }
    void setValue(const QString&) override {}
    QString getUnits() const override { return QString(); }
    bool isCalculatedField() const override { return false; }
    bool isEnabled() override { return enabled; }

    QString value = QStringLiteral("1");
    bool enabled = false;
};

} // namespace

// The live weight from the running engine and its virtual load cell through
// the filter to the model: holding and releasing it, a typed weight, the
// stability and zero edges, movement, and the panel's digits and text.
class TestLiveWeight : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Rules of the digit panel (platform empty and steady).
    void decimalPlaces_data();
    void decimalPlaces();
    void digitsRequired_data();
    void digitsRequired();
    void displayText_data();
    void displayText();
    void engineMessageGatesThePanel_data();
    void engineMessageGatesThePanel();
    void groupCountShowsTheWeightPerHead();
    void movementOnlyInTheRecordLockOut_data();
    void movementOnlyInTheRecordLockOut();

    // The weight from the virtual load cell.
    void animalOnAndOffThePlatform_data();
    void animalOnAndOffThePlatform();
    void holdAndReleaseCatchUpOnce();
    void forcedUnstableEndsWithTheEnginesStability_data();
    void forcedUnstableEndsWithTheEnginesStability();
    void forcedUnstableWhileHeldKeepsTheHeldWeight_data();
    void forcedUnstableWhileHeldKeepsTheHeldWeight();
    void typedWeightOverridesTheEngine();
    // The readings kept for the record key's press time.
    void readingHistoryKeepsOnePerReport();
    void readingHistoryIsBounded();

private:
    // Puts kg on the platform and waits until the engine reports it stable
    // (an empty platform: until it reports 0).
    bool placeLoad(double kg);

    TestBoard m_board;
    QObject m_root;
    QuorvelApp* m_app = nullptr;
    WeighScaleFacade* m_facade = nullptr;
    LiveWeightModel* m_model = nullptr;
    LiveWeightFilter* m_filter = nullptr;
    LiveWeightTestGroupCount* m_groupCount = nullptr;
};

void TestLiveWeight::initTestCase()
{
    QVERIFY(m_board.isValid());
    qRegisterMetaType<WeighScaleFacade::LiveWeightMessage>("WeighScaleFacade::LiveWeightMessage");
    createT<INamingService>(&m_root);
    // A blank EEPROM, so that the trade setup can keep its record.
    const QString eeprom = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    QVERIFY(QDir().mkpath(QFileInfo(eeprom).absolutePath()));
    QVERIFY(SimulatedEeprom::writeImage(eeprom, SimulatedEeprom::blankImage(QStringLiteral("LW7300,100001"))));
    m_app = Singleton<QuorvelApp>::construct(&m_root);
    QVERIFY(WandMSetupModel::Initialise(&m_root));
    m_groupCount = new LiveWeightTestGroupCount(&m_root);
    AbstractFeatureMapper::instance(&m_root)->registerAbstractFeature(m_groupCount);

    m_facade = m_app->weighScaleFacade();
    m_facade->initWeighScaleEngine();
    m_facade->eh_weightsAndMeasuresModeUpdatedFromQuorvel(0);
    m_facade->eh_weightsAndMeasuresHiResolutionModeUpdatedFromQuorvel(false);
    // The filter connects itself to the model, which must exist first.
    m_model = new LiveWeightModel(&m_root, m_facade, m_app->generalSetupModel());
    m_filter = new LiveWeightFilter(&m_root, m_facade, m_model);
    QCOMPARE(ILiveWeightModel::instance(), m_model);
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("LiveWeightFilter")), m_filter);
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("LiveWeightModel")), m_model);
    // As start-up connects the engine's reports to the model.
    QVERIFY(connect(m_facade, &WeighScaleFacade::animalMovementDetected, m_model,
                    &LiveWeightModel::eh_animalMovementDetected));
    QVERIFY(connect(m_facade, &WeighScaleFacade::liveWeightWentToNearZero, m_model,
                    &LiveWeightModel::eh_returnToNearZero));

    // The engine runs with the virtual cell, zeroed and empty.
    m_facade->startWeighScaleEngine();
    m_facade->setVirtualAdcValue(int(SimulatedAdcLoadCell::kZeroCounts), 0);
    m_facade->setVirtualLoadCell(kLiveWeightTestCellCode, true);
    QTRY_VERIFY_WITH_TIMEOUT(WeighScalePortPrivate::CELLID_GoodLoadcellAttached && WeighScalePortPrivate::ZERO_Ready
                                 && !WeighScalePortPrivate::ZERO_ManualZeroInProgress,
                             kLiveWeightTestSettleMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_facade->weight() == 0.0 && m_model->weight() == QLatin1String("0.0"),
                             kLiveWeightTestSettleMs);
    // The panel rows below are written for a display of one decimal.
    QCOMPARE(LiveWeightModel::determineDecimalPlaces(m_facade->getCurrentResolution()), 1);
}

void TestLiveWeight::cleanupTestCase()
{
    delete m_filter;
    delete m_model;
    QVERIFY(!ILiveWeightModel::instance());
    QVERIFY(!INamingService::instance()->resolve(QStringLiteral("LiveWeightFilter")));
    delete m_facade;
}

bool TestLiveWeight::placeLoad(double kg)
{
    m_facade->setVirtualAdcValue(int(std::lround(SimulatedAdcLoadCell::kZeroCounts + kg * kLiveWeightTestCountsPerKg)),
                                 0);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kLiveWeightTestSettleMs) {
        // An empty platform is reported as 0, not necessarily as stable.
        if (kg == 0.0 && m_facade->weight() == 0.0)
            return true;
        if (m_facade->isStable() && std::fabs(m_facade->weight() - kg) <= m_facade->resolution() / 2)
            return true;
        QTest::qWait(20);
    }
    qWarning() << "no stable" << kg << "kg; the engine shows" << m_facade->weight() << m_facade->isStable();
    return false;
}

void TestLiveWeight::decimalPlaces_data()
{
    QTest::addColumn<double>("resolution");
    QTest::addColumn<int>("decimals");
    QTest::newRow("1") << 1.0 << 0;
    QTest::newRow("500") << 500.0 << 0;
    QTest::newRow("0.5") << 0.5 << 1;
    QTest::newRow("0.1") << 0.1 << 1;
    QTest::newRow("0.02") << 0.02 << 2;
    QTest::newRow("0.005") << 0.005 << 3;
    QTest::newRow("0.0001") << 0.0001 << 4;
    QTest::newRow("0.25 is no division size") << 0.25 << 0;
    QTest::newRow("1000 is beyond the series") << 1000.0 << 0;
}

void TestLiveWeight::decimalPlaces()
{
    QFETCH(double, resolution);
    QFETCH(int, decimals);
    QCOMPARE(LiveWeightModel::determineDecimalPlaces(resolution), decimals);
}

void TestLiveWeight::digitsRequired_data()
{
    QTest::addColumn<quint32>("capacityFineQDivisions");
    QTest::addColumn<double>("baseResolution");
    QTest::addColumn<bool>("autoRange");
    QTest::addColumn<bool>("weightsAndMeasures");
    QTest::addColumn<bool>("highResolution");
    QTest::addColumn<int>("digits");
    // 3000 kg in 0.5: the digit 5 scales the 6000 divisions to 30000.
    QTest::newRow("3000 kg by 0.5") << 24000u << 0.5 << false << false << false << 5;
    QTest::newRow("3000 kg by 0.5, high resolution") << 24000u << 0.5 << false << false << true << 6;
    QTest::newRow("whole divisions: 9999 kg") << 39996u << 1.0 << false << false << false << 4;
    QTest::newRow("whole divisions: 10000 kg") << 40000u << 1.0 << false << false << false << 5;
    QTest::newRow("by 10: 100000 kg") << 40000u << 10.0 << false << false << false << 6;
    // Auto range outside trade: 60000 divisions of 0.2 span 12000, not 120000.
    QTest::newRow("auto range by 0.2") << 240000u << 0.2 << true << false << false << 5;
    QTest::newRow("auto range by 0.2 in trade") << 240000u << 0.2 << true << true << false << 6;
    // 0.25 is read by its digit 2: 6000 divisions span 12000.
    QTest::newRow("0.25 by its digit 2") << 24000u << 0.25 << false << false << false << 5;
    QTest::newRow("0.01: the divisions") << 39996u << 0.01 << false << false << false << 4;
    QTest::newRow("0.05: five times") << 8000u << 0.05 << false << false << false << 5;
}

void TestLiveWeight::digitsRequired()
{
    QFETCH(quint32, capacityFineQDivisions);
    QFETCH(double, baseResolution);
    QFETCH(bool, autoRange);
    QFETCH(bool, weightsAndMeasures);
    QFETCH(bool, highResolution);
    QFETCH(int, digits);
    WandMSetupModel::instance()->setHighResolutionMode(highResolution);
    QCOMPARE(WandMSetupModel::instance()->highResolutionMode(), highResolution);
    const int required = m_model->determineDigitsRequired(capacityFineQDivisions, baseResolution, autoRange,
                                                          weightsAndMeasures);
    WandMSetupModel::instance()->setHighResolutionMode(false);
    QCOMPARE(required, digits);
}

void TestLiveWeight::displayText_data()
{
    QTest::addColumn<quint32>("capacityFineQDivisions");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("noDecimalPoint");
    // 10000 divisions of 0.1 need 5 digits, 5000 need 4; the engine's
    // current resolution has one decimal.
    QTest::newRow("5 digits: whole number cut") << 40000u << "123456" << 0 << "12345" << true;
    QTest::newRow("5 digits: decimals cut") << 40000u << "1234.56" << 2 << "1234.5" << false;
    QTest::newRow("4 digits: point dropped") << 20000u << "1234.5" << 1 << "1234" << true;
    QTest::newRow("4 digits: fits") << 20000u << "25.5" << 1 << "25.5" << false;
    QTest::newRow("coarser than the display") << 20000u << "25" << 0 << "25 " << true;
    QTest::newRow("negative whole number keeps its digits") << 20000u << "-12345" << 0 << "-12345" << true;
    QTest::newRow("negative with decimals cut") << 20000u << "-123.45" << 2 << "-123" << true;
}

void TestLiveWeight::displayText()
{
    QFETCH(quint32, capacityFineQDivisions);
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    QFETCH(bool, noDecimalPoint);
    // The panel's digit count comes with a report.
    m_model->eh_WeightChanged(0, 0.1, true, capacityFineQDivisions, 0.1, false, false);
    bool withoutPoint = !noDecimalPoint;
    QCOMPARE(m_model->formatDisplayWeightOutput(text, decimals, &withoutPoint), shown);
    QCOMPARE(withoutPoint, noDecimalPoint);
}

void TestLiveWeight::engineMessageGatesThePanel_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("shown");
    QTest::newRow("weight valid") << int(WeighScaleFacade::WeightValid) << true;
    QTest::newRow("zeroing") << int(WeighScaleFacade::Zeroing) << false;
    QTest::newRow("overload") << int(WeighScaleFacade::Overload) << false;
}

void TestLiveWeight::engineMessageGatesThePanel()
{
    QFETCH(int, message);
    QFETCH(bool, shown);
    m_model->eh_WeightChanged(0, 0.1, false, 20000, 0.1, false, false);
    m_model->eh_liveWeightMessageChanged(WeighScaleFacade::LiveWeightMessage(message));
    QSignalSpy display(m_model, &LiveWeightModel::weightChangedForDisplay);
    QSignalSpy weights(m_model, &LiveWeightModel::weightChanged);
    QSignalSpy stability(m_model, &LiveWeightModel::stableChanged);
    // A change of stability alone reaches only the stability.
    m_model->eh_WeightChanged(0, 0.1, true, 20000, 0.1, false, false);
    QCOMPARE(stability.count(), shown ? 1 : 0);
    QCOMPARE(display.count(), 0);
    // A new weight reaches the panel, or is only kept.
    m_model->eh_WeightChanged(12.3, 0.1, true, 20000, 0.1, false, false);
    QCOMPARE(display.count(), shown ? 1 : 0);
    QCOMPARE(weights.count(), shown ? 1 : 0);
    QCOMPARE(m_model->weight(), QStringLiteral("12.3"));
    m_model->eh_liveWeightMessageChanged(WeighScaleFacade::WeightValid);
    m_model->resetWeight();
}

void TestLiveWeight::groupCountShowsTheWeightPerHead()
{
    m_model->eh_liveWeightMessageChanged(WeighScaleFacade::WeightValid);
    m_groupCount->enabled = true;
    m_groupCount->value = QStringLiteral("4");
    QSignalSpy display(m_model, &LiveWeightModel::weightChangedForDisplay);
    m_model->eh_WeightChanged(100.0, 0.1, true, 20000, 0.1, false, false);
    QCOMPARE(display.count(), 1);
    QCOMPARE(display.at(0).at(0).toString(), QStringLiteral("25.0"));
    // A new count shows the new average; a count of 0 the whole weight.
    QSignalSpy group(m_model, &LiveWeightModel::groupWeightChangedForDisplay);
    m_groupCount->value = QStringLiteral("0");
    m_model->eh_groupCountChanged();
    QCOMPARE(group.count(), 1);
    QCOMPARE(group.at(0).at(0).toString(), QStringLiteral("100.0"));
    // Without the group count on the form, the platform weight.
    m_groupCount->enabled = false;
    m_model->eh_groupCountChanged();
    QCOMPARE(group.count(), 1);
    m_model->eh_WeightChanged(80.0, 0.1, true, 20000, 0.1, false, false);
    QCOMPARE(display.last().at(0).toString(), QStringLiteral("80.0"));
    m_groupCount->value = QStringLiteral("1");
    m_model->resetWeight();
}

void TestLiveWeight::movementOnlyInTheRecordLockOut_data()
{
    QTest::addColumn<bool>("machine");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("peoaStart");
    QTest::addColumn<int>("movements");
    QTest::newRow("no state machine") << false << QString() << false << 0;
    QTest::newRow("no animal") << true << "NoCurrentAnimalRecord" << false << 0;
    QTest::newRow("record lock-out") << true << "RecordLockOut" << false << 1;
    QTest::newRow("waiting for the animal to leave") << true << "AnimalRecordOpen" << true << 1;
}

void TestLiveWeight::movementOnlyInTheRecordLockOut()
{
    QFETCH(bool, machine);
    QFETCH(QString, state);
    QFETCH(bool, peoaStart);
    QFETCH(int, movements);
    std::unique_ptr<LiveWeightTestMachine> sessionMachine;
    if (machine) {
        sessionMachine = std::make_unique<LiveWeightTestMachine>();
        sessionMachine->activeState = state;
        sessionMachine->peoaStart = peoaStart;
    }
    QSignalSpy movement(m_model, &LiveWeightModel::movement);
    WeighScaleFacade::animalMovementDetectedStaticPrivateCallback();
    QCOMPARE(movement.count(), movements);
}

void TestLiveWeight::animalOnAndOffThePlatform_data()
{
    QTest::addColumn<bool>("bananas");
    QTest::newRow("livestock") << false;
    QTest::newRow("bananas") << true;
}

void TestLiveWeight::animalOnAndOffThePlatform()
{
    QFETCH(bool, bananas);
    m_app->generalSetupModel()->setApplicationMode(bananas ? IGeneralSetupModel::APPLICATION_BANANAS
                                                           : IGeneralSetupModel::APPLICATION_LIVESTOCK);
    QSignalSpy leftZero(m_model, &LiveWeightModel::leftZero);
    QSignalSpy returned(m_model, &LiveWeightModel::returnToZero);
    QSignalSpy nearZero(m_facade, &WeighScaleFacade::liveWeightWentToNearZero);
    QSignalSpy stability(m_model, &LiveWeightModel::stableChanged);
    QSignalSpy weights(m_model, &LiveWeightModel::weightChanged);

    QVERIFY(placeLoad(250.0));
    QCOMPARE(leftZero.count(), 1);
    QVERIFY(!stability.isEmpty());
    QCOMPARE(stability.last().at(1).toBool(), true);
    QCOMPARE(stability.last().at(0).toDouble(), 250.0);
    QCOMPARE(weights.last().at(0).toDouble(), 250.0);
    // The text has the decimals of the engine's resolution (auto range).
    QCOMPARE(m_model->weight(),
             QString::number(250.0, 'f', LiveWeightModel::determineDecimalPlaces(m_facade->resolution())));
    QVERIFY(m_model->isValidWeight());
    // Only the engine's near-zero reports have returned to zero so far.
    QCOMPARE(returned.count(), nearZero.count());

    QVERIFY(placeLoad(0.0));
    QCOMPARE(leftZero.count(), 1);
    QCOMPARE(m_model->weight().toDouble(), 0.0);
    // Livestock scales return to zero on the engine's near-zero report only;
    // banana scales also on the drop itself.
    QTRY_VERIFY(nearZero.count() >= 1);
    QCOMPARE(returned.count(), nearZero.count() + (bananas ? 1 : 0));
    m_app->generalSetupModel()->setApplicationMode(IGeneralSetupModel::APPLICATION_LIVESTOCK);
}

void TestLiveWeight::holdAndReleaseCatchUpOnce()
{
    QVERIFY(placeLoad(120.0));
    QSignalSpy reports(m_filter, &LiveWeightFilter::weightChanged);
    QSignalSpy shown(m_model, &LiveWeightModel::weightChanged);

    // Held twice, released with nothing changed: nothing is passed on.
    m_filter->freeze(true);
    m_filter->freeze(true);
    QCOMPARE(m_filter->state(), LiveWeightFilter::FROZEN);
    m_filter->freeze(false);
    QCOMPARE(reports.count(), 0);
    m_filter->freeze(false);
    QCOMPARE(reports.count(), 0);

    // Held while the next animal steps on: the model keeps the held weight,
    // the state machine's stability toggle still gets through.
    m_filter->freeze(true);
    QVERIFY(placeLoad(180.0));
    QCOMPARE(m_model->weight().toDouble(), 120.0);
    QCOMPARE(shown.count(), 0);
    QSignalSpy stability(m_model, &LiveWeightModel::stableChanged);
    m_filter->forceStabilitySignal(false);
    QCOMPARE(stability.count(), 1);
    QCOMPARE(stability.at(0).at(1).toBool(), false);
    QCOMPARE(m_filter->state(), LiveWeightFilter::FROZEN);
    reports.clear();

    // Released: one catch-up report with the engine's weight.
    m_filter->freeze(false);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.at(0).at(0).toDouble(), 180.0);
    QCOMPARE(reports.at(0).at(2).toBool(), true);
    QCOMPARE(m_model->weight().toDouble(), 180.0);

    // An empty platform releases a hold by itself.
    m_filter->freeze(true);
    QVERIFY(placeLoad(0.0));
    QCOMPARE(m_filter->state(), LiveWeightFilter::PASS);
    QCOMPARE(m_model->weight().toDouble(), 0.0);
}

void TestLiveWeight::forcedUnstableEndsWithTheEnginesStability_data()
{
    QTest::addColumn<QString>("atTheEnd");
    QTest::newRow("engine stable again") << "stable";
    QTest::newRow("engine not stable yet") << "forced";
    QTest::newRow("weight moving") << "moving";
}

// The state machine's stability toggle (unstable, then stable a second
// later): the stability the model signals, which the screen and the
// features show, is never "stable" while the engine's, which the record's
// guards read, is not; and the engine's stable report after it is an edge
// that reaches the machine.
void TestLiveWeight::forcedUnstableEndsWithTheEnginesStability()
{
    QFETCH(QString, atTheEnd);
    QVERIFY(placeLoad(50.0));
    QSignalSpy signalled(m_model, &LiveWeightModel::stableChanged);
    auto lastSignalled = [&signalled] { return signalled.isEmpty() || signalled.last().at(1).toBool(); };

    m_facade->forceToUnstable();
    m_filter->forceStabilitySignal(false);
    QVERIFY(!lastSignalled());
    QVERIFY(!m_model->isStable());
    if (atTheEnd == QLatin1String("stable")) {
        QTRY_VERIFY_WITH_TIMEOUT(m_facade->isStable(), kLiveWeightTestSettleMs);
    } else if (atTheEnd == QLatin1String("moving")) {
        m_facade->setVirtualAdcValue(
            int(std::lround(SimulatedAdcLoadCell::kZeroCounts + 90.0 * kLiveWeightTestCountsPerKg)), 200);
        QTRY_VERIFY_WITH_TIMEOUT(m_facade->weight() > 51.0, kLiveWeightTestSettleMs);
    }
    const bool engineStable = m_facade->isStable();
    QCOMPARE(engineStable, atTheEnd == QLatin1String("stable"));
    m_filter->forceStabilitySignal(true);
    QCOMPARE(lastSignalled(), engineStable);
    QCOMPARE(m_model->isStable(), engineStable);
    QCOMPARE(m_model->readingForRecord().stable, engineStable);

    // The engine's own stable report is signalled.
    const int before = signalled.count();
    if (atTheEnd == QLatin1String("moving"))
        m_facade->setVirtualAdcValue(
            int(std::lround(SimulatedAdcLoadCell::kZeroCounts + 90.0 * kLiveWeightTestCountsPerKg)), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_facade->isStable(), kLiveWeightTestSettleMs);
    if (!engineStable) {
        QTRY_VERIFY(signalled.count() > before);
        QVERIFY(lastSignalled());
    }
    QVERIFY(lastSignalled());
    QVERIFY(m_model->readingForRecord().stable);
}

void TestLiveWeight::forcedUnstableWhileHeldKeepsTheHeldWeight_data()
{
    QTest::addColumn<bool>("settled"); // the next animal's weight is stable at the spell's end
    QTest::newRow("next animal settled") << true;
    QTest::newRow("next animal still moving") << false;
}

// The stability toggle while a weight is held for a record (the next animal
// already on the platform): the screen and the record go on with the held
// weight, unstable during the spell and as held at its end; the release
// brings the engine's weight.
void TestLiveWeight::forcedUnstableWhileHeldKeepsTheHeldWeight()
{
    QFETCH(bool, settled);
    QVERIFY(placeLoad(120.0));
    m_filter->freeze(true);
    QVERIFY(placeLoad(180.0));
    QSignalSpy shown(m_model, &LiveWeightModel::weightChangedForDisplay);
    QSignalSpy signalled(m_model, &LiveWeightModel::stableChanged);

    m_facade->forceToUnstable();
    m_filter->forceStabilitySignal(false);
    QCOMPARE(m_model->weight(), QStringLiteral("120.0"));
    QCOMPARE(m_model->readingForRecord().text, QStringLiteral("120.0"));
    QCOMPARE(signalled.count(), 1);
    QVERIFY(!signalled.last().at(1).toBool());
    if (!settled) {
        m_facade->setVirtualAdcValue(
            int(std::lround(SimulatedAdcLoadCell::kZeroCounts + 240.0 * kLiveWeightTestCountsPerKg)), 200);
        QTRY_VERIFY_WITH_TIMEOUT(m_facade->weight() > 181.0, kLiveWeightTestSettleMs);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(m_facade->isStable(), kLiveWeightTestSettleMs);
    }
    m_filter->forceStabilitySignal(true);
    QCOMPARE(m_filter->state(), LiveWeightFilter::FROZEN);
    QCOMPARE(m_model->readingForRecord().text, QStringLiteral("120.0"));
    QCOMPARE(m_model->displayText(), QStringLiteral("120.0"));
    QCOMPARE(shown.count(), 0);
    // Shown stable again, as it was held.
    QCOMPARE(signalled.count(), 2);
    QVERIFY(signalled.last().at(1).toBool());
    QCOMPARE(signalled.last().at(0).toDouble(), 120.0);

    m_filter->freeze(false);
    QVERIFY(placeLoad(settled ? 180.0 : 240.0));
    QCOMPARE(m_model->weight().toDouble(), settled ? 180.0 : 240.0);
    QVERIFY(placeLoad(0.0));
}

void TestLiveWeight::typedWeightOverridesTheEngine()
{
    QVERIFY(placeLoad(60.0));
    LiveWeightTestMachine machine;
    QSignalSpy messages(m_filter, &LiveWeightFilter::liveWeightMessageChanged);
    QSignalSpy reports(m_filter, &LiveWeightFilter::weightChanged);
    QSignalSpy typed(m_model, &LiveWeightModel::overrideWeightEntered);

    m_filter->eh_manualWeightOverride(QStringLiteral("12.5"));
    QCOMPARE(m_filter->state(), LiveWeightFilter::MANUAL_OVERRIDE);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).value<WeighScaleFacade::LiveWeightMessage>(), WeighScaleFacade::WeightValid);
    QCOMPARE(reports.count(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(reports.at(i).at(0).toDouble(), 12.5);
        QCOMPARE(reports.at(i).at(1).toDouble(), 0.1);
        QCOMPARE(reports.at(i).at(2).toBool(), i == 1);
        QCOMPARE(reports.at(i).at(3).toUInt(), 80000u);
    }
    QCOMPARE(typed.count(), 1);
    QCOMPARE(typed.at(0).at(0).toString(), QStringLiteral("12.50"));
    QCOMPARE(m_model->weight(), QStringLiteral("12.5"));

    // The engine's weight, a hold and the stability toggle (a record key
    // on the animal just recorded) do not replace the typed one.
    m_filter->freeze(true);
    QCOMPARE(m_filter->state(), LiveWeightFilter::MANUAL_OVERRIDE);
    QVERIFY(placeLoad(70.0));
    QCOMPARE(m_model->weight(), QStringLiteral("12.5"));
    QSignalSpy signalled(m_model, &LiveWeightModel::stableChanged);
    m_facade->forceToUnstable();
    m_filter->forceStabilitySignal(false);
    QCOMPARE(m_model->weight(), QStringLiteral("12.5"));
    QCOMPARE(m_model->readingForRecord().text, QStringLiteral("12.5"));
    m_filter->forceStabilitySignal(true);
    QCOMPARE(m_model->readingForRecord().text, QStringLiteral("12.5"));
    QCOMPARE(signalled.count(), 2);
    QVERIFY(signalled.last().at(1).toBool());
    QCOMPARE(m_filter->state(), LiveWeightFilter::MANUAL_OVERRIDE);

    // Text that is no number returns to the engine and weighs again.
    reports.clear();
    m_filter->eh_manualWeightOverride(QStringLiteral("twelve"));
    QCOMPARE(m_filter->state(), LiveWeightFilter::PASS);
    QCOMPARE(reports.count(), 0);
    QCOMPARE(machine.postedTypes(), QList<int>{int(SM::ReWeigh)});
    QVERIFY(!machine.posted.front().highPriority);
    QVERIFY(placeLoad(0.0));
}

// Each report of the engine that changes what is shown is kept once, with
// what the model answered for it.
void TestLiveWeight::readingHistoryKeepsOnePerReport()
{
    QVERIFY(placeLoad(100.0));
    QSignalSpy reports(m_facade, &WeighScaleFacade::weightChanged);
    QSignalSpy messages(m_facade, &WeighScaleFacade::liveWeightMessageChanged);
    const int before = m_model->readingHistorySize();
    // The weight swings as an animal's does; each swing is a few reports.
    for (const double kg : {160.0, 90.0, 170.0, 80.0}) {
        m_facade->setVirtualAdcValue(
            int(std::lround(SimulatedAdcLoadCell::kZeroCounts + kg * kLiveWeightTestCountsPerKg)), 0);
        QTRY_VERIFY(std::fabs(m_facade->weight() - kg) <= 10.0);
    }
    QVERIFY(placeLoad(100.0));
    QVERIFY(reports.count() >= 8);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(m_model->readingHistorySize() - before, reports.count());
    bool known = false;
    const LiveWeightModel::Reading last = m_model->readingAt(m_model->lastReadingChangeMs(), &known);
    QVERIFY(known);
    QCOMPARE(last, m_model->currentReading());
}

// However often the weight changes, the history keeps at most its cap:
// the oldest readings go first.
void TestLiveWeight::readingHistoryIsBounded()
{
    QVERIFY(placeLoad(0.0));
    const qint64 start = MonotonicTime::getMilliSecondsSinceEpoch();
    // Straight to the model, as fast as it can take them: a reading each.
    for (int i = 0; i < LiveWeightModel::kReadingHistoryMax + 100; ++i)
        m_model->eh_WeightChanged(i % 2 ? 50.5 : 50.0, 0.5, false, 80000, 0.5, true, false);
    QCOMPARE(m_model->readingHistorySize(), LiveWeightModel::kReadingHistoryMax);
    bool known = false;
    m_model->readingAt(start - 1, &known);
    QVERIFY(!known);
    m_model->readingAt(MonotonicTime::getMilliSecondsSinceEpoch(), &known);
    QVERIFY(known);
    m_model->resetWeight();
    QVERIFY(placeLoad(0.0));
}

QTEST_MAIN(TestLiveWeight)
#include "tst_liveweight.moc"
