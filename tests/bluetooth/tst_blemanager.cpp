#include "bluetoothboard.h"

#include "features/ifeaturesmodel.h"
#include "hardware/blemanager.h"
#include "hardware/bluetoothdiscoveryagent.h"
#include "hardware/dbus/dbustypes.h"
#include "scp/scpmodel.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

namespace {
const QString kBlePhone = QStringLiteral("4C:57:CA:10:20:30");

// The stand-in BlueZ's control interface, as a test or a user drives it.
class SimulatedBluezControl
{
public:
    SimulatedBluezControl()
        : m_bus(QDBusConnection::connectToBus(BluetoothTools::simulatedBusAddress(), QStringLiteral("ble-test-control")))
        , m_control(QStringLiteral("org.bluez"), QStringLiteral("/org/quorvel/SimulatedBluez"),
                    QStringLiteral("org.quorvel.SimulatedBluez1"), m_bus)
    {
    }
    ~SimulatedBluezControl() { QDBusConnection::disconnectFromBus(QStringLiteral("ble-test-control")); }

    QDBusConnection& bus() { return m_bus; }
    // Waits for the call's answer while the program (on this thread) serves
    // the stand-in's calls.
    QDBusMessage call(const QString& method, const QVariantList& arguments = QVariantList())
    {
        QDBusPendingCall pending = m_control.asyncCallWithArgumentList(method, arguments);
        QElapsedTimer clock;
        clock.start();
        while (!pending.isFinished() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return pending.reply();
    }
    QString text(const QString& method)
    {
        const QDBusMessage reply = call(method);
        return reply.arguments().isEmpty() ? QString() : reply.arguments().first().toString();
    }
    QStringList events() { return call(QStringLiteral("Events")).arguments().value(0).toStringList(); }
    QVariantMap advertisement()
    {
        const QDBusMessage reply = call(QStringLiteral("Advertisement"));
        return reply.arguments().isEmpty() ? QVariantMap() : qdbus_cast<QVariantMap>(reply.arguments().first());
    }
    ManagedObjectsMap applicationObjects()
    {
        ManagedObjectsMap tree;
        const QDBusMessage reply = call(QStringLiteral("ApplicationObjects"));
        if (!reply.arguments().isEmpty())
            reply.arguments().first().value<QDBusArgument>() >> tree;
        return tree;
    }
    QList<QByteArray> notifications()
    {
        const QDBusMessage reply = call(QStringLiteral("Notifications"));
        QList<QByteArray> values;
        if (!reply.arguments().isEmpty())
            reply.arguments().first().value<QDBusArgument>() >> values;
        return values;
    }

private:
    QDBusConnection m_bus;
    QDBusInterface m_control;
};
} // namespace

// The BLE UART peripheral on the board's private bus with the stand-in BlueZ:
// registrations, the exported tree, a phone writing commands and reading the
// replies as notifications, the engines' lock, teardown and strangers.
class TestBleManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void registersOnBtOn();
    void phoneCommandsAndForwardedBytes();
    void busyLockIsRetried();
    void teardownBeforeSwitchOff();
    void strangersChangeNothing();
    void phoneReadsTheValue();
    void registersAgainWhenBluezReturns();
    void connectsAgainWhenTheBusReturns();
    void busStartedInBackground();

private:
    bool phoneIsServed(const QString& name);

    std::unique_ptr<BluetoothTestBoard> m_board;
    std::unique_ptr<SimulatedBluezControl> m_control;
    BluetoothManager* m_manager = nullptr;
    BleManager* m_ble = nullptr;
};

void TestBleManager::init()
{
    m_board = std::make_unique<BluetoothTestBoard>(false, true);
    QVERIFY(m_board->isReady());
    m_ble = Singleton<QuorvelApp>::instance().bleManager();
    m_manager = Singleton<QuorvelApp>::instance().bluetoothManager();
    m_control = std::make_unique<SimulatedBluezControl>();
    QTRY_COMPARE(m_manager->currentStatus(), IBluetoothManager::BT_ON);
    QTRY_VERIFY(m_ble->isRegistered());
    QTRY_COMPARE(m_control->applicationObjects().size(), 3);
    QTRY_VERIFY(!m_control->advertisement().isEmpty());
}

