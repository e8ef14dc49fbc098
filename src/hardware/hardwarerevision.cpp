#include "hardware/hardwarerevision.h"

#include "weighscale/weighscaleprivate/wsp_tscadc.h"

int HardwareRevision::m_revisionNumber = -1;

int HardwareRevision::revisionForCount(int count)
{
    if (count >= kRevision3Lowest && count < kRevision4Lowest)
        return 3;
    if (count >= kRevision4Lowest && count <= kRevision4Highest)
        return 4;
    return 5;
}

int HardwareRevision::revisionNumber()
{
    if (m_revisionNumber != -1)
        return m_revisionNumber;
    m_revisionNumber = revisionForCount(WeighScalePortPrivate::TscAdc::readMedianAdc(kRevisionChannel));
    return m_revisionNumber;
}

bool HardwareRevision::hasThermistorOnAIN3()
{
    return revisionNumber() > 2;
}
