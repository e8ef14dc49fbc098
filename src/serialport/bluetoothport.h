#pragma once

#include "hardware/activeobject.h"
#include "serialport/iserial.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

class QextSerialPort;
class QProcess;
class QTimer;
class ScpModel;

// One classic Bluetooth serial link seen through its RFCOMM device file: reads
// the RFCOMM bindings every 1.5 s (as "rfcomm show all" reports them) to see
// whether the link is up, opens the device file
// when it comes up and releases it when it goes down; while open, each
// received byte goes to the link's serial command engine first and the rest
// to the input scanners.
class BluetoothPort : public ActiveObject, public ISerial
{
    Q_OBJECT
    Q_PROPERTY(QString portPath READ portPath CONSTANT)
public:
    // How the link comes up: at once when the tool reports it (0), or once the
    // device file has been there for a while, then waiting for the far end's
    // first byte (1).
    enum Direction { ConnectAtOnce = 0, AwaitWake = 1 };

    static const QString kShowAllRfcommCmd;
    static const QString kReleaseRfcommCmd;
    static const QString kCatRfcommCmd;
    static const QString kHciConnectionsCmd;
    static const QString kConnectedString;
    static const QString kConfigString;
    static const QString kCleanString;
    static const QString kClosedString;
    static const QString kDisconnectingString;
    static constexpr int kStatusPollMs = 1500;
    static constexpr int kCleanPollMs = 500;
    static constexpr qint64 kOpenDelayMs = 1000;
    static constexpr int kShellTimeoutMs = 1000;
    static constexpr long kReadTimeoutMs = 200;

    BluetoothPort(QObject* parent, const QString& portPath, Direction direction);
    ~BluetoothPort() override;

    void start() override;
    // Period of the link status query; takes effect at start().
    void setStatusPollIntervalMs(int ms) { m_statusPollMs = ms; }
    // One tick of the status query: the link's state from the binding table
    // read for all ports of the period, then the icon bar is told.
    void applyPolledStatus(const QString& bindingTable);
    // The timers of the status query running for all ports: ports of one
    // period share one timer and one reading of the table.
    static int statusPollTimers();
    ISerialPortBase* serialPort() override;
    QString portPath() const { return m_portPath; }
    Direction direction() const { return m_direction; }
    bool isConnected() const { return m_connected; }
    bool isWaitingForWake() const { return m_waitingForWake; }
    ScpModel* scpModel() const { return m_scpModel; }

    // Forwards text to the input scanners as if received (developer simulation).
    void simulateReceived(const QString& text);
    // Whether "hcitool con" lists at least one device address.
    bool _checkHciConnection();

    // What an "rfcomm show all" listing says of one binding: its first line
    // that names it decides; a binding it does not name is absent.
    enum class LinkState { Absent, Up, Down };
    static LinkState rfcommLinkState(const QString& listing, const QString& rfcommName);
    // Whether "hcitool con" output lists at least one device address.
    static bool listsConnection(const QString& hciConnections);

signals:
    void readyForward(QByteArray bytes);
    void rawDataRx(QByteArray bytes, QString portName);
    void rawDataTx(QByteArray bytes, QString portName);
    void connected(QString portPath);

public slots:
    int send(const QByteArray& bytes) override;

private slots:
    void eh_DataAvailable();
    void eh_readChannelFinished();
    void eh_cleanIncommingBufferTimeout();
    void eh_aboutToClose();
    void eh_queuedRfcommCheck();

private:
    void _checkRfcommConnection();
    void requestRfcommCheck();
    void _readRfcommConnectionStatus(const QString& output);
    void _checkConnection();
    void _connectPort();
    void _disconnectPort();
    void readWaitingBytes();
    void doScpScan(const QByteArray& bytes);
    bool deviceFileExists() const;
    QString quotedDevicePath() const;
    QString _executeShellScript(const QString& command, int timeoutMs) const;

    QString m_portPath;
    QString m_rfcommName;
    bool m_connected = false;
    QextSerialPort* m_port = nullptr;
    ScpModel* m_scpModel = nullptr;
    bool m_statusPolled = false;
    QTimer* m_cleanTimer = nullptr;
    bool m_statusCheckQueued = false;
    bool m_rfcommActive = false;
    bool m_waitingForWake = false;
    Direction m_direction;
    QElapsedTimer m_fileSeenTimer;
    int m_statusPollMs = kStatusPollMs;
    // A binding reported without its device file has been logged.
    bool m_missingFileLogged = false;
};
