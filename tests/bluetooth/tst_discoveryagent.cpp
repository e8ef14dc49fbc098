/*
 * Runs the discovery agent against a simulated board whose tools are scripts and whose Bluetooth
 * state is files. Some tests hand single lines straight to the agent's parsers; others write state
 * files and read the device list, inject records, or start a scan and wait for its finished
 * signal. Each test function and each data row gets a new board, so files and logged commands do
 * not carry over. State a test depends on is written before the agent reads it, and signal spies
 * are attached before the action they count.
 */
#include "bluetoothboard.h"

#include "hardware/bluetoothdevicefactory.h"
#include "hardware/bluetoothdiscoveryagent.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The stand-in tools are shell scripts: on a busy machine they can take
// longer than the agent's own second to run.
constexpr int kAgentToolWaitMs = 30000;

using BtDevice = IBluetoothManager::Device;

// Names the folder below /mnt/nand/vlb/ in which the tests put the link keys; the agent finds the
// paired devices there, so the two must agree on this address.
const QString kAgentAdapter = QStringLiteral("00:1A:7D:DA:71:13");

// Writes a file at a path given as the board sees it, replacing old contents. The result is false
// when the file can't be opened or the write comes up short, so callers wrap it in QVERIFY.
bool agentWrite(const QString& boardPath, const QByteArray& contents, bool executable = false)
{
    const QString path = BoardPaths::path(boardPath);
    // Opening a file does not create its folders, and paths such as the one for an info file lie
    // several levels deep.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        return false;
    // Closing flushes the buffered bytes, and a script still open for writing may be refused when
    // it is run.
    file.close();
    // setPermissions() replaces the whole set, so read and write are named again next to the
    // execute right.
    return !executable || QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
} // namespace

// The device list of the discovery agent on the simulated board: scan lines,
// the RFCOMM table, the BlueZ state on flash and the merge rule.
class TestDiscoveryAgent : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void scanLines_data();
    void scanLines();
    void rfcommLineByAddress_data();
    void rfcommLineByAddress();
    void rfcommLineByPort();
    void linkKeysGiveThePairedDevices();
    void statusRefreshStartsNoProcess();
    void scanMergesAndAnnounces();
    void injectedRecordsFollowTheMergeRule();
    void pairingPinForItsModels_data();
    void pairingPinForItsModels();

private:
    // Lives from init() to cleanup(). The agents are locals of the test functions, so they are
    // gone before the board is.
    std::unique_ptr<TestBoard> m_board;
};

// The agent needs the board's tools and files only.
void TestDiscoveryAgent::init()
{
    // The board comes first, since the tools are installed into it. A failed check here makes Qt
    // Test skip the test function.
    m_board = std::make_unique<TestBoard>();
    QVERIFY(m_board->isValid());
    QVERIFY(BluetoothTools::installTools());
}

void TestDiscoveryAgent::cleanup()
{
    m_board.reset();
}

void TestDiscoveryAgent::scanLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rssi");
    QTest::addColumn<bool>("inRange");
    QTest::newRow("new") << "[NEW] Device 00:11:22:33:44:55 Tag Reader" << true << "00:11:22:33:44:55" << "Tag Reader" << "" << true;
    // A line that carries no name leaves the name empty, which lets the merge keep the one already
    // listed.
    QTest::newRow("rssi") << "[CHG] Device 00:11:22:33:44:55 RSSI: -63" << true << "00:11:22:33:44:55" << "" << "-63" << true;
    QTest::newRow("name change") << "[CHG] Device 00:11:22:33:44:55 Name: Wand" << true << "00:11:22:33:44:55" << "Wand" << "" << true;
    // The text after the address counts as a name on a "[CHG]" line only behind "Name:";
    // "Connected: yes" must not become one, nor set the connected flag.
    QTest::newRow("other change") << "[CHG] Device 00:11:22:33:44:55 Connected: yes" << true << "00:11:22:33:44:55" << "" << "" << true;
    QTest::newRow("deleted") << "[DEL] Device 00:11:22:33:44:55 Tag Reader" << true << "00:11:22:33:44:55" << "" << "" << false;
    QTest::newRow("known") << "Device 00:11:22:33:44:55 Tag Reader" << true << "00:11:22:33:44:55" << "Tag Reader" << "" << false;
    // The address is found anywhere in the line, but the tag is recognised only at its very start:
    // with leading spaces, neither name nor range is taken.
    QTest::newRow("leading spaces") << "  [NEW] Device 00:11:22:33:44:55 X" << true << "00:11:22:33:44:55" << "" << "" << false;
    // The first address is the adapter's; taking it would list the adapter as a device.
    QTest::newRow("two addresses, the last") << "[CHG] Controller 00:1A:7D:DA:71:13 Device 00:11:22:33:44:55" << true << "00:11:22:33:44:55" << "" << "" << true;
    QTest::newRow("no address") << "Discovery started" << false << "" << "" << "" << false;
    QTest::newRow("address-shaped, not hexadecimal") << "[NEW] Device ab:cd:ef:gh:ij:kl X" << false << "" << "" << "" << false;
}

