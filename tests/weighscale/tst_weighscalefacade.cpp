/*
 * Drives the weigh-scale facade and the engine beneath it as a Qt Test program. Reports go in
 * through the engine's callback table, and the facade's signals are counted with QSignalSpy. Later
 * tests feed converter counts from a simulated or a virtual load cell and wait for the weight to
 * come out. One facade serves the whole run, and the engine's state is global, so a test starts
 * from what the earlier ones left. Qt Test runs the slots in declaration order, and several tests
 * need that order.
 */
#include "mvp/recordingsetup/recordingsetupmodel.h"
#include "namingservice/inamingservice.h"
#include "startup/quorvelapp.h"
#include "platform/simulatedadcloadcell_sim.h"
#include "testboard.h"
#include "weighscale/weighscalefacade.h"
#include "weighscale/weighscaleprivate/dampdamp4v4private.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/spidevicead779x.h"
#include "weighscale/weighscaleprivate/wsp_callback.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_damp3.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_cellcodestub.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_kv_float.h"
#include "weighscale/weighscaleprivate/wsp_systemsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace WeighScalePortPrivate;

namespace {
// Kept at file scope because the interrupt hook is a plain function with no object to hold a
// count.
int adcInterrupts = 0;
void countAdcInterrupt()
{
    ++adcInterrupts;
}
} // namespace

// The order of the slots is part of the tests: beforeAnyReport needs a facade that has had no
// report, runningEngineDampsTheSimulatedLoad starts the engine the later tests rely on, and
// virtualCellWeighsAKnownLoad attaches the cell that the Vuda4 and set tare tests go on using. A
// new test belongs where the state it finds and the state it leaves suit its neighbours.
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
    void boardLoadFileMovesTheLoad();
    void virtualCellWeighsAKnownLoad();
    void vuda4WeighsThroughTheFacade_data();
    void vuda4WeighsThroughTheFacade();
    void damp3KeepsWeighingBesideVuda4();
    void setTareFollowsTheCellsResolution();
    void settingsOutsideTheirRangeAreRefused_data();
    void settingsOutsideTheirRangeAreRefused();
    void virtualAdcRamp_data();
    void virtualAdcRamp();
    void loadBarTestToggles();
    void weightRecordingTypeSetsTheBands();
    void cellReportedWhileItsZeroWaits();

private:
    // Calls the timer slot by name and directly, so its work is done when tick() returns and a
    // test can count ticks exactly without waiting for a real timer.
    void tick() { QVERIFY(QMetaObject::invokeMethod(m_facade, "eh_timeOut", Qt::DirectConnection)); }

    // Declared before m_root, so it is destroyed after it: whatever is still parented to m_root
    // goes while the board exists.
    TestBoard m_board;
    QObject m_root;
    QuorvelApp* m_app = nullptr;
    // Has m_root as parent but is deleted by cleanupTestCase; a QObject leaves its parent when
    // deleted, so m_root does not delete it again.
    WeighScaleFacade* m_facade = nullptr;
};

// The naming service is created before the facade, which must be found in it by name right after
// construction. The callback table is checked only after initWeighScaleEngine, and the tests that
// follow call straight through its entries.
void TestWeighScaleFacade::initTestCase()
{
    QVERIFY(m_board.isValid());
    createT<INamingService>(&m_root);
    m_app = Singleton<QuorvelApp>::construct(&m_root);
    m_facade = new WeighScaleFacade(&m_root);
    QCOMPARE(INamingService::instance()->resolve(QStringLiteral("WeighScaleFacade")), m_facade);
    m_facade->initWeighScaleEngine();
    QVERIFY(callbacks.weightChanged);
    QVERIFY(callbacks.adcNoiseMeasurement);
    QVERIFY(callbacks.setTareInitialised);
    QCOMPARE(WeighScaleFacade::instance(), m_facade);
    // As the start-up push leaves it: no trade mode, no high resolution.
    m_facade->eh_weightsAndMeasuresModeUpdatedFromQuorvel(0);
    m_facade->eh_weightsAndMeasuresHiResolutionModeUpdatedFromQuorvel(false);
    // Later tests use DampFactory::GetDamp() without a null check, so a missing damping object
    // should stop the run here.
    QVERIFY(DampFactory::isInitialised());
}

