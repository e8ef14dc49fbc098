/*
 * Calibrates the span of a cell in two steps, a no-load reading and a reading with the test
 * weight, and derives sensitivity and platform allowance from their difference. Each step requests
 * a quality reading and returns at once; the reading's callback does the work and passes a message
 * code to the step's finishing callback, which publishes it in spanCalMessageCode. prepare opens a
 * calibration and exit closes it, and the test-weight step is refused until a no-load step has
 * succeeded. The state is shared by all callers, so only one calibration can run at a time.
 */
#include "weighscale/weighscaleprivate/wsp_spancal.h"

#include "logging/debuglogger.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_callback.h"
#include "weighscale/weighscaleprivate/wsp_cellcodestub.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_celltabl.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_kv_float.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"
#include "weighscale/weighscaleprivate/wsp_zero.h"

#include <cstdio>

namespace WeighScalePortPrivate {

int SpanCal::spanCalMessageCode = 0;

namespace {

constexpr short kSpanCalEventCellRecalculated = 1;
constexpr quint8 kSpanCalTestWeightCallbackPriority = CALLBACK_DefaultPriority - 1;
constexpr int kSpanCalDumpRuleLength = 25;
constexpr int kSpanCalFirstNominalCode = 12;
constexpr float kSpanCalLowestShare = 30.0f;
constexpr float kSpanCalLowShare = 3.0f;

// Finishing callback of the step in progress; starting another step replaces it.
SpanCal::ActionFinishedCallBack pActionFinishedCallBackFunction = nullptr;
bool LiveTestWeight = false;
// True from the request for a quality reading until its callback. exit clears it, so a reading
// that arrives after the calibration was left changes nothing.
bool StillWaiting = false;
tFloat TestWeight = {};
bool ZeroWeightCalibrationDone = false;
// Unit in which the test weight is entered and shown. It can differ from the capacity's unit, so
// the two are compared only after spanCalInUnits.
quint8 TestWeightUnits = CELLCODE_UnitsKg;
// Both are raw converter counts; the span is the loaded reading minus AdcNoLoad.
qint32 AdcTestWeightSpan = 0;
qint32 AdcNoLoad = 0;
// The zero as it was before the first no-load reading of a calibration not
// completed yet (ZeroMovedByNoLoad).
bool ZeroMovedByNoLoad = false;
tZeroData ZeroBeforeNoLoad = {};
bool ZeroTakenBeforeNoLoad = false;

bool spanCalInTradeMode()
{
    return SPECIAL.WeightsAndMeasuresMode != 0;
}

qint32 spanCalLiveReading()
{
    return qint32(DampFactory::GetDamp()->GetLiveOutputCounts());
}

// Converts between the test weight's unit and the capacity's: into the
// capacity's unit with toCapacity, else into the test weight's.
float spanCalInUnits(float value, bool toCapacity)
{
    if (TestWeightUnits == CELLCODE_CellVariables.Units)
        return value;
    // The factor turns kilogram divisions into pound divisions. With a factor of 2, a test weight
    // of 1000 pound divisions is 500 against a kilogram capacity, and a capacity of 3000 kilogram
    // divisions is 6000 in the test weight's unit.
    const float factor = CELLCODE_GetFactorBetweenUnits(CELLCODE_CellProperties.NominalResolutionCodekg);
    const bool testWeightInPounds = TestWeightUnits == CELLCODE_UnitsLb;
    if (toCapacity)
        return testWeightInPounds ? value / factor : value * factor;
    return testWeightInPounds ? value * factor : value / factor;
}

void spanCalInitialize()
{
    SpanCal::Initialize();
}

// Hands spanCalInitialize over for the initialise event while static objects are set up; the int
// itself is not read.
const int kSpanCalInitializeDescriptor = QuorvelCreateTaskDec(TASKDESC_Signature, &spanCalInitialize,
                                                              eTaskEventInitialize, eTaskTypeCall, 10, 0,
                                                              "wsp_spancal", 702);

} // namespace

void SpanCal::Initialize()
{
    LiveTestWeight = false;
    // A service command: wired ports only, like the other production commands.
    ScpModel::addScpCommand(QStringLiteral("KVDCELL"), &SpanCal::dumpCellVariablesScpHandler,
                            ScpModel::WiredTransports);
    FLOAT_Initialize(&TestWeight, eUnsignedShort);
    // Ahead of the cell code's re-reading of the cell table on the same event:
    // callbacks of equal priority run in the order their modules started,
    // which follows the library's link order, and the other way round a
    // recalculation replaced a test weight the operator had just entered.
    CALLBACK_RegisterTaskWithPriority(kSpanCalEventCellRecalculated, &SpanCal::CalculateTestWeightStuff, 0,
                                      kSpanCalTestWeightCallbackPriority);
}

void SpanCal::prepare()
{
    std::printf("<SPANCAL_Prepare");
    dumpCellVariables();
    // Takes the unit the live weight is shown in now. It is set ahead of the table read because
    // CalculateTestWeightStuff picks the test weight's resolution code from it.
    TestWeightUnits = MAINSCR_LiveWeightUnits;
    CELLIDData.LastConnectedCellCode = CELLID_CurrentCellCode;
    CELLCODE_CellVariables.SpanCalibrating = 1;
    std::printf("6 CELLIDData>LastConnectedCellCode=%02x CurrentMultipleSpanCalNumber=%u "
                "NoCellConnectedResolutionCode=%u FineSteps=%u\n",
                unsigned(CELLIDData.LastConnectedCellCode), unsigned(CELLIDData.CurrentMultipleSpanCalNumber),
                unsigned(CELLIDData.NoCellConnectedResolutionCode), unsigned(CELLIDData.FineSteps));
    CELLCODE_ReadCellTable(1);
    UpdateUI();
    std::printf("SPANCAL_Prepare>");
    dumpCellVariables();
}

// Returns true if the zero was put back, which happens when a no-load reading moved it and no
// test-weight step completed the calibration.
bool SpanCal::exit()
{
    LiveTestWeight = false;
    StillWaiting = false;
    CELLCODE_CellVariables.SpanCalibrating = 0;
    if (!ZeroMovedByNoLoad)
        return false;
    ZeroMovedByNoLoad = false;
    ZERO_Restore(ZeroBeforeNoLoad, ZeroTakenBeforeNoLoad);
    return true;
}

void SpanCal::clearSpanCal()
{
    CELLCODE_ClearSpanCal();
    // Reads the cleared record back and keeps SpanCalibrating set, so calibration can go on from
    // the start.
    prepare();
    spanCalMessageCode = NoMessage;
    UpdateUI();
}

void SpanCal::calibrationZeroWeight()
{
    // Cleared at the start, so a repeated no-load step that fails also blocks the test-weight
    // step.
    ZeroWeightCalibrationDone = false;
    spanCalMessageCode = NoLoadStarted;
    startClearPlatformAction(&SpanCal::ZeroWeightCalibrationCallBack);
}

void SpanCal::calibrationTestWeight()
{
    if (!ZeroWeightCalibrationDone) {
        spanCalMessageCode = ZeroCalibrationFirst;
        return;
    }
    spanCalMessageCode = TestWeightStarted;
    StartTestWeightOnPlatformAction(&SpanCal::TestWeightCalibrationCallBack);
}

void SpanCal::startClearPlatformAction(ActionFinishedCallBack callback)
{
    pActionFinishedCallBackFunction = callback;
    ZERO_GetCalibrationQualityReading(&SpanCal::clearPlatformActionCallBack, false);
    StillWaiting = true;
}

void SpanCal::StartTestWeightOnPlatformAction(ActionFinishedCallBack callback)
{
    pActionFinishedCallBackFunction = callback;
    // Only this step passes on the operator's choice of a live test weight; the no-load step
    // always passes false.
    ZERO_GetCalibrationQualityReading(&SpanCal::TestWeightOnPlatformActionCallBack, LiveTestWeight);
    StillWaiting = true;
}

void SpanCal::clearPlatformActionCallBack(quint8 ok)
{
    std::printf("<ClearPlatformActionCallBack");
    dumpCellVariables();
    if (StillWaiting) {
        StillWaiting = false;
        int message = NoGoodReading;
        if (ok) {
            // Only the first no-load reading saves the zero. If the zero goes from A to B and a
            // repeat moves it to C, exit must bring back A, not B. The copy has to be taken before
            // ZERO_NewSpanCalNoLoadNow changes the zero.
            if (!ZeroMovedByNoLoad) {
                ZeroBeforeNoLoad = ZEROData;
                ZeroTakenBeforeNoLoad = ZERO_ZeroTaken;
                ZeroMovedByNoLoad = true;
            }
            ZERO_NewSpanCalNoLoadNow();
            AdcNoLoad = spanCalLiveReading();
            CalculateTestWeightStuff();
            message = NoMessage;
        }
        WSP_ASSERT(pActionFinishedCallBackFunction != nullptr, "pActionFinishedCallBackFunction!=__null");
        pActionFinishedCallBackFunction(message);
    }
    std::printf("ClearPlatformActionCallBack>");
    dumpCellVariables();
}

// Success opens the way for calibrationTestWeight; a failure leaves it closed and shows the code.
void SpanCal::ZeroWeightCalibrationCallBack(int code)
{
    if (code == NoMessage) {
        ZeroWeightCalibrationDone = true;
        spanCalMessageCode = NoLoadDone;
    } else {
        spanCalMessageCode = code;
    }
    UpdateUI();
}

// Checks the loaded reading and reports the first condition that fails. The cell's record is
// changed and written only when all checks pass, so a failed attempt keeps the previous
// calibration. Clearing ZeroMovedByNoLoad on success makes exit keep the new zero.
void SpanCal::TestWeightOnPlatformActionCallBack(quint8 ok)
{
    if (!StillWaiting)
        return;
    StillWaiting = false;
    // Cleared whatever the outcome, so a live test weight has to be chosen again for the next
    // attempt.
    LiveTestWeight = false;
    CELLCODE_CellVariables.SpanCalibrating = 0;
    CELLTABL_tCellProperties& record = CELLCODE_CellProperties;
    int code = NoGoodReading;
    if (ok) {
        const qint32 reading = spanCalLiveReading();
        AdcTestWeightSpan = reading - AdcNoLoad;
        if (!CELLTABL_HasRoomFor(quint8(record.CellCode))) {
            // Reporting success for a record that cannot be kept would leave
            // the scale weighing with the old one.
            QLOG(Log::Error | Log::Scale) << "SpanCal::TestWeightOnPlatformActionCallBack - cell table full, cell"
                                          << record.CellCode << "not calibrated";
            // Tested first, as no other result matters if the record cannot be stored.
            code = CellTableFull;
        } else if (record.TestWeightDivisions == 0) {
            // FinalCalculations divides by the test weight, so zero must not get that far.
            code = TestWeightTooSmall;
        } else if (reading > kOverloadReading) {
            code = TestWeightOverloads;
        } else if (AdcNoLoad < kMinimumNoLoadReading) {
            code = LargeNegativeOffset;
        } else if (AdcTestWeightSpan < kReversedSpan) {
            // Tested ahead of the no-load limit, since a span below both limits would otherwise be
            // reported as NoTestLoad.
            code = SignalReversed;
        } else if (AdcTestWeightSpan <= kNoLoadSpan) {
            code = NoTestLoad;
        } else {
            // The sensitivity, allowance and platform reading have to be in place before
            // CELLCODE_WriteCellTable stores them.
            FinalCalculations();
            record.AdcPlatformWeight = AdcNoLoad;
            CELLCODE_SpanCalibrated = 1;
            CELLCODE_CellVariables.FineModeValid = 0;
            CELLCODE_CellVariables.AutoResolution = spanCalInTradeMode() ? 0 : 1;
            CELLCODE_WriteCellTable();
            CELLID_ResetFineStepsToMatchCellResolution(0);
            CELLCODE_FinalChecks();
            WANDM_IncrementCalibrationCounter();
            // The calibrated record weighs from its own no-load reading.
            ZeroMovedByNoLoad = false;
            code = NoMessage;
        }
    }
    WSP_ASSERT(pActionFinishedCallBackFunction != nullptr, "pActionFinishedCallBackFunction!=__null");
    pActionFinishedCallBackFunction(code);
}

void SpanCal::TestWeightCalibrationCallBack(int code)
{
    // NoMessage means success between the callbacks; it is turned into TestWeightDone so that the
    // operator sees a result.
    spanCalMessageCode = code == NoMessage ? int(TestWeightDone) : code;
    UpdateUI();
    std::printf("SpanCal::TestWeightCalibrationCallBack():");
    dumpCellVariables();
}

// Rebuilds TestWeight from the cell's record, discarding a value not yet stored there. It runs
// when the cell is recalculated and after a good no-load reading.
void SpanCal::CalculateTestWeightStuff()
{
    CELLTABL_tCellProperties& record = CELLCODE_CellProperties;
    // A cell without a test weight starts with its full capacity as the suggestion.
    if (record.TestWeightDivisions == 0) {
        record.TestWeightDivisions = quint16(CELLCODE_CellVariables.FullScaleDivisions.Counts);
        record.TestWeightUnits = CELLCODE_CellVariables.Units;
    }
    FLOAT_Initialize(&TestWeight, eUnsignedShort);
    // The pound resolution code is one above the kilogram code: 14 for kilograms gives 15 for
    // pounds.
    TestWeight.ResolutionCode
        = quint8(record.NominalResolutionCodekg + (TestWeightUnits == CELLCODE_UnitsLb ? 1 : 0));
    TestWeight.Counts = record.TestWeightDivisions;
    UpdateUI();
}

// Stores the entered test weight even when it draws a message; the messages only warn. The record
// is written and then read back, so that dependent values follow it.
void SpanCal::testWeightPostChange()
{
    spanCalMessageCode = NoMessage;
    CELLTABL_tCellProperties& record = CELLCODE_CellProperties;
    record.TestWeightDivisions = quint16(TestWeight.Counts);
    const float capacity = spanCalInUnits(float(CELLCODE_CellVariables.FullScaleDivisions.Counts), false);
    const int divisions = record.TestWeightDivisions;
    // With a capacity of 3000 divisions in the test weight's unit, less than 100 is reported as
    // below three percent and less than 1000 as below one third. 3001 still passes, one division
    // being tolerated, and 3002 is above capacity.
    if (divisions < int(quint16(capacity / kSpanCalLowestShare)))
        spanCalMessageCode = TestWeightBelowThreePercent;
    else if (divisions < int(quint16(capacity / kSpanCalLowShare)))
        spanCalMessageCode = TestWeightBelowOneThird;
    else if (float(divisions - 1) > capacity)
        spanCalMessageCode = TestWeightAboveCapacity;
    CELLCODE_WriteCellTable();
    CELLCODE_ReadCellTable(2);
    UpdateUI();
}

void SpanCal::resolutionPostChange()
{
    tCellVariables& v = CELLCODE_CellVariables;
    // The stored selection counts from code 12, so a selection of 3 becomes code 15. Capacity and
    // platform allowance get the same code, which keeps their counts comparable.
    const quint8 code = quint8(v.DisplacedNominalResolutionCode + kSpanCalFirstNominalCode);
    v.FullScaleDivisions.ResolutionCode = code;
    v.PlatformAllowance.ResolutionCode = code;
    CELLCODE_WriteCellTable();
    CELLCODE_ReadCellTable(2);
    UpdateUI();
}

void SpanCal::capacityPostChange()
{
    spanCalMessageCode = CELLCODE_CapacityPostChange();
    UpdateUI();
}

// Expects a positive span and a test weight other than zero, both checked by its caller. A span of
// 600000 counts for 2000 divisions gives 300 counts per division, and a capacity of 3000 divisions
// then spans 900000 counts.
void SpanCal::FinalCalculations()
{
    CELLTABL_tCellProperties& record = CELLCODE_CellProperties;
    tCellVariables& v = CELLCODE_CellVariables;
    const float testWeight = spanCalInUnits(float(record.TestWeightDivisions), true);
    const float countsPerDivision = float(AdcTestWeightSpan) / testWeight;
    record.SensitivityUnits = v.Units;
    const qint32 fullScale = v.FullScaleDivisions.Counts;
    record.SensitivitymVpV
        = float(2.0 * (double(fullScale) * double(countsPerDivision)) / double(CALIB.Cal02));
    if (spanCalInTradeMode()) {
        v.PlatformAllowance.Counts = 0;
    } else {
        // Starts from half the capacity and cuts it to the converter range left above full scale.
        // At 300 counts per division, 1500 divisions need 450000 counts; with a headroom of 300000
        // the allowance drops to 1000.
        qint64 allowance = fullScale / 2;
        const qint64 headroom = kAdcHeadroom - qint64(CALIB.Cal0) - qint64(float(fullScale) * countsPerDivision);
        qint64 allowanceCounts = qint64(float(allowance) * countsPerDivision);
        if (allowanceCounts > headroom) {
            allowance = qint64(float(headroom) / countsPerDivision);
            allowanceCounts = headroom;
        }
        // The platform already on the cell, plus a tenth, must fit the allowance. A no-load
        // reading of 400000 with Cal0 at 80000 needs 360000 counts, so the 1000 divisions rise to
        // 1200. This comes last and therefore outranks the headroom limit.
        const qint64 platform = qint64(AdcNoLoad) + AdcNoLoad / 10 - qint64(CALIB.Cal0);
        if (allowanceCounts < platform)
            allowance = qint64(float(platform) / countsPerDivision);
        v.PlatformAllowance.Counts = qint32(allowance);
    }
    // Called once the allowance is final in either branch, so the other unit's figure follows it.
    CELLCODE_SetPlatformAllowanceOtherUnits();
    std::printf("SPANCAL: CELLCODE_CellVariables.FullScaleDivisions=%li\n", long(fullScale));
    std::printf("SPANCAL: TestWeightDivisions=%f\n", double(testWeight));
    std::printf("SPANCAL: Sensitivity=%f\n", double(record.SensitivitymVpV));
}

// Reports the whole state at once. Without a registered callback it does nothing, so the steps
// above also work with no screen attached.
void SpanCal::UpdateUI()
{
    if (!callbacks.spanCalSettingsChanged)
        return;
    const tFloat& capacity = CELLCODE_CellVariables.FullScaleDivisions;
    callbacks.spanCalSettingsChanged(quint32(capacity.Counts), capacity.ResolutionCode + capacity.FineSteps,
                                     quint32(TestWeight.Counts), TestWeight.ResolutionCode + TestWeight.FineSteps,
                                     CELLCODE_CellVariables.DisplacedNominalResolutionCode, LiveTestWeight,
                                     CELLIDData.LastConnectedCellCode);
}

void SpanCal::setTestWeightCounts(int counts)
{
    TestWeight.Counts = counts;
    testWeightPostChange();
}

// Zero leaves the capacity as it is, but the follow-up check still runs and its message is still
// shown.
void SpanCal::setCapacityCounts(int counts)
{
    if (counts != 0)
        CELLCODE_CellVariables.FullScaleDivisions.Counts = counts;
    spanCalMessageCode = CELLCODE_CapacityPostChange();
    UpdateUI();
}

// The index is the selection itself, not a resolution code; resolutionPostChange adds the offset.
void SpanCal::setSpanCalResolution(int index)
{
    CELLCODE_CellVariables.DisplacedNominalResolutionCode = quint8(index);
    resolutionPostChange();
}

// Takes effect when the next test-weight step starts; a reading already requested is not affected.
void SpanCal::setLiveTestWeight(bool live)
{
    LiveTestWeight = live;
}

int SpanCal::getSpanCalMessageCode()
{
    return spanCalMessageCode;
}

void SpanCal::setSpanCalMessageCode(int code)
{
    spanCalMessageCode = code;
}

quint32 SpanCal::getTestWeightCounts()
{
    return quint32(TestWeight.Counts);
}

// Fine steps are added to the base code, as in UpdateUI, so polling and the callback give the same
// number.
int SpanCal::getTestWeightResolutionCode()
{
    return TestWeight.ResolutionCode + TestWeight.FineSteps;
}

quint32 SpanCal::getCapacityCounts()
{
    return quint32(CELLCODE_CellVariables.FullScaleDivisions.Counts);
}

int SpanCal::getCapacityResolutionCode()
{
    const tFloat& capacity = CELLCODE_CellVariables.FullScaleDivisions;
    return capacity.ResolutionCode + capacity.FineSteps;
}

int SpanCal::getSpanCalResolution()
{
    return CELLCODE_CellVariables.DisplacedNominalResolutionCode;
}

quint8 SpanCal::getSpanCalCellCode()
{
    return CELLIDData.LastConnectedCellCode;
}

bool SpanCal::isLiveTestWeight()
{
    return LiveTestWeight;
}

bool SpanCal::isZeroWeightCalibrationDone()
{
    return ZeroWeightCalibrationDone;
}

void SpanCal::dumpCellVariables()
{
    const QByteArray rule(kSpanCalDumpRuleLength, '=');
    const tCellVariables& v = CELLCODE_CellVariables;
    const CELLTABL_tCellProperties& r = CELLCODE_CellProperties;
    std::printf("\n%s\n", rule.constData());
    std::printf("CELLCODE_CellVariables\n");
    std::printf("  Units=%i\n", int(v.Units));
    std::printf("  FullScaleDivisions\n");
    std::printf("    Counts=%li\n", long(v.FullScaleDivisions.Counts));
    std::printf("    ResolutionCode=%i\n", int(v.FullScaleDivisions.ResolutionCode));
    std::printf("  DisplacedNominalResolutionCode=%u\n", unsigned(v.DisplacedNominalResolutionCode));
    std::printf("  AutoResolution=%i\n", int(v.AutoResolution));
    std::printf("  FineModeValid=%i\n", int(v.FineModeValid));
    std::printf("  SpanCalibrating=%i\n", int(v.SpanCalibrating));
    std::printf("\n");
    std::printf("CELLCODE_CellProperties:\n");
    std::printf("  CellCode=%.2X\n", unsigned(r.CellCode));
    std::printf("  FullScaleDivisionskg=%u\n", unsigned(r.FullScaleDivisionskg));
    std::printf("  FullScaleDivisionslb=%u\n", unsigned(r.FullScaleDivisionslb));
    std::printf("  SensitivitymVpV=%f", double(r.SensitivitymVpV));
    std::printf("  NominalResolutionCodekg=%u\n", unsigned(r.NominalResolutionCodekg));
    std::printf("  SpanCalibrated=%i\n", int(r.SpanCalibrated));
    std::printf("  SensitivityUnits=%i\n", int(r.SensitivityUnits));
    std::printf("  Modified=%i\n", int(r.Modified));
    std::printf("  TestWeightUnits=%i\n", int(r.TestWeightUnits));
    std::printf("  AdcPlatformWeight=%li\n", long(r.AdcPlatformWeight));
    std::printf("  TestWeightDivisions=%u\n", unsigned(r.TestWeightDivisions));
    std::printf("\n%s\n", rule.constData());
    // Pushes the dump out at once even if stdout is buffered, as it is when sent to a file or
    // pipe.
    std::fflush(stdout);
}

// Chooses by the length of the parameter, not its content: none returns the capacity values, one
// character starts the no-load step, two start the test-weight step. SCP_OK means only that the
// step was requested; its outcome appears later in spanCalMessageCode.
ScpModel::ScpErrorCode SpanCal::dumpCellVariablesScpHandler(const QString& parameters, QString& reply)
{
    if (WANDM_RefusesServiceCommand(QStringLiteral("KVDCELL")))
        return ScpModel::SCP_NOT_POSSIBLE;
    switch (parameters.size()) {
    case 0: {
        const tCellVariables& v = CELLCODE_CellVariables;
        reply = QStringLiteral("CELLCODE_CellVariables\n");
        reply += QStringLiteral("  Units=%1\n").arg(int(v.Units));
        reply += QStringLiteral("  FullScaleDivisions\n");
        reply += QStringLiteral("    Counts=%1\n").arg(v.FullScaleDivisions.Counts);
        reply += QStringLiteral("    ResolutionCode=%1\n").arg(int(v.FullScaleDivisions.ResolutionCode));
        return ScpModel::SCP_OK;
    }
    case 1:
        reply = QString(QLatin1String(""));
        calibrationZeroWeight();
        return ScpModel::SCP_OK;
    case 2:
        reply = QString(QLatin1String(""));
        // Counted as one started on the span calibration screen.
        WANDM_CountSerialCalibration();
        calibrationTestWeight();
        return ScpModel::SCP_OK;
    default:
        return ScpModel::SCP_BAD_PARAMETER;
    }
}

} // namespace WeighScalePortPrivate
