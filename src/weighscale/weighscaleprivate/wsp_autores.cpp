#include "weighscale/weighscaleprivate/wsp_autores.h"

#include "weighscale/weighscaleprivate/wsp_assert.h"

namespace WeighScalePortPrivate {

namespace {
const quint16 BuiltInLimits[3][AUTORES_NumberOfLimits] = {
    {500, 1000, 2000, 5000, 10000, 20000}, // 1 series
    {500, 1000, 2500, 5000, 10000, 25000}, // 2 series
    {400, 1000, 2000, 4000, 10000, 20000}, // 5 series
};
}

const quint16* AUTORES_Get(unsigned char BaseResolutionCode)
{
    WSP_ASSERT(BaseResolutionCode > eLowerResolutionCodeLimit && BaseResolutionCode < eUpperResolutionCodeLimit - 3,
               "BaseResolutionCode>eLowerResolutionCodeLimit && BaseResolutionCode<eUpperResolutionCodeLimit-3");
    return BuiltInLimits[BaseResolutionCode % 3];
}

} // namespace WeighScalePortPrivate