// Deleting the facade must also take its name out of the naming service, so that a later lookup
// finds nothing instead of a dangling pointer.
void TestWeighScaleFacade::cleanupTestCase()
{
    delete m_facade;
    m_facade = nullptr;
    QVERIFY(!INamingService::instance()->resolve(QStringLiteral("WeighScaleFacade")));
}

// Holds only as the first test: the next one reports 12.5 and the facade keeps that as its weight.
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
    // The same seven values a second time: the facade compares them with what it holds and emits
    // nothing, so the count stays at 1.
    callbacks.weightChanged(12.5, 0.5, true, 12000, 0.5, false, false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDouble(), 12.5);
    QCOMPARE(spy.at(0).at(3).toUInt(), 12000u);
    // The weight is still 12.5 here, which shows that the comparison covers more than the weight.
    callbacks.weightChanged(12.5, 0.5, true, 12000, 0.5, true, false); // only auto range differs
    QCOMPARE(spy.count(), 2);
    QCOMPARE(m_facade->weight(), 12.5);
    QVERIFY(m_facade->isStable());
    QVERIFY(m_facade->isAutoRange());
    QCOMPARE(m_facade->capacityFineQDivisions(), 12000u);
}

void TestWeighScaleFacade::forceToUnstable()
{
    // A stable report comes first, since there must be a stability to take away; the spy is made
    // afterwards and so does not count it.
    callbacks.weightChanged(20.0, 0.5, true, 12000, 0.5, false, false);
    QSignalSpy spy(m_facade, &WeighScaleFacade::weightChanged);
    m_facade->forceToUnstable();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(2).toBool(), false);
    // Already unstable, so nothing changes and no second signal follows.
    m_facade->forceToUnstable();
    QCOMPARE(spy.count(), 1);
    callbacks.weightChanged(20.0, 0.5, true, 12000, 0.5, false, false); // stable again: a change
    QCOMPARE(spy.count(), 2);
}

// A message travels from MAINSCR_DisplayMessage to the facade, which emits it only if it differs
// from the stored one. The load-cell status has its own signal, emitted when the status changes
// and not once per message.
void TestWeighScaleFacade::liveWeightMessages()
{
    QSignalSpy messages(m_facade, &WeighScaleFacade::liveWeightMessageChanged);
    QSignalSpy weights(m_facade, &WeighScaleFacade::weightChanged);
    QSignalSpy connected(m_facade, &WeighScaleFacade::loadcellConnectedStatusChanged);
    // Makes the weight stable, so that the loss of stability caused by the next message can be
    // seen.
    callbacks.weightChanged(30.0, 0.5, true, 12000, 0.5, false, false);
    // Drops the signal of the report above; the zero checked below then shows that a message
    // clears the stability without emitting weightChanged.
    weights.clear();

    MAINSCR_DisplayMessage(WeighScaleFacade::ZeroPending); // the stored message: not emitted
    QCOMPARE(messages.count(), 0);
    QVERIFY2(!m_facade->isStable(), "any message but WeightValid clears the stability");
    QCOMPARE(weights.count(), 0);

    CELLID_GoodLoadcellAttached = true;
    MAINSCR_DisplayMessage(WeighScaleFacade::WeightValid);
    // The repeat must add neither a message nor a status signal: both counts below are 1 after two
    // calls.
    MAINSCR_DisplayMessage(WeighScaleFacade::WeightValid);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).value<WeighScaleFacade::LiveWeightMessage>(), WeighScaleFacade::WeightValid);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), true);

    // Flag and message change together, as they did for the attached cell: flag set with
    // WeightValid gave true, flag cleared with NoLoadBar gives false.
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
    // With the screen inactive the values are stored but not emitted. That is why 0.6 is still
    // silent once the screen is active, being equal to the stored value, while 0.7 is the first to
    // be sent.
    callbacks.loadcellMeasurementChanged(0.5);
    callbacks.loadcellMeasurementChanged(0.6);
    QCOMPARE(spy.count(), 0);
    m_facade->eh_spanCalScreenAtive(true);
    callbacks.loadcellMeasurementChanged(0.6); // the current value is not sent again
    QCOMPARE(spy.count(), 0);
    callbacks.loadcellMeasurementChanged(0.7);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDouble(), 0.7);
    // Closes the gate again, so that later tests run with the screen inactive as before.
    m_facade->eh_spanCalScreenAtive(false);
}

