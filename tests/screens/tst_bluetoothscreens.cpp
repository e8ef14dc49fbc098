// The Bluetooth screens driven with keys: the settings page with its devices
// table and device menus, the device's I/O setup and diagnostics, and the
// scan key; on a Bluetooth double, and end to end on the simulated board.

#include "contextaction/contextmenumanager.h"
#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customfocusablelabel.h"
#include "customwidgets/custommulticolumncontextmenu.h"
#include "customwidgets/customsinglecolumncontextmenu.h"
#include "customwidgets/qprogressindicator.h"
#include "hardware/bluetoothmanager.h"
#include "layoutstrategy/bluetoothdiagnosticscreenlayoutstrategy.h"
#include "layoutstrategy/bluetoothsettingscreenlayoutstrategy.h"
#include "layoutstrategy/bluetoothsetupscreenlayoutstrategy.h"
#include "layoutstrategy/helpbrowserscreenlayoutstrategy.h"
#include "layoutstrategy/usbsetupscreenlayoutstrategy.h"
#include "mvp/bluetoothsetting/bluetoothdevicesmodel.h"
#include "mvp/bluetoothsetting/bluetoothdevicestableview.h"
#include "mvp/bluetoothsetting/bluetoothdiagnosticwidget.h"
#include "mvp/bluetoothsetting/bluetoothsettingwidget.h"
#include "mvp/bluetoothsetting/bluetoothsetupwidget.h"
#include "mvp/portsetup/portsetupwidget.h"
#include "openmenutexts.h"
#include "platform/bluetoothtools.h"
#include "settings/settingscontainer.h"
#include "windowwidgets/subwindow.h"

#include "screens_bluetoothdouble.h"
#include "screens_fixture.h"
#include "screens_keys.h"
#include "screens_wifidouble.h"

#include <QDomDocument>
#include <QFormLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>

namespace {
using BtDevice = IBluetoothManager::Device;

// Devices are told apart by address, not by name: focusRow() looks a row up by it, and
// deviceMenus() lists two devices that are both called "Other". These four must therefore stay
// distinct.
const QString kReader = QStringLiteral("00:07:80:3A:11:02");
const QString kPrinter = QStringLiteral("00:07:80:3A:11:03");
const QString kDrafter = QStringLiteral("00:07:80:3A:11:04");
const QString kPhone = QStringLiteral("00:07:80:3A:11:05");

// Walks the window's sub-windows and returns the first page of the wanted type, or null when none
// is shown. Callers check the result with QVERIFY before they use it.
template <class Page>
Page* shownPage(MainWindow* window)
{
    for (SubWindow* sub : window->findChildren<SubWindow*>()) {
        if (auto* page = qobject_cast<Page*>(sub->page()))
            return page;
    }
    return nullptr;
}

// The rows as shown: "device/status" each.
QStringList shownRows(const QAbstractItemModel* model)
{
    // Joining both columns into one text per row lets a single QCOMPARE check the order, the texts
    // and the number of rows. A device named Reader that is in range gives "Reader/Available".
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString() + QLatin1Char('/') + model->index(row, 1).data().toString();
    return rows;
}

QString formValue(const QFormLayout* form, const QString& label)
{
    for (int row = 0; row < form->rowCount(); ++row) {
        auto* name = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        auto* value = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::FieldRole)->widget());
        // Texts from the devices are never read as markup.
        if (name && value && name->text() == label)
            return value->textFormat() == Qt::PlainText ? value->text() : QStringLiteral("<markup>");
    }
    return QStringLiteral("<none>");
}
} // namespace

// The tests press keys on a real main window and then check two things: what the widgets show, and
// which commands reached the Bluetooth double, which records them as texts in its calls list.
// Comparing that whole list also proves that nothing else was asked of the manager and that the
// order was right.
class TestBluetoothScreens : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test function, and again for each data
    // row, so no row sees the devices or calls of the row before.
    void init();
    void cleanup();

    void enteredWhileOff_data();
    void enteredWhileOff();
    void choosingOnAndOff();
    void scanOnEntry_data();
    void scanOnEntry();
    void tableOrder();
    void connectionMovesTheRowUp();
    void deviceMenus_data();
    void deviceMenus();
    void menuCommands_data();
    void menuCommands();
    void countdown_data();
    void countdown();
    void otherStatusesChangeNothing();
    void diagnostics_data();
    void diagnostics();
    void setupScreen_data();
    void setupScreen();
    void scanKeyFollowsTheManager();
    void realManagerEndToEnd();

private:
    // Settings > Connections (the Bluetooth settings) from the home screen.
    BluetoothSettingWidget* enterWithKeys();
    // The page with the table focused on the device's row.
    BluetoothSettingWidget* focusRow(const QString& address);
    // Asked of the current window on each call, because several tests replace the fixture and its
    // window with it; a stored pointer would then be stale.
    ContextMenuManager* menus() const { return m_fixture->window->contextMenuManager().data(); }

    // The test owns the doubles and the application gets bare pointers to them, so they have to
    // outlive the window that uses them. Left to the destructor, members go in reverse order and
    // the doubles would go first; cleanup() resets them in the needed order.
    std::unique_ptr<ScreensFixture> m_fixture;
    std::unique_ptr<ScreensBluetoothDouble> m_bluetooth;
    std::unique_ptr<ScreensWiFiDouble> m_wifi;
};

