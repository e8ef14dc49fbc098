/*
 * Checks plain Bluetooth values with table-driven tests: status numbers turned into text, the
 * fields that count in device equality, how the factory fills and resets a record, how a
 * class-of-device number splits into texts, and which address strings are accepted. Qt Test calls
 * a function ending in _data first and then runs its partner once per row, so column names and
 * types must agree between the two. The tests share no state.
 */
#include "hardware/bluetoothcoddecoder.h"
#include "hardware/bluetoothdevicefactory.h"
#include "hardware/bluetoothmanager.h"

#include <QtTest>

// The status texts, the device record's equality and the class-of-device
// decoder: plain values, no board.
class TestBluetoothTypes : public QObject
{
    Q_OBJECT
private slots:
    void statusTexts_data();
    void statusTexts();
    void deviceEquality_data();
    void deviceEquality();
    void factoryBuildsRecords();
    void classOfDevice_data();
    void classOfDevice();
    void addresses_data();
    void addresses();
};

void TestBluetoothTypes::statusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    const char* names[] = {"BT_STARTING_UP", "BT_START_UP_ERROR", "BT_ON", "BT_WAITING_ON",
                           "BT_WAITING_ON_ERROR", "BT_OFF", "BT_WAITING_OFF", "BT_WAITING_OFF_ERROR"};
    // The array position doubles as the enum value, so the order of the names is part of the
    // expectation: i = 2 must give "BT_ON". The bound 8 has to follow the array's length.
    for (int i = 0; i < 8; ++i)
        QTest::newRow(names[i]) << i << QString::fromLatin1(names[i]);
    // The nearest values outside 0 to 7 on both sides must come back with the number in brackets.
    QTest::newRow("8") << 8 << QStringLiteral("Unknown[8]");
    QTest::newRow("-1") << -1 << QStringLiteral("Unknown[-1]");
}

void TestBluetoothTypes::statusTexts()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QCOMPARE(BluetoothManager::statusToString(static_cast<IBluetoothManager::Status>(status)), text);
}

void TestBluetoothTypes::deviceEquality_data()
{
    using Device = IBluetoothManager::Device;
    QTest::addColumn<Device>("other");
    QTest::addColumn<bool>("equal");
    // Keep this equal to the base in deviceEquality(): the rows are compared with that second
    // record, so a differing RSSI here, say, would fail the rows that expect true.
    const Device base = BluetoothDeviceFactory().withMacAddress(QStringLiteral("00:11:22:AA:BB:CC"))
                            .withDeviceName(QStringLiteral("Reader")).withRSSI(QStringLiteral("-60")).paired().build();
    // Each row starts again from a copy of base, so one field differs and a failure points to it.
    Device other = base;
    other.autoConnect = true;
    QTest::newRow("autoConnect ignored") << other << true;
    other = base;
    other.connectedViaBle = true;
    QTest::newRow("connectedViaBle ignored") << other << true;
    other = base;
    // The address needs letters for this row: toLower() would change nothing in one made of
    // digits.
    other.macAddress = base.macAddress.toLower();
    QTest::newRow("address letter case") << other << false;
    other = base;
    other.rfCommPath = QStringLiteral("/dev/rfcomm3");
    QTest::newRow("rfCommPath") << other << false;
    other = base;
    other.classOfDevice = 0x1F00;
    QTest::newRow("classOfDevice") << other << false;
    other = base;
    other.inRange = true;
    QTest::newRow("inRange") << other << false;
    other = base;
    other.RSSI = QStringLiteral("-61");
    QTest::newRow("RSSI") << other << false;
}

void TestBluetoothTypes::deviceEquality()
{
    QFETCH(IBluetoothManager::Device, other);
    QFETCH(bool, equal);
    const IBluetoothManager::Device base = BluetoothDeviceFactory().withMacAddress(QStringLiteral("00:11:22:AA:BB:CC"))
        .withDeviceName(QStringLiteral("Reader")).withRSSI(QStringLiteral("-60")).paired().build();
    QCOMPARE(base == other, equal);
}

void TestBluetoothTypes::factoryBuildsRecords()
{
    const IBluetoothManager::Device empty;
    QVERIFY(empty.name.isEmpty() && empty.macAddress.isEmpty() && !empty.paired && !empty.connected
            && !empty.inRange && !empty.autoConnect && empty.classOfDevice == 0 && !empty.connectedViaBle);
    QVERIFY(empty == IBluetoothManager::Device());
    BluetoothDeviceFactory factory;
    const IBluetoothManager::Device built = factory.withMacAddress(QStringLiteral("00:11:22:33:44:55"))
        .connected().inRange().autoConnect().classOfDevice(0x120114).build();
    QVERIFY(built.connected && built.inRange && built.autoConnect && !built.paired);
    QCOMPARE(built.classOfDevice, quint32(0x120114));
    // newDevice() has to drop what the earlier chain set on the same factory. A leftover 0x120114
    // would break the equality here; a leftover autoConnect would not, as equality ignores it.
    QVERIFY(factory.newDevice().build() == empty);
}

