#include "portmanager_fixture.h"
#include "serial_simend.h"

#include "field/field.h"
#include "namingservice/inamingservice.h"
#include "serialport/electronicidscanner.h"
#include "serialport/iserialportscanner.h"
#include "serialport/serial.h"
#include "serialport/serialportscannercontainer.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
using Config = ISerialPortManager::PortConfiguration;
const QString kPort1 = SerialPortManager::kSerial1Name;
const QString kPort2 = SerialPortManager::kSerial2Name;
const QString kGadget = SerialPortManager::kSerialGadgetPortName;

Config config(const QString& field, const QString& device, const QString& format = QString())
{
    Config c;
    c.inputField = field;
    c.inputDevice = device;
    c.outputFormat = format;
    return c;
}

// The keyboard-type reader as the manager sees it: a named port with the
// port signals and no output.
class HidReaderDouble : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString portPath READ portPath CONSTANT)
public:
    QString portPath() const { return SerialPortManager::kHIDName; }
signals:
    void readyForward(QByteArray bytes);
    void rawDataRx(QByteArray bytes, QString portName);
    void rawDataTx(QByteArray bytes, QString portName);
};
} // namespace

// The port manager over real lines: construction, roles, scanner chains,
// the gadget port and the reader device types.
class TestSerialPortManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void constructionMakesEveryPort();
    void unknownConfigurationIsNotStored();
    void eidLineOnPortReachesRelay();
    void dataFieldPortScans_data();
    void dataFieldPortScans();
    void bypassRule_data();
    void bypassRule();
    void equalConfigurationKeepsChain();
    void tslUhfReaderSwitch();
    void gadgetPortComesAndGoes();
    void labelChoicesAndInputFields();
    void configureUnknownPortIsRefused();
    void keyboardReaderIsAdopted();

private:
    std::unique_ptr<PortManagerFixture> m_fixture;
    SerialPortManager* m_manager = nullptr;
};

void TestSerialPortManager::init()
{
    m_fixture.reset();
    m_fixture = std::make_unique<PortManagerFixture>();
    QVERIFY(m_fixture->isOpen());
    m_manager = m_fixture->makeManager();
}

void TestSerialPortManager::cleanup()
{
    m_manager = nullptr;
    m_fixture.reset();
}

void TestSerialPortManager::constructionMakesEveryPort()
{
    const QStringList all{"/dev/rfcomm0", "/dev/rfcomm1", "/dev/rfcomm3", "/dev/rfcomm4", kPort2, kPort1};
    QCOMPARE(m_manager->serialPortNames(ISerialPortManager::SERIAL_ANY), all);
    QCOMPARE(m_manager->serialPortNames(ISerialPortManager::SERIAL_RS232), (QStringList{kPort2, kPort1}));
    QCOMPARE(m_manager->nSerialPorts(), all.size());
    for (const QString& name : all) {
        QCOMPARE(m_manager->getPortConfiguration(name), config("eid", "genericDevice"));
        QCOMPARE(m_manager->getAppliedPortConfigurationName(name), name);
    }
    QVERIFY(m_manager->serialPort1());
    QCOMPARE(m_manager->serialPort1()->portPath(), kPort1);
    QCOMPARE(m_manager->getBluetoothPortList(BluetoothPort::AwaitWake), (QStringList{"/dev/rfcomm3", "/dev/rfcomm4"}));
    QCOMPARE(m_manager->getAvailabelBlueToothPort(BluetoothPort::ConnectAtOnce),
             (QStringList{"/dev/rfcomm0", "/dev/rfcomm1"}));
    QCOMPARE(m_fixture->saves, 0);
}

void TestSerialPortManager::unknownConfigurationIsNotStored()
{
    QCOMPARE(m_manager->getPortConfiguration(QStringLiteral("elsewhere")), config("eid", "genericDevice"));
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    m_manager->save(root, document, false);
    QVERIFY(!document.toString().contains(QStringLiteral("elsewhere")));
}

void TestSerialPortManager::eidLineOnPortReachesRelay()
{
    QSignalSpy eids(ElectronicIDPortModel::instance(), &ElectronicIDPortModel::eidReceived);
    QSignalSpy scanned(m_manager, &SerialPortManager::dataScanned);
    SimEnd far(PortManagerFixture::farEnd(QStringLiteral("ttySP1")));
    QVERIFY(far.isOpen());
    // The command frame is answered and never reaches the scanners.
    QCOMPARE(far.exchange("LA\t98200{VW}0123456789\r\n", 6), QByteArray("[2.1e]"));
    QTRY_COMPARE(eids.count(), 1);
    QCOMPARE(eids.at(0).at(0).toString(), QStringLiteral("982000123456789"));
    QCOMPARE(scanned.count(), 0);
}

void TestSerialPortManager::dataFieldPortScans_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("value");

    QTest::newRow("generic device") << "genericDevice" << QByteArray("V-0042\r\n") << "V-0042";
    QTest::newRow("last character reader") << "breloScan6" << QByteArray("xx7\r") << "7";
    QTest::newRow("no device type reads as generic") << "" << QByteArray("Tag 9\n") << "Tag 9";
}

