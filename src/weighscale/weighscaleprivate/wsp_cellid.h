#pragma once

#include <QtGlobal>

// Load-cell identification: what is plugged into the load-cell input (read
// from two coding resistors as an 8-bit cell code), and the per-cell values
// derived from its record that the rest of the engine works with.
namespace WeighScalePortPrivate {

struct tCellIdData {
    quint8 LastConnectedCellCode;
    quint8 CurrentMultipleSpanCalNumber;
    quint8 NoCellConnectedResolutionCode;
    quint8 FineSteps; // 0 to 6
};
extern tCellIdData CELLIDData;

struct tLocalCellidData {
    quint8 LastGoodCellCode;
    quint8 FineStepsCellCode;
};
extern tLocalCellidData LocalCellidData;

constexpr quint8 CELLID_NoResistorsCellCode = 153;
constexpr quint8 CELLID_CalculatePriority = 14;

extern quint8 CELLID_CurrentCellCode;
extern bool CELLID_GoodLoadcellAttached;
extern bool CELLID_BadLoadcellAttached;
extern bool CELLID_FineModeValid;
extern bool CELLID_AutoRange;
extern quint8 CELLID_WeightsAndMeasuresMode; // 0 none, 1 to 4
extern quint8 CELLID_BaseResolutionCode;
extern float CELLID_ConversionFactor;        // quarter divisions per output count
extern float CELLID_ConversionFactormVpV;    // 0.00001 mV/V per output count
extern quint32 CELLID_CapacityAdcCounts;
extern quint32 CELLID_CapacityFineQDivisions;
extern quint16 CELLID_EightQDivisions;
extern qint32 CELLID_LivePlusDeadOverloadLimitAdcCounts;
extern qint32 CELLID_CalibrationZeroReference;
extern qint32 CELLID_PowerUpZeroRangeAdcCounts; // capacity / 5 - 32 in modes 1 and 2, else capacity / 10 - 32
extern qint32 CELLID_2PCZeroRangeAdcCounts;
extern quint16 CELLID_TenFineDivisionsAdcCounts;
extern quint16 CELLID_OneDivisionAdcCounts;
extern qint16 CELLID_NearZeroRangeQDivisions;
extern quint16 CELLID_AutoZeroTrackCaptureBandQDivisions;
extern bool CELLID_MultipleSpanCalCellConnected;
extern qint32 CELLID_NearZeroDivisions;     // displayed divisions; 12 at start
extern qint32 CELLID_AutoZeroTrackDivisions; // displayed divisions; 6 at start

// The digit of a resistor ratio (reading x 1023 / reference).
quint8 CELLID_DigitOfRatio(qint32 ratio);
// Reads the coding resistors; false (nothing changed) when the reference
// reads 0 or less or a channel cannot be read. Otherwise the code, accepted
// on its third differing read in a row.
bool DetermineCellCode(quint8* code);
void ReadCellCodeTask();
void CalculateTask();
void CELLID_Recalculate();
// The virtual cell is gone: the own cell's coding resistors are read afresh
// and, until they are, no cell is attached; the code they give is then a
// newly attached cell, identified and zeroed at power-up.
void CELLID_ReadOwnCellAgain();
void CELLID_SetLoadBarType(quint8 type);
void CELLID_InitializeFromXml(quint8 code);
void CELLID_ResetFineStepsToMatchCellResolution(quint8 fineModeValid);
void CreateFineModeResolutionStrings();
void RegularCalculations();
bool IsSameLoadBarTypes(quint8 a, quint8 b);
void CellCodeTranslate(quint8* code);
quint8 CELLID_GetRawCellCode();
bool CELLID_SixDigitsRequired();
void CELLID_SetFactoryDefaults();
void SetExplicitDefaults();
bool LoadbarFeatureControl();

} // namespace WeighScalePortPrivate