void TestBleManager::cleanup()
{
    m_control.reset();
    m_board.reset();
}

void TestBleManager::registersOnBtOn()
{
    QCOMPARE(m_control->text(QStringLiteral("RegisteredApplication")), BleManager::kApplicationPath);
    QCOMPARE(m_control->text(QStringLiteral("RegisteredAdvertisement")), BleManager::kAdvertisementPath);
    QStringList registrations = m_control->events();
    QCOMPARE(registrations, (QStringList{"RegisterAdvertisement /com/pellucar/quorvel/adv0 powered=1",
                                         "RegisterApplication /com/pellucar/quorvel powered=1"}));
    // The advertisement as BlueZ reads it.
    const QVariantMap advertisement = m_control->advertisement();
    QCOMPARE(advertisement.value(QStringLiteral("Type")).toString(), QStringLiteral("peripheral"));
    const QString model = Singleton<QuorvelApp>::instance().featureModel()->modelName();
    QVERIFY(!model.isEmpty());
    QCOMPARE(advertisement.value(QStringLiteral("LocalName")).toString(), model);
    QCOMPARE(advertisement.value(QStringLiteral("ServiceUUIDs")).toStringList(), QStringList{BleManager::kNusServiceUUID});

    // The tree from GetManagedObjects: the service and its two characteristics.
    const ManagedObjectsMap tree = m_control->applicationObjects();
    QCOMPARE(tree.size(), 3);
    const QVariantMap service = tree.value(QDBusObjectPath(BleManager::kNusServicePath)).value(QStringLiteral("org.bluez.GattService1"));
    QCOMPARE(service.value(QStringLiteral("UUID")).toString(), BleManager::kNusServiceUUID);
    QVERIFY(service.value(QStringLiteral("Primary")).toBool());
    const QVariantMap rx = tree.value(QDBusObjectPath(BleManager::kNusRxPath)).value(QStringLiteral("org.bluez.GattCharacteristic1"));
    QCOMPARE(rx.value(QStringLiteral("Flags")).toStringList(), (QStringList{"encrypt-write", "write-without-response"}));
    QCOMPARE(rx.value(QStringLiteral("UUID")).toString(), BleManager::kNusServiceRxCharUUID);
    QCOMPARE(qvariant_cast<QDBusObjectPath>(rx.value(QStringLiteral("Service"))).path(), BleManager::kNusServicePath);
    const QVariantMap tx = tree.value(QDBusObjectPath(BleManager::kNusTxPath)).value(QStringLiteral("org.bluez.GattCharacteristic1"));
    QCOMPARE(tx.value(QStringLiteral("Flags")).toStringList(), QStringList{"encrypt-notify"});

    // A switch-off and on makes a new service; the port is registered once.
    m_manager->setBluetoothEnabled(false);
    QTRY_COMPARE(m_manager->currentStatus(), IBluetoothManager::BT_OFF);
    m_manager->setBluetoothEnabled(true);
    QTRY_VERIFY(m_ble->isRegistered());
    QTRY_COMPARE(m_control->text(QStringLiteral("RegisteredApplication")), BleManager::kApplicationPath);
    QSignalSpy rx1(Singleton<QuorvelApp>::instance().serialPortManager(), &SerialPortManager::rawDataRx);
    m_control->call(QStringLiteral("ConnectPhone"), {kBlePhone, QStringLiteral("Phone")});
    QVERIFY(m_control->call(QStringLiteral("Write"), {kBlePhone, QByteArray("z")}).type() == QDBusMessage::ReplyMessage);
    QCOMPARE(rx1.count(), 1);
}