void TestBluetoothScreens::init()
{
    m_fixture = std::make_unique<ScreensFixture>();
    m_bluetooth = std::make_unique<ScreensBluetoothDouble>();
    m_wifi = std::make_unique<ScreensWiFiDouble>();
    // The doubles go in before any screen is entered, so the pages find them when they ask for a
    // manager. A test that builds another fixture repeats these two calls. Wi-Fi needs a double as
    // well because entering the Bluetooth settings switches it off.
    Singleton<QuorvelApp>::instance().replaceWiFiManager(m_wifi.get());
    Singleton<QuorvelApp>::instance().replaceBluetoothManager(m_bluetooth.get());
}

void TestBluetoothScreens::cleanup()
{
    // The window goes first because its pages may still call the manager as they are destroyed:
    // the diagnostics page, for one, stops its measurement then.
    m_fixture.reset();
    m_bluetooth.reset();
    m_wifi.reset();
}

// Expects the home screen, since the three keys are pressed blindly from there. Returns null when
// they end on another screen, so that a changed menu path fails at the caller's QVERIFY and not on
// a missing widget.
BluetoothSettingWidget* TestBluetoothScreens::enterWithKeys()
{
    m_fixture->press(Qt::Key_F7);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F6);
    if (!IsOnScreen<BluetoothSettingScreenLayoutStrategy>())
        return nullptr;
    return shownPage<BluetoothSettingWidget>(m_fixture->window.get());
}

// Goes through enterWithKeys() first, so it too has to start from the home screen, and the devices
// must be set on the double beforehand. Returns null if the screen did not open or the table did
// not get the focus.
BluetoothSettingWidget* TestBluetoothScreens::focusRow(const QString& address)
{
    BluetoothSettingWidget* page = enterWithKeys();
    if (!page)
        return nullptr;
    QAbstractItemModel* model = page->tableView()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        // The address is read from the user role of the first column. The table sorts its rows, so
        // a device's place in the double's list says nothing about its row. If no row matches, the
        // current row stays as it was.
        if (model->index(row, 0).data(Qt::UserRole).toString() == address)
            page->tableView()->setCurrentIndex(model->index(row, 0));
    }
    page->tableView()->setFocus(Qt::OtherFocusReason);
    // Focus may arrive some event loop turns later, and keys pressed before that would go to
    // another widget.
    if (!QTest::qWaitFor([page] { return page->tableView()->hasFocus(); }))
        return nullptr;
    return page;
}

