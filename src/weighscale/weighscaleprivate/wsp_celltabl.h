#pragma once

#include "scp/scpmodel.h"

#include <QtGlobal>

// The load-cell records: a built-in table of the known cells and a RAM table of
// up to ten records the user changed (span calibration, cell setup), which a
// lookup prefers. Every change of the RAM table is mirrored in the facade's
// calibration store, which the settings document keeps.
namespace WeighScalePortPrivate {

class CalibSettings;

// The properties record of one cell code.
struct CELLTABL_tCellProperties {
    quint16 CellCode;                     // below 256; 238 marks an empty RAM slot
    quint16 FullScaleDivisionskg;
    quint16 FullScaleDivisionslb;
    quint16 PlatformAllowanceDivisionskg;
    quint16 PlatformAllowanceDivisionslb;
    float SensitivitymVpV;                // output at full scale
    quint8 NominalResolutionCodekg;       // 12 to 24; the pound code is one higher
    quint8 AutoRange : 1;
    quint8 FineModeValid : 1;
    quint8 FastModeValid : 1;
    quint8 SpanCalibrated : 1;
    quint8 UnusedFlag : 1;
    quint8 SensitivityUnits : 1;          // 1: the sensitivity belongs to the pound divisions
    quint8 Modified : 1;                  // the user changed the record
    quint8 TestWeightUnits : 1;
    qint32 AdcPlatformWeight;
    quint16 TestWeightDivisions;
};

constexpr quint8 CELLTABL_DefaultCellCode = 153;
constexpr quint16 CELLTABL_EmptyCellCode = 238;
constexpr int CELLTABL_RamRecords = 10;
constexpr int CELLTABL_BuiltInRecords = 50;
constexpr quint8 CELLTABL_MinimumNominalCode = 12;
constexpr quint8 CELLTABL_MaximumNominalCode = 24;

struct CELLTABL_tCellData {
    quint8 Changed;
    CELLTABL_tCellProperties Records[CELLTABL_RamRecords];
};
extern CELLTABL_tCellData CellData;

// The flags as one byte (bit 0 AutoRange ... bit 7 TestWeightUnits) and back.
quint8 CELLTABL_FlagsOf(const CELLTABL_tCellProperties& record);
void CELLTABL_SetFlags(CELLTABL_tCellProperties& record, quint8 flags);

// The built-in record of row 0 to 49 (row 49 is the default record, code 153).
const CELLTABL_tCellProperties& CELLTABL_BuiltIn(int row);
const CELLTABL_tCellProperties& CELLTABL_DefaultRecord();

// The record to use for the code: the RAM record, else the built-in one, else
// the default record. Never null.
const CELLTABL_tCellProperties* CELLTABL_Get(quint8 code);
// Clamps the record in place, stores it in the RAM table and the store.
void CELLTABL_Put(CELLTABL_tCellProperties* record);
// True when CELLTABL_Put can store a record of the code: its own RAM record or a free one.
bool CELLTABL_HasRoomFor(quint8 code);
void CELLTABL_Clear(quint8 code);
void CELLTABL_ClearEntireTable();
void CELLTABL_InitializeFromSettings(CalibSettings settings);

// "KVRAMCELL": prints the RAM table on standard output.
ScpModel::ScpErrorCode dumpRamCellTableScpHandler(const QString& parameters, QString& reply);

} // namespace WeighScalePortPrivate
