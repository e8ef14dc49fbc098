#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "KVREADADC": the median of three readings of one channel (0 to 7) of the
// processor's general-purpose ADC.
class ProductionTestingReadAdcChannelScpHandler
{
public:
    static constexpr int kLastChannel = 7;

    ProductionTestingReadAdcChannelScpHandler() = default;

    static ScpModel::ScpErrorCode readHandler(const QString& parameters, QString& reply);
};
