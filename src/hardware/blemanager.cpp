#include "hardware/blemanager.h"

#include "features/ifeaturesmodel.h"
#include "hardware/bluetoothdiscoveryagent.h"
#include "hardware/dbus/implementations/gattadaptors.h"
#include "hardware/dbus/implementations/gattapplication.h"
#include "hardware/dbus/implementations/gattcharacteristic.h"
#include "hardware/dbus/implementations/gattservice.h"
#include "logging/debuglogger.h"
#include "namingservice/inamingservice.h"
#include "platform/bluetoothtools.h"
#include "startup/quorvelapp.h"
#include "scp/scpmodel.h"
#include "serialport/blenusport.h"
#include "serialport/serialportmanager.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QFileInfo>

const QString BleManager::kServiceName = QStringLiteral("org.bluez");
const QString BleManager::kObjectPath = QStringLiteral("/");
const QString BleManager::kDeviceInterface = QStringLiteral("org.bluez.Device1");
const QString BleManager::kNusServiceUUID = QStringLiteral("6E400001-B5A3-F393-E0A9-E50E24DCCA9E");
const QString BleManager::kNusServiceRxCharUUID = QStringLiteral("6E400002-B5A3-F393-E0A9-E50E24DCCA9E");
const QString BleManager::kNusServiceTxCharUUID = QStringLiteral("6E400003-B5A3-F393-E0A9-E50E24DCCA9E");
const QString BleManager::kApplicationPath = QStringLiteral("/com/pellucar/quorvel");
const QString BleManager::kAdvertisementPath = BleManager::kApplicationPath + QStringLiteral("/adv0");
const QString BleManager::kNusServicePath = BleManager::kApplicationPath + QStringLiteral("/nus");
const QString BleManager::kNusRxPath = BleManager::kNusServicePath + QStringLiteral("/rx");
const QString BleManager::kNusTxPath = BleManager::kNusServicePath + QStringLiteral("/tx");
const QString BleManager::kNusPortName = QStringLiteral("BLE NUS");
const QString BleManager::kAdapterPath = QStringLiteral("/org/bluez/hci0");

namespace {
const QString kBleObjectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString kBlePropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// The signal the bus library gives its own connection when the bus goes away.
const QString kBleLocalPath = QStringLiteral("/org/freedesktop/DBus/Local");
const QString kBleLocalInterface = QStringLiteral("org.freedesktop.DBus.Local");
const QString kBleDisconnected = QStringLiteral("Disconnected");

BluetoothManager* bleBluetoothManager()
{
    return Singleton<QuorvelApp>::instance().bluetoothManager();
}
} // namespace

BleManager::BleManager(QObject* parent)
    : IBleManager(parent)
    , m_connection(BluetoothTools::systemBus())
{
    QLOG(Log::System) << "Start BLE manager";
    registerDBusMetaTypes();
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(kLockRetryMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &BleManager::eh_retryHeldBack);
    m_busRetryTimer.setSingleShot(true);
    m_busRetryTimer.setInterval(kBusRetryMs);
    connect(&m_busRetryTimer, &QTimer::timeout, this, &BleManager::eh_busRetry);
    connect(&m_busSocketWatcher, &QFileSystemWatcher::directoryChanged, this, &BleManager::eh_busSocketChanged);
    BluetoothManager* manager = bleBluetoothManager();
    connect(manager, &BluetoothManager::statusChanged, this, &BleManager::eh_statusChanged);
    connect(manager, &BluetoothManager::preStatusChange, this, &BleManager::eh_preStatusChange);
    _watchBus();
}

// Follows BlueZ on the current connection and the connection itself.
void BleManager::_watchBus()
{
    _stopWatchingBluez();
    if (!m_connection.isConnected()) {
        eh_busDisconnected();
        return;
    }
    m_bluezWatcher = new QDBusServiceWatcher(kServiceName, m_connection, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_bluezWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &BleManager::eh_bluezOwnerChanged);
    if (!m_connection.connect(QString(), kBleLocalPath, kBleLocalInterface, kBleDisconnected, this,
                              SLOT(eh_busDisconnected())))
        QLOG(Log::Warning | Log::Bt) << "BleManager::_watchBus - the end of the bus cannot be followed";
}