void TestBluetoothScreens::enteredWhileOff_data()
{
    // The panel travels as an int and is turned back into a ScreenType in the test, so the enum
    // needs no metatype registration to serve as a data column.
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestBluetoothScreens::enteredWhileOff()
{
    QFETCH(int, panel);
    // The reset comes first because make_unique builds the new fixture before the assignment
    // destroys the old one; without it two fixtures would exist at the same time.
    m_fixture.reset();
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    Singleton<QuorvelApp>::instance().replaceWiFiManager(m_wifi.get());
    Singleton<QuorvelApp>::instance().replaceBluetoothManager(m_bluetooth.get());
    // Starts from a mode other than off, so that the later check for WIFI_OFF proves a change.
    m_wifi->mode = IWiFiManager::WIFI_STATION;
    // The row height check below needs at least one row, even though Bluetooth itself is off here.
    m_bluetooth->devices = {ScreensBluetoothDouble::device(QStringLiteral("Reader"), kReader)};
    BluetoothSettingWidget* page = enterWithKeys();
    QVERIFY(page);
    // A row holds the panel's table font.
    QVERIFY(page->tableView()->rowHeight(0) > QFontMetrics(page->tableView()->font()).height());
    MainWindow* window = m_fixture->window.get();
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Connections > Bluetooth"));
    // The text ends in a bar because the fifth place is empty: while Bluetooth is off there is no
    // search key at all, as opposed to a greyed one, which would carry a tilde.
    QCOMPARE(screensShownKeys(window), QStringLiteral("Bluetooth*|Serial Cable|USB|WiFi|"));
    // Wi-Fi goes off on the way in; Bluetooth is left as it is.
    QCOMPARE(m_wifi->mode, IWiFiManager::WIFI_OFF);
    QCOMPARE(page->onOffComboBox()->currentText(), QStringLiteral("Off"));
    QVERIFY(page->pages()->currentWidget() != page->onPage());
    // An empty list shows that merely entering neither switches Bluetooth nor starts a scan.
    QVERIFY(m_bluetooth->calls.isEmpty());
    QTRY_VERIFY(page->onOffComboBox()->hasFocus());
    // The hint names the PIN from the settings and fits the page's width.
    QVERIFY(page->troubleTip()->text().endsWith(QStringLiteral("Bluetooth PIN is 4826")));
    QVERIFY(page->troubleTip()->geometry().right() <= page->viewport()->width());
    m_fixture->press(Qt::Key_Escape);
    QVERIFY(!IsOnScreen<BluetoothSettingScreenLayoutStrategy>());
}

void TestBluetoothScreens::choosingOnAndOff()
{
    m_bluetooth->devices = {ScreensBluetoothDouble::device(QStringLiteral("Reader"), kReader)};
    BluetoothSettingWidget* page = enterWithKeys();
    QVERIFY(page);
    // The digit keys below act on the combo box, so it must have the focus before they are
    // pressed.
    QTRY_VERIFY(page->onOffComboBox()->hasFocus());
    MainWindow* window = m_fixture->window.get();

    m_fixture->press(Qt::Key_1);
    // The order is part of the check: Bluetooth is enabled before the scan is asked for. Entering
    // the screen while off recorded nothing, so these three calls all come from the one key press.
    QCOMPARE(m_bluetooth->calls, QStringList({"enable 1", "shadow 1", "scan"}));
    QCOMPARE(page->onOffComboBox()->currentText(), QStringLiteral("On"));
    QCOMPARE(page->pages()->currentWidget(), page->onPage());
    // The scan runs, so the search key is there but greyed.
    QCOMPARE(screensShownKeys(window), QStringLiteral("Bluetooth*|Serial Cable|USB|WiFi|Bluetooth Search~"));
    QTRY_VERIFY(page->scanIndicator()->isAnimated());
    emit m_bluetooth->scanFinished();
    QVERIFY(!page->scanIndicator()->isAnimated());

    // Drops the calls from switching on, so that the next comparison sees what switching off does
    // and nothing more.
    m_bluetooth->calls.clear();
    page->onOffComboBox()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(page->onOffComboBox()->hasFocus());
    m_fixture->press(Qt::Key_0);
    // The scan is aborted as part of switching off, after the manager has been told to disable
    // itself.
    QCOMPARE(m_bluetooth->calls, QStringList({"enable 0", "shadow 0", "abortScan"}));
    QCOMPARE(screensShownKeys(window), QStringLiteral("Bluetooth*|Serial Cable|USB|WiFi|"));
    QVERIFY(page->pages()->currentWidget() != page->onPage());
}

void TestBluetoothScreens::scanOnEntry_data()
{
    QTest::addColumn<int>("above");
    // Counts the scans of the whole test, the one from the first entry included. So 1 means that
    // coming back started none, and 2 that it started one more.
    QTest::addColumn<int>("scans");
    QTest::newRow("back from the I/O setup") << 0 << 1;
    QTest::newRow("back from the diagnostics") << 1 << 1;
    QTest::newRow("back from help") << 2 << 1;
    // The I/O setup, the diagnostics and help count as a short absence from the settings page,
    // while coming back from the USB setup counts as a new entry and scans again.
    QTest::newRow("back from the USB setup") << 3 << 2;
}

void TestBluetoothScreens::scanOnEntry()
{
    QFETCH(int, above);
    QFETCH(int, scans);
    // With Bluetooth on, entering the page starts a scan by itself; this gives the count its first
    // 1.
    m_bluetooth->enabled = true;
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new BluetoothSettingScreenLayoutStrategy(nullptr, nullptr));
    QCOMPARE(m_bluetooth->calls.count(QStringLiteral("scan")), 1);
    AbstractLayoutStrategy* next = nullptr;
    if (above == 0)
        next = new BluetoothSetupScreenLayoutStrategy(nullptr, nullptr);
    else if (above == 1)
        next = new BluetoothDiagnosticScreenLayoutStrategy(kReader, nullptr, nullptr);
    else if (above == 2)
        next = new HelpBrowserScreenLayoutStrategy(nullptr, nullptr);
    else
        next = new USBSetupScreenLayoutStrategy(nullptr, nullptr);
    window->pushNewLayoutStrategy(next);
    // Takes one saved screen off the stack, which brings back the settings screen from below the
    // one just pushed.
    window->popSavedLayoutStrategy(1);
    QVERIFY(IsOnScreen<BluetoothSettingScreenLayoutStrategy>());
    QCOMPARE(m_bluetooth->calls.count(QStringLiteral("scan")), scans);
}