void TestDiscoveryAgent::scanLines()
{
    QFETCH(QString, line);
    QFETCH(bool, parsed);
    BluetoothDiscoveryAgent agent(nullptr);
    agent.setToolWaitMs(kAgentToolWaitMs);
    BtDevice device;
    QCOMPARE(agent._parseScanLine(&device, line), parsed);
    // The remaining columns of an unparsed row are fillers and are not compared.
    if (!parsed)
        return;
    QTEST(device.macAddress, "address");
    QTEST(device.name, "name");
    QTEST(device.RSSI, "rssi");
    QTEST(device.inRange, "inRange");
    QVERIFY(!device.paired && !device.connected);
}

void TestDiscoveryAgent::rfcommLineByAddress_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<QString>("path");
    // Parts are separated by spaces. An incoming line has the peer's address as its second part;
    // an outgoing one has the local address there and the peer's as the fourth, after the arrow.
    QTest::newRow("incoming, 6 parts") << "rfcomm0: 00:11:22:33:44:55 channel 1 connected [tty-attached]" << true << "/dev/rfcomm0";
    QTest::newRow("outgoing, 10 parts")
        << "rfcomm3: AA:BB:CC:DD:EE:FF -> 00:11:22:33:44:55 channel 1 connected [reuse-dlc release-on-hup tty-attached]"
        << true << "/dev/rfcomm3";
    // This address ends in aa and the device's in 55, so the row is a mismatch of address; letter
    // case is tested at the end of rfcommLineByAddress().
    QTest::newRow("lower-case address") << "rfcomm0: 00:11:22:33:44:aa channel 1 connected [x]" << false << "";
    // The peer address fits, but the state is "clean", and this lookup needs "connected".
    QTest::newRow("bound, not connected") << "rfcomm3: AA:BB:CC:DD:EE:FF -> 00:11:22:33:44:55 channel 1 clean [x]" << false << "";
    QTest::newRow("5 parts") << "rfcomm0: 00:11:22:33:44:55 channel 1 connected" << false << "";
}

void TestDiscoveryAgent::rfcommLineByAddress()
{
    QFETCH(QString, line);
    QFETCH(bool, matches);
    BluetoothDiscoveryAgent agent(nullptr);
    agent.setToolWaitMs(kAgentToolWaitMs);
    BtDevice device;
    // The address is the search key and must be set before the call; the parser fills in the flags
    // and the path.
    device.macAddress = QStringLiteral("00:11:22:33:44:55");
    QCOMPARE(agent._parseRfCommShowAllLine(&device, line), matches);
    QCOMPARE(device.connected, matches);
    QCOMPARE(device.inRange, matches);
    QTEST(device.rfCommPath, "path");
    // The table's letter case does not matter.
    device = BtDevice();
    device.macAddress = QStringLiteral("00:11:22:33:44:AA");
    QCOMPARE(agent._parseRfCommShowAllLine(&device, QStringLiteral("rfcomm0: 00:11:22:33:44:aa channel 1 connected [x]")), true);
}

