#include "weighscale/weighscaleprivate/wsp_facadecallbacks.h"

namespace WeighScalePortPrivate {

tFacadeCallbacks callbacks = {};

} // namespace WeighScalePortPrivate
