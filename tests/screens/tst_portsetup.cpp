// The serial cable setup reached with keys: the two RS-232 ports' rows
// filled from the serial port manager, every choice stored in the port's
// configuration at once, labels printed on one port at most, a port
// widget built with its input row only, and a device's own name shown in
// the help bubble as it is written.

#include "customwidgets/customcombobox.h"
#include "customwidgets/customtooltip.h"
#include "layoutstrategy/serialsetupscreenlayoutstrategy.h"
#include "mvp/portsetup/portsetuppresenter.h"
#include "mvp/portsetup/portsetupwidget.h"
#include "mvp/portsetup/serialsetupwidget.h"
#include "serialport/serialportmanager.h"
#include "windowwidgets/bubble.h"
#include "windowwidgets/subwindow.h"
#include "windowwidgets/tooltipmanager.h"

#include "screens_fixture.h"
#include "screens_keys.h"

#include <QLabel>
#include <QTextDocument>
#include <QTranslator>

namespace {

const QString kPort1 = QStringLiteral("/dev/ttySP1");
const QString kPort2 = QStringLiteral("/dev/ttySP0");

SerialSetupWidget* serialSetupPage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (auto* page = qobject_cast<SerialSetupWidget*>(sub->page()))
            return page;
    }
    return nullptr;
}

// Picks an entry the keypad's way: the combo has the focus and a digit
// names the entry.
void pickEntry(ScreensFixture& fixture, CustomComboBox* combo, int entry)
{
    combo->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(combo->hasFocus());
    fixture.press(Qt::Key(Qt::Key_0 + entry));
}

// The text a label shows, as the user reads it: markup it reads as rich
// text is gone.
QString shownText(const QLabel* label)
{
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

} // namespace

class TestPortSetup : public QObject
{
    Q_OBJECT

private slots:
    void reachedWithKeys_data();
    void reachedWithKeys();
    void labelsOnOnePortAtMost();
    void templateStoredAndShownAgain();
    void inputRowOnly();
    void deviceNameInTheHelpBubble_data();
    void deviceNameInTheHelpBubble();
    void shownInTheLanguage();
};

