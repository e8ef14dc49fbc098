#pragma once

// A Wi-Fi radio that only keeps its mode and remembers every mode it was
// asked for, so that screens can be checked for when they switch it.

#include "hardware/iwifimanager.h"

#include <QList>

class ScreensWiFiDouble : public IWiFiManager
{
public:
    WiFiMode wiFiMode() const override { return mode; }
    void setWiFiMode(WiFiMode wanted, QString, QString) override
    {
        requests.append(wanted);
        mode = wanted;
    }
    QString getMacAddress() override { return QString(); }
    QHostAddress getIPAddress() override { return QHostAddress(); }
    QList<Client> clients() const override { return {}; }
    Client client(const QString&) const override { return {}; }
    bool stationModeConfigured() override { return false; }
    void resetListOfAccessPoints() override {}
    QList<AccessPoint> configuredAccessPoints() override { return {}; }
    void scanForAccessPoints() override { ++scans; }
    AccessPoint accessPoint(const QString&) override { return {}; }
    void forgetAP(AccessPoint&) override {}
    void configureAP(AccessPoint&) override {}
    void connectToAP(AccessPoint&) override {}
    void testAP(AccessPoint&) override {}
    void connectToAnyAP() override {}
    void disconnectFromAP() override {}
    void cancelConnect() override {}

    WiFiMode mode = WIFI_OFF;
    QList<WiFiMode> requests;
    int scans = 0;
};
