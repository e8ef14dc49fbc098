// "Wi-Fi Send Data": the link menu's keys by the enabled uploaders and its
// "Cancel" home; the phone link brings the access point up a second after
// entry, shows the unit's network name, follows a phone's requests to the
// real web API and its drop, and can be left and entered again.

#include "features/featuresmodel.h"
#include "hardware/am335x_mac_id.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/smartphonewifilinklayoutstrategy.h"
#include "layoutstrategy/wifilinklayoutstrategy.h"
#include "mvp/wifilink/smartphonewifilinkpresenter.h"
#include "mvp/wifilink/smartphonewifilinkwidget.h"
#include "mvp/wifilink/wifilinkwidget.h"
#include "namingservice/inamingservice.h"
#include "platform/eeprom.h"
#include "webapi/adswebserver.h"

#include "../webapi/webapi_client.h"
#include "screens_fixture.h"
#include "screens_keys.h"
#include "screens_wifidouble.h"

#include <QLabel>

namespace {
// The web server with its check for silent clients at hand.
class WiFiLinkWebServer : public ADSWebServer
{
public:
    using ADSWebServer::ADSWebServer;
    // Runs the inherited timeoutClients() on demand, so a test can move its own clock and have
    // silent clients dropped at once instead of waiting for a real interval.
    void checkClients() { timeoutClients(); }
};

// Builds the whole device image in memory and writes it to the file name that Eeprom itself builds
// for its bus and address. An Eeprom made afterwards therefore reads the given uploaders record.
// The function has to return void, because QVERIFY leaves it with a bare return.
void wifiLinkWriteEeprom(const QByteArray& uploaders)
{
    QByteArray image(Eeprom::kDeviceSize, '\xFF');
    // The terminator is counted in the replaced span, so each record is closed by a NUL before the
    // 0xFF filler begins. As many bytes are taken out as are put in, which keeps the image at
    // kDeviceSize: "uploaders=0" has 11 characters, so 12 bytes replace 12.
    const auto put = [&image](int offset, const QByteArray& record) {
        const QByteArray terminated = record + '\0';
        image.replace(offset, terminated.size(), terminated);
    };
    put(Eeprom::kModelOffset, "model=LW7300,1");
    put(Eeprom::kUploadersOffset, uploaders);
    const QString file = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    // Opening a file for writing does not create missing directories, so the path is made first.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile device(file);
    QVERIFY(device.open(QIODevice::WriteOnly | QIODevice::Truncate));
    device.write(image);
}

// The processor's MAC address, ending in a1:b2.
void wifiLinkWriteMac()
{
    const QString path = BoardPaths::path(QString::fromLatin1(AM335X_MAC_ID::kMemoryDevice));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile memory(path);
    QVERIFY(memory.open(QIODevice::ReadWrite | QIODevice::Truncate));
    // The file has to cover the full window of kMapSize bytes from the base, not just the bytes
    // written below. The cast makes the sum 64 bits wide, as file sizes are.
    QVERIFY(memory.resize(qint64(AM335X_MAC_ID::kControlModuleBase) + AM335X_MAC_ID::kMapSize));
    QVERIFY(memory.seek(AM335X_MAC_ID::kControlModuleBase + AM335X_MAC_ID::kMacIdLowOffset));
    // The first two bytes at the low offset are a1 and b2; phoneLinkStartsTheAccessPoint() expects
    // them as the "-a1b2" end of the network name.
    memory.write(QByteArray::fromHex("a1b20000" "00112233"));
}

// Looks a label up by object name. A missing label gives "(none)", so a comparison fails with a
// readable text instead of a null pointer being followed.
QString wifiLinkText(const QWidget* page, const char* name)
{
    const auto* label = page->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(none)");
}
} // namespace

// Drives the link screens in the fixture's window over a radio double. The double keeps the
// present mode in "mode" and the modes asked of it in "requests", and the tests compare both.
class TestWiFiLink : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuKeysByUploaders_data();
    void menuKeysByUploaders();
    void cancelGoesHome();
    void phoneLinkStartsTheAccessPoint_data();
    void phoneLinkStartsTheAccessPoint();
    void phoneRequestsShowTheClient();

private:
    // Searched for on each call, since each visit to the link has its own page; null when the
    // window holds none.
    SmartPhoneWifiLinkWidget* phonePage() const { return m_fixture->window->findChild<SmartPhoneWifiLinkWidget*>(); }
    void openPhoneLink();

    std::unique_ptr<ScreensFixture> m_fixture;
    std::unique_ptr<ScreensWiFiDouble> m_wifi;
};

void TestWiFiLink::init()
{
    // The double is put in place before a test opens a link screen, so the screens find it as the
    // application's Wi-Fi manager. The application gets a bare pointer and m_wifi stays the owner.
    m_fixture = std::make_unique<ScreensFixture>();
    m_wifi = std::make_unique<ScreensWiFiDouble>();
    Singleton<QuorvelApp>::instance().replaceWiFiManager(m_wifi.get());
}

