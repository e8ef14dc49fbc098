// When the Wi-Fi screens switch the radio: the Wi-Fi setup starts it as a
// station when entered, except on coming back from a network's
// configuration or an upload; the mobile link turns it off when left in
// either direction; the home screen turns it off.

#include "layoutstrategy/helpbrowserscreenlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/smartphonewifilinklayoutstrategy.h"
#include "layoutstrategy/uploadlayoutstrategy.h"
#include "layoutstrategy/usbsetupscreenlayoutstrategy.h"
#include "layoutstrategy/wifiaccesspointconfigurelayoutstrategy.h"
#include "layoutstrategy/wifisetupscreenlayoutstrategy.h"

#include "screens_fixture.h"
#include "screens_keys.h"
#include "screens_wifidouble.h"

using WiFiScreensModes = QList<IWiFiManager::WiFiMode>;

// Moves between screens and reads from the double's "requests" which radio modes those moves asked
// for. An unwanted restart shows up as an extra entry, even when the mode itself ends up the same.
class TestWiFiScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void setupStartsTheRadio_data();
    void setupStartsTheRadio();
    void mobileLinkEndsWhenLeft_data();
    void mobileLinkEndsWhenLeft();
    void homeTurnsTheRadioOff();

private:
    std::unique_ptr<ScreensFixture> m_fixture;
    std::unique_ptr<ScreensWiFiDouble> m_wifi;
};

void TestWiFiScreens::init()
{
    m_fixture = std::make_unique<ScreensFixture>();
    m_wifi = std::make_unique<ScreensWiFiDouble>();
    Singleton<QuorvelApp>::instance().replaceWiFiManager(m_wifi.get());
}

void TestWiFiScreens::cleanup()
{
    // The screens are destroyed before the manager that the application points to.
    m_fixture.reset();
    m_wifi.reset();
}

// "above" picks the screen laid over the Wi-Fi setup and taken off again; "startedAgain" says
// whether that return asks for station mode a second time.
void TestWiFiScreens::setupStartsTheRadio_data()
{
    QTest::addColumn<int>("above");
    QTest::addColumn<bool>("startedAgain");
    QTest::newRow("back from a network's configuration") << 0 << false;
    QTest::newRow("back from an upload") << 1 << false;
    QTest::newRow("back from help") << 2 << true;
}

void TestWiFiScreens::setupStartsTheRadio()
{
    QFETCH(int, above);
    QFETCH(bool, startedAgain);
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new USBSetupScreenLayoutStrategy(nullptr, nullptr));
    window->pushNewLayoutStrategy(new WiFiSetupScreenLayoutStrategy(nullptr, nullptr));
    // Entering the setup has made exactly one request, the base for the count after the return.
    QCOMPARE(m_wifi->requests, WiFiScreensModes{IWiFiManager::WIFI_STATION});
    QCOMPARE(screensShownKeys(window), QStringLiteral("Bluetooth|Serial Cable|USB|WiFi*|WiFi Scan"));

    AbstractLayoutStrategy* next = nullptr;
    if (above == 0)
        next = new WiFiAccessPointConfigureLayoutStrategy(nullptr, QStringLiteral("Farm"));
    else if (above == 1)
        next = new UploadLayoutStrategy(nullptr, nullptr, BasePage::FarloUploadPage);
    else
        next = new HelpBrowserScreenLayoutStrategy(nullptr, nullptr);
    window->pushNewLayoutStrategy(next);
    window->popSavedLayoutStrategy(1);
    QVERIFY(IsOnScreen<WiFiSetupScreenLayoutStrategy>());
    // The entry's own request is included: coming back from help makes it 2, coming back from a
    // configuration or an upload leaves it at 1.
    QCOMPARE(m_wifi->requests.size(), startedAgain ? 2 : 1);
    QCOMPARE(m_wifi->requests.last(), IWiFiManager::WIFI_STATION);
}

void TestWiFiScreens::mobileLinkEndsWhenLeft_data()
{
    QTest::addColumn<bool>("popped");
    QTest::newRow("popped") << true;
    QTest::newRow("buried") << false;
}

// Covers both ways of leaving: the link is removed by its "Finish" key, or stays in place with
// another screen pushed over it.
void TestWiFiScreens::mobileLinkEndsWhenLeft()
{
    QFETCH(bool, popped);
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new SmartPhoneWifiLinkLayoutStrategy(nullptr, nullptr));
    // The access point is asked for only after a delay, so nothing has been requested yet.
    QVERIFY(m_wifi->requests.isEmpty());
    QCOMPARE(screensShownKeys(window), QStringLiteral("||||Finish"));
    // Set directly on the double, which leaves "requests" empty; the switch-off on leaving is then
    // the single entry compared below.
    m_wifi->mode = IWiFiManager::WIFI_ACCESS_POINT;
    if (popped)
        m_fixture->press(Qt::Key_F8);
    else
        window->pushNewLayoutStrategy(new HelpBrowserScreenLayoutStrategy(nullptr, nullptr));
    QVERIFY(!IsOnScreen<SmartPhoneWifiLinkLayoutStrategy>());
    QCOMPARE(m_wifi->requests, WiFiScreensModes{IWiFiManager::WIFI_OFF});
    QCOMPARE(m_wifi->mode, IWiFiManager::WIFI_OFF);
}

void TestWiFiScreens::homeTurnsTheRadioOff()
{
    m_fixture->window->pushNewLayoutStrategy(new USBSetupScreenLayoutStrategy(nullptr, nullptr));
    m_fixture->press(Qt::Key_F9);
    // With the double's mode untouched, going home asks for nothing. The second round sets station
    // mode first, and the same key then gives exactly one request to switch off.
    QVERIFY(m_wifi->requests.isEmpty());
    m_wifi->mode = IWiFiManager::WIFI_STATION;
    m_fixture->window->pushNewLayoutStrategy(new USBSetupScreenLayoutStrategy(nullptr, nullptr));
    m_fixture->press(Qt::Key_F9);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QCOMPARE(m_wifi->requests, WiFiScreensModes{IWiFiManager::WIFI_OFF});
}

QTEST_MAIN(TestWiFiScreens)
#include "tst_wifiscreens.moc"