void TestBluetoothScreens::tableOrder()
{
    using D = ScreensBluetoothDouble;
    // The four flags are connected, auto-connect, paired and in range, in that order. The list is
    // given out of order on purpose of the check: names mix upper and lower case, one is empty and
    // one looks like markup.
    m_bluetooth->devices = {
        D::device(QStringLiteral("zeta"), QStringLiteral("00:00:00:00:00:01"), false, false, false, false),
        D::device(QStringLiteral("Yak"), QStringLiteral("00:00:00:00:00:02"), false, false, false, true),
        D::device(QStringLiteral("beta"), QStringLiteral("00:00:00:00:00:03"), false, false, true, false),
        D::device(QStringLiteral("Alpha"), QStringLiteral("00:00:00:00:00:04"), false, false, true, true),
        D::device(QStringLiteral("gamma"), QStringLiteral("00:00:00:00:00:05"), false, true, true, true),
        D::device(QStringLiteral("Delta"), QStringLiteral("00:00:00:00:00:06"), false, true, true, false),
        D::device(QStringLiteral("omega"), QStringLiteral("00:00:00:00:00:07"), true, true, true, true),
        D::device(QStringLiteral("Kappa"), QStringLiteral("00:00:00:00:00:08"), true, false, true, true),
        D::device(QString(), QStringLiteral("00:00:00:00:00:09"), false, false, false, true),
        D::device(QStringLiteral("<b>Phone</b>"), QStringLiteral("00:00:00:00:00:0A"), false, false, false, false),
    };
    // A phone connected over BLE shows the status Connected, yet it is not lifted to the connected
    // devices at the top; it stays among the unpaired ones.
    m_bluetooth->devices.last().connectedViaBle = true;
    // This is Delta's address. Delta is out of range, so the expected "Connecting..." also shows
    // that a running connection attempt takes precedence over Unavailable.
    m_bluetooth->connecting = QStringList{QStringLiteral("00:00:00:00:00:06")};
    BluetoothDevicesModel model(m_bluetooth.get());
    // Connected devices come first, then auto-connect ones, then paired ones, then the rest, where
    // those in range precede those out of range. Names decide within a group, regardless of case:
    // Kappa before omega, Alpha before beta. The nameless device leads the unpaired ones in range,
    // because its empty name sorts before Yak; the "No name" text with the address is for display.
    QCOMPARE(shownRows(&model), QStringList({"Kappa/Connected", "omega/Connected", "Delta/Connecting...",
                                             "gamma/Available", "Alpha/Available", "beta/Unavailable",
                                             "No name (00:00:00:00:00:09)/Available", "Yak/Available",
                                             "<b>Phone</b>/Connected", "zeta/Unavailable"}));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Device"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Status"));
    // The address is available from the status column too, not just from the name column that
    // focusRow() reads.
    QCOMPARE(model.index(0, 1).data(Qt::UserRole).toString(), QStringLiteral("00:00:00:00:00:08"));

    // A second report of a known address updates its row; a new one is inserted in place.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // This address belonged to zeta, the last row. Under its new name the device is in range and
    // unpaired, so it moves up to row 7, behind the nameless device at row 6. Yak drops to row 8
    // and the phone to row 9, and the count stays at 10.
    m_bluetooth->update(D::device(QStringLiteral("Aardvark"), QStringLiteral("00:00:00:00:00:01")));
    QCOMPARE(model.rowCount(), 10);
    QCOMPARE(model.index(7, 0).data().toString(), QStringLiteral("Aardvark"));
    QCOMPARE(model.index(9, 0).data().toString(), QStringLiteral("<b>Phone</b>"));
    // Sends the signal alone, without adding the device to the double's list. Its row lands at 8,
    // between Aardvark and Yak.
    emit m_bluetooth->deviceDiscovered(D::device(QStringLiteral("bison"), QStringLiteral("00:00:00:00:00:0B")));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(model.index(8, 0).data().toString(), QStringLiteral("bison"));
    // A scan starts again from the manager's list.
    m_bluetooth->initiateScan();
    // The table held 11 rows before the scan. The eleventh, bison, is gone because the manager's
    // list never had it.
    QCOMPARE(model.rowCount(), 10);
}

void TestBluetoothScreens::connectionMovesTheRowUp()
{
    using D = ScreensBluetoothDouble;
    m_bluetooth->enabled = true;
    m_bluetooth->devices = {D::device(QStringLiteral("Kappa"), kReader, true),
                            D::device(QStringLiteral("beta"), kPrinter, false, false, true, true),
                            D::device(QStringLiteral("Alpha"), kDrafter, false, false, true, true),
                            D::device(QStringLiteral("Omega"), kPhone, false, false, true, true)};
    BluetoothSettingWidget* page = enterWithKeys();
    QVERIFY(page);
    QAbstractItemModel* model = page->tableView()->model();
    QCOMPARE(shownRows(model), QStringList({"Kappa/Connected", "Alpha/Available", "beta/Available",
                                            "Omega/Available"}));
    // The spies are created after the page has filled its table, so they count just the signals of
    // the updates below.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy moved(model, &QAbstractItemModel::rowsMoved);
    QSignalSpy layout(model, &QAbstractItemModel::layoutChanged);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    auto* delegate = qobject_cast<CustomTableViewDelegate*>(page->tableView()->itemDelegate());
    QVERIFY(delegate);
    QVERIFY(!delegate->shouldBeBold(model->index(3, 0)));

    // Omega becomes connected and belongs behind Kappa, so it goes from row 3 to row 1, while
    // Alpha and beta each slip down by one.
    m_bluetooth->update(D::device(QStringLiteral("Omega"), kPhone, true, false, true, true));
    QCOMPARE(shownRows(model), QStringList({"Kappa/Connected", "Omega/Connected", "Alpha/Available",
                                            "beta/Available"}));
    // The reordering is reported as one change of content covering rows 1 to 3 in both columns,
    // the span between the old and the new place. Row 0 is not touched, and no move, insert or
    // layout signal is sent.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), model->index(1, 0));
    QCOMPARE(changed.first().at(1).toModelIndex(), model->index(3, 1));
    QCOMPARE(moved.count() + layout.count() + inserted.count(), 0);
    // Bold print follows the connection and not the row: row 1 now holds Omega, row 2 the
    // unconnected Alpha.
    QVERIFY(delegate->shouldBeBold(model->index(1, 0)));
    QVERIFY(!delegate->shouldBeBold(model->index(2, 0)));

    // A status report repaints only its row.
    emit m_bluetooth->btStatusChanged(m_bluetooth->devices.at(1));
    // Position 1 in the double's list is beta, which the table shows in row 3. The spy has kept
    // the earlier change, so the total is 2 and the new one is the last.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toModelIndex(), model->index(3, 0));
    QCOMPARE(changed.last().at(1).toModelIndex(), model->index(3, 1));
}

