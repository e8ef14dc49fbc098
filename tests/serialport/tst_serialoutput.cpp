// QUORVEL_TEST_TIMEZONES
#include "portmanager_fixture.h"
#include "serial_simend.h"

#include "serialport/formattedserialoutputter.h"
#include "serialport/zebraticketprinter.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

namespace {
using Config = ISerialPortManager::PortConfiguration;

qint64 localMidnight(const QDate& date)
{
    return QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
}
} // namespace

// Text sent on a recorded weight and label tickets, through the outputter
// and through the manager onto real lines.
class TestSerialOutput : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void templates_data();
    void templates();
    void emptyTemplateSendsNothing();
    void allAndCsvFollowTheForm();
    void currentDateAndTime();
    void weightRecordedGoesToOutputPorts();
    void tickets_data();
    void tickets();
    void labelRequestGoesToLabelPorts();

private:
    QString expand(const QString& format, const AVMap& record);

    std::unique_ptr<PortManagerFixture> m_fixture;
};

void TestSerialOutput::init()
{
    m_fixture.reset();
    m_fixture = std::make_unique<PortManagerFixture>();
    QVERIFY(m_fixture->isOpen());
}

void TestSerialOutput::cleanup()
{
    m_fixture.reset();
}

QString TestSerialOutput::expand(const QString& format, const AVMap& record)
{
    FormattedSerialOutputter outputter(m_fixture->fieldManager(), m_fixture->regional(), nullptr);
    outputter.setFormatString(format);
    QSignalSpy generated(&outputter, &FormattedSerialOutputter::textGenerated);
    outputter.generateText(record);
    if (generated.count() != 1)
        return QStringLiteral("<%1 texts>").arg(generated.count());
    return QString::fromUtf8(generated.at(0).at(0).toByteArray());
}

void TestSerialOutput::templates_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("format");
    QTest::addColumn<AVMap>("record");
    QTest::addColumn<QString>("expected");

    const AVMap animal{{"eid", "982000123456789"}, {"weight", 25.5}, {"vid", "V7"}};
    QTest::newRow("fields and line end") << QStringList{"eid", "weight"} << "${eid},${weight}\r\n" << animal
                                         << "982000123456789,25.5\r\n";
    QTest::newRow("hidden field gives nothing") << QStringList{"eid"} << "${weight}\r\n" << animal << "\r\n";
    QTest::newRow("unknown placeholder removed, open one kept")
        << QStringList{"eid"} << "A${nosuch}B${eid" << animal << "AB${eid";
    QTest::newRow("no placeholders") << QStringList{"eid"} << "fixed\r\n" << animal << "fixed\r\n";
    QTest::newRow("date as stored seconds")
        << QStringList{"atf0001"} << "${atf0001}"
        << AVMap{{"atf0001", localMidnight(QDate(2024, 3, 5))}} << "05/03/2024";
    QTest::newRow("date as ISO text") << QStringList{"atf0001"} << "${atf0001}" << AVMap{{"atf0001", "2023-12-31"}}
                                      << "31/12/2023";
    QTest::newRow("placeholder inside a value is cut")
        << QStringList{"vid"} << "[${vid}]" << AVMap{{"vid", "a${x}b"}} << "[ab]";
}

void TestSerialOutput::templates()
{
    QFETCH(QStringList, shown);
    QFETCH(QString, format);
    QFETCH(AVMap, record);
    QFETCH(QString, expected);

    m_fixture->showOnDataEntryForm(shown);
    QCOMPARE(expand(format, record), expected);
}

void TestSerialOutput::emptyTemplateSendsNothing()
{
    QCOMPARE(expand(QString(), AVMap{{"eid", "1"}}), QStringLiteral("<0 texts>"));
}

void TestSerialOutput::allAndCsvFollowTheForm()
{
    m_fixture->showOnDataEntryForm({"eid", "vid", "weight", "atf0002"});
    const QStringList order = m_fixture->dataEntryFormFields();
    QCOMPARE(order.size(), 4);
    QVERIFY2(order.indexOf("weight") > 0, "ID fields come ahead of the weight on the form");

    // vid is shown but missing from the record; atf0001 is hidden.
    const AVMap record{{"eid", "982000123456789"}, {"weight", "31.0"}, {"atf0002", "North"}, {"atf0001", 0}};
    QStringList lines;
    QStringList csv{"31.0"};
    for (const QString& name : order) {
        const QString value = record.value(name).toString();
        lines.append(m_fixture->fieldManager()->getField(name, false)->longLabel() + " : " + value);
        if (name != "weight")
            csv.append(value);
    }
    QCOMPARE(expand("${all}", record), lines.join("\r\n"));
    QCOMPARE(expand("${weight_data_csv}\r\n", record), csv.join(",") + "\r\n");
}