void TestSerialPortManager::dataFieldPortScans()
{
    QFETCH(QString, device);
    QFETCH(QByteArray, line);
    QFETCH(QString, value);

    // The first save fills the device map with the default device types.
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    m_manager->save(root, document, false);
    m_manager->setPortConfiguration(kPort2, config("vid", device));
    QSignalSpy scanned(m_manager, &SerialPortManager::dataScanned);
    SimEnd far(PortManagerFixture::farEnd(QStringLiteral("ttySP0")));
    QVERIFY(far.write(line));
    QTRY_COMPARE(scanned.count(), 1);
    QCOMPARE(scanned.at(0).at(0).toString(), QStringLiteral("vid"));
    QCOMPARE(scanned.at(0).at(1).toString(), value);
    // A data-field port still finds EIDs while the bypass is off.
    QSignalSpy eids(ElectronicIDPortModel::instance(), &ElectronicIDPortModel::eidReceived);
    QVERIFY(far.write("982000123456789\n"));
    QTRY_COMPARE(eids.count(), 1);
}

void TestSerialPortManager::bypassRule_data()
{
    QTest::addColumn<bool>("autoRoutingBypass");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("bypassed");

    QTest::newRow("bypass on, EID port") << true << "eid" << "genericDevice" << false;
    QTest::newRow("bypass on, data port") << true << "vid" << "genericDevice" << true;
    QTest::newRow("bypass off, data port") << false << "vid" << "genericDevice" << false;
    QTest::newRow("bypass off, UHF reader") << false << "eid" << "TslUhf" << true;
}

void TestSerialPortManager::bypassRule()
{
    QFETCH(bool, autoRoutingBypass);
    QFETCH(QString, field);
    QFETCH(QString, device);
    QFETCH(bool, bypassed);

    m_manager->setByPassAutoRouting(autoRoutingBypass);
    m_manager->setPortConfiguration(kPort1, config(field, device));
    auto* first = dynamic_cast<ElectronicIDScanner*>(m_manager->firstStageScanner(kPort1));
    QVERIFY(first);
    QCOMPARE(first->bypassScanner(), bypassed);
}

void TestSerialPortManager::equalConfigurationKeepsChain()
{
    m_manager->setPortConfiguration(kPort1, config("vid", "genericDevice"));
    ISerialPortScannerAttribute* second = m_manager->scannerContainer()->getSerialPortNextStageScannerAttribute(kPort1);
    QVERIFY(second);
    QCOMPARE(second->dbColumnName(), QStringLiteral("vid"));
    const int saves = m_fixture->saves;
    m_manager->setPortConfiguration(kPort1, config("vid", "genericDevice"));
    QCOMPARE(m_manager->scannerContainer()->getSerialPortNextStageScannerAttribute(kPort1), second);
    QCOMPARE(m_fixture->saves, saves + 1);
    // Back to EIDs only: no second stage.
    m_manager->setPortConfiguration(kPort1, config("eid", "genericDevice"));
    QVERIFY(!m_manager->scannerContainer()->getSerialPortNextStageScannerAttribute(kPort1));
}

void TestSerialPortManager::tslUhfReaderSwitch()
{
    const FieldPtr eid = m_fixture->fieldManager()->getField(QStringLiteral("eid"), false);
    QVERIFY(eid);
    const QString storedWidth = QStringLiteral("SELECT maxNumOfDisplayChars FROM FieldAttributeTable "
                                               "WHERE fieldname = 'eid'");
    m_manager->setTslUhfEnabled(true);
    QVERIFY(m_manager->tslUhfEnabled());
    // A UHF tag number is 24 characters wide, in the table and for the field.
    QCOMPARE(TestSql::value(storedWidth).toInt(), 24);
    QCOMPARE(eid->maxDisplayChars(), 24);
    QCOMPARE(m_manager->getDeviceMap().value("TslUhf").label, QStringLiteral("TSL UHF"));
    m_manager->setPortConfiguration(kPort1, config("eid", "TslUhf"));
    m_manager->setPortConfiguration(QStringLiteral("spare"), config("vid", "TslUhf"));

    QSignalSpy scanned(m_manager, &SerialPortManager::dataScanned);
    QSignalSpy eids(ElectronicIDPortModel::instance(), &ElectronicIDPortModel::eidReceived);
    SimEnd far(PortManagerFixture::farEnd(QStringLiteral("ttySP1")));
    QVERIFY(far.write("CS: .iv\r\nEP: E20000000000000000000001\r\nOK:\r\n"));
    QTRY_COMPARE(scanned.count(), 1);
    QCOMPARE(scanned.at(0).at(1).toString(), QStringLiteral("E20000000000000000000001"));
    QCOMPARE(eids.count(), 0);

    m_manager->setTslUhfEnabled(false);
    QVERIFY(!m_manager->tslUhfEnabled());
    QCOMPARE(TestSql::value(storedWidth).toInt(), 16);
    QCOMPARE(eid->maxDisplayChars(), 16);
    QCOMPARE(m_manager->getPortConfiguration(kPort1).inputDevice, QStringLiteral("genericDevice"));
    QCOMPARE(m_manager->getPortConfiguration(QStringLiteral("spare")).inputDevice, QStringLiteral("genericDevice"));
    auto* first = dynamic_cast<ElectronicIDScanner*>(m_manager->firstStageScanner(kPort1));
    QVERIFY(!first->bypassScanner());
}

