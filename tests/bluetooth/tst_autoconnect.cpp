#include "bluetoothboard.h"

#include "hardware/bluetoothautoconnect.h"
#include "hardware/bluetoothdevicefactory.h"

#include "platform/boardshell.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {
using AcDevice = IBluetoothManager::Device;

AcDevice acDevice(const QString& address, bool inRange = true)
{
    BluetoothDeviceFactory factory;
    factory.withMacAddress(address).withDeviceName(QStringLiteral("Reader ") + address.right(2));
    if (inRange)
        factory.inRange();
    return factory.build();
}

QStringList acAddresses(const QList<QVariantList>& signalArguments)
{
    QStringList addresses;
    for (const QVariantList& arguments : signalArguments) {
        const AcDevice device = arguments.at(0).value<AcDevice>();
        addresses << device.macAddress + (device.autoConnect ? QStringLiteral("+") : QStringLiteral("-"));
    }
    return addresses;
}
} // namespace

// The auto-connect list and its windows, driven tick by tick with a clock of
// the test's own; the bind, release and unpair commands as the stand-in
// tools receive them.
class TestAutoConnect : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void windowAndBusyClock();
    void emptyListTicks();
    void restoredListKeepsAsManyAsPorts();
    void connectingPrependsAndEvicts();
    void connectAfterTheWindowRunsOneTick();
    void roundRobinSkipsDevicesOutOfRange();
    void bindAndDisconnectCommands();
    void standInBluetoothctlTakesLinesAsWritten_data();
    void standInBluetoothctlTakesLinesAsWritten();

private:
    void tick(int count = 1);

    std::unique_ptr<BluetoothTestBoard> m_board;
    std::unique_ptr<BluetoothManager> m_ownManager;
    BluetoothManager* m_manager = nullptr;
    BluetoothAutoConnect* m_auto = nullptr;
    qint64 m_now = 1000000;
};

// One board for all; each test has a manager (and so an auto-connect list)
// of its own on unbound lines.
void TestAutoConnect::initTestCase()
{
    m_board = std::make_unique<BluetoothTestBoard>(true);
    QVERIFY(m_board->isReady());
}

void TestAutoConnect::cleanupTestCase()
{
    m_board.reset();
}

void TestAutoConnect::init()
{
    for (const QString& name : BluetoothTools::rfcommDeviceNames()) {
        QFile::remove(BluetoothTools::bindingFile(name));
        QFile::remove(BluetoothTestBoard::devicePath(name));
    }
    QFile::remove(BluetoothTestBoard::state(QStringLiteral("power")));
    QDir(BoardPaths::path(QStringLiteral("/mnt/nand/vlb"))).removeRecursively();
    m_ownManager = std::make_unique<BluetoothManager>(Singleton<QuorvelApp>::instance().serialPortManager(), nullptr);
    m_manager = m_ownManager.get();
    QTRY_COMPARE(m_manager->currentStatus(), IBluetoothManager::BT_ON);
    m_auto = m_manager->autoConnect();
    QCOMPARE(m_auto->portNames(), (QStringList{"rfcomm3", "rfcomm4"}));
    m_now = 1000000;
    m_auto->setClock([this] { return m_now; });
    // Ticks come from the test only.
    m_auto->setIntervals(1000000, 300000);
    m_auto->eh_startAutoConnect();
    BluetoothTestBoard::clearCommands();
}

void TestAutoConnect::cleanup()
{
    m_ownManager.reset();
}

void TestAutoConnect::tick(int count)
{
    for (int i = 0; i < count; ++i)
        QMetaObject::invokeMethod(m_auto, "eh_timerTimeout");
}

void TestAutoConnect::windowAndBusyClock()
{
    QCOMPARE(m_auto->secondsLeftAutoconnecting(), 300);
    m_now += 1999;
    QCOMPARE(m_auto->secondsLeftAutoconnecting(), 298);
    QVERIFY(!m_auto->isBusyConnecting());

    // A bind starts at the connect step.
    AcDevice reader = acDevice(BluetoothTestBoard::kReaderAddress);
    m_auto->connectToDevice(reader);
    tick();
    QVERIFY(m_auto->isBusyConnecting(BluetoothTestBoard::kReaderAddress));
    QVERIFY(!m_auto->isBusyConnecting(BluetoothTestBoard::kReaderAddress.toLower()));
    m_now += 5999;
    QVERIFY(m_auto->isBusyConnecting());
    m_now += 1;
    QVERIFY(!m_auto->isBusyConnecting());

    // The window runs out: the ticks stop and no second is left.
    m_auto->setIntervals(1000000, 50);
    m_auto->eh_startAutoConnect();
    QTRY_VERIFY(!m_auto->isTickTimerActive());
    QCOMPARE(m_auto->secondsLeftAutoconnecting(), 0);
}