void TestDiscoveryAgent::rfcommLineByPort()
{
    BluetoothDiscoveryAgent agent(nullptr);
    agent.setToolWaitMs(kAgentToolWaitMs);
    BtDevice device;
    const QString line = QStringLiteral("rfcomm3: AA:BB:CC:DD:EE:FF -> 00:11:22:33:44:55 channel 1 clean [x]");
    // This overload searches by port and takes the address from the line. Unlike the lookup by
    // address, it accepts the state "clean" and still marks the device connected.
    QVERIFY(agent._parseRfCommShowAllLine(&device, QStringLiteral("/dev/rfcomm3"), line));
    QCOMPARE(device.macAddress, QStringLiteral("00:11:22:33:44:55"));
    QCOMPARE(device.rfCommPath, QStringLiteral("/dev/rfcomm3"));
    QVERIFY(device.connected && device.inRange);
    // The same record is reused on purpose: a miss must clear the flag and path left by the hit
    // before it.
    QVERIFY(!agent._parseRfCommShowAllLine(&device, QStringLiteral("/dev/rfcomm4"), line));
    QVERIFY(!device.connected && device.rfCommPath.isEmpty());
    QVERIFY(!agent._parseRfCommShowAllLine(&device, QString(), line));
}

void TestDiscoveryAgent::linkKeysGiveThePairedDevices()
{
    const QString state = QStringLiteral("/mnt/nand/vlb/") + kAgentAdapter;
    // Four lines, two devices: the blank line and the one starting with a path are skipped, and
    // the lower-case address is accepted.
    QVERIFY(agentWrite(state + QStringLiteral("/linkkeys"),
                       "00:07:80:3A:11:02 0F1E2D3C 4 0\n\n../../etc/passwd 0 4 0\naa:bb:cc:dd:ee:01 0F 4 0\n"));
    // The key is written "name" and its value is padded with spaces, yet the list must show "Tag
    // Reader": key case does not matter and the value is trimmed.
    QVERIFY(agentWrite(state + QStringLiteral("/00:07:80:3A:11:02/info"), "[General]\nname=  Tag Reader \n[LinkKey]\n"));
    // The info folder is named by the address in upper case.
    QVERIFY(agentWrite(state + QStringLiteral("/AA:BB:CC:DD:EE:01/info"), "[General]\nName=Wand\n"));
    BluetoothDiscoveryAgent agent(nullptr);
    agent.setToolWaitMs(kAgentToolWaitMs);
    // The list is filled from the link keys without any call to discover(), in the order of the
    // file.
    const QList<BtDevice> devices = agent.discoveredDevices();
    // Only real addresses are taken from the file.
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.at(0).macAddress, QStringLiteral("00:07:80:3A:11:02"));
    QCOMPARE(devices.at(0).name, QStringLiteral("Tag Reader"));
    QVERIFY(devices.at(0).paired && !devices.at(0).inRange);
    QCOMPARE(devices.at(1).name, QStringLiteral("Wand"));

    // A refresh reads the pairing from the info file: no link key, not paired.
    BtDevice second = devices.at(1);
    QSignalSpy updated(&agent, &BluetoothDiscoveryAgent::deviceUpdated);
    agent.update(second);
    QCOMPARE(updated.count(), 1);
    QVERIFY(!agent.discoveredDevices().at(1).paired);
}

// The refresh runs for every known device every few seconds on the GUI
// thread: the bindings are read without the "rfcomm" tool.
void TestDiscoveryAgent::statusRefreshStartsNoProcess()
{
    const QString state = QStringLiteral("/mnt/nand/vlb/") + kAgentAdapter;
    QVERIFY(agentWrite(state + QStringLiteral("/linkkeys"), "00:07:80:3A:11:02 0F1E2D3C 4 0\n"));
    QVERIFY(agentWrite(state + QStringLiteral("/00:07:80:3A:11:02/info"), "[General]\nName=Tag Reader\n[LinkKey]\n"));
    // With the script gone, a refresh that relied on running it could not find the binding.
    QVERIFY(QFile::remove(BoardPaths::root() + QStringLiteral("/sim/bin/rfcomm")));
    // The binding file holds the line without its "rfcomm0:" prefix; the port comes from the file
    // name.
    QVERIFY(agentWrite(QStringLiteral("/sim/bluetooth/rfcomm0"), "00:07:80:3A:11:02 channel 1 connected [tty-attached]\n"));
    BluetoothDiscoveryAgent agent(nullptr);
    agent.setToolWaitMs(kAgentToolWaitMs);
    // value(0) gives an empty record when the list is empty, so the next check fails cleanly where
    // at(0) would abort.
    BtDevice reader = agent.discoveredDevices().value(0);
    QCOMPARE(reader.macAddress, QStringLiteral("00:07:80:3A:11:02"));
    agent.update(reader);
    const BtDevice refreshed = agent.discoveredDevices().value(0);
    QVERIFY(refreshed.connected);
    QCOMPARE(refreshed.rfCommPath, QStringLiteral("/dev/rfcomm0"));
}