void TestBluetoothScreens::deviceMenus_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("autoConnect");
    QTest::addColumn<bool>("paired");
    QTest::addColumn<bool>("inRange");
    QTest::addColumn<bool>("ble");
    // Counts connected devices besides the one whose menu is opened. The test has two addresses
    // ready for them, so 2 is the highest usable value.
    QTest::addColumn<int>("othersConnected");
    QTest::addColumn<QStringList>("menu");
    const QString configuration = QStringLiteral("Configuration...");
    const QString diagnostics = QStringLiteral("Diagnostics...");
    QTest::newRow("connected") << true << false << true << true << false << 0
                               << QStringList{"Disconnect", configuration, diagnostics};
    // One other connected device does not take Connect away; the row with two below does.
    QTest::newRow("paired in range") << false << false << true << true << false << 1
                                     << QStringList{"Connect", "Forget", configuration, diagnostics};
    // With auto-connect set the command reads "Forget device" in place of "Forget".
    QTest::newRow("auto-connect in range") << false << true << true << true << false << 1
                                           << QStringList{"Connect", "Forget device", configuration, diagnostics};
    // Out of range there is nothing to connect to, so Connect is missing, but the pairing can
    // still be forgotten.
    QTest::newRow("paired out of range") << false << false << true << false << false << 0
                                         << QStringList{"Forget", configuration, diagnostics};
    QTest::newRow("auto-connect out of range") << false << true << true << false << false << 0
                                               << QStringList{"Forget device", configuration, diagnostics};
    // The device is in range, yet with two others connected Connect is not offered. It is not
    // paired either, so there is nothing to forget.
    QTest::newRow("two others connected") << false << false << false << true << false << 2
                                          << QStringList{configuration, diagnostics};
    // Although it counts as connected, a BLE phone gets no Disconnect.
    QTest::newRow("phone on BLE") << true << false << false << true << true << 0
                                  << QStringList{configuration, diagnostics};
}

void TestBluetoothScreens::deviceMenus()
{
    QFETCH(bool, connected);
    QFETCH(bool, autoConnect);
    QFETCH(bool, paired);
    QFETCH(bool, inRange);
    QFETCH(bool, ble);
    QFETCH(int, othersConnected);
    QFETCH(QStringList, menu);
    m_bluetooth->enabled = true;
    BtDevice device = ScreensBluetoothDouble::device(QStringLiteral("Reader"), kReader, connected, autoConnect,
                                                     paired, inRange);
    device.connectedViaBle = ble;
    m_bluetooth->devices = {device};
    const QStringList others{kPrinter, kDrafter};
    for (int i = 0; i < othersConnected; ++i)
        m_bluetooth->devices << ScreensBluetoothDouble::device(QStringLiteral("Other"), others.at(i), true);
    // The other devices are connected and so sort above the reader; the row has to be found by
    // address, as row 0 would open the wrong menu.
    QVERIFY(focusRow(kReader));
    m_fixture->press(Qt::Key_Return);
    QVERIFY(menus()->isContextMenuPresent());
    QCOMPARE(TestSupport::openMenuTexts(menus()), menu);
}

void TestBluetoothScreens::menuCommands_data()
{
    QTest::addColumn<bool>("connected");
    // The number of Down presses from the first menu entry to the wanted one. For a paired device
    // in range the menu starts with Connect and Forget, so Forget takes one press.
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("call");
    QTest::newRow("Connect") << false << 0 << QStringLiteral("connect ") + kReader;
    QTest::newRow("Forget") << false << 1 << QStringLiteral("unpair ") + kReader;
    QTest::newRow("Disconnect") << true << 0 << QStringLiteral("disconnect ") + kReader;
}

void TestBluetoothScreens::menuCommands()
{
    QFETCH(bool, connected);
    QFETCH(int, downs);
    QFETCH(QString, call);
    m_bluetooth->enabled = true;
    m_bluetooth->devices = {ScreensBluetoothDouble::device(QStringLiteral("Reader"), kReader, connected, false, true)};
    QVERIFY(focusRow(kReader));
    // Entering the page with Bluetooth on has already recorded a scan, which would spoil the exact
    // comparison at the end.
    m_bluetooth->calls.clear();
    m_fixture->press(Qt::Key_Return);
    for (int i = 0; i < downs; ++i)
        m_fixture->press(Qt::Key_Down);
    m_fixture->press(Qt::Key_Return);
    QVERIFY(!menus()->isContextMenuPresent());
    QCOMPARE(m_bluetooth->calls, QStringList{call});
}

void TestBluetoothScreens::countdown_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("panel");
    const int small = LcdDisplay::Screen800by480;
    // 75 seconds are one minute and 15 seconds, hence 1:15. The next row covers the padding: 5
    // seconds read 0:05 and not 0:5.
    QTest::newRow("75 s") << 75 << QStringLiteral("Auto connecting (1:15 left)") << small;
    QTest::newRow("5 s") << 5 << QStringLiteral("Auto connecting (0:05 left)") << small;
    QTest::newRow("window closed") << 0 << QStringLiteral("Auto connect:") << small;
    QTest::newRow("window closed, 1024x600") << 0 << QStringLiteral("Auto connect:")
                                             << int(LcdDisplay::Screen1024by600);
}

