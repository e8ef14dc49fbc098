#include "mvp/spancal/spancalmodel.h"
#include "mvp/weighingsetup/weighingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "settings/icurrentsettings.h"
#include "testboard.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"

#include <QtTest>

#include <memory>

namespace {

// Readings of the virtual 2000 kg cell at 2 mV/V: 16777 to the mV/V, so
// 16.777 to the kilogram.
constexpr int kResolutionNoLoadReading = 7536;
constexpr int kResolutionTestWeightReading = kResolutionNoLoadReading + 16777; // 1000 kg
constexpr int kResolutionLoadReading = kResolutionNoLoadReading + 10075;       // 600.52 kg
constexpr int kResolutionWaitMs = 15000;

class ResolutionSettingsStub : public ICurrentSettings
{
public:
    bool saveCurrentSettings() override { return true; }
    bool restoreCurrentSettings() override { return true; }
    bool saveBackupSettings() override { return true; }
    bool restoreBackupSettings() override { return true; }
};

} // namespace

// A span calibration by the calibration screen's model on the running engine,
// the weighing setup wired to the engine as at start-up: the display
// resolution the user chose stays; one the calibrated cell no longer offers
// gives way to the nearest, which the calibration's final message names.
class TestSpanCalResolution : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void calibrationKeepsTheChosenResolution_data();
    void calibrationKeepsTheChosenResolution();

private:
    void settle(int reading);

    TestBoard m_board;
    QObject m_root;
    ResolutionSettingsStub m_settings;
    WeighScaleFacade* m_facade = nullptr;
    WeighingSetupModel* m_setup = nullptr;
    std::unique_ptr<SpanCalModel> m_spanCal;
};

void TestSpanCalResolution::initTestCase()
{
    QVERIFY(m_board.isValid());
    createT<INamingService>(&m_root);
    m_facade = new WeighScaleFacade(&m_root);
    m_setup = new WeighingSetupModel(&m_root, &m_settings);
    m_spanCal.reset(SpanCalModel::Initialise());
    // As the start-up connects them.
    connect(m_facade, &WeighScaleFacade::loadcellResolutionChanged, m_setup,
            &WeighingSetupModel::eh_loadcellResolutionChanged);
    connect(m_facade, &WeighScaleFacade::connectedCellCodeChanged, m_setup,
            &WeighingSetupModel::eh_connectedCellCodeChanged);
    connect(m_setup, &WeighingSetupModel::resolutionUpdated, m_facade, &WeighScaleFacade::eh_resolutionUpdatedFromQuorvel);
    SpanCalModel* spanCal = m_spanCal.get();
    connect(m_setup, &WeighingSetupModel::resolutionNoLongerOffered, spanCal,
            &SpanCalModel::eh_resolutionNoLongerOffered);
    connect(spanCal, &SpanCalModel::spanCalCapacityCountsChangedFromUI, m_facade,
            &WeighScaleFacade::eh_spanCalCapacityChanged);
    connect(spanCal, &SpanCalModel::spanCalTestWeightCountsChangedFromUI, m_facade,
            &WeighScaleFacade::eh_spanCalTestWeightChanged);
    connect(spanCal, &SpanCalModel::spanCalScreenActiveStatusChangedFromUI, m_facade,
            &WeighScaleFacade::eh_spanCalScreenAtive);
    connect(m_facade, &WeighScaleFacade::spanCalSettingsChanged, spanCal,
            &SpanCalModel::eh_spanCalSettingsChangedFromWeighScale);
    connect(m_facade, &WeighScaleFacade::spanCalMessageCodeChanged, spanCal, &SpanCalModel::eh_messageChanged);

    m_facade->initWeighScaleEngine();
    m_facade->eh_weightsAndMeasuresModeUpdatedFromQuorvel(0);
    m_facade->startWeighScaleEngine();
    m_facade->setVirtualAdcValue(kResolutionNoLoadReading, 0);
    m_facade->setVirtualLoadCell(2, true);
    // The cell in fine mode: 0.1, 0.2, 0.5, 1, 2 and 5 kg.
    QTRY_COMPARE_WITH_TIMEOUT(m_setup->startResolutionCode(), 18, kResolutionWaitMs);
}

void TestSpanCalResolution::cleanupTestCase()
{
    m_spanCal.reset();
}

void TestSpanCalResolution::settle(int reading)
{
    m_facade->setVirtualAdcValue(reading, 0);
    // The damped output follows the new reading before a step starts.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(WeighScalePortPrivate::DampFactory::GetDamp()->GetLiveOutputCounts() - long(reading) * 16) <= 16,
                             kResolutionWaitMs);
}

void TestSpanCalResolution::calibrationKeepsTheChosenResolution_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("note");
    // The calibration leaves the cell without fine mode: 0.5, 1, 2 and 5 kg.
    QTest::newRow("0.5 kg: kept") << QStringLiteral("0.5") << QString();
    QTest::newRow("0.1 kg: no longer offered, 0.5 kg told")
        << QStringLiteral("0.1") << QStringLiteral("The resolution 0.1 is no longer offered: the resolution is now 0.5.");
}

void TestSpanCalResolution::calibrationKeepsTheChosenResolution()
{
    QFETCH(QString, chosen);
    QFETCH(QString, note);
    // Fine mode on again, as the load-cell setup sets it, after a row's
    // calibration cleared it.
    m_facade->eh_fineModeValidChanged(true);
    QTRY_COMPARE_WITH_TIMEOUT(m_setup->startResolutionCode(), 18, kResolutionWaitMs);
    const int step = m_setup->getResolutionStrList().indexOf(chosen);
    QVERIFY(step >= 0);
    m_setup->setResolution(static_cast<WeighingSetupModel::ResolutionFineMode>(step));
    QCOMPARE(m_setup->currentResolution(), chosen.toDouble());

    settle(kResolutionNoLoadReading);
    m_spanCal->setSpanCalActive(true);
    m_facade->spanCalPrepare();
    m_spanCal->setCapacity(2000.0);
    m_facade->startZeroCalibrationForSpanCal();
    QTRY_COMPARE_WITH_TIMEOUT(m_spanCal->messageCode(), 2, kResolutionWaitMs);
    m_spanCal->setTestWeight(1000.0);
    settle(kResolutionTestWeightReading);
    m_facade->startTestWeightCalibrationForSpanCal();
    QTRY_COMPARE_WITH_TIMEOUT(m_spanCal->messageCode(), 4, kResolutionWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_setup->startResolutionCode(), 20, kResolutionWaitMs);
    QCOMPARE(m_setup->getResolutionStrList(), QStringList({"0.5", "1", "2", "5"}));
    QCOMPARE(m_setup->currentResolution(), 0.5);
    const QString done = QStringLiteral("Test Weight measurement is done");
    QCOMPARE(m_spanCal->message(), note.isEmpty() ? done : done + QLatin1Char('\n') + note);
    m_spanCal->setSpanCalActive(false);
    m_facade->spanCalExit();

    // 600.52 kg on the platform reads 600.5.
    m_facade->setVirtualAdcValue(kResolutionLoadReading, 0);
    QTRY_VERIFY2_WITH_TIMEOUT(m_facade->isStable() && m_facade->weight() == 600.5,
                              qPrintable(QString::number(m_facade->weight())), kResolutionWaitMs);
    settle(kResolutionNoLoadReading);
}

QTEST_GUILESS_MAIN(TestSpanCalResolution)
#include "tst_spancalresolution.moc"
