// The users screen reached from the settings menu and its editor: rows in
// id order with their roles, Delete greyed on one's own account, the
// security switch refused until a master password is set, the roles and
// the password field an editor offers by rank, a new account saved, and the
// master who changes his own password still known as himself.

#include "customwidgets/customcheckbox.h"
#include "customwidgets/customcombobox.h"
#include "customwidgets/customlineedit.h"
#include "customwidgets/customrowselectabletableview.h"
#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/userlayoutstrategy.h"
#include "layoutstrategy/userlogonlayoutstrategy.h"
#include "layoutstrategy/userssettingscreenlayoutstrategy.h"
#include "mvp/users/usereditorbasepage.h"
#include "mvp/users/userloginwidget.h"
#include "mvp/users/usersbasepagewidget.h"
#include "mvp/users/userslistmodel.h"
#include "mvp/users/usersview.h"
#include "mvp/users/userwidget.h"
#include "platform/eeprom.h"
#include "security/isecuritymanager.h"
#include "security/passwordhash.h"
#include "windowwidgets/errorpopup.h"
#include "windowwidgets/subwindow.h"

#include "screens_fixture.h"
#include "screens_keys.h"

#include <QLabel>

namespace {

// The first page of the wanted class among the subwindows, or null. Look it up again after a
// change of screen, since a pointer from before may belong to a page that has been destroyed.
template <class Page>
Page* shownUsersPage(MainWindow* window)
{
    for (SubWindow* sub : window->subWindowList()) {
        if (auto* page = qobject_cast<Page*>(sub->page()))
            return page;
    }
    return nullptr;
}

// One string for each row, name and role joined by a slash, such as "Packer1/User". A single
// comparison then covers the order, the names and the roles.
QStringList tableRows(const QAbstractItemModel* model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString() + QLatin1Char('/') + model->index(row, 1).data().toString();
    return rows;
}

// Sends keys to whatever has the focus, so it waits until the editor has it. The field is not
// cleared here; callers do that where old text would be in the way.
void typeIntoField(ScreensFixture& fixture, QWidget* editor, const QString& text)
{
    editor->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(editor->hasFocus());
    QTest::keyClicks(fixture.keyTarget(), text);
}

// Security offered, off: the master account stands in.
std::unique_ptr<ScreensFixture> securityOffered(LcdDisplay::ScreenType panel = LcdDisplay::Screen800by480)
{
    // The window stays closed until the flags are written, because it has to start with them
    // already in place.
    auto fixture = std::make_unique<ScreensFixture>(panel, false);
    // First flag: security is offered. Second flag: it is switched on. Here it is offered but off,
    // so the window opens without a log-on.
    ScreensFixture::writeSecurityFlags(true, false);
    fixture->openWindow();
    return fixture;
}

} // namespace

class TestUsers : public QObject
{
    Q_OBJECT

private slots:
    void usersTable_data();
    void usersTable();
    void securitySwitch();
    void newAccount();
    void editorByRank();
    void ownPasswordChanged_data();
    void ownPasswordChanged();
};

void TestUsers::usersTable_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("800x480") << int(LcdDisplay::Screen800by480);
    QTest::newRow("1024x600") << int(LcdDisplay::Screen1024by600);
}

