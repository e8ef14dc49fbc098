// The USB setup screen: reached from the connection setup keys, the modes
// offered by the mode in use, a choice switching the running gadget, a
// change made elsewhere moving the selection without echo, the attached
// reader's name, and the settings saved on leaving.

#include "customwidgets/customcombobox.h"
#include "hardware/activeobject.h"
#include "hardware/hidinput.h"
#include "layoutstrategy/usbsetupscreenlayoutstrategy.h"
#include "mvp/generalsetup/generalsetupmodel.h"
#include "mvp/portsetup/portsetupwidget.h"
#include "mvp/usbsetup/usbsetupwidget.h"
#include "namingservice/inamingservice.h"
#include "serialport/serialportmanager.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_keys.h"

#include <QLabel>

namespace {

// A USB gadget that counts what the mode switch asks of it.
class UsbSetupGadget : public ActiveObject
{
    Q_OBJECT
public:
    // The tests hand these gadgets to no one, so the name bound here is the link by which a mode
    // switch can reach them. The same name is kept in m_name because the destructor needs it to
    // undo the binding.
    UsbSetupGadget(const QString& name, QObject* parent)
        : ActiveObject(parent)
        , m_name(name)
    {
        INamingService::instance()->bind(this, name);
    }
    // Takes the name out of the naming service before the object is gone, so the next test can
    // bind a fresh gadget under the same name and no lookup meets a dead one.
    ~UsbSetupGadget() override { INamingService::instance()->unbind(m_name); }
    void start() override { ++starts; }
    void stop() override { ++stops; }
    // Counts rather than flags: the tests compare with exactly 1, so a switch that starts or stops
    // a gadget twice fails too.
    int starts = 0;
    int stops = 0;

private:
    QString m_name;
};

// Gives the first subwindow page of this type, or null when none is open. qobject_cast yields null
// for a page of another type, which makes the loop pass over it. Callers check the result before
// using it.
USBSetupWidget* shownUsbSetupPage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (auto* page = qobject_cast<USBSetupWidget*>(sub->page()))
            return page;
    }
    return nullptr;
}

// Keeps the order of the entries, so one comparison checks both which modes are offered and where
// they stand.
QStringList comboTexts(const CustomComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

class TestUsbSetup : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot after every test function and every data row, also after a check has
    // failed and returned early. Names bound by the gadgets therefore never outlast their test.
    void cleanup();
    void modesOffered_data();
    void modesOffered();
    void choiceSwitchesTheGadgetAndIsSavedOnLeaving();
    void changeElsewhereMovesTheSelection();
    void scannerLineFollowsTheReader();

private:
    ScreensFixture& start(LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480);
    void openWithKeys(ScreensFixture& fixture);

    // Declared first, so that even without cleanup() the members would be destroyed with the
    // fixture last.
    std::unique_ptr<ScreensFixture> m_fixture;
    std::unique_ptr<UsbSetupGadget> m_massStorage;
    std::unique_ptr<UsbSetupGadget> m_ethernet;
    std::unique_ptr<UsbSetupGadget> m_serial;
    std::unique_ptr<HidInput> m_reader;
};

// Builds the surroundings for one test or data row. The fixture comes first and the gadgets and
// reader after it; cleanup() goes the opposite way. The returned reference is good until cleanup()
// runs.
ScreensFixture& TestUsbSetup::start(LcdDisplay::ScreenType panel)
{
    m_fixture = std::make_unique<ScreensFixture>(panel);
    m_massStorage = std::make_unique<UsbSetupGadget>(QStringLiteral("MassStorageGadget"), nullptr);
    m_ethernet = std::make_unique<UsbSetupGadget>(QStringLiteral("EthernetGadget"), nullptr);
    m_serial = std::make_unique<UsbSetupGadget>(QStringLiteral("SerialGadget"), nullptr);
    // No parent is given to the reader or the gadgets, so the unique_ptr members are their sole
    // owners.
    m_reader = std::make_unique<HidInput>(nullptr);
    return *m_fixture;
}

void TestUsbSetup::cleanup()
{
    // Reverse of the order in start(): whatever was built on top of the fixture goes before the
    // fixture does.
    m_reader.reset();
    m_serial.reset();
    m_ethernet.reset();
    m_massStorage.reset();
    m_fixture.reset();
}

