/*
 * Stands between the weighing engine, which works through global functions and plain callbacks,
 * and the rest of the program, which listens to Qt signals. Construction loads the factory
 * calibration from the EEPROM into m_calibration; initWeighScaleEngine() hands it to the engine
 * and fills the callback table; startWeighScaleEngine() then starts the clock that drives
 * eh_timeOut(). On each tick the engine reports through static callbacks, which find the facade
 * through s_instance, and the check methods poll the values that have no callback here. Many
 * reports are compared with the last one, so that a signal means a change.
 */
#include "weighscale/weighscalefacade.h"

#include "database/database.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "weighscale/engineclock.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/spidevicead779x.h"
#include "weighscale/weighscaleprivate/wsp_adcsimulator.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_calibunstored.h"
#include "weighscale/weighscaleprivate/wsp_calibsettings.h"
#include "weighscale/weighscaleprivate/wsp_callback.h"
#include "weighscale/weighscaleprivate/wsp_cellcodestub.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_celltabl.h"
#include "weighscale/weighscaleprivate/wsp_convert.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_lradc.h"
#include "weighscale/weighscaleprivate/wsp_schedule.h"
#include "weighscale/weighscaleprivate/wsp_spancal.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_systemsetupstub.h"
#include "weighscale/weighscaleprivate/wsp_timer.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <QPair>
#include <QTimer>

#include <time.h>

const QString WeighScaleFacade::kFactoryCalibration = QStringLiteral("FactoryCalibration");
const QString WeighScaleFacade::kZero_mVpV = QStringLiteral("Zero_mVpV");
const QString WeighScaleFacade::kTwo_mVpV = QStringLiteral("Two_mVpV");
const QString WeighScaleFacade::kCurrentZero = QStringLiteral("CurrentZero");
const QString WeighScaleFacade::kInitialZero = QStringLiteral("InitialZero");
const QString WeighScaleFacade::kCurrentTare = QStringLiteral("CurrentTare");
const QString WeighScaleFacade::kZeroTaken = QStringLiteral("ZeroTaken");
const QString WeighScaleFacade::kLastConnectedCellCode = QStringLiteral("LastConnectedCellCode");
const QString WeighScaleFacade::kLoadCellCalibrationTable = QStringLiteral("LoadCellCalibrationTable");
const QString WeighScaleFacade::kCellCode = QStringLiteral("CellCode");
const QString WeighScaleFacade::kCellCodeId = QStringLiteral("id");
const QString WeighScaleFacade::kFullScaleDivisionskg = QStringLiteral("FullScaleDivisionskg");
const QString WeighScaleFacade::kFullScaleDivisionslb = QStringLiteral("FullScaleDivisionslb");
const QString WeighScaleFacade::kPlatformAllowanceDivisionskg = QStringLiteral("PlatformAllowanceDivisionskg");
const QString WeighScaleFacade::kPlatformAllowanceDivisionslb = QStringLiteral("PlatformAllowanceDivisionslb");
const QString WeighScaleFacade::kSensitivitymVpV = QStringLiteral("SensitivitymVpV");
const QString WeighScaleFacade::kNominalResolutionCodekg = QStringLiteral("NominalResolutionCodekg");
const QString WeighScaleFacade::kAutoRange = QStringLiteral("AutoRange");
const QString WeighScaleFacade::kFineModeValid = QStringLiteral("FineModeValid");
const QString WeighScaleFacade::kFastModeValid = QStringLiteral("FastModeValid");
const QString WeighScaleFacade::kSpanCalibrated = QStringLiteral("SpanCalibrated");
const QString WeighScaleFacade::kSensitivityUnits = QStringLiteral("SensitivityUnits");
const QString WeighScaleFacade::kModified = QStringLiteral("Modified");
const QString WeighScaleFacade::kTestWeightUnits = QStringLiteral("TestWeightUnits");
const QString WeighScaleFacade::kAdcPlatformWeight = QStringLiteral("AdcPlatformWeight");
const QString WeighScaleFacade::kTestWeightDivisions = QStringLiteral("TestWeightDivisions");

// The object the static callbacks report to. The facade constructed last takes the place; while it
// is null, engine reports are dropped.
WeighScaleFacade* WeighScaleFacade::s_instance = nullptr;

