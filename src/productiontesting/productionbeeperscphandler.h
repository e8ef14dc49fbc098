#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "SABP": sounds the buzzer at 2800 Hz for 0 to 5000 ms, even when the user
// has switched sounds off.
class ProductionBeeperScpHandler
{
public:
    static constexpr int kMaxDurationMs = 5000;
    static constexpr int kFrequencyHz = 2800;

    ProductionBeeperScpHandler() = default;

    static ScpModel::ScpErrorCode beepHandler(const QString& parameters, QString& reply);
};
