// The settings menu reached from the home screen with keys: four entries a
// page and the page key, the page in the title, Escape back a page and then
// out, greyed entries by role with security on.

#include "layoutstrategy/homescreenlayoutstrategy.h"
#include "layoutstrategy/setuplayoutstrategy.h"
#include "security/isecuritymanager.h"
#include "windowwidgets/softkeymenuwidget.h"

#include "screens_fixture.h"
#include "screens_keys.h"

class TestSetupMenu : public QObject
{
    Q_OBJECT

private slots:
    void pagesAndEscape();
    void entriesByRole_data();
    void entriesByRole();
};

namespace {

const QString kSetupMenuPage1 =
    QStringLiteral("Favourites|Information to display and record|Drafting|Treatments|Next Page");
const QString kSetupMenuPage2 = QStringLiteral("Weighing Settings|Recording|Connections|General Setup|Next Page");

// Opens the menu from the home screen's Settings entry (the fourth key).
void setupMenuOpen(ScreensFixture& fixture)
{
    fixture.press(Qt::Key_F9);
    fixture.press(Qt::Key_F7);
    QVERIFY(IsOnScreen<SetupLayoutStrategy>());
}

} // namespace

void TestSetupMenu::pagesAndEscape()
{
    ScreensFixture fixture;
    MainWindow* window = fixture.window.get();
    setupMenuOpen(fixture);
    const QSharedPointer<SetupLayoutStrategy> menu = GetCurrentLayoutStrategy<SetupLayoutStrategy>();
    // The features of a full unit: treatments, no user management.
    QCOMPARE(menu->pageCount(), 3);
    QCOMPARE(screensShownKeys(window), kSetupMenuPage1);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings page 1 of 3"));
    QCOMPARE(window->softKeyMenuWidget()->width(), StyleAttributeLibrary::current()->softKeyMenuWideWidth());

    fixture.press(Qt::Key_F8);
    QCOMPARE(screensShownKeys(window), kSetupMenuPage2);
    fixture.press(Qt::Key_F8);
    QCOMPARE(screensShownKeys(window), QStringLiteral("Service||||First Page"));
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings page 3 of 3"));
    fixture.press(Qt::Key_F8);
    QCOMPARE(screensShownKeys(window), kSetupMenuPage1);

    // Escape steps back a page, and leaves the menu from the first.
    fixture.press(Qt::Key_F8);
    fixture.press(Qt::Key_F8);
    fixture.press(Qt::Key_Escape);
    QCOMPARE(screensShownTitle(window), QStringLiteral("Settings page 2 of 3"));
    fixture.press(Qt::Key_Escape);
    QCOMPARE(screensShownKeys(window), kSetupMenuPage1);
    QVERIFY(IsOnScreen<SetupLayoutStrategy>());
    fixture.press(Qt::Key_Escape);
    QVERIFY(IsOnScreen<HomeScreenLayoutStrategy>());

    // A screen opened from the menu gives it back on the page left.
    setupMenuOpen(fixture);
    fixture.press(Qt::Key_F8);
    fixture.press(Qt::Key_F4);
    QVERIFY(!IsOnScreen<SetupLayoutStrategy>());
    fixture.press(Qt::Key_Escape);
    QVERIFY(IsOnScreen<SetupLayoutStrategy>());
    QCOMPARE(screensShownKeys(window), kSetupMenuPage2);
}

void TestSetupMenu::entriesByRole_data()
{
    QTest::addColumn<qint64>("role");
    QTest::addColumn<uint>("permissions");
    QTest::addColumn<QString>("lastPage");
    QTest::newRow("master role") << qint64(0) << 0u << QStringLiteral("User Management|Service|||First Page");
    QTest::newRow("may manage users") << qint64(300) << uint(Role::ManageUsers | Role::ChangeSetup)
                                      << QStringLiteral("User Management|Service~|||First Page");
    QTest::newRow("may change the setup only") << qint64(300) << uint(Role::ChangeSetup)
                                               << QStringLiteral("User Management~|Service~|||First Page");
}

void TestSetupMenu::entriesByRole()
{
    QFETCH(qint64, role);
    QFETCH(uint, permissions);
    QFETCH(QString, lastPage);
    ScreensFixture fixture(LcdDisplay::Screen800by480, true, true);
    SecurityFixture* accounts = fixture.security();
    const QString password = QStringLiteral("Menu-Key-9");
    if (role != 0)
        QVERIFY(accounts->model->saveRole(Role(role, permissions)));
    QVERIFY(accounts->addUser(QStringLiteral("Operator"), role, password) > 0);
    ISecurityManager* security = Singleton<QuorvelApp>::instance().securityManager();
    QVERIFY(security->isSecurityEnabled());
    QVERIFY(security->logon(QStringLiteral("Operator"), password));

    setupMenuOpen(fixture);
    MainWindow* window = fixture.window.get();
    QCOMPARE(GetCurrentLayoutStrategy<SetupLayoutStrategy>()->pageCount(), 3);
    fixture.press(Qt::Key_F8);
    fixture.press(Qt::Key_F8);
    QCOMPARE(screensShownKeys(window), lastPage);
    // A greyed entry does nothing.
    fixture.press(Qt::Key_F5);
    QCOMPARE(IsOnScreen<SetupLayoutStrategy>(), lastPage.contains(QLatin1String("Service~")));
}

QTEST_MAIN(TestSetupMenu)
#include "tst_setupmenu.moc"
