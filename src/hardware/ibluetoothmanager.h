#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

// How the rest of the program uses classic Bluetooth: controller power and
// status, the device list, scans, connections and link quality. The screens,
// the context actions and the BLE peripheral hold the manager only through
// this interface.
class IBluetoothManager : public QObject
{
    Q_OBJECT
public:
    enum Status {
        BT_STARTING_UP = 0,
        BT_START_UP_ERROR = 1,
        BT_ON = 2,
        BT_WAITING_ON = 3,
        BT_WAITING_ON_ERROR = 4,
        BT_OFF = 5,
        BT_WAITING_OFF = 6,
        BT_WAITING_OFF_ERROR = 7,
    };
    Q_ENUM(Status)

    // One remote device as the lists keep it. Equality leaves out
    // autoConnect and connectedViaBle: the lists use it to find records and
    // to tell whether a record changed.
    struct Device
    {
        QString name;
        QString macAddress;
        QString RSSI;
        QString rfCommPath;
        bool paired = false;
        bool connected = false;
        bool inRange = false;
        bool autoConnect = false;
        quint32 classOfDevice = 0;
        bool connectedViaBle = false;

        bool operator==(const Device& other) const
        {
            return name == other.name && macAddress == other.macAddress && RSSI == other.RSSI
                && rfCommPath == other.rfCommPath && paired == other.paired && connected == other.connected
                && inRange == other.inRange && classOfDevice == other.classOfDevice;
        }
        bool operator!=(const Device& other) const { return !(*this == other); }
    };

    static constexpr const char* kDefaultIndicatorPin = "4826";

    using QObject::QObject;
    ~IBluetoothManager() override = default;

    // A Bluetooth device address as the program takes it from outside:
    // six pairs of hexadecimal digits joined by ":".
    static bool isValidAddress(const QString& address);

public slots:
    virtual void initiateScan() = 0;
    virtual void abortScan() = 0;
    virtual bool scanInProgress() = 0;
    virtual bool connectInProgress() = 0;
    virtual bool connectInProgress(const QString& macAddress) = 0;
    virtual bool pairingInProgress() = 0;
    virtual void updateDeviceStatus() = 0;
    virtual Status currentStatus() const = 0;
    virtual bool bluetoothEnabled() const = 0;
    virtual void setBluetoothEnabled(bool on) = 0;
    // The user's own on/off choice (a settings page, a serial command):
    // switches Bluetooth and makes the choice the state that the end of Wi-Fi
    // use and the end of the program bring back, whatever a Wi-Fi screen
    // remembered before. A manager that remembers nothing only switches.
    virtual void setBluetoothEnabledByUser(bool on) { setBluetoothEnabled(on); }
    virtual bool bluetoothEnabledShadow() const = 0;
    // Offered by the screens that switch Bluetooth off for Wi-Fi: the first
    // offer after start-up or after Wi-Fi went off is kept, later ones are not.
    virtual void setBluetoothEnabledShadow(bool on) = 0;
    virtual QString localMACAddress() const = 0;
    virtual QList<IBluetoothManager::Device> discoveredDevices() = 0;
    virtual QList<IBluetoothManager::Device> connectedDevices() = 0;
    virtual QList<IBluetoothManager::Device> pairedDevices() = 0;
    virtual void setSignalQualityTimer(bool on, const QString& macAddress) = 0;
    virtual QString getSignalQualityResult() = 0;
    virtual void unpairDevice(IBluetoothManager::Device& device) = 0;
    virtual void pairDevice(IBluetoothManager::Device& device) = 0;
    virtual void connectToDevice(IBluetoothManager::Device& device) = 0;
    virtual void disconnectDevice(IBluetoothManager::Device& device) = 0;
    virtual void disableAutoConnect(IBluetoothManager::Device& device) = 0;
    virtual QString getDeviceName(const QString& macAddress) = 0;
    virtual IBluetoothManager::Device getDevice(const QString& macAddress) = 0;
    virtual int secondsLeftForAutoconnect() = 0;
    virtual void restartAutoConnect() = 0;
    // The PIN a phone or computer pairs with the indicator by, as the
    // Bluetooth settings tell the user: a setting, "4826" by default.
    virtual QString indicatorPin() const { return QLatin1String(kDefaultIndicatorPin); }

signals:
    // The status (currentStatus()) changed.
    void statusChanged();
    void deviceDiscovered(IBluetoothManager::Device device);
    void deviceUpdated(IBluetoothManager::Device device);
    void scanInitiated();
    void scanFinished();
    void signalQualityChanged(QString text);
    void btStatusChanged(IBluetoothManager::Device device);
};

Q_DECLARE_METATYPE(IBluetoothManager::Device)