void TestSerialOutput::currentDateAndTime()
{
    m_fixture->showOnDataEntryForm({"eid"});
    const QString format = m_fixture->regional()->customDateFormat() + "|" + m_fixture->regional()->timeFormat();
    const QString before = QDate::currentDate().toString(m_fixture->regional()->customDateFormat()) + "|"
        + QTime::currentTime().toString(m_fixture->regional()->timeFormat());
    const QString got = expand("${current_date}|${current_time}", AVMap());
    const QString after = QDate::currentDate().toString(m_fixture->regional()->customDateFormat()) + "|"
        + QTime::currentTime().toString(m_fixture->regional()->timeFormat());
    QVERIFY2(got == before || got == after, qPrintable(got + " / " + format));
}

void TestSerialOutput::weightRecordedGoesToOutputPorts()
{
    m_fixture->showOnDataEntryForm({"eid", "weight"});
    SerialPortManager* manager = m_fixture->makeManager();
    manager->setPortConfiguration(SerialPortManager::kSerial1Name,
                                  Config{"eid", "genericDevice", "", "", "${eid},${weight}\r\n"});
    SimEnd port1(PortManagerFixture::farEnd("ttySP1"));
    SimEnd port2(PortManagerFixture::farEnd("ttySP0"));
    m_fixture->sessionRow = AVMap{{"weight", "ignored"}};
    manager->eh_weightRecorded(AVMap{{"eid", "982000123456789"}, {"weight", "25.5"}});
    // Session columns are merged over the record.
    QCOMPARE(port1.readAtLeast(25), QByteArray("982000123456789,ignored\r\n"));
    QCOMPARE(port2.readFor(SimEnd::kSilenceMs), QByteArray());
}

void TestSerialOutput::tickets_data()
{
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<AVMap>("record");
    QTest::addColumn<QString>("expected");

    const AVMap animal{{"eid", "982000123456789"}, {"vid", "V7"}};
    QTest::newRow("EID and VID") << "eid" << "vid" << animal << "FR\"EIDVID\"\n?\n982000123456789\nV7\n";
    QTest::newRow("missing text value") << "eid" << "vid" << AVMap{{"eid", "1"}} << "FR\"EIDVID\"\n?\n1\n\n";
    QTest::newRow("line ends in values become spaces")
        << "eid" << "vid" << AVMap{{"eid", "1\r\n^XZ"}, {"vid", "a\nb"}} << "FR\"EIDVID\"\n?\n1  ^XZ\na b\n";
    QTest::newRow("no text column") << "eid" << "" << animal << "";
}

void TestSerialOutput::tickets()
{
    QFETCH(QString, barcode);
    QFETCH(QString, text);
    QFETCH(AVMap, record);
    QFETCH(QString, expected);

    ZebraTicketPrinter printer(nullptr);
    printer.setBarcodeFieldName(barcode);
    printer.setTextFieldName(text);
    QCOMPARE(printer.generateTicket(record), expected);
}

void TestSerialOutput::labelRequestGoesToLabelPorts()
{
    SerialPortManager* manager = m_fixture->makeManager();
    manager->setPortConfiguration(SerialPortManager::kSerial2Name, Config{"eid", "genericDevice", "eid", "vid", ""});
    manager->setPortConfiguration(SerialPortManager::kSerial1Name, Config{"eid", "genericDevice", "eid", "", ""});
    SimEnd port1(PortManagerFixture::farEnd("ttySP1"));
    SimEnd port2(PortManagerFixture::farEnd("ttySP0"));
    manager->eh_printAnimalLabel(AVMap{{"eid", "982000123456789"}, {"vid", "V7"}});
    const QByteArray ticket("FR\"EIDVID\"\n?\n982000123456789\nV7\n");
    QCOMPARE(port2.readAtLeast(ticket.size()), ticket);
    QCOMPARE(port1.readFor(SimEnd::kSilenceMs), QByteArray());
    // A recorded weight sends no ticket.
    manager->eh_weightRecorded(AVMap{{"eid", "1"}});
    QCOMPARE(port2.readFor(SimEnd::kSilenceMs), QByteArray());
}

QTEST_GUILESS_MAIN(TestSerialOutput)
#include "tst_serialoutput.moc"
