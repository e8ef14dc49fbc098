// The power key's long press: the power-off menu over any screen, its keys
// with user log-on off and on, Cancel and Escape, the confirmation of Shutdown, log-off,
// and the pages that refuse the power key.

#include "contextaction/confirmationlayoutstrategy.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/poweroffmenuscreenlayoutstrategy.h"
#include "layoutstrategy/userlogonlayoutstrategy.h"
#include "security/isecuritymanager.h"
#include "windowwidgets/basepage.h"
#include "windowwidgets/softkeymenuwidget.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_keys.h"

namespace {

// A page that refuses the power key, as the USB pages do.
class PowerOffVetoPage : public BasePage
{
    Q_OBJECT
public:
    explicit PowerOffVetoPage(QWidget* parent)
        : BasePage(parent)
    {
    }
    PageType pageType() const override { return DummyPage; }
    bool prohibitPowerDownWhenOnCharger() const override { return true; }
};

// How many power-off menus the screen stack holds.
int menusOnStack(const MainWindow* window)
{
    int menus = 0;
    for (const QSharedPointer<AbstractLayoutStrategy>& screen : window->layoutStrategyStack())
        menus += qobject_cast<PowerOffMenuScreenLayoutStrategy*>(screen.data()) ? 1 : 0;
    return menus;
}

} // namespace

class TestPowerOffMenu : public QObject
{
    Q_OBJECT

private slots:
    void menuKeys_data();
    void menuKeys();
    void shutdownAsksFirst();
    void logOffOpensLogOn();
    void vetoingPageKeepsMenuClosed();
    void escapeClosesMenu_data();
    void escapeClosesMenu();
};

void TestPowerOffMenu::menuKeys_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("security");
    QTest::addColumn<QString>("keys");
    QTest::newRow("security off, 800x480") << int(LcdDisplay::Screen800by480) << false
                                           << "Shutdown|Standby|||Cancel";
    QTest::newRow("security off, 1024x600") << int(LcdDisplay::Screen1024by600) << false
                                            << "Shutdown|Standby|||Cancel";
    QTest::newRow("security on, 800x480") << int(LcdDisplay::Screen800by480) << true
                                          << "Shutdown|Standby|Log off||Cancel";
    // Over the log-on screen nobody is logged on: nobody to log off.
    QTest::newRow("security on, nobody logged on") << int(LcdDisplay::Screen800by480) << true
                                                   << "Shutdown|Standby|||Cancel";
}

void TestPowerOffMenu::menuKeys()
{
    QFETCH(int, panel);
    QFETCH(bool, security);
    QFETCH(QString, keys);
    ScreensFixture fixture(LcdDisplay::ScreenType(panel), false, security);
    fixture.openWindow();
    MainWindow* window = fixture.window.get();
    ISecurityManager* manager = Singleton<QuorvelApp>::instance().securityManager();
    const bool logOn = keys.contains(QStringLiteral("Log off"));
    if (logOn) {
        QVERIFY(manager->logon(QStringLiteral("Master"), QStringLiteral("Fixture-Master-1")));
        window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(window, nullptr));
    }
    const auto onFirstScreen = [security, logOn] {
        return security && !logOn ? IsOnScreen<UserLogOnLayoutStrategy>() : IsOnScreen<HomeScreenLayoutStrategy>();
    };
    QVERIFY(onFirstScreen());

    fixture.press(Qt::Key_F21);
    QVERIFY(IsOnScreen<PowerOffMenuScreenLayoutStrategy>());
    QCOMPARE(screensShownKeys(window), keys);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Power off"));
    QVERIFY(window->subWindowList().isEmpty());
    QCOMPARE(window->softKeyMenuWidget()->width(), StyleAttributeLibrary::current()->softKeyMenuWideWidth());
    const QList<QSharedPointer<AbstractContextAction>> shown = window->softKeyMenuManager()->contextActionList();
    QCOMPARE(shown.at(0)->extraDescription(), QStringLiteral("Completely power down the indicator"));
    QCOMPARE(shown.at(1)->extraDescription(), QStringLiteral("Sleep mode"));
    if (logOn)
        QCOMPARE(shown.at(2)->extraDescription(), QStringLiteral("Log off current user: \"Master\""));

    // A second long press, and the held key's repeats, push no second menu.
    fixture.press(Qt::Key_F21);
    fixture.press(Qt::Key_F21);
    QCOMPARE(menusOnStack(window), 1);

    fixture.press(Qt::Key_F8);
    QVERIFY(onFirstScreen());
    QCOMPARE(menusOnStack(window), 0);

    // Escape closes it as Cancel does, as on every other screen.
    fixture.press(Qt::Key_F21);
    QVERIFY(IsOnScreen<PowerOffMenuScreenLayoutStrategy>());
    fixture.press(Qt::Key_Escape);
    QVERIFY(onFirstScreen());
    QCOMPARE(menusOnStack(window), 0);
}