BleManager::~BleManager()
{
    delete m_bluezWatcher;
    delete m_scpModel;
    delete m_nusPort;
    delete m_tx;
    delete m_rx;
    delete m_nusService;
    delete m_application;
    delete m_objectManager;
    delete m_advertisingManager;
    delete m_gattManager;
    delete m_deviceProperties;
}

int BleManager::send(const QByteArray& bytes)
{
    eh_nusTx(bytes.constData(), bytes.size());
    return bytes.size();
}

ISerialPortBase* BleManager::serialPort()
{
    return nullptr;
}

// ---- set-up and teardown ----

bool BleManager::_makeProxies()
{
    if (m_adapterPath.isEmpty()) {
        if (!m_portRegistered) {
            Singleton<QuorvelApp>::instance().serialPortManager()->registerBlePort(this);
            m_portRegistered = true;
        }
        delete m_objectManager;
        m_objectManager = new QDBusInterface(kServiceName, kObjectPath, kBleObjectManagerInterface, m_connection);
        if (!m_objectManager->isValid()) {
            QLOG(Log::System) << "ObjectManager is invalid. Error: " << m_objectManager->lastError().message();
            return false;
        }
        m_connection.connect(kServiceName, kObjectPath, kBleObjectManagerInterface, QStringLiteral("InterfacesAdded"),
                             this, SLOT(eh_interfacesAdded(QDBusObjectPath,QVariantMapMap)));
        m_adapterPath = kAdapterPath;
    }
    // A proxy that was not valid is made again at the next set-up.
    if (!m_advertisingManager || !m_advertisingManager->isValid()) {
        delete m_advertisingManager;
        m_advertisingManager = new QDBusInterface(kServiceName, m_adapterPath,
                                                  QStringLiteral("org.bluez.LEAdvertisingManager1"), m_connection);
        if (!m_advertisingManager->isValid()) {
            QLOG(Log::System) << "AdvertisingManager is invalid. Error: " << m_advertisingManager->lastError().message();
            return false;
        }
    }
    if (!m_gattManager || !m_gattManager->isValid()) {
        delete m_gattManager;
        m_gattManager = new QDBusInterface(kServiceName, m_adapterPath, QStringLiteral("org.bluez.GattManager1"),
                                           m_connection);
        if (!m_gattManager->isValid()) {
            QLOG(Log::System) << "GattManager is invalid. Error: " << m_gattManager->lastError().message();
            return false;
        }
    }
    return true;
}

void BleManager::eh_statusChanged()
{
    if (bleBluetoothManager()->currentStatus() != IBluetoothManager::BT_ON || m_registered)
        return;
    // Without the bus the set-up waits for it (eh_busSocketChanged).
    if (!m_connection.isConnected()) {
        QLOG(Log::System | Log::Bt) << "BleManager::eh_statusChanged - no system bus, the peripheral waits for it";
        return;
    }
    if (!_makeProxies())
        return;
    if (!startAdvertising()) {
        QLOG(Log::System) << "Unable to start advertising";
        return;
    }
    m_nusService = createNusService();
    m_application = new GattApplication(kApplicationPath);
    m_application->addService(m_nusService);
    new GattObjectManagerAdaptor(m_application);
    m_application->registerAll(m_connection, m_gattManager);
    m_registered = true;
}

GattService* BleManager::createNusService()
{
    auto* service = new GattService(kNusServicePath);
    service->setPrimary(true);
    service->setUuid(kNusServiceUUID);

    // The link is encrypted: a phone must pair before it may write or subscribe.
    m_rx = new GattCharacteristic(kNusRxPath);
    m_rx->setUuid(kNusServiceRxCharUUID);
    m_rx->setFlags({QStringLiteral("encrypt-write"), QStringLiteral("write-without-response")});
    service->addCharacteristic(m_rx);
    connect(m_rx, &GattCharacteristic::valueChanged, this, &BleManager::eh_nusRx);

    m_tx = new GattCharacteristic(kNusTxPath);
    m_tx->setUuid(kNusServiceTxCharUUID);
    m_tx->setFlags({QStringLiteral("encrypt-notify")});
    service->addCharacteristic(m_tx);
    connect(m_tx, &GattCharacteristic::notificationStateChanged, this, &BleManager::eh_nusNotificationStateChanged);

    m_nusPort = new BleNusPort;
    m_nusPort->setPortName(kNusPortName);
    m_nusPort->open(QIODevice::ReadWrite);
    m_scpModel = new ScpModel(nullptr, ScpModel::TransportBle);
    m_scpModel->setSerialPort(m_nusPort);
    connect(m_nusPort, &BleNusPort::nusTx, this, &BleManager::eh_nusTx);
    return service;
}