void TestWeighScaleFacade::nearZeroEventsEmitTheSignal()
{
    // One return to zero raises both near-zero events: one report.
    QSignalSpy spy(m_facade, &WeighScaleFacade::liveWeightWentToNearZero);
    CALLBACK_EventOccurrance(27);
    CALLBACK_EventOccurrance(30);
    // Three events have gone in and one signal is expected, so at least two of these calls must
    // emit nothing.
    CALLBACK_EventOccurrance(29);
    QCOMPARE(spy.count(), 1);
}

void TestWeighScaleFacade::adcInterruptEveryThirdTick()
{
    // Bring the clock's divisor round to a known phase first.
    HAL_EXTI_SetInterruptHook(countAdcInterrupt);
    // The wait below ends on a tick that raised the interrupt, so the nine counted ticks begin a
    // fresh round: ticks 1 and 2 pass, 3 raises it, and so on to 6 and 9. Without it the result
    // would depend on how many ticks earlier tests had used.
    adcInterrupts = 0;
    while (adcInterrupts == 0)
        tick();
    adcInterrupts = 0;
    QList<int> ticks;
    for (int i = 1; i <= 9; ++i) {
        // Comparing the count before and after a tick ties each interrupt to the tick that raised
        // it, which a total of three would not show.
        const int before = adcInterrupts;
        tick();
        if (adcInterrupts != before)
            ticks << i;
    }
    // Removed before the comparison, because QCOMPARE leaves the function on failure and the hook
    // would then stay in place for the following tests.
    HAL_EXTI_SetInterruptHook(nullptr);
    QCOMPARE(ticks, QList<int>({3, 6, 9}));
}

// Two clocks are told apart here: TIMER_Ticks() goes on with each tick even while paused, whereas
// getCurrentTime() stands still until waiting samples are taken after the pause.
void TestWeighScaleFacade::pausedWeighingKeepsSamplesWaiting()
{
    tick();
    m_facade->setPausedWeighing(true);
    QVERIFY(m_facade->isPausedWeighing());
    const quint16 clockBefore = m_facade->getCurrentTime();
    const quint16 ticksBefore = TIMER_Ticks();
    // The simulated converter's samples wait (about 12 in a quarter second;
    // a busy machine takes longer to deliver them).
    QTRY_VERIFY(SpiDeviceAd779x::instance && SpiDeviceAd779x::instance->count() >= 12);
    for (int i = 0; i < 5; ++i)
        tick();
    QCOMPARE(m_facade->getCurrentTime(), clockBefore);
    // The sum is an int and is cut back to 16 bits to match a counter that wraps: from 65533, five
    // ticks lead to 2, not 65538.
    QCOMPARE(TIMER_Ticks(), quint16(ticksBefore + 5));
    m_facade->setPausedWeighing(false);
    tick();
    // The cast keeps the difference right across a wrap: from 65530 to 6 gives 12. One tick after
    // the pause must take at least 8 of the 12 or more samples that were waiting.
    const int taken = quint16(m_facade->getCurrentTime() - clockBefore);
    QVERIFY2(taken >= 8, qPrintable(QString::number(taken)));
}

void TestWeighScaleFacade::runningEngineDampsTheSimulatedLoad()
{
    // The load is set before the engine starts, so the damping sees 400 kg from its first samples.
    SimulatedAdcLoadCell::instance().setLoadKg(400.0);
    m_facade->startWeighScaleEngine();
    // The damping's counts are 16 times the converter's, so converter counts are multiplied by 16
    // before they are compared with it.
    const double expected = SimulatedAdcLoadCell::countsForKg(400.0) * 16.0;
    // Subtracting the counts at 0 kg removes the cell's zero offset and leaves the span of one
    // kilogram; the tolerance below is two of these.
    const double oneKg = SimulatedAdcLoadCell::countsForKg(1.0) * 16.0 - SimulatedAdcLoadCell::countsForKg(0.0) * 16.0;
    QTRY_VERIFY_WITH_TIMEOUT(std::fabs(double(DampFactory::GetDamp()->GetLiveOutputCounts()) - expected) < 2 * oneKg,
                             5000);
    // Takes the load off but leaves the engine running, which the next tests need.
    SimulatedAdcLoadCell::instance().setLoadKg(0.0);
}