namespace {
// The live weight has come near zero, or below it. The engine's narrower
// "near zero" event comes with it or after it on the same return and is not
// reported again: one return to zero is one report.
constexpr short kEventNearZeroOrNegative = 27;
// The factory calibration is complete and stored: the EEPROM takes it too.
constexpr quint32 kFacadeCalibrationStoredState = 5;
// The factory calibration counts in force before a span calibration
// completes, to go back to when the EEPROM does not take the new ones.
QPair<quint32, quint32> s_countsBeforeCalibration;
} // namespace

// Decides whether a damping report repeats the last one, so a member added to the report must be
// compared here too, or a change in it alone would go unreported.
bool WeighScaleFacade::DampingSetupReport::operator==(const DampingSetupReport& other) const
{
    return dampSystem == other.dampSystem && filterLength == other.filterLength && tolerance == other.tolerance
           && latching == other.latching && uncertaintyTime == other.uncertaintyTime
           && cutoffWaveLength == other.cutoffWaveLength && uncertaintyFactor == other.uncertaintyFactor;
}

WeighScaleFacade::WeighScaleFacade(QObject* parent)
    : QObject(parent)
    , m_calibration(std::make_unique<WeighScalePortPrivate::CalibSettings>())
{
    // Receivers in other threads and signal spies take the message by name.
    qRegisterMetaType<WeighScaleFacade::LiveWeightMessage>("WeighScaleFacade::LiveWeightMessage");
    // The clock resolution is read for the log entry alone.
    timespec resolution{};
    clock_getres(CLOCK_MONOTONIC, &resolution);
    QLOG(Log::Debug | Log::Scale) << "clock_getres() = " << resolution.tv_nsec << "nsec.";
    initialiseFromEEPROM();
    if (Database::m_freshDb)
        m_calibration->setLastConnectedCellCode(kFreshDatabaseCellCode);
    // Set after the calibration is loaded, so that code which finds the facade through instance()
    // also finds its settings filled in.
    s_instance = this;
    if (INamingService::isActive())
        INamingService::instance()->bind(this);
}

WeighScaleFacade::~WeighScaleFacade()
{
    QLOG(Log::Debug | Log::Scale) << "~WeighScaleFacade";
    // If a newer facade has taken the place, it stays registered.
    if (s_instance == this)
        s_instance = nullptr;
    if (INamingService::isActive())
        INamingService::instance()->unbind(this);
}

WeighScaleFacade* WeighScaleFacade::instance()
{
    return s_instance;
}

WeighScaleFacade* WeighScaleFacade::facade()
{
    return s_instance;
}

// To be called before startWeighScaleEngine(), so that the callbacks and the converter reader are
// in place at the first tick. The stored calibration goes in ahead of scale_main().
void WeighScaleFacade::initWeighScaleEngine()
{
    using namespace WeighScalePortPrivate;
    // True just for the length of this method.
    m_engineInitialising = true;
    calibrationToWeighScale();
    scale_main();
    DAMPSETUSTUP_Initialize();
    DampFactory::GetDamp()->SetZeroTransitionLevel(kZeroTransitionLevel);
    fillCallbackTable();
    // Owned by this facade as its parent. The ticks reach the reader through
    // SpiDeviceAd779x::instance and not through this pointer.
    m_adcReader = new SpiDeviceAd779x(this);
    LowResolutionAdc::Initialise();
    m_engineInitialising = false;
}

void WeighScaleFacade::calibrationToWeighScale()
{
    using namespace WeighScalePortPrivate;
    const CalibSettings& store = *m_calibration;
    ZERO_InitializeFromXml(store.currentZero(), store.initialZero(), store.currentTare());
    ZERO_ZeroTaken = store.zeroTaken();
    // The factory counts go in before the zero repair below, because that repair falls back on the
    // factory zero.
    CALIB_InitializeFromXml(quint32(store.zero()), quint32(store.span()));
    // A stored zero that cannot be one (none stored yet, or damaged) becomes
    // the factory zero before the engine uses it.
    if (ZERO_RepairMissingZero())
        QLOG(Log::Info | Log::Scale) << "WeighScaleFacade::calibrationToWeighScale - stored zero replaced by"
                                     << ZEROData.CurrentZero;
    // The same cell code goes to both engine modules. It is narrowed to eight bits, so the stored
    // code must lie within 0 to 255.
    CELLCODE_InitializeFromXml(quint8(store.lastConnectedCellCode()));
    CELLID_InitializeFromXml(quint8(store.lastConnectedCellCode()));
    CELLTABL_InitializeFromSettings(store);
}

