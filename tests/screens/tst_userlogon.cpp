// Starting with security on: the log-on screen first, its accounts in id
// order, right and wrong passwords, the keys that cannot leave it, the wait
// after repeated wrong passwords, log-off; and, when no master account has
// a password set on the unit, the master-password step in its place.

#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/userlayoutstrategy.h"
#include "layoutstrategy/userlogonlayoutstrategy.h"
#include "mvp/users/usereditorbasepage.h"
#include "mvp/users/userloginwidget.h"
#include "mvp/users/userlogoffcontextaction.h"
#include "mvp/users/userwidget.h"
#include "security/securitymanager.h"
#include "settings/favouritecontainer.h"
#include "windowwidgets/softkeymenuwidget.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_keys.h"

namespace {

// Works for any page class with Q_OBJECT, which qobject_cast needs. The first match is returned,
// and null when no such page is open.
template <class Page>
Page* shownLogonPage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (auto* page = qobject_cast<Page*>(sub->page()))
            return page;
    }
    return nullptr;
}

// Must run while the security model exists, and a failed check leaves only this helper, not the
// test that called it.
void setPassword(SecurityFixture* security, const QString& name, const QString& password)
{
    User user = security->model->getUser(name);
    QVERIFY(user.isValid());
    // Changes the local User only; the account on the unit has the new password once saveUser()
    // has succeeded.
    user.setPassword(password);
    QVERIFY(security->model->saveUser(user));
}

// Adds to what the field already holds, so callers clear it first when they want a new text.
// Typing "p" and then "1pass" gives "p1pass".
void typeInto(ScreensFixture& fixture, QWidget* editor, const QString& text)
{
    editor->setFocus(Qt::OtherFocusReason);
    // The keys go to the fixture's key target and not straight to the editor, so they would miss
    // it if typing began before it had the focus.
    QTRY_VERIFY(editor->hasFocus());
    QTest::keyClicks(fixture.keyTarget(), text);
}

// Five slots, F4 to F8 from the left: three are empty, Shutdown is on F7 and Login on F8.
const QString kLogOnKeys = QStringLiteral("|||Shutdown|Login+");

} // namespace

class TestUserLogOn : public QObject
{
    Q_OBJECT

private slots:
    void logOnFirst_data();
    void logOnFirst();
    void waitAfterWrongPasswords();
    void logOff();
    void masterPasswordStep();
    void securityOffOpensHome();
    void documentAccountOfAKnownName();

private:
    // Time as the log-on throttle sees it in waitAfterWrongPasswords(). It is a member because the
    // clock set there captures this, and would be left with a dangling reference if it used a
    // local of the test.
    qint64 m_nowMs = 0;
};

