// The Wi-Fi setup screen and a network's configuration, over a radio
// double: the table follows station mode, Enter opens a network's
// configuration or its menu, "Forget" rebuilds the table; the configuration
// opens as the network's record says, tests what "Finish" wrote and closes
// once an address came; passwords stay masked.

#include "contextaction/abstractcontextaction.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/qprogressindicator.h"
#include "layoutstrategy/serialsetupscreenlayoutstrategy.h"
#include "layoutstrategy/uploadlayoutstrategy.h"
#include "layoutstrategy/wifiaccesspointconfigurelayoutstrategy.h"
#include "layoutstrategy/wifisetupscreenlayoutstrategy.h"
#include "mvp/wifisetup/wifiaccesspointconfigurewidget.h"
#include "mvp/wifisetup/wifiaccesspointstabledelegate.h"
#include "mvp/wifisetup/wifiaccesspointstableview.h"
#include "mvp/wifisetup/wifisetuppresenter.h"
#include "mvp/wifisetup/wifisetupwidget.h"

#include "screens_fixture.h"
#include "screens_keys.h"
#include "wifisetup_networks.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>

namespace {
using Network = IWiFiManager::AccessPoint;

// Writes each row as "name/status", for example "Farm/Configured and in range", so one comparison
// covers order and content. A null model, as before station mode, gives an empty list.
QStringList wifiSetupRows(const QAbstractItemModel* model)
{
    QStringList rows;
    for (int row = 0; model && row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString() + QLatin1Char('/') + model->index(row, 1).data().toString();
    return rows;
}

// Joins the menu's texts with '|'; a row without actions gives an empty text.
QString wifiSetupActionTexts(const QList<QSharedPointer<AbstractContextAction>>& actions)
{
    return screensKeysText(actions);
}
} // namespace

// Runs the setup and configuration screens over a double that holds lists of networks. A test puts
// records into "configured" or "known", emits the manager's signals by hand where a radio would,
// and then reads what the screens asked for from "written", "tested", "forgotten" and "cancels".
class TestWiFiSetup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tableFollowsStationMode();
    void scanIndicatorAndFirstRow();
    void enterOnRow_data();
    void enterOnRow();
    void forgetRebuildsTheTable();
    void signalImage_data();
    void signalImage();
    void nameColumnTakesHalf();
    void fitsThePanel_data();
    void fitsThePanel();
    void configurationOpens_data();
    void configurationOpens();
    void finishTestsWhatItWrote_data();
    void finishTestsWhatItWrote();
    void refusedKeyStartsNoTest();
    void joiningCancelStopsTheAttempt();
    void leaseClosesTheScreen_data();
    void leaseClosesTheScreen();
    void passwordStaysMasked();

private:
    void openSetup();
    // Null when the window holds no setup page. Tests that leave the setup and come back look the
    // page up again instead of keeping the pointer.
    WiFiSetupWidget* setupPage() const { return m_fixture->window->findChild<WiFiSetupWidget*>(); }
    WiFiAccessPointConfigureWidget* configurePage() const
    {
        return m_fixture->window->findChild<WiFiAccessPointConfigureWidget*>();
    }
    void openConfiguration(const QString& ssid);
    void selectRow(const QString& ssid);

    std::unique_ptr<ScreensFixture> m_fixture;
    std::unique_ptr<ScreensWiFiNetworks> m_wifi;
};

void TestWiFiSetup::init()
{
    // Registered by name so that signals carrying an access point can also be delivered through
    // queued connections.
    qRegisterMetaType<IWiFiManager::AccessPoint>("IWiFiManager::AccessPoint");
    m_fixture = std::make_unique<ScreensFixture>();
    m_wifi = std::make_unique<ScreensWiFiNetworks>();
    Singleton<QuorvelApp>::instance().replaceWiFiManager(m_wifi.get());
    // Two stored networks that differ in signal: "Farm" at 80 counts as in range, "Depot" at 0 as
    // not in range. Tests add to this list before they open a screen that reads it.
    m_wifi->configured = {ScreensWiFiNetworks::network(QStringLiteral("Farm"), 80, true, QStringLiteral("WPA-PSK")),
                          ScreensWiFiNetworks::network(QStringLiteral("Depot"), 0, true, QStringLiteral("WPA-PSK"))};
}