// Changes the counts in the engine alone. The settings in m_calibration and the EEPROM keep
// theirs, and the next calibrationToWeighScale() brings those back.
void WeighScaleFacade::resetFactoryCalibrationForTestingOnly(int zero, int span)
{
    using namespace WeighScalePortPrivate;
    CALIB_InitializeFromXml(quint32(zero), quint32(span));
}

// Resets the settings to a start without a tare and without a zero taken by the user, keeping from
// the EEPROM just the two factory counts.
void WeighScaleFacade::initialiseFromEEPROM()
{
    QLOG(Log::Debug | Log::Scale) << "void WeighScaleFacade::initialiseFromEEPROM()";
    using namespace WeighScalePortPrivate;
    const QList<int> values = Eeprom().readFactoryCalibration();
    // A record with fewer than two values counts as none: a list holding a zero count alone gives
    // 0 for both the zero and the span.
    const bool complete = values.size() >= 2;
    const int zero = complete ? values.at(0) : 0;
    const int span = complete ? values.at(1) : 0;
    // Both counts are kept as read, even when the engine's windows refuse them below; that test
    // decides the starting zero alone.
    m_calibration->setZero(zero);
    m_calibration->setSpan(span);
    // Until a zero is taken the scale's zero is the cell's own 0 mV/V count,
    // when the engine takes the record; otherwise none (0), which the
    // hand-over to the engine replaces by the engine's own factory zero.
    const bool taken = zero > 0 && span > 0 && CALIB_Cal0InWindow(quint32(zero)) && CALIB_Cal02InWindow(quint32(span));
    // The sign is tested before the casts: a zero count of -5 would become 4294967291 as quint32,
    // but zero > 0 already fails and startZero is 0.
    const int startZero = taken ? zero : 0;
    m_calibration->setInitialZero(startZero);
    m_calibration->setCurrentZero(startZero);
    m_calibration->setCurrentTare(0);
    m_calibration->setZeroTaken(false);
    m_calibration->setLastConnectedCellCode(kFreshDatabaseCellCode);
    QLOG(Log::Debug | Log::Scale) << "Leaving" << "void WeighScaleFacade::initialiseFromEEPROM()";
}

// The engine calls plain functions without an object, which is why static members are entered
// here; each finds the facade again through facade().
void WeighScaleFacade::fillCallbackTable()
{
    using namespace WeighScalePortPrivate;
    callbacks.weightChanged = weightChangedStaticPrivateCallback;
    callbacks.liveWeightMessageChanged = liveWeightMessageChangedStaticPrivateCallback;
    callbacks.loadcellResolutionChanged = loadcellResolutionChangedStaticPrivateCallback;
    // This report is an engine event registered by number and has no entry of its own in the
    // table.
    CALLBACK_RegisterTask(kEventNearZeroOrNegative, liveWeightToNearZeroStaticPrivateCallback, 0);
    callbacks.animalMovementDetected = animalMovementDetectedStaticPrivateCallback;
    callbacks.spanCalSettingsChanged = spanCalSettingsChangedStaticPrivateCallback;
    callbacks.loadcellMeasurementChanged = loadcellMeasurementChangedStaticPrivateCallback;
    callbacks.loadcellDataChanged = loadcellDataChangedStaticPrivateCallback;
    callbacks.dampingSetupChanged = dampingSetupChangedStaticPrivateCallback;
    callbacks.rawCellCodeChanged = rawCellCodeChangedStaticPrivateCallback;
    callbacks.adcNoiseMeasurement = adcNoiseMeasurementStaticPrivateCallback;
    callbacks.weightsAndMeasuresWarning = weightsAndMeasuresWarningStaticPrivateCallback;
    callbacks.nearZeroStableChanged = nearZeroStableChangedStaticPrivateCallback;
    callbacks.connectedCellCodeChanged = connectedCellCodeChangedStaticPrivateCallback;
    callbacks.refGrossAtoDCountsChanged = refGrossAtoDCountsChangedStaticPrivateCallback;
    callbacks.setTareInitialised = setTareInitialisedStaticPrivateCallback;
}

