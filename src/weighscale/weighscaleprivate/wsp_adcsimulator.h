#pragma once

#include <QQueue>
#include <QtGlobal>

// The virtual load cell: a cell code in place of the identified one and
// simulated ADC samples in place of the converter's, for service, production
// and demonstration without a load cell.
namespace WeighScalePortPrivate {

constexpr quint8 VCELL_DisconnectedCellCode = 153;
constexpr int VCELL_DefaultAdcValue = 7536;

extern bool VCELL_Attached;
extern quint8 VCELL_Code;
extern int VCELL_virtualAdcValue;
extern QQueue<int> VCELL_virtualAdcValues; // a queued ramp, played one value per sample

// The next simulated sample: the oldest queued value (which becomes the current
// one), or the current value when none is queued.
int AdcSimulator_GetNextAdcValue();

} // namespace WeighScalePortPrivate