void TestWeighScaleFacade::boardLoadFileMovesTheLoad()
{
    // The engine runs from runningEngineDampsTheSimulatedLoad on, at no load.
    const auto liveNear = [](double kg) {
        const double oneKg = SimulatedAdcLoadCell::countsForKg(1.0) * 16.0 - SimulatedAdcLoadCell::countsForKg(0.0) * 16.0;
        return std::fabs(double(DampFactory::GetDamp()->GetLiveOutputCounts())
                         - SimulatedAdcLoadCell::countsForKg(kg) * 16.0)
               < 2 * oneKg;
    };
    // Two kinds of check follow: liveNear waits until a load has passed through the running
    // engine, while followLoadFile() with loadKg() asks the cell alone and needs no waiting.
    SimulatedAdcLoadCell& cell = SimulatedAdcLoadCell::instance();
    const QString loadFile = QString::fromLatin1(SimulatedAdcLoadCell::kLoadFile);
    QVERIFY(m_board.writeFile(loadFile, "250\n"));
    QTRY_VERIFY_WITH_TIMEOUT(liveNear(250.0), 5000);
    // What the program sets itself holds until the file changes again. The
    // cell is asked here as its converter asks it at each conversion, so
    // that what it took does not depend on when the reader ran.
    cell.setLoadKg(0.0);
    QTRY_VERIFY_WITH_TIMEOUT(liveNear(0.0), 5000);
    cell.followLoadFile();
    QCOMPARE(cell.loadKg(), 0.0);
    // Text that is not a number counts as a changed file but must leave the load as it was, here
    // 0.0.
    QVERIFY(m_board.writeFile(loadFile, "no number"));
    cell.followLoadFile();
    QCOMPARE(cell.loadKg(), 0.0);
    QVERIFY(liveNear(0.0));
    // Removed and written again with the text it had, it is taken again.
    QVERIFY(m_board.writeFile(loadFile, "400\n"));
    QTRY_VERIFY_WITH_TIMEOUT(liveNear(400.0), 5000);
    // Set to 0 by the program, so that taking the file's 400 again is visible as a change.
    cell.setLoadKg(0.0);
    // A missing file leaves the load alone, but the text last read is forgotten with it; otherwise
    // the second "400" would pass for unchanged.
    QVERIFY(QFile::remove(m_board.path(loadFile)));
    cell.followLoadFile();
    QCOMPARE(cell.loadKg(), 0.0);
    QVERIFY(m_board.writeFile(loadFile, "400\n"));
    cell.followLoadFile();
    QCOMPARE(cell.loadKg(), 400.0);
    QTRY_VERIFY_WITH_TIMEOUT(liveNear(400.0), 5000);
    // Left as runningEngineDampsTheSimulatedLoad leaves it: the load just taken off.
    QVERIFY(QFile::remove(m_board.path(loadFile)));
    cell.setLoadKg(0.0);
}