void TestDiscoveryAgent::scanMergesAndAnnounces()
{
    QVERIFY(BluetoothTestBoard::writeState(QStringLiteral("power"), "1\n"));
    BluetoothDiscoveryAgent agent(nullptr);
    agent.setToolWaitMs(kAgentToolWaitMs);
    QSignalSpy discovered(&agent, &BluetoothDiscoveryAgent::deviceDiscovered);
    QSignalSpy updated(&agent, &BluetoothDiscoveryAgent::deviceUpdated);
    QSignalSpy finished(&agent, &BluetoothDiscoveryAgent::finished);
    agent.discover(false);
    // The scan runs asynchronously: this macro keeps the event loop turning until the signal
    // arrives or its timeout ends.
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!agent.isRunning());
    // "[NEW]" then "[CHG] ... RSSI": one record, discovered then updated,
    // the name kept from the first line.
    QCOMPARE(discovered.count(), 1);
    QCOMPARE(updated.count(), 1);
    const QList<BtDevice> devices = agent.discoveredDevices();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.at(0).macAddress, BluetoothTestBoard::kReaderAddress);
    QCOMPARE(devices.at(0).name, BluetoothTestBoard::kReaderName);
    QCOMPARE(devices.at(0).RSSI, QStringLiteral("-62"));
    QVERIFY(devices.at(0).inRange);

    // Not paired, not connected: the next reset drops it without a word.
    agent.resetToPairedOrConnectedOnly();
    QCOMPARE(agent.discoveredDevices().size(), 0);
    QCOMPARE(updated.count(), 1);
}

void TestDiscoveryAgent::injectedRecordsFollowTheMergeRule()
{
    BluetoothDiscoveryAgent agent(nullptr);
    agent.setToolWaitMs(kAgentToolWaitMs);
    QSignalSpy discovered(&agent, &BluetoothDiscoveryAgent::deviceDiscovered);
    QSignalSpy updated(&agent, &BluetoothDiscoveryAgent::deviceUpdated);
    BtDevice reader = BluetoothDeviceFactory().withMacAddress(BluetoothTestBoard::kReaderAddress)
                          .withDeviceName(QStringLiteral("Reader")).withRSSI(QStringLiteral("-40")).inRange().build();
    reader.rfCommPath = QStringLiteral("/dev/rfcomm3");
    agent.eh_injectDevice(reader);
    QCOMPARE(discovered.count(), 1);

    // A class of device changes nothing else.
    BtDevice classOnly = BluetoothDeviceFactory().withMacAddress(reader.macAddress).classOfDevice(0x1F00).build();
    agent.eh_injectDevice(classOnly);
    BtDevice listed = agent.discoveredDevices().at(0);
    QCOMPARE(listed.classOfDevice, quint32(0x1F00));
    QCOMPARE(listed.name, QStringLiteral("Reader"));
    QCOMPARE(listed.rfCommPath, QStringLiteral("/dev/rfcomm3"));

    // Without one: the incoming record, keeping the listed name, RSSI, class
    // and flags; its empty path replaces the listed one.
    BtDevice line = BluetoothDeviceFactory().withMacAddress(reader.macAddress).build();
    agent.eh_injectDevice(line);
    // listed is a copy, so it has to be fetched again after each injection.
    listed = agent.discoveredDevices().at(0);
    QCOMPARE(listed.name, QStringLiteral("Reader"));
    QCOMPARE(listed.RSSI, QStringLiteral("-40"));
    QCOMPARE(listed.classOfDevice, quint32(0x1F00));
    QVERIFY(listed.rfCommPath.isEmpty());
    // The range flag comes from the incoming record, which leaves it false, although the listed
    // device was in range.
    QVERIFY(!listed.inRange);
    // One update for the class and one for the plain record; the first injection counted as a
    // discovery.
    QCOMPARE(updated.count(), 2);

    // The auto-connect flag: only a change is announced.
    BtDevice flagged = listed;
    flagged.autoConnect = true;
    agent.eh_deviceAutoConnectUpdated(flagged);
    // The repeat changes nothing, so the two calls add one signal: 2 becomes 3.
    agent.eh_deviceAutoConnectUpdated(flagged);
    QCOMPARE(updated.count(), 3);
    QVERIFY(agent.discoveredDevices().at(0).autoConnect);

    // Records from outside with no real address are dropped.
    BtDevice hostile = BluetoothDeviceFactory().withMacAddress(QStringLiteral("00:11:22:33:44:55 ; reboot")).build();
    agent.eh_injectDevice(hostile);
    agent.addOrReplaceDevice(hostile);
    QCOMPARE(agent.discoveredDevices().size(), 1);
    QCOMPARE(discovered.count(), 1);
}

