#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

// The link to a mobile device over the unit's own access point. Bluetooth
// is off during the link; leaving the screen either way ends it and turns
// Wi-Fi off.
class SmartPhoneWifiLinkLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    static constexpr int kWiFiSwitchTimeoutMs = 30000;

    SmartPhoneWifiLinkLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    void layoutStrategyPopped() override;
    void layoutStrategyBuried(QSharedPointer<AbstractLayoutStrategy> next) override;
};