void TestWiFiSetup::cleanup()
{
    // The screens still refer to the double while they are torn down, so it is released after
    // them.
    m_fixture.reset();
    m_wifi.reset();
}

// Settings > Connections, then "WiFi"; station mode comes later.
void TestWiFiSetup::openSetup()
{
    m_fixture->window->pushNewLayoutStrategy(new SerialSetupScreenLayoutStrategy(nullptr, nullptr));
    // The labels of this group of screens start at F4, so "WiFi" in field 3 is F7.
    m_fixture->press(Qt::Key_F7);
    QVERIFY(IsOnScreen<WiFiSetupScreenLayoutStrategy>());
    QVERIFY(setupPage());
}

// Chooses a row by name, since row numbers shift as scan results arrive. The table must already
// have its model, so becomeStation() has to come first; a name not found fails the test.
void TestWiFiSetup::selectRow(const QString& ssid)
{
    WiFiAccessPointsTableView* table = setupPage()->tableView();
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        if (table->model()->index(row, 0).data().toString() == ssid) {
            table->setCurrentIndex(table->model()->index(row, 0));
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row %1").arg(ssid)));
}

void TestWiFiSetup::tableFollowsStationMode()
{
    openSetup();
    // The screen asked for station mode; the page waits for it.
    QCOMPARE(m_wifi->requests, QList<IWiFiManager::WiFiMode>{IWiFiManager::WIFI_STATION});
    // With the mode back at off, the checks below show that the request alone fills nothing: the
    // table has no model and the scan timer rests until becomeStation().
    m_wifi->mode = IWiFiManager::WIFI_OFF;
    WiFiSetupWidget* page = setupPage();
    QVERIFY(!page->tableView()->model());
    QVERIFY(!page->presenter()->scanTimer().isActive());

    m_wifi->becomeStation();
    QCOMPARE(wifiSetupRows(page->tableView()->model()),
             (QStringList{"Farm/Configured and in range", "Depot/Not in range", "Other.../Manually connect to a network"}));
    QCOMPARE(m_wifi->scans, 1);
    // The page scans once as soon as station mode is there, then repeats on this timer every 30
    // seconds.
    QCOMPARE(page->presenter()->scanTimer().interval(), 30000);
    QVERIFY(page->presenter()->scanTimer().isActive());

    // Scan results join the table in their order.
    m_wifi->discover(ScreensWiFiNetworks::network(QStringLiteral("Woolshed"), 60, false));
    m_wifi->discover(ScreensWiFiNetworks::network(QStringLiteral("Barn"), 70, false));
    // "Woolshed" (60) was found before "Barn" (70), yet "Barn" is listed first, so signal strength
    // decides between them. They take rows 2 and 3, behind the two configured networks, although
    // "Depot" has no signal at all.
    QCOMPARE(wifiSetupRows(page->tableView()->model()).mid(2, 2),
             (QStringList{"Barn/Not configured", "Woolshed/Not configured"}));

    // Station mode again: refilled from the configured networks, a fresh
    // delegate, the old one deleted from the event loop.
    QPointer<QAbstractItemDelegate> former = page->tableView()->itemDelegate();
    // Taking "Depot" out of the stored list shows that the refill reads that list again. The
    // scanned "Barn" and "Woolshed" are dropped as well until a new scan reports them.
    m_wifi->configured.removeLast();
    m_wifi->becomeStation();
    QCOMPARE(wifiSetupRows(page->tableView()->model()),
             (QStringList{"Farm/Configured and in range", "Other.../Manually connect to a network"}));
    QCOMPARE(m_wifi->scans, 2);
    QVERIFY(page->tableView()->itemDelegate() != former);
    // The old delegate must still exist at this point, because a rebuild can be started by one of
    // its own actions, as "Forget" does. The QPointer turns null once the event loop has deleted
    // it.
    QVERIFY(former);
    QTRY_VERIFY(!former);
    // Another mode leaves the rows as they are.
    m_wifi->mode = IWiFiManager::WIFI_OFF;
    // Only the signal is sent, with the mode at off; the two rows must survive it.
    emit m_wifi->modeChanged();
    QCOMPARE(page->tableView()->model()->rowCount(), 2);
}

void TestWiFiSetup::scanIndicatorAndFirstRow()
{
    openSetup();
    m_wifi->becomeStation();
    WiFiSetupWidget* page = setupPage();
    QVERIFY(!page->progressIndicator()->isAnimated());
    emit m_wifi->scanning();
    QVERIFY(page->progressIndicator()->isAnimated());
    // Clears the selection but not the current index, so the selected first row checked below must
    // come from the end of the scan.
    page->tableView()->selectionModel()->clearSelection();
    emit m_wifi->scanningFinished();
    QVERIFY(!page->progressIndicator()->isAnimated());
    QCOMPARE(page->tableView()->currentIndex().row(), 0);
    // Current index and selection are kept apart in Qt's item views, hence a check for each.
    QVERIFY(page->tableView()->selectionModel()->isRowSelected(0, QModelIndex()));

    // A chosen row stays chosen.
    selectRow(QStringLiteral("Depot"));
    // A periodic scan must not move the user's choice back to the first row.
    emit m_wifi->scanning();
    emit m_wifi->scanningFinished();
    QCOMPARE(page->tableView()->currentIndex().data().toString(), QStringLiteral("Depot"));
}

// "menu" holds the row's actions joined by '|'. "opens" is the network name of the configuration
// that Enter leads to, empty for "Other...", whose name is still to be typed, while "-" means that
// the setup screen stays.
void TestWiFiSetup::enterOnRow_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("opens");
    QTest::newRow("other") << "Other..." << "Configuration..." << "";
    QTest::newRow("not configured, in range") << "Barn" << "Configuration..." << "Barn";
    QTest::newRow("configured, in range") << "Farm" << "Configuration...|Forget" << "-";
    QTest::newRow("configured, out of range") << "Depot" << "Forget" << "-";
    QTest::newRow("not configured, no signal") << "Faint" << "" << "-";
}