void TestUsbSetup::openWithKeys(ScreensFixture& fixture)
{
    // Settings > Connections, then its "USB" key.
    fixture.press(Qt::Key_F7);
    fixture.press(Qt::Key_F8);
    fixture.press(Qt::Key_F6);
    // The soft keys run from F4 to F8, left to right. USB is the third of them, hence F6.
    fixture.press(Qt::Key_F6);
    // A failure here returns from this helper only and the calling test runs on, which is why the
    // callers still check the page pointer they look up next.
    QVERIFY(IsOnScreen<USBSetupScreenLayoutStrategy>());
}

void TestUsbSetup::modesOffered_data()
{
    // Panel and mode travel as int and are cast back to their enums in the test.
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("selected");
    QTest::newRow("ethernet, 800x480") << int(LcdDisplay::Screen800by480) << int(IGeneralSetupModel::USB_Ethernet)
                                       << QStringList {"Ethernet", "Legacy Serial"} << "Ethernet";
    QTest::newRow("legacy serial, 1024x600")
        << int(LcdDisplay::Screen1024by600) << int(IGeneralSetupModel::USB_Serial)
        << QStringList {"Ethernet", "Legacy Serial"} << "Legacy Serial";
    // Mass Storage is offered only while it is the mode in use; the two rows above expect a list
    // without it.
    QTest::newRow("mass storage, 800x480") << int(LcdDisplay::Screen800by480)
                                           << int(IGeneralSetupModel::USB_MassStorage)
                                           << QStringList {"Mass Storage", "Ethernet", "Legacy Serial"}
                                           << "Mass Storage";
}

void TestUsbSetup::modesOffered()
{
    QFETCH(int, panel);
    QFETCH(int, mode);
    QFETCH(QStringList, entries);
    QFETCH(QString, selected);
    ScreensFixture& fixture = start(LcdDisplay::ScreenType(panel));
    // Set before the page is opened, because the list is expected to be filled according to the
    // mode found at that moment.
    Singleton<QuorvelApp>::instance().generalSetupModel()->setUSBMode(IGeneralSetupModel::USBMode(mode));
    MainWindow* window = fixture.window.get();
    openWithKeys(fixture);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Connections > USB"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("Bluetooth|Serial Cable|USB*|WiFi|"));
    USBSetupWidget* page = shownUsbSetupPage(window);
    QVERIFY(page);
    QCOMPARE(comboTexts(page->usbModeComboBox()), entries);
    QCOMPARE(page->usbModeComboBox()->currentText(), selected);
    // Focus may arrive through the event loop, so this waits instead of checking once.
    QTRY_VERIFY(page->usbModeComboBox()->hasFocus());
    QCOMPARE(page->scannerPortWidget()->port(), SerialPortManager::kHIDName);
    // Compares the whole set of flags: a part shown in addition to Input would fail as well.
    QCOMPARE(page->scannerPortWidget()->parts(), PortSetupWidget::UIParts(PortSetupWidget::Input));
    QCOMPARE(page->serialPortWidget()->port(), SerialPortManager::kSerialGadgetPortName);
    QCOMPARE(page->serialPortWidget()->parts(), PortSetupWidget::UIParts(PortSetupWidget::OutputOnRecord));
    QVERIFY(page->findAllObjectsToSave().isEmpty());
}