void TestPortSetup::reachedWithKeys_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestPortSetup::reachedWithKeys()
{
    QFETCH(int, panel);
    ScreensFixture fixture {LcdDisplay::ScreenType(panel)};
    MainWindow* window = fixture.window.get();
    fixture.press(Qt::Key_F7);
    fixture.press(Qt::Key_F8);
    fixture.press(Qt::Key_F6);
    fixture.press(Qt::Key_F5);
    QVERIFY(IsOnScreen<SerialSetupScreenLayoutStrategy>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Connections > Serial cable"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("Bluetooth|Serial Cable*|USB|WiFi|"));

    SerialSetupWidget* page = serialSetupPage(window);
    QVERIFY(page);
    QCOMPARE(page->port1Widget()->port(), kPort1);
    QCOMPARE(page->port2Widget()->port(), kPort2);
    // Port 1 has the focus, on its input field; every port starts as an
    // EID reader and sends nothing.
    QTRY_VERIFY(page->port1Widget()->inputFieldComboBox()->hasFocus());
    for (PortSetupWidget* port : {page->port1Widget(), page->port2Widget()}) {
        QVERIFY(port->inputFieldComboBox()->count() > 0);
        QCOMPARE(port->inputFieldComboBox()->currentData().toString(), QStringLiteral("eid"));
        QCOMPARE(port->labelComboBox()->currentText(), PortSetupPresenter::barcodeOutputNoneString());
        QCOMPARE(port->templateComboBox()->count(), 5);
        QCOMPARE(port->templateComboBox()->currentIndex(), 0);
        // Every row fits the page side by side with its combo boxes.
        QVERIFY2(port->templateComboBox()->geometry().right() <= page->viewport()->width(),
                 qPrintable(QString::number(port->templateComboBox()->geometry().right())));
    }
    fixture.press(Qt::Key_Escape);
    QVERIFY(!IsOnScreen<SerialSetupScreenLayoutStrategy>());
}

void TestPortSetup::labelsOnOnePortAtMost()
{
    ScreensFixture fixture;
    MainWindow* window = fixture.window.get();
    SerialPortManager* manager = Singleton<QuorvelApp>::instance().serialPortManager();
    const QList<ISerialPortManager::PrintLabel> choices = manager->possibleLabelPrintingList();
    QVERIFY2(choices.size() >= 2, "the unit's ID fields give at least two label choices");

    window->pushNewLayoutStrategy(new SerialSetupScreenLayoutStrategy(nullptr, nullptr));
    SerialSetupWidget* page = serialSetupPage(window);
    QVERIFY(page);
    CustomComboBox* label1 = page->port1Widget()->labelComboBox();
    CustomComboBox* label2 = page->port2Widget()->labelComboBox();
    QCOMPARE(label1->count(), choices.size() + 1);

    pickEntry(fixture, label1, 1);
    QCOMPARE(manager->getPortConfiguration(kPort1).barcodeField, choices.at(0).barcodeField);
    QCOMPARE(manager->getPortConfiguration(kPort1).textField, choices.at(0).textField);

    // A pair on port 2 takes label printing away from port 1.
    pickEntry(fixture, label2, 2);
    QCOMPARE(manager->getPortConfiguration(kPort2).barcodeField, choices.at(1).barcodeField);
    QCOMPARE(label1->currentText(), PortSetupPresenter::barcodeOutputNoneString());
    QVERIFY(manager->getPortConfiguration(kPort1).barcodeField.isEmpty());
    QVERIFY(manager->getPortConfiguration(kPort1).textField.isEmpty());

    // Back to port 1, then "None" there: neither port prints labels.
    pickEntry(fixture, label1, 1);
    QCOMPARE(label2->currentText(), PortSetupPresenter::barcodeOutputNoneString());
    QVERIFY(manager->getPortConfiguration(kPort2).barcodeField.isEmpty());
    pickEntry(fixture, label1, 0);
    QVERIFY(manager->getPortConfiguration(kPort1).barcodeField.isEmpty());
    QCOMPARE(label2->currentText(), PortSetupPresenter::barcodeOutputNoneString());
}

void TestPortSetup::templateStoredAndShownAgain()
{
    ScreensFixture fixture;
    MainWindow* window = fixture.window.get();
    SerialPortManager* manager = Singleton<QuorvelApp>::instance().serialPortManager();
    window->pushNewLayoutStrategy(new SerialSetupScreenLayoutStrategy(nullptr, nullptr));
    SerialSetupWidget* page = serialSetupPage(window);
    QVERIFY(page);

    pickEntry(fixture, page->port2Widget()->templateComboBox(), 3);
    const QString ticket = PortSetupPresenter::ticketTemplate();
    QCOMPARE(manager->getPortConfiguration(kPort2).outputFormat, ticket);
    QVERIFY(ticket.startsWith(QString(13, QLatin1Char(' ')) + QStringLiteral("Weight Ticket\r\nTime : ")));
    QVERIFY(ticket.contains(QString(39, QLatin1Char('=')) + QStringLiteral("\r\n${all}\r\n")));
    pickEntry(fixture, page->port1Widget()->templateComboBox(), 1);
    QCOMPARE(manager->getPortConfiguration(kPort1).outputFormat, QStringLiteral("${eid},${weight}\r\n"));
    // The port's outputter sends with the chosen template from now on.
    QCOMPARE(manager->getAppliedPortConfigurationName(kPort1), kPort1);

    // Laid out again, the page shows what was stored; a template that is
    // none of the offered ones is kept but shows nothing.
    fixture.press(Qt::Key_Escape);
    ISerialPortManager::PortConfiguration odd = manager->getPortConfiguration(kPort1);
    odd.outputFormat = QStringLiteral("${weight};\r\n");
    manager->setPortConfiguration(kPort1, odd);
    window->pushNewLayoutStrategy(new SerialSetupScreenLayoutStrategy(nullptr, nullptr));
    page = serialSetupPage(window);
    QVERIFY(page);
    QCOMPARE(page->port2Widget()->templateComboBox()->currentIndex(), 3);
    QCOMPARE(page->port1Widget()->templateComboBox()->currentIndex(), 0);
    QCOMPARE(manager->getPortConfiguration(kPort1).outputFormat, QStringLiteral("${weight};\r\n"));
}

void TestPortSetup::inputRowOnly()
{
    ScreensFixture fixture;
    SerialPortManager* manager = Singleton<QuorvelApp>::instance().serialPortManager();
    QWidget holder;
    PortSetupWidget reader(kPort1, QStringLiteral("Reader"), manager, nullptr, PortSetupWidget::Input, &holder);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    QVERIFY(reader.inputFieldComboBox()->isVisible());
    QVERIFY(!reader.labelComboBox()->isVisible());
    QVERIFY(!reader.templateComboBox()->isVisible());
    QCOMPARE(reader.focusProxy(), static_cast<QWidget*>(reader.inputFieldComboBox()));

    // A field change is stored with the device for the port.
    CustomComboBox* fields = reader.inputFieldComboBox();
    QVERIFY(fields->count() > 1);
    const int other = fields->currentIndex() == 0 ? 1 : 0;
    fields->setCurrentIndex(other);
    QCOMPARE(manager->getPortConfiguration(kPort1).inputField, fields->itemData(other).toString());
    QCOMPARE(manager->getPortConfiguration(kPort1).inputDevice, reader.inputDeviceComboBox()->currentData().toString());
}

void TestPortSetup::deviceNameInTheHelpBubble_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("markup") << QStringLiteral("<b>Bold</b>");
    QTest::newRow("ampersand") << QStringLiteral("Tom & Jerry");
}