void TestWiFiSetup::enterOnRow()
{
    QFETCH(QString, row);
    QFETCH(QString, menu);
    QFETCH(QString, opens);
    openSetup();
    m_wifi->becomeStation();
    m_wifi->discover(ScreensWiFiNetworks::network(QStringLiteral("Barn"), 70, false));
    m_wifi->discover(ScreensWiFiNetworks::network(QStringLiteral("Faint"), 0, false));
    // Chosen after both scan results are in, as they change the row numbers.
    selectRow(row);
    WiFiAccessPointsTableView* table = setupPage()->tableView();
    auto* delegate = qobject_cast<WiFiAccessPointsTableDelegate*>(table->itemDelegate());
    QVERIFY(delegate);
    QCOMPARE(wifiSetupActionTexts(delegate->contextActions()), menu);

    table->setFocus();
    // Enter goes straight to the configuration where that is the single action of a network not
    // yet configured. A configured network gets the menu even with one entry, as "Depot" does with
    // "Forget".
    QTest::keyClick(table, Qt::Key_Return);
    if (opens == QLatin1String("-")) {
        // A menu for a configured network, nothing for a faint one.
        QVERIFY(IsOnScreen<WiFiSetupScreenLayoutStrategy>());
        QCOMPARE(delegate->isMenuShowing(), !menu.isEmpty());
        // An open menu is closed here so that it does not stay up while the fixture is taken down.
        if (delegate->isMenuShowing())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        return;
    }
    QVERIFY(IsOnScreen<WiFiAccessPointConfigureLayoutStrategy>());
    QVERIFY(configurePage());
    QCOMPARE(configurePage()->networkESSID(), opens);
    QCOMPARE(screensShownTitle(m_fixture->window.get()),
             QStringLiteral("Settings > Connections > WiFi > Configure Wi-Fi network"));
    // Back: the radio is not started again, the table is filled at once.
    m_fixture->press(Qt::Key_F5);
    QVERIFY(IsOnScreen<WiFiSetupScreenLayoutStrategy>());
    // The one request is from entering the setup. Since station mode is still on, the new page
    // fills its table without another becomeStation().
    QCOMPARE(m_wifi->requests.size(), 1);
    QVERIFY(setupPage()->tableView()->model());
}