void TestUserLogOn::logOnFirst_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestUserLogOn::logOnFirst()
{
    QFETCH(int, panel);
    // The second argument keeps the window closed and the third turns security on. The accounts
    // can then be prepared before openWindow() decides which screen comes first.
    ScreensFixture fixture(LcdDisplay::ScreenType(panel), false, true);
    setPassword(fixture.security(), QStringLiteral("Master"), QStringLiteral("m4ster"));
    setPassword(fixture.security(), QStringLiteral("Packer1"), QStringLiteral("p1pass"));
    fixture.openWindow();
    MainWindow* window = fixture.window.get();
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();

    QVERIFY(IsOnScreen<UserLogOnLayoutStrategy>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("Log in"));
    QCOMPARE(screensShownKeys(window), kLogOnKeys);
    QCOMPARE(window->softKeyMenuWidget()->width(), StyleAttributeLibrary::current()->softKeyMenuWideWidth());
    auto* page = shownLogonPage<UserLoginWidget>(window);
    QVERIFY(page);
    QStringList names;
    for (int i = 0; i < page->usersComboBox()->count(); ++i)
        names << page->usersComboBox()->itemText(i);
    // The inner parentheses are needed: without them the preprocessor would split the braced list
    // at its commas into further macro arguments.
    QCOMPARE(names, (QStringList {"Master", "Supervisor", "Packer1", "Packer2", "Packer3"}));
    QCOMPARE(page->passwordLineEdit()->echoMode(), QLineEdit::Password);
    // The page offers no objects to save, so typed credentials do not go the way of ordinary
    // settings.
    QVERIFY(page->findAllObjectsToSave().isEmpty());

    // Nothing but logging on or shutting down leaves the screen.
    for (Qt::Key key : {Qt::Key_F9, Qt::Key_Escape, Qt::Key_F11, Qt::Key_F1}) {
        // Checked after each key, so the message names the key that left the screen, in
        // hexadecimal.
        fixture.press(key);
        QVERIFY2(IsOnScreen<UserLogOnLayoutStrategy>(), qPrintable(QString::number(key, 16)));
    }

    // Packer1 (the third entry) with a wrong password, then the right one.
    page->usersComboBox()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(page->usersComboBox()->hasFocus());
    // The index counts from 0: Master is 0, Supervisor 1 and Packer1 2.
    fixture.press(Qt::Key_2);
    QCOMPARE(page->usersComboBox()->currentText(), QStringLiteral("Packer1"));
    typeInto(fixture, page->passwordLineEdit(), QStringLiteral("wrong"));
    fixture.press(Qt::Key_F8);
    QVERIFY(IsOnScreen<UserLogOnLayoutStrategy>());
    QCOMPARE(page->warningMessage(), QStringLiteral("The password you typed is incorrect"));
    // The message alone would not prove the refusal; the manager must have no one logged on
    // either.
    QVERIFY(!security->isLoggedOn());
    // The first character of a new password clears the warning.
    page->passwordLineEdit()->clear();
    // A single character first, so that the next check sees the warning go on that very key and
    // not somewhere later in the password.
    typeInto(fixture, page->passwordLineEdit(), QStringLiteral("p"));
    QVERIFY(page->warningMessage().isEmpty());
    // Appended to the "p" already there, which completes "p1pass".
    typeInto(fixture, page->passwordLineEdit(), QStringLiteral("1pass"));
    // Becomes null by itself when the page is destroyed. The raw pointer page must not be used
    // after the log-on.
    QPointer<UserLoginWidget> left(page);
    fixture.press(Qt::Key_F8);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    // The page may be deleted later than the screen changes, so its end is waited for.
    QTRY_VERIFY(left.isNull());
    QCOMPARE(security->currentUser().userName(), QStringLiteral("Packer1"));
    // The keys work again under the account.
    fixture.press(Qt::Key_F11);
    // F11 is one of the keys refused before the log-on; now it has to leave the home screen.
    QVERIFY(!IsOnScreen<HomeScreenLayoutStrategy>());
}

