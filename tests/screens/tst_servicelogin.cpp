// The service log-in reached with keys from the settings menu: a wrong code
// leaves the screen as it is and holds off the next attempt for a growing
// time; the right code opens the status screen, from which going back
// returns past the log-in. A service page that another menu leads to asks
// for the code in its own place.

#include "layoutstrategy/loggingscreenlayoutstrategy.h"
#include "layoutstrategy/serviceloginscreenlayoutstrategy.h"
#include "layoutstrategy/servicescreenlayoutstrategy.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "customwidgets/customlineedit.h"
#include "mvp/service/serviceloginwidget.h"
#include "settings/settings.h"
#include "windowwidgets/subwindow.h"
#include "namingservice/inamingservice.h"
#include "security/logonthrottle.h"

#include "screens_fixture.h"
#include "screens_keys.h"

namespace {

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
    void wrongCodes_data();
    void wrongCodes();

private:
    // Types the code into the shown log-in page, masked, and presses Login;
    // counts the codes the page judged (a warning, or the page left).
    void login(const QString& code);
    // Escape on the shown screen; where nothing has the focus yet, the
    // screen's sub-window is given it.
    void escape();

    std::unique_ptr<ScreensFixture> m_fixture;
    int m_asked = 0;
    qint64 m_nowMs = 0;
};

void TestServiceLogin::escape()
{
    const QList<SubWindow*> windows = m_fixture->window->subWindowList();
    if (!QApplication::focusWidget() && !windows.isEmpty()) {
        windows.last()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(QApplication::focusWidget());
    }
    m_fixture->press(Qt::Key_Escape);
}

void TestServiceLogin::login(const QString& code)
{
    QPointer<ServiceLoginWidget> page = qobject_cast<ServiceLoginWidget*>(
        INamingService::instance()->resolve(QStringLiteral("ServiceLoginWidget")));
    QVERIFY(page);
    QCOMPARE(page->passwordLineEdit()->echoMode(), QLineEdit::Password);
    page->clearWarningMessage();
    page->passwordLineEdit()->clear();
    page->passwordLineEdit()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(page->passwordLineEdit()->hasFocus());
    QTest::keyClicks(m_fixture->keyTarget(), code);
    QCOMPARE(page->passwordLineEdit()->QLineEdit::text(), code);
    m_fixture->press(Qt::Key_F8);
    // The event loop runs between two presses of the keypad: a page left
    // behind is gone before the next key.
    if (page && !page->isVisible())
        QTRY_VERIFY(page.isNull());
    if (!page || !page->isVisible() || !page->warningMessage().isEmpty())
        ++m_asked;
}

void TestServiceLogin::init()
{
    m_fixture = std::make_unique<ScreensFixture>();
    m_asked = 0;
    m_nowMs = 0;
    LogonThrottle& throttle = ServiceLoginScreenLayoutStrategy::throttle();
    throttle.setClock([this] { return m_nowMs; });
    throttle.recordSuccess();
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(false);
}

void TestServiceLogin::cleanup()
{
    m_fixture.reset();
}

void TestServiceLogin::loginFromTheSettingsMenu()
{
    TelemetryLogger& telemetry = Singleton<TelemetryLogger>::instance();
    telemetry.setEnabled(true);
    telemetry.open();
    MainWindow* window = m_fixture->window.get();
    m_fixture->press(Qt::Key_F7);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F8);
    m_fixture->press(Qt::Key_F4);
    QVERIFY(IsOnScreen<ServiceLoginScreenLayoutStrategy>());
    QCOMPARE(screensShownKeys(window), kServiceLoginKeys);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Log in"));

    login(QStringLiteral("1234"));
    QCOMPARE(m_asked, 1);
    QVERIFY(IsOnScreen<ServiceLoginScreenLayoutStrategy>());
    QCOMPARE(screensShownKeys(window), kServiceLoginKeys);

    // The right code at once is held off; after the delay it is taken.
    login(ServiceLoginWidget::kDefaultServiceCode);
    QCOMPARE(m_asked, 1);
    QVERIFY(IsOnScreen<ServiceLoginScreenLayoutStrategy>());
    m_nowMs += LogonThrottle::kFirstDelayMs;
    login(ServiceLoginWidget::kDefaultServiceCode);
    QCOMPARE(m_asked, 2);
    QVERIFY(IsOnScreen<ServiceScreenLayoutStrategy>());
    QCOMPARE(screensShownKeys(window), QStringLiteral("Status*|Logging|Terminal|Load Cell|Options"));

    // Logging and back to the status, then back past the log-in, which is
    // not shown on the way.
    m_fixture->press(Qt::Key_F5);
    QVERIFY(IsOnScreen<LoggingScreenLayoutStrategy>());
    escape();
    QVERIFY(IsOnScreen<ServiceScreenLayoutStrategy>());
    const int loginsShown = telemetryCount(QStringLiteral("service login screen loaded"));
    QVERIFY(loginsShown > 0);
    escape();
    QVERIFY(IsOnScreen<SetupLayoutStrategy>());
    QCOMPARE(telemetryCount(QStringLiteral("service login screen loaded")), loginsShown);
    QCOMPARE(window->layoutStrategyDepth(QStringLiteral("ServiceLoginScreenLayoutStrategy")), -1);
    QVERIFY(!ServiceLoginScreenLayoutStrategy::serviceCodeGiven());

    // The Status key pressed on another service page takes that page along
    // when the status screen is left.
    ServiceLoginScreenLayoutStrategy::setServiceCodeGiven(true);
    window->pushNewLayoutStrategy(new LoggingScreenLayoutStrategy(nullptr, nullptr));
    m_fixture->press(Qt::Key_F4);
    QVERIFY(IsOnScreen<ServiceScreenLayoutStrategy>());
    escape();
    QVERIFY(IsOnScreen<SetupLayoutStrategy>());
}

