#pragma once

#include <QtGlobal>

// The damping setup record that both damping systems read, with the values
// that belong to each damping type.
namespace WeighScalePortPrivate {

struct tDampSetupData {
    quint8 FilterLengthMode;
    quint8 ToleranceMode; // index into the tolerance table
    quint8 LatchMode;
    quint8 TriggerMode;
    quint8 DampType; // 1 to 10; 7 and 8 are Vuda4, the others Damp3
    qint8 UncertaintyTimeMode;
    quint8 MovementBits;
    quint16 CutoffWaveLength;
    float UncertaintyFactor;
    qint16 TriggerLevel;
};

extern tDampSetupData DAMPSETU;

constexpr int DAMPSETU_NumberOfTolerances = 7;

void DAMPSETUSTUP_Initialize();
void DAMPSETUSTUP_SetVastelForcedValues();
void InitiateDampSystemValues(bool fromUser);
void DAMPSETUSTUP_SetDampingMode(quint8 type);
void DAMPSETUSTUP_setFilterLength(quint8 mode);
void DAMPSETUSTUP_setTolerance(quint8 index);
quint16 DAMPSETU_ConvertDampToleranceSettingToTolerance(quint8 index);
// The Vuda4 base values of the record; Vuda4's parameter set 0 takes them.
void VUDA4_setCutoffWaveLength(quint16 length);
void VUDA4_setUncertaintyFactor(float factor);
void UpdateQuorvelDampingSetup();

} // namespace WeighScalePortPrivate