void TestUserLogOn::waitAfterWrongPasswords()
{
    ScreensFixture fixture(LcdDisplay::Screen800by480, false, true);
    setPassword(fixture.security(), QStringLiteral("Master"), QStringLiteral("m4ster"));
    fixture.openWindow();
    MainWindow* window = fixture.window.get();
    // The throttle is reached through the concrete class, so the cast relies on the application's
    // manager really being a SecurityManager.
    auto* security = static_cast<SecurityManager*>(Singleton<QuorvelApp>::instance().securityManager());
    m_nowMs = 0;
    // Replaces real time with m_nowMs, so the wait passes only when the test says so and the test
    // never has to sleep.
    security->logonThrottle().setClock([this] { return m_nowMs; });

    auto* page = shownLogonPage<UserLoginWidget>(window);
    QVERIFY(page);
    // No account is picked, so the attempts are for the first entry, Master. The text is typed
    // once and each press of F8 below is another failed attempt.
    typeInto(fixture, page->passwordLineEdit(), QStringLiteral("bad"));
    for (int attempt = 0; attempt < LogonThrottle::kFreeFailures; ++attempt)
        fixture.press(Qt::Key_F8);
    QCOMPARE(security->logonThrottle().failuresInARow(), LogonThrottle::kFreeFailures);
    QVERIFY(security->logonThrottle().isRefusing());

    // The right password during the wait: the screen says to wait and
    // tries nothing.
    page->passwordLineEdit()->clear();
    typeInto(fixture, page->passwordLineEdit(), QStringLiteral("m4ster"));
    fixture.press(Qt::Key_F8);
    QVERIFY(IsOnScreen<UserLogOnLayoutStrategy>());
    QVERIFY2(page->warningMessage().contains(QStringLiteral("wait")), qPrintable(page->warningMessage()));
    // The count is unchanged although the password was right: a success would have opened the home
    // screen and a failure would have raised the count. So nothing was tried.
    QCOMPARE(security->logonThrottle().failuresInARow(), LogonThrottle::kFreeFailures);

    // Moves the clock by exactly the time left. The wait must be over at that very moment, not one
    // millisecond later.
    m_nowMs += security->logonThrottle().remainingDelayMs();
    // Nothing is typed again: the refused press left the right password in the field, and the same
    // key now logs on.
    fixture.press(Qt::Key_F8);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QCOMPARE(security->currentUser().userName(), QStringLiteral("Master"));
}

void TestUserLogOn::logOff()
{
    ScreensFixture fixture(LcdDisplay::Screen800by480, false, true);
    setPassword(fixture.security(), QStringLiteral("Master"), QStringLiteral("m4ster"));
    fixture.openWindow();
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
    // Logs on through the manager directly, as this test is about what follows the log-off and not
    // about the log-on page.
    QVERIFY(security->logon(QStringLiteral("Master"), QStringLiteral("m4ster")));
    UserLogOffContextAction logOff(security);
    logOff.action()->trigger();
    QVERIFY(!security->isLoggedOn());
    // Pushed over the screen that was open, so there is something F9 could go back to. It must
    // not, now that no one is logged on.
    fixture.window->pushNewLayoutStrategy(new UserLogOnLayoutStrategy(nullptr, nullptr));
    fixture.press(Qt::Key_F9);
    QVERIFY(IsOnScreen<UserLogOnLayoutStrategy>());
}

void TestUserLogOn::masterPasswordStep()
{
    // A new database: the built-in accounts' digests match nothing.
    ScreensFixture fixture(LcdDisplay::Screen800by480, false, true, false);
    fixture.openWindow();
    MainWindow* window = fixture.window.get();
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
    QVERIFY(!security->masterPasswordSet());

    // Holding the shared pointer keeps the layout strategy alive for as long as the test asks it
    // questions.
    const QSharedPointer<UserLayoutStrategy> step = GetCurrentLayoutStrategy<UserLayoutStrategy>();
    QVERIFY(step);
    // Modifying an account from the users screen uses the same class, so only this flag tells the
    // start step apart.
    QVERIFY(step->masterPasswordStep());
    // Master is already the current user although nobody has logged on; the step works under that
    // account.
    QCOMPARE(security->currentUser().userName(), QStringLiteral("Master"));
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Modify User"));
    // Finish is greyed and there is no Cancel, unlike in the editor for a new account. The only
    // way on is to set a password.
    QCOMPARE(screensShownKeys(window), QStringLiteral("||||Finish~"));
    for (Qt::Key key : {Qt::Key_F9, Qt::Key_Escape, Qt::Key_F11}) {
        fixture.press(key);
        QVERIFY2(IsOnScreen<UserLayoutStrategy>(), qPrintable(QString::number(key, 16)));
    }

    auto* page = shownLogonPage<UserEditorBasePage>(window);
    QVERIFY(page);
    QCOMPARE(page->pageType(), BasePage::ModifyUserPage);
    QCOMPARE(page->userWidget()->passwordLineEdit()->echoMode(), QLineEdit::Password);
    // The step is for the password alone; the master cannot give away his own role here.
    QVERIFY(!page->userWidget()->roleComboBox()->isEnabled());
    page->userWidget()->passwordLineEdit()->clear();
    typeInto(fixture, page->userWidget()->passwordLineEdit(), QStringLiteral("n3wpass"));
    // Finish is offered as soon as the field holds a new password.
    QCOMPARE(screensShownKeys(window), QStringLiteral("||||Finish"));
    QPointer<UserEditorBasePage> left(page);
    fixture.press(Qt::Key_F8);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    QTRY_VERIFY(left.isNull());
    QVERIFY(security->masterPasswordSet());
    // Logs on with the new password, to show that the typed text itself was stored and not merely
    // that some password is now set.
    QVERIFY(security->logon(QStringLiteral("Master"), QStringLiteral("n3wpass")));
    // The keys are back.
    fixture.press(Qt::Key_F7);
    QVERIFY(!IsOnScreen<HomeScreenLayoutStrategy>());
}

