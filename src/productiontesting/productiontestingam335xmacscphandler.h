#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "KVMAC": the processor's factory MAC address.
class ProductionTestingAm335xMacScpHandler
{
public:
    ProductionTestingAm335xMacScpHandler() = default;

    static ScpModel::ScpErrorCode macAddrHandler(const QString& parameters, QString& reply);
};
