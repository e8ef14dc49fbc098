/*
 * Checks the way from key codes to characters to a received animal number: the key table alone,
 * then a reader whose keys come in through the running poll, then text injected without a device.
 * init() gives each test its own fixture and a prepared board, and cleanup() pulls the reader so
 * that the next test starts with none plugged. A test with a device calls start() before plug(),
 * because plug() waits for the running reader to open the device by itself. Spies and lambdas note
 * the signals, and their order and count are what is compared.
 */
#include "../serialport/portmanager_fixture.h"

#include "hardware/barcodekeymap.h"
#include "hardware/hidinput.h"
#include "platform/boardpaths.h"
#include "platform/simulatedboard.h"
#include "platform/simulatedusb.h"

#include <QSignalSpy>
#include <QtTest>

// The keyboard-type reader on the simulated board: a reader is plugged,
// typed into and pulled with the board's control tool.
class TestHidInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyTable_data();
    void keyTable();
    void nameOnPlugAndEmptyOnPull();
    void typedKeysBecomeCharacters();
    void typedEidReachesTheRecording();
    void simulatedTextIsOneChunk();

private:
    void plug(HidInput& reader, const QString& name);

    std::unique_ptr<PortManagerFixture> m_fixture;
};

void TestHidInput::init()
{
    m_fixture = std::make_unique<PortManagerFixture>();
    QVERIFY(m_fixture->isOpen());
    QVERIFY(SimulatedBoard::prepare());
}

void TestHidInput::cleanup()
{
    // The result is ignored, since tests that plug nothing, such as keyTable(), end here too.
    SimulatedUsb::control({QStringLiteral("reader-pull")});
    m_fixture.reset();
}

// The reader must have been started. A check that fails in here returns from this helper only; the
// calling test goes on, already marked as failed.
void TestHidInput::plug(HidInput& reader, const QString& name)
{
    QVERIFY(SimulatedUsb::control({QStringLiteral("reader-plug"), name}));
    // A plug just after a poll is seen at the next one, so two periods and half a second leave
    // room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(reader.isDeviceOpen(), 2 * HidInput::kPollPeriodMs + 500);
    QCOMPARE(reader.getDeviceName(), name);
}

void TestHidInput::keyTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("character");
    const int none = KeyPadMapEntry::kNoCharacter;
    QTest::newRow("1") << 2 << int('1');
    QTest::newRow("0") << 11 << int('0');
    QTest::newRow("Tab is a line feed") << 15 << int('\n');
    QTest::newRow("Q upper case") << 16 << int('Q');
    QTest::newRow("P") << 25 << int('P');
    QTest::newRow("Enter is a line feed") << 28 << int('\n');
    QTest::newRow("A") << 30 << int('A');
    QTest::newRow("L") << 38 << int('L');
    QTest::newRow("left Shift") << 42 << none;
    QTest::newRow("Z") << 44 << int('Z');
    QTest::newRow("M") << 50 << int('M');
    QTest::newRow("slash") << 53 << int('/');
    QTest::newRow("space") << 57 << int(' ');
    QTest::newRow("F1") << 59 << none;
    QTest::newRow("keypad 7") << 71 << int('7');
    QTest::newRow("keypad minus") << 74 << int('-');
    QTest::newRow("keypad plus") << 78 << int('+');
    QTest::newRow("keypad 0") << 82 << int('0');
    QTest::newRow("keypad dot") << 83 << int('.');
    // This row expects a plain 0, not the kNoCharacter of the rows after it.
    QTest::newRow("84 not filled") << 84 << 0;
    QTest::newRow("86") << 86 << none;
    QTest::newRow("keypad Enter outside") << 96 << none;
    QTest::newRow("0 below") << 0 << none;
}

void TestHidInput::keyTable()
{
    QFETCH(int, code);
    QFETCH(int, character);
    QCOMPARE(BarcodeKeyMap::getKeyMapEntryForBarCode(code).m_unicode, character);
}

