/*
 * Looks up the properties of a load cell by its code, from RAM records that override a constant
 * built-in table, with the last built-in row as the fallback. CELLTABL_Put limits a record's
 * values, stores it in RAM and writes it to the calibration settings; CELLTABL_Get searches RAM
 * first and discards a record that breaks those limits. CELLTABL_InitializeFromSettings refills
 * the RAM table from stored settings. A RAM slot is free when its code is CELLTABL_EmptyCellCode,
 * and searching, storing and clearing all depend on that marker.
 */
#include "weighscale/weighscaleprivate/wsp_celltabl.h"

#include "weighscale/weighscaleprivate/vuda4utils.h"
#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_calib.h"
#include "weighscale/weighscaleprivate/wsp_calibsettings.h"
#include "weighscale/weighscaleprivate/wsp_spancal.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"

#include <cstdio>

namespace WeighScalePortPrivate {

CELLTABL_tCellData CellData = {};

namespace {

// These values are bit positions shared with CELLTABL_SetFlags and CELLTABL_FlagsOf; the built-in
// rows go through CELLTABL_SetFlags, so the three must change together.
constexpr quint8 kCellFlagAutoRange = 0x01;
constexpr quint8 kCellFlagFineMode = 0x02;
constexpr quint8 kCellFlagFastMode = 0x04;
constexpr quint8 kCellFlagAFS = kCellFlagAutoRange | kCellFlagFineMode | kCellFlagFastMode;
constexpr quint8 kCellFlagAF = kCellFlagAutoRange | kCellFlagFineMode;
constexpr quint8 kCellFlagA = kCellFlagAutoRange;
constexpr quint16 kCellMinimumFullScale = 2;
constexpr float kCellMaximumSensitivity = 1000.0f;
constexpr float kCellMinimumSensitivity = 0.000001f;
// The longest label printed, "PlatformAllowanceDivisions kg", has exactly 29 characters; a longer
// one would push its "=" out of line.
constexpr int kCellTableLabelWidth = 29; // the "=" of each dump line falls in column 30
constexpr int kCellTableRuleLength = 34;

// Compact form of a built-in cell, holding only what differs between rows. Test weight, platform
// reading and calibration state are not in it and start at zero in the full record.
struct CellTableRow {
    quint16 code;
    quint16 fullScalekg;
    quint16 fullScalelb;
    quint16 platformAllowancekg;
    quint16 platformAllowancelb;
    float sensitivity;
    quint8 nominalCode;
    quint8 flags;
};

// The cells the unit knows by their coding resistors. Rows 38 to 48 are the
// codes that load-bar substitution produces; row 49 is the default record
// (no coding resistors, and the fallback for an unknown code).
const CellTableRow CellTableRom[CELLTABL_BuiltInRecords] = {
    {121, 2250, 2000, 100, 100, 0.2639f, 22, kCellFlagA},
    {137, 2720, 3000, 100, 100, 0.7985f, 23, kCellFlagA},
    {18, 2500, 2200, 250, 200, 1.7f, 16, kCellFlagAF},
    {73, 4000, 4400, 80, 80, 1.4f, 20, kCellFlagAFS},
    {57, 3000, 3300, 60, 60, 1.4f, 20, kCellFlagAFS},
    {41, 5000, 4400, 100, 100, 1.4f, 19, kCellFlagAF},
    {25, 5000, 5500, 100, 100, 1.4f, 18, kCellFlagAF},
    {152, 6000, 6600, 120, 120, 2.1f, 20, kCellFlagAFS},
    {147, 4000, 4400, 80, 80, 1.6f, 20, kCellFlagAFS},
    {149, 5000, 4400, 100, 100, 1.6f, 19, kCellFlagAF},
    {148, 6000, 6600, 120, 120, 2.4f, 20, kCellFlagAFS},
    {150, 7500, 6600, 150, 150, 2.4f, 19, kCellFlagAF},
    {1, 4000, 4400, 80, 80, 2.0f, 21, kCellFlagAFS},
    {2, 4000, 4400, 80, 80, 2.0f, 20, kCellFlagAF},
    {68, 3000, 3300, 80, 80, 1.6f, 20, kCellFlagAFS},
    {102, 3750, 3000, 80, 80, 1.6f, 19, kCellFlagAF},
    {105, 2250, 2000, 100, 100, 0.2837f, 22, kCellFlagA},
    {21, 1500, 1500, 150, 150, 1.7f, 18, kCellFlagAF},
    {136, 5000, 5500, 250, 250, 2.0f, 15, kCellFlagA},
    {23, 5000, 4400, 250, 200, 2.0f, 16, kCellFlagA},
    {16, 5000, 5500, 250, 250, 2.0f, 17, kCellFlagA},
    {112, 5000, 5500, 250, 250, 2.0f, 18, kCellFlagA},
    {8, 5000, 4400, 250, 200, 2.0f, 19, kCellFlagA},
    {128, 5000, 5500, 250, 250, 2.0f, 20, kCellFlagA},
    {7, 5000, 5500, 250, 250, 2.0f, 21, kCellFlagA},
    {39, 5000, 4400, 250, 250, 2.0f, 22, kCellFlagA},
    {144, 30000, 30000, 150, 150, 3.0f, 18, 0},
    {49, 30000, 30000, 150, 150, 3.0f, 18, 0},
    {17, 4000, 4400, 2000, 2200, 0.9978f, 20, kCellFlagAFS},
    {34, 5000, 4400, 2500, 2200, 0.9978f, 19, kCellFlagAFS},
    {64, 2600, 3000, 1400, 1400, 1.2971f, 20, kCellFlagAFS},
    {96, 3250, 3000, 1750, 1400, 1.2971f, 19, kCellFlagAFS},
    {4, 10000, 11000, 200, 200, 1.25f, 20, kCellFlagA},
    {6, 12500, 11000, 250, 250, 1.25f, 19, kCellFlagA},
    {3, 3250, 3000, 1750, 1400, 1.2958f, 22, kCellFlagA},
    {5, 3250, 3000, 1750, 1400, 1.2958f, 21, kCellFlagA},
    {22, 6000, 6500, 300, 300, 2.4f, 21, kCellFlagA},
    {33, 4000, 3500, 200, 200, 1.9956f, 22, kCellFlagA},
    {167, 4000, 4400, 100, 100, 1.3334f, 20, kCellFlagAF},
    {166, 7000, 7700, 100, 100, 1.1667f, 20, kCellFlagA},
    {169, 4000, 4400, 100, 100, 1.3333f, 20, kCellFlagAF},
    {170, 6000, 6600, 100, 100, 1.0f, 20, kCellFlagA},
    {165, 3000, 3300, 100, 100, 1.72f, 20, kCellFlagA},
    {164, 6000, 6600, 100, 100, 1.72f, 20, kCellFlagA},
    {178, 2000, 2200, 100, 100, 3.0f, 20, kCellFlagA},
    {179, 8000, 8800, 100, 100, 1.0f, 20, kCellFlagA},
    {180, 4000, 4400, 100, 100, 1.0f, 20, kCellFlagA},
    {181, 4000, 4400, 100, 100, 3.0f, 20, kCellFlagA},
    {182, 6800, 7500, 100, 100, 0.8f, 21, kCellFlagA},
    {153, 4000, 4400, 80, 80, 1.6f, 20, kCellFlagAFS},
};

// Expands the compact rows into full records on the first call and returns the same array from
// then on. Building it on demand makes it usable whenever it is first asked for, whatever the
// order in which static objects are initialised.
const CELLTABL_tCellProperties* builtInRecords()
{
    static const auto records = [] {
        static CELLTABL_tCellProperties table[CELLTABL_BuiltInRecords];
        for (int i = 0; i < CELLTABL_BuiltInRecords; ++i) {
            const CellTableRow& row = CellTableRom[i];
            CELLTABL_tCellProperties& record = table[i];
            // Zeroes the fields the compact row does not supply, so a built-in cell is neither
            // span-calibrated nor modified.
            record = CELLTABL_tCellProperties{};
            record.CellCode = row.code;
            record.FullScaleDivisionskg = row.fullScalekg;
            record.FullScaleDivisionslb = row.fullScalelb;
            record.PlatformAllowanceDivisionskg = row.platformAllowancekg;
            record.PlatformAllowanceDivisionslb = row.platformAllowancelb;
            record.SensitivitymVpV = row.sensitivity;
            record.NominalResolutionCodekg = row.nominalCode;
            CELLTABL_SetFlags(record, row.flags);
        }
        return table;
    }();
    return records;
}

// A RAM record that CELLTABL_Put's limits would not have let in.
bool cellRecordIsUsable(const CELLTABL_tCellProperties& record)
{
    // Both comparisons are false for a NaN, so a record with an invalid sensitivity fails here as
    // well. The limits must match those of CELLTABL_Put, otherwise a record just stored would be
    // discarded at its next lookup.
    return record.SensitivitymVpV <= kCellMaximumSensitivity && record.SensitivitymVpV >= kCellMinimumSensitivity
           && record.NominalResolutionCodekg >= CELLTABL_MinimumNominalCode
           && record.NominalResolutionCodekg <= CELLTABL_MaximumNominalCode && record.FullScaleDivisionskg > 1
           && record.FullScaleDivisionslb > 1;
}

// The value is passed as unsigned long, so the format has to use the l modifier, as in %lu or
// %.2lX. Signed and floating-point fields are printed separately for that reason.
void cellPrintField(const char* label, const char* format, unsigned long value)
{
    std::printf("%*s= ", kCellTableLabelWidth, label);
    std::printf(format, value);
    std::printf("\n");
}

// The scale of the displayed weights: the record of the span-calibration cell
// and the factory calibration's 2 mV/V count.
bool cellTablVuda4CellScale(Vuda4CellScale* scale)
{
    const quint8 code = SpanCal::getSpanCalCellCode();
    // Needs no null test, because CELLTABL_Get falls back to the default record. For an unknown
    // code the scale then carries that code with the default cell's values.
    const CELLTABL_tCellProperties* record = CELLTABL_Get(code);
    scale->cellCode = code;
    scale->nominalResolutionCode = record->NominalResolutionCodekg;
    scale->sensitivitymVpV = record->SensitivitymVpV;
    scale->fullScaleDivisions = record->FullScaleDivisionskg;
    scale->zeroCounts = CALIB.Cal0;
    scale->twoMilliVoltPerVoltCounts = CALIB.Cal02;
    return true;
}

void cellTablInitialize()
{
    Vuda4Utils::setCellScaleSource(&cellTablVuda4CellScale);
    // A service dump: wired ports only, like the other production commands.
    ScpModel::addScpCommand(QStringLiteral("KVRAMCELL"), &dumpRamCellTableScpHandler, ScpModel::WiredTransports);
}

const int kCellTablInitializeDescriptor = QuorvelCreateTaskDec(TASKDESC_Signature, &cellTablInitialize, eTaskEventInitialize,
                                                               eTaskTypeCall, 10, 0, "celltabl", 716);

} // namespace

quint8 CELLTABL_FlagsOf(const CELLTABL_tCellProperties& record)
{
    // Inverse of CELLTABL_SetFlags. A record with AutoRange, FineModeValid, SpanCalibrated and
    // Modified set gives 1 + 2 + 8 + 64 = 75.
    return quint8(record.AutoRange | record.FineModeValid << 1 | record.FastModeValid << 2
                  | record.SpanCalibrated << 3 | record.UnusedFlag << 4 | record.SensitivityUnits << 5
                  | record.Modified << 6 | record.TestWeightUnits << 7);
}

void CELLTABL_SetFlags(CELLTABL_tCellProperties& record, quint8 flags)
{
    record.AutoRange = flags & 0x01;
    record.FineModeValid = (flags >> 1) & 1;
    record.FastModeValid = (flags >> 2) & 1;
    record.SpanCalibrated = (flags >> 3) & 1;
    record.UnusedFlag = (flags >> 4) & 1;
    record.SensitivityUnits = (flags >> 5) & 1;
    record.Modified = (flags >> 6) & 1;
    record.TestWeightUnits = (flags >> 7) & 1;
}

const CELLTABL_tCellProperties& CELLTABL_BuiltIn(int row)
{
    // The row must lie between 0 and CELLTABL_BuiltInRecords - 1.
    return builtInRecords()[row];
}

const CELLTABL_tCellProperties& CELLTABL_DefaultRecord()
{
    // Takes the last row by position, so a new built-in cell has to be inserted above it.
    return builtInRecords()[CELLTABL_BuiltInRecords - 1];
}

// Finds the record of a code: RAM, then the built-in table, then the default record, so the result
// is not null. A caller recognises an unknown code by a CellCode that differs from the one asked
// for. A pointer into RAM shows later changes to that slot, so it should not be kept across a put
// or clear.
const CELLTABL_tCellProperties* CELLTABL_Get(quint8 code)
{
    // Free slots carry the empty code, so a search for it would return the leftovers of a cleared
    // record.
    if (code != CELLTABL_EmptyCellCode) {
        for (const CELLTABL_tCellProperties& record : CellData.Records) {
            if (record.CellCode != code)
                continue;
            if (cellRecordIsUsable(record))
                return &record;
            // A lookup can therefore change the table and the saved settings. After the clear the
            // search goes on with the built-in table, so a known cell falls back to its factory
            // values.
            CELLTABL_Clear(code);
            break;
        }
    }
    for (int i = 0; i < CELLTABL_BuiltInRecords; ++i) {
        if (builtInRecords()[i].CellCode == code)
            return &builtInRecords()[i];
    }
    return &CELLTABL_DefaultRecord();
}

// Limits the values in the caller's own record, then stores a copy. A record with the same code is
// replaced; otherwise the first free slot is used.
void CELLTABL_Put(CELLTABL_tCellProperties* record)
{
    WSP_ASSERT(record->CellCode < 256, "pCellProperties->CellCode<256");
    record->FullScaleDivisionskg = qMax(record->FullScaleDivisionskg, kCellMinimumFullScale);
    record->FullScaleDivisionslb = qMax(record->FullScaleDivisionslb, kCellMinimumFullScale);
    // Written as a negation so that a NaN, which fails every comparison, is replaced by the
    // maximum too. Zero and negative values are raised to the minimum by the next test.
    if (!(record->SensitivitymVpV <= kCellMaximumSensitivity))
        record->SensitivitymVpV = kCellMaximumSensitivity;
    if (record->SensitivitymVpV < kCellMinimumSensitivity)
        record->SensitivitymVpV = kCellMinimumSensitivity;
    record->NominalResolutionCodekg
        = qBound(CELLTABL_MinimumNominalCode, record->NominalResolutionCodekg, CELLTABL_MaximumNominalCode);

    CELLTABL_tCellProperties* slot = nullptr;
    // The whole table is searched for the same code before a free slot is considered. A single
    // pass could take a free slot ahead of the existing record and leave two records for one code.
    for (CELLTABL_tCellProperties& candidate : CellData.Records) {
        if (candidate.CellCode == record->CellCode) {
            slot = &candidate;
            break;
        }
    }
    if (!slot) {
        for (CELLTABL_tCellProperties& candidate : CellData.Records) {
            if (candidate.CellCode == CELLTABL_EmptyCellCode) {
                slot = &candidate;
                break;
            }
        }
    }
    // With the table full the record is neither kept in RAM nor saved, and the caller gets no sign
    // of it; CELLTABL_HasRoomFor answers the question beforehand.
    if (!slot)
        return;
    *slot = *record;
    CellData.Changed = 1;
    if (CalibSettings* store = facadeCalibrationSettings()) {
        const bool ok = store->addCellData(record);
        WSP_ASSERT(ok, "ok");
        store->save();
    }
}

// Uses the same two conditions as the slot search of CELLTABL_Put: a record to replace or a free
// slot.
bool CELLTABL_HasRoomFor(quint8 code)
{
    for (const CELLTABL_tCellProperties& record : CellData.Records) {
        if (record.CellCode == code || record.CellCode == CELLTABL_EmptyCellCode)
            return true;
    }
    return false;
}

void CELLTABL_Clear(quint8 code)
{
    for (CELLTABL_tCellProperties& record : CellData.Records) {
        if (record.CellCode != code)
            continue;
        // Only the code is changed; the other fields keep their old values until the slot is used
        // again.
        record.CellCode = CELLTABL_EmptyCellCode;
        CalibSettings* store = facadeCalibrationSettings();
        // The settings are saved only if the record was actually removed from them.
        if (store && store->removeCellData(code))
            store->save();
        break;
    }
    CellData.Changed = 1;
}

// Empties the RAM table only. The stored settings stay as they are, which
// CELLTABL_InitializeFromSettings relies on when it clears before loading.
void CELLTABL_ClearEntireTable()
{
    for (CELLTABL_tCellProperties& record : CellData.Records)
        record.CellCode = CELLTABL_EmptyCellCode;
    CellData.Changed = 1;
}

void CELLTABL_InitializeFromSettings(CalibSettings settings)
{
    CELLTABL_ClearEntireTable();
    for (int row = 0; row < settings.nrows(); ++row) {
        CELLTABL_tCellProperties record = settings.getCellData(row);
        // Goes through the normal limits, so a stored value out of range is corrected as it is
        // loaded, and each row is written back to the calibration store if there is one. Rows
        // beyond the free slots are dropped.
        CELLTABL_Put(&record);
    }
}

// Prints every RAM slot to standard output, free ones included, and leaves the reply empty. It
// takes no parameters and refuses the command if it is given some.
ScpModel::ScpErrorCode dumpRamCellTableScpHandler(const QString& parameters, QString& reply)
{
    if (!parameters.isEmpty())
        return ScpModel::SCP_BAD_PARAMETER;
    const QByteArray rule(kCellTableRuleLength, '=');
    for (int i = 0; i < CELLTABL_RamRecords; ++i) {
        const CELLTABL_tCellProperties& r = CellData.Records[i];
        std::printf("\n%s\n", rule.constData());
        std::printf("RAM Cell Table [%u]\n", unsigned(i));
        // At least two hexadecimal digits: code 153 prints as 0x99 and code 9 as 0x09.
        cellPrintField("Cell Code", "0x%.2lX", r.CellCode);
        cellPrintField("FullScaleDivisions kg", "%lu", r.FullScaleDivisionskg);
        cellPrintField("FullScaleDivisions lb", "%lu", r.FullScaleDivisionslb);
        cellPrintField("PlatformAllowanceDivisions kg", "%lu", r.PlatformAllowanceDivisionskg);
        cellPrintField("PlatformAllowanceDivisions lb", "%lu", r.PlatformAllowanceDivisionslb);
        std::printf("%*s= %f\n", kCellTableLabelWidth, "Sensitivity mVpV", double(r.SensitivitymVpV));
        cellPrintField("NominalResolutionCodekg", "%lu", r.NominalResolutionCodekg);
        cellPrintField("AutoRange", "%lu", r.AutoRange);
        cellPrintField("FineMode Valid", "%lu", r.FineModeValid);
        cellPrintField("FastModeValid", "%lu", r.FastModeValid);
        cellPrintField("Sensitivity Units", "%lu", r.SensitivityUnits);
        cellPrintField("TestWeight Units", "%lu", r.TestWeightUnits);
        std::printf("%*s= %li\n", kCellTableLabelWidth, "AdcPlatform Weight", long(r.AdcPlatformWeight));
        cellPrintField("TestWeight Divisions", "%lu", r.TestWeightDivisions);
        cellPrintField("Modified", "%lu", r.Modified);
        cellPrintField("SpanCalibrated", "%lu", r.SpanCalibrated);
        std::printf("%s\n", rule.constData());
    }
    // Standard output may be buffered; flushing makes the dump appear before the command is
    // answered.
    std::fflush(stdout);
    reply = QString(QLatin1String(""));
    return ScpModel::SCP_OK;
}

} // namespace WeighScalePortPrivate