void TestBluetoothScreens::countdown()
{
    QFETCH(int, seconds);
    QFETCH(QString, label);
    QFETCH(int, panel);
    // The fixture from init() is kept for the small panel; for the other one it is replaced, and
    // the doubles have to be handed over again.
    if (panel != LcdDisplay::Screen800by480) {
        m_fixture.reset();
        m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
        Singleton<QuorvelApp>::instance().replaceWiFiManager(m_wifi.get());
        Singleton<QuorvelApp>::instance().replaceBluetoothManager(m_bluetooth.get());
    }
    m_bluetooth->enabled = true;
    // The page is entered with 300 seconds left, shown as 5:00, so that each row starts from a
    // running countdown and then sees it change.
    m_bluetooth->secondsLeft = 300;
    BluetoothSettingWidget* page = enterWithKeys();
    QVERIFY(page);
    QCOMPARE(page->autoConnectLabel()->text(), QStringLiteral("Auto connecting (5:00 left)"));
    QVERIFY(page->autoConnectCheckBox()->isHidden());
    m_bluetooth->secondsLeft = seconds;
    // No signal announces the new value; the page has to pick it up by itself, so the test retries
    // until the label has changed.
    QTRY_COMPARE(page->autoConnectLabel()->text(), label);
    // Label and check box take turns: the box is hidden while time is left and appears, unticked,
    // at zero.
    QCOMPARE(page->autoConnectCheckBox()->isHidden(), seconds != 0);
    QVERIFY(!page->autoConnectCheckBox()->isChecked());
    // The remaining checks need the visible box, which exists for the user just when the countdown
    // is over.
    if (seconds != 0)
        return;
    // The box shown at the end of the countdown is laid out as tall and wide
    // as its picture, not as a sliver showing the picture's sides.
    const QSize picture = QImage(QStringLiteral(":/images/checkbox_unchecked.png")).size();
    const QSize box = page->autoConnectCheckBox()->sizeHint();
    QVERIFY2(box.height() >= picture.height() && box.width() >= picture.width(),
             qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
    // Ticking the box opens a new window.
    m_bluetooth->calls.clear();
    page->autoConnectCheckBox()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(page->autoConnectCheckBox()->hasFocus());
    m_fixture->press(Qt::Key_Space);
    QCOMPARE(m_bluetooth->calls, QStringList{"restartAutoConnect"});
}

void TestBluetoothScreens::otherStatusesChangeNothing()
{
    BluetoothSettingWidget* page = enterWithKeys();
    QVERIFY(page);
    for (IBluetoothManager::Status status : {IBluetoothManager::BT_WAITING_ON, IBluetoothManager::BT_STARTING_UP,
                                             IBluetoothManager::BT_WAITING_ON_ERROR}) {
        // statusChanged carries no value, so the page reads the status back from the manager. It
        // therefore has to be set before the signal is sent.
        m_bluetooth->status = status;
        emit m_bluetooth->statusChanged();
        QCOMPARE(page->onOffComboBox()->currentText(), QStringLiteral("Off"));
    }
    // Contrast with the three statuses above: a plain BT_ON does move the box to On and brings up
    // the page with the table.
    m_bluetooth->status = IBluetoothManager::BT_ON;
    emit m_bluetooth->statusChanged();
    QCOMPARE(page->onOffComboBox()->currentText(), QStringLiteral("On"));
    QCOMPARE(page->pages()->currentWidget(), page->onPage());
    // Shown only: the manager was not asked to switch.
    QVERIFY(!m_bluetooth->calls.contains(QStringLiteral("enable 1")));
}

void TestBluetoothScreens::diagnostics_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<quint32>("classOfDevice");
    QTest::addColumn<bool>("ble");
    QTest::addColumn<QString>("classRow");
    // The class is shown in decimal: 0x120114 is 1179648 + 276 = 1179924.
    QTest::newRow("reader, 800x480") << int(LcdDisplay::Screen800by480) << quint32(0x120114) << false
                                     << QStringLiteral("1179924");
    QTest::newRow("no class, 1024x600") << int(LcdDisplay::Screen1024by600) << quint32(0) << false
                                        << QStringLiteral("<none>");
    // Guards the unsigned reading: 0x80000001 is 2147483649, while a signed 32-bit number would
    // show as negative.
    QTest::newRow("top bit set") << int(LcdDisplay::Screen800by480) << quint32(0x80000001) << false
                                 << QStringLiteral("2147483649");
    QTest::newRow("phone on BLE") << int(LcdDisplay::Screen800by480) << quint32(0) << true
                                  << QStringLiteral("<none>");
}