void TestUserLogOn::securityOffOpensHome()
{
    // By default the fixture opens the window itself and leaves security off, so the first screen
    // can be checked at once.
    ScreensFixture fixture;
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
}

// A settings document's account whose name the unit has, in another case,
// is not added: the log-on list shows each name once, and the unit's
// account logs on as before.
void TestUserLogOn::documentAccountOfAKnownName()
{
    ScreensFixture fixture(LcdDisplay::Screen800by480, false, true);
    setPassword(fixture.security(), QStringLiteral("Packer1"), QStringLiteral("p1pass"));
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("accounts.kvfav"));
    QFile document(file);
    QVERIFY(document.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Two cases in one document: PACKER1 clashes with the unit's Packer1 and brings another
    // password and role, while Shearer is new and has to be taken over.
    document.write("<Korvath-Quorvel-Settings>\n<Header/>\n<Settings>\n<SecurityManager><Users>"
                   "<User userName=\"PACKER1\" password=\"Doc-Pw-1\" roleID=\"0\"/>"
                   "<User userName=\"Shearer\" password=\"Doc-Pw-2\" roleID=\"100\"/>"
                   "</Users></SecurityManager>\n</Settings>\n</Korvath-Quorvel-Settings>\n");
    document.close();
    SecurityManager* security = Singleton<QuorvelApp>::instance()._securityManager();
    FavouriteContainer container(file);
    // Restored before the window opens, so the log-on list is filled from the accounts as they are
    // afterwards.
    QVERIFY(container.restore({security}, false));
    fixture.openWindow();

    QVERIFY(IsOnScreen<UserLogOnLayoutStrategy>());
    auto* page = shownLogonPage<UserLoginWidget>(fixture.window.get());
    QVERIFY(page);
    QStringList names;
    for (int i = 0; i < page->usersComboBox()->count(); ++i)
        names << page->usersComboBox()->itemText(i);
    // Shearer comes last, after the unit's own accounts, and Packer1 keeps its place and its
    // spelling.
    QCOMPARE(names, (QStringList {"Master", "Supervisor", "Packer1", "Packer2", "Packer3", "Shearer"}));
    // The document's password must not open the unit's account, which shows that the clash did not
    // overwrite it.
    QVERIFY(!security->logon(QStringLiteral("PACKER1"), QStringLiteral("Doc-Pw-1")));
    // The name is matched regardless of case, but the password has to be the one set on the unit.
    QVERIFY(security->logon(QStringLiteral("PACKER1"), QStringLiteral("p1pass")));
    // 100 is the role Packer1 had before; the document asked for 0, which must not have been taken
    // over.
    QCOMPARE(security->currentUser().role().roleID(), qint64(100));
}

QTEST_MAIN(TestUserLogOn)
#include "tst_userlogon.moc"
