// The service log-in reached with keys from the settings menu: a wrong code
// leaves the screen as it is and holds off the next attempt for a growing
// time; the right code opens the status screen, from which going back
// returns past the log-in. A service page that another menu leads to asks
// for the code in its own place.

#include "layoutstrategy/loggingscreenlayoutstrategy.h"
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "layoutstrategy/servicescreenlayoutstrategy.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "namingsevice/inamingservice.h"
#include "security/logonthrottle.h"

#include "screens_fixture.h"
#include "screens_keys.h"

namespace {

// The log-in page as far as the screen asks it: whether the typed code is
// the service code.
class ServiceLoginTestPage : public QObject, public IServiceLoginPage
{
public:
    bool passwordIsCorrect() override
    {
        ++asked;
        return typed == QLatin1String("4321");
    }

    QString typed;
    int asked = 0;
};

const QString kServiceLoginKeys = QStringLiteral("||Cancel||Login+");

} // namespace

class TestServiceLogin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loginFromTheSettingsMenu();
    void delayGrowsAfterWrongCodes();
    void servicePageFromAnotherMenuAsksForTheCode();

private:
    std::unique_ptr<ScreensFixture> m_fixture;
    ServiceLoginTestPage m_page;
    qint64 m_nowMs = 0;
};

void TestServiceLogin::init()
{
    m_fixture = std::make_unique<ScreensFixture>();
    INamingService::instance()->bind(&m_page, QStringLiteral("ServiceLoginWidget"));
    m_page.typed.clear();
    m_page.asked = 0;
    m_nowMs = 0;
    LogonThrottle& throttle = ServiceLoginScreenLayoutStrategy::throttle();
    throttle.setClock([this] { return m_nowMs; });
    throttle.recordSuccess();
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
}

void TestServiceLogin::cleanup()
{
    INamingService::instance()->unbind(QStringLiteral("ServiceLoginWidget"));
    m_fixture.reset();
}

void TestServiceLogin::loginFromTheSettingsMenu()
{
    MainWindow* window = m_fixture->window.get();
    m_fixture->press(Qt::Key_F7);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F4);
    QVERIFY(IsOnScreen<ServiceLoginScreenLayoutStrategy>());
    QCOMPARE(screensShownKeys(window), kServiceLoginKeys);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Log in"));

    m_page.typed = QStringLiteral("1234");
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(m_page.asked, 1);
    QVERIFY(IsOnScreen<ServiceLoginScreenLayoutStrategy>());
    QCOMPARE(screensShownKeys(window), kServiceLoginKeys);

    // The right code at once is held off; after the delay it is taken.
    m_page.typed = QStringLiteral("4321");
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(m_page.asked, 1);
    QVERIFY(IsOnScreen<ServiceLoginScreenLayoutStrategy>());
    m_nowMs += LogonThrottle::kFirstDelayMs;
    m_fixture->press(Qt::Key_F8);
    QCOMPARE(m_page.asked, 2);
    QVERIFY(IsOnScreen<ServiceScreenLayoutStrategy>());
    QCOMPARE(screensShownKeys(window), QStringLiteral("Status*|Logging|Terminal|Load Cell|Options"));

    // Logging and back to the status, then back past the log-in.
    m_fixture->press(Qt::Key_F5);
    QVERIFY(IsOnScreen<LoggingScreenLayoutStrategy>());
    m_fixture->press(Qt::Key_Escape);
    QVERIFY(IsOnScreen<ServiceScreenLayoutStrategy>());
    m_fixture->press(Qt::Key_Escape);
    QVERIFY(IsOnScreen<SetupLayoutStrategy>());
    QCOMPARE(window->layoutStrategyDepth(QStringLiteral("ServiceLoginScreenLayoutStrategy")), -1);
    QVERIFY(!ServiceLoginScreenLayoutStrategy::serviceCodeGiven());

    // The Status key pressed on another service page takes that page along
    // when the status screen is left.
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    window->pushNewLayoutStrategy(new LoggingScreenLayoutStrategy(nullptr, nullptr));
    m_fixture->press(Qt::Key_F4);
    QVERIFY(IsOnScreen<ServiceScreenLayoutStrategy>());
    m_fixture->press(Qt::Key_Escape);
    QVERIFY(IsOnScreen<SetupLayoutStrategy>());
}

void TestServiceLogin::delayGrowsAfterWrongCodes()
{
    LogonThrottle& throttle = ServiceLoginScreenLayoutStrategy::throttle();
    m_fixture->window->pushNewLayoutStrategy(new ServiceLoginScreenLayoutStrategy(nullptr, nullptr));
    m_page.typed = QStringLiteral("0000");
    QList<qint64> delays;
    for (int attempt = 0; attempt < 8; ++attempt) {
        m_fixture->press(Qt::Key_F8);
        delays << throttle.remainingDelayMs();
        m_nowMs += throttle.remainingDelayMs();
    }
    QCOMPARE(delays, (QList<qint64>{1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000}));
    QCOMPARE(m_page.asked, 8);
}

void TestServiceLogin::servicePageFromAnotherMenuAsksForTheCode()
{
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new LoggingScreenLayoutStrategy(nullptr, nullptr));
    QVERIFY(IsOnScreen<LoggingScreenLayoutStrategy>());
    QCOMPARE(screensShownKeys(window), kServiceLoginKeys);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Log in"));

    m_page.typed = QStringLiteral("4321");
    m_fixture->press(Qt::Key_F8);
    QVERIFY(IsOnScreen<LoggingScreenLayoutStrategy>());
    QCOMPARE(screensShownKeys(window), QStringLiteral("Status|Logging*|Terminal|Load Cell|Options"));
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Info > Logging"));

    // Leaving forgets the code: the next visit asks again.
    m_fixture->press(Qt::Key_Escape);
    window->pushNewLayoutStrategy(new LoggingScreenLayoutStrategy(nullptr, nullptr));
    QCOMPARE(screensShownKeys(window), kServiceLoginKeys);
}

QTEST_MAIN(TestServiceLogin)
#include "tst_servicelogin.moc"
