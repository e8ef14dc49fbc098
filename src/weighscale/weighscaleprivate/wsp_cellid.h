#pragma once

#include <QtGlobal>

// Records of the load-cell identification: what is plugged into the load-cell
// input and the per-cell values derived from it. Zero at program start.
namespace WeighScalePortPrivate {

struct tCellIdData {
    quint8 LastConnectedCellCode;
    quint8 CurrentMultipleSpanCalNumber;
    quint8 NoCellConnectedResolutionCode;
    quint8 FineSteps; // 0 to 6
};
extern tCellIdData CELLIDData;

extern bool CELLID_GoodLoadcellAttached;
extern bool CELLID_BadLoadcellAttached;
extern bool CELLID_AutoRange;
extern quint8 CELLID_WeightsAndMeasuresMode; // 0 none, 1 to 4

} // namespace WeighScalePortPrivate