void BleManager::deleteNusService()
{
    delete m_scpModel;
    m_scpModel = nullptr;
    delete m_nusPort;
    m_nusPort = nullptr;
    delete m_tx;
    m_tx = nullptr;
    delete m_rx;
    m_rx = nullptr;
    delete m_nusService;
    m_nusService = nullptr;
    // Bytes of a phone that is gone are not carried over to the next service.
    m_heldBack.clear();
    m_retryTimer.stop();
}

void BleManager::eh_preStatusChange(BluetoothManager::Status status)
{
    if (status != IBluetoothManager::BT_WAITING_OFF || !m_registered)
        return;
    m_application->unregisterAll(m_connection, m_gattManager);
    deleteNusService();
    delete m_application;
    m_application = nullptr;
    stopAdvertising();
    m_registered = false;
}

// ---- BlueZ and the bus going away and coming back ----

void BleManager::eh_bluezOwnerChanged(const QString& service, const QString& oldOwner, const QString& newOwner)
{
    QLOG(Log::System | Log::Bt) << "BleManager::eh_bluezOwnerChanged -" << service << "from" << oldOwner << "to"
                                << newOwner;
    if (!oldOwner.isEmpty())
        _phoneGone();
    if (newOwner.isEmpty())
        return;
    // A BlueZ that starts knows nothing of what its predecessor was told.
    if (m_registered)
        _registerWithBluez();
    else
        eh_statusChanged();
}

void BleManager::_registerWithBluez()
{
    // Proxies made for the old owner are made again.
    delete m_advertisingManager;
    m_advertisingManager = nullptr;
    delete m_gattManager;
    m_gattManager = nullptr;
    if (!_makeProxies())
        return;
    QLOG(Log::System | Log::Bt) << "BleManager::_registerWithBluez - the advertisement and the application again";
    m_advertisingManager->asyncCall(QStringLiteral("RegisterAdvertisement"),
                                    QVariant::fromValue(QDBusObjectPath(kAdvertisementPath)), QVariantMap());
    m_gattManager->asyncCall(QStringLiteral("RegisterApplication"), QVariant::fromValue(QDBusObjectPath(kApplicationPath)),
                             QVariantMap());
}

// A phone that was subscribed went with BlueZ or the bus.
void BleManager::_phoneGone()
{
    if (m_tx && m_tx->notifying())
        m_tx->StopNotify();
}

void BleManager::eh_busDisconnected()
{
    if (m_connection.isConnected())
        return;
    QLOG(Log::System | Log::Bt) << "BleManager::eh_busDisconnected - the system bus is gone, waiting for it";
    _phoneGone();
    _dropBusObjects();
    const QString directory = QFileInfo(BluetoothTools::systemBusSocketPath()).absolutePath();
    if (!m_busSocketWatcher.directories().contains(directory) && !m_busSocketWatcher.addPath(directory))
        QLOG(Log::System | Log::Bt) << "BleManager::eh_busDisconnected - cannot watch" << directory;
}

void BleManager::_stopWatchingBluez()
{
    if (!m_bluezWatcher)
        return;
    m_bluezWatcher->disconnect(this);
    m_bluezWatcher->deleteLater();
    m_bluezWatcher = nullptr;
}

// Everything that lived on the lost connection: the registrations, the
// exported objects and the proxies. The port stays registered with the
// port manager.
void BleManager::_dropBusObjects()
{
    _stopWatchingBluez();
    if (m_registered) {
        deleteNusService();
        delete m_application;
        m_application = nullptr;
        delete m_advertisement;
        m_advertisement = nullptr;
        m_registered = false;
    }
    delete m_objectManager;
    m_objectManager = nullptr;
    delete m_advertisingManager;
    m_advertisingManager = nullptr;
    delete m_gattManager;
    m_gattManager = nullptr;
    delete m_deviceProperties;
    m_deviceProperties = nullptr;
    m_adapterPath.clear();
}

