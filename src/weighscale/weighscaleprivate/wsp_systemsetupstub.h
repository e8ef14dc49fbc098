#pragma once

#include "weighscale/weighscaleprivate/wsp_kv_float.h"

#include <QtGlobal>

// The engine's system setup record: automatic zero tracking, power-up zero,
// reverse weighing, load-bar type and the preset tare.
namespace WeighScalePortPrivate {

struct tSystemSetups {
    quint8 AutoZeroTrack;   // 0 off, 1 on net weight, other values on gross weight
    quint8 PowerUpZero;
    quint8 ReverseWeighing;
    quint8 LoadBarType;     // 0 to 11
};
extern tSystemSetups SYSTSETU_Setups;
// The preset tare in quarter divisions of the cell's base resolution code.
extern tFloat SYSTSETU_SetTare;
extern quint8 SetTareUnits;

void SYSTSETU_SetAutoZeroTrack(quint8 mode);
void SYSTSETU_SetPowerUpZero(bool on);
void SYSSETU_setReverseWeighing(bool on);
void SYSTSETU_SetLoadBarType(quint8 type);
quint8 SYSTSETU_AutoZeroTrack();
quint8 SYSTSETU_PowerUpZero();
quint8 SYSTSETU_ReverseWeighing();
// Takes the tare (display units) while the cell's base code lies in 9 to 26.
void SYSTSETU_setSetTare(float tare);
qint32 SYSTSETU_GetSetTareCounts();
// After a cell change: follows the base code, the live unit and the fine steps.
void SetSetTareResolution();
long SYSTSETU_HeapFreeSpace();
bool SYSTSETU_SpaceAvailableForFileRecord();
bool SYSTSETU_SpaceAvailableForLifeRecord();

} // namespace WeighScalePortPrivate
