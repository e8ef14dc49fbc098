#pragma once

// A Wi-Fi radio with a list of configured networks and a registry of known
// ones, which announces what a test tells it to: for the screens that list,
// configure and join networks.

#include "screens_wifidouble.h"

#include <QMap>

class ScreensWiFiNetworks : public ScreensWiFiDouble
{
    Q_OBJECT

public:
    static IWiFiManager::AccessPoint network(const QString& ssid, int strength, bool configured,
                                             const QString& keyManagement = QString())
    {
        IWiFiManager::AccessPoint ap;
        ap.ssid = ssid;
        // One base station per name.
        ap.bssid = ssid.isEmpty() ? QString() : QStringLiteral("02:") + QString::fromLatin1(ssid.toLatin1().toHex(':'));
        ap.strength = strength;
        ap.configured = configured;
        ap.keyManagement = keyManagement;
        if (configured && keyManagement == QLatin1String("WPA-PSK"))
            ap.key = QStringLiteral("*");
        return ap;
    }

    QList<AccessPoint> configuredAccessPoints() override { return configured; }
    void resetListOfAccessPoints() override { ++resets; }
    AccessPoint accessPoint(const QString& ssid) override
    {
        for (const AccessPoint& ap : qAsConst(configured)) {
            if (ap.ssid == ssid)
                return ap;
        }
        AccessPoint ap = known.value(ssid);
        ap.ssid = ssid;
        return ap;
    }
    void forgetAP(AccessPoint& ap) override
    {
        forgotten << ap.ssid;
        for (int i = configured.size() - 1; i >= 0; --i) {
            if (configured.at(i).ssid == ap.ssid)
                configured.removeAt(i);
        }
    }
    void configureAP(AccessPoint& ap) override
    {
        written << ap;
        if (!refusal.isEmpty())
            emit diagnosticText(refusal);
    }
    void testAP(AccessPoint& ap) override { tested << ap.ssid; }
    void cancelConnect() override
    {
        ++cancels;
        emit noLongerConnecting();
    }

    // Station mode reached, as the manager reports it.
    void becomeStation()
    {
        mode = WIFI_STATION;
        emit modeChanged();
    }
    void discover(const AccessPoint& ap) { emit accessPointDiscovered(ap); }

    QList<AccessPoint> configured;
    QMap<QString, AccessPoint> known;
    QList<AccessPoint> written;
    QStringList tested;
    QStringList forgotten;
    QString refusal;
    int resets = 0;
    int cancels = 0;

signals:
    void connectToAPTimeout();
};