void TestHidInput::nameOnPlugAndEmptyOnPull()
{
    HidInput reader(nullptr);
    QSignalSpy names(&reader, &HidInput::deviceNameChanged);
    reader.start();
    plug(reader, QStringLiteral("Yard Tag Reader"));
    QVERIFY(SimulatedUsb::control({QStringLiteral("reader-pull")}));
    // The first signal carried the name at the plug, the second carries the empty name at the
    // pull.
    QTRY_COMPARE_WITH_TIMEOUT(names.count(), 2, 2 * HidInput::kPollPeriodMs + 500);
    // The same name again must be signalled again, so the reader has to forget it at the pull.
    plug(reader, QStringLiteral("Yard Tag Reader"));
    QTRY_COMPARE(names.count(), 3);
    QStringList got;
    for (const QList<QVariant>& call : names)
        got.append(call.at(0).toString());
    QCOMPARE(got, (QStringList{"Yard Tag Reader", "", "Yard Tag Reader"}));
}

void TestHidInput::typedKeysBecomeCharacters()
{
    HidInput reader(nullptr);
    // Both signals go into one list, which lets the test check their order against each other and
    // not just their counts.
    QList<QPair<QString, QByteArray>> events;
    connect(&reader, &HidInput::rawDataRx, this, [&events](const QByteArray& bytes, const QString& name) {
        events.append({QStringLiteral("raw ") + name, bytes});
    });
    connect(&reader, &HidInput::readyForward, this,
            [&events](const QByteArray& bytes) { events.append({QStringLiteral("forward"), bytes}); });
    reader.start();
    plug(reader, QStringLiteral("Scanner"));
    // Lower case and Shift give capitals; shifted digits give the digit;
    // Enter and Tab each give a line feed; releases give nothing.
    QVERIFY(SimulatedUsb::control({QStringLiteral("reader-type"), QStringLiteral("aB!\t7\n")}));
    const QByteArray expected("AB1\n7\n");
    // Six characters give twelve events, because each comes as raw data and then as forwarded
    // data. Character i is at 2 * i and 2 * i + 1: the '1' (i = 2) is at 4 and 5.
    QTRY_COMPARE(events.size(), 2 * expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(events.at(2 * i).first, QStringLiteral("raw Scanner"));
        QCOMPARE(events.at(2 * i).second, expected.mid(i, 1));
        QCOMPARE(events.at(2 * i + 1).first, QStringLiteral("forward"));
        QCOMPARE(events.at(2 * i + 1).second, expected.mid(i, 1));
    }
}

void TestHidInput::typedEidReachesTheRecording()
{
    auto* reader = new HidInput(m_fixture->parent());
    SerialPortManager* manager = m_fixture->makeManager();
    QVERIFY(manager->serialPortNames(ISerialPortManager::SERIAL_ANY).contains(SerialPortManager::kHIDName));
    QSignalSpy eids(ElectronicIDPortModel::instance(), &ElectronicIDPortModel::eidReceived);
    reader->start();
    plug(*reader, QStringLiteral("EID Reader"));
    // The line feed ends the number. It is not part of the EID, so the 15 digits arrive alone and
    // in one signal.
    QVERIFY(SimulatedUsb::control({QStringLiteral("reader-type"), QStringLiteral("982000123456789\n")}));
    QTRY_COMPARE(eids.count(), 1);
    QCOMPARE(eids.at(0).at(0).toString(), QStringLiteral("982000123456789"));
}

void TestHidInput::simulatedTextIsOneChunk()
{
    HidInput reader(nullptr);
    QSignalSpy forwarded(&reader, &HidInput::readyForward);
    QSignalSpy raw(&reader, &HidInput::rawDataRx);
    // The reader is neither started nor plugged. The text comes out whole through readyForward and
    // skips rawDataRx, unlike typed keys, which come one by one through both.
    reader.eh_simulateUSBReceived(QStringLiteral("982000123456789"));
    QCOMPARE(forwarded.count(), 1);
    QCOMPARE(forwarded.at(0).at(0).toByteArray(), QByteArray("982000123456789"));
    QCOMPARE(raw.count(), 0);
}

QTEST_MAIN(TestHidInput)
#include "tst_hidinput.moc"