void TestBluetoothScreens::diagnostics()
{
    QFETCH(int, panel);
    QFETCH(quint32, classOfDevice);
    QFETCH(bool, ble);
    QFETCH(QString, classRow);
    m_fixture.reset();
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    Singleton<QuorvelApp>::instance().replaceWiFiManager(m_wifi.get());
    Singleton<QuorvelApp>::instance().replaceBluetoothManager(m_bluetooth.get());
    m_bluetooth->enabled = true;
    // The name contains tags so that the form check below fails if the page renders them. The
    // device is connected either in the ordinary way or over BLE, never both.
    BtDevice device = ScreensBluetoothDouble::device(QStringLiteral("<i>Reader</i>"), kReader, !ble, true, true);
    device.classOfDevice = classOfDevice;
    device.connectedViaBle = ble;
    m_bluetooth->devices = {device};
    QVERIFY(focusRow(kReader));
    m_bluetooth->calls.clear();
    m_fixture->press(Qt::Key_Return);
    // Both variants have three entries with Diagnostics last, so the two Down presses that follow
    // reach it in either case.
    QCOMPARE(TestSupport::openMenuTexts(menus()).size(), 3);
    QCOMPARE(TestSupport::openMenuTexts(menus()).last(), QStringLiteral("Diagnostics..."));
    m_fixture->press(Qt::Key_Down);
    m_fixture->press(Qt::Key_Down);
    m_fixture->press(Qt::Key_Return);
    QVERIFY(IsOnScreen<BluetoothDiagnosticScreenLayoutStrategy>());
    MainWindow* window = m_fixture->window.get();
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Connections > Bluetooth > Diagnostics"));
    QVERIFY(screensShownKeys(window).isEmpty());
    auto* page = shownPage<BluetoothDiagnosticWidget>(window);
    QVERIFY(page);
    QCOMPARE(formValue(page->form(), QStringLiteral("Device name:")), QStringLiteral("<i>Reader</i>"));
    QCOMPARE(formValue(page->form(), QStringLiteral("Bluetooth address:")), kReader);
    QCOMPARE(formValue(page->form(), QStringLiteral("Paired:")), QStringLiteral("Yes"));
    QCOMPARE(formValue(page->form(), QStringLiteral("Available:")), QStringLiteral("Yes"));
    QCOMPARE(formValue(page->form(), QStringLiteral("Class Of device:")), classRow);
    // Every row fits the page.
    for (QLabel* label : page->widget()->findChildren<QLabel*>())
        QVERIFY2(label->geometry().right() <= page->viewport()->width(), qPrintable(label->text()));

    if (ble) {
        // A BLE connection gets no signal measurement; a fixed text takes the place of the
        // readings, and the test ends early since there is no measurement to stop.
        QVERIFY(!m_bluetooth->calls.contains(QStringLiteral("quality 1 ") + kReader));
        QCOMPARE(page->statusBox()->text(), QStringLiteral("Connected via BLE"));
        QVERIFY(page->statusBox()->isVisible());
        m_fixture->press(Qt::Key_Escape);
        QVERIFY(IsOnScreen<BluetoothSettingScreenLayoutStrategy>());
        return;
    }
    // Opening the page starts exactly one measurement, for this device's address. The status box
    // stays hidden until a first report arrives.
    QCOMPARE(m_bluetooth->calls, QStringList{QStringLiteral("quality 1 ") + kReader});
    QVERIFY(page->statusBox()->isHidden());
    emit m_bluetooth->signalQualityChanged(QStringLiteral("RFCOMM port: /dev/rfcomm0\nRSSI return value: -4"));
    QVERIFY(page->statusBox()->isVisible());
    QCOMPARE(page->statusBox()->text(), QStringLiteral("RFCOMM port: /dev/rfcomm0\nRSSI return value: -4"));
    // An empty report hides the box again, so old readings do not remain on show.
    emit m_bluetooth->signalQualityChanged(QString());
    QVERIFY(page->statusBox()->isHidden());

    // Leaving stops the measurement; the settings page starts no scan.
    m_bluetooth->calls.clear();
    m_fixture->press(Qt::Key_Escape);
    QVERIFY(IsOnScreen<BluetoothSettingScreenLayoutStrategy>());
    // The page goes at the next turn of the event loop, and the measurement with it.
    QTRY_VERIFY(m_bluetooth->calls.contains(QStringLiteral("quality 0 ") + kReader));
    QVERIFY(!m_bluetooth->calls.contains(QStringLiteral("scan")));
    QVERIFY(!m_bluetooth->measuring);
}

void TestBluetoothScreens::setupScreen_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestBluetoothScreens::setupScreen()
{
    QFETCH(int, panel);
    // Replaces the fixture from init() with one for the row's panel, after which the doubles are
    // installed again.
    m_fixture.reset();
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    Singleton<QuorvelApp>::instance().replaceWiFiManager(m_wifi.get());
    Singleton<QuorvelApp>::instance().replaceBluetoothManager(m_bluetooth.get());
    m_bluetooth->enabled = true;
    m_bluetooth->devices = {ScreensBluetoothDouble::device(QStringLiteral("Tag Reader"), kReader, true)};
    QVERIFY(focusRow(kReader));
    m_fixture->press(Qt::Key_Return);
    // The device is connected, so its menu is Disconnect, Configuration, Diagnostics.
    // Configuration is at index 1, one Down press from the top.
    QCOMPARE(TestSupport::openMenuTexts(menus()).at(1), QStringLiteral("Configuration..."));
    m_fixture->press(Qt::Key_Down);
    m_fixture->press(Qt::Key_Return);
    QVERIFY(IsOnScreen<BluetoothSetupScreenLayoutStrategy>());
    MainWindow* window = m_fixture->window.get();
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Connections > Bluetooth > I/O"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("Bluetooth*|Serial Cable|USB|WiFi|"));
    auto* page = shownPage<BluetoothSetupWidget>(window);
    QVERIFY(page);
    PortSetupWidget* port = page->portSetupWidget();
    QCOMPARE(port->port(), QStringLiteral("Tag Reader"));
    // An exact comparison: a part missing from the Bluetooth port setup fails here, and so does an
    // additional one.
    QCOMPARE(int(port->parts()),
             int(PortSetupWidget::Input | PortSetupWidget::OutputOnId | PortSetupWidget::OutputOnRecord));
    QStringList labels;
    for (QLabel* label : port->findChildren<QLabel*>()) {
        // Labels that are not plain text are passed over, so the search below also proves that the
        // device's name is shown without being read as markup.
        if (label->textFormat() == Qt::PlainText)
            labels << label->text();
    }
    QVERIFY2(labels.contains(QStringLiteral("Connection to Tag Reader")), qPrintable(labels.join(", ")));
    QVERIFY(port->templateComboBox()->geometry().right() <= page->viewport()->width());
    // The focus may sit on the port setup itself or on one of its fields; either lets the keys
    // work there. It can arrive late, hence the retry.
    QTRY_VERIFY(port->isAncestorOf(QApplication::focusWidget()) || port->hasFocus());

    m_bluetooth->calls.clear();
    m_fixture->press(Qt::Key_Escape);
    QVERIFY(IsOnScreen<BluetoothSettingScreenLayoutStrategy>());
    QVERIFY(!m_bluetooth->calls.contains(QStringLiteral("scan")));
}

