#include "weighscale/weighscaleprivate/wsp_zero.h"

namespace WeighScalePortPrivate {

tZeroData ZEROData = {};
bool ZERO_Ready = false;

} // namespace WeighScalePortPrivate
