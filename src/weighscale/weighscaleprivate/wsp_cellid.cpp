#include "weighscale/weighscaleprivate/wsp_cellid.h"

namespace WeighScalePortPrivate {

tCellIdData CELLIDData = {};
bool CELLID_GoodLoadcellAttached = false;
bool CELLID_BadLoadcellAttached = false;
bool CELLID_AutoRange = false;
quint8 CELLID_WeightsAndMeasuresMode = 0;

} // namespace WeighScalePortPrivate