// Meant to be called once: each call makes a new clock, and a second one would run the engine
// ticks alongside the first.
void WeighScaleFacade::startWeighScaleEngine()
{
    // One wake of the GUI thread per converter reading runs the ticks due.
    m_clock = new EngineClock(kEngineTickMilliSeconds, EngineClock::kWeighingTicksPerWake, [this] { eh_timeOut(); },
                              this);
    m_clock->start();
}

// One engine tick. The order matters: new readings are damped first, the engine's own work
// follows, the outputs are refreshed, and the checks at the end then compare the refreshed state
// with what was last reported.
void WeighScaleFacade::eh_timeOut()
{
    using namespace WeighScalePortPrivate;
    // Calls the converter interrupt on each kAdcInterruptTicks-th tick; were that 3, it would run
    // on ticks 3, 6 and 9. Being static, the count carries on from one facade to the next.
    static int adcDivisor = 0;
    if (++adcDivisor >= kAdcInterruptTicks) {
        quorvelAdcInterrupt();
        adcDivisor = 0;
    }
    DampDecorator* damping = DampFactory::GetDamp();
    // The reader the engine takes its readings from (the one made at start).
    SpiDeviceAd779x* reader = SpiDeviceAd779x::instance;
    // Damping needs a reader that holds at least one reading. Pausing the weighing stops the
    // damping step alone; the engine's schedule and the checks below go on.
    if (reader && reader->count() > 0 && !m_pausedWeighing)
        damping->DoDamping();
    IMIA0();
    SCHEDULE_Start();
    // A cell found or lost between two live-weight messages is reported at
    // once: a power-up zero holds the message at ZeroPending until the
    // platform settles, and until then the session would take the unit for
    // one without a load cell and record a press of the record key as data
    // only.
    const bool noLoadcell = WeighScalePortPrivate::isNoLoadcellAnimalInductionMode();
    // Comparing here as well keeps loadcellStateChanged() from logging "no change" on each tick.
    if (noLoadcell != m_noLoadcell)
        loadcellStateChanged(noLoadcell);
    // Comes before the checks because checkMilliVoltsPerVolt() reads the live output counts.
    damping->RefreshOutputsFromAll();
    checkMilliVoltsPerVolt();
    checkCalibrationStatus();
    checkSpanCalMessageCode();
    checkTradeRulesInForce();
}

// Warns once when a trade mode is set on a good cell but the engine does not apply it. Without a
// good cell nothing counts as off, so an unplugged cell gives no warning.
void WeighScaleFacade::checkTradeRulesInForce()
{
    using namespace WeighScalePortPrivate;
    // The engine applies a trade mode only to a span-calibrated cell row
    // (its zero reference and ranges come from that calibration); on any
    // other row the mode stays set and the rules off, which is never silent.
    const bool off = SPECIAL.WeightsAndMeasuresMode != 0 && CELLID_GoodLoadcellAttached
                     && CELLID_WeightsAndMeasuresMode == 0;
    // A mode just set, or a cell just found, is judged once the engine has
    // worked out the cell's row: the state must last a few ticks.
    m_tradeRulesTicks = off == m_tradeRulesNotInForce ? 0 : m_tradeRulesTicks + 1;
    // The counter holds consecutive ticks on which the state differs from the accepted one. Were
    // the limit 3, ticks one and two would return here and the third would go on; a single tick
    // back in the old state sets the count to 0 again.
    if (m_tradeRulesTicks < kTradeRulesSettleTicks)
        return;
    m_tradeRulesTicks = 0;
    m_tradeRulesNotInForce = off;
    // A return to rules in force is accepted without a signal. It matters all the same, because it
    // allows the warning to be given again the next time they are off.
    if (!off)
        return;
    QLOG(Log::Error | Log::Scale) << "WeighScaleFacade::checkTradeRulesInForce - trade mode"
                                  << int(SPECIAL.WeightsAndMeasuresMode) << "set, cell" << CELLID_CurrentCellCode
                                  << "not span-calibrated: trade rules not in force";
    emit weightsAndMeasuresWarningOccured(kTradeRulesNotInForceWarning);
}