void TestWeighScaleFacade::virtualCellWeighsAKnownLoad()
{
    // The engine runs from runningEngineDampsTheSimulatedLoad on.
    QVERIFY(m_facade->isVirtualLoadCell() == false);
    // The converter value is set before the cell is attached, because the power-up zero is taken
    // from whatever the input shows at that moment.
    QSignalSpy weights(m_facade, &WeighScaleFacade::weightChanged);
    m_facade->setVirtualAdcValue(int(SimulatedAdcLoadCell::kZeroCounts), 0);
    m_facade->setVirtualLoadCell(2, true); // 2000 kg at 2 mV/V
    QVERIFY(m_facade->isVirtualLoadCell());
    // The new cell is zeroed at once (power-up zero), and the weight is 0.
    QTRY_VERIFY_WITH_TIMEOUT(CELLID_GoodLoadcellAttached, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(ZERO_Ready && !ZERO_ManualZeroInProgress, 10000);
    // The isEmpty() test must come first: last() on an empty list is not allowed, and no weight
    // may have arrived yet.
    QTRY_VERIFY_WITH_TIMEOUT(!weights.isEmpty() && weights.last().at(0).toDouble() == 0.0, 5000);
    QCOMPARE(ZEROData.CurrentZero, qint32(SimulatedAdcLoadCell::kZeroCounts * 16));
    // Damp3's and the Vuda4 set's: 0 near zero.
    QCOMPARE(DampFactory::GetDamp()->getDisplayedWeight(), std::vector<float>({0.0f, 0.0f}));
    // 1000 kg: 1 mV/V above the zero.
    m_facade->setVirtualAdcValue(int(SimulatedAdcLoadCell::kZeroCounts + SimulatedAdcLoadCell::kCountsPerMilliVoltPerVolt),
                                 0);
    // The limit of 900 is needed because the weight was already stable at 0 kg; isStable() alone
    // could pass before the new load had come through.
    QTRY_VERIFY_WITH_TIMEOUT(m_facade->isStable() && m_facade->weight() > 900.0, 10000);
    QVERIFY2(qAbs(m_facade->weight() - 1000.0) <= m_facade->resolution(), qPrintable(QString::number(m_facade->weight())));
    QCOMPARE(m_facade->baseResolution(), 0.1);
    // Damp3's displayed weight: the latched weight in kilograms.
    const std::vector<float> displayed = DampFactory::GetDamp()->getDisplayedWeight();
    QCOMPARE(int(displayed.size()), 2);
    QVERIFY2(qAbs(double(displayed.front()) - 1000.0) < 0.5, qPrintable(QString::number(double(displayed.front()))));
    // Gross counts are measured from the zero: (zero + 1 mV/V) * 16 less zero * 16 leaves exactly
    // 1 mV/V * 16, so no tolerance is given.
    QCOMPARE(m_facade->grossAtoDCounts(), qint32(SimulatedAdcLoadCell::kCountsPerMilliVoltPerVolt * 16));
}

// Types 7 and 8 both select the Vuda4 damping; the two rows try it with a heavy and a light
// animal.
void TestWeighScaleFacade::vuda4WeighsThroughTheFacade_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("kg");
    QTest::newRow("cattle") << 7 << 512.3;
    QTest::newRow("sheep") << 8 << 43.7;
}

void TestWeighScaleFacade::vuda4WeighsThroughTheFacade()
{
    QFETCH(int, type);
    QFETCH(double, kg);
    // The virtual 2000 kg cell from virtualCellWeighsAKnownLoad, emptied.
    const int zeroCounts = int(SimulatedAdcLoadCell::kZeroCounts);
    m_facade->setVirtualAdcValue(zeroCounts, 0);
    // Each row waits for the empty platform before it switches the damping, so the sheep is not
    // weighed on top of what the cattle row left.
    QTRY_VERIFY_WITH_TIMEOUT(m_facade->WeightNearZeroOrNegative(), 10000);
    m_facade->eh_dampSystemUpdatedFromQuorvel(quint8(type));
    QCOMPARE(DampFactory::GetDamp()->currentSys(), DampDecorator::kVuda4Index);
    QSignalSpy weights(m_facade, &WeighScaleFacade::weightChanged);
    // The animal steps on over a fifth of a second.
    const int counts = int(std::lround(kg * SimulatedAdcLoadCell::kCountsPerMilliVoltPerVolt / 1000.0));
    m_facade->setVirtualAdcValue(zeroCounts + counts, 10);
    // Half the load as a limit rules out the old stable zero without deciding how exact the result
    // is; the next check does that, to one resolution step.
    QTRY_VERIFY_WITH_TIMEOUT(m_facade->isStable() && m_facade->weight() > kg / 2, 10000);
    QVERIFY2(qAbs(m_facade->weight() - kg) <= m_facade->resolution(), qPrintable(QString::number(m_facade->weight())));
    // The weight came from Vuda4's latch, and Vuda4 displays it too.
    QCOMPARE(DampFactory::GetDamp()->GetLatchedOutputCounts(), long(Vuda4V4::DAMP_LatchedOutputCounts));
    QVERIFY(Vuda4V4::LatchedStateFlag);
    // Damp3's weight comes first and Vuda4's last, whichever of them is current, so back() is the
    // one to check here.
    const std::vector<float> displayed = DampFactory::GetDamp()->getDisplayedWeight();
    QCOMPARE(int(displayed.size()), 2);
    QVERIFY2(qAbs(double(displayed.back()) - kg) < 1.0, qPrintable(QString::number(double(displayed.back()))));
    // Back to Damp3, so that the next row or test does not start with Vuda4 current.
    m_facade->eh_dampSystemUpdatedFromQuorvel(1);
    QCOMPARE(DampFactory::GetDamp()->currentSys(), DampDecorator::kDamp3Index);
}

