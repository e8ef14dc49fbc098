#pragma once

#include "mvp/wifisetup/wifiaccesspointsmodel.h"

#include <QObject>
#include <QTimer>

class IWiFiManager;
class IWiFiSetupView;

// Fills the networks table whenever the radio reports station mode and
// rescans every 30 seconds from then on; the page never changes the mode.
class WiFiSetupPresenter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kScanIntervalMs = 30000;

    WiFiSetupPresenter(IWiFiSetupView* view, IWiFiManager* wifiManager, QObject* parent);

    const QTimer& scanTimer() const { return m_scanTimer; }

public slots:
    void initialiseView();

private slots:
    void eh_scanning();
    void eh_scanComplete();
    void eh_startScanning();

private:
    IWiFiSetupView* m_view;
    IWiFiManager* m_wifiManager;
    WiFiAccessPointsModel m_model;
    QTimer m_scanTimer;
};
