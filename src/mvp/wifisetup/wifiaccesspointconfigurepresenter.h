#pragma once

#include "hardware/iwifimanager.h"

#include <QObject>

class IMainLayoutWindow;
class IWiFiAccessPointConfigureView;

// Writes one network's name, security and password into the supplicant and
// tests them by joining it; the screen closes itself once an address came.
class WiFiAccessPointConfigurePresenter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPopDelayMs = 500;

    WiFiAccessPointConfigurePresenter(const QString& ssid, IWiFiAccessPointConfigureView* view,
                                      IWiFiManager* wifiManager, IMainLayoutWindow* window, QObject* parent);

    void initialiseView();
    // Copies the page's entries into the record and has the manager write
    // them; the manager's reason when it refused them, else empty.
    QString updateWiFiConfiguration();

private slots:
    void eh_testInProgress();
    void eh_connected();
    void eh_testFinished();
    void eh_testAP();
    void eh_invalidKey();
    void eh_connectToAPTimeout();
    void eh_popScreen();

private:
    void setIdleKeys();
    void setJoiningKeys();

    IWiFiAccessPointConfigureView* m_view;
    IWiFiManager* m_wifiManager;
    IWiFiManager::AccessPoint m_accessPoint;
    IMainLayoutWindow* m_window;
    QMetaObject::Connection m_testFinishedConnection;
};
