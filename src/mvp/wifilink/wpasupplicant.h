#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class IWPACtrl;
class QSocketNotifier;
struct wpa_ctrl;

// The Wi-Fi manager's client of the supplicant: one control connection that
// carries our commands and, once attached, the supplicant's event messages,
// which become signals. Values that reach the supplicant are checked first: a
// refused value sends nothing, is logged and gives false.
class WPASupplicant : public QObject
{
    Q_OBJECT
public:
    static const QString kCommandInterface;
    static const QString kConfigFile;

    // Takes ownership of ctrl; null makes a WPACtrl.
    explicit WPASupplicant(IWPACtrl* ctrl = nullptr);
    ~WPASupplicant() override;

    bool connect();
    void disconnect();
    bool isConnected() const { return m_ctrl != nullptr; }

    void initiateNetworkScan();
    // Has the supplicant write its configuration file; the file is kept
    // owner-only (0600) after every save.
    void save();
    // The new network's id; -1 when not connected or the supplicant refused.
    int addNetwork();
    void deleteNetwork(int id);
    void enableNetwork(int id);
    void selectNetwork(int id);
    void disableNetwork(int id);
    // The name goes in hexadecimal form: up to 32 bytes, no control characters.
    bool setNetworkSSID(int id, const QString& ssid);
    bool setNetworkKeyMgmt(int id, const QString& keyMgmt);
    // A passphrase of 8 to 63 printable characters goes as the key derived
    // from it and the network's name; 64 hexadecimal digits go unchanged.
    // An empty passphrase sends nothing.
    bool setNetworkPSK(int id, const QString& passphrase, const QString& ssid);
    // 5 or 13 characters (sent in hexadecimal form) or 10 or 26 hexadecimal digits.
    bool setWEPKey(int id, int keyIndex, const QString& key);
    void setWEPKeyTx(int id, int keyIndex);
    void setAutoScan(int id, bool on);

    QString networkKeyMgmt(int id);
    bool hasNetworkPSK(int id);
    bool hasWEPKey(int id);
    QString networkSSID(int id);
    bool isStationMode(int id);
    QList<QPair<int, QString>> networks() const;

    // Creates the supplicant's configuration file (owner-only) when missing.
    void writeEmptyConfigFile();

    // Checks of the values above; empty when valid, else the reason.
    static QString ssidError(const QString& ssid);
    static QString passphraseError(const QString& passphrase);
    static QString wepKeyError(const QString& key);
    // The 64 hexadecimal digits of the key derived from passphrase and name.
    static QString derivePsk(const QString& passphrase, const QString& ssid);

signals:
    void scanResultsAvailable();
    void networkDiscovered(QString bssid, int frequency, int strength, QStringList securityModes, QString ssid);
    void scanComplete();
    void connecting(QString bssid);
    void connected(QString bssid);
    void disconnected(QString bssid);
    void wrongKey(QString ssid);

public slots:
    void fdActivated(int);

private:
    QString _request(const QString& command) const;
    void _configure(const QString& command);
    // SAVE_CONFIG, then the file's mode back to owner-only.
    void _saveConfig();
    void _handleMessage(const QString& message);
    void _handleHeldMessages();
    void _readScanResults();
    void _emitAssociation(const QString& message, void (WPASupplicant::*signal)(QString));
    void _checkWrongKey(const QString& message);
    static void _holdMessage(char* data, unsigned int length);

    IWPACtrl* m_channel = nullptr;
    wpa_ctrl* m_ctrl = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    // Event messages that arrived while a command waited for its reply.
    QList<QByteArray> m_heldMessages;
    bool m_handlingHeld = false;
};