// Runs "Forget" through the action itself instead of the menu. The rows are compared directly
// after trigger(), so the rebuild has to happen within that call, while the delegate that owns the
// action is still in use.
void TestWiFiSetup::forgetRebuildsTheTable()
{
    openSetup();
    m_wifi->becomeStation();
    selectRow(QStringLiteral("Farm"));
    auto* delegate = qobject_cast<WiFiAccessPointsTableDelegate*>(setupPage()->tableView()->itemDelegate());
    const QList<QSharedPointer<AbstractContextAction>> actions = delegate->contextActions();
    // A configured network in range has "Configuration..." and "Forget", in that order, which
    // makes last() the one to trigger.
    QCOMPARE(actions.size(), 2);
    actions.last()->action()->trigger();
    QCOMPARE(m_wifi->forgotten, QStringList{"Farm"});
    QCOMPARE(wifiSetupRows(setupPage()->tableView()->model()),
             (QStringList{"Depot/Not in range", "Other.../Manually connect to a network"}));
    // The delegate that ran the chain goes later.
    QTRY_COMPARE(setupPage()->findChildren<WiFiAccessPointsTableDelegate*>().size(), 1);
}

// The values lie on both sides of each limit: 76 and above show the full image, 51 to 75 the next,
// 26 to 50 the half, 1 to 25 the quarter, and 0 has an image of its own.
void TestWiFiSetup::signalImage_data()
{
    QTest::addColumn<int>("strength");
    QTest::addColumn<QString>("image");
    QTest::newRow("76") << 76 << ":/images/wifi_100.png";
    QTest::newRow("75") << 75 << ":/images/wifi_75.png";
    QTest::newRow("51") << 51 << ":/images/wifi_75.png";
    QTest::newRow("50") << 50 << ":/images/wifi_50.png";
    QTest::newRow("26") << 26 << ":/images/wifi_50.png";
    QTest::newRow("25") << 25 << ":/images/wifi_25.png";
    QTest::newRow("1") << 1 << ":/images/wifi_25.png";
    QTest::newRow("0") << 0 << ":/images/wifi_0.png";
}

void TestWiFiSetup::signalImage()
{
    QFETCH(int, strength);
    QFETCH(QString, image);
    QCOMPARE(WiFiAccessPointsTableDelegate::signalImage(strength), image);
    // An image missing from the resources would load as a null image of size 0x0, so this also
    // proves that the path exists.
    QCOMPARE(QImage(image).size(), QSize(64, 64));
}

void TestWiFiSetup::nameColumnTakesHalf()
{
    WiFiAccessPointsTableView table(nullptr);
    ScreensWiFiNetworks wifi;
    WiFiAccessPointsModel model(&wifi);
    table.setModel(&model);
    // A fixed width keeps the result independent of the style's own scroll bar.
    table.verticalScrollBar()->setFixedWidth(20);
    table.resize(401, 200);
    table.show();
    // The name column gets half of what the scroll bar leaves: (401 - 20) / 2 is 190 in whole
    // numbers. The odd width shows that the half is rounded down. The comparison retries because
    // the layout may settle only after show().
    QTRY_COMPARE(table.columnWidth(0), 190);
}

void TestWiFiSetup::fitsThePanel_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestWiFiSetup::fitsThePanel()
{
    QFETCH(int, panel);
    // Dropped before the next is made. Assigning alone would build the second fixture while the
    // first still existed.
    m_fixture.reset();
    m_fixture = std::make_unique<ScreensFixture>(LcdDisplay::ScreenType(panel));
    // init() installed the double for the fixture that has just been dropped, so it is installed
    // again for the new one.
    Singleton<QuorvelApp>::instance().replaceWiFiManager(m_wifi.get());
    openSetup();
    m_wifi->becomeStation();
    WiFiSetupWidget* page = setupPage();
    // Positions are relative to the direct parent, so mapTo() brings the table into the page's
    // coordinates before the two rectangles are compared.
    const QRect table(page->tableView()->mapTo(page, QPoint()), page->tableView()->size());
    QVERIFY2(page->rect().contains(table), "the table lies inside the page");
    // The status column must keep some width beside the name column.
    QVERIFY(page->tableView()->horizontalHeader()->sectionSize(1) > 0);

    openConfiguration(QStringLiteral("Farm"));
    WiFiAccessPointConfigureWidget* configure = configurePage();
    // The three input fields must lie completely inside the page on either panel; the name is
    // passed as the message, so a failure says which one does not.
    for (const char* name : {"ESSID", "SecurityMode", "Password"}) {
        auto* widget = configure->findChild<QWidget*>(QLatin1String(name));
        QVERIFY(widget);
        const QRect area(widget->mapTo(configure, QPoint()), widget->size());
        QVERIFY2(configure->rect().contains(area), name);
    }
}