void TestPowerOffMenu::shutdownAsksFirst()
{
    ScreensFixture fixture;
    MainWindow* window = fixture.window.get();
    fixture.press(Qt::Key_F21);
    fixture.press(Qt::Key_F4);
    QVERIFY(IsOnScreen<ConfirmationLayoutStrategy>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("Shutdown"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("|||Cancel|Yes, I want to shutdown."));
    // Its Cancel goes back to the menu.
    fixture.press(Qt::Key_F7);
    QVERIFY(IsOnScreen<PowerOffMenuScreenLayoutStrategy>());
}

void TestPowerOffMenu::logOffOpensLogOn()
{
    ScreensFixture fixture(LcdDisplay::Screen800by480, false, true);
    fixture.openWindow();
    MainWindow* window = fixture.window.get();
    ISecurityManager* manager = Singleton<QuorvelApp>::instance().securityManager();
    QVERIFY(manager->logon(QStringLiteral("Master"), QStringLiteral("Fixture-Master-1")));
    window->pushNewLayoutStrategy(new HomeScreenLayoutStrategy(window, nullptr));
    fixture.press(Qt::Key_F21);
    fixture.press(Qt::Key_F6);
    QVERIFY(!manager->isLoggedOn());
    QVERIFY(IsOnScreen<UserLogOnLayoutStrategy>());
    // The log-on screen's own Shutdown is the menu's: it asks first.
    fixture.press(Qt::Key_F7);
    QVERIFY(IsOnScreen<ConfirmationLayoutStrategy>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("Shutdown"));
}

void TestPowerOffMenu::vetoingPageKeepsMenuClosed()
{
    ScreensFixture fixture;
    MainWindow* window = fixture.window.get();
    auto* frame = new SubWindow(window, true);
    frame->insertClientAreaChildWidget(new PowerOffVetoPage(nullptr));
    frame->setGeometry(100, 100, 200, 100);
    frame->show();
    fixture.press(Qt::Key_F21);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    delete frame;
    fixture.press(Qt::Key_F21);
    QVERIFY(IsOnScreen<PowerOffMenuScreenLayoutStrategy>());
}

void TestPowerOffMenu::escapeClosesMenu_data()
{
    // The key that opens the screen under the menu, from home.
    QTest::addColumn<int>("key");
    QTest::newRow("home") << 0;
    QTest::newRow("weighing") << int(Qt::Key_F11);
    QTest::newRow("settings") << int(Qt::Key_F7);
}

// Escape closes the menu as Cancel does, over any screen: the screen under
// it does not take the key (the weighing screen would hand it on to the
// session).
void TestPowerOffMenu::escapeClosesMenu()
{
    QFETCH(int, key);
    ScreensFixture fixture;
    fixture.openWindow();
    MainWindow* window = fixture.window.get();
    if (key)
        fixture.press(Qt::Key(key));
    const QByteArray under = GetCurrentLayoutStrategy()->metaObject()->className();
    fixture.press(Qt::Key_F21);
    QVERIFY(IsOnScreen<PowerOffMenuScreenLayoutStrategy>());
    fixture.press(Qt::Key_Escape);
    QCOMPARE(QByteArray(GetCurrentLayoutStrategy()->metaObject()->className()), under);
    QCOMPARE(menusOnStack(window), 0);
}

QTEST_MAIN(TestPowerOffMenu)
#include "tst_poweroffmenu.moc"