void TestBluetoothScreens::scanKeyFollowsTheManager()
{
    m_bluetooth->enabled = true;
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new BluetoothSettingScreenLayoutStrategy(nullptr, nullptr));
    // Entering with Bluetooth on starts a scan, so the search key appears at once but greyed until
    // the scan has finished.
    QCOMPARE(screensShownKeys(window), QStringLiteral("Bluetooth*|Serial Cable|USB|WiFi|Bluetooth Search~"));
    emit m_bluetooth->scanFinished();
    m_bluetooth->scanning = false;
    QCOMPARE(screensShownKeys(window), QStringLiteral("Bluetooth*|Serial Cable|USB|WiFi|Bluetooth Search"));
    // The key is greyed within half a second of Bluetooth going off.
    ActionObject* key = window->softKeyMenuManager()->contextActionList().at(4)->actionImpl();
    // The flag is set without any signal, so the key can change only if the screen checks the
    // manager from time to time. The limit of 5 seconds leaves ample room on a slow machine.
    m_bluetooth->enabled = false;
    QTRY_VERIFY_WITH_TIMEOUT(!key->isEnabled(), 5000);
    m_bluetooth->enabled = true;
    QTRY_VERIFY_WITH_TIMEOUT(key->isEnabled(), 5000);
    m_bluetooth->calls.clear();
    // F8 is the fifth soft key, the one taken from index 4 above.
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(m_bluetooth->calls, QStringList{"scan"});
}

// The real manager on the simulated board: the devices file's devices reach
// the table through a scan, and the choice is saved in the settings.
void TestBluetoothScreens::realManagerEndToEnd()
{
    QVERIFY(BluetoothTools::installTools());
    const QString devices = BoardPaths::root() + QStringLiteral("/sim/bluetooth/devices");
    QFile file(devices);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Each line holds tab-separated fields beginning with address, name and class. The zebra
    // reader is written first, while the table is expected to show the Ant printer first, so file
    // order cannot pass for sorting.
    file.write("00:07:80:3A:11:02\tzebra reader\t0x120114\t1\n"
               "00:07:80:3A:11:03\tAnt printer\t0x040680\t1\n");
    // Closing writes out what is still buffered, so the whole list is on disk before the manager
    // is started.
    file.close();
    QuorvelApp& app = Singleton<QuorvelApp>::instance();
    // With null in place of the double, the next call to bluetoothManager() hands back the real
    // manager. This comes after the tools and the devices file are in place, as the manager works
    // with them from its start.
    app.replaceBluetoothManager(nullptr);
    BluetoothManager* manager = app.bluetoothManager();
    QTRY_COMPARE_WITH_TIMEOUT(manager->currentStatus(), IBluetoothManager::BT_ON, 30000);

    BluetoothSettingWidget* page = enterWithKeys();
    QVERIFY(page);
    QCOMPARE(page->onOffComboBox()->currentText(), QStringLiteral("On"));
    QAbstractItemModel* model = page->tableView()->model();
    QTRY_COMPARE_WITH_TIMEOUT(shownRows(model),
                              QStringList({"Ant printer/Available", "zebra reader/Available"}), 30000);

    QTRY_VERIFY(page->onOffComboBox()->hasFocus());
    m_fixture->press(Qt::Key_0);
    // The choice takes effect at once, but the status follows when the board has really switched
    // off, so just the second check waits.
    QVERIFY(!manager->bluetoothEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(manager->currentStatus(), IBluetoothManager::BT_OFF, 30000);
    QCOMPARE(screensShownKeys(m_fixture->window.get()), QStringLiteral("Bluetooth*|Serial Cable|USB|WiFi|"));
    // The file is read back from disk, not asked of the settings object, which proves that the
    // choice was written and not merely remembered.
    QFile settings(app.currentSettings()->fileName());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QDomDocument saved;
    QVERIFY(saved.setContent(&settings));
    const QDomNodeList onOff = saved.elementsByTagName(QStringLiteral("bluetoothOnOffSetting"));
    // Exactly one element: a second copy would leave it open which value counts on the next load.
    QCOMPARE(onOff.size(), 1);
    QCOMPARE(onOff.at(0).toElement().text(), QStringLiteral("false"));
}

// Supplies main() with the application object that the widgets need. As the test class is declared
// in this source file, its moc output has to be included after it.
QTEST_MAIN(TestBluetoothScreens)
#include "tst_bluetoothscreens.moc"