void TestSerialPortManager::gadgetPortComesAndGoes()
{
    m_manager->setPortConfiguration(kGadget, config("vid", "genericDevice", "W\r\n"));
    QVERIFY(!m_manager->serialPortNames(ISerialPortManager::SERIAL_USB).contains(kGadget));
    const int ports = m_manager->nSerialPorts();

    m_manager->eh_connectACMPort();
    QCOMPARE(m_manager->serialPortNames(ISerialPortManager::SERIAL_USB), QStringList{kGadget});
    QCOMPARE(m_manager->nSerialPorts(), ports + 1);
    SimEnd far(PortManagerFixture::farEnd(QStringLiteral("ttyGS0")));
    QCOMPARE(far.exchange("{VW}", 6), QByteArray("[2.1e]"));
    QCOMPARE(m_manager->scannerContainer()->getSerialPortNextStageScannerAttribute(kGadget)->dbColumnName(),
             QStringLiteral("vid"));

    QPointer<QObject> port = m_manager->portObject(kGadget);
    m_manager->eh_disconnectACMPort();
    QVERIFY(m_manager->serialPortNames(ISerialPortManager::SERIAL_ANY).indexOf(kGadget) < 0);
    QCOMPARE(m_manager->nSerialPorts(), ports);
    QTRY_VERIFY(!port);
    QCOMPARE(m_manager->getPortConfiguration(kGadget).inputField, QStringLiteral("vid"));

    m_manager->eh_connectACMPort();
    QCOMPARE(m_manager->scannerContainer()->getSerialPortNextStageScannerAttribute(kGadget)->dbColumnName(),
             QStringLiteral("vid"));
    QCOMPARE(far.exchange("{VW}", 6), QByteArray("[2.1e]"));
}

void TestSerialPortManager::labelChoicesAndInputFields()
{
    QCOMPARE(m_manager->possibleLabelPrintingList().size(), 2);
    QCOMPARE(m_manager->possibleLabelPrintingList().at(0).barcodeField, QStringLiteral("vid"));
    QCOMPARE(m_manager->possibleLabelPrintingList().at(0).textField, QStringLiteral("eid"));
    const QStringList inputs = m_manager->possibleSerialPortInputFieldNameList();
    QCOMPARE(inputs.mid(0, 2), (QStringList{"eid", "vid"}));
    QVERIFY(inputs.contains(QStringLiteral("atf0002")));
    QVERIFY(!inputs.contains(QStringLiteral("weight")));

    m_manager->setSerialPortInputToFieldFromXML(kPort2, QStringLiteral("atf0002"));
    QCOMPARE(m_manager->getPortConfiguration(kPort2).inputField, QStringLiteral("atf0002"));
    m_manager->setSerialPortInputToFieldFromXML(kPort2, QStringLiteral("nosuchfield"));
    QCOMPARE(m_manager->getPortConfiguration(kPort2).inputField, QStringLiteral("eid"));
    QCOMPARE(m_fixture->saves, 0);
}

void TestSerialPortManager::configureUnknownPortIsRefused()
{
    m_manager->configurePort(QStringLiteral("/dev/ttyXX"), kPort1);
    QCOMPARE(m_manager->getAppliedPortConfigurationName(QStringLiteral("/dev/ttyXX")), QString());
    QCOMPARE(m_fixture->saves, 0);
}

void TestSerialPortManager::keyboardReaderIsAdopted()
{
    HidReaderDouble reader;
    INamingService::instance()->bind(&reader, SerialPortManager::kHidInputServiceName);
    SerialPortManager* manager = m_fixture->makeManager();
    INamingService::instance()->unbind(SerialPortManager::kHidInputServiceName);
    QCOMPARE(manager->serialPortNames(ISerialPortManager::SERIAL_ANY).first(), SerialPortManager::kHIDName);
    QCOMPARE(manager->portTransport(SerialPortManager::kHIDName), ISerialPortManager::SERIAL_ANY);

    QSignalSpy eids(ElectronicIDPortModel::instance(), &ElectronicIDPortModel::eidReceived);
    for (const char ch : QByteArray("982000123456789\n"))
        emit reader.readyForward(QByteArray(1, ch));
    QCOMPARE(eids.count(), 1);
    delete manager;
}

QTEST_GUILESS_MAIN(TestSerialPortManager)
#include "tst_serialportmanager.moc"
