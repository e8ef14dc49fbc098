#include "portmanager_fixture.h"

#include "serialport/iserialportscannerattribute.h"
#include "serialport/serialportscannercontainer.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
using Config = ISerialPortManager::PortConfiguration;
const QString kFirstPort = SerialPortManager::kSerial1Name;
const QString kSecondPort = SerialPortManager::kSerial2Name;

Config portConfig(const QString& field, const QString& device, const QString& barcode = QString(),
              const QString& text = QString(), const QString& format = QString())
{
    return Config{field, device, barcode, text, format};
}

// The manager's element, written into a scratch "Settings" document.
QDomElement saved(SerialPortManager* manager, bool favourite = false)
{
    QDomDocument document;
    QDomElement settings = document.createElement(QStringLiteral("Settings"));
    document.appendChild(settings);
    manager->save(settings, document, favourite);
    // Through text and back, as a document on disk is read.
    QDomDocument reread;
    reread.setContent(document.toString());
    return reread.documentElement().firstChildElement(SerialPortManager::kRootNode);
}

QDomElement parsed(const QString& xml)
{
    QDomDocument document;
    document.setContent(xml);
    return document.documentElement();
}

QStringList deviceIds(const QDomElement& element)
{
    QStringList ids;
    const QDomElement devices = element.firstChildElement(QStringLiteral("devices"));
    for (QDomElement d = devices.firstChildElement(); !d.isNull(); d = d.nextSiblingElement())
        ids.append(d.attribute(QStringLiteral("id")));
    return ids;
}
} // namespace

// The settings element "SerialPortSettings": written as version 3, read from
// versions 0 to 3.
class TestSerialPortSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstSaveWritesDefaultDeviceTypes();
    void roundTrip();
    void restoreSavesOnceAfterwards();
    void olderDocuments_data();
    void olderDocuments();
    void invalidDevicesAreSkipped();
    void unknownVersionIsRefused_data();
    void unknownVersionIsRefused();
    void favouriteNamesUserFieldsByLabel();

private:
    std::unique_ptr<PortManagerFixture> m_fixture;
    SerialPortManager* m_manager = nullptr;
};

void TestSerialPortSettings::init()
{
    m_fixture.reset();
    m_fixture = std::make_unique<PortManagerFixture>();
    QVERIFY(m_fixture->isOpen());
    m_manager = m_fixture->makeManager();
}

void TestSerialPortSettings::cleanup()
{
    m_manager = nullptr;
    m_fixture.reset();
}

void TestSerialPortSettings::firstSaveWritesDefaultDeviceTypes()
{
    m_manager->setTslUhfEnabled(true);
    const QDomElement element = saved(m_manager);
    QCOMPARE(element.attribute("version"), QStringLiteral("3"));
    QCOMPARE(element.attribute("byPassAutoRouting"), QStringLiteral("false"));
    QCOMPARE(deviceIds(element), (QStringList{"breloScan6", "genericDevice"}));
    QCOMPARE(element.lastChildElement().tagName(), QStringLiteral("EidRegularExpression"));

    // Afterwards the device map is kept as it is.
    m_manager->setTslUhfEnabled(true);
    QCOMPARE(deviceIds(saved(m_manager)), (QStringList{"TslUhf", "breloScan6", "genericDevice"}));

    QStringList applied;
    for (QDomElement e = element.firstChildElement("AppliedConfiguration"); !e.isNull();
         e = e.nextSiblingElement("AppliedConfiguration"))
        applied.append(e.attribute("port") + "=" + e.attribute("portConfiguration"));
    QCOMPARE(applied.size(), m_manager->serialPortNames(ISerialPortManager::SERIAL_ANY).size());
    QVERIFY(applied.contains(kFirstPort + "=" + kFirstPort));
}

