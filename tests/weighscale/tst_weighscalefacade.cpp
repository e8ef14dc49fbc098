#include "namingsevice/inamingservice.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "testboard.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/wsp_callback.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_damp3.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace WeighScalePortPrivate;

namespace {
int adcInterrupts = 0;
void countAdcInterrupt()
{
    ++adcInterrupts;
}
} // namespace

class TestWeighScaleFacade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void beforeAnyReport();
    void weightChangedOnlyOnChange();
    void forceToUnstable();
    void liveWeightMessages();
    void loadcellMeasurementNeedsTheSpanCalibrationScreen();
    void nearZeroEventsEmitTheSignal();
    void adcInterruptEveryThirdTick();
    void pausedWeighingKeepsSamplesWaiting();
    void runningEngineDampsTheSimulatedLoad();

private:
    void tick() { QVERIFY(QMetaObject::invokeMethod(m_facade, "eh_timeOut", Qt::DirectConnection)); }

    TestBoard m_board;
    QObject m_root;
    WeighScaleFacade* m_facade = nullptr;
};

void TestWeighScaleFacade::initTestCase()
{
    QVERIFY(m_board.isValid());
    createT<INamingService>(&m_root);
    m_facade = new WeighScaleFacade(&m_root);
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("WeighScaleFacade")), m_facade);
    m_facade->initWeighScaleEngine();
    QVERIFY(callbacks.weightChanged);
    QVERIFY(callbacks.adcNoiseMeasurement);
    QVERIFY(DampFactory::isInitialised());
}

void TestWeighScaleFacade::cleanupTestCase()
{
    delete m_facade;
    m_facade = nullptr;
    QVERIFY(!INamingService::instance()->resolve(QStringLiteral("WeighScaleFacade")));
}

void TestWeighScaleFacade::beforeAnyReport()
{
    QCOMPARE(m_facade->weight(), 0.0);
    QVERIFY(!m_facade->isStable());
    QVERIFY(m_facade->isNoLoadcellAnimalInductionMode());
}

void TestWeighScaleFacade::weightChangedOnlyOnChange()
{
    QSignalSpy spy(m_facade, &WeighScaleFacade::weightChanged);
    callbacks.weightChanged(12.5, 0.5, true, 12000, 0.5, false, false);
    callbacks.weightChanged(12.5, 0.5, true, 12000, 0.5, false, false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDouble(), 12.5);
    QCOMPARE(spy.at(0).at(3).toUInt(), 12000u);
    callbacks.weightChanged(12.5, 0.5, true, 12000, 0.5, true, false); // only auto range differs
    QCOMPARE(spy.count(), 2);
    QCOMPARE(m_facade->weight(), 12.5);
    QVERIFY(m_facade->isStable());
    QVERIFY(m_facade->isAutoRange());
    QCOMPARE(m_facade->capacityFineQDivisions(), 12000u);
}

void TestWeighScaleFacade::forceToUnstable()
{
    callbacks.weightChanged(20.0, 0.5, true, 12000, 0.5, false, false);
    QSignalSpy spy(m_facade, &WeighScaleFacade::weightChanged);
    m_facade->forceToUnstable();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(2).toBool(), false);
    m_facade->forceToUnstable();
    QCOMPARE(spy.count(), 1);
    callbacks.weightChanged(20.0, 0.5, true, 12000, 0.5, false, false); // stable again: a change
    QCOMPARE(spy.count(), 2);
}

void TestWeighScaleFacade::liveWeightMessages()
{
    QSignalSpy messages(m_facade, &WeighScaleFacade::liveWeightMessageChanged);
    QSignalSpy weights(m_facade, &WeighScaleFacade::weightChanged);
    QSignalSpy connected(m_facade, &WeighScaleFacade::loadcellConnectedStatusChanged);
    callbacks.weightChanged(30.0, 0.5, true, 12000, 0.5, false, false);
    weights.clear();

    MAINSCR_DisplayMessage(WeighScaleFacade::ZeroPending); // the stored message: not emitted
    QCOMPARE(messages.count(), 0);
    QVERIFY2(!m_facade->isStable(), "any message but WeightValid clears the stability");
    QCOMPARE(weights.count(), 0);

    CELLID_GoodLoadcellAttached = true;
    MAINSCR_DisplayMessage(WeighScaleFacade::WeightValid);
    MAINSCR_DisplayMessage(WeighScaleFacade::WeightValid);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).value<WeighScaleFacade::LiveWeightMessage>(), WeighScaleFacade::WeightValid);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), true);

    CELLID_GoodLoadcellAttached = false;
    MAINSCR_DisplayMessage(WeighScaleFacade::NoLoadBar);
    QCOMPARE(messages.count(), 2);
    QCOMPARE(connected.count(), 2);
    QCOMPARE(connected.at(1).at(0).toBool(), false);
    QVERIFY(m_facade->isNoLoadcellAnimalInductionMode());
}