void TestWiFiLink::cleanup()
{
    // The window and its screens go first, while the manager they were given still exists.
    m_fixture.reset();
    m_wifi.reset();
}

// The expected text is the labels of F4 to F8 joined by '|', an empty field being a key without a
// label. "Cancel" stands just left of the uploads, so it moves: field 2 (F6) with one upload
// offered, field 1 (F5) with two.
void TestWiFiLink::menuKeysByUploaders_data()
{
    QTest::addColumn<QByteArray>("uploaders");
    QTest::addColumn<QString>("keys");
    QTest::newRow("none besides the fixed ones")
        << QByteArray("uploaders=0") << "||Cancel|Send to Pellucar Livestock|Connect to a Smartphone";
    QTest::newRow("custom as well") << QByteArray("uploaders=1")
                                    << "|Cancel|Send to Custom|Send to Pellucar Livestock|Connect to a Smartphone";
    // LIC is never offered, whatever the flags say.
    QTest::newRow("all flags") << QByteArray("uploaders=7")
                               << "|Cancel|Send to Custom|Send to Pellucar Livestock|Connect to a Smartphone";
}

void TestWiFiLink::menuKeysByUploaders()
{
    QFETCH(QByteArray, uploaders);
    QFETCH(QString, keys);
    // The image must be written before the features model is built on it. The page is made on its
    // own with that model, yet its keys still appear in the fixture's window, where they are read.
    wifiLinkWriteEeprom(uploaders);
    Eeprom eeprom;
    FeaturesModel features(&eeprom, nullptr);
    WiFiLinkWidget page(&features, nullptr);
    QCOMPARE(page.pageType(), BasePage::WiFiLinkPage);
    QCOMPARE(screensShownKeys(m_fixture->window.get()), keys);
    // Only the keys and the title change: the page shows nothing.
    QVERIFY(!page.widget());
}

void TestWiFiLink::cancelGoesHome()
{
    MainWindow* window = m_fixture->window.get();
    // Field 4 of the joined labels belongs to F8, the key pressed next.
    QCOMPARE(screensShownKeys(window).section(QLatin1Char('|'), 4), QStringLiteral("Wi-Fi Send Data"));
    m_fixture->press(Qt::Key_F8);
    QVERIFY(IsOnScreen<WiFiLinkLayoutStrategy>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("Wi-Fi Send Data"));
    const QStringList keys = screensShownKeys(window).split(QLatin1Char('|'));
    QCOMPARE(keys.size(), 5);
    QCOMPARE(keys.last(), QStringLiteral("Connect to a Smartphone"));
    // The place of "Cancel" depends on the uploaders offered, so it is looked up. Qt numbers the
    // function keys consecutively, so field 1 gives F5 and field 2 gives F6.
    const int cancel = keys.indexOf(QStringLiteral("Cancel"));
    QVERIFY(cancel >= 0);
    m_fixture->press(Qt::Key(Qt::Key_F4 + cancel));
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
}

// Has to start on the home screen: the first F8 opens the link menu, the second is the menu's last
// key, "Connect to a Smartphone".
void TestWiFiLink::openPhoneLink()
{
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F8);
    QVERIFY(IsOnScreen<SmartPhoneWifiLinkLayoutStrategy>());
    QVERIFY(phonePage());
}

void TestWiFiLink::phoneLinkStartsTheAccessPoint_data()
{
    QTest::addColumn<int>("leaveKey");
    QTest::newRow("Finish") << int(Qt::Key_F8);
    QTest::newRow("Home") << int(Qt::Key_F9);
}

void TestWiFiLink::phoneLinkStartsTheAccessPoint()
{
    QFETCH(int, leaveKey);
    // The network name is made from the MAC address, so the address must be in place before a page
    // works the name out.
    wifiLinkWriteMac();
    {
        // The name first reads "Starting up"; the access point comes a second later.
        SmartPhoneWifiLinkWidget page(nullptr);
        QCOMPARE(wifiLinkText(&page, "ssid"), QStringLiteral("Wi-Fi SSID: Starting up"));
        QVERIFY(m_wifi->requests.isEmpty());
        QTRY_COMPARE(m_wifi->requests, (QList<IWiFiManager::WiFiMode>{IWiFiManager::WIFI_ACCESS_POINT}));
        // Turns the radio off again; otherwise the wait for access point mode in the first visit
        // below would succeed on the mode left over from here.
        m_wifi->setWiFiMode(IWiFiManager::WIFI_OFF, QString(), QString());
    }
    // The second visit shows that leaving the link left nothing behind that stops it from starting
    // again.
    for (int visit = 0; visit < 2; ++visit) {
        m_wifi->requests.clear();
        openPhoneLink();
        // Waiting for the mode comes before reading the name, which says "Starting up" until then.
        QTRY_COMPARE(m_wifi->mode, IWiFiManager::WIFI_ACCESS_POINT);
        const QString model = Singleton<QuorvelApp>::instance().featureModel()->modelName();
        QCOMPARE(wifiLinkText(phonePage(), "ssid"), QStringLiteral("Wi-Fi SSID: <b>%1-a1b2</b>").arg(model));
        QCOMPARE(SmartPhoneWiFiLinkPresenter::workOutSsid(), model + QStringLiteral("-a1b2"));
        QCOMPARE(INamingService::instance()->resolve(QStringLiteral("SmartPhoneWifiLinkWidget")), phonePage());

        m_fixture->press(Qt::Key(leaveKey));
        QVERIFY(!IsOnScreen<SmartPhoneWifiLinkLayoutStrategy>());
        QCOMPARE(m_wifi->mode, IWiFiManager::WIFI_OFF);
        // F9 leads home by itself. After "Finish" one more F9 is needed, because openPhoneLink()
        // in the next visit counts its key presses from the home screen.
        if (leaveKey == Qt::Key_F9)
            QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
        else
            m_fixture->press(Qt::Key_F9);
        // The cleared page has left the naming service at once.
        QVERIFY(!INamingService::instance()->resolve(QStringLiteral("SmartPhoneWifiLinkWidget")));
        // The presenter is registered under a name of its own and must be gone too. Neither check
        // retries, so a removal left to a later moment would fail here.
        QVERIFY(!INamingService::instance()->resolve(QStringLiteral("SmartPhoneWiFiLinkPresenter")));
    }
}