void TestServiceLogin::delayGrowsAfterWrongCodes()
{
    LogonThrottle& throttle = ServiceLoginScreenLayoutStrategy::throttle();
    m_fixture->window->pushNewLayoutStrategy(new ServiceLoginScreenLayoutStrategy(nullptr, nullptr));
    QList<qint64> delays;
    for (int attempt = 0; attempt < 8; ++attempt) {
        login(QStringLiteral("0000"));
        delays << throttle.remainingDelayMs();
        m_nowMs += throttle.remainingDelayMs();
    }
    QCOMPARE(delays, (QList<qint64>{1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000}));
    QCOMPARE(m_asked, 8);
}

void TestServiceLogin::servicePageFromAnotherMenuAsksForTheCode()
{
    MainWindow* window = m_fixture->window.get();
    window->pushNewLayoutStrategy(new LoggingScreenLayoutStrategy(nullptr, nullptr));
    QVERIFY(IsOnScreen<LoggingScreenLayoutStrategy>());
    QCOMPARE(screensShownKeys(window), kServiceLoginKeys);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Log in"));

    login(ServiceLoginWidget::kDefaultServiceCode);
    QVERIFY(IsOnScreen<LoggingScreenLayoutStrategy>());
    QCOMPARE(screensShownKeys(window), QStringLiteral("Status|Logging*|Terminal|Load Cell|Options"));
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Service Info > Logging"));

    // Leaving forgets the code: the next visit asks again.
    escape();
    window->pushNewLayoutStrategy(new LoggingScreenLayoutStrategy(nullptr, nullptr));
    QCOMPARE(screensShownKeys(window), kServiceLoginKeys);
}

void TestServiceLogin::wrongCodes_data()
{
    QTest::addColumn<QString>("code");
    const QString code = ServiceLoginWidget::kDefaultServiceCode;
    QTest::newRow("empty") << QString();
    QTest::newRow("leading space") << QLatin1Char(' ') + code;
    QTest::newRow("trailing space") << code + QLatin1Char(' ');
    QTest::newRow("five digits") << code + QLatin1Char('0');
    QTest::newRow("three digits") << code.left(3);
}

void TestServiceLogin::wrongCodes()
{
    QFETCH(QString, code);
    m_fixture->window->pushNewLayoutStrategy(new ServiceLoginScreenLayoutStrategy(nullptr, nullptr));
    login(code);
    QVERIFY(IsOnScreen<ServiceLoginScreenLayoutStrategy>());
    auto* page = qobject_cast<ServiceLoginWidget*>(
        INamingService::instance()->resolve(QStringLiteral("ServiceLoginWidget")));
    QVERIFY(page);
    QCOMPARE(page->warningMessage(), QStringLiteral("The password you typed is incorrect"));
    // The first character typed again clears it.
    m_nowMs += ServiceLoginScreenLayoutStrategy::throttle().remainingDelayMs();
    QTest::keyClicks(m_fixture->keyTarget(), QStringLiteral("1"));
    QVERIFY(page->warningMessage().isEmpty());
    // The code set for the unit replaces the one it shipped with.
    QVERIFY(Settings().setSetting(ServiceLoginWidget::kServiceCodeKey, QStringLiteral("9876")));
    login(ServiceLoginWidget::kDefaultServiceCode);
    QVERIFY(IsOnScreen<ServiceLoginScreenLayoutStrategy>());
    m_nowMs += ServiceLoginScreenLayoutStrategy::throttle().remainingDelayMs();
    login(QStringLiteral("9876"));
    QVERIFY(IsOnScreen<ServiceScreenLayoutStrategy>());
}

QTEST_MAIN(TestServiceLogin)
#include "tst_servicelogin.moc"