// Puts the configuration over whatever screen is shown, without going through the table. An empty
// name opens it as "Other..." does. The radio's mode is left to the caller.
void TestWiFiSetup::openConfiguration(const QString& ssid)
{
    m_fixture->window->pushNewLayoutStrategy(new WiFiAccessPointConfigureLayoutStrategy(nullptr, ssid));
    QVERIFY(configurePage());
}

// The placeholder of asterisks stands for a stored WPA passphrase; the configured WEP network
// shows none. "focus" is the object name of the field where typing starts: the name if it is
// unknown, else the password, or the security choice when an open network needs no password.
void TestWiFiSetup::configurationOpens_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("security");
    QTest::addColumn<bool>("nameEditable");
    QTest::addColumn<bool>("passwordEnabled");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("focus");
    QTest::newRow("configured WPA") << "Farm" << "WPA/WPA2" << false << true << "********" << "Password";
    QTest::newRow("scanned open") << "Yards" << "None" << false << false << "" << "SecurityMode";
    QTest::newRow("scanned WPA") << "Woolshed" << "WPA/WPA2" << false << true << "" << "Password";
    QTest::newRow("configured WEP") << "OldBarn" << "WEP" << false << true << "" << "Password";
    QTest::newRow("other") << "" << "" << true << true << "" << "ESSID";
}

void TestWiFiSetup::configurationOpens()
{
    QFETCH(QString, ssid);
    QFETCH(QString, security);
    QFETCH(bool, nameEditable);
    QFETCH(bool, passwordEnabled);
    QFETCH(QString, placeholder);
    QFETCH(QString, focus);
    Network open = ScreensWiFiNetworks::network(QStringLiteral("Yards"), 40, false);
    open.securityModes = QStringList{QStringLiteral("None")};
    Network scanned = ScreensWiFiNetworks::network(QStringLiteral("Woolshed"), 40, false);
    scanned.securityModes = QStringList{QStringLiteral("WPA/WPA2")};
    Network wep = ScreensWiFiNetworks::network(QStringLiteral("OldBarn"), 0, true, QStringLiteral("NONE"));
    // Key management "NONE" is used by open and by WEP networks alike, so this flag is what makes
    // the page show "WEP".
    wep.wep = true;
    // These three are handed over as known records; "Farm" is found through the configured list
    // that init() filled.
    m_wifi->known = {{open.ssid, open}, {scanned.ssid, scanned}, {wep.ssid, wep}};
    m_wifi->mode = IWiFiManager::WIFI_STATION;
    openConfiguration(ssid);
    WiFiAccessPointConfigureWidget* page = configurePage();
    auto* name = page->findChild<CustomLineEdit*>(QStringLiteral("ESSID"));
    auto* combo = page->findChild<CustomComboBox*>(QStringLiteral("SecurityMode"));
    auto* password = page->findChild<CustomLineEdit*>(QStringLiteral("Password"));
    QCOMPARE(name->text(), ssid);
    // A field that cannot be edited is recognised by its refusal of focus, for the name here and
    // for the password below.
    QCOMPARE(name->focusPolicy() != Qt::NoFocus, nameEditable);
    QCOMPARE(page->getSecurity(), security);
    // With no security known yet the box has no current entry, which Qt reports as index -1.
    QCOMPARE(combo->currentIndex() >= 0, !security.isEmpty());
    QCOMPARE(password->focusPolicy() != Qt::NoFocus, passwordEnabled);
    QCOMPARE(password->placeholderText(), placeholder);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(screensShownKeys(m_fixture->window.get()), QStringLiteral("|Cancel|||Finish"));
    QVERIFY(page->findChild<QLabel*>(QStringLiteral("longStatus"))->isHidden());
}

// "choice" is the index in the security box: 0 for WPA/WPA2, 1 for WEP, 2 for none. An empty "key"
// for "Farm" means that no new passphrase was typed, so the record is written without one and the
// stored one is kept.
void TestWiFiSetup::finishTestsWhatItWrote_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keyManagement");
    QTest::addColumn<bool>("wep");
    QTest::addColumn<QString>("key");
    QTest::newRow("stored passphrase kept") << "Farm" << 0 << "" << "WPA-PSK" << false << "";
    QTest::newRow("new passphrase") << "Farm" << 0 << "paddock 2024" << "WPA-PSK" << false << "paddock 2024";
    QTest::newRow("WEP key") << "Farm" << 1 << "barn1" << "NONE" << true << "barn1";
    QTest::newRow("none clears WEP") << "OldBarn" << 2 << "" << "NONE" << false << "";
}