void TestWeighScaleFacade::damp3KeepsWeighingBesideVuda4()
{
    // The virtual 2000 kg cell from virtualCellWeighsAKnownLoad. Damp3 holds
    // 1000 kg when Vuda4 is made current; its weight, the first of the
    // compared ones, still follows the load afterwards.
    const int zeroCounts = int(SimulatedAdcLoadCell::kZeroCounts);
    const auto countsFor = [](double kg) {
        return int(std::lround(kg * SimulatedAdcLoadCell::kCountsPerMilliVoltPerVolt / 1000.0));
    };
    // Reads the first entry whichever damping is current; the empty check guards front().
    const auto damp3Shows = [](double kg) {
        const std::vector<float> displayed = DampFactory::GetDamp()->getDisplayedWeight();
        return !displayed.empty() && qAbs(double(displayed.front()) - kg) < 0.5;
    };
    m_facade->eh_dampSystemUpdatedFromQuorvel(1);
    m_facade->setVirtualAdcValue(zeroCounts + countsFor(1000.0), 10);
    QTRY_VERIFY_WITH_TIMEOUT(damp3Shows(1000.0), 15000);
    m_facade->eh_dampSystemUpdatedFromQuorvel(7);
    QCOMPARE(DampFactory::GetDamp()->currentSys(), DampDecorator::kVuda4Index);
    // The load falls from 1000 kg to zero and then rises twice, so a Damp3 value frozen at the
    // switch would fail at the first step.
    for (const double kg : {0.0, 123.4, 600.0}) {
        m_facade->setVirtualAdcValue(zeroCounts + countsFor(kg), 10);
        QTRY_VERIFY2_WITH_TIMEOUT(damp3Shows(kg), qPrintable(DampDecorator::_instance->publishedWeights()), 15000);
    }
    // The published text starts with Damp3's weight to one decimal, followed by a bar, so the last
    // load of the loop reads "600.0|".
    QVERIFY2(DampDecorator::_instance->publishedWeights().startsWith(QStringLiteral("600.0|")),
             qPrintable(DampDecorator::_instance->publishedWeights()));
    // Leaves an empty platform and Damp3 current for the tests that follow.
    m_facade->setVirtualAdcValue(zeroCounts, 0);
    m_facade->eh_dampSystemUpdatedFromQuorvel(1);
}

void TestWeighScaleFacade::setTareFollowsTheCellsResolution()
{
    m_facade->eh_setTareChangedFromQuorvel(12.5f);
    // 12.5 kg is 125 steps of 0.1 kg at 4 counts each, so 500. With a base of 0.01 kg the same
    // tare is 1250 steps and 5000 counts, the value expected after the change of cell.
    QCOMPARE(SYSTSETU_GetSetTareCounts(), qint32(500)); // base 0.1 kg
    m_facade->setVirtualLoadCell(0x88, true); // 50 kg in 0.01 kg: another base code
    QTRY_COMPARE_WITH_TIMEOUT(int(CELLID_BaseResolutionCode), 15, 5000);
    // The set tare was re-initialised for the new code and sent again.
    QTRY_COMPARE_WITH_TIMEOUT(SYSTSETU_GetSetTareCounts(), qint32(5000), 5000);
    QCOMPARE(int(SYSTSETU_SetTare.ResolutionCode), 15);
    // Clears the tare before the 2000 kg cell returns, so that no tare is carried into later
    // tests; the wait for code 18 makes sure that the cell is really back.
    m_facade->eh_setTareChangedFromQuorvel(0.0f);
    m_facade->setVirtualLoadCell(2, true);
    QTRY_COMPARE_WITH_TIMEOUT(int(CELLID_BaseResolutionCode), 18, 5000);
}

// The slot is given as text because the test calls it by name and looks for the same name in the
// log. Damping type and weigh time are tried with 0 as well as with a larger value.
void TestWeighScaleFacade::settingsOutsideTheirRangeAreRefused_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("value");
    QTest::newRow("damping type 0") << "eh_dampSystemUpdatedFromQuorvel" << 0;
    QTest::newRow("damping type 11") << "eh_dampSystemUpdatedFromQuorvel" << 11;
    QTest::newRow("weigh time 0") << "eh_weighTimeUpdatedFromQuorvel" << 0;
    QTest::newRow("weigh time 13") << "eh_weighTimeUpdatedFromQuorvel" << 13;
    QTest::newRow("tolerance 7") << "eh_toleranceUpdatedFromQuorvel" << 7;
    QTest::newRow("trade mode 5") << "eh_weightsAndMeasuresModeUpdatedFromQuorvel" << 5;
    QTest::newRow("fine steps 6") << "eh_resolutionUpdatedFromQuorvel" << 6;
    QTest::newRow("units 2") << "eh_weightUnitsUpdatedFromQuorvel" << 2;
    QTest::newRow("load-bar type 12") << "eh_loadBarTypeChangedFromQuorvel" << 12;
}

