#pragma once

#include "hardware/bluetoothmanager.h"
#include "hardware/dbus/dbustypes.h"
#include "hardware/iblemanager.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QFileSystemWatcher>
#include <QTimer>

class BleNusPort;
class GattApplication;
class GattCharacteristic;
class GattService;
class QDBusInterface;
class QDBusServiceWatcher;
class ScpModel;

// Makes the indicator a Bluetooth Low Energy peripheral whenever the
// controller is on: advertises under the model name and offers one UART-style
// GATT service. What a phone writes goes to the link's own serial command
// engine, the bytes it does not take to the port's input scanners; the
// engine's replies go back as notifications. Towards the serial port manager
// the link is the port "BLE NUS".
//
// BlueZ forgets a peripheral when it starts again: the manager watches the
// owner of "org.bluez" and registers again with the new one. When the system
// bus itself goes away, the manager drops what it had on it and watches the
// bus's socket; once a bus answers there again, it connects anew and sets the
// peripheral up as soon as BlueZ is on it.
class BleManager : public IBleManager
{
    Q_OBJECT
    Q_PROPERTY(QString portPath READ getSerialPortName CONSTANT)
public:
    static const QString kServiceName;
    static const QString kObjectPath;
    static const QString kDeviceInterface;
    static const QString kNusServiceUUID;
    static const QString kNusServiceRxCharUUID;
    static const QString kNusServiceTxCharUUID;
    static const QString kApplicationPath;
    static const QString kAdvertisementPath;
    static const QString kNusServicePath;
    static const QString kNusRxPath;
    static const QString kNusTxPath;
    static const QString kNusPortName;
    static const QString kAdapterPath;
    static constexpr int kLockRetryMs = 100;
    // A bus socket that has just appeared may not take connections yet: a few
    // more tries, this far apart.
    static constexpr int kBusRetryMs = 200;
    static constexpr int kBusRetries = 5;
    // Bytes held back while the engines' lock is busy, at most.
    static constexpr int kMaxHeldBackBytes = 10485760;

    explicit BleManager(QObject* parent);
    ~BleManager() override;

    int send(const QByteArray& bytes) override;
    ISerialPortBase* serialPort() override;
    QString getSerialPortName() const { return kNusPortName; }

    bool startAdvertising();
    void stopAdvertising();
    GattService* createNusService();
    void deleteNusService();

    bool isRegistered() const { return m_registered; }
    // Whether the connection to the system bus is up.
    bool busConnected() const { return m_connection.isConnected(); }
    IBluetoothManager::Device device() const { return m_device; }
    int heldBackBytes() const { return m_heldBack.size(); }
    // For tests: the retry period of held-back bytes.
    void setLockRetryInterval(int ms) { m_retryTimer.setInterval(ms); }

signals:
    void rawDataRx(QByteArray bytes, QString portName);
    void rawDataTx(QByteArray bytes, QString portName);
    void readyForward(QByteArray bytes);

private slots:
    void eh_statusChanged();
    void eh_preStatusChange(BluetoothManager::Status status);
    void eh_interfacesAdded(const QDBusObjectPath& path, const QVariantMapMap& interfaces);
    void eh_nusNotificationStateChanged(bool on);
    void eh_nusRx(const QByteArray& value);
    void eh_nusTx(const char* data, qint64 length);
    void eh_retryHeldBack();
    void eh_bluezOwnerChanged(const QString& service, const QString& oldOwner, const QString& newOwner);
    void eh_busDisconnected();
    void eh_busSocketChanged();
    void eh_busRetry();

private:
    bool _makeProxies();
    void _watchBus();
    void _stopWatchingBluez();
    void _registerWithBluez();
    void _phoneGone();
    void _dropBusObjects();
    void _scanHeldBack();
    void _choosePhone();
    QDBusInterface* _deviceProxy(const QString& path);

    QString m_adapterPath;
    QDBusConnection m_connection;
    QDBusInterface* m_objectManager = nullptr;
    QDBusInterface* m_advertisingManager = nullptr;
    QDBusInterface* m_gattManager = nullptr;
    GattApplication* m_application = nullptr;
    GattService* m_nusService = nullptr;
    GattCharacteristic* m_rx = nullptr;
    GattCharacteristic* m_tx = nullptr;
    BleNusPort* m_nusPort = nullptr;
    ScpModel* m_scpModel = nullptr;
    QDBusInterface* m_deviceProperties = nullptr;
    IBluetoothManager::Device m_device;
    bool m_registered = false;
    QObject* m_advertisement = nullptr;
    bool m_portRegistered = false;
    QByteArray m_heldBack;
    QTimer m_retryTimer;
    QDBusServiceWatcher* m_bluezWatcher = nullptr;
    QFileSystemWatcher m_busSocketWatcher;
    QTimer m_busRetryTimer;
    int m_busRetriesLeft = 0;
};