void WeighScaleFacade::checkMilliVoltsPerVolt()
{
    using namespace WeighScalePortPrivate;
    const quint32 counts = quint32(DampFactory::GetDamp()->GetLiveOutputCounts());
    // The live counts carry sixteen steps per converter reading. Dividing as double keeps the part
    // below one reading: 168 counts are 10.5 readings, where integer division would give 10.
    const double mVpV = (double(counts) / 16.0 - kMilliVoltsPerVoltZeroReadings) / kReadingsPerMilliVoltPerVolt;
    // An exact comparison is enough here, since equal counts go through the same arithmetic and
    // give the same double.
    if (mVpV == m_lastMilliVoltsPerVolt)
        return;
    m_lastMilliVoltsPerVolt = mVpV;
    emit milliVoltsPerVoltChanged(mVpV);
}

// Reports each change of the calibration state once, together with the counts in force. While the
// state is anything but stored, the counts are remembered at each change, so that a calibration
// the EEPROM refuses can be undone.
void WeighScaleFacade::checkCalibrationStatus()
{
    using namespace WeighScalePortPrivate;
    quint32 state = GetQuorvelCalibrateState();
    if (state == m_lastCalibrationState)
        return;
    QLOG(Log::Debug | Log::Scale) << "WeighScaleFacade::checkCalibrationStatus() changed:" << state;
    quint32 zero = GetQuorvelCalibrationResult0mVpV();
    quint32 two = GetQuorvelCalibrationResult2mVpV();
    // The EEPROM takes a finished calibration before anyone hears of it. One
    // it does not take is undone and reported as failed, never as completed:
    // the counts in force stay those the next start reads.
    bool saved = true;
    if (state == kFacadeCalibrationStoredState) {
        saved = Eeprom().saveFactoryCalibration(zero, two);
        if (!saved) {
            QLOG(Log::Error | Log::Scale) << "WeighScaleFacade::checkCalibrationStatus - factory calibration"
                                          << zero << two << "not written to the EEPROM, the previous one kept";
            // Say 100 and 500 were in force and the calibration gave 110 and 510. After a failed
            // write the engine gets 100 and 500 back, and rereading the state and both counts
            // makes the signal below carry those instead of the lost ones.
            CALIB_RevertUnstoredCalibration(s_countsBeforeCalibration.first, s_countsBeforeCalibration.second);
            state = GetQuorvelCalibrateState();
            zero = GetQuorvelCalibrationResult0mVpV();
            two = GetQuorvelCalibrationResult2mVpV();
        }
    } else {
        // Only a completed span calibration changes the counts in force.
        s_countsBeforeCalibration = qMakePair(zero, two);
    }
    // After a failed write this holds the state read after the revert. Keeping the stored state
    // here would make the next tick see a change and report again.
    m_lastCalibrationState = state;
    emit calibrationStatusChanged(int(state), zero, two);
    // On a failed write the response carries CalibrationTwoDone with false, while the signal above
    // carries the state the engine is in after the revert.
    sendScpResponseLoadCellCalibration(saved ? state : quint32(CalibrationTwoDone), saved);
}

void WeighScaleFacade::checkSpanCalMessageCode()
{
    using namespace WeighScalePortPrivate;
    const int code = SpanCal::getSpanCalMessageCode();
    // The flag lets the first code through even when it equals the starting value of
    // m_lastSpanCalMessageCode.
    if (m_spanCalMessageReported && code == m_lastSpanCalMessageCode)
        return;
    QLOG(Log::Debug | Log::Scale) << "WeighScaleFacade::checkSpanCalMessageCode() changed:" << code;
    m_spanCalMessageReported = true;
    m_lastSpanCalMessageCode = code;
    emit spanCalMessageCodeChanged(code);
}

quint16 WeighScaleFacade::getCurrentTime() const
{
    using namespace WeighScalePortPrivate;
    // Before the engine has a damping system there is no time to read.
    DampDecorator* damp = DampFactory::GetDamp();
    // A negative currentSys() means that no damping system has been chosen yet.
    return damp->currentSys() < 0 ? 0 : damp->GetCurrentTime();
}

void WeighScaleFacade::zeroCurrentTime()
{
    using namespace WeighScalePortPrivate;
    DampDecorator* damp = DampFactory::GetDamp();
    // Before there is a damping system the call has no effect, matching the 0 that
    // getCurrentTime() gives then.
    if (damp->currentSys() >= 0)
        damp->ZeroCurrentTime();
}

// Repeats the last weight report with the stable flag off. Because m_stable is cleared as well,
// the engine's next stable report differs from the stored one and goes out even if the weight is
// the same.
void WeighScaleFacade::forceToUnstable()
{
    if (!m_stable)
        return;
    m_stable = false;
    emit weightChanged(m_weight, m_resolution, false, m_capacityFineQDivisions, m_baseResolution, m_autoRange,
                       m_weightsAndMeasures);
}