void TestBleManager::phoneCommandsAndForwardedBytes()
{
    QSignalSpy forwarded(m_ble, &BleManager::readyForward);
    QSignalSpy received(m_ble, &BleManager::rawDataRx);
    m_control->call(QStringLiteral("ConnectPhone"), {kBlePhone, QStringLiteral("Pixel")});
    QCOMPARE(m_control->call(QStringLiteral("Subscribe"), {kBlePhone}).type(), QDBusMessage::ReplyMessage);
    // The phone shows in the device list, in range, not connected, over BLE.
    const IBluetoothManager::Device phone = m_manager->getDevice(kBlePhone);
    QCOMPARE(phone.name, QStringLiteral("Pixel"));
    QVERIFY(phone.inRange && phone.connectedViaBle && !phone.connected && phone.paired);

    QCOMPARE(m_control->call(QStringLiteral("Write"), {kBlePhone, QByteArray("x{VW}y")}).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toByteArray(), QByteArray("x{VW}y"));
    QCOMPARE(received.at(0).at(1).toString(), QStringLiteral("BLE NUS"));
    // The frame went to the engine, the two others one by one to the scanners.
    QCOMPARE(forwarded.count(), 2);
    QCOMPARE(forwarded.at(0).at(0).toByteArray(), QByteArray("x"));
    QCOMPARE(forwarded.at(1).at(0).toByteArray(), QByteArray("y"));
    QList<QByteArray> replies;
    QTRY_VERIFY((replies += m_control->notifications(), replies.join().contains("[2.1e]")));

    // Notifications off: the phone is out of range, no longer over BLE.
    QCOMPARE(m_control->call(QStringLiteral("Unsubscribe"), {kBlePhone}).type(), QDBusMessage::ReplyMessage);
    const IBluetoothManager::Device gone = m_manager->getDevice(kBlePhone);
    QVERIFY(!gone.inRange && !gone.connectedViaBle);
    QCOMPARE(gone.name, QStringLiteral("Pixel"));
}

void TestBleManager::busyLockIsRetried()
{
    QSignalSpy forwarded(m_ble, &BleManager::readyForward);
    m_ble->setLockRetryInterval(20);
    m_control->call(QStringLiteral("ConnectPhone"), {kBlePhone, QStringLiteral("Pixel")});
    // A command of another port holds the engines' lock.
    ScpModel::scpModelLock.lock();
    m_control->call(QStringLiteral("Write"), {kBlePhone, QByteArray("ab")});
    m_control->call(QStringLiteral("Write"), {kBlePhone, QByteArray("c")});
    QTest::qWait(100);
    QCOMPARE(forwarded.count(), 0);
    QCOMPARE(m_ble->heldBackBytes(), 3);
    ScpModel::scpModelLock.unlock();
    // The held-back bytes follow in the order written.
    QTRY_COMPARE(forwarded.count(), 3);
    QCOMPARE(forwarded.at(0).at(0).toByteArray() + forwarded.at(1).at(0).toByteArray() + forwarded.at(2).at(0).toByteArray(),
             QByteArray("abc"));
    QCOMPARE(m_ble->heldBackBytes(), 0);
}

void TestBleManager::teardownBeforeSwitchOff()
{
    m_manager->setBluetoothEnabled(false);
    QTRY_COMPARE(m_manager->currentStatus(), IBluetoothManager::BT_OFF);
    QVERIFY(!m_ble->isRegistered());
    QTRY_VERIFY(m_control->events().size() >= 4);
    const QStringList events = m_control->events();
    // Withdrawn while the controller was still powered.
    const QByteArray told = events.join(QStringLiteral(" | ")).toUtf8();
    QVERIFY2(events.contains(QStringLiteral("UnregisterApplication /com/pellucar/quorvel powered=1")), told.constData());
    QVERIFY2(events.contains(QStringLiteral("UnregisterAdvertisement /com/pellucar/quorvel/adv0 powered=1")),
             told.constData());
    QCOMPARE(m_control->text(QStringLiteral("RegisteredApplication")), QString());
    // Without the service nothing is sent, and the size is answered all the same.
    QSignalSpy sent(m_ble, &BleManager::rawDataTx);
    QCOMPARE(m_ble->send("xyz"), 3);
    QCOMPARE(sent.count(), 0);
}