void TestSerialPortSettings::roundTrip()
{
    saved(m_manager);
    // The EID pattern comes only from a document; its text is escaped there.
    QString pattern = QStringLiteral("^(?:[0-9]{15}|A,B&<x>)$");
    QDomDocument eidDocument;
    QDomElement eidSettings = eidDocument.createElement(SerialPortManager::kRootNode);
    eidSettings.setAttribute("version", "3");
    QDomElement eidElement = eidDocument.createElement("EidRegularExpression");
    QString escaped = pattern;
    eidElement.appendChild(eidDocument.createTextNode(FavouriteClient::escape(escaped)));
    eidSettings.appendChild(eidElement);
    QVERIFY(m_manager->load(nullptr, eidSettings, false));
    QCOMPARE(m_manager->getEidFormatRegularExpression(), pattern);
    m_manager->setTslUhfEnabled(true);
    m_manager->setByPassAutoRouting(true);
    m_manager->setPortConfiguration(kFirstPort, portConfig("vid", "breloScan6", "eid", "vid", "${eid},${weight}\r\n"));
    m_manager->setPortConfiguration("spare", portConfig("atf0002", "TslUhf", "", "", "<&\"'>"));
    m_manager->setPortConfiguration("ghost", portConfig("nosuchfield", "breloScan6"));
    m_manager->configurePort(kSecondPort, "spare");

    const QDomElement element = saved(m_manager);
    SerialPortManager* fresh = m_fixture->makeManager();
    QVERIFY(fresh->load(nullptr, element, false));

    QCOMPARE(fresh->getPortConfiguration(kFirstPort), m_manager->getPortConfiguration(kFirstPort));
    QCOMPARE(fresh->getPortConfiguration("spare"), m_manager->getPortConfiguration("spare"));
    // The field is gone: the fresh manager's own idea of that configuration stays.
    QCOMPARE(fresh->getPortConfiguration("ghost"), portConfig("eid", "genericDevice"));
    QCOMPARE(fresh->getAppliedPortConfigurationName(kSecondPort), QStringLiteral("spare"));
    QCOMPARE(fresh->getAppliedPortConfigurationName(kFirstPort), kFirstPort);
    QCOMPARE(fresh->getDeviceMap(), m_manager->getDeviceMap());
    QCOMPARE(fresh->getEidFormatRegularExpression(), m_manager->getEidFormatRegularExpression());
    QVERIFY(fresh->byPassAutoRouting());
    QCOMPARE(fresh->scannerContainer()->getSerialPortNextStageScannerAttribute(kSecondPort)->dbColumnName(),
             QStringLiteral("atf0002"));
}

void TestSerialPortSettings::restoreSavesOnceAfterwards()
{
    m_manager->setPortConfiguration(kFirstPort, portConfig("vid", "genericDevice", "", "", "W\r\n"));
    const QDomElement element = saved(m_manager);
    SerialPortManager* fresh = m_fixture->makeManager();
    m_fixture->saves = 0;
    QVERIFY(fresh->load(nullptr, element, false));
    QCOMPARE(m_fixture->saves, 0);
    QTRY_COMPARE(m_fixture->saves, 1);
    QTest::qWait(20);
    QCOMPARE(m_fixture->saves, 1);
}

void TestSerialPortSettings::olderDocuments_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("bypass");

    QTest::newRow("v0 port number 1 is port 2")
        << R"(<SerialPortSettings version="0"><PortToFieldMapping port="1" field="vid" device="breloScan6"/></SerialPortSettings>)"
        << kSecondPort << QStringList{"vid", "breloScan6", "", "", ""} << false;
    QTest::newRow("v0 device defaults to generic")
        << R"(<SerialPortSettings><PortToFieldMapping port="0" field="VID"/></SerialPortSettings>)"
        << kFirstPort << QStringList{"vid", "genericDevice", "", "", ""} << false;
    QTest::newRow("v0 port number 7 is the empty name")
        << R"(<SerialPortSettings version="0"><PortToFieldMapping port="7" field="vid"/></SerialPortSettings>)"
        << QString() << QStringList{"vid", "genericDevice", "", "", ""} << false;
    QTest::newRow("v0 template needs a port number")
        << R"(<SerialPortSettings version="0"><OnWeightRecorded port="abc" format="X"/></SerialPortSettings>)"
        << kFirstPort << QStringList{"eid", "genericDevice", "", "", ""} << false;
    QTest::newRow("v1 label printing by port number")
        << R"(<SerialPortSettings version="1"><BarcodePrintOutput port="2" barcodeField="eid" textField="vid"/>)"
           R"(<OnWeightRecorded port="2" format="T"/></SerialPortSettings>)"
        << SerialPortManager::kSerialGadgetPortName << QStringList{"eid", "genericDevice", "eid", "vid", "T"}
        << false;
    QTest::newRow("v1 unmatched label field leaves printing off")
        << R"(<SerialPortSettings version="1"><BarcodePrintOutput port="0" barcodeField="eid" textField="nope"/></SerialPortSettings>)"
        << kFirstPort << QStringList{"eid", "genericDevice", "", "", ""} << false;
    QTest::newRow("v2 ports by name, bypass")
        << R"(<SerialPortSettings version="2" byPassAutoRouting="true"><PortToFieldMapping port="/dev/ttySP1" field="atf0002" device="breloScan6"/></SerialPortSettings>)"
        << kFirstPort << QStringList{"atf0002", "breloScan6", "", "", ""} << true;
    QTest::newRow("v3 True is not true")
        << R"(<SerialPortSettings version="3" byPassAutoRouting="True"/>)" << kFirstPort
        << QStringList{"eid", "genericDevice", "", "", ""} << false;
    QTest::newRow("v3 template before mapping is lost")
        << R"(<SerialPortSettings version="3"><OnWeightRecorded port="/dev/ttySP1" format="X"/>)"
           R"(<PortToFieldMapping port="/dev/ttySP1" field="vid" device="genericDevice"/></SerialPortSettings>)"
        << kFirstPort << QStringList{"vid", "genericDevice", "", "", ""} << false;
    QTest::newRow("v3 unknown field keeps input")
        << R"(<SerialPortSettings version="3"><PortToFieldMapping port="/dev/ttySP1" field="gone" device="breloScan6"/></SerialPortSettings>)"
        << kFirstPort << QStringList{"eid", "genericDevice", "", "", ""} << false;
    QTest::newRow("text that is not a version reads as 0")
        << R"(<SerialPortSettings version="x"><PortToFieldMapping port="1" field="vid"/></SerialPortSettings>)"
        << kSecondPort << QStringList{"vid", "genericDevice", "", "", ""} << false;
}