void WeighScaleFacade::loadcellStateChanged(bool noLoadcell)
{
    // Both the tick and the live-weight message lead here; whichever sees the change first reports
    // it, and the other ends at this test.
    if (noLoadcell == m_noLoadcell) {
        QLOG(Log::Debug | Log::Scale) << "WeighScaleFacade::loadcellStateChanged() no change";
        return;
    }
    QLOG(Log::Debug | Log::Scale) << "WeighScaleFacade::loadcellStateChanged() loadcell "
                                  << (noLoadcell ? "disconnected" : "connected");
    // Stored before the signal goes out, so that a slot asking the facade back gets the new state.
    // The signal carries the opposite sense: true means connected.
    m_noLoadcell = noLoadcell;
    emit loadcellConnectedStatusChanged(!noLoadcell);
}

void WeighScaleFacade::eh_spanCalScreenAtive(bool isActive)
{
    // Opens and closes the gate in loadcellMeasurementChangedPrivateCallback().
    m_spanCalScreenActive = isActive;
}

// ---- engine reports ----

void WeighScaleFacade::weightChangedPrivateCallback(double value, double resolution, bool isStable,
                                                    quint32 capacityFineQDivisions, double baseResolution,
                                                    bool isAutoRange, bool isWeightsAndMeasures)
{
    using namespace WeighScalePortPrivate;
    // A trade display marks the centre of zero and a net weight: a change of
    // either is reported although the weight shown stays (a net weight while
    // the gross goes in and out of the zero band).
    const bool trade = isWeightsAndMeasures || SPECIAL.WeightsAndMeasuresMode != 0;
    // Outside trade mode the engine is not asked and both flags are false, so zero crossings cause
    // no extra reports there. Leaving trade mode while either flag was set counts as a change.
    const bool centreOfZero = trade && CenterOfZero();
    const bool tareHeld = trade && TareHeld();
    // Compared exactly and not within a tolerance: the smallest difference in value or resolution
    // makes a new report.
    if (value == m_weight && resolution == m_resolution && isStable == m_stable
        && capacityFineQDivisions == m_capacityFineQDivisions && baseResolution == m_baseResolution
        && isAutoRange == m_autoRange && isWeightsAndMeasures == m_weightsAndMeasures
        && centreOfZero == m_reportedCentreOfZero && tareHeld == m_reportedTareHeld) {
        return;
    }
    // The new state is stored in full before the signal, so that a slot reading the facade sees
    // the same report it was sent.
    m_reportedCentreOfZero = centreOfZero;
    m_reportedTareHeld = tareHeld;
    m_weight = value;
    m_resolution = resolution;
    m_stable = isStable;
    m_capacityFineQDivisions = capacityFineQDivisions;
    m_baseResolution = baseResolution;
    m_autoRange = isAutoRange;
    m_weightsAndMeasures = isWeightsAndMeasures;
    // The gross counts and the weighing time are taken along with a report but do not cause one,
    // so between reports they keep the values of the last one.
    m_grossAtoDCounts = GrossAtoDCounts();
    m_weighingTime = WeighingTime();
    // The centre-of-zero and net flags can trigger this signal but are not among its arguments;
    // the arguments may therefore equal those of the signal before.
    emit weightChanged(value, resolution, isStable, capacityFineQDivisions, baseResolution, isAutoRange,
                       isWeightsAndMeasures);
    QLOG(Log::Debug | Log::Scale) << "weightChangedPrivateCallback" << value << " stable= "
                                  << (isStable ? "true <================" : "false");
}

void WeighScaleFacade::liveWeightMessageChangedPrivateCallback(int message)
{
    QLOG(Log::Debug | Log::Scale) << "WeighScaleFacade::liveWeightMessageChangedPrivateCallback() message: "
                                  << message;
    // Clears the flag without a signal, and ahead of the duplicate test so that repeated messages
    // do it too. The next stable weight then differs from the stored state and is reported, even
    // at the same value.
    if (message != WeightValid)
        m_stable = false;
    if (message == m_lastLiveWeightMessage)
        return;
    m_lastLiveWeightMessage = static_cast<LiveWeightMessage>(message);
    emit liveWeightMessageChanged(m_lastLiveWeightMessage);
    // Runs after the message has gone out, so receivers hear the new message before the change of
    // connection that may come with it.
    loadcellStateChanged(WeighScalePortPrivate::isNoLoadcellAnimalInductionMode());
}