void TestBleManager::strangersChangeNothing()
{
    QSignalSpy received(m_ble, &BleManager::rawDataRx);
    QSignalSpy notifying(m_ble, &BleManager::rawDataTx);
    const QString program = BluetoothTools::systemBus().baseService();
    QDBusConnection stranger = m_control->bus();
    QDBusMessage write = QDBusMessage::createMethodCall(program, BleManager::kNusRxPath,
                                                        QStringLiteral("org.bluez.GattCharacteristic1"),
                                                        QStringLiteral("WriteValue"));
    write << QByteArray("{VW}") << QVariantMap();
    QDBusPendingCall pending = stranger.asyncCall(write);
    QTRY_VERIFY(pending.isFinished());
    QVERIFY(pending.isError());
    QCOMPARE(pending.error().type(), QDBusError::AccessDenied);
    QDBusMessage start = QDBusMessage::createMethodCall(program, BleManager::kNusTxPath,
                                                        QStringLiteral("org.bluez.GattCharacteristic1"),
                                                        QStringLiteral("StartNotify"));
    QDBusPendingCall started = stranger.asyncCall(start);
    QTRY_VERIFY(started.isFinished());
    QVERIFY(started.isError());
    QCOMPARE(received.count(), 0);
    QCOMPARE(notifying.count(), 0);
    QVERIFY(m_manager->getDevice(kBlePhone).macAddress.isEmpty());
}

// BlueZ reads a characteristic with its options, as it does every read.
void TestBleManager::phoneReadsTheValue()
{
    m_control->call(QStringLiteral("ConnectPhone"), {kBlePhone, QStringLiteral("Pixel")});
    QCOMPARE(m_control->call(QStringLiteral("Subscribe"), {kBlePhone}).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(m_control->call(QStringLiteral("Write"), {kBlePhone, QByteArray("{VW}")}).type(), QDBusMessage::ReplyMessage);
    QList<QByteArray> replies;
    QTRY_VERIFY((replies += m_control->notifications(), replies.join().contains("[2.1e]")));
    const QDBusMessage read = m_control->call(QStringLiteral("Read"), {kBlePhone});
    QVERIFY2(read.type() == QDBusMessage::ReplyMessage, qPrintable(read.errorMessage()));
    QCOMPARE(read.arguments().value(0).toByteArray(), replies.last());
}

// The phone's round trip, as a check that the peripheral serves.
bool TestBleManager::phoneIsServed(const QString& name)
{
    m_control->call(QStringLiteral("ConnectPhone"), {kBlePhone, name});
    if (m_control->call(QStringLiteral("Subscribe"), {kBlePhone}).type() != QDBusMessage::ReplyMessage)
        return false;
    if (m_control->call(QStringLiteral("Write"), {kBlePhone, QByteArray("{VW}")}).type() != QDBusMessage::ReplyMessage)
        return false;
    QList<QByteArray> replies;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        replies += m_control->notifications();
        if (replies.join().contains("[2.1e]"))
            return m_manager->getDevice(kBlePhone).name == name;
        QTest::qWait(20);
    }
    return false;
}

