/*
 * Holds the setup switches and the preset tare, and keeps the tare's resolution in step with the
 * connected cell. An initialise descriptor sets the defaults and registers SetSetTareResolution
 * for the cell-changed event. From then on that task moves the tare to the cell's base code, after
 * which SYSTSETU_setSetTare stores counts in that code.
 */
#include "weighscale/weighscaleprivate/wsp_systemsetupstub.h"

#include "weighscale/weighscaleprivate/wsp_callback.h"
#include "weighscale/weighscaleprivate/wsp_cellcodestub.h"
#include "weighscale/weighscaleprivate/wsp_cellid.h"
#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"
#include "weighscale/weighscaleprivate/wsp_stubs.h"

namespace WeighScalePortPrivate {

tSystemSetups SYSTSETU_Setups = {};
tFloat SYSTSETU_SetTare = {};
quint8 SetTareUnits = 0;

namespace {

constexpr short kSystSetuEventMaindataChanged = 4;
constexpr short kSystSetuEventCellChanged = 1;
constexpr quint8 kSystSetuSetTarePriority = 14;
constexpr quint8 kSystSetuFirstTareCode = 9;
constexpr quint8 kSystSetuLastTareCode = 26;
constexpr long kSystSetuHeapFreeSpace = 1000000;

void MaindataChangedEventTask() {}

void systSetuInitialize()
{
    SYSTSETU_Setups.AutoZeroTrack = 1;
    SYSTSETU_Setups.PowerUpZero = 1;
    SYSTSETU_Setups.ReverseWeighing = 0;
    SYSTSETU_Setups.LoadBarType = 0;
    FLOAT_Check(&SYSTSETU_SetTare, eSignedLongQuarter);
    SYSTSETU_SetTare.GroupMinimumFineSteps = 0;
    SYSTSETU_SetTare.AutoRange = 0;
    SYSTSETU_SetTare.Type = eSignedLongQuarter;
    // The main-data event gets a task that does nothing; only the cell event has an effect on the
    // tare.
    CALLBACK_RegisterTask(kSystSetuEventMaindataChanged, MaindataChangedEventTask, 0);
    CALLBACK_RegisterTaskWithPriority(kSystSetuEventCellChanged, SetSetTareResolution, 1, kSystSetuSetTarePriority);
}

// Call order 10 sets the defaults before order 11, at which the special initialise entries run.
const int kSystSetuInitializeDescriptor = QuorvelCreateTaskDec(TASKDESC_Signature, &systSetuInitialize,
                                                               eTaskEventInitialize, eTaskTypeCall, 10, 0,
                                                               "systemsetupstub", 469);

} // namespace

void SYSTSETU_SetAutoZeroTrack(quint8 mode)
{
    SYSTSETU_Setups.AutoZeroTrack = mode;
}

void SYSTSETU_SetPowerUpZero(bool on)
{
    SYSTSETU_Setups.PowerUpZero = on ? 1 : 0;
}

void SYSSETU_setReverseWeighing(bool on)
{
    SYSTSETU_Setups.ReverseWeighing = on ? 1 : 0;
}

void SYSTSETU_SetLoadBarType(quint8 type)
{
    SYSTSETU_Setups.LoadBarType = type;
}

quint8 SYSTSETU_AutoZeroTrack()
{
    return SYSTSETU_Setups.AutoZeroTrack;
}

quint8 SYSTSETU_PowerUpZero()
{
    return SYSTSETU_Setups.PowerUpZero;
}

quint8 SYSTSETU_ReverseWeighing()
{
    return SYSTSETU_Setups.ReverseWeighing;
}

void SYSTSETU_setSetTare(float tare)
{
    const quint8 base = CELLID_BaseResolutionCode;
    // Outside the accepted codes the tare is ignored and the earlier counts stay. Inside them it
    // is stored in quarters of a division, so 20 divisions become 80 counts.
    if (base < kSystSetuFirstTareCode || base > kSystSetuLastTareCode)
        return;
    SYSTSETU_SetTare.Counts = FLOATF_RealToQuarterDivisions(tare, base);
}

qint32 SYSTSETU_GetSetTareCounts()
{
    return SYSTSETU_SetTare.Counts;
}

void SetSetTareResolution()
{
    // Keeps the low three bits, so the value lies in 0 to 7.
    const quint8 fineSteps = quint8(getFineSteps() & 7);
    // Counts mean something only with the code and unit they were taken in, so a change of either
    // sets the record up anew.
    if (SYSTSETU_SetTare.ResolutionCode != CELLID_BaseResolutionCode || SetTareUnits != MAINSCR_LiveWeightUnits) {
        FLOAT_Initialize(&SYSTSETU_SetTare, eSignedLongQuarter);
        SYSTSETU_SetTare.ResolutionCode = CELLID_BaseResolutionCode;
        SetTareUnits = MAINSCR_LiveWeightUnits;
        SYSTSETU_SetTare.FineSteps = fineSteps;
    }
    // A tare that is not zero may only lose fine steps: held at 2, it stays 2 when the cell offers
    // 3 and drops to 1 when the cell offers 1. A zero tare follows the cell both ways.
    if (SYSTSETU_SetTare.FineSteps > fineSteps || SYSTSETU_SetTare.Counts == 0)
        SYSTSETU_SetTare.FineSteps = fineSteps;
    // Reported on every call, even when nothing changed.
    if (callbacks.setTareInitialised)
        callbacks.setTareInitialised();
}

long SYSTSETU_HeapFreeSpace()
{
    // A fixed figure; no heap is measured.
    return kSystSetuHeapFreeSpace;
}

bool SYSTSETU_SpaceAvailableForFileRecord()
{
    return true;
}

bool SYSTSETU_SpaceAvailableForLifeRecord()
{
    return true;
}

} // namespace WeighScalePortPrivate