void TestUsbSetup::choiceSwitchesTheGadgetAndIsSavedOnLeaving()
{
    ScreensFixture& fixture = start();
    GeneralSetupModel* model = Singleton<QuorvelApp>::instance().generalSetupModel();
    QCOMPARE(model->usbMode(), IGeneralSetupModel::USB_Ethernet);
    openWithKeys(fixture);
    USBSetupWidget* page = shownUsbSetupPage(fixture.window.get());
    QVERIFY(page);
    QTRY_VERIFY(page->usbModeComboBox()->hasFocus());
    // Removed after the page is open, so that finding the file later proves it was written again
    // by this visit.
    QFile::remove(QuorvelApp::kCurrentSettingsFile);

    // Entry 1 is "Legacy Serial".
    fixture.press(Qt::Key_1);
    // Digit keys pick by index from 0: of Ethernet (0) and Legacy Serial (1), key 1 takes the
    // second.
    QCOMPARE(page->usbModeComboBox()->currentText(), QStringLiteral("Legacy Serial"));
    QCOMPARE(model->usbMode(), IGeneralSetupModel::USB_Serial);
    // A choice made on the page changes both the mode in use and the user's own choice. A change
    // made elsewhere must leave the latter alone, as changeElsewhereMovesTheSelection() checks.
    QCOMPARE(model->customUsbMode(), IGeneralSetupModel::USB_Serial);
    QCOMPARE(m_serial->starts, 1);
    QCOMPARE(m_ethernet->stops, 1);
    // The choice takes effect at once but is not yet saved; only leaving the page with F9 writes
    // the file.
    QVERIFY(!QFile::exists(QuorvelApp::kCurrentSettingsFile));

    fixture.press(Qt::Key_F9);
    QTRY_VERIFY(!IsOnScreen<USBSetupScreenLayoutStrategy>());
    QTRY_VERIFY(QFile::exists(QuorvelApp::kCurrentSettingsFile));
}

void TestUsbSetup::changeElsewhereMovesTheSelection()
{
    ScreensFixture& fixture = start();
    GeneralSetupModel* model = Singleton<QuorvelApp>::instance().generalSetupModel();
    openWithKeys(fixture);
    USBSetupWidget* page = shownUsbSetupPage(fixture.window.get());
    QVERIFY(page);
    // Read before the mode is changed, to show later that moving the selection did not count as
    // the user choosing.
    const IGeneralSetupModel::USBMode custom = model->customUsbMode();
    model->setUSBMode(IGeneralSetupModel::USB_Serial);
    QCOMPARE(page->usbModeComboBox()->currentText(), QStringLiteral("Legacy Serial"));
    // Nothing went back: the user's own choice is as it was.
    QCOMPARE(model->customUsbMode(), custom);
    // The gadget is started once by the model's own switch. An echo from the moved selection could
    // show up as a second start.
    QCOMPARE(m_serial->starts, 1);
    // A mode the list does not offer leaves the selection.
    model->setUSBMode(IGeneralSetupModel::USB_MassStorage);
    // The list was filled without Mass Storage when the page opened and is not refilled, so there
    // is no entry to move to.
    QCOMPARE(page->usbModeComboBox()->currentText(), QStringLiteral("Legacy Serial"));
    QCOMPARE(model->customUsbMode(), custom);
}

void TestUsbSetup::scannerLineFollowsTheReader()
{
    ScreensFixture& fixture = start();
    // Named before the page exists, so the first text has to come from the reader's present state.
    // The later names test the updates while the page is open.
    m_reader->setDeviceName(QStringLiteral("Scanner A"));
    openWithKeys(fixture);
    USBSetupWidget* page = shownUsbSetupPage(fixture.window.get());
    QVERIFY(page);
    QVERIFY(page->connectedDeviceLabel()->isVisible());
    QCOMPARE(page->connectedDeviceLabel()->text(), QStringLiteral("Connected device: Scanner A"));
    // An empty name stands for no reader, and the whole line disappears rather than showing a
    // label with nothing after it.
    m_reader->setDeviceName(QString());
    QVERIFY(!page->connectedDeviceLabel()->isVisible());
    m_reader->setDeviceName(QStringLiteral("Reader B"));
    QVERIFY(page->connectedDeviceLabel()->isVisible());
    QCOMPARE(page->connectedDeviceLabel()->text(), QStringLiteral("Connected device: Reader B"));
    // The reader's own name is shown as it is written, never read as markup.
    m_reader->setDeviceName(QStringLiteral("<b>Bold</b>"));
    QCOMPARE(page->connectedDeviceLabel()->text(), QStringLiteral("Connected device: <b>Bold</b>"));
    // text() returns the same string whatever the format, so the comparison above cannot tell
    // whether the tags would be rendered. With QLabel's default, Qt::AutoText, this name would be
    // shown in bold.
    QCOMPARE(page->connectedDeviceLabel()->textFormat(), Qt::PlainText);
}

QTEST_MAIN(TestUsbSetup)
#include "tst_usbsetup.moc"