void TestWiFiSetup::finishTestsWhatItWrote()
{
    QFETCH(QString, ssid);
    QFETCH(int, choice);
    QFETCH(QString, typed);
    QFETCH(QString, keyManagement);
    QFETCH(bool, wep);
    QFETCH(QString, key);
    Network old = ScreensWiFiNetworks::network(QStringLiteral("OldBarn"), 0, true, QStringLiteral("NONE"));
    old.wep = true;
    old.key = QStringLiteral("barn1");
    // Added before the configuration opens, since the page is set up from the network's record.
    m_wifi->configured << old;
    m_wifi->mode = IWiFiManager::WIFI_STATION;
    openConfiguration(ssid);
    auto* combo = configurePage()->findChild<CustomComboBox*>(QStringLiteral("SecurityMode"));
    combo->setCurrentIndex(choice);
    // Return starts editing and a second Return ends it, as on the unit's keypad. With nothing
    // typed the field is left alone, which is the case of the kept passphrase.
    if (!typed.isEmpty()) {
        auto* password = configurePage()->findChild<CustomLineEdit*>(QStringLiteral("Password"));
        password->setFocus();
        QTest::keyClick(password, Qt::Key_Return);
        QTest::keyClicks(password, typed);
        QTest::keyClick(password, Qt::Key_Return);
    }
    m_fixture->press(Qt::Key_F8);
    // "Finish" first writes a single record and then tests the network by name. The record must
    // carry the new security in full: choosing none for "OldBarn" has to clear both the WEP flag
    // and its old key "barn1".
    QCOMPARE(m_wifi->written.size(), 1);
    const Network written = m_wifi->written.first();
    QCOMPARE(written.ssid, ssid);
    QCOMPARE(written.keyManagement, keyManagement);
    QCOMPARE(written.wep, wep);
    QCOMPARE(written.key, key);
    QCOMPARE(m_wifi->tested, QStringList{ssid});
    QCOMPARE(configurePage()->findChild<QLabel*>(QStringLiteral("longStatus"))->text(),
             QStringLiteral("Connecting to Wi-Fi network"));
}

void TestWiFiSetup::refusedKeyStartsNoTest()
{
    m_wifi->mode = IWiFiManager::WIFI_STATION;
    // The double answers the write with this text. The page must show it unchanged, start no test,
    // and keep the idle keys so that the user can correct the entry.
    m_wifi->refusal = QStringLiteral("The network key is not valid");
    openConfiguration(QStringLiteral("Farm"));
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(m_wifi->written.size(), 1);
    QVERIFY(m_wifi->tested.isEmpty());
    QCOMPARE(configurePage()->findChild<QLabel*>(QStringLiteral("longStatus"))->text(), m_wifi->refusal);
    QCOMPARE(screensShownKeys(m_fixture->window.get()), QStringLiteral("|Cancel|||Finish"));
}

void TestWiFiSetup::joiningCancelStopsTheAttempt()
{
    m_wifi->mode = IWiFiManager::WIFI_STATION;
    openConfiguration(QStringLiteral("Farm"));
    m_fixture->press(Qt::Key_F8);
    // The double does not join by itself, so the signals of an attempt are sent by hand. From here
    // "Cancel" sits in field 2, F6, instead of field 1, F5.
    emit m_wifi->connectingToAP(m_wifi->accessPoint(QStringLiteral("Farm")));
    QCOMPARE(screensShownKeys(m_fixture->window.get()), QStringLiteral("||Cancel||"));
    auto* indicator = configurePage()->findChild<QProgressIndicator*>();
    QVERIFY(indicator->isAnimated());
    QCOMPARE(configurePage()->findChild<QLabel*>(QStringLiteral("longStatus"))->text(),
             QStringLiteral("Connecting to network"));
    m_fixture->press(Qt::Key_F6);
    // The key must reach the manager, not just change the display; the idle keys and the stopped
    // indicator follow from the attempt's end.
    QCOMPARE(m_wifi->cancels, 1);
    QCOMPARE(screensShownKeys(m_fixture->window.get()), QStringLiteral("|Cancel|||Finish"));
    QVERIFY(!indicator->isAnimated());

    // A wrong key and a time-out each say so, with the idle keys.
    m_fixture->press(Qt::Key_F8);
    emit m_wifi->connectingToAP(m_wifi->accessPoint(QStringLiteral("Farm")));
    emit m_wifi->invalidKey();
    // A wrong key is followed by the end of the attempt. That end brings the idle keys back and
    // must not wipe the "Invalid password" text.
    m_wifi->cancelConnect();
    QCOMPARE(configurePage()->findChild<QLabel*>(QStringLiteral("longStatus"))->text(), QStringLiteral("Invalid password"));
    QCOMPARE(screensShownKeys(m_fixture->window.get()), QStringLiteral("|Cancel|||Finish"));
    emit m_wifi->connectToAPTimeout();
    QCOMPARE(configurePage()->findChild<QLabel*>(QStringLiteral("longStatus"))->text(),
             QStringLiteral("Unable to join the network, press \"Finish\" to retry."));
}

