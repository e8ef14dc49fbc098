#include "weighscale/weighscaleprivate/wsp_spancal.h"

#include "weighscale/weighscaleprivate/wsp_cellid.h"

namespace WeighScalePortPrivate {

int SpanCal::spanCalMessageCode = 0;

int SpanCal::getSpanCalMessageCode()
{
    return spanCalMessageCode;
}

void SpanCal::setSpanCalMessageCode(int code)
{
    spanCalMessageCode = code;
}

quint8 SpanCal::getSpanCalCellCode()
{
    return CELLIDData.LastConnectedCellCode;
}

} // namespace WeighScalePortPrivate