void TestWiFiLink::phoneRequestsShowTheClient()
{
    ADSWebServer::Services services;
    services.securityManager = Singleton<QuorvelApp>::instance().securityManager();
    services.wifiManager = m_wifi.get();
    // The server's clock reads this variable by reference, so it is declared before the server and
    // outlives it.
    QTime now(10, 0);
    // Port 0 lets the system choose a free port; the client below asks the server which one it
    // got.
    WiFiLinkWebServer server(nullptr, QHostAddress(QHostAddress::LocalHost), 0, services);
    server.setClock([&now] { return now; });
    QVERIFY(server.isListening());
    openPhoneLink();
    SmartPhoneWifiLinkWidget* page = phonePage();
    auto* icon = page->findChild<QLabel*>(QStringLiteral("linkIcon"));
    auto* phone = page->findChild<QLabel*>(QStringLiteral("phone"));
    QCOMPARE(wifiLinkText(page, "status"), QStringLiteral("Status: Not connected"));
    QVERIFY(phone->isHidden());

    // During the request the link is active, after it idle again.
    const QImage inactive = icon->pixmap(Qt::ReturnByValue).toImage();
    bool activeDuring = false;
    // The icon is back to idle by the time request() returns, so its picture has to be taken while
    // the request is being handled. Direct connections run in the order they were made, so slots
    // connected earlier have already run when this one compares.
    connect(&server, &ADSWebServer::handlingRequest, this,
            [&] { activeDuring = icon->pixmap(Qt::ReturnByValue).toImage() != inactive; });
    WebApiClient client(server.serverPort());
    QCOMPARE(client.request("POST", "/heartbeat?clientId=FarmPhone").status, 200);
    QVERIFY(activeDuring);
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage(), inactive);
    QCOMPARE(wifiLinkText(page, "status"), QStringLiteral("Status: Connected to FarmPhone"));
    // Phones name themselves: never taken as markup.
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("status"))->textFormat(), Qt::PlainText);
    QVERIFY(!phone->isHidden());

    // A name of any length is kept short and cut to the panel's width.
    auto* status = page->findChild<QLabel*>(QStringLiteral("status"));
    const QByteArray longName(15000, 'W');
    QCOMPARE(client.request("POST", "/heartbeat?clientId=" + longName).status, 200);
    // Clients are kept by address, so this second heartbeat from the same host renames the client.
    // The server cuts the 15000 letters to kMaxClientNameLength.
    QCOMPARE(server.clients().value(QStringLiteral("127.0.0.1")).name,
             QString(ADSWebServer::kMaxClientNameLength, QLatin1Char('W')));
    // The label shortens the name a second time, to its own width, and marks the cut with an
    // ellipsis (U+2026).
    QVERIFY2(status->text().startsWith(QStringLiteral("Status: Connected to WW"))
                 && status->text().endsWith(QChar(0x2026)),
             qPrintable(status->text()));
    QVERIFY(status->fontMetrics().horizontalAdvance(status->text()) <= status->contentsRect().width());
    // A long name must not widen the page beyond the viewport either.
    QVERIFY(page->widget()->width() <= page->viewport()->width());

    // Silent too long: dropped, whichever client it was.
    now = now.addSecs(60);
    // The clock now stands at 10:01, a minute after the last heartbeat, and the check runs inside
    // this call, so the label can be compared without waiting.
    server.checkClients();
    QCOMPARE(wifiLinkText(page, "status"), QStringLiteral("Status: Not connected"));
    QVERIFY(phone->isHidden());
}

// Supplies main() with a QApplication. The generated moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestWiFiLink)
#include "tst_wifilink.moc"
