#pragma once

#include "hardware/ibluetoothmanager.h"
#include "serialport/bluetoothport.h"
#include "settings/favouriteclient.h"

#include <QProcess>

class BackgroundProcess;
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <functional>

class BluetoothAutoConnect;
class BluetoothDiscoveryAgent;
class ISerialPortManager;

// The one way to classic Bluetooth: switches the controller with the board's
// Bluetooth script and follows it through a status machine, keeps the
// requested on/off state apart from the controller's (and a remembered one
// that Wi-Fi use overrides for a while), owns the device list and the
// auto-connect list, and keeps the on/off choice and the auto-connect list
// in the settings element "BluetoothManager".
class BluetoothManager : public IBluetoothManager, public FavouriteClient
{
    Q_OBJECT
public:
    static const QString kBluetoothStartupScriptName;
    static const QString kSwitchOnBluetoothCmd;
    static const QString kSwitchOffBluetoothCmd;
    static const QString kCheckStatusCmd;
    static const QString ksetClassOfDeviceCmd;
    static const QString kGetActiveConnectionsCmd;
    // "$1" the device address.
    static const QString kDisplayLinkQualityCmd;
    static const QString kUnpairCmd;
    // "$1" the marker file.
    static const QString kBrokenMarkerFile;
    static const QString kNotInDiscoveredDevices;
    static const QString kRootNode;
    static constexpr int kStatusCheckTimeoutMs = 3000;
    // A status check that ran out of its time is asked again, each time
    // given twice as long, up to this.
    static constexpr int kStatusCheckLongestMs = 24000;
    static constexpr int kShellTimeoutMs = 1000;
    static constexpr int kSignalQualityIntervalMs = 3500;

    BluetoothManager(ISerialPortManager* serialPortManager, QObject* parent);
    ~BluetoothManager() override;

    // ---- IBluetoothManager ----
    void initiateScan() override;
    void abortScan() override;
    bool scanInProgress() override;
    bool connectInProgress() override;
    bool connectInProgress(const QString& macAddress) override;
    bool pairingInProgress() override;
    void updateDeviceStatus() override;
    Status currentStatus() const override;
    bool bluetoothEnabled() const override;
    void setBluetoothEnabled(bool on) override;
    void setBluetoothEnabledByUser(bool on) override;
    bool bluetoothEnabledShadow() const override;
    void setBluetoothEnabledShadow(bool on) override;
    QString localMACAddress() const override;
    QList<IBluetoothManager::Device> discoveredDevices() override;
    QList<IBluetoothManager::Device> connectedDevices() override;
    QList<IBluetoothManager::Device> pairedDevices() override;
    void setSignalQualityTimer(bool on, const QString& macAddress) override;
    QString getSignalQualityResult() override;
    void unpairDevice(IBluetoothManager::Device& device) override;
    void pairDevice(IBluetoothManager::Device& device) override;
    void connectToDevice(IBluetoothManager::Device& device) override;
    void disconnectDevice(IBluetoothManager::Device& device) override;
    void disableAutoConnect(IBluetoothManager::Device& device) override;
    QString getDeviceName(const QString& macAddress) override;
    IBluetoothManager::Device getDevice(const QString& macAddress) override;
    int secondsLeftForAutoconnect() override;
    QString indicatorPin() const override { return m_indicatorPin; }
    void restartAutoConnect() override;

    // ---- settings element ----
    QString rootNode() const override;
    bool load(FavouriteContainer* container, QDomNode node, bool isFavourite) override;
    bool save(QDomNode parent, QDomDocument document, bool isFavourite) override;

    static QString statusToString(Status status);
    // Leaves kBrokenMarkerFile when the kernel reported the controller's
    // command time-out.
    static void checkIfBluetoothIsBroken();
    static QString buildSignalQualityCmd(const QString& macAddress);

    // Reads the controller's status report: whether it is up, its address,
    // and (failed) whether the report says neither up nor down.
    static bool parseStatus(const QString& text, QString* address, bool* failed);
    QStringList _getAvaibleRfCommPort(BluetoothPort::Direction direction);
    QStringList getActiveMACAddress();

    // The device list (the BLE peripheral shows its phone there) and the
    // auto-connect list.
    BluetoothDiscoveryAgent* discoveryAgent() const { return m_discoveryAgent; }
    BluetoothAutoConnect* autoConnect() const { return m_autoConnect; }
    // For tests: the link-quality period.
    void setSignalQualityInterval(int ms) { m_signalQualityTimer->setInterval(ms); }
    // For tests: how long the shell tools are waited for (the status check
    // at least as long), for a busy machine.
    void setShellTimeoutMs(int ms)
    {
        m_shellTimeoutMs = ms;
        m_statusCheckTimeoutMs = qMax(ms, int(kStatusCheckTimeoutMs));
    }
    // For tests: how long the first status check is waited for.
    void setStatusCheckTimeoutMs(int ms) { m_statusCheckTimeoutMs = ms; }

signals:
    void preStatusChange(BluetoothManager::Status status);

public slots:
    void eh_wifiTurnedOff();
    void eh_deviceConnected(const QString& rfCommPath);

private slots:
    void eh_startupProcessFinished();
    void eh_startupProcessError(QProcess::ProcessError error);
    void eh_switchOnOffProcessFinished();
    void eh_switchOnOffProcessError(QProcess::ProcessError error);
    void eh_signalQualityTimerTimeout();

private:
    void changeStatus(Status status);
    void runSwitchOnOffCommand(bool on);
    void _changeBluetoothState();
    void onEntryOnOffState(bool on);
    void _populateDeviceFromMacAddress(IBluetoothManager::Device& device);
    void _forceAutoConnectDevicesVisible();
    // Runs one board tool without holding the event loop; done gets what it
    // printed on standard output (nothing when it did not start) and whether
    // it was killed: a tool still running after timeoutMs is.
    void runTool(const QString& program, const QStringList& arguments, int timeoutMs,
                 std::function<void(const QString&, bool killed)> done);
    // Asks the controller's status; a check that runs out of timeoutMs (the
    // status check's own time when 0) is asked again, given longer, and
    // never taken for a broken controller.
    void checkStatus(std::function<void(bool up, bool failed)> then, int timeoutMs = 0);
    void setClassOfDevice(std::function<void()> then);
    QMap<QString, QVariant> _devicesToAvmap(const QList<IBluetoothManager::Device>& devices) const;
    QList<IBluetoothManager::Device> _avmapToDevices(const QMap<QString, QVariant>& map) const;
    void _logState(const char* operation, bool on) const;

    bool m_requested = true;
    bool m_shadow = true;
    bool m_shadowLatchArmed = true;
    bool m_pairing = false;
    Status m_status = BT_STARTING_UP;
    BackgroundProcess* m_switchProcess = nullptr;
    BackgroundProcess* m_startupProcess = nullptr;
    // The status check or class-of-device command running, if any.
    BackgroundProcess* m_toolProcess = nullptr;
    QString m_localAddress;
    QTimer* m_signalQualityTimer = nullptr;
    QString m_indicatorPin = QLatin1String(kDefaultIndicatorPin);
    QString m_signalQualityAddress;
    QString m_signalQualityText;
    QStringList m_outgoingPorts;
    BluetoothDiscoveryAgent* m_discoveryAgent = nullptr;
    BluetoothAutoConnect* m_autoConnect = nullptr;
    ISerialPortManager* m_serialPortManager = nullptr;
    int m_shellTimeoutMs = kShellTimeoutMs;
    int m_statusCheckTimeoutMs = kStatusCheckTimeoutMs;
};
