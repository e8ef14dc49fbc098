/*
 * Puts the Damp3 module behind the damping interface by passing each call to a free function or
 * reading a module variable. The methods keep nothing in the object, so two of these objects would
 * drive the same Damp3 state. Construction applies a full setup at once, and after that single
 * settings can be changed one by one.
 */
#include "weighscale/weighscaleprivate/dampolddamp3.h"

#include "weighscale/weighscaleprivate/wsp_damp3.h"
#include "weighscale/weighscaleprivate/wsp_dampsetupstub.h"

namespace WeighScalePortPrivate {

namespace {
constexpr quint8 kOldDamp3Vuda4CattleType = 7;
constexpr quint8 kOldDamp3Vuda4SheepType = 8;
} // namespace

// The setup is applied during construction, so the record has to be complete and its type one that
// Damp3 can run.
DampOldDamp3::DampOldDamp3(const tDampSetupData* setup)
{
    ReInitialise(setup);
}

// The task belongs to the module and not to this object, so it has to be removed explicitly.
DampOldDamp3::~DampOldDamp3()
{
    DAMP_DeleteTask();
}

// Passes the type on without the check made in SetDampSystem, so the caller has to keep types 7
// and 8 away. DampFactory does this by building with type 1 and by sending 7 and 8 to Vuda4.
void DampOldDamp3::ReInitialise(const tDampSetupData* setup)
{
    DAMP_System(setup->DampType);
    DAMP_FilterLengthMode(setup->FilterLengthMode);
    DAMP_UncertaintyTimeMode(setup->UncertaintyTimeMode);
    DAMP_ToleranceMode(setup->ToleranceMode);
    // The tolerance mode is used twice: as the mode itself and, converted, as the tolerance value
    // that goes with it.
    DAMP_SetTolerance(DAMPSETU_ConvertDampToleranceSettingToTolerance(setup->ToleranceMode));
    DAMP_LatchMode(setup->LatchMode);
    // The record's TriggerLevel fills the argument that SetTriggerMode calls delay.
    DAMP_TriggerMode(setup->TriggerMode, setup->TriggerLevel);
}

// Only asks for the task to be scheduled, so the outputs may still be those of earlier readings
// when this returns.
void DampOldDamp3::DoDamping()
{
    DAMP_ScheduleDampTask();
}

// The decorator sends a type to whichever system is current, so a Vuda4 type can arrive here while
// Damp3 is in use.
void DampOldDamp3::SetDampSystem(quint8 type)
{
    // The Vuda4 types have no Damp3 filters: Damp3 keeps the type it runs.
    if (type == kOldDamp3Vuda4CattleType || type == kOldDamp3Vuda4SheepType)
        return;
    DAMP_System(type);
}

void DampOldDamp3::SetToleranceMode(quint8 mode)
{
    DAMP_ToleranceMode(mode);
}

void DampOldDamp3::SetTolerance(quint16 tolerance)
{
    DAMP_SetTolerance(tolerance);
}

void DampOldDamp3::SetLatchMode(quint8 mode)
{
    DAMP_LatchMode(mode);
}

void DampOldDamp3::SetFilterLengthMode(quint8 mode)
{
    DAMP_FilterLengthMode(mode);
}

void DampOldDamp3::SetUncertaintyTimeMode(qint8 samples)
{
    DAMP_UncertaintyTimeMode(samples);
}

void DampOldDamp3::SetTenDisplayDivisionAdcCountAndTenToleranceDivisions(quint16 tolerance, quint16 tenDivisionCounts)
{
    DAMP_SetTenDisplayDivisionAdcCountAndTenToleranceDivisions(tolerance, tenDivisionCounts);
}

void DampOldDamp3::SetWeightsAndMeasuresMode(quint8 mode)
{
    DAMP_WeightsAndMeasuresMode(mode);
}

void DampOldDamp3::SetTenDisplayDivisionAdcCounts(quint16 counts)
{
    DAMP_SetTenDisplayDivisionAdcCounts(counts);
}

void DampOldDamp3::SetTriggerMode(quint8 mode, qint16 delay)
{
    DAMP_TriggerMode(mode, delay);
}

void DampOldDamp3::SetZeroTransitionLevel(unsigned long level)
{
    DAMP_SetZeroTransitionLevel(level);
}

void DampOldDamp3::Reset()
{
    DAMP_Reset();
}

void DampOldDamp3::ExternalTrigger(quint8 on)
{
    DAMP_ExternalTrigger(on);
}

void DampOldDamp3::ResetLatchedStateFlag()
{
    DAMP_ResetLatchedStateFlag();
}

// The getters read the module variables directly, so they show the values at the moment of the
// call and start no calculation.
long DampOldDamp3::GetLiveOutputCounts() const
{
    return long(DAMP_LiveOutputCounts);
}

long DampOldDamp3::GetLatchedOutputCounts() const
{
    return long(DAMP_LatchedOutputCounts);
}

// The module keeps its flags as numbers, and any value other than zero counts as stable.
bool DampOldDamp3::GetLiveStableFlag() const
{
    return DAMP_LiveStableFlag != 0;
}

bool DampOldDamp3::GetLatchedStableFlag() const
{
    return DAMP_LatchedStableFlag != 0;
}

quint16 DampOldDamp3::GetLiveUncertainty() const
{
    return DAMP_LiveUncertainty;
}

qint16 DampOldDamp3::GetLiveNumberOfPoints() const
{
    return DAMP_LiveNumberOfPoints;
}

quint16 DampOldDamp3::GetMovement() const
{
    return DAMP_Movement;
}

quint16 DampOldDamp3::GetCurrentTime() const
{
    return DAMP3_GetCurrentTime();
}

// Can be const because the clock it clears belongs to the module and not to the object.
void DampOldDamp3::ZeroCurrentTime() const
{
    DAMP3_ZeroCurrentTime();
}

// Returns a list because the interface allows several weights per system; the decorator puts these
// ahead of Vuda4's.
std::vector<float> DampOldDamp3::getDisplayedWeight() const
{
    return DAMP3_DisplayedWeight();
}

} // namespace WeighScalePortPrivate
