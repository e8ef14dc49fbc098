#include "weighscale/weighscaleprivate/wsp_convert.h"

namespace WeighScalePortPrivate {

qint32 CONVERT_GrossAtoDCounts = 0;
quint64 CONVERT_WeighingTime = 0;

namespace {
constexpr quint64 kWeighingTimeRounding = 500;
constexpr quint64 kWeighingTimeDivisor = 1000;
bool isInTiming = false;
} // namespace

void CONVERT_Task()
{
    // The conversion of the damped counts into the weight report is not part
    // of this engine build yet: the pass consumes the publish and reports nothing.
}

qint32 GrossAtoDCounts()
{
    return CONVERT_GrossAtoDCounts;
}

quint64 WeighingTime()
{
    if (isInTiming)
        return 0;
    return (CONVERT_WeighingTime + kWeighingTimeRounding) / kWeighingTimeDivisor;
}

} // namespace WeighScalePortPrivate
