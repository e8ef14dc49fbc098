#pragma once

#include "contextaction/abstractcontextaction.h"

#include <QTimer>

class IWiFiManager;

// "WiFi Scan": scans for networks; the key is enabled only while the radio
// is in station mode and follows a mode change within half a second.
class WiFiScanForAccessPointsContextAction : public AbstractContextAction
{
    Q_OBJECT

public:
    static constexpr int kWiFiScanButtonStateIntervalMs = 500;

    explicit WiFiScanForAccessPointsContextAction(IWiFiManager* manager);

    ActionObject* actionImpl() const override;

private slots:
    void eh_triggered();
    void eh_updateButtonState() const;

private:
    QTimer m_timer;
    IWiFiManager* m_manager;
    ActionObject* m_action;
};