// The second row puts an upload under the setup screen. Once connected, the configuration must
// then lead back to the upload and pass over the setup.
void TestWiFiSetup::leaseClosesTheScreen_data()
{
    QTest::addColumn<bool>("underUpload");
    QTest::newRow("from the setup screen") << false;
    QTest::newRow("setup opened by an upload") << true;
}

void TestWiFiSetup::leaseClosesTheScreen()
{
    QFETCH(bool, underUpload);
    MainWindow* window = m_fixture->window.get();
    if (underUpload) {
        // The upload leads to the Wi-Fi setup when no network is configured.
        window->pushNewLayoutStrategy(new UploadLayoutStrategy(nullptr, nullptr, BasePage::FarloUploadPage));
        // Pushed directly here, so that the screens lie in the order upload, setup, configuration
        // when the lease arrives.
        window->pushNewLayoutStrategy(new WiFiSetupScreenLayoutStrategy(nullptr, nullptr));
    } else {
        openSetup();
    }
    m_wifi->becomeStation();
    openConfiguration(QStringLiteral("Farm"));
    m_fixture->press(Qt::Key_F8);
    emit m_wifi->connectingToAP(m_wifi->accessPoint(QStringLiteral("Farm")));
    // The join counts as done when an address arrives, not when the key is accepted. The text can
    // be compared right away because the screen stays up for a moment before it closes.
    emit m_wifi->leaseReceived(QHostAddress(QStringLiteral("192.168.4.20")));
    QCOMPARE(configurePage()->findChild<QLabel*>(QStringLiteral("longStatus"))->text(),
             QStringLiteral("Connected to Wi-Fi network"));
    // The test's end no longer changes the keys.
    emit m_wifi->noLongerConnecting();
    // Still the keys of a running attempt: the idle set with "Finish" must not return on a screen
    // that is about to close.
    QCOMPARE(screensShownKeys(window), QStringLiteral("||Cancel||"));
    // Closing happens later from the event loop, so the target screen is waited for.
    if (underUpload)
        QTRY_VERIFY(IsOnScreen<UploadLayoutStrategy>());
    else
        QTRY_VERIFY(IsOnScreen<WiFiSetupScreenLayoutStrategy>());
}

// Checks the mask while typing and after the text is set from code, the two ways a password gets
// into the field.
void TestWiFiSetup::passwordStaysMasked()
{
    m_wifi->mode = IWiFiManager::WIFI_STATION;
    openConfiguration(QStringLiteral("Farm"));
    auto* password = configurePage()->findChild<CustomLineEdit*>(QStringLiteral("Password"));
    QCOMPARE(QApplication::focusWidget(), password);
    m_fixture->press(Qt::Key_Return);
    QTest::keyClicks(password, QStringLiteral("Secret99"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // "Secret99" has eight characters, so eight of the style's mask characters must be shown, the
    // last one typed included.
    QCOMPARE(password->displayText(), QString(8, password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter)));
    // Replacing the text from code must leave the echo mode as it was.
    configurePage()->setPassword(QStringLiteral("Other123"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // Nothing of the page goes into a memento.
    QVERIFY(configurePage()->findAllObjectsToSave().isEmpty());
}

QTEST_MAIN(TestWiFiSetup)
#include "tst_wifisetup.moc"
