#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "SEDA" and "SETI": set the system clock's date ("yyyyMMdd", years 2000 to
// 2037) or time of day ("HHmmss" or "HHmm"), or report them. The hardware
// clock follows each change.
class ProductionTestingDateAndTimeScpHandler
{
public:
    static constexpr int kFirstYear = 2000;
    static constexpr int kLastYear = 2037;

    ProductionTestingDateAndTimeScpHandler() = default;

    static ScpModel::ScpErrorCode dateHandler(const QString& parameters, QString& reply);
    static ScpModel::ScpErrorCode timeHandler(const QString& parameters, QString& reply);
};