void WeighScaleFacade::loadcellMeasurementChangedPrivateCallback(double mVpV)
{
    if (mVpV == m_lastLoadcellMeasurement)
        return;
    // Remembered even while the span calibration screen is closed. Once it opens, the first signal
    // comes with the next change of the measurement.
    m_lastLoadcellMeasurement = mVpV;
    if (m_spanCalScreenActive)
        emit loadcellMeasurementChanged(mVpV);
}

void WeighScaleFacade::dampingSetupChangedPrivateCallback(quint8 dampSystem3, quint8 filterLength, quint8 tolerance,
                                                          quint8 latching, quint8 uncertaintyTime,
                                                          ushort cutoffWaveLength, float uncertFactor)
{
    const DampingSetupReport report{dampSystem3, filterLength, tolerance, latching,
                                    uncertaintyTime, cutoffWaveLength, uncertFactor};
    // The first report goes out whatever it holds; later ones need a difference in at least one
    // member.
    if (m_dampingSetupReported && report == m_lastDampingSetup)
        return;
    m_dampingSetupReported = true;
    m_lastDampingSetup = report;
    emit dampingSetupChanged(dampSystem3, filterLength, tolerance, latching, uncertaintyTime, cutoffWaveLength,
                             uncertFactor);
}

void WeighScaleFacade::nearZeroStableChangedPrivateCallback(bool stable)
{
    // There is no comparison with the earlier state: each engine report is passed on, repeated or
    // not.
    m_nearZeroStable = stable;
    QLOG(Log::Debug | Log::Scale) << "WeighScaleFacade::nearZeroStableChangedPrivateCallback() stable:"
                                  << (stable ? "true" : "false");
    emit nearZeroStableChanged(stable);
}

void WeighScaleFacade::setTareInitialisedPrivateCallback()
{
    // Feeds the set tare the facade already holds through the handler for tare changes from the
    // engine, then clears the latched damping state.
    eh_setTareChangedFromQuorvel(m_setTare);
    resetDampingLatchedStateFlag();
}

void WeighScaleFacade::refGrossAtoDCountsChangedPrivateCallback(long counts)
{
    // The flag makes sure that the first counts are reported even if they equal the starting value
    // of the member. The counts are compared as qint32, while the signal carries them as long.
    if (m_refGrossReported && qint32(counts) == m_refGrossAtoDCounts)
        return;
    m_refGrossReported = true;
    m_refGrossAtoDCounts = qint32(counts);
    emit refGrossAtoDCountsChanged(counts);
}

// ---- static trampolines of the callback table ----

void WeighScaleFacade::weightChangedStaticPrivateCallback(double value, double resolution, bool isStable,
                                                          quint32 capacityFineQDivisions, double baseResolution,
                                                          bool isAutoRange, bool isWeightsAndMeasures)
{
    // The null test covers engine calls made while no facade exists, before construction or after
    // destruction; they have no effect. The other callbacks below repeat it.
    if (WeighScaleFacade* f = facade())
        f->weightChangedPrivateCallback(value, resolution, isStable, capacityFineQDivisions, baseResolution,
                                        isAutoRange, isWeightsAndMeasures);
}

void WeighScaleFacade::liveWeightMessageChangedStaticPrivateCallback(int message)
{
    if (WeighScaleFacade* f = facade())
        f->liveWeightMessageChangedPrivateCallback(message);
}

void WeighScaleFacade::loadcellResolutionChangedStaticPrivateCallback(int startResolutionCode, int steps,
                                                                      int fineModeValid, int fineSteps)
{
    // Emitted directly: there is no stored value to compare with, so a repeated engine report
    // gives a repeated signal.
    if (WeighScaleFacade* f = facade())
        emit f->loadcellResolutionChanged(startResolutionCode, steps, fineModeValid, fineSteps);
}

void WeighScaleFacade::animalMovementDetectedStaticPrivateCallback()
{
    if (WeighScaleFacade* f = facade())
        emit f->animalMovementDetected();
}

