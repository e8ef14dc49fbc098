#include "weighscale/weighscaleprivate/wsp_cellcodestub.h"

#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_callback.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_spancal.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"

#include <limits>

namespace WeighScalePortPrivate {

CELLTABL_tCellProperties CELLCODE_CellProperties = {};
tCellVariables CELLCODE_CellVariables = {};
quint8 CELLCODE_SpanCalibrated = 0;
quint8 MAINSCR_LiveWeightUnits = 0;

namespace {

constexpr float kCellCodeFactorCode1 = 0.88184f;
constexpr float kCellCodeFactorOther = 1.1023f;
constexpr quint8 kCellCodeFirstNominalCode = 12;
constexpr quint8 kCellCodeForcedRead = 255;
constexpr double kCellCodeSensitivityScale = 10000.0;
constexpr long kCellCodeDefaultSensitivity = 20000; // 2.0 mV/V
constexpr double kCellCodeMicroVoltsPerFullScaleAtFiveVolts = 500000.0; // hundredths of a microvolt
constexpr double kCellCodeMicroVoltsAtFiveVolts = 5000.0;
constexpr qint64 kCellCodeAdcHeadroom = 1027584;
constexpr long kCellCodeDivisionsWithoutCheck = 5000;
constexpr long kCellCodeFineDivisionsLimit = 8192;
constexpr long kCellCodeDivisionsLimit = 32768;
constexpr long kCellCodeDivisionsCap = 65534;
constexpr long kCellCodeDivisionsReplacement = 65000;
constexpr float kCellCodeMicroVoltsTooLow = 0.3f;
constexpr float kCellCodeMicroVoltsLow = 0.995f;
constexpr short kCellCodeEventCellChanged = 1;

enum CellCodeMessage : int {
    kCellCodeMessageNone = 0,
    kCellCodeMessageCapacityTooSmall = 15,
    kCellCodeMessageTooManyDivisions = 16,
    kCellCodeMessageTooManyFineDivisions = 17,
    kCellCodeMessageSpanCalDivisions = 18,
    kCellCodeMessageOutsideAdcRangeTrade = 19,
    kCellCodeMessageOutsideAdcRange = 20,
    kCellCodeMessageMicroVoltsTooLow = 22,
    kCellCodeMessageMicroVoltsLow = 23,
    kCellCodeMessageFineMicroVoltsTooLow = 24,
    kCellCodeMessageFineMicroVoltsLow = 25,
};

int SensitivitymVpV = 0;      // mV/V x 10000
float SensitivitymVpVFloat = 0.0f;
int Divisions = 0;
int DisplayMicroVoltsPerDivision = 0;
int DisplayAdcCountsPerDivision = 0;
quint8 Modified = 0;
quint8 FastModeValid = 0;
quint8 PageCellCode = 0;

bool cellCodeInTradeMode()
{
    return SPECIAL.WeightsAndMeasuresMode != 0;
}

// The fine step: how many base divisions one fine division of the full-scale code is.
float cellCodeFineStep()
{
    const quint8 code = CELLCODE_CellVariables.FullScaleDivisions.ResolutionCode;
    return float(FLOAT_GetTwiceFactorBetweenResolutions(quint8(code - 2), code)) / 2.0f;
}

quint16 cellCodeClamp16(double value)
{
    if (value <= 0.0)
        return 0;
    if (value >= double(std::numeric_limits<quint16>::max()))
        return std::numeric_limits<quint16>::max();
    return quint16(value);
}

void cellCodeFinish()
{
    WANDM_IncrementConfigurationCounter();
    CELLCODE_WriteCellTable();
    CELLCODE_FinalChecks();
    UpdateQuorvelUI();
}

void CellHasChanged()
{
    if (CELLIDData.LastConnectedCellCode == PageCellCode) {
        CELLCODE_ReadCellTable(2);
    } else {
        CELLCODE_ReadCellTable(0);
        PageCellCode = CELLIDData.LastConnectedCellCode;
    }
}

// The working copy follows the connected cell when the engine's event for a
// changed cell runs; a stored cell code handed to the engine before then
// (settings load at start-up) leaves the copy on the previous cell. Every
// change to the copy starts from the connected cell's record.
void cellCodeFollowConnectedCell()
{
    if (CELLCODE_CellProperties.CellCode != CELLIDData.LastConnectedCellCode)
        CellHasChanged();
}

void cellCodeInitialize()
{
    FLOAT_Initialize(&CELLCODE_CellVariables.FullScaleDivisions, eUnsignedShort);
    FLOAT_Initialize(&CELLCODE_CellVariables.PlatformAllowance, eUnsignedShort);
    CALLBACK_RegisterTask(kCellCodeEventCellChanged, CellHasChanged, 0);
    CELLCODE_ReadCellTable(0);
}

const int kCellCodeInitializeDescriptor = QuorvelCreateTaskDec(TASKDESC_Signature, &cellCodeInitialize,
                                                               eTaskEventInitialize, eTaskTypeCall, 10, 0,
                                                               "cellcodestub", 837);

} // namespace

float CELLCODE_GetFactorBetweenUnits(quint8 code)
{
    return code % 3 == 1 ? kCellCodeFactorCode1 : kCellCodeFactorOther;
}

const CELLTABL_tCellProperties* CELLCODE_GetTableEntry(quint8 code)
{
    return CELLTABL_Get(code);
}

float CELLCODE_GetDivisionsPerAdcCount(const CELLTABL_tCellProperties* entry, quint8 units)
{
    WSP_ASSERT(CALIB.Cal0 >= CALIB_Cal0Minimum, "CALIB.Cal0>=93733");
    WSP_ASSERT(CALIB.Cal0 <= CALIB_Cal0Maximum, "CALIB.Cal0<=147419");
    WSP_ASSERT(CALIB.Cal02 >= CALIB_Cal02Minimum, "CALIB.Cal02>=510021");
    WSP_ASSERT(CALIB.Cal02 <= CALIB_Cal02Maximum, "CALIB.Cal02<=563707");
    WSP_ASSERT(CALIB.Cal02 > 0, "CALIB.Cal02 > 0");
    WSP_ASSERT(entry->SensitivitymVpV != 0.0f, "pLoadCell->SensitivitymVpV != 0");
    const quint16 fullScale = entry->SensitivityUnits ? entry->FullScaleDivisionslb : entry->FullScaleDivisionskg;
    const float e = float((2.0 / double(CALIB.Cal02)) / double(entry->SensitivitymVpV));
    float result = float(fullScale) * e;
    if (units != entry->SensitivityUnits) {
        const float factor = CELLCODE_GetFactorBetweenUnits(entry->NominalResolutionCodekg);
        if (entry->SensitivityUnits)
            result /= factor;
        else
            result *= factor;
    }
    return result;
}

void CELLCODE_ReadCellTable(quint8 mode)
{
    const CELLTABL_tCellProperties* pCellProperties = CELLTABL_Get(CELLIDData.LastConnectedCellCode);
    WSP_ASSERT(pCellProperties != nullptr, "pCellProperties != __null");
    CELLCODE_CellProperties = *pCellProperties;
    if (CELLCODE_CellProperties.CellCode == CELLTABL_DefaultCellCode)
        CELLCODE_CellProperties.CellCode = CELLIDData.LastConnectedCellCode;
    WSP_ASSERT(CELLCODE_CellProperties.CellCode == CELLIDData.LastConnectedCellCode,
               "CELLCODE_CellProperties.CellCode == CELLIDData.LastConnectedCellCode");

    const CELLTABL_tCellProperties& entry = CELLCODE_CellProperties;
    tCellVariables& v = CELLCODE_CellVariables;
    Modified = entry.Modified;
    if (mode != 2)
        v.Units = (mode == 0 && Modified) ? entry.SensitivityUnits : MAINSCR_LiveWeightUnits;

    FLOAT_Initialize(&v.FullScaleDivisions, eUnsignedShort);
    FLOAT_Initialize(&v.PlatformAllowance, eUnsignedShort);
    if (v.Units == CELLCODE_UnitsLb) {
        v.FullScaleDivisions.Counts = entry.FullScaleDivisionslb;
        v.PlatformAllowance.Counts = entry.PlatformAllowanceDivisionslb;
        v.FullScaleDivisions.ResolutionCode = quint8(entry.NominalResolutionCodekg + 1);
        WSP_ASSERT(v.FullScaleDivisions.ResolutionCode >= eRp001 + 1,
                   "CELLCODE_CellVariables.FullScaleDivisions.ResolutionCode>=eRp001+1");
        WSP_ASSERT(v.FullScaleDivisions.ResolutionCode <= eR10 + 1,
                   "CELLCODE_CellVariables.FullScaleDivisions.ResolutionCode<=eR10+1");
    } else {
        v.FullScaleDivisions.Counts = entry.FullScaleDivisionskg;
        v.PlatformAllowance.Counts = entry.PlatformAllowanceDivisionskg;
        v.FullScaleDivisions.ResolutionCode = entry.NominalResolutionCodekg;
        WSP_ASSERT(v.FullScaleDivisions.ResolutionCode >= eRp001,
                   "CELLCODE_CellVariables.FullScaleDivisions.ResolutionCode>=eRp001");
        WSP_ASSERT(v.FullScaleDivisions.ResolutionCode <= eR10,
                   "CELLCODE_CellVariables.FullScaleDivisions.ResolutionCode<=eR10");
    }
    v.PlatformAllowance.ResolutionCode = v.FullScaleDivisions.ResolutionCode;

    v.DisplacedNominalResolutionCode = quint8(v.FullScaleDivisions.ResolutionCode - kCellCodeFirstNominalCode);
    SensitivitymVpVFloat = entry.SensitivitymVpV;
    Divisions = v.FullScaleDivisions.Counts;
    if (entry.SensitivityUnits != v.Units && entry.FullScaleDivisionslb != 0) {
        const float l = float(entry.FullScaleDivisionskg) * CELLCODE_GetFactorBetweenUnits(entry.NominalResolutionCodekg)
                        / float(entry.FullScaleDivisionslb);
        if (entry.SensitivityUnits == CELLCODE_UnitsKg)
            SensitivitymVpVFloat /= l;
        else
            SensitivitymVpVFloat *= l;
    }

    v.FineModeValid = entry.FineModeValid;
    v.AutoResolution = entry.AutoRange;
    FastModeValid = entry.FastModeValid;
    CELLCODE_SpanCalibrated = entry.SpanCalibrated;
    SensitivitymVpV = int(double(SensitivitymVpVFloat) * kCellCodeSensitivityScale + 0.5);

    float microVolts = float(double(SensitivitymVpVFloat) * kCellCodeMicroVoltsPerFullScaleAtFiveVolts / Divisions);
    if (v.FineModeValid && !cellCodeInTradeMode())
        microVolts /= cellCodeFineStep();
    DisplayMicroVoltsPerDivision = int(microVolts + 0.5f);
    DisplayAdcCountsPerDivision = int(10.0 / double(CELLCODE_GetDivisionsPerAdcCount(&entry, v.Units)));
    UpdateQuorvelUI();
}

void CELLCODE_WriteCellTable()
{
    WSP_ASSERT(CELLCODE_CellProperties.CellCode == CELLIDData.LastConnectedCellCode,
               "CELLCODE_CellProperties.CellCode == CELLIDData.LastConnectedCellCode");
    CELLTABL_tCellProperties& entry = CELLCODE_CellProperties;
    const tCellVariables& v = CELLCODE_CellVariables;
    if (v.Units == CELLCODE_UnitsLb) {
        entry.NominalResolutionCodekg = quint8(v.FullScaleDivisions.ResolutionCode - 1);
        entry.FullScaleDivisionslb = quint16(v.FullScaleDivisions.Counts);
        entry.PlatformAllowanceDivisionslb = quint16(v.PlatformAllowance.Counts);
    } else {
        entry.NominalResolutionCodekg = v.FullScaleDivisions.ResolutionCode;
        entry.FullScaleDivisionskg = quint16(v.FullScaleDivisions.Counts);
        entry.PlatformAllowanceDivisionskg = quint16(v.PlatformAllowance.Counts);
    }
    entry.FineModeValid = v.FineModeValid ? 1 : 0;
    entry.AutoRange = v.AutoResolution ? 1 : 0;
    entry.FastModeValid = FastModeValid ? 1 : 0;
    entry.SpanCalibrated = CELLCODE_SpanCalibrated ? 1 : 0;
    entry.Modified = 1;
    Modified = 1;
    CELLTABL_Put(&entry);
    CELLID_Recalculate();
}

double CELLCODE_GetSensitivityMilliVoltsPerVoltAtFullScale(quint8 code)
{
    return double(CELLCODE_GetTableEntry(code)->SensitivitymVpV);
}

void CELLCODE_SetSensitivityMilliVoltsPerVoltAtFullScale(quint8 code, double mVpV)
{
    CELLTABL_tCellProperties record = *CELLCODE_GetTableEntry(code);
    record.CellCode = code;
    record.SensitivitymVpV = float(mVpV);
    record.SensitivityUnits = 0;
    record.Modified = 1;
    CELLTABL_Put(&record);
    CELLID_Recalculate();
}

void CELLCODE_SetPlatformAllowanceOtherUnits()
{
    const float f = CELLCODE_GetFactorBetweenUnits(CELLCODE_CellProperties.NominalResolutionCodekg);
    const double p = CELLCODE_CellVariables.PlatformAllowance.Counts;
    // A converted count beyond the 16-bit field is held at its largest value.
    if (CELLCODE_CellVariables.Units == CELLCODE_UnitsLb)
        CELLCODE_CellProperties.PlatformAllowanceDivisionskg = cellCodeClamp16(p / double(f));
    else
        CELLCODE_CellProperties.PlatformAllowanceDivisionslb = cellCodeClamp16(double(f) * p);
}

void CELLCODE_setPlatformAllowance(int counts)
{
    cellCodeFollowConnectedCell();
    CELLCODE_CellVariables.PlatformAllowance.Counts = counts;
    SpanCal::setSpanCalMessageCode(kCellCodeMessageNone);
    CELLCODE_SetPlatformAllowanceOtherUnits();
    cellCodeFinish();
}

void CELLCODE_SetSensitivity(long mVpVTimes10000)
{
    cellCodeFollowConnectedCell();
    SpanCal::setSpanCalMessageCode(kCellCodeMessageNone);
    if (mVpVTimes10000 == 0)
        mVpVTimes10000 = kCellCodeDefaultSensitivity;
    SensitivitymVpV = int(mVpVTimes10000);
    SensitivitymVpVFloat = float(double(mVpVTimes10000) / kCellCodeSensitivityScale);
    CELLCODE_SpanCalibrated = 0;
    CELLCODE_CellProperties.SensitivityUnits = CELLCODE_CellVariables.Units;
    CELLCODE_CellProperties.SensitivitymVpV = SensitivitymVpVFloat;
    cellCodeFinish();
}

void CELLCODE_SetAutoResolution(bool on)
{
    cellCodeFollowConnectedCell();
    CELLCODE_CellVariables.AutoResolution = on ? 1 : 0;
    SpanCal::setSpanCalMessageCode(kCellCodeMessageNone);
    cellCodeFinish();
}

void CELLCODE_SetFineModeValid(bool on)
{
    cellCodeFollowConnectedCell();
    CELLCODE_CellVariables.FineModeValid = on ? 1 : 0;
    SpanCal::setSpanCalMessageCode(kCellCodeMessageNone);
    if (CELLIDData.LastConnectedCellCode == CELLID_CurrentCellCode)
        CELLID_ResetFineStepsToMatchCellResolution(on ? 1 : 0);
    cellCodeFinish();
}

bool CELLCODE_ConnectedCellRecordHasAutoRange()
{
    const quint8 code = CELLIDData.LastConnectedCellCode;
    const CELLTABL_tCellProperties* entry = CELLCODE_GetTableEntry(code);
    // A code without a record of its own, or the untouched record of an input
    // without coding resistors, would become a cell of its own by the write.
    if (entry->CellCode != code || (code == CELLID_NoResistorsCellCode && !entry->Modified))
        return false;
    return entry->AutoRange != 0;
}

bool CELLCODE_FineModeValid()
{
    return cellCodeInTradeMode() ? false : CELLCODE_CellVariables.FineModeValid != 0;
}

int CheckDivisionsLong(long* divisions)
{
    if (*divisions <= kCellCodeDivisionsWithoutCheck)
        return kCellCodeMessageNone;
    int code = kCellCodeMessageSpanCalDivisions;
    if (!CELLCODE_CellVariables.SpanCalibrating) {
        if (*divisions < kCellCodeFineDivisionsLimit)
            return kCellCodeMessageNone;
        if (*divisions < kCellCodeDivisionsLimit)
            return CELLCODE_CellProperties.FineModeValid ? kCellCodeMessageTooManyFineDivisions : kCellCodeMessageNone;
        code = kCellCodeMessageTooManyDivisions;
    }
    if (*divisions > kCellCodeDivisionsCap)
        *divisions = kCellCodeDivisionsReplacement;
    return code;
}

bool OutsideUseableAdcRange(quint8 units)
{
    const CELLTABL_tCellProperties& entry = CELLCODE_CellProperties;
    const float d = CELLCODE_GetDivisionsPerAdcCount(&entry, units);
    const bool pounds = units == CELLCODE_UnitsLb;
    const float fullScale = pounds ? entry.FullScaleDivisionslb : entry.FullScaleDivisionskg;
    const float platform = pounds ? entry.PlatformAllowanceDivisionslb : entry.PlatformAllowanceDivisionskg;
    const qint64 fullScaleCounts = qint64(fullScale / d);
    const qint64 headroom = kCellCodeAdcHeadroom - qint64(CALIB.Cal0) - fullScaleCounts;
    if (cellCodeInTradeMode())
        return fullScaleCounts / 50 + fullScaleCounts / 10 + entry.AdcPlatformWeight >= headroom;
    return qint64(platform / d) >= headroom;
}

bool CELLCODE_FinalChecks()
{
    int message = kCellCodeMessageNone;
    const float fullScale = float(CELLCODE_CellVariables.FullScaleDivisions.Counts);
    const float microVolts = fullScale > 0.0f ? float(double(SensitivitymVpVFloat) * kCellCodeMicroVoltsAtFiveVolts) / fullScale
                                              : 0.0f;
    if (OutsideUseableAdcRange(CELLCODE_CellVariables.Units)) {
        message = cellCodeInTradeMode() ? kCellCodeMessageOutsideAdcRangeTrade : kCellCodeMessageOutsideAdcRange;
    } else if (microVolts < kCellCodeMicroVoltsTooLow) {
        message = kCellCodeMessageMicroVoltsTooLow;
    } else if (microVolts < kCellCodeMicroVoltsLow) {
        message = kCellCodeMessageMicroVoltsLow;
    } else if (!cellCodeInTradeMode() && CELLCODE_CellVariables.FineModeValid) {
        const float fine = microVolts / cellCodeFineStep();
        if (fine < kCellCodeMicroVoltsTooLow)
            message = kCellCodeMessageFineMicroVoltsTooLow;
        else if (fine < kCellCodeMicroVoltsLow)
            message = kCellCodeMessageFineMicroVoltsLow;
    }
    if (message == kCellCodeMessageNone)
        return false;
    SpanCal::setSpanCalMessageCode(message);
    return true;
}

int CELLCODE_CapacityPostChange()
{
    tCellVariables& v = CELLCODE_CellVariables;
    if (!v.SpanCalibrating)
        return kCellCodeMessageNone;
    if (v.FullScaleDivisions.Counts < 2)
        return kCellCodeMessageCapacityTooSmall;
    if (Divisions > 0) {
        SensitivitymVpVFloat = float(double(v.FullScaleDivisions.Counts) / Divisions * double(SensitivitymVpVFloat));
        CELLCODE_CellProperties.SensitivitymVpV = SensitivitymVpVFloat;
        SensitivitymVpV = int(double(SensitivitymVpVFloat) * kCellCodeSensitivityScale + 0.5);
    }
    Divisions = v.FullScaleDivisions.Counts;
    CELLCODE_CellProperties.SensitivityUnits = v.Units;
    long divisions = v.FullScaleDivisions.Counts;
    CheckDivisionsLong(&divisions);
    v.FullScaleDivisions.Counts = qint32(divisions);
    const float f = CELLCODE_GetFactorBetweenUnits(CELLCODE_CellProperties.NominalResolutionCodekg);
    long other = v.Units == CELLCODE_UnitsLb ? long(double(divisions) / double(f)) : long(double(f) * divisions);
    const int message = CheckDivisionsLong(&other);
    if (v.Units == CELLCODE_UnitsLb)
        CELLCODE_CellProperties.FullScaleDivisionskg = cellCodeClamp16(double(other));
    else
        CELLCODE_CellProperties.FullScaleDivisionslb = cellCodeClamp16(double(other));
    CELLCODE_WriteCellTable();
    return message;
}

void CELLCODE_ClearSpanCal()
{
    SpanCal::setSpanCalMessageCode(kCellCodeMessageNone);
    PageCellCode = kCellCodeForcedRead;
    CELLTABL_Clear(CELLIDData.LastConnectedCellCode);
    CELLID_Recalculate();
}

void CELLCODE_setLiveWeightUnits(int units)
{
    MAINSCR_LiveWeightUnits = quint8(units);
    CELLID_Recalculate();
}

void CELLCODE_InitializeFromXml(quint8 code)
{
    CELLIDData.LastConnectedCellCode = code;
    PageCellCode = code;
}

void UpdateQuorvelUI()
{
    if (!callbacks.loadcellDataChanged)
        return;
    const tCellVariables& v = CELLCODE_CellVariables;
    callbacks.loadcellDataChanged(quint32(v.PlatformAllowance.Counts),
                                  v.PlatformAllowance.ResolutionCode + v.PlatformAllowance.FineSteps, SensitivitymVpV,
                                  v.FullScaleDivisions.Counts, v.AutoResolution != 0, v.FineModeValid != 0,
                                  CELLCODE_SpanCalibrated != 0, Modified != 0, DisplayMicroVoltsPerDivision,
                                  DisplayAdcCountsPerDivision);
}

} // namespace WeighScalePortPrivate
