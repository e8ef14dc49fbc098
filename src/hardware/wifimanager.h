#pragma once

#include "hardware/iwifimanager.h"
#include "mvp/wifilink/wpasupplicant.h"

#include <QMap>
#include <QProcess>

class BackgroundProcess;
class GroupedProcess;
#include <QTimer>

#include <functional>

// Owns the Wi-Fi radio: switches it off, to access point or to station with
// the board's Wi-Fi script; in station mode scans, configures and joins
// networks through the supplicant and gets an address from the DHCP client;
// as an access point lists the clients holding a lease and names their makers.
//
// Nothing waits for the supplicant: its replies come through the event loop,
// so a configuration or a connection takes effect once the supplicant has
// answered (a new network's id then shows in accessPoint()), and the
// configured networks are those it last listed. A supplicant that stops is
// attached again when its socket comes back; one that stays away ends
// station mode, with the reason as diagnostic text.
class WiFiManager : public IWiFiManager
{
    Q_OBJECT
public:
    static constexpr const char* kWiFiScript = "/mnt/nand/wifi/wifi.sh";
    static constexpr const char* kDhcpClient = "/sbin/udhcpc";
    static constexpr const char* kDhcpClientScript = "/mnt/nand/wifi/dhcpc.script";
    static constexpr const char* kInterface = "wlan0";
    static constexpr const char* kApServerPidFile = "/var/run/udhcpd_wlan0.pid";
    static constexpr const char* kApLeaseFile = "/var/lib/misc/udhcpd_wlan0.leases";
    static constexpr const char* kMacPrefixResource = ":/mvp/wifilink/nmap-mac-prefixes";

    // The waits of the radio; tests shorten them.
    struct Timing
    {
        int startupGateMs = 3000;
        int radioScriptMs = 30000;
        int connectTimeoutMs = 60000;
        int leaseSignalDelayMs = 2000;
        int dhcpClientWaitMs = 3000;
        int shellCommandMs = 1000;
        // The longest wait for the supplicant's reply to one command.
        int supplicantReplyMs = WPASupplicant::kReplyTimeoutMs;
        // How long station mode waits for a supplicant that stopped to come back.
        int supplicantReturnMs = 30000;
    };

    WiFiManager();
    explicit WiFiManager(const Timing& timing);
    ~WiFiManager() override;

    WiFiMode wiFiMode() const override { return m_mode; }
    void setWiFiMode(WiFiMode mode, QString file, QString function) override;
    QString getMacAddress() override;
    QHostAddress getIPAddress() override;
    QList<Client> clients() const override;
    // The clients of a lease listing ("dumpleases" output), one per line
    // that names a MAC address and an IPv4 address.
    QList<Client> clientsFromLeases(const QString& listing) const;
    // The address of a DHCP client's "lease of" line; empty for other lines.
    static QString leasedAddress(const QString& line);
    Client client(const QString& ipAddress) const override;
    QString macAddressToVendor(const QString& macAddress) const;
    void loadMacAddressMap() const;

    bool stationModeConfigured() override;
    bool configuredNetworksListed() const override { return m_networksListed; }
    void resetListOfAccessPoints() override;
    QList<AccessPoint> configuredAccessPoints() override;
    void scanForAccessPoints() override;
    AccessPoint accessPoint(const QString& ssid) override;
    void forgetAP(AccessPoint& ap) override;
    void configureAP(AccessPoint& ap) override;
    void connectToAP(AccessPoint& ap) override;
    void testAP(AccessPoint& ap) override;
    void connectToAnyAP() override;
    void disconnectFromAP() override;

    // Signal strength 0 to 100 from a level in dBm.
    static int strengthFromLevel(int level);
    bool isTesting() const { return !m_testAP.ssid.isEmpty(); }
    bool connectTimerActive() const { return m_connectTimer.isActive(); }

public slots:
    void cancelConnect() override;

signals:
    void connectedToNetwork();
    void disconnectedFromNetwork();
    void connectToAPTimeout();

private slots:
    void eh_processFinished();
    void eh_processError();
    void eh_wpa_scanResultsAvailable();
    void eh_wpa_apFound(QString bssid, int frequency, int strength, QStringList securityModes, QString ssid);
    void eh_wpa_scanComplete();
    void eh_networkConnecting(QString bssid);
    void eh_networkConnected(QString bssid);
    void eh_networkDisconnected(QString bssid);
    void eh_wrongNetworkKey(QString ssid);
    void eh_dhclient_stdout();
    void eh_connectTimeout();
    void eh_delayEmitLeaseReceived();
    void eh_supplicantLost(QString reason);
    void eh_supplicantReattached();
    void eh_supplicantGone();

private:
    // Starts the board's Wi-Fi script once; later calls do nothing.
    void _startInitScript();
    bool _startupGate();
    bool _stepOff();
    bool _stepAccessPoint();
    bool _stepStation();
    bool _runWiFiCommand(const QString& argument);
    void setDiagnosticText(const QString& text);
    // Runs then with the network's id once the supplicant holds a
    // configuration for ap, adding one when needed; otherwise (when given)
    // when none can be had.
    void _withConfiguration(const AccessPoint& ap, std::function<void(int id)> then,
                            std::function<void()> otherwise = std::function<void()>());
    int _knownId(const AccessPoint& ap) const;
    void _refreshConfiguredNetworks();
    void _updateConfigured(int id, const std::function<void(AccessPoint&)>& change);
    AccessPoint _accessPointFromBSSID(const QString& bssid) const;
    void _finishWiFiTest();
    void _recordTelemetry(const QString& action, const QString& essid = QString(), bool withEssid = false);
    void _reportRefusal(const QString& text);
    void _stopDhcpClient();
    QString _interfaceName() const;

    Timing m_timing;
    BackgroundProcess* m_initProcess = nullptr;
    bool m_initStarted = false;
    bool m_initFinished = false;
    bool m_initSucceeded = false;
    WiFiMode m_mode = WIFI_OFF;
    WPASupplicant m_supplicant;
    GroupedProcess* m_dhcpProcess = nullptr;
    QTimer m_connectTimer;
    AccessPoint m_testAP;
    QMap<QString, AccessPoint> m_accessPoints;
    // The supplicant's networks in its order, as last listed and as changed
    // since; valid while the supplicant is connected.
    QList<AccessPoint> m_configured;
    // m_configured holds what the supplicant listed since station mode came on.
    bool m_networksListed = false;
    // Callers waiting for the network an ADD_NETWORK under way makes, by name.
    struct PendingAdd
    {
        std::function<void(int)> then;
        std::function<void()> otherwise;
    };
    QMap<QString, QList<PendingAdd>> m_pendingAdds;
    // Counts cancellations: a connection asked for before one waits no more.
    int m_connectAttempt = 0;
    QTimer m_supplicantReturnTimer;
    QString m_supplicantLostReason;
    mutable QMap<QString, QString> m_macVendors;
};
