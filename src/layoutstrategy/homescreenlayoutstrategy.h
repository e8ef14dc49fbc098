#pragma once

#include "layoutstrategy/abstractlayoutstrategy.h"

class IWiFiManager;

// The home screen, the bottom of the screen stack and the Home key's
// target. Entering it switches Wi-Fi off, empties the favourites load stack and forgets every
// saved page state; its page supplies the home keys itself.
class HomeScreenLayoutStrategy : public AbstractLayoutStrategy
{
    Q_OBJECT

public:
    static constexpr const char* kHomeIcon = ":/images/white_home_icon_48x48px.png";

    HomeScreenLayoutStrategy(IMainLayoutWindow* window, QObject* parent);

    void runLayoutAlgorithm(QSharedPointer<AbstractLayoutStrategy> previous) override;
    AbstractLayoutStrategy* cloneStrategy() override;
    bool isSKListWide() const override { return true; }

    // Switches the Wi-Fi radio off, behind a wait pop-up when it is on.
    static void turnOffWifi();
    // Waits, with the event loop turning, while the radio has not yet
    // settled in a mode it can leave (station or access point), at most
    // kWiFiSettleTimeoutMs; false after a time-out.
    static bool waitForWiFiRadio(IWiFiManager* manager);
    // Turns the radio off through the command that does it.
    static void disableWiFi();
    // Bluetooth and Wi-Fi take turns: keeps Bluetooth's state in the
    // manager's shadow, then switches it off.
    static void turnOffBluetoothKeepingState();

    static constexpr int kWiFiSettleTimeoutMs = 30000;
    static constexpr int kWiFiPopupMinimumMs = 1000;
};