void BleManager::eh_busSocketChanged()
{
    m_busRetriesLeft = kBusRetries;
    eh_busRetry();
}

void BleManager::eh_busRetry()
{
    if (m_connection.isConnected() || !QFileInfo::exists(BluetoothTools::systemBusSocketPath()))
        return;
    QDBusConnection bus = BluetoothTools::systemBus();
    if (!bus.isConnected()) {
        if (m_busRetriesLeft-- > 0)
            m_busRetryTimer.start();
        return;
    }
    m_busRetryTimer.stop();
    m_busSocketWatcher.removePaths(m_busSocketWatcher.directories());
    m_connection = bus;
    QLOG(Log::System | Log::Bt) << "BleManager::eh_busRetry - connected to the system bus again";
    _watchBus();
    QDBusConnectionInterface* daemon = m_connection.interface();
    if (daemon && daemon->isServiceRegistered(kServiceName).value())
        eh_statusChanged();
}

bool BleManager::startAdvertising()
{
    m_advertisement = new QObject(this);
    m_advertisement->setProperty("Type", QStringLiteral("peripheral"));
    m_advertisement->setProperty("LocalName", Singleton<QuorvelApp>::instance().featureModel()->modelName());
    m_advertisement->setProperty("ServiceUUIDs", QStringList{kNusServiceUUID});
    new LEAdvertisementAdaptor(m_advertisement);
    if (!m_connection.registerObject(kAdvertisementPath, m_advertisement, QDBusConnection::ExportAdaptors)) {
        QLOG(Log::System) << "Unable to register advertisement object";
        delete m_advertisement;
        m_advertisement = nullptr;
        return false;
    }
    QLOG(Log::System) << "Advertisement object registered";
    m_advertisingManager->asyncCall(QStringLiteral("RegisterAdvertisement"),
                                    QVariant::fromValue(QDBusObjectPath(kAdvertisementPath)), QVariantMap());
    QLOG(Log::System) << "Advertising started.";
    return true;
}

void BleManager::stopAdvertising()
{
    // Answered before the controller is switched off, by another program.
    if (m_advertisingManager)
        callAnsweredWithin(*m_advertisingManager, QStringLiteral("UnregisterAdvertisement"),
                           QVariant::fromValue(QDBusObjectPath(kAdvertisementPath)),
                           GattApplication::kWithdrawalAnswerMs);
    QLOG(Log::System) << "Stopped Advtertising";
    m_connection.unregisterObject(kAdvertisementPath);
    delete m_advertisement;
    m_advertisement = nullptr;
}

// ---- the phone ----

void BleManager::eh_interfacesAdded(const QDBusObjectPath& path, const QVariantMapMap& interfaces)
{
    if (!interfaces.contains(kDeviceInterface))
        return;
    QLOG(Log::System) << "Device announced: " << path.path();
}

QDBusInterface* BleManager::_deviceProxy(const QString& path)
{
    auto* proxy = new QDBusInterface(kServiceName, path, kBlePropertiesInterface, m_connection);
    if (!proxy->isValid()) {
        QLOG(Log::System) << "Device properties interface is invalid. Error: " << proxy->lastError().message();
        delete proxy;
        return nullptr;
    }
    const QDBusReply<QDBusVariant> connected = proxy->call(QStringLiteral("Get"), kDeviceInterface,
                                                           QStringLiteral("Connected"));
    if (!connected.isValid() || !connected.value().variant().toBool()) {
        delete proxy;
        return nullptr;
    }
    return proxy;
}