void TestWeighScaleFacade::settingsOutsideTheirRangeAreRefused()
{
    QFETCH(QString, slot);
    QFETCH(int, value);
    // Copies taken before the call. All of the settings are compared afterwards, whichever slot
    // the row names, so a refused value that ends up in another setting is noticed too.
    const tDampSetupData before = DAMPSETU;
    const quint8 fineSteps = getFineSteps();
    const quint8 mode = SPECIAL.WeightsAndMeasuresMode;
    const quint8 units = MAINSCR_LiveWeightUnits;
    const quint8 loadBar = SYSTSETU_Setups.LoadBarType;
    // invokeMethod finds a slot by name and argument type, so quint8 slots must be called with a
    // quint8 and the rest with an int; a mismatch makes the call return false. A new row for a
    // quint8 slot needs its name in this list.
    const QStringList byteSlots = {"eh_dampSystemUpdatedFromQuorvel", "eh_weighTimeUpdatedFromQuorvel",
                                   "eh_toleranceUpdatedFromQuorvel", "eh_weightsAndMeasuresModeUpdatedFromQuorvel",
                                   "eh_loadBarTypeChangedFromQuorvel"};
    if (byteSlots.contains(slot)) {
        QVERIFY(QMetaObject::invokeMethod(m_facade, slot.toLatin1().constData(), Qt::DirectConnection,
                                          Q_ARG(quint8, quint8(value))));
    } else {
        QVERIFY(QMetaObject::invokeMethod(m_facade, slot.toLatin1().constData(), Qt::DirectConnection,
                                          Q_ARG(int, value)));
    }
    QCOMPARE(DAMPSETU.DampType, before.DampType);
    QCOMPARE(DAMPSETU.FilterLengthMode, before.FilterLengthMode);
    QCOMPARE(DAMPSETU.ToleranceMode, before.ToleranceMode);
    QCOMPARE(getFineSteps(), fineSteps);
    QCOMPARE(SPECIAL.WeightsAndMeasuresMode, mode);
    QCOMPARE(MAINSCR_LiveWeightUnits, units);
    QCOMPARE(SYSTSETU_Setups.LoadBarType, loadBar);
    // The refusal must also be logged under the slot's own name; unchanged settings alone would
    // not tell a refusal from a slot that did nothing.
    QVERIFY(TestSupport::logText().contains(
        QStringLiteral("WeighScaleFacade::%1 - value out of range, refused:").arg(slot)));
}

// A ramp queues one value per step and then the target itself. The step is a whole-number
// division: 10 in 4 steps gives 2, so 2, 4, 6, 8 are queued and the final 10 makes up the
// remainder. With one step nothing is queued and the current value changes at once; with -2 only
// the target is queued.
void TestWeighScaleFacade::virtualAdcRamp_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("queued");
    QTest::addColumn<int>("current");
    QTest::newRow("1000 in 4 steps") << 0 << 1000 << 4 << QList<int>({250, 500, 750, 1000, 1000}) << 0;
    QTest::newRow("10 in 4 steps") << 0 << 10 << 4 << QList<int>({2, 4, 6, 8, 10}) << 0;
    QTest::newRow("one step: at once") << 0 << 300 << 1 << QList<int>() << 300;
    QTest::newRow("a negative count: the value only") << 0 << 300 << -2 << QList<int>({300}) << 0;
}

void TestWeighScaleFacade::virtualAdcRamp()
{
    QFETCH(int, from);
    QFETCH(int, value);
    QFETCH(int, steps);
    QFETCH(QList<int>, queued);
    QFETCH(int, current);
    const bool attached = VCELL_Attached;
    VCELL_Attached = false; // the running engine must not take the queue
    // The starting point of the ramp, and also the value that must still be current as long as the
    // new ones are merely queued.
    VCELL_virtualAdcValue = from;
    m_facade->setVirtualAdcValue(value, steps);
    QCOMPARE(QList<int>(VCELL_virtualAdcValues.begin(), VCELL_virtualAdcValues.end()), queued);
    QCOMPARE(VCELL_virtualAdcValue, current);
    // Emptied before the cell is attached again, or the running engine would take the ramp's
    // values as samples.
    VCELL_virtualAdcValues.clear();
    VCELL_Attached = attached;
}