// BlueZ dies and is started again: it knows nothing of the peripheral, which
// registers again by itself.
void TestBleManager::registersAgainWhenBluezReturns()
{
    QVERIFY(phoneIsServed(QStringLiteral("Pixel")));
    SimulatedBluetoothBus* bus = m_board->bus();
    const qint64 first = bus->bluezPid();
    QVERIFY(first > 0);
    QCOMPARE(::kill(static_cast<pid_t>(first), SIGKILL), 0);
    // The subscribed phone went with it.
    QTRY_VERIFY(!m_manager->getDevice(kBlePhone).connectedViaBle);
    QVERIFY(bus->startBluez());
    QVERIFY(bus->bluezPid() != first);
    m_control = std::make_unique<SimulatedBluezControl>();
    QTRY_COMPARE(m_control->text(QStringLiteral("RegisteredApplication")), BleManager::kApplicationPath);
    QTRY_COMPARE(m_control->text(QStringLiteral("RegisteredAdvertisement")), BleManager::kAdvertisementPath);
    QTRY_COMPARE(m_control->applicationObjects().size(), 3);
    QTRY_VERIFY(!m_control->advertisement().isEmpty());
    QCOMPARE(m_control->events(), (QStringList{"RegisterAdvertisement /com/pellucar/quorvel/adv0 powered=1",
                                               "RegisterApplication /com/pellucar/quorvel powered=1"}));
    QVERIFY(m_ble->isRegistered());
    QVERIFY(phoneIsServed(QStringLiteral("Pixel 2")));
}

// The bus itself goes and a new one comes on the same socket: the program
// connects to it and sets the peripheral up once BlueZ is there.
void TestBleManager::connectsAgainWhenTheBusReturns()
{
    SimulatedBluetoothBus* bus = m_board->bus();
    m_control.reset();
    QCOMPARE(::kill(static_cast<pid_t>(bus->daemonPid()), SIGKILL), 0);
    QTRY_VERIFY(!m_ble->busConnected());
    // The connection reports the loss at once; the peripheral drops what it
    // had when the disconnection reaches the event loop.
    QTRY_VERIFY(!m_ble->isRegistered());
    // Switched off and on meanwhile: nothing is registered on a bus that is gone.
    m_manager->setBluetoothEnabled(false);
    QTRY_COMPARE(m_manager->currentStatus(), IBluetoothManager::BT_OFF);
    m_manager->setBluetoothEnabled(true);
    QTRY_COMPARE(m_manager->currentStatus(), IBluetoothManager::BT_ON);
    QVERIFY(!m_ble->isRegistered());

    QVERIFY(bus->startDaemon());
    QVERIFY(bus->startBluez());
    QTRY_VERIFY(m_ble->busConnected());
    QTRY_VERIFY(m_ble->isRegistered());
    m_control = std::make_unique<SimulatedBluezControl>();
    QTRY_COMPARE(m_control->text(QStringLiteral("RegisteredApplication")), BleManager::kApplicationPath);
    QTRY_COMPARE(m_control->applicationObjects().size(), 3);
    QTRY_VERIFY(!m_control->advertisement().isEmpty());
    QCOMPARE(m_control->events(), (QStringList{"RegisterAdvertisement /com/pellucar/quorvel/adv0 powered=1",
                                               "RegisterApplication /com/pellucar/quorvel powered=1"}));
    QVERIFY(phoneIsServed(QStringLiteral("Pixel")));
}

// The program starts the simulated board's bus once home is shown, without
// waiting for it: the daemon, then BlueZ once the daemon's socket is there;
// the peripheral that was waiting for the bus registers on it.
void TestBleManager::busStartedInBackground()
{
    SimulatedBluetoothBus* bus = m_board->bus();
    m_control.reset();
    QCOMPARE(::kill(static_cast<pid_t>(bus->daemonPid()), SIGKILL), 0);
    QTRY_VERIFY(!m_ble->isRegistered());

    QVERIFY(bus->startInBackground());
    QVERIFY(bus->daemonPid() > 0);
    QTRY_VERIFY(bus->bluezPid() > 0);
    QTRY_VERIFY(m_ble->busConnected());
    QTRY_VERIFY(m_ble->isRegistered());
    m_control = std::make_unique<SimulatedBluezControl>();
    QTRY_COMPARE(m_control->text(QStringLiteral("RegisteredApplication")), BleManager::kApplicationPath);
    QVERIFY(phoneIsServed(QStringLiteral("Pixel")));
}

QTEST_GUILESS_MAIN(TestBleManager)
#include "tst_blemanager.moc"