// The phone is the device named by the last write, else the connected device
// that BlueZ lists, never merely the last one it announced.
void BleManager::_choosePhone()
{
    QString path = m_rx ? m_rx->lastWriteDevice().path() : QString();
    QDBusInterface* proxy = path.isEmpty() ? nullptr : _deviceProxy(path);
    if (!proxy && m_objectManager) {
        const QDBusMessage reply = m_objectManager->call(QStringLiteral("GetManagedObjects"));
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            const ManagedObjectsMap objects =
                qdbus_cast<ManagedObjectsMap>(reply.arguments().first().value<QDBusArgument>());
            for (auto it = objects.cbegin(); it != objects.cend() && !proxy; ++it) {
                if (it.value().value(kDeviceInterface).value(QStringLiteral("Connected")).toBool())
                    proxy = _deviceProxy(it.key().path());
            }
        }
    }
    if (!proxy)
        return;
    QLOG(Log::System) << "Device connected: " << proxy->path();
    delete m_deviceProperties;
    m_deviceProperties = proxy;
}

void BleManager::eh_nusNotificationStateChanged(bool on)
{
    QObject* icons = INamingService::isActive()
        ? INamingService::instance()->resolve(QStringLiteral("IconBarPresenter"))
        : nullptr;
    if (icons)
        QMetaObject::invokeMethod(icons, "setBluetoothIconVisibility", Q_ARG(QString, kNusPortName), Q_ARG(bool, on));
    BluetoothDiscoveryAgent* agent = bleBluetoothManager()->discoveryAgent();
    if (on) {
        _choosePhone();
        if (!m_deviceProperties)
            return;
        const QDBusReply<QVariantMap> reply = m_deviceProperties->call(QStringLiteral("GetAll"), kDeviceInterface);
        if (!reply.isValid())
            return;
        const QVariantMap properties = reply.value();
        m_device.name = properties.value(QStringLiteral("Name")).toString();
        m_device.macAddress = properties.value(QStringLiteral("Address")).toString();
        m_device.paired = properties.value(QStringLiteral("Paired")).toBool();
        m_device.connected = false;
        m_device.inRange = true;
        m_device.connectedViaBle = true;
        QLOG(Log::System) << "BLE Device: " << m_device.macAddress << ", Name: " << m_device.name;
        agent->addOrReplaceDevice(m_device);
        Singleton<QuorvelApp>::instance().serialPortManager()->configurePort(kNusPortName, m_device.name);
        return;
    }
    QLOG(Log::System) << "BLE Device disconnected";
    m_device.connected = false;
    m_device.connectedViaBle = false;
    m_device.inRange = false;
    if (!m_device.macAddress.isEmpty())
        agent->addOrReplaceDevice(m_device);
}

// ---- bytes ----

void BleManager::eh_nusRx(const QByteArray& value)
{
    QLOG(Log::System) << "NUS RX handler, bytes:" << value.size();
    QLOG(Log::Debug | Log::Bt) << "NUS RX handler: " << QString::fromLatin1(value.constData());
    emit rawDataRx(value, kNusPortName);
    if (m_heldBack.size() + value.size() > kMaxHeldBackBytes) {
        QLOG(Log::Critical) << "Too many NUS request are not processed." << "refused bytes:" << value.size();
        return;
    }
    m_heldBack.append(value);
    if (!m_retryTimer.isActive())
        _scanHeldBack();
}

void BleManager::eh_retryHeldBack()
{
    _scanHeldBack();
}

void BleManager::_scanHeldBack()
{
    if (m_heldBack.isEmpty())
        return;
    if (!ScpModel::scpModelLock.tryLock()) {
        QLOG(Log::Warning) << "Another scp handler is running, current data size:" << m_heldBack.size();
        m_retryTimer.start();
        return;
    }
    const QByteArray bytes = m_heldBack;
    m_heldBack.clear();
    for (const char byte : bytes) {
        const bool taken = m_scpModel && m_scpModel->scpScan(byte) != 0;
        if (!taken)
            emit readyForward(QByteArray(1, byte));
    }
    ScpModel::scpModelLock.unlock();
}

void BleManager::eh_nusTx(const char* data, qint64 length)
{
    const QByteArray bytes(data, static_cast<int>(length));
    QLOG(Log::System) << "NUS TX handler, bytes:" << bytes.size();
    QLOG(Log::Debug | Log::Bt) << "NUS TX handler: " << QString::fromLatin1(bytes.constData());
    if (!m_tx)
        return;
    emit rawDataTx(bytes, kNusPortName);
    m_tx->setValue(bytes);
}
