/*
 * Keeps the damping settings in DAMPSETU and carries changes to the code that uses them. Choosing
 * a damping type loads a row of preset values, while the single setters change one field. A setter
 * first stores the value in DAMPSETU, then hands it or the whole structure to the damping code,
 * and finally reports the settings through a callback. DAMPSETUSTUP_Initialize fills the structure
 * before the factory receives its address.
 */
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"

#include "weighscale/weighscaleprivate/dampdamp4v4.h"
#include "weighscale/weighscaleprivate/dampdecorator.h"
#include "weighscale/weighscaleprivate/dampfactory.h"
#include "weighscale/weighscaleprivate/wsp_assert.h"
#include "weighscale/weighscaleprivate/wsp_damp3.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"

namespace WeighScalePortPrivate {

tDampSetupData DAMPSETU = {};

namespace {

constexpr quint16 kTolerances[DAMPSETU_NumberOfTolerances] = {2, 5, 10, 20, 40, 100, 200};
constexpr quint16 kInvalidTolerance = 10;
constexpr quint8 kDefaultMovementBits = 10;
constexpr quint8 kLatchModeWeightsAndMeasures = 0;
constexpr quint8 kLatchModeDefault = 4;
// Marks a field that a type leaves alone; -1 can't clash with the presets, which are not negative.
constexpr int kKept = -1;

struct TypeValues {
    int filterLengthMode; // kKept: unchanged
    int toleranceMode;
    int uncertaintyTimeMode;
    int latchMode;
};

// Values per damping type 1 to 10; type 3 and 5 change the filter length only
// when the user chooses the type.
const TypeValues kTypeValues[] = {
    {7, 2, 10, 4},            // 1
    {4, 3, 5, 4},             // 2
    {kKept, 3, kKept, 4},     // 3 (filter length from the user)
    {3, 2, 3, kKept},         // 4
    {kKept, 2, 5, 4},         // 5 (filter length from the user)
    {4, 2, 10, 4},            // 6
    {4, 2, 50, 4},            // 7
    {4, 3, 25, 4},            // 8
    {kKept, kKept, kKept, kKept}, // 9
    {12, 2, 20, kKept},       // 10
};
const TypeValues kUnknownTypeValues = {4, 2, 10, 4};

template <typename Field>
void apply(Field& field, int value)
{
    if (value != kKept)
        field = Field(value);
}

} // namespace

void DAMPSETUSTUP_Initialize()
{
    DAMPSETU = tDampSetupData{};
    DAMPSETU.DampType = 1;
    DAMPSETUSTUP_SetVastelForcedValues();
    // The factory is given a pointer to the global structure, so the presets have to be in place
    // by now.
    DampFactory::Initialise(&DAMPSETU);
}

void DAMPSETUSTUP_SetVastelForcedValues()
{
    DAMPSETU.TriggerMode = 0;
    DAMPSETU.TriggerLevel = 0;
    DAMPSETU.MovementBits = kDefaultMovementBits;
    InitiateDampSystemValues(false);
    // Set after the presets, because the row for type 1, for example, writes latch mode 4 and
    // would undo the 0 needed in this mode.
    DAMPSETU.LatchMode = SPECIAL.WeightsAndMeasuresMode != 0 ? kLatchModeWeightsAndMeasures : kLatchModeDefault;
}

void InitiateDampSystemValues(bool fromUser)
{
    const int type = DAMPSETU.DampType;
    TypeValues values = kUnknownTypeValues;
    // Types count from 1 and rows from 0, so type 4 reads row 3. A type outside the table is
    // reported and gets the fallback row.
    if (type >= 1 && type <= int(sizeof(kTypeValues) / sizeof(kTypeValues[0])))
        values = kTypeValues[type - 1];
    else
        WSP_FAIL(WSP_FALSE_TEXT);
    // Without a user's choice both types keep the filter length already set; with one, type 3 gets
    // mode 4 and type 5 gets mode 3.
    if ((type == 3 || type == 5) && fromUser)
        values.filterLengthMode = (type == 3) ? 4 : 3;
    apply(DAMPSETU.FilterLengthMode, values.filterLengthMode);
    apply(DAMPSETU.ToleranceMode, values.toleranceMode);
    apply(DAMPSETU.UncertaintyTimeMode, values.uncertaintyTimeMode);
    apply(DAMPSETU.LatchMode, values.latchMode);
    UpdateQuorvelDampingSetup();
}

void DAMPSETUSTUP_SetDampingMode(quint8 type)
{
    DAMPSETU.DampType = type;
    // The presets are loaded before changeDamp, so the structure it receives already matches the
    // new type.
    InitiateDampSystemValues(true);
    DampFactory::changeDamp(&DAMPSETU);
    UpdateQuorvelDampingSetup();
}

void DAMPSETUSTUP_setFilterLength(quint8 mode)
{
    DAMPSETU.FilterLengthMode = mode;
    // A damping object has to exist by now, since the result of GetDamp() is used directly.
    DampFactory::GetDamp()->SetFilterLengthMode(mode);
    UpdateQuorvelDampingSetup();
}

void DAMPSETUSTUP_setTolerance(quint8 index)
{
    DAMPSETU.ToleranceMode = index;
    DAMP_SetTolerance(DAMPSETU_ConvertDampToleranceSettingToTolerance(index));
    UpdateQuorvelDampingSetup();
}

void VUDA4_setCutoffWaveLength(quint16 length)
{
    DAMPSETU.CutoffWaveLength = length;
    updateVuda4v4Parameters(&DAMPSETU);
    UpdateQuorvelDampingSetup();
}

void VUDA4_setUncertaintyFactor(float factor)
{
    DAMPSETU.UncertaintyFactor = factor;
    updateVuda4v4Parameters(&DAMPSETU);
    UpdateQuorvelDampingSetup();
}

// Turns a setting index into a tolerance: index 3 gives 20. An index past the table is reported
// and gives 10.
quint16 DAMPSETU_ConvertDampToleranceSettingToTolerance(quint8 index)
{
    if (index >= DAMPSETU_NumberOfTolerances) {
        WSP_FAIL(WSP_FALSE_TEXT);
        return kInvalidTolerance;
    }
    return kTolerances[index];
}

void UpdateQuorvelDampingSetup()
{
    // Without a registered callback the settings change silently. The filter length mode is passed
    // on counted from zero, so mode 7 is reported as 6.
    if (callbacks.dampingSetupChanged) {
        callbacks.dampingSetupChanged(DAMPSETU.DampType, quint8(DAMPSETU.FilterLengthMode - 1), DAMPSETU.ToleranceMode,
                                      DAMPSETU.LatchMode, quint8(DAMPSETU.UncertaintyTimeMode),
                                      DAMPSETU.CutoffWaveLength, DAMPSETU.UncertaintyFactor);
    }
}

} // namespace WeighScalePortPrivate
