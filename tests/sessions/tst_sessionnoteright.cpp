// The session summary's note is data: with log-on in force only a role
// holding the edit bit (32) may change it.
#include "customwidgets/customtextedit.h"
#include "layoutstrategy/sessionsummaryscreenlayoutstrategy.h"
#include "mvp/sessionsummary/sessionsummarybasepagewidget.h"
#include "mvp/sessionsummary/sessionsummarywidget.h"
#include "security/isecuritymanager.h"
#include "security/role.h"
#include "windowwidgets/subwindow.h"

#include "../screens/screens_fixture.h"

#include <QtTest>

// Checks that the note editor of the session summary follows the rights of the logged-on user.
// Each data row gives a permission mask; the test saves a role with that mask, adds a user in that
// role, logs on and only then opens the summary screen. What it reads is whether the note editor
// has its keypad enabled.
class TestSessionNoteRight : public QObject
{
    Q_OBJECT

private slots:
    void noteNeedsTheEditBit_data();
    void noteNeedsTheEditBit();
};

void TestSessionNoteRight::noteNeedsTheEditBit_data()
{
    QTest::addColumn<uint>("permissions");
    QTest::addColumn<bool>("editable");
    QTest::newRow("edit bit") << uint(Role::EditData) << true;
    // With the edit bit at 32 (0x20), 0x7F & ~0x20 is 0x5F: the six other low bits stay set, so
    // none of them may open the editor in its place.
    QTest::newRow("every bit but edit") << uint(0x7F & ~Role::EditData) << false;
}

void TestSessionNoteRight::noteNeedsTheEditBit()
{
    QFETCH(uint, permissions);
    QFETCH(bool, editable);
    ScreensFixture fixture(LcdDisplay::Screen800by480, true, true);
    const qint64 role = 7;
    const QString password = QStringLiteral("Note-Key-7");
    // The role is stored before the user who refers to it by id 7.
    QVERIFY(fixture.security()->model->saveRole(Role(role, permissions)));
    QVERIFY(fixture.security()->addUser(QStringLiteral("Operator"), role, password) > 0);
    QVERIFY(Singleton<QuorvelApp>::instance().securityManager()->logon(QStringLiteral("Operator"), password));
    MainWindow* window = fixture.window.get();
    window->pushNewLayoutStrategy(new SessionSummaryScreenLayoutStrategy(window, nullptr));
    SessionSummaryBasePageWidget* page = nullptr;
    // If no subwindow holds the page, the pointer stays null and the check after the loop ends the
    // test before it is used.
    for (SubWindow* sub : window->subWindowList()) {
        if (auto* found = sub->findChild<SessionSummaryBasePageWidget*>())
            page = found;
    }
    QVERIFY(page);
    QCOMPARE(page->widget()->notesEditor()->isKeypadEnabled(), editable);
}

QTEST_MAIN(TestSessionNoteRight)
#include "tst_sessionnoteright.moc"
