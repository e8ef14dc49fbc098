#pragma once

#include "scp/scpmodel.h"

#include <QString>

// "KVBL": puts the backlight under production control at a level of 0 to
// 100 percent, or reports the last level set in this run.
class ProductionTestingBackLightScpHandler
{
public:
    static constexpr int kMaxLevel = 100;

    ProductionTestingBackLightScpHandler() = default;

    static ScpModel::ScpErrorCode backLightLevelHandler(const QString& parameters, QString& reply);

    // The last level set; 0 at start.
    static int m_backLightLevel;
};