void TestUsers::usersTable()
{
    QFETCH(int, panel);
    auto fixture = securityOffered(LcdDisplay::ScreenType(panel));
    MainWindow* window = fixture->window.get();
    fixture->press(Qt::Key_F7);
    fixture->press(Qt::Key_F8);
    fixture->press(Qt::Key_F8);
    // F7 opened the settings and F8 twice paged to the last page, where the fifth key leads back
    // to the first. User Management is the first key, F4.
    QCOMPARE(screensShownKeys(window), QStringLiteral("User Management|Service|||First Page"));
    fixture->press(Qt::Key_F4);
    QVERIFY(IsOnScreen<UsersSettingScreenLayoutStrategy>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > User Management"));

    auto* page = shownUsersPage<UsersBasePageWidget>(window);
    QVERIFY(page);
    CustomRowSelectableTableView* table = page->view()->table();
    QCOMPARE(tableRows(table->model()), (QStringList {"Master/Master", "Supervisor/Supervisor", "Packer1/User",
                                                      "Packer2/User", "Packer3/User"}));
    // Bold marks the account in use. With security off that is Master, in row 0, and the next row
    // shows that the others are plain.
    QVERIFY(table->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(!table->model()->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(!page->view()->securityCheckBox()->isChecked());

    // On one's own account Delete is greyed; on another it is offered.
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentIndex(table->model()->index(0, 0));
    QCOMPARE(screensShownKeys(window), QStringLiteral("New|Modify|Delete~||"));
    // Moves by key this time, so the soft keys must follow the current row however it was changed.
    fixture->press(Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 1);
    QCOMPARE(screensShownKeys(window), QStringLiteral("New|Modify|Delete||"));

    // Delete Packer3 after the confirmation.
    table->setCurrentIndex(table->model()->index(4, 0));
    // F6 only asks. The account goes when F8 confirms on the screen that follows.
    fixture->press(Qt::Key_F6);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Delete \"Packer3\""));
    fixture->press(Qt::Key_F8);
    QVERIFY(IsOnScreen<UsersSettingScreenLayoutStrategy>());
    // Fetched anew, because the confirmation came in between and the old pointer may no longer be
    // valid.
    page = shownUsersPage<UsersBasePageWidget>(window);
    QVERIFY(page);
    QCOMPARE(page->view()->table()->model()->rowCount(), 4);
    // The row could vanish from the table alone; this asks the security model whether the account
    // itself is gone.
    QVERIFY(!fixture->security()->model->getUser(QStringLiteral("Packer3")).isValid());
}

void TestUsers::securitySwitch()
{
    auto fixture = securityOffered();
    MainWindow* window = fixture->window.get();
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
    window->pushNewLayoutStrategy(new UsersSettingScreenLayoutStrategy(nullptr, nullptr));
    auto* page = shownUsersPage<UsersBasePageWidget>(window);
    QVERIFY(page);
    CustomCheckBox* box = page->view()->securityCheckBox();
    QVERIFY(box->isEnabled());

    // No master password yet: refused with an error, the EEPROM untouched.
    const QString eepromFile = Eeprom::buildFileName(Eeprom::kBus, Eeprom::kAddress);
    // Taken before the click, so that any write to the file afterwards can be noticed, even one
    // that stores the same flags again.
    const QDateTime written = QFileInfo(eepromFile).lastModified();
    box->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(box->hasFocus());
    // click() toggles the box before the refusal can take effect, so the page has to set it back;
    // the next line checks that it did.
    box->click();
    QVERIFY(!box->isChecked());
    QVERIFY(!security->isSecurityEnabled());
    // A newly made Eeprom object reads the flag independently of what the security manager holds
    // in memory.
    QVERIFY(!Eeprom().securityEnabled());
    QCOMPARE(QFileInfo(eepromFile).lastModified(), written);
    // The popup may be created only once events are processed, hence the wait.
    QTRY_VERIFY(window->findChild<ErrorPopupDialogWidget*>() != nullptr);

    // With one it switches on, and off again.
    User master = fixture->security()->model->getUser(QStringLiteral("Master"));
    master.setPassword(QStringLiteral("m4ster"));
    // Saved while the page stays open: the next click must look at the accounts as they are now
    // and not at what was known when the page was built.
    QVERIFY(fixture->security()->model->saveUser(master));
    box->click();
    QVERIFY(box->isChecked());
    QVERIFY(security->isSecurityEnabled());
    box->click();
    QVERIFY(!security->isSecurityEnabled());
}

void TestUsers::newAccount()
{
    auto fixture = securityOffered();
    MainWindow* window = fixture->window.get();
    window->pushNewLayoutStrategy(new UsersSettingScreenLayoutStrategy(nullptr, nullptr));
    // New is the first soft key, and no row has to be picked for it.
    fixture->press(Qt::Key_F4);
    QVERIFY(IsOnScreen<UserLayoutStrategy>());
    QCOMPARE(screensShownKeys(window), QStringLiteral("|||Cancel|Finish~"));
    auto* page = shownUsersPage<UserEditorBasePage>(window);
    QVERIFY(page);
    QCOMPARE(page->pageType(), BasePage::NewUserPage);
    UserWidget* form = page->userWidget();
    // No role is preselected, so the user has to choose one; until then it is one of the things
    // that keep Finish greyed.
    QCOMPARE(form->roleComboBox()->currentIndex(), -1);
    // The master account is in use and is offered three roles. A supervisor gets two, as
    // editorByRank() shows.
    QCOMPARE(form->roleComboBox()->count(), 3);
    QCOMPARE(form->passwordLineEdit()->echoMode(), QLineEdit::Password);

    // A name another account has is refused while it is typed, and Finish
    // stays off while it is, password and role set or not.
    form->passwordLineEdit()->clear();
    // Thirty-two digits, chosen because by its look such a password could pass for a stored
    // digest. It has to be treated as plain text all the same, which is checked after saving.
    typeIntoField(*fixture, form->passwordLineEdit(), QStringLiteral("12345678901234567890123456789012"));
    form->roleComboBox()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(form->roleComboBox()->hasFocus());
    // The third role, as the index counts from 0.
    fixture->press(Qt::Key_2);
    QCOMPARE(form->roleComboBox()->currentText(), QStringLiteral("User"));
    // Typed in lower case although the account is called Packer1: names count as the same whatever
    // their case. The clash arises only with the last character.
    typeIntoField(*fixture, form->nameLineEdit(), QStringLiteral("packer1"));
    QVERIFY(form->nameTaken());
    // The name without the refused "1": the form hands out what was accepted before the clash,
    // never a name that is taken.
    QCOMPARE(form->getUser().userName(), QStringLiteral("packer"));
    // Password and role are set by now, so the name alone is what keeps Finish greyed.
    QCOMPARE(screensShownKeys(window), QStringLiteral("|||Cancel|Finish~"));

    form->nameLineEdit()->clear();
    typeIntoField(*fixture, form->nameLineEdit(), QStringLiteral("anna"));
    QCOMPARE(screensShownKeys(window), QStringLiteral("|||Cancel|Finish"));
    fixture->press(Qt::Key_F8);
    QVERIFY(IsOnScreen<UsersSettingScreenLayoutStrategy>());
    // Read back from the security model, since returning to the users screen does not by itself
    // prove that anything was saved.
    const User anna = fixture->security()->model->getUser(QStringLiteral("anna"));
    QVERIFY(anna.isValid());
    QCOMPARE(anna.role().roleID(), qint64(100));
    // A typed password is hashed whatever it looks like.
    QVERIFY(PasswordHash::isArgon2Hash(SecurityFixture::storedPassword(anna.userId())));
    // Complements the check above: the hash must also be one made from exactly the typed text.
    QVERIFY(fixture->security()->model->verifyPassword(QStringLiteral("12345678901234567890123456789012"), anna));
    auto* users = shownUsersPage<UsersBasePageWidget>(window);
    QVERIFY(users);
    // The five accounts the unit starts with, and anna.
    QCOMPARE(users->view()->table()->model()->rowCount(), 6);

    // Cancel saves nothing.
    fixture->press(Qt::Key_F4);
    typeIntoField(*fixture, shownUsersPage<UserEditorBasePage>(window)->userWidget()->nameLineEdit(), QStringLiteral("ben"));
    // F7 is Cancel. The form is left with a valid, free name in it, so the account is missing
    // because of the key and not because the name was refused.
    fixture->press(Qt::Key_F7);
    QVERIFY(IsOnScreen<UsersSettingScreenLayoutStrategy>());
    QVERIFY(!fixture->security()->model->getUser(QStringLiteral("ben")).isValid());
}

// Works under the supervisor's account and checks what his lower rank takes away, first in the
// table and then in the editor.
void TestUsers::editorByRank()
{
    ScreensFixture fixture(LcdDisplay::Screen800by480, false, true);
    User supervisor = fixture.security()->model->getUser(QStringLiteral("Supervisor"));
    // The accounts are prepared before the window opens; the supervisor's password is the one used
    // to log on below.
    supervisor.setPassword(QStringLiteral("sup3r"));
    QVERIFY(fixture.security()->model->saveUser(supervisor));
    User master = fixture.security()->model->getUser(QStringLiteral("Master"));
    master.setPassword(QStringLiteral("m4ster"));
    QVERIFY(fixture.security()->model->saveUser(master));
    fixture.openWindow();
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
    // Goes past the log-on page and opens the users screen directly, so that the page is built for
    // the supervisor from the start.
    QVERIFY(security->logon(QStringLiteral("Supervisor"), QStringLiteral("sup3r")));
    MainWindow* window = fixture.window.get();
    window->pushNewLayoutStrategy(new UsersSettingScreenLayoutStrategy(nullptr, nullptr));
    auto* users = shownUsersPage<UsersBasePageWidget>(window);
    QVERIFY(users);
    // The master's row is seen but cannot be picked; New needs a right the
    // supervisor lacks.
    QVERIFY(!(users->view()->table()->model()->flags(users->view()->table()->model()->index(0, 0))
              & Qt::ItemIsEnabled));
    // In securitySwitch() the same box is enabled for the master, so it is the rank that locks it
    // here.
    QVERIFY(!users->view()->securityCheckBox()->isEnabled());
    users->view()->table()->setFocus(Qt::OtherFocusReason);
    // Row 2 is Packer1, an account below the supervisor's rank, which he may modify and delete.
    users->view()->table()->setCurrentIndex(users->view()->table()->model()->index(2, 0));
    // The first slot no longer reads New, while Modify and Delete are offered for this row.
    QCOMPARE(screensShownKeys(window), QStringLiteral("!|Modify|Delete||"));

    fixture.press(Qt::Key_F5);
    QVERIFY(IsOnScreen<UserLayoutStrategy>());
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings > Modify User"));
    const QSharedPointer<UserLayoutStrategy> editor = GetCurrentLayoutStrategy<UserLayoutStrategy>();
    // Shows that the editor was opened for the current row and not for the account that is logged
    // on.
    QCOMPARE(editor->user().userName(), QStringLiteral("Packer1"));
    UserWidget* form = window->findChild<UserWidget*>();
    QVERIFY(form);
    QStringList roles;
    for (int i = 0; i < form->roleComboBox()->count(); ++i)
        roles << form->roleComboBox()->itemText(i);
    // The master role is missing, so a supervisor cannot raise anyone above himself.
    QCOMPARE(roles, (QStringList {"Supervisor", "User"}));
    QCOMPARE(form->roleComboBox()->currentText(), QStringLiteral("User"));
    // He may change the role of another account but not its password.
    QVERIFY(!form->passwordLineEdit()->isEnabled());
}

void TestUsers::ownPasswordChanged_data()
{
    // Chooses the way the password is changed: true for the step at the start, false for Modify
    // after a normal log-on. Each way runs on one of the two panels.
    QTest::addColumn<bool>("masterPasswordStep");
    QTest::addColumn<int>("panel");
    QTest::newRow("logged on, 800x480") << false << int(LcdDisplay::Screen800by480);
    QTest::newRow("master-password step, 1024x600") << true << int(LcdDisplay::Screen1024by600);
}

// Security on: the master changes his own password on the keypad, by
// Modify after logging on or on the master-password step of the start.
// His row stays his own: bold, no Delete and no Role on it.
void TestUsers::ownPasswordChanged()
{
    QFETCH(bool, masterPasswordStep);
    QFETCH(int, panel);
    const QString newPassword = QStringLiteral("n3wpass");
    // The last argument asks for a new database, on which no master password is set. Both rows
    // start from there.
    ScreensFixture fixture(LcdDisplay::ScreenType(panel), false, true, false);
    // This decides the first screen. With a password saved before openWindow() the log-on screen
    // appears; without one, the master-password step.
    if (!masterPasswordStep) {
        User master = fixture.security()->model->getUser(QStringLiteral("Master"));
        master.setPassword(QStringLiteral("m4ster"));
        QVERIFY(fixture.security()->model->saveUser(master));
    }
    fixture.openWindow();
    MainWindow* window = fixture.window.get();
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
    // The id is kept for the lookups further down, so they find this very account whatever else in
    // it has changed.
    const qint64 masterId = fixture.security()->model->getUser(QStringLiteral("Master")).userId();

    // The first key typed on the password replaces its mask.
    const auto typeNewPassword = [&](UserWidget* form) {
        // The field is not cleared, unlike in the other tests. The first key has to replace the
        // mask, otherwise the old content would end up in the new password and the check after
        // saving would fail.
        form->passwordLineEdit()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(form->passwordLineEdit()->hasFocus());
        QTest::keyClicks(fixture.keyTarget(), newPassword);
        // Ends the entry in the field; the form itself is saved by F8 afterwards.
        fixture.press(Qt::Key_Return);
    };

    if (masterPasswordStep) {
        QVERIFY(IsOnScreen<UserLayoutStrategy>());
        auto* step = shownUsersPage<UserEditorBasePage>(window);
        QVERIFY(step);
        typeNewPassword(step->userWidget());
        // Finish. The step leads on to the home screen with Master in use, so no log-on follows.
        fixture.press(Qt::Key_F8);
        QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    } else {
        // The log-on screen: Master is the first account.
        QVERIFY(IsOnScreen<UserLogOnLayoutStrategy>());
        auto* logOn = shownUsersPage<UserLoginWidget>(window);
        QVERIFY(logOn);
        logOn->usersComboBox()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(logOn->usersComboBox()->hasFocus());
        // Index 0, the first entry.
        fixture.press(Qt::Key_0);
        QCOMPARE(logOn->usersComboBox()->currentText(), QStringLiteral("Master"));
        logOn->passwordLineEdit()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(logOn->passwordLineEdit()->hasFocus());
        // The old password, which is valid until the editor further down replaces it.
        QTest::keyClicks(fixture.keyTarget(), QStringLiteral("m4ster"));
        fixture.press(Qt::Key_F8);
        QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());
    }

    // Settings, its last page, User Management.
    fixture.press(Qt::Key_F7);
    fixture.press(Qt::Key_F8);
    fixture.press(Qt::Key_F8);
    fixture.press(Qt::Key_F4);
    QVERIFY(IsOnScreen<UsersSettingScreenLayoutStrategy>());
    auto* users = shownUsersPage<UsersBasePageWidget>(window);
    QVERIFY(users);
    CustomRowSelectableTableView* table = users->view()->table();
    table->setFocus(Qt::OtherFocusReason);
    // The test sets no row itself: once the table has the focus, row 0 must become the current
    // one, and that is Master's.
    QTRY_COMPARE(table->currentIndex().row(), 0);

    if (!masterPasswordStep) {
        fixture.press(Qt::Key_F5);
        QVERIFY(IsOnScreen<UserLayoutStrategy>());
        auto* editor = shownUsersPage<UserEditorBasePage>(window);
        QVERIFY(editor);
        // His own role is locked before the password is changed as well, so the same check at the
        // end shows that nothing came loose.
        QVERIFY(!editor->userWidget()->roleComboBox()->isEnabled());
        typeNewPassword(editor->userWidget());
        fixture.press(Qt::Key_F8);
        QVERIFY(IsOnScreen<UsersSettingScreenLayoutStrategy>());
        // The editor has been open in between, so the page and its table are looked up again
        // rather than reusing pointers to the earlier page.
        users = shownUsersPage<UsersBasePageWidget>(window);
        QVERIFY(users);
        table = users->view()->table();
        table->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(table->currentIndex().row(), 0);
    }
    // Both ways meet here. The account is read afresh by its id, so the new password is checked
    // against what is stored now.
    QVERIFY(fixture.security()->model->verifyPassword(newPassword, fixture.security()->model->getUser(masterId)));
    // The unit still works under the stored account as it is now.
    QCOMPARE(security->currentUser().password(), SecurityFixture::storedPassword(masterId));

    saveShot(window, QStringLiteral("users-own-row"));
    QVERIFY(table->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    // Delete is greyed only on one's own row, so this shows that the table still recognises Master
    // after the change.
    QCOMPARE(screensShownKeys(window), QStringLiteral("New|Modify|Delete~||"));
    // Pressing the greyed key must do nothing; the users screen stays.
    fixture.press(Qt::Key_F6);
    QVERIFY(IsOnScreen<UsersSettingScreenLayoutStrategy>());

    // Modify stays open to him on his own row; what is locked inside is the role.
    fixture.press(Qt::Key_F5);
    QVERIFY(IsOnScreen<UserLayoutStrategy>());
    auto* editor = shownUsersPage<UserEditorBasePage>(window);
    QVERIFY(editor);
    saveShot(window, QStringLiteral("users-own-editor"));
    QVERIFY(!editor->userWidget()->roleComboBox()->isEnabled());
    QVERIFY(!editor->userWidget()->roleLabel()->isEnabled());
    // Cancel, so this second visit to the editor changes nothing.
    fixture.press(Qt::Key_F7);
    QVERIFY(IsOnScreen<UsersSettingScreenLayoutStrategy>());
    // After all the steps the stored account still has the master role, read by id and not by
    // name.
    QVERIFY(fixture.security()->model->getUser(masterId).role().isMasterRole());
}

QTEST_MAIN(TestUsers)
#include "tst_users.moc"
