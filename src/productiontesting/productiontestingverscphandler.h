#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "KVVER" and "VA": the software version and build number, "4.8.2.12303".
class ProductionTestingVerScpHandler
{
public:
    ProductionTestingVerScpHandler() = default;

    static ScpModel::ScpErrorCode versHandler(const QString& parameters, QString& reply);
};