void TestPortSetup::deviceNameInTheHelpBubble()
{
    QFETCH(QString, name);
    ScreensFixture fixture;
    ToolTipManager* tips = fixture.window->toolTipManager();
    QVERIFY(tips);
    auto* device = new PortSetupWidget(kPort1, name, Singleton<QuorvelApp>::instance().serialPortManager(), nullptr,
                                       PortSetupWidget::Input, fixture.window.get());
    device->setGeometry(50, 100, 600, 200);
    device->show();
    QStringList shown;
    for (CustomComboBox* box : {device->inputFieldComboBox(), device->inputDeviceComboBox()}) {
        box->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(box->hasFocus());
        fixture.press(Qt::Key_F12);
        QTRY_VERIFY(tips->isToolTipVisible());
        shown << shownText(tips->bubble()->toolTip());
        fixture.press(Qt::Key_Escape);
        QTRY_VERIFY(!tips->isToolTipVisible());
    }
    QCOMPARE(shown, (QStringList{name, name + QStringLiteral(" device type")}));
}

// The manager is made before the language is installed; the page shows the
// generic device and the output choices in the language, and a ticket
// chosen in English is still shown as the ticket, kept as it was chosen.
void TestPortSetup::shownInTheLanguage()
{
    ScreensFixture fixture;
    SerialPortManager* manager = Singleton<QuorvelApp>::instance().serialPortManager();
    ISerialPortManager::PortConfiguration configuration = manager->getPortConfiguration(kPort1);
    const QString englishTicket = PortSetupPresenter::ticketTemplate();
    configuration.outputFormat = englishTicket;
    manager->setPortConfiguration(kPort1, configuration);
    QTranslator german;
    QVERIFY(german.load(qEnvironmentVariable("QUORVEL_TEST_BINARY_DIR") + QStringLiteral("/translations/quorvel_de.qm")));
    QCoreApplication::installTranslator(&german);
    const auto remove = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });

    QWidget holder;
    PortSetupWidget port(kPort1, QStringLiteral("Port 1"), manager, nullptr,
                         PortSetupWidget::Input | PortSetupWidget::OutputOnId | PortSetupWidget::OutputOnRecord, &holder);
    QStringList devices;
    for (int i = 0; i < port.inputDeviceComboBox()->count(); ++i)
        devices << port.inputDeviceComboBox()->itemText(i);
    QVERIFY2(devices.contains(QStringLiteral("Allgemeines Ger\u00e4t")), qPrintable(devices.join(QLatin1Char('|'))));
    QCOMPARE(port.inputDeviceComboBox()->currentText(), QStringLiteral("Allgemeines Ger\u00e4t"));
    QStringList labels;
    for (const QLabel* label : port.findChildren<QLabel*>())
        labels << label->text();
    QVERIFY2(labels.contains(QStringLiteral("je Tier")) && labels.contains(QStringLiteral("bei Gewichtserfassung")),
             qPrintable(labels.join(QLatin1Char('|'))));
    QCOMPARE(port.templateComboBox()->currentIndex(), 3);
    QCOMPARE(port.templateComboBox()->currentText(), QStringLiteral("Beleg"));
    QCOMPARE(manager->getPortConfiguration(kPort1).outputFormat, englishTicket);
}

QTEST_MAIN(TestPortSetup)
#include "tst_portsetup.moc"