void TestAutoConnect::emptyListTicks()
{
    QSignalSpy status(m_auto, &BluetoothAutoConnect::autoConnectStatusUpdated);
    QSignalSpy scans(m_manager, &IBluetoothManager::scanInitiated);
    tick(22);
    // Nothing listed: no scan, nothing to bind.
    QCOMPARE(scans.count(), 0);
    QCOMPARE(status.count(), 0);
    QVERIFY(BluetoothTestBoard::commands().isEmpty());
    // A device listed later: one scan per window, at its next connect step.
    m_auto->setBluetoothAutoConnectableDevices({acDevice("00:00:00:00:00:01", false)});
    tick(11);
    QCOMPARE(scans.count(), 1);
    tick(11);
    QCOMPARE(scans.count(), 1);
    m_auto->eh_startAutoConnect();
    tick(11);
    QCOMPARE(scans.count(), 2);
    // Bluetooth off: the ticks do nothing.
    m_auto->eh_startAutoConnect();
    m_manager->setBluetoothEnabled(false);
    tick(11);
    QCOMPARE(scans.count(), 2);
}

void TestAutoConnect::restoredListKeepsAsManyAsPorts()
{
    QSignalSpy updated(m_auto, &BluetoothAutoConnect::autoConnectableDeviceUpdated);
    m_auto->setBluetoothAutoConnectableDevices({acDevice("00:00:00:00:00:01", false),
                                                acDevice("00:00:00:00:00:02", false),
                                                acDevice("00:00:00:00:00:03", false)});
    QCOMPARE(m_auto->getBluetoothAutoConnectableDevices().size(), 2);
    QVERIFY(acAddresses(updated).contains(QStringLiteral("00:00:00:00:00:02-")));
    QVERIFY(!acAddresses(updated).contains(QStringLiteral("00:00:00:00:00:03-")));
    // The device list holds what the auto-connect list announced.
    QCOMPARE(m_manager->discoveredDevices().size(), 2);

    // Every other tick announces each listed device: six times in a cycle.
    QSignalSpy status(m_auto, &BluetoothAutoConnect::autoConnectStatusUpdated);
    tick(11);
    QCOMPARE(status.count(), 12);
}

void TestAutoConnect::connectingPrependsAndEvicts()
{
    m_auto->setBluetoothAutoConnectableDevices({acDevice("00:00:00:00:00:01", false), acDevice("00:00:00:00:00:02", false)});
    QSignalSpy updated(m_auto, &BluetoothAutoConnect::autoConnectableDeviceUpdated);
    m_auto->connectToDevice(acDevice("00:00:00:00:00:03", false));
    QVERIFY(acAddresses(updated).contains(QStringLiteral("00:00:00:00:00:03+")));
    QVERIFY(acAddresses(updated).contains(QStringLiteral("00:00:00:00:00:02-")));
    // The device list follows: the newcomer auto-connects, the evicted one not.
    QVERIFY(m_manager->getDevice(QStringLiteral("00:00:00:00:00:03")).autoConnect);
    QVERIFY(!m_manager->getDevice(QStringLiteral("00:00:00:00:00:02")).autoConnect);
    QStringList listed;
    for (const AcDevice& device : m_auto->getBluetoothAutoConnectableDevices())
        listed << device.macAddress;
    QCOMPARE(listed, (QStringList{"00:00:00:00:00:03", "00:00:00:00:00:01"}));
    // Already listed: unchanged, nothing announced by the connect itself.
    updated.clear();
    m_auto->connectToDevice(acDevice("00:00:00:00:00:01", false));
    QCOMPARE(updated.count(), 0);
    QCOMPARE(m_auto->getBluetoothAutoConnectableDevices().at(0).macAddress, QStringLiteral("00:00:00:00:00:03"));
}

void TestAutoConnect::connectAfterTheWindowRunsOneTick()
{
    m_auto->setIntervals(1000000, 20);
    m_auto->eh_startAutoConnect();
    QTRY_VERIFY(!m_auto->isTickTimerActive());
    QSignalSpy status(m_auto, &BluetoothAutoConnect::autoConnectStatusUpdated);
    m_auto->connectToDevice(acDevice(BluetoothTestBoard::kReaderAddress));
    // The statuses, then the connect step's bind on the first record.
    QCOMPARE(status.count(), 2);
    QCOMPARE(m_auto->assignedMacAddress(QStringLiteral("rfcomm3")), BluetoothTestBoard::kReaderAddress);
    QVERIFY(!m_auto->isTickTimerActive());
}