// Presses twice to see both states of the toggle, and ends on "no load cell" as it began.
void TestWeighScaleFacade::loadBarTestToggles()
{
    QSignalSpy messages(m_facade, &WeighScaleFacade::liveWeightMessageChanged);
    m_facade->eh_testLoadbarStateChanged();
    m_facade->eh_testLoadbarStateChanged();
    QCOMPARE(messages.count(), 2);
    // The toggle starts at "no load cell": the first press clears it.
    QCOMPARE(messages.at(0).at(0).value<WeighScaleFacade::LiveWeightMessage>(), WeighScaleFacade::ZeroPending);
    QCOMPARE(messages.at(1).at(0).value<WeighScaleFacade::LiveWeightMessage>(), WeighScaleFacade::NoLoadBar);
}

void TestWeighScaleFacade::weightRecordingTypeSetsTheBands()
{
    RecordingSetupModel* recording = m_app->recordingSetupModel();
    // The test makes this connection itself. Both objects live in the same thread, so the slot has
    // run by the time the setter returns and the bands can be checked without waiting.
    connect(recording, &RecordingSetupModel::weightRecordingTypeUpdated, m_facade,
            &WeighScaleFacade::eh_weightRecordingTypeUpdated);
    recording->setWeightRecordingType(IRecordingSetupModel::FleeceWeight);
    QCOMPARE(CELLID_NearZeroDivisions, 1);
    QCOMPARE(CELLID_AutoZeroTrackDivisions, 1);
    // Live weight comes second, so the wider bands of 12 and 6 divisions are the ones left for the
    // last test.
    recording->setWeightRecordingType(IRecordingSetupModel::LiveWeight);
    QCOMPARE(CELLID_NearZeroDivisions, 12);
    QCOMPARE(CELLID_AutoZeroTrackDivisions, 6);
}

void TestWeighScaleFacade::cellReportedWhileItsZeroWaits()
{
    // An input without coding resistors: no load cell.
    m_facade->setVirtualAdcValue(int(SimulatedAdcLoadCell::kZeroCounts), 0);
    m_facade->setVirtualLoadCell(99, true);
    QTRY_VERIFY_WITH_TIMEOUT(m_facade->isNoLoadcellAnimalInductionMode(), 5000);
    // A cell whose platform never settles: its power-up zero keeps waiting,
    // and the live weight says so, but the cell is there.
    for (int i = 0; i < 1000; ++i)
        VCELL_virtualAdcValues.enqueue(int(SimulatedAdcLoadCell::kZeroCounts) + (i % 2 ? 400 : 0));
    // Created only after the state without a cell has been reached, so the one status signal
    // expected below can only be the new cell's.
    QSignalSpy connected(m_facade, &WeighScaleFacade::loadcellConnectedStatusChanged);
    QSignalSpy messages(m_facade, &WeighScaleFacade::liveWeightMessageChanged);
    // The swinging samples are queued before the cell is attached, so its zero meets an unsettled
    // platform from the start.
    m_facade->setVirtualLoadCell(2, true);
    QTRY_VERIFY_WITH_TIMEOUT(!m_facade->isNoLoadcellAnimalInductionMode(), 10000);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.last().at(0).toBool(), true);
    // Reported while the zero still waits, not once a weight came.
    QVERIFY(ZERO_ManualZeroInProgress);
    // A WeightValid among the messages would mean that the cell was reported only after its zero
    // had finished, which is the case this test rules out.
    for (const QList<QVariant>& message : messages)
        QVERIFY(message.at(0).value<WeighScaleFacade::LiveWeightMessage>() != WeighScaleFacade::WeightValid);
    // Drops the unused samples and switches the virtual cell off before cleanupTestCase deletes
    // the facade.
    VCELL_virtualAdcValues.clear();
    m_facade->setVirtualLoadCell(2, false);
}

// Runs on a QCoreApplication: the waiting macros need an event loop but no window. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWeighScaleFacade)

#include "tst_weighscalefacade.moc"
