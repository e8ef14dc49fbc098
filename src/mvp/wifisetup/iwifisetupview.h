#pragma once

class QAbstractTableModel;

// What the Wi-Fi setup presenter asks of its page.
class IWiFiSetupView
{
public:
    virtual ~IWiFiSetupView() = default;
    virtual void startScanningProgressIndicator() = 0;
    virtual void stopScanningProgressIndicator() = 0;
    virtual void setAccessPointModel(QAbstractTableModel* model) = 0;
};