void TestSerialPortSettings::olderDocuments()
{
    QFETCH(QString, xml);
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    QFETCH(bool, bypass);

    QVERIFY(m_manager->load(nullptr, parsed(xml), false));
    const Config got = m_manager->getPortConfiguration(name);
    QCOMPARE((QStringList{got.inputField, got.inputDevice, got.barcodeField, got.textField, got.outputFormat}),
             expected);
    QCOMPARE(m_manager->byPassAutoRouting(), bypass);
}

void TestSerialPortSettings::invalidDevicesAreSkipped()
{
    m_manager->setTslUhfEnabled(true);
    const QString xml = R"(<SerialPortSettings version="3"><devices>)"
                        R"(<device id="bad" label="Bad"><regularExpression>(</regularExpression></device>)"
                        R"(<device id="nolabel" label=""><regularExpression>x</regularExpression></device>)"
                        R"(<device id="reader" label="Reader"><regularExpression>\d+</regularExpression></device>)"
                        R"(<device id="empty" label="Empty"><regularExpression></regularExpression></device>)"
                        R"(</devices></SerialPortSettings>)";
    QVERIFY(m_manager->load(nullptr, parsed(xml), false));
    const auto devices = m_manager->getDeviceMap();
    QVERIFY(!devices.contains("bad"));
    QVERIFY(!devices.contains("nolabel"));
    QCOMPARE(devices.value("reader").regularExpression, QStringLiteral("\\d+"));
    QVERIFY(devices.contains("empty"));
    // Types absent from the document stay.
    QVERIFY(devices.contains("TslUhf"));
}

void TestSerialPortSettings::unknownVersionIsRefused_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("above 3") << "4";
    QTest::newRow("negative") << "-1";
}

void TestSerialPortSettings::unknownVersionIsRefused()
{
    QFETCH(QString, version);
    m_manager->setPortConfiguration(kFirstPort, portConfig("vid", "genericDevice"));
    const QString xml = QStringLiteral("<SerialPortSettings version=\"%1\" byPassAutoRouting=\"true\">"
                                       "<PortToFieldMapping port=\"/dev/ttySP1\" field=\"eid\"/></SerialPortSettings>")
                            .arg(version);
    QVERIFY(!m_manager->load(nullptr, parsed(xml), false));
    QCOMPARE(m_manager->getPortConfiguration(kFirstPort).inputField, QStringLiteral("vid"));
    QVERIFY(!m_manager->byPassAutoRouting());
}

void TestSerialPortSettings::favouriteNamesUserFieldsByLabel()
{
    m_manager->setPortConfiguration(kSecondPort, portConfig("atf0002", "genericDevice", "eid", "vid"));
    const QDomElement element = saved(m_manager, true);
    bool found = false;
    for (QDomElement e = element.firstChildElement("PortToFieldMapping"); !e.isNull();
         e = e.nextSiblingElement("PortToFieldMapping")) {
        if (e.attribute("port") == kSecondPort) {
            QCOMPARE(e.attribute("field"), QStringLiteral("Paddock"));
            found = true;
        }
    }
    QVERIFY(found);
    QVERIFY(!saved(m_manager, false).toElement().ownerDocument().toString().contains("Paddock"));

    SerialPortManager* fresh = m_fixture->makeManager();
    QVERIFY(fresh->load(nullptr, element, true));
    QCOMPARE(fresh->getPortConfiguration(kSecondPort), portConfig("atf0002", "genericDevice", "eid", "vid"));
}

QTEST_GUILESS_MAIN(TestSerialPortSettings)
#include "tst_serialportsettings.moc"
