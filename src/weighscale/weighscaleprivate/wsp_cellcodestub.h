#pragma once

#include "weighscale/weighscaleprivate/wsp_celltabl.h"
#include "weighscale/weighscaleprivate/wsp_kv_float.h"

#include <QtGlobal>

// The working copy of the connected cell's record: presented in the unit in
// use, changed by the load-cell setup and span calibration, written back, and
// the figures the conversion and the setup screens need. Also owns the live
// weight unit.
namespace WeighScalePortPrivate {

struct tCellVariables {
    quint8 Units; // 0 kg, 1 lb: the unit the record is shown and edited in
    tFloat FullScaleDivisions;
    tFloat PlatformAllowance;
    quint8 DisplacedNominalResolutionCode; // full-scale code - 12
    quint8 AutoResolution;
    quint8 FineModeValid;
    quint8 SpanCalibrating;
};

constexpr quint8 CELLCODE_UnitsKg = 0;
constexpr quint8 CELLCODE_UnitsLb = 1;

extern CELLTABL_tCellProperties CELLCODE_CellProperties;
extern tCellVariables CELLCODE_CellVariables;
extern quint8 CELLCODE_SpanCalibrated;
extern quint8 MAINSCR_LiveWeightUnits;

// Pound divisions per kilogram division of the nominal code.
float CELLCODE_GetFactorBetweenUnits(quint8 code);
// mode 0 at start and for a new cell, 1 to switch to the live unit, 2 to refresh.
void CELLCODE_ReadCellTable(quint8 mode);
void CELLCODE_WriteCellTable();
const CELLTABL_tCellProperties* CELLCODE_GetTableEntry(quint8 code);
// Display divisions per output count of the entry, in the unit.
float CELLCODE_GetDivisionsPerAdcCount(const CELLTABL_tCellProperties* entry, quint8 units);
double CELLCODE_GetSensitivityMilliVoltsPerVoltAtFullScale(quint8 code);
void CELLCODE_SetSensitivityMilliVoltsPerVoltAtFullScale(quint8 code, double mVpV);
void CELLCODE_setPlatformAllowance(int counts);
// In 0.0001 mV/V; 0 means 2.0000 mV/V.
void CELLCODE_SetSensitivity(long mVpVTimes10000);
void CELLCODE_SetAutoResolution(bool on);
// The connected cell's own record has auto range on (a record only a write
// would create, and the untouched no-resistor record, do not count).
bool CELLCODE_ConnectedCellRecordHasAutoRange();
void CELLCODE_SetFineModeValid(bool on);
// Span calibration's capacity change; answers a span-calibration message code.
int CELLCODE_CapacityPostChange();
// True when a span-calibration message was set.
bool CELLCODE_FinalChecks();
bool CELLCODE_FineModeValid();
void CELLCODE_ClearSpanCal();
void CELLCODE_setLiveWeightUnits(int units);
void CELLCODE_InitializeFromXml(quint8 code);
void CELLCODE_SetPlatformAllowanceOtherUnits();
int CheckDivisionsLong(long* divisions);
bool OutsideUseableAdcRange(quint8 units);
// Reports the working copy to the facade (loadcellDataChanged).
void UpdateQuorvelUI();

} // namespace WeighScalePortPrivate
