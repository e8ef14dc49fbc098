/*
 * Answers a reading on an accepted channel with full scale, 4095. Initialise creates the one
 * object that instance() hands out; until then instance() returns null.
 */
#include "weighscale/weighscaleprivate/wsp_lradc.h"

#include "weighscale/weighscaleprivate/wsp_assert.h"

#include <QDebug>

namespace WeighScalePortPrivate {

LowResolutionAdc* LowResolutionAdc::m_instance = nullptr;

void LowResolutionAdc::Initialise()
{
    // Guards against a second call, which would replace the object while callers still hold the
    // old pointer.
    WSP_ASSERT(LowResolutionAdc::m_instance == nullptr, "LowResolutionAdc::m_instance == NULL");
    m_instance = new LowResolutionAdc();
}

LowResolutionAdc::LowResolutionAdc()
{
    qDebug() << "LowResolutionAdc::LowResolutionAdc only available on ARM processor.";
}

int LowResolutionAdc::readAdc(int chan) const
{
    WSP_ASSERT(chan == 6 || chan == 0 || chan == 10, "chan == 6 || chan == 0 || chan == 10");
    return kFullScale;
}

int LowResolutionAdc::readMedianAdc(int chan) const
{
    // Readings never vary, so one is already the median.
    return readAdc(chan);
}

} // namespace WeighScalePortPrivate
