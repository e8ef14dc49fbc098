#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "KVLC": the factory calibration of the load-cell input from a wired port.
// 0 starts the 0 mV/V step, 2 the 2 mV/V step; the reply is deferred and
// sent by the weighing facade to the asking port when the step ends.
class FactoryCalibrateLoadCellScpHandler
{
public:
    FactoryCalibrateLoadCellScpHandler() = default;

    static ScpModel::ScpErrorCode calibrateLoadCellHandler(const QString& parameters, QString& reply);

    // The port that asked for the last calibration.
    static QString m_szDeferredScpPresponsePort;
};