void TestDiscoveryAgent::pairingPinForItsModels_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("pinExit");
    QTest::addColumn<QStringList>("expected");
    // The trailing underscore is needed because register is a C++ keyword.
    const QString register_ = QStringLiteral("addDevicePin.sh 00:07:80:3A:11:02 5937");
    QTest::newRow("model with its own PIN") << QByteArray("VKT9 Wand") << 0
                                            << QStringList{register_, QStringLiteral("restartAgent.sh")};
    QTest::newRow("registration fails: no restart") << QByteArray("VKT9 Wand") << 1 << QStringList{register_};
    QTest::newRow("other model") << QByteArray("Tag Reader") << 0 << QStringList();
}

void TestDiscoveryAgent::pairingPinForItsModels()
{
    QFETCH(QByteArray, name);
    QFETCH(int, pinExit);
    QFETCH(QStringList, expected);
    QVERIFY(BluetoothTestBoard::writeState(QStringLiteral("power"), "1\n"));
    QVERIFY(BluetoothTestBoard::writeState(QStringLiteral("devices"), "00:07:80:3A:11:02\t" + name + "\t0x1F00\t1\n"));
    // Replaces the installed script with one that logs the same text and then fails. Its folder is
    // three levels below the board's root, so "../../../" leads from there to the shared command
    // log.
    if (pinExit != 0)
        QVERIFY(agentWrite(QStringLiteral("/mnt/nand/bluetooth/addDevicePin.sh"),
                           "#!/bin/sh\necho \"addDevicePin.sh $1 $2\" >> \"$(dirname \"$0\")/../../../sim/bluetooth/commands.log\"\nexit 1\n", true));
    // Cleared before the agent exists, so the counts below cover this agent's commands alone.
    BluetoothTestBoard::clearCommands();
    BluetoothDiscoveryAgent agent(nullptr);
    agent.setToolWaitMs(kAgentToolWaitMs);
    QSignalSpy finished(&agent, &BluetoothDiscoveryAgent::finished);
    agent.discover(false);
    QTRY_COMPARE(finished.count(), 1);
    // Registered again for every line of such a device (two here); the
    // agent is restarted only after a registration that succeeded.
    const QStringList commands = BluetoothTestBoard::commands();
    // Two registrations are expected in the failing row as well: a failure stops the restart, not
    // the next attempt.
    QCOMPARE(commands.count(QStringLiteral("addDevicePin.sh 00:07:80:3A:11:02 5937")), expected.isEmpty() ? 0 : 2);
    QCOMPARE(commands.contains(QStringLiteral("restartAgent.sh")), expected.contains(QStringLiteral("restartAgent.sh")));
    // Proves that no other command was logged. For a short list, value() returns an empty string,
    // which adds nothing as long as the log has no empty entry: the failing row gives 2 + 0, the
    // other model 0 + 0.
    QCOMPARE(commands.size(), commands.count(expected.value(0)) + commands.count(expected.value(1)));
}

QTEST_GUILESS_MAIN(TestDiscoveryAgent)
#include "tst_discoveryagent.moc"