void TestBluetoothTypes::classOfDevice_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("services");
    QTest::addColumn<QString>("major");
    QTest::addColumn<QStringList>("minor");
    // Bits 17 and 20 give the two services, lowest bit first. Bits 8 to 12 hold 1, the computer
    // class, and 0x14 in bits 2 to 7 is minor 5.
    QTest::newRow("unit 0x120114") << 0x120114
        << QStringList{"Networking (LAN, Ad hoc, ...)", "Object Transfer (v-Inbox, v-Folder, ...)"}
        << "Computer (desktop, notebook, PDA, organizer, ... )" << QStringList{"Palm-size PC/PDA"};
    QTest::newRow("headset") << (0x40000 | 0x200000 | 0x400 | 0x04)
        << QStringList{"Rendering (Printing, Speakers, ...)", "Audio (Speaker, Microphone, Headset service, ...)"}
        << "Audio/Video (headset, speaker, stereo, video display, VCR, ..." << QStringList{"Wearable Headset Device"};
    // 0x2000 is the service bit and 0x500 the major class 5. The minor part gives two entries:
    // 0x40 for the keyboard, and the zero bits below it for "Uncategorized device".
    QTest::newRow("keyboard 0x002540") << 0x002540 << QStringList{"Limited Discoverable Mode [Ref #1]"}
        << "Peripheral (mouse, joystick, keyboard, ... " << QStringList{"Keyboard", "Uncategorized device"};
    // With both 0x80 and 0x40 set, the minor list is the single entry "Unknown", not one entry per
    // bit.
    QTest::newRow("printer and scanner") << 0x0006C0 << QStringList()
        << "Imaging (printer, scanner, camera, display, ...)" << QStringList{"Unknown"};
    // 0x24 is 0x20 plus 0x04; the extra 0x20 must not change the phone type.
    QTest::newRow("phone minor 0x24") << 0x224 << QStringList()
        << "Phone (cellular, cordless, pay phone, modem, ...)" << QStringList{"Cellular"};
    QTest::newRow("zero") << 0 << QStringList() << "Miscellaneous [Ref #2]" << QStringList();
    QTest::newRow("uncategorised") << 0x1F00 << QStringList() << "Uncategorized: device code not specified"
                                   << QStringList();
    // Major class 10 has no text: the result is an empty string, unlike 0x1F00, which has a text
    // of its own.
    QTest::newRow("unlisted major") << 0xA00 << QStringList() << QString() << QStringList();
    QTest::newRow("reserved bit 14") << 0x4000 << QStringList{"(reserved)"} << "Miscellaneous [Ref #2]" << QStringList();
    // Minor 0 gives one "Unknown" entry here, while the miscellaneous class gives an empty list.
    QTest::newRow("wearable minor 0") << 0x700 << QStringList() << "Wearable" << QStringList{"Unknown"};
}

void TestBluetoothTypes::classOfDevice()
{
    QFETCH(int, value);
    QFETCH(QStringList, services);
    QFETCH(QString, major);
    QFETCH(QStringList, minor);
    const BluetoothCODDecoder decoder(value);
    QCOMPARE(decoder.classOfDevice(), value);
    QCOMPARE(decoder.majorServiceClass(), services);
    QCOMPARE(decoder.majorDeviceClass(), major);
    QCOMPARE(decoder.minorDeviceClass(), minor);
}

void TestBluetoothTypes::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("upper") << "00:07:80:3A:11:02" << true;
    QTest::newRow("lower") << "aa:bb:cc:dd:ee:ff" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("not hexadecimal") << "00:07:80:3G:11:02" << false;
    // A valid address followed by more text must fail, so the whole string has to match, not just
    // its start.
    QTest::newRow("shell text") << "00:07:80:3A:11:02;ls" << false;
    QTest::newRow("five pairs") << "00:07:80:3A:11" << false;
    QTest::newRow("any six pairs") << "ab:cd:ef:gh:ij:kl" << false;
}

void TestBluetoothTypes::addresses()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QCOMPARE(IBluetoothManager::isValidAddress(address), valid);
}

QTEST_GUILESS_MAIN(TestBluetoothTypes)
#include "tst_bluetoothtypes.moc"