void TestWeighScaleFacade::loadcellMeasurementNeedsTheSpanCalibrationScreen()
{
    QSignalSpy spy(m_facade, &WeighScaleFacade::loadcellMeasurementChanged);
    callbacks.loadcellMeasurementChanged(0.5);
    callbacks.loadcellMeasurementChanged(0.6);
    QCOMPARE(spy.count(), 0);
    m_facade->eh_spanCalScreenAtive(true);
    callbacks.loadcellMeasurementChanged(0.6); // the current value is not sent again
    QCOMPARE(spy.count(), 0);
    callbacks.loadcellMeasurementChanged(0.7);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDouble(), 0.7);
    m_facade->eh_spanCalScreenAtive(false);
}

void TestWeighScaleFacade::nearZeroEventsEmitTheSignal()
{
    QSignalSpy spy(m_facade, &WeighScaleFacade::liveWeightWentToNearZero);
    CALLBACK_EventOccurrance(27);
    CALLBACK_EventOccurrance(30);
    CALLBACK_EventOccurrance(29);
    QCOMPARE(spy.count(), 2);
}

void TestWeighScaleFacade::adcInterruptEveryThirdTick()
{
    // Bring the clock's divisor round to a known phase first.
    HAL_EXTI_SetInterruptHook(countAdcInterrupt);
    adcInterrupts = 0;
    while (adcInterrupts == 0)
        tick();
    adcInterrupts = 0;
    QList<int> ticks;
    for (int i = 1; i <= 9; ++i) {
        const int before = adcInterrupts;
        tick();
        if (adcInterrupts != before)
            ticks << i;
    }
    HAL_EXTI_SetInterruptHook(nullptr);
    QCOMPARE(ticks, QList<int>({3, 6, 9}));
}

void TestWeighScaleFacade::pausedWeighingKeepsSamplesWaiting()
{
    tick();
    m_facade->setPausedWeighing(true);
    QVERIFY(m_facade->isPausedWeighing());
    const quint16 clockBefore = m_facade->getCurrentTime();
    const quint16 ticksBefore = TIMER_Ticks();
    QTest::qWait(250); // the simulated converter delivers about 12 samples
    for (int i = 0; i < 5; ++i)
        tick();
    QCOMPARE(m_facade->getCurrentTime(), clockBefore);
    QCOMPARE(TIMER_Ticks(), quint16(ticksBefore + 5));
    m_facade->setPausedWeighing(false);
    tick();
    const int taken = quint16(m_facade->getCurrentTime() - clockBefore);
    QVERIFY2(taken >= 8, qPrintable(QString::number(taken)));
}

void TestWeighScaleFacade::runningEngineDampsTheSimulatedLoad()
{
    SimulatedAdcLoadCell::instance().setLoadKg(400.0);
    m_facade->startWeighScaleEngine();
    const double expected = SimulatedAdcLoadCell::countsForKg(400.0) * 16.0;
    const double oneKg = SimulatedAdcLoadCell::countsForKg(1.0) * 16.0 - SimulatedAdcLoadCell::countsForKg(0.0) * 16.0;
    QTRY_VERIFY_WITH_TIMEOUT(std::fabs(double(DampFactory::GetDamp()->GetLiveOutputCounts()) - expected) < 2 * oneKg,
                             5000);
    SimulatedAdcLoadCell::instance().setLoadKg(0.0);
}

QTEST_GUILESS_MAIN(TestWeighScaleFacade)
#include "tst_weighscalefacade.moc"