void TestAutoConnect::roundRobinSkipsDevicesOutOfRange()
{
    m_auto->setBluetoothAutoConnectableDevices({acDevice("00:00:00:00:00:01", false),
                                                acDevice(BluetoothTestBoard::kReaderAddress)});
    tick(11);
    // The first is out of range: skipped, the index moves on.
    QVERIFY(m_auto->assignedMacAddress(QStringLiteral("rfcomm3")).isEmpty());
    tick(11);
    QCOMPARE(m_auto->assignedMacAddress(QStringLiteral("rfcomm3")), BluetoothTestBoard::kReaderAddress);
}

void TestAutoConnect::bindAndDisconnectCommands()
{
    const QString rfcomm3 = BluetoothTestBoard::devicePath(QStringLiteral("rfcomm3"));
    m_auto->connectToDevice(acDevice(BluetoothTestBoard::kReaderAddress));
    tick();
    QTRY_VERIFY(QFileInfo::exists(rfcomm3));
    QTRY_COMPARE(BluetoothTestBoard::commands().size(), 4);
    const QStringList bound = BluetoothTestBoard::commands();
    // Released first; the bind loop asks for the serial port channel and
    // binds on it (releasing once more before each attempt).
    QCOMPARE(bound, (QStringList{QStringLiteral("rfcomm release ") + rfcomm3,
                                 QStringLiteral("sdptool browse --uuid 0x1101 00:07:80:3A:11:02"),
                                 QStringLiteral("rfcomm release ") + rfcomm3,
                                 QStringLiteral("rfcomm bind %1 00:07:80:3A:11:02 1").arg(rfcomm3)}));
    // Bound: the "rfcomm" table says so and the next connect step leaves it.
    tick(11);
    QCOMPARE(BluetoothTestBoard::commands().size(), bound.size());

    BluetoothTestBoard::clearCommands();
    m_auto->disconnectDevice(acDevice(BluetoothTestBoard::kReaderAddress));
    QCOMPARE(BluetoothTestBoard::commands(), (QStringList{QStringLiteral("rfcomm release ") + rfcomm3,
                                                          QStringLiteral("bluetoothctl remove 00:07:80:3A:11:02")}));
    QVERIFY(!QFileInfo::exists(rfcomm3));
    QVERIFY(m_auto->getBluetoothAutoConnectableDevices().isEmpty());

    // A device never listed: its pairing is removed all the same.
    BluetoothTestBoard::clearCommands();
    m_auto->disconnectDevice(acDevice(QStringLiteral("00:00:00:00:00:09")));
    QCOMPARE(BluetoothTestBoard::commands(), QStringList{QStringLiteral("bluetoothctl remove 00:00:00:00:00:09")});
}

// The stand-in "bluetoothctl" reads its commands line by line, as the tool
// does: a line that an "echo" without "-e" left its option in is no command.
void TestAutoConnect::standInBluetoothctlTakesLinesAsWritten_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("removed");
    QTest::newRow("remove") << QByteArray("remove 00:07:80:3A:11:02\n") << true;
    QTest::newRow("lower-case address") << QByteArray("remove 00:07:80:3a:11:02\nexit\n") << true;
    QTest::newRow("option left by echo") << QByteArray("-e remove 00:07:80:3A:11:02\n") << false;
    QTest::newRow("not an address") << QByteArray("remove 00:07:80:3A\n") << false;
    QTest::newRow("after exit") << QByteArray("exit\nremove 00:07:80:3A:11:02\n") << false;
}

void TestAutoConnect::standInBluetoothctlTakesLinesAsWritten()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, removed);
    // A pairing as BlueZ keeps it on flash.
    const QString adapter = BoardPaths::path(QStringLiteral("/mnt/nand/vlb/00:1A:7D:DA:71:13"));
    const QString pairing = adapter + QStringLiteral("/00:07:80:3A:11:02");
    QVERIFY(QDir().mkpath(pairing));
    QFile keys(adapter + QStringLiteral("/linkkeys"));
    QVERIFY(keys.open(QIODevice::WriteOnly));
    keys.write("00:07:80:3A:11:02 0F1E2D3C4B5A69788796A5B4C3D2E1F0 4 0\n");
    keys.close();
    QProcess tool;
    tool.setProcessEnvironment(BoardShell::environment());
    tool.start(BoardShell::program(QStringLiteral("bluetoothctl")), QStringList());
    QVERIFY(tool.waitForStarted(5000));
    tool.write(input);
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished(5000));
    QCOMPARE(QFileInfo::exists(pairing), !removed);
    QCOMPARE(BluetoothTestBoard::commands().contains(QStringLiteral("bluetoothctl remove 00:07:80:3A:11:02"))
                 || BluetoothTestBoard::commands().contains(QStringLiteral("bluetoothctl remove 00:07:80:3a:11:02")),
             removed);
}

QTEST_GUILESS_MAIN(TestAutoConnect)
#include "tst_autoconnect.moc"