void WeighScaleFacade::spanCalSettingsChangedStaticPrivateCallback(quint32 capacityCounts, int capacityResolution,
                                                                   quint32 testWeightCounts, int testWeightResolution,
                                                                   int resolutionIndex, bool isLiveTestWeight,
                                                                   int cellCode)
{
    if (WeighScaleFacade* f = facade())
        emit f->spanCalSettingsChanged(capacityCounts, capacityResolution, testWeightCounts, testWeightResolution,
                                       resolutionIndex, isLiveTestWeight, cellCode);
}

void WeighScaleFacade::loadcellMeasurementChangedStaticPrivateCallback(double mVpV)
{
    // Goes through the member function because the measurement is filtered against the last one
    // and held back while the span calibration screen is closed.
    if (WeighScaleFacade* f = facade())
        f->loadcellMeasurementChangedPrivateCallback(mVpV);
}

void WeighScaleFacade::loadcellDataChangedStaticPrivateCallback(quint32 platformAllowanceCounts,
                                                                int platformAllowanceResolutionCode,
                                                                qint32 sensitivitymVpV, qint32 divisions,
                                                                bool autoResolution, bool fineModeValid,
                                                                bool spanCalibrated, bool modified,
                                                                int microVoltsPerDivision, int adcCountsPerDivision)
{
    // The ten values pass through in the engine's order. Several neighbours share a type, so
    // swapping two of them here or in the signature would still compile.
    if (WeighScaleFacade* f = facade())
        emit f->loadcellDataChanged(platformAllowanceCounts, platformAllowanceResolutionCode, sensitivitymVpV,
                                    divisions, autoResolution, fineModeValid, spanCalibrated, modified,
                                    microVoltsPerDivision, adcCountsPerDivision);
}

void WeighScaleFacade::dampingSetupChangedStaticPrivateCallback(quint8 dampSystem3, quint8 filterLength,
                                                                quint8 tolerance, quint8 latching,
                                                                quint8 uncertaintyTime, ushort cutoffWaveLength,
                                                                float uncertFactor)
{
    if (WeighScaleFacade* f = facade())
        f->dampingSetupChangedPrivateCallback(dampSystem3, filterLength, tolerance, latching, uncertaintyTime,
                                              cutoffWaveLength, uncertFactor);
}

void WeighScaleFacade::rawCellCodeChangedStaticPrivateCallback(bool isShow)
{
    if (WeighScaleFacade* f = facade())
        emit f->loadBarTypeSetupShowOrHideChanged(isShow);
}

void WeighScaleFacade::adcNoiseMeasurementStaticPrivateCallback(qint32 noise)
{
    if (WeighScaleFacade* f = facade())
        emit f->adcNoiseMeasurementChanged(noise);
}

void WeighScaleFacade::weightsAndMeasuresWarningStaticPrivateCallback(int msg)
{
    // This signal has a second source: checkTradeRulesInForce() emits it with a warning number of
    // its own, so receivers must tell the cases apart by the number.
    if (WeighScaleFacade* f = facade())
        emit f->weightsAndMeasuresWarningOccured(msg);
}

void WeighScaleFacade::nearZeroStableChangedStaticPrivateCallback(bool stable)
{
    if (WeighScaleFacade* f = facade())
        f->nearZeroStableChangedPrivateCallback(stable);
}

void WeighScaleFacade::connectedCellCodeChangedStaticPrivateCallback(bool fineModeValid)
{
    // Carries the fine-mode flag alone; the cell code itself is not part of the report.
    if (WeighScaleFacade* f = facade())
        emit f->connectedCellCodeChanged(fineModeValid);
}

void WeighScaleFacade::refGrossAtoDCountsChangedStaticPrivateCallback(long counts)
{
    if (WeighScaleFacade* f = facade())
        f->refGrossAtoDCountsChangedPrivateCallback(counts);
}

void WeighScaleFacade::liveWeightToNearZeroStaticPrivateCallback()
{
    // Reached through the event registered in fillCallbackTable(), which already covers the
    // narrower near-zero event.
    if (WeighScaleFacade* f = facade())
        emit f->liveWeightWentToNearZero();
}

void WeighScaleFacade::setTareInitialisedStaticPrivateCallback()
{
    // Calls a member function because restoring the tare and clearing the latched state work on
    // the facade's own data.
    if (WeighScaleFacade* f = facade())
        f->setTareInitialisedPrivateCallback();
}
