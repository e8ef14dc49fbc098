#pragma once

#include "mvp/wifilink/wpactrl.h"

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QSocketNotifier;

// The Wi-Fi manager's client of the supplicant: one control connection that
// carries our commands and, once attached, the supplicant's event messages,
// which become signals. Nothing waits: commands are queued and sent one at a
// time, each reply (or the lack of one within the reply time) reaches the
// command's handler through the event loop. Values that reach the supplicant
// are checked first: a refused value sends nothing, is logged and gives false.
//
// A supplicant that stops answering (a command cannot be sent, a reply does
// not come in time, it announces its end, or its control socket is removed or
// replaced) closes the connection and gives lost(); while the connection is
// wanted, the client then waits for the socket to come (back) and attaches
// again by itself, giving reattached().
class WPASupplicant : public QObject
{
    Q_OBJECT
public:
    static const QString kCommandInterface;
    static const QString kConfigFile;
    // Longest wait for the reply to one command.
    static constexpr int kReplyTimeoutMs = WPACtrl::kReplyTimeoutMs;

    // The end of one command: answered is false when no reply came in time or
    // the connection was lost; reply is the decoded reply text.
    using ReplyHandler = std::function<void(bool answered, const QString& reply)>;
    using Networks = QList<QPair<int, QString>>;

    // Takes ownership of ctrl; null makes a WPACtrl.
    explicit WPASupplicant(IWPACtrl* ctrl = nullptr, int replyTimeoutMs = kReplyTimeoutMs);
    ~WPASupplicant() override;

    // Opens the control connection and attaches for event messages; false
    // when the socket cannot be opened (no supplicant listens there). The
    // connection stays wanted until disconnect().
    bool connect();
    // Sends the commands still queued without waiting for their replies
    // (their handlers are dropped), detaches and closes; the connection is no
    // longer wanted.
    void disconnect();
    bool isConnected() const { return m_ctrl != nullptr; }
    // Commands sent or queued whose replies have not come yet.
    int pendingCommands() const { return m_queue.size() + (m_inFlight ? 1 : 0); }

    // Queues the command; the handler (when given) runs once, later, with
    // its reply. Without a connection it runs with answered false.
    void request(const QString& command, ReplyHandler handler = ReplyHandler());

    void initiateNetworkScan();
    // Has the supplicant write its configuration file; the file is kept
    // owner-only (0600) after every save.
    void save();
    // The new network's id, -1 when not connected or the supplicant refused.
    void addNetwork(std::function<void(int id)> done);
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

    void networkKeyMgmt(int id, std::function<void(const QString&)> done);
    void hasNetworkPSK(int id, std::function<void(bool)> done);
    void hasWEPKey(int id, std::function<void(bool)> done);
    void networkSSID(int id, std::function<void(const QString&)> done);
    // Whether the supplicant is associated in station mode with that network.
    void isStationMode(int id, std::function<void(bool)> done);
    // The configured networks, (id, name) in the supplicant's order;
    // answered false (and no networks) when no reply came.
    void networks(std::function<void(bool answered, const Networks&)> done);

    // Creates the supplicant's configuration file (owner-only) when missing.
    void writeEmptyConfigFile();

    // Checks of the values above; empty when valid, else the reason.
    static QString ssidError(const QString& ssid);
    static QString passphraseError(const QString& passphrase);
    static QString wepKeyError(const QString& key);
    // The 64 hexadecimal digits of the key derived from passphrase and name.
    static QString derivePsk(const QString& passphrase, const QString& ssid);

    // Readers of replies.
    static Networks networksFromReply(const QString& reply);
    static bool isStationModeReply(const QString& status, int id);
    static QString ssidFromReply(const QString& reply);

signals:
    void scanResultsAvailable();
    void networkDiscovered(QString bssid, int frequency, int strength, QStringList securityModes, QString ssid);
    void scanComplete();
    void connecting(QString bssid);
    void connected(QString bssid);
    void disconnected(QString bssid);
    void wrongKey(QString ssid);
    // The connection was closed because the supplicant stopped answering;
    // reason says how.
    void lost(QString reason);
    // The connection wanted after a loss is open and attached again.
    void reattached();

private slots:
    void eh_readable();
    void eh_replyTimeout();
    void eh_socketDirectoryChanged();

private:
    struct Pending
    {
        QString command;
        ReplyHandler handler;
    };

    bool _open();
    void _close();
    void _attach(bool again);
    void _sendNext();
    void _lose(const QString& reason);
    void _fail(ReplyHandler handler);
    void _configure(const QString& command);
    // SAVE_CONFIG, then the file's mode back to owner-only.
    void _saveConfig();
    void _handleMessage(const QString& message);
    void _readScanResults();
    void _announceScanResults(const QString& reply);
    void _emitAssociation(const QString& message, void (WPASupplicant::*signal)(QString));
    void _checkWrongKey(const QString& message);
    QString _socketPath() const;
    QByteArray _socketIdentity() const;

    IWPACtrl* m_channel = nullptr;
    wpa_ctrl* m_ctrl = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    QList<Pending> m_queue;
    bool m_inFlight = false;
    Pending m_current;
    QTimer m_replyTimer;
    // Set from connect() to disconnect(): a lost connection is made again.
    bool m_wanted = false;
    // Device and inode of the socket file the connection was opened to.
    QByteArray m_socketIdentity;
    QFileSystemWatcher m_socketWatcher;
};
