#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// What screens, actions and other subsystems may ask of the Wi-Fi radio: its
// mode, the station's networks and connection, the access point's clients.
class IWiFiManager : public QObject
{
    Q_OBJECT
public:
    enum WiFiMode { WIFI_OFF = 0, WIFI_ACCESS_POINT = 1, WIFI_STATION = 2 };
    Q_ENUM(WiFiMode)

    // One network as scanned or configured; an empty ssid stands for none.
    struct AccessPoint
    {
        int id = -1;
        QString ssid;
        QString bssid;
        int frequency = 0;
        int signalLevel = 0;
        int strength = 0;
        QStringList securityModes;
        QString keyManagement;
        bool wep = false;
        QString key;
        bool configured = false;
        bool scanSsid = false;
    };

    // One client of the access point; all fields empty stands for none.
    struct Client
    {
        QString macAddress;
        QString ipAddress;
        QString hostName;
        QString vendor;
    };

    using QObject::QObject;
    ~IWiFiManager() override = default;

    virtual WiFiMode wiFiMode() const = 0;
    // file and function name the caller in the log.
    virtual void setWiFiMode(WiFiMode mode, QString file, QString function) = 0;
    virtual QString getMacAddress() = 0;
    virtual QHostAddress getIPAddress() = 0;
    virtual QList<Client> clients() const = 0;
    virtual Client client(const QString& ipAddress) const = 0;
    virtual bool stationModeConfigured() = 0;
    // False from station mode coming on until the supplicant has answered
    // (or failed to answer) its list of configured networks: until then
    // stationModeConfigured() can say no for a unit that has networks.
    virtual bool configuredNetworksListed() const { return true; }
    virtual void resetListOfAccessPoints() = 0;
    virtual QList<AccessPoint> configuredAccessPoints() = 0;
    virtual void scanForAccessPoints() = 0;
    virtual AccessPoint accessPoint(const QString& ssid) = 0;
    virtual void forgetAP(AccessPoint& ap) = 0;
    virtual void configureAP(AccessPoint& ap) = 0;
    virtual void connectToAP(AccessPoint& ap) = 0;
    virtual void testAP(AccessPoint& ap) = 0;
    virtual void connectToAnyAP() = 0;
    virtual void disconnectFromAP() = 0;

public slots:
    virtual void cancelConnect() = 0;

signals:
    void initialised();
    void modeChanging(IWiFiManager::WiFiMode mode);
    void modeChanged();
    void wifiTurnedOff();
    void clientConnected(IWiFiManager::Client client);
    void connectingToAP(IWiFiManager::AccessPoint ap);
    void connectedToAP(IWiFiManager::AccessPoint ap);
    void leaseReceived(QHostAddress address);
    void disconnectedFromAP(IWiFiManager::AccessPoint ap);
    void noLongerConnecting();
    void invalidKey();
    void scanning();
    void accessPointDiscovered(IWiFiManager::AccessPoint ap);
    void scanningFinished();
    void diagnosticText(QString text);
    // The supplicant's list of configured networks was asked for and the
    // asking is over, answered or not.
    void networksListed();
};

Q_DECLARE_METATYPE(IWiFiManager::AccessPoint)
Q_DECLARE_METATYPE(IWiFiManager::Client)
